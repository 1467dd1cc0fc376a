/*
 * Builds the DTMF settings window and keeps its widgets in step with a DtmfModel built from the
 * working data's DTMF settings. Every edit goes to the model first; when the model does not keep a
 * value as typed, or a choice changes, showModel rewrites every widget from the model. An event
 * filter on the code boxes tells the model which box last took the focus, which is where the
 * special-code button's code lands, and leaving the own ID box runs the model's upkeep for it. OK
 * repeats that upkeep if the own ID still has the focus, refuses equal kill and stun codes, then
 * commits the model into the working data and passes the changed grids to the refill callback.
 */
#include "editors/signalling/ui/dtmf_form.h"

#include "codeplug/grid_layout.h"
#include "common/help_tip_requests.h"
#include "common/lang_texts.h"
#include "common/ui/help_tip_watch.h"
#include "common/user_interface.h"
#include "editors/signalling/signalling_boxes.h"
#include "editors/signalling/ui/dtmf_code_dialog.h"
#include "editors/signalling/ui/form_parts.h"
#include "program/program_context.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qm {
namespace {

using LangSection::Option;
using enum DtmfChoice;

// Dynamic property that stores each code box's index into codes_; eventFilter reads it on
// focus-in. The own ID box never gets it, which is why eventFilter leaves that box out rather than
// reading a missing property as 0.
constexpr const char* BoxProperty = "codeBox";
// Gap between the caption column and the field column, converted to pixels by twipsToPixels.
constexpr int LabelGapTwips = 100;

// The choices of the left column, top to bottom; the own ID stands after
// the first.
constexpr DtmfChoice LeftColumn[] = {Speed, InterCode, GroupCode, UncodeAck, EncodeDelay,
                                     PreTime, AutoReset, TimeLapse, PauseTime, DCodePause};

// One lower code box: its index into codes_, its caption's language key and its help tag.
struct CodeBoxDesign {
    int box;
    LangKey caption;
    std::u16string_view helpTag;
};
// The PTT ID and remote codes, top to bottom, each below its caption.
constexpr CodeBoxDesign LowerBoxes[] = {
    {PttIdStartBox, langKey(60302, Option), u"PTT ID Starting"},
    {PttIdEndBox, langKey(60303, Option), u"PTT ID Ending"},
    {KillBox, langKey(60069, Option), u"Remotely Kill"},
    {StunBox, langKey(60093, Option), u"Remotely Stun"},
};

// Help tag for a code box: the matching entry of LowerBoxes, otherwise the shared encode-ID tag.
// For example, KillBox gives "Remotely Kill", and box 0 (shown as M1) gives "DTMF Encode".
std::u16string_view codeBoxTag(int box)
{
    for (const CodeBoxDesign& d : LowerBoxes)
        if (d.box == box)
            return d.helpTag;
    return u"DTMF Encode";
}

} // namespace

// Builds both columns and the buttons before calling showModel, because showModel dereferences
// every pointer in choices_ and codes_, as well as ownId_ and the two ticks.
DtmfForm::DtmfForm(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui, HelpTipRequests& tips,
                   std::function<void(GridRefills)> refill, QWidget* parent)
    : QDialog(parent), ctx_(ctx), texts_(texts), ui_(ui), refill_(std::move(refill)),
      model_(ctx.working->Globe.DTMF, texts)
{
    setObjectName(QStringLiteral("FrmDTMFSetting"));
    setWindowTitle(QStringLiteral("DTMF"));
    watchHelpTips(*this, tips);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(buildSettings(), 0, Qt::AlignTop);
    auto* right = new QVBoxLayout;
    layout->addLayout(right);
    right->addWidget(buildEncodeFrame());
    auto* buttons = new QHBoxLayout;
    right->addLayout(buttons);
    right->addStretch();
    QPushButton& ok = addOkCancel(*this, *buttons, ctx);

    connect(&ok, &QPushButton::clicked, this, &DtmfForm::ok);
    showModel();
}

