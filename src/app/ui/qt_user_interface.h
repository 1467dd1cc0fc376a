#pragma once
// The user interface of the running program: Qt message boxes, file dialogs
// and a progress dialog, over the main window once it exists.

#include "common/user_interface.h"

#include <QPointer>

class QProgressDialog;
class QWidget;

namespace qm {

class QtUserInterface : public UserInterface {
public:
    QtUserInterface();
    ~QtUserInterface() override;

    // The window that owns the boxes and dialogs (none before the main
    // window exists).
    void setOwner(QWidget* owner) { owner_ = owner; }

    Answer message(std::u16string_view text, Buttons buttons, Icon icon, std::u16string_view title) override;
    std::optional<std::filesystem::path> chooseOpenFile(std::u16string_view title, std::u16string_view filter,
                                                        const std::filesystem::path& start) override;
    std::optional<std::filesystem::path> chooseSaveFile(std::u16string_view title, std::u16string_view filter,
                                                        const std::filesystem::path& start) override;
    void progress(int percent, std::u16string_view caption) override;
    void progressDone() override;

private:
    QPointer<QWidget> owner_;
    QPointer<QProgressDialog> progress_;  // a child of the owner while shown
};

} // namespace qm
