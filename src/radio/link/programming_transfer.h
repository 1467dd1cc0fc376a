#pragma once
// The programming transfer: reads the radio's memory into the radio memory
// image and decodes it into the code plug, writes the encoded code plug
// into the radio, or reads the radio-information block.
//
// A transfer is a chain of steps, each started by the reply to the step
// before: connect ("PROGRAM", step 1), identification (step 2) with the
// model, version and band check, the units of the transfer plan pass by
// pass, read (step 3) or written (step 4), and "END" (step 69 after
// success, 68 after a failed encoding). A picture read or write runs the
// same chain with the picture's blocks at step 3 instead of the plan's
// units; its blocks never touch the radio memory image. It runs on the port's events; the
// starter's call returns at once or, for a read or write, when its modal
// progress window closes. The end (CommEnd) closes port and window, turns
// the image into the user's data, shows the outcome and returns to idle.
// Every way a transfer can end leaves the port closed, the window gone and
// no transfer running; one that fails leaves the user's data, band, model,
// file name and snapshot as they were.

#include "common/user_interface.h"
#include "program/program_context.h"
#include "radio/image/block_marking.h"
#include "radio/image/radio_image.h"
#include "radio/link/comm_log.h"
#include "radio/link/link_port.h"
#include "radio/link/picture_blocks.h"
#include "radio/link/transfer_progress.h"
#include "radio/link/radio_info.h"
#include "radio/link/transfer_plan.h"
#include "radio/link/transfer_windows.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace qm {

class ProgrammingTransfer : public LinkClient, public PictureLink {
public:
    // The steps of the chain (CommStep).
    enum Step : std::int16_t {
        Opened = 0,
        Connecting = 1,
        Identifying = 2,
        Reading = 3,
        Writing = 4,
        EndingAfterFailure = 68,
        EndingAfterSuccess = 69,
    };

    ProgrammingTransfer(ProgramContext& ctx, CommLog& commLog, BlockMarkingState& marking, UserInterface& ui,
                        TransferWindows& windows, LinkPort& port);
    ~ProgrammingTransfer() override;
    ProgrammingTransfer(const ProgrammingTransfer&) = delete;
    ProgrammingTransfer& operator=(const ProgrammingTransfer&) = delete;

    // A transfer holds the port: from a successful open until its end.
    bool running() const { return mode_ != TransferMode::None; }
    TransferMode mode() const { return mode_; }
    Step step() const { return step_; }
    // What the radio said about itself in the transfer running or last ended.
    const RadioIdentity& radio() const { return radio_; }

    // OpenComm for a read, write or radio-information read of the objects
    // chosen: the port of the settings, a fresh log when the log is on.
    // False (after message 2002) when it does not open; nothing runs then.
    bool open(TransferMode mode, const TransferObjSel& sel);

    // A read or write after open: the image cleared, pass 3 planned, then
    // the progress window, which starts the transfer and closes at its end.
    void runInProgressWindow();

    // The radio-information read after open: pass 3 planned and the connect
    // frame sent; the transfer goes on from the port's events and ends by
    // showing the radio information.
    void startRadioInfo();

    // A picture read or write (PictureLink): the port opened and the
    // connect frame sent; the transfer goes on from the port's events, asks
    // blocks for every block frame and tells it the end (after the port
    // closed, before the message).
    bool startPicture(TransferMode mode, PictureBlocks& blocks) override;

    // The progress window's Cancel, or the picture window's: the transfer
    // ends as failed at once, without "END".
    void cancel() override;

    // The port's events.
    void replyReceived(Bytes reply, std::size_t answerOffset) override;
    void linkFailed(LinkFailure failure) override;

    // Shows the whole working data set again after a read or write replaced it.
    std::function<void()> showListByData;

private:
    void sendConnect();
    void restart();
    void nextStep();
    void sendRequestModel();
    bool checkIdentification(Bytes answer);
    bool passwordAccepted(Bytes answer);
    void sendReadNextBlock();
    void sendWriteNextBlock();
    void sendPictureBlock();
    void sendEnd(bool ok);
    void send(Bytes frame, std::uint16_t replyLen, Expectation expect);
    void encodeForWrite();
    void noReply();
    void commEnd(bool ok);
    // The outcome of a successful end: false when the image could not be
    // turned into the user's data (after its message).
    bool finishRead();
    LangKey finishWrite();
    bool finishRadioInfo();
    // The radio's model and version become the current ones.
    void takeIdentity();
    // Log_Str.txt in the user's configuration folder, when the log is on.
    void saveLog();
    void failureMessage(TransferMode mode);
    // Hands the end to the picture blocks of a picture transfer, once.
    void endPicture(bool ok);
    void reset();
    // Runs an event of the port or the window; anything unexpected ends the
    // transfer as failed.
    template <class F>
    void guarded(F&& f);

    void note(std::u16string_view line);
    CommLog* log();
    int codePage() const;

    ProgramContext& ctx_;
    CommLog& commLog_;
    BlockMarkingState& marking_;
    UserInterface& ui_;
    TransferWindows& windows_;
    LinkPort& port_;

    TransferMode mode_ = TransferMode::None;
    Step step_ = Opened;
    TransferObjSel sel_{};
    RadioIdentity radio_;
    std::unique_ptr<RadioImage> image_;
    std::unique_ptr<TransferPlan> plan_;
    std::unique_ptr<DataSet> written_;  // the code plug as encoded for a write
    PictureBlocks* picture_ = nullptr;  // the blocks of a picture transfer
    bool encodeOk_ = true;
    TransferProgress* progress_ = nullptr;  // while the progress window shows
    // Counts the transfers started: a modal prompt finds out whether the
    // transfer it interrupted is still the one running when it returns.
    std::uint64_t run_ = 0;
};

} // namespace qm
