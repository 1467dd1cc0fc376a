#pragma once
// Code plugs for tests and benchmarks of the data file.

#include "codeplug/data_set.h"

#include <cstdint>
#include <memory>

namespace qm::test {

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

// True when every member of the two sets holds the same values.
bool equalDataSets(const DataSet& a, const DataSet& b);

} // namespace qm::test
