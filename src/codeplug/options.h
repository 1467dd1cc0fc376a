#pragma once
// The general options: the main option record (inside the global record),
// the prompt tone tunes, the further options and the talker alias.

#include "codeplug/record_layout.h"

#include <bit>

namespace qm {

struct OptionData {
    std::int16_t Beep, DSP, KeyLock, AutoPowerOff, TOT, Language, StartDspSet, Password, Step, SQL1, SQL2,
        PowerSave, VOX, VOX_Delay, ScanType, MicLevel;
    // Key functions of PF1, PF2, PF3, P1 and P2, short and long press.
    std::int16_t PF1_S, PF2_S, PF3_S, P1_S, P2_S, PF1_L, PF2_L, PF3_L, P1_L, P2_L;
    std::int16_t RMV1, RMV2, STE_Type, STE_Freq, GroupTalkHold, PersonTalkHold, PreWave, Preamble, Work_FMCH,
        FM_VFO, Work_Zone1, Work_Zone2, FM_En, Record_En, FailAlarm, MonType, Lightness, AutoBKLightTime, Gps,
        MsgRing, FreqDis, FmMon, MainState, SubMode, TBST, CallRing, TmZone, TalkTips, OverVoice, VoxHeadset;
    FixedText<14> Start_Char;       // first power-on text line
    FixedText<2> Reserved1;
    FixedText<8> Password_Char;     // power-on password
    std::int16_t Reserved2;
    std::int16_t Voice_Note, SqOnVoice, IdleWait, MissCallFilter, Boot_Sound, TalkOverPoint, MaxVol;
    std::uint8_t DigiStunKillEn, Reserved3, RemoteMoniEn, GpsReplyEn, ContactOutSetEn;
    FixedText<14> Start_Char2;      // second power-on text line
    std::array<std::uint8_t, 2> Reserved4;
    std::uint8_t PfLongTime, VolNoteEn, AutoRepeater, DigiMoni, AprsUpDate;
    double AprsTxFreq;              // MHz
    std::uint8_t ManDownWait, AnaHoldTime, DateDisKind;
    float VfoScanFreq0, VfoScanFreq1, VfoScanFreq2, VfoScanFreq3;  // MHz
    std::uint8_t UhfAutoRep, VhfAutoRep, CurTalkPathHold, PriZoneA, PriZoneB, EnSoundEffect, MsgOacsuSet,
        DigiMoniCc, DigiMoniId, DigiMoniSlot, LastCallDis, EarMaxVol, GpsTextUsed, RecordDelay, CallModeDisKind,
        BlueToothOn, MicInBlueTooth, SpkInBlueTooth, WtRecordNote, MeasurePeriod, BhtMicGain, BhtSpkGain,
        ChanNumDisKind, MenuDisWorkContact, WanderPerod;
    std::uint8_t LockFlags;         // see LockFlag
    std::uint8_t WanderEffectWait;
    std::uint8_t DisplayFlags;      // bit 0 TxLastCallDis, bit 1 SmsFormat, bits 4..7 KeyVoiceSet
    std::array<std::uint8_t, 6> Reserved5;

