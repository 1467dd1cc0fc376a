/*
 * Builds the options dialog from the page tables and keeps its widgets in step with OptionsModel.
 * buildPage places choices, boxes, power-on cells and tone frames in per-column grids and records
 * each widget in arrays indexed by element number or box slot. Every user edit goes to the model
 * first, and showModel then pushes the model's whole state back with signals blocked, so the
 * redraw does not report back. An event filter on tabs, combos and boxes steers the focus between
 * the tab strip, the page and OK, and sends power-on cell keys to cellKey. Play buttons hand a
 * frame's steps to QtToneSink.
 */
#include "editors/options/ui/options_form.h"

#include "common/lang_texts.h"
#include "common/ui/control_tag.h"
#include "common/ui/help_tip_watch.h"
#include "common/ui/qt_text.h"
#include "common/ui/screen_fit.h"
#include "editors/options/option_checks.h"
#include "editors/options/ui/page_tabs.h"
#include "editors/options/ui/qt_tone_sink.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QAbstractButton>
#include <QTimer>
#include <QValidator>

#include <limits>

namespace qm {
namespace {

constexpr auto OkCaption = langKey(90000);
constexpr auto CancelCaption = langKey(90001);
// Delay before the focus moves on after a power-on cell key; a new key restarts the single-shot
// timer.
constexpr int NextCellDelayMs = 20;
constexpr int PasswordChoice = 45;  // where the focus goes after the last power-on cell
constexpr int TabsPerRow = 6;
// Dynamic property names from which eventFilter and showModel get a widget's element number or
// BoxId back.
constexpr const char* ElementProperty = "optionElement";
constexpr const char* BoxGroupProperty = "optionBoxGroup";
constexpr const char* BoxIndexProperty = "optionBoxIndex";

// Only the characters the box accepts, also from a paste.
class AcceptedTextValidator final : public QValidator {
public:
    AcceptedTextValidator(BoxGroup group, QObject* parent) : QValidator(parent), group_(group) {}

    // Strips the characters acceptedText drops instead of returning Invalid, so a paste keeps its
    // accepted part; the cursor is clamped to the shorter text and the result is always
    // Acceptable.
    State validate(QString& input, int& pos) const override
    {
        const QString kept = QString::fromStdU16String(acceptedText(group_, input.toStdU16String()));
        if (kept != input) {
            input = kept;
            pos = std::min(pos, static_cast<int>(kept.size()));
        }
        return Acceptable;
    }

private:
    BoxGroup group_;
};

// A column of a page: captions, controls and notes in three grid columns.
struct ColumnGrid {
    QGridLayout* grid = nullptr;
    int rows = 0;

