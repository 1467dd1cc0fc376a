/*
 * Checks the list transfer's request frames, the walk over each list's units and content pieces,
 * reply recognition under the APRS and recording test sets, and the rule for a missing reply. The
 * helpers build expected reply frames byte by byte. A `ListTables` object carries the shared
 * state: per-list counts, unit tables and indices, and one content offset. `nextUnit` and
 * `nextContent` read and advance that state, being called first with 0 and then with -1 after each
 * reply. `takeListReply` matches a reply against what the tables say was last asked, and fills
 * them when it recognises one.
 */
#include "radio/link/list_transfer.h"

#include "frame_bytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

using ByteVector = std::vector<std::uint8_t>;
using test::concat;

// Copies the request's frame into a vector so gtest can compare and print it.
ByteVector bytesOf(const ListRequest& r)
{
    return {r.frame().begin(), r.frame().end()};
}

// One byte per character with no terminator, so text("kaprs") is 5 bytes, the answer offset used
// for replies behind that echo.
ByteVector text(std::string_view s)
{
    return {s.begin(), s.end()};
}

// 'V', index, 32 data bytes (each the fill value), 06h.
ByteVector unitReply(ByteVector index, std::uint8_t fill)
{
    // Length 1 + 4 + 32 + 1 = 38 for a 4-byte index, the reply length a unit request expects.
    ByteVector r{'V'};
    r.insert(r.end(), index.begin(), index.end());
    r.insert(r.end(), ToolUnitSize, fill);
    r.push_back(0x06);
    return r;
}

// 'M', index, offset, 20h, 32 content bytes, a check byte, 06h.
ByteVector contentReply(ByteVector index, std::uint32_t offset, std::uint8_t fill)
{
    // Length 1 + 4 + 4 + 1 + 32 + 1 + 1 = 44, the reply length a content request expects.
    ByteVector r{'M'};
    r.insert(r.end(), index.begin(), index.end());
    // Offset most significant byte first, so 64 becomes 00 00 00 40h.
    for (int shift = 24; shift >= 0; shift -= 8)
        r.push_back(static_cast<std::uint8_t>(offset >> shift));
    r.push_back(0x20);
    r.insert(r.end(), ListPieceSize, fill);
    r.push_back(0x00);
    r.push_back(0x06);
    return r;
}

// Dropping the leading 'V' leaves 37 bytes, which the "a byte short" case expects to match
// nothing.
ByteVector withoutFirstByte(ByteVector v)
{
    v.erase(v.begin());
    return v;
}

// One request with the frame, reply length and long-wait flag it must carry.
struct RequestCase {
    const char* name;
    ListRequest request;
    ByteVector frame;
    std::uint16_t replyLen;
    bool longWait;
};

