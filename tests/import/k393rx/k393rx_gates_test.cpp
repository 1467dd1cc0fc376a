// The version gates of the K393RX body ("V1000" to "V1053" but "V1007"),
// written down from the file format apart from the layout that the reader
// and the fixture writer share: a gate moved there moves for both, so no
// round trip shows it, yet every file of the versions between reads a field
// off. Fields are named as the layout names them; where the format has its
// own name for a byte, it stands in the comment.

#include "import/k393rx/k393rx_layout.h"
#include "support/layout_gates.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::FormatGate;
constexpr auto Wider = test::LayoutGate::Wider;

// The named frequencies' entries, which take 2 more bytes and a name from
// V1032 on, are left out: an empty list, the only one the writer writes,
// has the same bytes in every version. NamedFrequenciesAreReadPast reads
// them on both sides of V1032.
const std::vector<FormatGate> k393rxGates = {
    // Tone5Word1, Tone5Word2
    {"further five-tone settings", {"DecodeDigitFlags"}, 1028},
    {"further five-tone settings", {"ShowAnyID"}, 1044},
    // ChExt1, ChExt2, ChExt4, ChExt3, ChExt5
    {"channels", {"ChExt1-5"}, 1002},
    {"channels", {"ChExt6"}, 1003},
    {"channels", {"ChExt10"}, 1012},
    {"channels", {"ChExt7-9"}, 1015},
    {"channels", {"ChExt11"}, 1020},
    {"channels", {"ChExt12"}, 1024},
    {"channels", {"ChExt13-14"}, 1026},
    {"channels", {"ChExt15"}, 1036},
    {"channels", {"ChExt16"}, 1040},
    {"channels", {"ChExt17"}, 1041},
    {"channels", {"ChExt18-19"}, 1042},
    // ChExt21, ChExt20
    {"channels", {"ChExt20-21"}, 1052},
    {"zone hide flags", {}, 1040},
    {"scan lists", {"three further settings"}, 1045},
    // the store's length in 3 bytes, then in 4
    {"received contacts", {"length"}, 1034, Wider},
    {"tone tips 4", {}, 1050},
    {"tone tips 5", {}, 1050},
    {"further APRS settings", {"AprsExt3-4"}, 1013},
    // AprsExt5, then each entry's ExtA and ExtText
    {"further APRS settings", {"AprsExt5-6"}, 1029},
    // each entry's ExtB, then AprsExt7
    {"further APRS settings", {"AprsExt6-7"}, 1030},
    {"further APRS settings", {"AprsExt8-9"}, 1032},
    {"further APRS settings", {"AprsExt10"}, 1035},
    {"further APRS settings", {"AprsExt11"}, 1037},
    {"further APRS settings", {"AprsExt12"}, 1038},
    {"further APRS settings", {"AprsExt13"}, 1042},
    {"further APRS settings", {"AprsExt14"}, 1047},
    {"further options", {"ExOpt1001"}, 1000},
    {"further options", {"ExOpt1005"}, 1004},
    {"further options", {"ExOpt1007"}, 1006},
    {"further options", {"ExOpt1008"}, 1007},
    {"further options", {"ExOpt1009"}, 1008},
    {"further options", {"ExOpt1010"}, 1009},
    // ExOpt1011A and ExOpt1011B
    {"further options", {"ExOpt1011"}, 1010},
    // bkpic, before ExOpt1015 in the file
    {"further options", {"StandbyBackPic"}, 1017},
    {"further options", {"ExOpt1015"}, 1014},
    {"further options", {"ExOpt1016"}, 1015},
    {"further options", {"ExOpt1017"}, 1016},
    {"further options", {"ExOpt1019"}, 1018},
    {"further options", {"ExOpt1020"}, 1019},
    {"further options", {"ExOpt1022"}, 1021},
    {"further options", {"ExOpt1023"}, 1022},
    {"further options", {"ExOpt1024"}, 1023},
    {"further options", {"ExOpt1026"}, 1025},
    {"further options", {"ExOpt1028"}, 1027},
    {"further options", {"ExOpt1034"}, 1033},
    {"further options", {"ExOpt1037"}, 1036},
    {"further options", {"ExOpt1040"}, 1039},
    {"further options", {"ExOpt1041"}, 1040},
    {"further options", {"ExOpt1043"}, 1042},
    {"further options", {"ExOpt1044"}, 1043},
    {"further options", {"ExOpt1046"}, 1045},
    {"further options", {"ExOpt1047"}, 1046},
    {"further options", {"ExOpt1049"}, 1048},
    {"further options", {"ExOpt1050"}, 1049},
    {"further options", {"ExOpt1052"}, 1051},
    {"trailing lists", {"further talker-alias bytes"}, 1001},
    // 255 keys of 34 bytes, then of 66
    {"trailing lists", {"AES keys"}, 1004},
    {"trailing lists", {"AES keys"}, 1010, Wider},
    {"trailing lists", {"named frequencies"}, 1027},
    {"trailing lists", {"position zones"}, 1040},
    {"trailing lists", {"further position zones"}, 1044},
    {"trailing lists", {"ARC4 keys"}, 1052},
};

TEST(K393RxBody, VersionGatesAreTheFormats)
{
    auto scratch = std::make_unique<k393rx::Body>();
    EXPECT_EQ(test::gateDifferences(test::layoutGates(k393rx::bodyLayout, *scratch, 1000, 1053), k393rxGates), "");
}

} // namespace
} // namespace qm
