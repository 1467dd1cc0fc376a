#pragma once
// One record of the radio memory image, described once as a sequence of
// fields at byte offsets: RecordWriter walks the description to write the
// record, RecordReader walks the same description to read it back. A
// record's description is a function template over the two:
//
//     template <class IO> bool someRecord(IO& io, SomeData& r)
//     {
//         io.byte(0, r.Kind);
//         io.bits(1, {{0, 4, r.Low}, {4, 4, r.High}});
//         ...
//     }

#include "codeplug/fixed_text.h"
#include "codeplug/image_text.h"
#include "radio/image/codec_context.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

namespace qm {

// A numeric record field of any of the integer widths the records use.
class IntRef {
public:
    IntRef(std::int16_t& v) : i16_(&v) {}
    IntRef(std::uint8_t& v) : u8_(&v) {}
    IntRef(std::int32_t& v) : i32_(&v) {}

    std::int64_t get() const { return i16_ ? *i16_ : u8_ ? *u8_ : *i32_; }
    // Throws CodecError when v does not fit the field.
    void set(std::int64_t v) const;

private:
    std::int16_t* i16_ = nullptr;
    std::uint8_t* u8_ = nullptr;
    std::int32_t* i32_ = nullptr;
};

// A field held in bits shift .. shift + width - 1 of a byte.
struct BitField {
    int shift;
    int width;
    IntRef field;
};

// A decimal number as BCD of its digits with leading zeros, filling out; a
// negative number or one with too many digits is an error.
void putBcd(std::span<std::uint8_t> out, std::int64_t v);
// The number that BCD bytes hold (their hexadecimal text read as a number);
// digits that are not a number are an error.
std::int64_t bcdNumber(std::span<const std::uint8_t> bytes);

// SetHexToCommData: digit pair p of text (first digit high, either case)
// as the byte at address + p for p below maxPairs, as far as the text has
// whole pairs; a pair is read up to its first character that is not a
// hexadecimal digit. An odd last digit follows as a byte of its own value.
void setHexToCommData(RadioImage& image, std::uint32_t address, std::u16string_view text, int maxPairs);
// GetHexFromCommData: digits upper-case hexadecimal digits from the bytes at
// address, two a byte; an odd count ends with the text of the next byte
// without a leading zero.
std::u16string getHexFromCommData(const RadioImage& image, std::uint32_t address, int digits);

class RecordWriter {
public:
    static constexpr bool reading = false;

    RecordWriter(RadioImage& image, std::uint32_t base, int codePage)
        : image_(image), base_(base), codePage_(codePage)
    {
    }

    // The fields added at their bit weights; a sum outside 0..255 is an
    // error. A field wider than its bits spills into the next field's.
    void bits(std::uint32_t offset, std::initializer_list<BitField> fields);
    void byte(std::uint32_t offset, IntRef v) { bits(offset, {{0, 8, v}}); }
    // Stored as it is; a reader keeps only the mask's bits.
    void readMasked(std::uint32_t offset, int mask, IntRef v) { byte(offset, v); }
    // Stored and read with only the mask's bits.
    void lowBits(std::uint32_t offset, int mask, IntRef v);
    // A switch: stored 1 when above 1, else its lowest bit.
    void flag(std::uint32_t offset, IntRef v);
    // -128..127 as its two's complement byte.
    void signedByte(std::uint32_t offset, std::int16_t& v);
    // A 1-based number stored 0-based; 0 and below are stored as 0.
    void oneBased(std::uint32_t offset, int readMax, IntRef v);
    // A 1-based list position stored 0-based, 255 for none or one above
    // writeMax; a reader takes stored values above readMax as none.
    void listIndex(std::uint32_t offset, int writeMax, int readMax, IntRef v);
    // 16 bits little-endian; a negative value is an error.
    void word(std::uint32_t offset, std::int16_t& v);
    // 16 bits, high byte first: (v \ 256) And FFh, then v Mod 256; a
    // negative value is an error.
    void wordHighFirst(std::uint32_t offset, IntRef v);
    // 32 bits little-endian; a negative value is an error.
    void longWord(std::uint32_t offset, std::int32_t& v);
    // A 1-based list position as a 16-bit word, 0-based; FFFFh for 0 and
    // below. A reader takes words above readMax as none (0).
    void listIndexWord(std::uint32_t offset, int readMax, IntRef v);
    // The TX contact: 32 bits little-endian; a reader sets the pending
    // contact reference too, or none of either for a top byte of 7F and up.
    void contactRef(std::uint32_t offset, std::int32_t& contact, std::int32_t& pending);
    // Four BCD bytes of the frequency in 10 Hz units; one without an
    // eight-digit text is an error. Always true (the reader's answer).
    bool frequency(std::uint32_t offset, double& mhz);
    // A decimal number as BCD of its digits with leading zeros, byteCount
    // bytes; a negative number or one with too many digits is an error.
    void number(std::uint32_t offset, int byteCount, IntRef v);
    // A name text in the code page of the names: writeLength bytes, cut and
    // filled with zeros; a reader reads readLength bytes.
    template <std::size_t N>
    void text(std::uint32_t offset, std::uint32_t writeLength, std::uint32_t readLength, FixedText<N>& t)
    {
        setStrToCommData(image_.all(), base_ + offset, t.text(), writeLength, codePage_);
    }
    // A text of hexadecimal digits as bytes, two digits a byte (first digit
    // high), at most maxPairs bytes, and for an odd digit count one more byte
    // holding the last digit. A reader reads back readDigits digits.
    template <std::size_t N>
    void hexDigits(std::uint32_t offset, int maxPairs, int readDigits, FixedText<N>& t)
    {
        setHexToCommData(image_, base_ + offset, t.text(), maxPairs);
    }
    void zeros(std::uint32_t offset, std::uint32_t count);
    // A progress line of the reader's log.
    void note(std::u16string_view) {}

private:
    RadioImage& image_;
    std::uint32_t base_;
    int codePage_;
};

class RecordReader {
public:
    static constexpr bool reading = true;

