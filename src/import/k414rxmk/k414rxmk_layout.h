#pragma once
// The body of a K414RXMK data file ("V1231" to "V1299"), block by block in
// file order, for the reader of the engine and the fixture writer of the
// tests. Field gates give the version from which a field is in the file:
// a field is carried by versions above the number given.
//
// The K414RXMK body has the sections of the K414RX body in the same order,
// but a few of its later fields came at other versions: the second 5-tone
// extension byte, the channel extension bytes, the zone hide flags, the
// last tone-tip tables, the later APRS and option bytes, the auxiliary
// records and the ARC4 keys; and its received contacts have 500,000 slots,
// their store's length four bytes from V1287 on. Every other block is the
// K414RX's.

#include "import/k414rx/k414rx_layout.h"
#include "import/k414rxmk/k414rxmk_body.h"

#include <tuple>

namespace qm::k414rxmk {

using namespace body;
using namespace body::code;

// ---- 1-13: header, packing flag, five-tone, DTMF and two-tone signalling ----

// The two 5-tone extension bytes no node carries.
inline constexpr Field<Tone5Data> tone5ExtFields[] = {
    QM_BODY_RECORD("Tone5Ext1", Skip<1>).above(1282),
    QM_BODY_RECORD("Tone5Ext2", Skip<1>).above(1294),
};
inline constexpr RecordBlock<Tone5Data, Body> tone5ExtBlock{7, "five-tone extension bytes",
                                                            QM_RECORD_IN(Body, Tone5), tone5ExtFields};

// ---- 19-24: channels, radio IDs, zones, scan lists, address book ----

// The eleven extension bytes after the random key: read past.
inline constexpr Field<ChannelData> channelExtFields[] = {
    QM_BODY_RECORD("ChExt1", Skip<1>).above(1277),    QM_BODY_RECORD("ChExt2", Skip<1>).above(1279),
    QM_BODY_RECORD("ChExt3-4", Skip<2>).above(1281),  QM_BODY_RECORD("ChExt5", Skip<1>).above(1288),
    QM_BODY_RECORD("ChExt6", Skip<1>).above(1290),    QM_BODY_RECORD("ChExt7", Skip<1>).above(1291),
    QM_BODY_RECORD("ChExt8", Skip<1>).above(1292),    QM_BODY_RECORD("ChExt9", Skip<1>).above(1293),
    QM_BODY_RECORD("ChExt10-11", Skip<2>).above(1298),
};
inline constexpr auto channelFields = joinArrays(channelCoreFields<ChannelData>, channelAprsFields,
                                                 k414rx::unsignedFineOffsetFields, channelRoamingFields,
                                                 channelExtFields);
inline constexpr auto channelBlock =
    inUseList<ChannelData, Body>(19, "channels", QM_RECORDS_IN(Body, Channels), channelFields, body::reset::channel,
                                 Number::N2, Number::U16);

// One byte for each zone in use, in slot order, from V1292 on.
inline constexpr InUseRunBlock<ZoneData, Body> zoneHideBlock{22,
                                                             "zone hide flags",
                                                             QM_RECORDS_IN(Body, Zones),
                                                             inUseField<&ZoneData::Valid>,
                                                             zoneHideFields,
                                                             {.above = 1291}};

// ---- 25-27: digital contacts, received contacts, friends ----

// Slots from 200,000 on are checked and counted; the store's length has
// four bytes from V1287 on.
inline constexpr PackedStoreBlock<Body> rxContactBlock{.section = 26,
                                                       .title = "received contacts",
                                                       .records = QM_RECORDS_IN(Body, RxContacts),
                                                       .fields = plainContactFields,
                                                       .reset = body::reset::receivedContact,
                                                       .slots = ReceivedContactSlots,
                                                       .widerLengthAfter = 1286};
inline constexpr FriendListBlock<Body> friendBlock{27, "friends", QM_RECORDS_IN(Body, RxContacts), {.above = 1235},
                                                   ReceivedContactSlots};

// ---- 34-36: the last tone tips, from V1297 on ----

inline constexpr FixedListBlock<ToneTipEntry, Body> toneTip4Block{
    34, "tone tips 4", QM_RECORDS_IN(Body, ToneTips.ToneTip4), toneTipFields, {.above = 1296}, true};
inline constexpr FixedListBlock<ToneTipEntry, Body> toneTip5Block{
    34, "tone tips 5", QM_RECORDS_IN(Body, ToneTips.ToneTip5), toneTipFields, {.above = 1296}, true};

// ---- 39: further APRS settings ----

// After AnaAprsBusy the bytes no node carries.
inline constexpr Field<APRSData> aprsExtraFields[] = {
    QM_BODY_RECORD("AprsExtra1-2", Skip<4 + 1>).above(1267),
    QM_BODY_RECORD("AprsExtra3-4", Skip<8 * 4 + 8>).above(1268),
    QM_BODY_RECORD("AprsExtra5-6", Skip<1 + 32 * 7>).above(1283),
    QM_BODY_RECORD("AprsExtra6-7", Skip<32 + 36>).above(1284),
    QM_BODY_RECORD("AprsExtra8-9", Skip<1 + 4>).above(1285),
    QM_BODY_RECORD("AprsExtra10-18", Skip<9>).above(1287),
    QM_BODY_RECORD("AprsExtra19", Skip<1>).above(1288),
    QM_BODY_RECORD("AprsExtra20", Skip<1>).above(1290),
    QM_BODY_RECORD("AprsExtra21", Skip<8 * 4>).above(1293),
    QM_BODY_RECORD("AprsExtra22", Skip<1>).above(1295),
};
inline constexpr auto aprsFurtherFields = joinArrays(aprsDigitalFields, aprsExtraFields);
inline constexpr RecordBlock<APRSData, Body> aprsFurtherBlock{39, "further APRS settings", QM_RECORD_IN(Body, Aprs),
                                                              aprsFurtherFields};

// ---- 40-42: further options, talker alias, trailing lists ----

// The further options the K414RX carries alike, up to the byte of V1281,
// then the bytes no node carries.
inline constexpr Field<OptionDataEx> optionExtraFields[] = {
    QM_BODY_RECORD("OptionExtra25-28", Skip<4>).above(1288),
    QM_BODY_RECORD("OptionExtra29", Skip<1>).above(1291),
    QM_BODY_RECORD("OptionExtra30", Skip<1>).above(1297),
};
inline constexpr auto optionExFields = joinArrays(optionExFieldsUpToSmsFormatKind, optionExtraFields);
inline constexpr RecordBlock<OptionDataEx, Body> optionExBlock{40, "further options", QM_RECORD_IN(Body, OptionEx),
                                                               optionExFields};

// The AES keys (255 of 34 bytes, of 66 from V1271 on), the auxiliary
// records (16 of 12 bytes, 16 more from V1295 on) and the ARC4 keys (255 of
// 11 bytes): read past, nothing kept.
inline constexpr Field<Body> trailingFields[] = {
    QM_BODY_RECORD("AES keys", ByVersion<1270, Skip<255 * 66>, Skip<255 * 34>>).above(1260),
    QM_BODY_RECORD("auxiliary records", Skip<16 * 12>).above(1291),
    QM_BODY_RECORD("further auxiliary records", Skip<16 * 12>).above(1294),
    QM_BODY_RECORD("ARC4 keys", Skip<255 * 11>).above(1298),
};
inline constexpr RecordBlock<Body, Body> trailingBlock{42, "trailing lists", [](Body& b) -> Body& { return b; },
                                                       trailingFields};

// ---- the body ----

inline constexpr auto bodyLayout = std::make_tuple(
    k414rx::headBlock, k414rx::packFlagBlock, k414rx::tone5SettingsBlock, k212rx::tone5DecodeBlockIn<Body>,
    k212rx::infoStartBlockIn<Body>, k212rx::infoEndBlockIn<Body>, k212rx::tone5EncodeBlockIn<Body>, tone5ExtBlock,
    k212rx::dtmfEncodeBlockIn<Body>, k212rx::encStartBlockIn<Body>, k212rx::encEndBlockIn<Body>,
    k212rx::killBlockIn<Body>, k212rx::stunBlockIn<Body>, k212rx::dtmfSettingsBlockIn<Body>,
    k212rx::tone2SettingsBlockIn<Body>, k212rx::tone2EncodeBlockIn<Body>, k414rx::optionBlock, k414rx::alarmBlock,
    k414rx::quickCallBlock, k414rx::stateTextBlock, k414rx::oneKeyBlock, channelBlock, k414rx::radioIdBlock,
    k414rx::zoneBlock, zoneHideBlock, k414rx::scanListBlock, k414rx::addressBookBlock, k414rx::contactBlock,
    rxContactBlock, friendBlock, k414rx::smsBlock, k414rx::fmBlock, k414rx::groupListBlock, k414rx::codePairBlock,
    k414rx::autoRepFreqBlock, k414rx::tone2DecodeBlock, k414rx::toneTipSBlock, k414rx::toneTipEBlock,
    k414rx::toneTipOBlock, toneTip4Block, toneTip5Block, k414rx::gpsExampleBlock, k414rx::aprsBlock,
    k414rx::roamChannelBlock, k414rx::roamZoneBlock, aprsFurtherBlock, optionExBlock, k414rx::txAliasBlock,
    trailingBlock);

} // namespace qm::k414rxmk
