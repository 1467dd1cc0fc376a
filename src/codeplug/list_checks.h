#pragma once
// Consistency of whole lists outside the record editors: the lists a write
// to the radio cannot go without, and the repair of a data set converted
// from another model's file.

#include "codeplug/data_set.h"
#include "common/lang_texts.h"

#include <optional>
#include <string>

namespace qm {

bool isRadioIDListEmpty(const DataSet& d);
bool isContactListEmpty(const DataSet& d);
bool isZoneListEmpty(const DataSet& d);

// The page name of the first list, in the order radio IDs, digital contacts,
// zones, that has no record in use; nothing when each has one.
std::optional<LangKey> firstEmptyListForWrite(const DataSet& d);
// The write command's refusal: that page name, a blank and the request to
// add an entry; nothing when the write may go on.
std::optional<std::u16string> emptyListWriteMessage(const DataSet& d, const LangTexts& texts);

// The repair after another model's file was converted into the data set:
// the alert's channels are checked; zones and scan lists lose the members
// that name no channel in use (zones keep the VFO channels; a member outside
// the channel list counts as naming no channel in use), zones move their
// current channels onto members, lists left without members are no longer
// in use; the scan lists' priority channels and the channels' scan lists
// are checked.
void dataFileUpdate(DataSet& d);

} // namespace qm
