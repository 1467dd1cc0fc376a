// Friends: who counts as one, the friend table and the marks put back after
// the received contacts were read anew, the search tests, and the search
// stepping past the contacts listed.

#include "codeplug/friends.h"

#include "codeplug/data_set.h"

#include <gtest/gtest.h>

#include <memory>

namespace qm {
namespace {

class FriendsTest : public ::testing::Test {
protected:
    ContactData& rx(int index) { return data->RxContacts[static_cast<std::size_t>(index)]; }
    void use(int index, std::u16string name, std::int32_t code, std::u16string callSign, int callType = 0,
             bool marked = false)
    {
        ContactData& c = rx(index);
        c.Valid = 1;
        c.Call_Type = static_cast<std::int16_t>(callType);
        c.Name.assignWithNul(name);
        c.Code = code;
        c.CallSign.assignWithNul(callSign);
        c.MyFriend = marked ? 1 : 0;
    }

    std::unique_ptr<DataSet> data = makeDataSet();
};

TEST_F(FriendsTest, TableKeepsTheFriendsAndTheMarksFollowThemToNewPlaces)
{
    FriendTable table;
    getFriendTable(table, *data);
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(getFriendCount(*data), 0);

    use(5, u"Alice", 1001, u"AB1CD", 0, true);
    use(9, u"Bob", 1002, u"EF2GH", 0, true);
    use(12, u"Carol", 1003, u"IJ3KL", 0, true);
    use(20, u"Group", 1004, u"", 1, true);  // a group call is never a friend
    rx(30) = rx(5);
    rx(30).Valid = 0;  // nor a record out of use
    EXPECT_EQ(getFriendCount(*data), 3);
    getFriendTable(table, *data);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1], (FriendRec{9, u"Bob", 1002, u"EF2GH"}));

    // The list read anew, in another order: Alice moved, Bob's call sign
    // changed, Carol now stands twice, and a group call looks like Alice.
    auto reread = makeDataSet();
    data.swap(reread);
    use(100, u"Alice", 1001, u"AB1CD");
    use(9, u"Bob", 1002, u"EF2GX");
    use(1, u"Carol", 1003, u"IJ3KL");
    use(2, u"Carol", 1003, u"IJ3KL");
    use(3, u"Alice", 1001, u"AB1CD", 1);
    use(4, u"alice", 1001, u"AB1CD");  // names compare exactly
    rx(50).MyFriend = 1;                // not in use: the mark goes
    setFriendFlags(table, *data);
    for (int index : {100, 1, 2})
        EXPECT_EQ(rx(index).MyFriend, 1) << index;
    for (int index : {9, 3, 4, 50})
        EXPECT_EQ(rx(index).MyFriend, 0) << index;

    // No friend in the table: only the marks are cleared.
    setFriendFlags({}, *data);
    EXPECT_EQ(getFriendCount(*data), 0);
}

TEST_F(FriendsTest, SearchTestsWholeTextsInAnyCaseAndOnlyDigitsAsANumber)
{
    struct Case {
        FriendSearch search;
        bool usable;
        bool matchesAlice;  // "ALICE", 2345, "DL1ABC"
    };
    const Case cases[] = {
        {{u"", u"alice", u""}, true, true},
        {{u"", u"alice b", u""}, true, false},
        {{u"", u"ALIC", u""}, true, false},
        {{u"2345", u"", u"dl1abc"}, true, true},
        {{u"2346", u"alice", u""}, true, false},
        {{u"ab", u"", u""}, false, true},            // no number: no test
        {{u"1e99", u"Alice", u""}, true, true},      // no number either
        {{u"99999999999", u"", u""}, true, false},   // a number beyond 32 bits matches no ID
        {{u"", u"", u""}, false, true},
    };
    for (const Case& c : cases) {
        const std::string what(c.search.idText.begin(), c.search.idText.end());
        EXPECT_EQ(c.search.usable(), c.usable) << what;
        EXPECT_EQ(isFriendMatch(c.search, 2345, u"ALICE", u"DL1ABC"), c.matchesAlice) << what;
    }
    // Letters beyond ASCII compare in any case too.
    EXPECT_TRUE(isFriendMatch({u"", u"jürgen", u""}, 1, u"JÜRGEN", u""));
    EXPECT_TRUE(isFriendMatch({u"", u"андрей", u""}, 1, u"АНДРЕЙ", u""));
}

TEST_F(FriendsTest, SearchStepsPastListedContactsAndSkipsGroupCalls)
{
    use(3, u"Alice", 1, u"", 1);  // a group call
    use(7, u"ALICE", 2, u"");
    use(8, u"Alice B", 3, u"");
    use(11, u"alice", 4, u"");
    const FriendSearch byName{u"", u"Alice", u""};
    FriendList list;
    std::optional<FriendRec> found = findFriendCandidate(*data, byName, list);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->listIndex, 7);
    EXPECT_EQ(findFriendCandidate(*data, byName, list)->listIndex, 7);  // the same again without adding
    ASSERT_TRUE(list.add(*found));
    EXPECT_TRUE(list.isFriendListed(7));
    EXPECT_EQ(findFriendCandidate(*data, byName, list)->listIndex, 11);
    list.add(*findFriendCandidate(*data, byName, list));
    EXPECT_FALSE(findFriendCandidate(*data, byName, list));

    // The list holds 1000 at most, each contact once, and names received
    // contacts only.
    FriendList full;
    for (int k = 0; k < FriendList::Capacity; ++k)
        ASSERT_TRUE(full.add({k, u"", 0, u""}));
    EXPECT_FALSE(full.add({5000, u"", 0, u""}));
    full.removeAt(0);
    EXPECT_FALSE(full.isFriendListed(0));
    EXPECT_TRUE(full.add({1, u"", 0, u""}));  // listed already: nothing added
    EXPECT_EQ(full.count(), FriendList::Capacity - 1);
    EXPECT_TRUE(full.add({RxContactCount, u"", 0, u""}));
    EXPECT_EQ(full.count(), FriendList::Capacity - 1);
}

} // namespace
} // namespace qm
