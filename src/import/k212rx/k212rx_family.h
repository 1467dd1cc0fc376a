#pragma once
// The K212RX reader: its row, its body layout and its tree table, and the
// reader of its older record files.

#include "files/other_data_files.h"
#include "import/engine/family.h"
#include "import/engine/tree_table.h"
#include "import/k212rx/k212rx_body.h"

#include <filesystem>
#include <span>

namespace qm::k212rx {

// The Band node's texts by band code, reproduced character for character:
// the import looks the program's own band texts up in them. The PL-WQ7
// names its bands and side keys alike.
inline constexpr engine::BandText bandTexts[] = {
    {1, u"UHF {Rx(400 - 480MHz) Tx(430-440MHz)} VHF {Rx(136-174MHz) Tx(144-146 MHz)}"},
    {2, u"UHF {Rx(400-480MHz) Tx(420-450MHz)} VHF {Rx(136-174MHz) Tx(144-148 MHz)}"},
    {3, u"UHF {Rx(400-480MHz) Tx(430-440MHz)} VHF {Rx(136-174MHz) Tx(144-146 MHz)}"},
    {4, u"UHF {Rx(400-480MHz) Tx(420-450MHz)} MHF{Rx(222-225MHz) Tx(222-225MHz)} VHF{Rx(136-174MHz) Tx(144-148 MHz)}"},
    {5, u"UHF{434 - 438 MHz} VHF{144 - 146 MHz}"},
    {6, u"UHF{403 - 470 MHz} VHF{136 - 174 MHz}"},
    {7, u"UHF{400 - 520 MHz} VHF{136 - 174 MHz}"},
    {8, u"UHF{400-520MHz} MHF{222-225MHz} VHF{136-174MHz}"},
};

inline constexpr std::u16string_view keyNames[] = {u"PF1_S", u"PF2_S", u"PF3_S", u"P1_S", u"P2_S",
                                            u"PF1_L", u"PF2_L", u"PF3_L", u"P1_L", u"P2_L"};
inline constexpr std::u16string_view otherBandText = u"UHF{400 - 480 MHz} VHF{136 - 174 MHz}";

extern const engine::FamilyRow familyRow;

// The tree of a K212RX body.
std::span<const engine::NodeRow<Body>> treeTable();

// The reader table's entry: the data files "V1231" to "V1244", and the
// record files (import/k212rx/k212rx_record_file.h).
OtherModelReader reader();

} // namespace qm::k212rx
