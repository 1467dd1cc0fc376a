/*
 * The modal password prompt: ask() empties the entry, runs the dialog, and returns the typed text
 * through passwordEntry, or nothing when the dialog is not accepted.
 */
#include "radio/link/ui/frm_pass_word.h"

#include "radio/link/programming_password.h"
#include "radio/link/ui/link_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qm {

FrmPassWord::FrmPassWord(const ProgramContext& ctx, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmPassWord"));
    setWindowTitle(langText(ctx, langKey(3100)));
    useUserFont(*this, ctx);

    auto* prompt = new QLabel(langText(ctx, langKey(3101)));
    prompt->setObjectName(QStringLiteral("Label1"));
    entry_ = new QLineEdit;
    entry_->setObjectName(QStringLiteral("Text1"));
    // Password echo mode hides the characters as they are typed.
    entry_->setEchoMode(QLineEdit::Password);
    prompt->setBuddy(entry_);
    QPushButton* ok = namedButton("CommandOK", langText(ctx, langKey(90000)));
    ok->setDefault(true);
    QPushButton* cancel = namedButton("CommandCancel", langText(ctx, langKey(90001)));

    auto* layout = new QGridLayout(this);
    layout->addWidget(prompt, 0, 0);
    layout->addWidget(entry_, 0, 1);
    layout->addLayout(buttonRow({ok, cancel}), 1, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Emptying the entry here also covers a prompt that was cancelled, where ask() returns before
// clearing it.
FrmPassWord::~FrmPassWord() { entry_->clear(); }

std::optional<std::u16string> FrmPassWord::ask()
{
    // Clearing on each call keeps text from an earlier ask from showing up again.
    entry_->clear();
    entry_->setFocus();
    // Cancel or closing the window returns nothing.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The text passes through passwordEntry before it is returned, and the entry is emptied
    // afterwards so it does not stay in the widget.
    std::u16string typed = passwordEntry(entry_->text().toStdU16String());
    entry_->clear();
    return typed;
}

} // namespace qm
