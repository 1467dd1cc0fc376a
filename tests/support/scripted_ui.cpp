/*
 * Answers the program's questions from queued scripts and records what it shows. Message boxes
 * take the next scripted answer. Every file or folder chooser takes the next scripted path.
 * Progress calls are logged as short strings.
 */
#include "support/scripted_ui.h"

#include "platform/utf8.h"

namespace qm::test {

Answer ScriptedUi::message(std::u16string_view text, Buttons buttons, Icon icon, std::u16string_view title)
{
    messages.push_back({std::u16string(text), buttons, icon, std::u16string(title)});
    if (!answers.empty()) {
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    // Once the script is used up, a box with only an Ok button is accepted and any other box is
    // cancelled.
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

std::optional<std::filesystem::path> ScriptedUi::chooseOpenFile(std::u16string_view, std::u16string_view filter,
                                                                const std::filesystem::path&)
{
    filters.emplace_back(filter);
    // Running out of paths counts as the user cancelling the chooser.
    if (files.empty())
        return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

std::optional<std::filesystem::path> ScriptedUi::chooseSaveFile(std::u16string_view t, std::u16string_view f,
                                                                const std::filesystem::path& s, bool)
{
    // Save and folder choosers share the open chooser's queue and its filter record; the replace
    // flag is ignored.
    return chooseOpenFile(t, f, s);
}

std::optional<std::filesystem::path> ScriptedUi::chooseFolder(std::u16string_view t, const std::filesystem::path& s)
{
    // A folder chooser logs an empty filter, so entries in filters stay one per chooser call.
    return chooseOpenFile(t, {}, s);
}

void ScriptedUi::showProgress(std::u16string_view text)
{
    progress.push_back("show " + toUtf8(text));
    progressShown = true;
}

void ScriptedUi::setProgressBar(ProgressBar bar, int percent)
{
    progress.push_back((bar == ProgressBar::Parts ? "parts " : "steps ") + std::to_string(percent));
}

void ScriptedUi::closeProgress()
{
    progress.push_back("close");
    progressShown = false;
}

std::vector<std::string> ScriptedUi::texts() const
{
    std::vector<std::string> out;
    for (const auto& m : messages)
        out.push_back(toUtf8(m.text));
    return out;
}

} // namespace qm::test
