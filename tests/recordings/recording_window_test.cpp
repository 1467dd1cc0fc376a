/*
 * Exercises RecordingWindow with every outside service replaced. FakeLink records the transfers
 * the window starts, ScriptedUi collects messages and answers file dialogs, and FakeAudioPlayer
 * stands in for playback. The port list, drive candidates and clock come from fixture members that
 * tests change between calls. A transfer runs by hand: a Comm timer tick starts it, the test calls
 * the window's client side, clears isRunning and reports the end through transferEnded, in that
 * order. FileModeTest adds drives on disk for the files format, where playback and export use the
 * player and file copies.
 */
#include "recordings/recording_window.h"

#include "program/language.h"
#include "program/program_context.h"
#include "program/settings.h"
#include "radio/link/frames.h"
#include "support/fake_audio_player.h"
#include "support/program_folder.h"
#include "support/pseudo_terminal.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

namespace qm {
namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

// The transfers as the window starts them, without a radio: the test
// plays the transfer's part through the window's client side.
class FakeLink : public RecordLink {
public:
    // Every call is recorded as text in order, for the tests to compare.
    std::vector<std::string> calls;
    PortProblem problem = PortProblem::None;
    bool isRunning = false;

    PortProblem startListRead(std::u16string_view port) override
    {
        calls.push_back("read " + std::string(port.begin(), port.end()));
        // A transfer counts as running only when the chosen problem is None.
        isRunning = problem == PortProblem::None;
        return problem;
    }
    void connect() override { calls.push_back("connect"); }
    PortProblem startCommands(std::u16string_view) override
    {
        calls.push_back("commands");
        isRunning = problem == PortProblem::None;
        return problem;
    }
    bool running() const override { return isRunning; }
    void cancel() override
    {
        calls.push_back("cancel");
        isRunning = false;
    }
};

// A unit of 2024-10-20, 10:00 plus `minute` minutes, in either layout.
ToolUnit unit(std::int32_t index, int minute, std::uint8_t kind = DigiRx, std::uint16_t duration = 30,
                   bool files = false)
{
    ToolUnit u;
    u.index = index;
    u.data[0] = static_cast<std::uint8_t>(index);
    // The same fields sit at offset 4 in the files layout and 12 in the older one. Byte 0 takes
    // the low byte of index as the id, minutes of 60 or more roll into the hour, and call type 1
    // shows in the grid as Group.
    const std::size_t at = files ? 4 : 12;  // duration, year, month, day, hour, minute
    u.data[at] = static_cast<std::uint8_t>(duration);
    u.data[at + 2] = 0xE8;
    u.data[at + 3] = 0x07;
    u.data[at + 4] = 10;
    u.data[at + 5] = 20;
    u.data[at + 6] = static_cast<std::uint8_t>(10 + minute / 60);
    u.data[at + 7] = static_cast<std::uint8_t>(minute % 60);
    u.data[files ? 13 : 20] = kind;
    u.data[files ? 14 : 21] = 1;
    return u;
}

std::vector<ToolUnit> units(int count, bool files = false)
{
    // Unit i starts at minute i, so time order equals index order.
    std::vector<ToolUnit> list;
    for (int i = 0; i < count; ++i)
        list.push_back(unit(i, i, DigiRx, 30, files));
    return list;
}

class RecordingWindowTest : public ::testing::Test {
protected:
    RecordingWindowTest()
    {
        ctx.settings.user.comPort = u"/dev/ttyUSB1";
    }

    RecordingWindow& open()
    {
        // Each call builds a new window on the same context and fakes and replaces the previous
        // one, so tests can reopen after changing settings or ports.
        RecordingWindow::Services services;
        services.ui = &ui;
        services.link = &link;
        services.player = &player;
        services.listPorts = [this] { return ports; };
        services.driveCandidates = [this] { return drives; };
        services.now = [this] { return now; };
        window = std::make_unique<RecordingWindow>(ctx, commLog, services);
        window->load();
        return *window;
    }

    // A list read of these units in a format, as the transfer runs it.
    void read(const std::vector<ToolUnit>& directory, std::uint8_t format,
              std::u16string_view probeText = u"Ab12Cd34Ef56Gh78")
    {
        // This follows a real read: the click, then the Comm tick that starts the transfer, then
        // buildList. Play mode is entered only when buildList returns more than 0, and the link
        // stops running before transferEnded is called.
        window->allFileClicked();
        window->timerTick(RecordTimer::Comm);
        if (window->buildList(directory, format, probeText) > 0)
            window->playModeEntered();
        link.isRunning = false;
        window->transferEnded(TransferMode::Read, RecordTransferEnd::ReadCompleted);
    }

