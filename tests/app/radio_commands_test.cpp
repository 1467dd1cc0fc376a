// Program > Read, Program > Write and the radio-information read, run
// through the real serial link against the simulated radio over a
// pseudo-terminal, with the scripted user interface and windows.

#include "app/radio_commands.h"

#include "files/change_detection.h"
#include "platform/utf8.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "radio/image/radio_areas.h"
#include "radio/link/qt/serial_link.h"
#include "radio/link/radio_memory_map.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/radio_code_plug.h"
#include "support/radio_round_trip.h"
#include "support/scripted_transfer_windows.h"
#include "support/link_fault_row.h"
#include "support/radio_time_outs.h"
#include "support/scripted_ui.h"
#include "support/shown_texts.h"
#include "support/simulated_radio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

namespace qm {
namespace {

// Runs RadioCommands end to end: TestProgram bundles a program state, a real SerialLink, and
// scripted message boxes and transfer windows, and points the port at a SimulatedRadio whose
// memory is loaded from a code plug. A test sets the answers the message boxes will give, runs
// read, write or readRadioInfo, and checks the messages shown by language key, the radio's frames
// and memory, and the program's data. UserState copies what the user had, so fault tests can show
// a failed transfer changed none of it, and the secret helpers search the log, messages and
// written files for every form of a password or key.
std::u16string pathOf(const test::SimulatedRadio& radio) { return fromUtf8(radio.portPath()); }

// A code plug the write checks accept: channels, a radio ID, a contact and
// a zone in use.
void smallCodePlug(DataSet& d, std::u16string_view stem)
{
    // Forty channels named after the stem and their 1-based number, 0.025 apart from 430.0: with
    // the stem Radio, index 0 is Radio 1 at 430.0 and index 1 is Radio 2 at 430.025.
    for (int i = 0; i < 40; ++i) {
        ChannelData& c = d.Channels[i];
        c.ID = static_cast<std::int16_t>(i + 1);
        c.Valid = 1;
        c.RX_Fre = 430.0 + i * 0.025;
        c.Name.assign(std::u16string(stem) + fromUtf8(std::to_string(i + 1)));
    }
    // The radio ID and zone carry the stem too, so a read result can be told from the working data
    // by name.
    d.RadioIDs[0].Valid = 1;
    d.RadioIDs[0].Code = 4601234;
    d.RadioIDs[0].Name.assign(stem);
    ZoneData& z = d.Zones[0];
    z.Valid = 1;
    z.CHs = 3;
    z.CH_Index[0] = 0;
    z.CH_Index[1] = 1;
    z.CH_Index[2] = 2;
    z.ZoneName.assign(stem);
}

// An address book entry behind a gap, which a write packs to the front.
void addressBookGap(DataSet& d, std::u16string_view name)
{
    // Indexes 0 to 4 stay empty in front of this entry; a write that succeeds leaves it at index 0
    // of the working data, and a failed one leaves it at index 5.
    CBData& entry = d.AddressBook[5];
    entry.Valid = 1;
    entry.Num = 3;
    entry.CallID.assign(u"123");
    entry.CBName.assign(name);
}

// One program: its data, its port, its user interface and windows, and the
// radio commands on them.
struct TestProgram {
    TestProgram()
    {
        initAllData(ctx);
        // With editionFlag false the commands ask for the objects to transfer, and the scripted
        // window answers with the choice {0, 1}.
        ctx.settings.editionFlag = false;  // the object choice is asked
        windows.objects = TransferObjSel{0, 1};
    }

    void useRadio(test::SimulatedRadio& radio)
    {
        // Called again whenever a test brings in a new radio: the port setting follows the radio's
        // pseudo-terminal, and the time-outs are remade for this radio and port.
        ctx.settings.user.comPort = pathOf(radio);
        timeOuts = std::make_unique<test::RadioTimeOuts>(radio, port);
    }

    // The command with the answers its message boxes get.
    void read(std::initializer_list<Answer> answers)
    {
        // The message boxes take the answers in order; the first goes to the question the command
        // asks before it starts.
        ui.answers = answers;
        commands.read();
    }
    void write(std::initializer_list<Answer> answers)
    {
        ui.answers = answers;
        commands.write();
    }
    // The radio-information read, until it has ended.
    void readRadioInfo()
    {
        commands.readRadioInfo();
        // The command returns before the exchange has ended, so the port is run until it closes
        // before anything is checked.
        port.runUntilClosed();
    }

    // Expected messages come from the language file by key, not from literal strings, so they
    // follow the shipped texts.
    std::u16string text(int key) const { return getLangText(ctx, LangKey::fromTag(key)); }
    std::vector<std::u16string> texts(std::initializer_list<int> keys) const
    {
        std::vector<std::u16string> out;
        for (int key : keys)
            out.push_back(text(key));
        return out;
    }
    // Only the message texts, in the order shown, to compare with texts() of the expected keys.
    std::vector<std::u16string> shown() const
    {
        std::vector<std::u16string> out;
        for (const auto& m : ui.messages)
            out.push_back(m.text);
        return out;
    }
    // Compares the working data with its file snapshot; a read that succeeds replaces both, so
    // this is false right after it.
    bool modified() { return isDataModified(*ctx.working, *ctx.fileImage); }

