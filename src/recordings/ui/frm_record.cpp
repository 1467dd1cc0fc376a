/*
 * The Qt dialog over RecordingWindow: it builds the widgets, sends each click, page choice and
 * timer tick to the model through act(), and act() then runs sync(), which copies the model's
 * shown state into the widgets. Filter widgets go to the model through readControls() and come
 * back through showControls(). The dialog owns the serial link and, when the parts bring no
 * player, its own audio player. Changes the transfers and the player make arrive through the
 * model's change callback, which also runs sync().
 */
#include "recordings/ui/frm_record.h"

#include "common/ui/qt_text.h"
#include "program/program_context.h"
#include "radio/link/qt/serial_ports.h"
#include "radio/link/ui/port_box.h"
#include "radio/link/qt/serial_record_link.h"
#include "recordings/qt/mounted_drives.h"
#include "recordings/qt/qt_audio_player.h"

#include <algorithm>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace qm {

namespace {

using namespace std::chrono;

// Designed column widths in twips; a column gets ColumnTwips / TwipsPerPixel pixels, e.g. 2250 /
// 15 = 150 and 1000 / 15 = 66 with integer division.
constexpr std::array<int, 7> ColumnTwips{1500, 1500, 1000, 2250, 1000, 1000, 1500};
constexpr int TwipsPerPixel = 15;

// floor, not truncation, keeps the day right for times before the epoch; e.g. 90061 s is day 1
// (1970-01-02) with 3661 s left, shown as 01:01:01, in UTC so no local offset is added.
QDateTime qdate(sys_seconds time)
{
    const sys_days day = floor<days>(time);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> clock{time - day};
    return QDateTime(QDate(static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                           static_cast<int>(static_cast<unsigned>(ymd.day()))),
                     QTime(static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                           static_cast<int>(clock.seconds().count())),
                     Qt::UTC);
}

// Reads the fields as they stand; the pickers use the UTC time spec, so these are the same UTC
// fields qdate wrote, and milliseconds are dropped.
sys_seconds sysTime(const QDateTime& value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    return sys_days{year{d.year()} / month{static_cast<unsigned>(d.month())} / day{static_cast<unsigned>(d.day())}} +
           hours{t.hour()} + minutes{t.minute()} + seconds{t.second()};
}

// Made without a parent; the widget becomes a child of the dialog once its layout is installed,
// and Qt deletes it with the dialog.
QPushButton* button(const char* name)
{
    auto* b = new QPushButton;
    b->setObjectName(QString::fromLatin1(name));
    // A button keeps room for its whole caption: the window widens instead.
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return b;
}

QLabel* label(const char* name)
{
    auto* l = new QLabel;
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace

// The order matters: the player and services exist before the model, the link gets its client
// before anything can report, the widgets are built before load() fills the texts that
// applyTexts() and showControls() then read, and the closing sync() shows the loaded state.
FrmRecord::FrmRecord(ProgramContext& ctx, CommLog& commLog, UserInterface& ui, FrmRecordParts parts, QWidget* parent)
    : QDialog(parent), link_(std::make_unique<SerialRecordLink>())
{
    setObjectName(QStringLiteral("FrmRecord"));
    // Without a given player the dialog makes one and keeps it in ownPlayer_, so the pointer
    // handed to the model stays valid for the dialog's lifetime.
    if (!parts.player) {
        ownPlayer_ = std::make_unique<QtAudioPlayer>();
        parts.player = ownPlayer_.get();
    }
    RecordingWindow::Services services;
    services.ui = &ui;
    services.link = link_.get();
    services.player = parts.player;
    // Parts may bring their own port and drive lists; an empty function falls back to the serial
    // port list and the mounted drives.
    services.listPorts = parts.listPorts ? parts.listPorts : listSerialPorts;
    services.driveCandidates = parts.driveCandidates ? parts.driveCandidates : mountedDrives;
    model_ = std::make_unique<RecordingWindow>(ctx, commLog, std::move(services));
    link_->setClient(*model_);
    // Reports from the link and the player do not pass through act(), so this callback is what
    // refreshes the widgets after them.
    model_->setChangeCallback([this] { sync(); });

    build();
    model_->load();
    applyTexts();
    showControls();
    sync();
}

// The callback is cleared first so that the changes closing() makes do not run sync() from inside
// the destructor.
FrmRecord::~FrmRecord()
{
    model_->setChangeCallback({});
    model_->closing();
}

void FrmRecord::build()
{
    // The time filter.
    frame3_ = new QGroupBox;
    frame3_->setObjectName(QStringLiteral("Frame3"));
    check1_[0] = new QCheckBox;
    check1_[0]->setObjectName(QStringLiteral("Check1_0"));
    auto* timeGrid = new QGridLayout(frame3_);
    timeGrid->addWidget(check1_[0], 0, 0, 1, 2);
    // Both pickers use the UTC time spec so that qdate() and sysTime() convert the same fields
    // back and forth.
    for (int i = 0; i < 2; ++i) {
        label2_[static_cast<std::size_t>(i)] = label(i == 0 ? "Label2_0" : "Label2_1");
        auto* picker = new QDateTimeEdit;
        picker->setObjectName(i == 0 ? QStringLiteral("DTPicker1_0") : QStringLiteral("DTPicker1_1"));
        picker->setTimeSpec(Qt::UTC);
        picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        picker->setCalendarPopup(true);
        picker->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);  // the whole date and time stays in view
        picker_[static_cast<std::size_t>(i)] = picker;
        timeGrid->addWidget(label2_[static_cast<std::size_t>(i)], i + 1, 0);
        timeGrid->addWidget(picker, i + 1, 1);
    }

    // The duration and interval filter.
    frame4_ = new QGroupBox;
    frame4_->setObjectName(QStringLiteral("Frame4"));
    check1_[1] = new QCheckBox;
    check1_[1]->setObjectName(QStringLiteral("Check1_1"));
    auto* rangeGrid = new QGridLayout(frame4_);
    rangeGrid->addWidget(check1_[1], 0, 0, 1, 4);
    for (int pair = 0; pair < 2; ++pair) {
        const auto p = static_cast<std::size_t>(pair);
        label7_[p] = label(pair == 0 ? "Label7_0" : "Label7_1");
        label8_[p] = label(pair == 0 ? "Label8_0" : "Label8_1");
        rangeGrid->addWidget(label7_[p], pair + 1, 0);
        for (int side = 0; side < 2; ++side) {
            auto* box = new QLineEdit;
            // Box index is pair * 2 + side: Text2_0 and Text2_1 are duration from and to, Text2_2
            // and Text2_3 interval from and to, the order of FilterControls::bounds.
            box->setObjectName(QStringLiteral("Text2_%1").arg(pair * 2 + side));
            box->setMaxLength(RecordingWindow::BoundBoxLength);
            // As wide as its longest number, with room to spare.
            box->setMinimumWidth(box->fontMetrics().horizontalAdvance(
                QString(RecordingWindow::BoundBoxLength + 3, QLatin1Char('9'))));
            // eventFilter() checks each key press and normalises both pairs when a bounds box
            // loses the focus.
            box->installEventFilter(this);
            text2_[static_cast<std::size_t>(pair * 2 + side)] = box;
            // From box in column 1, to box in column 3, with the "to" label between them in column
            // 2.
            rangeGrid->addWidget(box, pair + 1, side == 0 ? 1 : 3);
        }
        rangeGrid->addWidget(label8_[p], pair + 1, 2);
    }

    // Call, kind and port.
    auto* choices = new QGridLayout;
    label5_ = label("Label5");
    text1_ = new QLineEdit;
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(RecordingWindow::CallIdLength);
    // The call ID box gets the key checks only; eventFilter() skips its focus loss.
    text1_->installEventFilter(this);
    choices->addWidget(label5_, 0, 0);
    choices->addWidget(text1_, 0, 1);
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<std::size_t>(i);
        label4_[k] = label(i == 0 ? "Label4_0" : "Label4_1");
        combo3_[k] = new QComboBox;
        combo3_[k]->setObjectName(i == 0 ? QStringLiteral("Combo3_0") : QStringLiteral("Combo3_1"));
        choices->addWidget(label4_[k], i + 1, 0);
        choices->addWidget(combo3_[k], i + 1, 1);
    }
    label3_ = label("Label3");
    combo2_ = new PortBox;
    combo2_->setObjectName(QStringLiteral("Combo2"));
    choices->addWidget(label3_, 3, 0);
    choices->addWidget(combo2_, 3, 1);
    allFile_ = button("Command_AllFile");
    choices->addWidget(allFile_, 4, 0, 1, 2);
    log_ = button("Command_Log");
    log_->setText(QStringLiteral("Log"));
    choices->addWidget(log_, 5, 0, 1, 2);

