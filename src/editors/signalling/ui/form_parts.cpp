/*
 * Holds the helpers the signalling windows build their controls with and use to show their models.
 * The show functions block the control's signals and change only what differs, so a redraw from
 * the model is never fed back to the model as a user's edit.
 */
#include "editors/signalling/ui/form_parts.h"

#include "program/ui/dialog_helpers.h"
#include "common/ui/control_tag.h"
#include "editors/signalling/signalling_boxes.h"
#include "program/ui/box_keys.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>

namespace qm {

void setHelpTag(QWidget& control, std::u16string_view tag)
{
    // With an empty tag the control gets no tag property at all.
    if (!tag.empty())
        control.setProperty(ControlTagProperty, qtext(tag));
}

QLabel* newCaption(std::u16string_view text, const QString& name)
{
    auto* label = new QLabel(qtext(text));
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QComboBox* newChoice(const QString& name, std::u16string_view helpTag)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    setHelpTag(*combo, helpTag);
    // Enter moves the focus on instead of being left to the list.
    setEnterKey(*combo);
    return combo;
}

QLineEdit* newBox(const QString& name, std::u16string_view helpTag)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    setHelpTag(*box, helpTag);
    return box;
}

void filterBox(QLineEdit& box, const TextRule& rule, bool clipboardKeysOff, std::function<void()> enter)
{
    setBoxFilter(box, {rule.maxLength, rule.accepts, clipboardKeysOff, true, true, std::move(enter)});
}

void showChoice(QComboBox& combo, const std::vector<std::u16string>& items, int chosen)
{
    // Without the blocker, clear, addItems and setCurrentIndex would emit currentIndexChanged into
    // the model.
    const QSignalBlocker quiet(combo);
    // The rows are rebuilt only when the count or any text differs. An unchanged list keeps its
    // items, and the chosen row is still set below.
    bool same = combo.count() == static_cast<int>(items.size());
    for (int i = 0; same && i < combo.count(); ++i)
        same = combo.itemText(i) == qtext(items[static_cast<std::size_t>(i)]);
    if (!same) {
        QStringList rows;
        rows.reserve(static_cast<qsizetype>(items.size()));
        for (const std::u16string& item : items)
            rows.append(qtext(item));
        combo.clear();
        combo.addItems(rows);
    }
    combo.setCurrentIndex(chosen);
}

void showText(QLineEdit& box, std::u16string_view text)
{
    const QString shown = qtext(text);
    // Equal text returns early, so the box keeps its cursor and emits nothing.
    if (box.text() == shown)
        return;
    const QSignalBlocker quiet(box);
    box.setText(shown);
}

QPushButton& addOkCancel(QDialog& dialog, QBoxLayout& row, const ProgramContext& ctx)
{
    QPushButton& ok = addOkCancelButtons(dialog, row);
    setOkCancelCaption(dialog, ctx);
    // Every push button in the row loses default and auto-default, so Enter in a box or list
    // presses none of them.
    for (int i = 0; i < row.count(); ++i) {
        if (auto* button = qobject_cast<QPushButton*>(row.itemAt(i)->widget())) {
            button->setDefault(false);
            button->setAutoDefault(false);
        }
    }
    return ok;
}

} // namespace qm
