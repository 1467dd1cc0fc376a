#pragma once
// A UserInterface for tests: answers come from a script, everything shown is
// recorded.

#include "common/user_interface.h"

#include <deque>
#include <string>
#include <vector>

namespace qm::test {

class ScriptedUi : public UserInterface {
public:
    struct Shown {
        std::u16string text;
        Buttons buttons;
        Icon icon;
        std::u16string title;
    };

    // Answers given to message boxes in order; when the script runs out a
    // box is answered with Ok (Ok buttons) or Cancel.
    std::deque<Answer> answers;
    // Paths returned by the file choosers in order; empty = cancelled.
    std::deque<std::optional<std::filesystem::path>> files;
    // The filters the choosers were given, in order.
    std::vector<std::u16string> filters;

    std::vector<Shown> messages;

    // The progress window: every call in order, as "show <text>",
    // "parts <percent>", "steps <percent>" and "close".
    std::vector<std::string> progress;
    bool progressShown = false;

    Answer message(std::u16string_view text, Buttons buttons, Icon icon, std::u16string_view title) override;
    std::optional<std::filesystem::path> chooseOpenFile(std::u16string_view, std::u16string_view,
                                                        const std::filesystem::path&) override;
    std::optional<std::filesystem::path> chooseSaveFile(std::u16string_view, std::u16string_view,
                                                        const std::filesystem::path&, bool askReplace = true) override;
    // Answered from `files` too.
    std::optional<std::filesystem::path> chooseFolder(std::u16string_view, const std::filesystem::path&) override;
    void showProgress(std::u16string_view text) override;
    void setProgressBar(ProgressBar bar, int percent) override;
    void closeProgress() override;
    bool raiseProgress() override { return progressShown; }

    // The texts shown, in order, as UTF-8 for readable test failures.
    std::vector<std::string> texts() const;
};

} // namespace qm::test
