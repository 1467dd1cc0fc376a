#include "codeplug/packed_contacts.h"

#include "codeplug/value_fit.h"

#include <stdexcept>

namespace qm {
namespace {

// Room cleared ahead of a record's text stream: the longest stream (82
// bytes) and the byte after it.
constexpr int TextRoom = 83;
constexpr int HeadBytes = 6;

// Every ANSI code page the program uses keeps the 7-bit ASCII codes in
// place, so a character packs as its own code below 127; anything else has
// a code of 127 or more, or two bytes, in any of them.
std::uint8_t packedCode(char16_t c) { return c > 0 && c < 127 ? static_cast<std::uint8_t>(c) : '?'; }

std::uint8_t byteAt(std::span<const std::uint8_t> bytes, std::int64_t index)
{
    if (index < 0 || index >= static_cast<std::int64_t>(bytes.size()))
        throw std::out_of_range("packed contact data ends inside a record");
    return bytes[static_cast<std::size_t>(index)];
}

void advance(BitPosition& pos)
{
    pos.byte += (pos.bit + 7) / 8;
    pos.bit = (pos.bit + 7) % 8;
}

template <std::size_t N>
void assignPacked(FixedText<N>& field, std::span<const std::uint8_t> bytes, BitPosition& pos)
{
    field.assign(getCompressionStr(bytes, pos));
}

} // namespace

std::int16_t get2Deep(int n)
{
    if (n < 0 || n > 7)
        return 1;
    return static_cast<std::int16_t>(1 << n);
}

void setCompressionStr(std::span<std::uint8_t> bytes, BitPosition& pos, std::u16string_view text)
{
    std::u16string_view s = rtrimNullView(text);
    for (std::size_t i = 0; i <= s.size(); ++i) {
        std::uint8_t code = i < s.size() ? packedCode(s[i]) : 0;
        bytes[pos.byte] = static_cast<std::uint8_t>(bytes[pos.byte] | (code * get2Deep(pos.bit)));
        if (pos.bit + 7 > 8)  // the code runs on into the next byte
            bytes[pos.byte + 1] = static_cast<std::uint8_t>(code / get2Deep(8 - pos.bit));
        advance(pos);
    }
}

std::u16string getCompressionStr(std::span<const std::uint8_t> bytes, BitPosition& pos)
{
    std::u16string result;
    for (;;) {
        int low = byteAt(bytes, pos.byte) / get2Deep(pos.bit);
        int code;
        if (pos.bit + 7 > 8) {
            int high = byteAt(bytes, std::int64_t{pos.byte} + 1) % get2Deep(pos.bit - 1);
            code = high * get2Deep(8 - pos.bit) + low;
        } else {
            code = low & 127;
        }
        result.push_back(static_cast<char16_t>(code));
        advance(pos);
        if (code == 0)
            return result;
    }
}

void fitPackedContact(ContactData& c)
{
    fitInto(c.Code, 0, 0xFFFFFF);
    fitInto(c.Call_Type, 0, 3);
    fitInto(c.Ring, 0, 3);
}

bool setContactsCompression(std::span<std::uint8_t> store, std::int32_t& position, const ContactData& c)
{
    std::int64_t typeAndRing = std::int64_t{c.Call_Type} * 16 + (c.ID / 65536) % 16 + std::int64_t{c.Ring} * 64;
    if (c.Code < 0 || c.ID < 0 || typeAndRing < 0 || typeAndRing > 255)
        return false;
    if (std::int64_t{position} + HeadBytes + TextRoom > static_cast<std::int64_t>(store.size()))
        return false;

    std::uint8_t* head = store.data() + position;
    head[0] = static_cast<std::uint8_t>(c.Code);
    head[1] = static_cast<std::uint8_t>(c.Code >> 8);
    head[2] = static_cast<std::uint8_t>(c.Code >> 16);
    head[3] = static_cast<std::uint8_t>(c.ID);
    head[4] = static_cast<std::uint8_t>(c.ID >> 8);
    head[5] = static_cast<std::uint8_t>(typeAndRing);

    BitPosition pos{position + HeadBytes, 0};
    std::fill_n(store.data() + pos.byte, TextRoom, std::uint8_t{0});
    for (std::u16string_view text : {c.Name.raw(), c.City.raw(), c.CallSign.raw(), c.Prov.raw(), c.Country.raw(),
                                     c.Remarks.raw()})
        setCompressionStr(store, pos, text);
    position = pos.byte + (pos.bit > 0 ? 1 : 0);
    return true;
}

ContactData getContactsCompression(std::span<const std::uint8_t> bytes, std::int32_t& position)
{
    std::uint8_t b[HeadBytes];
    for (int i = 0; i < HeadBytes; ++i)
        b[i] = byteAt(bytes, std::int64_t{position} + i);
    ContactData c{};
    c.Code = b[0] + 256 * b[1] + 65536 * b[2];
    c.ID = b[3] + 256 * b[4] + 65536 * (b[5] & 15);
    c.Call_Type = static_cast<std::int16_t>((b[5] / 16) & 3);
    c.Ring = static_cast<std::int16_t>(b[5] / 64);
    c.Valid = 1;

    BitPosition pos{position + HeadBytes, 0};
    assignPacked(c.Name, bytes, pos);
    assignPacked(c.City, bytes, pos);
    assignPacked(c.CallSign, bytes, pos);
    assignPacked(c.Prov, bytes, pos);
    assignPacked(c.Country, bytes, pos);
    assignPacked(c.Remarks, bytes, pos);
    position = pos.byte + (pos.bit > 0 ? 1 : 0);
    return c;
}

PackReport compressContacts(std::span<const ContactData> list, PackedContactStore& store)
{
    if (store.bytes.size() != static_cast<std::size_t>(PackedContactCapacity))
        store.bytes.assign(PackedContactCapacity, 0);
    PackReport report;
    std::int32_t position = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].Valid <= 0)
            continue;
        if (!setContactsCompression(store.bytes, position, list[i])) {
            if (report.skipped++ == 0)
                report.firstSkipped = static_cast<int>(i);
        }
    }
    // The spare byte: inside the room cleared for the last record, or the
    // first byte of a store that received no record.
    store.bytes[position] = 0;
    store.length = position + 1;
    return report;
}

bool uncompressContacts(const PackedContactStore& store, std::span<ContactData> list, int count,
                        const std::function<void()>& onRecord)
{
    // The store has run out once only its spare byte is left, or when a
    // record would reach past it; nothing beyond the store's length is read.
    std::span<const std::uint8_t> content = store.content();
    std::int32_t position = 0;
    int i = 0;
    for (; i < count; ++i) {
        if (position >= store.length - 1)
            break;
        try {
            list[i] = getContactsCompression(content, position);
        } catch (const std::out_of_range&) {
            break;
        }
        if (onRecord)
            onRecord();
        if (position >= store.length)
            break;
    }
    if (i == count)
        return true;
    for (int k = i; k < count; ++k)
        list[k].Valid = 0;
    return false;
}

} // namespace qm
