#pragma once
// Whether a code plug can be saved and written to the radio: what every
// load must leave behind.

#include "program/program_context.h"

#include <string>
#include <vector>

namespace qm::test {

// Why data cannot be saved or written: the errors of a data file body built
// with packed and with plain contacts, then the messages of an encode of
// everything for the radio ("Digital Contact List" and "Other Data", on a
// copy) when it failed. Empty when both succeed.
std::vector<std::string> saveAndWriteFailures(const ProgramContext& ctx, const DataSet& data);

} // namespace qm::test