    // The play transfer sends what the window queued; the radio accepts
    // each command.
    std::vector<std::string> sendQueued()
    {
        // The Comm tick starts the commands transfer. Each queued Z frame is accepted at once,
        // with byte 5 nonzero for a play, and any other frame counts as the end of play mode.
        window->timerTick(RecordTimer::Comm);
        std::vector<std::string> sent;
        while (const auto command = window->nextCommand()) {
            const Bytes f = command->frame();
            if (f[0] == 'Z') {
                const std::string unit = std::to_string(readBigEndian32(f.subspan(1, 4)));
                sent.push_back((f[5] ? "play " : "stop ") + unit);
                f[5] ? window->playAccepted() : window->stopAccepted();
            } else {
                sent.push_back("end");
                window->playModeLeft();
            }
        }
        link.isRunning = false;
        window->transferEnded(TransferMode::Write, RecordTransferEnd::CommandsSent);
        return sent;
    }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    CommLog commLog;
    test::ScriptedUi ui;
    FakeLink link;
    test::FakeAudioPlayer player;
    std::vector<std::u16string> ports{u"/dev/ttyQM0", u"/dev/ttyUSB1"};
    std::vector<fs::path> drives;
    // A fixed clock that the play tests move forward and back.
    system_clock::time_point now = system_clock::time_point{} + hours{24 * 365 * 50};
    std::unique_ptr<RecordingWindow> window;
};

TEST_F(RecordingWindowTest, FirstOpeningShowsTheStartValuesAndTheSavedPort)
{
    RecordingWindow& w = open();
    EXPECT_EQ(w.ports(), ports);
    EXPECT_EQ(w.toolPort(), u"/dev/ttyUSB1");
    // Before anything is saved, the bounds are 1 to 999999 for both pairs, the kind item is 5 and
    // the call type item is 2.
    EXPECT_EQ(w.filterControls().bounds, (std::array<std::u16string, 4>{u"1", u"999999", u"1", u"999999"}));
    EXPECT_EQ(w.filterControls().kind, 5);
    EXPECT_EQ(w.filterControls().callType, 2);
    EXPECT_FALSE(w.listAreaEnabled());
    EXPECT_TRUE(w.timerOn(RecordTimer::PortRefresh));
    EXPECT_EQ(w.allFileCaption(), u"Get File List");

    w.choosePort(u"/dev/ttyQM0");
    // A chosen port goes both to the setup file and to the live settings.
    EXPECT_EQ(readSetupText(ctx, "comPort"), u"/dev/ttyQM0");
    EXPECT_EQ(ctx.settings.user.comPort, u"/dev/ttyQM0");

    ports = {u"/dev/ttyACM0"};
    w.timerTick(RecordTimer::PortRefresh);
    EXPECT_EQ(w.ports(), ports);
    EXPECT_EQ(w.toolPort(), u"/dev/ttyACM0") << "a port that went away: the first";
}

TEST_F(RecordingWindowTest, SavedChoicesAndPortsAtLoad)
{
    writeSetupText(ctx, "RecKind", u"9");
    writeSetupText(ctx, "RecAttr", u"1");
    writeSetupText(ctx, "comPort", u"/dev/gone");
    RecordingWindow& w = open();
    EXPECT_EQ(w.filterControls().kind, 0) << "a saved kind of 9 selects the first item";
    EXPECT_EQ(w.filterControls().callType, 1);
    EXPECT_EQ(w.toolPort(), u"/dev/ttyQM0") << "a saved port that is gone: the first";

    ports.clear();
    RecordingWindow& none = open();
    EXPECT_EQ(none.toolPort(), u"");

    // A saved device the list leaves out stays while it is there, also
    // when the list changes.
    const test::PseudoTerminal pty;
    writeSetupText(ctx, "comPort", pty.path());
    RecordingWindow& unlisted = open();
    EXPECT_EQ(unlisted.toolPort(), pty.path());
    ports = {u"/dev/ttyACM0"};
    unlisted.timerTick(RecordTimer::PortRefresh);
    EXPECT_EQ(unlisted.toolPort(), pty.path());
}

// The window speaks the program's language where it can: Chinese with the
// program in simplified Chinese, English otherwise, whatever the edition.
TEST_F(RecordingWindowTest, SpeaksTheProgramsLanguageFromTheFirstStart)
{
    struct Case {
        std::string systemLcid;
        std::optional<std::string> countryData;  // none: no edition file, as at a first start
        std::u16string listCaption, digiRx;
    };
    const Case cases[] = {
        {"409", std::nullopt, u"Get File List", u"Digi RX"},
        {"409", "Soft_China\r\n", u"Get File List", u"Digi RX"},
        {"804", std::nullopt, u"获取录音列表", u"数字接收"},
        {"804", "Soft_China\r\n", u"获取录音列表", u"数字接收"},
        {"407", std::nullopt, u"Get File List", u"Digi RX"},
        {"404", std::nullopt, u"Get File List", u"Digi RX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.systemLcid + " " + c.countryData.value_or("(no edition file)"));
        // Each case starts from no edition file and an empty edition code, as at a first start,
        // and writes the file only when the case has one. readEditionCode thus sees only this
        // case's state.
        fs::remove(editionFilePath(ctx));
        if (c.countryData)
            std::ofstream(editionFilePath(ctx), std::ios::binary) << *c.countryData;
        ctx.settings.editionCode.clear();
        readEditionCode(ctx);
        SystemProfile system;
        system.systemLcidText = c.systemLcid;
        useSystemProfile(ctx, system);
        // Only the "804" system gives Chinese texts, with or without the edition file, and opening
        // the window leaves the language choice as it was.
        chooseStartLanguage(ctx);
        const LanguageChoice before = ctx.settings.language;

        RecordingWindow& w = open();
        EXPECT_EQ(w.allFileCaption(), c.listCaption);
        EXPECT_EQ(w.texts().kinds[1], c.digiRx);
        EXPECT_EQ(ctx.settings.language, before);
    }
}

TEST_F(RecordingWindowTest, FilterBoxes)
{
    const std::pair<char16_t, FilterKey> keys[] = {
        {u'5', FilterKey::Pass},         {u'a', FilterKey::Swallow}, {u'-', FilterKey::Swallow},
        {u'\b', FilterKey::Pass},        {u'\r', FilterKey::NextControl}, {u'é', FilterKey::Swallow},
    };
    // Digits and backspace pass and Enter moves on. Any other character, including a minus sign
    // and a non-ASCII letter, is swallowed.
    for (const auto& [key, effect] : keys)
        EXPECT_EQ(RecordingWindow::filterKey(key), effect) << int(key);

    RecordingWindow& w = open();
    RecordingWindow::FilterControls c = w.filterControls();
    c.bounds = {u"500", u"20", u"", u""};
    w.setFilterControls(c);
    // Bounds out of order are swapped, so 500 and 20 become 20 and 500. An empty low bound gets 0
    // and an empty high bound gets 999999.
    w.normaliseBounds();
    EXPECT_EQ(w.filterControls().bounds, (std::array<std::u16string, 4>{u"20", u"500", u"0", u"999999"}));
}

TEST_F(RecordingWindowTest, ListReadSavesTheFilterAndPagesTheList)
{
    RecordingWindow& w = open();
    RecordingWindow::FilterControls c = w.filterControls();
    c.callId = u"  12 ";
    c.kind = 1;
    w.setFilterControls(c);
    w.allFileClicked();
    EXPECT_EQ(link.calls, (std::vector<std::string>{"read /dev/ttyUSB1"}));
    EXPECT_FALSE(w.allFileEnabled());
    EXPECT_FALSE(w.timerOn(RecordTimer::PortRefresh));
    // The filter is saved when the read starts, with the spaces trimmed from CallID.
    EXPECT_EQ(readSetupText(ctx, "CallID"), u"12");
    EXPECT_EQ(readSetupText(ctx, "RecKind"), u"1");
}

TEST_F(RecordingWindowTest, PagesOfTheList)
{
    struct Case {
        int count;
        int pages;
        int lastRows;
    };
    // Fifty rows to a page: 51 entries make two pages with one row on the last, and 101 make
    // three. showPage(7) past the end lands on the last page.
    for (const Case& cs : {Case{50, 1, 50}, Case{51, 2, 1}, Case{100, 2, 50}, Case{101, 3, 1}}) {
        RecordingWindow& pw = open();
        read(units(cs.count), 0);
        EXPECT_EQ(pw.pageCount(), cs.pages) << cs.count;
        EXPECT_EQ(pw.gridRows().size(), cs.pages == 1 ? cs.lastRows : 50u) << cs.count;
        EXPECT_FALSE(pw.previousEnabled());
        pw.showPage(7);
        EXPECT_EQ(pw.page(), cs.pages - 1);
        EXPECT_EQ(pw.gridRows().size(), static_cast<std::size_t>(cs.lastRows)) << cs.count;
        EXPECT_FALSE(pw.nextEnabled());
        EXPECT_EQ(pw.previousEnabled(), cs.pages > 1);
    }
    // window now holds the 101-entry list. Its last entry is unit 100 at minute 100, that is
    // 11:40, with a 30-second duration and call type 1 shown as Group.
    const auto& row = window->gridRows().back();
    EXPECT_EQ(row, (std::array<std::u16string, 7>{u"101", u"101", u"0:00:30", u"2024-10-20 11:40:00", u"Digi RX",
                                                   u"Group", u"0"}));
    EXPECT_EQ(ui.texts().back(), "Read Completed.");
}

TEST_F(RecordingWindowTest, ReadEndings)
{
    RecordingWindow& w = open();
    link.problem = PortProblem::NotFound;
    w.allFileClicked();
    // A port that does not open is reported at once with a message beginning with this text, and
    // the Comm timer is not on.
    EXPECT_EQ(ui.texts().back().rfind("Cannot Open Communication Port.", 0), 0u);
    EXPECT_TRUE(w.allFileEnabled());
    EXPECT_FALSE(w.timerOn(RecordTimer::Comm));

    link.problem = PortProblem::None;
    const std::pair<RecordTransferEnd, const char*> failures[] = {
        {RecordTransferEnd::ReadFailed, "Read Failed."},
        {RecordTransferEnd::CommunicationFailed, "Communication failed!"},
        {RecordTransferEnd::RadioBusy, "Is Playing!"},
    };
    for (const auto& [how, text] : failures) {
        w.allFileClicked();
        w.timerTick(RecordTimer::Comm);
        w.transferEnded(TransferMode::Read, how);
        EXPECT_EQ(ui.texts().back(), text);
        EXPECT_TRUE(w.allFileEnabled()) << "idle again";
        EXPECT_FALSE(w.listAreaEnabled());
        EXPECT_EQ(w.allFileCaption(), u"Get File List");
        EXPECT_TRUE(w.timerOn(RecordTimer::PortRefresh));
    }

    read({}, 0);
    EXPECT_TRUE(w.gridRows().empty());
    EXPECT_FALSE(w.listAreaEnabled()) << "no recordings: no playback";
    EXPECT_EQ(w.allFileCaption(), u"Get File List");
}

TEST_F(RecordingWindowTest, PlayOnTheRadio)
{
    RecordingWindow& w = open();
    // Unit 258 keeps only its low byte, 2, in byte 0. The mode line therefore shows Rec ID:2,
    // while the play frame carries the full index 258.
    std::vector<ToolUnit> directory = {unit(258, 0, DigiRx, 5), unit(3, 1, AnaRx, 30)};
    read(directory, 0);
    ASSERT_TRUE(w.listAreaEnabled());
    EXPECT_EQ(w.allFileCaption(), u"Quit Play Mode");
    EXPECT_FALSE(w.exportEnabled());

    w.playClicked(3);
    EXPECT_FALSE(w.timerOn(RecordTimer::Comm)) << "an empty row plays nothing";
    w.playClicked(1);
    EXPECT_EQ(sendQueued(), (std::vector<std::string>{"play 258"}));
    EXPECT_EQ(w.playState(), 1);
    EXPECT_FALSE(w.pauseEnabled()) << "never on the radio";
    EXPECT_EQ(w.modeLine(), u"Rec ID:2    Duration[s]:5");

    // Progress counts whole seconds since play began on the radio, so two seconds give 2.
    now += seconds{2};
    w.timerTick(RecordTimer::Play);
    EXPECT_EQ(w.progress().value, 2);
    now -= seconds{10};
    w.timerTick(RecordTimer::Play);
    EXPECT_EQ(w.progress().value, 2) << "a clock gone back leaves the value";

    // The switch sends stop and play with the new index 3, and the end time becomes now plus its
    // 30-second duration. A Play tick past that end returns to idle and stops the timer.
    w.playClicked(2);
    EXPECT_EQ(sendQueued(), (std::vector<std::string>{"stop 3", "play 3"}));
    EXPECT_EQ(w.playEndTime(), now + seconds{30});
    now += seconds{31};
    w.timerTick(RecordTimer::Play);
    EXPECT_EQ(w.playState(), 0);
    EXPECT_FALSE(w.timerOn(RecordTimer::Play));

    w.playClicked(1);
    sendQueued();
    w.stopClicked();
    // The stop names the entry that is playing, 258.
    EXPECT_EQ(sendQueued(), (std::vector<std::string>{"stop 258"}));
    EXPECT_TRUE(w.listAreaEnabled()) << "a stop keeps play mode";

    w.allFileClicked();
    // Leaving play mode goes through the queue as an end command.
    EXPECT_EQ(sendQueued(), (std::vector<std::string>{"end"}));
    EXPECT_EQ(w.allFileCaption(), u"Get File List");
    EXPECT_FALSE(w.listAreaEnabled());
}

TEST_F(RecordingWindowTest, CommandQueuedDuringAPlayTransferGoesOutInIt)
{
    RecordingWindow& w = open();
    read(units(3), 0);
    w.playClicked(1);
    w.timerTick(RecordTimer::Comm);
    ASSERT_EQ(link.calls.back(), "commands");
    ASSERT_TRUE(w.nextCommand());
    w.playAccepted();
    w.stopClicked();
    w.timerTick(RecordTimer::Comm);
    EXPECT_EQ(link.calls.back(), "commands") << "no second transfer";
    EXPECT_EQ(std::count(link.calls.begin(), link.calls.end(), "commands"), 1);
    const auto next = w.nextCommand();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->frame()[5], 0) << "the stop goes out in the running transfer";

    // Nine further plays are queued before the list button is clicked.
    for (int i = 0; i < 9; ++i)
        w.queue().add(PlayCommand::Play);
    w.allFileClicked();
    EXPECT_EQ(w.allFileCaption(), u"Get File List") << "End cannot be queued: play mode left";
}

class FileModeTest : public RecordingWindowTest {
protected:
    void SetUp() override
    {
        // This drive candidate lacks the radio's files, so the drive search goes on until
        // makeRadioDrive adds one.
        fs::create_directories(folder / "media/usb");
        drives = {folder / "media/usb"};
    }
    fs::path makeRadioDrive()
    {
        const fs::path root = folder / "media/radio";
        // The SRNMB folder holds four files whose names pair a digit with a four-character piece
        // of the default probe text given to read().
        for (const char* probe : {"1Ab12", "2Cd34", "3Ef56", "4Gh78"}) {
            fs::create_directories(root / "SRNMB");
            std::ofstream(root / "SRNMB" / (std::string(probe) + ".mp3")) << "x";
        }
        drives.push_back(root);
        return root;
    }
};

TEST_F(FileModeTest, DriveSearchTimesOutOnThe601stTick)
{
    RecordingWindow& w = open();
    read(units(2, true), 1);
    EXPECT_TRUE(w.timerOn(RecordTimer::ScanDrive));
    EXPECT_TRUE(w.statusLineVisible());
    EXPECT_EQ(w.statusLine(), u"Waitting To Find MP3 Data.");
    // The drive search gives up only on tick 601. After 600 fruitless ticks the timer is still on
    // and progress is still 0.
    for (int i = 0; i < 600; ++i)
        w.timerTick(RecordTimer::ScanDrive);
    EXPECT_TRUE(w.timerOn(RecordTimer::ScanDrive));
    EXPECT_EQ(w.progress().value, 0);
    w.timerTick(RecordTimer::ScanDrive);
    EXPECT_FALSE(w.timerOn(RecordTimer::ScanDrive));
    EXPECT_EQ(w.statusLine(), u"Time Out---No Find MP3 Data.");
    EXPECT_FALSE(w.listAreaEnabled());
}

TEST_F(FileModeTest, PlayPauseResumeAndEnd)
{
    RecordingWindow& w = open();
    read(units(2, true), 1);
    // The first tick finds no radio drive. The tick after makeRadioDrive finds it, enables export
    // and hides the status line.
    w.timerTick(RecordTimer::ScanDrive);
    const fs::path root = makeRadioDrive();
    w.timerTick(RecordTimer::ScanDrive);
    ASSERT_TRUE(w.listAreaEnabled());
    EXPECT_EQ(w.driveRoot(), root);
    EXPECT_TRUE(w.exportEnabled());
    EXPECT_FALSE(w.statusLineVisible());

    // The file the window opens for the first entry. player.lengths knows only this file, and the
    // second entry's file is not on the drive, so playing that entry gives the duration error.
    const fs::path file = root / "24AKR" / "100000.mp3";
    player.lengths[file] = 4000;
    w.playClicked(1);
    EXPECT_EQ(player.calls, (std::vector<std::string>{"open " + file.string(), "play 0"}));
    EXPECT_TRUE(w.pauseEnabled());
    EXPECT_EQ(w.progress().max, 4000);
    player.position = 1500;
    w.timerTick(RecordTimer::Play);
    // Pausing keeps the position 1500 and stops the Play timer, and the next play resumes from
    // there.
    w.pauseClicked();
    EXPECT_EQ(w.playState(), 2);
    EXPECT_FALSE(w.timerOn(RecordTimer::Play));
    w.playClicked(1);
    EXPECT_EQ(player.calls.back(), "play 1500") << "resumes where it paused";
    player.position = 4000;
    // Reaching the length 4000 stops the player and resets progress to 0.
    w.timerTick(RecordTimer::Play);
    EXPECT_EQ(player.calls.back(), "stop");
    EXPECT_EQ(w.playState(), 0);
    EXPECT_EQ(w.progress().value, 0);

    w.playClicked(2);
    EXPECT_EQ(ui.texts().back(), "Get File Duration Error!") << "a file that does not open";
    EXPECT_EQ(w.playState(), 0);

    w.playClicked(1);
    // With ended set, a Play tick ends playback although position 100 is short of 4000.
    player.ended = true;
    player.position = 100;
    w.timerTick(RecordTimer::Play);
    EXPECT_EQ(w.playState(), 0) << "playback that stopped by itself";

    player.ended = false;
    w.playClicked(1);
    w.gridDoubleClicked(0);
    EXPECT_EQ(w.playState(), 1) << "the header row does nothing";
    // Closing the window stops the player and cancels the link.
    w.closing();
    EXPECT_EQ(player.calls.back(), "stop");
    EXPECT_EQ(link.calls.back(), "cancel");
}

TEST_F(FileModeTest, ExportOneAndAll)
{
    RecordingWindow& w = open();
    std::vector<ToolUnit> directory = {unit(0, 0, DigiRx, 30, true), unit(1, 0, DigiRx, 30, true),
                                            unit(2, 1, DigiRx, 30, true)};
    read(directory, 1);
    const fs::path root = makeRadioDrive();
    w.timerTick(RecordTimer::ScanDrive);
    // Only the first entry's file is put on the drive.
    fs::create_directories(root / "24AKR");
    std::ofstream(root / "24AKR" / "100000.mp3") << "first";

    // Row 0 is the header row, which is reported as invalid.
    w.exportClicked(0);
    EXPECT_EQ(ui.texts().back(), "Invalid Record File!");
    // ui.files answers the file dialog, and nullopt cancels it.
    ui.files = {std::nullopt};
    const std::size_t shown = ui.messages.size();
    w.exportClicked(1);
    EXPECT_EQ(ui.messages.size(), shown) << "cancelled: nothing copied, nothing said";

    const fs::path out = folder / "out";
    fs::create_directories(out);
    ui.files = {out / "one.mp3"};
    w.exportClicked(1);
    EXPECT_EQ(ui.messages.size(), shown);
    EXPECT_TRUE(fs::exists(out / "one.mp3"));

    ui.files = {out};
    // Export all names each file by start time and RX. Two entries share 10:00:00, so the second
    // name gets _2, and the third entry, whose file is missing, yields a single Export error!
    // message.
    w.exportAllClicked();
    EXPECT_TRUE(fs::exists(out / "2024-10-20_10-00-00_RX.mp3"));
    EXPECT_TRUE(fs::exists(out / "2024-10-20_10-00-00_RX_2.mp3"));
    EXPECT_EQ(ui.texts().back(), "Export error!") << "the third file is missing on the drive";
    EXPECT_EQ(ui.messages.size(), shown + 1);

    ui.files = {std::nullopt};
    // A cancelled folder choice copies nothing and adds no message.
    w.exportAllClicked();
    EXPECT_EQ(ui.messages.size(), shown + 1);
}

} // namespace
} // namespace qm