    bool operator==(const OptionData&) const = default;
};

// Bits of OptionData::LockFlags.
enum LockFlag : int {
    ForcedLock = 0,
    CallSignRedDis = 1,
    DisUnitSet = 2,
    Knob_Lock = 3,
    Keyboard_Lock = 4,
    SideKey_Lock = 5,
    WorkCharDisColour = 6,
    WorkBackPic = 7,
};

// Bits of OptionData::DisplayFlags.
enum DisplayFlag : int {
    TxLastCallDis = 0,
    SmsFormat = 1,
};

// Clears the bit and adds v (0 or 1) at its place.
inline void setFlagBit(std::uint8_t& flags, int bit, int v)
{
    flags = static_cast<std::uint8_t>((flags & ~(1u << bit)) + ((v & 1) << bit));
}
inline int flagBit(std::uint8_t flags, int bit) { return (flags >> bit) & 1; }

// KeyVoiceSet, bits 4..7 of DisplayFlags: the low four bits stay.
inline void setKeyVoiceSet(std::uint8_t& displayFlags, int v)
{
    displayFlags = static_cast<std::uint8_t>((displayFlags & 0x0F) + ((v & 0x0F) << 4));
}
inline int keyVoiceSet(std::uint8_t displayFlags) { return displayFlags >> 4; }

template <>
struct Layout<OptionData> {
    using T = OptionData;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, Beep), QM_FIELD(T, DSP), QM_FIELD(T, KeyLock), QM_FIELD(T, AutoPowerOff), QM_FIELD(T, TOT),
        QM_FIELD(T, Language), QM_FIELD(T, StartDspSet), QM_FIELD(T, Password), QM_FIELD(T, Step),
        QM_FIELD(T, SQL1), QM_FIELD(T, SQL2), QM_FIELD(T, PowerSave), QM_FIELD(T, VOX), QM_FIELD(T, VOX_Delay),
        QM_FIELD(T, ScanType), QM_FIELD(T, MicLevel), QM_FIELD(T, PF1_S), QM_FIELD(T, PF2_S), QM_FIELD(T, PF3_S),
        QM_FIELD(T, P1_S), QM_FIELD(T, P2_S), QM_FIELD(T, PF1_L), QM_FIELD(T, PF2_L), QM_FIELD(T, PF3_L),
        QM_FIELD(T, P1_L), QM_FIELD(T, P2_L), QM_FIELD(T, RMV1), QM_FIELD(T, RMV2), QM_FIELD(T, STE_Type),
        QM_FIELD(T, STE_Freq), QM_FIELD(T, GroupTalkHold), QM_FIELD(T, PersonTalkHold), QM_FIELD(T, PreWave),
        QM_FIELD(T, Preamble), QM_FIELD(T, Work_FMCH), QM_FIELD(T, FM_VFO), QM_FIELD(T, Work_Zone1),
        QM_FIELD(T, Work_Zone2), QM_FIELD(T, FM_En), QM_FIELD(T, Record_En), QM_FIELD(T, FailAlarm),
        QM_FIELD(T, MonType), QM_FIELD(T, Lightness), QM_FIELD(T, AutoBKLightTime), QM_FIELD(T, Gps),
        QM_FIELD(T, MsgRing), QM_FIELD(T, FreqDis), QM_FIELD(T, FmMon), QM_FIELD(T, MainState),
        QM_FIELD(T, SubMode), QM_FIELD(T, TBST), QM_FIELD(T, CallRing), QM_FIELD(T, TmZone),
        QM_FIELD(T, TalkTips), QM_FIELD(T, OverVoice), QM_FIELD(T, VoxHeadset), QM_FIELD(T, Start_Char),
        QM_FIELD(T, Reserved1), QM_FIELD(T, Password_Char), QM_FIELD(T, Reserved2), QM_FIELD(T, Voice_Note),
        QM_FIELD(T, SqOnVoice), QM_FIELD(T, IdleWait), QM_FIELD(T, MissCallFilter), QM_FIELD(T, Boot_Sound),
        QM_FIELD(T, TalkOverPoint), QM_FIELD(T, MaxVol), QM_FIELD(T, DigiStunKillEn), QM_FIELD(T, Reserved3),
        QM_FIELD(T, RemoteMoniEn), QM_FIELD(T, GpsReplyEn), QM_FIELD(T, ContactOutSetEn),
        QM_FIELD(T, Start_Char2), QM_FIELD(T, Reserved4), QM_FIELD(T, PfLongTime), QM_FIELD(T, VolNoteEn),
        QM_FIELD(T, AutoRepeater), QM_FIELD(T, DigiMoni), QM_FIELD(T, AprsUpDate), QM_FIELD(T, AprsTxFreq),
        QM_FIELD(T, ManDownWait), QM_FIELD(T, AnaHoldTime), QM_FIELD(T, DateDisKind), QM_FIELD(T, VfoScanFreq0),
        QM_FIELD(T, VfoScanFreq1), QM_FIELD(T, VfoScanFreq2), QM_FIELD(T, VfoScanFreq3), QM_FIELD(T, UhfAutoRep),
        QM_FIELD(T, VhfAutoRep), QM_FIELD(T, CurTalkPathHold), QM_FIELD(T, PriZoneA), QM_FIELD(T, PriZoneB),
        QM_FIELD(T, EnSoundEffect), QM_FIELD(T, MsgOacsuSet), QM_FIELD(T, DigiMoniCc), QM_FIELD(T, DigiMoniId),
        QM_FIELD(T, DigiMoniSlot), QM_FIELD(T, LastCallDis), QM_FIELD(T, EarMaxVol), QM_FIELD(T, GpsTextUsed),
        QM_FIELD(T, RecordDelay), QM_FIELD(T, CallModeDisKind), QM_FIELD(T, BlueToothOn),
        QM_FIELD(T, MicInBlueTooth), QM_FIELD(T, SpkInBlueTooth), QM_FIELD(T, WtRecordNote),
        QM_FIELD(T, MeasurePeriod), QM_FIELD(T, BhtMicGain), QM_FIELD(T, BhtSpkGain), QM_FIELD(T, ChanNumDisKind),
        QM_FIELD(T, MenuDisWorkContact), QM_FIELD(T, WanderPerod), QM_FIELD(T, LockFlags),
        QM_FIELD(T, WanderEffectWait), QM_FIELD(T, DisplayFlags), QM_FIELD(T, Reserved5));
};

