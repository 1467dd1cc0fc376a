// The version gates of the PLWQ7S body ("V1231" to "V1274"), written down
// from the file format apart from the layout that the reader and the
// fixture writer share (and that shares rows with the program's own and the
// K414RX's): a gate moved there moves for both, so no round trip shows it,
// yet every file of the versions between reads a field off. Fields are
// named as the layout names them; where the format has its own name for a
// byte, it stands in the comment.

#include "import/plwq7s/plwq7s_layout.h"
#include "support/layout_gates.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::FormatGate;
constexpr auto Wider = test::LayoutGate::Wider;

const std::vector<FormatGate> plwq7sGates = {
    {"contact packing flag", {}, 1252},
    // a decode tone text of at most 6 bytes, then of 7
    {"five-tone settings", {"UncodeTones"}, 1238, Wider},
    {"options", {"BlueToothOn", "MicInBlueTooth", "SpkInBlueTooth", "WtRecordNote"}, 1231},
    {"options", {"MeasurePeriod"}, 1234},
    {"options", {"BhtMicGain", "BhtSpkGain", "ChanNumDisKind", "MenuDisWorkContact", "WanderPerod"}, 1235},
    // DisLockSet, WanderEffectWait
    {"options", {"LockFlags", "WanderEffectWait"}, 1236},
    // TxDisSmsSet
    {"options", {"DisplayFlags"}, 1237},
    {"channels", {"link_measure"}, 1236},
    {"channels", {"simplex"}, 1237},
    {"channels", {"AprsUpDate", "DigiAprsUpDate", "AprsUpKind", "DigiAprsUpNum"}, 1241},
    {"channels", {"Offset_Fre_Ex"}, 1244},
    {"channels", {"CurRoamZone"}, 1249},
    {"channels", {"Response"}, 1251},
    {"channels", {"roam_forbid"}, 1257},
    {"channels", {"set_tdma_item_en"}, 1269},
    {"channels", {"NormalEmgCode"}, 1270},
    {"channels", {"rec_only"}, 1272},
    // a name of at most 16 bytes, then of 26
    {"radio IDs", {"Name"}, 1254, Wider},
    {"friends", {}, 1235},
    {"APRS settings", {"AprsTxPower", "AprsPrewave"}, 1232},
    {"roaming channels", {}, 1232},
    {"roaming channels", {"CC", "Slot"}, 1233},
    {"roaming channels", {"WCName"}, 1235},
    {"roaming zones", {}, 1247},
    {"digital APRS settings", {"AprsUpKind", "DigiAprsUpDate", "DigiUpNum", "DigiUpAttr", "DigiUpId", "DigiUpChan"},
     1239},
    {"digital APRS settings", {"AprsRoamSet"}, 1243},
    {"digital APRS settings", {"DigiAprsSlot[0]"}, 1244},
    {"digital APRS settings",
     {"DigiAprsSlot[1]", "DigiAprsSlot[2]", "DigiAprsSlot[3]", "DigiAprsSlot[4]", "DigiAprsSlot[5]", "DigiAprsSlot[6]",
      "DigiAprsSlot[7]"},
     1245},
    {"digital APRS settings", {"AprsBsEnWait"}, 1250},
    // AnaAprsBusy
    {"digital APRS settings", {"AprsCheckFlag"}, 1255},
    {"second option block", {"AutoRepeaterB", "AutoRepFreq0", "AutoRepFreq1", "AutoRepFreq2", "AutoRepFreq3"}, 1240},
    {"second option block", {"BookOwnId"}, 1241},
    {"second option block", {"AprsDistanceDis"}, 1242},
    {"second option block",
     {"StartChUse", "StartZone1", "StartZone2", "StartCurChan1", "StartCurChan2", "MenuLowPower"},
     1244},
    {"second option block", {"BsModeCheck", "TimeBsCheck"}, 1246},
    {"second option block", {"BsCheckTimes", "FixRomanStartOp"}, 1247},
    {"second option block", {"TxDimWait"}, 1248},
    {"second option block", {"DiviDisEn", "LastHeardChanSet"}, 1250},
    {"second option block", {"ChanNameColour", "OutRepNote", "RxDimWait", "TimeRoamOn", "CurRoamZone"}, 1254},
    {"second option block", {"RoamEffectChanDis", "FixTimeMute"}, 1255},
    {"second option block", {"ComVersion"}, 1256},
    {"second option block", {"OutNoteTimes"}, 1257},
    {"second option block", {"StartTestGps"}, 1258},
    {"second option block", {"StartResetEn"}, 1259},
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
    {"talker alias",
     {"SctTxTalkAliasEn", "SctTxTalkAliasKind", "SctRxTalkAliasDis", "SctTalkAliasForm", "ExTxTalkAliasName"},
     1253},
    // 255 keys of 34 bytes in every version, then of 66
    {"keys and auxiliary records", {"keys"}, 1268, Wider},
    {"keys and auxiliary records", {"auxiliary records"}, 1267},
};

TEST(Plwq7sBody, VersionGatesAreTheFormats)
{
    auto scratch = std::make_unique<plwq7s::Body>();
    EXPECT_EQ(test::gateDifferences(test::layoutGates(plwq7s::bodyLayout, *scratch, 1231, 1274), plwq7sGates), "");
}

} // namespace
} // namespace qm
