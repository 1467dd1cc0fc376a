/*
 * Builds the 5-tone settings window over a FiveToneModel made from the working data's 5-tone
 * settings. The window has decode, encode and two PTT ID frames, a decode-entry frame beside a
 * read-only tone table, and an encode grid whose cells are edited through overlays placed over the
 * current cell. Widgets write into the model; when the model refuses text or a change can affect
 * other widgets, showModel rewrites every widget from the model, with ticks shown under blocked
 * signals. Grid rows are 1-based in the model and 0-based in the table, so each crossing adds or
 * subtracts one. Leaving the own ID or a PTT ID box runs the model's upkeep, which OK also runs.
 * OK then shows every refusal, or commits into the working data and passes the changed grids to
 * refill.
 */
#include "editors/signalling/ui/five_tone_form.h"

#include "codeplug/grid_layout.h"
#include "common/help_tip_requests.h"
#include "common/lang_texts.h"
#include "common/ui/help_tip_watch.h"
#include "common/ui/screen_fit.h"
#include "common/user_interface.h"
#include "editors/signalling/signalling_boxes.h"
#include "editors/signalling/ui/five_tone_user_tones_dialog.h"
#include "editors/signalling/ui/form_parts.h"
#include "program/program_context.h"
#include "program/ui/box_keys.h"
#include "program/ui/cell_overlay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qm {
namespace {

using LangSection::Option;

// Gap between the caption and field columns of the settings grids, in twips.
constexpr int LabelGapTwips = 100;
// Text colours for the grid titles and for the fixed row numbers in column 0.
constexpr QColor TitleColour{0, 0, 155};
constexpr QColor NumberColour{0, 0, 255};
// One title per grid column, in column order.
constexpr LangKey GridTitles[EncodeGridColumns] = {langKey(60053, Option), langKey(60062, Option),
                                                   langKey(60079, Option), langKey(60061, Option),
                                                   langKey(60080, Option), langKey(60305, Option)};
// Minimum width of each grid column in twips; buildGrid widens a column when its title needs more
// room.
constexpr int ColumnTwips[EncodeGridColumns] = {400, 1200, 4000, 1900, 1800, 1050};
constexpr int TitleRowTwips = 500;
// The grid's minimum height fits the title row plus this many data rows.
constexpr int GridRowsShown = 10;
constexpr auto SpecialCaption = langKey(60062, Option);
constexpr auto ResetQuestion = langKey(60351, Option);
// The decode frame's lists, top to bottom, then the encode frame's.
constexpr int DecodeElements[] = {1, 2, 3, 5, 10, 9, 11, 12};
// Element numbers are 1-based: the spec is fiveToneChoiceSpecs()[element - 1] and the combo is
// choices_[element]. Together, the two lists hold each element from 1 to 12 exactly once.
// showModel dereferences the combo of each element up to FiveToneChoiceCount, so each of those
// elements must be built from one of these lists.
constexpr int EncodeElements[] = {4, 6, 7, 8};

// Settings grid with the shared caption-to-field gap.
QGridLayout* newSettingsGrid()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(twipsToPixels(LabelGapTwips));
    return grid;
}

// autoDefault is off so that Enter in a field never presses one of these buttons.
QPushButton* newButton(std::u16string_view caption, const QString& name)
{
    auto* button = new QPushButton(qtext(caption));
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Writes a cell only when its text differs. showModel rewrites every cell on each refresh, and
// this keeps unchanged cells untouched. The item must already exist; buildGrid creates one for
// every cell.
void showCell(QTableWidget& grid, int row, int column, std::u16string_view text)
{
    QTableWidgetItem* item = grid.item(row, column);
    const QString shown = qtext(text);
    if (item->text() != shown)
        item->setText(shown);
}

// Signals are blocked so that showing a value does not run the toggled handler and write it back
// to the model.
void showTick(QCheckBox& box, bool on)
{
    const QSignalBlocker quiet(&box);
    box.setChecked(on);
}

} // namespace

