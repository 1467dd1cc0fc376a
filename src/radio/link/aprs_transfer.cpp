/*
 * Drives a two-list read from the radio as a step machine over request and reply. The caller sends
 * the request that start() returns. It then passes each reply to replied(), or calls noReply()
 * when nothing comes back. Each call returns an Action: Send with the next request, Succeeded,
 * Failed with messages, or an empty Action. Counts, reachable units and the content offset are
 * kept in log_->tables, which takeListReply works on. The content pieces are copied into contentA
 * or contentB. The order is: connect, count and walk the units of the first list and then the
 * second, fetch the first list's contents and then the second's, and end.
 */
#include "radio/link/aprs_transfer.h"

#include <algorithm>

namespace qm {

namespace {

using AprsAction = AprsTransfer::Action;

AprsAction sending(const ListRequest& request)
{
    // A Send action that carries the request and no messages.
    return {AprsAction::Send, request, {}};
}

AprsAction failing(std::vector<LangKey> messages)
{
    // A Failed action that carries the messages and no request.
    return {AprsAction::Failed, {}, std::move(messages)};
}

void storePiece(std::vector<ListContent>& contents, const ListTables& t, Bytes answer)
{
    const Bytes piece = contentPiece(answer);
    // The piece is placed at the tables' contentOffset within the buffer chosen by indexA.
    std::ranges::copy(piece, contents[static_cast<std::size_t>(t.indexA)].begin() + t.contentOffset);
}

} // namespace

std::int64_t AprsRadioLog::unitsLeftOut() const
{
    const auto leftOut = [this](ListSide side, std::int32_t count) {
        // Units counted but not reachable, never below zero. For example, countA 10 with 7
        // reachable gives 3, and countB 4 with 6 reachable gives 0, for a total of 3.
        return std::max<std::int64_t>(0, std::int64_t{count} - tables.reachable(side));
    };
    return leftOut(ListSide::First, tables.countA) + leftOut(ListSide::Second, tables.countB);
}

AprsTransfer::AprsTransfer() : log_(std::make_unique<AprsRadioLog>()) {}

ListRequest AprsTransfer::start()
{
    step_ = Connecting;
    // The reply to the connect request is the first one that moves on, through next(), to
    // counting.
    return aprsConnectRequest();
}

AprsAction AprsTransfer::replied(Bytes reply, std::size_t answerOffset)
{
    switch (takeListReply(AprsReplyTests, reply, answerOffset, log_->tables)) {
    case ListReply::None:
    case ListReply::Resend:
        // An empty Action leaves step_ unchanged, so the next reply is judged in the same step.
        return {};
    case ListReply::Playing:
        return failing({list_texts::IsPlaying, list_texts::ReadFailed});
    case ListReply::Content:
        // The content starts at answerOffset within the reply.
        storePiece(log_->contentA, log_->tables, reply.subspan(answerOffset));
        break;
    case ListReply::Content2:
        storePiece(log_->contentB, log_->tables, reply.subspan(answerOffset));
        break;
    default:
        // Any other recognised reply moves the step on without storing anything.
        break;
    }
    return next();
}

AprsAction AprsTransfer::noReply() const
{
    // listFailure judges silence by the current step: where it counts as a failure at the end, the
    // user is told the read failed; otherwise the message is that communication failed.
    return failing({listFailure(TransferMode::Read, step_) == ListFailure::EndFailed
                        ? list_texts::ReadFailed
                        : list_texts::CommunicationFailed});
}

// One step after a recognised reply; the steps that need no reply run on
// at once. An empty list goes straight on to what follows it.
AprsAction AprsTransfer::next()
{
    ListTables& t = log_->tables;
    // A step that sends nothing sets the next step and loops again, so one call can pass through
    // several steps before it returns.
    for (;;) {
        switch (step_) {
        case Connecting:
            step_ = CountingFirst;
            return sending(unitCountRequest(ListSide::First));
        case CountingFirst:
            step_ = FirstListStart;
            continue;
        case FirstListStart:
            step_ = UnitsFirst;
            // The walk of a list starts with 0 and goes on with -1. An empty first list goes
            // straight on to counting the second list.
            if (auto request = t.nextUnit(ListSide::First, 0))
                return sending(*request);
            step_ = SecondListCount;
            continue;
        case UnitsFirst:
            if (auto request = t.nextUnit(ListSide::First, -1))
                return sending(*request);
            step_ = SecondListCount;
            continue;
        case SecondListCount:
            step_ = CountingSecond;
            return sending(unitCountRequest(ListSide::Second));
        case CountingSecond:
            step_ = SecondListStart;
            continue;
        case SecondListStart:
            step_ = UnitsSecond;
            if (auto request = t.nextUnit(ListSide::Second, 0))
                return sending(*request);
            step_ = UnitsDone;
            continue;
        case UnitsSecond:
            if (auto request = t.nextUnit(ListSide::Second, -1))
                return sending(*request);
            step_ = UnitsDone;
            continue;
        case UnitsDone:
            step_ = ContentStart;
            continue;
        case ContentStart:
            step_ = SecondContentStart;
            // The content offset is set again for each list, so the second list's offsets do not
            // carry on from the first list's.
            if (t.reachable(ListSide::First) >= 1) {
                t.contentOffset = -static_cast<std::int32_t>(ListPieceSize);
                if (auto request = t.nextContent(ListSide::First, 0)) {
                    step_ = ContentFirst;
                    return sending(*request);
                }
            }
            // A list with no reachable units, or one where nextContent gives no request, is
            // skipped without sending anything.
            continue;
        case ContentFirst:
            if (auto request = t.nextContent(ListSide::First, -1))
                return sending(*request);
            step_ = SecondContentStart;
            continue;
        case SecondContentStart:
            step_ = ContentDone;
            if (t.reachable(ListSide::Second) > 0) {
                t.contentOffset = -static_cast<std::int32_t>(ListPieceSize);
                if (auto request = t.nextContent(ListSide::Second, 0)) {
                    step_ = ContentSecond;
                    return sending(*request);
                }
            }
            continue;
        case ContentSecond:
            if (auto request = t.nextContent(ListSide::Second, -1))
                return sending(*request);
            step_ = ContentDone;
            continue;
        case ContentDone:
            step_ = Ending;
            continue;
        case Ending:
            // Every call made in this step returns Succeeded again.
            return {AprsAction::Succeeded, {}, {}};
        }
        // A step_ outside the cases above returns an empty Action.
        return {};
    }
}

} // namespace qm