    auto* top = new QHBoxLayout;
    top->addWidget(frame3_);
    top->addWidget(frame4_);
    top->addLayout(choices);

    label1_ = label("Label1");

    // The list area.
    frame2_ = new QGroupBox;
    frame2_->setObjectName(QStringLiteral("Frame2"));
    // Seven columns, one per text in each of the model's grid rows.
    grid_ = new QTableWidget(0, static_cast<int>(ColumnTwips.size()));
    grid_->setObjectName(QStringLiteral("MSHFlexGrid1"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->verticalHeader()->hide();
    for (std::size_t c = 0; c < ColumnTwips.size(); ++c)
        grid_->setColumnWidth(static_cast<int>(c), ColumnTwips[c] / TwipsPerPixel);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grid_->horizontalHeader()->setStretchLastSection(true);
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setTextVisible(false);
    label6_ = label("Label6");
    auto* frame1 = new QWidget;
    frame1->setObjectName(QStringLiteral("Frame1"));
    combo1_ = new QComboBox;
    combo1_->setObjectName(QStringLiteral("Combo1"));
    previous_ = button("Command_Prov");
    next_ = button("Command_Next");
    play_ = button("Command_Play");
    pause_ = button("Command_Pause");
    stop_ = button("Command_Stop");
    export_ = button("Command_Exp");
    exportAll_ = button("Command_ExpAll");
    auto* row = new QHBoxLayout(frame1);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{combo1_, previous_, next_, play_, pause_, stop_, export_,
                                                      exportAll_})
        row->addWidget(w);
    row->addStretch();
    auto* listArea = new QVBoxLayout(frame2_);
    listArea->addWidget(grid_, 1);
    listArea->addWidget(progress_);
    listArea->addWidget(label6_);
    listArea->addWidget(frame1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(label1_);
    layout->addWidget(frame2_, 1);
    // The designed size, widened by the layout where the captions need more.
    resize(10320 / TwipsPerPixel, 8145 / TwipsPerPixel);

    // One QTimer per RecordTimer in enum order, with intervals from RecordTimerMs; none is started
    // here, since sync() starts and stops each one from the model's timerOn(). Each tick goes
    // through act() so the widgets follow it.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        auto* timer = new QTimer(this);
        timer->setInterval(RecordTimerMs[i]);
        const auto which = static_cast<RecordTimer>(i);
        connect(timer, &QTimer::timeout, this, [this, which] { act([this, which] { model_->timerTick(which); }); });
        timers_[i] = timer;
    }

    // The filter widgets are read before the click so the model filters by what is shown, and
    // showControls() afterwards puts back what the model now holds for them.
    connect(allFile_, &QPushButton::clicked, this, [this] {
        readControls();
        act([this] { model_->allFileClicked(); });
        showControls();
    });
    connect(log_, &QPushButton::clicked, this, [this] { act([this] { model_->logClicked(); }); });
    connect(combo2_, &PortBox::portChosen, this, [this] { act([this] { model_->choosePort(combo2_->port()); }); });
    // activated fires only on a user's choice, so the setCurrentIndex() in sync() does not loop
    // back into pageChosen().
    connect(combo1_, &QComboBox::activated, this, [this](int index) { act([this, index] { model_->pageChosen(index); }); });
    connect(previous_, &QPushButton::clicked, this, [this] { act([this] { model_->previousPage(); }); });
    connect(next_, &QPushButton::clicked, this, [this] { act([this] { model_->nextPage(); }); });
    connect(play_, &QPushButton::clicked, this, [this] { act([this] { model_->playClicked(selectedRow()); }); });
    connect(pause_, &QPushButton::clicked, this, [this] { act([this] { model_->pauseClicked(); }); });
    connect(stop_, &QPushButton::clicked, this, [this] { act([this] { model_->stopClicked(); }); });
    connect(export_, &QPushButton::clicked, this, [this] { act([this] { model_->exportClicked(selectedRow()); }); });
    connect(exportAll_, &QPushButton::clicked, this, [this] { act([this] { model_->exportAllClicked(); }); });
    // The table's first data row is 0, but model rows count from 1 with row 0 as the header, hence
    // row + 1.
    connect(grid_, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int) { act([this, row] { model_->gridDoubleClicked(row + 1); }); });
}

