#pragma once
// The value a reference between lists should hold: the reference itself when
// it names a record in use, otherwise the fallback of its field (the first
// record in use, or the value that means none). A reference outside its list
// counts as naming a record that is not in use. They only read the data set.

#include "codeplug/data_set.h"

namespace qm {

// Zones 0..249: index when that zone is in use, else the first zone in use,
// else 0.
int checkZoneNo(const DataSet& d, int index);
// FM channels 0..99 (never the FM VFO): the same rule.
int checkFMChannelNo(const DataSet& d, int index);
// Encode entries, the same rule: DTMF 0..15 (in use: a code length above 0),
// 2-tone 0..23, 5-tone 0..99.
int checkDTMFEncodeID(const DataSet& d, int index);
int check2ToneEncodeID(const DataSet& d, int index);
int check5ToneEncodeID(const DataSet& d, int index);
// Scan lists 0..249: index when that list is in use, else 255 (none).
int checkScanListNo(const DataSet& d, int index);
// Receive group list number 1..250: the number when that list is in use,
// else 0 (none).
int checkGCallNo(const DataSet& d, int number);
// Number (1..16) of the first 2-tone decode entry in use, else 0.
int getFirstUsed2ToneDecode(const DataSet& d);

// Channels 0..3999 (never a VFO): index when that channel is in use and
// kind is negative or equals its type bit 0; else the first channel that
// satisfies this; else 0.
int findValidChannel(const DataSet& d, int index, int kind);

// 0-based index of the first contact / radio ID in use, else -1.
int findFirstUsedContact(const DataSet& d);
int findFirstUsedRadioID(const DataSet& d);
int countUsedContacts(const DataSet& d);
int countUsedRadioIDs(const DataSet& d);

// b when value is a, a when value is b, else value.
constexpr int swapRefValue(int value, int a, int b) { return value == a ? b : value == b ? a : value; }

// 1-based encode entry numbers of the quick calls: n when entry n exists and
// is in use, else 0. DTMF 1..16, 2-tone 1..24, 5-tone 1..100.
int getValidDTMF(const DataSet& d, int n);
int getValid2Tone(const DataSet& d, int n);
int getValid5Tone(const DataSet& d, int n);

} // namespace qm
