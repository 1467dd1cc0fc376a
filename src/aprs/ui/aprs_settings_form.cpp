/*
 * Builds the APRS settings dialog and keeps its widgets in step with an AprsSettingsModel. Lists,
 * boxes, channel and slot combos, and check boxes push each change into the model through signals.
 * showModel pulls every value back out, with signals blocked where a refill would otherwise call
 * the model again. Text boxes are tagged with their model box number and checked when they lose
 * focus. Call-grid cells are edited through overlay editors that store into the model. OK commits
 * the model, warns if needed and writes the record and the altitude unit back into the program
 * context.
 */
#include "aprs/ui/aprs_settings_form.h"

#include "codeplug/frequency_text.h"
#include "codeplug/grid_layout.h"
#include "common/lang_texts.h"
#include "common/ui/help_tip_watch.h"
#include "common/ui/screen_fit.h"
#include "common/user_interface.h"
#include "platform/number_text.h"
#include "editors/signalling/ui/form_parts.h"
#include "program/program_context.h"
#include "program/settings.h"
#include "program/ui/box_keys.h"
#include "program/ui/cell_overlay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qm {
namespace {

// Dynamic property name under which each text box carries its model box number. eventFilter reads
// it to know which box lost focus.
constexpr const char* BoxProperty = "aprsBox";
constexpr int LabelGapTwips = 100;
constexpr QColor TitleColour{0, 0, 155};
constexpr QColor NumberColour{0, 0, 255};
constexpr int CallRowsShown = 8;
// Minimum widths of the call grid's four columns; a wider header text widens its column.
constexpr int CallColumnTwips[] = {500, 1000, 1500, 1000};
// Must match the size of rxTypes_, which showModel and buildAnalog index from 0 to RxTypes - 1.
constexpr int RxTypes = 9;

// The captions of the boxes, by element of TextBox1.
LangKey boxCaption(int box)
{
    // Any box not listed, such as LonDecimalBox, falls to the default caption.
    switch (box) {
    case DestCallBox: return langKey(29906);
    case OwnCallBox: return langKey(29907);
    case PathBox: return langKey(29908);
    case SymbolTableBox: return langKey(29909);
    case SymbolBox: return langKey(29910);
    case BeaconTextBox: return langKey(29911);
    case LatMinutesBox: return langKey(29912);
    case LonMinutesBox: return langKey(29913);
    case LatDecimalBox: return langKey(29914);
    default: return langKey(29915);
    }
}

// Without an owner the layout is parentless and must be added to another layout, as buildAnalog
// does with its columns.
QGridLayout* newRows(QWidget* owner = nullptr)
{
    auto* grid = owner ? new QGridLayout(owner) : new QGridLayout;
    grid->setHorizontalSpacing(twipsToPixels(LabelGapTwips));
    return grid;
}

} // namespace

