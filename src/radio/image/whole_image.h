#pragma once
// The whole code plug to and from the radio memory image: the drivers that
// run every record kind's encoder or decoder in the radio's order, under
// the user's choice of what to transfer.

#include "program/program_context.h"
#include "radio/image/codec_context.h"

#include <string>

namespace qm {

// Prepares the lists for an encode: packs the contact lists under the
// object choice (references to moved contacts follow them) and the analog
// address book, and sets the keys of the contact ID tables. Changes the
// data set itself.
void prepareListData(EncodeContext& ctx);

// Encodes the data set into the image and marks what it wrote. Every
// encoder runs even after another failed; each failure is reported as the
// encoder's name followed by "Error". False when any encoder failed: the
// write must not start.
bool setCommDataByAll(EncodeContext& ctx);

// Decodes the image into ctx.data. Stops at the first decoder that fails,
// after reporting it as the decoder's name, "_Error:" and the record and
// bytes concerned; false then, and ctx.data is left half decoded (callers
// decode into a scratch copy).
bool getAllFromCommData(DecodeContext& ctx);

// The band the radio reported in its identification reply.
struct RadioBand {
    std::u16string text;
    std::int16_t code = 0;
};

// The band of a read: the radio's band becomes the current one with its
// limits. False (band untouched) when its text holds no readable range.
bool getModel(BandState& band, const RadioBand& radio);

// The end of a radio read: the radio's band and every chosen record kind
// are decoded into a scratch set holding the parts of the working data that
// the chosen decoders use, whose values are then brought into the ranges
// the data file and the encoders take (fitReadData); the working data
// takes them over only when everything succeeded (commitScratch: the
// working set may be exchanged for another), and the user is told which
// fields were brought into range (showFittedFields). On a failure the
// message has been shown and the user's data and band are as they were.
bool decodeRadioRead(ProgramContext& ctx, const RadioImage& image, const RadioBand& radio, const TransferObjSel& sel,
                     int codePage, UserInterface& ui, CommLog* commLog = nullptr);

// Encodes data for a write under the program's block marking state: marks
// go into marks (the transfer plan, or the production map while the
// production window is open); the long work of a large received-contact
// list reports to progress; the production window's summary takes each
// channel marked. The encode packs and trims data's lists: a write encodes
// a copy of the working data, which takes the copy's place only when the
// write succeeds.
bool encodeForWrite(const ProgramContext& ctx, const BlockMarkingState& marking, DataSet& data, RadioImage& image,
                    UnitMarks marks, const TransferObjSel& sel, int codePage, UserInterface& ui, EncodeProgress* progress = nullptr,
                    AutoTestSummary* summary = nullptr);

} // namespace qm
