/*
 * Builds the request frames of the radio's list commands and judges their replies, filling a
 * ListTables as it goes. Each request is a letter, a big-endian list index and what follows, in a
 * fixed ten-byte ListRequest. nextUnit and nextContent choose the index and offset and record them
 * in the tables. takeListReply then accepts a unit or content reply only when it carries exactly
 * those values. A count reply sizes the unit table, so counts must be taken before units are
 * asked. listFailure maps a mode and step to what a dead frame leads to, through an ordered rule
 * table.
 */
#include "radio/link/list_transfer.h"

#include <algorithm>
#include <initializer_list>

namespace qm {

namespace {

constexpr std::uint8_t SecondListMark = 0x80;
constexpr std::uint8_t CountLetter = 'X';
constexpr std::uint8_t UnitRequestLetter = 'V';
constexpr std::uint8_t ContentLetter = 'M';
constexpr std::uint8_t KindLetter = 'r';
constexpr std::uint8_t TextLetter = 'H';
constexpr std::uint8_t TextRequestLetter = 'h';

// Reply lengths count the letter and the closing AckByte: count 1 + 4 + 1 = 6, unit 1 + 4 + 32 + 1
// = 38, text 1 + 16 + 1 = 18, content 1 + 4 + 4 + 1 + 32 + 1 + 1 = 44.
constexpr std::size_t CountReplyLen = 6;
constexpr std::size_t KindReplyLen = 3;
constexpr std::size_t TextReplyLen = 18;
constexpr std::size_t TextLen = 16;
constexpr std::size_t UnitListReplyLen = 38;
constexpr std::size_t ContentReplyLen = 44;

// Reply layouts: the letter, a list index (4 bytes, or 80h and 3 bytes),
// then what follows it.
constexpr std::size_t IndexAt = 1;
constexpr std::size_t UnitDataAt = 5;
constexpr std::size_t ContentOffsetAt = 5;
constexpr std::size_t ContentDataAt = 10;

// Copies the given bytes to the front of the ten-byte frame; every list passed in this file holds
// at most ten bytes.
ListRequest request(std::initializer_list<std::uint8_t> bytes, std::uint16_t replyLen, bool longWait = false)
{
    ListRequest r;
    std::ranges::copy(bytes, r.bytes.begin());
    r.size = static_cast<std::uint8_t>(bytes.size());
    r.replyLen = replyLen;
    r.longWait = longWait;
    return r;
}

// Takes a string literal without its terminating NUL: "kaprs", an array of 6, gives a frame of 5
// bytes.
template <std::size_t N>
ListRequest textRequest(const char (&text)[N], std::uint16_t replyLen, bool longWait = false)
{
    ListRequest r;
    std::copy_n(text, N - 1, r.bytes.begin());
    r.size = N - 1;
    r.replyLen = replyLen;
    r.longWait = longWait;
    return r;
}

// Writes the low bytes of value, most significant first: value 0x1234 with bytes 3 gives 00 12 34.
void putBigEndian(std::uint8_t* out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<std::uint8_t>(value >> (8 * (bytes - 1 - i)));
}

// Writes a list index at out[0..3]: four bytes for the first list, 80h and
// three bytes for the second.
void putListIndex(std::uint8_t* out, ListSide side, std::int32_t index)
{
    if (side == ListSide::First) {
        putBigEndian(out, static_cast<std::uint32_t>(index), 4);
        return;
    }
    // Index 5 of the second list gives 80 00 00 05; of the first list, 00 00 00 05.
    out[0] = SecondListMark;
    putBigEndian(out + 1, static_cast<std::uint32_t>(index), 3);
}

// The list index at answer[IndexAt..]: -1 when it is not one of this list's
// (a first-list index must stay below 80000000h, a second-list one must
// carry 80h).
std::int64_t listIndexOf(Bytes answer, ListSide side)
{
    // A first-list index has its top byte below 80h, so the 32-bit value always fits a
    // non-negative int32.
    if (side == ListSide::First)
        return answer[IndexAt] < SecondListMark ? std::int64_t{readBigEndian32(answer.subspan(IndexAt, 4))} : -1;
    if (answer[IndexAt] != SecondListMark)
        return -1;
    // The 80h mark is masked off: 80 00 01 02 gives 258.
    return std::int64_t{readBigEndian32(answer.subspan(IndexAt, 4)) & 0x00FFFFFFu};
}

bool framed(Bytes answer, std::size_t length, std::uint8_t letter)
{
    return answer.size() == length && answer.front() == letter && answer.back() == AckByte;
}

bool oneByte(Bytes answer, std::uint8_t value)
{
    return answer.size() == 1 && answer[0] == value;
}

std::vector<ToolUnit>& unitsOf(ListTables& t, ListSide side)
{
    return side == ListSide::First ? t.unitsA : t.unitsB;
}

std::int32_t& countOf(ListTables& t, ListSide side)
{
    return side == ListSide::First ? t.countA : t.countB;
}

std::int32_t& unitIndexOf(ListTables& t, ListSide side)
{
    return side == ListSide::First ? t.indexA : t.indexB;
}

bool takeCount(Bytes answer, ListSide side, ListTables& t)
{
    if (!framed(answer, CountReplyLen, CountLetter))
        return false;
    const std::int64_t count = listIndexOf(answer, side);
    if (count < 0)
        return false;
    // The announced count is stored as is, but the table holds at most limit entries, each
    // numbered by its position: a count of 300 with limit 100 gives 100 units. A count of zero
    // leaves the table as it was.
    countOf(t, side) = static_cast<std::int32_t>(count);
    if (count >= 1) {
        auto& units = unitsOf(t, side);
        units.assign(std::min<std::size_t>(static_cast<std::size_t>(count), t.limit), ToolUnit{});
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i].index = static_cast<std::int32_t>(i);
    }
    return true;
}

bool takeUnit(Bytes answer, ListSide side, ListTables& t)
{
    if (!framed(answer, UnitListReplyLen, UnitRequestLetter))
        return false;
    const std::int64_t index = listIndexOf(answer, side);
    auto& units = unitsOf(t, side);
    // The unit must be the one last asked of this list, which nextUnit records, and lie inside the
    // table; a reply for any other index is not stored.
    if (index < 0 || index != unitIndexOf(t, side) || index >= static_cast<std::int64_t>(units.size()))
        return false;
    std::copy_n(answer.begin() + UnitDataAt, ToolUnitSize, units[static_cast<std::size_t>(index)].data.begin());
    return true;
}

// A content piece counts only for the record and offset last asked.
bool isContent(Bytes answer, ListSide side, const ListTables& t)
{
    // The record is indexA whichever list is read, and it must be reachable; the offset must equal
    // contentOffset as nextContent left it.
    return framed(answer, ContentReplyLen, ContentLetter) && t.indexA < t.reachable(side)
        && listIndexOf(answer, side) == t.indexA
        && std::int64_t{readBigEndian32(answer.subspan(ContentOffsetAt, 4))} == t.contentOffset;
}

bool matches(ListReply test, Bytes reply, std::size_t answerOffset, ListTables& t)
{
    const Bytes answer = reply.subspan(answerOffset);
    switch (test) {
    case ListReply::Connect:
        // On an echoing link answerOffset is the echo's length, and the bytes before the answer
        // must be ConnectFrame itself; with no echo the answer alone decides.
        return std::ranges::equal(answer, ConnectAnswer)
            && (answerOffset == 0 || std::ranges::equal(reply.first(answerOffset), ConnectFrame));
    case ListReply::Ack:
        return oneByte(answer, AckByte);
    case ListReply::Resend:
        return oneByte(answer, ResendByte);
    case ListReply::Playing:
        return oneByte(answer, PlayingByte);
    case ListReply::RecordKind:
        if (!framed(answer, KindReplyLen, KindLetter) || answer[1] > 1)
            return false;
        t.recordKind = answer[1];
        return true;
    case ListReply::UnitCount:
        return takeCount(answer, ListSide::First, t);
    case ListReply::UnitCount2:
        return takeCount(answer, ListSide::Second, t);
    case ListReply::RecordText:
        if (!framed(answer, TextReplyLen, TextLetter))
            return false;
        t.recordText.assign(answer.begin() + 1, answer.begin() + 1 + TextLen);
        return true;
    case ListReply::Unit:
        return takeUnit(answer, ListSide::First, t);
    case ListReply::Unit2:
        return takeUnit(answer, ListSide::Second, t);
    case ListReply::Content:
        return isContent(answer, ListSide::First, t);
    case ListReply::Content2:
        return isContent(answer, ListSide::Second, t);
    case ListReply::None:
        break;
    }
    return false;
}

// One row of FailureRules: a mode and an inclusive step range, where INT16_MIN to INT16_MAX covers
// every step.
struct FailureRule {
    TransferMode mode;
    std::int16_t firstStep;
    std::int16_t lastStep;
    ListFailure action;
};

// First match wins.
constexpr FailureRule FailureRules[] = {
    {TransferMode::Write, INT16_MIN, INT16_MAX, ListFailure::CommunicationFailedThenEnd},
    {TransferMode::Read, 1, 3, ListFailure::EndFailed},
    {TransferMode::Read, 69, 69, ListFailure::EndDone},
    {TransferMode::Read, INT16_MIN, INT16_MAX, ListFailure::CommunicationFailed},
};

} // namespace

