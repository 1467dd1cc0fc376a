#include "radio/image/dtmf_codec.h"

#include "codeplug/digit_text.h"
#include "platform/number_text.h"
#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

namespace qm {

namespace {

constexpr std::uint32_t CodeDigits = 16;
constexpr std::uint32_t IdDigits = 3;
constexpr std::uint8_t NoDigit = 0xFF;

std::uint8_t dtmfDigitOf(char16_t c, int base)
{
    int v = digitValue(c, base);
    if (v < 0)
        throw CodecError("DTMF digit that is not one");
    return static_cast<std::uint8_t>(v);
}

// A code: one digit a byte while below its length, FFh after.
void code(RecordWriter& io, DTMFCodeEntry& c)
{
    std::u16string digits = c.Code.text();
    auto out = io.bytes(0, CodeDigits);
    for (std::uint32_t k = 0; k < CodeDigits; ++k) {
        if (static_cast<int>(k) >= c.Length) {
            out[k] = NoDigit;
            continue;
        }
        if (k >= digits.size())
            throw CodecError("fewer DTMF digits than the code's length");
        out[k] = dtmfDigitOf(digits[k], 16);
    }
}

// The digits up to the first byte that is not one; the length is their
// count.
void code(RecordReader& io, DTMFCodeEntry& c)
{
    std::u16string digits;
    for (std::uint8_t b : io.bytes(0, CodeDigits)) {
        if (b >= 16)
            break;
        digits += byteToHex2(b).substr(1);
    }
    c.Length = static_cast<std::int16_t>(digits.size());
    c.Code.assign(digits);
}

// A length that the code has digits for (a length of 16 and more writes 16).
void code(RecordFitter&, DTMFCodeEntry& c)
{
    auto digits = static_cast<std::int16_t>(leadingDigits(c.Code.text(), 16));
    if (std::min<int>(c.Length, CodeDigits) > digits)
        c.Length = digits;
}

// The own ID, three decimal digits from +6, 0 past the text; read back as
// "000" when a byte is not a decimal digit.
void ownId(RecordWriter& io, DTMFData& d)
{
    std::u16string digits = d.ID.text();
    auto out = io.bytes(6, IdDigits);
    for (std::uint32_t k = 0; k < IdDigits; ++k)
        out[k] = k < digits.size() ? dtmfDigitOf(digits[k], 10) : 0;
}

void ownId(RecordReader& io, DTMFData& d)
{
    std::u16string digits;
    for (std::uint8_t b : io.bytes(6, IdDigits)) {
        if (b > 9) {
            digits = u"000";
            break;
        }
        digits += decimalText(b);
    }
    d.ID.assign(digits);
}

// The ID cut before its first character that is no decimal digit.
void ownId(RecordFitter&, DTMFData& d)
{
    std::u16string digits = d.ID.text();
    if (leadingDigits(digits, 10) < std::min<std::size_t>(digits.size(), IdDigits))
        d.ID.assign(digits.substr(0, leadingDigits(digits, 10)));
}

// The settings, 14 of their 16 bytes.
template <class IO>
void settings(IO& io, DTMFData& d)
{
    io.byteInRange(0, 10, 15, 14, 14, d.InterCode);
    io.byteInRange(1, 10, 15, 255, 10, d.GroupCode);
    io.byteInRange(2, 0, 2, 0, 0, d.UncodeAck);
    io.byte(3, d.TM);
    io.byteInRange(4, 0, 250, 0, 0, d.EncodeDelay);
    io.byte(5, d.DECTM);
    ownId(io, d);
    io.byte(9, d.Beep);
    io.byte(10, d.ENDTM);
    io.byte(11, d.LOCKOUTTM);
    io.byte(12, d.PTTID);
    io.byte(13, d.D_Code);
}

// The settings and the codes, the four single codes after the settings.
template <class IO, class Context>
void block(Context& ctx, DTMFData& d)
{
    IO set(ctx, area::DtmfSettings.address);
    settings(set, d);
    DTMFCodeEntry* single[] = {&d.EncStart, &d.EncEnd, &d.Kill, &d.Stun};
    for (int k = 0; k < 4; ++k) {
        IO entry(ctx, area::DtmfCodes.address(k));
        code(entry, *single[k]);
    }
    for (int i = 0; i < static_cast<int>(d.EncInfo.size()); ++i) {
        IO entry(ctx, area::DtmfEncodeCodes.address(i));
        code(entry, d.EncInfo[i]);
    }
}

} // namespace

void setCommDataByDTMF(EncodeContext& ctx)
{
    DTMFData d = ctx.data.Globe.DTMF;
    block<RecordWriter>(ctx, d);
    ctx.marker.markArea(BlockArea::Dtmf, area::DtmfSettings.address, area::DtmfSettings.length);
    ctx.marker.markArea(BlockArea::Dtmf, area::DtmfEncodeArea.address, area::DtmfEncodeArea.length);
}

void getDTMFFromCommData(DecodeContext& ctx)
{
    ctx.position.areas(-1, {{area::DtmfSettings.address, 16}});
    DTMFData d = ctx.data.Globe.DTMF;
    block<RecordReader>(ctx, d);
    ctx.data.Globe.DTMF = d;
}

void fitDtmf(FitContext& ctx)
{
    block<RecordFitter>(ctx, ctx.data.Globe.DTMF);
}

} // namespace qm
