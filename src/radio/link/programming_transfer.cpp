/*
 * Runs a code-plug read or write, a radio-information read or a picture transfer as a chain driven
 * by replies. open prepares the port and state, and sendConnect starts the chain. Each accepted
 * reply reaches replyReceived, and nextStep sends the next frame: identification, then the plan's
 * or picture's blocks, then "END". step_ tells where the chain stands. With no reply, the user is
 * offered Retry, which restarts from the connect. Every end passes through commEnd, which closes
 * the port, finishes the mode's work and resets. run_ changes on each open and reset, so code that
 * showed a modal prompt can tell whether its transfer is still current.
 */
#include "radio/link/programming_transfer.h"

#include "codeplug/band_table.h"
#include "codeplug/data_parts.h"
#include "platform/system_code_pages.h"
#include "program/data_sets.h"
#include "program/language.h"
#include "radio/image/whole_image.h"
#include "radio/link/programming_password.h"
#include "radio/link/radio_memory_map.h"

#include <exception>
#include <optional>
#include <utility>

namespace qm {

namespace {

// The only radio this program speaks to.
constexpr std::u16string_view RadioModel = u"K414T";
constexpr std::u16string_view RadioVersion = u"V101";

bool isPicture(TransferMode mode) { return mode == TransferMode::PictureRead || mode == TransferMode::PictureWrite; }

// Both writes, code plug and picture, share one failure text; the radio-information read has its
// own, and every other mode uses the read's.
LangKey failureKey(TransferMode mode)
{
    switch (mode) {
    case TransferMode::Write:
    case TransferMode::PictureWrite:
        return langKey(2007);
    case TransferMode::RadioInfo:
        return langKey(2008);
    default:
        return langKey(2006);
    }
}

} // namespace

ProgrammingTransfer::ProgrammingTransfer(ProgramContext& ctx, CommLog& commLog, BlockMarkingState& marking,
                                         UserInterface& ui, TransferWindows& windows, LinkPort& port)
    : ctx_(ctx), commLog_(commLog), marking_(marking), ui_(ui), windows_(windows), port_(port)
{
}

// A running transfer's port is closed, and the port stops calling back into this object before it
// is destroyed.
ProgrammingTransfer::~ProgrammingTransfer()
{
    if (running())
        port_.close();
    port_.setClient(nullptr);
}

CommLog* ProgrammingTransfer::log() { return ctx_.run.logFlag ? &commLog_ : nullptr; }

void ProgrammingTransfer::note(std::u16string_view line)
{
    if (CommLog* l = log())
        l->addLog(line);
}

int ProgrammingTransfer::codePage() const { return nameCodePage(ctx_.settings.system, ctx_.settings.editionCode); }

bool ProgrammingTransfer::open(TransferMode mode, const TransferObjSel& sel)
{
    // A second transfer is refused while one runs; a port that does not open leaves every member
    // as it was, after its message.
    if (running())
        return false;
    commLog_.ui = &ui_;
    const std::u16string& portPath = ctx_.settings.user.comPort;
    const PortProblem problem = openComm(port_, portPath, mode, sel, log());
    if (problem != PortProblem::None) {
        ui_.message(portOpenMessage(getLangText(ctx_, langKey(2002)), portPath, problem));
        return false;
    }
    mode_ = mode;
    step_ = Opened;
    sel_ = sel;
    radio_ = {};
    encodeOk_ = true;
    // A new run number makes any prompt still open from an earlier transfer find that transfer
    // gone.
    ++run_;
    port_.setClient(this);
    port_.setLog(log());
    port_.setDuplex(ctx_.run.duplexMode);
    if (isPicture(mode))
        return true;  // the blocks come from the picture, not from a plan over the image
    image_ = std::make_unique<RadioImage>();
    plan_ = std::make_unique<TransferPlan>();
    // Progress reaches a window only while runInProgressWindow has one open; at other times
    // progress_ is null.
    plan_->progressDisplay = [this](int percent) {
        if (progress_)
            progress_->setProgressValue(percent);
    };
    return true;
}

bool ProgrammingTransfer::startPicture(TransferMode mode, PictureBlocks& blocks)
{
    // Only the two picture modes start here; the blocks are set before the connect goes out,
    // because nextStep asks them for every block.
    if (!isPicture(mode) || !open(mode, ctx_.run.transferObjSel))
        return false;
    picture_ = &blocks;
    guarded([this] { sendConnect(); });
    return true;
}

void ProgrammingTransfer::runInProgressWindow()
{
    if (mode_ != TransferMode::Read && mode_ != TransferMode::Write)
        return;
    const bool read = mode_ == TransferMode::Read;
    if (read)
        note(u"初始化读取数据");
    image_->clear();
    if (read) {
        note(u"初始化读取数据完毕");
        note(u"初始化读取优化");
    }
    plan_->init(mode_, sel_);
    if (read)
        note(u"初始化读取优化完毕");

    TransferProgress display(ctx_, mode_);
    // progress_ points at the local display only while the window runs, and it is cleared before
    // the display goes out of scope.
    progress_ = &display;
    note(u"加载进度条");
    windows_.runProgress(
        display,
        [this] {
            guarded([this] {
                note(u"准备联机");
                sendConnect();
            });
        },
        [this] { guarded([this] { cancel(); }); });
    progress_ = nullptr;
    // However the window went, the transfer goes with it.
    if (running())
        cancel();
}

void ProgrammingTransfer::startRadioInfo()
{
    if (mode_ != TransferMode::RadioInfo)
        return;
    guarded([this] {
        plan_->init(mode_, sel_);
        sendConnect();
    });
}

void ProgrammingTransfer::cancel()
{
    if (running())
        commEnd(false);
}

template <class F>
void ProgrammingTransfer::guarded(F&& f)
{
    // A std::exception thrown in a chain step ends a running transfer as failed. mode_ is kept
    // before reset clears it, so the message names the right transfer. An exception after the
    // transfer has ended is dropped.
    try {
        f();
    } catch (const std::exception&) {
        if (!running())
            return;
        const TransferMode mode = mode_;
        windows_.closeProgress();
        port_.close();
        endPicture(false);
        reset();
        failureMessage(mode);
    }
}

// ---- the chain ----

void ProgrammingTransfer::send(Bytes frame, std::uint16_t replyLen, Expectation expect)
{
    // A port that is gone ends the transfer; a port lost while sending has
    // ended it already.
    if (!port_.send(frame, replyLen, expect) && running())
        commEnd(false);
}

void ProgrammingTransfer::sendConnect()
{
    step_ = Connecting;
    note(u"发送联机指令");
    send(ConnectFrame, ConnectReplyLen, {ReplyTest::Connect});
}

void ProgrammingTransfer::restart()
{
    // A retry starts the block sequence over: the picture continues from its unanswered block,
    // while a plan is built afresh.
    if (picture_)
        picture_->restart();
    else
        plan_->init(mode_, sel_);
    sendConnect();
}

void ProgrammingTransfer::sendRequestModel()
{
    send(IdentifyFrame, IdentifyReplyLen, {ReplyTest::Identification});
}

void ProgrammingTransfer::replyReceived(Bytes reply, std::size_t answerOffset)
{
    guarded([&] {
        const Bytes answer = reply.subspan(answerOffset);
        if (step_ == Identifying && !checkIdentification(answer)) {
            commEnd(false);
            return;
        }
        if (step_ == Reading && picture_) {
            picture_->blockDone(reply, answerOffset);
        } else if (step_ == Reading) {
            // Each read block goes into the image; when it is the radio-information unit, the
            // password is checked at once, before any further block is asked.
            setCommDataBlock(reply, answerOffset, image_->all());
            if (plan_->address() == RadioInfoUnit) {
                const std::uint64_t run = run_;
                const bool accepted = passwordAccepted(answer);
                if (run != run_)
                    return;  // the transfer ended while the prompt was open
                if (!accepted) {
                    commEnd(false);
                    return;
                }
            }
        }
        nextStep();
    });
}

void ProgrammingTransfer::nextStep()
{
    switch (step_) {
    case Connecting:
        step_ = Identifying;
        if (progress_)
            progress_->setProgressValue(0);
        sendRequestModel();
        break;
    case Identifying:
    case Reading:
        step_ = Reading;
        if (picture_)
            sendPictureBlock();
        else
            sendReadNextBlock();
        break;
    case Writing:
        sendWriteNextBlock();
        break;
    case EndingAfterFailure:
        commEnd(false);
        ui_.message(getLangText(ctx_, langKey(99005)));
        break;
    case EndingAfterSuccess:
        commEnd(true);
        break;
    case Opened:
        break;
    }
}

// The radio is refused with every message that applies; the check changes
// nothing: what the radio said is taken only when the transfer succeeds.
bool ProgrammingTransfer::checkIdentification(Bytes answer)
{
    radio_ = parseIdentification(answer);
    bool ok = true;
    // A wrong model shows one message, and a right model with a wrong version shows another. A
    // write also needs the radio's band code to equal the program's, so a write can show two
    // messages.
    if (radio_.model != RadioModel || radio_.version != RadioVersion) {
        ok = false;
        ui_.message(getLangText(ctx_, radio_.model != RadioModel ? langKey(99107) : langKey(99110)));
    }
    if (mode_ == TransferMode::Write && radio_.bandCode != ctx_.band.BandCode) {
        ok = false;
        ui_.message(getLangText(ctx_, langKey(99111)));
    }
    return ok;
}

bool ProgrammingTransfer::passwordAccepted(Bytes answer)
{
    // The password already given in this run is tried first, so the prompt appears only when that
    // fails; a cancelled prompt keeps the old text, which fails again. Example: the radio holds
    // "12", the user types "12 ", and the trimmed "12" matches.
    if (checkRadioPassword(answer, ctx_.run.passWordText, ctx_.ansiCodePage))
        return true;
    const std::uint64_t run = run_;
    const std::optional<std::u16string> entry = windows_.askPassword();
    if (run != run_)
        return false;
    if (entry)
        ctx_.run.passWordText = passwordEntry(*entry);
    return checkRadioPassword(answer, ctx_.run.passWordText, ctx_.ansiCodePage);
}

void ProgrammingTransfer::sendReadNextBlock()
{
    for (;;) {
        // Blocks of the current pass are read one per reply. When the pass runs out, nextPass
        // moves on, with encodeForWrite handed to it, and when no pass is left "END" follows.
        if (const auto address = plan_->advance(mode_)) {
            const auto frame = unitReadFrame(*address);
            send(frame, UnitReplyLen, {ReplyTest::Unit, *address});
            return;
        }
        if (!plan_->nextPass(mode_, sel_, image_->all(), [this] { encodeForWrite(); })) {
            sendEnd(true);
            return;
        }
        // In a write, the blocks that pass 0 yields are read as in a read. Reaching pass 1
        // switches to writing, unless the encode failed, in which case "END" goes out as a
        // failure.
        if (mode_ == TransferMode::Write && plan_->pass() == 1) {
            if (!encodeOk_) {
                sendEnd(false);
                return;
            }
            step_ = Writing;
            sendWriteNextBlock();
            return;
        }
    }
}

void ProgrammingTransfer::sendWriteNextBlock()
{
    for (;;) {
        if (const auto address = plan_->advance(mode_)) {
            // Each written unit carries the image's UnitSize bytes at its address and expects
            // AckReplyLen bytes tested as Ack.
            const auto data = image_->bytes(*address, UnitSize);
            const auto frame = unitFrame(*address, std::span<const std::uint8_t, UnitSize>(data.data(), UnitSize));
            send(frame, AckReplyLen, {ReplyTest::Ack});
            return;
        }
        if (!plan_->nextPass(mode_, sel_, image_->all())) {
            sendEnd(true);
            return;
        }
    }
}

void ProgrammingTransfer::sendPictureBlock()
{
    if (const auto block = picture_->nextBlock())
        send(block->frame(), block->replyLen, block->expect);
    else
        sendEnd(true);
}

void ProgrammingTransfer::sendEnd(bool ok)
{
    // The step is set before "END" goes out, so its Ack, or its silence, is judged by how the
    // transfer went.
    step_ = ok ? EndingAfterSuccess : EndingAfterFailure;
    send(EndFrame, AckReplyLen, {ReplyTest::Ack});
}

void ProgrammingTransfer::encodeForWrite()
{
    // The encode packs and trims the lists of its copy, which writes few of
    // its pages: the copy shares the others with the working set.
    written_ = makeDataSet();
    // encodeOk_ is read when the write pass begins, and written_ waits for finishWrite to commit
    // it.
    copyParts(*ctx_.working, *written_, DataParts::all());
    encodeOk_ =
        qm::encodeForWrite(ctx_, marking_, *written_, *image_, marksInto(*plan_), sel_, codePage(), ui_, progress_);
}

// ---- failures ----

void ProgrammingTransfer::linkFailed(LinkFailure failure)
{
    guarded([&] {
        if (!running())
            return;
        if (failure == LinkFailure::NoReply)
            noReply();
        else
            commEnd(step_ == EndingAfterSuccess);  // the radio may restart at once after "END"
    });
}

void ProgrammingTransfer::noReply()
{
    switch (step_) {
    case Connecting:
    case Identifying:
    case Reading:
    case Writing: {
        const std::uint64_t run = run_;
        // The prompt is modal; when the transfer has ended meanwhile, the answer is ignored.
        const Answer answer = ui_.message(getLangText(ctx_, langKey(2003)), Buttons::RetryCancel, Icon::Warning);
        if (run != run_)
            return;
        if (answer == Answer::Retry)
            restart();
        else
            commEnd(false);
        break;
    }
    case EndingAfterSuccess:
        // An "END" left unanswered after a complete transfer: the radio may
        // have restarted at once.
        commEnd(true);
        break;
    case Opened:
    case EndingAfterFailure:
        // A silent port before the connect, or after a failed "END", gets its own message before
        // the failure end.
        port_.close();
        ui_.message(getLangText(ctx_, langKey(99017)));
        commEnd(false);
        break;
    }
}

// ---- the end ----

void ProgrammingTransfer::commEnd(bool ok)
{
    const TransferMode mode = mode_;
    // mode_ and radio_ are copied because reset clears them before any message is shown; the
    // window and port are closed before any finishing work.
    const RadioIdentity radio = radio_;
    windows_.closeProgress();
    port_.close();
    std::optional<LangKey> message;
    bool showInfo = false;
    try {
        // A read's picture becomes the program's in the blocks' end; the
        // code plug's data, model and version stay as they are.
        endPicture(ok);
        if (!ok)
            message = failureKey(mode);
        else if (mode == TransferMode::PictureRead)
            message = langKey(2004);
        else if (mode == TransferMode::PictureWrite)
            message = langKey(2005);
        else if (mode == TransferMode::Read)
            message = finishRead() ? langKey(2004) : failureKey(mode);
        else if (mode == TransferMode::Write)
            message = finishWrite();
        else if (mode == TransferMode::RadioInfo)
            showInfo = finishRadioInfo();
    } catch (const std::exception&) {
        // A throw while finishing still ends the blocks and resets, with a fixed error text in
        // place of the mode's message.
        endPicture(false);
        reset();
        ui_.message(u"CommEnd_Error");
        return;
    }
    // The state is reset before any message, so running() is already false while the user reads
    // it.
    reset();
    if (message)
        ui_.message(getLangText(ctx_, *message));
    if (showInfo)
        windows_.showRadioInfo(ctx_.radioInfo, radio);
}

bool ProgrammingTransfer::finishRead()
{
    const RadioBand band{bandTextByCode(radio_.bandCode), radio_.bandCode};
    // The log is saved whether or not decoding succeeds; the radio's identity is taken only on
    // success.
    const bool decoded = decodeRadioRead(ctx_, *image_, band, sel_, codePage(), ui_, log());
    saveLog();
    if (!decoded)
        return false;  // the decoder told why; the user's data is as it was
    takeIdentity();
    ctx_.noFileName = true;
    ctx_.curFileName = u"new.rdt";
    getCurAllData(ctx_);
    if (showListByData)
        showListByData();
    return true;
}

LangKey ProgrammingTransfer::finishWrite()
{
    saveLog();
    takeIdentity();
    // written_ is set only when the encode ran; committing it makes the working set match what was
    // sent.
    if (written_) {
        // The lists as the radio now holds them: packed and trimmed.
        commitScratch(ctx_.working, std::move(written_), DataParts::all());
        if (showListByData)
            showListByData();
    }
    return langKey(2005);
}

bool ProgrammingTransfer::finishRadioInfo()
{
    RadioInfoData info = ctx_.radioInfo;
    // Decoding into a copy leaves ctx_.radioInfo unchanged when the image cannot be read.
    if (!getRadioInfoFromCommData(*image_, ctx_.ansiCodePage, info)) {
        ui_.message(u"CommEnd_Error");
        return false;
    }
    ctx_.radioInfo = info;
    takeIdentity();
    return true;
}

void ProgrammingTransfer::takeIdentity()
{
    ctx_.band.ModelName = radio_.model;
    ctx_.run.hardwareVersionText = radio_.version;
}

void ProgrammingTransfer::saveLog()
{
    if (ctx_.run.logFlag)
        commLog_.save(ctx_.configFolder);
}

void ProgrammingTransfer::failureMessage(TransferMode mode) { ui_.message(getLangText(ctx_, failureKey(mode))); }

void ProgrammingTransfer::endPicture(bool ok)
{
    // exchange clears picture_ before end runs, so the blocks are ended at most once, however many
    // paths reach here.
    if (PictureBlocks* blocks = std::exchange(picture_, nullptr))
        blocks->end(ok);
}

void ProgrammingTransfer::reset()
{
    mode_ = TransferMode::None;
    step_ = Opened;
    image_.reset();
    plan_.reset();
    written_.reset();
    picture_ = nullptr;
    encodeOk_ = true;
    ++run_;
}

} // namespace qm
