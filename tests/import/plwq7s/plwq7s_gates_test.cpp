// The version gates of the PLWQ7S body ("V1231" to "V1274"), written down
// from the file format apart from the layout that the reader and the
// fixture writer share (and that shares rows with the program's own and the
// K414RX's): a gate moved there moves for both, so no round trip shows it,
// yet every file of the versions between reads a field off. Fields are
// named as the layout names them; where the format has its own name for a
// byte, it stands in the comment.
// The runs the K414RX, K414RXMK and PLWQ7S formats give alike are in
// support/family_gate_runs.cpp; the table here holds the rest.

#include "import/plwq7s/plwq7s_layout.h"
#include "support/family_gate_runs.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::FormatGate;
using namespace test::family_gates;
constexpr auto Wider = test::LayoutGate::Wider;

const std::vector<FormatGate> plwq7sOwnGates = {
    {"channels", {"set_tdma_item_en"}, 1269},
    {"channels", {"NormalEmgCode"}, 1270},
    {"channels", {"rec_only"}, 1272},
    {"second option block", {"OptionExtra1"}, 1261},
    {"second option block", {"OptionExtra2"}, 1262},
    {"second option block", {"OptionExtra3"}, 1263},
    {"second option block", {"OptionExtra4-8"}, 1264},
    {"second option block", {"OptionExtra9-12"}, 1265},
    {"second option block", {"OptionExtraFreq0-3"}, 1266},
    {"second option block", {"OptionExtra13-14"}, 1267},
    {"second option block", {"OptionExtra15-16"}, 1270},
    {"second option block", {"OptionExtra17-20"}, 1271},
    {"second option block", {"OptionExtra21"}, 1273},
    // 255 keys of 34 bytes in every version, then of 66
    {"keys and auxiliary records", {"keys"}, 1268, Wider},
    {"keys and auxiliary records", {"auxiliary records"}, 1267},
};

TEST(Plwq7sBody, VersionGatesAreTheFormats)
{
    const auto format = joined({plwq7sOwnGates, packingAndDecodeTones(), options(), channelsUpToRoamForbid(),
                                radioIdNames(), friends(), aprsPowerAndRoaming(), digitalAprs("digital APRS settings"),
                                optionTail("second option block"), talkerAlias()});
    auto scratch = std::make_unique<plwq7s::Body>();
    EXPECT_EQ(test::gateDifferences(test::layoutGates(plwq7s::bodyLayout, *scratch, 1231, 1274), format), "");
}

} // namespace
} // namespace qm
