#pragma once
// The body of a K414RX data file ("V1231" to "V1298"), block by block in
// file order, for the reader of the engine and the fixture writer of the
// tests. Field gates give the version from which a field is in the file:
// a field is carried by versions above the number given.
//
// The K414RX body is the program's own data file body of the same version
// but for three things: the fine offset of a channel is an unsigned number,
// the last four further option bytes come after the two that follow them in
// the own file, and the key lists and position zones at the end are read
// past. Everything else is taken from the own layout (files/body_layout.h)
// and from the K212RX's signalling blocks.

#include "files/body_layout.h"
#include "import/k212rx/k212rx_layout.h"
#include "import/k414rx/k414rx_body.h"

#include <tuple>

namespace qm::k414rx {

using namespace body;
using namespace body::code;

// A talker-alias name a file lacks is an empty text with its NUL.
struct AliasName : Z<27> {
    template <std::size_t L>
    static void assign(FixedText<L>& t, double) { t.assignWithNul(u""); }
};

// ---- 1-13: header, packing flag, five-tone, DTMF and two-tone signalling ----

inline constexpr RecordBlock<FileHead, Body> headBlock{1, "header", QM_RECORD_IN(Body, Head), headFields};
inline constexpr PackFlagBlock packFlagBlock{2, "contact packing flag", {.above = 1252}};
inline constexpr RecordBlock<Tone5Data, Body> tone5SettingsBlock{3, "five-tone settings", QM_RECORD_IN(Body, Tone5),
                                                                 tone5SettingsFields};
inline constexpr RecordBlock<Tone5Data, Body> tone5FurtherBlock{7, "further five-tone settings",
                                                                QM_RECORD_IN(Body, Tone5), tone5FurtherFields};

// ---- 14-18: options, alarm, quick calls, one-touch texts and keys ----

inline constexpr RecordBlock<OptionData, Body> optionBlock{14, "options", QM_RECORD_IN(Body, Option), optionFields};
inline constexpr auto alarmBlock = k212rx::alarmBlockIn<Body>;
inline constexpr auto quickCallBlock = k212rx::quickCallBlockIn<Body>;
inline constexpr auto stateTextBlock = k212rx::stateTextBlockIn<Body>;
inline constexpr auto oneKeyBlock = k212rx::oneKeyBlockIn<Body>;

// ---- 19-24: channels, radio IDs, zones, scan lists, address book ----

// The fine offset: two bytes, 0 to 32767.
inline constexpr Field<ChannelData> unsignedFineOffsetFields[] = {
    QM_BODY(Offset_Fre_Ex, U16).above(1244),
};
inline constexpr auto channelFields =
    joinArrays(channelCoreFields<ChannelData>, channelAprsFields, unsignedFineOffsetFields, channelLaterFields);
inline constexpr auto channelBlock =
    inUseList<ChannelData, Body>(19, "channels", QM_RECORDS_IN(Body, Channels), channelFields, body::reset::channel,
                                 Number::N2, Number::U16);

inline constexpr auto radioIdBlock = inUseList<PersonData, Body>(20, "radio IDs", QM_RECORDS_IN(Body, RadioIDs),
                                                                 radioIdFields, body::reset::radioId);
inline constexpr auto zoneBlock = k212rx::zoneBlockIn<Body>;
inline constexpr InUseRunBlock<ZoneData, Body> zoneHideBlock{22,
                                                             "zone hide flags",
                                                             QM_RECORDS_IN(Body, Zones),
                                                             inUseField<&ZoneData::Valid>,
                                                             zoneHideFields,
                                                             {.above = 1290}};
inline constexpr auto scanListBlock = inUseList<ScanData, Body>(23, "scan lists", QM_RECORDS_IN(Body, ScanLists),
                                                                scanListFields, body::reset::scanList);
inline constexpr auto addressBookBlock = k212rx::addressBookBlockIn<Body>;

// ---- 25-27: digital contacts, received contacts, friends ----

inline constexpr auto contactBlock = k212rx::contactBlockIn<Body>;
inline constexpr PackedStoreBlock<Body> rxContactBlock{26, "received contacts", QM_RECORDS_IN(Body, RxContacts),
                                                       plainContactFields, body::reset::receivedContact};
inline constexpr FriendListBlock<Body> friendBlock{27, "friends", QM_RECORDS_IN(Body, RxContacts), {.above = 1235}};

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
    34, "tone tips 4", QM_RECORDS_IN(Body, ToneTips.ToneTip4), toneTipFields, {.above = 1294}, true};
inline constexpr FixedListBlock<ToneTipEntry, Body> toneTip5Block{
    34, "tone tips 5", QM_RECORDS_IN(Body, ToneTips.ToneTip5), toneTipFields, {.above = 1294}, true};