// The second list sets 80h in the first index byte, so 0x0203FF becomes 80 02 03 FF. Content
// requests carry index, then offset, then 20h, with no closing 06h.
TEST(ListRequests, FramesReplyLengthsAndWaits)
{
    const RequestCase cases[] = {
        {"kaprs", aprsConnectRequest(), text("kaprs"), 3, true},
        {"PROGRAM", recordConnectRequest(), text("PROGRAM"), 3, true},
        {"kindrecord", recordKindRequest(), text("kindrecord"), 3, false},
        {"text", recordTextRequest(), {'h', 0x06}, 18, false},
        {"recording", recordingCommand(), text("recording"), 3, false},
        {"count A", unitCountRequest(ListSide::First), {'X', 0, 0, 0, 0, 0x06}, 6, false},
        {"count B", unitCountRequest(ListSide::Second), {'X', 0x80, 0, 0, 0, 0x06}, 6, false},
        {"unit A", unitRequest(ListSide::First, 0x01020304), {'V', 1, 2, 3, 4, 0x06}, 38, false},
        {"unit B", unitRequest(ListSide::Second, 0x0203FF), {'V', 0x80, 2, 3, 0xFF, 0x06}, 38, false},
        {"content A", contentRequest(ListSide::First, 0x1FF, 224), {'M', 0, 0, 1, 0xFF, 0, 0, 0, 224, 0x20}, 44, false},
        {"content B", contentRequest(ListSide::Second, 5, 32), {'M', 0x80, 0, 0, 5, 0, 0, 0, 32, 0x20}, 44, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(bytesOf(c.request), c.frame);
        EXPECT_EQ(c.request.replyLen, c.replyLen);
        EXPECT_EQ(c.request.longWait, c.longWait);
    }
}

// The requests a list's units take, asked one after the other as replies come.
std::vector<ByteVector> unitWalk(ListTables& t, ListSide side)
{
    std::vector<ByteVector> frames;
    // Stops at the first call that yields no request.
    for (auto r = t.nextUnit(side, 0); r; r = t.nextUnit(side, -1))
        frames.push_back(bytesOf(*r));
    return frames;
}

TEST(ListRequests, UnitRequestsWalkTheAnnouncedUnitsWithinTheTable)
{
    // 256 is the table's unit capacity, which the limit test below relies on.
    ListTables t(256);
    // Count and table size are set together; the walk asks for indices 0, 1 and 2 only.
    t.countA = 3;
    t.unitsA.resize(3);
    EXPECT_EQ(unitWalk(t, ListSide::First),
              (std::vector<ByteVector>{{'V', 0, 0, 0, 0, 6}, {'V', 0, 0, 0, 1, 6}, {'V', 0, 0, 0, 2, 6}}));
    EXPECT_EQ(t.indexA, 3) << "the index moves past the last unit";

    // A count of 0 leaves the table as it was but asks for nothing.
    t.countA = 0;
    // The index stays at 3 from the walk; a zero count yields no request at all.
    EXPECT_FALSE(t.nextUnit(ListSide::First, 0));

    // The second list has its own index; the first list's is untouched.
    t.countB = 2;
    t.unitsB.resize(2);
    // Two frames for count 2, with the first list's index left at 0.
    EXPECT_EQ(unitWalk(t, ListSide::Second).size(), 2u);
    EXPECT_EQ(t.indexB, 2);
    EXPECT_EQ(t.indexA, 0);
}

TEST(ListRequests, ContentRequestsWalkEightPiecesARecordThenStopAtTheCount)
{
    ListTables t(256);
    t.countA = 2;
    t.unitsA.resize(2);
    t.countB = 1;
    t.unitsB.resize(1);

    std::vector<std::pair<std::int32_t, std::int32_t>> walked;  // record, offset
    // Starting 32 below zero makes the first piece offset 0, as walked[0] shows.
    t.contentOffset = -32;
    for (auto r = t.nextContent(ListSide::First, 0); r; r = t.nextContent(ListSide::First, -1)) {
        walked.emplace_back(t.indexA, t.contentOffset);
        EXPECT_EQ(bytesOf(*r), bytesOf(contentRequest(ListSide::First, t.indexA, t.contentOffset)));
    }
    // Offsets 0 to 224 in steps of 32 give 8 pieces per record; 2 records give 16.
    ASSERT_EQ(walked.size(), 16u);
    EXPECT_EQ(walked[0], std::make_pair(0, 0));
    EXPECT_EQ(walked[7], std::make_pair(0, 224));
    EXPECT_EQ(walked[8], std::make_pair(1, 0));
    EXPECT_EQ(walked[15], std::make_pair(1, 224));
    // After record count - 1, offset 224: the next record, nothing sent.
    EXPECT_EQ(t.indexA, 2);
    EXPECT_EQ(t.contentOffset, 0);

    // The second list counts its records in indexA as well, up to its own count.
    t.contentOffset = -32;
    int pieces = 0;
    for (auto r = t.nextContent(ListSide::Second, 0); r; r = t.nextContent(ListSide::Second, -1)) {
        // Byte 1 is the first index byte, carrying 80h for the second list.
        EXPECT_EQ(r->bytes[1], 0x80);
        ++pieces;
    }
    // Eight pieces: one record for a second-list count of 1.
    EXPECT_EQ(pieces, 8);
}

// The expected result of one reply under each of the two test sets.
struct ListReplyCase {
    const char* name;
    ByteVector reply;
    std::size_t answerOffset;
    ListReply aprs;    // by the APRS read's tests
    ListReply record;  // by the recording read's tests
};

class ListReplies : public testing::Test {
protected:
    // Only index 2 on the first list, index 1 on the second and content at record 2, offset 64
    // count as asked.
    ListReplies()
    {
        // Both lists announced, unit 1 and piece (record 2, offset 64) asked.
        tables.countA = 4;
        tables.unitsA.resize(4);
        tables.countB = 3;
        tables.unitsB.resize(3);
        tables.indexA = 2;
        tables.indexB = 1;
        tables.contentOffset = 64;
    }
    ListTables tables{256};
};

// Echo handling: a connect reply is found behind the echo of "PROGRAM" but not behind "kaprs". The
// recording set recognises no second-list or content reply.
TEST_F(ListReplies, EachReplyIsRecognisedByTheFirstTestOfItsWindow)
{
    const ByteVector vk{'V', 'K', 0x06};
    const ListReplyCase cases[] = {
        {"connect", vk, 0, ListReply::Connect, ListReply::Connect},
        {"connect behind the echo of PROGRAM", concat(text("PROGRAM"), vk), 7, ListReply::Connect, ListReply::Connect},
        {"connect behind another echo", concat(text("kaprs"), vk), 5, ListReply::None, ListReply::None},
        {"ack", {0x06}, 0, ListReply::Ack, ListReply::Ack},
        {"send again", {0x0A}, 0, ListReply::Resend, ListReply::Resend},
        {"playing", {0x0B}, 0, ListReply::Playing, ListReply::Playing},
        {"playing behind an echo", concat(text("V"), {0x0B}), 1, ListReply::Playing, ListReply::Playing},
        {"kind 1", {'r', 1, 0x06}, 0, ListReply::RecordKind, ListReply::RecordKind},
        {"kind 2", {'r', 2, 0x06}, 0, ListReply::None, ListReply::None},
        {"count A", {'X', 0, 0, 0, 9, 0x06}, 0, ListReply::UnitCount, ListReply::UnitCount},
        {"count B", {'X', 0x80, 0, 0, 9, 0x06}, 0, ListReply::UnitCount2, ListReply::None},
        {"count without 06h", {'X', 0, 0, 0, 9, 0x07}, 0, ListReply::None, ListReply::None},
        {"text", concat(concat({'H'}, text("QM73-B recorder ")), {0x06}), 0, ListReply::RecordText,
         ListReply::RecordText},
        {"unit asked", unitReply({0, 0, 0, 2}, 0x11), 0, ListReply::Unit, ListReply::Unit},
        {"unit not asked", unitReply({0, 0, 0, 1}, 0x11), 0, ListReply::None, ListReply::None},
        {"unit B asked", unitReply({0x80, 0, 0, 1}, 0x22), 0, ListReply::Unit2, ListReply::None},
        {"unit B not asked", unitReply({0x80, 0, 0, 2}, 0x22), 0, ListReply::None, ListReply::None},
        {"content asked", contentReply({0, 0, 0, 2}, 64, 0x33), 0, ListReply::Content, ListReply::None},
        {"content of another offset", contentReply({0, 0, 0, 2}, 32, 0x33), 0, ListReply::None, ListReply::None},
        {"content of another record", contentReply({0, 0, 0, 1}, 64, 0x33), 0, ListReply::None, ListReply::None},
        {"content B asked", contentReply({0x80, 0, 0, 2}, 64, 0x44), 0, ListReply::Content2, ListReply::None},
        {"a byte short", withoutFirstByte(unitReply({0, 0, 0, 2}, 0)), 0, ListReply::None, ListReply::None},
        {"nothing behind the echo", text("kaprs"), 5, ListReply::None, ListReply::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh copies per case, so a reply that fills the tables cannot change later cases.
        ListTables aprs = tables;
        EXPECT_EQ(takeListReply(AprsReplyTests, c.reply, c.answerOffset, aprs), c.aprs);
        ListTables record = tables;
        EXPECT_EQ(takeListReply(RecordReplyTests, c.reply, c.answerOffset, record), c.record);
    }
}

// Replies are fed one after another into the same tables.
TEST_F(ListReplies, RecognisedRepliesFillTheTables)
{
    ASSERT_EQ(takeListReply(AprsReplyTests, ByteVector{'r', 1, 0x06}, 0, tables), ListReply::RecordKind);
    EXPECT_EQ(tables.recordKind, 1);

    const ByteVector radioText = concat(concat({'H'}, text("QM73-B recorder ")), {0x06});
    ASSERT_EQ(takeListReply(AprsReplyTests, radioText, 0, tables), ListReply::RecordText);
    EXPECT_EQ(tables.recordText, "QM73-B recorder ");

    ASSERT_EQ(takeListReply(AprsReplyTests, unitReply({0, 0, 0, 2}, 0x5A), 0, tables), ListReply::Unit);
    EXPECT_EQ(ByteVector(tables.unitsA[2].data.begin(), tables.unitsA[2].data.end()), ByteVector(32, 0x5A));
    // Only unit 2 is written; unit 1 keeps its zero data.
    EXPECT_EQ(tables.unitsA[1].data, (std::array<std::uint8_t, ToolUnitSize>{})) << "other units untouched";

    ASSERT_EQ(takeListReply(AprsReplyTests, unitReply({0x80, 0, 0, 1}, 0xA5), 0, tables), ListReply::Unit2);
    EXPECT_EQ(tables.unitsB[1].data[31], 0xA5);

    const ByteVector piece = contentReply({0, 0, 0, 2}, 64, 0x77);
    ASSERT_EQ(takeListReply(AprsReplyTests, piece, 0, tables), ListReply::Content);
    // The content bytes are read back from the reply itself, not from the tables.
    const Bytes bytes = contentPiece(piece);
    EXPECT_EQ(ByteVector(bytes.begin(), bytes.end()), ByteVector(32, 0x77));

    // A count makes that many fresh units numbered from 0; 0 leaves them.
    ASSERT_EQ(takeListReply(AprsReplyTests, ByteVector{'X', 0x80, 0, 0, 2, 0x06}, 0, tables), ListReply::UnitCount2);
    EXPECT_EQ(tables.countB, 2);
    ASSERT_EQ(tables.unitsB.size(), 2u);
    EXPECT_EQ(tables.unitsB[1].index, 1);
    EXPECT_EQ(tables.unitsB[1].data[0], 0);
    // A zero count sets the count but leaves the four units, and nothing is reachable.
    ASSERT_EQ(takeListReply(AprsReplyTests, ByteVector{'X', 0, 0, 0, 0, 0x06}, 0, tables), ListReply::UnitCount);
    EXPECT_EQ(tables.countA, 0);
    EXPECT_EQ(tables.unitsA.size(), 4u);
    EXPECT_EQ(tables.reachable(ListSide::First), 0);
}

// A count of 1,000,000 still leaves only 256 units and 256 requests.
TEST(ListTablesLimit, AHugeCountAsksForNoMoreUnitsThanTheTableHolds)
{
    ListTables t(256);
    // 1,000,000 = 000F4240h
    ASSERT_EQ(takeListReply(AprsReplyTests, ByteVector{'X', 0x00, 0x0F, 0x42, 0x40, 0x06}, 0, t),
              ListReply::UnitCount);
    EXPECT_EQ(t.countA, 1'000'000);
    EXPECT_EQ(t.unitsA.size(), 256u);
    EXPECT_EQ(unitWalk(t, ListSide::First).size(), 256u);
    // A unit beyond the table is no unit reply, even when it was the index last tried.
    t.indexA = 256;
    // Index 256 lies one past the table, so the reply is rejected even though indexA names it.
    EXPECT_EQ(takeListReply(AprsReplyTests, unitReply({0, 0, 1, 0}, 0), 0, t), ListReply::None);
}

// At the sampled read steps: 1 and 3 end as failed, 4 to 68 report a communication failure, and 69
// ends as done. A write fails and then ends. The other modes do nothing.
TEST(ListFailureRule, NoReplyEndsByModeAndStep)
{
    struct Case {
        TransferMode mode;
        std::int16_t step;
        ListFailure action;
    };
    const Case cases[] = {
        {TransferMode::Read, 1, ListFailure::EndFailed},
        {TransferMode::Read, 3, ListFailure::EndFailed},
        {TransferMode::Read, 4, ListFailure::CommunicationFailed},
        {TransferMode::Read, 13, ListFailure::CommunicationFailed},
        {TransferMode::Read, 68, ListFailure::CommunicationFailed},
        {TransferMode::Read, 69, ListFailure::EndDone},
        {TransferMode::Write, 0, ListFailure::CommunicationFailedThenEnd},
        {TransferMode::None, 1, ListFailure::Nothing},
        {TransferMode::RadioInfo, 1, ListFailure::Nothing},
    };
    for (const auto& c : cases) {
        // The mode is printed as its number.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " step " << c.step);
        EXPECT_EQ(listFailure(c.mode, c.step), c.action);
    }
}

} // namespace
} // namespace qm
