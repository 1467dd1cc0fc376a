#include "files/other_data_files.h"

namespace qm {
namespace {

constexpr OtherModelReader Readers[] = {
    {"K212RX"}, {"PL-WQ7"}, {"PLWQ7S"}, {"WQ900"}, {"K414RXMK"}, {"K393RX"}, {"K414RX"},
};

} // namespace

std::span<const OtherModelReader> otherModelReaders() { return Readers; }

DataFileLoader legacyFileLoader() { return nullptr; }

} // namespace qm
