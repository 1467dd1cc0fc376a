/*
 * Builds the 2-tone settings window over a TwoToneModel loaded from the working data set. There
 * are three tabs: the encode settings with their grid, a hidden single-pair page, and the decode
 * grid. Each control writes into the model as it changes. When the model refuses a change, or a
 * cell is stored or left, showModel redraws every control and grid cell from the model with
 * signals blocked. Grid cells are edited only through CellOverlay editors laid over them. The
 * model counts rows from 1 and the Qt grids count from 0, so every crossing adds or subtracts 1.
 * OK commits the model into the working data set, hands the changed grids to refill_ and accepts.
 */
#include "editors/signalling/ui/two_tone_form.h"

#include "program/ui/cell_overlay.h"
#include "codeplug/grid_layout.h"
#include "common/help_tip_requests.h"
#include "common/lang_texts.h"
#include "common/ui/help_tip_watch.h"
#include "editors/signalling/signalling_boxes.h"
#include "editors/signalling/ui/form_parts.h"
#include "program/program_context.h"
#include "program/ui/box_keys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qm {
namespace {

using LangSection::Option;
using enum TwoToneChoice;

constexpr int LabelGapTwips = 100;
constexpr QColor TitleColour{0, 0, 155};
constexpr QColor NumberColour{0, 0, 255};
constexpr auto NumberTitle = langKey(60053, Option);
constexpr auto FirstToneTitle = langKey(60054, Option);
constexpr auto SecondToneTitle = langKey(60055, Option);
constexpr auto ResponseTitle = langKey(60050, Option);
constexpr auto NameTitle = langKey(60304, Option);
// The tab index of the pair page, which follows the order of the addTab calls: encode 0, pair 1,
// decode 2.
constexpr int PairPage = 1;
// Designed column widths: number, tones, name; number, tones, response, name.
const std::vector<int> EncodeColumnTwips{500, 1250, 1250, 1250};
const std::vector<int> DecodeColumnTwips{500, 1250, 1250, 2200, 1600};
// Sets the grid's minimum height in rows; more rows scroll.
constexpr int GridRowsShown = 12;

QGridLayout* newSettingsGrid()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(twipsToPixels(LabelGapTwips));
    return grid;
}

// Shows the cell's text, when it differs.
void showCell(QTableWidget& grid, int row, int column, std::u16string_view text)
{
    QTableWidgetItem* item = grid.item(row, column);
    const QString shown = qtext(text);
    // Setting the text only when it differs spares an unneeded item change.
    if (item->text() != shown)
        item->setText(shown);
}

} // namespace

TwoToneForm::TwoToneForm(ProgramContext& ctx, const LangTexts& texts, HelpTipRequests& tips,
                         std::function<void(GridRefills)> refill, QWidget* parent)
    : QDialog(parent), ctx_(ctx), texts_(texts), refill_(std::move(refill)), model_(*ctx.working, texts)
{
    setObjectName(QStringLiteral("Frm2ToneSetting"));
    setWindowTitle(qtext(texts_.text(langKey(60051, Option))));
    watchHelpTips(*this, tips);

    auto* layout = new QVBoxLayout(this);
    tabs_ = new QTabWidget;
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    tabs_->addTab(buildEncodePage(), qtext(texts_.text(langKey(60043, Option))));
    tabs_->addTab(buildPairPage(), qtext(texts_.text(langKey(60044, Option))));
    tabs_->addTab(buildDecodePage(), qtext(texts_.text(langKey(60044, Option))));
    // The single decode pair's page is switched off: the user cannot
    // reach it, and no second "decode" tab shows.
    tabs_->setTabVisible(PairPage, false);
    layout->addWidget(tabs_);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    QPushButton& ok = addOkCancel(*this, *buttons, ctx);

    // The first redraw happens before any grid signal is connected.
    showModel();
    // The grids answer the user only from here on: the cells set while
    // loading open nothing.
    encodeGrid_->setCurrentCell(0, 1, QItemSelectionModel::NoUpdate);
    decodeGrid_->setCurrentCell(0, 1, QItemSelectionModel::NoUpdate);
    // Both a change of the current cell (a click, arrow keys or a setCurrentCell call) and a click
    // on the cell that is already current open the encode editor there.
    connect(encodeGrid_, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { openEncodeAt(row + 1, column); });
    connect(encodeGrid_, &QTableWidget::cellClicked, this, [this](int row, int column) { openEncodeAt(row + 1, column); });
    // A decode cell opens only on a double-click or on Enter, which eventFilter catches.
    connect(decodeGrid_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { openDecodeAt(row + 1, column); });
    // The tab index counts the hidden pair page, so the decode tab passes 2.
    connect(tabs_, &QTabWidget::currentChanged, this, [&tips](int page) { tips.showTabTip(page); });
    connect(&ok, &QPushButton::clicked, this, [this] {
        // Commits before refill_ and accept, so the refills describe grids that the working data
        // set already holds.
        const GridRefills refills = model_.commit(*ctx_.working);
        if (refill_)
            refill_(refills);
        accept();
    });
}