// addItem() appends to the type and kind lists, so this runs once, after load() has filled the
// texts.
void FrmRecord::applyTexts()
{
    const RecordTexts& t = model_->texts();
    setWindowTitle(qtext(t.caption));
    frame3_->setTitle(qtext(t.seTime));
    check1_[0]->setText(qtext(t.bySeTime));
    label2_[0]->setText(qtext(t.startTime));
    label2_[1]->setText(qtext(t.endTime));
    frame4_->setTitle(qtext(t.diTime));
    check1_[1]->setText(qtext(t.byDiTime));
    label7_[0]->setText(qtext(t.durationLabel));
    label7_[1]->setText(qtext(t.intervalLabel));
    for (QLabel* to : label8_)
        to->setText(qtext(t.to));
    label5_->setText(qtext(t.callIdLabel));
    label4_[0]->setText(qtext(t.callTypeLabel));
    label4_[1]->setText(qtext(t.rxTxLabel));
    for (const std::u16string& item : t.callTypes)
        combo3_[0]->addItem(qtext(item));
    for (const std::u16string& item : t.kinds)
        combo3_[1]->addItem(qtext(item));
    label3_->setText(qtext(t.portLabel));
    previous_->setText(qtext(t.previousPage));
    next_->setText(qtext(t.nextPage));
    play_->setText(qtext(t.play));
    pause_->setText(qtext(t.pause));
    stop_->setText(qtext(t.stop));
    export_->setText(qtext(t.exportOne));
    exportAll_->setText(qtext(t.exportAll));
    QStringList headers;
    for (const std::u16string& header : t.headers)
        headers << qtext(header);
    grid_->setHorizontalHeaderLabels(headers);
    // A column is as wide as designed, or as its caption where that is wider.
    for (std::size_t c = 0; c < ColumnTwips.size(); ++c) {
        const int column = static_cast<int>(c);
        grid_->setColumnWidth(column, std::max(ColumnTwips[c] / TwipsPerPixel,
                                               grid_->horizontalHeader()->sectionSizeHint(column)));
    }
}

