// The checks an editor runs before storing a record: name, number, and the
// channel key used while duplicate names are allowed.

#include "codeplug/uniqueness_checks.h"

#include "codeplug/list_type.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace std::string_view_literals;

// Each test gets its own data set from makeDataSet, because the member initialiser runs for every
// test's fixture object.
class UniquenessChecks : public ::testing::Test {
protected:
    std::unique_ptr<DataSet> data = makeDataSet();

    // Puts slot i in use with the given receive frequency and name. It also fixes Call_ID 3 and CC
    // 1, so a copy of the returned record matches it in contact and colour code until a test
    // changes one of them.
    ChannelData& channel(int i, double rx, std::u16string_view name)
    {
        ChannelData& ch = data->Channels[i];
        ch.Valid = 1;
        ch.RX_Fre = rx;
        ch.Name.assignWithNul(name);
        ch.Call_ID = 3;
        ch.CC = 1;
        return ch;
    }
};

TEST_F(UniquenessChecks, NameAgainstOtherRecordsInUse)
{
    // Scan list record 2 is put in use with the name that every case below is measured against.
    data->ScanLists[2].Valid = 1;
    data->ScanLists[2].Name.assignWithNul(u"Scan A");
    struct Case {
        int index;
        std::u16string_view name;
        bool unique;
    };
    // The last text is built with sv so the view keeps the NUL and the B; a plain literal would
    // end the view at the NUL.
    const Case cases[] = {
        {5, u"Scan A", false},
        {2, u"Scan A", true},       // its own record
        {5, u"scan A", true},       // letter case counts
        {5, u" Scan A", true},      // leading blanks count
        {5, u"Scan A  ", false},    // trailing blanks do not
        {5, u"Scan A\0B"sv, false},  // nor text after a NUL
    };
    for (const auto& c : cases)
        EXPECT_EQ(isNameUnique(*data, c.index, LtScanLists, c.name), c.unique) << c.index;

    // Once record 2 is out of use, its name no longer blocks any other index.
    data->ScanLists[2].Valid = 0;
    EXPECT_TRUE(isNameUnique(*data, 5, LtScanLists, u"Scan A"));
}

TEST_F(UniquenessChecks, NameCheckCoversTheNamedListsOnly)
{
    data->AddressBook[1].Valid = 1;
    data->AddressBook[1].CBName.assignWithNul(u"Base");
    EXPECT_FALSE(isNameUnique(*data, 0, LtAddressBook, u"Base"));
    // Index 199999 shows that the search runs this far through the received contacts.
    data->RxContacts[199999].Valid = 1;
    data->RxContacts[199999].Name.assignWithNul(u"Far");
    EXPECT_FALSE(isNameUnique(*data, 0, LtRxContacts, u"Far"));
    // For these two list types, even an empty text passes.
    EXPECT_TRUE(isNameUnique(*data, 1, LtPositionZones, u""));  // no names there
    EXPECT_TRUE(isNameUnique(*data, 1, LtFmChannels, u"x"));
}

TEST_F(UniquenessChecks, NumberAgainstOtherRecords)
{
    data->RadioIDs[0] = {1, 1, 1234, 0, {}, {}};
    data->Contacts[0].Valid = 1;
    data->Contacts[0].Code = 1234;
    data->Contacts[0].Call_Type = 0;
    // CallID holds five digits but Num is 3, so "123" clashes while the full "12345" does not.
    data->AddressBook[0].Valid = 1;
    data->AddressBook[0].CallID.assign(u"12345");
    data->AddressBook[0].Num = 3;  // its number is 123

    struct Case {
        const char* what;
        int index, listType;
        std::u16string_view number;
        std::int16_t callType;
        bool unique;
    };
    // A radio ID is rounded before the search, so 1233.6 becomes 1234, and one too large to hold
    // fails. A contact clashes only under the same call type, and the received list is not
    // searched for it. List types without numbers only need numeric text, and type 18 lies outside
    // the list types and passes.
    const Case cases[] = {
        {"radio ID taken", 4, LtRadioIds, u"1234", 0, false},
        {"radio ID own record", 0, LtRadioIds, u"1234", 0, true},
        {"radio ID rounded", 4, LtRadioIds, u"1233.6", 0, false},
        {"radio ID free", 4, LtRadioIds, u"1235", 0, true},
        {"radio ID too large", 4, LtRadioIds, u"1e12", 0, false},
        {"contact same call type", 4, LtContacts, u"1234", 0, false},
        {"contact other call type", 4, LtContacts, u"1234", 1, true},
        {"received list is another list", 4, LtRxContacts, u"1234", 0, true},
        {"address book number", 4, LtAddressBook, u"123", 0, false},
        {"address book whole CallID", 4, LtAddressBook, u"12345", 0, true},
        {"address book texts need not be numeric", 4, LtAddressBook, u"12*", 0, true},
        {"other list, not numeric", 4, LtZones, u"abc", 0, false},
        {"other list, numeric", 4, LtZones, u"5", 0, true},
        {"outside the list types", 4, 18, u"5", 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isNumberUnique(*data, c.index, c.listType, c.number, c.callType), c.unique) << c.what;
}

TEST_F(UniquenessChecks, ChannelKeyIsTransmitFrequencyContactColourCodeAndName)
{
    channel(0, 438.5, u"Repeater");
    // edited is a copy of channel 0, so every variant below starts with channel 0's contact,
    // colour code and frequency.
    ChannelData edited = data->Channels[0];

    // Checked from index 7, the same key clashes with channel 0.
    EXPECT_FALSE(isChannelUnique(*data, 7, u"Repeater", edited));
    EXPECT_TRUE(isChannelUnique(*data, 0, u"Repeater", edited));  // its own record
    EXPECT_TRUE(isChannelUnique(*data, 7, u"Other", edited));

    ChannelData moved = edited;
    moved.RX_Fre = 439.0;
    EXPECT_TRUE(isChannelUnique(*data, 7, u"Repeater", moved));  // same name, other frequency

    // Another receive frequency that transmits on the same frequency collides.
    ChannelData shifted = edited;
    shifted.RX_Fre = 433.5;
    // Dup 1 puts transmit above receive by the offset: 433.5 + 5.0 gives 438.5, which is channel
    // 0's frequency.
    shifted.Dup = 1;
    shifted.Offset_Fre = 5.0;
    EXPECT_FALSE(isChannelUnique(*data, 7, u"Repeater", shifted));

    // Changing only the contact, or only the colour code, is enough to make the key differ.
    ChannelData otherContact = edited;
    otherContact.Call_ID = 4;
    EXPECT_TRUE(isChannelUnique(*data, 7, u"Repeater", otherContact));
    ChannelData otherCc = edited;
    otherCc.CC = 2;
    EXPECT_TRUE(isChannelUnique(*data, 7, u"Repeater", otherCc));

    data->Channels[0].Valid = 0;
    EXPECT_TRUE(isChannelUnique(*data, 7, u"Repeater", edited));
}

TEST_F(UniquenessChecks, ChannelCheckReachesTheVfoRecords)
{
    // A channel written at the VfoB index is still found when checking from index 7.
    channel(VfoB, 145.0, u"VFO");
    EXPECT_FALSE(isChannelUnique(*data, 7, u"VFO", data->Channels[VfoB]));
}

} // namespace
} // namespace qm
