// Receive group lists: members cut at the first empty one, the member slots
// that end a list on reading, marks, and the error position.

#include "codec_fixture.h"

#include "radio/image/group_list_codec.h"
#include "radio/image/radio_areas.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

class GroupListCodec : public test::CodecFixture {
protected:
    GCallData& list(int i) { return data->GroupLists[i]; }
    // This marks list i as in use, names it, and sets its count to the number of members given.
    // Member slots past those given keep their earlier values.
    void use(int i, std::initializer_list<std::int32_t> members, std::u16string_view name = u"Group")
    {
        GCallData& g = list(i);
        g.Valid = 1;
        g.G_Name.assign(name);
        g.G_Count = static_cast<std::int16_t>(members.size());
        std::copy(members.begin(), members.end(), g.ContactID.begin());
    }
    void encode() { run(setCommDataByGCall); }
    void decode() { run(getGCallFromCommData); }
    // The list's members are its first G_Count contact IDs, so anything stored past the count is
    // ignored.
    std::vector<std::int32_t> members(int i)
    {
        return {list(i).ContactID.begin(), list(i).ContactID.begin() + list(i).G_Count};
    }
};

TEST_F(GroupListCodec, MembersUpToTheFirstEmptyOne)
{
    // The -1 ends the list, so member 6 after it is neither written nor counted.
    use(0, {4, 5, -1, 6});   // cut to two members
    use(1, {-1, 3});         // no members left: free, not written
    use(2, {});
    // A full list of MaxMembers IDs, counting down from 9999, checks that the last slot is read
    // too.
    std::vector<std::int32_t> full(GCallData::MaxMembers);
    for (int k = 0; k < GCallData::MaxMembers; ++k)
        full[k] = 9999 - k;
    use(3, {});
    std::copy(full.begin(), full.end(), list(3).ContactID.begin());
    list(3).G_Count = GCallData::MaxMembers;
    // On reading, the name comes back cut to its first sixteen characters.
    use(4, {1}, u"A name longer than sixteen bytes");
    encode();
    EXPECT_EQ(list(0).G_Count, 2);
    EXPECT_EQ(list(1).Valid, 0);
    EXPECT_EQ(list(2).Valid, 0);
    // 0x19 sets bits 0, 3 and 4, the three lists that keep members.
    EXPECT_EQ(image.at(area::GroupListInUse.address), 0x19);
    // Each member takes four bytes, low byte first. FF FF FF FF follows the last member to end the
    // list.
    EXPECT_EQ(bytes(area::GroupLists.address(0), 12), (Bytes{4, 0, 0, 0, 5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(bytes(area::GroupLists.address(1), 4), Bytes(4, 0));
    EXPECT_FALSE(marked(area::GroupLists.address(1)));
    // A written list is marked at offset 272 but not at 288.
    EXPECT_TRUE(marked(area::GroupLists.address(0) + 272));
    EXPECT_FALSE(marked(area::GroupLists.address(0) + 288));
    EXPECT_TRUE(marked(area::GroupListInUse.address));

    // A free list is not read, so the name set here has to survive the decode.
    list(1).G_Name.assign(u"kept");
    decode();
    EXPECT_EQ(members(0), (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(list(1).G_Name.text(), u"kept");
    EXPECT_EQ(members(3), full);
    EXPECT_EQ(list(4).G_Name.text(), u"A name longer th");
}

// The third member slot is overwritten. 9999 still names a contact, so all four members are read.
// Values from 10000 up, a large one and one with the top bit set all end the list after two
// members.
TEST_F(GroupListCodec, ASlotNamingNoContactEndsTheList)
{
    const struct {
        std::uint32_t slot;
        int count;
    } cases[] = {{9999, 4}, {10000, 2}, {0x7F000000, 2}, {0x80000005, 2}};
    for (const auto& c : cases) {
        use(0, {1, 2, 3, 4});
        encode();
        image.putLong(area::GroupLists.address(0) + 8, c.slot);
        decode();
        EXPECT_EQ(list(0).G_Count, c.count) << c.slot;
        EXPECT_EQ(list(0).ContactID[3], 4);  // entries after the count keep their values
    }
    // An all-FF first slot leaves the list in use with no members.
    image.putLong(area::GroupLists.address(0), 0xFFFFFFFF);
    decode();
    EXPECT_EQ(list(0).Valid, 1);  // in use without members
    EXPECT_EQ(list(0).G_Count, 0);
}

// After list 249 is read, the position names the list and the member slot where reading stopped,
// and shows that slot's bytes and the list name's bytes under their addresses.
TEST_F(GroupListCodec, ThePositionShowsTheMemberSlotAndTheName)
{
    use(249, {1, 2});
    encode();
    auto ctx = decodeContext();
    getGCallFromCommData(ctx);
    // Where the last list's members ended.
    EXPECT_EQ(describeDecodePosition(image, ctx.position),
              u"249,2---\r\n299F208\r\nFF FF FF FF\r\n299F300\r\n"
              u"47 72 6F 75 70 00 00 00 00 00 00 00 00 00 00 00\r\n00 00 00 00");
}

} // namespace
} // namespace qm