    // Members are built in this order, so the Qt application, the folder and the state exist
    // before the port and the commands that use them; ctx is a reference into state.
    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramState state{dir.path(), dir.config()};
    ProgramContext& ctx = state.ctx;
    SerialLink port;
    std::unique_ptr<test::RadioTimeOuts> timeOuts;
    test::ScriptedUi ui;
    test::ScriptedTransferWindows windows;
    bool dataChanged = false;
    bool saveSucceeds = true;
    int saves = 0;
    int listRefreshes = 0;
    // The three callbacks tell whether the data has unsaved changes, run a save that counts itself
    // and returns saveSucceeds, and count list refreshes.
    RadioCommands commands{state, ui, windows, port,
                           {[this] { return dataChanged; },
                            [this] {
                                ++saves;
                                return saveSucceeds;
                            },
                            [this] { ++listRefreshes; }}};
};

// What the user had before a transfer: the data and its snapshot, band,
// model, version and file name.
struct UserState {
    // Copies both data sets into objects of their own, so later changes to the context leave the
    // copy as it was.
    explicit UserState(const ProgramContext& ctx)
        : working(std::make_unique<DataSet>(*ctx.working)),
          fileImage(std::make_unique<DataSet>(*ctx.fileImage)),
          band(ctx.band),
          version(ctx.run.hardwareVersionText),
          fileName(ctx.curFileName),
          noFileName(ctx.noFileName)
    {
    }

    void expectKeptIn(const ProgramContext& ctx) const
    {
        // dataSetDifferences names each differing field, so a failure shows what changed rather
        // than a bare inequality.
        EXPECT_EQ(test::dataSetDifferences(*working, *ctx.working), std::vector<std::string>{});
        EXPECT_EQ(test::dataSetDifferences(*fileImage, *ctx.fileImage), std::vector<std::string>{});
        EXPECT_EQ(ctx.band.BandCode, band.BandCode);
        EXPECT_EQ(ctx.band.BandText, band.BandText);
        EXPECT_EQ(ctx.band.ModelName, band.ModelName);
        EXPECT_EQ(ctx.run.hardwareVersionText, version);
        EXPECT_EQ(ctx.curFileName, fileName);
        EXPECT_EQ(ctx.noFileName, noFileName);
    }

    std::unique_ptr<DataSet> working;
    std::unique_ptr<DataSet> fileImage;
    BandState band;
    std::u16string version;
    std::u16string fileName;
    bool noFileName;
};

class RadioCommandsTest : public ::testing::Test {
protected:
    RadioCommandsTest()
    {
        // The radio gets a plug named Radio and the working data one named Mine, so every check
        // can tell which side a value came from.
        program.useRadio(*radio);
        auto radioData = std::make_unique<DataSet>(*program.ctx.working);
        smallCodePlug(*radioData, u"Radio ");
        test::loadRadio(*radio, program.ctx, *radioData);
        smallCodePlug(*program.ctx.working, u"Mine ");
    }

