#pragma once
// The body of a PLWQ7S data file ("V1231" to "V1274"), block by block in
// file order, for the reader of the engine and the fixture writer of the
// tests. The sections are numbered by their order in the body. Field gates
// give the version from which a field is in the file: a field is carried by
// versions above the number given.
//
// The PLWQ7S body has the sections of the K414RXMK body in the same order.
// Where both carry a section byte for byte at every version the PLWQ7S
// reads, the two take it from the same table (the program's own layout,
// the K212RX's list blocks, the K414RX's talker alias); the PLWQ7S has rows
// of its own for its channels, its received contacts, the digital APRS
// settings, the second option block and the keys and auxiliary records at
// the end, which part from the K414RXMK's from about V1267 on.

#include "files/body_layout.h"
#include "import/k212rx/k212rx_layout.h"
#include "import/k414rx/k414rx_layout.h"
#include "import/plwq7s/plwq7s_body.h"

#include <tuple>

namespace qm::plwq7s {

using namespace body;
using namespace body::code;

// ---- 1-8: head, packing flag, five-tone, DTMF and two-tone signalling ----

inline constexpr RecordBlock<FileHead, Body> headBlock{1, "header", QM_RECORD_IN(Body, Head), headFields};
inline constexpr PackFlagBlock packFlagBlock{2, "contact packing flag", {.above = 1252}};
inline constexpr RecordBlock<Tone5Data, Body> tone5SettingsBlock{3, "five-tone settings", QM_RECORD_IN(Body, Tone5),
                                                                 tone5SettingsFields};

// ---- 9-11: options, alarm, quick calls, one-touch texts and keys ----

inline constexpr RecordBlock<OptionData, Body> optionBlock{9, "options", QM_RECORD_IN(Body, Option), optionFields};

// ---- 12-16: channels, radio IDs, zones, scan lists, address book ----

// After R2ToneDecGroup: the fine offset is an unsigned number, and the
// last three bytes are the PLWQ7S's own.
inline constexpr Field<Channel> channelTailFields[] = {
    QM_BODY(link_measure, B).above(1236),
    QM_BODY(simplex, B).above(1237),
    QM_BODY(AprsUpDate, B).above(1241),
    QM_BODY(DigiAprsUpDate, BMax1).above(1241),
    QM_BODY(AprsUpKind, B).above(1241),
    QM_BODY(DigiAprsUpNum, B).above(1241),
    QM_BODY(Offset_Fre_Ex, U16).above(1244),
    QM_BODY(CurRoamZone, B).above(1249),
    QM_BODY(Response, B).above(1251),
    QM_BODY(roam_forbid, B).above(1257),
    QM_BODY(set_tdma_item_en, B).above(1269),
    QM_BODY(NormalEmgCode, B).above(1270),
    QM_BODY(rec_only, B).above(1272),
};
inline constexpr auto channelFields = joinArrays(channelCoreFields<Channel>, channelTailFields);
inline constexpr auto channelBlock = inUseList<Channel, Body>(12, "channels", QM_RECORDS_IN(Body, Channels),
                                                              channelFields, body::reset::channel, Number::N2,
                                                              Number::U16);

inline constexpr auto radioIdBlock = inUseList<PersonData, Body>(13, "radio IDs", QM_RECORDS_IN(Body, RadioIDs),
                                                                 radioIdFields, body::reset::radioId);
inline constexpr auto scanListBlock = inUseList<ScanData, Body>(15, "scan lists", QM_RECORDS_IN(Body, ScanLists),
                                                                scanListFields, body::reset::scanList);

// ---- 17-19: digital contacts, received contacts, friends ----

// Every one of the 200,000 slots is kept; a record number beyond them
// fails the read.
inline constexpr PackedStoreBlock<Body> rxContactBlock{18, "received contacts", QM_RECORDS_IN(Body, RxContacts),
                                                       plainContactFields, body::reset::receivedContact};
inline constexpr FriendListBlock<Body> friendBlock{19, "friends", QM_RECORDS_IN(Body, RxContacts), {.above = 1235}};

// ---- 28-31: APRS, roaming channels and zones, digital APRS settings ----

inline constexpr RecordBlock<APRSData, Body> aprsBlock{28, "APRS settings", QM_RECORD_IN(Body, Aprs), aprsFields};
inline constexpr auto roamChannelBlock =
    inUseList<Wander_CHData, Body>(29, "roaming channels", QM_RECORDS_IN(Body, RoamChannels), roamChannelFields,
                                   body::reset::roamChannel, Number::N2, Number::U16, 0, {.above = 1232});
inline constexpr auto roamZoneBlock =
    inUseList<RomaZoneData, Body>(30, "roaming zones", QM_RECORDS_IN(Body, RoamZones), roamZoneFields,
                                  body::reset::roamZone, Number::N2, Number::U16, 0, {.above = 1247});
// Up to AnaAprsBusy (the program's AprsCheckFlag); nothing follows it.
inline constexpr RecordBlock<APRSData, Body> aprsDigitalBlock{31, "digital APRS settings", QM_RECORD_IN(Body, Aprs),
                                                              aprsDigitalFields};

// ---- 32-33: second option block, talker alias ----

// Up to StartResetEn as the program's further options; then the extra
// bytes, which no node carries, read past.
inline constexpr Field<OptionDataEx> optionBFields[] = {
    QM_BODY(AutoRepeaterB, B).above(1240),
    QM_BODY(AutoRepFreq0, D<5, 4>).above(1240).absentRxLimit(Absent::RxLowLimit, 1),
    QM_BODY(AutoRepFreq1, D<5, 4>).above(1240).absentRxLimit(Absent::RxHighLimit, 1),
    QM_BODY(AutoRepFreq2, D<5, 4>).above(1240).absentRxLimit(Absent::RxLowLimit, 0),
    QM_BODY(AutoRepFreq3, D<5, 4>).above(1240).absentRxLimit(Absent::RxHighLimit, 0),
    QM_BODY(BookOwnId, B).above(1241),
    QM_BODY(AprsDistanceDis, B).above(1242),
    QM_BODY(StartChUse, B).above(1244),
    QM_BODY(StartZone1, B).above(1244),
    QM_BODY(StartZone2, B).above(1244),
    QM_BODY(StartCurChan1, B).above(1244).absentValue(250),
    QM_BODY(StartCurChan2, B).above(1244).absentValue(250),
    QM_BODY(MenuLowPower, B).above(1244),
    QM_BODY(BsModeCheck, B).above(1246),
    QM_BODY(TimeBsCheck, B).above(1246),
    QM_BODY(BsCheckTimes, B).above(1247),
    QM_BODY(FixRomanStartOp, B).above(1247),
    QM_BODY(TxDimWait, B).above(1248),
    QM_BODY(DiviDisEn, B).above(1250),
    QM_BODY(LastHeardChanSet, B).above(1250),
    QM_BODY(ChanNameColour, B).above(1254),
    QM_BODY(OutRepNote, B).above(1254),
    QM_BODY(RxDimWait, B).above(1254),
    QM_BODY(TimeRoamOn, B).above(1254),
    QM_BODY(CurRoamZone, B).above(1254),
    QM_BODY(RoamEffectChanDis, B).above(1255),
    QM_BODY(FixTimeMute, B).above(1255),
    QM_BODY(ComVersion, B).above(1256),
    QM_BODY(OutNoteTimes, B).above(1257),
    QM_BODY(StartTestGps, B).above(1258),
    QM_BODY(StartResetEn, B).above(1259),
    QM_BODY_RECORD("OptionExtra1", Skip<1>).above(1261),
    QM_BODY_RECORD("OptionExtra2", Skip<1>).above(1262),
    QM_BODY_RECORD("OptionExtra3", Skip<1>).above(1263),
    QM_BODY_RECORD("OptionExtra4-8", Skip<5>).above(1264),
    QM_BODY_RECORD("OptionExtra9-12", Skip<4>).above(1265),
    QM_BODY_RECORD("OptionExtraFreq0-3", Skip<4 * 4>).above(1266),
    QM_BODY_RECORD("OptionExtra13-14", Skip<2>).above(1267),
    QM_BODY_RECORD("OptionExtra15-16", Skip<2>).above(1270),
    QM_BODY_RECORD("OptionExtra17-20", Skip<4>).above(1271),
    QM_BODY_RECORD("OptionExtra21", Skip<1>).above(1273),
};
inline constexpr RecordBlock<OptionDataEx, Body> optionBBlock{32, "second option block", QM_RECORD_IN(Body, OptionEx),
                                                              optionBFields};

// The alias name a file lacks is an empty text with its NUL, as the K414RX
// reads it.
inline constexpr RecordBlock<TxAliasData, Body> txAliasBlock{33, "talker alias", QM_RECORD_IN(Body, TxAlias),
                                                             k414rx::txAliasFields};

// ---- 34-35: keys and auxiliary records ----

// The keys (255 of 34 bytes in every version, of 66 from V1269 on) and the
// auxiliary records (16 of 12 bytes from V1268 on): read past, nothing
// kept.
inline constexpr Field<Body> trailingFields[] = {
    QM_BODY_RECORD("keys", ByVersion<1268, Skip<255 * 66>, Skip<255 * 34>>),
    QM_BODY_RECORD("auxiliary records", Skip<16 * 12>).above(1267),
};
inline constexpr RecordBlock<Body, Body> trailingBlock{34, "keys and auxiliary records",
                                                       [](Body& b) -> Body& { return b; }, trailingFields};

// ---- the body ----

inline constexpr auto bodyLayout = std::make_tuple(
    headBlock, packFlagBlock, tone5SettingsBlock, k212rx::tone5DecodeBlockIn<Body>, k212rx::infoStartBlockIn<Body>,
    k212rx::infoEndBlockIn<Body>, k212rx::tone5EncodeBlockIn<Body>, k212rx::dtmfEncodeBlockIn<Body>,
    k212rx::encStartBlockIn<Body>, k212rx::encEndBlockIn<Body>, k212rx::killBlockIn<Body>,
    k212rx::stunBlockIn<Body>, k212rx::dtmfSettingsBlockIn<Body>, k212rx::tone2SettingsBlockIn<Body>,
    k212rx::tone2EncodeBlockIn<Body>, optionBlock, k212rx::alarmBlockIn<Body>, k212rx::quickCallBlockIn<Body>,
    k212rx::stateTextBlockIn<Body>, k212rx::oneKeyBlockIn<Body>, channelBlock, radioIdBlock,
    k212rx::zoneBlockIn<Body>, scanListBlock, k212rx::addressBookBlockIn<Body>, k212rx::contactBlockIn<Body>,
    rxContactBlock, friendBlock, k212rx::smsBlockIn<Body>, k212rx::fmBlockIn<Body>, k212rx::groupListBlockIn<Body>,
    k212rx::codePairBlockIn<Body>, k212rx::autoRepFreqBlockIn<Body>, k212rx::tone2DecodeBlockIn<Body>,
    k212rx::toneTipSBlockIn<Body>, k212rx::toneTipEBlockIn<Body>, k212rx::toneTipOBlockIn<Body>,
    k212rx::gpsExampleBlockIn<Body>, aprsBlock, roamChannelBlock, roamZoneBlock, aprsDigitalBlock, optionBBlock,
    txAliasBlock, trailingBlock);

} // namespace qm::plwq7s
