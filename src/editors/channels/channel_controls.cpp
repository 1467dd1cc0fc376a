/*
 * Defines the channel dialog's controls as constant tables: lists, check boxes, tone lists and
 * plain controls, each with its help-tip tag, its place in twips inside a box and its record
 * field, plus the Tab order. Small factory helpers fill the positional fields of ChoiceDesign for
 * each coding. Lookups search a table linearly by control id and return nullptr when the control
 * is absent. Caption keys of list labels and check boxes are computed from the control's offset in
 * its enum range, and a static_assert checks at compile time that every such key is catalogued.
 */
#include "editors/channels/channel_controls.h"

#include <algorithm>

namespace qm {
namespace {

using enum ChannelBox;
using C = ChannelData;

// A general row in the Main box: only the top varies, so every general list shares left 2280 and
// width 2055. For example, mainRow(1440) gives {Main, 1440, 2280, 2055}.
constexpr ChannelPlace mainRow(int top) { return {Main, static_cast<std::int16_t>(top), 2280, 2055}; }
// Digital-box rows share left 2160 with the analog rows but are wider, at 2895 twips.
constexpr ChannelPlace digitalRow(int top) { return {Digital, static_cast<std::int16_t>(top), 2160, 2895}; }
constexpr ChannelPlace analogRow(int top) { return {Analog, static_cast<std::int16_t>(top), 2160, 2055}; }
// Places a control anywhere. A width of 0 lets the control take the width it needs.
constexpr ChannelPlace at(ChannelBox box, int top, int left, int width = 0)
{
    // Every place in these tables stays below 32767, so narrowing to int16 keeps each value
    // intact.
    return {box, static_cast<std::int16_t>(top), static_cast<std::int16_t>(left), static_cast<std::int16_t>(width)};
}

// For Keys lists with Index coding, the row position is the value stored. Choosing row 2 of
// PowerKeys therefore stores Power = 2.
constexpr LangKey TypeKeys[] = {langKey(20053), langKey(20054), langKey(20055), langKey(20056)};
constexpr LangKey PowerKeys[] = {langKey(20057), langKey(20058), langKey(20059), langKey(20060)};
constexpr LangKey BandwidthKeys[] = {langKey(20061), langKey(20062)};
constexpr LangKey ToneKindKeys[] = {langKey(20050), langKey(20079), langKey(20080)};
constexpr LangKey SignalKeys[] = {langKey(20050), langKey(20063), langKey(20064), langKey(20065)};
constexpr LangKey PttIdKeys[] = {langKey(20050), langKey(20073), langKey(20074), langKey(20075)};
constexpr LangKey SlotKeys[] = {langKey(20077), langKey(20078)};
constexpr LangKey AprsReportKeys[] = {langKey(29980), langKey(29992), langKey(29993)};
constexpr LangKey AnalogAprsPttKeys[] = {langKey(29980), langKey(29981), langKey(29982)};
constexpr LangKey DigitalAprsPttKeys[] = {langKey(29980), langKey(29985)};
constexpr LangKey OffOnKeys[] = {langKey(299978), langKey(299979)};
constexpr LangKey DmrModeKeys[] = {langKey(2999710), langKey(2999711), langKey(2999709), langKey(2999736)};
constexpr LangKey KeyOptionKeys[] = {langKey(39006), langKey(39007)};
// Not used by any table entry: the editor fetches these through the accessors below and rebuilds
// the transmit-permit and squelch lists from them while a record is shown.
constexpr LangKey AnalogTxPermitKeys[] = {langKey(20050), langKey(20066), langKey(20067)};
constexpr LangKey DigitalTxPermitKeys[] = {langKey(20082), langKey(20083), langKey(20084), langKey(20088)};
constexpr LangKey SquelchModeKeys[] = {langKey(20068), langKey(20069), langKey(20070), langKey(20071),
                                       langKey(20072)};

// Index coding over fixed language rows, filled positionally in ChoiceDesign's member order.
ChoiceDesign keys(int control, std::u16string_view tag, ChannelPlace place, ChannelField field,
                  std::span<const LangKey> keyList)
{
    return {control, tag, place, field, ChoiceCoding::Index, ChoiceRows::Keys, keyList};
}
// Numbered rows "1" to count; with NoneNumbers a none row comes first. Row 0 stores 0 either way.
ChoiceDesign numbers(int control, std::u16string_view tag, ChannelPlace place, ChannelField field, ChoiceRows rows,
                     int count)
{
    return {control, tag, place, field, ChoiceCoding::Index, rows, {}, count};
}
// The list argument lands in the named member, after explicit empty keys, a zero count and
// ChannelMaster::None.
ChoiceDesign named(int control, std::u16string_view tag, ChannelPlace place, ChannelField field, ChoiceRows rows,
                   NamedRecords list)
{
    return {control, tag, place, field, ChoiceCoding::Named, rows, {}, 0, ChannelMaster::None, list};
}
// The list argument lands in the master member, so the field holds a position in that complete
// master list rather than in the shown rows.
ChoiceDesign master(int control, std::u16string_view tag, ChannelPlace place, ChannelField field, ChoiceRows rows,
                    ChannelMaster list)
{
    return {control, tag, place, field, ChoiceCoding::Master, rows, {}, 0, list};
}
// For lists whose rows come from the record or the data set, with no keys, count, master or named
// records.
ChoiceDesign coded(int control, std::u16string_view tag, ChannelPlace place, ChannelField field, ChoiceCoding coding,
                   ChoiceRows rows)
{
    return {control, tag, place, field, coding, rows};
}

// In the order of the design: the general rows, the digital box, the
// analog box, the hidden roaming zone.
const ChoiceDesign Choices[] = {
    keys(TypeChoice, u"ChannelType", mainRow(1440), &C::Type, TypeKeys),
    keys(PowerChoice, u"TransmitPower", mainRow(1800), &C::Power, PowerKeys),
    {BandwidthChoice, u"WideNarrow", mainRow(2160), &C::WN, ChoiceCoding::Index, ChoiceRows::Bandwidths, BandwidthKeys},
    coded(TxPermitChoice, u"TXPermit", mainRow(2520), &C::RepLock, ChoiceCoding::Index, ChoiceRows::ByRecord),
    named(ScanListChoice, u"ScanList", mainRow(2880), &C::ScanList, ChoiceRows::ScanLists, NamedRecords::ScanLists),
    keys(AprsReportChoice, u"APRSReportType", mainRow(3240), &C::AprsUpKind, AprsReportKeys),
    keys(AnalogAprsPttChoice, u"AnalogAPRSPTTMode", mainRow(3600), &C::AprsUpDate, AnalogAprsPttKeys),
    keys(DigitalAprsPttChoice, u"DigitalAPRSPTTMode", mainRow(3960), &C::DigiAprsUpDate, DigitalAprsPttKeys),
    numbers(ReportChannelChoice, u"ReportChannel", mainRow(4320), &C::DigiAprsUpNum, ChoiceRows::Numbers, 8),
    keys(RoamForbidChoice, u"set_tdma_item_en", mainRow(4680), &C::roam_forbid, OffOnKeys),
    keys(DmrModeChoice, u"DMR Mode", mainRow(5040), &C::DmrMode, DmrModeKeys),
    numbers(AnalogAprsFreqChoice, u"Analog APRS Report Freq", mainRow(5400), &C::AnaAprsFreq, ChoiceRows::Numbers, 8),

    named(RadioIdChoice, u"DMR/RadioID", digitalRow(600), &C::Own_ID, ChoiceRows::RadioIds, NamedRecords::RadioIds),
    master(ColourCodeChoice, u"ColorCode", digitalRow(960), &C::CC, ChoiceRows::ByRecord, ChannelMaster::ColourCodes),
    keys(SlotChoice, u"Slot", digitalRow(1320), &C::Slot, SlotKeys),
    named(GroupListChoice, u"ReceiveGroupList", digitalRow(1680), &C::GroupID, ChoiceRows::GroupLists,
          NamedRecords::GroupLists),
    numbers(DigitalEncryptionChoice, u"DigitalEncryption", digitalRow(2040), &C::DigiEncrypt, ChoiceRows::NoneNumbers,
            32),
    coded(EncryptTypeChoice, u"DigitalEncryption", digitalRow(2400), &C::EncryptType, ChoiceCoding::Index,
          ChoiceRows::CipherKinds),
    master(Arc4KeyChoice, u"ARC4EncryptionType", digitalRow(2760), &C::ARC4Key, ChoiceRows::Arc4Keys,
           ChannelMaster::Arc4Keys),
    master(AesKeyChoice, u"AESEncryptionType", digitalRow(3120), &C::EMG_Key, ChoiceRows::AesKeys,
           ChannelMaster::AesKeys),
    keys(MultiKeyChoice, u"MultiKey", digitalRow(3480), &C::MultiKey, KeyOptionKeys),
    keys(RandomKeyChoice, u"RandomKey", digitalRow(3915), &C::RandomKey, KeyOptionKeys),
    keys(SmsForChoice, u"SMSfor", digitalRow(4320), &C::SMSfor, KeyOptionKeys),

    keys(DecodeTypeChoice, u"CTCSS/DCSDecode", analogRow(240), &C::Dec_Type, ToneKindKeys),
    keys(EncodeTypeChoice, u"CTCSS/DCSEncode", analogRow(600), &C::Enc_Type, ToneKindKeys),
    master(SquelchChoice, u"SquelchMode", analogRow(960), &C::SQLCON, ChoiceRows::ByRecord,
           ChannelMaster::SquelchModes),
    keys(SignalChoice, u"OptionalSignal", analogRow(1320), &C::RPGA, SignalKeys),
    coded(DtmfIdChoice, u"DTFMID", analogRow(1680), &C::DTMFCode, ChoiceCoding::NumberPlusOne, ChoiceRows::DtmfIds),
    coded(TwoToneIdChoice, u"2ToneID", analogRow(2040), &C::RPGRCODE_2T, ChoiceCoding::NumberPlusOne,
          ChoiceRows::TwoToneIds),
    coded(FiveToneIdChoice, u"5Tone ID", analogRow(2400), &C::RPGRCODE_5T, ChoiceCoding::NumberPlusOne,
          ChoiceRows::FiveToneIds),
    keys(PttIdChoice, u"PTTID", analogRow(2760), &C::Ptt_ID, PttIdKeys),
    coded(TwoToneDecodeChoice, u"2ToneDecode", at(Analog, 1080, 7800, 1455), &C::R2ToneDecGroup, ChoiceCoding::Number,
          ChoiceRows::TwoToneDecodes),
    master(FiveToneBotChoice, u"R5toneBot", at(Analog, 1800, 7200, 2055), &C::R5toneBot, ChoiceRows::FiveToneEnds,
           ChannelMaster::FiveToneEnds),
    master(FiveToneEotChoice, u"R5toneEot", at(Analog, 2160, 7200, 2055), &C::R5toneEot, ChoiceRows::FiveToneEnds,
           ChannelMaster::FiveToneEnds),

    named(RoamZoneChoice, {}, at(Hidden, 9480, 6720), &C::CurRoamZone, ChoiceRows::RoamZones, NamedRecords::RoamZones),
};

// SimplexTdmaCheck and ThroughModeCheck sit in the Hidden box and have writes false. The DMR mode
// list sets TDMA and simplex instead, and these boxes only mirror them.
const CheckDesign Checks[] = {
    {TxProhibitCheck, u"TXProhibit", at(Main, 240, 4440), &C::OVIE},
    {ReverseCheck, u"Reverse", at(Analog, 480, 6720), &C::Invert},
    {SimplexTdmaCheck, u"SimplexTDMA", at(Hidden, 5040, 3960), &C::TDMA, false},
    {TdmaAdaptiveCheck, u"TDMAAdaptive", at(Digital, 5040, 240), &C::TRUNK},
    {DigitalAprsRxCheck, u"DigAPRSRx", at(Main, 240, 8040), &C::BS_Mode},
    {CallConfirmationCheck, u"CallConfirmation", at(Digital, 4680, 1920), &C::OacsuSet},
    {TalkAroundCheck, u"TalkAround", at(Main, 240, 6120), &C::TalkAround},
    {LoneWorkerCheck, u"Alone", at(Main, 600, 4440), &C::Alone},
    {RangingCheck, u"Ranging", at(Digital, 4680, 3720), &C::link_measure},
    {ThroughModeCheck, u"ThroughMode", at(Hidden, 240, 8520), &C::simplex, false},
    {SmsConfirmationCheck, u"SMS Confirmation", at(Digital, 5040, 1920), &C::Response},
    {RxOnlyCheck, u"RXONLY", at(Main, 600, 5640), &C::RxOnly},
    {AutoScanCheck, u"Auto Scan", at(Main, 600, 7200), &C::AutoScan},
    {AnalogAprsMuteCheck, u"Ana APRS Mute", at(Main, 600, 8400), &C::AnaAprsMute},
    {TalkerAliasCheck, u"SctTxTalkAliasEn", at(Digital, 4680, 240), &C::TalkAliasEn},
};

// Each direction's CTCSS and DCS lists share a tag and a place. The editor's showToneLists shows
// at most one of each pair, chosen by the decode or encode type row.
const ToneDesign Tones[] = {
    {DecodeCtcssChoice, u"CTCSS/DCSDecode", at(Analog, 240, 4200, 1455), &C::Dec_CTCSS, false},
    {EncodeCtcssChoice, u"CTCSS/DCSEncode", at(Analog, 600, 4200, 1455), &C::Enc_CTCSS, false},
    {DecodeDcsChoice, u"CTCSS/DCSDecode", at(Analog, 240, 4200, 1455), &C::Dec_DCS, true},
    {EncodeDcsChoice, u"CTCSS/DCSEncode", at(Analog, 600, 4200, 1455), &C::Enc_DCS, true},
};

// Shared by the receive and transmit boxes: number characters, at most 9.
constexpr BoxRule FrequencyRule{BoxChars::Number, 9, true};

// Labels give only a caption number and an empty place, so ChannelPlace's defaults apply: the
// Hidden box with zero offsets and width.
const PlainDesign Plain[] = {
    {NameBox, u"ChannelName", 0, at(Outer, 120, 2160, 3135), {BoxChars::NoBar, 16, false}},
    {RxBox, u"ReceiveFrequency", 0, mainRow(240), FrequencyRule},
    {TxBox, u"TransmitFrequency", 0, mainRow(600), FrequencyRule},
    {CorrectionBox, u"CorrectFrequency(Hz)", 0, mainRow(960), {BoxChars::SignedWhole, 5, true}},
    {CtcssBox, u"CustomCTCSS", 0, at(Analog, 1440, 7800, 1455), {BoxChars::Number, 5, true}},
    {ContactButton, {}, 0, digitalRow(240), {}},
    {NameLabel, {}, 20001, {}, {}},
    {RxLabel, {}, 20010, {}, {}},
    {TxLabel, {}, 20011, {}, {}},
    {CorrectionLabel, {}, 20012, {}, {}},
    {CtcssLabel, {}, 20002, {}, {}},
    {SettingsPanel, {}, 0, at(Outer, 480, 0, 9855), {}},
    {DigitalPanel, {}, 20004, at(Main, 960, 4560, 5175), {}},
    {AnalogPanel, {}, 20005, at(Main, 6360, 120, 9615), {}},
};

// The Tab order the window follows. The DCS lists, the 5-tone end lists and the later check boxes
// and lists come after the four dialog buttons.
const int FocusOrder[] = {
    NameBox, RxBox, TxBox, CorrectionBox,
    TypeChoice, PowerChoice, BandwidthChoice, TxPermitChoice, ScanListChoice, AprsReportChoice, AnalogAprsPttChoice,
    DigitalAprsPttChoice, RoamForbidChoice,
    TxProhibitCheck, TalkAroundCheck, DigitalAprsRxCheck, LoneWorkerCheck, RxOnlyCheck,
    DmrModeChoice, ContactButton,
    RadioIdChoice, ColourCodeChoice, SlotChoice, GroupListChoice, DigitalEncryptionChoice, Arc4KeyChoice, AesKeyChoice,
    MultiKeyChoice, RandomKeyChoice, SmsForChoice,
    CallConfirmationCheck, RangingCheck, TdmaAdaptiveCheck, SmsConfirmationCheck,
    DecodeTypeChoice, DecodeCtcssChoice, EncodeTypeChoice, EncodeCtcssChoice,
    SquelchChoice, SignalChoice, DtmfIdChoice, TwoToneIdChoice, FiveToneIdChoice, PttIdChoice,
    ReverseCheck, TwoToneDecodeChoice, CtcssBox,
    OkButton, CancelButton, PrevButton, NextButton,
    EncodeDcsChoice, DecodeDcsChoice,
    ReportChannelChoice, FiveToneBotChoice, FiveToneEotChoice,
    AutoScanCheck, AnalogAprsMuteCheck, TalkerAliasCheck,
    AnalogAprsFreqChoice, EncryptTypeChoice,
};

// The captions numbered by position: lists 0 to 19 from 20020, the others
// from 20150; check boxes 0 to 9 from 20040, the others from 19900.
constexpr std::int32_t choiceLabelNumber(int choice)
{
    // The offset within the list range. Lists 0 to 19 map straight from 20020; from offset 20 on,
    // adding 20130 makes offset 20 (TwoToneDecodeChoice) land on 20150. TxPermitChoice at offset 7
    // gives 20027, the same number analogTxPermitLabel uses.
    const int i = choice - FirstChoice;
    return i <= 19 ? 20020 + i : 20130 + i;
}
constexpr std::int32_t checkCaptionNumber(int check)
{
    // Offsets 0 to 9 map from 20040; from offset 10 on, adding 19890 puts ThroughModeCheck (offset
    // 10) on 19900. RangingCheck at offset 9 gives 20049.
    const int i = check - FirstCheck;
    return i <= 9 ? 20040 + i : 19890 + i;
}
// Walks every list and check id, skipping the unused entries and the hidden roaming-zone list,
// which has no label. The hidden check boxes are still checked, since their captions are set too.
constexpr bool captionsCatalogued()
{
    for (int c = FirstChoice; c < ChoiceEnd; ++c)
        if (c != UnusedChoice && c != RoamZoneChoice && !isCatalogued(LangSection::Other, choiceLabelNumber(c)))
            return false;
    for (int c = FirstCheck; c < CheckEnd; ++c)
        if (c != UnusedCheck && !isCatalogued(LangSection::Other, checkCaptionNumber(c)))
            return false;
    return true;
}
// A missing caption key fails the build rather than showing an empty caption at run time.
static_assert(captionsCatalogued());

// Linear search returning the first entry whose control matches, or nullptr when none does.
template <class Design, std::size_t N>
const Design* findDesign(const Design (&table)[N], int control)
{
    auto it = std::find_if(std::begin(table), std::end(table), [&](const Design& d) { return d.control == control; });
    return it == std::end(table) ? nullptr : &*it;
}

} // namespace

// Spans over the static tables stay valid for the whole run of the program.
std::span<const ChoiceDesign> channelChoices() { return Choices; }
std::span<const CheckDesign> channelChecks() { return Checks; }
std::span<const ToneDesign> channelTones() { return Tones; }
std::span<const PlainDesign> channelPlainControls() { return Plain; }
std::span<const int> channelFocusOrder() { return FocusOrder; }

const ChoiceDesign* choiceDesign(int control) { return findDesign(Choices, control); }
const CheckDesign* checkDesign(int control) { return findDesign(Checks, control); }
const ToneDesign* toneDesign(int control) { return findDesign(Tones, control); }

// The number follows from the offset alone, so the argument should lie in the list range (or,
// below, in the check range) covered by the static_assert.
LangKey choiceLabelKey(int choice) { return LangKey::fromTag(choiceLabelNumber(choice)); }
LangKey checkCaptionKey(int check) { return LangKey::fromTag(checkCaptionNumber(check)); }

std::span<const LangKey> analogTxPermitKeys() { return AnalogTxPermitKeys; }
std::span<const LangKey> digitalTxPermitKeys() { return DigitalTxPermitKeys; }
std::span<const LangKey> squelchModeKeys() { return SquelchModeKeys; }
// Replaces the transmit-permit label for analog kinds, and the next function for digital kinds;
// setTxPermitList sets the label from these on each kind change.
LangKey analogTxPermitLabel() { return langKey(20027); }
LangKey digitalTxPermitLabel() { return langKey(20081); }

} // namespace qm
