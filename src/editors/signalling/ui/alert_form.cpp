/*
 * Builds the alert settings dialog: the analog, digital and work-alone groups of combo boxes from
 * alertChoiceSpecs, the target number box, and the receive-alarms and man-down check boxes. Every
 * widget writes into the AlertModel when the user changes it, and showModel copies the whole model
 * back into every widget. choices_, targetNumber_, receiveAlarms_ and manDown_ must all be built
 * before orderTabs and showModel dereference them. OK commits the model into ctx_.working and then
 * accepts.
 */
#include "editors/signalling/ui/alert_form.h"

#include "codeplug/grid_layout.h"
#include "common/lang_texts.h"
#include "common/ui/help_tip_watch.h"
#include "editors/signalling/signalling_boxes.h"
#include "editors/signalling/ui/form_parts.h"
#include "program/program_context.h"

#include <QCheckBox>
#include <QComboBox>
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

using enum AlertChoice;

constexpr int LabelGapTwips = 100;
constexpr int ChannelNameWidth = 16;  // characters

// Group None gives "ComboBox4". Otherwise the name is the group value plus 1 and the element, so
// group value 0 with element 2 gives "ComboBox1_2".
QString choiceName(const AlertChoiceSpec& spec)
{
    if (spec.group == AlertGroup::None)
        return QStringLiteral("ComboBox4");
    return QStringLiteral("ComboBox%1_%2").arg(static_cast<int>(spec.group) + 1).arg(spec.element);
}

QString captionName(const AlertChoiceSpec& spec)
{
    switch (spec.group) {
    case AlertGroup::Analog: return QStringLiteral("Label6_%1").arg(spec.element);
    case AlertGroup::Digital: return QStringLiteral("Label1_%1").arg(spec.element);
    case AlertGroup::WorkAlone: return QStringLiteral("Label4_%1").arg(spec.element);
    case AlertGroup::None: break;
    }
    return QStringLiteral("Label5");
}

QGridLayout* newGrid()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(twipsToPixels(LabelGapTwips));
    grid->setColumnStretch(1, 1);
    return grid;
}

} // namespace

AlertForm::AlertForm(ProgramContext& ctx, const LangTexts& texts, HelpTipRequests& tips, QWidget* parent)
    : QDialog(parent), ctx_(ctx), texts_(texts), model_(*ctx.working, texts)
{
    setObjectName(QStringLiteral("FrmAlarmSetting"));
    setWindowTitle(qtext(texts_.text(langKey(2600))));
    watchHelpTips(*this, tips);

    auto* layout = new QGridLayout(this);
    layout->addWidget(buildGroup(AlertGroup::Analog, langKey(30200), u"AnalogAlarm"), 0, 0);
    layout->addWidget(buildGroup(AlertGroup::Digital, langKey(30201), u"DigitalAlarm"), 0, 1);
    layout->addWidget(buildGroup(AlertGroup::WorkAlone, langKey(30202), u"WorkAlone"), 1, 0);

    // The man-down switch and delay, then OK and Cancel at the bottom.
    auto* manDownColumn = new QVBoxLayout;
    // Placed in row 1, column 1, beside the work-alone group.
    layout->addLayout(manDownColumn, 1, 1);
    manDown_ = new QCheckBox(qtext(texts_.text(langKey(30153))));
    manDown_->setObjectName(QStringLiteral("CheckBox1"));
    setHelpTag(*manDown_, u"ManDown");
    connect(manDown_, &QCheckBox::toggled, this, [this](bool on) { model_.setManDown(on); });
    manDownColumn->addWidget(manDown_);
    auto* delay = newGrid();
    addChoice(alertChoiceSpec(ManDownDelay), *delay, 0);
    manDownColumn->addLayout(delay);
    manDownColumn->addStretch();
    auto* buttons = new QHBoxLayout;
    manDownColumn->addLayout(buttons);
    QPushButton& ok = addOkCancel(*this, *buttons, ctx);

    // Runs after all groups and the man-down controls exist, because it links every one of them.
    orderTabs();
    connect(&ok, &QPushButton::clicked, this, [this] {
        // The model is written into the working data before the dialog closes.
        model_.commit(*ctx_.working);
        accept();
    });
    showModel();
}

