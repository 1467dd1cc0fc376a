/*
 * Builds the special call dialog on a SpecialCallModel bound to the host and the target, and wires
 * each widget to the model. Changing the kind goes through showKind, which shows only the data
 * frame or the ANI frame and refreshes the separator list. Each ID box carries an OnLeave watcher:
 * when the user moves to another field, the model checks that box's ID and any message it returns
 * is shown. OK asks the model; a refusal shows its message and focuses the ID box it names, and
 * otherwise the dialog is accepted.
 */
#include "editors/signalling/ui/five_tone_code_dialog.h"

#include "common/lang_texts.h"
#include "common/user_interface.h"
#include "editors/signalling/ui/form_parts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace qm {
namespace {

// Language keys for the captions. OK and Cancel get this dialog's own captions in place of the
// ones addOkCancel sets.
constexpr auto Caption = langKey(60062, LangSection::Option);
constexpr auto KindCaption = langKey(60064, LangSection::Option);
constexpr auto DataCaption = langKey(60073, LangSection::Option);
constexpr auto IdCaption = langKey(60076, LangSection::Option);
constexpr auto MessageCaption = langKey(60077, LangSection::Option);
constexpr auto SeparatorCaption = langKey(60313, LangSection::Option);
constexpr auto OkCaption = langKey(60024, LangSection::Option);
constexpr auto CancelCaption = langKey(60025, LangSection::Option);

// Runs left when the box loses the focus to another of the dialog's
// fields; not when the window loses it (a message box) or a button takes
// it (OK checks the ID itself, Cancel drops it).
class OnLeave final : public QObject {
public:
    // Parented to the box so it is destroyed with it, and installs itself as the box's event
    // filter.
    OnLeave(QLineEdit& box, std::function<void()> left) : QObject(&box), left_(std::move(left))
    {
        box.installEventFilter(this);
    }

protected:
    // Acts only on focus-out, and not when the window is deactivated, a popup appears, or the
    // focus goes to a button. It always returns false so the box still handles the event.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        // At focus-out, the application's focus widget is already the widget taking the focus,
        // which is how a click into OK or Cancel is recognised here.
        if (qobject_cast<QAbstractButton*>(QApplication::focusWidget()))
            return false;
        // The callback runs from the event loop once the focus change has finished, so a message
        // box it opens does not interrupt the change while it is in progress.
        QTimer::singleShot(0, this, left_);
        return false;
    }

private:
    std::function<void()> left_;
};

// A caption and its field in the next row of the grid.
void addRow(QGridLayout& grid, QWidget* caption, QWidget* field)
{
    // Places the pair in a new row after the grid's existing rows, so successive calls stack top
    // to bottom.
    const int row = grid.rowCount();
    grid.addWidget(caption, row, 0);
    grid.addWidget(field, row, 1);
}

} // namespace

