/*
 * Implements the three walkers of a record description. RecordWriter turns code-plug fields into
 * image bytes and throws CodecError for values the layout cannot hold. RecordReader turns the
 * bytes back into fields. RecordFitter brings field values into the writer's ranges, or leaves
 * them alone. All three share helpers: IntRef as one handle over several integer widths,
 * single-character ANSI conversion, BCD packing and the hexadecimal text codec. Offsets are
 * relative to each walker's base address, and byte access goes through RadioImage's checked
 * accessors.
 */
#include "radio/image/record_io.h"

#include "codeplug/digit_text.h"
#include "codeplug/frequency_text.h"
#include "codeplug/stored_values.h"
#include "platform/code_page.h"
#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>

namespace qm {

void IntRef::set(std::int64_t v) const
{
    // fits compares v with the range of the pointed-to type. The constructors set only one
    // pointer, so a value that does not fit it falls through to the throw: 300 into a uint8_t
    // field throws, and 300 into an int16_t field is stored.
    auto fits = [v](auto* p) {
        using V = std::remove_pointer_t<decltype(p)>;
        return v >= std::numeric_limits<V>::min() && v <= std::numeric_limits<V>::max();
    };
    if (i16_ && fits(i16_))
        *i16_ = static_cast<std::int16_t>(v);
    else if (u8_ && fits(u8_))
        *u8_ = static_cast<std::uint8_t>(v);
    else if (i32_ && fits(i32_))
        *i32_ = static_cast<std::int32_t>(v);
    else
        throw CodecError("value does not fit its field");
}

void IntRef::fit(double lo, double hi) const
{
    // Applies fitInto to whichever pointer the constructor set, at that field's own type.
    if (i16_)
        fitInto(*i16_, lo, hi);
    else if (u8_)
        fitInto(*u8_, lo, hi);
    else
        fitInto(*i32_, lo, hi);
}

std::uint8_t ansiCode(char16_t c, int ansiCodePage)
{
    // Writing a character with no code page is a caller error, so it raises logic_error rather
    // than CodecError.
    if (ansiCodePage == NoAnsiCodePage)
        throw std::logic_error("a character text written without the ANSI code page");
    std::string b = codepage::encode(std::u16string_view(&c, 1), ansiCodePage);
    // A result of zero bytes or of two bytes is rejected, because the slot holds exactly one byte.
    if (b.size() != 1)
        throw CodecError("character without a one-byte code");
    return static_cast<std::uint8_t>(b[0]);
}

char16_t ansiCharacter(std::uint8_t b, int ansiCodePage)
{
    std::u16string c = codepage::decode(std::string_view(reinterpret_cast<const char*>(&b), 1), ansiCodePage);
    // An empty decode result becomes '?', so every byte yields exactly one character.
    return c.empty() ? u'?' : c[0];
}

void setHexToCommData(RadioImage& image, std::uint32_t address, std::u16string_view text, int maxPairs)
{
    // pairs is capped both by the whole pairs in text and by maxPairs; a negative maxPairs counts
    // as 0.
    auto pairs = static_cast<std::uint32_t>(std::min<std::size_t>(text.size() / 2, std::max(maxPairs, 0)));
    for (std::uint32_t p = 0; p < pairs; ++p) {
        int high = digitValue(text[2 * p], 16);
        int low = digitValue(text[2 * p + 1], 16);
        // An invalid first digit writes 0. A valid first digit followed by an invalid second
        // writes the first digit alone: "7G" gives 07, and "7A" gives 7A.
        image.put(address + p, static_cast<std::uint8_t>(high < 0 ? 0 : low < 0 ? high : high * 16 + low));
    }
    // The odd last digit goes in the byte after the written pairs, holding its value alone: "ABC"
    // gives AB 0C.
    if (text.size() % 2 == 1)
        image.put(address + pairs, static_cast<std::uint8_t>(std::max(digitValue(text.back(), 16), 0)));
}

std::u16string getHexFromCommData(const RadioImage& image, std::uint32_t address, int digits)
{
    std::u16string text;
    // Each whole byte gives two digits; a negative digits count reads nothing.
    auto whole = static_cast<std::uint32_t>(std::max(digits, 0) / 2);
    for (std::uint32_t j = 0; j < whole; ++j)
        text += byteToHex2(image.at(address + j));
    if (digits > 0 && digits % 2 == 1) {
        std::uint8_t last = image.at(address + whole);
        // For an odd count the last byte is written with one digit when it is below 16, else with
        // both: 0C gives "C", and 1C gives "1C".
        text += last < 16 ? byteToHex2(last).substr(1) : byteToHex2(last);
    }
    return text;
}

// ---- writing

void RecordWriter::bits(std::uint32_t offset, std::initializer_list<BitField> fields)
{
    // Fields are summed at their weights of 2^shift rather than masked, so an over-wide field
    // carries into higher bits, and only the byte total is range-checked. Field 3 at shift 0 plus
    // field 1 at shift 4 gives 13h.
    std::int64_t sum = 0;
    for (const auto& f : fields)
        sum += f.field.get() * (std::int64_t{1} << f.shift);
    if (sum < 0 || sum > 255)
        throw CodecError("value does not fit its byte");
    image_.put(base_ + offset, static_cast<std::uint8_t>(sum));
}

void RecordWriter::lowBits(std::uint32_t offset, int mask, IntRef v)
{
    image_.put(base_ + offset, static_cast<std::uint8_t>(v.get() & mask));
}

void RecordWriter::flag(std::uint32_t offset, IntRef v)
{
    // Values above 1 store 1, and 0 and 1 store themselves. A negative value stores its lowest
    // bit, so -2 stores 0.
    image_.put(base_ + offset, static_cast<std::uint8_t>(v.get() > 1 ? 1 : v.get() & 1));
}

void RecordWriter::signedByte(std::uint32_t offset, std::int16_t& v) { image_.put(base_ + offset, intLowByte(v)); }

void RecordWriter::oneBased(std::uint32_t offset, int, IntRef v)
{
    std::int64_t n = v.get();
    // Values of 1 and up are stored minus one, so 1 stores 0 and 5 stores 4. Zero and negative
    // values also store 0.
    image_.put(base_ + offset, toByte(static_cast<int>(n >= 1 ? n - 1 : 0)));
}

void RecordWriter::listIndex(std::uint32_t offset, int writeMax, int, IntRef v)
{
    image_.put(base_ + offset, indexToByte(static_cast<int>(v.get()), writeMax));
}

void RecordWriter::word(std::uint32_t offset, IntRef v)
{
    std::int64_t n = v.get();
    if (n < 0 || n > 0xFFFF)
        throw CodecError("value does not fit its word");
    image_.putWord(base_ + offset, static_cast<std::uint16_t>(n));
}

void RecordWriter::wordHighFirst(std::uint32_t offset, IntRef v)
{
    std::int64_t n = v.get();
    // The high byte is masked to 8 bits, while the low byte goes through toByte: 1234h writes 12
    // then 34.
    image_.put(base_ + offset, static_cast<std::uint8_t>((n / 256) & 0xFF));
    image_.put(base_ + offset + 1, toByte(static_cast<int>(n % 256)));
}

void RecordWriter::longWord(std::uint32_t offset, std::int32_t& v)
{
    // A negative value is rejected before the cast, so the top byte written is never above 7Fh.
    if (v < 0)
        throw CodecError("negative long");
    auto b = image_.bytes(base_ + offset, 4);
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

void RecordWriter::listIndexWord(std::uint32_t offset, int, IntRef v)
{
    std::int64_t n = v.get();
    if (n - 1 > 0xFFFF)
        throw CodecError("list position does not fit its word");
    // Position n is stored as n - 1, and 0 and below become FFFF: position 3 writes 2.
    image_.putWord(base_ + offset, n <= 0 ? std::uint16_t{0xFFFF} : static_cast<std::uint16_t>(n - 1));
}

void RecordWriter::scaledWord(std::uint32_t offset, int scale, double& v)
{
    // An empty toInt64 result or an out-of-range product throws. With scale 10, 12.5 writes 125.
    auto n = toInt64(v * scale);
    if (!n || *n < 0 || *n > 0xFFFF)
        throw CodecError("value does not fit its word");
    image_.putWord(base_ + offset, static_cast<std::uint16_t>(*n));
}

void RecordWriter::indexWord(std::uint32_t offset, int none, int, IntRef v)
{
    std::int64_t n = v.get();
    // Positions in 1..none store n - 1; any other value stores none itself. With none = 1000,
    // position 5 writes 4, while 0 and 1001 both write 1000.
    std::int64_t w = n >= 1 && n <= none ? n - 1 : none;
    if (w < 0 || w > 0xFFFF)
        throw CodecError("list position does not fit its word");
    image_.putWord(base_ + offset, static_cast<std::uint16_t>(w));
}

void RecordWriter::indexLong(std::uint32_t offset, int writeMax, int, IntRef v)
{
    std::int64_t n = v.get();
    // Positions outside 1..writeMax are passed to setIndex4 as 0.
    std::int32_t i = n >= 1 && n <= writeMax ? static_cast<std::int32_t>(n) : 0;
    setIndex4(image_.all(), base_ + offset, i, writeMax);
}

void RecordWriter::byteInRange(std::uint32_t offset, int lo, int hi, int writeOther, int, IntRef v)
{
    std::int64_t n = v.get();
    // A value outside lo..hi is replaced by writeOther, not rejected.
    image_.put(base_ + offset, toByte(n >= lo && n <= hi ? static_cast<int>(n) : writeOther));
}

void RecordWriter::offsetByte(std::uint32_t offset, int delta, IntRef v)
{
    // With delta 1, the value 4 is stored as 5; the reader subtracts delta again.
    image_.put(base_ + offset, toByte(static_cast<int>(v.get() + delta)));
}

void RecordWriter::flagBits(std::uint32_t offset, std::uint8_t& flags, std::initializer_list<BitMove> moves)
{
    int b = 0;
    for (const BitMove& m : moves)
        b |= ((flags >> m.fieldBit) & ((1 << m.width) - 1)) << m.byteBit;
    image_.put(base_ + offset, static_cast<std::uint8_t>(b));
}

void RecordWriter::putFrequencyLe32(std::uint32_t offset, double mhz)
{
    // MHz times 100000 gives 10 Hz units: 145.5 MHz is 14550000 units.
    auto units = toInt64(mhz * 100000);
    if (!units || *units < 0 || *units > std::numeric_limits<std::int32_t>::max())
        throw CodecError("frequency does not fit 32 bits of 10 Hz units");
    image_.putLong(base_ + offset, static_cast<std::uint32_t>(*units));
}

namespace {

// A 16-bit number of a tone column.
std::uint16_t toneWord(std::int64_t v)
{
    if (v < 0 || v > 0xFFFF)
        throw CodecError("tone value does not fit 16 bits");
    return static_cast<std::uint16_t>(v);
}

// Byte offset of the duration column, because five 16-bit frequencies take 10 bytes.
constexpr std::uint32_t ToneColumn = 10;

} // namespace

void RecordWriter::toneTips(std::uint32_t offset, std::array<ToneTipEntry, 5>& tones)
{
    for (std::uint32_t i = 0; i < tones.size(); ++i)
        image_.putWord(base_ + offset + 2 * i, toneWord(tones[i].Freq));
    for (std::uint32_t i = 0; i < tones.size(); ++i) {
        // Durations are stored in tens of ms, so 250 ms is stored as 25. An empty quotient becomes
        // -1, which toneWord rejects.
        auto tens = toInt64(tones[i].Time / 10.0);
        image_.putWord(base_ + offset + ToneColumn + 2 * i, toneWord(tens.value_or(-1)));
    }
}

void RecordWriter::ansiString(std::uint32_t offset, std::uint32_t length, std::u16string_view text,
                              std::uint8_t pad)
{
    // Bytes past the text's end get pad, and a text longer than length is cut.
    auto out = image_.bytes(base_ + offset, length);
    for (std::uint32_t i = 0; i < length; ++i)
        out[i] = i < text.size() ? ansiCode(text[i], ansiCodePage_) : pad;
}

void RecordWriter::contactRef(std::uint32_t offset, std::int32_t& contact, std::int32_t&)
{
    auto b = image_.bytes(base_ + offset, 4);
    // The int32 is written as its unsigned bit pattern, so -1 writes FF FF FF FF; the second
    // reference is used only by the reader.
    auto u = static_cast<std::uint32_t>(contact);
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

bool RecordWriter::frequency(std::uint32_t offset, double& mhz)
{
    // An empty result throws, so true is the only value returned.
    auto bcd = encodeBcdFrequency(mhz);
    if (!bcd)
        throw CodecError("frequency without an eight-digit text");
    auto b = image_.bytes(base_ + offset, 4);
    std::copy(bcd->begin(), bcd->end(), b.begin());
    return true;
}

void putBcd(std::span<std::uint8_t> out, std::int64_t v)
{
    // Expects two digits per byte, so a result of any other length, or a failed pack, throws.
    std::u16string digits = formatDigits(v, static_cast<int>(2 * out.size()));
    if (digits.size() != 2 * out.size() || !packBcd(digits, out))
        throw CodecError("number without a BCD form");
}

std::int64_t bcdNumber(std::span<const std::uint8_t> bytes)
{
    // The BCD text is parsed, then converted to int64; a failure at either step throws.
    auto value = parseNumber(bcdText(bytes));
    auto whole = value ? toInt64(*value) : std::nullopt;
    if (!whole)
        throw CodecError("BCD digits that are not a number");
    return *whole;
}

void RecordWriter::number(std::uint32_t offset, int byteCount, IntRef v)
{
    putBcd(image_.bytes(base_ + offset, byteCount), v.get());
}

void RecordWriter::zeros(std::uint32_t offset, std::uint32_t count)
{
    auto b = image_.bytes(base_ + offset, count);
    std::fill(b.begin(), b.end(), 0);
}

// ---- reading

void RecordReader::bits(std::uint32_t offset, std::initializer_list<BitField> fields)
{
    // Each field takes width bits from shift; a value the field's type cannot hold throws in
    // IntRef::set.
    std::uint8_t b = at(offset);
    for (const auto& f : fields)
        f.field.set((b >> f.shift) & ((1 << f.width) - 1));
}

void RecordReader::signedByte(std::uint32_t offset, std::int16_t& v)
{
    v = static_cast<std::int16_t>(byteToSigned(at(offset)));
}

void RecordReader::oneBased(std::uint32_t offset, int readMax, IntRef v) { v.set(byteToIndex(at(offset), readMax)); }

void RecordReader::listIndex(std::uint32_t offset, int, int readMax, IntRef v)
{
    v.set(byteToIndex(at(offset), readMax));
}

void RecordReader::indexLong(std::uint32_t offset, int, int readMax, IntRef v)
{
    auto b = image_.bytes(base_ + offset, 4);
    std::int64_t n = b[0] | b[1] << 8 | b[2] << 16 | std::int64_t{b[3]} << 24;
    // A stored n reads back as position n + 1. A top byte above 7F, or n above readMax, reads as
    // 0.
    v.set(b[3] <= 0x7F && n <= readMax ? n + 1 : 0);
}

void RecordReader::byteInRange(std::uint32_t offset, int lo, int hi, int, int readOther, IntRef v)
{
    int b = at(offset);
    // A byte outside lo..hi becomes readOther.
    v.set(b >= lo && b <= hi ? b : readOther);
}

void RecordReader::clampedOnRead(std::uint32_t offset, int lo, int hi, IntRef v)
{
    v.set(std::clamp<int>(at(offset), lo, hi));
}

void RecordReader::flagBits(std::uint32_t offset, std::uint8_t& flags, std::initializer_list<BitMove> moves)
{
    int b = at(offset);
    int f = flags;
    for (const BitMove& m : moves)
        f |= ((b >> m.byteBit) & ((1 << m.width) - 1)) << m.fieldBit;
    flags = static_cast<std::uint8_t>(f);
}

double RecordReader::frequencyLe32At(std::uint32_t offset) const
{
    std::uint32_t units = image_.longAt(base_ + offset);
    // A top byte above 3 reads as 0.0. Otherwise the units are divided by 100000, so 14550000
    // reads as 145.5.
    return units >> 24 > 3 ? 0.0 : units / 100000.0;
}

void RecordReader::extensionFrequency(std::uint32_t offset, double upperLimit, double& mhz)
{
    // The top bit is masked off before scaling, and results above upperLimit or below 0.001 MHz
    // read as 0.
    double v = (image_.longAt(base_ + offset) & 0x7FFFFFFF) / 100000.0;
    mhz = v > upperLimit || v < 0.001 ? 0.0 : v;
}

void RecordReader::toneTips(std::uint32_t offset, std::array<ToneTipEntry, 5>& tones)
{
    for (std::uint32_t i = 0; i < tones.size(); ++i) {
        tones[i].Freq = image_.word(base_ + offset + 2 * i);
        // Durations are multiplied back by 10, so a stored 25 reads as 250 ms.
        tones[i].Time = image_.word(base_ + offset + ToneColumn + 2 * i) * 10;
    }
}

std::u16string RecordReader::ansiString(std::uint32_t offset, std::uint32_t length, bool* ended) const
{
    std::u16string s;
    for (std::uint32_t i = 0; i < length; ++i) {
        std::uint8_t b = at(offset + i);
        // Both 0 and FF end the text and set *ended when a pointer is given; a text that fills all
        // length bytes leaves ended unset.
        if (b == 0x00 || b == 0xFF) {
            if (ended)
                *ended = true;
            break;
        }
        s += ansiCharacter(b, ctx_.ansiCodePage);
    }
    return s;
}

void RecordReader::longWord(std::uint32_t offset, std::int32_t& v)
{
    auto b = image_.bytes(base_ + offset, 4);
    // A top byte of 80h or more would make the int32 negative, so it throws.
    if (b[3] >= 0x80)
        throw CodecError("long does not fit its field");
    v = static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24);
}

void RecordReader::listIndexWord(std::uint32_t offset, int readMax, IntRef v)
{
    int w = image_.word(base_ + offset);
    // A word w reads as position w + 1 when w is at most readMax, else as 0, so FFFF reads as none
    // whenever readMax is below it.
    v.set(w <= readMax ? w + 1 : 0);
}

void RecordReader::contactRef(std::uint32_t offset, std::int32_t& contact, std::int32_t& pending)
{
    auto b = image_.bytes(base_ + offset, 4);
    // A top byte of 7F or more means no contact, giving contact 0 and pending -1; otherwise both
    // take the value.
    if (b[3] >= 0x7F) {
        contact = 0;
        pending = -1;
        return;
    }
    contact = pending = static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24);
}

bool RecordReader::frequency(std::uint32_t offset, double& mhz)
{
    auto b = image_.bytes(base_ + offset, 4);
    auto value = decodeBcdFrequency(std::span<const std::uint8_t, 4>(b.data(), 4));
    // When the BCD bytes do not decode, mhz is left untouched and the result is false.
    if (!value)
        return false;
    mhz = *value;
    return true;
}

void RecordReader::number(std::uint32_t offset, int byteCount, IntRef v)
{
    v.set(bcdNumber(image_.bytes(base_ + offset, byteCount)));
}

void RecordReader::numberOrZero(std::uint32_t offset, int byteCount, IntRef v)
{
    auto value = parseNumber(bcdText(image_.bytes(base_ + offset, byteCount)));
    // Digits that do not parse give 0, but a parsed number that toInt64 cannot convert still
    // throws.
    if (!value) {
        v.set(0);
        return;
    }
    auto whole = toInt64(*value);
    if (!whole)
        throw CodecError("BCD number out of range");
    v.set(*whole);
}

// ---- fitting

void RecordFitter::bits(std::uint32_t, std::initializer_list<BitField> fields)
{
    // Each field is fitted to 0..2^width - 1, so a width of 4 gives 0..15.
    for (const auto& f : fields)
        f.field.fit(0, (1 << f.width) - 1);
}

bool RecordFitter::frequency(std::uint32_t, double& mhz)
{
    // Eight BCD digits of 10 Hz units end at 99999999 units, which is 999.99999 MHz.
    fitInto(mhz, 0, 99'999'999 / 100000.0);
    return true;
}

void RecordFitter::number(std::uint32_t, int byteCount, IntRef v)
{
    // Each byte holds two digits, so the limit is 100^byteCount - 1: 4 bytes allow 0..99999999.
    double largest = 1;
    for (int i = 0; i < byteCount; ++i)
        largest *= 100;
    v.fit(0, largest - 1);
}

void RecordFitter::toneTips(std::uint32_t, std::array<ToneTipEntry, 5>& tones)
{
    for (ToneTipEntry& t : tones) {
        fitInto(t.Freq, 0, 0xFFFF);
        // Durations are fitted to 0..655350 ms, since the writer stores ms / 10 in 16 bits.
        fitInto(t.Time, 0, 0xFFFF * 10);
    }
}

void RecordFitter::ansiCharacters(std::span<char16_t> text) const
{
    for (char16_t& c : text) {
        // Characters below 80h are kept without encoding; any other character becomes '?' unless
        // the page encodes it as exactly one byte.
        if (c >= 0x80 && codepage::encode(std::u16string_view(&c, 1), ansiCodePage_).size() != 1)
            c = u'?';
    }
}

} // namespace qm
