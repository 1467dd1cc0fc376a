#pragma once
// The update transfer: writes an update set into the radio over the boot
// side's own road. The opening command ("UPDATE", or "PROGRAM" for a V100
// set), the identification (V200 sets: the radio's model, version and band
// checked before any page), the pages of the page map one frame each, then
// 18h. It runs on the port's events inside the modal progress window.
//
// Every way it ends closes the port and the progress window and returns to
// idle; a failure or Cancel says what the radio now holds.

#include "common/user_interface.h"
#include "program/program_context.h"
#include "radio/link/link_port.h"
#include "radio/link/radio_info.h"
#include "radio/link/transfer_progress.h"
#include "radio/link/transfer_windows.h"
#include "radio/link/update_page.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace qm {

// What an update write sends: the pages, what the radio is checked
// against, the port and the line.
struct UpdateWrite {
    // Page p of pageTotal; asked for from 0 upward, and from 0 again when
    // the write starts over.
    std::function<UpdatePage(std::int64_t)> page;
    std::int64_t pageTotal = 0;
    // A V100 set: the radio is opened with "PROGRAM" and not identified.
    bool v100 = false;
    // The set's model as stored (ANSI code page), trimmed; empty: any model.
    std::string modelCode;
    // The set's data is held enciphered in its data file.
    bool enciphered = false;
    std::u16string portPath;
    std::int32_t baudRate = 9600;
    bool duplex = true;
};

class UpdateTransfer : public LinkClient {
public:
    // UpdateWriteStep.
    enum Step : std::int16_t { Idle = 0, Opening = 1, Identifying = 2, Pages = 3, Closing = 69 };
    enum class Outcome : std::uint8_t { NotStarted, Written, Failed };

    // The version a radio's boot side reports when it takes update sets.
    static constexpr std::u16string_view BootVersion = u"V101";

    UpdateTransfer(ProgramContext& ctx, UserInterface& ui, TransferWindows& windows, LinkPort& port);
    ~UpdateTransfer() override;
    UpdateTransfer(const UpdateTransfer&) = delete;
    UpdateTransfer& operator=(const UpdateTransfer&) = delete;

    // Opens the port ("Open Comport Failed." when it does not), asks for
    // confirmation, then runs the write in the progress window; returns
    // when that window has closed.
    Outcome write(const UpdateWrite& request);

    bool running() const { return step_ != Idle; }
    Step step() const { return step_; }
    // Pages the radio acknowledged, the most of any attempt of the write.
    std::int64_t pagesAcknowledged() const { return acked_; }
    // The progress window's Cancel: ends at once, without 18h.
    void cancel();

    void replyReceived(Bytes reply, std::size_t answerOffset) override;
    void linkFailed(LinkFailure failure) override;

private:
    void start();
    void send(Bytes frame, std::uint16_t replyLen, Expectation expect);
    void sendNextPage();
    void showProgress();
    // The refusal's message when the radio may not take the set; nothing
    // when it may.
    std::optional<std::u16string> checkRadio(const RadioIdentity& radio) const;
    void end(bool ok, std::u16string reason = {});
    std::u16string whatTheRadioHolds() const;
    template <class F>
    void guarded(F&& f);

    ProgramContext& ctx_;
    UserInterface& ui_;
    TransferWindows& windows_;
    LinkPort& port_;

    Step step_ = Idle;
    UpdateWrite request_;
    std::int64_t curPage_ = -1;
    std::int64_t acked_ = 0;
    int shownPercent_ = 0;
    TransferProgress* progress_ = nullptr;
    Outcome outcome_ = Outcome::NotStarted;
    // Counts the writes: a modal question finds out whether the write it
    // interrupted still runs when it returns.
    std::uint64_t run_ = 0;
};

} // namespace qm
