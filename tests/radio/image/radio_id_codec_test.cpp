// Radio IDs: bitmap, record places, the ID as BCD, the name field and the
// decode of records that are not in use or not readable.

#include "codec_fixture.h"

#include "radio/image/radio_areas.h"
#include "radio/image/radio_id_codec.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Fixture whose helpers act on the data set's radio ID records and run the ID encoder or decoder
// over the fixture's image.
class RadioIdCodec : public test::CodecFixture {
protected:
    PersonData& id(int i) { return data->RadioIDs[i]; }
    // Marks record i in use with the given code and name; the CC is always 3, so byte 4 of an
    // encoded record reads 3.
    void use(int i, std::int32_t code, std::u16string_view name)
    {
        id(i).Valid = 1;
        id(i).Code = code;
        id(i).CC = 3;
        id(i).Name.assign(name);
    }
    void encode() { run(setCommDataByPerson); }
    void decode() { run(getPersonFromCommData); }
};

// With no record valid, the in-use bitmap is all zeros, record 0 stays 0, and only the two listed
// addresses are marked, none of them in the records from 0x2580000.
TEST_F(RadioIdCodec, NothingInUseWritesAnEmptyBitmap)
{
    encode();
    EXPECT_EQ(bytes(area::RadioIdInUse.address, 32), std::vector<std::uint8_t>(32, 0));
    EXPECT_EQ(image.at(area::RadioIds.address(0)), 0);
    EXPECT_EQ(markedAddresses(), (std::vector<std::uint32_t>{0x24C1320, 0x24C1330}));
}

// ID 0 sets bit 0 of bitmap byte 0 and ID 9 sets bit 1 of byte 1; record 9 lies 9 × 32 = 0x120
// past 0x2580000. Codes are eight BCD digits, high first: 123 gives 00 00 01 23 and 16777215 gives
// 16 77 72 15. Each used record marks both of its 16-byte units, and unused record 1 marks none.
TEST_F(RadioIdCodec, RecordsAndBitmap)
{
    use(0, 123, u"Own");
    use(9, 16777215, u"Second");
    encode();
    EXPECT_EQ(bytes(area::RadioIdInUse.address, 2), (std::vector<std::uint8_t>{0x01, 0x02}));
    EXPECT_EQ(area::RadioIds.address(9), 0x2580120u);
    EXPECT_EQ(bytes(0x2580000, 8), (std::vector<std::uint8_t>{0x00, 0x00, 0x01, 0x23, 3, 'O', 'w', 'n'}));
    EXPECT_EQ(bytes(0x2580120, 4), (std::vector<std::uint8_t>{0x16, 0x77, 0x72, 0x15}));
    EXPECT_TRUE(marked(0x2580000) && marked(0x2580010) && marked(0x2580120) && marked(0x2580130));
    EXPECT_FALSE(marked(0x2580020));

    // A fresh data set, so every decoded field comes from the image alone.
    data = makeDataSet();
    decode();
    EXPECT_EQ(id(9).Valid, 1);
    EXPECT_EQ(id(9).Code, 16777215);
    EXPECT_EQ(id(9).CC, 3);
    EXPECT_EQ(id(9).Name.text(), u"Second");
    EXPECT_EQ(id(1).Valid, 0);
}

// The name takes bytes 5..30 of the 32-byte record. Twenty-six letters reach 'Z' at offset 30, a
// longer name is cut there, and byte 31 stays 0.
TEST_F(RadioIdCodec, NameField)
{
    use(0, 1, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");   // 26 bytes
    use(1, 2, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ12"); // cut at 26
    use(2, 3, u"Trail   ");
    encode();
    EXPECT_EQ(image.at(0x2580000 + 30), 'Z');
    EXPECT_EQ(image.at(0x2580000 + 31), 0);
    EXPECT_EQ(image.at(0x2580020 + 31), 0);
    EXPECT_EQ(id(2).Name.raw().substr(0, 8), u"Trail   ");  // trimmed: blanks of the fixed text
    // The decode gives back the cut names and drops the trailing blanks that encoding left in the
    // record's own text.
    decode();
    EXPECT_EQ(id(0).Name.text(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(id(1).Name.text(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(id(2).Name.text(), u"Trail");
}

// A record whose in-use bit is clear is skipped on decode and keeps every field it held.
TEST_F(RadioIdCodec, UnusedRecordsKeepTheirFields)
{
    use(4, 555, u"Kept");
    id(4).Valid = 0;
    PersonData before = id(4);
    decode();
    EXPECT_EQ(id(4), before);
}

// -1 has no BCD form, and 100000000 needs nine digits, one more than four bytes hold; a CC of 256
// does not fit its byte.
TEST_F(RadioIdCodec, CodesWithoutABcdFormAreErrors)
{
    for (std::int32_t code : {-1, 100000000}) {
        use(0, code, u"X");
        auto ctx = encodeContext();
        EXPECT_THROW(setCommDataByPerson(ctx), CodecError) << code;
    }
    use(0, 1, u"X");
    id(0).CC = 256;
    auto ctx = encodeContext();
    EXPECT_THROW(setCommDataByPerson(ctx), CodecError);
}

// The byte 0x0A has a low digit of 10, which BCD lacks. Record 3 is at 0x2580000 + 3 × 32 =
// 0x2580060; the first line of the position text names the record and that address.
TEST_F(RadioIdCodec, ABcdByteWithADigitAboveNineIsADecodeError)
{
    image.orBit(area::RadioIdInUse.address, 3, true);
    putBytes(area::RadioIds.address(3), {0x00, 0x00, 0x0A, 0x01});
    auto ctx = decodeContext();
    EXPECT_THROW(getPersonFromCommData(ctx), CodecError);
    std::u16string where = describeDecodePosition(image, ctx.position);
    EXPECT_EQ(where.substr(0, where.find(u"\r\n")), u"3---2580060");
}

} // namespace
} // namespace qm
