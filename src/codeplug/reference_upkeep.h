#pragma once
// Upkeep of the references between lists. After a record was written,
// deleted, cut, pasted, exchanged with another or read from the radio, these
// bring every reference to it back to a record that exists: a reference that
// still names a record in use stays, any other gets the fallback of its
// field (reference_checks.h). The record that changed already holds its new
// contents; callers pass the values it held before.
//
// They show nothing. Where a list grid shows data that an upkeep changed,
// the upkeep returns that grid in its GridRefills and the caller refills it.
// References outside their list count as naming a record not in use; no
// upkeep reads outside a list.
//
// Record numbers (chNo, idNo, contactNo) are 1-based rows; indexes 0-based.

#include "codeplug/data_set.h"
#include "codeplug/grid_refills.h"

#include <array>
#include <cstdint>
#include <span>

namespace qm {

// The alert's analog and digital channels: each stays while it names a
// channel 1..4000 in use of its kind (analog, digital), else it becomes the
// first such channel, else 0.
void checkAlertChannels(DataSet& d);

// A channel was stored, pasted, cut or deleted: the alert's analog and
// digital channels are checked always; when the in-use state changed, a
// channel 1..4000 no longer in use leaves every zone and scan list (a zone's
// current channels move to its first members), and the scan lists' priority
// channels are checked (zone grid refilled).
GridRefills updateChannelChange(DataSet& d, int chNo, int oldInUse);

// The upkeep of channels taken out of use together, with the result that
// updateChannelChange of each, in ascending order, would give. `removed`
// holds the 0-based indexes (0..3999, ascending) of the channels whose
// in-use field changed and that are no longer in use; the alert is checked
// even when it is empty.
GridRefills updateChannelsRemoved(DataSet& d, std::span<const int> removed);

// A radio ID changed its in-use state: channels naming a deleted one get the
// first radio ID in use (none left: they keep it); the first radio ID added
// is given to every channel in use (channel grid refilled).
GridRefills updateRadioIDChange(DataSet& d, int idNo, int oldInUse);

// A digital contact was stored, pasted, cut or deleted. A group call contact
// (call type 1) that is gone or changed its call type leaves every receive
// group list; one-touch keys follow the contact's call type or lose a contact
// that is gone; channels naming a deleted contact get the first contact in
// use, and the first contact added is given to every channel in use.
GridRefills updateContactChange(DataSet& d, int contactNo, int oldInUse, int oldCallType);
// The one-touch key call kind of a contact's call type, less 1: group call
// 0, all call 2, any other 1.
int callTypeToOneKeyType(int callType);

// While a radio read is decoded: the references that still carry the
// radio's contact number radioIndex (a channel's PendingContactRef, a
// one-touch key's CallList, receive group list members) name contact
// newIndex. A channel's pending reference is resolved once.
void updateContactRef(DataSet& d, int radioIndex, int newIndex);
// The same for a whole decode at once: newIndexOf[radioIndex] is the new
// index of the radio's contact radioIndex, or -1 when it has none. Every
// reference moves at most once, whatever the map holds.
void updateContactRefs(DataSet& d, std::span<const std::int32_t> newIndexOf);
// MoveContactRef for many contacts at once, while a write packs the
// contacts: newIndexOf[j] is the new index of contact j, or -1 when it
// stays. Channels in use whose TX contact (Call_ID) moved, one-touch keys
// calling it and receive group list members follow it; every reference
// moves at most once.
void moveContactRefs(DataSet& d, std::span<const std::int32_t> newIndexOf);

// Channels' GroupID: 0 when it names no receive group list in use. With
// repaint the channel grid is refilled.
GridRefills updateChannelGCallRef(DataSet& d, bool repaint);
// Channels' ScanList: 255 when it names no scan list in use.
void updateChannelScanRef(DataSet& d);
// The options' working zones and priority zones.
void updateZoneRef(DataSet& d);
// The options' working FM channel.
void updateFMRef(DataSet& d);
// Roaming channel index leaves every roaming zone in use (its first
// occurrence in each).
void removeRoamChannelFromZones(DataSet& d, int index);
// Channels' signalling entries, the alert's tone and the quick calls, after
// the DTMF, 2-tone or 5-tone settings were saved (channel grid refilled).
GridRefills updateToneIDRef(DataSet& d);
// The options' auto-repeater offset choices: off when the entry they name
// holds no frequency.
void updateAutoRepRef(DataSet& d);

// Scan lists' priority channels: kept only while the channel is a member of
// its list; a list not in use has none.
void checkScanPriorityChannels(DataSet& d);
// Channels' ScanList 0..249 naming a scan list not in use become 255.
void checkChannelScanLists(DataSet& d);

// New channel index of every channel index (0..4001): identity except where
// records moved.
using ChannelRemap = std::array<std::int16_t, ChannelCount>;
ChannelRemap identityChannelRemap();
// Every channel reference (the alert's channels; each zone's current
// channels and members; each scan list's priority channels and members, of
// lists in use) follows the remap. References outside 0..4001 stay.
void remapChannelRefs(DataSet& d, const ChannelRemap& remap);

// Records a and b (0-based) of list type 0 (channels), 2 (zones) or 19
// (roaming channels) exchanged places: every reference to the one names the
// other. Other list types: nothing.
void swapListRefs(DataSet& d, int a, int b, int listType);

} // namespace qm