// The content sits in a scroll area above the button row. showModel fills every widget before the
// grid's signals are connected.
FiveToneForm::FiveToneForm(ProgramContext& ctx, const LangTexts& texts, UserInterface& ui, HelpTipRequests& tips,
                           std::function<void(GridRefills)> refill, SpecialCallOpener openSpecial, QWidget* parent)
    : QDialog(parent), ctx_(ctx), texts_(texts), ui_(ui), refill_(std::move(refill)),
      openSpecial_(std::move(openSpecial)), model_(ctx.working->Globe.Tone5, texts, ctx.ansiCodePage)
{
    setObjectName(QStringLiteral("Frm5Tone"));
    setWindowTitle(qtext(texts_.text(langKey(60052, Option))));
    watchHelpTips(*this, tips);

    auto* buttons = new QHBoxLayout;
    scrollControls(*this, *buttons).setWidget(buildContent());
    addButtons(*buttons);
    showModel();

    // The grid answers the user only from here on.
    grid_->setCurrentCell(0, 2, QItemSelectionModel::NoUpdate);
    // Both handlers add one to the table row. For example, a double-click on table row 0 reaches
    // the model as row 1.
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) { doubleClick(row + 1, column); });
    connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row) { model_.setCurrentGridRow(row + 1); });
    model_.setCurrentGridRow(1);
}

FiveToneForm::~FiveToneForm()
{
    // Closing moves the focus; nothing reports to a window that is going.
    for (QWidget* control : findChildren<QWidget*>())
        control->removeEventFilter(this);
}

// Decode frame on the left, the encode and PTT frames in the middle, the entry frame over the tone
// table on the right, and the grid underneath. buildEditors must follow buildGrid, because the
// overlays are laid over grid_.
QWidget* FiveToneForm::buildContent()
{
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("Frame23"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);  // within the window's
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    top->addWidget(buildDecodeFrame(), 0, Qt::AlignTop);
    auto* middle = new QVBoxLayout;
    top->addLayout(middle);
    middle->addWidget(buildEncodeFrame());
    middle->addWidget(buildPttFrame(0));
    middle->addWidget(buildPttFrame(1));
    middle->addStretch();
    auto* right = new QVBoxLayout;
    top->addLayout(right);
    right->addWidget(buildEntryFrame());
    table_ = new QPlainTextEdit;
    table_->setObjectName(QStringLiteral("Text1"));
    table_->setReadOnly(true);
    // The tone table is display only and cannot take the focus.
    table_->setFocusPolicy(Qt::NoFocus);
    right->addWidget(table_, 1);

    layout->addWidget(buildGrid());
    buildEditors();
    return content;
}

void FiveToneForm::addButtons(QHBoxLayout& buttons)
{
    QPushButton* special = newButton(texts_.text(SpecialCaption), QStringLiteral("Command1"));
    // The three special-call buttons are disabled when no opener was supplied, and openSpecial
    // also returns early in that case.
    special->setEnabled(static_cast<bool>(openSpecial_));
    connect(special, &QPushButton::clicked, this, [this] { openSpecial(SpecialCallTarget::EncodeEntry); });
    buttons.addWidget(special);
    QPushButton* userTones = newButton(texts_.text(langKey(3104)), QStringLiteral("Command4"));
    connect(userTones, &QPushButton::clicked, this, &FiveToneForm::openUserTones);
    buttons.addWidget(userTones);
    buttons.addStretch();
    QPushButton& okButton = addOkCancel(*this, buttons, ctx_);
    connect(&okButton, &QPushButton::clicked, this, &FiveToneForm::ok);
}

QComboBox* FiveToneForm::newSettingChoice(int element)
{
    // For example, element 4 takes spec index 3 and is stored in choices_[4]; choices_[0] stays
    // unused.
    const FiveToneChoiceSpec& spec = fiveToneChoiceSpecs()[static_cast<std::size_t>(element - 1)];
    QComboBox* combo = newChoice(QStringLiteral("ComboBox1_%1").arg(element), spec.helpTag);
    choices_[static_cast<std::size_t>(element)] = combo;
    connect(combo, &QComboBox::currentIndexChanged, this, [this, element](int position) {
        model_.choose(element, position);
        showModel();
    });
    return combo;
}

