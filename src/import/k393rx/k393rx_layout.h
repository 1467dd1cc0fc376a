#pragma once
// The body of a K393RX data file ("V1000" to "V1053" but "V1007"), block by
// block in file order, for the reader of the engine and the fixture writer
// of the tests. Field gates give the version from which a field is in the
// file: a field is carried by versions above the number given.
//
// The K393RX body has the sections of the K414RX body in the same order.
// Runs of fields that both carry without a gate in every version are
// taken from the program's own layout (files/body_layout.h) and from the
// K212RX's signalling blocks; the runs the K393RX gates by its own version
// numbers, or holds otherwise, are its own below. Bytes no node carries
// are read past.

#include "files/body_layout.h"
#include "import/k212rx/k212rx_layout.h"
#include "import/k393rx/k393rx_body.h"

#include <tuple>

namespace qm::k393rx {

using namespace body;
using namespace body::code;

// The named frequency list: a count, then per entry its number (at most
// 100), a flag byte and a frequency of two bytes (four from V1032 on);
// from V1032 on a 16-byte name per entry after them, at most 101 names.
// Nothing is kept: a body is written with an empty list.
struct NamedFrequencies {
    static constexpr int Entries = 101;

    template <class V>
    static void put(FileBody& b, const V&)
    {
        b.setByteData(0);
    }
    template <class V>
    static void get(FileBody& b, V&)
    {
        bool named = b.version() > 1031;
        int count = b.getByteData();
        for (int k = 0; k < count; ++k) {
            if (b.getByteData() >= Entries)
                throw FileBodyError("a named frequency's number is outside the list of 101");
            skip(b, 1 + (named ? 4 : 2));
        }
        if (named) {
            if (count > Entries)
                throw FileBodyError("more named frequencies than the list of 101 holds");
            skip(b, 16 * count);
        }
    }
    template <class V>
    static void assign(V&, double)
    {
    }
    template <class V>
    static void fit(V&)
    {
    }
    template <class V>
    static bool same(const V&, const V&)
    {
        return true;
    }

private:
    static void skip(FileBody& b, int bytes)
    {
        for (int i = 0; i < bytes; ++i)
            b.getByteData();
    }
};

// ---- 1-13: header, packing flag, five-tone, DTMF and two-tone signalling ----

inline constexpr RecordBlock<FileHead, Body> headBlock{1, "header", QM_RECORD_IN(Body, Head), headFields};
inline constexpr PackFlagBlock packFlagBlock{2, "contact packing flag"};
// Every version has the decode tones in the 7-byte field.
inline constexpr RecordBlock<Tone5Data, Body> tone5SettingsBlock{3, "five-tone settings", QM_RECORD_IN(Body, Tone5),
                                                                 tone5SettingsFieldsUpTo<999>};
inline constexpr Field<Tone5Data> tone5FurtherFields[] = {
    QM_BODY(DecodeDigitFlags, B).above(1028),
    QM_BODY(ShowAnyID, B).above(1044),
};
inline constexpr RecordBlock<Tone5Data, Body> tone5FurtherBlock{7, "further five-tone settings",
                                                                QM_RECORD_IN(Body, Tone5), tone5FurtherFields};

// ---- 14-18: options, alarm, quick calls, one-touch texts and keys ----

// The first option section: no gate, twenty side keys, and ten option
// bytes fewer than the K414RX's.
inline constexpr Field<OptionData> optionHeadFields[] = {
    QM_BODY(Beep, B),     QM_BODY(DSP, B),         QM_BODY(KeyLock, B), QM_BODY(AutoPowerOff, B), QM_BODY(TOT, B),
    QM_BODY(Language, B), QM_BODY(StartDspSet, B), QM_BODY(Password, B), QM_BODY(Step, B),        QM_BODY(SQL1, B),
    QM_BODY(SQL2, B),     QM_BODY(ScanType, B),    QM_BODY(MicLevel, B),
};
inline constexpr Field<std::array<std::uint8_t, SideKeyCount>> sideKeyFields[] = {
    QM_BODY_RECORD("side keys", Each<B>),
};
inline constexpr Field<OptionData> optionRestFields[] = {
    QM_BODY(RMV1, B),
    QM_BODY(RMV2, B),
    QM_BODY(STE_Type, B),
    QM_BODY(STE_Freq, B),
    QM_BODY(GroupTalkHold, B),
    QM_BODY(PersonTalkHold, B),
    QM_BODY(PreWave, B),
    QM_BODY(Preamble, B),
    QM_BODY(Work_FMCH, B),
    QM_BODY(FM_VFO, B),
    QM_BODY(Work_Zone1, B),
    QM_BODY(Work_Zone2, B),
    QM_BODY(FM_En, B),
    QM_BODY(Record_En, B),
    QM_BODY(MonType, B),
    QM_BODY(Lightness, B),
    QM_BODY(AutoBKLightTime, B),
    QM_BODY(Gps, B),
    QM_BODY(MsgRing, B),
    QM_BODY(FreqDis, B),
    QM_BODY(FmMon, B),
    QM_BODY(MainState, B),
    QM_BODY(SubMode, B),
    QM_BODY(TBST, B),
    QM_BODY(CallRing, B),
    QM_BODY(TmZone, B),
    QM_BODY(TalkTips, B),
    QM_BODY(OverVoice, B),
    QM_BODY(Start_Char, Z<14>),
    QM_BODY(Password_Char, Z<8>),
    QM_BODY(SqOnVoice, B),
    QM_BODY(IdleWait, B),
    QM_BODY(MissCallFilter, B),
    QM_BODY(Boot_Sound, B),
    QM_BODY(TalkOverPoint, B),
    QM_BODY(MaxVol, B),
    QM_BODY(DigiStunKillEn, B),
    QM_BODY(RemoteMoniEn, B),
    QM_BODY(GpsReplyEn, B),
    QM_BODY(Start_Char2, Z<14>),
    QM_BODY(PfLongTime, B),
    QM_BODY(VolNoteEn, B),
    QM_BODY(AutoRepeater, B),
    QM_BODY(DigiMoni, B),
    QM_BODY(AnaHoldTime, B),
    QM_BODY(DateDisKind, B),
    QM_BODY(VfoScanFreq0, D<5, 4>),
    QM_BODY(VfoScanFreq1, D<5, 4>),
    QM_BODY(VfoScanFreq2, D<5, 4>),
    QM_BODY(VfoScanFreq3, D<5, 4>),
    QM_BODY(UhfAutoRep, B),
    QM_BODY(VhfAutoRep, B),
    QM_BODY(CurTalkPathHold, B),
    QM_BODY(PriZoneA, B),
    QM_BODY(PriZoneB, B),
    QM_BODY(EnSoundEffect, B),
    QM_BODY(DigiMoniCc, B),
    QM_BODY(DigiMoniId, B),
    QM_BODY(DigiMoniSlot, B),
    QM_BODY(LastCallDis, B),
    QM_BODY(GpsTextUsed, B),
    QM_BODY(RecordDelay, B),
    QM_BODY(CallModeDisKind, B),
    QM_BODY(BlueToothOn, B),
    QM_BODY(MicInBlueTooth, B),
    QM_BODY(SpkInBlueTooth, B),
    QM_BODY(WtRecordNote, B),
    QM_BODY(MeasurePeriod, B),
    QM_BODY(BhtMicGain, B),
    QM_BODY(BhtSpkGain, B),
    QM_BODY(ChanNumDisKind, B),
    QM_BODY(MenuDisWorkContact, B),
    QM_BODY(WanderPerod, B),
    QM_BODY(LockFlags, B),
    QM_BODY(WanderEffectWait, B),
    QM_BODY(DisplayFlags, B),
};
inline constexpr RecordBlock<OptionData, Body> optionHeadBlock{14, "options", QM_RECORD_IN(Body, Option),
                                                               optionHeadFields};
inline constexpr RecordBlock<std::array<std::uint8_t, SideKeyCount>, Body> sideKeyBlock{
    14, "side keys", QM_RECORD_IN(Body, SideKeys), sideKeyFields};
inline constexpr RecordBlock<OptionData, Body> optionRestBlock{14, "options", QM_RECORD_IN(Body, Option),
                                                               optionRestFields};
inline constexpr auto alarmBlock = k212rx::alarmBlockIn<Body>;
inline constexpr auto quickCallBlock = k212rx::quickCallBlockIn<Body>;
inline constexpr auto stateTextBlock = k212rx::stateTextBlockIn<Body>;
inline constexpr auto oneKeyBlock = k212rx::oneKeyBlockIn<Body>;

// ---- 19-24: channels, radio IDs, zones, scan lists, address book ----

// After R2ToneDecGroup: the APRS bytes, a signed fine offset, the roaming
// zone and response in every version, then the extension bytes no node
// carries.
inline constexpr Field<ChannelData> channelTailFields[] = {
    QM_BODY(link_measure, B),
    QM_BODY(simplex, B),
    QM_BODY(AprsUpDate, B),
    QM_BODY(DigiAprsUpDate, BMax1),
    QM_BODY(AprsUpKind, B),
    QM_BODY(DigiAprsUpNum, B),
    QM_BODY(Offset_Fre_Ex, S16),
    QM_BODY(CurRoamZone, B),
    QM_BODY(Response, B),
    QM_BODY_RECORD("ChExt1-5", Skip<5>).above(1002),
    QM_BODY_RECORD("ChExt6", Skip<1>).above(1003),
    QM_BODY_RECORD("ChExt10", Skip<1>).above(1012),
    QM_BODY_RECORD("ChExt7-9", Skip<3>).above(1015),
    QM_BODY_RECORD("ChExt11", Skip<1>).above(1020),
    QM_BODY_RECORD("ChExt12", Skip<1>).above(1024),
    QM_BODY_RECORD("ChExt13-14", Skip<2>).above(1026),
    QM_BODY_RECORD("ChExt15", Skip<1>).above(1036),
    QM_BODY_RECORD("ChExt16", Skip<1>).above(1040),
    QM_BODY_RECORD("ChExt17", Skip<1>).above(1041),
    QM_BODY_RECORD("ChExt18-19", Skip<2>).above(1042),
    QM_BODY_RECORD("ChExt20-21", Skip<2>).above(1052),
};
inline constexpr auto channelFields = joinArrays(channelCoreFields<ChannelData>, channelTailFields);
inline constexpr auto channelBlock =
    inUseList<ChannelData, Body>(19, "channels", QM_RECORDS_IN(Body, Channels), channelFields, body::reset::channel,
                                 Number::N2, Number::U16);

inline constexpr Field<PersonData> radioIdFields[] = {
    QM_BODY(Code, N<3>),
    QM_BODY(Name, Z<26>),
};
inline constexpr auto radioIdBlock = inUseList<PersonData, Body>(20, "radio IDs", QM_RECORDS_IN(Body, RadioIDs),
                                                                 radioIdFields, body::reset::radioId);
inline constexpr auto zoneBlock = k212rx::zoneBlockIn<Body>;
inline constexpr InUseRunBlock<ZoneData, Body> zoneHideBlock{22,
                                                             "zone hide flags",
                                                             QM_RECORDS_IN(Body, Zones),
                                                             inUseField<&ZoneData::Valid>,
                                                             zoneHideFields,
                                                             {.above = 1040}};
inline constexpr Field<ScanData> scanExtraFields[] = {
    QM_BODY_RECORD("three further settings", Skip<3>).above(1045),
};
inline constexpr auto scanListFields = joinArrays(scanListSettingFields, scanExtraFields, scanMemberFields);
inline constexpr auto scanListBlock = inUseList<ScanData, Body>(23, "scan lists", QM_RECORDS_IN(Body, ScanLists),
                                                                scanListFields, body::reset::scanList);
inline constexpr auto addressBookBlock = k212rx::addressBookBlockIn<Body>;

// ---- 25-27: digital contacts, received contacts, friends ----

inline constexpr auto contactBlock = k212rx::contactBlockIn<Body>;
// Slots from 200,000 on are checked and counted; the store's length has
// four bytes from V1035 on.
inline constexpr PackedStoreBlock<Body> rxContactBlock{.section = 26,
                                                       .title = "received contacts",
                                                       .records = QM_RECORDS_IN(Body, RxContacts),
                                                       .fields = plainContactFields,
                                                       .reset = body::reset::receivedContact,
                                                       .slots = ReceivedContactSlots,
                                                       .widerLengthAfter = 1034};
inline constexpr FriendListBlock<Body> friendBlock{27, "friends", QM_RECORDS_IN(Body, RxContacts), {},
                                                   ReceivedContactSlots};

// ---- 28-33: SMS, FM, receive groups, code pairs, repeater offsets, two-tone decode ----

inline constexpr auto smsBlock = k212rx::smsBlockIn<Body>;
inline constexpr auto fmBlock = k212rx::fmBlockIn<Body>;
inline constexpr auto groupListBlock = k212rx::groupListBlockIn<Body>;
inline constexpr auto codePairBlock = k212rx::codePairBlockIn<Body>;
inline constexpr auto autoRepFreqBlock = k212rx::autoRepFreqBlockIn<Body>;
inline constexpr auto tone2DecodeBlock = k212rx::tone2DecodeBlockIn<Body>;

// ---- 34-36: tone tips, GPS example text, APRS ----

inline constexpr auto toneTipSBlock = k212rx::toneTipSBlockIn<Body>;
inline constexpr auto toneTipEBlock = k212rx::toneTipEBlockIn<Body>;
inline constexpr auto toneTipOBlock = k212rx::toneTipOBlockIn<Body>;
inline constexpr FixedListBlock<ToneTipEntry, Body> toneTip4Block{
    34, "tone tips 4", QM_RECORDS_IN(Body, ToneTips.ToneTip4), toneTipFields, {.above = 1050}, true};
inline constexpr FixedListBlock<ToneTipEntry, Body> toneTip5Block{
    34, "tone tips 5", QM_RECORDS_IN(Body, ToneTips.ToneTip5), toneTipFields, {.above = 1050}, true};
inline constexpr auto gpsExampleBlock = k212rx::gpsExampleBlockIn<Body>;
inline constexpr Field<APRSData> aprsPowerFields[] = {
    QM_BODY(AprsTxPower, B),
    QM_BODY(AprsPrewave, B),
};
inline constexpr auto aprsFields = joinArrays(aprsBeaconFields, aprsPowerFields);
inline constexpr RecordBlock<APRSData, Body> aprsBlock{36, "APRS settings", QM_RECORD_IN(Body, Aprs), aprsFields};

// ---- 37-39: roaming channels and zones, further APRS settings ----

inline constexpr Field<Wander_CHData> roamChannelFields[] = {
    QM_BODY(RX_Freq, D<5, 4>), QM_BODY(TX_Freq, D<5, 4>), QM_BODY(CC, B), QM_BODY(Slot, B), QM_BODY(WCName, Z<16>),
};
inline constexpr auto roamChannelBlock =
    inUseList<Wander_CHData, Body>(37, "roaming channels", QM_RECORDS_IN(Body, RoamChannels), roamChannelFields,
                                   body::reset::roamChannel, Number::N2, Number::U16);
inline constexpr auto roamZoneBlock =
    inUseList<RomaZoneData, Body>(38, "roaming zones", QM_RECORDS_IN(Body, RoamZones), roamZoneFields,
                                  body::reset::roamZone, Number::N2, Number::U16);

// The digital report settings in every version, then extension bytes no
// node carries.
inline constexpr Field<APRSData> aprsFurtherFields[] = {
    QM_BODY(AprsUpKind, B),
    QM_BODY(DigiAprsUpDate, B),
    QM_BODY(DigiUpNum, B),
    QM_BODY(DigiUpAttr, B),
    QM_BODY(DigiUpId, N<3>),
    QM_BODY(DigiUpChan, Each<U16>),
    QM_BODY(AprsRoamSet, B),
    QM_BODY(DigiAprsSlot, Each<B>),
    QM_BODY(AprsBsEnWait, B),
    QM_BODY_RECORD("AprsExt3-4", Skip<8 * 4 + 8>).above(1013),
    QM_BODY_RECORD("AprsExt5-6", Skip<1 + 32 * 7>).above(1029),
    QM_BODY_RECORD("AprsExt6-7", Skip<32 + 36>).above(1030),
    QM_BODY_RECORD("AprsExt8-9", Skip<1 + 4>).above(1032),
    QM_BODY_RECORD("AprsExt10", Skip<9>).above(1035),
    QM_BODY_RECORD("AprsExt11", Skip<1>).above(1037),
    QM_BODY_RECORD("AprsExt12", Skip<1>).above(1038),
    QM_BODY_RECORD("AprsExt13", Skip<8 * 4>).above(1042),
    QM_BODY_RECORD("AprsExt14", Skip<1>).above(1047),
};
inline constexpr RecordBlock<APRSData, Body> aprsFurtherBlock{39, "further APRS settings", QM_RECORD_IN(Body, Aprs),
                                                              aprsFurtherFields};

// ---- 40-42: further options, talker alias, trailing lists ----

inline constexpr Field<OptionDataEx> optionExFields[] = {
    QM_BODY(AutoRepeaterB, B),
    QM_BODY(AutoRepFreq0, D<5, 4>),
    QM_BODY(AutoRepFreq1, D<5, 4>),
    QM_BODY(AutoRepFreq2, D<5, 4>),
    QM_BODY(AutoRepFreq3, D<5, 4>),
    QM_BODY(BookOwnId, B),
    QM_BODY(StartChUse, B),
    QM_BODY(StartZone1, B),
    QM_BODY(StartZone2, B),
    QM_BODY(StartCurChan1, B),
    QM_BODY(StartCurChan2, B),
    QM_BODY(BsModeCheck, B),
    QM_BODY(TimeBsCheck, B),
    QM_BODY(BsCheckTimes, B),
    QM_BODY(FixRomanStartOp, B),
    QM_BODY(TxDimWait, B),
    QM_BODY(DiviDisEn, B),
    QM_BODY(LastHeardChanSet, B),
    QM_BODY(ChanNameColour, B),
    QM_BODY(OutRepNote, B),
    QM_BODY(RxDimWait, B),
    QM_BODY(TimeRoamOn, B),
    QM_BODY(CurRoamZone, B),
    QM_BODY_RECORD("ExOpt1001", Skip<4>).above(1000),
    QM_BODY_RECORD("ExOpt1005", Skip<1>).above(1004),
    QM_BODY_RECORD("ExOpt1007", Skip<1>).above(1006),
    QM_BODY_RECORD("ExOpt1008", Skip<2>).above(1007),
    QM_BODY_RECORD("ExOpt1009", Skip<4>).above(1008),
    QM_BODY_RECORD("ExOpt1010", Skip<1>).above(1009),
    QM_BODY_RECORD("ExOpt1011", Skip<4>).above(1010),
    QM_OPT_EX(StandbyBackPic).above(1017),  // bkpic
    QM_BODY_RECORD("ExOpt1015", Skip<2>).above(1014),
    QM_BODY_RECORD("ExOpt1016", Skip<1>).above(1015),
    QM_BODY_RECORD("ExOpt1017", Skip<1>).above(1016),
    QM_BODY_RECORD("ExOpt1019", Skip<1>).above(1018),
    QM_BODY_RECORD("ExOpt1020", Skip<1>).above(1019),
    QM_BODY_RECORD("ExOpt1022", Skip<1>).above(1021),
    QM_BODY_RECORD("ExOpt1023", Skip<1>).above(1022),
    QM_BODY_RECORD("ExOpt1024", Skip<3>).above(1023),
    QM_BODY_RECORD("ExOpt1026", Skip<1>).above(1025),
    QM_BODY_RECORD("ExOpt1028", Skip<2>).above(1027),
    QM_BODY_RECORD("ExOpt1034", Skip<1>).above(1033),
    QM_BODY_RECORD("ExOpt1037", Skip<5>).above(1036),
    QM_BODY_RECORD("ExOpt1040", Skip<10>).above(1039),
    QM_BODY_RECORD("ExOpt1041", Skip<1>).above(1040),
    QM_BODY_RECORD("ExOpt1043", Skip<2>).above(1042),
    QM_BODY_RECORD("ExOpt1044", Skip<2>).above(1043),
    QM_BODY_RECORD("ExOpt1046", Skip<5>).above(1045),
    QM_BODY_RECORD("ExOpt1047", Skip<1>).above(1046),
    QM_BODY_RECORD("ExOpt1049", Skip<2>).above(1048),
    QM_BODY_RECORD("ExOpt1050", Skip<2>).above(1049),
    QM_BODY_RECORD("ExOpt1052", Skip<1>).above(1051),
};
inline constexpr RecordBlock<OptionDataEx, Body> optionExBlock{40, "further options", QM_RECORD_IN(Body, OptionEx),
                                                               optionExFields};

inline constexpr Field<TxAliasData> txAliasFields[] = {
    QM_BODY(SctTxTalkAliasEn, B),  QM_BODY(SctTxTalkAliasKind, B),      QM_BODY(SctRxTalkAliasDis, B),
    QM_BODY(SctTalkAliasForm, B),  QM_BODY(ExTxTalkAliasName, Z<27>),
};
inline constexpr RecordBlock<TxAliasData, Body> txAliasBlock{41, "talker alias", QM_RECORD_IN(Body, TxAlias),
                                                             txAliasFields};

// Five more talker-alias bytes, the AES keys (255 of 34 bytes, of 66 from
// V1011 on), the named frequencies, the position zones (16 of 12 bytes,
// 16 more from V1045 on) and the ARC4 keys (255 of 11 bytes): read past,
// nothing kept.
inline constexpr Field<Body> trailingFields[] = {
    QM_BODY_RECORD("further talker-alias bytes", Skip<5>).above(1001),
    QM_BODY_RECORD("AES keys", ByVersion<1010, Skip<255 * 66>, Skip<255 * 34>>).above(1004),
    QM_BODY_RECORD("named frequencies", NamedFrequencies).above(1027),
    QM_BODY_RECORD("position zones", Skip<16 * 12>).above(1040),
    QM_BODY_RECORD("further position zones", Skip<16 * 12>).above(1044),
    QM_BODY_RECORD("ARC4 keys", Skip<255 * 11>).above(1052),
};
inline constexpr RecordBlock<Body, Body> trailingBlock{42, "trailing lists", [](Body& b) -> Body& { return b; },
                                                       trailingFields};

// ---- the body ----

inline constexpr auto bodyLayout = std::make_tuple(
    headBlock, packFlagBlock, tone5SettingsBlock, k212rx::tone5DecodeBlockIn<Body>, k212rx::infoStartBlockIn<Body>,
    k212rx::infoEndBlockIn<Body>, k212rx::tone5EncodeBlockIn<Body>, tone5FurtherBlock,
    k212rx::dtmfEncodeBlockIn<Body>, k212rx::encStartBlockIn<Body>, k212rx::encEndBlockIn<Body>,
    k212rx::killBlockIn<Body>, k212rx::stunBlockIn<Body>, k212rx::dtmfSettingsBlockIn<Body>,
    k212rx::tone2SettingsBlockIn<Body>, k212rx::tone2EncodeBlockIn<Body>, optionHeadBlock, sideKeyBlock, optionRestBlock, alarmBlock, quickCallBlock,
    stateTextBlock, oneKeyBlock, channelBlock, radioIdBlock, zoneBlock, zoneHideBlock, scanListBlock,
    addressBookBlock, contactBlock, rxContactBlock, friendBlock, smsBlock, fmBlock, groupListBlock, codePairBlock,
    autoRepFreqBlock, tone2DecodeBlock, toneTipSBlock, toneTipEBlock, toneTipOBlock, toneTip4Block, toneTip5Block,
    gpsExampleBlock, aprsBlock, roamChannelBlock, roamZoneBlock, aprsFurtherBlock, optionExBlock, txAliasBlock,
    trailingBlock);

} // namespace qm::k393rx