AprsSettingsForm::AprsSettingsForm(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui,
                                   HelpTipRequests& tips, QWidget* parent)
    : QDialog(parent), ctx_(ctx), texts_(texts), ui_(ui),
      model_(*ctx.working, texts, ctx.highunit, ctx.ansiCodePage)
{
    setObjectName(QStringLiteral("Frm_APRS"));
    setWindowTitle(qtext(texts_.text(langKey(29900))));
    watchHelpTips(*this, tips);

    auto* controls = new QWidget;
    auto* layout = new QGridLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);  // within the window's
    auto* left = new QVBoxLayout;
    left->addWidget(buildTopLeft());
    left->addWidget(buildPosition());
    left->addStretch();
    layout->addLayout(left, 0, 0);
    auto* right = new QVBoxLayout;
    right->addWidget(buildDigital());
    right->addWidget(buildFrequencies());
    right->addStretch();
    layout->addLayout(right, 0, 1);
    layout->addWidget(buildAnalog(), 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    scrollControls(*this, *buttons).setWidget(controls);
    QPushButton& ok = addOkCancel(*this, *buttons, ctx);
    connect(&ok, &QPushButton::clicked, this, &AprsSettingsForm::ok);

    const auto& ext = ctx.settings.extendedOptions;
    // newList names each combo "ComboBox1_<element>". The fixed beacon list is created with its
    // element equal to its list number, so this finds it. The list is usable only when the GPS
    // extended option is set.
    findChild<QComboBox*>(QStringLiteral("ComboBox1_%1").arg(FixedBeaconList))->setEnabled(ext[ExtGps] != 0);
    // The call-sign grid and the received-type checks show only when the analog APRS receive
    // option is set.
    const bool rxShown = ext[ExtAnalogAprsRx] != 0;
    calls_->setVisible(rxShown);
    for (QCheckBox* check : rxTypes_)
        check->setVisible(rxShown);
    // Fills every widget from the model before the grid's signals below are connected.
    showModel();
    // The grid answers the user only from here on.
    calls_->setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
    // currentCellChanged covers moves, including the one enterInCell makes. cellClicked covers
    // clicks on the cell that is already current, which do not change it.
    connect(calls_, &QTableWidget::currentCellChanged, this, [this](int row, int column) { openCell(row, column); });
    connect(calls_, &QTableWidget::cellClicked, this, [this](int row, int column) { openCell(row, column); });
}

AprsSettingsForm::~AprsSettingsForm()
{
    // Closing moves the focus; the boxes no longer report to a window that
    // is going.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->removeEventFilter(this);
    // Drops each overlay's store callback, which captures this and reaches model_ and calls_.
    for (CellOverlay* overlay : overlays_)
        overlay->setStore({});
}

QComboBox* AprsSettingsForm::newList(int list, int element)
{
    // element only names the combo. list is the model's list number used by the handler and by
    // showModel.
    QComboBox* combo = newChoice(QStringLiteral("ComboBox1_%1").arg(element), {});
    // Keyed by combo, so two combos may show one model list, as LatSideList does on both position
    // pages.
    lists_[combo] = list;
    // A choice can change what other widgets show, so every widget is refreshed after the model
    // takes it.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, list](int position) {
        model_.choose(list, position);
        showModel();
    });
    return combo;
}

QLineEdit* AprsSettingsForm::newTextBox(int box, const QString& name)
{
    QLineEdit* edit = newBox(name, {});
    const AprsBoxSpec& spec = aprsBoxSpec(box);
    // Length and accepted characters come from the box's spec in the model.
    setBoxFilter(*edit, {spec.maxLength, spec.accepts, false, true, true, {}});
    // The tag plus the event filter let eventFilter route this box's focus loss to leave(box).
    edit->setProperty(BoxProperty, box);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, [this, box, edit](const QString& text) {
        // The model returns the text it kept. If that differs from what was typed, the box is
        // rewritten to match the model.
        const std::u16string& kept = model_.setText(box, text.toStdU16String());
        if (qtext(kept) != text)
            showText(*edit, kept);
    });
    // One editor per model box number; showModel refreshes them all through this map.
    boxes_[box] = edit;
    return edit;
}

