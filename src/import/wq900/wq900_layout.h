#pragma once
// The body of a WQ900 data file ("V1000" to "V1028" but "V1007"), block by
// block in file order, for the reader of the engine and the fixture writer
// of the tests. Field gates give the version from which a field is in the
// file: a field is carried by versions above the number given.
//
// The WQ900 numbers its versions as the K393RX does and holds its sections
// in the same order. Runs that both carry without a gate in every version
// are taken from the K393RX, the K212RX and the program's own layout
// (files/body_layout.h); every run with a gate is the WQ900's own below.
// Bytes no node carries are read past.

#include "files/body_layout.h"
#include "import/k212rx/k212rx_layout.h"
#include "import/k393rx/k393rx_layout.h"
#include "import/wq900/wq900_body.h"

#include <tuple>

namespace qm::wq900 {

using namespace body;
using namespace body::code;

// ---- header, packing flag, five-tone, DTMF and two-tone signalling ----

inline constexpr RecordBlock<FileHead, Body> headBlock{1, "header", QM_RECORD_IN(Body, Head), headFields};
inline constexpr PackFlagBlock packFlagBlock{2, "contact packing flag"};
// The decode tones in their 7-byte field.
inline constexpr RecordBlock<Tone5Data, Body> tone5SettingsBlock{3, "five-tone settings", QM_RECORD_IN(Body, Tone5),
                                                                 tone5SettingsFieldsUpTo<999>};

// ---- options, side keys, alarm, quick calls, one-touch texts and keys ----

inline constexpr RecordBlock<OptionData, Body> optionHeadBlock{14, "options", QM_RECORD_IN(Body, Option),
                                                               k393rx::optionHeadFields};
inline constexpr RecordBlock<std::array<std::uint8_t, SideKeyCount>, Body> sideKeyBlock{
    14, "side keys", QM_RECORD_IN(Body, SideKeys), k393rx::sideKeyFields};
inline constexpr RecordBlock<OptionData, Body> optionRestBlock{14, "options", QM_RECORD_IN(Body, Option),
                                                               k393rx::optionRestFields};
inline constexpr auto alarmBlock = k212rx::alarmBlockIn<Body>;
inline constexpr auto quickCallBlock = k212rx::quickCallBlockIn<Body>;
inline constexpr auto stateTextBlock = k212rx::stateTextBlockIn<Body>;
inline constexpr auto oneKeyBlock = k212rx::oneKeyBlockIn<Body>;

// ---- channels, radio IDs, zones, scan lists, address book ----

// After the K393RX's link and APRS bytes: an unsigned fine offset, the
// roaming zone and response in every version, then the later channel bytes
// in the file's order, of which ChOpt10 is kept.
inline constexpr Field<Channel> channelTailFields[] = {
    QM_BODY(Offset_Fre_Ex, U16),
    QM_BODY(CurRoamZone, B),
    QM_BODY(Response, B),
    QM_BODY_RECORD("ChOpt1, ChOpt2, ChOpt4, ChOpt3, ChOpt5", Skip<5>).above(1002),
    QM_BODY_RECORD("ChOpt6", Skip<1>).above(1003),
    QM_BODY(ChOpt10, B).above(1012),
    QM_BODY_RECORD("ChOpt7, ChOpt8, ChOpt9", Skip<3>).above(1015),
    QM_BODY_RECORD("ChOpt11", Skip<1>).above(1020),
    QM_BODY_RECORD("ChOpt12", Skip<1>).above(1024),
};
inline constexpr auto channelFields =
    joinArrays(channelCoreFields<Channel>, k393rx::channelTailFieldsUpToDigiAprsUpNum<Channel>, channelTailFields);
inline constexpr ListBlock<Channel, Body> channelBlock{
    .section = 19,
    .title = "channels",
    .records = QM_RECORDS_IN(Body, Channels),
    .count = Number::N2,
    .index = Number::U16,
    .firstIndex = 0,
    .inUse = [](Channel& c) -> std::int16_t& { return c.Valid; },
    .selected = nullptr,
    .fields = channelFields,
    .reset = [](Channel& c, int slot) { body::reset::channel(c, slot); },
};

inline constexpr auto radioIdBlock = inUseList<PersonData, Body>(20, "radio IDs", QM_RECORDS_IN(Body, RadioIDs),
                                                                 k393rx::radioIdFields, body::reset::radioId);
inline constexpr auto zoneBlock = k212rx::zoneBlockIn<Body>;
inline constexpr auto scanListBlock = inUseList<ScanData, Body>(23, "scan lists", QM_RECORDS_IN(Body, ScanLists),
                                                                body::scanListFields, body::reset::scanList);
inline constexpr auto addressBookBlock = k212rx::addressBookBlockIn<Body>;

// ---- digital contacts, received contacts, friends ----

inline constexpr auto contactBlock = k212rx::contactBlockIn<Body>;
// Every slot is kept: the tree carries all 300,000.
inline constexpr PackedStoreBlock<Body> rxContactBlock{.section = 26,
                                                       .title = "received contacts",
                                                       .records = QM_RECORDS_IN(Body, RxContacts),
                                                       .fields = plainContactFields,
                                                       .reset = body::reset::receivedContact};
inline constexpr FriendListBlock<Body> friendBlock{27, "friends", QM_RECORDS_IN(Body, RxContacts)};

// ---- SMS, FM, receive groups, code pairs, repeater offsets, two-tone decode ----

inline constexpr auto smsBlock = k212rx::smsBlockIn<Body>;
inline constexpr auto fmBlock = k212rx::fmBlockIn<Body>;
inline constexpr auto groupListBlock = k212rx::groupListBlockIn<Body>;
inline constexpr auto codePairBlock = k212rx::codePairBlockIn<Body>;
inline constexpr auto autoRepFreqBlock = k212rx::autoRepFreqBlockIn<Body>;
inline constexpr auto tone2DecodeBlock = k212rx::tone2DecodeBlockIn<Body>;

// ---- tone tips, GPS example text, APRS ----

inline constexpr auto toneTipSBlock = k212rx::toneTipSBlockIn<Body>;
inline constexpr auto toneTipEBlock = k212rx::toneTipEBlockIn<Body>;
inline constexpr auto toneTipOBlock = k212rx::toneTipOBlockIn<Body>;
inline constexpr auto gpsExampleBlock = k212rx::gpsExampleBlockIn<Body>;
inline constexpr RecordBlock<APRSData, Body> aprsBlock{36, "APRS settings", QM_RECORD_IN(Body, Aprs),
                                                       k393rx::aprsFields};

// ---- roaming channels and zones, further APRS settings ----

inline constexpr auto roamChannelBlock =
    inUseList<Wander_CHData, Body>(37, "roaming channels", QM_RECORDS_IN(Body, RoamChannels),
                                   k393rx::roamChannelFields, body::reset::roamChannel, Number::N2, Number::U16);
inline constexpr auto roamZoneBlock =
    inUseList<RomaZoneData, Body>(38, "roaming zones", QM_RECORDS_IN(Body, RoamZones), roamZoneFields,
                                  body::reset::roamZone, Number::N2, Number::U16);

// After the K393RX's digital report settings: from V1014 on eight values
// of four bytes and eight extension bytes that no node carries.
inline constexpr Field<APRSData> aprsExtFields[] = {
    QM_BODY_RECORD("eight values of four bytes", Skip<8 * 4>).above(1013),
    QM_BODY_RECORD("AprsExt", Skip<8>).above(1013),
};
inline constexpr auto aprsFurtherFields = joinArrays(k393rx::aprsFurtherFieldsUpToBsEnWait, aprsExtFields);
inline constexpr RecordBlock<APRSData, Body> aprsFurtherBlock{39, "further APRS settings", QM_RECORD_IN(Body, Aprs),
                                                              aprsFurtherFields};

// ---- option extension, talker alias, key list ----

// After the K393RX's further options up to CurRoamZone, the later option
// bytes, of which only bkpic reaches a node; it lies in the file before
// OptExt18 to OptExt21, which older versions carry.
inline constexpr Field<OptionDataEx> optionExTailFields[] = {
    QM_BODY_RECORD("OptExt1-4", Skip<4>).above(1000),
    QM_BODY_RECORD("OptExt5", Skip<1>).above(1005),
    QM_BODY_RECORD("OptExt6", Skip<1>).above(1006),
    QM_BODY_RECORD("OptExt7-8", Skip<2>).above(1007),
    QM_BODY_RECORD("OptExt9-12", Skip<4>).above(1008),
    QM_BODY_RECORD("OptExt13", Skip<1>).above(1009),
    QM_BODY_RECORD("OptExt14-17", Skip<4>).above(1010),
    QM_OPT_EX(StandbyBackPic).above(1017),  // bkpic
    QM_BODY_RECORD("OptExt18-19", Skip<2>).above(1014),
    QM_BODY_RECORD("OptExt20", Skip<1>).above(1015),
    QM_BODY_RECORD("OptExt21", Skip<1>).above(1016),
    QM_BODY_RECORD("OptExt22", Skip<1>).above(1018),
    QM_BODY_RECORD("OptExt23", Skip<1>).above(1019),
    QM_BODY_RECORD("OptExt24", Skip<1>).above(1021),
    QM_BODY_RECORD("OptExt25", Skip<1>).above(1022),
    QM_BODY_RECORD("OptExt26-28", Skip<3>).above(1023),
    QM_BODY_RECORD("OptExt29", Skip<1>).above(1025),
    QM_BODY_RECORD("OptExt30-33", Skip<4>).above(1026),
    QM_BODY_RECORD("OptExt34", Skip<1>).above(1027),
};
inline constexpr auto optionExFields = joinArrays(k393rx::optionExFieldsUpToCurRoamZone, optionExTailFields);
inline constexpr RecordBlock<OptionDataEx, Body> optionExBlock{40, "further options", QM_RECORD_IN(Body, OptionEx),
                                                               optionExFields};
inline constexpr RecordBlock<TxAliasData, Body> txAliasBlock{41, "talker alias", QM_RECORD_IN(Body, TxAlias),
                                                             k393rx::txAliasFields};

// Five more talker-alias bytes from V1002 on; the key list (255 entries of
// 34 bytes, of 66 from V1011 on) from V1005 on: read past, nothing kept.
inline constexpr Field<Body> trailingFields[] = {
    QM_BODY_RECORD("further talker-alias bytes", Skip<5>).above(1001),
    QM_BODY_RECORD("key list", ByVersion<1010, Skip<255 * 66>, Skip<255 * 34>>).above(1004),
};
inline constexpr RecordBlock<Body, Body> trailingBlock{42, "key list", [](Body& b) -> Body& { return b; },
                                                       trailingFields};

// ---- the body ----

inline constexpr auto bodyLayout = std::make_tuple(
    headBlock, packFlagBlock, tone5SettingsBlock, k212rx::tone5DecodeBlockIn<Body>, k212rx::infoStartBlockIn<Body>,
    k212rx::infoEndBlockIn<Body>, k212rx::tone5EncodeBlockIn<Body>, k212rx::dtmfEncodeBlockIn<Body>,
    k212rx::encStartBlockIn<Body>, k212rx::encEndBlockIn<Body>, k212rx::killBlockIn<Body>,
    k212rx::stunBlockIn<Body>, k212rx::dtmfSettingsBlockIn<Body>, k212rx::tone2SettingsBlockIn<Body>,
    k212rx::tone2EncodeBlockIn<Body>, optionHeadBlock, sideKeyBlock, optionRestBlock, alarmBlock, quickCallBlock,
    stateTextBlock, oneKeyBlock, channelBlock, radioIdBlock, zoneBlock, scanListBlock, addressBookBlock,
    contactBlock, rxContactBlock, friendBlock, smsBlock, fmBlock, groupListBlock, codePairBlock, autoRepFreqBlock,
    tone2DecodeBlock, toneTipSBlock, toneTipEBlock, toneTipOBlock, gpsExampleBlock, aprsBlock, roamChannelBlock,
    roamZoneBlock, aprsFurtherBlock, optionExBlock, txAliasBlock, trailingBlock);

} // namespace qm::wq900