    // Hands out the current row and advances; rows ends as the count of rows used, which buildPage
    // uses for the stretch row.
    int next() { return rows++; }
    // A row of a caption (none: left empty) and a field over `span` columns.
    void add(QWidget* caption, QWidget* field, int span = 1)
    {
        const int row = next();
        if (caption)
            grid->addWidget(caption, row, 0);
        grid->addWidget(field, row, 1, 1, span);
    }
};

// Object names by group, with the index added for indexed groups: {Limit, 3} gives "TextBox4_3". A
// group not listed gives an empty name.
QString boxName(BoxId box)
{
    switch (box.group) {
    case BoxGroup::Cell: return QStringLiteral("TextBox1_%1").arg(box.index);
    case BoxGroup::Password: return QStringLiteral("TextBox2");
    case BoxGroup::Limit: return QStringLiteral("TextBox4_%1").arg(box.index);
    case BoxGroup::ToneFrequency: return QStringLiteral("TextBox5_%1").arg(box.index);
    case BoxGroup::ToneTime: return QStringLiteral("TextBox6_%1").arg(box.index);
    case BoxGroup::GpsText: return QStringLiteral("TextBox7");
    }
    return {};
}

// An empty tag sets no property at all.
void setTag(QWidget& control, std::u16string_view tag)
{
    if (!tag.empty())
        control.setProperty(ControlTagProperty, qtext(tag));
}

} // namespace

OptionsForm::OptionsForm(ProgramContext& ctx, const LangTexts& texts, HelpTipRequests& tips,
                         std::function<void(std::u16string_view)> quickHelp, QWidget* parent)
    : QDialog(parent), texts_(texts), model_(ctx, texts, std::move(quickHelp)),
      sink_(new QtToneSink(this))
{
    setObjectName(QStringLiteral("FrmOptSetting"));
    setWindowTitle(qtext(texts_.text(WindowCaption)));
    watchHelpTips(*this, tips);
    // Filled with the largest value so that the first showModel fills each combo's list, as long
    // as no rows revision equals that value.
    shownRevision_.fill(std::numeric_limits<std::uint32_t>::max());

    tabs_ = new PageTabs(TabsPerRow);
    tabs_->setObjectName(QStringLiteral("SSTab1"));
    for (int page = 0; page < OptionPageCount; ++page) {
        tabs_->addPage(buildPage(page), qtext(texts_.text(optionPages()[static_cast<std::size_t>(page)].caption)));
        // The filter lets eventFilter see the focus leave the strip; the tabs are children of the
        // strip, which is how it recognises them.
        tabs_->tab(page).installEventFilter(this);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    ok_ = new QPushButton(qtext(texts_.text(OkCaption)));
    ok_->setObjectName(QStringLiteral("CommandOK"));
    auto* cancel = new QPushButton(qtext(texts_.text(CancelCaption)));
    cancel->setObjectName(QStringLiteral("CommandCancel"));
    // With auto-default off no button becomes the default one, so Enter in a control does not
    // press OK or Cancel.
    for (QPushButton* button : {ok_, cancel}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    scrollControls(*this, *buttons).setWidget(tabs_);

    nextCell_ = new QTimer(this);
    nextCell_->setSingleShot(true);
    nextCell_->setInterval(NextCellDelayMs);
    // nextCellIndex_ is set by cellKey; past the last cell the focus goes to the choice at
    // PasswordChoice instead of a cell.
    connect(nextCell_, &QTimer::timeout, this, [this] {
        focusLater(nextCellIndex_ >= CellCount
                       ? static_cast<QWidget*>(combos_[PasswordChoice])
                       : boxes_[static_cast<std::size_t>(boxSlot({BoxGroup::Cell, nextCellIndex_}))]);
    });
    // Each page change shows that page's help tip.
    connect(tabs_, &PageTabs::currentChanged, this, [&tips](int page) { tips.showTabTip(page); });
    // The model writes its working copy before the dialog closes as accepted; Cancel just rejects
    // and drops it.
    connect(ok_, &QPushButton::clicked, this, [this] {
        model_.commit();
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The model is opened before the first showModel, so the widgets start from the loaded values.
    model_.open();
    showModel();
}

OptionsForm::~OptionsForm()
{
    // Closing moves the focus; the controls no longer report to a window
    // that is going.
    for (QWidget* control : findChildren<QWidget*>())
        control->removeEventFilter(this);
}

QWidget* OptionsForm::buildPage(int k)
{
    const OptionPage& page = optionPages()[static_cast<std::size_t>(k)];
    auto* widget = new QWidget;
    widget->setObjectName(QStringLiteral("Frame3_%1").arg(k));
    widget->setProperty(ControlTagProperty, QStringLiteral("TAB%1").arg(k));
    ColumnGrid left{new QGridLayout};
    ColumnGrid right{new QGridLayout};
    ColumnGrid bluetooth;
    // The Bluetooth grid has no layout until the page's BluetoothFrame item creates one, so items
    // placed in that column must come after that item.
    auto columnOf = [&](Column c) -> ColumnGrid& {
        return c == Column::Right ? right : c == Column::Bluetooth ? bluetooth : left;
    };

    for (const PageItem& item : page.items) {
        switch (item.kind) {
        case PageItem::Element: {
            // The column comes from the element's table entry, not from the page item.
            ColumnGrid& grid = columnOf(optionElement(item.index).column);
            addChoice(*grid.grid, grid.next(), item.index);
            break;
        }
        // The cells span the field and note columns.
        case PageItem::Cells: left.add(newCaption(PowerOnTextCaption, QStringLiteral("Label2")), buildCells(), 2); break;
        case PageItem::Password:
            left.add(newCaption(PasswordCaption, QStringLiteral("Label3")), newBox({BoxGroup::Password}, PasswordTag));
            break;
        case PageItem::Limit: {
            const LimitBox& limit = limitBoxes()[static_cast<std::size_t>(item.index)];
            QLabel* caption = newCaption(limit.caption, QStringLiteral("Label5_%1").arg(item.index));
            limitCaptions_[static_cast<std::size_t>(item.index)] = caption;
            columnOf(item.column).add(caption, newBox({BoxGroup::Limit, item.index}, limit.tag));
            break;
        }
        case PageItem::ToneFrame: {
            ColumnGrid& grid = columnOf(toneFrames()[static_cast<std::size_t>(item.index)].column);
            // A tone frame has no caption and spans all three columns.
            grid.grid->addWidget(buildToneFrame(item.index), grid.next(), 0, 1, 3);
            break;
        }
        case PageItem::GpsText: left.add(nullptr, newBox({BoxGroup::GpsText}, GpsTextTag), 2); break;
        case PageItem::BluetoothFrame:
            // showModel uses bluetooth_ without a null check, so one page must carry this item; a
            // later one would replace it.
            bluetooth_ = new QGroupBox;
            bluetooth_->setObjectName(QStringLiteral("FraBT"));
            bluetooth.grid = new QGridLayout(bluetooth_);
            // The group box sits in the left column across all three columns, and later Bluetooth
            // items fill its own grid.
            left.grid->addWidget(bluetooth_, left.next(), 0, 1, 3);
            break;
        }
    }

    auto* columns = new QHBoxLayout(widget);
    for (ColumnGrid* grid : {&left, &right}) {
        // An unused grid was never given a parent, so it is deleted here; the Bluetooth grid
        // belongs to its group box and is not in this loop.
        if (grid->rows == 0) {
            delete grid->grid;
            continue;
        }
        // A stretch row after the last one keeps the rows packed at the top.
        grid->grid->setRowStretch(grid->rows, 1);
        columns->addLayout(grid->grid);
        columns->addSpacing(24);
    }
    columns->addStretch();
    return widget;
}

void OptionsForm::addChoice(QGridLayout& grid, int row, int n)
{
    const OptionElement& e = optionElement(n);
    QLabel* caption = newCaption(e.caption, QStringLiteral("Label8_%1").arg(n));
    auto* combo = new QComboBox;
    combo->setObjectName(QStringLiteral("ComboBox1_%1").arg(n));
    // Read back in eventFilter to tell whether this is the page's last element.
    combo->setProperty(ElementProperty, n);
    setTag(*combo, e.tag);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    combo->installEventFilter(this);
    grid.addWidget(caption, row, 0);
    grid.addWidget(combo, row, 1);
    // Every note for this element gets a label in the third column; if several match, notes_ keeps
    // the last one.
    for (const ChoiceNote& note : choiceNotes()) {
        if (note.element == n) {
            auto* label = new QLabel(qtext(note.text));
            label->setObjectName(QStringLiteral("Note_%1").arg(n));
            grid.addWidget(label, row, 2);
            notes_[static_cast<std::size_t>(n)] = label;
        }
    }
    combos_[static_cast<std::size_t>(n)] = combo;
    captions_[static_cast<std::size_t>(n)] = caption;
    // The model takes the row first, then showModel redraws every control from it, not only this
    // combo; its signal blocking keeps the redraw from calling back here.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, n](int row) {
        model_.choose(n, row);
        showModel();
    });
}

QLabel* OptionsForm::newCaption(LangKey key, const QString& name) const
{
    auto* caption = new QLabel(qtext(texts_.text(key)));
    caption->setObjectName(name);
    return caption;
}

QLineEdit* OptionsForm::newBox(BoxId box, std::u16string_view tag)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(boxName(box));
    // The length limit depends only on the group; the validator filters characters, also from a
    // paste.
    edit->setMaxLength(boxLength(box.group));
    edit->setValidator(new AcceptedTextValidator(box.group, edit));
    // Together these let eventFilter and showModel rebuild the BoxId from the widget alone.
    edit->setProperty(BoxGroupProperty, static_cast<int>(box.group));
    edit->setProperty(BoxIndexProperty, box.index);
    setTag(*edit, tag);
    // As wide as its longest text, with room to spare.
    if (box.group != BoxGroup::Cell) {
        // Wide enough for the longest text plus three: a length of 8 measures eleven zeros. The
        // GPS text box only gets a minimum and can grow.
        const int width = edit->fontMetrics().horizontalAdvance(QString(boxLength(box.group) + 3, QLatin1Char('0')));
        edit->setMinimumWidth(width);
        if (box.group != BoxGroup::GpsText)
            edit->setMaximumWidth(width);
    }
    edit->installEventFilter(this);
    boxes_[static_cast<std::size_t>(boxSlot(box))] = edit;
    // textEdited fires only for user input, not for setText; the model may change what was typed,
    // and the box then shows the model's version with its signals blocked.
    connect(edit, &QLineEdit::textEdited, this, [this, box, edit](const QString& typed) {
        model_.edit(box, typed.toStdU16String());
        const QString kept = qtext(model_.text(box));
        if (kept != edit->text()) {
            QSignalBlocker block(edit);
            edit->setText(kept);
        }
    });
    return edit;
}

QWidget* OptionsForm::buildCells()
{
    auto* cells = new QWidget;
    auto* grid = new QGridLayout(cells);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(2);
    for (int i = 0; i < CellCount; ++i) {
        QLineEdit* cell = newBox({BoxGroup::Cell, i}, PowerOnTextTag);
        cell->setAlignment(Qt::AlignCenter);
        // Two capital W widths plus 8 pixels, room for one character with margins.
        cell->setFixedWidth(cell->fontMetrics().horizontalAdvance(QLatin1Char('W')) * 2 + 8);
        // Cells fill rows of CellsPerLine: row i / CellsPerLine, column i % CellsPerLine.
        grid->addWidget(cell, i / CellsPerLine, i % CellsPerLine);
    }
    return cells;
}

QGroupBox* OptionsForm::buildToneFrame(int frame)
{
    auto* box = new QGroupBox(qtext(texts_.text(toneFrames()[static_cast<std::size_t>(frame)].caption)));
    box->setObjectName(QStringLiteral("Frame1_%1").arg(frame));
    auto* grid = new QGridLayout(box);
    auto* play = new QPushButton(QStringLiteral("Play"));
    play->setObjectName(QStringLiteral("Command_Play_%1").arg(frame));
    playButtons_[static_cast<std::size_t>(frame)] = play;
    connect(play, &QPushButton::clicked, this, [this, frame] { this->play(frame); });
    grid->addWidget(play, 0, 2, Qt::AlignRight);
    // Frame 1's headings are named Label6_2 and Label6_3.
    const int headings[] = {2 * frame, 2 * frame + 1};
    const LangKey headingTexts[] = {ToneFrequencyHeading, ToneTimeHeading};
    for (int c = 0; c < 2; ++c) {
        grid->addWidget(newCaption(headingTexts[c], QStringLiteral("Label6_%1").arg(headings[c])), 1, c + 1);
    }
    for (int j = 0; j < TonesPerFrame; ++j) {
        // Boxes are numbered across all frames, frame * TonesPerFrame + j, so each frame's tones
        // follow the previous frame's.
        const int i = frame * TonesPerFrame + j;
        grid->addWidget(newCaption(ToneRowCaptions.at(j), QStringLiteral("Label7_%1").arg(i)), j + 2, 0);
        grid->addWidget(newBox({BoxGroup::ToneFrequency, i}, toneRowTag(j)), j + 2, 1);
        grid->addWidget(newBox({BoxGroup::ToneTime, i}, {}), j + 2, 2);
    }
    return box;
}

// The widgets take the model's rows, choices, texts and states; they
// report nothing back while they do.
void OptionsForm::showModel()
{
    for (int n = 0; n < OptionElementCount; ++n) {
        QComboBox* combo = combos_[static_cast<std::size_t>(n)];
        if (!combo)
            continue;
        const ChoiceState& state = model_.choice(n);
        QSignalBlocker block(combo);
        // The list is rebuilt only when its rows revision has changed, so an ordinary redraw does
        // not clear the combo.
        if (shownRevision_[static_cast<std::size_t>(n)] != state.rowsRevision) {
            QStringList items;
            items.reserve(static_cast<qsizetype>(state.rows.size()));
            for (const OptionRow& row : state.rows)
                items.append(qtext(row.name));
            combo->clear();
            combo->addItems(items);
            shownRevision_[static_cast<std::size_t>(n)] = state.rowsRevision;
        }
        // The selection is set after any rebuild, so the index refers to the new rows.
        if (combo->currentIndex() != state.selected)
            combo->setCurrentIndex(state.selected);
        combo->setEnabled(state.enabled);
        combo->setVisible(state.visible);
        captions_[static_cast<std::size_t>(n)]->setVisible(state.visible);
        if (QLabel* note = notes_[static_cast<std::size_t>(n)])
            note->setVisible(state.visible);
    }
    // Each slot of boxes_ is dereferenced, so the pages must create a box for every one of
    // BoxCount slots.
    for (QLineEdit* edit : boxes_) {
        const BoxId box{static_cast<BoxGroup>(edit->property(BoxGroupProperty).toInt()),
                        edit->property(BoxIndexProperty).toInt()};
        const QString text = qtext(model_.text(box));
        // Text is only replaced when it differs, so a redraw while typing leaves the cursor where
        // it is.
        if (edit->text() != text) {
            QSignalBlocker block(edit);
            edit->setText(text);
        }
        edit->setVisible(model_.isShown(box));
        if (box.group == BoxGroup::Limit)
            limitCaptions_[static_cast<std::size_t>(box.index)]->setVisible(model_.isShown(box));
    }
    const bool bluetooth = model_.bluetoothFrameShown();
    bluetooth_->setTitle(bluetooth ? QStringLiteral("BT") : QString());
    bluetooth_->setVisible(bluetooth);
}

bool OptionsForm::eventFilter(QObject* watched, QEvent* event)
{
    // Only a focus loss from Tab counts; Shift+Tab has its own reason (Backtab) and follows the
    // normal chain.
    const bool tabbedOut = event->type() == QEvent::FocusOut &&
                           static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason;
    if (watched->parent() == &tabs_->strip()) {
        // Leaving the tab strip enters its page at the page's first choice.
        if (tabbedOut) {
            const int n = model_.pageFirstElement(tabs_->currentIndex());
            // A negative index means the page has no element to enter.
            if (n >= 0)
                focusLater(combos_[static_cast<std::size_t>(n)]);
        }
        return false;
    }
    if (auto* combo = qobject_cast<QComboBox*>(watched)) {
        // Tabbing out of the current page's last element sends the focus to OK; returning false
        // lets the combo still handle the event.
        if (tabbedOut && combo->property(ElementProperty).toInt() == model_.pageLastElement(tabs_->currentIndex()))
            focusLater(ok_);
        return false;
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit)
        return false;
    const BoxId box{static_cast<BoxGroup>(edit->property(BoxGroupProperty).toInt()),
                    edit->property(BoxIndexProperty).toInt()};
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Copy, cut and paste shortcuts are swallowed in every box.
        if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut))
            return true;
        // Enter moves on to the next control instead of reaching the dialog.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        const QString typed = key->text();
        // A key whose first character is outside ASCII is dropped.
        if (!typed.isEmpty() && typed.front().unicode() > 127)
            return true;
        // cellKey always returns true, so the line edit never inserts a printable key itself.
        if (box.group == BoxGroup::Cell && !typed.isEmpty() && typed.front().isPrint())
            return cellKey(box.index, typed);
        return false;
    }
    case QEvent::FocusIn:
        if (box.group != BoxGroup::GpsText)
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
        return false;
    case QEvent::FocusOut: boxLeft(box, static_cast<QFocusEvent*>(event)->reason()); return false;
    default: return false;
    }
}

