/*
 * Runs an update write as a state machine driven by the port's replies. write opens the port, asks
 * the user, then blocks in the progress window, whose timer calls start. Each reply in
 * replyReceived moves step_ from Opening through Identifying (V200 only) and Pages to Closing. end
 * shuts everything down once. Every port callback goes through guarded, so an exception ends the
 * write instead of leaving it.
 */
#include "radio/link/update_transfer.h"

#include "platform/code_page.h"
#include "program/language.h"

#include <cmath>
#include <exception>
#include <utility>

namespace qm {

namespace {

std::u16string replaced(std::u16string text, std::u16string_view mark, std::u16string_view by)
{
    if (const auto at = text.find(mark); at != std::u16string::npos)
        text.replace(at, mark.size(), by);
    return text;
}

std::u16string number(std::int64_t n)
{
    const std::string s = std::to_string(n);
    return {s.begin(), s.end()};
}

} // namespace

UpdateTransfer::UpdateTransfer(ProgramContext& ctx, UserInterface& ui, TransferWindows& windows, LinkPort& port)
    : ctx_(ctx), ui_(ui), windows_(windows), port_(port)
{
}

UpdateTransfer::~UpdateTransfer()
{
    // A write still running closes the port; unhooking the client keeps the port from calling back
    // into this destroyed object.
    if (running())
        port_.close();
    port_.setClient(nullptr);
}

UpdateTransfer::Outcome UpdateTransfer::write(const UpdateWrite& request)
{
    if (running() || !request.page)
        return Outcome::NotStarted;
    const PortProblem problem = port_.open(request.portPath, request.baudRate);
    if (problem != PortProblem::None) {
        ui_.message(portOpenMessage(getLangText(ctx_, langKey(31348)), request.portPath, problem));
        return Outcome::NotStarted;
    }
    // A set naming no model cannot be checked against the radio; data
    // deciphered with the program's key cannot be checked at all.
    const bool unchecked = request.v100 || request.modelCode.empty();
    std::u16string question = getLangText(ctx_, unchecked ? langKey(31360) : langKey(31349));
    if (request.enciphered)
        question += u"\r\n" + getLangText(ctx_, langKey(31361));
    if (ui_.message(question, Buttons::OkCancel, Icon::Question) != Answer::Ok) {
        port_.close();
        return Outcome::NotStarted;
    }

    // State is reset before the port is hooked, so the first reply finds Opening and no pages
    // acknowledged. outcome_ starts as Failed, so any ending other than success reports Failed.
    request_ = request;
    acked_ = 0;
    outcome_ = Outcome::Failed;
    step_ = Opening;
    ++run_;
    port_.setClient(this);
    port_.setLog(nullptr);
    port_.setDuplex(request.duplex);

    TransferProgress display(ctx_, TransferMode::Write);
    // Points at the local display only while runProgress blocks, and is cleared before the display
    // goes out of scope; start and showProgress check it for null.
    progress_ = &display;
    windows_.runProgress(
        display, [this] { guarded([this] { start(); }); }, [this] { guarded([this] { cancel(); }); });
    progress_ = nullptr;
    // However the window went, the write goes with it.
    if (running())
        end(false);
    return outcome_;
}

void UpdateTransfer::cancel()
{
    if (running())
        end(false);
}

template <class F>
void UpdateTransfer::guarded(F&& f)
{
    try {
        f();
    } catch (const std::exception&) {
        if (running())
            end(false);
    }
}

void UpdateTransfer::start()
{
    // curPage_ starts at -1 because sendNextPage increments it before use, so page 0 is sent
    // first. A restart repeats from page 0, while acked_ keeps its highest count.
    curPage_ = -1;
    shownPercent_ = 0;
    if (progress_)
        progress_->setProgressValue(0);
    step_ = Opening;
    if (request_.v100)
        send(ConnectFrame, AckReplyLen, {ReplyTest::Ack});
    else
        send(UpdateConnectFrame, AckReplyLen, {ReplyTest::Ack});
}

void UpdateTransfer::send(Bytes frame, std::uint16_t replyLen, Expectation expect)
{
    if (!port_.send(frame, replyLen, expect) && running())
        end(false);
}

void UpdateTransfer::replyReceived(Bytes reply, std::size_t answerOffset)
{
    guarded([&] {
        switch (step_) {
        case Opening:
            if (request_.v100) {
                step_ = Pages;
                sendNextPage();
            } else {
                step_ = Identifying;
                send(IdentifyFrame, IdentifyReplyLen, {ReplyTest::Identification});
            }
            break;
        case Identifying:
            if (auto refusal = checkRadio(parseIdentification(reply.subspan(answerOffset)))) {
                end(false, std::move(*refusal));
                return;
            }
            step_ = Pages;
            sendNextPage();
            break;
        case Pages:
            // The reply to page curPage_ means curPage_ + 1 pages are in. Example: 40
            // acknowledged, then a restart; the new attempt's first acknowledgement gives max(40,
            // 1) = 40.
            acked_ = std::max(acked_, curPage_ + 1);
            sendNextPage();
            break;
        case Closing:
            end(true);
            break;
        case Idle:
            break;
        }
    });
}

void UpdateTransfer::linkFailed(LinkFailure failure)
{
    guarded([&] {
        if (!running())
            return;
        // 18h left unanswered (or the radio restarting on it) after every
        // page was acknowledged: the write is complete.
        if (step_ == Closing) {
            end(true);
            return;
        }
        if (failure == LinkFailure::PortLost) {
            end(false);
            return;
        }
        // Saved because the modal question runs an event loop in which Cancel can end this write
        // and bump run_.
        const std::uint64_t run = run_;
        const Answer answer = ui_.message(getLangText(ctx_, langKey(31350)), Buttons::OkCancel, Icon::Question);
        if (run != run_ || !running())
            return;  // the write ended while the question was open
        if (answer == Answer::Ok)
            start();
        else
            end(false);
    });
}

void UpdateTransfer::sendNextPage()
{
    ++curPage_;
    // After the last page, 18h is sent; either its reply or its going unanswered (see linkFailed)
    // completes the write.
    if (curPage_ >= request_.pageTotal) {
        step_ = Closing;
        send(UpdateEndFrame, AckReplyLen, {ReplyTest::Ack});
        return;
    }
    showProgress();
    const UpdatePage page = request_.page(curPage_);
    const auto frame = updatePageFrame(page.address, page.data);
    send(frame, AckReplyLen, {ReplyTest::Ack});
}

// The whole number nearest to (page + 1) x 100 / (pages + 1), halves to
// even; shown when it grew by 1 or more.
void UpdateTransfer::showProgress()
{
    // With 9 pages, page 0 shows 100/10 = 10 and page 8 shows 900/10 = 90, so the pages alone
    // never reach 100.
    const double exact = static_cast<double>(curPage_ + 1) * 100.0 / static_cast<double>(request_.pageTotal + 1);
    const int percent = static_cast<int>(std::nearbyint(exact));
    if (percent - shownPercent_ < 1)
        return;
    shownPercent_ = percent;
    if (progress_)
        progress_->setProgressValue(percent);
}

std::optional<std::u16string> UpdateTransfer::checkRadio(const RadioIdentity& radio) const
{
    const std::string_view setModel = request_.modelCode;
    const std::u16string model = codepage::decode(setModel, ctx_.ansiCodePage);
    const bool modelDiffers = !setModel.empty() && radio.model != model;
    // A model or version mismatch gives one message: the radio's model when the model differs,
    // otherwise its version, then the set's model. An empty set model skips only the model
    // comparison, not the version check.
    if (modelDiffers || radio.version != BootVersion)
        return getLangText(ctx_, langKey(31353)) + u"\r\n" + getLangText(ctx_, langKey(31354)) +
            (modelDiffers ? radio.model : radio.version) + u"\r\n" + getLangText(ctx_, langKey(31355)) + model;
    if (radio.bandCode != ctx_.band.BandCode)
        return getLangText(ctx_, langKey(99111));
    return std::nullopt;
}

std::u16string UpdateTransfer::whatTheRadioHolds() const
{
    if (acked_ == 0)
        return getLangText(ctx_, langKey(31358));
    // %1 takes acked_ and %2 takes pageTotal, for example "40" and "120"; each mark is replaced
    // once.
    const std::u16string text = replaced(getLangText(ctx_, langKey(31359)), u"%1", number(acked_));
    return replaced(text, u"%2", number(request_.pageTotal));
}

void UpdateTransfer::end(bool ok, std::u16string reason)
{
    // Calling it a second time does nothing, so cancel, a link failure and write's own check can
    // each call it safely.
    if (!running())
        return;
    // Bumping run_ tells any question still open that its write is over. Idle is set before the
    // port and window close, so callbacks raised by closing find the write stopped.
    ++run_;
    step_ = Idle;
    port_.close();
    windows_.closeProgress();
    outcome_ = ok ? Outcome::Written : Outcome::Failed;
    if (ok) {
        ui_.message(getLangText(ctx_, langKey(31351)));
        return;
    }
    if (!reason.empty())
        reason += u"\r\n";
    ui_.message(reason + whatTheRadioHolds(), Buttons::Ok, Icon::Warning);
}

} // namespace qm
