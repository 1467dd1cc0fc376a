#pragma once
// PL-WQ7 data files for tests and benchmarks, written by the PL-WQ7 layout
// walked the other way.

#include "import/pl_wq7/pl_wq7_body.h"
#include "support/model_files.h"

#include <memory>

namespace qm::test {

// Random settings and lists in use by the given share, as a reader gives
// them back; the header names the PL-WQ7 model.
std::unique_ptr<pl_wq7::Body> randomPlWq7Body(std::uint32_t seed, double inUseShare);

// Every list full, all 160,000 received contacts among them.
std::unique_ptr<pl_wq7::Body> fullPlWq7Body();

// The body of a PL-WQ7 data file of the version ("V1231".."V1243" as 1231..).
Bytes plWq7Body(pl_wq7::Body& body, int version);

// The whole data file: the body in its container.
Bytes plWq7DataFile(pl_wq7::Body& body, int version);

} // namespace qm::test