QGroupBox* AlertForm::buildGroup(AlertGroup group, LangKey caption, std::u16string_view helpTag)
{
    auto* frame = new QGroupBox(qtext(texts_.text(caption)));
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(static_cast<int>(group)));
    setHelpTag(*frame, helpTag);
    auto* grid = newGrid();
    int row = 0;
    for (const AlertChoiceSpec& spec : alertChoiceSpecs()) {
        if (spec.group != group)
            continue;
        // The target number box is created only in the group holding CallType, and orderTabs and
        // showModel both dereference it.
        if (spec.choice == CallType) {
            // The number called stands above the call type.
            targetNumber_ = newBox(QStringLiteral("Text1_0"), u"TG/DMRID");
            filterBox(*targetNumber_, TargetNumberRule, false);
            connect(targetNumber_, &QLineEdit::textChanged, this, [this](const QString& text) {
                // A text the model refuses is replaced by the model's own text through showModel.
                if (!model_.setTargetNumber(text.toStdU16String()))
                    showModel();
            });
            grid->addWidget(newCaption(texts_.text(langKey(20510)), QStringLiteral("Label3_0")), row, 0);
            grid->addWidget(targetNumber_, row++, 1);
        }
        addChoice(spec, *grid, row++);
    }
    // receiveAlarms_ exists only in the digital group.
    if (group == AlertGroup::Digital) {
        receiveAlarms_ = new QCheckBox(qtext(texts_.text(langKey(30250))));
        receiveAlarms_->setObjectName(QStringLiteral("CheckBox2"));
        setHelpTag(*receiveAlarms_, u"ReceiveAlarm");
        connect(receiveAlarms_, &QCheckBox::toggled, this, [this](bool on) { model_.setReceiveAlarms(on); });
        grid->addWidget(receiveAlarms_, row++, 1);
    }
    // An empty stretching row below the last control keeps the rows at the top of the frame.
    grid->setRowStretch(row, 1);
    frame->setLayout(grid);
    return frame;
}

void AlertForm::addChoice(const AlertChoiceSpec& spec, QGridLayout& grid, int row)
{
    QComboBox* combo = newChoice(choiceName(spec), spec.helpTag);
    // The channel lists get a width of 16 characters, so their size is not measured from every
    // item.
    if (spec.choice == AnaChannel || spec.choice == DigiChannel) {
        // Up to 4,000 channels: as wide as a channel name, not measured row by row.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(ChannelNameWidth);
    }
    // Indexed by the choice's enum value, the same index orderTabs and showModel use.
    choices_[static_cast<std::size_t>(spec.choice)] = combo;
    grid.addWidget(newCaption(texts_.text(spec.caption), captionName(spec)), row, 0);
    grid.addWidget(combo, row, 1);
    // Every change refreshes all widgets, because showModel re-reads each list's items, choice and
    // enabled state from the model.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, c = spec.choice](int position) {
        model_.choose(c, position);
        showModel();
    });
}

// Analog, work alone, digital, then the man-down controls.
void AlertForm::orderTabs()
{
    // The tab order runs analog, work alone, digital, then the target number, call type and check
    // boxes. Each listed widget is linked to the next one at 678.
    std::vector<QWidget*> order;
    for (AlertChoice c : {AnaKind, ToneType, ToneId, AnaTime, AnaTxTime, AnaRxTime, AnaSet, AnaChannel, AnaCycle,
                          AloneTime, AloneProTime, AloneAck, DigiKind, DigiTime, DigiTxTime, DigiRxTime, DigiSet,
                          DigiChannel, DigiCycle})
        order.push_back(choices_[static_cast<std::size_t>(c)]);
    order.push_back(targetNumber_);
    order.push_back(choices_[static_cast<std::size_t>(CallType)]);
    order.push_back(receiveAlarms_);
    order.push_back(manDown_);
    order.push_back(choices_[static_cast<std::size_t>(ManDownDelay)]);
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void AlertForm::showModel()
{
    for (const AlertChoiceSpec& spec : alertChoiceSpecs()) {
        QComboBox& combo = *choices_[static_cast<std::size_t>(spec.choice)];
        showChoice(combo, model_.items(spec.choice), model_.chosen(spec.choice));
        combo.setEnabled(model_.enabled(spec.choice));
    }
    showText(*targetNumber_, model_.targetNumber());
    // The blocker stops setChecked from emitting toggled, which would write the shown value back
    // into the model.
    for (auto [check, on] : {std::pair{receiveAlarms_, model_.receiveAlarms()}, std::pair{manDown_, model_.manDown()}}) {
        const QSignalBlocker quiet(check);
        check->setChecked(on);
    }
}

} // namespace qm