    // radio is declared before program, so it is built first and destroyed last, after the port
    // that talks to it.
    std::unique_ptr<test::SimulatedRadio> radio = std::make_unique<test::SimulatedRadio>();
    TestProgram program;
};

// ---- reads and writes that succeed ----

TEST_F(RadioCommandsTest, ReadTakesTheRadiosCodePlugAsNewUnsavedData)
{
    // Band 32 lets the read be seen taking over the radio's band code, band text and version.
    radio->setIdentity("K414T", 32, "V101");  // a VHF radio
    // A saved file name lets the read be seen replacing it with new.rdt and marking the data as
    // having no file.
    program.ctx.curFileName = u"/home/user/mine.rdt";
    program.ctx.noFileName = false;
    program.read({Answer::Ok});

    EXPECT_EQ(program.shown(), program.texts({99105, 2004}));
    EXPECT_EQ(program.ctx.working->Channels[0].Name.text(), u"Radio 1");
    EXPECT_EQ(program.ctx.working->Zones[0].ZoneName.text(), u"Radio");
    EXPECT_EQ(program.ctx.band.BandCode, 32);
    EXPECT_EQ(program.ctx.band.BandText, bandTextByCode(32));
    EXPECT_EQ(program.ctx.run.hardwareVersionText, u"V101");
    EXPECT_EQ(program.ctx.curFileName, u"new.rdt");
    EXPECT_TRUE(program.ctx.noFileName);
    EXPECT_FALSE(program.modified()) << "the read is the new snapshot";
    EXPECT_EQ(program.listRefreshes, 1);
    EXPECT_EQ(program.windows.objectChoices, 1);
    EXPECT_EQ(program.windows.progressCaptions, program.texts({99100}));
    EXPECT_EQ(program.windows.progressValues.back(), 100);
    EXPECT_FALSE(program.port.isOpen());
    EXPECT_FALSE(program.commands.transfer().running());
    // A read that ends normally sends END as its last frame.
    EXPECT_EQ(radio->frames().back(), (std::vector<std::uint8_t>{'E', 'N', 'D'}));
}

TEST_F(RadioCommandsTest, WriteSendsTheEncodedUnitsAndKeepsThemAsTheWorkingData)
{
    // The write packs the address book, in the working data too.
    addressBookGap(*program.ctx.working, u"Packed");
    program.write({Answer::Ok});

    EXPECT_EQ(program.shown(), program.texts({99106, 2005}));
    EXPECT_EQ(program.windows.progressCaptions, program.texts({99101}));
    EXPECT_EQ(program.windows.progressValues.back(), 100);
    EXPECT_FALSE(radio->unitsWritten().empty());
    // Channel 0's name starts 35 bytes into its record in the radio's memory, so the six bytes
    // there must spell Mine 1 from the working data.
    EXPECT_EQ(radio->memory(area::Channels.address(0) + 35, 6), (std::vector<std::uint8_t>{'M', 'i', 'n', 'e', ' ', '1'}));
    EXPECT_EQ(program.ctx.working->AddressBook[0].CBName.text(), u"Packed");
    EXPECT_EQ(program.listRefreshes, 1);
    EXPECT_FALSE(program.port.isOpen());
}

// The write of a code plug with every record kind, then a read of it into
// another program: the read gives back what was written, apart from the
// known losses of the codecs.
TEST(RadioRoundTrip, WriteThenReadGivesBackTheCodePlugApartFromKnownLosses)
{
    test::SimulatedRadio radio;
    TestProgram writer;
    writer.useRadio(radio);
    test::fillRichCodePlug(writer.ctx);
    // The writer fills a code plug with every record kind and transfers both objects, {1, 1}; the
    // reader, a second program on the same radio, reads them back.
    writer.windows.objects = TransferObjSel{1, 1};
    writer.write({Answer::Ok});
    ASSERT_EQ(writer.shown(), writer.texts({99106, 2005}));
    // Copied after the write, since the write packs lists in the working data.
    const auto written = std::make_unique<DataSet>(*writer.ctx.working);

    TestProgram reader;
    reader.useRadio(radio);
    reader.windows.objects = TransferObjSel{1, 1};
    const auto readerBefore = std::make_unique<DataSet>(*reader.ctx.working);
    reader.read({Answer::Ok});
    ASSERT_EQ(reader.shown(), reader.texts({99105, 2004}));
    // The expected result is worked out from what was written and from the reader's starting data,
    // and texts are compared in their cleaned form.
    const auto expected = test::expectedAfterRoundTrip(*written, *readerBefore);
    EXPECT_EQ(test::dataSetDifferences(*expected, *reader.ctx.working, test::Texts::Cleaned), std::vector<std::string>{});
}

// ---- faults ----

using FaultRow = test::LinkFaultRow<TestProgram>;

// Each row gives a name, the mode, a step run before the command, a step run once progress passes
// 10 percent, the answers that follow the opening Ok, the message keys expected after the
// command's question, and whether the radio is gone afterwards. Silence and corrupt replies raise
// a question answered Cancel; a hang-up ends without one.
const FaultRow FaultRows[] = {
    {"silence", TransferMode::Read, [](TestProgram&, test::SimulatedRadio& r) { r.dropReplies(3); }, {},
     {Answer::Cancel}, {2003, 2006}},
    {"silence mid-write", TransferMode::Write, {}, [](test::SimulatedRadio& r) { r.dropReplies(3); },
     {Answer::Cancel}, {2003, 2007}},
    {"bad sums", TransferMode::Read, {}, [](test::SimulatedRadio& r) { r.corruptChecksums(3); }, {Answer::Cancel},
     {2003, 2006}},
    {"garbage", TransferMode::Read, {}, [](test::SimulatedRadio& r) { r.sendGarbage({0x13, 0x57, 0x9B}, 3); },
     {Answer::Cancel}, {2003, 2006}},
    {"hang-up mid-read", TransferMode::Read, {}, [](test::SimulatedRadio& r) { r.hangUpAfter(5); }, {}, {2006},
     true},
    {"hang-up mid-write", TransferMode::Write, {}, [](test::SimulatedRadio& r) { r.hangUpAfter(5); }, {}, {2007},
     true},
    {"wrong model", TransferMode::Read,
     [](TestProgram&, test::SimulatedRadio& r) { r.setIdentity("K212RX", 0, "V101"); }, {}, {}, {99107, 2006}},
    {"wrong version", TransferMode::Read,
     [](TestProgram&, test::SimulatedRadio& r) { r.setIdentity("K414T", 0, "V100"); }, {}, {}, {99110, 2006}},
    {"wrong band on a write", TransferMode::Write,
     [](TestProgram&, test::SimulatedRadio& r) { r.setIdentity("K414T", 32, "V101"); }, {}, {}, {99111, 2007}},
    {"wrong model and band on a write", TransferMode::Write,
     [](TestProgram&, test::SimulatedRadio& r) { r.setIdentity("K393RX", 32, "V101"); }, {}, {},
     {99107, 99111, 2007}},
    {"wrong password", TransferMode::Read,
     [](TestProgram& p, test::SimulatedRadio& r) {
         // The radio's password differs from the one the scripted prompt gives, so the read ends
         // after the prompt with only its end message.
         r.setPassword("4711");
         p.windows.passwords = {u"1234"};
     },
     {}, {}, {2006}},
    {"cancelled password", TransferMode::Write,
     [](TestProgram& p, test::SimulatedRadio& r) {
         r.setPassword("4711");
         // A nullopt answer closes the password prompt without a password, which ends the write.
         p.windows.passwords = {std::nullopt};
     },
     {}, {}, {2007}},
    {"missing port", TransferMode::Read,
     [](TestProgram& p, test::SimulatedRadio&) { p.ctx.settings.user.comPort = u"/dev/no-such-radio"; }, {}, {},
     {2002}},
    {"port that is no terminal", TransferMode::Write,
     [](TestProgram& p, test::SimulatedRadio&) { p.ctx.settings.user.comPort = u"/dev/null"; }, {}, {}, {2002}},
};

class Faults : public ::testing::TestWithParam<FaultRow> {};

TEST_P(Faults, EndWithTheirMessagesAndLeaveTheUsersDataAsItWas)
{
    const FaultRow& row = GetParam();
    auto radio = std::make_unique<test::SimulatedRadio>();
    TestProgram program;
    program.useRadio(*radio);
    auto radioData = std::make_unique<DataSet>(*program.ctx.working);
    smallCodePlug(*radioData, u"Radio ");
    test::loadRadio(*radio, program.ctx, *radioData);
    smallCodePlug(*program.ctx.working, u"Mine ");
    program.ctx.curFileName = u"/home/user/mine.rdt";
    program.ctx.noFileName = false;
    // Taken before the row's arrange step; the port setting that step may change is not among the
    // fields UserState compares.
    const UserState before(program.ctx);

    if (row.arrange)
        row.arrange(program, *radio);
    bool injected = false;
    // The midway step runs once, at the first progress report above 10 percent, so the fault
    // strikes while data is moving; injected then shows the transfer got that far.
    program.windows.afterProgress = [&](int percent) {
        if (row.midway && !injected && percent > 10) {
            injected = true;
            row.midway(*radio);
        }
    };
    // Ok answers the read or write question; the row's own answers follow for any question the
    // fault raises.
    program.ui.answers = {Answer::Ok};
    program.ui.answers.insert(program.ui.answers.end(), row.answers.begin(), row.answers.end());
    if (row.mode == TransferMode::Read)
        program.commands.read();
    else
        program.commands.write();

    // The expected keys are the question of the read or write followed by the row's keys, turned
    // into texts of the shipped language file.
    std::vector<int> expected{row.mode == TransferMode::Read ? 99105 : 99106};
    expected.insert(expected.end(), row.messages.begin(), row.messages.end());
    std::vector<std::u16string> texts;
    for (int key : expected)
        texts.push_back(program.text(key));
    EXPECT_EQ(program.shown(), texts);
    EXPECT_EQ(injected, static_cast<bool>(row.midway));
    before.expectKeptIn(program.ctx);
    EXPECT_FALSE(program.port.isOpen());
    EXPECT_FALSE(program.commands.transfer().running());
    EXPECT_FALSE(program.windows.progressOpen());
    // No list refresh shows that the failed transfer never handed data on to the lists.
    EXPECT_EQ(program.listRefreshes, 0);

    // The next transfer works.
    if (row.radioGone) {
        // After a hang-up the radio is replaced by a new one loaded with the same plug.
        radio = std::make_unique<test::SimulatedRadio>();
        test::loadRadio(*radio, program.ctx, *radioData);
    }
    // Identity and password are set to what a read accepts, whatever the row changed, so a failure
    // of this read would come from state the fault left in the program.
    radio->setIdentity("K414T", 0, "V101");
    program.useRadio(*radio);
    program.ui.messages.clear();
    // Cleared so the row's midway step cannot fire during this read.
    program.windows.afterProgress = nullptr;
    program.windows.passwords = {u"4711"};
    program.read({Answer::Ok});
    EXPECT_EQ(program.shown(), program.texts({99105, 2004}));
    EXPECT_FALSE(program.port.isOpen());
}

// Each instance is named after its row through caseName.
INSTANTIATE_TEST_SUITE_P(RadioCommands, Faults, ::testing::ValuesIn(FaultRows),
                         [](const auto& info) { return test::caseName(info.param.name); });

TEST_F(RadioCommandsTest, CancelInTheProgressWindowEndsAtOnceWithoutEnd)
{
    for (const TransferMode mode : {TransferMode::Read, TransferMode::Write}) {
        SCOPED_TRACE(static_cast<int>(mode));
        program.ui.messages.clear();
        const UserState before(program.ctx);
        const std::size_t framesBefore = radio->frameCount();
        // Cancel is pressed at the first progress report of 20 percent or more, first in a read
        // and then in a write.
        program.windows.afterProgress = [this](int percent) {
            if (percent >= 20)
                program.windows.pressCancel();
        };
        if (mode == TransferMode::Read)
            program.read({Answer::Ok});
        else
            program.write({Answer::Ok});

        EXPECT_EQ(program.shown(), program.texts({mode == TransferMode::Read ? 99105 : 99106,
                                                  mode == TransferMode::Read ? 2006 : 2007}));
        before.expectKeptIn(program.ctx);
        EXPECT_FALSE(program.port.isOpen());
        EXPECT_FALSE(program.windows.progressOpen());
        const auto frames = radio->frames();
        // More than ten frames show the transfer was under way, and a last frame other than END
        // shows the cancel stopped it without one.
        EXPECT_GT(frames.size(), framesBefore + 10);
        EXPECT_NE(frames.back(), (std::vector<std::uint8_t>{'E', 'N', 'D'}));
        // The radio leaves programming on its own; here it is told to.
        radio = std::make_unique<test::SimulatedRadio>();
        // The next round starts on a new radio loaded with the working data, not on one still in
        // programming.
        test::loadRadio(*radio, program.ctx, *program.ctx.working);
        program.useRadio(*radio);
    }
}

TEST_F(RadioCommandsTest, AFailedWriteLeavesTheListsUnpacked)
{
    addressBookGap(*program.ctx.working, u"Not packed");
    const UserState before(program.ctx);
    // Replies stop past half the write; Cancel on the question that follows ends it, and the entry
    // must still be at index 5 of the working data.
    program.windows.afterProgress = [this](int percent) {
        if (percent > 50)
            radio->dropReplies(3);
    };
    program.write({Answer::Ok, Answer::Cancel});
    EXPECT_EQ(program.shown(), program.texts({99106, 2003, 2007}));
    before.expectKeptIn(program.ctx);
}

TEST_F(RadioCommandsTest, RetryStartsAgainWithTheConnectFrameAndCanSucceed)
{
    radio->setPassword("4711");
    program.windows.passwords = {u"4711"};
    bool injected = false;
    program.windows.afterProgress = [&](int percent) {
        if (!injected && percent > 30) {
            injected = true;
            radio->dropReplies(3);
        }
    };
    // Ok starts the read and Retry answers the question raised by the dropped replies; the second
    // attempt then reads the whole plug.
    program.read({Answer::Ok, Answer::Retry});
    EXPECT_EQ(program.shown(), program.texts({99105, 2003, 2004}));
    EXPECT_EQ(program.windows.passwordPrompts, 1) << "the password given holds for the restart";
    // Each attempt opens with its own connect frame, so two of them show the retry started over
    // from the beginning.
    std::size_t connects = 0;
    for (const auto& frame : radio->frames())
        connects += frame == std::vector<std::uint8_t>(ConnectFrame.begin(), ConnectFrame.end());
    EXPECT_EQ(connects, 2u);
}

TEST_F(RadioCommandsTest, AnEncoderErrorSendsEndAfterFailureAndWritesNothing)
{
    program.ctx.working->Channels[3].Enc_CTCSS = 300;  // does not fit its byte
    program.write({Answer::Ok});
    // The encoder's own text is shown as it is, between the write question and the end messages;
    // nothing reaches the radio's memory, END is still sent, and the value stays in the working
    // data as entered.
    EXPECT_EQ(program.shown(),
              (std::vector<std::u16string>{program.text(99106), u"SetCommDataByChannelError", program.text(2007),
                                           program.text(99005)}));
    EXPECT_TRUE(radio->unitsWritten().empty());
    EXPECT_EQ(radio->frames().back(), (std::vector<std::uint8_t>{'E', 'N', 'D'}));
    EXPECT_EQ(program.ctx.working->Channels[3].Enc_CTCSS, 300);
}

TEST_F(RadioCommandsTest, ADecoderErrorKeepsTheUsersDataAndTheProgramGoesOn)
{
    radio->preload(area::RadioIds.address(0) + 1, std::vector<std::uint8_t>{0xAB});  // no BCD digits
    const UserState before(program.ctx);
    program.read({Answer::Ok});
    const auto shown = program.shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], program.text(99105));
    // The decoder's text starts with its own prefix; the read then ends with its failure message
    // and keeps the user's data.
    EXPECT_TRUE(shown[1].starts_with(u"GetPersonFromCommData_Error:0---")) << toUtf8(shown[1]);
    EXPECT_EQ(shown[2], program.text(2006));
    before.expectKeptIn(program.ctx);
    EXPECT_FALSE(program.commands.transfer().running());
}

