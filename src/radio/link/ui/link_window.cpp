/*
 * Helpers the radio link's dialogs build themselves with: language texts, the user font, help-tip
 * watching, and named buttons gathered into a right-aligned row.
 */
#include "radio/link/ui/link_window.h"

#include "common/ui/help_tip_watch.h"
#include "program/language.h"
#include "program/program_context.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

namespace qm {

QString langText(const ProgramContext& ctx, LangKey key) { return qtext(getLangText(ctx, key)); }

void useUserFont(QWidget& window, const ProgramContext& ctx)
{
    const std::u16string& name = ctx.settings.user.softFont;
    if (name.empty())
        return;
    // Copies the window's current font and changes only its family, so its size and style stay.
    QFont font = window.font();
    font.setFamily(qtext(name));
    window.setFont(font);
}

void loadWindow(QWidget& window, const ProgramContext& ctx, HelpTipRequests* tips)
{
    useUserFont(window, ctx);
    if (tips)
        watchHelpTips(window, *tips);
}

QPushButton* namedButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons)
{
    auto* row = new QHBoxLayout;
    // The leading stretch takes the spare width and pushes the buttons to the right, in the order
    // given.
    row->addStretch(1);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    return row;
}

} // namespace qm
