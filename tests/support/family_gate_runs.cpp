/*
 * Version-gate tables that the tests of three file formats share. Each function returns a run of
 * FormatGate rows, and each row holds a block name, the fields it gates, a version and, for a
 * widened field, LayoutGate::Wider. joined strings such runs into one table, which a family's test
 * can extend with its own rows. The functions keep no state, so the order of calls does not change
 * the rows.
 */
#include "support/family_gate_runs.h"

namespace qm::test::family_gates {

std::vector<FormatGate> packingAndDecodeTones()
{
    // The packing row names no field, so it gates the flag as a whole. The tone row adds no field;
    // it widens the decode tone text from 6 to 7 bytes.
    return {
        {"contact packing flag", {}, 1252},
        {"five-tone settings", {"UncodeTones"}, 1238, LayoutGate::Wider},
    };
}

std::vector<FormatGate> options()
{
    // One row for each version at which the first option record grew.
    return {
        {"options", {"BlueToothOn", "MicInBlueTooth", "SpkInBlueTooth", "WtRecordNote"}, 1231},
        {"options", {"MeasurePeriod"}, 1234},
        {"options", {"BhtMicGain", "BhtSpkGain", "ChanNumDisKind", "MenuDisWorkContact", "WanderPerod"}, 1235},
        // LockDisFlags (DisLockSet), WanderEffectWait
        {"options", {"LockFlags", "WanderEffectWait"}, 1236},
        // TxSmsKeyFlags (TxDisSmsSet)
        {"options", {"DisplayFlags"}, 1237},
    };
}

std::vector<FormatGate> channelsUpToRoamForbid()
{
    // Seven gates between 1236 and 1257, each for channel bytes named as in the layout.
    return {
        {"channels", {"link_measure"}, 1236},
        {"channels", {"simplex"}, 1237},
        {"channels", {"AprsUpDate", "DigiAprsUpDate", "AprsUpKind", "DigiAprsUpNum"}, 1241},
        {"channels", {"Offset_Fre_Ex"}, 1244},
        {"channels", {"CurRoamZone"}, 1249},
        {"channels", {"Response"}, 1251},
        {"channels", {"roam_forbid"}, 1257},
    };
}

std::vector<FormatGate> channelKeyBytes()
{
    return {
        {"channels", {"DmrMode"}, 1271},
        {"channels", {"DigiEncrypt"}, 1272},
        {"channels", {"MultiKey", "RandomKey"}, 1274},
    };
}

// With gate 1254 and Wider, a V1254 file keeps 16-byte names and a V1255 file has 26-byte ones.
std::vector<FormatGate> radioIdNames()
{
    // A name of at most 16 bytes, then of 26.
    return {{"radio IDs", {"Name"}, 1254, LayoutGate::Wider}};
}

// No field is named, so the gate covers the friend marks as a whole.
std::vector<FormatGate> friends() { return {{"friends", {}, 1235}}; }

std::vector<FormatGate> aprsPowerAndRoaming()
{
    // Roaming channels are gated as a whole at 1232, then gain CC and Slot at 1233 and WCName at
    // 1235.
    return {
        {"APRS settings", {"AprsTxPower", "AprsPrewave"}, 1232},
        {"roaming channels", {}, 1232},
        {"roaming channels", {"CC", "Slot"}, 1233},
        {"roaming channels", {"WCName"}, 1235},
        {"roaming zones", {}, 1247},
    };
}

// The caller names the block, so one run serves whichever block a format keeps these fields in.
std::vector<FormatGate> digitalAprs(const std::string& block)
{
    // Slots are named one by one, so slot 0 can carry an earlier gate than slots 1 to 7.
    return {
        {block, {"AprsUpKind", "DigiAprsUpDate", "DigiUpNum", "DigiUpAttr", "DigiUpId", "DigiUpChan"}, 1239},
        {block, {"AprsRoamSet"}, 1243},
        // version 1245 carries the first slot only
        {block, {"DigiAprsSlot[0]"}, 1244},
        {block,
         {"DigiAprsSlot[1]", "DigiAprsSlot[2]", "DigiAprsSlot[3]", "DigiAprsSlot[4]", "DigiAprsSlot[5]",
          "DigiAprsSlot[6]", "DigiAprsSlot[7]"},
         1245},
        {block, {"AprsBsEnWait"}, 1250},
        // AnaAprsBusy
        {block, {"AprsCheckFlag"}, 1255},
    };
}

std::vector<FormatGate> optionTail(const std::string& block)
{
    // Fourteen gates, from 1240 to 1259, on the block the caller names.
    return {
        {block, {"AutoRepeaterB", "AutoRepFreq0", "AutoRepFreq1", "AutoRepFreq2", "AutoRepFreq3"}, 1240},
        {block, {"BookOwnId"}, 1241},
        {block, {"AprsDistanceDis"}, 1242},
        {block, {"StartChUse", "StartZone1", "StartZone2", "StartCurChan1", "StartCurChan2", "MenuLowPower"}, 1244},
        {block, {"BsModeCheck", "TimeBsCheck"}, 1246},
        {block, {"BsCheckTimes", "FixRomanStartOp"}, 1247},
        {block, {"TxDimWait"}, 1248},
        {block, {"DiviDisEn", "LastHeardChanSet"}, 1250},
        {block, {"ChanNameColour", "OutRepNote", "RxDimWait", "TimeRoamOn", "CurRoamZone"}, 1254},
        {block, {"RoamEffectChanDis", "FixTimeMute"}, 1255},
        {block, {"ComVersion"}, 1256},
        {block, {"OutNoteTimes"}, 1257},
        {block, {"StartTestGps"}, 1258},
        {block, {"StartResetEn"}, 1259},
    };
}

std::vector<FormatGate> optionExtensionBytes()
{
    // Unlike the two runs above, this run always names the same block.
    const std::string block = "further options";
    return {
        {block, {"BtHoldTime"}, 1261},
        {block, {"BtRxDelay"}, 1262},
        {block, {"WorkModeB"}, 1263},
        {block, {"BtPttHold", "VhfAutoRepB", "UhfAutoRepB", "VhfRepFlagB", "UhfRepFlagB"}, 1264},
        {block, {"BtSleepTime", "GpsMode", "SteTime", "CallSignDisColour"}, 1265},
        {block, {"autoRepFreqB", "autoRepFreqB", "autoRepFreqB", "autoRepFreqB"}, 1266},
        {block, {"DialGroupHold", "DialPrivateHold"}, 1269},
        {block, {"ChanNameColourB", "EncryptionType"}, 1272},
        {block, {"StandbyCharColour"}, 1273},
        // bkpic
        {block, {"StandbyBackPic"}, 1275},
        {block, {"TotPredict", "TxPowAgc"}, 1276},
        {block, {"ZoneNameColourA", "ZoneNameColourB", "AutoShutdownType"}, 1278},
        {block, {"SmsFormatKind"}, 1280},
    };
}

std::vector<FormatGate> talkerAlias()
{
    // One gate at 1253 covers all five talker alias fields together.
    return {{"talker alias",
             {"SctTxTalkAliasEn", "SctTxTalkAliasKind", "SctRxTalkAliasDis", "SctTalkAliasForm", "ExTxTalkAliasName"},
             1253}};
}

std::vector<FormatGate> aesKeys()
{
    // The same entry twice: gated at 1260, then widened at 1270, which the header gives as keys of
    // 34 bytes, then of 66.
    return {
        {"trailing lists", {"AES keys"}, 1260},
        {"trailing lists", {"AES keys"}, 1270, LayoutGate::Wider},
    };
}

// Appends the runs in the order given and keeps duplicate rows; an empty list of runs gives an
// empty table.
std::vector<FormatGate> joined(std::initializer_list<std::vector<FormatGate>> runs)
{
    std::vector<FormatGate> all;
    for (const auto& run : runs)
        all.insert(all.end(), run.begin(), run.end());
    return all;
}

} // namespace qm::test::family_gates