// Code box whose setter returns false when the model does not keep the text as typed; showModel
// then writes the model's version back.
QLineEdit* FiveToneForm::newCodeBox(const QString& name, const TextRule& rule,
                                    std::function<bool(std::u16string)> set)
{
    QLineEdit* box = newBox(name, {});
    filterBox(*box, rule, true);
    connect(box, &QLineEdit::textChanged, this, [this, set = std::move(set)](const QString& text) {
        if (!set(text.toStdU16String()))
            showModel();
    });
    return box;
}

QGroupBox* FiveToneForm::buildDecodeFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Decode"));
    frame->setObjectName(QStringLiteral("Frame4"));
    auto* grid = newSettingsGrid();
    frame->setLayout(grid);
    int row = 0;
    // The own ID comes first in the decode frame, followed by the decode choice lists, the
    // digit-flag ticks and the show-any-ID tick.
    ownId_ = newCodeBox(QStringLiteral("Text2"), FiveToneOwnIdRule,
                        [this](std::u16string t) { return model_.setOwnId(std::move(t)); });
    setHelpTag(*ownId_, u"5Tone Self ID");
    // Watched so that leaving the box runs the model's own ID upkeep in eventFilter.
    ownId_->installEventFilter(this);
    grid->addWidget(newCaption(texts_.text(langKey(60072, Option)), QStringLiteral("Label5_0")), row, 0);
    grid->addWidget(ownId_, row++, 1);
    for (int element : DecodeElements) {
        const FiveToneChoiceSpec& spec = fiveToneChoiceSpecs()[static_cast<std::size_t>(element - 1)];
        grid->addWidget(newCaption(texts_.text(spec.caption), QStringLiteral("Label5_%1").arg(element)), row, 0);
        grid->addWidget(newSettingChoice(element), row++, 1);
    }
    grid->addWidget(newCaption(texts_.text(langKey(60317, Option)), QStringLiteral("Label5_13")), row, 0);
    auto* ticks = new QHBoxLayout;
    for (int k = 0; k < DecodeDigitFlagCount; ++k) {
        auto* tick = new QCheckBox(QStringLiteral("#%1").arg(k + 1));
        tick->setObjectName(QStringLiteral("CheckBox1_%1").arg(k));
        // Ticks only write to the model; showModel shows them again through showTick.
        connect(tick, &QCheckBox::toggled, this, [this, k](bool on) { model_.setDigitFlag(k, on); });
        flags_[static_cast<std::size_t>(k)] = tick;
        ticks->addWidget(tick);
    }
    grid->addLayout(ticks, row++, 1);
    showAnyId_ = new QCheckBox(qtext(texts_.text(langKey(60319, Option))));
    showAnyId_->setObjectName(QStringLiteral("Check2"));
    connect(showAnyId_, &QCheckBox::toggled, this, [this](bool on) { model_.setShowAnyId(on); });
    grid->addWidget(showAnyId_, row++, 1);
    return frame;
}

QGroupBox* FiveToneForm::buildEncodeFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Encode"));
    frame->setObjectName(QStringLiteral("Frame5"));
    auto* grid = newSettingsGrid();
    frame->setLayout(grid);
    int row = 0;
    for (int element : EncodeElements) {
        const FiveToneChoiceSpec& spec = fiveToneChoiceSpecs()[static_cast<std::size_t>(element - 1)];
        grid->addWidget(newCaption(texts_.text(spec.caption), QStringLiteral("Label5_%1").arg(element)), row, 0);
        grid->addWidget(newSettingChoice(element), row++, 1);
    }
    sideTone_ = new QCheckBox(qtext(texts_.text(langKey(60312, Option))));
    sideTone_->setObjectName(QStringLiteral("Check1"));
    setHelpTag(*sideTone_, u"Side Tone");
    connect(sideTone_, &QCheckBox::toggled, this, [this](bool on) { model_.setSideTone(on); });
    grid->addWidget(sideTone_, row, 1);
    return frame;
}

