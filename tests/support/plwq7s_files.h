#pragma once
// PLWQ7S data files for tests and benchmarks, written by the PLWQ7S layout
// walked the other way.

#include "import/plwq7s/plwq7s_body.h"
#include "support/model_files.h"

#include <memory>

namespace qm::test {

// Random settings and lists in use by the given share, as a reader gives
// them back; the header names the PLWQ7S model.
std::unique_ptr<plwq7s::Body> randomPlwq7sBody(std::uint32_t seed, double inUseShare);

// Every list full, every member list at its largest, all 200,000 received
// contacts among them.
std::unique_ptr<plwq7s::Body> fullPlwq7sBody();

// The body of a PLWQ7S data file of the version ("V1231".."V1274" as
// 1231..), its contacts packed or, for a packing flag other than 1, plain.
Bytes plwq7sBody(plwq7s::Body& body, int version, std::int16_t packFlag = 1);

// The whole data file: the body in its container.
Bytes plwq7sDataFile(plwq7s::Body& body, int version, std::int16_t packFlag = 1);

} // namespace qm::test
