// The body writer: the header, what each list selects and how it frames its
// entries, the packed and plain contacts, the fixed-size key and position
// zone sections, and the saves it refuses.

#include "files/body_writer.h"
#include "program/data_sets.h"
#include "program/new_code_plug.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the parts in order, so an expected section can be built field by field from counts,
// texts and raw bytes.
Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Builds a text field as it is written. With width 0 the field is the text plus one NUL, so
// text("") is {0}. Otherwise the text is cut or zero-padded to width, so text("12345", 5) carries
// no NUL.
Bytes text(std::string_view s, std::size_t width = 0)
{
    Bytes b(s.begin(), s.end());
    b.resize(width ? width : s.size() + 1, 0);
    return b;
}

// Each test edits the file-image set that initAllData fills, because that set, not the working
// one, is what the writer reads.
class BodyWriter : public ::testing::Test {
protected:
    BodyWriter()
    {
        initAllData(ctx);
        data = ctx.fileImage.get();
    }

    // Writes only section no, with the given edition and code page 1252, and fails the test if the
    // writer refuses.
    Bytes section(int no, std::u16string_view edition = u"Soft_English")
    {
        FileBodyResult r = writeBodySections(*data, {edition, 1252}, no, no);
        EXPECT_TRUE(r.ok()) << r.error;
        return r.body;
    }

    FileBodyResult whole(std::u16string_view edition = u"Soft_English")
    {
        return setFileDataVer(*data, {edition, 1252});
    }

    // The folders are declared before ctx so that they are built first; ctx takes their paths when
    // it is constructed.
    test::TempDir folder, config;
    ProgramContext ctx{folder.path(), config.path()};
    DataSet* data = nullptr;
};

TEST_F(BodyWriter, DefaultCodePlugBodyBeginsWithTheHeader)
{
    FileBodyResult r = whole();
    ASSERT_TRUE(r.ok()) << r.error;
    // These fifteen bytes are section 1. The last one is the contact packing flag, which is 1 for
    // Soft_English.
    const Bytes head = {'K', '4', '1', '4', 'T', 0, 0, 0, 0, 0, 'V', '1', '0', '1', 1};
    ASSERT_GE(r.body.size(), head.size());
    EXPECT_EQ(Bytes(r.body.begin(), r.body.begin() + 15), head);
}

TEST_F(BodyWriter, EditionDecidesTheContactPackingFlag)
{
    // Only Soft_English packs contacts; another edition or an empty one gives 0. The byte written
    // must match contactPackFlagFor.
    const std::pair<std::u16string_view, std::uint8_t> cases[] = {
        {u"Soft_English", 1},
        {u"Soft_German", 0},
        {u"", 0},
    };
    for (auto [edition, flag] : cases) {
        Bytes s1 = section(1, edition);
        ASSERT_EQ(s1.size(), 15u);
        EXPECT_EQ(s1[14], flag);
        EXPECT_EQ(contactPackFlagFor(edition), flag);
    }
}

TEST_F(BodyWriter, ListsWithNothingInUseWriteOnlyTheirCounts)
{
    const std::pair<int, Bytes> cases[] = {
        {3, {0}},           // five-tone decode list
        {4, {0, 0}},        // InfoStart and InfoEnd: only their tone counts
        {5, {0}},           // five-tone encode list
        {7, {0}},           // DTMF encode list
        {8, {0, 0, 0, 0}},  // the four single DTMF codes: only their lengths
        {10, {0}},          // two-tone encode list
        {13, {0, 0, 0, 0}}, // quick calls: only their kinds
        {14, {0}},          // one-touch texts
        {15, {0}},          // one-touch keys at their defaults
    };
    for (const auto& [no, bytes] : cases)
        EXPECT_EQ(section(no), bytes) << "section " << no;
}

