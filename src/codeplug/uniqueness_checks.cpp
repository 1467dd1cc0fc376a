/*
 * Runs the editor's uniqueness checks, each walking a list through anyOther, which skips the
 * edited index and every record whose Valid is not above zero. Name checks hand off to
 * isNameTaken. Number checks compare the address book's numbers as cleaned text and the other
 * lists' numbers as parsed 32-bit values. The channel check compares the transmit frequency as
 * text, together with Call_ID, CC and the cleaned name.
 */
#include "codeplug/uniqueness_checks.h"

#include "codeplug/band_table.h"
#include "codeplug/fixed_text.h"
#include "codeplug/list_names.h"
#include "platform/number_text.h"

#include <algorithm>
#include <span>

namespace qm {
namespace {

// True when a record of the list other than index is in use and matches.
template <class Records, class Match>
bool anyOther(const Records& records, int index, Match match)
{
    for (std::size_t i = 0; i < records.size(); ++i)
        if (static_cast<int>(i) != index && records[i].Valid > 0 && match(records[i]))
            return true;
    return false;
}

// The number of an address book entry: its cleaned CallID cut to Num characters.
std::u16string_view addressBookNumber(const CBData& e)
{
    std::u16string_view id = rtrimNullView(e.CallID.raw());
    // A negative Num gives an empty number. A Num longer than the ID keeps the whole ID.
    return id.substr(0, static_cast<std::size_t>(std::max<int>(e.Num, 0)));
}

// Two frequencies that differ only past the fifth decimal give the same text, so they count as
// equal.
std::u16string txFrequencyText(const ChannelData& ch) { return formatFixed(txFrequency(ch), 5); }

} // namespace

bool isNameUnique(const DataSet& data, int index, int listType, std::u16string_view name)
{
    return !isNameTaken(data, listType, name, index);
}

bool isNumberUnique(const DataSet& data, int index, int listType, std::u16string_view number,
                    std::int16_t callType)
{
    std::u16string_view text = rtrimNullView(number);
    auto value = parseInt32(text);
    // Checked before parsing, so the numbers are compared as text: "0123" and "123" are different
    // numbers here.
    if (listType == LtAddressBook)
        return !anyOther(data.AddressBook, index, [&](const CBData& e) { return addressBookNumber(e) == text; });
    // A text that does not parse is refused for every list type other than the address book,
    // including types the switch would pass.
    if (!value)
        return false;
    switch (listType) {
    case LtRadioIds:
        return !anyOther(data.RadioIDs, index, [&](const PersonData& r) { return r.Code == *value; });
    case LtContacts:
    case LtRxContacts: {
        const auto& list = listType == LtContacts ? std::span<const ContactData>(data.Contacts)
                                                  : std::span<const ContactData>(data.RxContacts);
        // Only records of the same call type can clash, so one Code can serve as a private and as
        // a group contact.
        return !anyOther(list, index,
                         [&](const ContactData& c) { return c.Call_Type == callType && c.Code == *value; });
    }
    default:
        return true;
    }
}

bool isChannelUnique(const DataSet& data, int index, std::u16string_view name, const ChannelData& ch)
{
    std::u16string_view wanted = rtrimNullView(name);
    std::u16string tx = txFrequencyText(ch);
    return !anyOther(data.Channels, index, [&](const ChannelData& other) {
        return other.Call_ID == ch.Call_ID && other.CC == ch.CC && rtrimNullView(other.Name.raw()) == wanted &&
               txFrequencyText(other) == tx;
    });
}

} // namespace qm
