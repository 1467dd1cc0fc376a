// Update sets written through the update transfer and the real serial link,
// against the simulated radio's boot side over a pseudo-terminal.

#include "update/update_write.h"

#include "platform/utf8.h"
#include "program/language.h"
#include "radio/link/qt/serial_link.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/radio_time_outs.h"
#include "support/scripted_transfer_windows.h"
#include "support/scripted_ui.h"
#include "support/shown_texts.h"
#include "support/simulated_radio.h"
#include "update_fixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qm {
namespace {

using ByteVector = std::vector<std::uint8_t>;
using Boot = test::SimulatedRadio::Boot;

// Byte copies of the protocol frames, so they can be compared with the frames the simulated radio
// recorded.
const ByteVector Update(UpdateConnectFrame.begin(), UpdateConnectFrame.end());
const ByteVector Program(ConnectFrame.begin(), ConnectFrame.end());
const ByteVector Identify(IdentifyFrame.begin(), IdentifyFrame.end());
const ByteVector End(UpdateEndFrame.begin(), UpdateEndFrame.end());

// Wires one program side to a simulated radio: a context in a temporary folder, the serial link,
// scripted dialog answers, scripted transfer windows, and the UpdateTransfer built from them.
struct UpdateProgram {
    // The port's time-outs come from this radio.
    void useRadio(test::SimulatedRadio& radio) { timeOuts = std::make_unique<test::RadioTimeOuts>(radio, port); }

    // Builds the page map from the set and requires it to succeed, then loads the scripted answers
    // and clears earlier messages. It then writes through the radio's pseudo-terminal path. map is
    // kept as a member because writeUpdateSet is given a pointer to it.
    UpdateTransfer::Outcome write(const UpdateSet& set, UpdateLayout layout, test::SimulatedRadio& radio,
                                  std::initializer_list<Answer> answers, std::int32_t baud = 921600, bool duplex = true)
    {
        useRadio(radio);
        const PageMapResult r = makePageMap(set);
        EXPECT_EQ(r.failure, PageMapFailure::None);
        map = r.map;
        ui.answers = answers;
        ui.messages.clear();
        return writeUpdateSet(transfer, {&set, &map, layout, fromUtf8(radio.portPath()), baud, duplex});
    }

    std::u16string text(int key) const { return getLangText(ctx, LangKey::fromTag(key)); }
    std::vector<std::u16string> shown() const { return test::shownTexts(ui); }

    void expectIdle() const
    {
        EXPECT_FALSE(port.isOpen());
        EXPECT_FALSE(transfer.running());
        EXPECT_FALSE(windows.progressOpen());
    }

    // Members are constructed in declaration order, so the application, folder, context, link, UI
    // and windows all exist before transfer is built from them.
    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    SerialLink port;
    // Replaced on each useRadio, so the time-outs always follow the radio of the current write.
    std::unique_ptr<test::RadioTimeOuts> timeOuts;
    test::ScriptedUi ui;
    test::ScriptedTransferWindows windows;
    UpdateTransfer transfer{ctx, ui, windows, port};
    PageMap map;
};

// How many times the given frame occurs among the recorded frames.
std::size_t count(const std::vector<ByteVector>& frames, const ByteVector& frame)
{
    return static_cast<std::size_t>(std::count(frames.begin(), frames.end(), frame));
}

// The block at 0x08020000 lands 0x1000 higher at 0x08021000. Its 33 bytes take two 32-byte pages,
// at 0x08021000 and 0x08021020, and the second page's last 31 bytes are zero. The five frames are
// the update opening, the identification, the two pages and the end frame.
TEST(UpdateLink, AV200SetLandsByteForByteAtItsOffset)
{
    UpdateProgram program;
    test::SimulatedRadio radio;
    radio.setBootMode(Boot::V200);
    UpdateSet set = test::setOf({{u"boot.bin", 33, 0x08020000, 7}});
    set.head.addrOffset = 0x1000;
    ASSERT_EQ(program.write(set, UpdateLayout::V200, radio, {Answer::Ok}), UpdateTransfer::Outcome::Written);
    EXPECT_EQ(program.shown(), (std::vector<std::u16string>{program.text(31349), program.text(31351)}));
    EXPECT_EQ(radio.memory(0x08021000, 33), test::counting(33, 7));
    EXPECT_EQ(radio.memory(0x08021000 + 33, 31), ByteVector(31, 0));
    const auto frames = radio.frames();
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[0], Update);
    EXPECT_EQ(frames[1], Identify);
    EXPECT_EQ(frames[4], End);
    EXPECT_EQ(radio.pagesWritten(), (std::vector<std::uint32_t>{0x08021000, 0x08021020}));
    EXPECT_EQ(program.windows.progressCaptions, (std::vector<std::u16string>{program.text(99101)}));
    program.expectIdle();
    EXPECT_EQ(program.transfer.pagesAcknowledged(), 2);
}

