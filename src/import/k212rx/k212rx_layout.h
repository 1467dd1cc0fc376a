/*
 * Declares the K212RX body as compile-time block descriptors, each pairing a section number and
 * title with the record it fills in Body and the field list it carries, and gathers them into
 * bodyLayout. Blocks marked "In" are templates over a body type B and are instantiated for Body
 * further down; only those instances enter the tuple. One section can span several blocks when its
 * fields alternate between records: sections 9, 16, 35 and 38 do. In these cases the blocks' order
 * in the tuple, not their shared number, fixes the order of their fields. Version gates come in
 * two forms: per field through .above(n), or per block through a trailing {.above = n}.
 */
#pragma once
// The body of a K212RX data file ("V1231" to "V1244"), block by block in
// file order, for the reader of the engine and the fixture writer of the
// tests. The sections are numbered by their order in the body. Field
// gates give the version from which a field is in the file: a field is
// carried by versions above the number given.
//
// The lists and runs of fields that the K212RX carries exactly as the
// program's own data file does are taken from that layout (files/
// body_layout.h); the rest are the K212RX's own. The received contacts and
// their friend marks are checked and dropped: nothing imports them.

#include "files/body_layout.h"
#include "import/k212rx/k212rx_body.h"

#include <tuple>

namespace qm::k212rx {

using namespace body;
using namespace body::code;

// ---- 1-2: header and contact packing flag ----

inline constexpr RecordBlock<FileHead, Body> headBlock{1, "header", QM_RECORD_IN(Body, Head), headFields};
// A file of version 1241 or lower has no packing flag at all; from V1242 on the flag is present,
// whatever its value.
inline constexpr PackFlagBlock packFlagBlock{2, "contact packing flag", {.above = 1241}};

// ---- 3-12: five-tone, DTMF and two-tone signalling ----

inline constexpr RecordBlock<Tone5Data, Body> tone5SettingsBlock{3, "five-tone settings", QM_RECORD_IN(Body, Tone5),
                                                                 tone5SettingsFieldsUpTo<1234>};
// The signalling blocks, for any body with the program's signalling records
// (the PL-WQ7 carries them alike).
template <class B>
inline constexpr auto tone5DecodeBlockIn = selectedList<Tone5DecodeEntry, B>(
    4, "five-tone decode list", QM_RECORDS_IN(B, Tone5.InfoCode), tone5DecodeDiffersFromDefault,
    tone5DecodeFields, body::reset::tone5Decode, 1);
// InfoStart and InfoEnd are single Tone5EncodeEntry records read with tone5CodeFields, not with
// the encode list's tone5EncodeFields, so they carry a different run of fields from the list
// entries in section 7.
template <class B>
inline constexpr RecordBlock<Tone5EncodeEntry, B> infoStartBlockIn{5, "five-tone InfoStart code",
                                                                    QM_RECORD_IN(B, Tone5.InfoStart),
                                                                    tone5CodeFields};
template <class B>
inline constexpr RecordBlock<Tone5EncodeEntry, B> infoEndBlockIn{6, "five-tone InfoEnd code",
                                                                  QM_RECORD_IN(B, Tone5.InfoEnd), tone5CodeFields};
// This uses the same trailing arguments as the two-tone encode list in section 12; a change to one
// list's arguments does not reach the other.
template <class B>
inline constexpr auto tone5EncodeBlockIn =
    inUseList<Tone5EncodeEntry, B>(7, "five-tone encode list", QM_RECORDS_IN(B, Tone5.Info),
                                      tone5EncodeFields, body::reset::tone5Encode, Number::B, Number::B, 1);

// An entry is selected only when its Length is above zero, and the index argument is ignored. For
// example, an entry of Length 0 is not selected, whatever digits it holds.
template <class B>
inline constexpr auto dtmfEncodeBlockIn = selectedList<DTMFCodeEntry, B>(
    8, "DTMF encode list", QM_RECORDS_IN(B, DTMF.EncInfo),
    [](const DTMFCodeEntry& e, int) { return e.Length > 0; }, dtmfEncodeFields, body::reset::dtmfEncode);
// EncStart, EncEnd, Kill and Stun all share section 9 and dtmfCodeFields, and each targets a
// different member of DTMF. Their order in bodyLayout sets their order within the section.
template <class B>
inline constexpr RecordBlock<DTMFCodeEntry, B> encStartBlockIn{9, "DTMF EncStart code",
                                                                QM_RECORD_IN(B, DTMF.EncStart), dtmfCodeFields};
template <class B>
inline constexpr RecordBlock<DTMFCodeEntry, B> encEndBlockIn{9, "DTMF EncEnd code", QM_RECORD_IN(B, DTMF.EncEnd),
                                                              dtmfCodeFields};
template <class B>
inline constexpr RecordBlock<DTMFCodeEntry, B> killBlockIn{9, "DTMF Kill code", QM_RECORD_IN(B, DTMF.Kill),
                                                            dtmfCodeFields};
template <class B>
inline constexpr RecordBlock<DTMFCodeEntry, B> stunBlockIn{9, "DTMF Stun code", QM_RECORD_IN(B, DTMF.Stun),
                                                            dtmfCodeFields};
// This block fills the DTMF record as a whole through dtmfSettingsFields, while the blocks above
// each fill only one member of that record.
template <class B>
inline constexpr RecordBlock<DTMFData, B> dtmfSettingsBlockIn{10, "DTMF settings", QM_RECORD_IN(B, DTMF),
                                                               dtmfSettingsFields};

template <class B>
inline constexpr RecordBlock<Tone2Data, B> tone2SettingsBlockIn{11, "two-tone settings", QM_RECORD_IN(B, Tone2),
                                                                 tone2SettingsFields};
template <class B>
inline constexpr auto tone2EncodeBlockIn =
    inUseList<Tone2EncodeEntry, B>(12, "two-tone encode list", QM_RECORDS_IN(B, Tone2.Inf),
                                      tone2EncodeFields, body::reset::tone2Encode, Number::B, Number::B, 1);

// These are the Body instances of the signalling templates, and they are the ones bodyLayout
// lists. Another body reuses the templates through its own B.
inline constexpr auto tone5DecodeBlock = tone5DecodeBlockIn<Body>;
inline constexpr auto infoStartBlock = infoStartBlockIn<Body>;
inline constexpr auto infoEndBlock = infoEndBlockIn<Body>;
inline constexpr auto tone5EncodeBlock = tone5EncodeBlockIn<Body>;
inline constexpr auto dtmfEncodeBlock = dtmfEncodeBlockIn<Body>;
inline constexpr auto encStartBlock = encStartBlockIn<Body>;
inline constexpr auto encEndBlock = encEndBlockIn<Body>;
inline constexpr auto killBlock = killBlockIn<Body>;
inline constexpr auto stunBlock = stunBlockIn<Body>;
inline constexpr auto dtmfSettingsBlock = dtmfSettingsBlockIn<Body>;
inline constexpr auto tone2SettingsBlock = tone2SettingsBlockIn<Body>;
inline constexpr auto tone2EncodeBlock = tone2EncodeBlockIn<Body>;

// ---- 13-16: options (the side keys among them) ----

inline constexpr RecordBlock<OptionData, Body> optionFirstBlock{13, "options", QM_RECORD_IN(Body, Option),
                                                                optionFirstRun};
// This is kept as a one-field array so that AutoRepeaterB can sit alone between the two Option
// runs of section 16. Only files above V1238 carry it.
inline constexpr Field<OptionDataEx> autoRepeaterBFields[] = {
    QM_BODY(AutoRepeaterB, B).above(1238),
};
// Section 16 goes OptionEx, Option, OptionEx: AutoRepeaterB, then optionSecondRun, then BookOwnId.
// The three blocks share a number and title, and their tuple order gives the field order.
inline constexpr RecordBlock<OptionDataEx, Body> autoRepeaterBBlock{16, "options", QM_RECORD_IN(Body, OptionEx),
                                                                    autoRepeaterBFields};
inline constexpr RecordBlock<OptionData, Body> optionSecondBlock{16, "options", QM_RECORD_IN(Body, Option),
                                                                 optionSecondRun};
// BookOwnId is gated one version later than AutoRepeaterB. A V1239 file therefore carries
// AutoRepeaterB but not BookOwnId.
inline constexpr Field<OptionDataEx> bookOwnIdFields[] = {
    QM_BODY(BookOwnId, B).above(1239),
};
inline constexpr RecordBlock<OptionDataEx, Body> bookOwnIdBlock{16, "options", QM_RECORD_IN(Body, OptionEx),
                                                                bookOwnIdFields};

// ---- 17-20: alarm, quick calls, one-touch texts and keys ----

// These and the lists below marked "In" are written for any body B with
// the program's records under the same names (the K414RX and K393RX carry
// them alike).

template <class B>
inline constexpr RecordBlock<AlarmData, B> alarmBlockIn{17, "alarm settings", QM_RECORD_IN(B, Alarm),
                                                         alarmFields};
// A FixedListBlock has no selection predicate and no reset here, unlike the in-use and selected
// lists around it.
template <class B>
inline constexpr FixedListBlock<QuickCallEntry, B> quickCallBlockIn{18, "quick calls",
                                                                     QM_RECORDS_IN(B, OneKey.Q_Call),
                                                                     quickCallFields};
template <class B>
inline constexpr auto stateTextBlockIn =
    inUseList<StateTextEntry, B>(19, "one-touch texts", QM_RECORDS_IN(B, OneKey.S_Content), stateTextFields,
                                    body::reset::stateText);
// Entries are picked by oneKeyDiffersFromDefault, so the one-touch keys use a selected list while
// the one-touch texts in section 19 use an in-use list.
template <class B>
inline constexpr auto oneKeyBlockIn =
    selectedList<OneKeyEntry, B>(20, "one-touch keys", QM_RECORDS_IN(B, OneKey.OneKeys),
                                    oneKeyDiffersFromDefault, oneKeyFields, body::reset::oneKey);

// ---- 21-25: channels, radio IDs, zones, scan lists, address book ----

inline constexpr Field<Channel> channelTailFields[] = {
    QM_BODY(link_measure, B).above(1234),
    QM_BODY(simplex, B).above(1236),
    QM_BODY(DigiAprsUpDate, B).above(1240),
    QM_BODY(DigiAprsUpNum, B).above(1240),
    QM_BODY(rec_only, B).above(1243),
};
// The core fields come first and the gated tail follows them. For example, a V1236 file carries
// link_measure (above 1234) but not simplex, because 1236 is not above 1236. A V1241 file carries
// both DigiAprs fields but not rec_only.
inline constexpr auto channelFields = joinArrays(channelCoreFields<Channel>, channelTailFields);
// The Number::N2, Number::U16 pair here matches the one the plain contact list in section 26
// passes.
inline constexpr auto channelBlock = inUseList<Channel, Body>(
    21, "channels", QM_RECORDS_IN(Body, Channels), channelFields, body::reset::channel, Number::N2, Number::U16);

// Neither field has a version gate, so every version from V1231 to V1244 carries both.
inline constexpr Field<RadioId> radioIdFields[] = {
    QM_BODY(Code, N<3>),
    QM_BODY(Name, Z<16>),
};
inline constexpr auto radioIdBlock =
    inUseList<RadioId, Body>(22, "radio IDs", QM_RECORDS_IN(Body, RadioIDs), radioIdFields, body::reset::radioId);
template <class B>
inline constexpr auto zoneBlockIn =
    inUseList<ZoneData, B>(23, "zones", QM_RECORDS_IN(B, Zones), zoneFields, body::reset::zone);
inline constexpr auto scanListBlock = inUseList<ScanData, Body>(24, "scan lists", QM_RECORDS_IN(Body, ScanLists),
                                                                scanListFields, body::reset::scanList);
template <class B>
inline constexpr auto addressBookBlockIn = inUseList<CBData, B>(
    25, "address book", QM_RECORDS_IN(B, AddressBook), addressBookFields, body::reset::addressBook);

// ---- 26-28: digital contacts, received contacts, friends ----

template <class B>
inline constexpr auto plainContactBlockIn =
    inUseList<ContactData, B>(26, "digital contacts", QM_RECORDS_IN(B, Contacts), plainContactFields,
                              body::reset::contact, Number::N2, Number::U16);
// This is the form the tuple uses for section 26. It holds a pointer to plainContactBlockIn<B>,
// which has the same fields and reset. The plain block is reached only through this pointer and is
// not listed in bodyLayout itself.
template <class B>
inline constexpr PackedStoreBlock<B> contactBlockIn{26,
                                                    "digital contacts",
                                                    QM_RECORDS_IN(B, Contacts),
                                                    plainContactFields,
                                                    body::reset::contact,
                                                    &plainContactBlockIn<B>};
// With records set to nullptr, the received contacts have no place in Body. slots bounds the store
// at ReceivedContactCount, and the friend list below is sized by the same constant.
inline constexpr PackedStoreBlock<Body> rxContactBlock{.section = 27,
                                                       .title = "received contacts",
                                                       .records = nullptr,
                                                       .fields = plainContactFields,
                                                       .reset = body::reset::receivedContact,
                                                       .slots = ReceivedContactCount};
// Friends also have no records in Body. They are present only in files above V1233, so V1231 to
// V1233 files skip section 28.
inline constexpr FriendListBlock<Body> friendBlock{28, "friends", nullptr, {.above = 1233}, ReceivedContactCount};

// ---- 29-34: SMS, FM, receive groups, code pairs, repeater offsets, two-tone decode ----

template <class B>
inline constexpr auto smsBlockIn = inUseList<PreSMSData, B>(29, "prepared SMS", QM_RECORDS_IN(B, Sms), smsFields,
                                                             body::reset::preparedSms);
template <class B>
inline constexpr auto fmBlockIn =
    inUseList<FMData, B>(30, "FM channels", QM_RECORDS_IN(B, FM), fmFields, body::reset::fm);
template <class B>
inline constexpr auto groupListBlockIn = inUseList<GCallData, B>(
    31, "receive group lists", QM_RECORDS_IN(B, GroupLists), groupListFields, body::reset::groupList);
// A pair counts as unused only when both codes are 65535. A pair with Code_N 65535 and Code_E 12
// is still selected.
template <class B>
inline constexpr auto codePairBlockIn = selectedList<EMG_CodeData, B>(
    32, "code pairs", QM_RECORDS_IN(B, CodePairs),
    [](const EMG_CodeData& c, int) { return !(c.Code_N == 65535 && c.Code_E == 65535); }, codePairFields,
    body::reset::codePair);
// An offset is selected whenever it is not zero. 0.0 MHz drops out, but a negative offset is kept.
template <class B>
inline constexpr auto autoRepFreqBlockIn = selectedList<double, B>(
    33, "auto-repeater offsets", QM_RECORDS_IN(B, AutoRepFreqs), [](const double& mhz, int) { return mhz != 0; },
    autoRepFreqFields, body::reset::autoRepFreq);
// Two-tone decode entries are section 34 and are read with tone2DecodeFields, separate from the
// two-tone encode list of section 12.
template <class B>
inline constexpr auto tone2DecodeBlockIn =
    inUseList<Tone2_DecodeData, B>(34, "two-tone decode list", QM_RECORDS_IN(B, Tone2Decode),
                                      tone2DecodeFields, body::reset::tone2Decode);

// ---- 35-41: tone tips, GPS example text, closing options, APRS ----

template <class B>
inline constexpr FixedListBlock<ToneTipEntry, B> toneTipSBlockIn{35, "tone tips S", QM_RECORDS_IN(B, ToneTips.S),
                                                                  toneTipFields};
// The S, E and O tone-tip lists share section 35 and toneTipFields. bodyLayout lists them in the
// order S, E, O.
template <class B>
inline constexpr FixedListBlock<ToneTipEntry, B> toneTipEBlockIn{35, "tone tips E", QM_RECORDS_IN(B, ToneTips.E),
                                                                  toneTipFields};
template <class B>
inline constexpr FixedListBlock<ToneTipEntry, B> toneTipOBlockIn{35, "tone tips O", QM_RECORDS_IN(B, ToneTips.O),
                                                                  toneTipFields};
// The GPS example text is a single FixedText<32> record in Body, carried whole by
// gpsExampleFields.
template <class B>
inline constexpr RecordBlock<FixedText<32>, B> gpsExampleBlockIn{36, "GPS example text",
                                                                  QM_RECORD_IN(B, GpsExampleText),
                                                                  gpsExampleFields};

// Older files take the four values from the band in force: the second
// band slot's limits, then the first's.
inline constexpr Field<OptionDataEx> autoRepFreqFields4[] = {
    QM_BODY(AutoRepFreq0, D<5, 4>).above(1237).absentRxLimit(Absent::RxLowLimit, 1),
    QM_BODY(AutoRepFreq1, D<5, 4>).above(1237).absentRxLimit(Absent::RxHighLimit, 1),
    QM_BODY(AutoRepFreq2, D<5, 4>).above(1237).absentRxLimit(Absent::RxLowLimit, 0),
    QM_BODY(AutoRepFreq3, D<5, 4>).above(1237).absentRxLimit(Absent::RxHighLimit, 0),
};
// All four ranges are gated above V1237 and land in OptionEx, the same record that sections 16 and
// 40 fill. A V1238 file therefore carries them, and a V1237 file falls back to the band limits.
inline constexpr RecordBlock<OptionDataEx, Body> autoRepFreq4Block{37, "auto-repeater ranges",
                                                                   QM_RECORD_IN(Body, OptionEx), autoRepFreqFields4};

// V1231 files lack CallSignRedDis, and V1232 onward carry it. It is the first block of section 38.
inline constexpr Field<OptionFlags> callSignFlagFields[] = {
    QM_BODY(CallSignRedDis, B).above(1231),
};
// Gates differ within the run. A V1233 file carries MeasurePeriod but not MenuDisWorkContact.
inline constexpr Field<OptionData> closingOptionFields[] = {
    QM_BODY(MeasurePeriod, B).above(1232),
    QM_BODY(MenuDisWorkContact, B).above(1233),
};
// The first six flags start after V1234 and the last two after V1235. A V1235 file therefore
// carries six of the eight.
inline constexpr Field<OptionFlags> closingFlagFields[] = {
    QM_BODY(KeyVoiceSet, B).above(1234),   QM_BODY(DisUnitSet, B).above(1234),
    QM_BODY(Knob_Lock, B).above(1234),     QM_BODY(Keyboard_Lock, B).above(1234),
    QM_BODY(SideKey_Lock, B).above(1234),  QM_BODY(TxLastCallDis, B).above(1234),
    QM_BODY(ForcedLock, B).above(1235),    QM_BODY(SmsFormat, B).above(1235),
};
// Section 38 goes Flags, Option, Flags, so it takes three blocks under one title. Moving one of
// them in bodyLayout would reorder the section's fields.
inline constexpr RecordBlock<OptionFlags, Body> callSignFlagBlock{38, "closing options", QM_RECORD_IN(Body, Flags),
                                                                  callSignFlagFields};
inline constexpr RecordBlock<OptionData, Body> closingOptionBlock{38, "closing options", QM_RECORD_IN(Body, Option),
                                                                  closingOptionFields};
inline constexpr RecordBlock<OptionFlags, Body> closingFlagBlock{38, "closing options", QM_RECORD_IN(Body, Flags),
                                                                 closingFlagFields};

// No APRS field has its own gate, because the block's {.above = 1240} covers all of them. Only the
// first element of DigiAprsSlot is carried.
inline constexpr Field<APRSData> aprsFields[] = {
    QM_BODY(AprsTxSpace, B),
    QM_BODY(AprsFixTime, B),
    QM_BODY(AprsTxPower, B),
    QM_BODY(FixPoinsion, B),
    QM_BODY(LatiDegree, B).absentValue(23),
    QM_BODY(LatiMinInt, B),
    QM_BODY(LatiMinMark, B),
    QM_BODY(LatiKind, B),
    QM_BODY(LongtiDegree, B).absentValue(113),
    QM_BODY(LongtiMinInt, B),
    QM_BODY(LongtiMinMark, B),
    QM_BODY(LongtiKind, B),
    QM_BODY(DigiUpAttr, B),
    QM_BODY(DigiAprsSlot[0], B),
    QM_BODY(DigiUpId, N<3>).absentValue(1),
    QM_BODY(DigiUpChan, Each<U16>).absentValue(4002),
};
// Files up to V1240 have no APRS section at all. From V1241 on, every field above is present.
inline constexpr RecordBlock<APRSData, Body> aprsBlock{39, "APRS settings", QM_RECORD_IN(Body, Aprs), aprsFields,
                                                       {.above = 1240}};

// The five start-up fields are ungated individually, and the block gate at 277 governs all of
// them.
inline constexpr Field<OptionDataEx> startUpFields[] = {
    QM_BODY(StartChUse, B),    QM_BODY(StartZone1, B),    QM_BODY(StartZone2, B),
    QM_BODY(StartCurChan1, B), QM_BODY(StartCurChan2, B),
};
// A V1241 file carries section 40. LastHeardChanSet follows only in files above V1242, so V1242
// files still lack section 41's field.
inline constexpr RecordBlock<OptionDataEx, Body> startUpBlock{40, "start-up options", QM_RECORD_IN(Body, OptionEx),
                                                              startUpFields, {.above = 1240}};
// This is a one-field array, so that the later gate can apply to LastHeardChanSet alone in its own
// section.
inline constexpr Field<OptionDataEx> lastHeardFields[] = {
    QM_BODY(LastHeardChanSet, B).above(1242),
};
inline constexpr RecordBlock<OptionDataEx, Body> lastHeardBlock{41, "last-heard channel", QM_RECORD_IN(Body, OptionEx),
                                                                lastHeardFields};

// ---- the blocks of the K212RX's body ----

inline constexpr auto alarmBlock = alarmBlockIn<Body>;
// These are the Body instances of the templates from sections 17 to 36, and they are the names
// bodyLayout lists. zoneBlock, addressBookBlock and contactBlock come from templates that other
// bodies instantiate too.
inline constexpr auto quickCallBlock = quickCallBlockIn<Body>;
inline constexpr auto stateTextBlock = stateTextBlockIn<Body>;
inline constexpr auto oneKeyBlock = oneKeyBlockIn<Body>;
inline constexpr auto zoneBlock = zoneBlockIn<Body>;
inline constexpr auto addressBookBlock = addressBookBlockIn<Body>;
inline constexpr auto smsBlock = smsBlockIn<Body>;
inline constexpr auto fmBlock = fmBlockIn<Body>;
inline constexpr auto groupListBlock = groupListBlockIn<Body>;
inline constexpr auto codePairBlock = codePairBlockIn<Body>;
inline constexpr auto autoRepFreqBlock = autoRepFreqBlockIn<Body>;
inline constexpr auto tone2DecodeBlock = tone2DecodeBlockIn<Body>;
inline constexpr auto toneTipSBlock = toneTipSBlockIn<Body>;
inline constexpr auto toneTipEBlock = toneTipEBlockIn<Body>;
inline constexpr auto toneTipOBlock = toneTipOBlockIn<Body>;
inline constexpr auto gpsExampleBlock = gpsExampleBlockIn<Body>;
// contactBlock is the packed-store form. The plain list it points to is not added to the tuple
// separately.
inline constexpr auto contactBlock = contactBlockIn<Body>;

// ---- the body ----

inline constexpr auto bodyLayout = std::make_tuple(
    headBlock, packFlagBlock, tone5SettingsBlock, tone5DecodeBlock, infoStartBlock, infoEndBlock, tone5EncodeBlock,
    dtmfEncodeBlock, encStartBlock, encEndBlock, killBlock, stunBlock, dtmfSettingsBlock, tone2SettingsBlock,
    tone2EncodeBlock, optionFirstBlock, autoRepeaterBBlock, optionSecondBlock, bookOwnIdBlock, alarmBlock,
    quickCallBlock, stateTextBlock, oneKeyBlock, channelBlock, radioIdBlock, zoneBlock, scanListBlock,
    addressBookBlock, contactBlock, rxContactBlock, friendBlock, smsBlock, fmBlock, groupListBlock, codePairBlock,
    autoRepFreqBlock, tone2DecodeBlock, toneTipSBlock, toneTipEBlock, toneTipOBlock, gpsExampleBlock,
    autoRepFreq4Block, callSignFlagBlock, closingOptionBlock, closingFlagBlock, aprsBlock, startUpBlock, lastHeardBlock);

} // namespace qm::k212rx
