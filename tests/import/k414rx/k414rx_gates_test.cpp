// The version gates of the K414RX body ("V1231" to "V1298"), written down
// from the file format apart from the layout that the reader and the
// fixture writer share: a gate moved there moves for both, so no round trip
// shows it, yet every file of the versions between reads a field off.
// Fields are named as the layout names them; where the format has its own
// name for a byte, it stands in the comment.
// The runs the K414RX, K414RXMK and PLWQ7S formats give alike are in
// support/family_gate_runs.cpp; the table here holds the rest.

#include "import/k414rx/k414rx_layout.h"
#include "support/family_gate_runs.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::FormatGate;
using namespace test::family_gates;

const std::vector<FormatGate> k414rxOwnGates = {
    // Tone5Word1, Tone5Word2
    {"further five-tone settings", {"DecodeDigitFlags"}, 1282},
    {"further five-tone settings", {"ShowAnyID"}, 1293},
    // ChExt6, ChExt10, ChExt8 and ChExt9, ChExt7, ChExt11, ChExt12, ChExt13,
    // ChExt14, ChExt15 and ChExt16
    {"channels", {"SMSfor"}, 1277},
    {"channels", {"RxOnly"}, 1279},
    {"channels", {"R5toneBot", "R5toneEot"}, 1281},
    {"channels", {"AutoScan"}, 1287},
    {"channels", {"AnaAprsMute"}, 1288},
    {"channels", {"TalkAliasEn"}, 1290},
    {"channels", {"Reserved2"}, 1291},
    {"channels", {"AnaAprsFreq"}, 1292},
    {"channels", {"ARC4Key", "EncryptType"}, 1296},
    {"zone hide flags", {}, 1290},
    {"tone tips 4", {}, 1294},
    {"tone tips 5", {}, 1294},
    // AprsExt1 to AprsExt14
    {"further APRS settings", {"AprsReserved1", "AprsReserved2"}, 1267},
    {"further APRS settings", {"DigiUpTg", "DigiUpCallType"}, 1268},
    // AprsExt5, then each entry's ExtA and ExtText
    {"further APRS settings", {"AprsStepSel", "AprsCallList"}, 1283},
    // each entry's ExtB, then AprsExt7
    {"further APRS settings", {"AprsCallList", "GateAddEx"}, 1284},
    {"further APRS settings", {"AprsDisTime", "AprsAltitude"}, 1285},
    {"further APRS settings", {"AprsRxFilter"}, 1286},
    {"further APRS settings", {"AnaAprsBandwidth"}, 1287},
    {"further APRS settings", {"AprsAltUnit"}, 1289},
    {"further APRS settings", {"AnaAprsFreq"}, 1292},
    {"further APRS settings", {"AnaAprsBsEnWait"}, 1295},
    // ExOpt1291 and ExOpt1298 come before ExOpt1288
    {"further options", {"GpsOptionB"}, 1290},
    {"further options", {"PreWaveTime"}, 1297},
    {"further options", {"ChanInfoDisSet", "AnaIdleTone", "DateDisFormat", "AnaMicGain"}, 1287},
    {"trailing lists", {"position zones"}, 1290},
    {"trailing lists", {"further position zones"}, 1293},
    {"trailing lists", {"ARC4 keys"}, 1296},
};

TEST(K414RxBody, VersionGatesAreTheFormats)
{
    const auto format = joined({k414rxOwnGates, packingAndDecodeTones(), options(), channelsUpToRoamForbid(),
                                channelKeyBytes(), radioIdNames(), friends(), aesKeys(), aprsPowerAndRoaming(),
                                digitalAprs("further APRS settings"), optionTail("further options"),
                                optionExtensionBytes(), talkerAlias()});
    auto scratch = std::make_unique<k414rx::Body>();
    EXPECT_EQ(test::gateDifferences(test::layoutGates(k414rx::bodyLayout, *scratch, 1231, 1298), format), "");
}

} // namespace
} // namespace qm
