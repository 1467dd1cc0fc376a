// Counting the records in use per list, and placing the records of an older
// data file by their numbers.

#include "codeplug/record_counts.h"

#include "support/code_plugs.h"
#include "support/edit_code_plug.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

class RecordPlacement : public ::testing::Test {
protected:
    // Stores channels as the older layout's loader reads them: packed at
    // the front, each numbered with the slot it belongs in.
    void storeChannels(const std::vector<int>& ids)
    {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            ChannelData& ch = d->Channels[i];
            ch.ID = static_cast<std::int16_t>(ids[i]);
            ch.Valid = 1;
            ch.RX_Fre = 400 + static_cast<double>(i);  // which stored record it is
        }
        counts[0] = static_cast<std::int32_t>(ids.size());
    }
    // Slot of each channel in use, with the stored position of its record.
    std::vector<std::pair<int, int>> placed() const
    {
        std::vector<std::pair<int, int>> slots;
        for (int s = 0; s < ChannelCount; ++s)
            if (inUse(d->Channels[static_cast<std::size_t>(s)].Valid))
                slots.emplace_back(s, static_cast<int>(d->Channels[static_cast<std::size_t>(s)].RX_Fre) - 400);
        return slots;
    }

    std::unique_ptr<DataSet> d = makeDataSet();
    RecordCounts counts{};
};

TEST_F(RecordPlacement, RecordsMoveToTheSlotsTheirNumbersName)
{
    struct Case {
        std::string what;
        std::vector<int> ids;
        std::vector<std::pair<int, int>> slots;  // slot, stored position
    };
    const std::vector<Case> cases = {
        {"ascending", {1, 5, 9}, {{0, 0}, {4, 1}, {8, 2}}},
        {"in place", {1, 2, 3}, {{0, 0}, {1, 1}, {2, 2}}},
        {"descending", {3, 1}, {{0, 1}, {2, 0}}},
        {"exchanged", {2, 1}, {{0, 1}, {1, 0}}},
        {"cycle of three", {2, 3, 1}, {{0, 2}, {1, 0}, {2, 1}}},
        {"two for one slot: the first stored wins", {4, 4}, {{3, 0}}},
        {"onto a record stored later", {2, 7}, {{1, 0}, {6, 1}}},
        {"numbers naming no slot stay", {0, -5, 5000}, {{0, 0}, {1, 1}, {2, 2}}},
    };
    for (const Case& c : cases) {
        d = makeDataSet();
        storeChannels(c.ids);
        d->Channels[3000].Valid = 1;  // beyond the stored records
        placeRecordsByID(*d, counts);
        EXPECT_EQ(placed(), c.slots) << c.what;
        for (int s = 0; s < ChannelCount; ++s)
            ASSERT_EQ(d->Channels[static_cast<std::size_t>(s)].ID, s + 1) << c.what;
    }
}

TEST_F(RecordPlacement, LegacyBlocksMoveWithTheirRecords)
{
    d->Legacy52[0].ID = 3;
    d->Legacy52[0].Valid = 1;
    d->LegacyBlobs[0].Offset = 77;
    d->LegacyBlobs[0].Length = 4;
    counts[15] = 1;
    placeRecordsByID(*d, counts);
    EXPECT_EQ(d->Legacy52[2].Valid, 1);
    EXPECT_EQ(d->LegacyBlobs[2].Offset, 77u);
    EXPECT_EQ(d->Legacy52[0].Valid, 0);
    EXPECT_EQ(d->Legacy52[2].ID, 3);
}

TEST_F(RecordPlacement, CountsAreClampedToTheList)
{
    for (auto& r : d->RadioIDs)
        r.Valid = 1;
    d->RadioIDs[0].ID = 2;
    counts[1] = 100000;
    counts[2] = -7;
    d->Zones[0].Valid = 1;
    placeRecordsByID(*d, counts);
    EXPECT_EQ(countUsedRecords(*d)[1], RadioIdCount - 1);  // radio ID 1 went onto slot 2
    EXPECT_EQ(d->Zones[0].Valid, 0);                       // no zone was stored
}

TEST(RecordCounts, EveryCountedList)
{
    auto d = test::fullCodePlug();
    d->Legacy44[2][5].Valid = 1;
    d->Tone2Decode[3].Valid = 1;
    d->Sms[0][1].Valid = 1;
    const RecordCounts counts = countUsedRecords(*d);
    RecordCounts expected{};
    expected[0] = ChannelCount;
    expected[1] = RadioIdCount;
    expected[2] = ZoneCount;
    expected[3] = ScanListCount;
    expected[4] = AddressBookCount;
    expected[5] = ContactCount;
    expected[6] = RxContactCount;
    expected[9] = 1;
    expected[10] = 1;
    expected[13] = SmsCount;
    expected[14] = FmCount;
    expected[16] = GroupListCount;
    expected[17] = 1;
    EXPECT_EQ(counts, expected);
}

// A well-formed file: placing gives what moving record after record, from
// the last stored down, gives.
TEST(RecordCounts, PlacementOfWellFormedFilesMovesFromTheLastDown)
{
    auto d = makeDataSet();
    test::randomizeCodePlug(*d, 8);
    RecordCounts counts{};
    // Contacts numbered in ascending order with gaps.
    int id = 0;
    for (int i = 0; i < 3000; ++i) {
        id += 1 + i % 3;
        d->Contacts[static_cast<std::size_t>(i)].ID = id;
    }
    counts[5] = 3000;
    auto expected = test::copyOf(*d);
    for (int i = 3000; i < ContactCount; ++i)
        expected->Contacts[static_cast<std::size_t>(i)].Valid = 0;
    for (int i = 2999; i >= 0; --i) {
        ContactData& c = expected->Contacts[static_cast<std::size_t>(i)];
        if (c.ID > 0 && c.ID != i + 1) {
            expected->Contacts[static_cast<std::size_t>(c.ID - 1)] = c;
            c.Valid = 0;
        }
    }
    for (int i = 0; i < ContactCount; ++i)
        expected->Contacts[static_cast<std::size_t>(i)].ID = i + 1;
    placeRecordsByID(*d, counts);
    EXPECT_EQ(d->Contacts, expected->Contacts);
}

} // namespace
} // namespace qm
