/*
 * Builds hash lookups from a key to a record index over one DataSet, filled entirely in the
 * constructors. IndexKey joins a cleaned name and further parts with NUL separators.
 * FirstIndex::add keeps the first record per key, and put keeps the last. The lookups clean the
 * asked name the same way through asked(). The indexes do not follow later changes to the data
 * set, so they must be built after the lists they search are final.
 */
#include "csv/relink/list_indexes.h"

#include "codeplug/fixed_text.h"
#include "codeplug/grid_cells.h"
#include "platform/number_text.h"

namespace qm::csv {
namespace {

// Walks the array in index order and indexes only records in use. add ignores later records with
// the same key.
template <class Record, std::size_t N, class Field>
void indexNames(FirstIndex& index, const std::array<Record, N>& list, Field Record::*field)
{
    index.reserve(N);
    for (std::size_t i = 0; i < N; ++i) {
        if (inUse(list[i].Valid))
            index.add(IndexKey(rtrimNullView((list[i].*field).raw())), static_cast<int>(i));
    }
}

IndexKey nameFre(IndexKey key, std::u16string_view rx, std::u16string_view tx)
{
    key.with(rx).with(tx);
    return key;
}

// The key of a name a caller gives: cleaned as the stored names are.
IndexKey asked(std::u16string_view name) { return IndexKey(rtrimNullView(name)); }

} // namespace

IndexKey& IndexKey::with(std::u16string_view part)
{
    // The NUL before each part keeps keys distinct: "AB" plus "C" differs from "A" plus "BC".
    // Numbers are appended as decimal text.
    text_ += u'\0';
    text_ += part;
    return *this;
}

IndexKey& IndexKey::with(std::int64_t number) { return with(decimalText(number)); }

int FirstIndex::find(const IndexKey& key) const
{
    auto it = map_.find(key.text());
    return it == map_.end() ? -1 : it->second;
}

ChannelIndex::ChannelIndex(const DataSet& d)
{
    for (FirstIndex* index : {&names_, &digitalNames_, &withFre_, &digitalWithFre_})
        index->reserve(ChannelCount);
    for (int i = 0; i < ChannelCount; ++i) {
        const ChannelData& ch = d.Channels[i];
        if (!inUse(ch.Valid))
            continue;
        const std::u16string_view name = rtrimNullView(ch.Name.raw());
        const IndexKey byName(name);
        // The stored transmit text is computed from the receive frequency, direction and offset.
        // Lookups format the given tx directly, so callers must pass the actual transmit
        // frequency.
        const IndexKey byFre = nameFre(byName, getFreText5(ch.RX_Fre), getTxFreText(ch.RX_Fre, ch.Dup, ch.Offset_Fre));
        names_.add(byName, i);
        withFre_.add(byFre, i);
        // first_ is the lowest channel in use; firstDigital_ is the lowest digital channel in use.
        if (first_ < 0)
            first_ = i;
        if (ch.isDigital()) {
            digitalNames_.add(byName, i);
            digitalWithFre_.add(byFre, i);
            if (firstDigital_ < 0)
                firstDigital_ = i;
        }
    }
}

int ChannelIndex::byName(std::u16string_view name) const { return names_.find(asked(name)); }

int ChannelIndex::byNameFre(std::u16string_view name, double rx, double tx) const
{
    return withFre_.find(nameFre(asked(name), getFreText5(rx), getFreText5(tx)));
}

int ChannelIndex::orFirst(const FirstIndex& all, const FirstIndex& digital, const IndexKey& key, int defaultIndex,
                          int type) const
{
    // Type bit 0 is 0 or 1: a type above 1 lets no channel take part.
    if (type > 1)
        return defaultIndex;
    // Types 1 search only digital channels. Type 0 or any negative type searches all channels.
    const bool digitalOnly = type == 1;
    int found = (digitalOnly ? digital : all).find(key);
    // Without a match, falls back to the first channel taking part. For example, type 1 with no
    // digital name match gives firstDigital_, or the default when there is no digital channel.
    if (found < 0)
        found = digitalOnly ? firstDigital_ : first_;
    return found >= 0 ? found : defaultIndex;
}

int ChannelIndex::orFirstByName(std::u16string_view name, int defaultIndex, int type) const
{
    return orFirst(names_, digitalNames_, asked(name), defaultIndex, type);
}

int ChannelIndex::orFirstByNameFre(std::u16string_view name, double rx, double tx, int defaultIndex, int type) const
{
    return orFirst(withFre_, digitalWithFre_, nameFre(asked(name), getFreText5(rx), getFreText5(tx)), defaultIndex, type);
}

ContactIndex::ContactIndex(const DataSet& d)
{
    for (FirstIndex* index : {&names_, &withType_, &withId_, &withIdType_})
        index->reserve(ContactCount);
    for (int i = 0; i < ContactCount; ++i) {
        const ContactData& c = d.Contacts[i];
        if (!inUse(c.Valid))
            continue;
        // first_ is the lowest contact in use, whatever its call type.
        if (first_ < 0)
            first_ = i;
        const std::u16string_view name = rtrimNullView(c.Name.raw());
        names_.add(IndexKey(name), i);
        // Contacts are indexed under four keys, with Code and Call_Type appended as decimal parts
        // in the order byName builds its keys.
        withType_.add(IndexKey(name).with(c.Call_Type), i);
        withId_.add(IndexKey(name).with(c.Code), i);
        withIdType_.add(IndexKey(name).with(c.Code).with(c.Call_Type), i);
    }
}

long ContactIndex::byName(std::u16string_view name, long defaultIndex, bool useFirst, std::int32_t id,
                          int callType) const
{
    IndexKey key = asked(name);
    const FirstIndex* index = &names_;
    // The ID and the call type each narrow the search. For example, id 0 with callType 1 uses
    // withType_ with the key name, then "1". id 7 with callType -1 uses withId_.
    if (id >= 1) {
        key.with(id);
        index = &withId_;
    }
    if (callType >= 0) {
        key.with(callType);
        index = id >= 1 ? &withIdType_ : &withType_;
    }
    int found = index->find(key);
    if (found >= 0)
        return found;
    // Falls back to first_ only when useFirst is set and a contact is in use.
    return useFirst && first_ >= 0 ? first_ : defaultIndex;
}

int ContactIndex::groupByName(std::u16string_view name) const { return withType_.find(asked(name).with(1)); }

int ContactIndex::groupByNameId(std::u16string_view name, std::int32_t id) const
{
    return withIdType_.find(asked(name).with(id).with(1));
}

NamedListIndex::NamedListIndex(const DataSet& d)
{
    indexNames(radioIds_, d.RadioIDs, &PersonData::Name);
    indexNames(scanLists_, d.ScanLists, &ScanData::Name);
    indexNames(groupLists_, d.GroupLists, &GCallData::G_Name);
    indexNames(roamChannels_, d.RoamChannels, &Wander_CHData::WCName);
    for (int i = 0; i < RoamZoneCount; ++i) {
        if (inUse(d.RoamZones[i].Valid))
            roamZones_.put(IndexKey(rtrimNullView(d.RoamZones[i].Name.raw())), i);
    }
    // The loop stops at the first radio ID in use.
    for (int i = 0; i < RadioIdCount && firstRadioId_ < 0; ++i) {
        if (inUse(d.RadioIDs[i].Valid))
            firstRadioId_ = i;
    }
}

int NamedListIndex::radioIdByName(std::u16string_view name, int defaultIndex) const
{
    int found = radioIds_.find(asked(name));
    if (found < 0)
        found = firstRadioId_;
    return found >= 0 ? found : defaultIndex;
}

int NamedListIndex::scanListByName(std::u16string_view name, int defaultIndex) const
{
    int found = scanLists_.find(asked(name));
    return found >= 0 ? found : defaultIndex;
}

int NamedListIndex::groupListByName(std::u16string_view name, int defaultNumber) const
{
    int found = groupLists_.find(asked(name));
    // Returns a 1-based number, so index 0 gives 1.
    return found >= 0 ? found + 1 : defaultNumber;
}

int NamedListIndex::roamZoneByName(std::u16string_view name, int base) const
{
    const IndexKey key = asked(name);
    // An empty name gives 0 without a lookup, even when a zone's name is empty.
    if (key.text().empty())
        return 0;
    int found = roamZones_.find(key);
    // base is added to the index. The re-link passes 1, so zone index 0 gives 1 and 0 stays free
    // for none.
    return found >= 0 ? base + found : 0;
}

int NamedListIndex::roamChannelByName(std::u16string_view name) const
{
    return roamChannels_.find(asked(name));
}

} // namespace qm::csv
