/*
 * Moves the 2-tone settings, the encode entries held in Globe.Tone2 and the Tone2Decode list
 * between the data set and the radio image. The settings, encodeEntry and decodeEntry templates
 * describe each layout once and run with a writer, a reader or a fitter. Encoding records each
 * entry's use in an in-use bitmap and writes only the entries in use. It marks the written units
 * only when checkBlockWrite allows the TwoTone block. Decoding replaces Globe.Tone2 as a whole,
 * but fills the decode list in place.
 */
#include "radio/image/two_tone_codec.h"

#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

namespace qm {

namespace {

// The scale factor for tones stored as words, so that 1000.5 Hz is held as 10005.
constexpr int Tenths = 10;

// The settings, bytes 9..15 of their 16.
template <class IO>
void settings(IO& io, Tone2Data& t)
{
    // Only bytes 9..15 of the settings record are read or written here.
    io.byte(9, t.Tone1);
    io.byte(10, t.Tone2);
    io.byte(11, t.LongTone);
    io.byte(12, t.Interval);
    io.byte(13, t.ResetTime);
    io.byte(14, t.Beep);
    io.byte(15, t.DecodeType);
}

// An encode entry, 16 bytes: the two tones and an eight-byte name.
template <class IO>
void encodeEntry(IO& io, Tone2EncodeEntry& e)
{
    // Bytes 4..7 of an encode entry hold no field.
    io.scaledWord(0, Tenths, e.FirstTone);
    io.scaledWord(2, Tenths, e.SecondTone);
    io.ansiText(8, 8, 8, e.ToneShow, {.end = TextEnd::NulWhenShort});
}

// A decode entry, 32 bytes: the two tones, the acknowledgement and a name
// of up to 16 characters with a 0 after it.
template <class IO>
void decodeEntry(IO& io, Tone2_DecodeData& e)
{
    io.scaledWord(0, Tenths, e.FirstTone);
    io.scaledWord(2, Tenths, e.SecondTone);
    // The acknowledgement is byte 4, and the name starts right after it at byte 5.
    io.byte(4, e.Decode_ACK);
    io.ansiText(5, 17, 17, e.ToneShow, {.end = TextEnd::NulWhenShort});
}

} // namespace

void setCommDataBy2Tone(EncodeContext& ctx)
{
    // The encode entries are encoded from a copy, so the data set's encode entries are not
    // changed.
    Tone2Data t = ctx.data.Globe.Tone2;
    RecordWriter set(ctx, area::TwoToneSettings.address);
    settings(set, t);
    // The entries are written whatever this says; it only decides whether the written units are
    // marked.
    const bool marks = ctx.marker.checkBlockWrite(BlockArea::TwoTone);
    for (int n = 0; n < static_cast<int>(t.Inf.size()); ++n) {
        Tone2EncodeEntry& e = t.Inf[n];
        ctx.image.orBit(area::TwoToneEncodeInUse.address, n, e.Valid > 0);
        if (e.Valid <= 0)
            continue;
        std::uint32_t address = area::TwoToneEncode.address(n);
        RecordWriter entry(ctx, address);
        encodeEntry(entry, e);
        // Only entries that were written are marked.
        if (marks)
            ctx.marker.markWriteUnits(address, area::TwoToneEncode.size);
    }
    if (marks) {
        ctx.marker.markWriteUnits(area::TwoToneEncodeInUse.address, area::TwoToneEncodeInUse.length);
        ctx.marker.markWriteUnits(area::TwoToneSettings.address, area::TwoToneSettings.length);
    }
    for (int i = 0; i < Tone2DecodeCount; ++i) {
        Tone2_DecodeData& e = ctx.data.Tone2Decode[i];
        ctx.image.orBit(area::TwoToneDecodeInUse.address, i, e.Valid > 0);
        if (e.Valid <= 0)
            continue;
        // The decode list is taken from the data set itself, so trimming a name here changes the
        // stored name.
        e.ToneShow.assign(e.ToneShow.text());
        std::uint32_t address = area::TwoToneDecode.address(i);
        RecordWriter entry(ctx, address);
        decodeEntry(entry, e);
        if (marks)
            ctx.marker.markWriteUnits(address, area::TwoToneDecode.size);
    }
    if (marks)
        ctx.marker.markWriteUnits(area::TwoToneDecodeInUse.address, area::TwoToneDecodeInUse.length);
}

void get2ToneFromCommData(DecodeContext& ctx)
{
    auto showAt = [&ctx](int i) {
        // Points the error position at the settings and at entry i of both lists, so that a
        // failing read can be reported.
        ctx.position.areas(i, {{area::TwoToneSettings.address, area::TwoToneSettings.length},
                               {area::TwoToneEncode.address(i), area::TwoToneEncode.size},
                               {area::TwoToneDecode.address(i), area::TwoToneDecode.size}});
    };
    // Set before the settings are read, so that a failure there is reported against record 0.
    showAt(0);
    // Fields the image does not hold, and the fields of free encode entries, stay at their
    // defaults.
    Tone2Data t{};
    RecordReader set(ctx, area::TwoToneSettings.address);
    settings(set, t);
    for (int n = 0; n < static_cast<int>(t.Inf.size()); ++n) {
        showAt(n);
        Tone2EncodeEntry& e = t.Inf[n];
        // Encode IDs start at 1 (n 0 gives ID 1), while decode IDs below start at 0.
        e.ID = static_cast<std::int16_t>(n + 1);
        e.Valid = ctx.image.bit(area::TwoToneEncodeInUse.address, n) ? 1 : 0;
        if (e.Valid == 0)
            continue;
        RecordReader entry(ctx, area::TwoToneEncode.address(n));
        encodeEntry(entry, e);
    }
    ctx.data.Globe.Tone2 = t;
    for (int i = 0; i < Tone2DecodeCount; ++i) {
        showAt(i);
        Tone2_DecodeData& e = ctx.data.Tone2Decode[i];
        e.ID = static_cast<std::int16_t>(i);
        e.Valid = ctx.image.bit(area::TwoToneDecodeInUse.address, i) ? 1 : 0;
        // A free decode entry keeps whatever it already held, apart from its ID and Valid.
        if (e.Valid == 0)
            continue;
        RecordReader entry(ctx, area::TwoToneDecode.address(i));
        decodeEntry(entry, e);
    }
}

// Fits the data set in place: the settings always, and the entries only while they are in use.
void fit2Tone(FitContext& ctx)
{
    Tone2Data& t = ctx.data.Globe.Tone2;
    RecordFitter fitter(ctx.ansiCodePage);
    settings(fitter, t);
    for (Tone2EncodeEntry& e : t.Inf) {
        if (e.Valid > 0)
            encodeEntry(fitter, e);
    }
    for (Tone2_DecodeData& e : ctx.data.Tone2Decode) {
        if (e.Valid > 0)
            decodeEntry(fitter, e);
    }
}

} // namespace qm
