#pragma once
// The main window's radio commands: Program > Read and Program > Write with
// their questions and checks before the transfer, and the radio-information
// read of the page tree. The transfer itself is the programming transfer of
// the radio link, on the port and windows given here.

#include "app/program_state.h"
#include "common/user_interface.h"
#include "radio/link/link_port.h"
#include "radio/link/programming_transfer.h"
#include "radio/link/transfer_windows.h"

#include <functional>

namespace qm {

// What the commands need of the main window and the data file commands.
struct RadioCommandHooks {
    // True when the working data differ from the snapshot. Empty: never.
    std::function<bool()> isDataModified;
    // File > Save; true when the data were saved.
    std::function<bool()> save;
    // Shows the whole working data set again (ShowListByData).
    std::function<void()> showListByData;
};

class RadioCommands {
public:
    RadioCommands(ProgramState& state, UserInterface& ui, TransferWindows& windows, LinkPort& port,
                  RadioCommandHooks hooks);

    // Program > Read: the save question (Cancel, or Yes with a failed save,
    // ends the command), "OTHER"/99105, the object choice, then the read in
    // its progress window; returns when the read has ended.
    void read();

    // Program > Write: "OTHER"/99106, the object choice, with the other data
    // the lists a radio needs (radio IDs, contacts, zones), then the write in
    // its progress window; returns when the write has ended.
    void write();

    // The radio-information read (ReadRMGDataFromRadio): no window; the
    // transfer goes on from the port's events and shows the information.
    void readRadioInfo();

    const ProgrammingTransfer& transfer() const { return transfer_; }
    // The link of the picture window: picture reads and writes on the same
    // transfer and port.
    PictureLink& pictureLink() { return transfer_; }

private:
    // The objects of a read or write: the other data alone with the edition
    // flag, else the user's choice; false (after "OTHER"/99022) when nothing
    // is chosen.
    bool chooseObjects();
    // The first list a write needs that has nothing in use; false (after
    // its message) when one is empty.
    bool listsReadyToWrite();

    ProgramContext& ctx_;
    UserInterface& ui_;
    TransferWindows& windows_;
    RadioCommandHooks hooks_;
    ProgrammingTransfer transfer_;
};

} // namespace qm