// A V100 boot is opened with the ordinary programming frame, and no identification is asked.
TEST(UpdateLink, AV100SetOpensWithProgramAndSendsNoIdentificationRequest)
{
    UpdateProgram program;
    test::SimulatedRadio radio;
    radio.setBootMode(Boot::V100);
    const UpdateSet set = test::setOf({{u"a.bin", 64, 0x100}}, "");
    ASSERT_EQ(program.write(set, UpdateLayout::V100, radio, {Answer::Ok}), UpdateTransfer::Outcome::Written);
    // A set naming no model asks differently.
    EXPECT_EQ(program.shown(), (std::vector<std::u16string>{program.text(31360), program.text(31351)}));
    const auto frames = radio.frames();
    EXPECT_EQ(frames.front(), Program);
    EXPECT_EQ(count(frames, Identify), 0u);
    EXPECT_EQ(radio.memory(0x100, 64), test::counting(64));
}

TEST(UpdateLink, ProgressOfNinePagesRunsTenToNinety)
{
    UpdateProgram program;
    test::SimulatedRadio radio;
    radio.setBootMode(Boot::V200);
    // Nine pages of 32 bytes. Dropping the zero values leaves one value per page, ten apart, so
    // after page k the value is 10k.
    const UpdateSet set = test::setOf({{u"a.bin", 9 * 32, 0x08020000}});
    ASSERT_EQ(program.write(set, UpdateLayout::V200, radio, {Answer::Ok}), UpdateTransfer::Outcome::Written);
    std::vector<int> shown;
    for (const int v : program.windows.progressValues)
        if (v != 0)
            shown.push_back(v);
    EXPECT_EQ(shown, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
}

// Cancelling the confirmation sends no frame at all and leaves everything idle. The two following
// writes then open the port again and each runs to the end.
TEST(UpdateLink, DecliningClosesThePortAndTheNextWriteOpensIt)
{
    UpdateProgram program;
    test::SimulatedRadio radio;
    radio.setBootMode(Boot::V200);
    const UpdateSet set = test::setOf({{u"a.bin", 32, 0x08020000}});
    EXPECT_EQ(program.write(set, UpdateLayout::V200, radio, {Answer::Cancel}), UpdateTransfer::Outcome::NotStarted);
    program.expectIdle();
    EXPECT_EQ(radio.frameCount(), 0u);
    EXPECT_EQ(program.write(set, UpdateLayout::V200, radio, {Answer::Ok}), UpdateTransfer::Outcome::Written);
    EXPECT_EQ(program.write(set, UpdateLayout::V200, radio, {Answer::Ok}), UpdateTransfer::Outcome::Written);

    program.ui.messages.clear();
    // A port path that does not exist in the folder fails to open, so nothing starts and one
    // message is shown. The message is compared only by its opening text, because more follows it.
    const UpdateTransfer::Outcome missing = writeUpdateSet(
        program.transfer, {&set, &program.map, UpdateLayout::V200, program.dir.path().u16string() + u"/none", 9600, true});
    EXPECT_EQ(missing, UpdateTransfer::Outcome::NotStarted);
    ASSERT_EQ(program.ui.messages.size(), 1u);
    EXPECT_EQ(program.ui.messages[0].text.substr(0, program.text(31348).size()), program.text(31348));
}

// The radio's answer to the page in flight reaches the line after the port
// closed or as it reopens; each round gives it another chance to upset the
// next write.
TEST(UpdateLink, CancelInTheProgressWindowFailsSayingWhatTheRadioHoldsAndTheNextWriteWorks)
{
    UpdateProgram program;
    test::SimulatedRadio radio;
    radio.setBootMode(Boot::V200);
    // One hundred 32-byte pages, so the cancel lands well before the end.
    const UpdateSet set = test::setOf({{u"a.bin", 100 * 32, 0x08020000, 5}});
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::size_t framesBefore = radio.frameCount();
        const std::size_t pagesBefore = radio.pagesWritten().size();
        // Pressing cancel once the progress reaches 20 stops the write while a page is in flight.
        program.windows.afterProgress = [&program](int percent) {
            if (percent >= 20)
                program.windows.pressCancel();
        };
        ASSERT_EQ(program.write(set, UpdateLayout::V200, radio, {Answer::Ok}), UpdateTransfer::Outcome::Failed);
        program.expectIdle();

        const std::int64_t acked = program.transfer.pagesAcknowledged();
        EXPECT_GE(acked, 19);
        EXPECT_LT(acked, 100);
        std::u16string holds = program.text(31359);
        // The message has the acknowledged count in place of %1 and the 100 pages of the set in
        // place of %2.
        holds.replace(holds.find(u"%1"), 2, fromUtf8(std::to_string(acked)));
        holds.replace(holds.find(u"%2"), 2, u"100");
        EXPECT_EQ(program.shown(), (std::vector<std::u16string>{program.text(31349), holds}));
        // No 18h, and nothing after the frame that was in flight.
        const auto frames = radio.frames();
        EXPECT_EQ(std::count(frames.begin() + static_cast<std::ptrdiff_t>(framesBefore), frames.end(), End), 0);
        // At most one page beyond those acknowledged reached the radio, namely the one in flight
        // when cancel was pressed.
        EXPECT_LE(radio.pagesWritten().size() - pagesBefore, static_cast<std::size_t>(acked) + 1);

        // With the callback cleared, the same set is written again in full; the whole memory and
        // the final end frame show the earlier round left nothing behind.
        program.windows.afterProgress = nullptr;
        ASSERT_EQ(program.write(set, UpdateLayout::V200, radio, {Answer::Ok}), UpdateTransfer::Outcome::Written);
        EXPECT_EQ(radio.memory(0x08020000, 100 * 32), test::counting(100 * 32, 5));
        EXPECT_EQ(radio.frames().back(), End);
        EXPECT_EQ(program.transfer.pagesAcknowledged(), 100);
        program.expectIdle();
    }
}

