#include "files/other_data_files.h"

#include "codeplug/fixed_text.h"
#include "files/legacy_file.h"

#include <algorithm>

namespace qm {
namespace {

constexpr OtherModelReader Readers[] = {
    {"K212RX", checkK212rxModel}, {"PL-WQ7"}, {"PLWQ7S"}, {"WQ900"}, {"K414RXMK"}, {"K393RX"}, {"K414RX"},
};

} // namespace

std::span<const OtherModelReader> otherModelReaders() { return Readers; }

DataFileLoader legacyFileLoader() { return loadLegacyFileData; }

int checkK212rxModel(std::u16string_view model, std::u16string_view hardware)
{
    if (rtrimNullView(model) != u"K212RXP")
        return 1;
    constexpr std::u16string_view Hardware[] = {u"V100", u"V101", u"V102"};
    return std::ranges::find(Hardware, rtrimNullView(hardware)) != std::end(Hardware) ? 0 : 2;
}

} // namespace qm
