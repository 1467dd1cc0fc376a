#pragma once
// The one way the program talks to the user: message boxes, questions, file
// choosers and the progress window of long local operations. The main window
// provides a Qt implementation; tests provide a scripted one that answers
// from a queue and records what was shown.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Information, Warning, Critical, Question };
enum class Answer { Ok, Cancel, Yes, No, Retry };
// The two bars of the progress window: parts done, and steps of the current
// part.
enum class ProgressBar { Parts, Steps };

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // Shows a message box and waits for the user's answer.
    virtual Answer message(std::u16string_view text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                           std::u16string_view title = {}) = 0;

    // File choosers; nothing when the user cancels. filter is in the form
    // "Data file (*.rdt)", several separated by ";;". The save chooser asks
    // before it names an existing file unless askReplace is false (the
    // caller asks itself).
    virtual std::optional<std::filesystem::path> chooseOpenFile(std::u16string_view title,
                                                                std::u16string_view filter,
                                                                const std::filesystem::path& start) = 0;
    virtual std::optional<std::filesystem::path> chooseSaveFile(std::u16string_view title,
                                                                std::u16string_view filter,
                                                                const std::filesystem::path& start,
                                                                bool askReplace = true) = 0;
    // A folder chooser; nothing when the user cancels.
    virtual std::optional<std::filesystem::path> chooseFolder(std::u16string_view title,
                                                              const std::filesystem::path& start) = 0;

    // The progress window of a long local operation, driven by
    // ProgressDisplay (common/progress_display.h). showProgress shows it
    // without waiting, with the text and both bars at 0 (a window already
    // shown takes the new text); setProgressBar sets one bar to 0..100, and
    // a change of the step bar lets the window repaint while user input
    // waits; closeProgress closes it.
    virtual void showProgress(std::u16string_view text) = 0;
    virtual void setProgressBar(ProgressBar bar, int percent) = 0;
    virtual void closeProgress() = 0;
    // While the progress window is shown: brings it in front with the focus
    // and returns true (the main window then runs no command). False when
    // none is shown.
    virtual bool raiseProgress() = 0;

    // Convenience: a plain information message with an OK button.
    void inform(std::u16string_view text) { message(text, Buttons::Ok, Icon::Information); }
};

} // namespace qm