// One fault of the write: what the radio or the program does, when, what
// the user answers after the confirmation, and what follows.
struct FaultRow {
    const char* name;
    // Runs before the write, to set up the radio or the program context.
    std::function<void(UpdateProgram&, test::SimulatedRadio&)> arrange;
    std::function<void(test::SimulatedRadio&)> midway;  // once the progress passed 10 %
    // Answers given after the first Ok, which always accepts the confirmation.
    std::vector<Answer> answers;
    std::vector<int> messages;  // after the confirmation; 31359 compared up to its first mark
    // Expected state of the radio's page log after the faulty write: true when it is not empty.
    bool pagesStay = false;     // some pages were acknowledged
    // When true, the follow-up write uses a fresh simulated radio.
    bool radioGone = false;
    std::int32_t baud = 921600;
    bool duplex = true;
};

// Lets gtest print a row by its name instead of its bytes.
void PrintTo(const FaultRow& row, std::ostream* out) { *out << row.name; }

class UpdateFaults : public ::testing::TestWithParam<FaultRow> {};

TEST_P(UpdateFaults, SayWhatTheRadioHoldsAndTheNextWriteWorks)
{
    const FaultRow& row = GetParam();
    UpdateProgram program;
    auto radio = std::make_unique<test::SimulatedRadio>();
    radio->setBootMode(Boot::V200);
    // Two blocks: 40 full pages at 0x08020000 and 50 bytes at 0x08030000, whose bytes count from 3
    // and from 9.
    const UpdateSet set = test::setOf({{u"a.bin", 40 * 32, 0x08020000, 3}, {u"b.bin", 50, 0x08030000, 9}});
    if (row.arrange)
        row.arrange(program, *radio);
    bool fired = false;
    // The midway fault fires at most once, the first time progress reaches 10.
    program.windows.afterProgress = [&](int percent) {
        if (row.midway && percent >= 10 && !fired) {
            fired = true;
            row.midway(*radio);
        }
    };
    std::vector<Answer> answers = {Answer::Ok};
    answers.insert(answers.end(), row.answers.begin(), row.answers.end());
    program.ui.answers.assign(answers.begin(), answers.end());
    const PageMapResult r = makePageMap(set);
    program.map = r.map;
    // This path calls writeUpdateSet directly instead of write(). It can then pass the row's baud
    // and duplex and leave the outcome unchecked, but it still has to bind the time-outs to the
    // radio first.
    program.useRadio(*radio);
    writeUpdateSet(program.transfer, {&set, &program.map, UpdateLayout::V200, fromUtf8(radio->portPath()), row.baud, row.duplex});

    const auto shown = program.shown();
    // shown[0] is the confirmation; the row lists only the messages after it.
    ASSERT_EQ(shown.size(), row.messages.size() + 1);
    for (std::size_t i = 0; i < row.messages.size(); ++i) {
        std::u16string expected = program.text(row.messages[i]);
        // Each expected text is cut at its first %1 and searched as a substring, so filled-in
        // counts do not affect the match.
        expected = expected.substr(0, expected.find(u"%1"));
        EXPECT_NE(shown[i + 1].find(expected), std::u16string::npos) << i;
    }
    const auto pages = radio->pagesWritten();
    EXPECT_EQ(!pages.empty(), row.pagesStay);
    if (row.messages.back() == 31359) {
        // The acknowledged count appears in the message with a space on each side, as %1 is
        // filled.
        const std::u16string n = u" " + fromUtf8(std::to_string(program.transfer.pagesAcknowledged())) + u" ";
        EXPECT_NE(shown.back().find(n), std::u16string::npos);
        EXPECT_GT(program.transfer.pagesAcknowledged(), 0);
    }
    if (pages.empty()) {
        // Refused or stopped before any page: said so, and no 18h.
        EXPECT_NE(shown.back().find(program.text(31358)), std::u16string::npos);
        EXPECT_EQ(count(radio->frames(), End), 0u);
    }
    program.expectIdle();

    // The next write, to a willing radio, works.
    if (row.radioGone)
        radio = std::make_unique<test::SimulatedRadio>();
    radio->setBootMode(Boot::V200);
    // Identity, echo and band code are reset so the follow-up write meets none of the row's
    // faults; the identity uses the model text that setOf gives the set.
    radio->setIdentity("K414T", 0, "V101");
    radio->setEcho(false);
    program.windows.afterProgress = nullptr;
    program.ctx.band.BandCode = 0;
    EXPECT_EQ(program.write(set, UpdateLayout::V200, *radio, {Answer::Ok}), UpdateTransfer::Outcome::Written);
    // Checking the second block shows the whole set, not only its first pages, was written.
    EXPECT_EQ(radio->memory(0x08030000, 50), test::counting(50, 9));
    program.expectIdle();
}

