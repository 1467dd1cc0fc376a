#pragma once
// K414RXMK data files for tests and benchmarks, written by the K414RXMK
// layout walked the other way.

#include "import/k414rxmk/k414rxmk_body.h"
#include "support/model_files.h"

#include <memory>

namespace qm::test {

// Random settings and lists in use by the given share, as a reader gives
// them back; the header names the K414RXMK model.
std::unique_ptr<k414rxmk::Body> randomK414mkBody(std::uint32_t seed, double inUseShare);

// Every list full, the 200,000 received contacts the body keeps among them.
std::unique_ptr<k414rxmk::Body> fullK414mkBody();

// The body of a K414RXMK data file of the version ("V1231".."V1299" as
// 1231..), its contacts packed or, for a packing flag other than 1, plain;
// `beyond` holds received contacts from slot 200,000 on.
Bytes k414mkBody(k414rxmk::Body& body, int version, std::int16_t packFlag = 1,
                 std::span<const ContactData> beyond = {});

// The whole data file: the body in its container.
Bytes k414mkDataFile(k414rxmk::Body& body, int version, std::int16_t packFlag = 1,
                     std::span<const ContactData> beyond = {});

} // namespace qm::test
