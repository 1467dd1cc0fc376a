/*
 * Drives an AprsTransfer read against a simulated radio log and checks the frames it sends, the
 * action it ends with and the log it hands over. runRead passes each answer to replied, or calls
 * noReply after silence, the way the link would, and it counts resends itself. ReadRun then
 * tallies the frames by their first byte and a second-list marker. A table of cases varies the
 * list sizes, an announced count and injected faults. Two further tests check where each unit and
 * content lands and how a reply of the wrong kind is handled.
 */
#include "radio/link/aprs_transfer.h"

#include "support/simulated_radio_aprs.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace qm {
namespace {

using ByteVector = std::vector<std::uint8_t>;
using Action = AprsTransfer::Action;
using test::AprsEntry;
using test::AprsFault;

// Fills the unit with the mark and gives the content bytes that rise from it, so each entry
// differs from its neighbours in both parts; entries(3, 0x10) marks them 0x10, 0x11 and 0x12.
AprsEntry entry(std::uint8_t mark)
{
    AprsEntry e;
    e.unit.fill(mark);
    for (std::size_t i = 0; i < e.content.size(); ++i)
        e.content[i] = static_cast<std::uint8_t>(mark + i);
    return e;
}

std::vector<AprsEntry> entries(std::size_t n, std::uint8_t first)
{
    std::vector<AprsEntry> list;
    for (std::size_t i = 0; i < n; ++i)
        list.push_back(entry(static_cast<std::uint8_t>(first + i)));
    return list;
}

// A read against the radio's APRS side with nothing between: an answer
// comes at once, silence counts as a time-out, and a frame is sent at most
// three times, as on the link.
struct ReadRun {
    std::vector<ByteVector> frames;
    Action end;
    AprsTransfer::Step step{};