// Copies the model's filter controls into the widgets; the two lists are set by item index, which
// must match the order of the texts added in applyTexts().
void FrmRecord::showControls()
{
    const RecordingWindow::FilterControls& c = model_->filterControls();
    check1_[0]->setChecked(c.byTime);
    check1_[1]->setChecked(c.byTime2);
    picker_[0]->setDateTime(qdate(c.startTime));
    picker_[1]->setDateTime(qdate(c.endTime));
    combo3_[0]->setCurrentIndex(c.callType);
    combo3_[1]->setCurrentIndex(c.kind);
    text1_->setText(qtext(c.callId));
    for (std::size_t i = 0; i < text2_.size(); ++i)
        text2_[i]->setText(qtext(c.bounds[i]));
}

// Builds the whole FilterControls from the widgets and replaces the model's copy in one step.
void FrmRecord::readControls()
{
    RecordingWindow::FilterControls c;
    c.byTime = check1_[0]->isChecked();
    c.byTime2 = check1_[1]->isChecked();
    c.startTime = sysTime(picker_[0]->dateTime());
    c.endTime = sysTime(picker_[1]->dateTime());
    c.callType = combo3_[0]->currentIndex();
    c.kind = combo3_[1]->currentIndex();
    c.callId = text1_->text().toStdU16String();
    for (std::size_t i = 0; i < text2_.size(); ++i)
        c.bounds[i] = text2_[i]->text().toStdU16String();
    model_->setFilterControls(c);
}

// Converts the table's current row to a model row: no current row (-1) gives 0, the header, which
// the model treats as no entry; current row 2 gives 3.
int FrmRecord::selectedRow() const
{
    const int row = grid_->currentRow();
    return row < 0 ? 0 : row + 1;
}

// Every action and timer tick ends with sync(), so the widgets never lag the model after one of
// them.
void FrmRecord::act(const std::function<void()>& action)
{
    action();
    sync();
}

