#pragma once
// K414RX data files for tests and benchmarks, written by the K414RX layout
// walked the other way.

#include "import/k414rx/k414rx_body.h"
#include "support/model_files.h"

#include <memory>

namespace qm::test {

// Random settings and lists in use by the given share, as a reader gives
// them back; the header names the K414RX model.
std::unique_ptr<k414rx::Body> randomK414Body(std::uint32_t seed, double inUseShare);

// Every list full, all 200,000 received contacts among them.
std::unique_ptr<k414rx::Body> fullK414Body();

// The body of a K414RX data file of the version ("V1231".."V1298" as
// 1231..), its contacts packed or, for a packing flag other than 1, plain.
Bytes k414Body(k414rx::Body& body, int version, std::int16_t packFlag = 1);

// The whole data file: the body in its container.
Bytes k414DataFile(k414rx::Body& body, int version, std::int16_t packFlag = 1);

} // namespace qm::test
