#pragma once
// The one way the program talks to the user: message boxes, questions, file
// choosers and progress. The main window provides a Qt implementation; tests
// provide a scripted one that answers from a queue and records what was
// shown.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Information, Warning, Critical, Question };
enum class Answer { Ok, Cancel, Yes, No, Retry };

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // Shows a message box and waits for the user's answer.
    virtual Answer message(std::u16string_view text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                           std::u16string_view title = {}) = 0;

    // File choosers; nothing when the user cancels. filter is in the form
    // "Data file (*.rdt)".
    virtual std::optional<std::filesystem::path> chooseOpenFile(std::u16string_view title,
                                                                std::u16string_view filter,
                                                                const std::filesystem::path& start) = 0;
    virtual std::optional<std::filesystem::path> chooseSaveFile(std::u16string_view title,
                                                                std::u16string_view filter,
                                                                const std::filesystem::path& start) = 0;

    // Progress of a long operation, 0..100; the caption names the work.
    virtual void progress(int percent, std::u16string_view caption) = 0;
    virtual void progressDone() = 0;

    // Convenience: a plain information message with an OK button.
    void inform(std::u16string_view text) { message(text, Buttons::Ok, Icon::Information); }
};

} // namespace qm
