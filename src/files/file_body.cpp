/*
 * Implements FileBody's field codec. room grows the vector at the cursor for a put and stops at
 * MaxBytes; take hands out bytes at the cursor for a get and stops at the end. Both throw
 * FileBodyError and move the cursor, so calls must follow the body layout field by field. Decimal
 * fields are scaled by getValidDdl. Texts go through the code page given at construction, and
 * width problems are queued in messages_ instead of thrown.
 */
#include "files/file_body.h"

#include "platform/code_page.h"

#include <cmath>
#include <limits>

namespace qm {
namespace {

[[noreturn]] void overflow(std::string_view what) { throw FileBodyError("overflow: " + std::string(what)); }

} // namespace

// For a non-negative value, % 256 keeps the low byte: 300 gives 44 and 256 gives 0.
std::uint8_t fileVarToByte(std::int64_t value) { return value < 0 ? 0 : static_cast<std::uint8_t>(value % 256); }

double getValidDdl(int decimals)
{
    if (decimals < 0 || decimals > 9)
        return 0;
    double scale = 1;
    // Built by repeated multiplication, so each scale is exact: 3 decimals give 1000.
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    return scale;
}

FileBody::FileBody(int codePage) : codePage_(codePage) { bytes_.reserve(MaxBytes); }

FileBody::FileBody(std::vector<std::uint8_t> bytes, int codePage) : bytes_(std::move(bytes)), codePage_(codePage) {}

std::vector<std::uint8_t> FileBody::takeBytes()
{
    // Drops any bytes beyond the cursor, such as bytes put before setCursor moved it back. The
    // vector is moved out, so this ends the build.
    bytes_.resize(cursor_);
    return std::move(bytes_);
}

std::uint8_t* FileBody::room(std::size_t n)
{
    if (cursor_ + n > MaxBytes)
        throw FileBodyError("the body would grow beyond 33,554,433 bytes");
    // The vector grows only past its current size, so a put after setCursor moved back overwrites
    // the bytes in place.
    if (bytes_.size() < cursor_ + n)
        bytes_.resize(cursor_ + n);
    std::uint8_t* at = bytes_.data() + cursor_;
    cursor_ += n;
    return at;
}

const std::uint8_t* FileBody::take(std::size_t n)
{
    if (cursor_ + n > bytes_.size())
        throw FileBodyError("the body ends before its last field");
    const std::uint8_t* at = bytes_.data() + cursor_;
    cursor_ += n;
    return at;
}

void FileBody::setByteData(std::uint8_t b) { *room(1) = b; }

void FileBody::setByteDataArr(std::span<const std::uint8_t> data)
{
    std::copy(data.begin(), data.end(), room(data.size()));
}

void FileBody::setByteDataInt(std::int16_t value, int n)
{
    if (n < 1)
        throw FileBodyError("a number field needs at least one byte");
    // Any n other than 2 reserves n bytes but writes only the first. The others keep what they
    // held, which is zero when they were freshly grown.
    if (n != 2) {
        *room(static_cast<std::size_t>(n)) = static_cast<std::uint8_t>(value & 255);
        return;
    }
    // Division truncates toward zero, so -255 gives a high byte of 0 and passes, while -256 gives
    // -1 and throws. For -1 the stored bytes are FF 00.
    if (value / 256 < 0)
        overflow(std::to_string(value) + " is below -255");
    std::uint8_t* at = room(2);
    at[0] = static_cast<std::uint8_t>(value & 255);
    at[1] = static_cast<std::uint8_t>(value / 256);
}

void FileBody::setByteDataSInt(std::int16_t value)
{
    // The unsigned cast gives two's complement: -2 becomes 0xFFFE and is stored as FE FF.
    auto bits = static_cast<std::uint16_t>(value);
    std::uint8_t* at = room(2);
    at[0] = static_cast<std::uint8_t>(bits & 0xFF);
    at[1] = static_cast<std::uint8_t>(bits >> 8);
}

void FileBody::setByteDataLng(std::int32_t value, int n)
{
    if (n < 1)
        throw FileBodyError("a number field needs at least one byte");
    std::uint8_t* at = room(static_cast<std::size_t>(n));
    std::int32_t v = value;
    // Low byte first. 1000 in two bytes gives E8 03. Bytes above n are dropped without a check:
    // 70000 in two bytes gives 70 11.
    for (int i = 0; i < n; ++i) {
        if (v % 256 < 0)
            overflow(std::to_string(value) + " is negative");
        at[i] = static_cast<std::uint8_t>(v % 256);
        v /= 256;
    }
}

void FileBody::setByteDataDbl(double value, int decimals, int n)
{
    // nearbyint rounds in the current mode, to nearest by default: 12.345 with 3 decimals gives
    // 12345. The negated range test also throws on NaN.
    double scaled = std::nearbyint(value * getValidDdl(decimals));
    if (!(scaled >= std::numeric_limits<std::int32_t>::min() && scaled <= std::numeric_limits<std::int32_t>::max()))
        overflow(std::to_string(value) + " is out of range");
    setByteDataLng(static_cast<std::int32_t>(scaled), n);
}

void FileBody::setByteDataStr(std::u16string_view text, int fixedLen, int maxLen)
{
    std::string bytes = codepage::encode(rtrimNullView(text), codePage_);
    std::size_t width;
    if (fixedLen >= 1) {
        width = static_cast<std::size_t>(fixedLen);
    } else if (maxLen >= 1) {
        auto max = static_cast<std::size_t>(maxLen);
        // With maxLen 8, "ABC" takes 4 bytes (ABC and a 0), while a 10-byte text takes exactly 8
        // bytes and has no terminating 0.
        width = bytes.size() < max ? bytes.size() + 1 : max;
    } else {
        messages_.emplace_back("File_Set_Byte_Data_Str Error");
        width = bytes.size() + 1;
    }
    std::uint8_t* at = room(width);
    // Copies at most the field's width and fills the rest with 0.
    std::size_t n = std::min(width, bytes.size());
    std::copy_n(bytes.begin(), n, at);
    std::fill(at + n, at + width, std::uint8_t{0});
}

std::uint8_t FileBody::getByteData() { return *take(1); }

std::int16_t FileBody::getByteDataInt(int n)
{
    if (n < 1)
        throw FileBodyError("a number field needs at least one byte");
    const std::uint8_t* at = take(static_cast<std::size_t>(n));
    // Only the first of the n bytes is read; the rest are skipped.
    if (n != 2)
        return at[0];
    // A high byte of 128 or more would not fit a positive int16; 7F FF still gives 32767.
    if (at[1] >= 128)
        overflow("a 16-bit value of 32768 or more");
    return static_cast<std::int16_t>(at[1] * 256 + at[0]);
}

std::int16_t FileBody::getByteDataSInt()
{
    const std::uint8_t* at = take(2);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}

std::int32_t FileBody::getByteDataLng(int n)
{
    // Checked before take, so a bad width leaves the cursor where it was.
    if (n < 1 || n > 4)
        overflow("a number of " + std::to_string(n) + " bytes");
    const std::uint8_t* at = take(static_cast<std::size_t>(n));
    std::uint32_t v = 0;
    // Built from the last byte down: the bytes 70 11 give 0x1170.
    for (int i = n - 1; i >= 0; --i)
        v = (v << 8) | at[i];
    return static_cast<std::int32_t>(v);
}

double FileBody::getByteDataDbl(int decimals, int n)
{
    // The inverse of setByteDataDbl: 12345 with 3 decimals gives 12.345.
    return static_cast<double>(getByteDataLng(n)) / getValidDdl(decimals);
}

std::u16string FileBody::getByteDataStr(int fixedLen, int maxLen)
{
    std::size_t width;
    if (fixedLen >= 1) {
        width = static_cast<std::size_t>(fixedLen);
    } else if (maxLen >= 1) {
        width = static_cast<std::size_t>(maxLen);
    } else {
        messages_.emplace_back("File_Get_Byte_Data_Str Error");
        width = 1;
    }
    // A cursor at or past the end leaves no bytes available instead of wrapping around.
    std::size_t available = cursor_ < bytes_.size() ? bytes_.size() - cursor_ : 0;
    // A fixed field must fit the body whole. A variable field may reach the body's end only by
    // filling all of maxLen.
    if (fixedLen >= 1 && width > available)
        throw FileBodyError("the body ends before its last field");
    std::size_t n = 0;
    while (n < width && n < available && bytes_[cursor_ + n] != 0)
        ++n;
    // The scan stops at a 0 byte, at the width or at the body's end. Running out of body before
    // the width throws; reaching the width gives a full field with no terminator.
    bool ended = n < width && n < available;  // stopped at a 0 byte
    if (!ended && n < width)
        throw FileBodyError("the body ends before its last field");

    std::string_view raw(reinterpret_cast<const char*>(bytes_.data() + cursor_), n);
    std::u16string text = codepage::decode(raw, codePage_);
    text.push_back(u'\0');
    // A fixed field moves the cursor by its width. A variable one moves past the text and its 0
    // byte, or by maxLen when full: "ABC" and a 0 with maxLen 8 moves 4.
    cursor_ += fixedLen >= 1 ? width : (ended ? n + 1 : width);
    return text;
}

std::u16string FileBody::getCompressionStr(BitPosition& pos) const
{
    try {
        return qm::getCompressionStr(bytes_, pos);
    } catch (const std::out_of_range&) {
        throw FileBodyError("the body ends inside a packed text");
    }
}

} // namespace qm