QWidget* AprsSettingsForm::buildTopLeft()
{
    auto* panel = new QWidget;
    QGridLayout* grid = newRows(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // Each list gets a caption in column 0 and spans columns 1 and 2. The label number only names
    // the caption.
    auto addList = [&](int list, int label) {
        grid->addWidget(newCaption(texts_.text(*aprsListSpec(list).caption), QStringLiteral("Label3_%1").arg(label)),
                        row, 0);
        grid->addWidget(newList(list, list), row++, 1, 1, 2);
    };
    addList(ManualIntervalList, 5);
    addList(AutoIntervalList, 6);
    addList(RoamingList, 23);
    addList(FixedBeaconList, 8);
    grid->addWidget(newCaption(texts_.text(langKey(2999719)), QStringLiteral("Label3_28")), row, 0);
    // The altitude row splits columns 1 and 2 between the unit list and the altitude box.
    grid->addWidget(newList(AltitudeUnitList, AltitudeUnitList), row, 1);
    grid->addWidget(newTextBox(AltitudeBox, QStringLiteral("Text1")), row++, 2);
    addList(DisplayTimeList, 29);
    return panel;
}

QWidget* AprsSettingsForm::buildPosition()
{
    auto* frame = new QGroupBox;
    frame->setObjectName(QStringLiteral("Frame1_0"));
    auto* layout = new QVBoxLayout(frame);
    position_ = new QTabWidget;
    position_->setObjectName(QStringLiteral("SSTab1"));

    auto* minutesPage = new QWidget;
    minutesPage->setObjectName(QStringLiteral("Frame1_2"));
    QGridLayout* m = newRows(minutesPage);
    auto addRow = [&](QGridLayout* grid, int row, std::u16string caption, const QString& label, QWidget* control) {
        grid->addWidget(newCaption(caption, label), row, 0);
        grid->addWidget(control, row, 1);
    };
    addRow(m, 0, texts_.text(langKey(29939)), QStringLiteral("Label3_9"), newList(LatDegreeList, 9));
    addRow(m, 1, texts_.text(boxCaption(LatMinutesBox)), QStringLiteral("Label1_7"),
           newTextBox(LatMinutesBox, QStringLiteral("TextBox1_7")));
    addRow(m, 2, texts_.text(langKey(29940)), QStringLiteral("Label3_10"), newList(LatSideList, 10));
    addRow(m, 3, texts_.text(langKey(29941)), QStringLiteral("Label3_11"), newList(LonDegreeList, 11));
    addRow(m, 4, texts_.text(boxCaption(LonMinutesBox)), QStringLiteral("Label1_8"),
           newTextBox(LonMinutesBox, QStringLiteral("TextBox1_8")));
    addRow(m, 5, texts_.text(langKey(29942)), QStringLiteral("Label3_12"), newList(LonSideList, 12));

    auto* decimalPage = new QWidget;
    decimalPage->setObjectName(QStringLiteral("Frame1_1"));
    QGridLayout* d = newRows(decimalPage);
    addRow(d, 0, texts_.text(boxCaption(LatDecimalBox)), QStringLiteral("Label1_9"),
           newTextBox(LatDecimalBox, QStringLiteral("TextBox1_9")));
    addRow(d, 1, texts_.text(langKey(29947)), QStringLiteral("Label3_17"), newList(LatSideList, 17));
    addRow(d, 2, texts_.text(boxCaption(LonDecimalBox)), QStringLiteral("Label1_10"),
           newTextBox(LonDecimalBox, QStringLiteral("TextBox1_10")));
    addRow(d, 3, texts_.text(langKey(29948)), QStringLiteral("Label3_18"), newList(LonSideList, 18));
    // Stretches an empty row so the four decimal rows stay at the top of the page.
    d->setRowStretch(4, 1);

    position_->addTab(minutesPage, QStringLiteral("ddd.mm.mm"));
    position_->addTab(decimalPage, QStringLiteral("ddd.ddddd"));
    // The position is entered in decimal degrees; the other page only
    // carries it.
    position_->setTabEnabled(0, false);
    position_->setCurrentIndex(1);
    layout->addWidget(position_);
    return frame;
}

QWidget* AprsSettingsForm::buildDigital()
{
    auto* frame = new QGroupBox(qtext(texts_.text(langKey(29902))));
    frame->setObjectName(QStringLiteral("Frame4"));
    QGridLayout* grid = newRows(frame);
    // Five column titles over the number, channel, slot, talk group and call type columns.
    const LangKey headers[] = {langKey(29925), langKey(29926), langKey(29927), langKey(29916), langKey(10505)};
    for (int c = 0; c < 5; ++c) {
        auto* header = new QLabel(qtext(texts_.text(headers[c])));
        header->setObjectName(QStringLiteral("Label2_%1").arg(c));
        header->setAlignment(Qt::AlignCenter);
        grid->addWidget(header, 0, c);
    }
    // Each digital row has its own channel and slot combos, a talk group box numbered TalkGroupBox
    // + row and a call type list numbered CallTypeList + row.
    for (int row = 0; row < DigitalRows; ++row) {
        auto* number = new QLabel(QString::number(row + 1));
        number->setObjectName(QStringLiteral("Label4_%1").arg(row));
        number->setProperty("showsNumber", true);
        number->setAlignment(Qt::AlignCenter);
        grid->addWidget(number, row + 1, 0);
        QComboBox* channel = newChoice(QStringLiteral("ComboBox2_%1").arg(row), {});
        // Channel and slot changes go to the model without a full refresh. Their combos are kept
        // out of lists_ and filled separately in showModel.
        connect(channel, &QComboBox::currentIndexChanged, this,
                [this, row](int position) { model_.chooseChannel(row, position); });
        channels_[static_cast<std::size_t>(row)] = channel;
        grid->addWidget(channel, row + 1, 1);
        QComboBox* slot = newChoice(QStringLiteral("ComboBox3_%1").arg(row), {});
        connect(slot, &QComboBox::currentIndexChanged, this,
                [this, row](int position) { model_.chooseSlot(row, position); });
        slots_[static_cast<std::size_t>(row)] = slot;
        grid->addWidget(slot, row + 1, 2);
        grid->addWidget(newTextBox(TalkGroupBox + row, QStringLiteral("TextBox1_%1").arg(TalkGroupBox + row)), row + 1, 3);
        grid->addWidget(newList(CallTypeList + row, CallTypeList + row), row + 1, 4);
    }
    grid->addWidget(newCaption(texts_.text(langKey(29954)), QStringLiteral("Label3_24")), DigitalRows + 1, 0, 1, 3);
    grid->addWidget(newList(DigitalDelayList, DigitalDelayList), DigitalRows + 1, 3, 1, 2);
    return frame;
}

QWidget* AprsSettingsForm::buildFrequencies()
{
    auto* frame = new QGroupBox(qtext(texts_.text(langKey(29901))));
    frame->setObjectName(QStringLiteral("Frame2"));
    QGridLayout* grid = newRows(frame);
    for (int k = 0; k < AnalogFreqs; ++k) {
        const std::u16string caption = texts_.text(langKey(29917)) + decimalText(k + 1) + u"[MHz]";
        // Two frequencies per grid row: k / 2 picks the row and (k % 2) * 2 the caption column.
        // For example k = 3 lands in row 1, caption in column 2 and box in column 3.
        grid->addWidget(newCaption(caption, QStringLiteral("Label1_%1").arg(12 + k)), k / 2, (k % 2) * 2);
        grid->addWidget(newTextBox(AnalogFreqBox + k, QStringLiteral("TextBox1_%1").arg(AnalogFreqBox + k)), k / 2,
                        (k % 2) * 2 + 1);
    }
    // Row 4 sits below the frequency rows as long as there are at most eight frequencies.
    grid->addWidget(newCaption(texts_.text(langKey(29961)), QStringLiteral("Label3_31")), 4, 0);
    grid->addWidget(newList(AnalogDelayList, AnalogDelayList), 4, 1);
    return frame;
}

QWidget* AprsSettingsForm::buildAnalog()
{
    auto* frame = new QGroupBox(qtext(texts_.text(langKey(29901))));
    frame->setObjectName(QStringLiteral("Frame3"));
    auto* layout = new QHBoxLayout(frame);

    QGridLayout* leftColumn = newRows();
    int row = 0;
    // Takes the grid and its row counter, so one helper fills both the left and the middle
    // columns. The caption is named after the list number.
    auto addList = [&](QGridLayout* grid, int& r, int list) {
        grid->addWidget(newCaption(texts_.text(*aprsListSpec(list).caption), QStringLiteral("Label3_%1").arg(list)), r,
                        0);
        grid->addWidget(newList(list, list), r++, 1);
    };
    // Works on the left column only. span 2 lets the path and beacon text boxes run across columns
    // 1 and 2.
    auto addBox = [&](int box, int span) {
        leftColumn->addWidget(newCaption(texts_.text(boxCaption(box)), QStringLiteral("Label1_%1").arg(box)), row, 0);
        leftColumn->addWidget(newTextBox(box, QStringLiteral("TextBox1_%1").arg(box)), row++, 1, 1, span);
    };
    addList(leftColumn, row, SideToneList);
    addBox(DestCallBox, 1);
    addList(leftColumn, row, DestSsidList);
    addBox(OwnCallBox, 1);
    addList(leftColumn, row, OwnSsidList);
    addBox(SymbolTableBox, 1);
    addBox(SymbolBox, 1);
    addBox(PathBox, 2);
    auto* note = new QLabel(QStringLiteral("Do NOT use commas or spaces in WIDE path"));
    note->setObjectName(QStringLiteral("lblDoNOT"));
    leftColumn->addWidget(note, row++, 1, 1, 2);
    addBox(BeaconTextBox, 2);
    leftColumn->setColumnMinimumWidth(1, twipsToPixels(1500));
    leftColumn->setColumnMinimumWidth(2, twipsToPixels(2200));
    layout->addLayout(leftColumn);

    QGridLayout* middle = newRows();
    int mrow = 0;
    for (int list : {TxDelayList, SubAudioList, CtcssList, DcsList, PreCarrierList, TxPowerList, BandwidthList})
        addList(middle, mrow, list);
    middle->setRowStretch(mrow, 1);
    layout->addLayout(middle);

    // The call grid takes all spare width (stretch 1). Its editors are made only after it exists,
    // because each overlay is built on calls_.
    layout->addWidget(buildCallGrid(), 1);
    addCallEditors();
    auto* checks = new QVBoxLayout;
    for (int k = 0; k < RxTypes; ++k) {
        // The nine check captions come from consecutive tags starting at 2999722.
        auto* check = new QCheckBox(qtext(texts_.text(LangKey::fromTag(2999722 + k))));
        check->setObjectName(QStringLiteral("Check1_%1").arg(k));
        // A check's change goes to the model alone; showModel sets checks with signals blocked so
        // this does not fire then.
        connect(check, &QCheckBox::toggled, this, [this, k](bool on) { model_.setRxFilter(k, on); });
        rxTypes_[static_cast<std::size_t>(k)] = check;
        checks->addWidget(check);
    }
    checks->addStretch();
    layout->addLayout(checks);
    return frame;
}

QWidget* AprsSettingsForm::buildCallGrid()
{
    calls_ = new QTableWidget(CallRows, 4);
    calls_->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // Cells are never edited in place; editing goes only through the overlay editors from
    // addCallEditors.
    calls_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    calls_->setSelectionMode(QAbstractItemView::SingleSelection);
    calls_->verticalHeader()->hide();
    calls_->horizontalHeader()->setMinimumHeight(twipsToPixels(500));
    const LangKey titles[] = {langKey(2999714), langKey(2999715), langKey(2999716), langKey(2999717)};
    // Starts from both frame edges plus 20 spare pixels; each column's final width is added in the
    // loop.
    int width = 2 * calls_->frameWidth() + 20;
    for (int column = 0; column < 4; ++column) {
        auto* title = new QTableWidgetItem(qtext(texts_.text(titles[column])));
        title->setForeground(TitleColour);
        title->setTextAlignment(Qt::AlignCenter);
        calls_->setHorizontalHeaderItem(column, title);
        for (int row = 0; row < CallRows; ++row) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            calls_->setItem(row, column, item);
        }
        calls_->setColumnWidth(column, std::max(twipsToPixels(CallColumnTwips[column]),
                                                calls_->horizontalHeader()->sectionSizeHint(column)));
        width += calls_->columnWidth(column);
    }
    for (int row = 0; row < CallRows; ++row) {
        QTableWidgetItem* number = calls_->item(row, 0);
        number->setText(QString::number(row + 1));
        // Column 0 holds fixed row numbers that cannot be selected or edited, and openCell ignores
        // that column.
        number->setFlags(Qt::NoItemFlags);
        number->setForeground(NumberColour);
        number->setBackground(calls_->palette().button());
        calls_->setRowHeight(row, twipsToPixels(360));
    }
    // Minimum height fits the header plus CallRowsShown rows of 360 twips each.
    calls_->setMinimumSize(width, calls_->horizontalHeader()->minimumHeight() + CallRowsShown * twipsToPixels(360));
    return calls_;
}