// k is 0 for the starting PTT ID and 1 for the ending one; it selects the caption, the help tag,
// the special-call target and the array slot. A change of standard refreshes the whole window,
// while a change of period only writes to the model.
QGroupBox* FiveToneForm::buildPttFrame(int k)
{
    auto* frame = new QGroupBox(qtext(texts_.text(k == 0 ? langKey(60302, Option) : langKey(60303, Option))));
    frame->setObjectName(QStringLiteral("Frame1_%1").arg(k));
    auto* grid = newSettingsGrid();
    frame->setLayout(grid);
    QLineEdit* code = newCodeBox(QStringLiteral("Text4_%1").arg(k), PttIdCodeRule,
                                 [this, k](std::u16string t) { return model_.setPttCode(k, std::move(t)); });
    setHelpTag(*code, k == 0 ? u"PTT ID Starting" : u"PTT ID Ending");
    // Watched so that leaving the box runs the model's PTT code upkeep for slot k.
    code->installEventFilter(this);
    pttCodes_[static_cast<std::size_t>(k)] = code;
    grid->addWidget(newCaption(texts_.text(langKey(60079, Option)), QStringLiteral("Label2_%1").arg(k)), 0, 0);
    grid->addWidget(code, 0, 1, 1, 2);
    QComboBox* standard = newChoice(QStringLiteral("ComboBox4_%1").arg(k), {});
    connect(standard, &QComboBox::currentIndexChanged, this, [this, k](int position) {
        model_.choosePttStandard(k, position);
        showModel();
    });
    pttStandards_[static_cast<std::size_t>(k)] = standard;
    QComboBox* period = newChoice(QStringLiteral("ComboBox5_%1").arg(k), {});
    connect(period, &QComboBox::currentIndexChanged, this,
            [this, k](int position) { model_.choosePttPeriod(k, position); });
    pttPeriods_[static_cast<std::size_t>(k)] = period;
    grid->addWidget(standard, 1, 1);
    grid->addWidget(period, 1, 2);
    QPushButton* special = newButton(texts_.text(SpecialCaption), QStringLiteral("Command%1").arg(k + 2));
    special->setEnabled(static_cast<bool>(openSpecial_));
    const auto target = k == 0 ? SpecialCallTarget::PttIdStart : SpecialCallTarget::PttIdEnd;
    connect(special, &QPushButton::clicked, this, [this, target] { openSpecial(target); });
    grid->addWidget(special, 2, 1, 1, 2, Qt::AlignLeft);
    return frame;
}

