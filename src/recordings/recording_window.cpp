/*
 * Runs the recording window. It keeps the filter controls and the tool port, starts the list read
 * over the radio link and pages the decoded list. It plays recordings either by sending play and
 * stop commands to the radio or, in file mode, by opening the recording's file on the radio's
 * drive in a local player. Timers drive the asynchronous parts, all routed through timerTick: Comm
 * sends pending link work, Play follows progress, ScanDrive looks for the drive and PortRefresh
 * tracks the port list. Reports from the link and the player arrive through transferEnded,
 * playAccepted, stopAccepted, audioOpened and audioFailed, which update playState_ (0 stopped, 1
 * playing, 2 paused) and the enable flags before calling changed().
 */
#include "recordings/recording_window.h"

#include "common/user_interface.h"
#include "platform/number_text.h"
#include "program/program_context.h"
#include "program/settings.h"
#include "radio/link/frames.h"
#include "radio/link/port_choice.h"

#include <algorithm>
#include <utility>

namespace qm {

namespace {

std::u16string decimal(std::int64_t value) { return toU16(std::to_string(value)); }

std::u16string trimmed(std::u16string_view text)
{
    // Strips spaces and tabs from both ends; text made only of them gives an empty string.
    const auto first = text.find_first_not_of(u" \t");
    if (first == std::u16string_view::npos)
        return {};
    return std::u16string(text.substr(first, text.find_last_not_of(u" \t") - first + 1));
}

// A saved choice restores its list item; one outside the list the first.
int listItem(int value, int count) { return value >= 0 && value < count ? value : 0; }

} // namespace

RecordingWindow::RecordingWindow(ProgramContext& ctx, CommLog& commLog, Services services)
    : ctx_(ctx), commLog_(commLog), services_(std::move(services))
{
    // The destructor sets the listener back to null, so the player is not left holding a pointer
    // to a destroyed window.
    services_.player->setListener(this);
}

RecordingWindow::~RecordingWindow() { services_.player->setListener(nullptr); }

void RecordingWindow::changed()
{
    // The change callback is optional; without one, changes go unreported.
    if (changed_)
        changed_();
}

void RecordingWindow::load()
{
    // Texts must load first, because filterToControls sizes its list choices from them.
    texts_ = loadRecordTexts(ctx_);
    // logButtonVisible reads this flag, so the log button starts hidden.
    ctx_.run.logFlag = false;
    toolPort_ = ctx_.settings.user.comPort;
    loadRecordFilter(ctx_, filter_, toolPort_);
    filterToControls();
    playState_ = 0;
    probeText_.clear();
    // Without a port-listing service the port list starts empty.
    showPorts(services_.listPorts ? services_.listPorts() : std::vector<std::u16string>{});
    setTimer(RecordTimer::PortRefresh, true);
    // The list area stays disabled until a list is read and playback is ready.
    listAreaEnabled_ = false;
}

// --- Filter and port ---

void RecordingWindow::filterToControls()
{
    controls_.byTime = filter_.byTime > 0;
    controls_.startTime = filter_.startTime;
    controls_.endTime = filter_.endTime;
    // A saved call type or kind outside the text lists falls back to the first item.
    controls_.callType = listItem(filter_.recAttr, static_cast<int>(texts_.callTypes.size()));
    controls_.kind = listItem(filter_.recKind, static_cast<int>(texts_.kinds.size()));
    controls_.callId = filter_.callId;
    controls_.byTime2 = filter_.byTime2 > 0;
    controls_.bounds = {decimal(filter_.startDuration), decimal(filter_.endDuration), decimal(filter_.startInterval),
                        decimal(filter_.endInterval)};
}

void RecordingWindow::controlsToFilter()
{
    filter_.byTime = controls_.byTime ? 1 : 0;
    filter_.startTime = controls_.startTime;
    filter_.endTime = controls_.endTime;
    filter_.recAttr = static_cast<std::int16_t>(controls_.callType);
    filter_.recKind = static_cast<std::int16_t>(controls_.kind);
    // The call ID is stored without surrounding blanks, and bounds that don't parse as integers
    // become 0.
    filter_.callId = trimmed(controls_.callId);
    filter_.byTime2 = controls_.byTime2 ? 1 : 0;
    filter_.startDuration = parseInt32(controls_.bounds[0]).value_or(0);
    filter_.endDuration = parseInt32(controls_.bounds[1]).value_or(0);
    filter_.startInterval = parseInt32(controls_.bounds[2]).value_or(0);
    filter_.endInterval = parseInt32(controls_.bounds[3]).value_or(0);
}

FilterKey RecordingWindow::filterKey(char16_t key)
{
    if (key == u'\r')
        return FilterKey::NextControl;
    // Printable non-digits and anything above 127 are dropped; digits and control keys such as
    // backspace (8) pass, so the field can still be edited.
    if (key > 127 || (key >= 32 && key <= 126 && (key < u'0' || key > u'9')))
        return FilterKey::Swallow;
    return FilterKey::Pass;
}

void RecordingWindow::normaliseBounds()
{
    // Pair 0/1 holds the duration bounds and pair 2/3 the interval bounds.
    for (std::size_t pair = 0; pair < 4; pair += 2) {
        std::int32_t low = parseInt32(controls_.bounds[pair]).value_or(0);
        // An empty low bound reads as 0 and an empty high bound as RangeHigh. A reversed pair is
        // swapped, so "30" and "10" become "10" and "30".
        std::int32_t high = parseInt32(controls_.bounds[pair + 1]).value_or(RecordFilter::RangeHigh);
        if (low > high)
            std::swap(low, high);
        controls_.bounds[pair] = decimal(low);
        controls_.bounds[pair + 1] = decimal(high);
    }
}

void RecordingWindow::showPorts(std::vector<std::u16string> ports)
{
    ports_ = std::move(ports);
    // The tool port is checked against the new list through presentPort.
    toolPort_ = presentPort(ports_, toolPort_);
}

void RecordingWindow::choosePort(std::u16string_view port)
{
    toolPort_ = port;
    // The choice is stored in the settings and written to the setup file at once.
    ctx_.settings.user.comPort = toolPort_;
    writeSetupText(ctx_, "comPort", toolPort_);
}

void RecordingWindow::refreshPorts()
{
    std::vector<std::u16string> ports = services_.listPorts ? services_.listPorts() : std::vector<std::u16string>{};
    // Only a changed list is shown, so the port is not re-checked on every tick.
    if (ports != ports_)
        showPorts(std::move(ports));
}

// --- The list read and play mode ---

void RecordingWindow::allFileClicked()
{
    // In play mode this button quits it by queueing End for the link; when the queue takes
    // nothing, play mode is left locally at once.
    if (quitCaption_) {
        if (queue_.add(PlayCommand::End)) {
            pending_ = Pending::Commands;
            setTimer(RecordTimer::Comm, true);
        } else {
            showQuitPlayMode();
        }
        return;
    }
    // Bounds are ordered before being copied into the filter, so the list is built from ordered
    // ranges, and the filter is saved with the port.
    normaliseBounds();
    controlsToFilter();
    // Playback stops and stale commands are dropped before the read starts.
    stopClicked();
    queue_.clear();
    saveRecordFilter(ctx_, filter_, toolPort_);
    const PortProblem problem = services_.link->startListRead(toolPort_);
    if (problem != PortProblem::None) {
        pending_ = Pending::None;
        services_.ui->message(portOpenMessage(texts_.cannotOpenPort, toolPort_, problem));
        return;
    }
    // While the read runs, the button, the list area and port refresh stay off; transferEnded
    // re-enables the button and then either shows the grid or resumes port refresh.
    listAreaEnabled_ = false;
    statusLineVisible_ = false;
    allFileEnabled_ = false;
    list_.clear();
    setTimer(RecordTimer::PortRefresh, false);
    // The link only connects on the next Comm tick, in commTick.
    pending_ = Pending::ListRead;
    setTimer(RecordTimer::Comm, true);
}

void RecordingWindow::commTick()
{
    // Comm is one-shot: the timer is stopped and the pending work taken and cleared before
    // anything is done.
    setTimer(RecordTimer::Comm, false);
    const Pending pending = std::exchange(pending_, Pending::None);
    if (pending == Pending::ListRead) {
        services_.link->connect();
        return;
    }
    // A command queued while a play transfer runs goes out in it.
    if (pending != Pending::Commands || services_.link->running())
        return;
    const PortProblem problem = services_.link->startCommands(toolPort_);
    if (problem != PortProblem::None)
        services_.ui->message(portOpenMessage(texts_.cannotOpenPort, toolPort_, problem));
}

void RecordingWindow::queueCommands(std::initializer_list<PlayCommand> commands)
{
    for (const PlayCommand command : commands)
        queue_.add(command);
    // Pending becomes Commands even while a transfer runs; commTick then leaves the commands to
    // that transfer.
    pending_ = Pending::Commands;
    setTimer(RecordTimer::Comm, true);
}

std::size_t RecordingWindow::buildList(std::span<const ToolUnit> units, std::uint8_t format,
                                    std::u16string_view probeText)
{
    // Format byte 1 selects the files layout; any other value selects the older one.
    format_ = format == 1 ? RecordFormat::Files : RecordFormat::Older;
    // The probe text is kept for waitForDrive, which builds the drive probes from it.
    probeText_ = probeText;
    list_ = buildRecordList(units, format_, filter_);
    return list_.size();
}

std::optional<ListRequest> RecordingWindow::nextCommand()
{
    const std::optional<PlayCommand> command = queue_.take();
    // An empty queue gives no request.
    if (!command)
        return std::nullopt;
    ListRequest request;
    // End sends the end frame and expects a connect-length reply. Play and Stop send a play frame
    // for current_'s unit index, with true only for Play, and expect an acknowledgement.
    if (*command == PlayCommand::End) {
        std::ranges::copy(EndFrame, request.bytes.begin());
        request.size = EndFrame.size();
        request.replyLen = ConnectReplyLen;
    } else {
        // current_ must already hold the chosen entry; playClicked sets it before queueing.
        const auto frame = playFrame(current_.unitIndex, *command == PlayCommand::Play);
        std::ranges::copy(frame, request.bytes.begin());
        request.size = frame.size();
        request.replyLen = AckReplyLen;
    }
    return request;
}

void RecordingWindow::playModeEntered()
{
    quitCaption_ = true;
    changed();
}

void RecordingWindow::playModeLeft()
{
    quitCaption_ = false;
    changed();
}

void RecordingWindow::playAccepted()
{
    playState_ = 1;
    // Radio playback is timed locally: the end is the start plus the entry's duration in seconds,
    // and playTick measures progress against both.
    playStart_ = services_.now();
    playEnd_ = playStart_ + std::chrono::seconds{current_.duration};
    showPlayState();
    // The bar counts seconds here, from 0 to the duration.
    progress_ = {0, current_.duration, 0};
    setTimer(RecordTimer::Play, true);
    changed();
}

void RecordingWindow::stopAccepted()
{
    playState_ = 0;
    showPlayState();
    setTimer(RecordTimer::Play, false);
    changed();
}

void RecordingWindow::transferEnded(TransferMode mode, RecordTransferEnd how)
{
    pending_ = Pending::None;
    if (mode == TransferMode::Read) {
        allFileEnabled_ = true;
        if (how == RecordTransferEnd::ReadCompleted) {
            showGrid();
        } else {
            // A failed read resumes port refresh unless play mode is on.
            setTimer(RecordTimer::PortRefresh, !quitCaption_);
        }
    } else if (how == RecordTransferEnd::CommandsSent && queue_.lastTaken() == PlayCommand::End) {
        showQuitPlayMode();
    }
    switch (how) {
    case RecordTransferEnd::ReadCompleted:
        services_.ui->message(texts_.readCompleted);
        break;
    case RecordTransferEnd::ReadFailed:
        services_.ui->message(texts_.readFailed);
        break;
    case RecordTransferEnd::CommunicationFailed:
        services_.ui->message(texts_.communicationFailed);
        break;
    case RecordTransferEnd::RadioBusy:
        services_.ui->message(texts_.isPlaying);
        break;
    case RecordTransferEnd::CommandsSent:
        break;
    }
    changed();
}

void RecordingWindow::showQuitPlayMode()
{
    // Queued commands are dropped, since the radio is no longer in play mode.
    queue_.clear();
    quitCaption_ = false;
    listAreaEnabled_ = false;
    // In file mode the local player is stopped through stopClicked.
    if (fileMode()) {
        stopClicked();
    } else {
        playState_ = 0;  // the radio left play mode: nothing plays
        showPlayState();
        setTimer(RecordTimer::Play, false);
    }
    // Drive scanning stops and port refresh resumes.
    setTimer(RecordTimer::ScanDrive, false);
    setTimer(RecordTimer::PortRefresh, true);
}

// --- The list's pages ---

void RecordingWindow::showGrid()
{
    // An empty list shows no rows and leaves the page count and current page as they were.
    if (list_.empty()) {
        gridRows_.clear();
        return;
    }
    const int count = static_cast<int>(list_.size());
    // Rounds up, so 2 * PageSize + 1 entries make 3 pages.
    pageCount_ = count / PageSize + (count % PageSize > 0 ? 1 : 0);
    pageItems_ = pageCount_;
    showPage(0);
    modeLineVisible_ = true;
    // File mode first needs the radio's drive; radio mode is ready at once.
    if (fileMode())
        waitForDrive();
    else
        playReady();
}

void RecordingWindow::showPage(int page)
{
    // filling_ keeps pageChosen from re-entering while the rows are rebuilt.
    filling_ = true;
    stopClicked();
    // A negative page keeps recordPage_, which previousPage or nextPage has already stepped.
    if (page < 0)
        page = recordPage_;
    // Clamped to 0..pageCount_-1; with no pages this still gives 0.
    page = std::max(std::min(page, pageCount_ - 1), 0);
    recordPage_ = page;
    const int count = static_cast<int>(list_.size());
    const bool last = page >= pageCount_ - 1;
    // The last page shows the remainder, or a full page when the count divides evenly; with 2 *
    // PageSize + 1 entries it has 1 row.
    const int rows = last ? (count % PageSize == 0 ? std::min(count, PageSize) : count % PageSize) : PageSize;
    nextEnabled_ = !last;
    previousEnabled_ = page != 0;
    gridRows_.clear();
    for (int i = 1; i <= rows; ++i) {
        // k is the 1-based position in the whole list; the record ID is shown plus one.
        const int k = page * PageSize + i;
        const RecordInfo& e = list_[static_cast<std::size_t>(k - 1)];
        gridRows_.push_back({decimal(k), decimal(static_cast<std::int64_t>(e.recordId) + 1), showDuration(e.duration),
                             showDateTime(e), showRecKind(texts_, e.kind), showCallType(texts_, e.callType),
                             showCallId(e.callNumber, e.kind)});
    }
    filling_ = false;
}

void RecordingWindow::previousPage()
{
    --recordPage_;
    showPage(-1);
}

void RecordingWindow::nextPage()
{
    ++recordPage_;
    showPage(-1);
}

void RecordingWindow::pageChosen(int item)
{
    if (!filling_)
        showPage(item);
}

std::optional<std::size_t> RecordingWindow::entryOfRow(int row) const
{
    // row is 1-based within the current page; a row past the grid or past the list gives none.
    if (row < 1 || row > static_cast<int>(gridRows_.size()))
        return std::nullopt;
    const auto index = static_cast<std::size_t>(recordPage_ * PageSize + row - 1);
    return index < list_.size() ? std::optional(index) : std::nullopt;
}

// --- Playback ---

void RecordingWindow::showPlayState()
{
    // Play is off only while playing, pause is on only while a file plays, and stop is on whenever
    // something is not stopped.
    playEnabled_ = playState_ != 1;
    pauseEnabled_ = playState_ == 1 && fileMode();
    stopEnabled_ = playState_ != 0;
    // A stop in radio mode clears the bar and the mode line here, while stopClicked handles a
    // file-mode stop; while playing, the mode line shows the record ID and duration.
    if (playState_ == 0 && !fileMode()) {
        progress_.value = 0;
        modeLine_.clear();
    } else if (playState_ == 1) {
        modeLine_ = texts_.recIdLabel + decimal(current_.recordId) + texts_.durationShown + decimal(current_.duration);
    }
}

void RecordingWindow::waitForDrive()
{
    // During the search for the drive the bar runs from 0 to 100 as a wait indicator.
    progress_ = {0, 100, 0};
    driveScanTicks_ = 0;
    statusLine_ = texts_.waitingForDrive;
    modeLine_ = texts_.enteringPlayback;
    statusLineVisible_ = true;
    probes_ = probePaths(probeText_);
    setTimer(RecordTimer::ScanDrive, true);
}

void RecordingWindow::scanTick()
{
    ++driveScanTicks_;
    const auto drive = findRadioDrive(services_.driveCandidates ? services_.driveCandidates()
                                                                : std::vector<std::filesystem::path>{},
                                      probes_);
    if (drive) {
        setTimer(RecordTimer::ScanDrive, false);
        driveRoot_ = *drive;
        playReady();
        return;
    }
    // With no drive yet the bar cycles with the tick count; past DriveScanLimit ticks the wait
    // ends with a timeout text and the list area stays disabled.
    progress_.value = driveScanTicks_ % 100;
    if (driveScanTicks_ > DriveScanLimit) {
        statusLine_ = texts_.timeOut + texts_.noMp3;
        setTimer(RecordTimer::ScanDrive, false);
    }
}

void RecordingWindow::playReady()
{
    statusLineVisible_ = false;
    modeLine_ = texts_.playbackReady;
    listAreaEnabled_ = true;
    progress_.value = 0;
    playState_ = 0;
    // Copies are read from the drive, so export is enabled only in file mode.
    exportEnabled_ = fileMode();
    showPlayState();
}

void RecordingWindow::playClicked(int row)
{
    if (fileMode()) {
        // A playing or paused file is played on from the bar's position and the row is ignored;
        // gridDoubleClicked stops first, so a double-click opens the new row.
        if (playState_ != 0) {
            startFilePlay();
            return;
        }
        const auto index = entryOfRow(row);
        if (!index)
            return;
        current_ = list_[*index];
        playPath_ = recordPath(driveRoot_, current_);
        // Play starts later, in audioOpened, which sets the bar to the file length and calls
        // startFilePlay.
        services_.player->open(playPath_);
        return;
    }
    const auto index = entryOfRow(row);
    if (!index)
        return;
    current_ = list_[*index];
    // A radio that is already playing gets Stop before the new Play.
    if (playState_ == 0)
        queueCommands({PlayCommand::Play});
    else
        queueCommands({PlayCommand::Stop, PlayCommand::Play});
}

void RecordingWindow::audioOpened(std::int64_t lengthMs)
{
    progress_ = {0, lengthMs, 0};
    startFilePlay();
    changed();
}

void RecordingWindow::audioFailed()
{
    services_.ui->message(texts_.durationError);
    changed();
}

void RecordingWindow::startFilePlay()
{
    // Playback starts at the bar's position: 0 after opening, or the paused position after a
    // pause.
    services_.player->play(progress_.value);
    setTimer(RecordTimer::Play, true);
    playState_ = 1;
    showPlayState();
}

void RecordingWindow::pauseClicked()
{
    if (playState_ != 1 || !fileMode())
        return;
    services_.player->pause();
    playState_ = 2;
    showPlayState();
    setTimer(RecordTimer::Play, false);
}

void RecordingWindow::stopClicked()
{
    // A file stops at once. On the radio only a playing recording gets a Stop command, and the
    // state changes when stopAccepted arrives.
    if (fileMode() && playState_ != 0) {
        services_.player->stop();
        playState_ = 0;
        showPlayState();
        progress_.value = 0;
        modeLine_.clear();
        setTimer(RecordTimer::Play, false);
    } else if (!fileMode() && playState_ == 1) {
        queueCommands({PlayCommand::Stop});
    }
}

void RecordingWindow::gridDoubleClicked(int row)
{
    if (row < 1 || row > static_cast<int>(gridRows_.size()))
        return;
    stopClicked();
    playClicked(row);
}

void RecordingWindow::playTick()
{
    if (fileMode()) {
        progress_.value = services_.player->positionMs();
        // A file ends when its position reaches the length or the player reports stopped.
        if (progress_.max == progress_.value || services_.player->stopped())
            stopClicked();
        return;
    }
    const Clock::time_point now = services_.now();
    // Progress is whole seconds since the start, and a clock earlier than the start leaves the bar
    // unchanged; once past the end, the play counts as finished without sending Stop.
    if (now <= playEnd_) {
        const auto elapsed = std::chrono::floor<std::chrono::seconds>(now - playStart_).count();
        if (elapsed >= 0)
            progress_.value = elapsed;
        return;
    }
    setTimer(RecordTimer::Play, false);
    playState_ = 0;
    showPlayState();
}

// --- Copies ---

void RecordingWindow::exportClicked(int row)
{
    const auto index = entryOfRow(row);
    // A row outside the current page or the list gets the invalid-file message.
    if (!index) {
        services_.ui->message(texts_.invalidRecordFile);
        return;
    }
    const RecordInfo& e = list_[*index];
    const auto destination = services_.ui->chooseSaveFile(texts_.exportTitle, texts_.exportFilter, {});
    // Cancelling the dialog copies nothing; a failed copy shows the export error.
    if (destination && !copyRecordFile(recordPath(driveRoot_, e), *destination))
        services_.ui->message(texts_.exportError);
}

void RecordingWindow::exportAllClicked()
{
    const auto folder = services_.ui->chooseFolder(texts_.exportAllTitle, {});
    if (!folder)
        return;
    // exportNames gives each entry its file name in the chosen folder; every failed copy shows its
    // own message, and the later copies still run.
    const std::vector<std::u16string> names = exportNames(list_);
    for (std::size_t i = 0; i < list_.size(); ++i) {
        if (!copyRecordFile(recordPath(driveRoot_, list_[i]), *folder / std::filesystem::path(names[i])))
            services_.ui->message(texts_.exportError);
    }
}

void RecordingWindow::logClicked()
{
    // The log saver gets the window's UI before it saves into the config folder.
    commLog_.ui = services_.ui;
    commLog_.save(ctx_.configFolder);
}

bool RecordingWindow::logButtonVisible() const { return ctx_.run.logFlag; }

// --- Timers and the end ---

void RecordingWindow::timerTick(RecordTimer timer)
{
    switch (timer) {
    case RecordTimer::Comm:
        commTick();
        break;
    case RecordTimer::Play:
        playTick();
        break;
    case RecordTimer::ScanDrive:
        scanTick();
        break;
    case RecordTimer::PortRefresh:
        refreshPorts();
        break;
    }
}

void RecordingWindow::closing()
{
    // The link is cancelled first, then a playing or paused file is stopped; timers_ = {} clears
    // every timer.
    services_.link->cancel();
    if (fileMode() && playState_ != 0)
        services_.player->stop();
    playState_ = 0;
    timers_ = {};
}

} // namespace qm
