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
#include "codeplug/options.h"
#include "codeplug/stored_values.h"
#include "codeplug/value_fit.h"
#include "radio/image/codec_context.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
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
    // Brings the value into lo..hi (fitInto).
    void fit(double lo, double hi) const;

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

// Bits fieldBit .. fieldBit + width - 1 of a flags field held in bits
// byteBit .. byteBit + width - 1 of a byte.
struct BitMove {
    int fieldBit;
    int byteBit;
    int width = 1;
};

// How a character text is written and read back.
enum class TextEnd {
    Blanks,        // the field pads the text read with blanks
    Nul,           // one NUL follows the text read (lost when it fills the field)
    NulWhenShort,  // one NUL follows the text read when a 0 or FF byte ended it
};
struct CharText {
    std::uint8_t pad = 0;           // written after the text to the end of the bytes
    TextEnd end = TextEnd::Blanks;
    bool untrimmed = false;         // the whole field is written, its trailing blanks too
};

// The code page of a RecordWriter that writes no character texts.
inline constexpr int NoAnsiCodePage = 0;

// One character as its single byte in the ANSI code page; a character that
// takes two bytes there is an error (CodecError). A character the code page
// lacks is "?".
std::uint8_t ansiCode(char16_t c, int ansiCodePage);
// The character of one byte in the ANSI code page.
char16_t ansiCharacter(std::uint8_t b, int ansiCodePage);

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

    RecordWriter(RadioImage& image, std::uint32_t base, int codePage, int ansiCodePage = NoAnsiCodePage)
        : image_(image), base_(base), codePage_(codePage), ansiCodePage_(ansiCodePage)
    {
    }
    RecordWriter(EncodeContext& ctx, std::uint32_t base) : RecordWriter(ctx.image, base, ctx.codePage, ctx.ansiCodePage) {}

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
    // 16 bits little-endian; a value outside 0..65535 is an error.
    void word(std::uint32_t offset, IntRef v);
    // v x scale as 16 bits little-endian, rounded half to even; a value
    // outside 0..65535 is an error. A reader divides the word by scale.
    void scaledWord(std::uint32_t offset, int scale, double& v);
    // 16 bits little-endian; a reader takes a high byte above 127 as
    // readOther.
    void smallWord(std::uint32_t offset, std::int16_t readOther, IntRef v) { word(offset, v); }
    // 16 bits, high byte first: (v \ 256) And FFh, then v Mod 256; a
    // negative value is an error.
    void wordHighFirst(std::uint32_t offset, IntRef v);
    // 32 bits little-endian; a negative value is an error.
    void longWord(std::uint32_t offset, std::int32_t& v);
    // A 1-based list position as a 16-bit word, 0-based; FFFFh for 0 and
    // below. A reader takes words above readMax as none (0).
    void listIndexWord(std::uint32_t offset, int readMax, IntRef v);
    // A 1-based list position as a 16-bit word, 0-based; `none` for 0 and
    // positions above none. A reader takes words above readMax as none (0).
    void indexWord(std::uint32_t offset, int none, int readMax, IntRef v);
    // A 1-based list position as 32 bits little-endian, 0-based, the top
    // bit cleared; FF FF FF FF for none or a position above writeMax. A
    // reader takes a top byte above 7Fh or a value above readMax as none.
    void indexLong(std::uint32_t offset, int writeMax, int readMax, IntRef v);
    // Stored only when it lies in lo..hi, else as writeOther; a reader takes
    // a byte outside lo..hi as readOther.
    void byteInRange(std::uint32_t offset, int lo, int hi, int writeOther, int readOther, IntRef v);
    // Stored as it is; a reader brings the byte into lo..hi.
    void clampedOnRead(std::uint32_t offset, int lo, int hi, IntRef v) { byte(offset, v); }
    // Stored as v + delta; a reader takes the byte - delta, an error when
    // the field cannot hold it.
    void offsetByte(std::uint32_t offset, int delta, IntRef v);
    // Stored as 0; a reader takes the byte.
    void sentAsZero(std::uint32_t offset, IntRef v) { image_.put(base_ + offset, 0); }
    // Stored as value; a reader sets the field to value without reading.
    void constant(std::uint32_t offset, int value, IntRef v) { image_.put(base_ + offset, toByte(value)); }
    // A field the image holds only in parts (flagBits): a reader starts it
    // from 0.
    void clearedByReader(IntRef) {}
    // Bits of a flags field moved into one byte; the byte's other bits 0. A
    // reader sets the field's bits from the byte's.
    void flagBits(std::uint32_t offset, std::uint8_t& flags, std::initializer_list<BitMove> moves);
    // The TX contact: 32 bits little-endian; a reader sets the pending
    // contact reference too, or none of either for a top byte of 7F and up.
    void contactRef(std::uint32_t offset, std::int32_t& contact, std::int32_t& pending);
    // Four BCD bytes of the frequency in 10 Hz units; one without an
    // eight-digit text is an error. Always true (the reader's answer).
    bool frequency(std::uint32_t offset, double& mhz);
    // A decimal number as BCD of its digits with leading zeros, byteCount
    // bytes; a negative number or one with too many digits is an error.
    void number(std::uint32_t offset, int byteCount, IntRef v);
    // As number; a reader takes digits that are not a number as 0.
    void numberOrZero(std::uint32_t offset, int byteCount, IntRef v) { number(offset, byteCount, v); }
    // A frequency as 32 bits little-endian of its 10 Hz units (rounded half
    // to even); a negative one or one of 2^31 units and more is an error. A
    // reader takes a top byte above 3 as 0.
    void frequencyLe32(std::uint32_t offset, float& mhz) { putFrequencyLe32(offset, mhz); }
    void frequencyLe32(std::uint32_t offset, double& mhz) { putFrequencyLe32(offset, mhz); }
    // Written as frequencyLe32. A reader ignores the top bit and takes a
    // frequency above upperLimit or below 0.001 MHz as 0.
    void extensionFrequency(std::uint32_t offset, double upperLimit, double& mhz) { putFrequencyLe32(offset, mhz); }
    // Five tones as two columns of five 16-bit little-endian numbers: the
    // frequencies (Hz) from offset, the durations in 10 ms units (ms / 10
    // rounded half to even) 10 bytes on. A value that does not fit 16 bits
    // is an error.
    void toneTips(std::uint32_t offset, std::array<ToneTipEntry, 5>& tones);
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
    // A character text, one byte per character in the ANSI code page:
    // writeLength bytes, the text (trimmed unless how.untrimmed) cut to
    // them, then how.pad. A reader reads up to the first 0 or FF byte, at
    // most readLength bytes, and completes the text as how.end says.
    template <std::size_t N>
    void ansiText(std::uint32_t offset, std::uint32_t writeLength, std::uint32_t readLength, FixedText<N>& t,
                  CharText how = {})
    {
        ansiString(offset, writeLength, how.untrimmed ? t.raw() : rtrimNullView(t.raw()), how.pad);
    }
    // The text's characters as ANSI bytes, cut to length, then pad.
    void ansiString(std::uint32_t offset, std::uint32_t length, std::u16string_view text, std::uint8_t pad = 0);
    // The one character of the field as its ANSI byte; a reader takes any
    // byte, 0 too.
    void ansiChar(std::uint32_t offset, FixedText<1>& t) { image_.put(base_ + offset, ansiCode(t.units[0], ansiCodePage_)); }
    void zeros(std::uint32_t offset, std::uint32_t count);
    // A progress line of the reader's log.
    void note(std::u16string_view) {}
    // The bytes of a field a codec writes itself.
    std::span<std::uint8_t> bytes(std::uint32_t offset, std::uint32_t length)
    {
        return image_.bytes(base_ + offset, length);
    }
    int ansiCodePage() const { return ansiCodePage_; }