TwoToneForm::~TwoToneForm()
{
    // Closing moves the focus; nothing reports to a window that is going.
    for (QWidget* control : findChildren<QWidget*>())
        control->removeEventFilter(this);
}

QWidget* TwoToneForm::buildEncodePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Page0"));
    auto* layout = new QHBoxLayout(page);
    auto* settings = newSettingsGrid();
    // The caption and the list share the grid row given by the setting's element number.
    for (TwoToneChoice c : {Tone1, Tone2, LongTone, Interval, ResetTime}) {
        const TwoToneChoiceSpec& spec = twoToneChoiceSpec(c);
        QComboBox* combo = newChoice(QStringLiteral("ComboBox1_%1").arg(spec.element), spec.helpTag);
        choices_[static_cast<std::size_t>(c)] = combo;
        // Only the user's picks get here, because showChoice blocks the list's signals while
        // redrawing.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, c](int position) { model_.choose(c, position); });
        settings->addWidget(newCaption(texts_.text(spec.caption), QStringLiteral("Label1_%1").arg(spec.element)),
                            spec.element, 0);
        settings->addWidget(combo, spec.element, 1);
    }
    sideTone_ = new QCheckBox(qtext(texts_.text(langKey(60312, Option))));
    sideTone_->setObjectName(QStringLiteral("Check1"));
    setHelpTag(*sideTone_, u"Side Tone");
    connect(sideTone_, &QCheckBox::toggled, this, [this](bool on) { model_.setSideTone(on); });
    settings->addWidget(sideTone_, 5, 1);
    // The side tone box takes row 5, and row 6 stretches to keep the settings at the top.
    settings->setRowStretch(6, 1);
    layout->addLayout(settings);

    encodeGrid_ = newGrid(QStringLiteral("MSHFlexGrid1"), EncodeRows,
                          {NumberTitle, FirstToneTitle, SecondToneTitle, NameTitle}, EncodeColumnTwips);
    // This centres the number column too.
    for (int column = 0; column < encodeGrid_->columnCount(); ++column)
        for (int row = 0; row < EncodeRows; ++row)
            encodeGrid_->item(row, column)->setTextAlignment(Qt::AlignCenter);
    layout->addWidget(encodeGrid_, 1);

    // Enter asks the model for the next cell and makes it current. The change of current cell then
    // opens the editor there through currentCellChanged.
    QLineEdit* tone = newEditorBox(QStringLiteral("Text1"), CellEditor::EncodeTone,
                                   [this] { moveEncodeTo(model_.encodeToneEnter()); });
    QLineEdit* name = newEditorBox(QStringLiteral("Text3"), CellEditor::EncodeName,
                                   [this] { moveEncodeTo(model_.encodeNameEnter()); });
    for (auto [editor, box, frame] : {std::tuple{CellEditor::EncodeTone, tone, QStringLiteral("Frame_Text1")},
                                      std::tuple{CellEditor::EncodeName, name, QStringLiteral("Frame_Text3")}}) {
        // Both encode overlays share one store, which saves the cell and redraws. Unlike the
        // decode store, it leaves the overlay open.
        CellOverlay* overlay = new CellOverlay(*encodeGrid_, box, frame);
        overlay->setStore([this] {
            model_.saveEncodeCell();
            showModel();
        });
        overlays_[static_cast<std::size_t>(editor)] = overlay;
    }
    return page;
}

