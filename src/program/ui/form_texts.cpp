/*
 * Applies language texts and the user-interface font to a window's widgets. setFormLang walks
 * every descendant object once. For each one it reads a number from the tag property, the tab
 * data, the tool tip, or a menu caption that is itself a number. It turns that number into a
 * LangKey and replaces the shown text with getLangText's result. Objects whose number does not
 * parse keep what they show. setFormFont sets only the family name, on the window and on the
 * controls that showsText lists.
 */
#include "program/ui/form_texts.h"

#include "platform/number_text.h"
#include "program/language.h"
#include "program/program_context.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

#include <optional>

namespace qm {
namespace {

// A text that is a number, as a key.
std::optional<LangKey> numberKey(const QString& text)
{
    // Uses parseInt32, which has to accept the text as it stands; anything it refuses gives no
    // key.
    std::optional<std::int32_t> number = parseInt32(text.toStdU16String());
    if (!number)
        return std::nullopt;
    return LangKey::fromTag(*number);
}

// The number a text starts with, as a key when it is above 0.
std::optional<LangKey> leadingNumberKey(const QString& text)
{
    // Unlike numberKey, this reads the text through leadingValue and toInt32, and the result must
    // be above 0. A tag of 0 or a negative number therefore changes nothing.
    std::optional<double> value = leadingValue(text.toStdU16String());
    std::optional<std::int32_t> number = value ? toInt32(*value) : std::nullopt;
    if (!number || *number <= 0)
        return std::nullopt;
    return LangKey::fromTag(*number);
}

// A control without the tag property gives an empty string, which numberKey refuses.
QString tagOf(const QObject& control) { return control.property(LangTagProperty).toString(); }

QString text(const ProgramContext& ctx, LangKey key) { return QString::fromStdU16String(getLangText(ctx, key)); }

// A menu entry: by its tag, or by a caption designed as the number, which
// then moves into the tag so that the next application finds it again.
void applyToMenuEntry(QAction& action, const ProgramContext& ctx)
{
    // The tag wins. The caption is read as a number only when the tag gives none.
    if (auto key = numberKey(tagOf(action))) {
        action.setText(text(ctx, *key));
    } else if (auto caption = numberKey(action.text())) {
        // The trimmed number is saved in the tag before the caption is replaced. Later calls, for
        // example after a language change, still find it even though the caption is now text.
        action.setProperty(LangTagProperty, action.text().trimmed());
        action.setText(text(ctx, *caption));
    }
}

void applyToTabs(QTabBar& tabs, const ProgramContext& ctx)
{
    for (int i = 0; i < tabs.count(); ++i) {
        // Tab data acts as the tab's tag. A tool tip counts only when it is itself a number.
        if (auto key = numberKey(tabs.tabData(i).toString()))
            tabs.setTabText(i, text(ctx, *key));
        if (auto key = numberKey(tabs.tabToolTip(i)))
            tabs.setTabToolTip(i, text(ctx, *key));
    }
}

// "&New" -> "New", "A&&B" -> "A&B".
QString withoutMnemonic(const QString& caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An '&' followed by another character is dropped and that character kept. Trace for
        // "A&&B": 'A', then the second '&', then 'B', giving "A&B". A trailing '&' stays.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

void applyToToolBar(QToolBar& toolBar, const ProgramContext& ctx)
{
    // A tool tip shows the caption without its menu mnemonic ("&New" -> "New").
    for (QAction* button : toolBar.actions()) {
        // The tool tip must be designed as the number; tool bar actions are not read by their
        // tags.
        if (auto key = numberKey(button->toolTip()))
            button->setToolTip(withoutMnemonic(text(ctx, *key)));
    }
}

// Buttons, check boxes, frames and the like: caption and tool tip.
void applyToControl(QWidget& control, const ProgramContext& ctx)
{
    // A tag is applied only to buttons (including check and radio boxes) and to group boxes. Other
    // widgets ignore their tag here.
    if (auto key = leadingNumberKey(tagOf(control))) {
        if (auto* button = qobject_cast<QAbstractButton*>(&control))
            button->setText(text(ctx, *key));
        else if (auto* frame = qobject_cast<QGroupBox*>(&control))
            frame->setTitle(text(ctx, *key));
    }
    if (auto key = leadingNumberKey(control.toolTip()))
        control.setToolTip(text(ctx, *key));
}

bool showsText(const QObject& control)
{
    // The controls that setFormFont gives the family name to explicitly.
    return qobject_cast<const QLabel*>(&control) || qobject_cast<const QPushButton*>(&control) ||
           qobject_cast<const QGroupBox*>(&control) || qobject_cast<const QLineEdit*>(&control) ||
           qobject_cast<const QTextEdit*>(&control) || qobject_cast<const QPlainTextEdit*>(&control) ||
           qobject_cast<const QCheckBox*>(&control) || qobject_cast<const QRadioButton*>(&control) ||
           qobject_cast<const QComboBox*>(&control) || qobject_cast<const QAbstractItemView*>(&control) ||
           qobject_cast<const QTabBar*>(&control) || qobject_cast<const QTabWidget*>(&control) ||
           qobject_cast<const QStatusBar*>(&control);
}

void setFontName(QWidget& widget, const QString& name)
{
    // Only the family changes, so the widget keeps its size and style.
    QFont font = widget.font();
    font.setFamily(name);
    widget.setFont(font);
}

} // namespace

QString langKeyText(LangKey key) { return QString::number(key.number()); }

void setLangTag(QObject& control, LangKey key) { control.setProperty(LangTagProperty, langKeyText(key)); }

void setFormLang(QWidget& form, const ProgramContext& ctx)
{
    if (auto key = numberKey(tagOf(form)))
        form.setWindowTitle(text(ctx, *key));
    // With an empty name the form's font is left alone, but the loop below still resets the
    // children's fonts.
    QString fontName = QString::fromStdU16String(ctx.settings.user.softFont);
    if (!fontName.isEmpty())
        setFontName(form, fontName);

    // findChildren is recursive, so every descendant is visited, actions included.
    for (QObject* object : form.findChildren<QObject*>()) {
        if (auto* action = qobject_cast<QAction*>(object)) {
            applyToMenuEntry(*action, ctx);
            continue;
        }
        auto* control = qobject_cast<QWidget*>(object);
        if (!control)
            continue;
        // This relies on the form's family having been set above, since the children now follow
        // the form.
        control->setFont(QFont());  // no font of its own: the form's, name and size
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (auto key = numberKey(tagOf(*label)))
                label->setText(text(ctx, *key));
        } else if (auto* tabs = qobject_cast<QTabBar*>(control)) {
            applyToTabs(*tabs, ctx);
        } else if (auto* toolBar = qobject_cast<QToolBar*>(control)) {
            applyToToolBar(*toolBar, ctx);
        } else if (!qobject_cast<QMenu*>(control) && !qobject_cast<QMenuBar*>(control)) {
            applyToControl(*control, ctx);
        }
    }
}

void setFormFont(QWidget& form, const ProgramContext& ctx)
{
    QString fontName = QString::fromStdU16String(ctx.settings.user.softFont);
    // Without a name, nothing changes at all, the window included.
    if (fontName.isEmpty())
        return;
    setFontName(form, fontName);
    for (QWidget* control : form.findChildren<QWidget*>()) {
        if (showsText(*control))
            setFontName(*control, fontName);
    }
}

void setCloseCaption(QWidget& form, const ProgramContext& ctx)
{
    if (auto* button = form.findChild<QAbstractButton*>("CommandClose"))
        button->setText(text(ctx, langKey(90002)));
}

} // namespace qm
