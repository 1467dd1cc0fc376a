// Contact references moved in one pass: which references follow a contact,
// which stay, and that none moves twice.

#include "codeplug/contact_refs.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

class ContactRefs : public ::testing::Test {
protected:
    std::unique_ptr<DataSet> data = makeDataSet();
    std::vector<std::int32_t> moves = std::vector<std::int32_t>(ContactCount, NotMoved);

    ChannelData& channel(int i, std::int16_t valid, std::int32_t contact, std::int32_t pending = -1)
    {
        ChannelData& ch = data->Channels[i];
        ch.Valid = valid;
        ch.Call_ID = contact;
        ch.PendingContactRef = pending;
        return ch;
    }
    OneKeyEntry& key(int i, std::int16_t kind, std::int16_t callAttr, std::int32_t callList)
    {
        OneKeyEntry& k = data->Globe.OneKey.OneKeys[i];
        k.Kind = kind;
        k.CallAttr = callAttr;
        k.CallList = callList;
        return k;
    }
};

TEST_F(ContactRefs, MovedContactsTakeTheirReferencesAlong)
{
    // 7 -> 5 and 5 -> 3: a reference to 7 ends at 5, not at 3.
    moves[7] = 5;
    moves[5] = 3;
    channel(0, 1, 7);
    channel(1, 1, 5);
    channel(2, 0, 7);          // not in use: stays
    channel(VfoB, 1, 7);
    GCallData& g = data->GroupLists[0];
    g.Valid = 1;
    g.G_Count = 3;
    g.ContactID = {};
    g.ContactID[0] = 5;
    g.ContactID[1] = 9;
    g.ContactID[2] = 7;
    g.ContactID[3] = 7;        // beyond the count: stays
    data->GroupLists[1] = g;
    data->GroupLists[1].Valid = 0;
    key(0, 2, 2, 8);           // contact 7, one-based
    key(1, 0, 2, 6);           // contact 5: the call attribute decides, not the kind
    key(2, 2, 1, 8);           // not a contact call: stays
    key(3, 2, 2, 0);           // none: stays

    moveContactRefs(*data, moves);
    EXPECT_EQ(data->Channels[0].Call_ID, 5);
    EXPECT_EQ(data->Channels[1].Call_ID, 3);
    EXPECT_EQ(data->Channels[2].Call_ID, 7);
    EXPECT_EQ(data->Channels[VfoB].Call_ID, 5);
    const GCallData& moved = data->GroupLists[0];
    EXPECT_EQ(std::vector<std::int32_t>(moved.ContactID.begin(), moved.ContactID.begin() + 4),
              (std::vector<std::int32_t>{3, 9, 5, 7}));
    EXPECT_EQ(data->GroupLists[1].ContactID[0], 5);
    const auto& keys = data->Globe.OneKey.OneKeys;
    EXPECT_EQ(keys[0].CallList, 6);
    EXPECT_EQ(keys[0].CallAttr, 2);
    EXPECT_EQ(keys[1].CallList, 4);
    EXPECT_EQ(keys[1].CallAttr, 2);
    EXPECT_EQ(keys[2].CallList, 8);
    EXPECT_EQ(keys[3].CallList, 0);
}

TEST_F(ContactRefs, ADecodeResolvesPendingNumbers)
{
    moves[4] = 4;
    moves[6] = 1;
    channel(0, 1, 4, 4);
    channel(1, 1, 6, 6);
    channel(2, 1, 9, 9);            // names no contact read: stays pending
    channel(3, 0, 4, 4);            // not in use
    channel(4, 1, 3, 0x7000000);    // a number outside the list
    key(0, 2, 2, 7);                // contact 6
    data->GroupLists[2].Valid = 1;
    data->GroupLists[2].G_Count = 1;
    data->GroupLists[2].ContactID[0] = 6;

    updateContactRef(*data, moves);
    const auto& ch = data->Channels;
    EXPECT_EQ(ch[0].Call_ID, 4);
    EXPECT_EQ(ch[0].PendingContactRef, -1);
    EXPECT_EQ(ch[1].Call_ID, 1);
    EXPECT_EQ(ch[1].PendingContactRef, -1);
    EXPECT_EQ(ch[2].PendingContactRef, 9);
    EXPECT_EQ(ch[3].PendingContactRef, 4);
    EXPECT_EQ(ch[4].PendingContactRef, 0x7000000);
    EXPECT_EQ(ch[4].Call_ID, 3);
    EXPECT_EQ(data->Globe.OneKey.OneKeys[0].CallList, 2);
    EXPECT_EQ(data->GroupLists[2].ContactID[0], 1);
}

} // namespace
} // namespace qm
