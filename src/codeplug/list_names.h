#pragma once
// The name field of every named list, for the code that compares names
// within a list (uniqueness checks, default names).

#include "codeplug/data_set.h"
#include "codeplug/list_type.h"

#include <string_view>

namespace qm {

// Calls f(records, &Record::NameField) for the list type's records; false,
// without calling f, for a list type that has no names.
template <class Set, class F>
bool withListNames(Set& d, int listType, F&& f)
{
    switch (listType) {
    case LtChannels: f(d.Channels, &ChannelData::Name); return true;
    case LtRadioIds: f(d.RadioIDs, &PersonData::Name); return true;
    case LtZones: f(d.Zones, &ZoneData::ZoneName); return true;
    case LtScanLists: f(d.ScanLists, &ScanData::Name); return true;
    case LtAddressBook: f(d.AddressBook, &CBData::CBName); return true;
    case LtContacts: f(d.Contacts, &ContactData::Name); return true;
    case LtRoamZones: f(d.RoamZones, &RomaZoneData::Name); return true;
    case LtGroupLists: f(d.GroupLists, &GCallData::G_Name); return true;
    case LtRxContacts: f(d.RxContacts, &ContactData::Name); return true;
    case LtRoamChannels: f(d.RoamChannels, &Wander_CHData::WCName); return true;
    default: return false;
    }
}

// True when an in-use record of the list other than index carries the name
// (both cleaned, compared exactly); false for lists without names.
bool isNameTaken(const DataSet& d, int listType, std::u16string_view name, int index);

} // namespace qm