struct ToneTipEntry {
    std::int32_t Freq;   // Hz, 0 = a pause
    std::int32_t Time;   // ms

    bool operator==(const ToneTipEntry&) const = default;
};

template <>
struct Layout<ToneTipEntry> {
    using T = ToneTipEntry;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, Freq), QM_FIELD(T, Time));
};

// The prompt tone tunes: five tunes of five tones each.
struct OptionToneTips {
    std::array<ToneTipEntry, 5> S, E, O, ToneTip4, ToneTip5;

    bool operator==(const OptionToneTips&) const = default;
};

template <>
struct Layout<OptionToneTips> {
    using T = OptionToneTips;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, S), QM_FIELD(T, E), QM_FIELD(T, O),
                                                   QM_FIELD(T, ToneTip4), QM_FIELD(T, ToneTip5));
};

// The further options, stored beside the global record.
struct OptionDataEx {
    double AutoRepFreq0, AutoRepFreq1;  // auto-repeater range of the second band slot, MHz
    double AutoRepFreq2, AutoRepFreq3;  // ... of the first band slot
    std::uint8_t AutoRepeaterB, BookOwnId, AprsDistanceDis, StartChUse, StartZone1, StartZone2, StartCurChan1,
        StartCurChan2, MenuLowPower, BsModeCheck, TimeBsCheck, BsCheckTimes, FixRomanStartOp, TxDimWait,
        DiviDisEn, LastHeardChanSet, ChanNameColour, OutRepNote, RxDimWait, TimeRoamOn, CurRoamZone,
        RoamEffectChanDis, FixTimeMute, ComVersion, OutNoteTimes, StartTestGps, StartResetEn;
    // Further option bytes, numbered 1..93 (OptExBytes[k - 1] is byte k),
    // that the options form and the radio define; the accessors below name
    // them. Bytes 13..44 hold the second auto-repeater set as four 64-bit
    // floats (autoRepFreqB). The radio's own record has a filler byte between
    // byte 12 and those floats that this stored form lacks.
    std::array<std::uint8_t, 93> OptExBytes;

    static constexpr int AutoRepFreqBFirstByte = 13;
    // Bytes from here to 93 are spare: nothing names or edits them, and the
    // data file does not carry them.
    static constexpr int FirstSpareByte = 64;

#define QM_OPT_EX_BYTE(name, number)                                       \
    std::uint8_t& name() { return OptExBytes[(number) - 1]; }              \
    const std::uint8_t& name() const { return OptExBytes[(number) - 1]; }
    QM_OPT_EX_BYTE(BtHoldTime, 1)
    QM_OPT_EX_BYTE(BtRxDelay, 2)
    QM_OPT_EX_BYTE(WorkModeB, 3)
    QM_OPT_EX_BYTE(BtPttHold, 4)
    QM_OPT_EX_BYTE(VhfAutoRepB, 5)
    QM_OPT_EX_BYTE(UhfAutoRepB, 6)
    QM_OPT_EX_BYTE(VhfRepFlagB, 7)
    QM_OPT_EX_BYTE(UhfRepFlagB, 8)
    QM_OPT_EX_BYTE(BtSleepTime, 9)
    QM_OPT_EX_BYTE(GpsMode, 10)
    QM_OPT_EX_BYTE(SteTime, 11)
    QM_OPT_EX_BYTE(CallSignDisColour, 12)
    QM_OPT_EX_BYTE(DialGroupHold, 45)
    QM_OPT_EX_BYTE(DialPrivateHold, 46)
    QM_OPT_EX_BYTE(ChanNameColourB, 47)
    QM_OPT_EX_BYTE(EncryptionType, 48)  // 0: channels use the numbered digital encryption; else AES/ARC4 keys
    QM_OPT_EX_BYTE(StandbyCharColour, 49)
    QM_OPT_EX_BYTE(StandbyBackPic, 50)
    QM_OPT_EX_BYTE(TotPredict, 51)
    QM_OPT_EX_BYTE(TxPowAgc, 52)
    QM_OPT_EX_BYTE(ZoneNameColourA, 53)
    QM_OPT_EX_BYTE(ZoneNameColourB, 54)
    QM_OPT_EX_BYTE(AutoShutdownType, 55)
    QM_OPT_EX_BYTE(SmsFormatKind, 56)
    QM_OPT_EX_BYTE(ChanInfoDisSet, 57)
    QM_OPT_EX_BYTE(AnaIdleTone, 58)
    QM_OPT_EX_BYTE(DateDisFormat, 59)
    QM_OPT_EX_BYTE(AnaMicGain, 60)
    QM_OPT_EX_BYTE(GpsOptionB, 61)
    QM_OPT_EX_BYTE(PreWaveTime, 62)
    QM_OPT_EX_BYTE(LowBandOption, 63)
#undef QM_OPT_EX_BYTE

