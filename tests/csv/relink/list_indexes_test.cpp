// The indexed lookups of the re-link against the searches in index order:
// on random code plugs full of repeated names (with trailing blanks and
// NULs), call types, IDs and frequencies that agree or differ by less than
// 10 Hz, every lookup gives the record of the linear search.

#include "codeplug/fixed_text.h"
#include "codeplug/grid_cells.h"
#include "codeplug/lookups.h"
#include "csv/relink/list_indexes.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace qm::csv {
namespace {

// Checks that ChannelIndex, ContactIndex and NamedListIndex answer every lookup with the record
// that a search in index order gives. Searches written out here serve as reference for channels,
// group contacts and roaming channels; the library's find functions serve for the other lookups.
// RandomPlug fills every record of each list with a random in-use value and a name from Names.
// Each seed's tests then compare every lookup over all names, frequency pairs, types, IDs and call
// types. The names repeat with trailing blanks, embedded NULs, a leading blank and the empty name,
// so trimming has to agree as well.
const std::vector<std::u16string> Names = {
    u"A", u"B", u"AB", u"A  ", std::u16string(u"A \0B", 4), std::u16string(u"\0", 1), u" A", u"",
};
// Close values such as 145.0 and 145.000001 test whether two frequencies count as equal by their
// text rather than by exact value.
const std::vector<double> Frequencies = {145.0, 145.000001, 145.00002, 430.1, 5.0, -1.0};
const std::vector<std::int32_t> Ids = {-1, 0, 1, 2, 3, 100};

// ---- the searches in index order, as the lookups are described ----

bool sameFre(const ChannelData& ch, double rx, double tx)
{
    // The receive frequency is compared as text. The transmit side is the text derived from the
    // channel's receive frequency, duplex and offset, so a random offset decides whether a given
    // tx matches.
    return getFreText5(ch.RX_Fre) == getFreText5(rx) && getTxFreText(ch.RX_Fre, ch.Dup, ch.Offset_Fre) == getFreText5(tx);
}

int linearChannel(const DataSet& d, std::u16string_view name, const double* rx, const double* tx)
{
    for (int i = 0; i < ChannelCount; ++i) {
        const ChannelData& ch = d.Channels[i];
        // The searched name loses its trailing padding before comparing with each stored text();
        // null frequencies mean a match by name alone.
        if (inUse(ch.Valid) && ch.Name.text() == rtrimNullStr(name) && (!rx || sameFre(ch, *rx, *tx)))
            return i;
    }
    return -1;
}

int linearChannelOrFirst(const DataSet& d, std::u16string_view name, const double* rx, const double* tx,
                         int defaultIndex, int type)
{
    // A type of 0 or below lets every channel in use take part; 1 needs an odd Type, and 2 matches
    // no channel, since Type & 1 is 0 or 1.
    auto takesPart = [&](const ChannelData& ch) { return inUse(ch.Valid) && (type <= 0 || (ch.Type & 1) == type); };
    for (int i = 0; i < ChannelCount; ++i) {
        const ChannelData& ch = d.Channels[i];
        if (takesPart(ch) && ch.Name.text() == rtrimNullStr(name) && (!rx || sameFre(ch, *rx, *tx)))
            return i;
    }
    // Without a name match the result is the first channel taking part, whatever its name; with
    // none, it is the default, so type 2 always gives 7 in the test below.
    for (int i = 0; i < ChannelCount; ++i) {
        if (takesPart(d.Channels[i]))
            return i;
    }
    return defaultIndex;
}

int linearGroupContact(const DataSet& d, std::u16string_view name, const std::int32_t* id)
{
    for (int i = 0; i < ContactCount; ++i) {
        const ContactData& c = d.Contacts[i];
        // Only group calls, Call_Type 1, count; when an ID is given, the code must match too.
        if (inUse(c.Valid) && c.Call_Type == 1 && c.Name.text() == rtrimNullStr(name) && (!id || c.Code == *id))
            return i;
    }
    return -1;
}

int linearRoamChannel(const DataSet& d, std::u16string_view name)
{
    for (int i = 0; i < RoamChannelCount; ++i) {
        if (inUse(d.RoamChannels[i].Valid) && d.RoamChannels[i].WCName.text() == rtrimNullStr(name))
            return i;
    }
    return -1;
}

// ---- random code plugs ----

class RandomPlug {
public:
    // Fills every record of the channels, the contacts and the six named lists, so each list has
    // repeated names and records not in use.
    explicit RandomPlug(std::uint32_t seed) : rng_(seed), d_(makeDataSet())
    {
        for (ChannelData& ch : d_->Channels) {
            name(ch.Name, &ch.Valid);
            ch.RX_Fre = pick(Frequencies);
            ch.Dup = static_cast<std::int16_t>(pick(std::vector<int>{0, 1, 2, 3}));
            // The smallest offset, 0.000004, gives transmit texts that may or may not agree with
            // the receive one.
            ch.Offset_Fre = pick(std::vector<double>{0.0, 5.0, 0.6, 0.000004});
            ch.Type = static_cast<std::int16_t>(pick(std::vector<int>{0, 1, 2, 3}));
        }
        for (ContactData& c : d_->Contacts) {
            name(c.Name, &c.Valid);
            c.Call_Type = static_cast<std::int16_t>(pick(std::vector<int>{0, 1, 2}));
            c.Code = pick(Ids);
        }
        for (auto& r : d_->RadioIDs)
            name(r.Name, &r.Valid);
        for (auto& s : d_->ScanLists)
            name(s.Name, &s.Valid);
        for (auto& g : d_->GroupLists)
            name(g.G_Name, &g.Valid);
        for (auto& z : d_->Zones)
            name(z.ZoneName, &z.Valid);
        for (auto& z : d_->RoamZones)
            name(z.Name, &z.Valid);
        for (auto& c : d_->RoamChannels)
            name(c.WCName, &c.Valid);
    }