QWidget* TwoToneForm::buildPairPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Page1"));
    auto* grid = newSettingsGrid();
    // The pair page's response list reuses the caption of the decode acknowledge setting and has
    // no help tag.
    const TwoToneChoiceSpec& response = twoToneChoiceSpec(DecodeAck);
    QComboBox* combo = newChoice(QStringLiteral("ComboBox2_0"), {});
    choices_[static_cast<std::size_t>(DecodeAck)] = combo;
    connect(combo, &QComboBox::currentIndexChanged, this, [this](int position) { model_.choose(DecodeAck, position); });
    grid->addWidget(newCaption(texts_.text(response.caption), QStringLiteral("Label2_0")), 0, 0);
    grid->addWidget(combo, 0, 1);
    for (int box = 0; box < 2; ++box) {
        QLineEdit* edit = newBox(QStringLiteral("Text2_%1").arg(box), {});
        filterBox(*edit, ToneRule, true);
        // The filter turns leaving a pair box into model_.leavePair, in eventFilter.
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this, box](const QString& text) {
            // A refused text is replaced by the model's text in the redraw.
            if (!model_.setPairText(box, text.toStdU16String()))
                showModel();
        });
        pairBoxes_[static_cast<std::size_t>(box)] = edit;
        grid->addWidget(newCaption(texts_.text(box == 0 ? FirstToneTitle : SecondToneTitle),
                                   QStringLiteral("Label3_%1").arg(box)),
                        box + 1, 0);
        grid->addWidget(edit, box + 1, 1);
    }
    // Row 3 and column 2 stretch to keep the pair controls in the top-left corner.
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);
    page->setLayout(grid);
    return page;
}

QWidget* TwoToneForm::buildDecodePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("Page2"));
    auto* layout = new QVBoxLayout(page);
    decodeGrid_ = newGrid(QStringLiteral("MSHFlexGrid2"), DecodeRows,
                          {NumberTitle, FirstToneTitle, SecondToneTitle, ResponseTitle, NameTitle}, DecodeColumnTwips);
    // The filter lets Enter on the decode grid open the current cell.
    decodeGrid_->installEventFilter(this);
    layout->addWidget(decodeGrid_);

    // Enter in a decode editor hands the focus back to the grid, which
    // stores it.
    auto backToGrid = [this] { decodeGrid_->setFocus(Qt::OtherFocusReason); };
    responseEditor_ = newChoice(QStringLiteral("ComboBox2_1"), {});
    setEnterKey(*responseEditor_, backToGrid);
    connect(responseEditor_, &QComboBox::currentIndexChanged, this,
            [this](int position) { model_.setEditorResponse(position); });
    const std::tuple<CellEditor, QWidget*, QString> editors[] = {
        {CellEditor::DecodeFirst, newEditorBox(QStringLiteral("Text2_2"), CellEditor::DecodeFirst, backToGrid),
         QStringLiteral("Frame_Text2_2")},
        {CellEditor::DecodeSecond, newEditorBox(QStringLiteral("Text2_3"), CellEditor::DecodeSecond, backToGrid),
         QStringLiteral("Frame_Text2_3")},
        {CellEditor::DecodeResponse, responseEditor_, QStringLiteral("Frame_Combo2")},
        {CellEditor::DecodeName, newEditorBox(QStringLiteral("Text4"), CellEditor::DecodeName, backToGrid),
         QStringLiteral("Frame_Text4")},
    };
    for (const auto& [editor, control, frame] : editors) {
        CellOverlay* overlay = new CellOverlay(*decodeGrid_, control, frame);
        // The overlay pointer is captured so each store closes its own editor after saving, then
        // redraws.
        overlay->setStore([this, overlay] {
            model_.saveDecodeCell();
            overlay->close();
            showModel();
        });
        overlays_[static_cast<std::size_t>(editor)] = overlay;
    }
    return page;
}

