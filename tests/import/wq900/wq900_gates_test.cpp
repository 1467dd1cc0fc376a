// The version gates of the WQ900 body ("V1000" to "V1028" but "V1007"),
// written down from the file format apart from the layout that the reader
// and the fixture writer share (and that shares rows with the K393RX's): a
// gate moved there moves for both, so no round trip shows it, yet every
// file of the versions between reads a field off. Fields are named as the
// layout names them; where the format has its own name for a byte, it
// stands in the comment.

#include "import/wq900/wq900_layout.h"
#include "support/layout_gates.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::FormatGate;
constexpr auto Wider = test::LayoutGate::Wider;

const std::vector<FormatGate> wq900Gates = {
    {"channels", {"ChOpt1, ChOpt2, ChOpt4, ChOpt3, ChOpt5"}, 1002},
    {"channels", {"ChOpt6"}, 1003},
    {"channels", {"ChOpt10"}, 1012},
    {"channels", {"ChOpt7, ChOpt8, ChOpt9"}, 1015},
    {"channels", {"ChOpt11"}, 1020},
    {"channels", {"ChOpt12"}, 1024},
    {"further APRS settings", {"eight values of four bytes", "AprsExt"}, 1013},
    {"further options", {"OptExt1-4"}, 1000},
    {"further options", {"OptExt5"}, 1005},
    {"further options", {"OptExt6"}, 1006},
    {"further options", {"OptExt7-8"}, 1007},
    {"further options", {"OptExt9-12"}, 1008},
    {"further options", {"OptExt13"}, 1009},
    {"further options", {"OptExt14-17"}, 1010},
    // bkpic, before OptExt18 to OptExt21 in the file
    {"further options", {"StandbyBackPic"}, 1017},
    {"further options", {"OptExt18-19"}, 1014},
    {"further options", {"OptExt20"}, 1015},
    {"further options", {"OptExt21"}, 1016},
    {"further options", {"OptExt22"}, 1018},
    {"further options", {"OptExt23"}, 1019},
    {"further options", {"OptExt24"}, 1021},
    {"further options", {"OptExt25"}, 1022},
    {"further options", {"OptExt26-28"}, 1023},
    {"further options", {"OptExt29"}, 1025},
    {"further options", {"OptExt30-33"}, 1026},
    {"further options", {"OptExt34"}, 1027},
    // TalkAliasEx1 to TalkAliasEx5
    {"key list", {"further talker-alias bytes"}, 1001},
    // 255 keys of 34 bytes, then of 66
    {"key list", {"key list"}, 1004},
    {"key list", {"key list"}, 1010, Wider},
};

TEST(Wq900Body, VersionGatesAreTheFormats)
{
    auto scratch = std::make_unique<wq900::Body>();
    EXPECT_EQ(test::gateDifferences(test::layoutGates(wq900::bodyLayout, *scratch, 1000, 1028), wq900Gates), "");
}

} // namespace
} // namespace qm