ListRequest aprsConnectRequest()
{
    return textRequest("kaprs", ConnectReplyLen, true);
}

ListRequest recordConnectRequest()
{
    return textRequest("PROGRAM", ConnectReplyLen, true);
}

ListRequest recordKindRequest()
{
    return textRequest("kindrecord", KindReplyLen);
}

ListRequest recordTextRequest()
{
    return request({TextRequestLetter, AckByte}, TextReplyLen);
}

ListRequest recordingCommand()
{
    return textRequest("recording", ConnectReplyLen);
}

ListRequest unitCountRequest(ListSide side)
{
    // The count frame carries only the list's mark: 'X' 00 00 00 00 then AckByte for the first
    // list, 'X' 80h 00 00 00 then AckByte for the second.
    return request({CountLetter, side == ListSide::First ? std::uint8_t{0} : SecondListMark, 0, 0, 0, AckByte},
                   CountReplyLen);
}

ListRequest unitRequest(ListSide side, std::int32_t index)
{
    ListRequest r = request({UnitRequestLetter, 0, 0, 0, 0, AckByte}, UnitListReplyLen);
    putListIndex(&r.bytes[IndexAt], side, index);
    return r;
}

ListRequest contentRequest(ListSide side, std::int32_t index, std::int32_t offset)
{
    // The frame is 'M', four index bytes, four offset bytes and the piece size 20h: ten bytes,
    // which fills the frame array.
    ListRequest r = request({ContentLetter, 0, 0, 0, 0, 0, 0, 0, 0, ListPieceSize}, ContentReplyLen);
    putListIndex(&r.bytes[IndexAt], side, index);
    putBigEndian(&r.bytes[ContentOffsetAt], static_cast<std::uint32_t>(offset), 4);
    return r;
}