private:
    void putFrequencyLe32(std::uint32_t offset, double mhz);

    RadioImage& image_;
    std::uint32_t base_;
    int codePage_;
    int ansiCodePage_;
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
    // A word the field cannot hold (0x8000 and up for 16 bits) is an error.
    void word(std::uint32_t offset, IntRef v) { v.set(image_.word(base_ + offset)); }
    void scaledWord(std::uint32_t offset, int scale, double& v)
    {
        v = image_.word(base_ + offset) / static_cast<double>(scale);
    }
    void smallWord(std::uint32_t offset, std::int16_t readOther, IntRef v)
    {
        v.set(byte2ToInt(at(offset), at(offset + 1), readOther));
    }
    void wordHighFirst(std::uint32_t offset, IntRef v) { v.set(at(offset) * 256 + at(offset + 1)); }
    // A top byte of 80h and up does not fit the field: an error.
    void longWord(std::uint32_t offset, std::int32_t& v);
    void listIndexWord(std::uint32_t offset, int readMax, IntRef v);
    void indexWord(std::uint32_t offset, int, int readMax, IntRef v) { listIndexWord(offset, readMax, v); }
    void indexLong(std::uint32_t offset, int writeMax, int readMax, IntRef v);
    void byteInRange(std::uint32_t offset, int lo, int hi, int writeOther, int readOther, IntRef v);
    void clampedOnRead(std::uint32_t offset, int lo, int hi, IntRef v);
    void offsetByte(std::uint32_t offset, int delta, IntRef v) { v.set(at(offset) - delta); }
    void sentAsZero(std::uint32_t offset, IntRef v) { byte(offset, v); }
    void constant(std::uint32_t, int value, IntRef v) { v.set(value); }
    void clearedByReader(IntRef v) { v.set(0); }
    void flagBits(std::uint32_t offset, std::uint8_t& flags, std::initializer_list<BitMove> moves);
    void contactRef(std::uint32_t offset, std::int32_t& contact, std::int32_t& pending);
    // False, the field untouched, when the bytes are not BCD digits (erased
    // memory among them): the caller rejects the record.
    bool frequency(std::uint32_t offset, double& mhz);
    // BCD digits that are not a number are an error.
    void number(std::uint32_t offset, int byteCount, IntRef v);
    // A number too large for the field is an error.
    void numberOrZero(std::uint32_t offset, int byteCount, IntRef v);
    void frequencyLe32(std::uint32_t offset, float& mhz) { mhz = static_cast<float>(frequencyLe32At(offset)); }
    void frequencyLe32(std::uint32_t offset, double& mhz) { mhz = frequencyLe32At(offset); }
    void extensionFrequency(std::uint32_t offset, double upperLimit, double& mhz);
    void toneTips(std::uint32_t offset, std::array<ToneTipEntry, 5>& tones);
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
    template <std::size_t N>
    void ansiText(std::uint32_t offset, std::uint32_t writeLength, std::uint32_t readLength, FixedText<N>& t,
                  CharText how = {})
    {
        bool ended = false;
        std::u16string s = ansiString(offset, readLength, &ended);
        if (how.end == TextEnd::Nul || (how.end == TextEnd::NulWhenShort && ended))
            t.assignWithNul(s);
        else
            t.assign(s);
    }
    void ansiChar(std::uint32_t offset, FixedText<1>& t)
    {
        t.assign(std::u16string(1, ansiCharacter(at(offset), ctx_.ansiCodePage)));
    }
    void zeros(std::uint32_t, std::uint32_t) {}
    void note(std::u16string_view line) { ctx_.log(line); }
    std::span<const std::uint8_t> bytes(std::uint32_t offset, std::uint32_t length) const
    {
        return image_.bytes(base_ + offset, length);
    }
    int ansiCodePage() const { return ctx_.ansiCodePage; }
    // The characters of the ANSI bytes up to the first 0 or FF byte (ended
    // then), at most length of them.
    std::u16string ansiString(std::uint32_t offset, std::uint32_t length, bool* ended = nullptr) const;

