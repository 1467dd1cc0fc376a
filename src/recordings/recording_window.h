#pragma once
// The recording window "FrmRecord" without its widgets: the filter, the
// serial port, the list read and play mode on the radio, the pages of the
// list, playback on the radio or from the radio's drive, and the copies.
// The Qt window (ui/frm_record.h) shows this state and passes the user's
// actions and its timers' ticks in; the transfers and the player report
// here, and the window is told through the change callback.

#include "radio/link/comm_log.h"
#include "radio/link/record_transfer.h"
#include "recordings/audio_player.h"
#include "recordings/play_mode.h"
#include "recordings/record_files.h"
#include "recordings/record_filter.h"
#include "recordings/record_list.h"
#include "recordings/record_texts.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm {

struct ProgramContext;
class UserInterface;

enum class RecordTimer : std::uint8_t {
    Comm,         // one shot, 100 ms: starts a transfer's first send
    Play,         // 1000 ms: playback progress
    ScanDrive,    // 1000 ms: the search for the radio's drive
    PortRefresh,  // 3000 ms: the port list, while the window is idle
};
inline constexpr std::array<int, 4> RecordTimerMs{100, 1000, 1000, 3000};

// What a key press in a filter box does.
enum class FilterKey : std::uint8_t { Pass, Swallow, NextControl };

class RecordingWindow final : public RecordTransferClient, public AudioPlayerListener {
public:
    static constexpr int PageSize = 50;
    static constexpr int DriveScanLimit = 600;  // ticks before the search gives up
    static constexpr int BoundBoxLength = 6;
    static constexpr int CallIdLength = 8;
    using Clock = std::chrono::system_clock;

    struct Services {
        UserInterface* ui = nullptr;
        RecordLink* link = nullptr;
        AudioPlayer* player = nullptr;
        std::function<std::vector<std::u16string>()> listPorts;
        std::function<std::vector<std::filesystem::path>()> driveCandidates;
        std::function<Clock::time_point()> now = [] { return Clock::now(); };
    };

    // The filter as its controls show it.
    struct FilterControls {
        bool byTime = false;
        std::chrono::sys_seconds startTime{}, endTime{};
        int callType = 0;  // item of the call type list: Private, Group, Both
        int kind = 0;      // item of the kind list: ANA RX .. Local, All
        std::u16string callId;
        bool byTime2 = false;
        std::array<std::u16string, 4> bounds;  // duration from, to; interval from, to
    };

    struct Progress {
        std::int64_t min = 0, max = 100, value = 0;
    };

    RecordingWindow(ProgramContext& ctx, CommLog& commLog, Services services);
    ~RecordingWindow() override;

    // Called after every change the transfers and the player make.
    void setChangeCallback(std::function<void()> changed) { changed_ = std::move(changed); }

    // The window's load: texts, filter, ports; the communication log is
    // switched off.
    void load();

    // --- Filter and port ---
    const FilterControls& filterControls() const { return controls_; }
    void setFilterControls(const FilterControls& controls) { controls_ = controls; }
    static FilterKey filterKey(char16_t key);
    // A bounds box lost the focus: both pairs become numbers, low to high.
    void normaliseBounds();
    // The ports listed; the window's port is toolPort(), listed or typed in.
    const std::vector<std::u16string>& ports() const { return ports_; }
    void choosePort(std::u16string_view port);
    void refreshPorts();

    // --- Actions ---
    void allFileClicked();
    void showPage(int page);  // negative: the current page
    void previousPage();
    void nextPage();
    void pageChosen(int item);
    // Rows of the grid count from 1; row 0 is the header.
    void playClicked(int row);
    void pauseClicked();
    void stopClicked();
    void gridDoubleClicked(int row);
    void exportClicked(int row);
    void exportAllClicked();
    // Saves the communication log (the button shows only while the log is on).
    void logClicked();
    void timerTick(RecordTimer timer);
    // The window closes: a running transfer ends unheard, playback stops.
    void closing();

