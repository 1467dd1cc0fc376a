#pragma once
// The body of a PL-WQ7 data file ("V1231" to "V1243"), block by block in
// file order, for the reader of the engine and the fixture writer of the
// tests. Field gates give the version from which a field is in the file:
// a field is carried by versions above the number given.
//
// Blocks the PL-WQ7 carries exactly as the K212RX or the program's own
// data file does are taken from those layouts; the rest are its own. Its
// contacts are always packed, and its received contacts are kept.

#include "files/body_layout.h"
#include "import/k212rx/k212rx_layout.h"
#include "import/pl_wq7/pl_wq7_body.h"

#include <tuple>

namespace qm::pl_wq7 {

using namespace body;
using namespace body::code;

namespace reset {

// Only the offset itself is emptied; its tones keep their values.
inline void repeaterOffset(RepeaterOffset& r, int) { r.RepFreq = 0; }

} // namespace reset

// ---- 1-2: header and five-tone settings (the other signalling blocks below) ----

inline constexpr RecordBlock<FileHead, Body> headBlock{1, "header", QM_RECORD_IN(Body, Head), headFields};

// Every version keeps the decode tones in the older, 6-byte field.
inline constexpr RecordBlock<Tone5Data, Body> tone5SettingsBlock{2, "five-tone settings", QM_RECORD_IN(Body, Tone5),
                                                                 tone5SettingsFieldsUpTo<1243>};

// ---- 12-16: options (the side keys among them) ----

inline constexpr Field<OptionData> optionLaterFields[] = {
    QM_BODY(BlueToothOn, B).above(1231),
    QM_BODY(MicInBlueTooth, B).above(1231),
    QM_BODY(SpkInBlueTooth, B).above(1231),
    QM_BODY(WtRecordNote, B).above(1231),
    QM_BODY(MeasurePeriod, B).above(1234).absentValue(5),
    QM_BODY(BhtMicGain, B).above(1235),
    QM_BODY(BhtSpkGain, B).above(1235),
    QM_BODY(ChanNumDisKind, B).above(1235),
    QM_BODY(MenuDisWorkContact, B).above(1235),
    QM_BODY(WanderPerod, B).above(1235),
    QM_BODY(LockFlags, B).above(1236),
    QM_BODY(DisplayFlags, B).above(1236),
};
inline constexpr auto optionFields = joinArrays(optionFirstRun, optionSecondRun, optionLaterFields);
inline constexpr RecordBlock<OptionData, Body> optionBlock{12, "options", QM_RECORD_IN(Body, Option), optionFields};

// ---- 17-20: alarm, quick calls, one-touch texts and keys ----

inline constexpr auto alarmBlock = k212rx::alarmBlockIn<Body>;
inline constexpr auto quickCallBlock = k212rx::quickCallBlockIn<Body>;
inline constexpr auto stateTextBlock = k212rx::stateTextBlockIn<Body>;
inline constexpr auto oneKeyBlock = k212rx::oneKeyBlockIn<Body>;

// ---- 21-25: channels, radio IDs, zones, scan lists, address book ----

inline constexpr Field<k212rx::Channel> channelTailFields[] = {
    QM_BODY(link_measure, B).above(1236),
    QM_BODY(simplex, B).above(1236),
    QM_BODY(DigiAprsUpDate, B).above(1240),
    QM_BODY(DigiAprsUpNum, B).above(1240),
};
inline constexpr auto channelFields = joinArrays(channelCoreFields<k212rx::Channel>, channelTailFields);
inline constexpr auto channelBlock =
    inUseList<k212rx::Channel, Body>(21, "channels", QM_RECORDS_IN(Body, Channels), channelFields,
                                     body::reset::channel, Number::N2, Number::U16);

inline constexpr auto radioIdBlock = inUseList<k212rx::RadioId, Body>(
    22, "radio IDs", QM_RECORDS_IN(Body, RadioIDs), k212rx::radioIdFields, body::reset::radioId);
inline constexpr auto zoneBlock = k212rx::zoneBlockIn<Body>;
inline constexpr auto scanListBlock = inUseList<ScanData, Body>(24, "scan lists", QM_RECORDS_IN(Body, ScanLists),
                                                                scanListFields, body::reset::scanList);
inline constexpr auto addressBookBlock = k212rx::addressBookBlockIn<Body>;

// ---- 26-28: digital contacts, received contacts, friends ----

inline constexpr PackedStoreBlock<Body> contactBlock{26, "digital contacts", QM_RECORDS_IN(Body, Contacts),
                                                     plainContactFields, body::reset::contact};
inline constexpr PackedStoreBlock<Body> rxContactBlock{27, "received contacts", QM_RECORDS_IN(Body, RxContacts),
                                                       plainContactFields, body::reset::receivedContact};
inline constexpr FriendListBlock<Body> friendBlock{28, "friends", QM_RECORDS_IN(Body, RxContacts), {.above = 1235}};

// ---- 29-34: SMS, FM, receive groups, code pairs, repeater offsets, two-tone decode ----

inline constexpr auto smsBlock = k212rx::smsBlockIn<Body>;
inline constexpr auto fmBlock = k212rx::fmBlockIn<Body>;
inline constexpr auto groupListBlock = k212rx::groupListBlockIn<Body>;
inline constexpr auto codePairBlock = k212rx::codePairBlockIn<Body>;

inline constexpr Field<RepeaterOffset> repeaterOffsetFields[] = {
    QM_BODY(RepFreq, D<5, 3>),
    QM_BODY(DeCdtSet, B).above(1238),
    QM_BODY(DeCtcSet, B).above(1238),
    QM_BODY(DeDcsCode, U16).above(1238),
    QM_BODY(EnCdtSet, B).above(1238),
    QM_BODY(EnCtcSet, B).above(1238),
    QM_BODY(EnDcsCode, U16).above(1238),
};
inline constexpr auto repeaterOffsetBlock = selectedList<RepeaterOffset, Body>(
    33, "auto-repeater offsets", QM_RECORDS_IN(Body, AutoRepFreqs),
    [](const RepeaterOffset& r, int) { return r.RepFreq != 0; }, repeaterOffsetFields, reset::repeaterOffset);
inline constexpr auto tone2DecodeBlock = k212rx::tone2DecodeBlockIn<Body>;

// ---- 35-38: tone tips, GPS example text, APRS, roaming channels ----

inline constexpr auto toneTipSBlock = k212rx::toneTipSBlockIn<Body>;
inline constexpr auto toneTipEBlock = k212rx::toneTipEBlockIn<Body>;
inline constexpr auto toneTipOBlock = k212rx::toneTipOBlockIn<Body>;
inline constexpr auto gpsExampleBlock = k212rx::gpsExampleBlockIn<Body>;
inline constexpr RecordBlock<APRSData, Body> aprsBlock{37, "APRS settings", QM_RECORD_IN(Body, Aprs), aprsFields};
inline constexpr auto roamChannelBlock =
    inUseList<Wander_CHData, Body>(38, "roaming channels", QM_RECORDS_IN(Body, RoamChannels), roamChannelFields,
                                   body::reset::roamChannel, Number::N2, Number::U16, 0, {.above = 1232});

// ---- 39-40: closing settings, digital APRS ----

// Older files take the four ranges from the band in force: the second band
// slot's limits, then the first's.
inline constexpr Field<OptionDataEx> autoRepFreqFields4[] = {
    QM_BODY(AutoRepFreq0, D<5, 4>).above(1236).absentRxLimit(Absent::RxLowLimit, 1),
    QM_BODY(AutoRepFreq1, D<5, 4>).above(1236).absentRxLimit(Absent::RxHighLimit, 1),
    QM_BODY(AutoRepFreq2, D<5, 4>).above(1236).absentRxLimit(Absent::RxLowLimit, 0),
    QM_BODY(AutoRepFreq3, D<5, 4>).above(1236).absentRxLimit(Absent::RxHighLimit, 0),
};
inline constexpr RecordBlock<OptionDataEx, Body> autoRepFreq4Block{39, "auto-repeater ranges",
                                                                   QM_RECORD_IN(Body, OptionEx), autoRepFreqFields4};
inline constexpr Field<ClosingOptions> closingFields[] = {
    QM_BODY(ResetEn, B).above(1237),   QM_BODY(TimeTotForbid, B).above(1238), QM_BODY(OptExtra1, B).above(1239),
    QM_BODY(OptExtra2, B).above(1241), QM_BODY(OptExtra3, B).above(1241),     QM_BODY(OptExtra4, B).above(1242),
};
inline constexpr RecordBlock<ClosingOptions, Body> closingBlock{39, "closing options", QM_RECORD_IN(Body, Closing),
                                                                closingFields};
// The K212RX's APRS block, byte for byte.
inline constexpr RecordBlock<APRSData, Body> digiAprsBlock{40, "digital APRS settings", QM_RECORD_IN(Body, DigiAprs),
                                                           k212rx::aprsFields, {.above = 1240}};

// ---- the body ----

// The signalling blocks are the K212RX's.
inline constexpr auto signallingBlocks = std::make_tuple(
    k212rx::tone5DecodeBlockIn<Body>, k212rx::infoStartBlockIn<Body>, k212rx::infoEndBlockIn<Body>,
    k212rx::tone5EncodeBlockIn<Body>, k212rx::dtmfEncodeBlockIn<Body>, k212rx::encStartBlockIn<Body>,
    k212rx::encEndBlockIn<Body>, k212rx::killBlockIn<Body>, k212rx::stunBlockIn<Body>, k212rx::dtmfSettingsBlockIn<Body>,
    k212rx::tone2SettingsBlockIn<Body>, k212rx::tone2EncodeBlockIn<Body>);

inline constexpr auto bodyLayout = std::tuple_cat(
    std::make_tuple(headBlock, tone5SettingsBlock), signallingBlocks,
    std::make_tuple(optionBlock, alarmBlock, quickCallBlock, stateTextBlock, oneKeyBlock, channelBlock, radioIdBlock,
                    zoneBlock, scanListBlock, addressBookBlock, contactBlock, rxContactBlock, friendBlock, smsBlock,
                    fmBlock, groupListBlock, codePairBlock, repeaterOffsetBlock, tone2DecodeBlock, toneTipSBlock,
                    toneTipEBlock, toneTipOBlock, gpsExampleBlock, aprsBlock, roamChannelBlock, autoRepFreq4Block,
                    closingBlock, digiAprsBlock));

} // namespace qm::pl_wq7
