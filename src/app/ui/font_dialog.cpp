/*
 * Lists the system's font families in an editable combo and keeps them in families_ in the same
 * order, so a combo row is also an index into families_. Each key release in the combo's line edit
 * runs selectByText through the event filter, which looks the typed text up and, on a match, moves
 * the row to it. selected_ is set by typing or by picking a row and is read by OK, which stores
 * that family in the settings and the setup file and sets changed_.
 */
#include "app/ui/font_dialog.h"

#include "app/font_choice.h"
#include "program/ui/dialog_helpers.h"
#include "program/program_context.h"
#include "program/settings.h"

#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qm {

FontDialog::FontDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Frm_Font"));
    setLangTag(*this, langKey(29022));
    auto* caption = newControl<QLabel>(QStringLiteral("Label1"), langKey(29023));
    fonts_ = newControl<QComboBox>(QStringLiteral("Combo1"));
    fonts_->setEditable(true);
    fonts_->setInsertPolicy(QComboBox::NoInsert);
    fonts_->setMinimumWidth(200);  // 3000 twips
    for (const QString& family : QFontDatabase::families()) {
        families_.push_back(family.toStdU16String());
        fonts_->addItem(family);
    }
    // The dialog starts from the stored user-interface font as typed text. selectByText then
    // selects its row when that family is listed; otherwise selected_ stays -1 and OK changes
    // nothing.
    fonts_->setEditText(QString::fromStdU16String(ctx.settings.user.softFont));
    selectByText();
    fonts_->lineEdit()->installEventFilter(this);
    connect(fonts_, &QComboBox::activated, this, [this](int index) { selected_ = index; });

    auto* buttons = new QHBoxLayout;
    QPushButton& ok = addOkCancelButtons(*this, *buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(fonts_);
    layout->addLayout(buttons);
    loadDialogTexts(*this, ctx, tips);

    connect(&ok, &QPushButton::clicked, this, [this, &ctx] {
        if (selected_ >= 0) {
            ctx.settings.user.softFont = families_[static_cast<std::size_t>(selected_)];
            writeSetupText(ctx, "Soft_Font", ctx.settings.user.softFont);
            changed_ = true;
        }
        accept();
    });
}

// The listed font of the text typed; the text keeps what was typed when
// none is.
void FontDialog::selectByText()
{
    const QString typed = fonts_->currentText();
    selected_ = fontEntryByName(families_, typed.toStdU16String());
    if (selected_ < 0)
        return;
    const int cursor = fonts_->lineEdit()->cursorPosition();
    // Setting the index of an editable combo replaces the edit text, so the cursor position is
    // saved before and put back after. The blocker keeps the combo's change signals quiet
    // meanwhile.
    const QSignalBlocker block(fonts_);
    fonts_->setCurrentIndex(selected_);
    fonts_->lineEdit()->setCursorPosition(cursor);
}

bool FontDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease)
        selectByText();
    return QDialog::eventFilter(watched, event);
}

} // namespace qm
