// Scan lists: slot addresses, priority channel words, member words,
// default names and marks.

#include "codec_fixture.h"

#include "radio/image/radio_areas.h"
#include "radio/image/scan_list_codec.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ScanListSlots, Addresses)
{
    // Lists sit 0x200 apart, sixteen to a block, and each block starts 0x40000 after the last:
    // list 249 is block 15, place 9, so 0x1080000 + 15 x 0x40000 + 9 x 0x200 = 0x1441200.
    const std::pair<int, std::uint32_t> cases[] = {{0, 0x1080000}, {15, 0x1081E00}, {16, 0x10C0000}, {249, 0x1441200}};
    for (auto [i, address] : cases)
        EXPECT_EQ(area::ScanLists.address(i), address) << i;
}

class ScanListCodec : public test::CodecFixture {
protected:
    ScanData& list(int i) { return data->ScanLists[i]; }
    // Copies the members into CH_Index from its start and sets CHs to their count, so entries past
    // the count keep what they held.
    void use(int i, std::initializer_list<std::int16_t> members, std::u16string_view name = u"Scan")
    {
        ScanData& s = list(i);
        s.Valid = 1;
        s.Name.assign(name);
        s.CHs = static_cast<std::int16_t>(members.size());
        std::copy(members.begin(), members.end(), s.CH_Index.begin());
    }
    void encode() { run(setCommDataByScan); }
    void decode() { run(getScanFromCommData); }
};

TEST_F(ScanListCodec, PriorityChannels)
{
    const struct {
        std::int16_t value;
        std::uint16_t word;
        std::int16_t decoded;
    } cases[] = {
        {0, 0xFFFF, 0},      // none
        {-3, 0xFFFF, 0},
        {1, 0x0000, 1},      // the selected channel
        {2, 0x0001, 2},      // channel 1
        {4001, 4000, 4001},  // channel 4000 comes back
    };
    // Zero or a negative value is stored as 0xFFFF (none), 1 as 0x0000 (the selected channel), and
    // any higher n as n - 1, so 4001 is stored as 4000 and reads back as 4001.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        use(0, {1});
        list(0).Set.Scn_PriorityCH1 = c.value;
        encode();
        EXPECT_EQ(image.word(area::ScanLists.address(0) + 2), c.word);
        decode();
        EXPECT_EQ(list(0).Set.Scn_PriorityCH1, c.decoded);
    }
    use(0, {1});
    encode();
    // The second priority word, at +4, is overwritten after encoding; a channel number past the
    // last reads back as none.
    image.putWord(area::ScanLists.address(0) + 4, 4001);  // beyond the channels: none
    decode();
    EXPECT_EQ(list(0).Set.Scn_PriorityCH2, 0);
}

TEST_F(ScanListCodec, MembersAndUse)
{
    use(0, {5, 7, 3999});
    use(1, {});                 // in use without members: written, read back free
    list(2).Valid = 0;
    list(2).Name.assign(u"Free");
    use(16, {0}, u"");          // nameless: gets a default name
    use(17, {1}, u"Scan List 1");
    encode();
    // Member words start at +32: the third member lies at +36, the unused fourth at +38 holds
    // 0xFFFF, and +130 is the fiftieth and last member word.
    std::uint32_t a0 = area::ScanLists.address(0);
    EXPECT_EQ(image.word(a0 + 36), 3999);
    EXPECT_EQ(image.word(a0 + 38), 0xFFFF);
    EXPECT_EQ(image.word(a0 + 130), 0xFFFF);
    // One in-use bit a list, bit i%8 of byte i/8: lists 0 and 1 give 0x03 in the first byte, lists
    // 16 and 17 the same two bytes on.
    EXPECT_EQ(image.at(area::ScanListInUse.address), 0x03);
    EXPECT_EQ(image.at(area::ScanListInUse.address + 2), 0x03);
    EXPECT_EQ(image.word(area::ScanLists.address(1) + 32), 0xFFFF);
    EXPECT_EQ(bytes(area::ScanLists.address(2), 16), Bytes(16, 0));
    EXPECT_TRUE(marked(a0 + 128));
    EXPECT_FALSE(marked(a0 + 144));
    EXPECT_TRUE(marked(area::ScanLists.address(1)));
    EXPECT_FALSE(marked(area::ScanLists.address(2)));
    EXPECT_TRUE(marked(area::ScanListInUse.address + 16));

    // The decode leaves free lists untouched, so this name must survive it; list 1, written with
    // no members, reads back free.
    list(2).Name.assign(u"kept");
    decode();
    EXPECT_EQ(list(0).CHs, 3);
    EXPECT_EQ(list(0).CH_Index[2], 3999);
    EXPECT_EQ(list(1).Valid, 0);
    EXPECT_EQ(list(2).Valid, 0);
    EXPECT_EQ(list(2).Name.text(), u"kept");
    EXPECT_EQ(list(16).Valid, 1);
    EXPECT_EQ(list(16).Name.text(), u"Scan List 2");
    EXPECT_EQ(list(17).Name.text(), u"Scan List 1");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ScanListCodec, FiftyMembersAtMost)
{
    use(0, {1});
    // A count above the capacity is accepted on encode and reads back as MaxMembers, while a
    // negative member index makes the encode throw.
    list(0).CHs = 60;  // more than a list holds: its 50 members are written
    std::fill(list(0).CH_Index.begin(), list(0).CH_Index.end(), std::int16_t{9});
    encode();
    decode();
    EXPECT_EQ(list(0).CHs, ScanData::MaxMembers);
    list(0).CH_Index[3] = -1;
    auto ctx = encodeContext();
    EXPECT_THROW(setCommDataByScan(ctx), CodecError);
}

} // namespace
} // namespace qm
