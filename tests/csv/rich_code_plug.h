#pragma once
// A code plug for the CSV round trip: every list kind in use, names with
// quotes, commas and letters beyond ASCII (letters that the code pages
// 1252 and 936 both hold), and every field a column carries set to a
// value the CSV can carry back exactly.

#include "codeplug/data_set.h"

namespace qm::csv::test {

void fillRichCodePlug(DataSet& d);

} // namespace qm::csv::test