    // Second auto-repeater set, MHz: k = 0 VHF minimum, 1 VHF maximum,
    // 2 UHF minimum, 3 UHF maximum (the order of AutoRepFreq0..3).
    double autoRepFreqB(int k) const
    {
        std::uint64_t bits = 0;
        for (int i = 7; i >= 0; --i)
            bits = (bits << 8) | OptExBytes[autoRepFreqBByte(k) + i];
        return std::bit_cast<double>(bits);
    }
    void setAutoRepFreqB(int k, double mhz)
    {
        auto bits = std::bit_cast<std::uint64_t>(mhz);
        for (int i = 0; i < 8; ++i)
            OptExBytes[autoRepFreqBByte(k) + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }

    // Index in OptExBytes of the first byte of float k of the second set.
    static constexpr int autoRepFreqBByte(int k) { return AutoRepFreqBFirstByte - 1 + 8 * k; }

    bool operator==(const OptionDataEx&) const = default;
};

template <>
struct Layout<OptionDataEx> {
    using T = OptionDataEx;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, AutoRepFreq0), QM_FIELD(T, AutoRepFreq1), QM_FIELD(T, AutoRepFreq2), QM_FIELD(T, AutoRepFreq3),
        QM_FIELD(T, AutoRepeaterB), QM_FIELD(T, BookOwnId), QM_FIELD(T, AprsDistanceDis), QM_FIELD(T, StartChUse),
        QM_FIELD(T, StartZone1), QM_FIELD(T, StartZone2), QM_FIELD(T, StartCurChan1), QM_FIELD(T, StartCurChan2),
        QM_FIELD(T, MenuLowPower), QM_FIELD(T, BsModeCheck), QM_FIELD(T, TimeBsCheck), QM_FIELD(T, BsCheckTimes),
        QM_FIELD(T, FixRomanStartOp), QM_FIELD(T, TxDimWait), QM_FIELD(T, DiviDisEn),
        QM_FIELD(T, LastHeardChanSet), QM_FIELD(T, ChanNameColour), QM_FIELD(T, OutRepNote),
        QM_FIELD(T, RxDimWait), QM_FIELD(T, TimeRoamOn), QM_FIELD(T, CurRoamZone), QM_FIELD(T, RoamEffectChanDis),
        QM_FIELD(T, FixTimeMute), QM_FIELD(T, ComVersion), QM_FIELD(T, OutNoteTimes), QM_FIELD(T, StartTestGps),
        QM_FIELD(T, StartResetEn), QM_FIELD(T, OptExBytes));
};

struct TxAliasData {
    std::uint8_t SctTxTalkAliasEn;
    std::uint8_t SctTxTalkAliasKind;
    FixedText<27> ExTxTalkAliasName;
    std::uint8_t SctRxTalkAliasDis;
    std::uint8_t SctTalkAliasForm;
    std::array<std::uint8_t, 100> Reserved;

    bool operator==(const TxAliasData&) const = default;
};

template <>
struct Layout<TxAliasData> {
    using T = TxAliasData;
    static constexpr auto fields = std::make_tuple(
        QM_FIELD(T, SctTxTalkAliasEn), QM_FIELD(T, SctTxTalkAliasKind), QM_FIELD(T, ExTxTalkAliasName),
        QM_FIELD(T, SctRxTalkAliasDis), QM_FIELD(T, SctTalkAliasForm), QM_FIELD(T, Reserved));
};

} // namespace qm
