/*
 * Checks whether a reference into one of the data set's lists names a record in use, and picks a
 * fallback when it does not. Two helpers carry the rules. usedOrFirstUsed handles 0-based indexes
 * and falls back to the first record in use, or to a given value. numberIfUsed handles 1-based
 * numbers and falls back to 0. Each public function only chooses the list, the in-use test and the
 * value for none.
 */
#include "codeplug/reference_checks.h"

#include <algorithm>
#include <span>

namespace qm {
namespace {

bool validInUse(const auto& record) { return inUse(record.Valid); }
bool dtmfInUse(const DTMFCodeEntry& entry) { return entry.Length > 0; }

// Index of the record at index when it is in use, else of the first in use,
// else none.
template <class Records, class InUse>
int usedOrFirstUsed(const Records& records, int index, InUse used, int none)
{
    // The bounds test runs first, so records[index] is read only inside the list. An index outside
    // the list falls through to the search for the first record in use.
    if (index >= 0 && static_cast<std::size_t>(index) < records.size() && used(records[index]))
        return index;
    auto first = std::find_if(records.begin(), records.end(), used);
    return first == records.end() ? none : static_cast<int>(first - records.begin());
}

// n when record n - 1 exists and is in use, else 0.
template <class Records, class InUse>
int numberIfUsed(const Records& records, int n, InUse used)
{
    // The number is 1-based, so record n - 1 is tested. Example: n 3 returns 3 only when the third
    // record is in use; 0 or a number past the list returns 0.
    return n >= 1 && static_cast<std::size_t>(n) <= records.size() && used(records[n - 1]) ? n : 0;
}

} // namespace

int checkZoneNo(const DataSet& d, int index)
{
    return usedOrFirstUsed(std::span(d.Zones), index, validInUse<ZoneData>, 0);
}

int checkFMChannelNo(const DataSet& d, int index)
{
    // Only the first FmVfo records are searched, so the FM VFO record is never returned, even as
    // the fallback.
    return usedOrFirstUsed(std::span(d.FM).first(FmVfo), index, validInUse<FMData>, 0);
}

int checkDTMFEncodeID(const DataSet& d, int index)
{
    return usedOrFirstUsed(std::span(d.Globe.DTMF.EncInfo), index, dtmfInUse, 0);
}

int check2ToneEncodeID(const DataSet& d, int index)
{
    return usedOrFirstUsed(std::span(d.Globe.Tone2.Inf), index, validInUse<Tone2EncodeEntry>, 0);
}

int check5ToneEncodeID(const DataSet& d, int index)
{
    return usedOrFirstUsed(std::span(d.Globe.Tone5.Info), index, validInUse<Tone5EncodeEntry>, 0);
}

int checkScanListNo(const DataSet& d, int index)
{
    // Unlike the other checks, this one has no fallback to the first list in use: any miss gives
    // 255.
    const bool used = index >= 0 && index < ScanListCount && inUse(d.ScanLists[index].Valid);
    return used ? index : 255;
}

int checkGCallNo(const DataSet& d, int number)
{
    return numberIfUsed(std::span(d.GroupLists), number, validInUse<GCallData>);
}

int getFirstUsed2ToneDecode(const DataSet& d)
{
    // Starting from -1 forces the search. The none value (-1) plus one yields 0, and a found index
    // i yields its number, i + 1.
    return usedOrFirstUsed(std::span(d.Tone2Decode), -1, validInUse<Tone2_DecodeData>, -1) + 1;
}

int findValidChannel(const DataSet& d, int index, int kind)
{
    auto fits = [kind](const ChannelData& ch) { return inUse(ch.Valid) && (kind < 0 || (ch.Type & 1) == kind); };
    // With kind 0 or 1, a channel must also have that type bit to qualify. The fallback is 0 even
    // when channel 0 is not in use.
    return usedOrFirstUsed(std::span(d.Channels).first(ChannelRows), index, fits, 0);
}

int findFirstUsedContact(const DataSet& d)
{
    // -1 as the index always forces the search, so the result is the first contact in use or -1.
    return usedOrFirstUsed(std::span(d.Contacts), -1, validInUse<ContactData>, -1);
}

int findFirstUsedRadioID(const DataSet& d)
{
    return usedOrFirstUsed(std::span(d.RadioIDs), -1, validInUse<PersonData>, -1);
}

int countUsedContacts(const DataSet& d) { return countInUse(d.Contacts); }
int countUsedRadioIDs(const DataSet& d) { return countInUse(d.RadioIDs); }

int getValidDTMF(const DataSet& d, int n) { return numberIfUsed(std::span(d.Globe.DTMF.EncInfo), n, dtmfInUse); }

int getValid2Tone(const DataSet& d, int n)
{
    return numberIfUsed(std::span(d.Globe.Tone2.Inf), n, validInUse<Tone2EncodeEntry>);
}

int getValid5Tone(const DataSet& d, int n)
{
    return numberIfUsed(std::span(d.Globe.Tone5.Info), n, validInUse<Tone5EncodeEntry>);
}

} // namespace qm