QGroupBox* FiveToneForm::buildEntryFrame()
{
    // The frame's title is set by showModel from the model, not here.
    entryFrame_ = new QGroupBox;
    entryFrame_->setObjectName(QStringLiteral("Frame3"));
    auto* grid = newSettingsGrid();
    entryFrame_->setLayout(grid);
    entry_ = newChoice(QStringLiteral("ComboBox6"), u"5Tone Decode Entry");
    connect(entry_, &QComboBox::currentIndexChanged, this, [this](int position) {
        model_.selectDecodeEntry(position);
        showModel();
    });
    function_ = newChoice(QStringLiteral("ComboBox7_0"), u"5Tone Decode Function");
    connect(function_, &QComboBox::currentIndexChanged, this, [this](int position) {
        model_.chooseFunction(position);
        showModel();
    });
    response_ = newChoice(QStringLiteral("ComboBox7_1"), u"5Tone Decode Response");
    connect(response_, &QComboBox::currentIndexChanged, this, [this](int position) { model_.chooseResponse(position); });
    decodeCode_ = newCodeBox(QStringLiteral("Text5"), DecodeCodeRule,
                             [this](std::u16string t) { return model_.setDecodeCode(std::move(t)); });
    setHelpTag(*decodeCode_, u"5Tone Decode Code");
    decodeName_ = newBox(QStringLiteral("Text7"), u"5Tone Decode Name");
    setBoxFilter(*decodeName_, {DecodeNameRule.maxLength, DecodeNameRule.accepts, false, true, false, {}});
    connect(decodeName_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!model_.setDecodeName(text.toStdU16String()))
            showModel();
    });
    // These two lists widen to fit their longest item.
    for (QComboBox* list : {function_, response_})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const std::pair<LangKey, QWidget*> rows[] = {{langKey(60095, Option), entry_},
                                                 {langKey(60096, Option), function_},
                                                 {langKey(60070, Option), response_},
                                                 {langKey(60097, Option), decodeCode_},
                                                 {langKey(60306, Option), decodeName_}};
    const QString labels[] = {QStringLiteral("Label3"), QStringLiteral("Label4_0"), QStringLiteral("Label4_1"),
                              QStringLiteral("Label4_2"), QStringLiteral("Label4_3")};
    // Pairs each caption key and field in rows with the object name at the same index in labels.
    for (int row = 0; row < 5; ++row) {
        grid->addWidget(newCaption(texts_.text(rows[row].first), labels[row]), row, 0);
        grid->addWidget(rows[row].second, row, 1);
    }
    return entryFrame_;
}

QTableWidget* FiveToneForm::buildGrid()
{
    // Every cell gets its item up front, because showCell reads items without checking for them.
    grid_ = new QTableWidget(EncodeGridRows, EncodeGridColumns);
    grid_->setObjectName(QStringLiteral("MSHFlexGrid1"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setMinimumHeight(twipsToPixels(TitleRowTwips));
    grid_->horizontalHeader()->setStretchLastSection(true);
    // Starts the minimum width from the frame on both sides plus a vertical scroll bar, then adds
    // each column's final width.
    int width = 2 * grid_->frameWidth() + grid_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < EncodeGridColumns; ++column) {
        auto* title = new QTableWidgetItem(qtext(texts_.text(GridTitles[column])));
        title->setForeground(TitleColour);
        title->setTextAlignment(Qt::AlignCenter);
        grid_->setHorizontalHeaderItem(column, title);
        for (int row = 0; row < EncodeGridRows; ++row) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            // Columns 0 and 1 are fixed: never current, never edited.
            if (column < 2) {
                // Cells in columns 0 and 1 have no item flags, so they can be neither selected nor
                // edited, and they take button colours.
                item->setFlags(Qt::NoItemFlags);
                item->setBackground(grid_->palette().button());
                item->setForeground(grid_->palette().buttonText());
            }
            if (column == 0) {
                // Column 0 numbers the rows from 1, so table row 0 shows "1".
                item->setText(QString::number(row + 1));
                item->setForeground(NumberColour);
            }
            grid_->setItem(row, column, item);
        }
        grid_->setColumnWidth(column, std::max(twipsToPixels(ColumnTwips[column]),
                                               grid_->horizontalHeader()->sectionSizeHint(column)));
        width += grid_->columnWidth(column);
    }
    grid_->setMinimumSize(width, 2 * grid_->frameWidth() + grid_->horizontalHeader()->sizeHint().height() +
                                     GridRowsShown * grid_->verticalHeader()->defaultSectionSize());
    return grid_;
}

