// Picture reads and writes as the picture window starts them: through the
// programming transfer and the real serial link, against the simulated
// radio over a pseudo-terminal, with the scripted user interface.

#include "pictures/picture_window.h"

#include "platform/utf8.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "radio/link/programming_transfer.h"
#include "radio/link/qt/serial_link.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/radio_round_trip.h"
#include "support/radio_time_outs.h"
#include "support/scripted_transfer_windows.h"
#include "support/link_fault_row.h"
#include "support/scripted_ui.h"
#include "support/shown_texts.h"
#include "support/simulated_radio.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace qm {
namespace {

using ByteVector = std::vector<std::uint8_t>;

// The radio memory addresses where the tests preload and inspect the pictures of slots Standby1
// and Standby2. A write's first block frame must carry Standby2Address.
constexpr std::uint32_t Standby1Address = 0x02B00000;
constexpr std::uint32_t Standby2Address = 0x02B80000;

// A picture whose every block differs from its neighbours and from a
// radio's empty memory (FFh).
PicData patterned(std::uint8_t seed)
{
    PicData data;
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>((i * 7 + i / 16 + seed) % 251);
    return data;
}

ByteVector bytesOf(const PicData& data) { return {data.begin(), data.end()}; }

PicPreview previewOf(const PicData& data)
{
    PicPreview preview;
    // The preview that the given data should produce, for comparison with what a read left in the
    // window.
    picDataToPreview(data, preview);
    return preview;
}

std::size_t countFrames(const test::SimulatedRadio& radio, const ByteVector& frame)
{
    std::size_t n = 0;
    // Counts whole frames equal to the given one among every frame the radio has logged, across
    // every transfer made against it.
    for (const auto& f : radio.frames())
        n += f == frame;
    return n;
}

// Built once from the link's frame constants, for comparison with the radio's frame log.
const ByteVector Connect(ConnectFrame.begin(), ConnectFrame.end());
const ByteVector End(EndFrame.begin(), EndFrame.end());

// One program with its picture window on the programming transfer and the
// serial link.
struct PictureProgram {
    // initAllData prepares ctx before the window is used. window.changed forwards to onChange,
    // which a test may set, replace or clear at any time; an empty onChange is skipped.
    PictureProgram()
    {
        initAllData(ctx);
        window.changed = [this] {
            if (onChange)
                onChange();
        };
    }

    void useRadio(test::SimulatedRadio& radio)
    {
        // The link opens the port named in the settings, so this points the program at the radio's
        // pseudo-terminal. The time-outs are rebuilt for each radio, which lets a test switch
        // radios between transfers.
        ctx.settings.user.comPort = fromUtf8(radio.portPath());
        timeOuts = std::make_unique<test::RadioTimeOuts>(radio, port);
    }

    // The picture the window holds, as opened from a ".bin" file.
    void holdPicture(PicSlot slot, const PicData& data)
    {
        pictures.picSlot = slot;
        commitPicData(pictures, data);
    }

    // The window's command with the answers its message boxes get, until
    // the transfer has ended.
    void run(TransferMode mode, std::initializer_list<Answer> answers)
    {
        // Answers are queued before the command starts so every message box finds one.
        // runUntilClosed returns only once the port has closed, whether the transfer succeeded or
        // failed.
        ui.answers = answers;
        mode == TransferMode::PictureRead ? window.read() : window.write();
        port.runUntilClosed();
    }

    // Texts under the given language keys, for comparison with shown(), the messages the scripted
    // UI displayed.
    std::vector<std::u16string> texts(std::initializer_list<int> keys) const { return test::langTextsOf(ctx, keys); }
    std::vector<std::u16string> shown() const { return test::shownTexts(ui); }

    // No transfer, no open port, the window's commands free, its bar hidden.
    void expectIdle() const
    {
        EXPECT_FALSE(port.isOpen());
        EXPECT_FALSE(transfer.running());
        EXPECT_FALSE(window.busy());
        EXPECT_FALSE(window.progressVisible());
    }

