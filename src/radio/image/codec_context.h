#pragma once
// What every encoder and decoder of the radio memory image works with: the
// data set, the image, the code page of the name texts, the user interface
// that shows its messages, and the user's choice of what to transfer.

#include "codeplug/data_set.h"
#include "codeplug/value_fit.h"
#include "common/user_interface.h"
#include "program/transfer_mode.h"
#include "radio/image/block_marking.h"
#include "radio/image/contact_id_table.h"
#include "radio/image/radio_image.h"
#include "radio/link/comm_log.h"

#include <array>
#include <initializer_list>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qm {

// A value that the codec cannot convert: a field that does not fit the
// bytes that receive it, a digit text that is not a number. Ends the
// encoder or decoder that met it.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value of a byte field: v itself, which must lie in 0..255.
std::uint8_t toByte(int v);

// The progress of the long work of an encode (the received contacts of a
// write), shown by the write's progress window. A phase opens with its
// value at 0 and closes when the work is done.
class EncodeProgress {
public:
    virtual ~EncodeProgress() = default;
    // Reading the data to write (busy), or done.
    virtual void readDataToWrite(bool busy) = 0;
    // Ordering the data to write (busy), or done.
    virtual void orderDataToWrite(bool busy) = 0;
    // The percentage of the open phase, 0..100.
    virtual void setProgressValue(int percent) = 0;
};

class AutoTestSummary;

struct EncodeContext {
    DataSet& data;
    RadioImage& image;
    BlockMarker& marker;
    int codePage;           // code page of the name texts in the image
    UserInterface& ui;
    TransferObjSel sel;     // what the user chose to transfer
    EncodeProgress* progress = nullptr;  // where long work reports, if anywhere
    ContactIdKeys contactKeys{};         // prepared with the lists, written with the contacts
    int ansiCodePage = 1252;             // system ANSI code page: tone names, option and APRS texts
    std::uint8_t annexGps = 0;           // the program's GPS switch (option record byte 5)
    AutoTestSummary* summary = nullptr;  // the production window's channel summary while it is open
};

// What bringing a data set's values into the ranges the encoders accept
// works with (fitToImage, program/loaded_values.h).
struct FitContext {
    DataSet& data;
    int ansiCodePage = 1252;  // system ANSI code page: tone names, option and APRS texts
    // The APRS position byte is fitted as written with the GPS switch on:
    // the switch may change before the write.
    std::uint8_t annexGps = 1;
};

// The image stretches a decoder error message shows: each one's address in
// hexadecimal, a line break and the dump of its bytes.
struct DecodePosition {
    struct Stretch {
        std::uint32_t address;
        std::uint32_t length;
        std::int64_t label = -1;       // the address shown above the dump; -1: address itself
    };
    int index = 0;                     // not shown when below 0
    int subIndex = -1;                 // shown after the index when 0 or more
    bool breakBeforeAddress = false;   // a line break between "---" and the first address
    std::array<Stretch, 5> stretches{};
    int stretchCount = 0;
    Stretch secret{};                  // bytes the dumps show as "**" (key bytes)

    // One record at address: its index, then its address and dump.
    void at(int recordIndex, std::uint32_t address, std::uint32_t length)
    {
        index = recordIndex;
        subIndex = -1;
        breakBeforeAddress = false;
        stretches[0] = {address, length};
        stretchCount = 1;
        secret = {};
    }

    // The index (none when below 0), "---", a line break, then each of up
    // to five stretches.
    void areas(int recordIndex, std::initializer_list<Stretch> shown)
    {
        at(recordIndex, 0, 0);
        breakBeforeAddress = true;
        stretchCount = 0;
        for (const Stretch& s : shown)
            stretches.at(static_cast<std::size_t>(stretchCount++)) = s;
    }
};

struct DecodeContext {
    DataSet& data;
    const RadioImage& image;
    int codePage;       // code page of the name texts in the image
    int ansiCodePage;   // system ANSI code page: byte limit of default names, option and APRS texts
    UserInterface& ui;
    TransferObjSel sel;         // what the user chose to transfer
    CommLog* commLog = nullptr; // the communication log while it is on
    DecodePosition position{};  // the record being decoded, for the error message
    std::uint8_t annexGps = 0;  // the program's GPS switch (option record byte 5)

    void log(std::u16string_view line) const
    {
        if (commLog)
            commLog->addLog(line);
    }
};

// Hexadecimal text of length image bytes from address: two digits a byte,
// a blank between bytes and a line break (CR LF) before each byte whose
// address is a multiple of 16, except the first. Bytes inside secret show as
// "**".
std::u16string dumpCommDataHex(const RadioImage& image, std::uint32_t address, std::uint32_t length,
                               DecodePosition::Stretch secret = {});

// The part of a decoder's error message after its name and "_Error:".
std::u16string describeDecodePosition(const RadioImage& image, const DecodePosition& position);

} // namespace qm
