/*
 * Places the key number list, the key box and the "Show key" check in a RecordWindow over a
 * KeyEditor, using setLabelledRows. For AES keys an event filter on the number list swallows typed
 * keys. exec runs the window over the given frame, and close accepts it.
 */
#include "editors/contacts/ui/key_dialog.h"

#include "common/ui/qt_text.h"
#include "editors/contacts/ui/labelled_rows.h"

#include <QComboBox>
#include <QKeyEvent>

namespace qm {
namespace {

// Keys typed on a list choose nothing; Tab moves on, Escape leaves the
// dialog, and the keys that open the list's pop-up still open it.
class ChooseFromListOnly final : public QObject {
public:
    // The filter is parented to the list, so it is deleted with it.
    explicit ChooseFromListOnly(QComboBox& list) : QObject(&list) { list.installEventFilter(this); }

protected:
    // Returning true swallows the key. F4, Space, Alt+Up or Alt+Down, Tab, Backtab and Escape
    // reach the list; letters, plain arrows and every other key are eaten, so typing cannot change
    // the choice.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        const bool opensList =
            key.key() == Qt::Key_F4 || key.key() == Qt::Key_Space ||
            ((key.key() == Qt::Key_Down || key.key() == Qt::Key_Up) && key.modifiers() & Qt::AltModifier);
        return !(opensList || key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab ||
                 key.key() == Qt::Key_Escape);
    }
};

} // namespace

KeyDialog::KeyDialog(KeyKind kind, ProgramContext& ctx, UserInterface& ui, HelpTipRequests& tips, QWidget* parent)
    : texts_(ctx), model_(kind, texts_, ui), window_(model_, texts_, tips, qtext(keyDesign(kind).windowName), {}, parent)
{
    // The check row has no label (-1) because the check box carries its own caption.
    const LabelledRow rows[] = {
        {KeyNumberChoice, KeyNumberLabel, QStringLiteral("ComboBox1"), RowWidget::Choice},
        {KeyBox, KeyLabel, QStringLiteral("Text1")},
        {ShowKeyCheck, -1, QStringLiteral("CheckShowKey"), RowWidget::Check},
    };
    setLabelledRows(window_, rows);
    if (kind == KeyKind::Aes)
        new ChooseFromListOnly(*static_cast<QComboBox*>(window_.widgetOf(KeyNumberChoice)));
}

void KeyDialog::exec(RecordEditFrame& frame) { window_.run(frame); }

void KeyDialog::close() { window_.accept(); }

} // namespace qm
