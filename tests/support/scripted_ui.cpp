#include "support/scripted_ui.h"

namespace qm::test {

Answer ScriptedUi::message(std::u16string_view text, Buttons buttons, Icon icon, std::u16string_view)
{
    messages.push_back({std::u16string(text), buttons, icon});
    if (!answers.empty()) {
        Answer a = answers.front();
        answers.pop_front();
        return a;
    }
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

std::optional<std::filesystem::path> ScriptedUi::chooseOpenFile(std::u16string_view, std::u16string_view,
                                                                const std::filesystem::path&)
{
    if (files.empty())
        return std::nullopt;
    auto f = files.front();
    files.pop_front();
    return f;
}

std::optional<std::filesystem::path> ScriptedUi::chooseSaveFile(std::u16string_view t, std::u16string_view f,
                                                                const std::filesystem::path& s)
{
    return chooseOpenFile(t, f, s);
}

std::vector<std::string> ScriptedUi::texts() const
{
    std::vector<std::string> out;
    for (const auto& m : messages) {
        std::string s;
        for (char16_t c : m.text) {
            if (c < 0x80) {
                s.push_back(static_cast<char>(c));
            } else if (c < 0x800) {
                s.push_back(static_cast<char>(0xC0 | (c >> 6)));
                s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            } else {
                s.push_back(static_cast<char>(0xE0 | (c >> 12)));
                s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
                s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
            }
        }
        out.push_back(s);
    }
    return out;
}

} // namespace qm::test