TEST_F(RadioCommandsTest, AnEndLeftUnansweredAfterACompleteWriteIsASuccess)
{
    // Whether the radio stays silent after END or hangs up, a write whose units all went out is
    // reported as a success.
    for (const bool hangUp : {false, true}) {
        SCOPED_TRACE(hangUp);
        program.ui.messages.clear();
        radio->leaveEndUnanswered(hangUp);
        program.write({Answer::Ok});
        EXPECT_EQ(program.shown(), program.texts({99106, 2005}));
        // A new radio for each round, since the one before may have hung up.
        radio = std::make_unique<test::SimulatedRadio>();
        program.useRadio(*radio);
    }
}

// ---- password, echo, questions ----

// The secrets of a radio and its code plug: the programming password and a
// wrong one the user tries first, the power-on password, an AES key and an
// ARC4 key, each as it travels (bytes).
struct Secret {
    const char* name;
    std::string bytes;
};

const Secret Secrets[] = {
    {"programming password", "Zq7x"},
    {"wrong password", "Zq7y"},
    {"power-on password", "97531"},
    {"AES key", "\xC3\xA5\x19\xE7\x5B\x2D\x84\xF0\x6E\x3A\xD9\x71\x0C\xB8\x4F\x92"
                "\x2B\xE4\x67\x1D\xA0\x5C\xF3\x38\x8E\x46\xC1\x0B\x7D\x95\xEA\x53"},
    {"ARC4 key", "\x9B\xD1\xE5\xF3\x07"},
};