TEST_F(BodyWriter, SingleCodesCarryTheirTextOnlyWithALength)
{
    data->Globe.DTMF.Kill.Length = 3;
    data->Globe.DTMF.Kill.Code.assign(u"123");
    data->Globe.Tone5.InfoEnd.ToneCount = 2;
    data->Globe.Tone5.InfoEnd.Tones.assign(u"12");
    data->Globe.Tone5.InfoEnd.ToneSet = 4;
    data->Globe.Tone5.InfoEnd.ToneLong = 70;
    data->Globe.OneKey.Q_Call[2] = {1, 300};

    // Only the third DTMF code has a length, so only it is followed by its text. Section 4 gives
    // InfoStart's count 0, then InfoEnd's count 2, its tones, ToneSet and ToneLong. Quick call 2's
    // value 300 is written little-endian as 0x2C 0x01.
    EXPECT_EQ(section(8), concat({{0, 0, 3}, text("123"), {0}}));
    EXPECT_EQ(section(4), concat({{0, 2}, text("12"), {4, 70}}));
    EXPECT_EQ(section(13), (Bytes{0, 0, 1, 0x2C, 0x01, 0}));
}

TEST_F(BodyWriter, FiveToneDecodeEntriesAreWrittenWhenTheyDifferFromTheDefault)
{
    auto& decode = data->Globe.Tone5.InfoCode;
    // Entry 2 holds only blanks and is still a default, so entry 4 is the only one written and the
    // count is 1.
    decode[2].Tones.assign(u"   ");  // blanks only: still default
    decode[2].ToneShow.assign(u"  ");
    decode[4].ToneCount = 1;
    EXPECT_EQ(section(3), (Bytes{1, 5, 0, 0, 1, 0, 0}));
}

TEST_F(BodyWriter, OneTouchKeyDefaultsDependOnTheKeyNumber)
{
    auto& keys = data->Globe.OneKey.OneKeys;
    // Both keys get the same values. That matches key 13's default, so only key 12 is written: a
    // count of 1, then its number 12.
    for (int i : {12, 13})
        keys[i] = OneKeyEntry{1, 1, 1, 0, 0, 0, -1, -1};
    // Key 13's default menu type is 1 (13 mod 13 + 1); key 12's is 13.
    EXPECT_EQ(section(15), (Bytes{1, 12, 1, 1, 1, 0, 0, 0, 0}));
}

TEST_F(BodyWriter, OneByteOptionsKeepTheirLowByteAndDropNegatives)
{
    // 300 keeps its low byte: 300 - 256 = 44. DSP's -1 is written as 0.
    data->Globe.Option.Beep = 300;
    data->Globe.Option.DSP = -1;
    Bytes s11 = section(11);
    ASSERT_GE(s11.size(), 2u);
    EXPECT_EQ(s11[0], 44);
    EXPECT_EQ(s11[1], 0);
}

TEST_F(BodyWriter, ReceiveGroupListsAreWrittenTidiedWithoutChangingTheSet)
{
    auto& g = data->GroupLists;
    g[0].Valid = 1;
    g[0].G_Name.assign(u"G");
    g[0].G_Count = 3;
    g[0].ContactID[0] = 5;
    g[0].ContactID[1] = -1;
    g[0].ContactID[2] = 7;
    g[1].Valid = 1;
    g[1].G_Count = 0;

    // The -1 ends group 0's members, so only member 5 is written and its count drops from 3 to 1.
    // Group 1, with no members, is left out, which is why the count of groups is 1.
    EXPECT_EQ(section(24), concat({{1, 0}, text("G"), {1, 5, 0}}));
    EXPECT_EQ(g[0].G_Count, 3);  // the set itself is not changed
    EXPECT_EQ(g[1].Valid, 1);

    // tidyAsTheFileHoldsIt makes the set itself match what was written: the count becomes 1 and
    // the empty group goes out of use.
    tidyAsTheFileHoldsIt(*data);
    EXPECT_EQ(g[0].G_Count, 1);
    EXPECT_EQ(g[1].Valid, 0);
}

TEST_F(BodyWriter, ZoneWithoutMembersKeepsItsHideFlag)
{
    ZoneData& z = data->Zones[3];
    z.Valid = 1;
    z.CHs = 0;
    z.CurWorkCH = 2;
    z.CurWorkCH_Sub = 7;
    z.ZoneName.assign(u"Z");
    z.ZoneHide = 1;
    // The zone's number 3 and its two current channels come before the name. The hide flag is
    // still written after it, though the zone has no members.
    EXPECT_EQ(section(18), concat({{1, 3, 0, 2, 0, 7, 0}, text("Z"), {1}}));
}