// findChildren reaches the own ID and every code box, and these are the only children that had
// this window installed as a filter.
DtmfForm::~DtmfForm()
{
    // Closing moves the focus; the boxes no longer report to a window
    // that is going.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->removeEventFilter(this);
}

// Left column: a caption and combo grid, with the own ID row inserted straight after Speed, so the
// row counter advances twice on that pass. The two ticks sit in column 1 without captions, and the
// PTT ID, kill and stun boxes follow, each below its caption.
QWidget* DtmfForm::buildSettings()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(twipsToPixels(LabelGapTwips));
    int row = 0;
    for (DtmfChoice c : LeftColumn) {
        const DtmfChoiceSpec& spec = dtmfChoiceSpec(c);
        QComboBox* combo = newChoice(QStringLiteral("ComboBox1_%1").arg(spec.control), spec.helpTag);
        // showModel walks every index below DtmfChoiceCount and dereferences it, so each of those
        // choices needs a combo stored here.
        choices_[static_cast<std::size_t>(c)] = combo;
        grid->addWidget(newCaption(texts_.text(spec.caption), QStringLiteral("Label4_%1").arg(spec.control)), row, 0);
        grid->addWidget(combo, row++, 1);
        // After the model takes the new position, showModel refreshes the whole window, so
        // anything else the choice changed in the model shows up.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, c](int position) {
            model_.choose(c, position);
            showModel();
        });
        if (c == Speed) {
            ownId_ = newBox(QStringLiteral("Text3"), u"DTMF Self ID");
            filterBox(*ownId_, OwnIdRule, true);
            ownId_->installEventFilter(this);
            connect(ownId_, &QLineEdit::textChanged, this, [this](const QString& text) {
                // When the model does not keep the text as typed, it returns false and showModel
                // writes the model's version back into the box.
                if (!model_.setOwnId(text.toStdU16String()))
                    showModel();
            });
            grid->addWidget(newCaption(texts_.text(langKey(3002)), QStringLiteral("Label4_4")), row, 0);
            grid->addWidget(ownId_, row++, 1);
        }
    }
    // Each tick only writes to the model through the member-function pointer it is given.
    // showModel sets the ticks with their signals blocked, so showing a value never writes it
    // back.
    auto addCheck = [&](int index, LangKey caption, std::u16string_view tag, void (DtmfModel::*set)(bool)) {
        auto* check = new QCheckBox(qtext(texts_.text(caption)));
        check->setObjectName(QStringLiteral("CheckBox1_%1").arg(index));
        setHelpTag(*check, tag);
        connect(check, &QCheckBox::toggled, this, [this, set](bool on) { (model_.*set)(on); });
        grid->addWidget(check, row++, 1);
        return check;
    };
    sideTone_ = addCheck(0, langKey(1612), u"Side Tone", &DtmfModel::setSideTone);
    pttId_ = addCheck(1, langKey(1614), u"PTT ID", &DtmfModel::setPttId);
    layout->addLayout(grid);

    // The caption and its box are stacked directly in the vertical layout rather than placed in
    // the grid.
    for (const CodeBoxDesign& design : LowerBoxes) {
        auto* caption = new QLabel(qtext(texts_.text(design.caption)));
        caption->setObjectName(QStringLiteral("Label3_%1").arg(design.box));
        layout->addWidget(caption);
        layout->addWidget(newCodeBox(design.box));
    }
    return column;
}

QWidget* DtmfForm::buildEncodeFrame()
{
    auto* frame = new QGroupBox(qtext(texts_.text(langKey(1602))));
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(twipsToPixels(LabelGapTwips));
    // Encode ID boxes use indices 0 to EncodeIdBoxes - 1 and are captioned from 1 upward, so box 0
    // shows as "M1".
    for (int box = 0; box < EncodeIdBoxes; ++box) {
        auto* caption = new QLabel(QStringLiteral("M%1").arg(box + 1));
        caption->setObjectName(QStringLiteral("Label3_%1").arg(box));
        grid->addWidget(caption, box, 0);
        grid->addWidget(newCodeBox(box), box, 1);
    }
    auto* hint = new QLabel(qtext(texts_.text(langKey(1603))));
    hint->setObjectName(QStringLiteral("Label2"));
    // The hint and the special-code button take the two rows after the last encode box.
    grid->addWidget(hint, EncodeIdBoxes, 1);
    auto* special = new QPushButton(qtext(texts_.text(langKey(3003))));
    special->setObjectName(QStringLiteral("CommandSpecial"));
    // With autoDefault off, the button never becomes the dialog's default, so Enter in a code box
    // does not open the special-code dialog.
    special->setAutoDefault(false);
    connect(special, &QPushButton::clicked, this, &DtmfForm::openSpecialCode);
    grid->addWidget(special, EncodeIdBoxes + 1, 1, Qt::AlignLeft);
    return frame;
}

