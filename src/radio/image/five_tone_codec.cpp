#include "radio/image/five_tone_codec.h"

#include "codeplug/digit_text.h"
#include "platform/number_text.h"
#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

#include <algorithm>

namespace qm {

namespace {

constexpr int EncodeDigits = 40;
constexpr int DecodeDigits = 13;
constexpr int OwnDecodeDigits = 7;
constexpr std::uint32_t FiveToneNameBytes = 7;
constexpr char16_t RepeatTone = u'E';

// The value of one tone digit; anything else is an error.
std::uint8_t toneDigitOf(char16_t c, int base)
{
    int v = digitValue(c, base);
    if (v < 0)
        throw CodecError("tone that is not a digit");
    return static_cast<std::uint8_t>(v);
}

int checkedCount(int count, int max)
{
    if (count > max)
        throw CodecError("more tones than the entry holds");
    return std::max(count, 0);
}

// The radio's own decode tones, one decimal digit a byte from +5, 0 past
// the count. A text one digit short of the count gets a 0.
void ownDecodeTones(RecordWriter& io, Tone5Data& t)
{
    int count = checkedCount(t.UncodeToneCount, OwnDecodeDigits);
    std::u16string digits = t.UncodeTones.text();
    if (static_cast<int>(digits.size()) < count)
        digits += u'0';
    if (static_cast<int>(digits.size()) < count)
        throw CodecError("fewer decode tones than their count");
    auto out = io.bytes(5, OwnDecodeDigits);
    for (int i = 0; i < OwnDecodeDigits; ++i)
        out[i] = i < count ? toneDigitOf(digits[i], 10) : 0;
}

// At most 7 tones counted, each a decimal digit; the writer adds the last
// one as a 0 when the text ends right before it.
void ownDecodeTones(RecordFitter&, Tone5Data& t)
{
    fitInto(t.UncodeToneCount, 0, OwnDecodeDigits);
    std::u16string digits = t.UncodeTones.text();
    std::size_t leading = leadingDigits(digits, 10);
    if (leading == digits.size())
        ++leading;
    fitInto(t.UncodeToneCount, 0, static_cast<double>(leading));
}

void ownDecodeTones(RecordReader& io, Tone5Data& t)
{
    int count = std::min<int>(t.UncodeToneCount, OwnDecodeDigits);
    t.UncodeToneCount = static_cast<std::uint8_t>(count);
    std::u16string digits;
    for (std::uint8_t b : io.bytes(5, static_cast<std::uint32_t>(count)))
        digits += decimalText(b);
    t.UncodeTones.assignWithNul(digits);
}

// An encode entry's tones, two digits a byte from +4 (first digit high):
// the text extended with the repeat tone to the count and cut to it, one
// more repeat tone for an odd count.
void encodeTones(RecordWriter& io, Tone5EncodeEntry& e)
{
    int count = checkedCount(e.ToneCount, EncodeDigits);
    std::u16string digits = e.Tones.text();
    digits.resize(static_cast<std::size_t>(count), RepeatTone);
    if (count % 2 == 1)
        digits += RepeatTone;
    auto out = io.bytes(4, static_cast<std::uint32_t>(digits.size() / 2));
    for (std::size_t p = 0; p < out.size(); ++p)
        out[p] = static_cast<std::uint8_t>(toneDigitOf(digits[2 * p], 16) * 16 + toneDigitOf(digits[2 * p + 1], 16));
}

// A count of at most `most` tones, each a digit while the text lasts (the
// repeat tone fills up the rest).
void fitTones(std::uint8_t& count, const std::u16string& tones, int most)
{
    fitInto(count, 0, most);
    if (leadingDigits(tones, 16) < std::min<std::size_t>(count, tones.size()))
        count = static_cast<std::uint8_t>(leadingDigits(tones, 16));
}

void encodeTones(RecordFitter&, Tone5EncodeEntry& e) { fitTones(e.ToneCount, e.Tones.text(), EncodeDigits); }

void encodeTones(RecordReader& io, Tone5EncodeEntry& e)
{
    int count = std::min<int>(e.ToneCount, EncodeDigits);
    e.ToneCount = static_cast<std::uint8_t>(count);
    std::u16string digits;
    for (std::uint8_t b : io.bytes(4, static_cast<std::uint32_t>((count + 1) / 2)))
        digits += byteToHex2(b);
    digits.resize(static_cast<std::size_t>(count));
    e.Tones.assign(digits);
}

// A decode entry's tones, one digit a byte from +3: the text extended with
// the repeat tone to the count and cut to it.
void decodeTones(RecordWriter& io, Tone5DecodeEntry& e)
{
    int count = checkedCount(e.ToneCount, DecodeDigits);
    std::u16string digits = e.Tones.text();
    digits.resize(static_cast<std::size_t>(count), RepeatTone);
    auto out = io.bytes(3, static_cast<std::uint32_t>(count));
    for (int k = 0; k < count; ++k)
        out[k] = toneDigitOf(digits[k], 16);
}

void decodeTones(RecordFitter&, Tone5DecodeEntry& e) { fitTones(e.ToneCount, e.Tones.text(), DecodeDigits); }

void decodeTones(RecordReader& io, Tone5DecodeEntry& e)
{
    int count = std::min<int>(e.ToneCount, DecodeDigits);
    e.ToneCount = static_cast<std::uint8_t>(count);
    std::u16string digits;
    for (std::uint8_t b : io.bytes(3, static_cast<std::uint32_t>(count)))
        digits += b < 16 ? byteToHex2(b).substr(1) : byteToHex2(b);
    digits.resize(static_cast<std::size_t>(count));
    e.Tones.assign(digits);
}

// The settings, 25 bytes.
template <class IO>
void settings(IO& io, Tone5Data& t)
{
    io.byte(0, t.Tone5Mode);
    io.byte(1, t.UncodeAck);
    io.byte(2, t.UncodeToneSet);
    io.byte(3, t.UncodeToneCount);
    io.byte(4, t.UncodeToneLong);
    ownDecodeTones(io, t);
    io.byte(12, t.EndTM);
    io.byte(13, t.LockOutTM);
    io.byte(14, t.UncodeResetTime);
    io.byte(15, t.FirstDelay);
    io.byte(16, t.Beep);
    io.byte(17, t.ANI_InterChar);
    io.byte(18, t.StopTimeCode);
    io.byte(19, t.StopTime);
    io.byte(20, t.DecodeTime);
    io.byte(21, t.FirstDelayAfterStop);
    io.byte(22, t.EncodeDelay);
    io.byte(23, t.DecodeDigitFlags);
    io.byte(24, t.ShowAnyID);
}

// An encode entry, 32 bytes; the start and end codes have no name. Its
// first byte (CodeType) is not stored.
template <class IO>
void encodeEntry(IO& io, Tone5EncodeEntry& e, bool withName)
{
    io.byte(1, e.ToneSet);
    io.byte(2, e.ToneCount);
    io.byteInRange(3, 30, 100, 70, 70, e.ToneLong);
    encodeTones(io, e);
    // The name's first seven characters as the field holds them, blanks too.
    if (withName)
        io.ansiText(24, FiveToneNameBytes, FiveToneNameBytes, e.ToneShow, {.end = TextEnd::NulWhenShort, .untrimmed = true});
}

// A decode entry, 32 bytes. FF in the first three bytes reads as 0; a name
// is padded with blanks, an empty one is all zeros.
template <class IO>
void decodeEntry(IO& io, Tone5DecodeEntry& e)
{
    io.byteInRange(0, 0, 0xFE, 0xFF, 0, e.CodeType);
    io.byteInRange(1, 0, 0xFE, 0xFF, 0, e.UncodeAck);
    io.byteInRange(2, 0, 0xFE, 0xFF, 0, e.ToneCount);
    decodeTones(io, e);
    const std::uint8_t pad = e.ToneShow.text().empty() ? 0 : 0x20;
    io.ansiText(16, FiveToneNameBytes, FiveToneNameBytes, e.ToneShow, {.pad = pad, .end = TextEnd::NulWhenShort});
}

// The stretches a decoder error shows, at the counter of the loop running.
void showAt(DecodePosition& at, int i)
{
    auto n = static_cast<std::uint32_t>(i);
    at.areas(i, {{area::FiveToneSettings.address, area::FiveToneSettings.length},
                 {area::FiveToneUserTones.address + 2 * n, 2},
                 {area::FiveToneStartEnd.address, area::FiveToneStartEnd.length},
                 {area::FiveToneDecode.address(i), 32, area::FiveToneDecode.base},
                 {area::FiveToneEncode.address(i), 32}});
}

} // namespace

void setCommDataBy5Tone(EncodeContext& ctx)
{
    Tone5Data t = ctx.data.Globe.Tone5;
    RecordWriter set(ctx, area::FiveToneSettings.address);
    settings(set, t);
    RecordWriter tones(ctx, area::FiveToneUserTones.address);
    for (std::uint32_t k = 0; k < t.DefineTS.size(); ++k)
        tones.word(2 * k, t.DefineTS[k]);
    RecordWriter start(ctx, area::FiveToneStart);
    encodeEntry(start, t.InfoStart, false);
    RecordWriter end(ctx, area::FiveToneEnd);
    encodeEntry(end, t.InfoEnd, false);
    for (int n = 0; n < static_cast<int>(t.InfoCode.size()); ++n) {
        RecordWriter entry(ctx, area::FiveToneDecode.address(n));
        decodeEntry(entry, t.InfoCode[n]);
    }
    const bool marks = ctx.marker.checkBlockWrite(BlockArea::FiveTone);
    if (marks) {
        for (const auto& s : {area::FiveToneSettings, area::FiveToneStartEnd, area::FiveToneUserTones,
                              area::FiveToneDecodeArea, area::FiveToneEncodeInUse})
            ctx.marker.markWriteUnits(s.address, s.length);
    }
    for (int n = 0; n < static_cast<int>(t.Info.size()); ++n) {
        Tone5EncodeEntry& e = t.Info[n];
        ctx.image.orBit(area::FiveToneEncodeInUse.address, n, e.Valid > 0);
        if (e.Valid <= 0)
            continue;
        std::uint32_t address = area::FiveToneEncode.address(n);
        RecordWriter entry(ctx, address);
        encodeEntry(entry, e, true);
        if (marks)
            ctx.marker.markWriteUnits(address, area::FiveToneEncode.size);
    }
}

void get5ToneFromCommData(DecodeContext& ctx)
{
    Tone5Data t = ctx.data.Globe.Tone5;
    showAt(ctx.position, 0);
    RecordReader set(ctx, area::FiveToneSettings.address);
    settings(set, t);
    for (int k = 0; k < static_cast<int>(t.DefineTS.size()); ++k) {
        showAt(ctx.position, k);
        RecordReader tone(ctx, area::FiveToneUserTones.address + 2 * static_cast<std::uint32_t>(k));
        tone.word(0, t.DefineTS[k]);
    }
    RecordReader start(ctx, area::FiveToneStart);
    encodeEntry(start, t.InfoStart, false);
    RecordReader end(ctx, area::FiveToneEnd);
    encodeEntry(end, t.InfoEnd, false);
    for (int n = 0; n < static_cast<int>(t.InfoCode.size()); ++n) {
        showAt(ctx.position, n);
        RecordReader entry(ctx, area::FiveToneDecode.address(n));
        decodeEntry(entry, t.InfoCode[n]);
    }
    for (int n = 0; n < static_cast<int>(t.Info.size()); ++n) {
        showAt(ctx.position, n);
        Tone5EncodeEntry& e = t.Info[n];
        e.Valid = ctx.image.bit(area::FiveToneEncodeInUse.address, n) ? 1 : 0;
        if (e.Valid == 0)
            continue;
        RecordReader entry(ctx, area::FiveToneEncode.address(n));
        encodeEntry(entry, e, true);
    }
    ctx.data.Globe.Tone5 = t;
}

void fit5Tone(FitContext& ctx)
{
    Tone5Data& t = ctx.data.Globe.Tone5;
    RecordFitter fitter(ctx.ansiCodePage);
    settings(fitter, t);
    for (std::int16_t& tone : t.DefineTS)
        fitter.word(0, tone);
    encodeEntry(fitter, t.InfoStart, false);
    encodeEntry(fitter, t.InfoEnd, false);
    for (Tone5DecodeEntry& e : t.InfoCode)
        decodeEntry(fitter, e);
    for (Tone5EncodeEntry& e : t.Info) {
        if (e.Valid > 0)
            encodeEntry(fitter, e, true);
    }
}

} // namespace qm