// Four editors, one for each editable kind of grid cell. Enter in any of them asks the model where
// to move next. Each editor is wrapped in a CellOverlay over the grid, and that overlay's store
// step closes the model's editor, hides the overlay and refreshes the window.
void FiveToneForm::buildEditors()
{
    codeEditor_ = newBox(QStringLiteral("Text3"), {});
    filterBox(*codeEditor_, EncodeCodeRule, true, [this] { enterIn(GridEditor::Code); });
    nameEditor_ = newBox(QStringLiteral("Text6"), {});
    filterBox(*nameEditor_, ToneNameRule, true, [this] { enterIn(GridEditor::Name); });
    for (auto [box, editor] : {std::pair{codeEditor_, GridEditor::Code}, std::pair{nameEditor_, GridEditor::Name}}) {
        connect(box, &QLineEdit::textChanged, this, [this, editor](const QString& text) {
            if (!model_.setEditorText(editor, text.toStdU16String()))
                showModel();
        });
    }
    standardEditor_ = newChoice(QStringLiteral("ComboBox2"), {});
    setEnterKey(*standardEditor_, [this] { enterIn(GridEditor::Standard); });
    connect(standardEditor_, &QComboBox::currentIndexChanged, this, [this](int position) {
        model_.chooseEditorStandard(position);
        showModel();
    });
    periodEditor_ = newChoice(QStringLiteral("ComboBox3"), {});
    setEnterKey(*periodEditor_, [this] { enterIn(GridEditor::Period); });
    connect(periodEditor_, &QComboBox::currentIndexChanged, this,
            [this](int position) { model_.chooseEditorPeriod(position); });
    const std::tuple<GridEditor, QWidget*, QString> editors[] = {
        {GridEditor::Code, codeEditor_, QStringLiteral("Frame_Text3")},
        {GridEditor::Standard, standardEditor_, QStringLiteral("Frame_Combo2")},
        {GridEditor::Period, periodEditor_, QStringLiteral("Frame_Combo3")},
        {GridEditor::Name, nameEditor_, QStringLiteral("Frame_Text6")},
    };
    for (const auto& [editor, control, frame] : editors) {
        CellOverlay* overlay = new CellOverlay(*grid_, control, frame);
        overlay->setStore([this, overlay] {
            model_.closeEditor();
            overlay->close();
            showModel();
        });
        // overlays_ is indexed by GridEditor; doubleClick and openSpecial look overlays up the
        // same way.
        overlays_[static_cast<std::size_t>(editor)] = overlay;
    }
}

// row is already 1-based here. If the model asks for a reset and the user answers OK, the special
// call on that row is reset before the cell is opened. openCell picks the editor for the cell; for
// None nothing opens. Any open overlay is closed before the chosen one opens, and text editors
// start with their text selected.
void FiveToneForm::doubleClick(int row, int column)
{
    if (model_.asksReset(row, column) &&
        ui_.message(texts_.text(ResetQuestion), Buttons::OkCancel, Icon::Question) == Answer::Ok) {
        model_.resetSpecialCall(row);
    }
    const GridEditor editor = model_.openCell(row, column);
    showModel();
    if (editor == GridEditor::None)
        return;
    for (CellOverlay* overlay : overlays_)
        if (overlay)
            overlay->close();
    overlays_[static_cast<std::size_t>(editor)]->open();
    if (editor == GridEditor::Code || editor == GridEditor::Name)
        static_cast<QLineEdit&>(overlays_[static_cast<std::size_t>(editor)]->control()).selectAll();
}

// The model picks the next cell from the current one, and rows are converted on the way in and
// out. For example, table row 2 goes in as model row 3; a returned row 4 becomes table row 3.
void FiveToneForm::enterIn(GridEditor editor)
{
    const EncodeCell to = model_.enterMove(editor, {grid_->currentRow() + 1, grid_->currentColumn()});
    grid_->setCurrentCell(to.row - 1, to.column, QItemSelectionModel::NoUpdate);
}

// For the encode entry, the model is prepared and the code overlay is closed before the opener
// runs. The window is refreshed afterwards, whatever the opener did to the model.
void FiveToneForm::openSpecial(SpecialCallTarget target)
{
    if (!openSpecial_)
        return;
    if (target == SpecialCallTarget::EncodeEntry) {
        model_.prepareEncodeSpecial();
        overlays_[static_cast<std::size_t>(GridEditor::Code)]->close();
    }
    openSpecial_(*this, model_, target);
    showModel();
}