// Writes each byte as two digits taken from digits, high half first, with between placed between
// bytes: bytes 0x1F and 0x20 with upper digits and a space give "1F 20".
std::string hexText(std::string_view bytes, const char* digits, std::string_view between)
{
    std::string text;
    for (const char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        if (!text.empty())
            text += between;
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

// Adds a zero byte after each byte, which is the UTF-16 little-endian form of an ASCII text: "AB"
// becomes A, 0, B, 0.
std::string utf16Bytes(std::string_view ascii)
{
    std::string out;
    for (const char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

// Every form a secret can take in a text or file: its bytes, their hex
// digits in either case with or without the log's spaces, and the UTF-16 of
// the texts. A frame line may carry a part of a long secret, so each run of
// four bytes counts.
std::vector<std::string> secretForms(std::string_view bytes)
{
    // Runs of four bytes, or the whole secret when shorter: a five-byte secret gives runs at 0 and
    // 1, each as raw bytes, spaced upper hex, packed upper hex and packed lower hex, and each of
    // those also in UTF-16, so 2 × 4 × 2 = 16 forms.
    std::vector<std::string> forms;
    const std::size_t run = std::min<std::size_t>(4, bytes.size());
    for (std::size_t at = 0; at + run <= bytes.size(); ++at) {
        const std::string_view part = bytes.substr(at, run);
        const std::string texts[] = {std::string(part), hexText(part, "0123456789ABCDEF", " "),
                                     hexText(part, "0123456789ABCDEF", ""), hexText(part, "0123456789abcdef", "")};
        for (const std::string& text : texts) {
            forms.push_back(text);
            forms.push_back(utf16Bytes(text));
        }
    }
    return forms;
}

bool holdsSecretForm(std::string_view haystack, std::string_view secret)
{
    return std::ranges::any_of(secretForms(secret),
                               [haystack](const std::string& form) { return haystack.find(form) != std::string::npos; });
}

// Reads every regular file under the folders into memory, keyed by path, so files written later
// can be told from those already there.
std::map<std::filesystem::path, std::string> filesUnder(const std::vector<std::filesystem::path>& folders)
{
    std::map<std::filesystem::path, std::string> files;
    for (const auto& folder : folders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file())
                continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream content;
            content << in.rdbuf();
            files[entry.path()] = content.str();
        }
    }
    return files;
}

// Where a secret might show: the log in memory, every message shown and
// every file the program wrote or changed since `before`.
void expectNoSecretShown(const TestProgram& program, const std::map<std::filesystem::path, std::string>& before)
{
    // Files unchanged since before are left out, so only what the program wrote or changed counts;
    // the log is joined line by line and each message contributes its title and text.
    std::vector<std::pair<std::string, std::string>> places;
    std::string log;
    for (const std::u16string& line : program.state.commLog.lines())
        log += toUtf8(line) + "\n";
    places.emplace_back("the log", log);
    for (const auto& m : program.ui.messages)
        places.emplace_back("a message", toUtf8(m.title) + "\n" + toUtf8(m.text));
    for (const auto& [file, content] : filesUnder({program.dir.path(), program.dir.config()})) {
        const auto old = before.find(file);
        if (old == before.end() || old->second != content)
            places.emplace_back(file.filename().string(), content);
    }
    for (const auto& [place, content] : places)
        for (const Secret& secret : Secrets)
            EXPECT_FALSE(holdsSecretForm(content, secret.bytes)) << secret.name << " in " << place;
}

TEST_F(RadioCommandsTest, PasswordAskedOncePerRunSecretsNeverShownAndTheLastGoodTransferSaved)
{
    // The structured binding takes the five secrets in the order of the array.
    const auto& [password, wrongPassword, powerOn, aes, arc4] = Secrets;
    auto radioData = std::make_unique<DataSet>(*program.ctx.working);
    smallCodePlug(*radioData, u"Radio ");
    // The radio's plug carries the power-on password and both keys as hex text, so a successful
    // read must bring them into the working data.
    radioData->Globe.Option.Password_Char.assign(fromUtf8(powerOn.bytes));
    AESKeyData& aesKey = radioData->AesKeys[0];
    aesKey.KeySet = 1;
    aesKey.KeyNo = 1;
    aesKey.KeyText.assign(fromUtf8(hexText(aes.bytes, "0123456789ABCDEF", "")));
    aesKey.KeyOpt = 64;
    ARC4KeyData& arc4Key = radioData->Arc4Keys[0];
    arc4Key.KeySet = 1;
    arc4Key.KeyNo = 1;
    arc4Key.KeyText.assign(fromUtf8(hexText(arc4.bytes, "0123456789ABCDEF", "")));
    test::loadRadio(*radio, program.ctx, *radioData);
    radio->setPassword(password.bytes);
    // Logging is on so the communication log fills and can be searched for secrets.
    program.ctx.run.logFlag = true;
    // Trailing blanks do not count.
    program.windows.passwords = {fromUtf8(wrongPassword.bytes), fromUtf8(password.bytes + "  ")};
    // Taken before any transfer, so only files the transfers write or change are searched.
    const auto before = filesUnder({program.dir.path(), program.dir.config()});

    // A wrong password ends the read, which saves no log.
    const std::filesystem::path savedLog = program.dir.config() / "Log_Str.txt";
    program.read({Answer::Ok});
    EXPECT_EQ(program.shown(), program.texts({99105, 2006}));
    EXPECT_EQ(program.windows.passwordPrompts, 1);
    EXPECT_FALSE(std::filesystem::exists(savedLog));
    expectNoSecretShown(program, before);

    // The right one: the keys come in.
    program.read({Answer::Ok});
    EXPECT_EQ(program.shown(), program.texts({99105, 2006, 99105, 2004}));
    // The first password was rejected, so the second read prompts again.
    EXPECT_EQ(program.windows.passwordPrompts, 2);
    EXPECT_EQ(program.ctx.working->AesKeys[0].KeyText.text(), aesKey.KeyText.text());
    EXPECT_EQ(program.ctx.working->Arc4Keys[0].KeyText.text(), arc4Key.KeyText.text());
    EXPECT_EQ(program.ctx.working->Globe.Option.Password_Char.text(), fromUtf8(powerOn.bytes));
    expectNoSecretShown(program, before);

    // The write takes the password given and sends the keys back.
    const std::size_t framesBefore = radio->frameCount();
    program.write({Answer::Ok});
    EXPECT_EQ(program.shown(), program.texts({99105, 2006, 99105, 2004, 99106, 2005}));
    EXPECT_EQ(program.windows.passwordPrompts, 2) << "the password given holds for the run";
    std::string sent;
    const auto frames = radio->frames();
    // All bytes sent by the write are joined, and the first four bytes of each secret must be
    // among them, so the write carried the power-on password and both keys back to the radio.
    for (std::size_t i = framesBefore; i < frames.size(); ++i)
        sent.append(frames[i].begin(), frames[i].end());
    for (const Secret& secret : {powerOn, aes, arc4})
        EXPECT_NE(sent.find(secret.bytes.substr(0, 4)), std::string::npos) << secret.name << " was written";
    expectNoSecretShown(program, before);

    // The saved log is the write's alone: the port opened once.
    std::ifstream file(savedLog, std::ios::binary);
    std::stringstream saved;
    saved << file.rdbuf();
    std::string expected;
    for (const std::u16string& line : program.state.commLog.lines())
        expected += '"' + toUtf8(line) + "\"\r\n";
    EXPECT_EQ(saved.str(), expected);
    EXPECT_EQ(std::ranges::count_if(program.state.commLog.lines(),
                                    [](const std::u16string& line) { return line.starts_with(u"打开串口:"); }),
              1);
    EXPECT_NE(saved.str().find("PC Rx:"), std::string::npos);
    EXPECT_NE(saved.str().find("PC Tx:57 02 4C 40 00 10 "), std::string::npos) << "the first AES key unit";
}

TEST_F(RadioCommandsTest, EchoingLink)
{
    // With duplexMode off and a radio that echoes what it gets, the read still takes the radio's
    // plug.
    program.ctx.run.duplexMode = false;
    radio->setEcho(true);
    program.read({Answer::Ok});
    EXPECT_EQ(program.shown(), program.texts({99105, 2004}));
    EXPECT_EQ(program.ctx.working->Channels[0].Name.text(), u"Radio 1");
}

TEST_F(RadioCommandsTest, ReadAsksToSaveChangedDataAndCancelOrAFailedSaveEndsIt)
{
    struct Case {
        Answer answer;
        bool saveSucceeds;
        bool goesOn;
    };
    // Cancel on the save question, or Yes with a save that fails, ends before the read asks
    // anything; Yes with a save that works, or No, goes on to the read question, which is then
    // cancelled, so no case sends a frame.
    for (const Case c : {Case{Answer::Cancel, true, false}, Case{Answer::Yes, false, false},
                         Case{Answer::Yes, true, true}, Case{Answer::No, true, true}}) {
        // The trace shows the answer times ten plus the save result.
        SCOPED_TRACE(static_cast<int>(c.answer) * 10 + c.saveSucceeds);
        program.ui.messages.clear();
        program.dataChanged = true;
        program.saveSucceeds = c.saveSucceeds;
        const std::size_t frames = radio->frameCount();
        program.read({c.answer, Answer::Cancel});  // the read's question is cancelled
        const auto shown = program.shown();
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(program.ui.messages[0].buttons, Buttons::YesNoCancel);
        EXPECT_EQ(shown.size(), c.goesOn ? 2u : 1u);
        if (c.goesOn) {
            EXPECT_EQ(shown[1], program.text(99105));
        }
        EXPECT_EQ(radio->frameCount(), frames);
    }
}

TEST_F(RadioCommandsTest, ObjectChoice)
{
    // Nothing chosen.
    program.windows.objects = TransferObjSel{0, 0};
    // An empty choice ends the write before the port is used, so the radio sees no frame.
    program.write({Answer::Ok});
    EXPECT_EQ(program.shown(), program.texts({99106, 99022}));
    EXPECT_EQ(radio->frameCount(), 0u);

    // The edition reads and writes the other data without asking.
    program.ui.messages.clear();
    program.ctx.settings.editionFlag = true;
    // The object choice count is still the one from the write above: with editionFlag set the read
    // asks nothing and sets the choice to {0, 1} itself, replacing the stored {1, 0}.
    program.ctx.run.transferObjSel = {1, 0};
    program.read({Answer::Ok});
    EXPECT_EQ(program.shown(), program.texts({99105, 2004}));
    EXPECT_EQ(program.windows.objectChoices, 1);
    EXPECT_EQ(program.ctx.run.transferObjSel, (TransferObjSel{0, 1}));
}

TEST_F(RadioCommandsTest, AWriteOfTheOtherDataNeedsRadioIdsContactsAndZones)
{
    struct Case {
        void (*empty)(DataSet&);
        int list;
    };
    // Each case empties the only radio ID, contact or zone; the message joins that list's name and
    // a second text with a space between them.
    const Case cases[] = {
        {[](DataSet& d) { d.RadioIDs[0].Valid = 0; }, 12001},
        {[](DataSet& d) { d.Contacts[0].Valid = 0; }, 12005},
        {[](DataSet& d) { d.Zones[0].Valid = 0; }, 12002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Each case gets a program of its own, while all share the radio, which must end with no
        // frames, since every case stops before connecting.
        TestProgram p;
        p.useRadio(*radio);
        smallCodePlug(*p.ctx.working, u"Mine ");
        c.empty(*p.ctx.working);
        p.write({Answer::Ok});
        EXPECT_EQ(p.shown(), (std::vector<std::u16string>{p.text(99106), p.text(c.list) + u" " + p.text(99125)}));
    }
    EXPECT_EQ(radio->frameCount(), 0u);
}

// ---- radio information ----

TEST_F(RadioCommandsTest, RadioInformationIsReadAndShown)
{
    // The model text at 0x10 and the serial at 0x30 each end with a zero byte; the two bytes at
    // 0x24 are read second byte first, so 0x12 0x34 gives 34 then 12, that is 3412.
    const std::string block = "Serial-0042";
    radio->preload(RadioInfoBlock.address + 0x10, std::vector<std::uint8_t>{'K', '4', '1', '4', 'T', 0});
    radio->preload(RadioInfoBlock.address + 0x24, std::vector<std::uint8_t>{0x12, 0x34});
    radio->preload(RadioInfoBlock.address + 0x30, std::vector<std::uint8_t>(block.begin(), block.end()));
    radio->preload(RadioInfoBlock.address + 0x30 + block.size(), std::vector<std::uint8_t>{0});
    radio->setIdentity("K414T", 34, "V101");
    program.readRadioInfo();

    // Success shows no message and opens no progress window; the information window is shown once
    // with the radio's band.
    EXPECT_TRUE(program.shown().empty());
    EXPECT_EQ(program.windows.radioInfoShown, 1);
    EXPECT_EQ(program.ctx.radioInfo.InfoSerial.text(), u"Serial-0042");
    EXPECT_EQ(program.ctx.radioInfo.InfoNumber, 3412);
    EXPECT_EQ(program.ctx.radioInfo.InfoModel, u"K414T");
    EXPECT_EQ(program.windows.shownRadio.bandCode, 34);
    EXPECT_FALSE(program.port.isOpen());
    EXPECT_FALSE(program.commands.transfer().running());
    EXPECT_TRUE(program.windows.progressCaptions.empty()) << "no progress window";
}

TEST_F(RadioCommandsTest, RadioInformationWithADigitAToFKeepsTheOldRecord)
{
    // 0x1A holds the digit A, which is not decimal, so the read fails with the decoder's own text
    // and the stored record stays as it was; 0x11 then reads normally.
    radio->preload(RadioInfoBlock.address + 0x24, std::vector<std::uint8_t>{0x1A, 0x00});
    const RadioInfoData before = program.ctx.radioInfo;
    program.readRadioInfo();
    EXPECT_EQ(program.shown(), std::vector<std::u16string>{u"CommEnd_Error"});
    EXPECT_EQ(program.windows.radioInfoShown, 0);
    EXPECT_TRUE(program.ctx.radioInfo.InfoSerial == before.InfoSerial);
    EXPECT_EQ(program.ctx.radioInfo.InfoNumber, before.InfoNumber);
    EXPECT_FALSE(program.commands.transfer().running());

    radio->preload(RadioInfoBlock.address + 0x24, std::vector<std::uint8_t>{0x11, 0x00});
    program.ui.messages.clear();
    program.readRadioInfo();
    EXPECT_TRUE(program.shown().empty());
    EXPECT_EQ(program.windows.radioInfoShown, 1);
}

TEST_F(RadioCommandsTest, RadioInformationFromASilentRadioFails)
{
    // With replies dropped, Cancel answers the question that follows, and the read ends with its
    // failure message and no information shown.
    radio->dropReplies(3);
    program.ui.answers = {Answer::Cancel};
    program.readRadioInfo();
    EXPECT_EQ(program.shown(), program.texts({2003, 2008}));
    EXPECT_EQ(program.windows.radioInfoShown, 0);
}

} // namespace
} // namespace qm