void AprsSettingsForm::addCallEditors()
{

    onOffEditor_ = newChoice(QStringLiteral("ComboBox4"), {});
    ssidEditor_ = newChoice(QStringLiteral("ComboBox5"), {});
    showChoice(*onOffEditor_, callOnOffItems(), 0);
    showChoice(*ssidEditor_, callSsidItems(), 0);
    callEditor_ = newBox(QStringLiteral("Text3"), {});
    // The call-sign editor takes at most 6 characters, and Enter in it moves on like Enter in the
    // two combos.
    setBoxFilter(*callEditor_, {6, {}, false, true, true, [this] { enterInCell(); }});
    for (QComboBox* combo : {onOffEditor_, ssidEditor_})
        setEnterKey(*combo, [this] { enterInCell(); });
    const std::tuple<int, QWidget*, QString> editors[] = {
        {CallOnColumn, onOffEditor_, QStringLiteral("Frame_Combo2")},
        {CallSignColumn, callEditor_, QStringLiteral("Frame_Text3")},
        {CallSsidColumn, ssidEditor_, QStringLiteral("Frame_Combo3")},
    };
    for (const auto& [column, control, frameName] : editors) {
        auto* overlay = new CellOverlay(*calls_, control, frameName);
        // Does nothing unless openCell has named a row. Otherwise it writes the editor's value to
        // the model for editRow_, closes the overlay and refreshes the grid text.
        overlay->setStore([this, column, overlay] {
            if (editRow_ < 0)
                return;
            if (column == CallOnColumn)
                model_.setCallOn(editRow_, onOffEditor_->currentIndex());
            else if (column == CallSignColumn)
                model_.setCallSign(editRow_, callEditor_->text().toStdU16String());
            else
                model_.setCallSsid(editRow_, ssidEditor_->currentIndex());
            overlay->close();
            showCalls();
        });
        // Indexed column - 1, so the three editable columns map to slots 0..2; this needs
        // CallOnColumn to be 1 and the other two to follow it.
        overlays_[static_cast<std::size_t>(column - 1)] = overlay;
    }
}