private:
    std::uint8_t at(std::uint32_t offset) const { return image_.at(base_ + offset); }
    double frequencyLe32At(std::uint32_t offset) const;

    const DecodeContext& ctx_;
    const RadioImage& image_;
    std::uint32_t base_;
};

// Walks a record's description as the writer does and brings every field
// into the range the writer accepts, leaving alone what it accepts as it
// is: the pass that makes whatever a loader took in writable to the radio.
class RecordFitter {
public:
    static constexpr bool reading = false;

    explicit RecordFitter(int ansiCodePage) : ansiCodePage_(ansiCodePage) {}
    RecordFitter(const FitContext& ctx, std::uint32_t) : RecordFitter(ctx.ansiCodePage) {}

    // Each field into its bits.
    void bits(std::uint32_t, std::initializer_list<BitField> fields);
    void byte(std::uint32_t, IntRef v) { v.fit(0, 255); }
    void readMasked(std::uint32_t offset, int, IntRef v) { byte(offset, v); }
    void lowBits(std::uint32_t, int, IntRef) {}
    void flag(std::uint32_t, IntRef) {}
    void signedByte(std::uint32_t, std::int16_t&) {}
    void oneBased(std::uint32_t, int, IntRef v) { v.fit(std::numeric_limits<double>::lowest(), 256); }
    void listIndex(std::uint32_t, int, int, IntRef) {}
    void word(std::uint32_t, IntRef v) { v.fit(0, 0xFFFF); }
    void scaledWord(std::uint32_t, int scale, double& v) { fitInto(v, 0, 0xFFFF / static_cast<double>(scale)); }
    void smallWord(std::uint32_t offset, std::int16_t, IntRef v) { word(offset, v); }
    void wordHighFirst(std::uint32_t, IntRef v) { v.fit(0, std::numeric_limits<double>::max()); }
    void longWord(std::uint32_t, std::int32_t& v) { fitInto(v, 0, std::numeric_limits<std::int32_t>::max()); }
    void listIndexWord(std::uint32_t, int, IntRef v) { v.fit(std::numeric_limits<double>::lowest(), 0x10000); }
    void indexWord(std::uint32_t, int, int, IntRef) {}
    void indexLong(std::uint32_t, int, int, IntRef) {}
    void byteInRange(std::uint32_t, int, int, int, int, IntRef) {}
    void clampedOnRead(std::uint32_t offset, int, int, IntRef v) { byte(offset, v); }
    void offsetByte(std::uint32_t, int delta, IntRef v) { v.fit(-delta, 255 - delta); }
    void sentAsZero(std::uint32_t, IntRef) {}
    void constant(std::uint32_t, int, IntRef) {}
    void clearedByReader(IntRef) {}
    void flagBits(std::uint32_t, std::uint8_t&, std::initializer_list<BitMove>) {}
    void contactRef(std::uint32_t, std::int32_t&, std::int32_t&) {}
    // Eight BCD digits of 10 Hz units.
    bool frequency(std::uint32_t, double& mhz);
    void number(std::uint32_t, int byteCount, IntRef v);
    void numberOrZero(std::uint32_t offset, int byteCount, IntRef v) { number(offset, byteCount, v); }
    void frequencyLe32(std::uint32_t, float& mhz) { fitFrequencyLe32(mhz); }
    void frequencyLe32(std::uint32_t, double& mhz) { fitFrequencyLe32(mhz); }
    void extensionFrequency(std::uint32_t, double, double& mhz) { fitFrequencyLe32(mhz); }
    void toneTips(std::uint32_t, std::array<ToneTipEntry, 5>& tones);
    template <std::size_t N>
    void text(std::uint32_t, std::uint32_t, std::uint32_t, FixedText<N>&)
    {
    }
    template <std::size_t N>
    void hexDigits(std::uint32_t, int, int, FixedText<N>&)
    {
    }
    template <std::size_t N>
    void ansiText(std::uint32_t, std::uint32_t, std::uint32_t, FixedText<N>& t, CharText = {})
    {
        ansiCharacters(t.units);
    }
    void ansiChar(std::uint32_t, FixedText<1>& t) { ansiCharacters(t.units); }
    // Every character that takes more than one byte in the ANSI code page
    // becomes "?", as a character the code page lacks is written.
    void ansiCharacters(std::span<char16_t> text) const;
    void zeros(std::uint32_t, std::uint32_t) {}
    void note(std::u16string_view) {}

private:
    template <class F>
    static void fitFrequencyLe32(F& mhz)
    {
        fitInto(mhz, 0, std::numeric_limits<std::int32_t>::max() / 100000.0);
    }

    int ansiCodePage_;
};

} // namespace qm
