// The recording window with the real serial transfers against the
// simulated radio over a pseudo-terminal.

#include "radio/link/qt/serial_record_link.h"
#include "recordings/recording_window.h"

#include "program/program_context.h"
#include "program/settings.h"
#include "support/fake_audio_player.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/radio_time_outs.h"
#include "support/scripted_ui.h"
#include "support/simulated_radio.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

// A unit of the older format: 2024-10-20 10:00 plus `minute` minutes.
std::array<std::uint8_t, 32> olderUnit(int minute, std::uint8_t kind = DigiRx, std::uint8_t duration = 30)
{
    // Older layout: byte 0, the low id byte, takes the minute so that the units differ. The
    // duration is in byte 12 and the year 2024 in 14 and 15; month, day, hour and minute follow in
    // 16 to 19, and the kind is in 20.
    std::array<std::uint8_t, 32> d{};
    d[0] = static_cast<std::uint8_t>(minute);
    d[12] = duration;
    d[14] = 0xE8;
    d[15] = 0x07;
    d[16] = 10;
    d[17] = 20;
    d[18] = 10;
    d[19] = static_cast<std::uint8_t>(minute);
    d[20] = kind;
    return d;
}

std::array<std::uint8_t, 32> filesUnit(int minute)
{
    // Files layout: the duration 30 is in byte 4 and the year 2024 in 6 and 7. Month to minute are
    // in 8 to 11 and the kind is in 13, while the id bytes stay 0.
    std::array<std::uint8_t, 32> d{};
    d[4] = 30;
    d[6] = 0xE8;
    d[7] = 0x07;
    d[8] = 10;
    d[9] = 20;
    d[10] = 10;
    d[11] = static_cast<std::uint8_t>(minute);
    d[13] = DigiRx;
    return d;
}

// A frame as the tests name it: its text, or its letter and index.
std::string nameOf(const std::vector<std::uint8_t>& f)
{
    // Text frames such as PROGRAM or END begin with three bytes at or above 'A'. Other frames are
    // named by their letter, V and Z also by the big-endian index in bytes 1 to 4, and byte 5 of a
    // Z frame tells play from stop.
    if (f.size() >= 3 && f[0] >= 'A' && f[1] >= 'A' && f[2] >= 'A')
        return std::string(f.begin(), f.end());
    const auto index = [&f] { return std::to_string(readBigEndian32(Bytes(f).subspan(1, 4))); };
    switch (f[0]) {
    case 'X':
        return "X";
    case 'h':
        return "h";
    case 'V':
        return "V" + index();
    case 'Z':
        return (f[5] ? "play " : "stop ") + index();
    default:
        return "?";
    }
}

class RecordingLinkTest : public ::testing::Test {
protected:
    RecordingLinkTest()
    {
        // The Qt application object is set up before the window and serial link are built.
        test::qtApplication();
        // The window opens the simulated radio's pseudo-terminal, whose path is widened byte by
        // byte into the UTF-16 port setting.
        ctx.settings.user.comPort = std::u16string(radio.portPath().begin(), radio.portPath().end());
        radio.recordings().setDirectory(0, "", {olderUnit(0), olderUnit(1), olderUnit(2)});
        RecordingWindow::Services services;
        services.ui = &ui;
        services.link = &serial;
        services.player = &player;
        services.listPorts = [this] { return std::vector<std::u16string>{ctx.settings.user.comPort}; };
        window = std::make_unique<RecordingWindow>(ctx, commLog, services);
        // The link reports a transfer's progress and end to the window. load runs once the port
        // setting and the radio's directory are in place.
        serial.setClient(*window);
        window->load();
    }

    // The transfer the window starts on its communication timer, to its end.
    void run()
    {
        // The window starts a transfer only from its communication timer, so one tick begins it,
        // and runUntilClosed drives the link until the port closes.
        ASSERT_TRUE(window->timerOn(RecordTimer::Comm));
        window->timerTick(RecordTimer::Comm);
        serial.link().runUntilClosed();
        EXPECT_FALSE(serial.running());
        EXPECT_FALSE(serial.link().isOpen());
    }

    void read()
    {
        window->allFileClicked();
        run();
    }

    std::vector<std::string> framesFrom(std::size_t first) const
    {
        std::vector<std::string> names;
        const auto frames = radio.frames();
        for (std::size_t i = first; i < frames.size(); ++i)
            names.push_back(nameOf(frames[i]));
        return names;
    }

