#pragma once
// Code plugs for tests and benchmarks of the data file.

#include "codeplug/band_table.h"
#include "codeplug/data_set.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace qm::test {

// Receive limits of UHF 400-480 MHz (slot 0) and VHF 136-174 MHz (slot 1).
BandLimits uhfVhfLimits();

// The stem followed by n in decimal: "Channel 12".
std::u16string numberedText(std::u16string_view stem, int n);

// Contact i: in use, numbered i + 1, named "Contact i", of call type
// i mod 3, every seventh a friend.
ContactData numberedContact(int i);

// Every list filled: all channels, zones, scan lists and group lists in use
// with full member lists, radio IDs, the address book, prepared SMS, FM
// channels, 10,000 contacts and 200,000 received contacts.
std::unique_ptr<DataSet> fullCodePlug();

// Gives every field of data a random value, then puts every field the data
// file carries into the form a reader gives it back in (texts cut to their
// field, numbers in their encoding's range, contacts as the packed store
// returns them). Records of a list are in use with the chance inUseShare;
// the others hold the list's empty record. The record numbers are the
// slots', as the program keeps them.
void randomizeCodePlug(DataSet& data, std::uint32_t seed, double inUseShare = 0.5);

// Random bytes over the whole of the records a loader may take in as they
// lie (the older layouts and other models' files hold records whole): the
// global record, the settings outside it and the first `records` entries of
// every list that the data file or the radio carries, each of them in use
// and numbered for its slot. Counts, numbers and floating-point values are
// anything their bytes make, texts any UTF-16 units.
void scrambleCodePlug(DataSet& data, std::uint32_t seed, int records = 12);

// True when every member of the two sets holds the same values.
bool equalDataSets(const DataSet& a, const DataSet& b);

} // namespace qm::test
