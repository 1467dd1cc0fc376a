// The version gates of the K414RX body ("V1231" to "V1298"), written down
// from the file format apart from the layout that the reader and the
// fixture writer share: a gate moved there moves for both, so no round trip
// shows it, yet every file of the versions between reads a field off.
// Fields are named as the layout names them; where the format has its own
// name for a byte, it stands in the comment.

#include "import/k414rx/k414rx_layout.h"
#include "support/layout_gates.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::FormatGate;
constexpr auto Wider = test::LayoutGate::Wider;

const std::vector<FormatGate> k414rxGates = {
    {"contact packing flag", {}, 1252},
    // a decode tone text of at most 6 bytes, then of 7
    {"five-tone settings", {"UncodeTones"}, 1238, Wider},
    // Tone5Word1, Tone5Word2
    {"further five-tone settings", {"DecodeDigitFlags"}, 1282},
    {"further five-tone settings", {"ShowAnyID"}, 1293},
    {"options", {"BlueToothOn", "MicInBlueTooth", "SpkInBlueTooth", "WtRecordNote"}, 1231},
    {"options", {"MeasurePeriod"}, 1234},
    {"options", {"BhtMicGain", "BhtSpkGain", "ChanNumDisKind", "MenuDisWorkContact", "WanderPerod"}, 1235},
    // LockDisFlags, WanderEffectWait
    {"options", {"LockFlags", "WanderEffectWait"}, 1236},
    // TxSmsKeyFlags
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
    // a name of at most 16 bytes, then of 26
    {"radio IDs", {"Name"}, 1254, Wider},
    {"zone hide flags", {}, 1290},
    {"friends", {}, 1235},
    {"tone tips 4", {}, 1294},
    {"tone tips 5", {}, 1294},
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
    // the extension bytes ExOpt1262 to ExOpt1281, ExOptFreq0 to 3 and bkpic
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
    // ExOpt1291 and ExOpt1298 come before ExOpt1288
    {"further options", {"GpsOptionB"}, 1290},
    {"further options", {"PreWaveTime"}, 1297},
    {"further options", {"ChanInfoDisSet", "AnaIdleTone", "DateDisFormat", "AnaMicGain"}, 1287},
    {"talker alias",
     {"SctTxTalkAliasEn", "SctTxTalkAliasKind", "SctRxTalkAliasDis", "SctTalkAliasForm", "ExTxTalkAliasName"},
     1253},
    // 255 keys of 34 bytes, then of 66
    {"trailing lists", {"AES keys"}, 1260},
    {"trailing lists", {"AES keys"}, 1270, Wider},
    {"trailing lists", {"position zones"}, 1290},
    {"trailing lists", {"further position zones"}, 1293},
    {"trailing lists", {"ARC4 keys"}, 1296},
};

TEST(K414RxBody, VersionGatesAreTheFormats)
{
    auto scratch = std::make_unique<k414rx::Body>();
    EXPECT_EQ(test::gateDifferences(test::layoutGates(k414rx::bodyLayout, *scratch, 1231, 1298), k414rxGates), "");
}

} // namespace
} // namespace qm