    // Members are built in declaration order: the application first, then ctx, then everything
    // transfer and window take by reference. Moving a line can hand them a member that is not yet
    // built.
    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    CommLog commLog;
    BlockMarkingState marking;
    PictureState pictures;
    SerialLink port;
    std::unique_ptr<test::RadioTimeOuts> timeOuts;
    test::ScriptedUi ui;
    test::ScriptedTransferWindows windows;
    ProgrammingTransfer transfer{ctx, commLog, marking, ui, windows, port};
    PictureWindow window{ctx, pictures, ui, transfer, {}};
    std::function<void()> onChange;
};

// ---- transfers that succeed ----

class PictureRoundTrip : public ::testing::TestWithParam<bool> {};

// The window's picture written to standby picture 2 and read back into a
// program that had none: the same bytes, the same preview.
TEST_P(PictureRoundTrip, AWriteToSlot2ReadsBackEqual)
{
    const bool echo = GetParam();
    test::SimulatedRadio radio;
    radio.setEcho(echo);
    radio.setIdentity("K414T", 32, "V101");  // another band than the data's: no matter for a picture
    const PicData picture = patterned(3);

    PictureProgram writer;
    // Duplex mode is off exactly when the radio echoes.
    writer.ctx.run.duplexMode = !echo;
    writer.useRadio(radio);
    writer.holdPicture(PicSlot::Standby2, picture);
    // Copies of the code plug and band taken before the write; they are compared after it to show
    // the transfer left them alone.
    const auto working = std::make_unique<DataSet>(*writer.ctx.working);
    const BandState band = writer.ctx.band;
    std::vector<int> shown;
    // Records each new progress value once, giving the sequence the bar showed.
    writer.onChange = [&] {
        if (shown.empty() || shown.back() != writer.window.progressValue())
            shown.push_back(writer.window.progressValue());
    };
    writer.run(TransferMode::PictureWrite, {Answer::Ok});

    EXPECT_EQ(writer.shown(), writer.texts({30524, 2005}));
    EXPECT_EQ(radio.memory(Standby2Address, PicDataSize), bytesOf(picture));
    const auto frames = radio.frames();
    // The frames are one connect frame, a one-byte identification, one frame per block, then END.
    // Bytes 1 to 4 of the first block frame hold its address, big-endian.
    ASSERT_EQ(frames.size(), 2u + PicBlockCount + 1u) << "connect, identification, the blocks, END";
    EXPECT_EQ(frames[0], Connect);
    EXPECT_EQ(frames[1], ByteVector{IdentifyFrame[0]});
    EXPECT_EQ(frames[2].size(), unit_frame::Size);
    EXPECT_EQ(readBigEndian32(ByteVector(frames[2].begin() + 1, frames[2].begin() + 5)), Standby2Address);
    EXPECT_EQ(frames.back(), End);
    ASSERT_FALSE(shown.empty());
    // The bar starts at 0, ends at 100 and never goes back.
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 100);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    writer.expectIdle();
    // The code plug is none of a picture transfer's business.
    EXPECT_EQ(test::dataSetDifferences(*working, *writer.ctx.working), std::vector<std::string>{});
    EXPECT_EQ(writer.ctx.band.BandCode, band.BandCode);
    EXPECT_EQ(writer.pictures.picData, picture);

    // A fresh program with no picture reads from the same radio, so the written bytes must have
    // reached its memory.
    PictureProgram reader;
    reader.ctx.run.duplexMode = !echo;
    reader.useRadio(radio);
    reader.pictures.picSlot = PicSlot::Standby2;
    reader.run(TransferMode::PictureRead, {Answer::Ok});

    EXPECT_EQ(reader.shown(), reader.texts({30523, 2004}));
    EXPECT_EQ(reader.pictures.picData, picture);
    EXPECT_TRUE(reader.pictures.picLoaded);
    ASSERT_NE(reader.window.preview(), nullptr);
    EXPECT_EQ(*reader.window.preview(), previewOf(picture));
    EXPECT_EQ(reader.window.progressValue(), 100);
    // The radio's log still holds the writer's frames, so two END frames means one END per
    // transfer.
    EXPECT_EQ(countFrames(radio, End), 2u);
    reader.expectIdle();
}

// Runs the round trip once over a duplex link and once with an echoing radio, each named in the
// test output.
INSTANTIATE_TEST_SUITE_P(PictureLink, PictureRoundTrip, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "EchoingLink" : "Duplex"; });

TEST(PictureLink, AnEndLeftUnansweredAfterACompleteReadIsASuccess)
{
    test::SimulatedRadio radio;
    const PicData picture = patterned(9);
    radio.preload(Standby1Address, picture);
    radio.leaveEndUnanswered(false);
    PictureProgram program;
    program.useRadio(radio);
    program.pictures.picSlot = PicSlot::Standby1;
    program.run(TransferMode::PictureRead, {Answer::Ok});

    EXPECT_EQ(program.shown(), program.texts({30523, 2004}));
    EXPECT_EQ(program.pictures.picData, picture);
    program.expectIdle();
}

// ---- faults ----

using FaultRow = test::LinkFaultRow<PictureProgram>;