void AprsSettingsForm::openCell(int row, int column)
{
    // A negative row, the number column or a cell the model marks read-only opens nothing.
    if (row < 0 || column < CallOnColumn || !model_.callCellEditable(row, column))
        return;
    editRow_ = row;
    editColumn_ = column;
    if (column == CallSignColumn) {
        callEditor_->setText(qtext(model_.callCell(row, column)));
        callEditor_->selectAll();
    } else {
        QComboBox* combo = column == CallOnColumn ? onOffEditor_ : ssidEditor_;
        // The combo is loaded with the cell's position while its signals are blocked.
        const QSignalBlocker quiet(combo);
        combo->setCurrentIndex(model_.callCellPosition(row, column));
    }
    overlays_[static_cast<std::size_t>(column - 1)]->open();
}

void AprsSettingsForm::enterInCell()
{
    // The store runs here, while editRow_ and editColumn_ still name the edited cell.
    // setCurrentCell below triggers openCell, which would point them at the next cell.
    calls_->setFocus(Qt::OtherFocusReason);  // stores the open editor
    const CallCell next = model_.callEnter(editRow_, editColumn_);
    // Moving the current cell fires currentCellChanged, which opens the editor for the cell the
    // model chose.
    calls_->setCurrentCell(next.row, next.column);
}

