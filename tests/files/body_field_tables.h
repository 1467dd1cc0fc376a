#pragma once
// The data file body written down here section by section, field by field
// in file order with the widths the file format gives, apart from the body
// layout the program's writer and reader share. body_field_widths_test.cpp
// checks the layout against the tables, change_detection_test.cpp that a
// change of any field the file carries counts as a change.
//
// Each table puts one entry of its section in use. A field of n bytes takes
// its k-th value (k = 1 or 2): a number holds k in each of its bytes (0x0101
// for a 16-bit field and k = 1, scaled by its decimals for a frequency), a
// text n letters 'a' + k - 1. So the section with every field at k = 1 is
// its framing followed by bytes 01 and 'a' only.

#include "codeplug/data_set.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace qm::test {

using Bytes = std::vector<std::uint8_t>;

// Makes the field, `bytes` wide, hold its k-th value; returns the byte each
// of its bytes then holds.
using Setter = std::function<std::uint8_t(DataSet&, int bytes, int k)>;

struct Width {
    const char* field;
    int bytes;
    Setter set;
    // Its last bytes that stay 0 (a 32-bit float holds no value of four
    // equal bytes exactly).
    int zeroTail = 0;
    // False for a count that decides how many fields follow: the table
    // prepares it and does not change it.
    bool varied = true;
};

struct SectionTable {
    int section;
    std::function<void(DataSet&)> prepare;  // puts the one entry in use
    Bytes framing;                          // count and index
    std::vector<Width> fields;
    Bytes after = {};                       // what the section writes after the entry
};

// Sections 2 to 37; the header of section 1 is stamped at every save.
std::vector<SectionTable> bodySectionTables();

// The received contacts of section 21 travel in a packed store, not as the
// plain fields above: their fields, for the change detection.
std::vector<Width> receivedContactFields();

} // namespace qm::test