QLineEdit* DtmfForm::newCodeBox(int box)
{
    QLineEdit* edit = newBox(QStringLiteral("TextBox1_%1").arg(box), codeBoxTag(box));
    // Kill and stun boxes are filtered by the remote-code rule, and every other code box by the
    // general DTMF code rule.
    filterBox(*edit, box == KillBox || box == StunBox ? DtmfRemoteCodeRule : DtmfCodeRule, true);
    edit->setProperty(BoxProperty, box);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, [this, box](const QString& text) {
        // A false return means the model changed or refused the text, so the box is rewritten from
        // the model.
        if (!model_.setCode(box, text.toStdU16String()))
            showModel();
    });
    codes_[static_cast<std::size_t>(box)] = edit;
    return edit;
}

// Pushes the whole model into the widgets. The ticks are set under a QSignalBlocker so their
// toggled handlers do not feed the shown value back into the model.
void DtmfForm::showModel()
{
    for (int c = 0; c < DtmfChoiceCount; ++c) {
        const auto choice = static_cast<DtmfChoice>(c);
        showChoice(*choices_[static_cast<std::size_t>(c)], model_.items(choice), model_.chosen(choice));
    }
    for (int box = 0; box < CodeBoxCount; ++box)
        showText(*codes_[static_cast<std::size_t>(box)], model_.codes()[static_cast<std::size_t>(box)]);
    showText(*ownId_, model_.ownId());
    for (auto [check, on] : {std::pair{sideTone_, model_.sideTone()}, std::pair{pttId_, model_.pttId()}}) {
        const QSignalBlocker quiet(check);
        check->setChecked(on);
    }
}

// Focus-in on a code box records that box as the target for a special code. Focus-out from the own
// ID runs the model's upkeep and refreshes the window. The filter returns false, so the boxes
// still handle every event themselves.
bool DtmfForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn && watched != ownId_) {
        model_.focusCode(watched->property(BoxProperty).toInt());
    } else if (event->type() == QEvent::FocusOut && watched == ownId_) {
        model_.leaveOwnId();
        showModel();
    }
    return false;
}

// The dialog is created on the stack for each opening, so it starts afresh each time. Its code
// goes to the model only on acceptance, and only when the model says it takes one at all.
void DtmfForm::openSpecialCode()
{
    if (!model_.takesSpecialCode())
        return;
    DtmfSpecialDialog special(ctx_, texts_, this);
    if (special.exec() != QDialog::Accepted)
        return;
    model_.putSpecialCode(special.calledCode());
    showModel();
}

// Order matters: the own ID upkeep runs before the kill/stun check and the commit, so the
// committed own ID is the one the upkeep leaves.
void DtmfForm::ok()
{
    // The own ID's upkeep runs first, as leaving its box would.
    if (focusWidget() == ownId_) {
        model_.leaveOwnId();
        showModel();
    }
    // On refusal the kill box gets the focus and the message is shown; nothing is written to the
    // working data and the window stays open.
    if (model_.killEqualsStun()) {
        codes_[KillBox]->setFocus(Qt::OtherFocusReason);
        ui_.message(texts_.text(langKey(3001)));
        return;
    }
    const GridRefills refills = model_.commit(*ctx_.working);
    // The refill callback may be empty, in which case the changed grids are simply not passed on.
    if (refill_)
        refill_(refills);
    accept();
}

} // namespace qm