    // Members are built in declaration order, so timeOuts finds radio and serial already built.
    // window, declared last, is destroyed first, before the link and radio it uses.
    test::SimulatedRadio radio;
    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    CommLog commLog;
    test::ScriptedUi ui;
    test::FakeAudioPlayer player;
    SerialRecordLink serial;
    std::unique_ptr<test::RadioTimeOuts> timeOuts = std::make_unique<test::RadioTimeOuts>(radio, serial.link());
    std::unique_ptr<RecordingWindow> window;
};

TEST_F(RecordingLinkTest, ReadsTheOlderFormatAndEntersPlayMode)
{
    read();
    // The older format has no h frame between X and the unit requests.
    EXPECT_EQ(framesFrom(0), (std::vector<std::string>{"PROGRAM", "kindrecord", "X", "V0", "V1", "V2", "recording"}));
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{"Read Completed."}));
    EXPECT_EQ(window->list().size(), 3u);
    EXPECT_EQ(window->allFileCaption(), u"Quit Play Mode");
    EXPECT_TRUE(window->allFileEnabled());
    EXPECT_TRUE(window->listAreaEnabled()) << "radio mode: ready at once";
    EXPECT_TRUE(radio.recordings().playMode());
}

TEST_F(RecordingLinkTest, ReadsTheFilesFormatWithTheRadiosText)
{
    radio.recordings().setDirectory(1, "Ab12Cd34Ef56Gh78", {filesUnit(5), filesUnit(1)});
    read();
    // The files format adds the h frame after X.
    EXPECT_EQ(framesFrom(0), (std::vector<std::string>{"PROGRAM", "kindrecord", "X", "h", "V0", "V1", "recording"}));
    EXPECT_TRUE(window->fileMode());
    ASSERT_EQ(window->list().size(), 2u);
    EXPECT_EQ(window->list()[0].unitIndex, 1) << "time order";
    EXPECT_TRUE(window->timerOn(RecordTimer::ScanDrive)) << "the drive search follows";
}

TEST_F(RecordingLinkTest, NoRecordingsOrAllFilteredOutLeavePlayModeAlone)
{
    radio.recordings().setDirectory(0, "", {});
    read();
    // With no units the read stops after X: no V request and no recording frame follow, so play
    // mode is not entered.
    EXPECT_EQ(framesFrom(0), (std::vector<std::string>{"PROGRAM", "kindrecord", "X"}));
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{"Read Completed."}));
    EXPECT_TRUE(window->gridRows().empty());

    radio.recordings().setDirectory(0, "", {olderUnit(0), olderUnit(1)});
    RecordingWindow::FilterControls c = window->filterControls();
    // Both units are DigiRx, so a DigiTx filter keeps none. They are still requested, but no
    // recording frame follows.
    c.kind = DigiTx;
    window->setFilterControls(c);
    const std::size_t before = radio.frameCount();
    read();
    // Slicing from before leaves out the frames of the first read.
    EXPECT_EQ(framesFrom(before), (std::vector<std::string>{"PROGRAM", "kindrecord", "X", "V0", "V1"}));
    EXPECT_EQ(window->allFileCaption(), u"Get File List");
    EXPECT_FALSE(window->listAreaEnabled());
    EXPECT_FALSE(radio.recordings().playMode());
}

TEST_F(RecordingLinkTest, PlayStopThenPlayInOneTransferAndEnd)
{
    read();
    std::size_t before = radio.frameCount();
    window->playClicked(1);
    run();
    // Row 1 holds unit 0, the earliest entry.
    EXPECT_EQ(framesFrom(before), (std::vector<std::string>{"play 0"}));
    EXPECT_EQ(window->playState(), 1);

    before = radio.frameCount();
    window->playClicked(2);
    run();
    // Switching entries while one plays sends a stop and a play, both carrying the newly chosen
    // entry's index.
    EXPECT_EQ(framesFrom(before), (std::vector<std::string>{"stop 1", "play 1"}));
    EXPECT_EQ(window->playState(), 1);
    EXPECT_EQ(window->currentRecord().unitIndex, 1);

    before = radio.frameCount();
    window->allFileClicked();
    run();
    // In play mode the list button sends END and leaves play mode without adding a message.
    EXPECT_EQ(framesFrom(before), (std::vector<std::string>{"END"}));
    EXPECT_EQ(window->allFileCaption(), u"Get File List");
    EXPECT_FALSE(window->listAreaEnabled());
    EXPECT_FALSE(radio.recordings().playMode());
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{"Read Completed."}));
}