TEST_F(BodyWriter, ScanListWritesZoneAndChannelOfEachMember)
{
    ScanData& s = data->ScanLists[0];
    s.Valid = 1;
    s.Name.assign(u"S");
    s.CHs = 2;
    s.Zone_Index[0] = 1;
    s.CH_Index[0] = 300;
    s.Zone_Index[1] = 2;
    s.CH_Index[1] = 4;
    // Each member is written as a one-byte zone followed by a two-byte little-endian channel, so
    // channel 300 becomes 0x2C 0x01.
    EXPECT_EQ(section(19), concat({{1, 0}, text("S"), {0, 0, 0, 0, 0, 0, 0, 20, 30, 31, 31},
                                   {2, 1, 0x2C, 0x01, 2, 4, 0}}));
}

TEST_F(BodyWriter, AddressNumberFieldIsAsWideAsItsLength)
{
    auto& book = data->AddressBook;
    book[0].Valid = 1;
    book[0].Num = 5;
    book[0].CallID.assign(u"12345678");
    book[1].Valid = 1;
    book[1].Num = 0;  // a number text without a length: one 0 byte, as a reader takes it
    book[1].CallID.assign(u"123");
    book[2].Valid = 1;
    book[2].Num = -3;
    book[2].CallID.assign(u"9");
    // The field holds exactly Num digits, so only "12345" of the eight is written, with no NUL.
    // Both a zero and a negative length are written as 0, followed by a single 0 byte for the
    // number.
    EXPECT_EQ(section(20),
              concat({{3, 0, 5}, text("12345", 5), text(""), {1, 0, 0}, text(""), {2, 0, 0}, text("")}));
}

TEST_F(BodyWriter, CodePairsAndRepeaterOffsetsSkipTheirEmptyValues)
{
    // Pair 0 is empty and skipped. Pair 1 is written as count 1, index 1, then 65535 and 12 as
    // little-endian 16-bit values.
    data->CodePairs[1] = {65535, 12};
    EXPECT_EQ(section(25), (Bytes{1, 1, 0xFF, 0xFF, 0x0C, 0x00}));

    // 0.0009 is left out as empty. 0.001 is written after its index 9 as 100 in three
    // little-endian bytes.
    data->AutoRepFreqs[3] = 0.0009;
    data->AutoRepFreqs[9] = 0.001;
    EXPECT_EQ(section(26), (Bytes{1, 9, 0x64, 0x00, 0x00}));
}

TEST_F(BodyWriter, ContactsArePlainOrPackedByEdition)
{
    // The default code plug holds one contact: group call, "Contact 1", "Unknown", ID 1.
    const Bytes plain = concat({{1, 0, 0, 0, 1, 1, 0, 0, 0, 0}, text("Contact 1"), text("Unknown"), text(""),
                                text(""), text(""), text("")});
    const Bytes noReceived = {1, 0, 0, 0};  // length 1: only the spare byte
    const Bytes noFriends = {0, 0};
    EXPECT_EQ(section(21, u"Soft_German"), concat({plain, noReceived, noFriends}));

    Bytes packed = section(21, u"Soft_English");
    // The packed block starts with its own three-byte little-endian length. The received contacts
    // and friends follow it unpacked.
    std::size_t length = packed[0] | packed[1] << 8 | packed[2] << 16;
    ASSERT_EQ(packed.size(), 3 + length + noReceived.size() + noFriends.size());
    EXPECT_EQ(Bytes(packed.begin() + 3, packed.begin() + 9), (Bytes{1, 0, 0, 1, 0, 0x10}));
    EXPECT_EQ(Bytes(packed.end() - 6, packed.end()), concat({noReceived, noFriends}));
}