inline constexpr auto gpsExampleBlock = k212rx::gpsExampleBlockIn<Body>;
inline constexpr RecordBlock<APRSData, Body> aprsBlock{36, "APRS settings", QM_RECORD_IN(Body, Aprs), aprsFields};

// ---- 37-39: roaming channels and zones, further APRS settings ----

inline constexpr auto roamChannelBlock =
    inUseList<Wander_CHData, Body>(37, "roaming channels", QM_RECORDS_IN(Body, RoamChannels), roamChannelFields,
                                   body::reset::roamChannel, Number::N2, Number::U16, 0, {.above = 1232});
inline constexpr auto roamZoneBlock =
    inUseList<RomaZoneData, Body>(38, "roaming zones", QM_RECORDS_IN(Body, RoamZones), roamZoneFields,
                                  body::reset::roamZone, Number::N2, Number::U16, 0, {.above = 1247});
inline constexpr RecordBlock<APRSData, Body> aprsFurtherBlock{39, "further APRS settings", QM_RECORD_IN(Body, Aprs),
                                                              aprsFurtherFields};

// ---- 40-42: further options, talker alias, trailing lists ----

// The four bytes from V1288 on follow those from V1291 and V1298 on.
inline constexpr Field<OptionDataEx> optionExTailFields[] = {
    QM_OPT_EX(GpsOptionB).above(1290),    QM_OPT_EX(PreWaveTime).above(1297),
    QM_OPT_EX(ChanInfoDisSet).above(1287), QM_OPT_EX(AnaIdleTone).above(1287),
    QM_OPT_EX(DateDisFormat).above(1287),  QM_OPT_EX(AnaMicGain).above(1287),
};
inline constexpr auto optionExFields = joinArrays(optionExFieldsUpToSmsFormatKind, optionExTailFields);
inline constexpr RecordBlock<OptionDataEx, Body> optionExBlock{40, "further options", QM_RECORD_IN(Body, OptionEx),
                                                               optionExFields};

inline constexpr Field<TxAliasData> txAliasFields[] = {
    QM_BODY(SctTxTalkAliasEn, B).above(1253),
    QM_BODY(SctTxTalkAliasKind, B).above(1253),
    QM_BODY(SctRxTalkAliasDis, B).above(1253),
    QM_BODY(SctTalkAliasForm, B).above(1253),
    QM_BODY(ExTxTalkAliasName, AliasName).above(1253),
};
inline constexpr RecordBlock<TxAliasData, Body> txAliasBlock{41, "talker alias", QM_RECORD_IN(Body, TxAlias),
                                                             txAliasFields};

// The AES keys (255 of 34 bytes, of 66 from V1271 on), the position zones
// (16 of 12 bytes, 16 more from V1294 on) and the ARC4 keys (255 of 11
// bytes): read past, nothing kept.
inline constexpr Field<Body> trailingFields[] = {
    QM_BODY_RECORD("AES keys", ByVersion<1270, Skip<255 * 66>, Skip<255 * 34>>).above(1260),
    QM_BODY_RECORD("position zones", Skip<16 * 12>).above(1290),
    QM_BODY_RECORD("further position zones", Skip<16 * 12>).above(1293),
    QM_BODY_RECORD("ARC4 keys", Skip<255 * 11>).above(1296),
};
inline constexpr RecordBlock<Body, Body> trailingBlock{42, "trailing lists", [](Body& b) -> Body& { return b; },
                                                       trailingFields};

// ---- the body ----

inline constexpr auto bodyLayout = std::make_tuple(
    headBlock, packFlagBlock, tone5SettingsBlock, k212rx::tone5DecodeBlockIn<Body>, k212rx::infoStartBlockIn<Body>,
    k212rx::infoEndBlockIn<Body>, k212rx::tone5EncodeBlockIn<Body>, tone5FurtherBlock,
    k212rx::dtmfEncodeBlockIn<Body>, k212rx::encStartBlockIn<Body>, k212rx::encEndBlockIn<Body>,
    k212rx::killBlockIn<Body>, k212rx::stunBlockIn<Body>, k212rx::dtmfSettingsBlockIn<Body>,
    k212rx::tone2SettingsBlockIn<Body>, k212rx::tone2EncodeBlockIn<Body>, optionBlock, alarmBlock, quickCallBlock,
    stateTextBlock, oneKeyBlock, channelBlock, radioIdBlock, zoneBlock, zoneHideBlock, scanListBlock,
    addressBookBlock, contactBlock, rxContactBlock, friendBlock, smsBlock, fmBlock, groupListBlock, codePairBlock,
    autoRepFreqBlock, tone2DecodeBlock, toneTipSBlock, toneTipEBlock, toneTipOBlock, toneTip4Block, toneTip5Block,
    gpsExampleBlock, aprsBlock, roamChannelBlock, roamZoneBlock, aprsFurtherBlock, optionExBlock, txAliasBlock,
    trailingBlock);

} // namespace qm::k414rx