std::int32_t ListTables::reachable(ListSide side) const
{
    const auto& units = side == ListSide::First ? unitsA : unitsB;
    const std::int32_t count = side == ListSide::First ? countA : countB;
    // The count clamped to the table: a count of 300 with 100 units gives 100, and a count of 0
    // gives 0.
    return std::clamp(count, 0, static_cast<std::int32_t>(units.size()));
}

std::optional<ListRequest> ListTables::nextUnit(ListSide side, std::int32_t index)
{
    std::int32_t& last = unitIndexOf(*this, side);
    // With indexA at 4, nextUnit(First, -1) asks for unit 5. The index is recorded even when it is
    // past the end, and takeUnit accepts only that index.
    if (index < 0)
        index = last + 1;
    last = index;
    if (index >= reachable(side))
        return std::nullopt;
    return unitRequest(side, index);
}

std::optional<ListRequest> ListTables::nextContent(ListSide side, std::int32_t index)
{
    if (index < 0)
        index = indexA;
    indexA = index;
    // contentOffset starts at -32, so the first call asks for offset 0. Later calls ask for 32, 64
    // and so on up to 224, and the call after 224 moves to record index + 1 at offset 0.
    contentOffset += static_cast<std::int32_t>(ListPieceSize);
    if (contentOffset > LastPieceOffset) {
        indexA = ++index;
        contentOffset = 0;
    }
    // The end check uses the record after any move, so the call after the last record's offset 224
    // returns none.
    if (index >= reachable(side))
        return std::nullopt;
    return contentRequest(side, indexA, contentOffset);
}

ListReply takeListReply(std::span<const ListReply> tests, Bytes reply, std::size_t answerOffset,
                        ListTables& tables)
{
    if (answerOffset >= reply.size())
        return ListReply::None;
    for (const ListReply test : tests)
        if (matches(test, reply, answerOffset, tables))
            return test;
    return ListReply::None;
}

Bytes contentPiece(Bytes answer)
{
    // The answer must start at its letter: the piece is bytes 10 to 41 of the 44-byte content
    // answer.
    return answer.subspan(ContentDataAt, ListPieceSize);
}

ListFailure listFailure(TransferMode mode, std::int16_t step)
{
    // The first rule whose mode and range hold decides. A read failing at step 2 ends as failed,
    // at step 69 ends as done, and at step 70 reports a communication failure. A write fails and
    // then ends at any step, and any other mode gets Nothing.
    for (const FailureRule& rule : FailureRules)
        if (rule.mode == mode && step >= rule.firstStep && step <= rule.lastStep)
            return rule.action;
    return ListFailure::Nothing;
}

} // namespace qm
