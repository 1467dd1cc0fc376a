/*
 * Writes the start values of a new code plug into a data set, and those of the radio information
 * record. initDefaultRecords runs one helper per record or list in a fixed order, and each helper
 * assigns only the fields it names, so every other field keeps what the set held. Many lists are
 * emptied through empty_slot::all with a slot function for that list, and numberAndClear gives
 * records 1-based IDs with Valid 0. Some helpers then mark a first record in use, so they must run
 * after their list is cleared.
 */
#include "codeplug/defaults.h"

#include "codeplug/empty_records.h"
#include "platform/number_text.h"

#include <cstdio>

namespace qm {
namespace {

// The band code comes from the caller's BandState, so the header records the band the code plug
// was made for.
void initHeader(DataSet& d, const BandState& band)
{
    d.Globe.Head.Model.assign(u"K414T");
    d.Globe.Head.Version.assign(u"V101");
    d.Globe.Head.Band = band.BandCode;
}

// Five-tone timing gets fixed values, and every info code's tone texts are cleared. The start and
// end info entries are marked unused and each encode slot is emptied before the digit frequency
// table is copied in.
void initTone5(Tone5Data& t)
{
    t.Tone5Mode = t.UncodeAck = t.UncodeToneSet = t.UncodeToneCount = 0;
    t.UncodeToneLong = 70;
    t.EncodeDelay = 20;
    t.EndTM = 20;
    t.LockOutTM = 10;
    t.UncodeResetTime = 10;
    t.FirstDelay = 20;
    t.Beep = 0;
    t.ANI_InterChar = 13;
    t.StopTimeCode = 0;
    t.StopTime = 20;
    t.DecodeTime = 2;
    t.FirstDelayAfterStop = 0;
    t.UncodeTones.setNul();
    for (auto& e : t.InfoCode) {
        e.CodeType = e.UncodeAck = e.ToneCount = 0;
        e.Tones.setNul();
        e.ToneShow.setNul();
    }
    t.InfoStart.Valid = 0;
    t.InfoEnd.Valid = 0;
    empty_slot::all(t.Info, empty_slot::tone5Encode);
    // ZVEI1 tone frequencies of the digits 0..F, tenths of a hertz.
    constexpr std::array<std::int16_t, 16> zvei1 = {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300,
                                                     20000, 22000, 28000, 8100,  9700,  8850,  26000, 9300};
    t.DefineTS = zvei1;
}

void initDtmf(DTMFData& t)
{
    // Empties one code entry: empty text and length 0. It is applied to every encode info entry
    // and to the start, end, kill and stun codes.
    auto clear = [](DTMFCodeEntry& e) {
        e.Code.assign(u"");
        e.Length = 0;
    };
    for (auto& e : t.EncInfo)
        clear(e);
    clear(t.EncStart);
    clear(t.EncEnd);
    clear(t.Kill);
    clear(t.Stun);
    t.InterCode = 14;
    t.GroupCode = 10;
    t.UncodeAck = 0;
    t.TM = 20;
    t.EncodeDelay = 20;
    t.DECTM = 10;
    t.ID.assign(u"000");
    t.Beep = 0;
    t.ENDTM = 20;
    t.LOCKOUTTM = 10;
    t.Speed = 1;
    t.PTTID = 10;
    t.D_Code = 10;
}

// The decode table is a separate argument because Tone2Decode sits outside Globe in the data set;
// both the encode slots and every decode slot are emptied.
void initTone2(Tone2Data& t, std::array<Tone2_DecodeData, Tone2DecodeCount>& decode)
{
    t.Decode_FirstTone = 321.7;
    t.Decode_SecondTone = 928.1;
    t.Decode_ACK = 0;
    t.Tone1 = 5;
    t.Tone2 = 5;
    t.LongTone = 10;
    t.Interval = 0;
    t.ResetTime = 10;
    t.Beep = 0;
    t.DecodeType = 0;
    empty_slot::all(t.Inf, empty_slot::tone2Encode);
    empty_slot::all(decode, empty_slot::tone2Decode);
}

// The variable text and the name of a position zone keep their values.
void initPositionZones(std::array<ZoneBarsData, PositionZoneCount>& zones)
{
    // The BarItem 0 written here does not last: initOptions, which initDefaultRecords runs later,
    // sets every zone's BarItem to 255.
    for (auto& z : zones) {
        z.BarKind = z.BarItem = 0;
        z.LatiDegree = z.LatiMinInt = z.LatiMinMark = z.LatiKind = 0;
        z.LongtiDegree = z.LongtiMinInt = z.LongtiMinMark = z.LongtiKind = 0;
        z.BarRange = 0;
    }
}

void initOptionRecord(OptionData& o, const BandLimits& lim)
{
    o.Beep = o.DSP = o.KeyLock = o.AutoPowerOff = o.TOT = o.Language = o.StartDspSet = o.Password = 0;
    o.Step = 1;
    o.SQL1 = o.SQL2 = o.PowerSave = o.VOX = 0;
    o.VOX_Delay = 10;
    o.ScanType = o.MicLevel = 0;
    // Each of the ten key fields gets its own index in this order, so PF1_S gets 0, P2_S gets 4,
    // PF1_L gets 5 and P2_L gets 9.
    std::int16_t* keys[] = {&o.PF1_S, &o.PF2_S, &o.PF3_S, &o.P1_S, &o.P2_S,
                            &o.PF1_L, &o.PF2_L, &o.PF3_L, &o.P1_L, &o.P2_L};
    for (int i = 0; i < 10; ++i)
        *keys[i] = static_cast<std::int16_t>(i);
    o.RMV1 = o.RMV2 = o.STE_Type = o.STE_Freq = 0;
    o.GroupTalkHold = 1;
    o.PersonTalkHold = 1;
    o.PreWave = 5;
    o.Preamble = 5;
    // A pointer list lets one loop zero many fields; every entry must be a std::int16_t pointer,
    // or the braced list does not compile.
    for (std::int16_t* f : {&o.Work_FMCH, &o.FM_VFO, &o.Work_Zone1, &o.Work_Zone2, &o.FM_En, &o.Record_En,
                            &o.FailAlarm, &o.MonType, &o.Lightness, &o.AutoBKLightTime, &o.Gps, &o.MsgRing,
                            &o.FreqDis, &o.FmMon, &o.MainState, &o.SubMode, &o.TBST, &o.CallRing, &o.TmZone,
                            &o.TalkTips, &o.OverVoice, &o.VoxHeadset})
        *f = 0;
    o.Start_Char.assign(u"WELCOME");
    o.Password_Char.assign(u"");
    o.Voice_Note = o.SqOnVoice = 0;
    o.IdleWait = 5;
    o.MissCallFilter = o.Boot_Sound = o.TalkOverPoint = 0;
    o.MaxVol = 5;
    o.DigiStunKillEn = o.RemoteMoniEn = o.GpsReplyEn = 0;
    o.ContactOutSetEn = 1;
    o.Start_Char2.assign(u"VELMARK");
    o.PfLongTime = o.VolNoteEn = o.AutoRepeater = o.DigiMoni = o.AprsUpDate = 0;
    o.AprsTxFreq = 445.0;
    o.ManDownWait = o.AnaHoldTime = o.DateDisKind = 0;
    // The VFO scan edges take the low and high limits of the first two receive ranges, narrowed to
    // float.
    o.VfoScanFreq0 = static_cast<float>(lim.RxLowLimits[0]);
    o.VfoScanFreq1 = static_cast<float>(lim.RxHighLimits[0]);
    o.VfoScanFreq2 = static_cast<float>(lim.RxLowLimits[1]);
    o.VfoScanFreq3 = static_cast<float>(lim.RxHighLimits[1]);
    for (std::uint8_t* f :
         {&o.UhfAutoRep, &o.VhfAutoRep, &o.CurTalkPathHold, &o.PriZoneA, &o.PriZoneB, &o.EnSoundEffect,
          &o.MsgOacsuSet, &o.DigiMoniCc, &o.DigiMoniId, &o.DigiMoniSlot, &o.LastCallDis, &o.EarMaxVol,
          &o.GpsTextUsed, &o.RecordDelay, &o.CallModeDisKind, &o.BlueToothOn, &o.MicInBlueTooth,
          &o.SpkInBlueTooth, &o.WtRecordNote, &o.ChanNumDisKind, &o.MenuDisWorkContact, &o.WanderPerod})
        *f = 0;
    o.MeasurePeriod = 5;
    o.BhtMicGain = 3;
    o.BhtSpkGain = 1;
    o.LockFlags = o.WanderEffectWait = o.DisplayFlags = 0;
}

void initToneTips(OptionToneTips& t)
{
    struct List {
        std::array<ToneTipEntry, 5>& entries;
        std::int32_t freq;
    };
    for (List l : {List{t.S, 1000}, List{t.E, 2000}, List{t.O, 3000}, List{t.ToneTip4, 3000},
                   List{t.ToneTip5, 3000}}) {
        // Even entries get the list's frequency and odd ones 0, each with time 100, so S becomes
        // 1000, 0, 1000, 0, 1000.
        for (int i = 0; i < 5; ++i) {
            l.entries[i].Freq = (i % 2 == 0) ? l.freq : 0;
            l.entries[i].Time = 100;
        }
    }
}

void initAprs(APRSData& a)
{
    a.AprsUpDate = 0;
    a.AprsTxFreq = 145.0;
    a.AprsTxDelay = a.AprsTxCdt = a.AprsCtc = 0;
    a.AprsDcs = 17;
    a.AprsTxSpace = a.AprsFixTime = a.AprsBeep = a.FixPoinsion = 0;
    a.LatiDegree = 23;
    a.LatiMinInt = a.LatiMinMark = a.LatiKind = 0;
    a.LongtiDegree = 113;
    a.LongtiMinInt = a.LongtiMinMark = a.LongtiKind = 0;
    a.DestAdd.assign(u"APZX19");
    a.DestId = 0;
    a.SourceAdd.assign(u"ZZ9QRT");
    a.SourceId = 0;
    a.GateAdd.assign(u"WIDE1-1,WIDE2-1");
    a.GpsTable.assign(u"/");
    a.GpsIcon.assign(u"[");
    a.AprsTxText.assign(u"QM73-B APRS");
    a.AprsTxPower = a.AprsPrewave = a.AprsUpKind = a.DigiAprsUpDate = 0;
    a.DigiUpNum = 1;
    a.DigiUpChan.fill(0);
    a.DigiUpId = 1;
    a.DigiUpAttr = a.AprsRoamSet = 0;
    a.DigiAprsSlot.fill(0);
    // Of the fields that follow: the first two bytes, the eight talk groups,
    // the eight call types, the call list and the eight frequencies.
    a.AprsBsEnWait = a.AprsCheckFlag = 0;
    a.DigiUpTg.fill(0);
    a.DigiUpCallType.fill(0);
    for (auto& e : a.AprsCallList) {
        e.Enable = 0;
        e.CallSign.assign(u"");
        e.SSID = 16;
    }
    a.AnaAprsFreq.fill(0);
}

void initRoaming(DataSet& d, const BandLimits& lim)
{
    // Every roam channel is marked unused before the first is set in use, so exactly one counts as
    // in use. Its transmit frequency sits 0.1 below the middle of the first receive range.
    for (auto& c : d.RoamChannels)
        c.Valid = 0;
    auto& first = d.RoamChannels[0];
    first.Valid = 1;
    first.RX_Freq = lim.rxMid(0);
    first.TX_Freq = first.RX_Freq - 0.1;
    first.Slot = 0;
    first.CC = 0;
    first.WCName.assign(u"Roam Channel 1");

    // Roam zones get IDs 1 to 64 and are unused. Zone 0 is then the only zone in use, holding one
    // entry, index 0, which is the roam channel set above.
    for (int i = 0; i < RoamZoneCount; ++i) {
        d.RoamZones[i].ID = static_cast<std::int16_t>(i + 1);
        d.RoamZones[i].Valid = 0;
    }
    auto& zone = d.RoamZones[0];
    zone.Valid = 1;
    zone.Name.assign(u"Roam Zone 1");
    zone.RomaCH_Count = 1;
    zone.RomaCH_Index[0] = 0;
}

void initOptionEx(OptionDataEx& o, const BandLimits& lim)
{
    // These edges take the ranges in the opposite order to the VFO scan edges: values 0 and 1 come
    // from the second receive range, and 2 and 3 from the first.
    o.AutoRepFreq0 = lim.RxLowLimits[1];
    o.AutoRepFreq1 = lim.RxHighLimits[1];
    o.AutoRepFreq2 = lim.RxLowLimits[0];
    o.AutoRepFreq3 = lim.RxHighLimits[0];
    for (std::uint8_t* f :
         {&o.AutoRepeaterB, &o.BookOwnId, &o.AprsDistanceDis, &o.StartChUse, &o.StartZone1, &o.StartZone2,
          &o.StartCurChan1, &o.StartCurChan2, &o.MenuLowPower, &o.BsModeCheck, &o.TimeBsCheck, &o.BsCheckTimes,
          &o.FixRomanStartOp, &o.TxDimWait, &o.DiviDisEn, &o.LastHeardChanSet, &o.ChanNameColour, &o.OutRepNote,
          &o.RxDimWait, &o.TimeRoamOn, &o.CurRoamZone, &o.RoamEffectChanDis, &o.FixTimeMute, &o.ComVersion,
          &o.OutNoteTimes, &o.StartTestGps})
        *f = 0;
    o.StartResetEn = 1;
    o.BtHoldTime() = 10;
    o.BtRxDelay() = 2;
    o.BtSleepTime() = 1;
    o.SteTime() = 25;
    o.EncryptionType() = 1;
}

void initTxAlias(TxAliasData& t)
{
    t.SctTxTalkAliasEn = 0;
    t.SctTxTalkAliasKind = 0;
    t.ExTxTalkAliasName.setNul();
}

void initOptions(DataSet& d, const BandLimits& lim)
{
    initOptionRecord(d.Globe.Option, lim);
    initToneTips(d.ToneTips);
    d.GpsExampleText.setNul();
    initAprs(d.Aprs);
    initRoaming(d, lim);
    initOptionEx(d.OptionEx, lim);
    initTxAlias(d.TxAlias);
    // This loop runs after initPositionZones, so it decides each position zone's BarItem; the
    // zone's other fields keep what that helper wrote.
    for (auto& z : d.PositionZones)
        z.BarItem = 255;
}

// Analog and digital alarm timing gets fixed values and the digital alarm channel is 1. The call
// target and the four alarm message texts are emptied.
void initAlarm(AlarmData& a)
{
    a.AnaKind = a.ToneType = a.Tone_ID = 0;
    a.Time = 20;
    a.Tx_Time = 31;
    a.Rx_Time = 31;
    a.AnaChan = a.Set = a.Cycle = a.DigiKind = 0;
    a.DigiChan = 1;
    a.Digi_Time = 20;
    a.Digi_Tx_Time = 31;
    a.Digi_Rx_Time = 31;
    a.Digi_Set = a.Digi_Cycle = a.AloneTime = a.AloneProTime = a.AloneAck = a.DigiAlarmRevEn = 0;
    a.CallTarget.Call_Type = 0;
    a.CallTarget.Name.assign(u"");
    a.CallTarget.City.assign(u"");
    a.CallTarget.Code = 0;
    a.CallTarget.Ring = 0;
    a.AlarmSms.assign(u"");
    a.StunSms.assign(u"");
    a.KillSms.assign(u"");
    a.WakeSms.assign(u"");
}

void initOneKey(OneKeyData& k)
{
    for (auto& q : k.Q_Call)
        q.Kind = q.Call_ID = 0;
    empty_slot::all(k.S_Content, empty_slot::stateText);
    empty_slot::all(k.OneKeys, empty_slot::oneKey);
}

void initKeys(DataSet& d)
{
    empty_slot::all(d.CodePairs, empty_slot::codePair);
    // Both key tables get key set and number 0 and the text "0"; only AES keys have a KeyOpt to
    // clear.
    for (auto& k : d.AesKeys) {
        k.KeySet = k.KeyNo = 0;
        k.KeyText.assign(u"0");
        k.KeyOpt = 0;
    }
    for (auto& k : d.Arc4Keys) {
        k.KeySet = k.KeyNo = 0;
        k.KeyText.assign(u"0");
    }
}

// Record i gets ID i + 1, cast to the ID field's own type, and Valid 0, so every record is
// numbered and unused; for 250 records the IDs run from 1 to 250.
template <class Records>
void numberAndClear(Records& records)
{
    for (std::size_t i = 0; i < records.size(); ++i) {
        records[i].ID = static_cast<decltype(records[i].ID)>(i + 1);
        records[i].Valid = 0;
    }
}

void initAddressBook(DataSet& d)
{
    numberAndClear(d.AddressBook);
    for (auto& e : d.AddressBook) {
        e.CallID.setNul();
        e.Num = 0;
        e.CBName.setNul();
    }
}

// This serves both the 10000 contacts and the 200000 received contacts. Code is index + 1 like the
// ID, so record 0 has ID 1 and Code 1, and every text is emptied.
template <class Records>
void initContactList(Records& records)
{
    numberAndClear(records);
    for (std::size_t i = 0; i < records.size(); ++i) {
        auto& c = records[i];
        c.Call_Type = 0;
        for (auto* text : {&c.Name, &c.Prov, &c.Country, &c.Remarks})
            text->setNul();
        c.City.setNul();
        c.CallSign.setNul();
        c.Code = static_cast<std::int32_t>(i + 1);
        c.Ring = 0;
        c.MyFriend = 0;
    }
}

void initContacts(DataSet& d)
{
    initContactList(d.Contacts);
    initContactList(d.RxContacts);
    // This must follow initContactList, which resets Valid to 0. Only the first entry of Contacts
    // becomes usable, and RxContacts stay entirely unused.
    auto& first = d.Contacts[0];
    first.Valid = 1;
    first.Call_Type = 1;
    first.Name.assign(u"Contact 1");
    first.City.assign(u"Unknown");
}

// Only the prepared list (the fourth) numbers its messages' own slots.
void initSms(DataSet& d)
{
    // Lists 0 to 2 are numbered and cleared; the fourth, reached through preparedSms, is emptied
    // with its own slot function instead.
    for (int list = 0; list < SmsListCount - 1; ++list)
        numberAndClear(d.Sms[list]);
    empty_slot::all(d.preparedSms(), empty_slot::preparedSms);
}

void initFm(DataSet& d)
{
    empty_slot::all(d.FM, empty_slot::fm);
    // After every slot is emptied, FM channel 1 (index 0) and the FM VFO (index 100) are put in
    // use at 88.0; only channel 1 is marked for scanning.
    d.FM[0].RxFre = 88.0;
    d.FM[0].Scan = 1;
    d.FM[0].Valid = 1;
    d.FM[FmVfo].RxFre = 88.0;
    d.FM[FmVfo].Scan = 0;
    d.FM[FmVfo].Valid = 1;
}

} // namespace

void clearCH(std::array<ChannelData, ChannelCount>& channels)
{
    // Empties all 4002 channel records, VFO A and VFO B included, with the channel slot function.
    empty_slot::all(channels, empty_slot::channel<ChannelData>);
}

void initDefaultRecords(DataSet& d, const BandState& band)
{
    // The limits come from the given band, so different bands put different frequencies in the
    // same fields. The only ordering these calls rely on is initOptions running after
    // initPositionZones.
    const BandLimits& lim = band.Limits;
    initHeader(d, band);
    initTone5(d.Globe.Tone5);
    initDtmf(d.Globe.DTMF);
    initTone2(d.Globe.Tone2, d.Tone2Decode);
    initPositionZones(d.PositionZones);
    initOptions(d, lim);
    initAlarm(d.Globe.Alarm);
    initOneKey(d.Globe.OneKey);
    initKeys(d);
    clearCH(d.Channels);
    empty_slot::all(d.RadioIDs, empty_slot::radioId<PersonData>);
    empty_slot::all(d.Zones, empty_slot::zone);
    empty_slot::all(d.ScanLists, empty_slot::scanList);
    initAddressBook(d);
    initContacts(d);
    for (auto& list : d.Legacy44)
        numberAndClear(list);
    initSms(d);
    initFm(d);
    numberAndClear(d.Legacy52);
    empty_slot::all(d.GroupLists, empty_slot::groupList);
    empty_slot::all(d.AutoRepFreqs, empty_slot::autoRepFreq);
}

void initRadioInfo(RadioInfoData& info, std::chrono::year_month_day today)
{
    // The year goes through int because chrono's year converts to int. Taking year % 10000 keeps
    // it to four digits in both texts.
    unsigned year = static_cast<unsigned>(static_cast<int>(today.year()));
    unsigned month = static_cast<unsigned>(today.month());
    unsigned day = static_cast<unsigned>(today.day());
    char date[16];
    std::snprintf(date, sizeof date, "%04u%02u%02u", year % 10000, month, day);
    char shortDate[16];
    std::snprintf(shortDate, sizeof shortDate, "%04u-%02u-%02u", year % 10000, month, day);

    info.InfoFlag = 0;
    // The serial is the eight date digits followed by a fixed counter text, 16 characters in all.
    info.InfoSerial.assign(toU16(date) + u"00000001");
    for (auto* d : {&info.InfoDate1, &info.InfoDate2, &info.InfoDate3, &info.InfoDate4})
        d->assignWithNul(toU16(shortDate));
    info.InfoText.setNul();
    info.InfoText2.setNul();
    info.InfoText3.setNul();
    info.InfoMark.assign(twoDigits(month) + u"-1-E-1");
    info.InfoNumber = 0;
    info.InfoModel = u"K414RX";
    info.InfoIdText.clear();
}

} // namespace qm
