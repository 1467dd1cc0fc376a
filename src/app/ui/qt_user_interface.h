#pragma once
// The user interface of the running program: Qt message boxes, file dialogs
// and the progress window of local operations, over the main window once it
// exists.

#include "common/user_interface.h"

#include <QPointer>

class QWidget;

namespace qm {

struct ProgramContext;
class ShowProgressWindow;

class QtUserInterface : public UserInterface {
public:
    // The windows it opens take their texts and font from ctx.
    explicit QtUserInterface(const ProgramContext& ctx);
    ~QtUserInterface() override;

    // The window that owns the boxes and dialogs (none before the main
    // window exists).
    void setOwner(QWidget* owner) { owner_ = owner; }

    Answer message(std::u16string_view text, Buttons buttons, Icon icon, std::u16string_view title) override;
    std::optional<std::filesystem::path> chooseOpenFile(std::u16string_view title, std::u16string_view filter,
                                                        const std::filesystem::path& start) override;
    std::optional<std::filesystem::path> chooseSaveFile(std::u16string_view title, std::u16string_view filter,
                                                        const std::filesystem::path& start,
                                                        bool askReplace = true) override;
    std::optional<std::filesystem::path> chooseFolder(std::u16string_view title,
                                                      const std::filesystem::path& start) override;
    void showProgress(std::u16string_view text) override;
    void setProgressBar(ProgressBar bar, int percent) override;
    void closeProgress() override;
    bool raiseProgress() override;

    // The progress window while it is shown.
    ShowProgressWindow* progressWindow() const;

private:
    const ProgramContext& ctx_;
    QPointer<QWidget> owner_;
    QPointer<ShowProgressWindow> progress_;  // a window of the owner while shown
};

} // namespace qm
