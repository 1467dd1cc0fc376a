// Analog address book: packing, the number's BCD digits and count, the
// index and presence bytes, and the decode through the index byte.

#include "codec_fixture.h"

#include "radio/image/address_book_codec.h"
#include "radio/image/radio_areas.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Helpers over entry i of the address book, over the encode and decode calls, and over the bytes
// of one stored slot.
class AddressBookCodec : public test::CodecFixture {
protected:
    CBData& entry(int i) { return data->AddressBook[i]; }
    // Marks entry i valid and gives it ID i+1, the number text, the digit count and a name.
    void use(int i, std::u16string_view number, int count, std::u16string_view name = u"N")
    {
        entry(i).ID = static_cast<std::int16_t>(i + 1);
        entry(i).Valid = 1;
        entry(i).CallID.assign(number);
        entry(i).Num = static_cast<std::int16_t>(count);
        entry(i).CBName.assign(name);
    }
    void encode() { run(setCommDataByCB); }
    void decode() { run(getCBFromCommData); }
    // The default length of 8 covers the digit bytes plus the count byte.
    std::vector<std::uint8_t> record(int slot, std::uint32_t length = 8) const
    {
        return bytes(area::AddressBook.address(slot), length);
    }
};

// One case: the number and its count, the expected bytes, the text read back, and whether an error
// message is shown.
struct NumberCase {
    std::u16string number;
    int count;
    std::vector<std::uint8_t> stored;  // bytes 0..7
    std::u16string decoded;
    bool reported;
};

TEST_F(AddressBookCodec, NumberDigits)
{
    // Digits are stored two per byte, and the count goes in byte 7. For "123", the last byte is
    // padded to 0x30. Fourteen digits fill seven bytes. An empty number or "12*4" leaves zeros and
    // reports an error, and "12*4" then decodes as "0000". A count of 2 stores only "12".
    const NumberCase cases[] = {
        {u"1234", 4, {0x12, 0x34, 0, 0, 0, 0, 0, 4}, u"1234", false},
        {u"123", 3, {0x12, 0x30, 0, 0, 0, 0, 0, 3}, u"123", false},
        {u"12345678901234", 14, {0x12, 0x34, 0x56, 0x78, 0x90, 0x12, 0x34, 14}, u"12345678901234", false},
        {u"", 0, {0, 0, 0, 0, 0, 0, 0, 0}, u"", true},
        {u"12*4", 4, {0, 0, 0, 0, 0, 0, 0, 4}, u"0000", true},
        {u"1234", 2, {0x12, 0, 0, 0, 0, 0, 0, 2}, u"12", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number.begin(), c.number.end()));
        // Each case starts from an empty image and no messages.
        image.clear();
        ui.messages.clear();
        use(0, c.number, c.count);
        encode();
        EXPECT_EQ(record(0), c.stored);
        EXPECT_EQ(shown(), c.reported ? std::vector<std::u16string>{u"SetCommDataByCBError_CallID"}
                                            : std::vector<std::u16string>{});
        decode();
        EXPECT_EQ(entry(0).CallID.text(), c.decoded);
        EXPECT_EQ(entry(0).Num, c.count);
    }
}

TEST_F(AddressBookCodec, NumbersThatCannotBeWrittenAreErrors)
{
    use(0, u"12.5", 4);  // numeric, but "." is no digit
    auto ctx = encodeContext();
    EXPECT_THROW(setCommDataByCB(ctx), CodecError);
    // A count above the digits present, or a negative count, throws instead of reporting an error.
    use(0, u"123", 5);   // more digits counted than present
    EXPECT_THROW(setCommDataByCB(ctx), CodecError);
    use(0, u"123", -1);
    EXPECT_THROW(setCommDataByCB(ctx), CodecError);
}

