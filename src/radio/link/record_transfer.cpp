/*
 * Runs the list read and the play transfer as a step machine that does no I/O and returns one
 * Action for each event. start() opens the transfer. replied() lets takeListReply store each
 * reply's data in tables_, reports acknowledged mode, play and stop frames to the client, and then
 * asks next() for the following request. noReply() turns silence into an end chosen from the mode
 * and the step. In a read, step_ goes Connecting, AskingFormat, Counting, ListStart, Units,
 * Building, EnteringPlayMode. In a play transfer, next() only pulls the client's queued commands
 * until none is left.
 */
#include "radio/link/record_transfer.h"

#include "platform/number_text.h"

#include <algorithm>

namespace qm {

namespace {

using RecordAction = RecordTransfer::Action;

// Helpers that build Send and End actions; an Action built with `{}` keeps its default kind Again,
// which tells the driver to resend the frame.
RecordAction send(const ListRequest& request) { return {RecordAction::Send, request, {}}; }
RecordAction end(RecordTransferEnd how) { return {RecordAction::End, {}, how}; }

} // namespace

RecordTransfer::RecordTransfer(TransferMode mode, RecordTransferClient& client) : mode_(mode), client_(client) {}

RecordAction RecordTransfer::start()
{
    // A play transfer has no connect step: its first frame is the first queued command, or
    // CommandsSent at once when the queue is empty.
    if (mode_ == TransferMode::Write)
        return next();
    step_ = Connecting;
    return send(recordConnectRequest());
}

RecordAction RecordTransfer::replied(Bytes reply, std::size_t answerOffset, Bytes sentFrame)
{
    // takeListReply stores what the reply carries in tables_, where next() later reads the count,
    // record kind, text and units.
    switch (takeListReply(RecordReplyTests, reply, answerOffset, tables_)) {
    case ListReply::Connect:
        // The recording command is built once, as a static local, and compared byte for byte with
        // the acknowledged frame, which tells play-mode entry apart from the END frame.
        if (static const ListRequest recording = recordingCommand(); std::ranges::equal(sentFrame, recording.frame()))
            client_.playModeEntered();
        else if (std::ranges::equal(sentFrame, EndFrame))
            client_.playModeLeft();
        return next();
    case ListReply::Ack:
        // Only 8-byte frames starting with 'Z' are looked at. Byte 5 equal to 1 reports a play and
        // 0 a stop; any other value reports nothing but still advances.
        if (sentFrame.size() == 8 && sentFrame[0] == 'Z') {
            if (sentFrame[5] == 1)
                client_.playAccepted();
            else if (sentFrame[5] == 0)
                client_.stopAccepted();
        }
        return next();
    case ListReply::Playing:
        return end(RecordTransferEnd::RadioBusy);
    case ListReply::RecordKind:
    case ListReply::UnitCount:
    case ListReply::RecordText:
    case ListReply::Unit:
        return next();
    default:
        return {};  // 0Ah, or a reply that matches no test: sent again
    }
}

RecordAction RecordTransfer::next()
{
    if (mode_ == TransferMode::Write) {
        const std::optional<ListRequest> command = client_.nextCommand();
        return command ? send(*command) : end(RecordTransferEnd::CommandsSent);
    }
    // The loop lets a step that has nothing to send fall through to the next step in the same
    // call: no record text when recordKind is not 1, or no units left.
    for (;;) {
        switch (step_) {
        case Connecting:
            step_ = AskingFormat;
            return send(recordKindRequest());
        case AskingFormat:
            step_ = Counting;
            return send(unitCountRequest(ListSide::First));
        case Counting:
            // For example, a count of 50001 exceeds MaxRecordUnits (50000) and fails the read,
            // while a count of 0 or below completes it with nothing to build.
            if (tables_.countA > static_cast<std::int32_t>(MaxRecordUnits))
                return end(RecordTransferEnd::ReadFailed);
            if (tables_.countA < 1) {
                step_ = EnteringPlayMode;
                return end(RecordTransferEnd::ReadCompleted);
            }
            step_ = ListStart;
            if (tables_.recordKind == 1)
                return send(recordTextRequest());
            continue;
        case ListStart:
            step_ = Units;
            // ListStart and Units differ only in the second argument to nextUnit; when it yields
            // no request, the machine moves on without sending.
            if (const auto request = tables_.nextUnit(ListSide::First, 0))
                return send(*request);
            continue;
        case Units:
            if (const auto request = tables_.nextUnit(ListSide::First, -1))
                return send(*request);
            step_ = Building;
            continue;
        case Building: {
            step_ = EnteringPlayMode;
            // The record kind is narrowed to a byte and the record text is converted to UTF-16 for
            // the client, which returns how many recordings it built.
            const std::size_t count = client_.buildList(tables_.unitsA, static_cast<std::uint8_t>(tables_.recordKind),
                                                        toU16(tables_.recordText));
            // Only a non-empty list puts the radio into play mode; the reply to that frame reaches
            // playModeEntered through replied().
            return count > 0 ? send(recordingCommand()) : end(RecordTransferEnd::ReadCompleted);
        }
        case EnteringPlayMode:
            return end(RecordTransferEnd::ReadCompleted);
        }
        // No listed step reaches this line; if one did, the call would return Again.
        return {};
    }
}

RecordAction RecordTransfer::noReply() const
{
    // listFailure decides from the mode and the step whether silence ends the transfer as a failed
    // read, as a completed read, or as a communication failure.
    switch (listFailure(mode_, step_)) {
    case ListFailure::EndFailed:
        return end(RecordTransferEnd::ReadFailed);
    case ListFailure::EndDone:
        return end(RecordTransferEnd::ReadCompleted);
    default:
        return end(RecordTransferEnd::CommunicationFailed);
    }
}

} // namespace qm
