// The records' declared shapes: their packed forms must have the byte
// lengths the stored forms use, and every record must stay trivially
// copyable so data sets copy as plain memory.

#include "codeplug/data_set.h"
#include "codeplug/packed_form.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Checked at compile time, so a record that stops being trivially copyable breaks the build
// instead of failing a test.
static_assert(std::is_trivially_copyable_v<ChannelData>);
static_assert(std::is_trivially_copyable_v<ContactData>);
static_assert(std::is_trivially_copyable_v<GlobeData>);
static_assert(std::is_trivially_copyable_v<APRSData>);
static_assert(std::is_trivially_copyable_v<LegacyBlobData>);

// record names the type in the failure message; packed is the measured size and expected the
// stored length.
struct SizeCase {
    const char* record;
    std::size_t packed;
    std::size_t expected;
};

TEST(Records, PackedFormsHaveTheStoredLengths)
{
    const SizeCase cases[] = {
        {"ChannelData", packedSize<ChannelData>(), 142},
        {"PersonData", packedSize<PersonData>(), 37},
        {"ZoneData", packedSize<ZoneData>(), 612},
        {"ScanData", packedSize<ScanData>(), 298},
        {"CBData", packedSize<CBData>(), 52},
        {"ContactData", packedSize<ContactData>(), 172},
        {"PreSMSData", packedSize<PreSMSData>(), 306},
        {"FMData", packedSize<FMData>(), 30},
        {"GCallData", packedSize<GCallData>(), 297},
        {"Tone2_DecodeData", packedSize<Tone2_DecodeData>(), 53},
        {"EMG_CodeData", packedSize<EMG_CodeData>(), 8},
        {"LegacyList44Data", packedSize<LegacyList44Data>(), 44},
        {"LegacyList52Data", packedSize<LegacyList52Data>(), 46},
        {"Tone5Data", packedSize<Tone5Data>(), 8192},
        {"DTMFData", packedSize<DTMFData>(), 399},
        {"Tone2Data", packedSize<Tone2Data>(), 1096},
        {"OptionData", packedSize<OptionData>(), 239},
        {"AlarmData", packedSize<AlarmData>(), 1212},
        {"OneKeyData", packedSize<OneKeyData>(), 1492},
        {"GlobeData", packedSize<GlobeData>(), 12644},
        {"OptionToneTips", packedSize<OptionToneTips>(), 200},
        {"OptionDataEx", packedSize<OptionDataEx>(), 152},
        {"Wander_CHData", packedSize<Wander_CHData>(), 36},
        {"RomaZoneData", packedSize<RomaZoneData>(), 250},
        {"AESKeyData", packedSize<AESKeyData>(), 97},
        {"ARC4KeyData", packedSize<ARC4KeyData>(), 23},
        {"TxAliasData", packedSize<TxAliasData>(), 131},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.packed, c.expected) << c.record;
}

TEST(Records, ChannelPackedFormPutsFieldsAtTheirOffsets)
{
    // The values are chosen so each lands at a checkable byte. ID packs low byte first at 0–1.
    // RX_Fre spans bytes 4–11, ending in 0x3F. Call_ID spans 50–53, low byte first.
    ChannelData ch{};
    ch.ID = 0x0102;
    ch.RX_Fre = 1.0;  // 00 00 00 00 00 00 F0 3F
    ch.Call_ID = 0x11223344;
    ch.Name.assign(u"AB");
    ch.R2ToneDecGroup = 7;
    ch.EncryptType = 0xEE;
    // packRecord and unpackRecord are given the same second argument, 1252, so the name packs back
    // as it went in.
    auto bytes = packRecord(ch, 1252);
    ASSERT_EQ(bytes.size(), 142u);
    EXPECT_EQ(bytes[0], 0x02);
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(bytes[11], 0x3F);
    EXPECT_EQ(bytes[50], 0x44);
    EXPECT_EQ(bytes[53], 0x11);
    // The name packs one byte per character and is blank-padded, so byte 94 after "AB" is a blank.
    EXPECT_EQ(bytes[92], 'A');
    EXPECT_EQ(bytes[93], 'B');
    EXPECT_EQ(bytes[94], ' ');
    EXPECT_EQ(bytes[114], 7);
    EXPECT_EQ(bytes[141], 0xEE);

    ChannelData back{};
    ASSERT_TRUE(unpackRecord(bytes, back, 1252));
    // The round trip must restore every field, compared as whole records.
    EXPECT_EQ(back, ch);
}

TEST(FixedText, AssignKeepsTheFirstCharactersAndPadsWithBlanks)
{
    FixedText<16> t;
    // Seventeen letters into a 16-character field: the Q is cut off.
    t.assign(u"ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(t.text(), u"ABCDEFGHIJKLMNOP");
    t.assign(u"AB");
    EXPECT_EQ(t.raw(), std::u16string_view(u"AB              "));
}

TEST(FixedText, ReadersCleanTrailingBlanksThenCutAtTheNul)
{
    struct Case {
        std::u16string stored;
        std::u16string read;
    };
    // text() first trims trailing blanks and then cuts at the first NUL. For "AB \0  " that gives
    // "AB \0" and then "AB ", so the blank before the NUL survives. "AB\0CD " ends at "AB".
    const Case cases[] = {
        {std::u16string(u"AB\0   ", 6), u"AB"},
        {std::u16string(u"AB \0  ", 6), u"AB "},
        {std::u16string(u"\0     ", 6), u""},
        {u"  AB  ", u"  AB"},
        {std::u16string(u"AB\0CD ", 6), u"AB"},
    };
    for (const auto& c : cases) {
        FixedText<6> t;
        t.assign(c.stored);
        EXPECT_EQ(t.text(), c.read);
    }
}

TEST(DataSet, TwoSetsFitTheMemoryBudget)
{
    // Both data sets together must leave room under 150 MB for the rest of
    // the program.
    EXPECT_LT(2 * sizeof(DataSet), 130u * 1024 * 1024);
}

} // namespace
} // namespace qm