TEST_F(AddressBookCodec, PackingAndIndexBytes)
{
    use(2, u"22", 2, u"Two");
    use(5, u"55", 2, u"Five");
    // Packing moves valid entries to the front in order and renumbers their IDs from 1. The slots
    // left behind become invalid, and their ID stays slot+1, so entry 5 keeps 6.
    packAddressBook(data->AddressBook);
    EXPECT_EQ(entry(0).CBName.text(), u"Two");
    EXPECT_EQ(entry(0).ID, 1);
    EXPECT_EQ(entry(1).CBName.text(), u"Five");
    EXPECT_EQ(entry(1).ID, 2);
    EXPECT_EQ(entry(2).Valid, 0);
    EXPECT_EQ(entry(5).Valid, 0);
    EXPECT_EQ(entry(5).ID, 6);

    encode();
    // Index bytes hold the record numbers 0 and 1 for the two entries and 0xFF for unused slots.
    // Presence bytes are 0 for used slots and 0xFF for the rest.
    EXPECT_EQ(bytes(area::AddressBookIndex.address, 4), (std::vector<std::uint8_t>{0, 1, 0xFF, 0xFF}));
    EXPECT_EQ(bytes(area::AddressBookPresence.address, 4), (std::vector<std::uint8_t>{0, 0, 0xFF, 0xFF}));
    // The name starts at byte 8 of the record and ends with a zero byte.
    EXPECT_EQ(bytes(area::AddressBook.address(1) + 8, 5), (std::vector<std::uint8_t>{'F', 'i', 'v', 'e', 0}));
    EXPECT_EQ(markedAddresses(),
              (std::vector<std::uint32_t>{0x2900000, 0x2900010, 0x2900020, 0x2900030, 0x2900040, 0x2900050,
                                          0x2900060, 0x2900070, 0x2900100, 0x2900110, 0x2900120, 0x2900130,
                                          0x2900140, 0x2900150, 0x2900160, 0x2900170, 0x2940000, 0x2940010,
                                          0x2940020}));
}

TEST_F(AddressBookCodec, DecodeFollowsTheIndexByte)
{
    // Index byte 0 names record 3, and index byte 1 names 200. Only the first two presence bytes
    // mark a slot as used.
    image.put(area::AddressBookIndex.address, 3);
    image.put(area::AddressBookIndex.address + 1, 200);  // names no record: unused
    std::fill_n(image.bytes(area::AddressBookPresence.address, 128).begin(), 128, 0xFF);
    image.put(area::AddressBookPresence.address, 0);
    image.put(area::AddressBookPresence.address + 1, 0);
    // Checks where record 3 lives, so the bytes below are written into that record.
    EXPECT_EQ(area::AddressBook.address(3), 0x2940048u);
    // BCD 98 76 50 with a count of 5 decodes as "98765"; the name is "Slot".
    putBytes(0x2940048, {0x98, 0x76, 0x50, 0, 0, 0, 0, 5, 'S', 'l', 'o', 't', 0});
    // Entry 2's index byte points at no record. Decoding marks it invalid but keeps its old name.
    entry(2).CBName.assign(u"Kept");
    entry(2).Valid = 1;

    decode();
    EXPECT_EQ(entry(0).Valid, 1);
    EXPECT_EQ(entry(0).CallID.text(), u"98765");
    EXPECT_EQ(entry(0).CBName.text(), u"Slot");
    EXPECT_EQ(entry(1).Valid, 0);
    EXPECT_EQ(entry(2).Valid, 0);
    EXPECT_EQ(entry(2).CBName.text(), u"Kept");
}

TEST_F(AddressBookCodec, ADigitCountAboveFourteenReadsAsFourteen)
{
    image.put(area::AddressBookIndex.address, 0);
    // A count byte of 200 is clamped to 14, so all seven digit bytes are read.
    putBytes(area::AddressBook.address(0), {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 200});
    decode();
    EXPECT_EQ(entry(0).Num, 14);
    EXPECT_EQ(entry(0).CallID.text(), u"11223344556677");
}

} // namespace
} // namespace qm