// The tone table is recomputed and the window refreshed however the dialog closes, since its
// result is not checked.
void FiveToneForm::openUserTones()
{
    FiveToneUserTonesDialog dialog(ctx_, texts_, model_.data().DefineTS, this);
    dialog.setFont(font());
    dialog.exec();
    model_.showDecodeStandardTable();
    showModel();
}

// Acts only on focus-out from the own ID or a PTT code box, running the matching upkeep and
// refreshing. It returns false so the box still handles the event.
bool FiveToneForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return false;
    if (watched == ownId_) {
        model_.leaveOwnId();
        showModel();
    }
    for (int k = 0; k < 2; ++k) {
        if (watched == pttCodes_[static_cast<std::size_t>(k)]) {
            model_.leavePttCode(k);
            showModel();
        }
    }
    return false;
}

void FiveToneForm::showModel()
{
    for (int element = 1; element <= FiveToneChoiceCount; ++element)
        showChoice(*choices_[static_cast<std::size_t>(element)], model_.items(element), model_.chosen(element));
    // The stop time list is enabled or disabled according to the model's other settings.
    choices_[fivetone::StopTime]->setEnabled(model_.stopTimeEnabled());
    showText(*ownId_, model_.ownId());
    for (int k = 0; k < DecodeDigitFlagCount; ++k)
        showTick(*flags_[static_cast<std::size_t>(k)], model_.digitFlag(k));
    showTick(*sideTone_, model_.sideTone());
    showTick(*showAnyId_, model_.showAnyId());
    for (int k = 0; k < 2; ++k) {
        const auto i = static_cast<std::size_t>(k);
        showText(*pttCodes_[i], model_.pttCode(k));
        showChoice(*pttStandards_[i], model_.standardItems(), model_.pttStandard(k));
        showChoice(*pttPeriods_[i], model_.periodItems(), model_.pttPeriod(k));
    }
    entryFrame_->setTitle(qtext(model_.decodeFrameCaption()));
    showChoice(*entry_, model_.entryItems(), model_.chosenEntry());
    showChoice(*function_, model_.functionItems(), model_.function());
    showChoice(*response_, model_.responseItems(), model_.response());
    response_->setEnabled(model_.responseEnabled());
    showText(*decodeCode_, model_.decodeCode());
    showText(*decodeName_, model_.decodeName());
    decodeName_->setEnabled(model_.nameEnabled());
    // The tone table is rewritten only when its text changed.
    if (table_->toPlainText() != qtext(model_.toneTable()))
        table_->setPlainText(qtext(model_.toneTable()));

    showText(*codeEditor_, model_.editorText(GridEditor::Code));
    showText(*nameEditor_, model_.editorText(GridEditor::Name));
    showChoice(*standardEditor_, model_.standardItems(), model_.editorChoice(GridEditor::Standard));
    showChoice(*periodEditor_, model_.periodItems(), model_.editorChoice(GridEditor::Period));
    // Column 0 is skipped because it holds the fixed row numbers set in buildGrid.
    for (int row = 1; row <= EncodeGridRows; ++row)
        for (int column = 1; column < EncodeGridColumns; ++column)
            showCell(*grid_, row - 1, column, model_.cell(row, column));
}

void FiveToneForm::ok()
{
    // A box that still has the focus is left first, as clicking OK would.
    if (focusWidget() == ownId_)
        model_.leaveOwnId();
    for (int k = 0; k < 2; ++k)
        if (focusWidget() == pttCodes_[static_cast<std::size_t>(k)])
            model_.leavePttCode(k);
    // The model lists one language key for each refusal. showModel runs first so the window shows
    // any values the upkeep or the check changed. With any refusal, every message is shown in turn
    // and nothing is committed.
    const std::vector<LangKey> refused = model_.ok();
    showModel();
    if (!refused.empty()) {
        for (LangKey key : refused)
            ui_.message(texts_.text(key));
        return;
    }
    const GridRefills refills = model_.commit(*ctx_.working);
    // The refill callback may be empty, in which case the changed grids are simply not passed on.
    if (refill_)
        refill_(refills);
    accept();
}

} // namespace qm
