/*
 * Sets up, clears and gives access to the reference records of an import. The member arrays start
 * at -1 through the constructors, and clear relies on this when it resets records to
 * value-initialised ones. slot and members hand out pointers and spans into a record, so writes
 * through them land directly in the vectors.
 */
#include "csv/import_refs.h"

#include <algorithm>

namespace qm::csv {

ZoneImportRefs::ZoneImportRefs()
{
    MemberRx.fill(-1);
    MemberTx.fill(-1);
}

ScanImportRefs::ScanImportRefs()
{
    MemberRx.fill(-1);
    MemberTx.fill(-1);
}

GCallImportRefs::GCallImportRefs() { MemberIds.fill(-1); }

void ImportRefs::clear(int kind)
{
    // value_type{} runs the constructors above or the default member initialisers, so texts become
    // empty and numbers -1; MemberRx, for example, is all -1 again.
    auto reset = [](auto& records) { std::fill(records.begin(), records.end(), typename std::decay_t<decltype(records)>::value_type{}); };
    switch (kind) {
    case KindChannels: reset(channels); break;
    case KindZones: reset(zones); break;
    case KindScanLists: reset(scanLists); break;
    case KindRxGroupLists: reset(groupLists); break;
    case KindOneTouchKeys: reset(keys); break;
    case KindRoamingZones: reset(roamZones); break;
    // Kinds without reference records, and unknown kinds, leave everything untouched.
    default: break;
    }
}

ImportRefs::Slot ImportRefs::slot(RefField field, int index)
{
    // at() checks the index, so an index outside the list throws std::out_of_range instead of
    // writing past the vector.
    auto i = static_cast<std::size_t>(index);
    switch (field) {
    case RefField::ContactName: return &channels.at(i).PendingContactName;
    case RefField::ContactCallType: return &channels.at(i).PendingContactCallType;
    case RefField::ContactId: return &channels.at(i).PendingContactId;
    case RefField::RadioIdName: return &channels.at(i).PendingRadioIdName;
    case RefField::ScanListName: return &channels.at(i).PendingScanListName;
    case RefField::GroupListName: return &channels.at(i).PendingGroupListName;
    case RefField::RoamZoneName: return &channels.at(i).PendingRoamZoneName;
    case RefField::ChannelA: return &zones.at(i).ChannelA;
    case RefField::ChannelB: return &zones.at(i).ChannelB;
    case RefField::ChannelARx: return &zones.at(i).ChannelARx;
    case RefField::ChannelBRx: return &zones.at(i).ChannelBRx;
    case RefField::ChannelATx: return &zones.at(i).ChannelATx;
    case RefField::ChannelBTx: return &zones.at(i).ChannelBTx;
    case RefField::PriorityCh1: return &scanLists.at(i).PriorityCh1;
    case RefField::PriorityCh2: return &scanLists.at(i).PriorityCh2;
    case RefField::PriorityCh1Rx: return &scanLists.at(i).PriorityCh1Rx;
    case RefField::PriorityCh2Rx: return &scanLists.at(i).PriorityCh2Rx;
    case RefField::PriorityCh1Tx: return &scanLists.at(i).PriorityCh1Tx;
    case RefField::PriorityCh2Tx: return &scanLists.at(i).PriorityCh2Tx;
    case RefField::TargetName: return &keys.at(i).TargetName;
    case RefField::TargetCallType: return &keys.at(i).CallType;
    case RefField::TargetContactId: return &keys.at(i).ContactId;
    }
    // Reached only for a RefField value outside the listed cases; the caller then gets a null text
    // pointer.
    return static_cast<std::u16string*>(nullptr);
}

ImportRefs::Members ImportRefs::members(int kind, int index)
{
    auto i = static_cast<std::size_t>(index);
    switch (kind) {
    // Zones and scan lists keep names and frequencies per member but no IDs. Group lists keep
    // names and IDs, and roaming zones keep names only.
    case KindZones: {
        ZoneImportRefs& z = zones.at(i);
        return {z.MemberNames, z.MemberRx, z.MemberTx, {}};
    }
    case KindScanLists: {
        ScanImportRefs& s = scanLists.at(i);
        return {s.MemberNames, s.MemberRx, s.MemberTx, {}};
    }
    case KindRxGroupLists: {
        GCallImportRefs& g = groupLists.at(i);
        return {g.MemberNames, {}, {}, g.MemberIds};
    }
    case KindRoamingZones: return {roamZones.at(i).MemberNames, {}, {}, {}};
    // Any other kind gets four empty spans.
    default: return {};
    }
}

} // namespace qm::csv
