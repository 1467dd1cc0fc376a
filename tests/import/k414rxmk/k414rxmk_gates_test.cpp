// The version gates of the K414RXMK body ("V1231" to "V1299"), written down
// from the file format apart from the layout that the reader and the
// fixture writer share (and that shares most of its rows with the K414RX's):
// a gate moved there moves for both, so no round trip shows it, yet every
// file of the versions between reads a field off. Fields are named as the
// layout names them; where the format has its own name for a byte, it
// stands in the comment.
// The runs the K414RX, K414RXMK and PLWQ7S formats give alike are in
// support/family_gate_runs.cpp; the table here holds the rest.

#include "import/k414rxmk/k414rxmk_layout.h"
#include "support/family_gate_runs.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::FormatGate;
using namespace test::family_gates;
constexpr auto Wider = test::LayoutGate::Wider;

const std::vector<FormatGate> k414rxmkOwnGates = {
    {"five-tone extension bytes", {"Tone5Ext1"}, 1282},
    {"five-tone extension bytes", {"Tone5Ext2"}, 1294},
    {"channels", {"ChExt1"}, 1277},
    {"channels", {"ChExt2"}, 1279},
    {"channels", {"ChExt3-4"}, 1281},
    {"channels", {"ChExt5"}, 1288},
    {"channels", {"ChExt6"}, 1290},
    {"channels", {"ChExt7"}, 1291},
    {"channels", {"ChExt8"}, 1292},
    {"channels", {"ChExt9"}, 1293},
    {"channels", {"ChExt10-11"}, 1298},
    {"zone hide flags", {}, 1291},
    // the store's length in 3 bytes, then in 4
    {"received contacts", {"length"}, 1286, Wider},
    // X1 and X2
    {"tone tips 4", {}, 1296},
    {"tone tips 5", {}, 1296},
    {"further APRS settings", {"AprsExtra1-2"}, 1267},
    {"further APRS settings", {"AprsExtra3-4"}, 1268},
    // AprsExtra5, then each entry's first value and text
    {"further APRS settings", {"AprsExtra5-6"}, 1283},
    // each entry's second value, then AprsExtra7
    {"further APRS settings", {"AprsExtra6-7"}, 1284},
    {"further APRS settings", {"AprsExtra8-9"}, 1285},
    {"further APRS settings", {"AprsExtra10-18"}, 1287},
    {"further APRS settings", {"AprsExtra19"}, 1288},
    {"further APRS settings", {"AprsExtra20"}, 1290},
    {"further APRS settings", {"AprsExtra21"}, 1293},
    {"further APRS settings", {"AprsExtra22"}, 1295},
    {"further options", {"OptionExtra25-28"}, 1288},
    {"further options", {"OptionExtra29"}, 1291},
    {"further options", {"OptionExtra30"}, 1297},
    {"trailing lists", {"auxiliary records"}, 1291},
    {"trailing lists", {"further auxiliary records"}, 1294},
    {"trailing lists", {"ARC4 keys"}, 1298},
};

TEST(K414RxmkBody, VersionGatesAreTheFormats)
{
    const auto format = joined({k414rxmkOwnGates, packingAndDecodeTones(), options(), channelsUpToRoamForbid(),
                                channelKeyBytes(), radioIdNames(), friends(), aesKeys(), aprsPowerAndRoaming(),
                                digitalAprs("further APRS settings"), optionTail("further options"),
                                optionExtensionBytes(), talkerAlias()});
    auto scratch = std::make_unique<k414rxmk::Body>();
    EXPECT_EQ(test::gateDifferences(test::layoutGates(k414rxmk::bodyLayout, *scratch, 1231, 1299), format), "");
}

} // namespace
} // namespace qm
