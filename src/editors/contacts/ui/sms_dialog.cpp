/*
 * Builds the prepared SMS dialog by hand: a right-aligned label beside a multi-line text box in a
 * grid, both bound to the window's SMS controls, all placed in the record window that runs and
 * closes the edit.
 */
#include "editors/contacts/ui/sms_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

namespace qm {

SmsDialog::SmsDialog(ProgramContext& ctx, HelpTipRequests& tips, QWidget* parent)
    : model_(ctx), texts_(ctx), window_(model_, texts_, tips, QStringLiteral("Frm_X_SMS"), u"FrmPrefabricatedSMS", parent)
{
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    auto* label = new QLabel;
    label->setObjectName(QStringLiteral("Label1_1"));
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    auto* text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("Text1_1"));
    // Tab moves the focus on instead of typing a tab character into the message.
    text->setTabChangesFocus(true);
    // Room for a message of 200 characters: seven lines of about 30.
    const QFontMetrics metrics = text->fontMetrics();
    text->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('M')) * 30, metrics.lineSpacing() * 7);
    grid->addWidget(label, 0, 0);
    grid->addWidget(text, 0, 1);
    // Only the text column takes extra width when the window grows.
    grid->setColumnStretch(1, 1);
    window_.bind(SmsTextLabel, *label);
    window_.bind(SmsTextBox, *text);
    window_.setContent(content);
    const int focus[] = {SmsTextBox, OkButton};
    // Tab goes from the message box straight to OK.
    window_.setFocusOrder(focus);
}

void SmsDialog::exec(RecordEditFrame& frame) { window_.run(frame); }

void SmsDialog::close() { window_.accept(); }

} // namespace qm