void AprsSettingsForm::showCalls()
{
    for (int row = 0; row < CallRows; ++row)
        for (int column = CallOnColumn; column <= CallSsidColumn; ++column) {
            QTableWidgetItem* item = calls_->item(row, column);
            const QString text = qtext(model_.callCell(row, column));
            // Writes only the cells whose text changed, leaving the others untouched.
            if (item->text() != text)
                item->setText(text);
        }
}

void AprsSettingsForm::showModel()
{
    for (auto& [combo, list] : lists_)
        showChoice(*combo, model_.items(list), model_.chosen(list));
    for (int row = 0; row < DigitalRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        QComboBox& channel = *channels_[r];
        // The channel combos are refilled only when their item count differs from the model's
        // channel list. Each item carries the channel number as its data.
        if (channel.count() != static_cast<int>(model_.channelRows().size())) {
            // Blocking signals keeps clear and addItem from reporting transient positions to
            // chooseChannel.
            const QSignalBlocker quiet(&channel);
            channel.clear();
            for (const ComboPair& pair : model_.channelRows())
                channel.addItem(qtext(pair.name), pair.number);
        }
        {
            const QSignalBlocker quiet(&channel);
            // Signals are blocked again so setting the position does not echo back into the model.
            channel.setCurrentIndex(model_.chosenChannel(row));
        }
        showChoice(*slots_[r], model_.slotItems(), model_.chosenSlot(row));
    }
    for (auto& [box, edit] : boxes_)
        showText(*edit, model_.text(box));
    for (int k = 0; k < RxTypes; ++k) {
        QCheckBox* check = rxTypes_[static_cast<std::size_t>(k)];
        // Keeps setChecked from calling setRxFilter back with the value just read.
        const QSignalBlocker quiet(check);
        check->setChecked(model_.rxFilter(k));
    }
    position_->setEnabled(model_.positionEnabled());
    showCalls();
}