    const DataSet& data() const { return *d_; }

private:
    template <class T>
    T pick(const std::vector<T>& from)
    {
        // Each pick is one uniform draw from the engine, so a seed fixes the whole plug.
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng_)];
    }
    template <std::size_t N>
    void name(FixedText<N>& field, std::int16_t* valid)
    {
        // Mostly not in use, so that the first record in use of a name is
        // often far from the start.
        *valid = static_cast<std::int16_t>(pick(std::vector<int>{0, 0, 0, 1, 2, -1}));
        field.assign(pick(Names));
    }

    std::mt19937 rng_;
    std::unique_ptr<DataSet> d_;
};

class IndexedLookups : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(IndexedLookups, ChannelsGiveTheRecordOfTheSearchInIndexOrder)
{
    RandomPlug plug(GetParam());
    const DataSet& d = plug.data();
    ChannelIndex index(d);
    for (const std::u16string& name : Names) {
        SCOPED_TRACE(::testing::PrintToString(name));
        EXPECT_EQ(index.byName(name), linearChannel(d, name, nullptr, nullptr));
        // Type 2 is included: no channel has it, so the lookup must give the default 7.
        for (int type : {-1, 0, 1, 2})
            EXPECT_EQ(index.orFirstByName(name, 7, type), linearChannelOrFirst(d, name, nullptr, nullptr, 7, type));
        for (double rx : Frequencies) {
            for (double tx : Frequencies) {
                // Every pair of the listed frequencies, equal or not, is tried for each name.
                EXPECT_EQ(index.byNameFre(name, rx, tx), linearChannel(d, name, &rx, &tx)) << rx << " " << tx;
                for (int type : {-1, 0, 1})
                    EXPECT_EQ(index.orFirstByNameFre(name, rx, tx, 7, type),
                              linearChannelOrFirst(d, name, &rx, &tx, 7, type));
            }
        }
    }
}

TEST_P(IndexedLookups, ContactsGiveTheRecordOfTheSearchInIndexOrder)
{
    RandomPlug plug(GetParam());
    const DataSet& d = plug.data();
    ContactIndex index(d);
    for (const std::u16string& name : Names) {
        SCOPED_TRACE(::testing::PrintToString(name));
        EXPECT_EQ(index.groupByName(name), linearGroupContact(d, name, nullptr));
        for (std::int32_t id : Ids) {
            EXPECT_EQ(index.groupByNameId(name, id), linearGroupContact(d, name, &id));
            for (int callType : {-1, 0, 1, 2}) {
                // byName is compared with findContactByName itself for each ID, call type and
                // first-in-use choice, with -1 as the default.
                for (bool useFirst : {false, true})
                    EXPECT_EQ(index.byName(name, -1, useFirst, id, callType),
                              findContactByName(d, name, -1, useFirst, id, callType))
                        << id << " " << callType << " " << useFirst;
            }
        }
    }
}

TEST_P(IndexedLookups, NamedListsGiveTheRecordOfTheSearchInIndexOrder)
{
    RandomPlug plug(GetParam());
    const DataSet& d = plug.data();
    NamedListIndex index(d);
    for (const std::u16string& name : Names) {
        SCOPED_TRACE(::testing::PrintToString(name));
        // Each lookup gets the same default as the find function it is compared with.
        EXPECT_EQ(index.radioIdByName(name, 9), findRadioIDByName(d, name, 9));
        EXPECT_EQ(index.scanListByName(name, 255), findScanListByName(d, name, 255));
        EXPECT_EQ(index.groupListByName(name, 0), findGCallByName(d, name, 0));
        EXPECT_EQ(index.roamZoneByName(name, 1), findRomaZoneByName(d, name, 1));
        EXPECT_EQ(index.roamChannelByName(name), linearRoamChannel(d, name));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, IndexedLookups, ::testing::Values(1u, 2u, 3u, 17u, 2024u));

TEST(IndexedLookupsOfEmptyLists, GiveTheDefaults)
{
    auto d = makeDataSet();
    // With no record in use, the lookups give the defaults passed in; the roaming zone lookup with
    // an empty name and default 1 gives 0.
    EXPECT_EQ(ChannelIndex(*d).orFirstByName(u"A", 5, 1), 5);
    EXPECT_EQ(ContactIndex(*d).byName(u"A", 3, true, -1, -1), 3);
    EXPECT_EQ(NamedListIndex(*d).radioIdByName(u"A", 4), 4);
    EXPECT_EQ(NamedListIndex(*d).roamZoneByName(u"", 1), 0);
}

} // namespace
} // namespace qm::csv
