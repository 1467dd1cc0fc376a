/*
 * Drives the record-transfer step machine over a SerialLink. The link's replies and failures are
 * passed to the transfer, and act() carries out each Action the transfer returns. open() (re)opens
 * the port and creates the transfer. A list read then waits for connect(), while a command write
 * starts at once. An End action drops the transfer and closes the port before the client is told.
 */
#include "radio/link/qt/serial_record_link.h"

namespace qm {

SerialRecordLink::SerialRecordLink(QObject* parent) : QObject(parent)
{
    link_.setClient(this);
    // The recording transfers run without echo and without the log.
    link_.setDuplex(true);
}

SerialRecordLink::~SerialRecordLink() { cancel(); }

PortProblem SerialRecordLink::open(std::u16string_view portPath, TransferMode mode)
{
    // Any earlier transfer is dropped and its port closed first, so a new open never overlaps a
    // running one.
    cancel();
    const PortProblem problem = link_.open(portPath);
    if (problem == PortProblem::None)
        transfer_ = std::make_unique<RecordTransfer>(mode, *client_);
    return problem;
}

PortProblem SerialRecordLink::startListRead(std::u16string_view portPath)
{
    return open(portPath, TransferMode::Read);
}

void SerialRecordLink::connect()
{
    if (transfer_ && transfer_->mode() == TransferMode::Read)
        act(transfer_->start());
}

PortProblem SerialRecordLink::startCommands(std::u16string_view portPath)
{
    const PortProblem problem = open(portPath, TransferMode::Write);
    if (problem == PortProblem::None)
        act(transfer_->start());
    return problem;
}

void SerialRecordLink::cancel()
{
    transfer_.reset();
    link_.close();
}

void SerialRecordLink::replyReceived(Bytes reply, std::size_t answerOffset)
{
    if (transfer_)
        act(transfer_->replied(reply, answerOffset, link_.protocol().sentFrame()));
}

void SerialRecordLink::linkFailed(LinkFailure)
{
    if (transfer_)
        act(transfer_->noReply());
}

void SerialRecordLink::act(const RecordTransfer::Action& action)
{
    switch (action.kind) {
    case RecordTransfer::Action::Send:
        link_.sendTimed(action.request.frame(), action.request.replyLen, ListRequest::expectation(),
                        action.request.longWait);
        break;
    case RecordTransfer::Action::Again:
        link_.reject();
        break;
    case RecordTransfer::Action::End: {
        // The mode is read before the reset destroys the transfer. Reporting comes last, so
        // running() is already false inside transferEnded.
        const TransferMode mode = transfer_->mode();
        transfer_.reset();
        link_.close();
        client_->transferEnded(mode, action.end);
        break;
    }
    }
}

} // namespace qm
