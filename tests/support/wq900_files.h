#pragma once
// WQ900 data files for tests and benchmarks, written by the WQ900 layout
// walked the other way.

#include "import/wq900/wq900_body.h"
#include "support/model_files.h"

#include <memory>

namespace qm::test {

// Random settings and lists in use by the given share, as a reader gives
// them back; the header names the WQ900 model.
std::unique_ptr<wq900::Body> randomWq900Body(std::uint32_t seed, double inUseShare);

// Every list full, all 300,000 received contacts among them (those from
// slot 200,000 on named only, so that the store's length fits its three
// bytes).
std::unique_ptr<wq900::Body> fullWq900Body();

// The body of a WQ900 data file of the version ("V1000".."V1028" as
// 1000..), its contacts packed or, for a packing flag other than 1, plain.
Bytes wq900Body(wq900::Body& body, int version, std::int16_t packFlag = 1);

// The whole data file: the body in its container.
Bytes wq900DataFile(wq900::Body& body, int version, std::int16_t packFlag = 1);

} // namespace qm::test
