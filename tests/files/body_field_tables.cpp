/*
 * Builds, for each body section from 2 to 37, a table that lists the section's fields in order,
 * each with a byte width and a setter that writes a recognisable value into a DataSet. A numeric
 * setter fills every byte of its field with the same value k, and a text setter fills its field
 * with the k-th lowercase letter. Each setter returns the byte the field should produce. Each
 * table also has a prepare step, a short byte list, and sometimes trailing bytes. The per-area
 * builders are merged and sorted by section number in bodySectionTables, and receivedContactFields
 * gives the received-contact fields on their own.
 */
#include "body_field_tables.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace qm::test {
namespace {

// k in each of `bytes` bytes.
std::int64_t repeated(int bytes, int k)
{
    // Builds the number big-endian, one byte per pass, so every byte equals k. For example,
    // bytes=2 and k=3 give 3*256+3 = 771 (0x0303). Because all the bytes are equal, the value
    // reads the same in either byte order.
    std::int64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v * 256 + k;
    return v;
}

// Stores repeated(bytes, k) scaled down by 10^decimals into the field and returns k, the byte each
// of the field's bytes should hold. Decimals let a frequency field, kept as a decimal number,
// stand for its raw integer.
template <class T>
std::uint8_t setNumber(T& field, int bytes, int k, int decimals = 0)
{
    // For example, 4 bytes, k=2 and decimals=5 give 0x02020202 = 33686018, stored as 336.86018.
    // When T is an integer type, the cast truncates any fraction.
    field = static_cast<T>(static_cast<double>(repeated(bytes, k)) / std::pow(10.0, decimals));
    // Returns k as it was given, not the scaled field value, so the caller gets the byte and not
    // the stored number.
    return static_cast<std::uint8_t>(k);
}

// Fills a text field with `bytes` copies of one letter chosen by k and returns that letter as the
// expected byte.
template <class Text>
std::uint8_t setText(Text& field, int bytes, int k)
{
    // k=1 gives 'a' and k=3 gives 'c'. k must be at least 1 for the result to be a letter.
    const auto letter = static_cast<char16_t>(u'a' + k - 1);
    // The string length is the byte width given for the field, so a 16-wide Name becomes sixteen
    // identical letters.
    field.assign(std::u16string(static_cast<std::size_t>(bytes), letter));
    // Only the low byte of the char16_t is returned, which is the letter's code for these small k.
    return static_cast<std::uint8_t>(letter);
}

// NUM, MHZ and TXT wrap a setter in a Width-compatible lambda so each table row names only the
// DataSet member. MHZ adds the decimal scaling.
#define NUM(field) [](DataSet& d, int w, int k) { return setNumber(d.field, w, k); }
// The decimals given here decide the scaling. For example, 5 makes a 4-byte k=1 field 16843009 /
// 100000 = 168.43009.
#define MHZ(field, decimals) [](DataSet& d, int w, int k) { return setNumber(d.field, w, k, decimals); }
// TXT ignores decimals. The row's width becomes the text length.
#define TXT(field) [](DataSet& d, int w, int k) { return setText(d.field, w, k); }
// A 32-bit float of 4 bytes: three bytes of value and a 0.
#define FLOAT(field) [](DataSet& d, int w, int k) { return setNumber(d.field, w - 1, k, 5); }, 1

// A count the table prepares and does not vary.
Width count(const char* field, std::uint8_t value)
{
    // The setter ignores the DataSet and k and always returns `value`. The table's prepare step
    // must set the matching member to the same number; for example, zone CHs is set to 1 and
    // paired with count("CHs", 1).
    return {field, 1, [value](DataSet&, int, int) { return value; }, 0, false};
}

// ---- sections 2 to 15: the global record ----

constexpr int Entry = 9;  // the entry each list puts in use

// Returns the signalling sections 2 to 10, built from five-tone, DTMF and two-tone members of
// d.Globe.
std::vector<SectionTable> signalling()
{
    // Makes the four rows (count, 40-letter tones, set, long) for one Tone5EncodeEntry, chosen by
    // member pointer, so that InfoStart and InfoEnd share one description.
    auto tone5Code = [](const char* name, Tone5EncodeEntry Tone5Data::*code) {
        return std::vector<Width>{
            {name, 1, [code](DataSet& d, int w, int k) { return setNumber((d.Globe.Tone5.*code).ToneCount, w, k); }},
            {"Tones", 40, [code](DataSet& d, int w, int k) { return setText((d.Globe.Tone5.*code).Tones, w, k); }},
            {"ToneSet", 1, [code](DataSet& d, int w, int k) { return setNumber((d.Globe.Tone5.*code).ToneSet, w, k); }},
            {"ToneLong", 1, [code](DataSet& d, int w, int k) { return setNumber((d.Globe.Tone5.*code).ToneLong, w, k); }},
        };
    };
    // InfoStart's four rows come first, then InfoEnd's, giving section 4 eight rows in that order.
    std::vector<Width> startAndEnd = tone5Code("InfoStart ToneCount", &Tone5Data::InfoStart);
    // Each row is copied onto the end of startAndEnd, so the order stays start then end.
    for (Width& w : tone5Code("InfoEnd ToneCount", &Tone5Data::InfoEnd))
        startAndEnd.push_back(w);

    // Holds two rows per DTMF code: a 1-byte Length followed by its 16-letter Code.
    std::vector<Width> dtmfCodes;
    // This array's order is the order the code rows appear in section 8: EncStart, EncEnd, Kill,
    // Stun.
    const std::pair<const char*, DTMFCodeEntry DTMFData::*> singles[] = {
        {"EncStart", &DTMFData::EncStart}, {"EncEnd", &DTMFData::EncEnd}, {"Kill", &DTMFData::Kill},
        {"Stun", &DTMFData::Stun}};
    // Each pair supplies the label for the length row and the member pointer both lambdas capture.
    for (auto [name, code] : singles) {
        // The length row carries the code's own name, and the text row after it is always labelled
        // "Code".
        dtmfCodes.push_back({name, 1, [code](DataSet& d, int w, int k) { return setNumber((d.Globe.DTMF.*code).Length, w, k); }});
        // Captures the same member pointer as the length row, so both rows write into one
        // DTMFCodeEntry.
        dtmfCodes.push_back({"Code", 16, [code](DataSet& d, int w, int k) { return setText((d.Globe.DTMF.*code).Code, w, k); }});
    }

    // Each table gives its section number, a prepare step, a byte list and its rows. Sections 3, 5
    // and 10 use Entry + 1 = 10 in the byte list, while section 7 uses Entry = 9.
    return {
        {2, [](DataSet&) {}, {},
         {
             {"UncodeAck", 1, NUM(Globe.Tone5.UncodeAck)},
             {"UncodeToneSet", 1, NUM(Globe.Tone5.UncodeToneSet)},
             {"UncodeToneCount", 1, NUM(Globe.Tone5.UncodeToneCount)},
             {"UncodeToneLong", 1, NUM(Globe.Tone5.UncodeToneLong)},
             {"UncodeTones", 7, TXT(Globe.Tone5.UncodeTones)},
             {"EncodeDelay", 1, NUM(Globe.Tone5.EncodeDelay)},
             {"EndTM", 1, NUM(Globe.Tone5.EndTM)},
             {"LockOutTM", 1, NUM(Globe.Tone5.LockOutTM)},
             {"UncodeResetTime", 1, NUM(Globe.Tone5.UncodeResetTime)},
             {"FirstDelay", 1, NUM(Globe.Tone5.FirstDelay)},
             {"Beep", 1, NUM(Globe.Tone5.Beep)},
             {"ANI_InterChar", 1, NUM(Globe.Tone5.ANI_InterChar)},
             {"StopTimeCode", 1, NUM(Globe.Tone5.StopTimeCode)},
             {"StopTime", 1, NUM(Globe.Tone5.StopTime)},
             {"DecodeTime", 1, NUM(Globe.Tone5.DecodeTime)},
             {"FirstDelayAfterStop", 1, NUM(Globe.Tone5.FirstDelayAfterStop)},
         }},
        // Decode entries that differ from their default, numbered from 1.
        {3, [](DataSet&) {}, {1, Entry + 1},
         {
             {"CodeType", 1, NUM(Globe.Tone5.InfoCode[Entry].CodeType)},
             {"UncodeAck", 1, NUM(Globe.Tone5.InfoCode[Entry].UncodeAck)},
             {"ToneCount", 1, NUM(Globe.Tone5.InfoCode[Entry].ToneCount)},
             {"Tones", 13, TXT(Globe.Tone5.InfoCode[Entry].Tones)},
             {"ToneShow", 16, TXT(Globe.Tone5.InfoCode[Entry].ToneShow)},
         }},
        {4, [](DataSet&) {}, {}, startAndEnd},
        {5, [](DataSet& d) { d.Globe.Tone5.Info[Entry].Valid = 1; }, {1, Entry + 1},
         {
             {"CodeType", 1, NUM(Globe.Tone5.Info[Entry].CodeType)},
             {"ToneSet", 1, NUM(Globe.Tone5.Info[Entry].ToneSet)},
             {"ToneCount", 1, NUM(Globe.Tone5.Info[Entry].ToneCount)},
             {"ToneLong", 1, NUM(Globe.Tone5.Info[Entry].ToneLong)},
             {"Tones", 40, TXT(Globe.Tone5.Info[Entry].Tones)},
             {"ToneShow", 8, TXT(Globe.Tone5.Info[Entry].ToneShow)},
         }},
        // The field after UncodeTones and the one before the decode list.
        {6, [](DataSet&) {}, {},
         {
             {"field after UncodeTones", 1, NUM(Globe.Tone5.DecodeDigitFlags)},
             {"field before the decode list", 1, NUM(Globe.Tone5.ShowAnyID)},
         }},
        // An entry is in use with a length.
        {7, [](DataSet&) {}, {1, Entry},
         {
             {"Length", 1, NUM(Globe.DTMF.EncInfo[Entry].Length)},
             {"Code", 16, TXT(Globe.DTMF.EncInfo[Entry].Code)},
         }},
        {8, [](DataSet&) {}, {}, dtmfCodes},
        {9, [](DataSet&) {}, {},
         {
             {"InterCode", 1, NUM(Globe.DTMF.InterCode)},
             {"GroupCode", 1, NUM(Globe.DTMF.GroupCode)},
             {"UncodeAck", 1, NUM(Globe.DTMF.UncodeAck)},
             {"TM", 1, NUM(Globe.DTMF.TM)},
             {"EncodeDelay", 1, NUM(Globe.DTMF.EncodeDelay)},
             {"DECTM", 1, NUM(Globe.DTMF.DECTM)},
             {"ID", 3, TXT(Globe.DTMF.ID)},
             {"Beep", 1, NUM(Globe.DTMF.Beep)},
             {"ENDTM", 1, NUM(Globe.DTMF.ENDTM)},
             {"LOCKOUTTM", 1, NUM(Globe.DTMF.LOCKOUTTM)},
             {"Speed", 1, NUM(Globe.DTMF.Speed)},
             {"PTTID", 1, NUM(Globe.DTMF.PTTID)},
             {"D_Code", 1, NUM(Globe.DTMF.D_Code)},
             {"2-tone Tone1", 1, NUM(Globe.Tone2.Tone1)},
             {"2-tone Tone2", 1, NUM(Globe.Tone2.Tone2)},
             {"2-tone LongTone", 1, NUM(Globe.Tone2.LongTone)},
             {"2-tone Interval", 1, NUM(Globe.Tone2.Interval)},
             {"2-tone ResetTime", 1, NUM(Globe.Tone2.ResetTime)},
             {"2-tone Beep", 1, NUM(Globe.Tone2.Beep)},
         }},
        {10, [](DataSet& d) { d.Globe.Tone2.Inf[Entry].Valid = 1; }, {1, Entry + 1},
         {
             {"FirstTone", 2, MHZ(Globe.Tone2.Inf[Entry].FirstTone, 1)},
             {"SecondTone", 2, MHZ(Globe.Tone2.Inf[Entry].SecondTone, 1)},
             {"ToneShow", 8, TXT(Globe.Tone2.Inf[Entry].ToneShow)},
         }},
    };
}

// Returns sections 11 to 15: the option record, the alarm record, the four quick calls, entry 9 of
// the short contents, and the key list.
std::vector<SectionTable> optionsAlarmAndKeys()
{
    // Builds eight rows: for each of the four quick calls, a 1-byte Kind then a 2-byte Call_ID.
    std::vector<Width> quickCalls;
    // The index is captured by value, so each lambda writes its own Q_Call element.
    for (int i = 0; i < 4; ++i) {
        // For quick call i, Kind is its 1-byte field.
        quickCalls.push_back({"Kind", 1, [i](DataSet& d, int w, int k) { return setNumber(d.Globe.OneKey.Q_Call[i].Kind, w, k); }});
        // Call_ID is 2 bytes wide, so k=5 writes 0x0505 = 1285 into the field.
        quickCalls.push_back({"Call_ID", 2, [i](DataSet& d, int w, int k) { return setNumber(d.Globe.OneKey.Q_Call[i].Call_ID, w, k); }});
    }
    // The FLOAT rows in section 11 pass one byte fewer to setNumber and add a trailing 1 to the
    // Width. Their 4 bytes become three bytes of k and a 0.
    return {
        {11, [](DataSet&) {}, {},
         {
             {"Beep", 1, NUM(Globe.Option.Beep)},
             {"DSP", 1, NUM(Globe.Option.DSP)},
             {"KeyLock", 1, NUM(Globe.Option.KeyLock)},
             {"AutoPowerOff", 1, NUM(Globe.Option.AutoPowerOff)},
             {"TOT", 1, NUM(Globe.Option.TOT)},
             {"Language", 1, NUM(Globe.Option.Language)},
             {"StartDspSet", 1, NUM(Globe.Option.StartDspSet)},
             {"Password", 1, NUM(Globe.Option.Password)},
             {"Step", 1, NUM(Globe.Option.Step)},
             {"SQL1", 1, NUM(Globe.Option.SQL1)},
             {"SQL2", 1, NUM(Globe.Option.SQL2)},
             {"PowerSave", 1, NUM(Globe.Option.PowerSave)},
             {"VOX", 1, NUM(Globe.Option.VOX)},
             {"VOX_Delay", 1, NUM(Globe.Option.VOX_Delay)},
             {"ScanType", 1, NUM(Globe.Option.ScanType)},
             {"MicLevel", 1, NUM(Globe.Option.MicLevel)},
             {"PF1_S", 1, NUM(Globe.Option.PF1_S)},
             {"PF2_S", 1, NUM(Globe.Option.PF2_S)},
             {"PF3_S", 1, NUM(Globe.Option.PF3_S)},
             {"P1_S", 1, NUM(Globe.Option.P1_S)},
             {"P2_S", 1, NUM(Globe.Option.P2_S)},
             {"PF1_L", 1, NUM(Globe.Option.PF1_L)},
             {"PF2_L", 1, NUM(Globe.Option.PF2_L)},
             {"PF3_L", 1, NUM(Globe.Option.PF3_L)},
             {"P1_L", 1, NUM(Globe.Option.P1_L)},
             {"P2_L", 1, NUM(Globe.Option.P2_L)},
             {"RMV1", 1, NUM(Globe.Option.RMV1)},
             {"RMV2", 1, NUM(Globe.Option.RMV2)},
             {"STE_Type", 1, NUM(Globe.Option.STE_Type)},
             {"STE_Freq", 1, NUM(Globe.Option.STE_Freq)},
             {"GroupTalkHold", 1, NUM(Globe.Option.GroupTalkHold)},
             {"PersonTalkHold", 1, NUM(Globe.Option.PersonTalkHold)},
             {"PreWave", 1, NUM(Globe.Option.PreWave)},
             {"Preamble", 1, NUM(Globe.Option.Preamble)},
             {"Work_FMCH", 1, NUM(Globe.Option.Work_FMCH)},
             {"FM_VFO", 1, NUM(Globe.Option.FM_VFO)},
             {"Work_Zone1", 1, NUM(Globe.Option.Work_Zone1)},
             {"Work_Zone2", 1, NUM(Globe.Option.Work_Zone2)},
             {"FM_En", 1, NUM(Globe.Option.FM_En)},
             {"Record_En", 1, NUM(Globe.Option.Record_En)},
             {"FailAlarm", 1, NUM(Globe.Option.FailAlarm)},
             {"MonType", 1, NUM(Globe.Option.MonType)},
             {"Lightness", 1, NUM(Globe.Option.Lightness)},
             {"AutoBKLightTime", 1, NUM(Globe.Option.AutoBKLightTime)},
             {"Gps", 1, NUM(Globe.Option.Gps)},
             {"MsgRing", 1, NUM(Globe.Option.MsgRing)},
             {"FreqDis", 1, NUM(Globe.Option.FreqDis)},
             {"FmMon", 1, NUM(Globe.Option.FmMon)},
             {"MainState", 1, NUM(Globe.Option.MainState)},
             {"SubMode", 1, NUM(Globe.Option.SubMode)},
             {"TBST", 1, NUM(Globe.Option.TBST)},
             {"CallRing", 1, NUM(Globe.Option.CallRing)},
             {"TmZone", 1, NUM(Globe.Option.TmZone)},
             {"TalkTips", 1, NUM(Globe.Option.TalkTips)},
             {"OverVoice", 1, NUM(Globe.Option.OverVoice)},
             {"VoxHeadset", 1, NUM(Globe.Option.VoxHeadset)},
             {"Start_Char", 14, TXT(Globe.Option.Start_Char)},
             {"Password_Char", 8, TXT(Globe.Option.Password_Char)},
             {"Voice_Note", 1, NUM(Globe.Option.Voice_Note)},
             {"SqOnVoice", 1, NUM(Globe.Option.SqOnVoice)},
             {"IdleWait", 1, NUM(Globe.Option.IdleWait)},
             {"MissCallFilter", 1, NUM(Globe.Option.MissCallFilter)},
             {"Boot_Sound", 1, NUM(Globe.Option.Boot_Sound)},
             {"TalkOverPoint", 1, NUM(Globe.Option.TalkOverPoint)},
             {"MaxVol", 1, NUM(Globe.Option.MaxVol)},
             {"DigiStunKillEn", 1, NUM(Globe.Option.DigiStunKillEn)},
             {"RemoteMoniEn", 1, NUM(Globe.Option.RemoteMoniEn)},
             {"GpsReplyEn", 1, NUM(Globe.Option.GpsReplyEn)},
             {"ContactOutSetEn", 1, NUM(Globe.Option.ContactOutSetEn)},
             {"Start_Char2", 14, TXT(Globe.Option.Start_Char2)},
             {"PfLongTime", 1, NUM(Globe.Option.PfLongTime)},
             {"VolNoteEn", 1, NUM(Globe.Option.VolNoteEn)},
             {"AutoRepeater", 1, NUM(Globe.Option.AutoRepeater)},
             {"DigiMoni", 1, NUM(Globe.Option.DigiMoni)},
             {"ManDownWait", 1, NUM(Globe.Option.ManDownWait)},
             {"AnaHoldTime", 1, NUM(Globe.Option.AnaHoldTime)},
             {"DateDisKind", 1, NUM(Globe.Option.DateDisKind)},
             {"VfoScanFreq0", 4, FLOAT(Globe.Option.VfoScanFreq0)},
             {"VfoScanFreq1", 4, FLOAT(Globe.Option.VfoScanFreq1)},
             {"VfoScanFreq2", 4, FLOAT(Globe.Option.VfoScanFreq2)},
             {"VfoScanFreq3", 4, FLOAT(Globe.Option.VfoScanFreq3)},
             {"UhfAutoRep", 1, NUM(Globe.Option.UhfAutoRep)},
             {"VhfAutoRep", 1, NUM(Globe.Option.VhfAutoRep)},
             {"CurTalkPathHold", 1, NUM(Globe.Option.CurTalkPathHold)},
             {"PriZoneA", 1, NUM(Globe.Option.PriZoneA)},
             {"PriZoneB", 1, NUM(Globe.Option.PriZoneB)},
             {"EnSoundEffect", 1, NUM(Globe.Option.EnSoundEffect)},
             {"MsgOacsuSet", 1, NUM(Globe.Option.MsgOacsuSet)},
             {"DigiMoniCc", 1, NUM(Globe.Option.DigiMoniCc)},
             {"DigiMoniId", 1, NUM(Globe.Option.DigiMoniId)},
             {"DigiMoniSlot", 1, NUM(Globe.Option.DigiMoniSlot)},
             {"LastCallDis", 1, NUM(Globe.Option.LastCallDis)},
             {"EarMaxVol", 1, NUM(Globe.Option.EarMaxVol)},
             {"GpsTextUsed", 1, NUM(Globe.Option.GpsTextUsed)},
             {"RecordDelay", 1, NUM(Globe.Option.RecordDelay)},
             {"CallModeDisKind", 1, NUM(Globe.Option.CallModeDisKind)},
             {"BlueToothOn", 1, NUM(Globe.Option.BlueToothOn)},
             {"MicInBlueTooth", 1, NUM(Globe.Option.MicInBlueTooth)},
             {"SpkInBlueTooth", 1, NUM(Globe.Option.SpkInBlueTooth)},
             {"WtRecordNote", 1, NUM(Globe.Option.WtRecordNote)},
             {"MeasurePeriod", 1, NUM(Globe.Option.MeasurePeriod)},
             {"BhtMicGain", 1, NUM(Globe.Option.BhtMicGain)},
             {"BhtSpkGain", 1, NUM(Globe.Option.BhtSpkGain)},
             {"ChanNumDisKind", 1, NUM(Globe.Option.ChanNumDisKind)},
             {"MenuDisWorkContact", 1, NUM(Globe.Option.MenuDisWorkContact)},
             {"further option byte", 1, NUM(Globe.Option.WanderPerod)},
             {"further option byte", 1, NUM(Globe.Option.LockFlags)},
             {"WanderEffectWait", 1, NUM(Globe.Option.WanderEffectWait)},
             {"further option byte", 1, NUM(Globe.Option.DisplayFlags)},
         }},
        {12, [](DataSet&) {}, {},
         {
             {"AnaKind", 1, NUM(Globe.Alarm.AnaKind)},
             {"ToneType", 1, NUM(Globe.Alarm.ToneType)},
             {"Tone_ID", 1, NUM(Globe.Alarm.Tone_ID)},
             {"Time", 1, NUM(Globe.Alarm.Time)},
             {"Tx_Time", 1, NUM(Globe.Alarm.Tx_Time)},
             {"Rx_Time", 1, NUM(Globe.Alarm.Rx_Time)},
             {"AnaChan", 2, NUM(Globe.Alarm.AnaChan)},
             {"Set", 1, NUM(Globe.Alarm.Set)},
             {"Cycle", 1, NUM(Globe.Alarm.Cycle)},
             {"DigiKind", 1, NUM(Globe.Alarm.DigiKind)},
             {"DigiChan", 2, NUM(Globe.Alarm.DigiChan)},
             {"Digi_Time", 1, NUM(Globe.Alarm.Digi_Time)},
             {"Digi_Tx_Time", 1, NUM(Globe.Alarm.Digi_Tx_Time)},
             {"Digi_Rx_Time", 1, NUM(Globe.Alarm.Digi_Rx_Time)},
             {"Digi_Set", 1, NUM(Globe.Alarm.Digi_Set)},
             {"Digi_Cycle", 1, NUM(Globe.Alarm.Digi_Cycle)},
             {"AloneTime", 1, NUM(Globe.Alarm.AloneTime)},
             {"AloneProTime", 1, NUM(Globe.Alarm.AloneProTime)},
             {"AloneAck", 1, NUM(Globe.Alarm.AloneAck)},
             {"DigiAlarmRevEn", 1, NUM(Globe.Alarm.DigiAlarmRevEn)},
             {"CallType", 1, NUM(Globe.Alarm.CallTarget.Call_Type)},
             {"CallCode", 4, NUM(Globe.Alarm.CallTarget.Code)},
         }},
        {13, [](DataSet&) {}, {}, quickCalls},
        {14, [](DataSet& d) { d.Globe.OneKey.S_Content[Entry].Valid = 1; }, {1, Entry},
         {{"Content", 32, TXT(Globe.OneKey.S_Content[Entry].Content)}}},
        // Keys that differ from their default; the others hold it.
        {15,
         [](DataSet& d) {
             // Puts all 18 keys into a known state before the rows overwrite key 9, so every other
             // key holds exactly these values.
             for (int i = 0; i < 18; ++i) {
                 // Takes a reference so the assignment below changes the DataSet's own key.
                 OneKeyEntry& key = d.Globe.OneKey.OneKeys[static_cast<std::size_t>(i)];
                 // The second member cycles from 1 to 13. For example, i=0 gives 1, i=12 gives 13,
                 // i=13 gives 1 again, and key 9 starts at 10 before its row sets it.
                 key = {1, static_cast<std::int16_t>(i % 13 + 1), 1, 0, 0, 0, 0, 0};
             }
         },
         {1, Entry},
         {
             {"Kind", 1, NUM(Globe.OneKey.OneKeys[Entry].Kind)},
             {"MenuType", 1, NUM(Globe.OneKey.OneKeys[Entry].MenuType)},
             {"CallAttr", 1, NUM(Globe.OneKey.OneKeys[Entry].CallAttr)},
             {"CallList", 2, NUM(Globe.OneKey.OneKeys[Entry].CallList)},
             {"CallKind", 1, NUM(Globe.OneKey.OneKeys[Entry].CallKind)},
             {"Content_ID", 1, NUM(Globe.OneKey.OneKeys[Entry].Content_ID)},
         }},
    };
}

// ---- sections 16 to 37: the record lists and further settings ----

constexpr int Ch = 300;  // the channel the channel list puts in use

// Returns the list sections 16 to 27 and 31 to 32. Each marks one record Valid in its prepare step
// and then varies that record's fields.
std::vector<SectionTable> recordLists()
{
    // In section 16, the byte list {1, 0, 0x2C, 0x01} carries Ch = 300 = 0x012C as its low byte
    // then its high byte. Sections 21, 31 and 32 carry Entry the same way, as {Entry, 0}.
    return {
        {16, [](DataSet& d) { d.Channels[Ch].Valid = 1; }, {1, 0, 0x2C, 0x01},
         {
             {"RX_Fre", 4, MHZ(Channels[Ch].RX_Fre, 5)},
             {"Dup", 1, NUM(Channels[Ch].Dup)},
             {"Offset_Fre", 4, MHZ(Channels[Ch].Offset_Fre, 5)},
             {"Type", 1, NUM(Channels[Ch].Type)},
             {"Power", 1, NUM(Channels[Ch].Power)},
             {"WN", 1, NUM(Channels[Ch].WN)},
             {"Invert", 1, NUM(Channels[Ch].Invert)},
             {"OVIE", 1, NUM(Channels[Ch].OVIE)},
             {"OacsuSet", 1, NUM(Channels[Ch].OacsuSet)},
             {"TalkAround", 1, NUM(Channels[Ch].TalkAround)},
             {"Dec_Type", 1, NUM(Channels[Ch].Dec_Type)},
             {"Dec_CTCSS", 1, NUM(Channels[Ch].Dec_CTCSS)},
             {"Dec_DCS", 2, NUM(Channels[Ch].Dec_DCS)},
             {"Enc_Type", 1, NUM(Channels[Ch].Enc_Type)},
             {"Enc_CTCSS", 1, NUM(Channels[Ch].Enc_CTCSS)},
             {"Enc_DCS", 2, NUM(Channels[Ch].Enc_DCS)},
             {"Define_CTCSS", 2, NUM(Channels[Ch].Define_CTCSS)},
             {"Call_ID", 2, NUM(Channels[Ch].Call_ID)},
             {"Own_ID", 1, NUM(Channels[Ch].Own_ID)},
             {"Ptt_ID", 1, NUM(Channels[Ch].Ptt_ID)},
             {"RepLock", 1, NUM(Channels[Ch].RepLock)},
             {"SQLCON", 1, NUM(Channels[Ch].SQLCON)},
             {"ScanList", 1, NUM(Channels[Ch].ScanList)},
             {"GroupID", 1, NUM(Channels[Ch].GroupID)},
             {"RPGA", 1, NUM(Channels[Ch].RPGA)},
             {"RPGRCODE_2T", 1, NUM(Channels[Ch].RPGRCODE_2T)},
             {"RPGRCODE_5T", 1, NUM(Channels[Ch].RPGRCODE_5T)},
             {"DTMFCode", 1, NUM(Channels[Ch].DTMFCode)},
             {"CC", 1, NUM(Channels[Ch].CC)},
             {"Slot", 1, NUM(Channels[Ch].Slot)},
             {"TDMA", 1, NUM(Channels[Ch].TDMA)},
             {"TRUNK", 1, NUM(Channels[Ch].TRUNK)},
             {"BS_Mode", 1, NUM(Channels[Ch].BS_Mode)},
             {"EMG_Key", 1, NUM(Channels[Ch].EMG_Key)},
             {"Alone", 1, NUM(Channels[Ch].Alone)},
             {"EMG_Kind", 1, NUM(Channels[Ch].EMG_Kind)},
             {"Name", 16, TXT(Channels[Ch].Name)},
             {"R2ToneDecGroup", 1, NUM(Channels[Ch].R2ToneDecGroup)},
             {"link_measure", 1, NUM(Channels[Ch].link_measure)},
             {"simplex", 1, NUM(Channels[Ch].simplex)},
             {"AprsUpDate", 1, NUM(Channels[Ch].AprsUpDate)},
             {"DigiAprsUpDate", 1, NUM(Channels[Ch].DigiAprsUpDate)},
             {"AprsUpKind", 1, NUM(Channels[Ch].AprsUpKind)},
             {"DigiAprsUpNum", 1, NUM(Channels[Ch].DigiAprsUpNum)},
             {"Offset_Fre_Ex", 2, NUM(Channels[Ch].Offset_Fre_Ex)},
             {"CurRoamZone", 1, NUM(Channels[Ch].CurRoamZone)},
             {"Response", 1, NUM(Channels[Ch].Response)},
             {"roam_forbid", 1, NUM(Channels[Ch].roam_forbid)},
             // The 15 option bytes after roam_forbid, in record order.
             {"DMR mode", 1, NUM(Channels[Ch].DmrMode)},
             {"digital encryption key", 1, NUM(Channels[Ch].DigiEncrypt)},
             {"multi-key", 1, NUM(Channels[Ch].MultiKey)},
             {"random key", 1, NUM(Channels[Ch].RandomKey)},
             {"SMS format", 1, NUM(Channels[Ch].SMSfor)},
             {"receive only", 1, NUM(Channels[Ch].RxOnly)},
             {"five-tone BOT ID", 1, NUM(Channels[Ch].R5toneBot)},
             {"five-tone EOT ID", 1, NUM(Channels[Ch].R5toneEot)},
             {"auto scan", 1, NUM(Channels[Ch].AutoScan)},
             {"analog APRS mute", 1, NUM(Channels[Ch].AnaAprsMute)},
             {"talker alias send", 1, NUM(Channels[Ch].TalkAliasEn)},
             {"option byte not shown", 1, NUM(Channels[Ch].Reserved2)},
             {"analog APRS report frequency", 1, NUM(Channels[Ch].AnaAprsFreq)},
             {"ARC4 key selection", 1, NUM(Channels[Ch].ARC4Key)},
             {"encryption kind", 1, NUM(Channels[Ch].EncryptType)},
         }},
        {17, [](DataSet& d) { d.RadioIDs[Entry].Valid = 1; }, {1, Entry},
         {
             {"Code", 3, NUM(RadioIDs[Entry].Code)},
             {"Name", 26, TXT(RadioIDs[Entry].Name)},
         }},
        {18,
         [](DataSet& d) {
             // The zone is marked in use and given one channel, matching count("CHs", 1) and the
             // single CH_Index(0) row.
             d.Zones[Entry].Valid = 1;
             // If this count changed, the count row and the number of CH_Index rows would have to
             // change with it.
             d.Zones[Entry].CHs = 1;
         },
         {1, Entry},
         {
             count("CHs", 1),
             {"CH_Index(0)", 2, NUM(Zones[Entry].CH_Index[0])},
             {"CurWorkCH", 2, NUM(Zones[Entry].CurWorkCH)},
             {"CurWorkCH_Sub", 2, NUM(Zones[Entry].CurWorkCH_Sub)},
             {"ZoneName", 16, TXT(Zones[Entry].ZoneName)},
             // The run of hide flags after the last zone: one zone, one flag.
             {"ZoneHide", 1, NUM(Zones[Entry].ZoneHide)},
         }},
        {19,
         [](DataSet& d) {
             // The scan list gets one channel, matching its count("CHs", 1) row and its single
             // zone/channel index pair.
             d.ScanLists[Entry].Valid = 1;
             // Only Zone_Index[0] and CH_Index[0] have rows, so this must stay 1.
             d.ScanLists[Entry].CHs = 1;
         },
         {1, Entry},
         {
             {"Name", 16, TXT(ScanLists[Entry].Name)},
             {"Scn_Mode", 1, NUM(ScanLists[Entry].Set.Scn_Mode)},
             {"Scn_PriorityCh", 1, NUM(ScanLists[Entry].Set.Scn_PriorityCh)},
             {"Scn_PriorityCH1", 2, NUM(ScanLists[Entry].Set.Scn_PriorityCH1)},
             {"Scn_PriorityCH2", 2, NUM(ScanLists[Entry].Set.Scn_PriorityCH2)},
             {"Scn_RevertCh", 1, NUM(ScanLists[Entry].Set.Scn_RevertCh)},
             {"Scn_LookBackTimeA", 1, NUM(ScanLists[Entry].Set.Scn_LookBackTimeA)},
             {"Scn_LookBackTimeB", 1, NUM(ScanLists[Entry].Set.Scn_LookBackTimeB)},
             {"Scn_DropoutDelay", 1, NUM(ScanLists[Entry].Set.Scn_DropoutDelay)},
             {"Scn_DwellTime", 1, NUM(ScanLists[Entry].Set.Scn_DwellTime)},
             count("CHs", 1),
             {"Zone_Index(0)", 1, NUM(ScanLists[Entry].Zone_Index[0])},
             {"CH_Index(0)", 2, NUM(ScanLists[Entry].CH_Index[0])},
         }},
        {20,
         [](DataSet& d) {
             // Num is 5 to match count("Num", 5) and the 5-letter CallID row.
             d.AddressBook[Entry].Valid = 1;
             // The CallID width and this count are kept equal here. Changing one without the other
             // breaks the agreement the table expects.
             d.AddressBook[Entry].Num = 5;
         },
         {1, Entry},
         {
             count("Num", 5),
             {"CallID", 5, TXT(AddressBook[Entry].CallID)},
             {"CBName", 15, TXT(AddressBook[Entry].CBName)},
         }},
        // Plain contacts (the edition without packing); then the packed
        // received contacts (none: a store of its one spare byte) and the
        // count of friends (none).
        {21, [](DataSet& d) { d.Contacts[Entry].Valid = 1; }, {1, 0, Entry, 0},
         {
             {"Call_Type", 1, NUM(Contacts[Entry].Call_Type)},
             {"Code", 4, NUM(Contacts[Entry].Code)},
             {"Ring", 1, NUM(Contacts[Entry].Ring)},
             {"Name", 16, TXT(Contacts[Entry].Name)},
             {"City", 15, TXT(Contacts[Entry].City)},
             {"CallSign", 8, TXT(Contacts[Entry].CallSign)},
             {"Prov", 16, TXT(Contacts[Entry].Prov)},
             {"Country", 16, TXT(Contacts[Entry].Country)},
             {"Remarks", 16, TXT(Contacts[Entry].Remarks)},
         },
         {1, 0, 0, 0, 0, 0}},
        {22, [](DataSet& d) { d.preparedSms()[Entry].Valid = 1; }, {1, Entry},
         {
             {"Context", 200, TXT(Sms[SmsListCount - 1][Entry].Context)},
         }},
        {23, [](DataSet& d) { d.FM[Entry].Valid = 1; }, {1, Entry},
         {
             {"Scan", 1, NUM(FM[Entry].Scan)},
             {"RxFre", 2, MHZ(FM[Entry].RxFre, 2)},
         }},
        {24,
         [](DataSet& d) {
             // One group member is set up, so there is exactly one ContactID row after
             // count("G_Count", 1).
             d.GroupLists[Entry].Valid = 1;
             // The count row sits between G_Name and the contact index, so its position in the
             // rows matters.
             d.GroupLists[Entry].G_Count = 1;
         },
         {1, Entry},
         {
             {"G_Name", 35, TXT(GroupLists[Entry].G_Name)},
             count("G_Count", 1),
             {"ContactID(0)", 2, NUM(GroupLists[Entry].ContactID[0])},
         }},
        {25,
         [](DataSet& d) {
             // Every code pair starts at 65535 in both halves, and then only entry 9 is changed by
             // the rows.
             for (auto& pair : d.CodePairs)
                 pair = {65535, 65535};
         },
         {1, Entry},
         {
             {"Code_N", 2, NUM(CodePairs[Entry].Code_N)},
             {"Code_E", 2, NUM(CodePairs[Entry].Code_E)},
         }},
        {26, [](DataSet&) {}, {1, Entry}, {{"offset", 3, MHZ(AutoRepFreqs[Entry], 5)}}},
        {27, [](DataSet& d) { d.Tone2Decode[Entry].Valid = 1; }, {1, Entry},
         {
             {"FirstTone", 2, MHZ(Tone2Decode[Entry].FirstTone, 1)},
             {"SecondTone", 2, MHZ(Tone2Decode[Entry].SecondTone, 1)},
             {"Decode_ACK", 1, NUM(Tone2Decode[Entry].Decode_ACK)},
             {"ToneShow", 16, TXT(Tone2Decode[Entry].ToneShow)},
         }},
        {31, [](DataSet& d) { d.RoamChannels[Entry].Valid = 1; }, {1, 0, Entry, 0},
         {
             {"RX_Freq", 4, MHZ(RoamChannels[Entry].RX_Freq, 5)},
             {"TX_Freq", 4, MHZ(RoamChannels[Entry].TX_Freq, 5)},
             {"CC", 1, NUM(RoamChannels[Entry].CC)},
             {"Slot", 1, NUM(RoamChannels[Entry].Slot)},
             {"WCName", 16, TXT(RoamChannels[Entry].WCName)},
         }},
        {32,
         [](DataSet& d) {
             // One roaming channel index is set up, matching count("RomaCH_Count", 1) and the
             // single RomaCH_Index(0) row.
             d.RoamZones[Entry].Valid = 1;
             // The count member's spelling is used exactly as the DataSet declares it.
             d.RoamZones[Entry].RomaCH_Count = 1;
         },
         {1, 0, Entry, 0},
         {
             {"Name", 16, TXT(RoamZones[Entry].Name)},
             count("RomaCH_Count", 1),
             {"RomaCH_Index(0)", 1, NUM(RoamZones[Entry].RomaCH_Index[0])},
         }},
    };
}

// The tables without count or index: every entry, the first one varied.
std::vector<SectionTable> fixedSizeTables()
{
    // Five tunes of five tones, in this order.
    constexpr std::array<std::array<ToneTipEntry, 5> OptionToneTips::*, 5> tunes = {
        &OptionToneTips::S, &OptionToneTips::E, &OptionToneTips::O, &OptionToneTips::ToneTip4,
        &OptionToneTips::ToneTip5};
    // Builds fifty rows: for each of the five tunes in order, five tones, each a 2-byte Freq then
    // a 2-byte Time.
    std::vector<Width> toneTips;
    // Each member pointer selects one tune's five-entry array.
    for (auto tune : tunes) {
        // The tone index and the tune are both captured by value, so each row keeps its own
        // element.
        for (std::size_t i = 0; i < 5; ++i) {
            // Freq comes first within each tone and is 2 bytes wide.
            toneTips.push_back({"Freq", 2, [tune, i](DataSet& d, int w, int k) {
                                    // Dereferences the member pointer on d.ToneTips and then
                                    // indexes the tone.
                                    return setNumber((d.ToneTips.*tune)[i].Freq, w, k);
                                }});
            // Time comes second within each tone and is also 2 bytes wide.
            toneTips.push_back({"Time", 2, [tune, i](DataSet& d, int w, int k) {
                                    // Uses the same tune and index as the Freq row above.
                                    return setNumber((d.ToneTips.*tune)[i].Time, w, k);
                                }});
        }
    }
    // In sections 35 to 37, the trailing bytes cover the entries after the first, sized as count
    // times the listed row widths. For example, 254 entries of 64+1+1 = 66 bytes, 31 of 12, and
    // 254 of 1+10 = 11.
    return {
        {28, [](DataSet&) {}, {}, toneTips},
        {29, [](DataSet&) {}, {}, {{"GpsExampleText", 32, TXT(GpsExampleText)}}},
        {35, [](DataSet&) {}, {},
         {
             {"key text", 64, TXT(AesKeys[0].KeyText)},
             {"key number", 1, NUM(AesKeys[0].KeyNo)},
             {"byte after the key text", 1, NUM(AesKeys[0].KeyOpt)},
         },
         Bytes(254 * 66)},
        {36, [](DataSet&) {}, {},
         {
             {"first byte", 1, NUM(PositionZones[0].BarKind)},
             {"second byte", 1, NUM(PositionZones[0].BarItem)},
             {"LatiDegree", 1, NUM(PositionZones[0].LatiDegree)},
             {"LatiMinInt", 1, NUM(PositionZones[0].LatiMinInt)},
             {"LatiMinMark", 1, NUM(PositionZones[0].LatiMinMark)},
             {"LatiKind", 1, NUM(PositionZones[0].LatiKind)},
             {"LongtiDegree", 1, NUM(PositionZones[0].LongtiDegree)},
             {"LongtiMinInt", 1, NUM(PositionZones[0].LongtiMinInt)},
             {"LongtiMinMark", 1, NUM(PositionZones[0].LongtiMinMark)},
             {"LongtiKind", 1, NUM(PositionZones[0].LongtiKind)},
             {"32-bit field", 2, NUM(PositionZones[0].BarRange)},
         },
         Bytes(31 * 12)},
        {37, [](DataSet&) {}, {},
         {
             {"key number", 1, NUM(Arc4Keys[0].KeyNo)},
             {"key text", 10, TXT(Arc4Keys[0].KeyText)},
         },
         Bytes(254 * 11)},
    };
}

// Returns section 30, the main APRS record, in field order.
SectionTable aprsSettings()
{
    // GpsTable and GpsIcon are 1-letter text rows, so k=2 stores "b" and expects the byte 'b'.
    return {30, [](DataSet&) {}, {},
            {
                {"AprsUpDate", 1, NUM(Aprs.AprsUpDate)},
                {"AprsTxFreq", 4, MHZ(Aprs.AprsTxFreq, 5)},
                {"AprsTxDelay", 1, NUM(Aprs.AprsTxDelay)},
                {"AprsTxCdt", 1, NUM(Aprs.AprsTxCdt)},
                {"AprsCtc", 1, NUM(Aprs.AprsCtc)},
                {"AprsDcs", 2, NUM(Aprs.AprsDcs)},
                {"AprsTxSpace", 1, NUM(Aprs.AprsTxSpace)},
                {"AprsFixTime", 1, NUM(Aprs.AprsFixTime)},
                {"AprsBeep", 1, NUM(Aprs.AprsBeep)},
                {"FixPoinsion", 1, NUM(Aprs.FixPoinsion)},
                {"LatiDegree", 1, NUM(Aprs.LatiDegree)},
                {"LatiMinInt", 1, NUM(Aprs.LatiMinInt)},
                {"LatiMinMark", 1, NUM(Aprs.LatiMinMark)},
                {"LatiKind", 1, NUM(Aprs.LatiKind)},
                {"LongtiDegree", 1, NUM(Aprs.LongtiDegree)},
                {"LongtiMinInt", 1, NUM(Aprs.LongtiMinInt)},
                {"LongtiMinMark", 1, NUM(Aprs.LongtiMinMark)},
                {"LongtiKind", 1, NUM(Aprs.LongtiKind)},
                {"DestAdd", 6, TXT(Aprs.DestAdd)},
                {"DestId", 1, NUM(Aprs.DestId)},
                {"SourceAdd", 6, TXT(Aprs.SourceAdd)},
                {"SourceId", 1, NUM(Aprs.SourceId)},
                {"GateAdd", 20, TXT(Aprs.GateAdd)},
                {"GpsTable", 1, TXT(Aprs.GpsTable)},
                {"GpsIcon", 1, TXT(Aprs.GpsIcon)},
                {"AprsTxText", 60, TXT(Aprs.AprsTxText)},
                {"AprsTxPower", 1, NUM(Aprs.AprsTxPower)},
                {"AprsPrewave", 1, NUM(Aprs.AprsPrewave)},
            }};
}

// Returns section 33, the further APRS fields. Its rows are appended in record order, so the push
// order below is the byte order.
SectionTable furtherAprsSettings()
{
    // Starts with the five single fields. DigiUpId is 3 bytes wide, so k=1 writes 0x010101 =
    // 65793.
    std::vector<Width> f = {
        {"AprsUpKind", 1, NUM(Aprs.AprsUpKind)},
        {"DigiAprsUpDate", 1, NUM(Aprs.DigiAprsUpDate)},
        {"DigiUpNum", 1, NUM(Aprs.DigiUpNum)},
        {"DigiUpAttr", 1, NUM(Aprs.DigiUpAttr)},
        {"DigiUpId", 3, NUM(Aprs.DigiUpId)},
    };
    // Appends `count` rows of one width, each calling `field` with its own index. This turns an
    // array member into consecutive rows of the same name.
    auto each = [&f](const char* name, int count, int bytes, auto field) {
        // Both i and field are captured by value, so each row keeps its index after the loop moves
        // on.
        for (int i = 0; i < count; ++i)
            f.push_back({name, bytes, [field, i](DataSet& d, int w, int k) { return field(d, i, w, k); }});
    };
    // Eight 2-byte channel rows, one for each DigiUpChan element.
    each("DigiUpChan", 8, 2, [](DataSet& d, int i, int w, int k) { return setNumber(d.Aprs.DigiUpChan[i], w, k); });
    // AprsRoamSet falls between the channel array and the slot array.
    f.push_back({"AprsRoamSet", 1, NUM(Aprs.AprsRoamSet)});
    // Eight 1-byte slot rows, one for each DigiAprsSlot element.
    each("DigiAprsSlot", 8, 1, [](DataSet& d, int i, int w, int k) { return setNumber(d.Aprs.DigiAprsSlot[i], w, k); });
    // AprsBsEnWait comes right after the slots.
    f.push_back({"the next byte", 1, NUM(Aprs.AprsBsEnWait)});
    // AprsCheckFlag is the next single byte.
    f.push_back({"the byte after it", 1, NUM(Aprs.AprsCheckFlag)});
    // A 4-byte row: k=1 stores 0x01010101 = 16843009.
    f.push_back({"a 32-bit field", 4, NUM(Aprs.AprsReserved1)});
    // A 1-byte row that closes this run of single fields.
    f.push_back({"a byte", 1, NUM(Aprs.AprsReserved2)});
    // Eight 4-byte rows, one for each DigiUpTg element.
    each("eight 32-bit fields", 8, 4, [](DataSet& d, int i, int w, int k) { return setNumber(d.Aprs.DigiUpTg[i], w, k); });
    // Eight 1-byte rows, one for each DigiUpCallType element.
    each("eight bytes", 8, 1, [](DataSet& d, int i, int w, int k) { return setNumber(d.Aprs.DigiUpCallType[i], w, k); });
    // AprsStepSel follows the two arrays.
    f.push_back({"the byte after the first two", 1, NUM(Aprs.AprsStepSel)});
    // The 32 call entries are laid out as an Enable byte and a 6-letter CallSign, one entry after
    // another.
    for (int i = 0; i < 32; ++i) {
        // Enable comes first in each call entry.
        f.push_back({"call entry 16-bit field", 1,
                     [i](DataSet& d, int w, int k) { return setNumber(d.Aprs.AprsCallList[i].Enable, w, k); }});
        // CallSign follows Enable within the same entry.
        f.push_back({"call entry text", 6,
                     [i](DataSet& d, int w, int k) { return setText(d.Aprs.AprsCallList[i].CallSign, w, k); }});
    }
    // The SSIDs of all 32 entries come together after the enable/callsign pairs, not inside each
    // entry.
    each("call entry further 16-bit field", 32, 1,
         [](DataSet& d, int i, int w, int k) { return setNumber(d.Aprs.AprsCallList[i].SSID, w, k); });
    // A 36-letter text row.
    f.push_back({"36-character text", 36, TXT(Aprs.GateAddEx)});
    // AprsDisTime is a 1-byte row.
    f.push_back({"16-bit field", 1, NUM(Aprs.AprsDisTime)});
    // AprsAltitude is a 4-byte row.
    f.push_back({"32-bit field", 4, NUM(Aprs.AprsAltitude)});
    // Nine 1-byte filter rows, one for each AprsRxFilter element.
    each("nine bytes", 9, 1, [](DataSet& d, int i, int w, int k) { return setNumber(d.Aprs.AprsRxFilter[i], w, k); });
    // AnaAprsBandwidth comes first in this pair of bytes.
    f.push_back({"two bytes, first", 1, NUM(Aprs.AnaAprsBandwidth)});
    // AprsAltUnit comes second in this pair of bytes.
    f.push_back({"two bytes, second", 1, NUM(Aprs.AprsAltUnit)});
    // Eight 4-byte frequencies scaled by 10^5. For example, k=4 stores 67372036 / 100000 =
    // 673.72036.
    each("eight frequencies", 8, 4,
         [](DataSet& d, int i, int w, int k) { return setNumber(d.Aprs.AnaAprsFreq[i], w, k, 5); });
    // A single byte that closes section 33.
    f.push_back({"a last byte", 1, NUM(Aprs.AnaAprsBsEnWait)});
    return {33, [](DataSet&) {}, {}, f};
}

// Option record B, then the talker alias.
SectionTable optionRecordB()
{
    // Section 34 begins with the named OptionEx fields. The four AutoRepFreq rows store 4-byte
    // values scaled to five decimals.
    std::vector<Width> f = {
        {"AutoRepeaterB", 1, NUM(OptionEx.AutoRepeaterB)},
        {"AutoRepFreq0", 4, MHZ(OptionEx.AutoRepFreq0, 5)},
        {"AutoRepFreq1", 4, MHZ(OptionEx.AutoRepFreq1, 5)},
        {"AutoRepFreq2", 4, MHZ(OptionEx.AutoRepFreq2, 5)},
        {"AutoRepFreq3", 4, MHZ(OptionEx.AutoRepFreq3, 5)},
        {"BookOwnId", 1, NUM(OptionEx.BookOwnId)},
        {"AprsDistanceDis", 1, NUM(OptionEx.AprsDistanceDis)},
        {"StartChUse", 1, NUM(OptionEx.StartChUse)},
        {"StartZone1", 1, NUM(OptionEx.StartZone1)},
        {"StartZone2", 1, NUM(OptionEx.StartZone2)},
        {"StartCurChan1", 1, NUM(OptionEx.StartCurChan1)},
        {"StartCurChan2", 1, NUM(OptionEx.StartCurChan2)},
        {"MenuLowPower", 1, NUM(OptionEx.MenuLowPower)},
        {"BsModeCheck", 1, NUM(OptionEx.BsModeCheck)},
        {"TimeBsCheck", 1, NUM(OptionEx.TimeBsCheck)},
        {"BsCheckTimes", 1, NUM(OptionEx.BsCheckTimes)},
        {"FixRomanStartOp", 1, NUM(OptionEx.FixRomanStartOp)},
        {"TxDimWait", 1, NUM(OptionEx.TxDimWait)},
        {"DiviDisEn", 1, NUM(OptionEx.DiviDisEn)},
        {"LastHeardChanSet", 1, NUM(OptionEx.LastHeardChanSet)},
        {"ChanNameColour", 1, NUM(OptionEx.ChanNameColour)},
        {"OutRepNote", 1, NUM(OptionEx.OutRepNote)},
        {"RxDimWait", 1, NUM(OptionEx.RxDimWait)},
        {"TimeRoamOn", 1, NUM(OptionEx.TimeRoamOn)},
        {"CurRoamZone", 1, NUM(OptionEx.CurRoamZone)},
        {"RoamEffectChanDis", 1, NUM(OptionEx.RoamEffectChanDis)},
        {"FixTimeMute", 1, NUM(OptionEx.FixTimeMute)},
        {"ComVersion", 1, NUM(OptionEx.ComVersion)},
        {"OutNoteTimes", 1, NUM(OptionEx.OutNoteTimes)},
        {"StartTestGps", 1, NUM(OptionEx.StartTestGps)},
        {"StartResetEn", 1, NUM(OptionEx.StartResetEn)},
    };
    // Twelve further option bytes, four further frequencies, nineteen
    // further option bytes: the record's bytes 1-12, its second repeater
    // set, its bytes 45-63.
    auto byte = [&f](int number) {
        // Each further byte row writes the OptExBytes element numbered from 1, so number 1 is
        // element 0.
        f.push_back({"further option byte", 1, [number](DataSet& d, int w, int k) {
                         // For example, number 45 writes OptExBytes[44].
                         return setNumber(d.OptionEx.OptExBytes[static_cast<std::size_t>(number - 1)], w, k);
                     }});
    };
    // Bytes 1 to 12 come first, before the second repeater set.
    for (int number = 1; number <= 12; ++number)
        byte(number);
    // The second repeater set has no plain member to bind, so the setter computes the value into a
    // local and hands it to setAutoRepFreqB.
    for (int i = 0; i < 4; ++i) {
        f.push_back({"further frequency", 4, [i](DataSet& d, int w, int k) {
                         // A double is used so that setNumber keeps all five decimals of the
                         // scaled value.
                         double mhz = 0;
                         // For example, w=4 and k=3 give 0x03030303 = 50529027, so mhz becomes
                         // 505.29027.
                         setNumber(mhz, w, k, 5);
                         // Index i picks which of the four frequencies in set B receives the
                         // value.
                         d.OptionEx.setAutoRepFreqB(i, mhz);
                         // Returns k itself, since setNumber's result was not kept.
                         return static_cast<std::uint8_t>(k);
                     }});
    }
    // Bytes 45 to 63 follow the four frequencies, which leaves 19 rows.
    for (int number = 45; number <= 63; ++number)
        byte(number);
    // The talker-alias fields close section 34, after the option record.
    f.push_back({"SctTxTalkAliasEn", 1, NUM(TxAlias.SctTxTalkAliasEn)});
    // SctTxTalkAliasKind is the second talker-alias byte.
    f.push_back({"SctTxTalkAliasKind", 1, NUM(TxAlias.SctTxTalkAliasKind)});
    // SctRxTalkAliasDis is the third talker-alias byte.
    f.push_back({"SctRxTalkAliasDis", 1, NUM(TxAlias.SctRxTalkAliasDis)});
    // SctTalkAliasForm is the last single byte before the name.
    f.push_back({"SctTalkAliasForm", 1, NUM(TxAlias.SctTalkAliasForm)});
    // The name is 27 letters wide.
    f.push_back({"ExTxTalkAliasName", 27, TXT(TxAlias.ExTxTalkAliasName)});
    // Section 34 needs no prepare step and has an empty byte list.
    return {34, [](DataSet&) {}, {}, f};
}

#undef NUM
#undef MHZ
#undef TXT
#undef FLOAT

} // namespace

