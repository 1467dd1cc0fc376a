#pragma once
// The packed contact store: the compact form in which a digital contact list
// travels inside data files. Only records in use are kept, each as a six-byte
// head followed by its six texts in 7-bit codes:
//
//   bytes 0-2  Code (radio ID), 24 bits, low byte first
//   bytes 3-4  ID (record number) bits 0-15, low byte first
//   byte  5    bits 0-3 ID bits 16-19, bits 4-5 Call_Type, bits 6-7 Ring
//   bytes 6..  Name, City, CallSign, Prov, Country, Remarks: one 7-bit code
//              per character and a zero code after each text, running on
//              across bytes (least significant bit first); the record ends
//              with the byte that holds the last zero code's last bit.
//
// A record takes 12 to 88 bytes. The store holds the records of one list in
// ascending index order, then one spare byte.

#include "codeplug/contact.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Bytes of the store: 200,000 records of the longest form fit.
inline constexpr std::int32_t PackedContactCapacity = 17'800'001;
inline constexpr int PackedContactMaxRecord = 88;

// The text shown when a store holds fewer records than its count promises.
inline constexpr std::string_view UncompressErrorText = "Open file RX_Contact Error!";

struct PackedContactStore {
    std::vector<std::uint8_t> bytes;  // sized to the full capacity by the first packing
    std::int32_t length = 0;          // PackedContactLen: the packed records plus the spare byte

    // The meaningful bytes: the packed records and the spare byte.
    std::span<const std::uint8_t> content() const
    {
        std::size_t n = length > 0 ? static_cast<std::size_t>(length) : 0;
        return std::span(bytes).first(std::min(n, bytes.size()));
    }
};

// Where the next 7-bit code begins: a byte and its bit (0..7).
struct BitPosition {
    std::int32_t byte = 0;
    std::int32_t bit = 0;
};

// Records of a list that could not be packed (a negative radio ID or record
// number, or a call type or ring that does not fit its bits). Such a record
// is left out and the next one is packed in its place.
struct PackReport {
    int skipped = 0;
    int firstSkipped = -1;  // its index in the list
};

// 2 to the power n for n = 0..7; 1 for any other n.
std::int16_t get2Deep(int n);

// Packs every in-use record of list (Valid above 0) into store from byte 0
// and sets its length: the records plus one spare byte, which is 0.
// Compress_Contacts and Compress_RX_Contacts are this on the digital and the
// received contacts.
PackReport compressContacts(std::span<const ContactData> list, PackedContactStore& store);

// Brings the numbers of a record into what the packed form holds: the
// radio ID in 24 bits, the call type and the ring in two bits each.
void fitPackedContact(ContactData& contact);

// Packs one record at position (whose 89 bytes from there must lie in
// store) and moves position past it. False, with position unchanged, when
// the record cannot be packed.
bool setContactsCompression(std::span<std::uint8_t> store, std::int32_t& position, const ContactData& contact);

// Reads the record at position and moves position past it. The record has
// Valid 1 and only the packed fields set. Reading past the end of bytes
// throws std::out_of_range.
ContactData getContactsCompression(std::span<const std::uint8_t> bytes, std::int32_t& position);

// Packs one text at pos into bytes that are 0 from pos on: its trailing
// blanks and everything from its first NUL dropped, a character outside the
// codes 1..126 stored as '?', then the zero code.
void setCompressionStr(std::span<std::uint8_t> bytes, BitPosition& pos, std::u16string_view text);

// Reads one packed text, up to and including its zero code, whose NUL ends
// the result. Reading past the end of bytes throws std::out_of_range.
std::u16string getCompressionStr(std::span<const std::uint8_t> bytes, BitPosition& pos);

// Unpacks count records from the start of store into list[0..count-1] and
// calls onRecord once per record read. When the store runs out first, the
// records from there to count - 1 are marked unused and the result is false:
// the caller shows UncompressErrorText. count must not exceed list's size.
bool uncompressContacts(const PackedContactStore& store, std::span<ContactData> list, int count,
                        const std::function<void()>& onRecord = {});

} // namespace qm