using R = test::SimulatedRadio;
// Values are positional, in FaultRow order: name, arrange, midway, answers, messages, pagesStay,
// radioGone, baud, duplex. For example, "hang-up mid-pages" ends with true, true for pagesStay and
// radioGone. "echoing line, Duplex clear" ends with true, false, 921600, false, so pages stay, the
// radio stays and duplex is off.
const FaultRow FaultRows[] = {
    {"wrong model", [](auto&, R& r) { r.setIdentity("K999", 0, "V101"); }, {}, {}, {31353}},
    {"wrong version", [](auto&, R& r) { r.setIdentity("K414T", 0, "V100"); }, {}, {}, {31353}},
    {"wrong band", [](UpdateProgram& p, R&) { p.ctx.band.BandCode = 3; }, {}, {}, {99111}},
    {"silent opening, Cancel", [](auto&, R& r) { r.dropReplies(3); }, {}, {Answer::Cancel}, {31350, 31358}},
    {"silent opening, Retry", [](auto&, R& r) { r.dropReplies(3); }, {}, {Answer::Ok}, {31350, 31351}, true},
    {"silent identification, Cancel", [](auto&, R& r) { r.dropIdentifications(3); }, {}, {Answer::Cancel},
     {31350, 31358}},
    {"silent identification, Retry", [](auto&, R& r) { r.dropIdentifications(3); }, {}, {Answer::Ok},
     {31350, 31351}, true},
    {"silence mid-pages, Cancel", {}, [](R& r) { r.dropReplies(3); }, {Answer::Cancel}, {31350, 31359}, true},
    {"silence mid-pages, Retry", {}, [](R& r) { r.dropReplies(3); }, {Answer::Ok}, {31350, 31351}, true},
    {"two refusals are resent", [](auto&, R& r) { r.refusePages(2); }, {}, {}, {31351}, true},
    {"three refusals, Cancel", [](auto&, R& r) { r.refusePages(3); }, {}, {Answer::Cancel}, {31350, 31358}},
    {"hang-up mid-pages", {}, [](R& r) { r.hangUpAfter(1); }, {}, {31359}, true, true},
    {"18h unanswered", [](auto&, R& r) { r.leaveEndUnanswered(false); }, {}, {}, {31351}, true},
    {"hang-up on 18h", [](auto&, R& r) { r.leaveEndUnanswered(true); }, {}, {}, {31351}, true, true},
    {"echoing line, Duplex clear", [](auto&, R& r) { r.setEcho(true); }, {}, {}, {31351}, true, false, 921600, false},
    {"echoing line, Duplex ticked", [](auto&, R& r) { r.setEcho(true); }, {}, {Answer::Cancel}, {31350, 31358}},
    {"9600 baud", {}, {}, {}, {31351}, true, false, 9600},
    {"28800 baud", {}, {}, {}, {31351}, true, false, 28800},
    {"115200 baud", {}, {}, {}, {31351}, true, false, 115200},
};
// One test is made per row, named from the row's name through test::caseName.
INSTANTIATE_TEST_SUITE_P(Rows, UpdateFaults, ::testing::ValuesIn(FaultRows),
                         [](const auto& info) { return test::caseName(info.param.name); });

} // namespace
} // namespace qm