TEST_F(BodyWriter, FriendsAreListedByReceivedContactIndex)
{
    auto& rx = data->RxContacts;
    // Contact 70000 is a group call, so two friends remain. Each is a three-byte index, and 199999
    // = 3·65536 + 13·256 + 63 gives 0x3F 0x0D 0x03.
    for (int i : {7, 70000, 199999}) {
        rx[i].Valid = 1;
        rx[i].MyFriend = 1;
    }
    rx[70000].Call_Type = 1;  // a group call is never a friend
    Bytes s21 = section(21, u"Soft_German");
    EXPECT_EQ(Bytes(s21.end() - 8, s21.end()), (Bytes{2, 0, 7, 0, 0, 0x3F, 0x0D, 0x03}));
}

TEST_F(BodyWriter, KeysAndPositionZonesAlwaysTakeTheirFullSize)
{
    // Sections 35 to 37 are written whole even when empty: 255·66 + 32·12 + 255·11 = 20019 bytes.
    Bytes tail = writeBodySections(*data, {u"Soft_English", 1252}, 35, 37).body;
    EXPECT_EQ(tail.size(), 255u * 66 + 32 * 12 + 255 * 11);
}

TEST_F(BodyWriter, PositionZonesOfTheWorkingSetNeverReachTheFile)
{
    ctx.working->PositionZones[0].LatiDegree = 45;
    ctx.working->PositionZones[0].BarRange = 500;
    // The snapshot copies the working set into the file image but leaves the position zones out,
    // so section 36 stays all zero.
    getCurAllData(ctx);
    EXPECT_EQ(section(36), Bytes(32 * 12, 0));

    // Set directly in the file image, BarItem lands in byte 1 and BarRange 500 (0x01F4) in bytes
    // 10 and 11.
    data->PositionZones[0].BarItem = 7;
    data->PositionZones[0].BarRange = 500;
    Bytes s36 = section(36);
    EXPECT_EQ(Bytes(s36.begin(), s36.begin() + 12), (Bytes{0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0xF4, 0x01}));
}

TEST_F(BodyWriter, RefusesValuesItsFieldsCannotHold)
{
    // Call_ID -1 does not fit its field, so the whole save fails with an empty body. The error
    // names the record counting from 1, so index 5 is record 6.
    data->Channels[5].Valid = 1;
    data->Channels[5].Call_ID = -1;
    FileBodyResult r = whole();
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.body.empty());
    EXPECT_NE(r.error.find("channels, record 6, field Call_ID"), std::string::npos) << r.error;
}

TEST_F(BodyWriter, RefusesAContactThatCannotBePacked)
{
    // Contacts are packed for Soft_English. A code of -5 cannot be packed, and the error counts
    // records from 1.
    data->Contacts[9].Valid = 1;
    data->Contacts[9].Code = -5;
    FileBodyResult r = whole(u"Soft_English");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("digital contacts"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("record 10"), std::string::npos) << r.error;
}

TEST_F(BodyWriter, RefusesReceivedContactsTooLargeForTheLengthField)
{
    // 200,000 records of 88 bytes: 17,600,001 bytes, beyond three bytes.
    for (auto& c : data->RxContacts) {
        c.Valid = 1;
        for (auto* t : {&c.Name, &c.Prov, &c.Country, &c.Remarks})
            t->assign(u"ABCDEFGHIJKLMNOP");
        c.City.assign(u"ABCDEFGHIJKLMNO");
        c.CallSign.assign(u"ABCDEFGH");
    }
    // The error gives the size with thousands separators, as "17,600,001".
    FileBodyResult r = whole();
    EXPECT_FALSE(r.ok());
    EXPECT_TRUE(r.body.empty());
    EXPECT_NE(r.error.find("received contacts"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("17,600,001"), std::string::npos) << r.error;
}

TEST_F(BodyWriter, RefusesMoreFriendsThanTheCountFieldHolds)
{
    // The friend count is two bytes, so 65536 friends is one too many; taking one away lets the
    // save succeed.
    for (int i = 0; i < 65536; ++i) {
        data->RxContacts[i].Valid = 1;
        data->RxContacts[i].MyFriend = 1;
    }
    FileBodyResult r = whole();
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("friends"), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("65,536"), std::string::npos) << r.error;

    data->RxContacts[0].MyFriend = 0;
    EXPECT_TRUE(whole().ok());
}

} // namespace
} // namespace qm