    // --- State shown ---
    const RecordTexts& texts() const { return texts_; }
    bool timerOn(RecordTimer timer) const { return timers_[static_cast<std::size_t>(timer)]; }
    const std::u16string& allFileCaption() const { return quitCaption_ ? texts_.quitCaption : texts_.listCaption; }
    bool allFileEnabled() const { return allFileEnabled_; }
    bool listAreaEnabled() const { return listAreaEnabled_; }
    bool logButtonVisible() const;
    // The rows of the page shown, seven texts each; empty: one empty row.
    const std::vector<std::array<std::u16string, 7>>& gridRows() const { return gridRows_; }
    int page() const { return recordPage_; }
    int pageCount() const { return pageCount_; }
    int pageItems() const { return pageItems_; }
    bool previousEnabled() const { return previousEnabled_; }
    bool nextEnabled() const { return nextEnabled_; }
    bool playEnabled() const { return playEnabled_; }
    bool pauseEnabled() const { return pauseEnabled_; }
    bool stopEnabled() const { return stopEnabled_; }
    bool exportEnabled() const { return exportEnabled_; }
    const std::u16string& modeLine() const { return modeLine_; }  // Label6
    bool modeLineVisible() const { return modeLineVisible_; }
    const std::u16string& statusLine() const { return statusLine_; }  // Label1
    bool statusLineVisible() const { return statusLineVisible_; }
    const Progress& progress() const { return progress_; }
    int playState() const { return playState_; }

    // --- The session, for tests ---
    const std::vector<RecordInfo>& list() const { return list_; }
    const RecordFilter& filter() const { return filter_; }
    const std::u16string& toolPort() const { return toolPort_; }  // empty: none
    bool fileMode() const { return format_ == RecordFormat::Files; }
    const std::filesystem::path& driveRoot() const { return driveRoot_; }
    const RecordInfo& currentRecord() const { return current_; }
    Clock::time_point playEndTime() const { return playEnd_; }
    int driveScanTicks() const { return driveScanTicks_; }
    PlayQueue& queue() { return queue_; }

    // --- RecordTransferClient ---
    std::size_t buildList(std::span<const ToolUnit> units, std::uint8_t format,
                          std::u16string_view probeText) override;
    std::optional<ListRequest> nextCommand() override;
    void playModeEntered() override;
    void playModeLeft() override;
    void playAccepted() override;
    void stopAccepted() override;
    void transferEnded(TransferMode mode, RecordTransferEnd how) override;

    // --- AudioPlayerListener ---
    void audioOpened(std::int64_t lengthMs) override;
    void audioFailed() override;

private:
    enum class Pending : std::uint8_t { None, ListRead, Commands };

    void setTimer(RecordTimer timer, bool on) { timers_[static_cast<std::size_t>(timer)] = on; }
    void showPorts(std::vector<std::u16string> ports);
    void controlsToFilter();
    void filterToControls();
    void queueCommands(std::initializer_list<PlayCommand> commands);
    void showGrid();
    void showQuitPlayMode();
    void showPlayState();
    void waitForDrive();
    void playReady();
    void startFilePlay();
    void scanTick();
    void playTick();
    void commTick();
    // The list index of a grid row of the page shown; none for the header
    // or an empty row.
    std::optional<std::size_t> entryOfRow(int row) const;
    void changed();

    ProgramContext& ctx_;
    CommLog& commLog_;
    Services services_;
    std::function<void()> changed_;
    RecordTexts texts_;

    RecordFilter filter_;
    FilterControls controls_;
    std::u16string toolPort_;
    std::vector<std::u16string> ports_;

    std::array<bool, 4> timers_{};
    Pending pending_ = Pending::None;
    bool quitCaption_ = false;
    bool allFileEnabled_ = true;
    bool listAreaEnabled_ = false;
    bool filling_ = false;

    std::vector<RecordInfo> list_;
    RecordFormat format_ = RecordFormat::Older;
    std::u16string probeText_;
    std::optional<ProbePaths> probes_;
    std::filesystem::path driveRoot_;
    PlayQueue queue_;

    std::vector<std::array<std::u16string, 7>> gridRows_;
    int recordPage_ = 0;
    int pageCount_ = 0;
    int pageItems_ = 0;
    bool previousEnabled_ = false;
    bool nextEnabled_ = false;

    int playState_ = 0;
    RecordInfo current_;
    std::filesystem::path playPath_;
    Clock::time_point playStart_{}, playEnd_{};
    bool playEnabled_ = true, pauseEnabled_ = false, stopEnabled_ = false, exportEnabled_ = false;
    std::u16string modeLine_, statusLine_;
    bool modeLineVisible_ = false, statusLineVisible_ = false;
    Progress progress_;
    int driveScanTicks_ = 0;
};

} // namespace qm
