// The version gates of the K414RXMK body ("V1231" to "V1299"), written down
// from the file format apart from the layout that the reader and the
// fixture writer share (and that shares most of its rows with the K414RX's):
// a gate moved there moves for both, so no round trip shows it, yet every
// file of the versions between reads a field off. Fields are named as the
// layout names them; where the format has its own name for a byte, it
// stands in the comment.

#include "import/k414rxmk/k414rxmk_layout.h"
#include "support/layout_gates.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::FormatGate;
constexpr auto Wider = test::LayoutGate::Wider;

const std::vector<FormatGate> k414rxmkGates = {
    {"contact packing flag", {}, 1252},
    // a decode tone text of at most 6 bytes, then of 7
    {"five-tone settings", {"UncodeTones"}, 1238, Wider},
    {"five-tone extension bytes", {"Tone5Ext1"}, 1282},
    {"five-tone extension bytes", {"Tone5Ext2"}, 1294},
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
    // set_tdma_item_en, NormalEmgCode, mul_emg and random_emg
    {"channels", {"DmrMode"}, 1271},
    {"channels", {"DigiEncrypt"}, 1272},
    {"channels", {"MultiKey", "RandomKey"}, 1274},
    {"channels", {"ChExt1"}, 1277},
    {"channels", {"ChExt2"}, 1279},
    {"channels", {"ChExt3-4"}, 1281},
    {"channels", {"ChExt5"}, 1288},
    {"channels", {"ChExt6"}, 1290},
    {"channels", {"ChExt7"}, 1291},
    {"channels", {"ChExt8"}, 1292},
    {"channels", {"ChExt9"}, 1293},
    {"channels", {"ChExt10-11"}, 1298},
    // a name of at most 16 bytes, then of 26
    {"radio IDs", {"Name"}, 1254, Wider},
    {"zone hide flags", {}, 1291},
    // the store's length in 3 bytes, then in 4
    {"received contacts", {"length"}, 1286, Wider},
    {"friends", {}, 1235},
    // X1 and X2
    {"tone tips 4", {}, 1296},
    {"tone tips 5", {}, 1296},
    {"APRS settings", {"AprsTxPower", "AprsPrewave"}, 1232},
    {"roaming channels", {}, 1232},
    {"roaming channels", {"CC", "Slot"}, 1233},
    {"roaming channels", {"WCName"}, 1235},
    {"roaming zones", {}, 1247},
    {"further APRS settings", {"AprsUpKind", "DigiAprsUpDate", "DigiUpNum", "DigiUpAttr", "DigiUpId", "DigiUpChan"},
     1239},
    {"further APRS settings", {"AprsRoamSet"}, 1243},
    // version 1245 carries the first slot only
    {"further APRS settings", {"DigiAprsSlot[0]"}, 1244},
    {"further APRS settings",
     {"DigiAprsSlot[1]", "DigiAprsSlot[2]", "DigiAprsSlot[3]", "DigiAprsSlot[4]", "DigiAprsSlot[5]", "DigiAprsSlot[6]",
      "DigiAprsSlot[7]"},
     1245},
    {"further APRS settings", {"AprsBsEnWait"}, 1250},
    // AnaAprsBusy
    {"further APRS settings", {"AprsCheckFlag"}, 1255},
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
    {"further options", {"AutoRepeaterB", "AutoRepFreq0", "AutoRepFreq1", "AutoRepFreq2", "AutoRepFreq3"}, 1240},
    {"further options", {"BookOwnId"}, 1241},
    {"further options", {"AprsDistanceDis"}, 1242},
    {"further options",
     {"StartChUse", "StartZone1", "StartZone2", "StartCurChan1", "StartCurChan2", "MenuLowPower"},
     1244},
    {"further options", {"BsModeCheck", "TimeBsCheck"}, 1246},
    {"further options", {"BsCheckTimes", "FixRomanStartOp"}, 1247},
    {"further options", {"TxDimWait"}, 1248},
    {"further options", {"DiviDisEn", "LastHeardChanSet"}, 1250},
    {"further options", {"ChanNameColour", "OutRepNote", "RxDimWait", "TimeRoamOn", "CurRoamZone"}, 1254},
    {"further options", {"RoamEffectChanDis", "FixTimeMute"}, 1255},
    {"further options", {"ComVersion"}, 1256},
    {"further options", {"OutNoteTimes"}, 1257},
    {"further options", {"StartTestGps"}, 1258},
    {"further options", {"StartResetEn"}, 1259},
    // OptionExtra1 to OptionExtra24, OptionExtraFreq0 to 3 and bkpic
    {"further options", {"BtHoldTime"}, 1261},
    {"further options", {"BtRxDelay"}, 1262},
    {"further options", {"WorkModeB"}, 1263},
    {"further options", {"BtPttHold", "VhfAutoRepB", "UhfAutoRepB", "VhfRepFlagB", "UhfRepFlagB"}, 1264},
    {"further options", {"BtSleepTime", "GpsMode", "SteTime", "CallSignDisColour"}, 1265},
    {"further options", {"autoRepFreqB", "autoRepFreqB", "autoRepFreqB", "autoRepFreqB"}, 1266},
    {"further options", {"DialGroupHold", "DialPrivateHold"}, 1269},
    {"further options", {"ChanNameColourB", "EncryptionType"}, 1272},
    {"further options", {"StandbyCharColour"}, 1273},
    {"further options", {"StandbyBackPic"}, 1275},
    {"further options", {"TotPredict", "TxPowAgc"}, 1276},
    {"further options", {"ZoneNameColourA", "ZoneNameColourB", "AutoShutdownType"}, 1278},
    {"further options", {"SmsFormatKind"}, 1280},
    {"further options", {"OptionExtra25-28"}, 1288},
    {"further options", {"OptionExtra29"}, 1291},
    {"further options", {"OptionExtra30"}, 1297},
    {"talker alias",
     {"SctTxTalkAliasEn", "SctTxTalkAliasKind", "SctRxTalkAliasDis", "SctTalkAliasForm", "ExTxTalkAliasName"},
     1253},
    // 255 keys of 34 bytes, then of 66
    {"trailing lists", {"AES keys"}, 1260},
    {"trailing lists", {"AES keys"}, 1270, Wider},
    {"trailing lists", {"auxiliary records"}, 1291},
    {"trailing lists", {"further auxiliary records"}, 1294},
    {"trailing lists", {"ARC4 keys"}, 1298},
};

TEST(K414RxmkBody, VersionGatesAreTheFormats)
{
    auto scratch = std::make_unique<k414rxmk::Body>();
    EXPECT_EQ(test::gateDifferences(test::layoutGates(k414rxmk::bodyLayout, *scratch, 1231, 1299), k414rxmkGates),
              "");
}

} // namespace
} // namespace qm