// Each fault: what the user is told, what the radio received, and the
// window idle with its port closed, ready for a next read.
TEST_F(RecordingLinkTest, Faults)
{
    using Fault = test::RecordingFault;
    struct Row {
        const char* what;
        std::function<void(test::SimulatedRadio&)> fault;
        std::vector<std::string> messages;
        std::vector<std::string> frames;
        bool nextRead = true;
    };
    // No answer is retried up to three frames in all. A resend request or a reply for another
    // index repeats the same frame once. A count with bit 31 is asked for three times, while one
    // above 50,000 fails at once. Garbage before the first answer costs one more PROGRAM.
    const std::vector<Row> rows = {
        {"no answer to the connect", [](auto& r) { r.dropReplies(3); }, {"Read Failed."},
         {"PROGRAM", "PROGRAM", "PROGRAM"}},
        {"no answer to a unit", [](auto& r) { r.recordings().addFault({Fault::Silence, 'V', 3}); },
         {"Communication failed!"}, {"PROGRAM", "kindrecord", "X", "V0", "V0", "V0"}},
        {"0Ah: the unit again", [](auto& r) { r.recordings().addFault({Fault::Resend, 'V'}); }, {"Read Completed."},
         {"PROGRAM", "kindrecord", "X", "V0", "V0", "V1", "V2", "recording"}},
        {"0Ah three times", [](auto& r) { r.recordings().addFault({Fault::Resend, 'k', 3}); }, {"Communication failed!"},
         {"PROGRAM", "kindrecord", "kindrecord", "kindrecord"}},
        {"0Bh: busy playing", [](auto& r) { r.recordings().addFault({Fault::Playing, 'X'}); }, {"Is Playing!"},
         {"PROGRAM", "kindrecord", "X"}},
        {"a unit for another index", [](auto& r) { r.recordings().addFault({Fault::OtherIndex, 'V'}); },
         {"Read Completed."}, {"PROGRAM", "kindrecord", "X", "V0", "V0", "V1", "V2", "recording"}},
        {"a count with bit 31", [](auto& r) { r.recordings().announce(0x80000001); }, {"Read Failed."},
         {"PROGRAM", "kindrecord", "X", "X", "X"}},
        {"a count above 50,000", [](auto& r) { r.recordings().announce(50001); }, {"Read Failed."},
         {"PROGRAM", "kindrecord", "X"}},
        {"garbage before the answer", [](auto& r) { r.sendGarbage({0x55, 0x00, 0x41}); }, {"Read Completed."},
         {"PROGRAM", "PROGRAM", "kindrecord", "X", "V0", "V1", "V2", "recording"}},
        {"hang-up", [](auto& r) { r.hangUpAfter(3); }, {"Communication failed!"},
         {"PROGRAM", "kindrecord", "X", "V0"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row gets a fresh radio, so faults and frames do not carry over. The port setting,
        // the time-outs and the saved comPort all move to it, and load makes the window take up
        // the new port.
        test::SimulatedRadio faulty;
        faulty.recordings().setDirectory(0, "", {olderUnit(0), olderUnit(1), olderUnit(2)});
        ctx.settings.user.comPort = std::u16string(faulty.portPath().begin(), faulty.portPath().end());
        timeOuts = std::make_unique<test::RadioTimeOuts>(faulty, serial.link());
        writeSetupText(ctx, "comPort", ctx.settings.user.comPort);
        window->load();
        row.fault(faulty);
        // Cleared so that ui.texts holds only this row's messages.
        ui.messages.clear();
        window->allFileClicked();
        run();
        EXPECT_EQ(ui.texts(), row.messages);
        EXPECT_EQ(window->allFileEnabled(), true);
        EXPECT_FALSE(serial.link().isOpen());
        std::vector<std::string> frames;
        for (const auto& f : faulty.frames())
            frames.push_back(nameOf(f));
        EXPECT_EQ(frames, row.frames);
        // Only a failed read leaves the list area off and the button on Get File List; a completed
        // read is in play mode.
        if (row.messages.front() != "Read Completed.") {
            EXPECT_FALSE(window->listAreaEnabled());
            EXPECT_EQ(window->allFileCaption(), u"Get File List");
        }
        if (!row.nextRead)
            continue;
        // The count goes back to 3 after rows that announced another count. A radio left in play
        // mode by a completed read is taken out of it before the second read, which checks that
        // the window reads again.
        faulty.recordings().announce(3);
        if (faulty.recordings().playMode()) {
            window->allFileClicked();  // leave play mode first
            run();
        }
        ui.messages.clear();
        window->allFileClicked();
        run();
        EXPECT_EQ(ui.texts(), (std::vector<std::string>{"Read Completed."}));
        EXPECT_EQ(window->list().size(), 3u);
        window->allFileClicked();  // out of play mode for the next row
        run();
        EXPECT_EQ(window->allFileCaption(), u"Get File List");
    }
}

} // namespace
} // namespace qm