// Gathers every table and orders them by section. Each number from 2 to 37 appears exactly once,
// which gives 36 tables.
std::vector<SectionTable> bodySectionTables()
{
    // The signalling tables (sections 2 to 10) seed the result.
    std::vector<SectionTable> all = signalling();
    // Each part is copied out of the initializer list and appended whole. Their order here does
    // not matter because of the sort below.
    for (auto part : {optionsAlarmAndKeys(), recordLists(), fixedSizeTables()})
        all.insert(all.end(), part.begin(), part.end());
    // The three single tables for sections 30, 33 and 34 are appended one by one.
    for (auto table : {aprsSettings(), furtherAprsSettings(), optionRecordB()})
        all.push_back(table);
    // Sorts by section number alone. The sort is not stable, but no two tables share a section
    // here.
    std::ranges::sort(all, {}, &SectionTable::section);
    // The result is in section order, from 2 to 37.
    return all;
}

// Returns the rows of received contact 9 apart from any section table. It has the plain contact's
// fields plus a trailing MyFriend byte.
std::vector<Width> receivedContactFields()
{
    // Code here is 3 bytes wide, against 4 in the plain contact rows of section 21.
    return {
        {"Call_Type", 1, [](DataSet& d, int w, int k) { return setNumber(d.RxContacts[Entry].Call_Type, w, k); }},
        {"Code", 3, [](DataSet& d, int w, int k) { return setNumber(d.RxContacts[Entry].Code, w, k); }},
        {"Ring", 1, [](DataSet& d, int w, int k) { return setNumber(d.RxContacts[Entry].Ring, w, k); }},
        {"Name", 16, [](DataSet& d, int w, int k) { return setText(d.RxContacts[Entry].Name, w, k); }},
        {"City", 15, [](DataSet& d, int w, int k) { return setText(d.RxContacts[Entry].City, w, k); }},
        {"CallSign", 8, [](DataSet& d, int w, int k) { return setText(d.RxContacts[Entry].CallSign, w, k); }},
        {"Prov", 16, [](DataSet& d, int w, int k) { return setText(d.RxContacts[Entry].Prov, w, k); }},
        {"Country", 16, [](DataSet& d, int w, int k) { return setText(d.RxContacts[Entry].Country, w, k); }},
        {"Remarks", 16, [](DataSet& d, int w, int k) { return setText(d.RxContacts[Entry].Remarks, w, k); }},
        {"MyFriend", 1, [](DataSet& d, int w, int k) { return setNumber(d.RxContacts[Entry].MyFriend, w, k); }},
    };
}

} // namespace qm::test
