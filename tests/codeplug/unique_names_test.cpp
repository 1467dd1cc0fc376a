// Free names, the numbering rule that makes a taken name free, default
// names, and the name index that names whole lists in one go.

#include "codeplug/unique_names.h"

#include "codeplug/fixed_text.h"
#include "platform/code_page.h"
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <span>

namespace qm {
namespace {

using namespace std::string_view_literals;

// Checks the rule that turns a taken name into a free one within a list. A name that does not end
// in a digit gets 1 appended, its trailing digits are then replaced by 1, 2, 3 and so on, and a
// leading character is dropped while the name is over the code page byte limit. isNameFree
// compares cleaned names only with records in use other than the asking one. NameIndex answers the
// same questions for a whole list while records are assigned and released, and referenceUniqueName
// spells the rule out as the reference for both.
constexpr int Ansi = 1252;

// prefix + first .. prefix + last
std::vector<std::u16string> numbered(std::u16string_view prefix, int first, int last)
{
    std::vector<std::u16string> names;
    for (int k = first; k <= last; ++k)
        names.push_back(std::u16string(prefix) + toU16(std::to_string(k)));
    return names;
}

std::vector<std::u16string> joined(std::vector<std::u16string> a, const std::vector<std::u16string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class UniqueNames : public ::testing::Test {
protected:
    std::unique_ptr<DataSet> data = makeDataSet();

    // Puts a named zone in use at a 0-based index; this is how these tests make a name taken.
    void useZone(int index, std::u16string_view name)
    {
        data->Zones[index].Valid = 1;
        data->Zones[index].ZoneName.assignWithNul(name);
    }
};

TEST_F(UniqueNames, NumberingRuleExamples)
{
    struct Case {
        std::vector<std::u16string> used;
        std::u16string_view name;
        int maxBytes;
        std::u16string_view result;
    };
    // With Zone 1 to Zone 9 taken, 10 is two digits wide and replaces the blank, giving Zone10.
    // With Zone10 to Zone99 also taken, 100 replaces three characters, giving Zon100.
    const Case cases[] = {
        {{}, u"Zone 1", 16, u"Zone 1"},
        {{u"Zone 1"}, u"Zone 1", 16, u"Zone 2"},
        {numbered(u"Zone ", 1, 9), u"Zone 1", 16, u"Zone10"},
        {joined(numbered(u"Zone ", 1, 9), numbered(u"Zone", 10, 99)), u"Zone 1", 16, u"Zon100"},
        {{u"Zone 15"}, u"Zone 15", 16, u"Zone 11"},
        {joined({u"Zone 15"}, numbered(u"Zone 1", 1, 9)), u"Zone 15", 16, u"Zone 10"},
        {{u"Home"}, u"Home", 16, u"Home1"},
        {{u"ABCDEFGHIJKLMNOP"}, u"ABCDEFGHIJKLMNOP", 16, u"BCDEFGHIJKLMNOP1"},
        {numbered(u"", 1, 9), u"5", 16, u"10"},
    };
    // The 16-letter name plus the appended 1 is 17 bytes, so the first letter is dropped, giving
    // BCDEFGHIJKLMNOP1.
    for (const auto& c : cases) {
        // A fresh data set per case keeps names from earlier cases from colliding.
        data = makeDataSet();
        for (std::size_t i = 0; i < c.used.size(); ++i)
            useZone(static_cast<int>(i), c.used[i]);
        // Index 200 is never among the zones put in use here, so no case compares a name with its
        // own record.
        EXPECT_EQ(getUniqueName(*data, LtZones, 200, c.name, c.maxBytes, Ansi), c.result)
            << toAscii(c.name) << " with " << c.used.size() << " names in use";
    }
}

TEST_F(UniqueNames, NamesCompareCleanedExactly)
{
    useZone(0, u"Zone 1");
    EXPECT_TRUE(isNameFree(*data, LtZones, u"zone 1", 5));   // letter case counts
    EXPECT_TRUE(isNameFree(*data, LtZones, u" Zone 1", 5));  // leading blanks count
    // Trailing blanks and any text after a NUL are dropped before comparing, so both of these
    // match the taken name.
    EXPECT_FALSE(isNameFree(*data, LtZones, u"Zone 1   ", 5));
    EXPECT_FALSE(isNameFree(*data, LtZones, u"Zone 1\0xyz"sv, 5));
    EXPECT_TRUE(isNameFree(*data, LtZones, u"Zone 1", 0));  // its own record

    data->Zones[0].Valid = 0;
    EXPECT_TRUE(isNameFree(*data, LtZones, u"Zone 1", 5));  // records not in use never collide
}

TEST_F(UniqueNames, OwnRecordKeepsItsName)
{
    useZone(3, u"Zone 1");
    EXPECT_EQ(getUniqueName(*data, LtZones, 3, u"Zone 1", 16, Ansi), u"Zone 1");
    EXPECT_EQ(getUniqueName(*data, LtZones, 4, u"Zone 1", 16, Ansi), u"Zone 2");
    std::u16string name = u"Zone 1  ";
    // The string is rewritten in place: the trailing blanks are cleaned, then the numbering gives
    // Zone 2.
    makeNameUnique(*data, LtZones, name, 4, 16, Ansi);
    EXPECT_EQ(name, u"Zone 2");
}

TEST_F(UniqueNames, ListsWithoutTestKeepTheName)
{
    data->AddressBook[0].Valid = 1;
    data->AddressBook[0].CBName.assignWithNul(u"Home");
    // Address book names are not checked, so a taken name counts as free and getUniqueName only
    // cleans it.
    EXPECT_TRUE(isNameFree(*data, LtAddressBook, u"Home", 1));
    EXPECT_EQ(getUniqueName(*data, LtAddressBook, 1, u"Home  ", 16, Ansi), u"Home");
    EXPECT_EQ(getUniqueName(*data, LtPositionZones, 1, u"Home", 16, Ansi), u"Home");
}

TEST_F(UniqueNames, DoubleByteNameLosesItsFirstCharacter)
{
    const std::u16string eight = u"\u4E2D\u6587\u4E2D\u6587\u4E2D\u6587\u4E2D\u6587";  // 16 bytes in 936
    useZone(0, eight);
    // Appending 1 makes 17 bytes, so the first character goes, leaving seven characters plus 1.
    EXPECT_EQ(getUniqueName(*data, LtZones, 1, eight, 16, 936), eight.substr(1) + u"1");
}

TEST_F(UniqueNames, DefaultNamesPerList)
{
    struct Case {
        int listType;
        std::u16string_view name;
    };
    const Case cases[] = {
        {LtChannels, u"Channel 1"},     {LtRadioIds, u"Radio 1"},       {LtZones, u"Zone 1"},
        {LtScanLists, u"Scan List 1"},  {LtContacts, u"Contact 1"},     {LtRxContacts, u"Contact 1"},
        {LtRoamZones, u"Roam Zone 1"},  {LtGroupLists, u"Group List 1"}, {LtRoamChannels, u"Roam Channel 1"},
        {LtAddressBook, u""},
    };
    // With nothing in use, each list's default is its stem plus 1. The address book has no default
    // and gets an empty name.
    for (const auto& c : cases)
        EXPECT_EQ(getDefaultName(*data, c.listType, 0, Ansi), c.name) << c.listType;

    data->Channels[0].Valid = 1;
    data->Channels[0].Name.assignWithNul(u"Channel 1");
    // The default goes through the numbering rule, so a taken Channel 1 gives Channel 2.
    EXPECT_EQ(getDefaultName(*data, LtChannels, 5, Ansi), u"Channel 2");
    data->GroupLists[0].Valid = 1;
    data->GroupLists[0].G_Name.assignWithNul(u"Group List 1");
    EXPECT_EQ(getDefaultName(*data, LtGroupLists, 5, Ansi), u"Group List 2");
    data->RxContacts[7].Valid = 1;
    data->RxContacts[7].Name.assignWithNul(u"Contact 1");
    // RX contacts and contacts are separate lists, so a taken RX contact name leaves the contact
    // default alone.
    EXPECT_EQ(getDefaultName(*data, LtRxContacts, 0, Ansi), u"Contact 2");
    EXPECT_EQ(getDefaultName(*data, LtContacts, 0, Ansi), u"Contact 1");
}

// Names every record of a list that is in use without a name, as a decoder
// does after a read.
template <class Records, class Field>
std::vector<std::u16string> nameAll(DataSet& d, Records& records, Field field, int listType)
{
    // One index serves the whole pass. Each new name is assigned to it, so the next default sees
    // that name as taken.
    NameIndex index(d, listType);
    std::vector<std::u16string> given;
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::u16string name = index.defaultName(static_cast<int>(i), Ansi);
        (records[i].*field).assignWithNul(name);
        index.assign(static_cast<int>(i), name);
        given.push_back(name);
    }
    return given;
}

TEST_F(UniqueNames, NameIndexNamesWholeLists)
{
    for (auto& c : data->Contacts)
        c.Valid = 1;
    for (int i = 0; i < ChannelRows; ++i)
        data->Channels[i].Valid = 1;
    // The span limits naming to the first ChannelRows channels.
    std::span<ChannelData> channels(data->Channels.data(), ChannelRows);

    auto contacts = nameAll(*data, data->Contacts, &ContactData::Name, LtContacts);
    auto channelNames = nameAll(*data, channels, &ChannelData::Name, LtChannels);

    EXPECT_EQ(contacts[0], u"Contact 1");
    EXPECT_EQ(contacts[8], u"Contact 9");
    // A wider number replaces one more character instead of lengthening the name: Contact99 is
    // followed by Contac100.
    EXPECT_EQ(contacts[9], u"Contact10");
    EXPECT_EQ(contacts[98], u"Contact99");
    EXPECT_EQ(contacts[99], u"Contac100");
    EXPECT_EQ(contacts[999], u"Conta1000");
    EXPECT_EQ(contacts[9999], u"Cont10000");
    EXPECT_EQ(std::set(contacts.begin(), contacts.end()).size(), contacts.size());
    EXPECT_EQ(channelNames[3999], u"Chann4000");
    EXPECT_EQ(data->Channels[0].Name.text(), u"Channel 1");
}

// The numbering rule step by step over the list itself, as a reference for
// the name index.
std::u16string referenceUniqueName(const DataSet& d, int listType, int index, std::u16string name, int maxBytes,
                                   int codePage = Ansi)
{
    // The name is cleaned before the first free test, so a free name comes back cleaned.
    name = rtrimNullStr(name);
    if (isNameFree(d, listType, name, index))
        return name;
    // A name that does not end in a digit gets 1 appended, so Home becomes Home1. An empty name
    // becomes 1.
    if (name.empty() || name.back() < u'0' || name.back() > u'9')
        name += u"1";
    // digits starts at 1 whatever the name ends with, so Zone 15 keeps its 1 and tries Zone 11,
    // Zone 12 and on.
    std::size_t digits = 1;
    for (int n = 1;; ++n) {
        // At most one leading character is dropped per attempt, and only while the name is over
        // the byte limit.
        if (static_cast<int>(codepage::byteLength(name, codePage)) > maxBytes)
            name.erase(0, 1);
        std::u16string number = toU16(std::to_string(n));
        digits = std::max(digits, number.size());
        // A name no longer than the number is replaced by the number itself.
        name = name.size() <= digits ? number : name.substr(0, name.size() - digits) + number;
        if (isNameFree(d, listType, name, index))
            return name;
    }
}

TEST_F(UniqueNames, NameIndexFollowsTheListThroughRenamesAndReleases)
{
    const std::u16string_view bases[] = {u"Zone 1", u"Zone 15", u"Home", u"A", u"Zone10", u"", u"LongZoneName99"};
    std::mt19937 random(7);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    // Every third roaming zone starts in use with one of twelve names, so many names collide from
    // the start.
    for (int i = 0; i < RoamZoneCount; i += 3) {
        data->RoamZones[i].Valid = 1;
        data->RoamZones[i].Name.assignWithNul(u"Zone " + toU16(std::to_string(i % 12)));
    }
    // The index is built once and then kept in step only through release and assign, which mirror
    // each change to the records.
    NameIndex index(*data, LtRoamZones);
    for (int step = 0; step < 3000; ++step) {
        int i = static_cast<int>(pick(RoamZoneCount));
        int maxBytes = pick(2) == 0 ? 16 : 6;
        std::u16string base(bases[pick(std::size(bases))]);
        // The reference scans the records as they are now, so an index entry that fell out of step
        // would show as a mismatch.
        std::u16string expected = referenceUniqueName(*data, LtRoamZones, i, base, maxBytes);
        ASSERT_EQ(index.uniqueName(i, base, maxBytes, Ansi), expected) << "step " << step;
        // One draw in four only asks, one releases the record, and two assign the suggested name.
        switch (pick(4)) {
        case 0:  // asked only
            break;
        case 1:
            data->RoamZones[i].Valid = 0;
            index.release(i);
            break;
        default:
            data->RoamZones[i].Valid = 1;
            data->RoamZones[i].Name.assignWithNul(expected);
            index.assign(i, expected);
            break;
        }
    }
}

// getUniqueName finds the first free attempt in one pass over the list; the
// rule step by step must agree, with names built to collide with many
// attempts, long names that lose characters, and double-byte names.
TEST_F(UniqueNames, OnePassNumberingAgreesWithTheRuleStepByStep)
{
    // The stems include one ending in a digit, an empty one, a 15-letter one and a double-byte
    // one. Numbers collide, names lose characters, and cuts meet two-byte characters.
    const std::u16string_view stems[] = {u"Zone ", u"Zone 1", u"Zon", u"Z", u"", u"ABCDEFGHIJKLMNO",
                                         u"\u4E2D\u6587\u4E2D\u6587\u4E2D\u6587\u4E2D"};
    std::mt19937 random(11);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    auto someName = [&] {
        std::u16string name(stems[pick(std::size(stems))]);
        if (pick(5) != 0)
            name += toU16(std::to_string(pick(4) == 0 ? pick(1200) : pick(12)));
        return name;
    };
    for (int round = 0; round < 1000; ++round) {
        // Each round clears the list, so earlier rounds leave no names behind.
        data->RoamZones = {};
        const std::size_t used = pick(RoamZoneCount);
        for (std::size_t k = 0; k < used; ++k) {
            const std::size_t i = pick(RoamZoneCount);
            data->RoamZones[i].Valid = 1;
            // Stored as editors, files and the radio leave names.
            const std::u16string name = someName();
            // The four stores give a name with a NUL, a bare name, one with a trailing blank and
            // one with text after a NUL. The comparison must treat all of these as the same name.
            switch (pick(4)) {
            case 0: data->RoamZones[i].Name.assignWithNul(name); break;
            case 1: data->RoamZones[i].Name.assign(name); break;
            case 2: data->RoamZones[i].Name.assign(name + u" "); break;
            default: data->RoamZones[i].Name.assign(name + std::u16string(1, u'\0') + u"7x"); break;
            }
        }
        // Limits down to 1 byte force characters to be dropped, and one round in three uses code
        // page 936 with its two-byte characters.
        const int maxBytes = std::array{16, 16, 7, 3, 1}[pick(5)];
        const int codePage = pick(3) == 0 ? 936 : Ansi;
        const int index = static_cast<int>(pick(RoamZoneCount));
        const std::u16string name = someName();
        ASSERT_EQ(getUniqueName(*data, LtRoamZones, index, name, maxBytes, codePage),
                  referenceUniqueName(*data, LtRoamZones, index, name, maxBytes, codePage))
            << "round " << round << ", " << toAscii(name) << ", limit " << maxBytes;
    }
}

} // namespace
} // namespace qm