QTableWidget* TwoToneForm::newGrid(const QString& name, int rows, const std::vector<LangKey>& titles,
                                   const std::vector<int>& columnTwips)
{
    auto* grid = new QTableWidget(rows, static_cast<int>(titles.size()));
    grid->setObjectName(name);
    // Cells never edit in place; only the overlays change them.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->horizontalHeader()->setMinimumHeight(twipsToPixels(500));
    for (int column = 0; column < grid->columnCount(); ++column) {
        auto* title = new QTableWidgetItem(qtext(texts_.text(titles[static_cast<std::size_t>(column)])));
        title->setForeground(TitleColour);
        title->setTextAlignment(Qt::AlignCenter);
        grid->setHorizontalHeaderItem(column, title);
        for (int row = 0; row < rows; ++row)
            grid->setItem(row, column, new QTableWidgetItem);
    }
    // Column 0 is fixed: the entry numbers, never current, never edited.
    for (int row = 0; row < rows; ++row) {
        QTableWidgetItem* number = grid->item(row, 0);
        number->setText(QString::number(row + 1));
        // With no flags the number cells are neither enabled nor selectable.
        number->setFlags(Qt::NoItemFlags);
        number->setForeground(NumberColour);
        number->setBackground(grid->palette().button());
        number->setTextAlignment(Qt::AlignCenter);
    }
    // Columns as designed, or as wide as their titles; the grid shows every
    // column and a dozen rows.
    int width = 2 * grid->frameWidth() + grid->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < grid->columnCount(); ++column) {
        const int designed = twipsToPixels(columnTwips[static_cast<std::size_t>(column)]);
        // For example, a 500-twip number column whose title needs more pixels takes the title's
        // width instead.
        grid->setColumnWidth(column, std::max(designed, grid->horizontalHeader()->sectionSizeHint(column)));
        width += grid->columnWidth(column);
    }
    // The minimum height is the frame, the header and twelve rows of the default height.
    grid->setMinimumSize(width, 2 * grid->frameWidth() + grid->horizontalHeader()->sizeHint().height() +
                                    GridRowsShown * grid->verticalHeader()->defaultSectionSize());
    return grid;
}

QLineEdit* TwoToneForm::newEditorBox(const QString& name, CellEditor editor, std::function<void()> enter)
{
    QLineEdit* box = newBox(name, {});
    const bool isName = editor == CellEditor::EncodeName || editor == CellEditor::DecodeName;
    // Name editors take ToneNameRule; the tone editors take ToneRule.
    filterBox(*box, isName ? ToneNameRule : ToneRule, true, std::move(enter));
    connect(box, &QLineEdit::textChanged, this, [this, editor](const QString& text) {
        if (!model_.setEditorText(editor, text.toStdU16String()))
            showModel();
    });
    // Only the text editors land here; the response editor is a list, so its slot stays null,
    // which showModel checks.
    editorBoxes_[static_cast<std::size_t>(editor)] = box;
    return box;
}