// Each row gives a name, the transfer, a change made before it starts, a change made once progress
// passes 10, the answers after the first Ok, the message keys expected after the start text, and
// whether the radio is gone afterwards.
const FaultRow FaultRows[] = {
    {"wrong model", TransferMode::PictureRead,
     [](PictureProgram&, test::SimulatedRadio& r) { r.setIdentity("K212RX", 0, "V101"); }, {}, {}, {99107, 2006}},
    {"wrong version", TransferMode::PictureWrite,
     [](PictureProgram&, test::SimulatedRadio& r) { r.setIdentity("K414T", 0, "V100"); }, {}, {}, {99110, 2007}},
    {"silent radio", TransferMode::PictureRead, [](PictureProgram&, test::SimulatedRadio& r) { r.dropReplies(3); },
     {}, {Answer::Cancel}, {2003, 2006}},
    {"silence mid-read", TransferMode::PictureRead, {}, [](test::SimulatedRadio& r) { r.dropReplies(3); },
     {Answer::Cancel}, {2003, 2006}},
    {"silence mid-write", TransferMode::PictureWrite, {}, [](test::SimulatedRadio& r) { r.dropReplies(3); },
     {Answer::Cancel}, {2003, 2007}},
    {"bad sums", TransferMode::PictureRead, {}, [](test::SimulatedRadio& r) { r.corruptChecksums(3); },
     {Answer::Cancel}, {2003, 2006}},
    {"hang-up mid-read", TransferMode::PictureRead, {}, [](test::SimulatedRadio& r) { r.hangUpAfter(5); }, {},
     {2006}, true},
    {"hang-up mid-write", TransferMode::PictureWrite, {}, [](test::SimulatedRadio& r) { r.hangUpAfter(5); }, {},
     {2007}, true},
    {"echo where none is expected", TransferMode::PictureRead,
     [](PictureProgram&, test::SimulatedRadio& r) { r.setEcho(true); }, {}, {Answer::Cancel}, {2003, 2006}},
    {"missing port", TransferMode::PictureWrite,
     [](PictureProgram& p, test::SimulatedRadio&) { p.ctx.settings.user.comPort = u"/dev/no-such-radio"; }, {}, {},
     {2002}},
};

class PictureFaults : public ::testing::TestWithParam<FaultRow> {};

// A failed transfer leaves the program's picture and its preview as they
// were, and the next transfer works.
TEST_P(PictureFaults, EndWithTheirMessagesAndLeaveThePictureAsItWas)
{
    // The radio holds one picture and the program another, so a change on either side shows.
    const FaultRow& row = GetParam();
    auto radio = std::make_unique<test::SimulatedRadio>();
    const PicData inRadio = patterned(1);
    radio->preload(Standby1Address, inRadio);
    PictureProgram program;
    program.useRadio(*radio);
    const PicData mine = patterned(2);
    program.holdPicture(PicSlot::Standby1, mine);
    // Copied now, to show afterwards that the preview stayed as it was.
    const PicPreview preview = program.pictures.preview;

    if (row.arrange)
        row.arrange(program, *radio);
    bool injected = false;
    // The midway change fires once, on the first progress value above 10, so the transfer is
    // already under way.
    program.onChange = [&] {
        if (row.midway && !injected && program.window.progressValue() > 10) {
            injected = true;
            row.midway(*radio);
        }
    };
    // As with run(), the first answer is Ok, and the row's own answers follow it.
    program.ui.answers = {Answer::Ok};
    program.ui.answers.insert(program.ui.answers.end(), row.answers.begin(), row.answers.end());
    row.mode == TransferMode::PictureRead ? program.window.read() : program.window.write();
    program.port.runUntilClosed();

    // The expected texts are the start text for the direction, then the row's messages in order.
    std::vector<std::u16string> expected =
        program.texts({row.mode == TransferMode::PictureRead ? 30523 : 30524});
    for (int key : row.messages)
        expected.push_back(getLangText(program.ctx, LangKey::fromTag(key)));
    EXPECT_EQ(program.shown(), expected);
    // Confirms that the midway change fired exactly for the rows that have one; otherwise the
    // checks below would test nothing.
    EXPECT_EQ(injected, static_cast<bool>(row.midway));
    EXPECT_EQ(program.pictures.picData, mine);
    EXPECT_EQ(program.pictures.preview, preview);
    EXPECT_TRUE(program.pictures.picLoaded);
    EXPECT_FALSE(program.port.isOpen());
    EXPECT_FALSE(program.transfer.running());
    EXPECT_FALSE(program.window.busy());
    if (row.mode == TransferMode::PictureWrite) {
        // After a failed write, the radio's picture must not equal the program's.
        EXPECT_NE(radio->memory(Standby1Address, PicDataSize), bytesOf(mine));
    }

    // The next transfer works.
    if (row.radioGone) {
        radio = std::make_unique<test::SimulatedRadio>();
        radio->preload(Standby1Address, inRadio);
    }
    // Undoes what the row may have changed: identity, echo and the port name. useRadio sets the
    // port name again and builds new time-outs.
    radio->setIdentity("K414T", 0, "V101");
    radio->setEcho(false);
    program.useRadio(*radio);
    program.ui.messages.clear();
    // Clearing the hook keeps the fault out of this read.
    program.onChange = nullptr;
    const ByteVector nowInRadio = radio->memory(Standby1Address, PicDataSize);  // a failed write wrote part
    program.run(TransferMode::PictureRead, {Answer::Ok});
    EXPECT_EQ(program.shown(), program.texts({30523, 2004}));
    // The read must return whatever the radio holds now, partly written or not.
    EXPECT_EQ(bytesOf(program.pictures.picData), nowInRadio);
    program.expectIdle();
}

