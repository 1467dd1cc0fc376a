#pragma once
// The checks a record editor runs before it stores a record: no other in-use
// record of the list may carry the same name, the same number, or (channels
// while duplicate names are allowed) the same transmit frequency, contact,
// colour code and name. Each takes the index of the edited record, which
// never collides with itself, and answers true when the record is unique.
// The editor shows the check's message (section "OTHER") when it is not.

#include "codeplug/data_set.h"
#include "common/language_keys.h"

#include <cstdint>
#include <string_view>

namespace qm {

// The messages a failed check shows.
inline constexpr LangKey NameNotUniqueText = langKey(99000);
inline constexpr LangKey NumberNotUniqueText = langKey(99001);
inline constexpr LangKey ChannelNotUniqueText = langKey(99013);

// False when another in-use record of the list has the same cleaned name.
// Covers the channels, radio IDs, zones, scan lists, address book, contacts,
// roaming zones, receive group lists, received contacts and roaming
// channels; true for every other list type.
bool isNameUnique(const DataSet& data, int index, int listType, std::u16string_view name);

// The number of a radio ID (its Code), an address book entry (its number
// text) or a contact or received contact (its Code together with its call
// type) against the other in-use records. A text that is not a 32-bit number
// is refused, except for the address book, whose numbers are texts.
bool isNumberUnique(const DataSet& data, int index, int listType, std::u16string_view number,
                    std::int16_t callType);

// False when another in-use channel has the same transmit frequency text
// ("#0.00000"), Call_ID, CC and cleaned name as the edited channel ch under
// the given name.
bool isChannelUnique(const DataSet& data, int index, std::u16string_view name, const ChannelData& ch);

} // namespace qm