void AprsSettingsForm::leave(int box)
{
    // leaveBox returns true when the box's value fell outside the band limits. The window is
    // refreshed before the warning so it shows the model's corrected values.
    if (model_.leaveBox(box, ctx_.band.Limits)) {
        showModel();
        ui_.message(texts_.text(OutOfRangeText), Buttons::Ok, Icon::Warning);
    }
    // Refreshes in every case, since leaving a box may change the model even when no value was out
    // of range.
    showModel();
}

bool AprsSettingsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const QVariant box = watched->property(BoxProperty);
        // Only tagged text boxes carry the property; other watched objects are skipped.
        if (box.isValid())
            leave(box.toInt());
    }
    // Returning false lets the box still receive its own focus-out handling.
    return false;
}

void AprsSettingsForm::ok()
{
    bool outOfRange = false;
    // commit reports out-of-range values through outOfRange and a non-numeric first talk group
    // through its result. The window is refreshed either way so it shows the committed values.
    const AprsCommit result = model_.commit(ctx_.band.Limits, outOfRange);
    showModel();
    if (outOfRange)
        ui_.message(texts_.text(OutOfRangeText), Buttons::Ok, Icon::Warning);
    // A non-numeric first talk group keeps the dialog open and writes nothing back. An
    // out-of-range warning alone does not stop the save.
    if (result == AprsCommit::FirstTalkGroupNotNumeric) {
        ui_.message(texts_.text(langKey(99130)));
        return;
    }
    // The altitude unit is stored in the run context and in the setup file before the record is
    // copied into the working codeplug and the dialog accepts.
    ctx_.highunit = static_cast<std::int16_t>(model_.altitudeUnit());
    writeSetupNumber(ctx_, "highunit", ctx_.highunit);
    ctx_.working->Aprs = model_.record();
    accept();
}

} // namespace qm
