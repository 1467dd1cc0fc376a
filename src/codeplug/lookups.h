#pragma once
// Lookups between the lists of a code plug: a stored reference (an index, a
// 1-based number, an ID) to the name the user sees, a chosen name back to a
// reference, and the entries of the editors' choice lists and member lists.
// They only read the data set. A reference to a record that is missing, out
// of its list or not in use gives the fallback the function names (empty
// text, the none text, a default, 0 or -1); nothing is read out of bounds.
//
// Records are in use when their Valid field is 1 or more. Names are read
// cleaned (rtrimNullStr) and compared exactly; names given by the caller are
// cleaned too unless a function says otherwise. Searches run in index order
// and stop at the first match unless a function says otherwise.

#include "codeplug/choice_lists.h"
#include "codeplug/data_set.h"
#include "common/lang_texts.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Channels (index 0..4001: channels 1..4000, VFO A, VFO B).
std::u16string getChannelName(const DataSet& d, long index, std::u16string_view defaultText);
// A scan list's priority channel choice: 0 "OTHER"/2430, 1 "OTHER"/10320,
// otherwise the name of channel s - 2 (defaultText when there is none).
std::u16string getScanChSelText(const DataSet& d, const LangTexts& texts, int selection,
                                std::u16string_view defaultText);
double getChannelRxFre(const DataSet& d, long index);  // -1 without a channel
std::u16string getChannelRxFreText(const DataSet& d, long index);  // "#0.00000"; empty unless above 0
double getChannelTxFre(const DataSet& d, long index);  // -1 without a channel
std::u16string getChannelTxFreText(const DataSet& d, long index);

// Zones, scan lists and receive group lists.
std::u16string getZoneName(const DataSet& d, long index);  // empty without a zone
int findZoneByName(const DataSet& d, std::u16string_view name, int defaultIndex);
std::u16string getScanListName(const DataSet& d, const LangTexts& texts, long index);  // none text without one
int findScanListByName(const DataSet& d, std::u16string_view name, int defaultIndex);
// Group list number n (1-based, 0 = none); the none text without one.
std::u16string getGCallName(const DataSet& d, const LangTexts& texts, long number);
// Number (index + 1) of the first in-use group list of that name.
int findGCallByName(const DataSet& d, std::u16string_view name, int defaultNumber);

// Radio IDs, roaming zones and roaming channels.
std::u16string getRadioIDName(const DataSet& d, long index);  // empty without a radio ID
// The first in-use radio ID of that name; else the first in-use radio ID;
// else the default.
int findRadioIDByName(const DataSet& d, std::u16string_view name, int defaultIndex);
// With a none text the stored value is 1-based (0 = none), without one it
// is the index itself. The zone's name, or the none text.
std::u16string getRomaZoneName(const DataSet& d, std::uint8_t stored, std::u16string_view noneText);
// 0 for an empty name; base + the index of the LAST in-use roaming zone of
// that name; 0 when none has it.
int findRomaZoneByName(const DataSet& d, std::u16string_view name, int base);
std::u16string getWanderCHName(const DataSet& d, long index);  // empty without one

// Digital contacts (0..9999).
std::u16string getContactName(const DataSet& d, long index);   // empty without a contact
std::int32_t getContactID(const DataSet& d, long index);       // -1 without a contact
int getContactCallType(const DataSet& d, long index);          // -1 without a contact
std::u16string getCallTypeText(const LangTexts& texts, int callType);  // empty outside 0..2
std::u16string getContactCallTypeText(const DataSet& d, const LangTexts& texts, long index);
int getCallTypeByText(const LangTexts& texts, std::u16string_view text);  // -1 when no call type

// A contact selector text: an ID, a blank and a call type text.
struct ContactSelector {
    std::int32_t id = -1;      // -1 when the text holds no number where the ID stands
    std::u16string rest;       // the text after the first blank
};
ContactSelector splitContactText(std::u16string_view text);
struct ContactIdAndType {
    std::int32_t id = -1;
    int callType = -1;
};
ContactIdAndType getContactIDAndType(const LangTexts& texts, std::u16string_view text);
// The first in-use contact with the selector's ID and call type; -1.
long findContactByText(const DataSet& d, const LangTexts& texts, std::u16string_view text);
// The first in-use group call contact (call type 1) with that ID; -1.
long findGCallContactByID(const DataSet& d, std::int32_t id);
// The first in-use contact of that name whose ID equals id (any ID when id
// < 1) and, when callType >= 0, whose call type equals it. No match: the
// first in-use contact when useFirst and one is in use, else the default.
long findContactByName(const DataSet& d, std::u16string_view name, long defaultIndex, bool useFirst,
                       std::int32_t id, int callType);

// One-touch key names: 1..6 their own texts, 7..16 "Key 0".."Key 9",
// 17 "Key *", 18 "Key #"; empty for any other code.
std::u16string getKeyNameText(const LangTexts& texts, std::int32_t keyCode);

// Choice lists, in index order, of the records in use.
std::vector<std::u16string> showCblZone(const DataSet& d);
std::vector<std::u16string> showCblScanList(const DataSet& d, const LangTexts& texts);  // none first
std::vector<std::u16string> showCblGCall(const DataSet& d, const LangTexts& texts);     // none first; lists with members
std::vector<std::u16string> showCblRadioID(const DataSet& d);
std::vector<std::u16string> showCblRomaZone(const DataSet& d, std::u16string_view firstText);
std::vector<std::u16string> showCblFM(const DataSet& d);       // "1".."100" (the FM VFO is never listed)
std::vector<std::u16string> showCblDTMFID(const DataSet& d);   // "1".."16"
std::vector<std::u16string> showCbl2ToneID(const DataSet& d);  // "1".."24"
std::vector<std::u16string> showCbl5ToneID(const DataSet& d);  // "1".."100"

// "VFO" (0), then the in-use members of the first in-use zone named
// zoneName (not cleaned), numbered by their position in the zone (1-based).
std::vector<ComboPair> showCblZoneChannel(const DataSet& d, std::u16string_view zoneName);
// The same for the zone of that index; "VFO" alone when it is not in use.
std::vector<ComboPair> showCblZoneChannel(const DataSet& d, long zoneIndex);
// firstText (0) when not empty, then the in-use channels 1..4000 (and the
// two VFO channels when withVfo) whose type bit 0 equals typeBit (any type
// when typeBit < 0), numbered by their ID and sorted by it.
std::vector<ComboPair> showCblChannel(const DataSet& d, int typeBit, std::u16string_view firstText, bool withVfo);

// In-use channels 1..4000 and roaming channels.
std::vector<ListRow> showChannelList(const DataSet& d);
std::vector<ListRow> showRoamChannelList(const DataSet& d);
// In-use channels 1..4000 that are not a row of members (same number and
// name) and not listed yet.
std::vector<ListRow> showAvailChannelList(const DataSet& d, const std::vector<ListRow>& members);

struct MemberLists {
    std::vector<ListRow> available;
    std::vector<ListRow> members;
};
// The scan list's in-use members, each once, then the channels not among them.
MemberLists showScanMemberList(const DataSet& d, const ScanData& scan);
// The zone's in-use members in position order, and the in-use channels
// 1..4000 that are not among them.
MemberLists showZoneMemberList(const DataSet& d, const ZoneData& zone);
MemberLists showRoamZoneMemberList(const DataSet& d, int count, std::span<const std::int16_t> indexes);

} // namespace qm
