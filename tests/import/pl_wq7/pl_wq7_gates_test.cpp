// The version gates of the PL-WQ7 body ("V1231" to "V1243"), written down
// from the file format apart from the layout that the reader and the
// fixture writer share (and that shares rows with the K212RX's and the
// program's own): a gate moved there moves for both, so no round trip
// shows it, yet every file of the versions between reads a field off.
// Fields are named as the layout names them; where the format has its own
// name for a byte, it stands in the comment. The decode tone text is at
// most 6 bytes in every version.

#include "import/pl_wq7/pl_wq7_layout.h"
#include "support/layout_gates.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::FormatGate;

const std::vector<FormatGate> plWq7Gates = {
    {"options", {"BlueToothOn", "MicInBlueTooth", "SpkInBlueTooth", "WtRecordNote"}, 1231},
    {"options", {"MeasurePeriod"}, 1234},
    {"options", {"BhtMicGain", "BhtSpkGain", "ChanNumDisKind", "MenuDisWorkContact", "WanderPerod"}, 1235},
    // the lock and display flag byte, the second display flag byte
    {"options", {"LockFlags", "DisplayFlags"}, 1236},
    {"channels", {"link_measure", "simplex"}, 1236},
    {"channels", {"DigiAprsUpDate", "DigiAprsUpNum"}, 1240},
    {"friends", {}, 1235},
    {"auto-repeater offsets", {"DeCdtSet", "DeCtcSet", "DeDcsCode", "EnCdtSet", "EnCtcSet", "EnDcsCode"}, 1238},
    // the APRS power bytes and the roaming channels, one group
    {"APRS settings", {"AprsTxPower", "AprsPrewave"}, 1232},
    {"roaming channels", {}, 1232},
    {"roaming channels", {"CC", "Slot"}, 1233},
    {"roaming channels", {"WCName"}, 1235},
    {"auto-repeater ranges", {"AutoRepFreq0", "AutoRepFreq1", "AutoRepFreq2", "AutoRepFreq3"}, 1236},
    {"closing options", {"ResetEn"}, 1237},
    {"closing options", {"TimeTotForbid"}, 1238},
    {"closing options", {"OptExtra1"}, 1239},
    {"closing options", {"OptExtra2", "OptExtra3"}, 1241},
    {"closing options", {"OptExtra4"}, 1242},
    {"digital APRS settings", {}, 1240},
};

TEST(PlWq7Body, VersionGatesAreTheFormats)
{
    auto scratch = std::make_unique<pl_wq7::Body>();
    EXPECT_EQ(test::gateDifferences(test::layoutGates(pl_wq7::bodyLayout, *scratch, 1231, 1243), plWq7Gates), "");
}

} // namespace
} // namespace qm
