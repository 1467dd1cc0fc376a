/*
 * Answers the engine's checks from a FamilyRow alone. It compares a file's model and hardware
 * texts, accepts or refuses its version tag, and gives the texts the tree shows for band codes and
 * side keys.
 */
#include "import/engine/family.h"

#include "codeplug/fixed_text.h"
#include "files/data_file.h"

#include <algorithm>

namespace qm::engine {

int checkFileModel(const FamilyRow& row, std::u16string_view model, std::u16string_view hardware)
{
    // A wrong model returns 1 before the hardware is looked at.
    if (rtrimNullView(model) != row.model)
        return 1;
    std::u16string_view hw = rtrimNullView(hardware);
    // The hardware must equal one of the row's entries exactly after cleaning, or the result is 2.
    return std::find(row.hardware.begin(), row.hardware.end(), hw) != row.hardware.end() ? 0 : 2;
}

int isFileDataVer(const FamilyRow& row, UserInterface& ui, std::u16string_view tag)
{
    if (std::find(row.acceptedTags.begin(), row.acceptedTags.end(), tag) != row.acceptedTags.end())
        return 0;
    if (!isFileDataTag(tag))
        return 1;
    ui.message(fileVersionError(row.newestTag, tag));
    // 3 is returned only after the message. A text that is no tag got 1 without one.
    return 3;
}

std::u16string_view bandText(const FamilyRow& row, int code)
{
    for (const BandText& b : row.bandTexts) {
        if (b.code == code)
            return b.text;
    }
    return row.otherBandText;
}

std::u16string_view keyName(const FamilyRow& row, int k)
{
    if (k < 0 || k >= static_cast<int>(row.keyNames.size()))
        return {};
    return row.keyNames[static_cast<std::size_t>(k)];
}

} // namespace qm::engine
