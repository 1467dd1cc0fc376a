#include "radio/image/record_io.h"

#include "codeplug/digit_text.h"
#include "codeplug/frequency_text.h"
#include "codeplug/stored_values.h"
#include "platform/number_text.h"

#include <algorithm>
#include <array>
#include <limits>

namespace qm {

void IntRef::set(std::int64_t v) const
{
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

void setHexToCommData(RadioImage& image, std::uint32_t address, std::u16string_view text, int maxPairs)
{
    auto pairs = static_cast<std::uint32_t>(std::min<std::size_t>(text.size() / 2, std::max(maxPairs, 0)));
    for (std::uint32_t p = 0; p < pairs; ++p) {
        int high = digitValue(text[2 * p], 16);
        int low = digitValue(text[2 * p + 1], 16);
        image.put(address + p, static_cast<std::uint8_t>(high < 0 ? 0 : low < 0 ? high : high * 16 + low));
    }
    if (text.size() % 2 == 1)
        image.put(address + pairs, static_cast<std::uint8_t>(std::max(digitValue(text.back(), 16), 0)));
}

std::u16string getHexFromCommData(const RadioImage& image, std::uint32_t address, int digits)
{
    std::u16string text;
    auto whole = static_cast<std::uint32_t>(std::max(digits, 0) / 2);
    for (std::uint32_t j = 0; j < whole; ++j)
        text += byteToHex2(image.at(address + j));
    if (digits > 0 && digits % 2 == 1) {
        std::uint8_t last = image.at(address + whole);
        text += last < 16 ? byteToHex2(last).substr(1) : byteToHex2(last);
    }
    return text;
}

// ---- writing

void RecordWriter::bits(std::uint32_t offset, std::initializer_list<BitField> fields)
{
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
    image_.put(base_ + offset, static_cast<std::uint8_t>(v.get() > 1 ? 1 : v.get() & 1));
}

void RecordWriter::signedByte(std::uint32_t offset, std::int16_t& v) { image_.put(base_ + offset, intLowByte(v)); }

void RecordWriter::oneBased(std::uint32_t offset, int, IntRef v)
{
    std::int64_t n = v.get();
    image_.put(base_ + offset, toByte(static_cast<int>(n >= 1 ? n - 1 : 0)));
}

void RecordWriter::listIndex(std::uint32_t offset, int writeMax, int, IntRef v)
{
    image_.put(base_ + offset, indexToByte(static_cast<int>(v.get()), writeMax));
}

void RecordWriter::word(std::uint32_t offset, std::int16_t& v)
{
    if (v < 0)
        throw CodecError("negative word");
    image_.putWord(base_ + offset, static_cast<std::uint16_t>(v));
}

void RecordWriter::wordHighFirst(std::uint32_t offset, IntRef v)
{
    std::int64_t n = v.get();
    image_.put(base_ + offset, static_cast<std::uint8_t>((n / 256) & 0xFF));
    image_.put(base_ + offset + 1, toByte(static_cast<int>(n % 256)));
}

void RecordWriter::longWord(std::uint32_t offset, std::int32_t& v)
{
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
    image_.putWord(base_ + offset, n <= 0 ? std::uint16_t{0xFFFF} : static_cast<std::uint16_t>(n - 1));
}

void RecordWriter::contactRef(std::uint32_t offset, std::int32_t& contact, std::int32_t&)
{
    auto b = image_.bytes(base_ + offset, 4);
    auto u = static_cast<std::uint32_t>(contact);
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<std::uint8_t>(u >> (8 * i));
}

bool RecordWriter::frequency(std::uint32_t offset, double& mhz)
{
    auto bcd = encodeBcdFrequency(mhz);
    if (!bcd)
        throw CodecError("frequency without an eight-digit text");
    auto b = image_.bytes(base_ + offset, 4);
    std::copy(bcd->begin(), bcd->end(), b.begin());
    return true;
}

void putBcd(std::span<std::uint8_t> out, std::int64_t v)
{
    std::u16string digits = formatDigits(v, static_cast<int>(2 * out.size()));
    if (digits.size() != 2 * out.size() || !packBcd(digits, out))
        throw CodecError("number without a BCD form");
}

std::int64_t bcdNumber(std::span<const std::uint8_t> bytes)
{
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

void RecordReader::word(std::uint32_t offset, std::int16_t& v)
{
    IntRef(v).set(image_.word(base_ + offset));
}

void RecordReader::longWord(std::uint32_t offset, std::int32_t& v)
{
    auto b = image_.bytes(base_ + offset, 4);
    if (b[3] >= 0x80)
        throw CodecError("long does not fit its field");
    v = static_cast<std::int32_t>(b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24);
}

void RecordReader::listIndexWord(std::uint32_t offset, int readMax, IntRef v)
{
    int w = image_.word(base_ + offset);
    v.set(w <= readMax ? w + 1 : 0);
}

void RecordReader::contactRef(std::uint32_t offset, std::int32_t& contact, std::int32_t& pending)
{
    auto b = image_.bytes(base_ + offset, 4);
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
    if (!value)
        return false;
    mhz = *value;
    return true;
}

void RecordReader::number(std::uint32_t offset, int byteCount, IntRef v)
{
    v.set(bcdNumber(image_.bytes(base_ + offset, byteCount)));
}

} // namespace qm
