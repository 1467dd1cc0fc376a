#pragma once
// The body of a data file: a flat run of bytes built and parsed field by
// field at a cursor. Numbers are little-endian; texts are bytes of the
// system ANSI code page. The put operations build a body, the get operations
// parse one; each works at the cursor and moves it past the bytes it used.
//
// A put or get that cannot be done throws FileBodyError; the body being built
// or parsed is then abandoned by the caller.

#include "codeplug/packed_contacts.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Format versions of the data file: the one every body is written in, and
// the oldest one that can still be read.
inline constexpr int LatestFileVersion = 1299;
inline constexpr int OldestFileVersion = 1231;
inline constexpr std::u16string_view LatestFileVersionTag = u"V1299";

class FileBodyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The byte a one-byte field stores: 0 for a negative value, else the value
// modulo 256 (300 is stored as 44).
std::uint8_t fileVarToByte(std::int64_t value);

// 10^decimals for decimals 0..9; 0 for any other count.
double getValidDdl(int decimals);

class FileBody {
public:
    // The largest body: 32 MiB and one byte.
    static constexpr std::size_t MaxBytes = 33'554'433;

    // An empty body to build, with room for the largest body reserved.
    explicit FileBody(int codePage);
    // A body read from a file, to parse from its first byte.
    FileBody(std::vector<std::uint8_t> bytes, int codePage);

    // The format version of the body (1231..1299); fields whose encoding
    // changed between versions look at it.
    int version() const { return version_; }
    void setVersion(int version) { version_ = version; }

    // The cursor: the index of the next byte to put or get.
    std::size_t cursor() const { return cursor_; }
    void setCursor(std::size_t cursor) { cursor_ = cursor; }
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    // The body cut to the cursor: what a finished build hands to the container.
    std::vector<std::uint8_t> takeBytes();

    // Width messages of the text operations ("File_Set_Byte_Data_Str Error",
    // "File_Get_Byte_Data_Str Error"), for the caller to show.
    const std::vector<std::string>& messages() const { return messages_; }

    // ---- put ----
    void setByteData(std::uint8_t b);
    void setByteDataArr(std::span<const std::uint8_t> data);
    // n = 2: the value's low byte, then its high byte (a value below -255
    // overflows); any other n: the low byte alone, and the cursor moves n.
    void setByteDataInt(std::int16_t value, int n);
    // Two bytes, two's complement.
    void setByteDataSInt(std::int16_t value);
    // The value's low n bytes; a negative value overflows.
    void setByteDataLng(std::int32_t value, int n);
    // value x 10^decimals, rounded to the nearest integer (halves to even), as
    // n bytes; a negative or too large product overflows.
    void setByteDataDbl(double value, int decimals, int n);
    // The text with trailing blanks removed and cut at its first NUL, as ANSI
    // bytes in a field of fixedLen bytes (cut or filled with 0), or, with
    // fixedLen 0, of the text and one 0 byte when that fits maxLen, else the
    // first maxLen bytes.
    void setByteDataStr(std::u16string_view text, int fixedLen, int maxLen);

    // ---- get ----
    std::uint8_t getByteData();
    // n = 2: byte0 + 256 x byte1, which must stay below 32768; any other n:
    // the byte at the cursor, and the cursor moves n.
    std::int16_t getByteDataInt(int n);
    std::int16_t getByteDataSInt();
    // n = 1..4 bytes as a little-endian number; 4 bytes from 0x80000000 on
    // give a negative number.
    std::int32_t getByteDataLng(int n);
    double getByteDataDbl(int decimals, int n);
    // The text of a field of fixedLen bytes, or with fixedLen 0 of at most
    // maxLen bytes ending at a 0 byte, always followed by one NUL character.
    std::u16string getByteDataStr(int fixedLen, int maxLen);
    // A 7-bit packed text at pos (not at the cursor).
    std::u16string getCompressionStr(BitPosition& pos) const;

private:
    std::uint8_t* room(std::size_t n);
    const std::uint8_t* take(std::size_t n);

    std::vector<std::uint8_t> bytes_;
    std::size_t cursor_ = 0;
    int version_ = LatestFileVersion;
    int codePage_;
    std::vector<std::string> messages_;
};

} // namespace qm