// Each row becomes a case named from its text.
INSTANTIATE_TEST_SUITE_P(PictureLink, PictureFaults, ::testing::ValuesIn(FaultRows),
                         [](const auto& info) { return test::caseName(info.param.name); });

// Replies dropped mid-picture and Retry: the transfer starts again with the
// connect frame, the block that went unanswered comes again, and every
// block arrives.
TEST(PictureLink, RetryRepeatsTheBlockThatFailedAndEveryBlockArrives)
{
    // Runs both directions, dropping three replies once progress passes 30 and answering the
    // prompt that follows with Retry.
    for (const TransferMode mode : {TransferMode::PictureWrite, TransferMode::PictureRead}) {
        SCOPED_TRACE(static_cast<int>(mode));
        test::SimulatedRadio radio;
        const PicData inRadio = patterned(5);
        radio.preload(Standby1Address, inRadio);
        PictureProgram program;
        program.useRadio(radio);
        const PicData mine = patterned(6);
        program.holdPicture(PicSlot::Standby1, mine);
        bool injected = false;
        program.onChange = [&] {
            if (!injected && program.window.progressValue() > 30) {
                injected = true;
                radio.dropReplies(3);
            }
        };
        program.run(mode, {Answer::Ok, Answer::Retry});

        const bool read = mode == TransferMode::PictureRead;
        // The expected texts are the start text, the text under 2003, and then the same text a
        // successful read or write of this direction ends with.
        EXPECT_EQ(program.shown(), program.texts({read ? 30523 : 30524, 2003, read ? 2004 : 2005}));
        // Two connect frames show that the transfer started over.
        EXPECT_EQ(countFrames(radio, Connect), 2u);
        if (read) {
            EXPECT_EQ(program.pictures.picData, inRadio);
        } else {
            EXPECT_EQ(radio.memory(Standby1Address, PicDataSize), bytesOf(mine));
            const auto written = radio.unitsWritten();
            // The radio records as many written units as there are blocks, each at a different
            // address.
            EXPECT_EQ(written.size(), std::size_t{PicBlockCount});
            EXPECT_EQ(std::set<std::uint32_t>(written.begin(), written.end()).size(), std::size_t{PicBlockCount});
        }
        program.expectIdle();
    }
}

// Closing the window mid-transfer ends the transfer as failed at once,
// without "END", and leaves the picture as it was.
TEST(PictureLink, CancelFromTheWindowEndsAtOnceWithoutEnd)
{
    for (const TransferMode mode : {TransferMode::PictureRead, TransferMode::PictureWrite}) {
        SCOPED_TRACE(static_cast<int>(mode));
        test::SimulatedRadio radio;
        radio.preload(Standby1Address, patterned(7));
        PictureProgram program;
        program.useRadio(radio);
        const PicData mine = patterned(8);
        program.holdPicture(PicSlot::Standby1, mine);
        bool cancelled = false;
        program.onChange = [&] {
            // The cancel waits for the bar to reach 20. It is scheduled on a zero-delay timer so
            // it runs from the event loop, not inside the changed callback.
            if (!cancelled && program.window.progressValue() >= 20) {
                cancelled = true;
                // As the window's close does: from the event loop.
                QTimer::singleShot(0, [&] { program.window.cancelTransfer(); });
            }
        };
        program.run(mode, {Answer::Ok});

        const bool read = mode == TransferMode::PictureRead;
        EXPECT_EQ(program.shown(), program.texts({read ? 30523 : 30524, read ? 2006 : 2007}));
        // There is no END frame, yet more than 500 frames were logged, so the cancel stopped a
        // transfer already under way.
        EXPECT_EQ(countFrames(radio, End), 0u);
        EXPECT_GT(radio.frameCount(), 500u);
        // The program's picture is unchanged in either direction.
        EXPECT_EQ(program.pictures.picData, mine);
        program.expectIdle();
    }
}

} // namespace
} // namespace qm
