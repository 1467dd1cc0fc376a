#pragma once
// Values of the run that start-up prepares and the rest of the program
// reads: the radio link's start choices, the help-tip switch, the password
// of the radio, the FM broadcast range and the hardware version shown. A
// fresh program context holds the start values.

#include "program/transfer_mode.h"

#include <string>

namespace qm {

struct RunState {
    bool logFlag = false;  // the communication log is off until the user turns it on
    // Object choice of a read or write: until the user chooses, the other
    // data goes and the digital contact list does not.
    TransferObjSel transferObjSel{0, 1};
    bool duplexMode = true;  // the link echoes nothing
    bool helpTipsOn = false;  // a help-tip file of the language was loaded
    std::u16string passWordText;  // the radio's password, once the user gave it
    double fmLowLimit = 76.0;     // FM broadcast range, MHz
    double fmHighLimit = 108.0;
    std::u16string hardwareVersionText = u"V100";
    // The screen measures exactly 800 x 600 pixels: some windows choose a
    // compact layout. Checked whenever the main window becomes active.
    bool screenIs800x600 = false;
};

} // namespace qm
