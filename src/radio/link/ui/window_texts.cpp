/*
 * Converts the program's UTF-16 strings to QString and gives windows their language texts and user
 * font, the same way link_window.cpp does.
 */
#include "radio/link/ui/window_texts.h"

#include "program/language.h"
#include "program/program_context.h"

#include <QWidget>

namespace qm {

QString qtext(std::u16string_view text)
{
    // Copies the code units by length, so the view need not end in a NUL.
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

QString langText(const ProgramContext& ctx, LangKey key) { return qtext(getLangText(ctx, key)); }

void useUserFont(QWidget& window, const ProgramContext& ctx)
{
    const std::u16string& name = ctx.settings.user.softFont;
    if (name.empty())
        return;
    QFont font = window.font();
    font.setFamily(qtext(name));
    window.setFont(font);
}

} // namespace qm
