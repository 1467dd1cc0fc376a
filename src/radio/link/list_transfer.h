#pragma once
// The list transfers of the recording and APRS windows: the radio's own
// small command set for the lists it keeps (a count per list, one 32-byte
// unit per entry, a record's 256-byte content in 32-byte pieces, and a few
// one-off commands), the tests that recognise its replies and the unit
// tables those replies fill. Nothing here does I/O: a transfer's step
// machine asks for the next request, sends it on the link and hands each
// reply to takeListReply.
//
// Two lists can be read: the first ("A": the recordings, or the APRS
// stations heard on the analog side) and the second ("B": the digital APRS
// reports), whose frames carry 80h in the index's first byte. All numbers
// in frames are most significant byte first.

#include "common/language_keys.h"
#include "program/transfer_mode.h"
#include "radio/link/frames.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qm {

enum class ListSide : std::uint8_t { First, Second };

inline constexpr std::size_t ToolUnitSize = 32;
inline constexpr std::size_t ListContentSize = 256;
inline constexpr std::size_t ListPieceSize = 32;
inline constexpr std::int32_t LastPieceOffset = static_cast<std::int32_t>(ListContentSize - ListPieceSize);

// One entry of a list as the radio sent it.
struct ToolUnit {
    std::int32_t index = 0;
    std::array<std::uint8_t, ToolUnitSize> data{};
};

// One request: its frame, the length of its answer, and whether the port
// waits long (1000 ms a byte) or short (100 ms) for it.
struct ListRequest {
    std::array<std::uint8_t, 10> bytes{};
    std::uint8_t size = 0;
    std::uint16_t replyLen = 0;
    bool longWait = false;

    Bytes frame() const { return {bytes.data(), size}; }
    // What the link expects back: any answer of replyLen bytes, which
    // takeListReply judges; a lone 0Ah or 0Bh also counts.
    static constexpr Expectation expectation() { return {ReplyTest::Any, 0, true}; }
};

// The one-off commands.
ListRequest aprsConnectRequest();     // "kaprs", long wait
ListRequest recordConnectRequest();   // "PROGRAM", long wait
ListRequest recordKindRequest();      // "kindrecord"
ListRequest recordTextRequest();      // 'h' 06h: the radio's 16-character text
ListRequest recordingCommand();       // "recording": the radio enters play mode

// 'X': how many units the list holds.
ListRequest unitCountRequest(ListSide side);
// 'V': one unit.
ListRequest unitRequest(ListSide side, std::int32_t index);
// 'M': 32 bytes of a record's content at offset.
ListRequest contentRequest(ListSide side, std::int32_t index, std::int32_t offset);

// What a reply is, in the order of the tests.
enum class ListReply : std::uint8_t {
    None,        // matches no test: dropped, the frame is sent again
    Connect,     // "VK" 06h; on an echoing link only after "PROGRAM"
    Ack,         // 06h
    Resend,      // 0Ah: the radio asks for the frame again
    Playing,     // 0Bh: the radio is busy playing a recording
    RecordKind,  // 'r', kind, 06h
    UnitCount,   // 'X', count, 06h
    UnitCount2,  // 'X' 80h, count, 06h
    RecordText,  // 'H', 16 bytes, 06h
    Unit,        // 'V', index, 32 bytes, 06h
    Unit2,       // 'V' 80h, index, 32 bytes, 06h
    Content,     // 'M', index, offset, 20h, 32 bytes, sum, 06h
    Content2,    // the same for the second list
};

// The tests each window's transfer tries, first match wins.
inline constexpr std::array AprsReplyTests{
    ListReply::Connect,    ListReply::Ack,        ListReply::Resend,     ListReply::Playing,
    ListReply::RecordKind, ListReply::UnitCount,  ListReply::UnitCount2, ListReply::RecordText,
    ListReply::Unit,       ListReply::Unit2,      ListReply::Content,    ListReply::Content2,
};
inline constexpr std::array RecordReplyTests{
    ListReply::Connect,   ListReply::Ack,        ListReply::Resend, ListReply::Playing,
    ListReply::RecordKind, ListReply::UnitCount, ListReply::RecordText, ListReply::Unit,
};

// The state of a list transfer: both lists' units and counts and where the
// requests stand.
struct ListTables {
    // At most this many units of a list are asked for, whatever count the
    // radio announces.
    explicit ListTables(std::size_t unitLimit) : limit(unitLimit) {}

    std::size_t limit;
    std::vector<ToolUnit> unitsA;
    std::vector<ToolUnit> unitsB;
    std::int32_t countA = 0;  // as the radio announced them
    std::int32_t countB = 0;
    std::int32_t indexA = 0;  // the last unit asked of the first list; the record of content requests
    std::int32_t indexB = 0;  // the last unit asked of the second list
    std::int32_t contentOffset = -static_cast<std::int32_t>(ListPieceSize);  // of the last content request
    std::int32_t recordKind = 0;
    std::string recordText;  // one character per byte

    // How many units of a list are asked for: the count, within the table.
    std::int32_t reachable(ListSide side) const;

    // The request for unit index of a list (index < 0: the one after the
    // last asked); none, after the last.
    std::optional<ListRequest> nextUnit(ListSide side, std::int32_t index);
    // The request for the next content piece: record index from its first
    // piece (index < 0: the record being read), moving to the next record
    // after offset 224; none, once the record index reaches the list's count.
    // The record index is indexA for both lists.
    std::optional<ListRequest> nextContent(ListSide side, std::int32_t index);
};

// Judges a reply (answer from answerOffset, after the echo) by the tests
// given, in their order; the first that matches does its work on the
// tables (counts, kind, text, units). A unit or content reply counts only
// for the index (and offset) last asked, within the list's table.
ListReply takeListReply(std::span<const ListReply> tests, Bytes reply, std::size_t answerOffset,
                        ListTables& tables);

// The 32 content bytes of a content reply.
Bytes contentPiece(Bytes answer);

// What a list transfer does when a frame got no reply after two resends.
enum class ListFailure : std::uint8_t {
    Nothing,
    EndFailed,            // end as failed: "Read Failed." for a list read
    EndDone,              // end as done
    CommunicationFailed,  // close the port, "Communication failed!"
    CommunicationFailedThenEnd,  // the same, then end as failed (play commands)
};
ListFailure listFailure(TransferMode mode, std::int16_t step);

// The status texts of the list transfers.
namespace list_texts {
inline constexpr LangKey CommunicationFailed = langKey(31060);
inline constexpr LangKey IdError = langKey(31061);
inline constexpr LangKey CannotOpenPort = langKey(31062);
inline constexpr LangKey ReadCompleted = langKey(31063);
inline constexpr LangKey ReadFailed = langKey(31064);
inline constexpr LangKey IsPlaying = langKey(31065);
} // namespace list_texts

} // namespace qm