    RecordReader(const DecodeContext& ctx, std::uint32_t base) : ctx_(ctx), image_(ctx.image), base_(base) {}

    void bits(std::uint32_t offset, std::initializer_list<BitField> fields);
    void byte(std::uint32_t offset, IntRef v) { v.set(at(offset)); }
    void readMasked(std::uint32_t offset, int mask, IntRef v) { v.set(at(offset) & mask); }
    void lowBits(std::uint32_t offset, int mask, IntRef v) { readMasked(offset, mask, v); }
    void flag(std::uint32_t offset, IntRef v) { v.set((at(offset) & 3) > 1 ? 1 : (at(offset) & 3)); }
    void signedByte(std::uint32_t offset, std::int16_t& v);
    void oneBased(std::uint32_t offset, int readMax, IntRef v);
    void listIndex(std::uint32_t offset, int writeMax, int readMax, IntRef v);
    // A word of 0x8000 and up does not fit the field: an error.
    void word(std::uint32_t offset, std::int16_t& v);
    void wordHighFirst(std::uint32_t offset, IntRef v) { v.set(at(offset) * 256 + at(offset + 1)); }
    // A top byte of 80h and up does not fit the field: an error.
    void longWord(std::uint32_t offset, std::int32_t& v);
    void listIndexWord(std::uint32_t offset, int readMax, IntRef v);
    void contactRef(std::uint32_t offset, std::int32_t& contact, std::int32_t& pending);
    // False, the field untouched, when the bytes are not BCD digits (erased
    // memory among them): the caller rejects the record.
    bool frequency(std::uint32_t offset, double& mhz);
    // BCD digits that are not a number are an error.
    void number(std::uint32_t offset, int byteCount, IntRef v);
    // The text up to the first 0 or FF byte, kept with a NUL after it.
    template <std::size_t N>
    void text(std::uint32_t offset, std::uint32_t writeLength, std::uint32_t readLength, FixedText<N>& t)
    {
        t.assignWithNul(getStrFromCommData(image_.all(), base_ + offset, readLength, ctx_.codePage));
    }
    template <std::size_t N>
    void hexDigits(std::uint32_t offset, int maxPairs, int readDigits, FixedText<N>& t)
    {
        t.assign(getHexFromCommData(image_, base_ + offset, readDigits));
    }
    void zeros(std::uint32_t, std::uint32_t) {}
    void note(std::u16string_view line) { ctx_.log(line); }

private:
    std::uint8_t at(std::uint32_t offset) const { return image_.at(base_ + offset); }

    const DecodeContext& ctx_;
    const RadioImage& image_;
    std::uint32_t base_;
};

} // namespace qm