// A power-on cell takes a digit or a letter (in capitals) and hands the
// focus on; a blank hands it on and leaves the cell; anything else stays
// out.
bool OptionsForm::cellKey(int cell, const QString& typed)
{
    const QChar c = typed.front();
    // Only ASCII letters and digits are taken; only the first character of the key's text reaches
    // the model.
    const bool accepted = c.unicode() < 128 && c.isLetterOrNumber();
    if (accepted) {
        model_.edit({BoxGroup::Cell, cell}, typed.left(1).toStdU16String());
        showModel();
    }
    if (accepted || c == QLatin1Char(' ')) {
        // After the last cell this becomes CellCount, and the timer then moves the focus to the
        // choice at PasswordChoice.
        nextCellIndex_ = cell + 1;
        nextCell_->start();
    }
    // Consumed in all cases, so a rejected key leaves the cell as it was.
    return true;
}

void OptionsForm::boxLeft(BoxId box, Qt::FocusReason reason)
{
    // The model sees the box left before the redraw, so the box shows whatever the model keeps.
    model_.leave(box);
    showModel();
    // Tabbing out of the page's last box sends the focus to OK.
    if (reason == Qt::TabFocusReason && optionPages()[static_cast<std::size_t>(tabs_->currentIndex())].lastBox == box)
        focusLater(ok_);
}

// After the focus change under way has ended.
void OptionsForm::focusLater(QWidget* target)
{
    // The target is the timer's context object, so the call is dropped if the widget is deleted
    // first.
    QTimer::singleShot(0, target, [target] { target->setFocus(Qt::OtherFocusReason); });
}

void OptionsForm::play(int frame)
{
    // The model saves the tone tip and the form is redrawn before the frame's steps are read.
    model_.saveToneTip();
    showModel();
    // Every Play button stays disabled until the sink's done callback runs, so a new play cannot
    // begin from a button meanwhile.
    for (QPushButton* button : playButtons_)
        button->setEnabled(false);
    sink_->play(model_.toneSteps(frame), [this] {
        for (QPushButton* button : playButtons_)
            button->setEnabled(true);
    });
}

} // namespace qm
