#pragma once
// The record that a row of a list type stands for, whatever its kind: for
// code that treats every list alike (the record editors' frame, the list
// edit menu).

#include "codeplug/data_set.h"
#include "codeplug/list_type.h"

#include <algorithm>
#include <type_traits>

namespace qm {

// A list record with an in-use field (Valid); keys, code pairs, position
// zones and repeater offsets have none.
template <class R>
concept HasInUseField = requires(R r) { r.Valid; };

// The record index of a 1-based grid row; the received contacts count
// their rows within the page shown.
inline int recordIndexOfRow(int listType, int row, int rxContactPage)
{
    if (listType != LtRxContacts)
        return row - 1;
    return std::clamp(rxContactPage, 0, RxContactCount / RxContactPageRows - 1) * RxContactPageRows + row - 1;
}

// Calls f(record) with the record at index of the list type; false, without
// calling f, for list type 14 and for an index outside the list.
template <class Set, class F>
bool withListRecord(Set& d, int listType, int index, F&& f)
{
    auto at = [&](auto& list) {
        if (index < 0 || static_cast<std::size_t>(index) >= list.size())
            return false;
        f(list[static_cast<std::size_t>(index)]);
        return true;
    };
    switch (listType) {
    case LtChannels: return at(d.Channels);
    case LtRadioIds: return at(d.RadioIDs);
    case LtZones: return at(d.Zones);
    case LtScanLists: return at(d.ScanLists);
    case LtAddressBook: return at(d.AddressBook);
    case LtContacts: return at(d.Contacts);
    case LtRoamZones: return at(d.RoamZones);
    case LtPositionZones: return at(d.PositionZones);
    case LtArc4Keys: return at(d.Arc4Keys);
    case LtSms1:
    case LtSms2:
    case LtSms3:
    case LtSms4: return at(d.Sms[static_cast<std::size_t>(listType - LtSms1)]);
    case LtFmChannels: return at(d.FM);
    case LtGroupLists: return at(d.GroupLists);
    case LtAesKeys: return at(d.AesKeys);
    case LtRxContacts: return at(d.RxContacts);
    case LtAutoRepOffsets: return at(d.AutoRepFreqs);
    case LtRoamChannels: return at(d.RoamChannels);
    case LtCodePairs: return at(d.CodePairs);
    default: return false;
    }
}

// The record's in-use field is above 0; false for records without one.
inline bool isListRecordInUse(const DataSet& d, int listType, int index)
{
    bool used = false;
    withListRecord(d, listType, index, [&](const auto& r) {
        if constexpr (HasInUseField<std::remove_cvref_t<decltype(r)>>)
            used = inUse(r.Valid);
    });
    return used;
}

} // namespace qm
