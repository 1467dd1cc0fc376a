/*
 * Decodes the five format-flag bytes, and shows the uncompress error once for each store that
 * ended early.
 */
#include "files/record_file_rows.h"

#include "common/user_interface.h"
#include "platform/utf8.h"

#include <string>

namespace qm {

FormatFlags formatFlagsOf(std::span<const std::uint8_t, 5> bytes)
{
    // Byte 0 counts as set at any nonzero value; the other four only at exactly 1, so a 2 there
    // reads as clear.
    return {
        .priorityCurrent = bytes[0] != 0,
        .groupListsCurrent = bytes[1] == 1,
        .contactsPacked = bytes[2] == 1,
        .rxContactsPacked = bytes[3] == 1,
        .counted = bytes[4] == 1,
    };
}

void showStoresEndedEarly(UserInterface& ui, const RecordImage& image)
{
    for (int i = 0; i < image.storesEndedEarly; ++i)
        ui.message(fromUtf8(std::string(UncompressErrorText)));
}

} // namespace qm
