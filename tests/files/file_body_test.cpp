// The body buffer's field operations: the bytes each put writes, what each
// get reads back, where the cursor ends, and the values they refuse.

#include "files/file_body.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One row of the put table: a label printed on failure, the put to run on a fresh body, and the
// exact bytes it must leave. Their count is also where the cursor must end.
struct PutCase {
    const char* what;
    std::function<void(FileBody&)> put;
    Bytes bytes;
};

TEST(FileBody, PutOperationsWriteTheirBytes)
{
    // Numbers go out low byte first: 0x123456 in three bytes is 56 34 12. A D put with 5/4 scales
    // by 10^5 into four bytes: 145.0125 gives 14,501,250, which is 0x00DD4582. With 5/3, 0.001
    // gives 100 (0x64) in three bytes. With 1/1, 0.25 scales to 2.5 and lands on the even 2. Fixed
    // widths write trailing blanks and the rest of the width as zeros, cut longer texts and stop
    // at a NUL. A Z text gets its 0 byte only when it is shorter than its limit.
    const PutCase cases[] = {
        {"N3 of 0x123456", [](FileBody& b) { b.setByteDataLng(0x123456, 3); }, {0x56, 0x34, 0x12}},
        {"N2 keeps the low bytes", [](FileBody& b) { b.setByteDataLng(0x123456, 2); }, {0x56, 0x34}},
        {"D5/4 of 145.0125", [](FileBody& b) { b.setByteDataDbl(145.0125, 5, 4); }, {0x82, 0x45, 0xDD, 0x00}},
        {"D5/3 of 0.001", [](FileBody& b) { b.setByteDataDbl(0.001, 5, 3); }, {0x64, 0x00, 0x00}},
        {"D rounds halves to even", [](FileBody& b) { b.setByteDataDbl(0.25, 1, 1); }, {2}},
        {"S16 of -1", [](FileBody& b) { b.setByteDataSInt(-1); }, {0xFF, 0xFF}},
        {"U16 of 0x1234", [](FileBody& b) { b.setByteDataInt(0x1234, 2); }, {0x34, 0x12}},
        {"U16 of -1", [](FileBody& b) { b.setByteDataInt(-1, 2); }, {0xFF, 0x00}},
        {"Int with n = 4 writes one byte", [](FileBody& b) { b.setByteDataInt(0x0107, 4); }, {0x07, 0, 0, 0}},
        {"F8 of ABC and blanks", [](FileBody& b) { b.setByteDataStr(u"ABC  ", 8, 0); },
         {'A', 'B', 'C', 0, 0, 0, 0, 0}},
        {"F8 of ten letters", [](FileBody& b) { b.setByteDataStr(u"ABCDEFGHIJ", 8, 0); },
         {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'}},
        {"F4 cut at the NUL", [](FileBody& b) { b.setByteDataStr(std::u16string_view(u"AB\0CD", 5), 4, 0); },
         {'A', 'B', 0, 0}},
        {"Z/7 of ABC", [](FileBody& b) { b.setByteDataStr(u"ABC", 0, 7); }, {'A', 'B', 'C', 0}},
        {"Z/7 of seven letters", [](FileBody& b) { b.setByteDataStr(u"ABCDEFG", 0, 7); },
         {'A', 'B', 'C', 'D', 'E', 'F', 'G'}},
        {"Z/3 of five letters", [](FileBody& b) { b.setByteDataStr(u"ABCDE", 0, 3); }, {'A', 'B', 'C'}},
        {"byte array", [](FileBody& b) { b.setByteDataArr(Bytes{1, 2, 3}); }, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        // Each case gets its own body on code page 1252, so no bytes carry over between rows.
        FileBody body(1252);
        c.put(body);
        EXPECT_EQ(body.cursor(), c.bytes.size()) << c.what;
        EXPECT_EQ(body.takeBytes(), c.bytes) << c.what;
    }
}

TEST(FileBody, PutsThatCannotStoreTheirValueFail)
{
    // Each put here must throw FileBodyError rather than store a cut or wrapped value; 30000 at
    // 5/4 would be 3,000,000,000 after scaling.
    const std::pair<const char*, std::function<void(FileBody&)>> cases[] = {
        {"N4 of -1", [](FileBody& b) { b.setByteDataLng(-1, 4); }},
        {"D5/4 of -145.0", [](FileBody& b) { b.setByteDataDbl(-145.0, 5, 4); }},
        {"D beyond 32 bits", [](FileBody& b) { b.setByteDataDbl(30000.0, 5, 4); }},
        {"U16 of -256", [](FileBody& b) { b.setByteDataInt(-256, 2); }},
    };
    for (const auto& [what, put] : cases) {
        FileBody body(1252);
        EXPECT_THROW(put(body), FileBodyError) << what;
    }
}

TEST(FileBody, GetOperationsReadWhatThePutsWrote)
{
    // One field of each kind is written in a row. The reads below must take them back in the same
    // order, since each get starts where the last one stopped.
    FileBody out(1252);
    out.setByteDataDbl(145.0125, 5, 4);
    out.setByteDataSInt(-1);
    out.setByteDataInt(32767, 2);
    out.setByteDataLng(0x123456, 3);
    out.setByteDataArr(Bytes{0x01, 0x00, 0x00, 0x80});
    out.setByteDataStr(u"ABC", 0, 7);
    out.setByteDataStr(u"ABCDEFG", 0, 7);
    out.setByteDataStr(u"", 16, 0);

    FileBody in(out.takeBytes(), 1252);
    EXPECT_DOUBLE_EQ(in.getByteDataDbl(5, 4), 145.0125);
    EXPECT_EQ(in.getByteDataSInt(), -1);
    EXPECT_EQ(in.getByteDataInt(2), 32767);
    EXPECT_EQ(in.getByteDataLng(3), 0x123456);
    // The four bytes 01 00 00 80 read as a signed 32-bit value, so the top bit from 0x80 makes the
    // result negative.
    EXPECT_EQ(in.getByteDataLng(4), static_cast<std::int32_t>(0x80000001u));  // negative
    std::size_t before = in.cursor();
    // A Z read keeps the 0 byte it stopped at in the returned text and moves past it: "ABC" plus
    // the 0 is 4 bytes.
    EXPECT_EQ(in.getByteDataStr(0, 7), std::u16string(u"ABC\0", 4));
    EXPECT_EQ(in.cursor(), before + 4);
    // A Z text that fills its limit of 7 has no 0 byte; the read stops after 7 bytes yet still
    // ends the text with a NUL.
    EXPECT_EQ(in.getByteDataStr(0, 7), u"ABCDEFG" + std::u16string(1, u'\0'));
    EXPECT_EQ(in.cursor(), before + 4 + 7);
    // The 16 zero bytes read as a single NUL and take all 16 bytes, so the cursor reaches the end
    // of the buffer.
    EXPECT_EQ(in.getByteDataStr(16, 0), std::u16string(1, u'\0'));
    EXPECT_EQ(in.cursor(), in.bytes().size());
}

TEST(FileBody, Unsigned16BitReaderRefusesTheHighHalf)
{
    // 00 80 is 0x8000, that is 32768, which a 2-byte get refuses.
    FileBody in(Bytes{0x00, 0x80}, 1252);
    EXPECT_THROW(in.getByteDataInt(2), FileBodyError);

    // With n = 4 the get reads only the first byte (7), skips the three 09 bytes and leaves the
    // cursor on the 5.
    FileBody single(Bytes{0x07, 0x09, 0x09, 0x09, 0x05}, 1252);
    EXPECT_EQ(single.getByteDataInt(4), 7);  // one byte, cursor moves four
    EXPECT_EQ(single.getByteData(), 5);
}

TEST(FileBody, TextWithoutAWidthTakesOneByteMoreThanItsBytesAndSaysSo)
{
    FileBody out(1252);
    // With neither a width nor a limit, the put still writes "AB" and a 0 byte, 3 bytes in all,
    // and records one message.
    out.setByteDataStr(u"AB", 0, 0);
    EXPECT_EQ(out.cursor(), 3u);
    ASSERT_EQ(out.messages().size(), 1u);
    EXPECT_EQ(out.messages()[0], "File_Set_Byte_Data_Str Error");

    // The get with neither reads only the leading 0 byte, leaves 'X' unread and records its own
    // message.
    FileBody in(Bytes{0, 'X'}, 1252);
    EXPECT_EQ(in.getByteDataStr(0, 0), std::u16string(1, u'\0'));
    EXPECT_EQ(in.cursor(), 1u);
    ASSERT_EQ(in.messages().size(), 1u);
    EXPECT_EQ(in.messages()[0], "File_Get_Byte_Data_Str Error");
}

TEST(FileBody, TextsUseTheCodePage)
{
    FileBody out(936);
    // Under code page 936 each character here takes two bytes, so the Z field is 4 bytes plus its
    // 0 byte, bytes 0 to 4.
    out.setByteDataStr(u"\u4e2d\u6587", 0, 10);  // two characters of two bytes each
    out.setByteDataStr(u"A\u4e2d", 2, 0);        // a fixed width may split a character
    Bytes bytes = out.takeBytes();
    // 5 bytes for the Z field and 2 for the fixed one; only the 'A' at byte 5 is checked, byte 6
    // is left unchecked.
    ASSERT_EQ(bytes.size(), 5u + 2u);
    EXPECT_EQ(bytes[4], 0);
    EXPECT_EQ(bytes[5], 'A');

    FileBody in(bytes, 936);
    EXPECT_EQ(in.getByteDataStr(0, 10), std::u16string(u"\u4e2d\u6587\0", 3));
}

TEST(FileBody, ReadsPastTheEndFail)
{
    // Every get here runs on the 3 bytes 'A' 'B' 'C' and needs more than they hold, so each must
    // throw rather than return a short value.
    const std::pair<const char*, std::function<void(FileBody&)>> cases[] = {
        {"byte after the last", [](FileBody& b) { b.setCursor(3); b.getByteData(); }},
        {"N4", [](FileBody& b) { b.getByteDataLng(4); }},
        {"F8", [](FileBody& b) { b.getByteDataStr(8, 0); }},
        {"Z/8 without its 0 byte", [](FileBody& b) { b.getByteDataStr(0, 8); }},
    };
    for (const auto& [what, get] : cases) {
        FileBody in(Bytes{'A', 'B', 'C'}, 1252);
        EXPECT_THROW(get(in), FileBodyError) << what;
    }
}

TEST(FileBody, BodyStopsAtItsLargestSize)
{
    FileBody body(1252);
    // MaxBytes - 1 bytes plus one more fill the body exactly; a second single byte would pass
    // MaxBytes and must throw.
    body.setByteDataArr(Bytes(FileBody::MaxBytes - 1, 0));
    body.setByteData(1);
    EXPECT_THROW(body.setByteData(2), FileBodyError);
}

TEST(FileBody, OneByteFieldsKeepTheValueModulo256AndDropNegatives)
{
    // 300 keeps 300 - 256 = 44, and a negative value becomes 0 rather than wrapping to 255.
    EXPECT_EQ(fileVarToByte(-1), 0);
    EXPECT_EQ(fileVarToByte(300), 44);
    EXPECT_EQ(fileVarToByte(255), 255);
}

TEST(FileBody, PackedTextIsReadAtItsOwnPosition)
{
    FileBody in(Bytes{0x41, 0x00}, 1252);
    // The packed-text read takes its own bit position and advances it, here from byte 0 bit 0 to
    // byte 1 bit 6, without moving the byte cursor.
    BitPosition pos{0, 0};
    EXPECT_EQ(in.getCompressionStr(pos), std::u16string(u"A\0", 2));
    EXPECT_EQ(pos.byte, 1);
    EXPECT_EQ(pos.bit, 6);
    EXPECT_EQ(in.cursor(), 0u);
    // Reading again from byte 1 bit 6 runs past the two bytes and throws.
    EXPECT_THROW(in.getCompressionStr(pos), FileBodyError);
}

} // namespace
} // namespace qm