// syncing_ stops a nested sync() started by the change callback while this one is filling the
// widgets; the outer run still reads the model as it is at that point.
void FrmRecord::sync()
{
    if (syncing_)
        return;
    syncing_ = true;
    const RecordingWindow& m = *model_;

    combo2_->showPorts(m.ports(), m.toolPort());

    allFile_->setText(qtext(m.allFileCaption()));
    allFile_->setEnabled(m.allFileEnabled());
    log_->setVisible(m.logButtonVisible());
    frame2_->setEnabled(m.listAreaEnabled());
    label1_->setText(qtext(m.statusLine()));
    label1_->setVisible(m.statusLineVisible());
    label6_->setText(qtext(m.modeLine()));
    label6_->setVisible(m.modeLineVisible() && !m.modeLine().empty());

    const auto& rows = m.gridRows();
    // Updates are off while every cell gets a new item, so the grid repaints once; setItem()
    // replaces the item a cell held before.
    grid_->setUpdatesEnabled(false);
    // At least one row: an empty page shows one empty row.
    grid_->setRowCount(std::max<int>(static_cast<int>(rows.size()), 1));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        for (int c = 0; c < grid_->columnCount(); ++c) {
            const QString text = r < static_cast<int>(rows.size())
                ? qtext(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                : QString();
            auto* item = new QTableWidgetItem(text);
            item->setTextAlignment(Qt::AlignCenter);
            grid_->setItem(r, c, item);
        }
    }
    grid_->setUpdatesEnabled(true);

    // The page list is rebuilt only when its item count changes, holding the captions 1 to
    // pageItems().
    if (combo1_->count() != m.pageItems()) {
        combo1_->clear();
        for (int i = 1; i <= m.pageItems(); ++i)
            combo1_->addItem(QString::number(i));
    }
    // The page is chosen only when it lies within the list, e.g. page 3 with two items leaves the
    // choice alone.
    if (combo1_->currentIndex() != m.page() && m.page() < combo1_->count())
        combo1_->setCurrentIndex(m.page());
    previous_->setEnabled(m.previousEnabled());
    next_->setEnabled(m.nextEnabled());
    play_->setEnabled(m.playEnabled());
    pause_->setEnabled(m.pauseEnabled());
    stop_->setEnabled(m.stopEnabled());
    export_->setEnabled(m.exportEnabled());
    exportAll_->setEnabled(m.exportEnabled());
    const auto& p = m.progress();
    // The range's maximum is raised to the minimum where it is lower, so the bar always gets a
    // range of at least one value.
    progress_->setRange(static_cast<int>(p.min), static_cast<int>(std::max(p.max, p.min)));
    progress_->setValue(static_cast<int>(std::clamp(p.value, p.min, p.max)));

    for (std::size_t i = 0; i < timers_.size(); ++i) {
        const bool on = m.timerOn(static_cast<RecordTimer>(i));
        // A running timer is left alone, because start() would restart its interval; a timer the
        // model has off is stopped.
        if (on && !timers_[i]->isActive())
            timers_[i]->start();
        else if (!on)
            timers_[i]->stop();
    }
    syncing_ = false;
}

bool FrmRecord::eventFilter(QObject* watched, QEvent* event)
{
    // Only the line edits have this filter installed; anything else goes to the dialog's own
    // handling.
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const QString text = key->text();
        // Enter becomes '\r', another key its first character, and a key with no text 0;
        // filterKey() then picks what the press does.
        const char16_t c = enter ? u'\r' : text.isEmpty() ? char16_t{0} : static_cast<char16_t>(text.at(0).unicode());
        switch (RecordingWindow::filterKey(c)) {
        case FilterKey::NextControl:
            focusNextChild();
            return true;
        case FilterKey::Swallow:
            // Returning true drops the key, so the box never receives it.
            return true;
        case FilterKey::Pass:
            break;
        }
    } else if (event->type() == QEvent::FocusOut && box != text1_) {
        readControls();
        model_->normaliseBounds();
        showControls();
    }
    return QDialog::eventFilter(watched, event);
}

// closing() ends a running transfer and the playback before the dialog finishes, and sync()
// applies the result, stopping the timers the model has turned off.
void FrmRecord::done(int result)
{
    model_->closing();
    sync();
    QDialog::done(result);
}

} // namespace qm
