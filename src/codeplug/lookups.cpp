/*
 * Converts references stored in records into the names the user sees and back, and builds the
 * editors' choice lists and member lists. Index lookups go through usedRecord, which checks bounds
 * and in-use status, so every fallback is decided there. Name searches go through firstNamed.
 * Choice lists are built with usedNames or usedNumbers, and withFirst puts a none entry in front.
 * The member-list builders share usedMemberChannels and channelsBesides, so a channel never shows
 * both as a member and as available. Nothing here writes to the data set.
 */
#include "codeplug/lookups.h"

#include "codeplug/band_table.h"
#include "codeplug/digit_text.h"
#include "platform/number_text.h"

#include <algorithm>

namespace qm {
namespace {

constexpr auto NoneText = langKey(20089);
constexpr auto CallTypeTexts = langKeyList(20550, 3);

// The record at index when the index is inside the list and the record is
// in use; nullptr otherwise.
template <class Record, std::size_t N>
const Record* usedRecord(const std::array<Record, N>& list, long index)
{
    // A negative index or one at or past N gives nullptr before any element is read.
    if (index < 0 || static_cast<std::size_t>(index) >= N || !inUse(list[index].Valid))
        return nullptr;
    return &list[index];
}

// Index of the first in-use record whose cleaned name field equals name;
// -1 when none.
template <class Record, std::size_t N, class Field>
int firstNamed(const std::array<Record, N>& list, Field Record::*field, std::u16string_view name)
{
    // The name is compared as given. The callers clean it beforehand, except the by-name
    // showCblZoneChannel.
    for (std::size_t i = 0; i < N; ++i) {
        if (inUse(list[i].Valid) && rtrimNullView((list[i].*field).raw()) == name)
            return static_cast<int>(i);
    }
    return -1;
}

template <class Record, std::size_t N, class Field>
std::vector<std::u16string> usedNames(const std::array<Record, N>& list, Field Record::*field)
{
    // There is one entry per in-use record, in index order, so a position in the result is not a
    // record index.
    std::vector<std::u16string> names;
    for (const Record& r : list) {
        if (inUse(r.Valid))
            names.push_back((r.*field).text());
    }
    return names;
}

std::vector<std::u16string> withFirst(std::u16string first, std::vector<std::u16string> rest)
{
    rest.insert(rest.begin(), std::move(first));
    return rest;
}

// The numbers 1..n of the entries for which used(i) holds (i 0-based).
template <class Used>
std::vector<std::u16string> usedNumbers(int n, Used used)
{
    // The numbers are 1-based. For example, with entries 0 and 2 in use the result is "1", "3".
    std::vector<std::u16string> numbers;
    for (int i = 0; i < n; ++i) {
        if (used(i))
            numbers.push_back(numToText(i + 1));
    }
    return numbers;
}

// The row number is the channel index plus 1.
ListRow channelRow(const DataSet& d, int index) { return ListRow::of(index + 1, d.Channels[index].Name.text()); }

bool usedChannelAt(const DataSet& d, long index) { return usedRecord(d.Channels, index) != nullptr; }

// The in-use members among the first count entries of indexes (count held
// to the array), in position order. Only channels 1..4000 are members:
// an index beyond them (damaged data) names nothing.
std::vector<int> usedMemberChannels(const DataSet& d, int count, std::span<const std::int16_t> indexes)
{
    std::vector<int> members;
    // A negative count gives no members, and a count larger than the array is cut down to the
    // array size.
    const int n = std::clamp(count, 0, static_cast<int>(indexes.size()));
    for (int k = 0; k < n; ++k) {
        // Only indexes below ChannelRows count, which keeps out the VFO entries. A negative index
        // is rejected by usedRecord.
        if (indexes[k] < ChannelRows && usedChannelAt(d, indexes[k]))
            members.push_back(indexes[k]);
    }
    return members;
}

// The in-use channels 1..4000 that are not among the members.
std::vector<ListRow> channelsBesides(const DataSet& d, const std::vector<int>& members)
{
    std::vector<bool> isMember(ChannelRows, false);
    for (int m : members) {
        // The guard keeps the flag array in bounds for any caller's member list.
        if (m < ChannelRows)
            isMember[m] = true;
    }
    std::vector<ListRow> rows;
    for (int i = 0; i < ChannelRows; ++i) {
        if (inUse(d.Channels[i].Valid) && !isMember[i])
            rows.push_back(channelRow(d, i));
    }
    return rows;
}

} // namespace

std::u16string getChannelName(const DataSet& d, long index, std::u16string_view defaultText)
{
    const ChannelData* ch = usedRecord(d.Channels, index);
    return ch ? ch->Name.text() : std::u16string(defaultText);
}

std::u16string getScanChSelText(const DataSet& d, const LangTexts& texts, int selection,
                                std::u16string_view defaultText)
{
    // Selections 0 and 1 are fixed texts. Channels start at 2, so for example selection 5 gives
    // channel index 3. The cast to long comes before the subtraction.
    if (selection == 0)
        return texts.text(langKey(2430));
    if (selection == 1)
        return texts.text(langKey(10320));
    return getChannelName(d, static_cast<long>(selection) - 2, defaultText);
}

double getChannelRxFre(const DataSet& d, long index)
{
    const ChannelData* ch = usedRecord(d.Channels, index);
    return ch ? ch->RX_Fre : -1;
}

std::u16string getChannelRxFreText(const DataSet& d, long index)
{
    double f = getChannelRxFre(d, index);
    // A frequency of 0 gives empty text as well, not only a missing channel.
    return f > 0 ? formatFixed(f, 5) : std::u16string{};
}

double getChannelTxFre(const DataSet& d, long index)
{
    const ChannelData* ch = usedRecord(d.Channels, index);
    if (!ch)
        return -1;
    // The shown five-decimal value, as the channel editor shows it.
    return parseDecimal(formatFixed(txFrequency(*ch), 5)).value_or(-1);
}

std::u16string getChannelTxFreText(const DataSet& d, long index)
{
    double f = getChannelTxFre(d, index);
    return f > 0 ? formatFixed(f, 5) : std::u16string{};
}

std::u16string getZoneName(const DataSet& d, long index)
{
    const ZoneData* zone = usedRecord(d.Zones, index);
    return zone ? zone->ZoneName.text() : std::u16string{};
}

int findZoneByName(const DataSet& d, std::u16string_view name, int defaultIndex)
{
    // Returns the zone index of the first match, or defaultIndex.
    int found = firstNamed(d.Zones, &ZoneData::ZoneName, rtrimNullView(name));
    return found >= 0 ? found : defaultIndex;
}

std::u16string getScanListName(const DataSet& d, const LangTexts& texts, long index)
{
    const ScanData* scan = usedRecord(d.ScanLists, index);
    return scan ? scan->Name.text() : texts.text(NoneText);
}

int findScanListByName(const DataSet& d, std::u16string_view name, int defaultIndex)
{
    int found = firstNamed(d.ScanLists, &ScanData::Name, rtrimNullView(name));
    return found >= 0 ? found : defaultIndex;
}

std::u16string getGCallName(const DataSet& d, const LangTexts& texts, long number)
{
    // The number is 1-based, so 0 becomes index -1 and yields the none text.
    const GCallData* list = usedRecord(d.GroupLists, number - 1);
    return list ? list->G_Name.text() : texts.text(NoneText);
}

int findGCallByName(const DataSet& d, std::u16string_view name, int defaultNumber)
{
    int found = firstNamed(d.GroupLists, &GCallData::G_Name, rtrimNullView(name));
    // The index is turned back into a 1-based number. Only a miss returns defaultNumber unchanged.
    return found >= 0 ? found + 1 : defaultNumber;
}

std::u16string getRadioIDName(const DataSet& d, long index)
{
    const PersonData* id = usedRecord(d.RadioIDs, index);
    return id ? id->Name.text() : std::u16string{};
}

int findRadioIDByName(const DataSet& d, std::u16string_view name, int defaultIndex)
{
    int found = firstNamed(d.RadioIDs, &PersonData::Name, rtrimNullView(name));
    if (found >= 0)
        return found;
    // With no name match, the first in-use radio ID is returned. The default applies only when no
    // radio ID is in use at all.
    auto first = std::find_if(d.RadioIDs.begin(), d.RadioIDs.end(), [](const PersonData& p) { return inUse(p.Valid); });
    return first != d.RadioIDs.end() ? static_cast<int>(first - d.RadioIDs.begin()) : defaultIndex;
}

std::u16string getRomaZoneName(const DataSet& d, std::uint8_t stored, std::u16string_view noneText)
{
    // With a none text the stored value is 1-based, so stored 3 reads zone index 2 and stored 0
    // reads -1, giving the none text. Without a none text, a missing zone gives empty text.
    long index = noneText.empty() ? stored : static_cast<long>(stored) - 1;
    const RomaZoneData* zone = usedRecord(d.RoamZones, index);
    return zone ? zone->Name.text() : std::u16string(noneText);
}

int findRomaZoneByName(const DataSet& d, std::u16string_view name, int base)
{
    std::u16string_view wanted = rtrimNullView(name);
    if (wanted.empty())
        return 0;
    // The search runs backwards, so the last in-use zone with that name wins, and the result is
    // offset by base.
    for (int i = RoamZoneCount - 1; i >= 0; --i) {
        const RomaZoneData& zone = d.RoamZones[i];
        if (inUse(zone.Valid) && rtrimNullView(zone.Name.raw()) == wanted)
            return base + i;
    }
    return 0;
}

std::u16string getWanderCHName(const DataSet& d, long index)
{
    const Wander_CHData* ch = usedRecord(d.RoamChannels, index);
    return ch ? ch->WCName.text() : std::u16string{};
}

std::u16string getContactName(const DataSet& d, long index)
{
    const ContactData* c = usedRecord(d.Contacts, index);
    return c ? c->Name.text() : std::u16string{};
}

std::int32_t getContactID(const DataSet& d, long index)
{
    const ContactData* c = usedRecord(d.Contacts, index);
    return c ? c->Code : -1;
}

int getContactCallType(const DataSet& d, long index)
{
    const ContactData* c = usedRecord(d.Contacts, index);
    return c ? c->Call_Type : -1;
}

std::u16string getCallTypeText(const LangTexts& texts, int callType)
{
    // Call types 0..2 map to three consecutive text keys.
    return callType >= 0 && callType <= 2 ? texts.text(CallTypeTexts.at(callType)) : std::u16string{};
}

std::u16string getContactCallTypeText(const DataSet& d, const LangTexts& texts, long index)
{
    return getCallTypeText(texts, getContactCallType(d, index));
}

int getCallTypeByText(const LangTexts& texts, std::u16string_view text)
{
    std::u16string_view cleaned = rtrimNullView(text);
    // The cleaned text is compared with each call type's text. An unmatched text gives -1.
    for (int type = 0; type <= 2; ++type) {
        if (cleaned == getCallTypeText(texts, type))
            return type;
    }
    return -1;
}

ContactSelector splitContactText(std::u16string_view text)
{
    std::u16string_view cleaned = rtrimNullView(text);
    std::size_t blank = cleaned.find(u' ');
    // Without a blank, a text that parses as a number is the ID with empty rest. Otherwise the ID
    // is -1 and the whole cleaned text is the rest.
    if (blank == std::u16string_view::npos) {
        if (auto id = parseInt32(cleaned))
            return {*id, {}};
        return {-1, std::u16string(cleaned)};
    }
    // With a blank, the part before it is parsed as the ID (-1 if it is not a number) and
    // everything after the first blank is the rest. For example, "1234 abc" gives 1234 and "abc".
    return {parseInt32(cleaned.substr(0, blank)).value_or(-1), std::u16string(cleaned.substr(blank + 1))};
}

ContactIdAndType getContactIDAndType(const LangTexts& texts, std::u16string_view text)
{
    ContactSelector s = splitContactText(text);
    return {s.id, getCallTypeByText(texts, s.rest)};
}

long findContactByText(const DataSet& d, const LangTexts& texts, std::u16string_view text)
{
    ContactIdAndType wanted = getContactIDAndType(texts, text);
    for (long i = 0; i < ContactCount; ++i) {
        const ContactData& c = d.Contacts[i];
        // A contact matches only when both the ID and the call type parsed from the selector
        // match.
        if (inUse(c.Valid) && c.Code == wanted.id && c.Call_Type == wanted.callType)
            return i;
    }
    return -1;
}

long findGCallContactByID(const DataSet& d, std::int32_t id)
{
    for (long i = 0; i < ContactCount; ++i) {
        const ContactData& c = d.Contacts[i];
        // Call type is fixed at 1, so private contacts with the same ID are skipped.
        if (inUse(c.Valid) && c.Code == id && c.Call_Type == 1)
            return i;
    }
    return -1;
}

long findContactByName(const DataSet& d, std::u16string_view name, long defaultIndex, bool useFirst,
                       std::int32_t id, int callType)
{
    std::u16string_view wanted = rtrimNullView(name);
    long first = -1;
    for (long i = 0; i < ContactCount; ++i) {
        const ContactData& c = d.Contacts[i];
        if (!inUse(c.Valid))
            continue;
        // The first in-use contact is noted before the name test, so the useFirst fallback ignores
        // the name.
        if (first < 0)
            first = i;
        if (rtrimNullView(c.Name.raw()) != wanted)
            continue;
        // An id of 0 or less means any ID, and a negative callType means any call type. For
        // example, id 0 and callType -1 return the first contact with that name.
        bool idMatches = id < 1 || c.Code == id;
        if (idMatches && (callType < 0 || c.Call_Type == callType))
            return i;
    }
    return useFirst && first >= 0 ? first : defaultIndex;
}

std::u16string getKeyNameText(const LangTexts& texts, std::int32_t keyCode)
{
    static constexpr auto OwnKeys = langKeyList(30069, 6);
    if (keyCode >= 1 && keyCode <= 6)
        return texts.text(OwnKeys.at(keyCode - 1));
    std::u16string suffix;
    // Codes 7..16 append the digits 0..9 to one shared prefix text. For example, code 12 appends
    // "5".
    if (keyCode >= 7 && keyCode <= 16)
        suffix = numToText(keyCode - 7);
    else if (keyCode == 17)
        suffix = u"*";
    else if (keyCode == 18)
        suffix = u"#";
    else
        return {};
    return texts.text(langKey(30304)) + suffix;
}

std::vector<std::u16string> showCblZone(const DataSet& d) { return usedNames(d.Zones, &ZoneData::ZoneName); }

std::vector<std::u16string> showCblScanList(const DataSet& d, const LangTexts& texts)
{
    return withFirst(texts.text(NoneText), usedNames(d.ScanLists, &ScanData::Name));
}

std::vector<std::u16string> showCblGCall(const DataSet& d, const LangTexts& texts)
{
    std::vector<std::u16string> names{texts.text(NoneText)};
    for (const GCallData& list : d.GroupLists) {
        // Unlike the scan list choices, a group list without members is left out even when it is
        // in use.
        if (inUse(list.Valid) && list.G_Count > 0)
            names.push_back(list.G_Name.text());
    }
    return names;
}

std::vector<std::u16string> showCblRadioID(const DataSet& d) { return usedNames(d.RadioIDs, &PersonData::Name); }

std::vector<std::u16string> showCblRomaZone(const DataSet& d, std::u16string_view firstText)
{
    std::vector<std::u16string> names = usedNames(d.RoamZones, &RomaZoneData::Name);
    return firstText.empty() ? names : withFirst(std::u16string(firstText), std::move(names));
}

std::vector<std::u16string> showCblFM(const DataSet& d)
{
    // Only the first FmCount - 1 records are scanned, so the last FM record never appears.
    return usedNumbers(FmCount - 1, [&](int i) { return inUse(d.FM[i].Valid); });
}

std::vector<std::u16string> showCblDTMFID(const DataSet& d)
{
    const auto& ids = d.Globe.DTMF.EncInfo;
    // A DTMF ID counts as used when its Length is above 0, because these entries have no Valid
    // field.
    return usedNumbers(static_cast<int>(ids.size()), [&](int i) { return ids[i].Length > 0; });
}

std::vector<std::u16string> showCbl2ToneID(const DataSet& d)
{
    const auto& entries = d.Globe.Tone2.Inf;
    return usedNumbers(static_cast<int>(entries.size()), [&](int i) { return inUse(entries[i].Valid); });
}

std::vector<std::u16string> showCbl5ToneID(const DataSet& d)
{
    const auto& entries = d.Globe.Tone5.Info;
    return usedNumbers(static_cast<int>(entries.size()), [&](int i) { return inUse(entries[i].Valid); });
}

std::vector<ComboPair> showCblZoneChannel(const DataSet& d, std::u16string_view zoneName)
{
    // The zone name is passed uncleaned. If no zone matches, firstNamed gives -1 and the result is
    // the "VFO" row alone.
    return showCblZoneChannel(d, firstNamed(d.Zones, &ZoneData::ZoneName, zoneName));
}

std::vector<ComboPair> showCblZoneChannel(const DataSet& d, long zoneIndex)
{
    std::vector<ComboPair> rows{{u"VFO", 0}};
    const ZoneData* found = usedRecord(d.Zones, zoneIndex);
    if (!found)
        return rows;
    const ZoneData& zone = *found;
    // The member count is clamped to 0..MaxMembers, so a damaged CHs cannot read past CH_Index.
    const int n = std::clamp<int>(zone.CHs, 0, ZoneData::MaxMembers);
    for (int k = 0; k < n; ++k) {
        if (const ChannelData* ch = usedRecord(d.Channels, zone.CH_Index[k]))
            rows.push_back({ch->Name.text(), k + 1});
    }
    return rows;
}

std::vector<ComboPair> showCblChannel(const DataSet& d, int typeBit, std::u16string_view firstText, bool withVfo)
{
    std::vector<ComboPair> rows;
    if (!firstText.empty())
        rows.push_back({std::u16string(firstText), 0});
    const std::size_t firstChannel = rows.size();
    // With withVfo the scan runs up to ChannelCount, which takes in the two VFO entries after
    // channel 4000.
    const int last = withVfo ? ChannelCount : ChannelRows;
    for (int i = 0; i < last; ++i) {
        const ChannelData& ch = d.Channels[i];
        // A typeBit of 0 or 1 filters on bit 0 of Type, and a negative typeBit accepts every type.
        if (inUse(ch.Valid) && (typeBit < 0 || (ch.Type & 1) == typeBit))
            rows.push_back({ch.Name.text(), ch.ID});
    }
    // Sorting starts after the firstText row, so that row stays first. The stable sort keeps index
    // order among equal IDs.
    std::stable_sort(rows.begin() + firstChannel, rows.end(),
                     [](const ComboPair& a, const ComboPair& b) { return a.number < b.number; });
    return rows;
}

// Passing no members gives every in-use channel 1..4000.
std::vector<ListRow> showChannelList(const DataSet& d) { return channelsBesides(d, {}); }

std::vector<ListRow> showRoamChannelList(const DataSet& d)
{
    std::vector<ListRow> rows;
    for (int i = 0; i < RoamChannelCount; ++i) {
        if (inUse(d.RoamChannels[i].Valid))
            rows.push_back(ListRow::of(i + 1, d.RoamChannels[i].WCName.text()));
    }
    return rows;
}

std::vector<ListRow> showAvailChannelList(const DataSet& d, const std::vector<ListRow>& members)
{
    ListViewRows memberView{members, -1};
    std::vector<ListRow> rows;
    for (int i = 0; i < ChannelRows; ++i) {
        if (!inUse(d.Channels[i].Valid))
            continue;
        ListRow row = channelRow(d, i);
        // A channel is offered only when isNotInListView finds neither its name nor its text among
        // the member rows.
        if (isNotInListView(memberView, row.name, row.text))
            rows.push_back(std::move(row));
    }
    return rows;
}

MemberLists showScanMemberList(const DataSet& d, const ScanData& scan)
{
    MemberLists lists;
    std::vector<int> members;
    // Repeated indexes are listed once, at their first position. For example, indexes {3, 3, 7}
    // give members 3 and 7.
    std::vector<bool> listed(ChannelCount, false);
    for (int m : usedMemberChannels(d, scan.CHs, scan.CH_Index)) {
        if (!listed[m]) {
            lists.members.push_back(channelRow(d, m));
            members.push_back(m);
            listed[m] = true;
        }
    }
    // A member row names exactly its own channel, so the available channels
    // are the ones besides the members.
    lists.available = channelsBesides(d, members);
    return lists;
}

MemberLists showZoneMemberList(const DataSet& d, const ZoneData& zone)
{
    // Unlike the scan list, a zone keeps repeated members, one row per position.
    std::vector<int> members = usedMemberChannels(d, zone.CHs, zone.CH_Index);
    MemberLists lists;
    lists.available = channelsBesides(d, members);
    for (int m : members)
        lists.members.push_back(channelRow(d, m));
    return lists;
}

MemberLists showRoamZoneMemberList(const DataSet& d, int count, std::span<const std::int16_t> indexes)
{
    MemberLists lists;
    // The count is clamped to the span as in usedMemberChannels, and out-of-range indexes are not
    // marked.
    const int n = std::clamp(count, 0, static_cast<int>(indexes.size()));
    std::vector<bool> isMember(RoamChannelCount, false);
    for (int k = 0; k < n; ++k) {
        if (indexes[k] >= 0 && indexes[k] < RoamChannelCount)
            isMember[indexes[k]] = true;
    }
    for (ListRow& row : showRoamChannelList(d)) {
        // showRoamChannelList numbers rows as index + 1, so number - 1 recovers the index.
        if (!isMember[row.number - 1])
            lists.available.push_back(std::move(row));
    }
    for (int k = 0; k < n; ++k) {
        // Members keep their position order, including repeats. Out-of-range or unused roaming
        // channels are dropped.
        if (const Wander_CHData* ch = usedRecord(d.RoamChannels, indexes[k]))
            lists.members.push_back(ListRow::of(indexes[k] + 1, ch->WCName.text()));
    }
    return lists;
}

} // namespace qm