    // Frames by kind: 'k', 'X', 'V', 'M', the second list's with 80h as "V2", "M2", "X2".
    std::map<std::string, int> counts() const
    {
        std::map<std::string, int> n;
        for (const ByteVector& f : frames)
            ++n[std::string(1, static_cast<char>(f[0])) + (f.size() > 1 && f[1] == 0x80 ? "2" : "")];
        return n;
    }
};

ReadRun runRead(AprsTransfer& transfer, test::AprsLogSide& radio)
{
    ReadRun run;
    ListRequest request = transfer.start();
    int resends = 0;
    for (;;) {
        const ByteVector frame(request.frame().begin(), request.frame().end());
        run.frames.push_back(frame);
        const auto answer = radio.answer(frame);
        // An absent or empty answer is silence and becomes a default Action. The "silence at the
        // start" case expects it to be handled like Again, giving three "k" frames and then
        // noReply.
        const bool silent = !answer || answer->empty();
        const Action action = silent ? Action{} : transfer.replied(*answer, 0);
        if (action.kind == Action::Send) {
            request = action.request;
            resends = 0;
        } else if (action.kind == Action::Again) {
            // resends counts the sends after the first, so at 2 the frame has gone out three times
            // and the transfer is told of the silence. Any Send resets the count for the new
            // frame.
            if (resends == 2) {
                run.end = transfer.noReply();
                break;
            }
            ++resends;
        } else {
            run.end = action;
            break;
        }
    }
    run.step = transfer.step();
    return run;
}

std::vector<std::int32_t> numbers(const std::vector<LangKey>& keys)
{
    std::vector<std::int32_t> n;
    for (const LangKey key : keys)
        n.push_back(key.number());
    return n;
}

struct ReadCase {
    const char* name;
    std::size_t first;
    std::size_t second;
    std::vector<AprsFault> faults;
    std::uint32_t announcedFirst;  // 0: the list's size
    Action::Kind end;
    std::vector<LangKey> messages;
    std::map<std::string, int> frames;
};

TEST(AprsTransfer, ReadsBothListsUnitsThenContentsAndEndsByItsFailureRule)
{
    const auto ok = Action::Succeeded;
    const auto failed = Action::Failed;
    const LangKey readFailed = list_texts::ReadFailed;
    const LangKey commFailed = list_texts::CommunicationFailed;
    // Fault positions count frames from 0 in sending order. In "silence on a unit", frame 3 is the
    // second "V": it goes out once and then twice more, giving four "V". In "full lists" each
    // entry takes 8 content frames (3 x 8 = 24 "M"). The 1,000,000 announcement still yields 256
    // "V" and 256 x 8 = 2048 "M". Silence before any unit ends with ReadFailed, and silence later
    // ends with CommunicationFailed.
    const ReadCase cases[] = {
        {"full lists", 3, 2, {}, 0, ok, {}, {{"k", 1}, {"X", 1}, {"V", 3}, {"X2", 1}, {"V2", 2}, {"M", 24}, {"M2", 16}}},
        {"empty first list", 0, 2, {}, 0, ok, {}, {{"k", 1}, {"X", 1}, {"X2", 1}, {"V2", 2}, {"M2", 16}}},
        {"empty second list", 2, 0, {}, 0, ok, {}, {{"k", 1}, {"X", 1}, {"V", 2}, {"X2", 1}, {"M", 16}}},
        {"nothing logged", 0, 0, {}, 0, ok, {}, {{"k", 1}, {"X", 1}, {"X2", 1}}},
        {"a unit for another index, once", 2, 0, {{AprsFault::OtherIndex, 3}}, 0, ok, {},
         {{"k", 1}, {"X", 1}, {"V", 3}, {"X2", 1}, {"M", 16}}},
        {"a count of 1,000,000", 1, 0, {}, 1'000'000, ok, {}, {{"k", 1}, {"X", 1}, {"V", 256}, {"X2", 1}, {"M", 2048}}},
        {"silence at the start", 1, 1, {{AprsFault::Silence, 0}}, 0, failed, {readFailed}, {{"k", 3}}},
        {"silence on the count", 1, 1, {{AprsFault::Silence, 1}}, 0, failed, {readFailed}, {{"k", 1}, {"X", 3}}},
        {"silence on a unit", 2, 1, {{AprsFault::Silence, 3}}, 0, failed, {commFailed},
         {{"k", 1}, {"X", 1}, {"V", 4}}},
        {"silence mid-content", 1, 1, {{AprsFault::Silence, 9}}, 0, failed, {commFailed},
         {{"k", 1}, {"X", 1}, {"V", 1}, {"X2", 1}, {"V2", 1}, {"M", 7}}},
        {"busy playing", 2, 1, {{AprsFault::Playing, 2}}, 0, failed, {list_texts::IsPlaying, readFailed},
         {{"k", 1}, {"X", 1}, {"V", 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::AprsLogSide radio;
        radio.setLists(entries(c.first, 0x10), entries(c.second, 0x80));
        // Only a nonzero announcedFirst is passed to announce; otherwise the simulated side keeps
        // the count that follows from its list.
        if (c.announcedFirst > 0)
            radio.announce(false, c.announcedFirst);
        for (const AprsFault& fault : c.faults)
            radio.addFault(fault);
        AprsTransfer transfer;
        const ReadRun run = runRead(transfer, radio);
        EXPECT_EQ(run.end.kind, c.end);
        EXPECT_EQ(numbers(run.end.messages), numbers(c.messages));
        EXPECT_EQ(run.counts(), c.frames);
        if (c.end == ok) {
            EXPECT_EQ(run.step, AprsTransfer::Ending);
        }
    }
}

TEST(AprsTransfer, KeepsEveryUnitAndContentWhereItBelongs)
{
    test::AprsLogSide radio;
    const auto first = entries(3, 0x10);
    const auto second = entries(2, 0x80);
    radio.setLists(first, second);
    AprsTransfer transfer;
    ASSERT_EQ(runRead(transfer, radio).end.kind, Action::Succeeded);
    // takeLog is reached only after a Succeeded read, because the assertion above stops the test
    // otherwise.
    const std::unique_ptr<AprsRadioLog> log = transfer.takeLog();
    ASSERT_EQ(log->tables.reachable(ListSide::First), 3);
    ASSERT_EQ(log->tables.reachable(ListSide::Second), 2);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(log->tables.unitsA[i].data, first[i].unit);
        EXPECT_EQ(log->contentA[i], first[i].content);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(log->tables.unitsB[i].data, second[i].unit);
        EXPECT_EQ(log->contentB[i], second[i].content);
    }
    // Index 3 lies past the three-entry first list, so it must still equal a value-initialised
    // ListContent.
    EXPECT_EQ(log->contentA[3], ListContent{}) << "records beyond the list stay empty";
    EXPECT_EQ(log->unitsLeftOut(), 0);
}

TEST(AprsTransfer, ReplyOfTheWrongKindIsDroppedAndTheFrameSentAgain)
{
    AprsTransfer transfer;
    transfer.start();
    const ByteVector vk{'V', 'K', 0x06};
    // After start the transfer waits for 'V', 'K', 06h. A wrong last byte is not accepted and the
    // same frame is asked for again, while the right reply moves on to the 'X' count frame.
    EXPECT_EQ(transfer.replied(ByteVector{'V', 'K', 0x07}, 0).kind, Action::Again);
    const Action counting = transfer.replied(vk, 0);
    ASSERT_EQ(counting.kind, Action::Send);
    EXPECT_EQ(counting.request.bytes[0], 'X');
    EXPECT_EQ(transfer.replied(ByteVector{0x0A}, 0).kind, Action::Again) << "the radio asks for the frame again";
    // The 0Ah byte leaves the transfer at CountingFirst rather than failing it.
    EXPECT_EQ(transfer.step(), AprsTransfer::CountingFirst);
}

} // namespace
} // namespace qm