// The lists are filled before their change signals are connected, so filling them does not call
// chooseEntry or chooseKind. showKind runs last, once every frame and list exists.
SpecialCallDialog::SpecialCallDialog(const ProgramContext& ctx, const LangTexts& texts, UserInterface& ui,
                                     SpecialCallHost& host, SpecialCallTarget target, QWidget* parent)
    : QDialog(parent), model_(host, target, texts), ui_(ui)
{
    setObjectName(QStringLiteral("FrmSpecial"));
    setWindowTitle(qtext(texts.text(Caption)));
    auto* layout = new QVBoxLayout(this);

    auto* choices = new QGridLayout;
    auto* entry = newChoice(QStringLiteral("Combo1_0"), {});
    showChoice(*entry, model_.entries(), model_.chosenEntry());
    connect(entry, &QComboBox::currentIndexChanged, this, [this](int i) { model_.chooseEntry(i); });
    addRow(*choices, newCaption(texts.text(model_.targetCaption()), QStringLiteral("Label1_0")), entry);
    // The entry list is hidden when the model says this target has no entry to choose; its caption
    // stays in place.
    entry->setVisible(model_.showsEntryList());
    kind_ = newChoice(QStringLiteral("Combo1_1"), {});
    showChoice(*kind_, model_.kinds(), 0);
    connect(kind_, &QComboBox::currentIndexChanged, this, [this](int i) {
        model_.chooseKind(i);
        showKind();
    });
    addRow(*choices, newCaption(texts.text(KindCaption), QStringLiteral("Label1_1")), kind_);
    layout->addLayout(choices);

    dataFrame_ = new QGroupBox(qtext(texts.text(DataCaption)));
    dataFrame_->setObjectName(QStringLiteral("Frame2"));
    auto* data = new QGridLayout(dataFrame_);
    addRow(*data, newCaption(texts.text(IdCaption), QStringLiteral("Label2_0")), newIdBox(DataIdBox));
    auto* message = newBox(QStringLiteral("Text2"), {});
    filterBox(*message, model_.messageRule(), true);
    connect(message, &QLineEdit::textChanged, this,
            [this](const QString& text) { model_.setMessage(text.toStdU16String()); });
    addRow(*data, newCaption(texts.text(MessageCaption), QStringLiteral("Label3")), message);
    layout->addWidget(dataFrame_);

    aniFrame_ = new QGroupBox;
    aniFrame_->setObjectName(QStringLiteral("Frame4"));
    auto* ani = new QGridLayout(aniFrame_);
    addRow(*ani, newCaption(texts.text(IdCaption), QStringLiteral("Label2_1")), newIdBox(AniIdBox));
    separator_ = newChoice(QStringLiteral("Combo3"), {});
    connect(separator_, &QComboBox::currentIndexChanged, this, [this](int i) { model_.chooseSeparator(i); });
    addRow(*ani, newCaption(texts.text(SeparatorCaption), QStringLiteral("Label5")), separator_);
    layout->addWidget(aniFrame_);

    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    QPushButton& ok = addOkCancel(*this, *buttons, ctx);
    ok.setText(qtext(texts.text(OkCaption)));
    // Looks up the Cancel button that addOkCancel created under this object name, to give it this
    // dialog's caption.
    findChild<QPushButton*>(QStringLiteral("CommandCancel"))->setText(qtext(texts.text(CancelCaption)));
    connect(&ok, &QPushButton::clicked, this, &SpecialCallDialog::commit);

    showKind();
}

QLineEdit* SpecialCallDialog::newIdBox(int box)
{
    QLineEdit* id = newBox(QStringLiteral("Text1_%1").arg(box), {});
    // Each ID box starts from the model's ID for that box and writes every edit back to the model.
    filterBox(*id, model_.idRule(), true);
    id->setText(qtext(model_.id(box)));
    connect(id, &QLineEdit::textChanged, this,
            [this, box](const QString& text) { model_.setId(box, text.toStdU16String()); });
    // The watcher is owned by the box, so it needs no explicit deletion.
    new OnLeave(*id, [this, box] { leaveId(box); });
    ids_[static_cast<std::size_t>(box)] = id;
    return id;
}

// The frame of the kind chosen, and the separator as stored.
void SpecialCallDialog::showKind()
{
    // The ANI frame's title is the kind list's item text at the ANI kind's index, so it matches
    // the wording in the list.
    const SpecialCallKind kind = model_.kind();
    dataFrame_->setVisible(kind == SpecialCallKind::Data);
    aniFrame_->setVisible(kind == SpecialCallKind::Ani);
    aniFrame_->setTitle(kind_->itemText(static_cast<int>(SpecialCallKind::Ani)));
    showChoice(*separator_, model_.separators(), model_.chosenSeparator());
}

// The model returns a message only when the ID it checks is too short; otherwise nothing is shown.
void SpecialCallDialog::leaveId(int box)
{
    if (auto tooShort = model_.leaveId(box))
        ui_.message(*tooShort);
}

void SpecialCallDialog::commit()
{
    // The refusal names both the message and the ID box to focus, so the user lands in the box
    // that needs fixing.
    if (auto refusal = model_.ok()) {
        ui_.message(refusal->message);
        ids_[static_cast<std::size_t>(refusal->idBox)]->setFocus(Qt::OtherFocusReason);
        return;
    }
    accept();
}

} // namespace qm
