#pragma once
// Change detection: whether the working data set differs from the
// file-image set, the snapshot of the last load, save, radio read or new
// code plug. The program asks before it replaces the working data (a radio
// read, File > New, File > Open) and before it quits.
//
// Compared is every field the data file carries, as the body layout names
// them, and besides them the fields the program has always compared that
// the file lacks: record numbers, the SMS lists and legacy lists that only
// older files and the export carry, and a few signalling and alarm fields.
// A record of a list is compared field by field only while it is in use;
// numbers compare exactly, texts as cleaned names (trailing blanks and
// everything from the first NUL dropped), the AES keys and the APRS symbol
// table and icon as stored. The position zones of the working set (the
// radio's, never saved), the data-set header (stamped at every save) and the
// entered flags of the keys are not compared. While the two sets share their
// pages, as after a snapshot, only list entries on the pages either set
// wrote since, and whose bytes differ, are compared.

#include "codeplug/data_set.h"

#include <string>

namespace qm {

// IsDataModified: true when a compared field differs. Reads both sets only.
bool isDataModified(DataSet& working, DataSet& fileImage);

// The first difference found, as "channels, record 6, field DmrMode";
// empty when the sets hold the same data.
std::string firstDifference(DataSet& working, DataSet& fileImage);

// Every field that differs is named by differingFields, which the end of a
// load calls (program/loaded_values.h).

} // namespace qm
