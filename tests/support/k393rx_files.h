#pragma once
// K393RX data files for tests and benchmarks, written by the K393RX layout
// walked the other way.

#include "import/k393rx/k393rx_body.h"
#include "support/model_files.h"

#include <memory>

namespace qm::test {

// Random settings and lists in use by the given share, as a reader gives
// them back; the header names the K393RX model.
std::unique_ptr<k393rx::Body> randomK393Body(std::uint32_t seed, double inUseShare);

// Every list full, the 200,000 received contacts the body keeps among them.
std::unique_ptr<k393rx::Body> fullK393Body();

// The body of a K393RX data file of the version ("V1000".."V1053" as
// 1000..), its contacts packed or, for a packing flag other than 1, plain;
// `beyond` holds received contacts from slot 200,000 on.
Bytes k393Body(k393rx::Body& body, int version, std::int16_t packFlag = 1,
               std::span<const ContactData> beyond = {});

// The whole data file: the body in its container.
Bytes k393DataFile(k393rx::Body& body, int version, std::int16_t packFlag = 1,
                   std::span<const ContactData> beyond = {});

} // namespace qm::test
