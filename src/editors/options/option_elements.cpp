/*
 * Defines the options window's elements as one compile-time table, each row giving a page, a
 * column, a widget tag, a caption key, a list of choices, the field of the option records it
 * stores into and a value kind, plus optional follow-up rules, a bit number and a show condition.
 * A row's index is its element number, which other rows, the show order and callers use to name
 * it. The second argument to then is always the number of another row, often one that names this
 * row back (118 and 119, 120 and 121). A separate show order lists element numbers in the order
 * the show step visits them, with two negative step markers between runs.
 */
#include "editors/options/option_elements.h"

#include <array>

namespace qm {
namespace {

using enum ValueKind;
using enum FollowUp;
using enum Column;
using D = OptionData;
using X = OptionDataEx;

// Option switches (bytes of the option switch record).
constexpr int GpsSwitch = 5;
// Used through shownBy with WithSwitch; the Bluetooth column rows 92 to 94, 97, 98, 141 and 142
// name this switch.
constexpr int BluetoothSwitch = 6;
// Element 95 names this switch with WithSwitch and element 90 with WithoutSwitch.
constexpr int RecordSwitch = 7;

// Literal choice texts shown as written rather than looked up in the language files, in list
// order; used by element 26.
constexpr std::u16string_view FrequencySteps[] = {u"2.5K", u"5K",    u"6.25K", u"8.33K", u"10K",
                                                   u"12.5K", u"20K", u"25K",   u"30K",   u"50K"};
// The 32 zone texts of element 52, running west to east and including the half and three-quarter
// hour zones.
constexpr std::u16string_view TimeZones[] = {
    u"UTC-12:00", u"UTC-11:00", u"UTC-10:00", u"UTC-09:00", u"UTC-08:00", u"UTC-07:00", u"UTC-06:00",
    u"UTC-05:00", u"UTC-04:00", u"UTC-03:30", u"UTC-03:00", u"UTC-02:00", u"UTC-01:00", u"UTC",
    u"UTC+01:00", u"UTC+02:00", u"UTC+03:00", u"UTC+03:30", u"UTC+04:00", u"UTC+04:30", u"UTC+05:00",
    u"UTC+05:30", u"UTC+05:45", u"UTC+06:00", u"UTC+07:00", u"UTC+08:00", u"UTC+08:30", u"UTC+09:00",
    u"UTC+10:00", u"UTC+11:00", u"UTC+12:00", u"UTC+13:00"};
// The date formats of element 164, in list order.
constexpr std::u16string_view DateFormats[] = {u"yyyy/m/d", u"d/m/yyyy"};
// Single-entry literal lists joined to number runs: ThirtyMinutes follows the 1 to 30 second run
// in HoldTimes, and ThirtyMs comes before the 10 to 55 run of element 142.
constexpr std::u16string_view ThirtyMinutes[] = {u"30min"};
constexpr std::u16string_view ThirtyMs[] = {u"30ms"};

// Unit keys appended to number runs: Seconds for the VOX delay, TOT, hold time, record delay and
// backlight runs; Minutes for the two minute runs of element 50.
constexpr auto Seconds = langKey(39005);
constexpr auto Minutes = langKey(39054);

// Lists shared by several rows, each built at compile time from language key ranges, number runs,
// literal arrays or a named list.
constexpr ItemList OffOn = items(texts(39006, 39007));
// Texts with equal bounds, as here, give one entry, placed before the numbers 1 to 5; used for the
// squelch levels of elements 27 and 46.
constexpr ItemList OffThen1To5 = items(texts(39006, 39006), numbers(1, 5));
constexpr ItemList OneTo5 = items(numbers(1, 5));
// Shared by channel A and B (elements 1 and 47) and the FM radio (element 8).
constexpr ItemList VfoMem = items(texts(39003, 39004));
constexpr ItemList Alerts = items(texts(30081, 30082));
// Shared by the colour elements 103, 130, 154, 158 and 159.
constexpr ItemList Colours = items(texts(302016, 302022));
// Used by the two maximum volume elements, 63 and 88.
constexpr ItemList NoLimitThen1To8 = items(texts(39057, 39057), numbers(1, 8));
// Used by the repeater direction elements 71 and 114.
constexpr ItemList RepeaterDirections = items(texts(39006, 39006), texts(39050, 39051));
// Built with itemsFrom1, unlike the items lists, and used with the IndexPlusOne kind by every row
// that takes it: elements 30, 49, 152 and 153.
constexpr ItemList HoldTimes =
    itemsFrom1(numbers(1, 30, 1, Seconds), literals(ThirtyMinutes), texts(302012, 302012));
// Used with the Zone kind by elements 2, 48, 118 and 120.
constexpr ItemList Zones = items(NamedList::Zones);
// Used with the Offset kind by elements 77, 78, 145 and 146.
constexpr ItemList Offsets = items(NamedList::Offsets);

// consteval means it can run only during compilation, so every row of Elements is a compile-time
// value; the page is narrowed to int8_t and the caption number becomes a language key.
consteval OptionElement el(int page, Column column, std::u16string_view tag, int caption, ItemList list,
                           OptionField field, ValueKind kind = Index)
{
    return OptionElement{static_cast<std::int8_t>(page), column, tag, langKey(caption), list, field, kind};
}
// A choice outside the pages: it has no widget, but its rules run.
consteval OptionElement hidden(int caption, ItemList list, OptionField field, ValueKind kind = Index)
{
    return el(OffPage, Left, {}, caption, list, field, kind);
}

// A default field for rows that store nothing; each row that takes it also has the Nothing kind.
constexpr OptionField NoField{};

constexpr std::array<OptionElement, OptionElementCount> Elements{{
    /*   0 */ el(0, Left, u"DisplayMode", 30120, items(texts(39000, 39000), texts(39002, 39002)), wordField(&D::DSP))
                  .then(VfoMemory),
    /*   1 */ el(0, Left, u"VFO/MEMA", 30121, VfoMem, wordField(&D::RMV1)),
    /*   2 */ el(0, Left, u"MEMZoneA", 30122, Zones, wordField(&D::Work_Zone1), Zone),
    /*   3 */ el(1, Left, u"VOXLevel", 30123, items(texts(39006, 39006), numbers(1, 3)), wordField(&D::VOX))
                  .then(VoxList, 55),
    /*   4 */ el(1, Left, u"VOXDelay", 30124, items(numbers(5, 30, 1, Seconds, 1)), wordField(&D::VOX_Delay)),
    /*   5 */ el(2, Left, u"STETypeCTCSS", 30125, items(texts(39006, 39006), texts(39008, 39011)),
                 wordField(&D::STE_Type)),
    /*   6 */ el(2, Left, u"STEWhenNoSignal", 30126, items(texts(39006, 39006), texts(39012, 39013)),
                 wordField(&D::STE_Freq)),
    /*   7 */ hidden(30127, OffOn, wordField(&D::FM_En)),
    /*   8 */ el(3, Left, u"FMVFO/MEM", 30128, VfoMem, wordField(&D::FM_VFO)),
    /*   9 */ el(3, Left, u"FMWorkChannel", 30129, items(NamedList::FmChannels), wordField(&D::Work_FMCH), FmNumber),
    /*  10 */ el(4, Left, u"AutoShutdown", 30130, items(texts(39006, 39006), texts(39014, 39017)),
                 wordField(&D::AutoPowerOff)),
    /*  11 */ el(4, Left, u"PowerSave", 30131, items(texts(39006, 39006), texts(39029, 39030)),
                 wordField(&D::PowerSave))
                  .then(PowerSave, 50),
    /*  12 */ el(9, Left, u"KeyTone", 30132, OffOn, wordField(&D::Beep)),
    /*  13 */ el(5, Left, u"KeyLock", 30133, items(texts(39025, 39026)), wordField(&D::KeyLock)),
    /*  14 */ el(5, Left, u"PF1ShortKey", 30134, items(NamedList::KeysShort), wordField(&D::PF1_S), KeyFunction)
                  .then(KeyCompanion, 19),
    /*  15 */ el(5, Left, u"PF2ShortKey", 30135, items(NamedList::KeysShort), wordField(&D::PF2_S), KeyFunction)
                  .then(KeyCompanion, 20),
    /*  16 */ el(5, Left, u"PF3ShortKey", 30136, items(NamedList::KeysShort), wordField(&D::PF3_S), KeyFunction)
                  .then(KeyCompanion, 21),
    /*  17 */ el(5, Left, u"P1ShortKey", 30137, items(NamedList::KeysP), wordField(&D::P1_S), KeyFunction)
                  .then(KeyCompanion, 22),
    /*  18 */ el(5, Left, u"P2ShortKey", 30138, items(NamedList::KeysP), wordField(&D::P2_S), KeyFunction)
                  .then(KeyCompanion, 23),
    /*  19 */ el(5, Left, u"PF1LongKey", 30139, items(NamedList::KeysLong), wordField(&D::PF1_L), KeyFunction),
    /*  20 */ el(5, Left, u"PF2LongKey", 30140, items(NamedList::KeysLong), wordField(&D::PF2_L), KeyFunction),
    /*  21 */ el(5, Left, u"PF3LongKey", 30141, items(NamedList::KeysLong), wordField(&D::PF3_L), KeyFunction),
    /*  22 */ el(5, Left, u"P1LongKey", 30142, items(NamedList::KeysLong), wordField(&D::P1_L), KeyFunction),
    /*  23 */ el(5, Left, u"P2LongKey", 30143, items(NamedList::KeysLong), wordField(&D::P2_L), KeyFunction),
    /*  24 */ el(6, Left, u"TOT", 30144, items(texts(39006, 39006), numbers(30, 240, 30, Seconds)),
                 wordField(&D::TOT)),
    /*  25 */ el(6, Left, u"Language", 30145, items(texts(39018, 39019)), wordField(&D::Language), Language),
    /*  26 */ el(6, Left, u"FrequencyStep", 30146, items(literals(FrequencySteps)), wordField(&D::Step)),
    /*  27 */ el(6, Left, u"SQLLevelA", 30147, OffThen1To5, wordField(&D::SQL1)),
    /*  28 */ el(12, Left, u"VFOScanType", 30148, items(texts(39020, 39021), texts(39041, 39041)),
                 wordField(&D::ScanType)),
    /*  29 */ el(15, Left, u"MicGain", 30149, OneTo5, wordField(&D::MicLevel)),
    /*  30 */ el(7, Left, u"GroupCallHoldTime", 30150, HoldTimes, wordField(&D::GroupTalkHold), IndexPlusOne),
    /*  31 */ el(7, Left, u"WakeHeadPeriod", 30151, items(numbers(0, 2400, 60, langKey(39022))),
                 wordField(&D::Preamble)),
    /*  32 */ el(14, Left, u"RecordFunction", 30152, OffOn, wordField(&D::Record_En)),
    /*  33 */ hidden(30153, OffOn, NoField, Nothing),
    /*  34 */ hidden(30154, items(texts(39023, 39024)), wordField(&D::MonType)),
    /*  35 */ el(7, Left, u"PrewaveTime", 30155, items(numbers(2, 8)), byteField(&X::PreWaveTime)),
    /*  36 */ el(10, Left, u"Brightness", 30156, OneTo5, wordField(&D::Lightness)),
    /*  37 */ el(11, Left, u"GPS", 30157, OffOn, wordField(&D::Gps))
                  .then(GpsOption, 167)
                  .shownBy(Shown::WithSwitch, GpsSwitch),
    /*  38 */ el(9, Left, u"SMSAlert", 30158, Alerts, wordField(&D::MsgRing)),
    /*  39 */ hidden(30159, items(texts(30085, 30086)), wordField(&D::FreqDis)),
    /*  40 */ el(3, Left, u"FMMonitor", 30160, OffOn, wordField(&D::FmMon)),
    /*  41 */ el(0, Left, u"MainChannelSet", 30161, items(texts(30087, 30088)), wordField(&D::MainState)),
    /*  42 */ el(0, Left, u"Sub-ChannelMode", 30162, OffOn, wordField(&D::SubMode)),
    /*  43 */ el(6, Left, u"TBST", 30163, items(texts(30089, 30092)), wordField(&D::TBST)),
    /*  44 */ el(8, Left, u"Power-onInterface", 30164, items(texts(39027, 39028), texts(39049, 39049)),
                 wordField(&D::StartDspSet)),
    /*  45 */ el(8, Left, u"Power-onPassword", 30165, OffOn, wordField(&D::Password)),
    /*  46 */ el(6, Left, u"SQLLevelB", 30166, OffThen1To5, wordField(&D::SQL2)),
    /*  47 */ el(0, Left, u"VFO/MEMB", 30167, VfoMem, wordField(&D::RMV2)),
    /*  48 */ el(0, Left, u"MEMZoneB", 30168, Zones, wordField(&D::Work_Zone2), Zone),
    /*  49 */ el(7, Left, u"PersonCallHoldTime", 30169, HoldTimes, wordField(&D::PersonTalkHold), IndexPlusOne),
    /*  50 */ el(10, Left, u"AutoBacklightDuration", 30170,
                 items(texts(39044, 39044), numbers(5, 30, 5, Seconds), numbers(1, 5, 1, Minutes),
                       numbers(15, 60, 15, Minutes)),
                 wordField(&D::AutoBKLightTime))
                  .then(Backlight, 11),
    /*  51 */ el(9, Left, u"CallAlert", 30171, Alerts, wordField(&D::CallRing)),
    /*  52 */ el(11, Left, u"TimeZone", 30172, items(literals(TimeZones)), wordField(&D::TmZone)),
    /*  53 */ el(9, Left, u"TalkPermit", 30173, items(texts(39006, 39006), texts(39038, 39040)),
                 wordField(&D::TalkTips)),
    /*  54 */ el(9, Left, u"DigiCallResetTone", 30174, OffOn, wordField(&D::OverVoice)),
    /*  55 */ el(1, Left, u"VOXDetection", 30175, items(NamedList::VoxDetection), wordField(&D::VoxHeadset),
                 VoxDetection),
    /*  56 */ hidden(30176, NoItems, NoField, Nothing),
    /*  57 */ hidden(30177, OffOn, wordField(&D::Voice_Note)),
    /*  58 */ el(9, Left, u"IdleChannelTone", 30178, items(texts(39006, 39006), texts(302537, 302539)),
                 wordField(&D::SqOnVoice)),
    /*  59 */ el(10, Left, u"MenuExitTime", 30179, items(numbers(5, 60, 5)), wordField(&D::IdleWait)),
    /*  60 */ el(7, Left, u"FilterOwnIDInMissCall", 30180, OffOn, wordField(&D::MissCallFilter)),
    /*  61 */ el(9, Left, u"StartupSound", 30181, OffOn, wordField(&D::Boot_Sound)),
    /*  62 */ el(10, Left, u"CallEndPromptBox", 30182, OffOn, wordField(&D::TalkOverPoint)),
    /*  63 */ el(15, Left, u"MaximumVolume", 30183, NoLimitThen1To8, wordField(&D::MaxVol)),
    /*  64 */ el(7, Left, u"DigitalRemoteStun/Kill", 30184, OffOn, byteField(&D::DigiStunKillEn)),
    /*  65 */ hidden(30185, OffOn, NoField, Nothing),
    /*  66 */ el(7, Left, u"RemoteMonitor", 30186, OffOn, byteField(&D::RemoteMoniEn)),
    /*  67 */ el(11, Left, u"GetGPSPositioning", 30187, OffOn, byteField(&D::GpsReplyEn)),
    /*  68 */ hidden(30188, OffOn, byteField(&D::ContactOutSetEn)),
    /*  69 */ el(5, Left, u"LongKeyTime", 30189, OneTo5, byteField(&D::PfLongTime)),
    /*  70 */ el(10, Right, u"VolumeChangePrompt", 30190, OffOn, byteField(&D::VolNoteEn)),
    /*  71 */ el(13, Left, u"AutoRepeater", 30191, RepeaterDirections, byteField(&D::AutoRepeater)),
    /*  72 */ el(7, Left, u"DigitalMonitor", 30192, items(texts(39006, 39006), texts(39045, 39046)),
                 byteField(&D::DigiMoni)),
    /*  73 */ hidden(30193, items(texts(39006, 39006), texts(39042, 39043)), byteField(&D::AprsUpDate)),
    /*  74 */ hidden(30194, items(numbers(0, 255)), NoField, Nothing),
    /*  75 */ el(6, Left, u"AnalogCallHoldTime", 30195, items(numbers(0, 30)), byteField(&D::AnaHoldTime)),
    /*  76 */ el(10, Left, u"TimeDisplay", 30196, OffOn, byteField(&D::DateDisKind)),
    /*  77 */ el(13, Left, u"AutoRepeaterUHF", 30197, Offsets, byteField(&D::UhfAutoRep), Offset),
    /*  78 */ el(13, Left, u"AutoRepeaterVHF", 30198, Offsets, byteField(&D::VhfAutoRep), Offset),
    /*  79 */ el(6, Left, u"CallChannelmaintained", 30199, OffOn, byteField(&D::CurTalkPathHold)),
    /*  80 */ el(6, Left, u"PriorityZoneA", 39100, items(NamedList::PriorityZones), byteField(&D::PriZoneA),
                 PriorityZone),
    /*  81 */ el(6, Left, u"PriorityZoneB", 39101, items(NamedList::PriorityZones), byteField(&D::PriZoneB),
                 PriorityZone),
    /*  82 */ el(15, Left, u"EnhancedAudio", 39102, OffOn, byteField(&D::EnSoundEffect)),
    /*  83 */ hidden(39103, OffOn, byteField(&D::MsgOacsuSet)),
    /*  84 */ el(7, Left, u"DigitalMonitorCC", 39104, items(texts(39052, 39053)), byteField(&D::DigiMoniCc)),
    /*  85 */ el(7, Left, u"DigitalMonitorID", 39105, items(texts(39052, 39053)), byteField(&D::DigiMoniId)),
    /*  86 */ el(7, Left, u"MonitorSlotHold", 39106, OffOn, byteField(&D::DigiMoniSlot)),
    /*  87 */ el(10, Left, u"LastCaller", 39107,
                 items(texts(39006, 39006), texts(39055, 39056), texts(39058, 39058)), byteField(&D::LastCallDis)),
    /*  88 */ el(15, Left, u"MaxHeadsetVolume", 39108, NoLimitThen1To8, byteField(&D::EarMaxVol)),
    /*  89 */ el(11, Left, u"GPSTemplateInform", 39109, OffOn, byteField(&D::GpsTextUsed))
                  .shownBy(Shown::WithSwitch, GpsSwitch),
    /*  90 */ el(14, Left, u"RecordDelay", 39110, items(numbers(0, 50, 2, Seconds, 1)), byteField(&D::RecordDelay))
                  .shownBy(Shown::WithoutSwitch, RecordSwitch),
    /*  91 */ el(10, Left, u"CallDisplayMode", 39111, items(texts(390601, 390601), texts(39059, 39060)),
                 byteField(&D::CallModeDisKind)),
    /*  92 */ el(1, Bluetooth, u"BTONOFF", 39112, OffOn, byteField(&D::BlueToothOn))
                  .shownBy(Shown::WithSwitch, BluetoothSwitch),
    /*  93 */ el(1, Bluetooth, u"BTinc mic", 39113, OffOn, byteField(&D::MicInBlueTooth))
                  .shownBy(Shown::WithSwitch, BluetoothSwitch),
    /*  94 */ el(1, Bluetooth, u"BTint spk", 39114, OffOn, byteField(&D::SpkInBlueTooth))
                  .shownBy(Shown::WithSwitch, BluetoothSwitch),
    /*  95 */ el(9, Right, {}, 39115, OffOn, byteField(&D::WtRecordNote)).shownBy(Shown::WithSwitch, RecordSwitch),
    /*  96 */ el(11, Left, u"RangingInterval", 39116, itemsByNumber(numbers(5, 255)), byteField(&D::MeasurePeriod), NumberText)
                  .shownBy(Shown::WithSwitch, GpsSwitch),
    /*  97 */ el(1, Bluetooth, u"BT Mic Gain", 39117, OneTo5, byteField(&D::BhtMicGain))
                  .shownBy(Shown::WithSwitch, BluetoothSwitch),
    /*  98 */ el(1, Bluetooth, u"BT Spk Gain", 39118, OneTo5, byteField(&D::BhtSpkGain))
                  .shownBy(Shown::WithSwitch, BluetoothSwitch),
    /*  99 */ el(10, Left, u"DisplayChannelNumber", 39119, items(texts(39061, 39062)), byteField(&D::ChanNumDisKind)),
    /* 100 */ el(10, Left, u"CurrentContactDisplay", 39120, OffOn, byteField(&D::MenuDisWorkContact)),
    /* 101 */ el(13, Right, u"AutoRoamingInterval", 39121, items(numbers(1, 256)), byteField(&D::WanderPerod)),
    /* 102 */ el(9, Left, u"KeyToneVol.Level", 39122, items(texts(39072, 39072), numbers(1, 15)),
                 byteField(&D::DisplayFlags), HighNibble),
    /* 103 */ el(10, Left, u"CallSignDisplayColor", 39123, Colours, byteField(&X::CallSignDisColour)),
    /* 104 */ el(11, Left, u"RangingDisplay", 39124, items(texts(39065, 39066)), byteField(&D::LockFlags), Bit)
                  .withBit(DisUnitSet)
                  .shownBy(Shown::WithSwitch, GpsSwitch),
    /* 105 */ el(5, Left, u"KnobLock", 39125, OffOn, byteField(&D::LockFlags), Bit).withBit(Knob_Lock),
    /* 106 */ el(5, Left, u"KeyboardLock", 39126, OffOn, byteField(&D::LockFlags), Bit).withBit(Keyboard_Lock),
    /* 107 */ el(5, Left, u"SideKeyLock", 39127, OffOn, byteField(&D::LockFlags), Bit).withBit(SideKey_Lock),
    /* 108 */ el(10, Left, u"StandbyCharColor", 39128, items(texts(302025, 302032)),
                 byteField(&X::StandbyCharColour)),
    /* 109 */ el(10, Left, u"StandbyBackground(BK)Picture", 39129, items(texts(39068, 39069), texts(390069, 390069)),
                 byteField(&X::StandbyBackPic)),
    /* 110 */ el(13, Right, u"RoamingEffectWaitTimes", 39130, items(texts(39079, 39079), numbers(1, 30)),
                 byteField(&D::WanderEffectWait)),
    /* 111 */ el(10, Left, u"ShowLastCallOnLaunch", 39131, OffOn, byteField(&D::DisplayFlags), Bit)
                  .withBit(TxLastCallDis),
    /* 112 */ el(7, Left, u"SMSFormat", 39132, items(texts(39070, 39071), texts(39080, 39080)),
                 byteField(&X::SmsFormatKind)),
    /* 113 */ el(5, Left, u"ForcedLockKey", 39133, OffOn, byteField(&D::LockFlags), Bit).withBit(ForcedLock),
    /* 114 */ el(13, Left, u"AutoRepeater1", 39134, RepeaterDirections, byteField(&X::AutoRepeaterB)),
    /* 115 */ el(6, Left, u"ShowLastCallonLaunch", 39135, OffOn, byteField(&X::BookOwnId)),
    /* 116 */ hidden(39136, OffOn, NoField, Nothing),
    /* 117 */ el(8, Left, u"DefaultStartupChannel", 39137, OffOn, byteField(&X::StartChUse)).then(StartupChoices),
    /* 118 */ el(8, Left, u"StartupZoneA", 39138, Zones, byteField(&X::StartZone1), Zone).then(StartupZone, 119),
    /* 119 */ el(8, Left, u"StartupChannel", 39139, items(NamedList::StartupChannels), byteField(&X::StartCurChan1),
                 StartupChannel)
                  .then(FollowUp::None, 118),
    /* 120 */ el(8, Left, u"StartupZone", 39140, Zones, byteField(&X::StartZone2), Zone).then(StartupZone, 121),
    /* 121 */ el(8, Left, u"StartupChannel", 39141, items(NamedList::StartupChannels), byteField(&X::StartCurChan2),
                 StartupChannel)
                  .then(FollowUp::None, 120),
    /* 122 */ hidden(39142, OffOn, byteField(&X::MenuLowPower)),
    /* 123 */ el(13, Left, u"RepeaterCheck", 39143, OffOn, byteField(&X::BsModeCheck)),
    /* 124 */ el(13, Left, u"RepeaterCheckInterval", 39144, items(numbers(5, 50, 5)), byteField(&X::TimeBsCheck)),
    /* 125 */ el(13, Left, u"RepeaterCheckReconnections", 39145, items(numbers(3, 5)), byteField(&X::BsCheckTimes)),
    /* 126 */ el(13, Left, u"TimedRoamingStartCondition", 39146, items(texts(39073, 39074)),
                 byteField(&X::FixRomanStartOp)),
    /* 127 */ el(10, Left, u"BacklightDelayatTransmit", 39147, items(texts(39006, 39006), numbers(1, 30)),
                 byteField(&X::TxDimWait)),
    /* 128 */ el(10, Left, u"SeparateDisplay", 39148, OffOn, byteField(&X::DiviDisEn)),
    /* 129 */ el(10, Left, u"ChannelSwitchingKeepsLastCaller", 39149, OffOn, byteField(&X::LastHeardChanSet)),
    /* 130 */ el(10, Right, u"ChannelNameColorA", 39150, Colours, byteField(&X::ChanNameColour)),
    /* 131 */ el(13, Left, u"AlertOutOfRepeatRange", 39151, items(texts(39006, 39006), texts(39077, 39078)),
                 byteField(&X::OutRepNote)),
    /* 132 */ el(10, Right, u"ReceiveBacklightDisplay", 39152, items(texts(39044, 39044), numbers(1, 30)),
                 byteField(&X::RxDimWait)),
    /* 133 */ el(13, Left, u"AutoRoaming", 39153, OffOn, byteField(&X::TimeRoamOn)),
    /* 134 */ el(13, Right, u"RoamingZone", 39154, items(NamedList::RoamZones), byteField(&X::CurRoamZone),
                 RoamingZone),
    /* 135 */ el(13, Right, u"PriorityZoneB", 302001, items(texts(302003, 302004)), byteField(&X::RoamEffectChanDis))
                  .shownBy(Shown::Never),
    /* 136 */ el(6, Left, u"MuteTiming", 302002, items(numbers(1, 256, 1, langKey(302005))),
                 byteField(&X::FixTimeMute)),
    /* 137 */ el(0, Left, u"WorkModing", 302006, items(texts(302007, 302008)), byteField(&X::ComVersion)),
    /* 138 */ el(13, Left, u"Repeateroutofrangereminder(times)", 302009, items(numbers(1, 10)),
                 byteField(&X::OutNoteTimes)),
    /* 139 */ el(8, Left, u"StartupGpsTest", 302010, OffOn, byteField(&X::StartTestGps)),
    /* 140 */ el(8, Left, u"StartupReset", 302011, OffOn, byteField(&X::StartResetEn)),
    /* 141 */ el(1, Bluetooth, u"BT Hold Time", 39161,
                 items(texts(39006, 39006), numbers(1, 30, 1, u"s"), numbers(60, 120, 60, u"s"), texts(302012, 302012)),
                 byteField(&X::BtHoldTime))
                  .shownBy(Shown::WithSwitch, BluetoothSwitch),
    /* 142 */ el(1, Bluetooth, u"BT RX Delay", 39162, items(literals(ThirtyMs), numbers(10, 55, 5, u"s", 1)),
                 byteField(&X::BtRxDelay))
                  .shownBy(Shown::WithSwitch, BluetoothSwitch),
    /* 143 */ el(6, Left, u"WorkModing", 39163, OffOn, byteField(&X::WorkModeB)).shownBy(Shown::Never),
    /* 144 */ el(1, Bluetooth, u"BT PTT Hold", 39164, OffOn, byteField(&X::BtPttHold))
                  .shownBy(Shown::WithSwitch, GpsSwitch),
    /* 145 */ el(13, Left, u"AutoRepeaterVHF", 39165, Offsets, byteField(&X::VhfAutoRepB), Offset),
    /* 146 */ el(13, Left, u"AutoRepeaterUHF", 39166, Offsets, byteField(&X::UhfAutoRepB), Offset),
    /* 147 */ el(13, Left, u"AutoRepeaterVHF", 39167, items(numbers(0, 1)), byteField(&X::VhfRepFlagB))
                  .shownBy(Shown::Never),
    /* 148 */ el(13, Left, u"AutoRepeaterUHF", 39168, items(numbers(0, 1)), byteField(&X::UhfRepFlagB))
                  .shownBy(Shown::Never),
    /* 149 */ el(1, Bluetooth, u"BT Sleep Time", 39169, items(texts(302033, 302033), numbers(1, 4, 1, u"min")),
                 byteField(&X::BtSleepTime))
                  .shownBy(Shown::WithSwitch, GpsSwitch),
    /* 150 */ el(11, Left, u"GPSMode", 39170, items(texts(302013, 302015)), byteField(&X::GpsMode)),
    /* 151 */ el(2, Left, u"STETime", 39171, itemsFrom1(numbers(10, 1000, 10, u"MS")), byteField(&X::SteTime),
                 IndexPlusOne),
    /* 152 */ el(7, Left, u"DialGroupHold", 39172, HoldTimes, byteField(&X::DialGroupHold), IndexPlusOne),
    /* 153 */ el(7, Left, u"DialPrivateHold", 39173, HoldTimes, byteField(&X::DialPrivateHold), IndexPlusOne),
    /* 154 */ el(10, Right, u"ChannelNameColorB", 39174, Colours, byteField(&X::ChanNameColourB)),
    /* 155 */ el(6, Left, u"Encryption Type", 302500, items(texts(302023, 302024)), byteField(&X::EncryptionType)),
    /* 156 */ el(6, Right, u"TOT Predict", 302501, OffOn, byteField(&X::TotPredict)),
    /* 157 */ el(6, Right, u"TxPow Agc", 302502, OffOn, byteField(&X::TxPowAgc)),
    /* 158 */ el(10, Right, u"Zone name color A", 302503, Colours, byteField(&X::ZoneNameColourA)),
    /* 159 */ el(10, Right, u"Zone name color B", 302504, Colours, byteField(&X::ZoneNameColourB)),
    /* 160 */ el(4, Left, u"Auto Shutdown Type", 302505, items(texts(302034, 302035)),
                 byteField(&X::AutoShutdownType)),
    /* 161 */ el(10, Right, u"Display Channel Type", 302506, OffOn, byteField(&X::ChanInfoDisSet), ChannelInfoBit)
                  .withBit(0),
    /* 162 */ el(10, Right, u"Display time slot", 302507, OffOn, byteField(&X::ChanInfoDisSet), ChannelInfoBit)
                  .withBit(1),
    /* 163 */ el(10, Right, u"Display color code", 302508, OffOn, byteField(&X::ChanInfoDisSet), ChannelInfoBit)
                  .withBit(2),
    /* 164 */ el(10, Right, u"Date Display Format", 302509, items(literals(DateFormats)), byteField(&X::DateDisFormat)),
    /* 165 */ el(9, Left, u"Ana Idle Channel Tone", 302510, OffOn, byteField(&X::AnaIdleTone)),
    /* 166 */ el(15, Left, u"Ana Mic Gain", 302511, OneTo5, byteField(&X::AnaMicGain)),
    /* 167 */ el(11, Left, u"TxPow Agc", 302512, OffOn, byteField(&X::GpsOptionB)),
    /* 168 */ el(6, Right, u"TxPow Agc", 302513, OffOn, byteField(&X::LowBandOption)).shownBy(Shown::Band64),
}};

// An inclusive range of element numbers; first equal to last gives one entry, and a negative value
// there marks a step.
struct Run {
    std::int16_t first;
    std::int16_t last;
};

// The show step's runs of elements; a run of one negative number is a
// step between them.
constexpr Run ShowRuns[] = {
    {0, 2},     {47, 48},   {ShowVfoMemory, ShowVfoMemory}, {3, 23},   {24, 27},   {46, 46},  {28, 30},
    {49, 49},   {31, 32},   {34, 45},   {50, 55},  {57, 64},   {66, 71},  {114, 114}, {72, 73},
    {75, 113},  {115, 115}, {117, 134}, {ShowTextBoxes, ShowTextBoxes}, {135, 168},
};

// Sums last - first + 1 over all runs, so each step marker takes one slot; every run needs first
// <= last for the count to hold.
consteval std::size_t showOrderSize()
{
    std::size_t n = 0;
    for (Run r : ShowRuns)
        n += static_cast<std::size_t>(r.last - r.first + 1);
    return n;
}

// Expands the runs at compile time: the order begins 0, 1, 2, 47, 48, ShowVfoMemory, 3. It holds
// 166 entries, the two step markers and every element except 33, 56, 65, 74 and 116, the rows that
// store nothing. Elements 46, 49 and 114 appear out of number order.
constexpr auto ShowOrder = [] {
    std::array<std::int16_t, showOrderSize()> order{};
    std::size_t i = 0;
    for (Run r : ShowRuns) {
        // Both walks use the same runs, so i ends at exactly showOrderSize() and no slot stays
        // unset.
        for (int n = r.first; n <= r.last; ++n)
            order[i++] = static_cast<std::int16_t>(n);
    }
    return order;
}();

} // namespace

// The whole table, index equal to element number.
std::span<const OptionElement> optionElements() { return Elements; }

// std::array::at throws std::out_of_range for a number outside the table, including the negative
// step markers of showOrder, so those must be told apart before calling.
const OptionElement& optionElement(int n) { return Elements.at(static_cast<std::size_t>(n)); }

// An entry's sign tells a step marker from an element number.
std::span<const std::int16_t> showOrder() { return ShowOrder; }

} // namespace qm