void TwoToneForm::openEncodeAt(int row, int column)
{
    // The model decides which editor, if any, opens for the cell, and which cell it belongs to.
    const CellOpening opening = model_.openEncode(row, column);
    if (opening.editor == CellEditor::None) {
        // No first tone yet: the first-tone cell of the row opens instead.
        if (opening.cell.row > 0)
            encodeGrid_->setCurrentCell(opening.cell.row - 1, opening.cell.column);
        return;
    }
    // Closing both encode editors first leaves at most one open.
    for (CellEditor e : {CellEditor::EncodeTone, CellEditor::EncodeName})
        overlays_[static_cast<std::size_t>(e)]->close();
    // The redraw before opening puts the model's text for the new cell into the editor.
    showModel();
    overlays_[static_cast<std::size_t>(opening.editor)]->open();
}

// Converts the model's row to Qt's row. When the cell changes, currentCellChanged opens its
// editor.
void TwoToneForm::moveEncodeTo(GridCell cell) { encodeGrid_->setCurrentCell(cell.row - 1, cell.column); }

void TwoToneForm::openDecodeAt(int row, int column)
{
    const CellOpening opening = model_.openDecode(row, column);
    if (opening.editor == CellEditor::None)
        return;
    // When the model moves the editor to another column, the current cell follows. This opens
    // nothing, since the decode grid does not listen to changes of the current cell.
    if (opening.cell.column != column)
        decodeGrid_->setCurrentCell(opening.cell.row - 1, opening.cell.column);
    showModel();
    overlays_[static_cast<std::size_t>(opening.editor)]->open();
}

bool TwoToneForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == decodeGrid_) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter opens the current cell's editor and is consumed, so the table does not act on
            // it too.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                openDecodeAt(decodeGrid_->currentRow() + 1, decodeGrid_->currentColumn());
                return true;
            }
        }
        return false;
    }
    // Any other watched control gets here; only the two pair boxes act on losing focus.
    if (event->type() == QEvent::FocusOut) {
        for (int box = 0; box < 2; ++box) {
            if (watched == pairBoxes_[static_cast<std::size_t>(box)]) {
                model_.leavePair(box);
                showModel();
            }
        }
    }
    return false;
}

void TwoToneForm::showModel()
{
    // The loop covers every setting, including DecodeAck on the hidden page.
    for (int c = 0; c < TwoToneChoiceCount; ++c) {
        const auto choice = static_cast<TwoToneChoice>(c);
        showChoice(*choices_[static_cast<std::size_t>(c)], model_.items(choice), model_.chosen(choice));
    }
    showChoice(*responseEditor_, model_.items(DecodeAck), model_.editorResponse());
    {
        // The blocker keeps the redraw from being reported to the model as a toggle.
        const QSignalBlocker quiet(sideTone_);
        sideTone_->setChecked(model_.sideTone());
    }
    for (int box = 0; box < 2; ++box)
        showText(*pairBoxes_[static_cast<std::size_t>(box)], model_.pairText(box));
    for (int e = 0; e < CellEditorCount; ++e) {
        if (QLineEdit* box = editorBoxes_[static_cast<std::size_t>(e)])
            showText(*box, model_.editorText(static_cast<CellEditor>(e)));
    }
    for (int row = 1; row <= EncodeRows; ++row) {
        const EncodeRow cells = model_.encodeRowAt(row);
        // Columns 1..3 take EncodeRow entries 0..2; column 0 keeps its number. For example, model
        // row 1, column 1 fills Qt row 0 from cells[0].
        for (int column = 1; column <= 3; ++column)
            showCell(*encodeGrid_, row - 1, column, cells[static_cast<std::size_t>(column - 1)]);
    }
    for (int row = 1; row <= DecodeRows; ++row) {
        const DecodeRow cells = model_.decodeRowAt(row);
        // The decode grid fills columns 1..4 the same way, from DecodeRow entries 0..3.
        for (int column = 1; column <= 4; ++column)
            showCell(*decodeGrid_, row - 1, column, cells[static_cast<std::size_t>(column - 1)]);
    }
}

} // namespace qm
