/*
 * Runs the APRS log read on a SerialLink: start opens the port in duplex mode and, after
 * StartDelay, sends the AprsTransfer's first request. Every reply or link failure goes to the
 * transfer, and act carries out the Action it returns: the next request, a reject so the link
 * resends or gives up, or the end. The end drops the transfer and closes the port before onEnd;
 * cancel does the same without onEnd.
 */
#include "radio/link/qt/aprs_read.h"

namespace qm {

AprsRead::AprsRead(QObject* parent) : QObject(parent)
{
    startTimer_.setSingleShot(true);
    startTimer_.setInterval(StartDelay);
    connect(&startTimer_, &QTimer::timeout, this, [this] {
        // A transfer reset before the timer fires sends nothing.
        if (transfer_)
            send(transfer_->start());
    });
    link_.setClient(this);
}

AprsRead::~AprsRead()
{
    link_.setClient(nullptr);
}

PortProblem AprsRead::start(std::u16string_view portPath)
{
    if (running())
        return PortProblem::InUse;
    const PortProblem problem = link_.open(portPath);
    if (problem != PortProblem::None)
        return problem;
    link_.setDuplex(true);
    transfer_ = std::make_unique<AprsTransfer>();
    startTimer_.start();
    return PortProblem::None;
}

void AprsRead::cancel()
{
    startTimer_.stop();
    transfer_.reset();
    link_.close();
}

void AprsRead::send(const ListRequest& request)
{
    link_.sendTimed(request.frame(), request.replyLen, ListRequest::expectation(), request.longWait);
}

void AprsRead::replyReceived(Bytes reply, std::size_t answerOffset)
{
    if (transfer_)
        act(transfer_->replied(reply, answerOffset));
}

// No reply after two resends, or the port went away.
void AprsRead::linkFailed(LinkFailure)
{
    if (transfer_)
        act(transfer_->noReply());
}

void AprsRead::act(AprsTransfer::Action action)
{
    using Action = AprsTransfer::Action;
    switch (action.kind) {
    case Action::Send:
        send(action.request);
        return;
    case Action::Again:
        link_.reject();
        return;
    case Action::Succeeded:
        // The radio's answer to "END" is not waited for.
        link_.send(EndFrame, AckReplyLen, {ReplyTest::Ack});
        finish({true, {}, transfer_->takeLog()});
        return;
    case Action::Failed:
        finish({false, std::move(action.messages), nullptr});
        return;
    }
}

void AprsRead::finish(End end)
{
    // The transfer goes before the port closes, so running() is already false when onEnd runs.
    transfer_.reset();
    link_.close();
    if (onEnd)
        onEnd(std::move(end));
}

} // namespace qm
