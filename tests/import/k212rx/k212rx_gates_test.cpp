// The version gates of the K212RX body ("V1231" to "V1244"), written down
// from the file format apart from the layout that the reader and the
// fixture writer share: a gate moved there moves for both, so no round trip
// shows it, yet every file of the versions between reads a field off.
// Fields are named as the layout names them.

#include "import/k212rx/k212rx_layout.h"
#include "support/layout_gates.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::FormatGate;
constexpr auto Wider = test::LayoutGate::Wider;

const std::vector<FormatGate> k212rxGates = {
    {"contact packing flag", {}, 1241},
    // a decode tone text of at most 6 bytes, then of 7
    {"five-tone settings", {"UncodeTones"}, 1234, Wider},
    {"options", {"AutoRepeaterB"}, 1238},
    {"options", {"BookOwnId"}, 1239},
    {"channels", {"link_measure"}, 1234},
    {"channels", {"simplex"}, 1236},
    {"channels", {"DigiAprsUpDate", "DigiAprsUpNum"}, 1240},
    {"channels", {"rec_only"}, 1243},
    {"friends", {}, 1233},
    {"auto-repeater ranges", {"AutoRepFreq0", "AutoRepFreq1", "AutoRepFreq2", "AutoRepFreq3"}, 1237},
    {"closing options", {"CallSignRedDis"}, 1231},
    {"closing options", {"MeasurePeriod"}, 1232},
    {"closing options", {"MenuDisWorkContact"}, 1233},
    {"closing options", {"KeyVoiceSet", "DisUnitSet", "Knob_Lock", "Keyboard_Lock", "SideKey_Lock", "TxLastCallDis"},
     1234},
    {"closing options", {"ForcedLock", "SmsFormat"}, 1235},
    {"APRS settings", {}, 1240},
    {"start-up options", {}, 1240},
    {"last-heard channel", {"LastHeardChanSet"}, 1242},
};

TEST(K212RxBody, VersionGatesAreTheFormats)
{
    auto scratch = std::make_unique<k212rx::Body>();
    EXPECT_EQ(test::gateDifferences(test::layoutGates(k212rx::bodyLayout, *scratch, 1231, 1244), k212rxGates), "");
}

} // namespace
} // namespace qm
