// The PLWQ7S body: every version reads back what it wrote, every version
// gate adds the bytes it should, the sections it shares with the K414RXMK
// write the same bytes at every version, and the gate edges, byte examples
// and list limits on bytes written by hand, so that the shared writer
// cannot hide a layout error.

#include "files/body_walk.h"
#include "import/k414rxmk/k414rxmk_layout.h"
#include "import/plwq7s/plwq7s_layout.h"
#include "support/code_plugs.h"
#include "support/layout_checks.h"
#include "support/plwq7s_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace qm {
namespace {

using test::Bytes;
using test::blockBytes, test::operator+, test::readBlocks, test::text;
using plwq7s::Body;

// Random body from seed 3 with 0.0 as its second argument; tests read blocks into it and check
// what the read changed.
std::unique_ptr<Body> emptyBody() { return test::randomPlwq7sBody(3, 0.0); }

TEST(Plwq7sBody, EveryVersionReadsBackWhatItWrote)
{
    // One random body for every version: each version writes the fields it has.
    auto written = test::randomPlwq7sBody(1231, 0.01);
    // Puts a numbered contact at the last received index, so the highest record number goes
    // through every version's write and read.
    written->RxContacts[199'999] = test::numberedContact(199'999);
    // 44 versions, 1231 to 1274 inclusive, all written from the same body.
    for (int version = 1231; version <= 1274; ++version) {
        SCOPED_TRACE(testing::Message() << "V" << version);
        Bytes bytes = test::plwq7sBody(*written, version);
        auto read = std::make_unique<Body>();
        BodyReadResult r = body::readLayout(plwq7s::bodyLayout, *read, bytes, {version, 1252, {}});
        ASSERT_TRUE(r.ok()) << r.error;
        // Every record read is kept; a nonzero count would mean records were dropped on the way
        // in.
        EXPECT_EQ(r.recordsNotKept, 0);
        // Writing the read body again must give the same bytes, so the read neither skips nor adds
        // a field the version writes.
        EXPECT_EQ(test::plwq7sBody(*read, version), bytes);
        EXPECT_EQ(read->RxContacts[199'999].Name.text(), u"Contact 199999");
        EXPECT_TRUE(read->Contacts == written->Contacts);
    }
}

// Each gate adds its bytes at its version, counted by hand for a body with
// one channel, one zone, one roaming channel and one roaming zone in use
// (names empty, no members), no friend, and a decode tone text of seven
// characters.
TEST(Plwq7sBody, EveryGateAddsItsBytes)
{
    auto body = emptyBody();
    test::putGateCountedRecords(*body);
    // Each pair is a version and the bytes it adds over the one before. For example, 1268 adds 2
    // option bytes and 192 auxiliary bytes, 1269 widens 255 keys from 34 to 66 bytes, 255 * 32 =
    // 8,160, and 1261 adds nothing for this body.
    const test::GateStep steps[] = {
        {1232, 4},         {1233, 2 + 2 + 10}, {1234, 2},     {1235, 1},       {1236, 5 + 2 + 1}, {1237, 2 + 1},
        {1238, 1 + 1},     {1239, 1},          {1240, 23},    {1241, 17},      {1242, 4 + 1},     {1243, 1},
        {1244, 1},         {1245, 2 + 1 + 6},  {1246, 7},     {1247, 2},       {1248, 2 + 2 + 4}, {1249, 1},
        {1250, 1},         {1251, 1 + 2},      {1252, 1},     {1253, 1},       {1254, 4 + 1},     {1255, 5},
        {1256, 1 + 2},     {1257, 1},          {1258, 1 + 1}, {1259, 1},       {1260, 1},         {1261, 0},
        {1262, 1},         {1263, 1},          {1264, 1},     {1265, 5},       {1266, 4},         {1267, 16},
        {1268, 2 + 192},   {1269, 255 * 32},   {1270, 1},     {1271, 1 + 2},   {1272, 4},         {1273, 1},
        {1274, 1},
    };
    // Compares the size of the written body at each version with the one before, starting from
    // V1231.
    test::expectGateSteps(1231, steps, [&](int version) { return test::plwq7sBody(*body, version).size(); });
}

// The sections the PLWQ7S reads from the K414RXMK's tables (or from the
// tables both take from the program's own layout) write the same bytes in
// both families at every version the PLWQ7S reads.
TEST(Plwq7sBody, SharedSectionsWriteTheK414rxmkBytes)
{
    using Mk = k414rxmk::Body;
    for (int version = 1231; version <= 1274; ++version) {
        SCOPED_TRACE(testing::Message() << "V" << version);
        // Seeds the random body with the version, so each version tries different values.
        auto pl = test::randomPlwq7sBody(static_cast<std::uint32_t>(version), 0.02);
        auto mk = std::make_unique<Mk>();
        // Only the sections compared below are copied; the rest of the K414RXMK body stays as
        // constructed and is never compared.
        mk->Head = pl->Head;
        mk->Tone5 = pl->Tone5;
        mk->DTMF = pl->DTMF;
        mk->Tone2 = pl->Tone2;
        mk->Option = pl->Option;
        mk->Alarm = pl->Alarm;
        mk->OneKey = pl->OneKey;
        mk->RadioIDs = pl->RadioIDs;
        mk->Zones = pl->Zones;
        mk->ScanLists = pl->ScanLists;
        mk->AddressBook = pl->AddressBook;
        mk->Contacts = pl->Contacts;
        mk->Sms = pl->Sms;
        mk->FM = pl->FM;
        mk->GroupLists = pl->GroupLists;
        mk->CodePairs = pl->CodePairs;
        mk->AutoRepFreqs = pl->AutoRepFreqs;
        mk->Tone2Decode = pl->Tone2Decode;
        mk->ToneTips = pl->ToneTips;
        mk->GpsExampleText = pl->GpsExampleText;
        mk->Aprs = pl->Aprs;
        mk->RoamChannels = pl->RoamChannels;
        mk->RoamZones = pl->RoamZones;
        mk->TxAlias = pl->TxAlias;
        // Writes one block of each body at the current version and compares the bytes; what names
        // the block on failure.
        auto same = [&](const char* what, const auto& plBlock, const auto& mkBlock) {
            EXPECT_EQ(blockBytes(*pl, version, plBlock), blockBytes(*mk, version, mkBlock)) << what;
        };
        same("head", plwq7s::headBlock, k414rx::headBlock);
        same("packing flag", plwq7s::packFlagBlock, k414rx::packFlagBlock);
        same("5-tone settings", plwq7s::tone5SettingsBlock, k414rx::tone5SettingsBlock);
        // Up to here the k212rx templates are instantiated for both body types; from the alarm on,
        // the PLWQ7S template or block is compared with the k414rx block.
        same("5-tone decode", k212rx::tone5DecodeBlockIn<Body>, k212rx::tone5DecodeBlockIn<Mk>);
        same("InfoStart", k212rx::infoStartBlockIn<Body>, k212rx::infoStartBlockIn<Mk>);
        same("InfoEnd", k212rx::infoEndBlockIn<Body>, k212rx::infoEndBlockIn<Mk>);
        same("5-tone encode", k212rx::tone5EncodeBlockIn<Body>, k212rx::tone5EncodeBlockIn<Mk>);
        same("DTMF encode", k212rx::dtmfEncodeBlockIn<Body>, k212rx::dtmfEncodeBlockIn<Mk>);
        same("EncStart", k212rx::encStartBlockIn<Body>, k212rx::encStartBlockIn<Mk>);
        same("EncEnd", k212rx::encEndBlockIn<Body>, k212rx::encEndBlockIn<Mk>);
        same("Kill", k212rx::killBlockIn<Body>, k212rx::killBlockIn<Mk>);
        same("Stun", k212rx::stunBlockIn<Body>, k212rx::stunBlockIn<Mk>);
        same("DTMF settings", k212rx::dtmfSettingsBlockIn<Body>, k212rx::dtmfSettingsBlockIn<Mk>);
        same("2-tone settings", k212rx::tone2SettingsBlockIn<Body>, k212rx::tone2SettingsBlockIn<Mk>);
        same("2-tone encode", k212rx::tone2EncodeBlockIn<Body>, k212rx::tone2EncodeBlockIn<Mk>);
        same("options", plwq7s::optionBlock, k414rx::optionBlock);
        same("alarm", k212rx::alarmBlockIn<Body>, k414rx::alarmBlock);
        same("quick calls", k212rx::quickCallBlockIn<Body>, k414rx::quickCallBlock);
        same("one-touch texts", k212rx::stateTextBlockIn<Body>, k414rx::stateTextBlock);
        same("one-touch keys", k212rx::oneKeyBlockIn<Body>, k414rx::oneKeyBlock);
        same("radio IDs", plwq7s::radioIdBlock, k414rx::radioIdBlock);
        same("zones", k212rx::zoneBlockIn<Body>, k414rx::zoneBlock);
        same("scan lists", plwq7s::scanListBlock, k414rx::scanListBlock);
        same("address book", k212rx::addressBookBlockIn<Body>, k414rx::addressBookBlock);
        same("digital contacts", k212rx::contactBlockIn<Body>, k414rx::contactBlock);
        same("SMS", k212rx::smsBlockIn<Body>, k414rx::smsBlock);
        same("FM", k212rx::fmBlockIn<Body>, k414rx::fmBlock);
        same("group lists", k212rx::groupListBlockIn<Body>, k414rx::groupListBlock);
        same("code pairs", k212rx::codePairBlockIn<Body>, k414rx::codePairBlock);
        same("repeater offsets", k212rx::autoRepFreqBlockIn<Body>, k414rx::autoRepFreqBlock);
        same("2-tone decode", k212rx::tone2DecodeBlockIn<Body>, k414rx::tone2DecodeBlock);
        same("tone tips S", k212rx::toneTipSBlockIn<Body>, k414rx::toneTipSBlock);
        same("tone tips E", k212rx::toneTipEBlockIn<Body>, k414rx::toneTipEBlock);
        same("tone tips O", k212rx::toneTipOBlockIn<Body>, k414rx::toneTipOBlock);
        same("GPS example", k212rx::gpsExampleBlockIn<Body>, k414rx::gpsExampleBlock);
        same("APRS", plwq7s::aprsBlock, k414rx::aprsBlock);
        same("roaming channels", plwq7s::roamChannelBlock, k414rx::roamChannelBlock);
        same("roaming zones", plwq7s::roamZoneBlock, k414rx::roamZoneBlock);
        same("talker alias", plwq7s::txAliasBlock, k414rx::txAliasBlock);
    }
}

// The head, with the packing byte from V1253 on, and the 5-tone settings
// whose decode tones are six bytes at most up to V1238 and seven after it.
TEST(Plwq7sBody, HeadAndDecodeTonesOnEitherSideOfTheirGates)
{
    // The band is the little-endian 16-bit 5 in 05 00; the last check in this test sets its high
    // byte to 0x80.
    const Bytes head = text("PLWQ7S") + Bytes{0, 0, 0x05, 0x00} + text("V101");
    // Four leading bytes, then the tones 123 ended by a NUL, then 11 bytes of 9.
    const Bytes tones = Bytes{1, 2, 3, 4} + text("123") + Bytes{0} + Bytes(11, 9);
    struct Case {
        int version;
        Bytes bytes;
        std::int16_t packFlag;
        std::u16string_view old;  // the six-byte field after the read
    };
    // At V1238 the tones also land in the six-byte field and overwrite old with 123; from V1239
    // that field keeps its preset. V1253 adds a packing byte, 0 here, reported as contactPackFlag
    // 0, while the earlier versions carry none and report 1.
    const Case cases[] = {
        {1238, head + tones, 1, u"123"},
        {1239, head + tones, 1, u"old"},
        {1252, head + tones, 1, u"old"},
        {1253, head + Bytes{0} + tones, 0, u"old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        auto body = emptyBody();
        // Presets the six-byte field, so each case shows whether the read wrote it.
        body->Tone5.Old_UncodeTones.assign(u"old");
        BodyReadResult r = readBlocks(*body, c.bytes, c.version, plwq7s::headBlock, plwq7s::packFlagBlock,
                                      plwq7s::tone5SettingsBlock);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.contactPackFlag, c.packFlag);
        EXPECT_EQ(body->Head.Model.text(), u"PLWQ7S");
        EXPECT_EQ(body->Head.Band, 5);
        EXPECT_EQ(body->Head.Version.text(), u"V101");
        EXPECT_EQ(body->Tone5.UncodeAck, 1);
        EXPECT_EQ(body->Tone5.UncodeTones.text(), u"123");
        EXPECT_EQ(body->Tone5.Old_UncodeTones.text(), c.old);
        EXPECT_EQ(body->Tone5.FirstDelayAfterStop, 9);
    }
    // Six tone bytes without a NUL are the whole field up to V1238, seven
    // from V1239 on.
    const std::pair<int, std::string_view> full[] = {{1238, "123456"}, {1239, "1234567"}};
    for (const auto& [version, tones7] : full) {
        auto body = emptyBody();
        // No NUL follows the tones, so the field length alone ends them, and the next byte is a 9
        // read as EncodeDelay.
        Bytes bytes = Bytes{1, 2, 3, 4} + text(tones7) + Bytes(11, 9);
        ASSERT_TRUE(readBlocks(*body, bytes, version, plwq7s::tone5SettingsBlock).ok()) << version;
        EXPECT_EQ(body->Tone5.UncodeTones.text(), std::u16string(tones7.begin(), tones7.end()));
        EXPECT_EQ(body->Tone5.EncodeDelay, 9);
    }
    // A band code whose second byte is 0x80 fails.
    auto body = emptyBody();
    // 0x80 as the second byte makes the 16-bit value 0x8005, whose top bit is set, and the read
    // refuses it.
    Bytes badBand = text("PLWQ7S") + Bytes{0, 0, 0x05, 0x80} + text("V101");
    EXPECT_FALSE(readBlocks(*body, badBand, 1252, plwq7s::headBlock).ok());
}

// The options record around its gates, then the alarm record: the first
// alarm byte must follow the last option byte the version carries.
TEST(Plwq7sBody, OptionsAroundTheirGates)
{
    // The four little-endian frequencies are read as their value divided by 100,000: 0x00DE03F0 =
    // 14,550,000 gives 145.5, 0x029C8694 = 43,812,500 gives 438.125, 0x00DD40A0 = 14,500,000 gives
    // 145.0, and the fourth is zero; the fifteen 8s that follow end with CallModeDisKind.
    const Bytes options = Bytes(16, 1) + Bytes(10, 2) + Bytes(30, 3) + text("S") + Bytes{0} + text("P") + Bytes{0} +
                          Bytes(7, 4) + Bytes(4, 5) + Bytes{0} + Bytes(4, 6) + Bytes(3, 7) +
                          Bytes{0xF0, 0x03, 0xDE, 0x00, 0x94, 0x86, 0x9C, 0x02, 0xA0, 0x40, 0xDD, 0x00, 0, 0, 0, 0} +
                          Bytes(15, 8);
    // Each run is what one version adds after the options: four bytes at V1234, one at V1235, five
    // at V1236, two at V1237 and one at V1238.
    const Bytes bluetooth = {11, 11, 11, 11};
    const Bytes measure = {12};
    const Bytes bht = {13, 13, 13, 13, 13};
    const Bytes lock = {0xA5, 14};
    const Bytes display = {0xF3};
    // The alarm reads AnaKind 21 from its first byte, AnaChan 0x1234 from the little-endian 34 12,
    // DigiAlarmRevEn 28, call type 1, and a code of -1 from the four FF bytes.
    const Bytes alarm = Bytes{21, 22, 23, 24, 25, 26} + Bytes{0x34, 0x12} + Bytes(3, 27) + Bytes{0, 0} +
                        Bytes(9, 28) + Bytes{1} + Bytes{0xFF, 0xFF, 0xFF, 0xFF};
    struct Case {
        int version;
        Bytes bytes;
        int blueTooth, measurePeriod, wanderPerod, lockFlags, wanderWait, displayFlags;
    };
    const Case cases[] = {
        {1231, options + alarm, 0, 5, 0, 0, 0, 0},
        {1234, options + bluetooth + alarm, 11, 5, 0, 0, 0, 0},
        {1235, options + bluetooth + measure + alarm, 11, 12, 0, 0, 0, 0},
        {1236, options + bluetooth + measure + bht + alarm, 11, 12, 13, 0, 0, 0},
        {1237, options + bluetooth + measure + bht + lock + alarm, 11, 12, 13, 0xA5, 14, 0},
        {1238, options + bluetooth + measure + bht + lock + display + alarm, 11, 12, 13, 0xA5, 14, 0xF3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        auto body = emptyBody();
        OptionData& o = body->Option;
        // Every field a version may lack is preset to 99, so a case expecting 0 or 5 shows the
        // read resetting fields the version does not carry instead of leaving them.
        o.BlueToothOn = o.MeasurePeriod = o.WanderPerod = o.LockFlags = o.WanderEffectWait = o.DisplayFlags = 99;
        BodyReadResult r = readBlocks(*body, c.bytes, c.version, plwq7s::optionBlock, k212rx::alarmBlockIn<Body>);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(o.Beep, 1);
        EXPECT_EQ(o.P2_L, 2);
        EXPECT_EQ(o.Start_Char.text(), u"S");
        EXPECT_EQ(o.Password_Char.text(), u"P");
        EXPECT_EQ(o.DigiMoni, 6);
        EXPECT_EQ(o.VfoScanFreq0, 145.5f);
        EXPECT_EQ(o.VfoScanFreq1, 438.125f);
        EXPECT_EQ(o.VfoScanFreq2, 145.0f);
        EXPECT_EQ(o.CallModeDisKind, 8);
        EXPECT_EQ(o.BlueToothOn, c.blueTooth);
        EXPECT_EQ(o.MeasurePeriod, c.measurePeriod);
        EXPECT_EQ(o.WanderPerod, c.wanderPerod);
        EXPECT_EQ(o.LockFlags, c.lockFlags);
        EXPECT_EQ(o.WanderEffectWait, c.wanderWait);
        EXPECT_EQ(o.DisplayFlags, c.displayFlags);
        EXPECT_EQ(body->Alarm.AnaKind, 21);
        EXPECT_EQ(body->Alarm.AnaChan, 0x1234);
        EXPECT_EQ(body->Alarm.DigiAlarmRevEn, 28);
        EXPECT_EQ(body->Alarm.CallTarget.Call_Type, 1);
        EXPECT_EQ(body->Alarm.CallTarget.Code, -1);
    }
    // An alarm channel whose second byte is 0x80 fails.
    Bytes badAlarm = alarm;
    // Index 7 is the high byte of AnaChan, so the channel becomes 0x8034 with its top bit set.
    badAlarm[7] = 0x80;
    auto body = emptyBody();
    EXPECT_FALSE(readBlocks(*body, badAlarm, 1238, k212rx::alarmBlockIn<Body>).ok());
}

// Quick calls of one and three bytes, an empty text list, keys at their
// defaults but one, and a key's call list of FF FF.
TEST(Plwq7sBody, OneTouchSettings)
{
    // Q_Call[1] is a kind-3 entry with ID 0x0010 = 16; a single 0 gives an empty text list; the
    // key record is count 1, index 2, and bytes that include FF FF for CallList 65535 and 5 for
    // Content_ID.
    const Bytes bytes = Bytes{0, 3, 0x10, 0x00, 0, 0} + Bytes{0} + Bytes{1, 2, 1, 2, 3, 0xFF, 0xFF, 4, 5};
    auto body = emptyBody();
    // Q_Call[0] still holds 77 after the read, so its one-byte entry carries no ID.
    body->OneKey.Q_Call[0].Call_ID = 77;
    BodyReadResult r = readBlocks(*body, bytes, 1274, k212rx::quickCallBlockIn<Body>, k212rx::stateTextBlockIn<Body>,
                                  k212rx::oneKeyBlockIn<Body>);
    ASSERT_TRUE(r.ok()) << r.error;
    const OneKeyData& k = body->OneKey;
    EXPECT_EQ(k.Q_Call[0].Call_ID, 77);
    EXPECT_EQ(k.Q_Call[1].Kind, 3);
    EXPECT_EQ(k.Q_Call[1].Call_ID, 16);
    // Text 31 is left by the empty list as invalid, with ID 32, one above its index.
    EXPECT_EQ(k.S_Content[31].Valid, 0);
    EXPECT_EQ(k.S_Content[31].ID, 32);
    EXPECT_EQ(k.OneKeys[2].CallList, 65535);
    EXPECT_EQ(k.OneKeys[2].Content_ID, 5);
    // Keys other than index 2 keep their defaults, such as MenuType 13 for key 12 and 1 for key
    // 13.
    EXPECT_EQ(k.OneKeys[12].MenuType, 13);
    EXPECT_EQ(k.OneKeys[13].MenuType, 1);
}

// One channel entry: 48 bytes after its index in V1231 (the name empty),
// then the bytes each later version adds.
TEST(Plwq7sBody, ChannelBytes)
{
    const Bytes one = {1, 0, 0xA1, 0x0F};  // one entry, slot 4001
    // The entry starts with the receive frequency 0x029C8694 = 43,812,500, read as 438.125, and
    // its other 44 bytes, the name included, are zero.
    const Bytes entry = Bytes{0x94, 0x86, 0x9C, 0x02} + Bytes(44, 0);
    const Bytes aprs = {7, 1, 1, 5, 2, 3};  // link_measure .. DigiAprsUpNum, DigiAprsUpDate 5
    const Bytes roaming = {0x10, 0x00, 1, 2, 3};  // fine offset .. roam_forbid
    struct Case {
        int version;
        Bytes bytes;
        bool ok;
        std::int16_t fineOffset;
        std::uint8_t digiAprsUpDate, tdma, normalEmg, recOnly;
    };
    // V1241 adds two bytes, the first read as link_measure 7, and V1242 to V1244 take the six APRS
    // bytes. V1245 adds a 16-bit fine offset: FF 7F gives 32767 and 00 80, with its top bit set,
    // is refused. V1269 takes the five roaming bytes with offset 0x0010 = 16, then one byte each
    // at V1270, V1271 and V1273 fills set_tdma_item_en, NormalEmgCode and rec_only in turn, with
    // nothing added at V1272. Slot 4002 is refused.
    const Case cases[] = {
        {1231, one + entry, true, 0, 0, 0, 0, 0},
        {1241, one + entry + Bytes{7, 1}, true, 0, 0, 0, 0, 0},
        {1242, one + entry + aprs, true, 0, 1, 0, 0, 0},
        {1244, one + entry + aprs, true, 0, 1, 0, 0, 0},
        {1245, one + entry + aprs + Bytes{0xFF, 0x7F}, true, 32767, 1, 0, 0, 0},
        {1245, one + entry + aprs + Bytes{0x00, 0x80}, false, 0, 0, 0, 0, 0},
        {1269, one + entry + aprs + roaming, true, 16, 1, 0, 0, 0},
        {1270, one + entry + aprs + roaming + Bytes{4}, true, 16, 1, 4, 0, 0},
        {1271, one + entry + aprs + roaming + Bytes{4, 5}, true, 16, 1, 4, 5, 0},
        {1272, one + entry + aprs + roaming + Bytes{4, 5}, true, 16, 1, 4, 5, 0},
        {1273, one + entry + aprs + roaming + Bytes{4, 5, 6}, true, 16, 1, 4, 5, 6},
        {1231, Bytes{1, 0, 0xA2, 0x0F} + entry, false, 0, 0, 0, 0, 0},  // slot 4002
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "V" << c.version << ", " << c.bytes.size() << " bytes");
        auto body = emptyBody();
        plwq7s::Channel& vfoB = body->Channels[4001];
        // Presets the later fields to 9, so a case expecting 0 shows the read clearing what the
        // version lacks.
        vfoB.Offset_Fre_Ex = vfoB.set_tdma_item_en = vfoB.NormalEmgCode = vfoB.rec_only = 9;
        BodyReadResult r = readBlocks(*body, c.bytes, c.version, plwq7s::channelBlock);
        ASSERT_EQ(r.ok(), c.ok) << r.error;
        if (!c.ok)
            continue;
        EXPECT_EQ(vfoB.Valid, 1);
        EXPECT_DOUBLE_EQ(vfoB.RX_Fre, 438.125);
        EXPECT_EQ(vfoB.Offset_Fre_Ex, c.fineOffset);
        EXPECT_EQ(vfoB.DigiAprsUpDate, c.digiAprsUpDate);
        EXPECT_EQ(vfoB.set_tdma_item_en, c.tdma);
        EXPECT_EQ(vfoB.NormalEmgCode, c.normalEmg);
        EXPECT_EQ(vfoB.rec_only, c.recOnly);
        // Every accepted case after V1236 carries the byte 7 right after the entry, and it is read
        // as link_measure.
        EXPECT_EQ(vfoB.link_measure, c.version > 1236 ? 7 : 0);
        // Entries absent from the bytes stay invalid, with ID one above their index.
        EXPECT_EQ(body->Channels[0].Valid, 0);
        EXPECT_EQ(body->Channels[0].ID, 1);
    }
}

// Radio-ID names of 16 bytes at most up to V1254 and 26 after.
TEST(Plwq7sBody, RadioIdNames)
{
    // Count 1, index 0, code 0x01E240 = 123,456, then a 20-letter name and a NUL. That is 21
    // bytes, which fit the V1255 field; at V1254 the field is 16 bytes, so 21 - 16 = 5 are left
    // over.
    const Bytes radioId = Bytes{1, 0, 0x40, 0xE2, 0x01} + text("ABCDEFGHIJKLMNOPQRST") + Bytes{0};
    auto body = emptyBody();
    ASSERT_TRUE(readBlocks(*body, radioId, 1255, plwq7s::radioIdBlock).ok());
    EXPECT_EQ(body->RadioIDs[0].Code, 123456);
    EXPECT_EQ(body->RadioIDs[0].Name.text(), u"ABCDEFGHIJKLMNOPQRST");
    // Sixteen bytes up to V1254: five are left over.
    EXPECT_EQ(readBlocks(*body, radioId, 1254, plwq7s::radioIdBlock).error,
              "5 bytes follow the last field of the body");
    // A name of exactly 16 bytes with no NUL is read whole at V1254.
    const Bytes sixteen = Bytes{1, 0, 0x40, 0xE2, 0x01} + text("ABCDEFGHIJKLMNOP");
    ASSERT_TRUE(readBlocks(*body, sixteen, 1254, plwq7s::radioIdBlock).ok());
    EXPECT_EQ(body->RadioIDs[0].Name.text(), u"ABCDEFGHIJKLMNOP");
}

// Plain contacts, FM channels, repeater offsets and 2-tone decode entries
// with their byte examples.
TEST(Plwq7sBody, ListByteExamples)
{
    // Read at V1253 with a packing byte of 0 ahead of the contacts; the four FF bytes give
    // Contacts[5] the code -1.
    const Bytes plain = Bytes{0} + Bytes{1, 0, 5, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0} + Bytes(6, 0);
    auto body = emptyBody();
    ASSERT_TRUE(readBlocks(*body, plain, 1253, plwq7s::packFlagBlock, k212rx::contactBlockIn<Body>).ok());
    EXPECT_EQ(body->Contacts[5].ID, 6);
    EXPECT_EQ(body->Contacts[5].Valid, 1);
    EXPECT_EQ(body->Contacts[5].Code, -1);
    EXPECT_EQ(body->Contacts[5].MyFriend, 0);
    EXPECT_EQ(body->Contacts[6].Code, 7);
    EXPECT_EQ(body->Contacts[6].Valid, 0);

    // AutoRepFreqs[0] reads 0x0186A0 = 100,000 as 1.0, and the 2-tone decode entry reads 0x2710 =
    // 10,000 as 1000.0; the group, code-pair and SMS lists each get a count of 0 and keep IDs one
    // above the index and members of -1 or 65535.
    const Bytes lists = Bytes{1, 0, 1, 0x30, 0x2A} + Bytes{0} + Bytes{0} + Bytes{0} + Bytes{1, 0, 0xA0, 0x86, 0x01} +
                        Bytes{1, 0, 0x10, 0x27, 0x10, 0x27, 1, 0};
    ASSERT_TRUE(readBlocks(*body, lists, 1274, k212rx::fmBlockIn<Body>, k212rx::groupListBlockIn<Body>,
                           k212rx::codePairBlockIn<Body>, k212rx::smsBlockIn<Body>, k212rx::autoRepFreqBlockIn<Body>,
                           k212rx::tone2DecodeBlockIn<Body>)
                    .ok());
    EXPECT_DOUBLE_EQ(body->FM[0].RxFre, 108.0);
    EXPECT_EQ(body->GroupLists[3].ID, 4);
    EXPECT_EQ(body->GroupLists[3].ContactID[63], -1);
    EXPECT_EQ(body->CodePairs[31].Code_N, 65535);
    EXPECT_EQ(body->Sms[99].ID, 100);
    EXPECT_DOUBLE_EQ(body->AutoRepFreqs[0], 1.0);
    EXPECT_DOUBLE_EQ(body->Tone2Decode[0].FirstTone, 1000.0);
    EXPECT_EQ(body->Tone2Decode[0].Decode_ACK, 1);
    EXPECT_EQ(body->Tone2Decode[15].ID, 15);
}

// Indexes, member counts and record numbers beyond their lists stop the
// read; those at the last place do not.
TEST(Plwq7sBody, LimitsOfTheLists)
{
    // Three fixed bytes, then the record number in three little-endian bytes with only the low
    // four bits of the third kept, then six zero bytes; for example, 200,001 = 0x030D41 gives 41
    // 0D 03.
    auto packed = [](std::int32_t id) {
        return Bytes{0x01, 0x00, 0x00, static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(id >> 8),
                     static_cast<std::uint8_t>(id >> 16 & 0x0F)} +
               Bytes(6, 0);
    };
    // Wraps one packed record in the bytes that the contact and received blocks read around it.
    auto store = [&](std::int32_t id) { return Bytes{13, 0, 0} + packed(id) + Bytes{0}; };
    auto many = [](int members, std::size_t bytes) { return Bytes(bytes * static_cast<std::size_t>(members), 0); };
    // The zone, scan, group and roaming-zone builders put the member count in one byte, followed
    // by 2, 3, 2 or 1 zero bytes per member, so each limit is tried at its last allowed count and
    // one past it.
    auto zone = [&](int members) {
        return Bytes{1, 0, static_cast<std::uint8_t>(members)} + many(members, 2) + Bytes{0, 0, 1, 0, 0};
    };
    auto scan = [&](int members) {
        return Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(members)} + many(members, 3);
    };
    auto group = [&](int members) { return Bytes{1, 0, 0, static_cast<std::uint8_t>(members)} + many(members, 2); };
    // roamChannel puts the slot byte in the index place; 250 is one past the last slot, 249.
    auto roamChannel = [](std::uint8_t slot) { return Bytes{1, 0, slot, 0} + Bytes(8, 0) + Bytes{16, 2, 0}; };
    auto roamZone = [&](std::uint8_t slot, int members) {
        return Bytes{1, 0, slot, 0, 0, static_cast<std::uint8_t>(members)} + many(members, 1);
    };
    using Read = std::function<BodyReadResult(Body&, const Bytes&)>;
    // Captures the blocks by value, so each Read can be stored and called later at V1274.
    auto with = [](auto... blocks) -> Read {
        return [=](Body& b, const Bytes& bytes) { return readBlocks(b, bytes, 1274, blocks...); };
    };
    const Read zones = with(k212rx::zoneBlockIn<Body>);
    const Read scans = with(plwq7s::scanListBlock);
    const Read groups = with(k212rx::groupListBlockIn<Body>);
    const Read contacts = with(k212rx::contactBlockIn<Body>);
    const Read received = with(plwq7s::rxContactBlock);
    const Read friends = with(plwq7s::rxContactBlock, plwq7s::friendBlock);
    const Read roaming = with(plwq7s::roamChannelBlock);
    const Read roamZones = with(plwq7s::roamZoneBlock);
    const Read addressBook = with(k212rx::addressBookBlockIn<Body>);
    const Read texts = with(k212rx::stateTextBlockIn<Body>);
    const Read keys = with(k212rx::oneKeyBlockIn<Body>);
    struct Case {
        const char* what;
        Read read;
        Bytes bytes;
        bool ok;
    };
    // The cases trace these limits: up to 250 zone members, 50 scan members, 64 group members and
    // 64 roaming-zone members; contact records from 1 to 10,000 and received ones to 200,000.
    // Friend 0x030D3F = 199,999 passes and 0x030D40 = 200,000 fails, and address-book index 128,
    // text 32 and key 18 are each one past the last place.
    const Case cases[] = {
        {"250 zone members", zones, zone(250), true},
        {"251 zone members", zones, zone(251), false},
        {"50 scan members", scans, scan(50), true},
        {"51 scan members", scans, scan(51), false},
        {"64 group members", groups, group(64), true},
        {"65 group members", groups, group(65), false},
        {"contact record number 10,000", contacts, store(10'000), true},
        {"contact record number 10,001", contacts, store(10'001), false},
        {"contact record number 0", contacts, store(0), false},
        {"received record number 200,000", received, store(200'000), true},
        {"received record number 200,001", received, store(200'001), false},
        {"friend 199,999", friends, Bytes{0, 0, 0, 1, 0, 0x3F, 0x0D, 0x03}, true},
        {"friend 200,000", friends, Bytes{0, 0, 0, 1, 0, 0x40, 0x0D, 0x03}, false},
        {"roaming channel 249", roaming, roamChannel(249), true},
        {"roaming channel 250", roaming, roamChannel(250), false},
        {"roaming zone 63, 64 members", roamZones, roamZone(63, 64), true},
        {"roaming zone 64", roamZones, roamZone(64, 0), false},
        {"65 roaming zone members", roamZones, roamZone(0, 65), false},
        {"address book 128", addressBook, Bytes{1, 128, 1, '1', 0}, false},
        {"one-touch text 32", texts, Bytes{1, 32, 0}, false},
        {"one-touch key 18", keys, Bytes{1, 18, 0, 0, 0, 0, 0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        auto body = emptyBody();
        BodyReadResult r = c.read(*body, c.bytes);
        EXPECT_EQ(r.ok(), c.ok) << c.what << ": " << r.error;
    }
}

// An address-book number of 0 is read as one byte and shown once however
// many entries have it; a number of 5 takes five bytes and no NUL.
TEST(Plwq7sBody, AddressBookNumbers)
{
    // Three entries: two of number 0 and one of number 5, whose digits 12345 follow with no NUL.
    const Bytes bytes = Bytes{3} + Bytes{0, 0, 0, 'A', 0} + Bytes{1, 0, 0, 0} + Bytes{2, 5} + text("12345") + Bytes{0};
    auto body = emptyBody();
    BodyReadResult r = readBlocks(*body, bytes, 1274, k212rx::addressBookBlockIn<Body>);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(body->AddressBook[0].CBName.text(), u"A");
    EXPECT_EQ(body->AddressBook[2].CallID.text(), u"12345");
    EXPECT_EQ(body->AddressBook[2].Num, 5);
    // The reader adds one message per entry of number 0, two here, while File > Open shows one per
    // load however many entries have it.
    EXPECT_EQ(std::count(r.messages.begin(), r.messages.end(), "File_Get_Byte_Data_Str Error"), 2);
}

// The digital APRS settings, the second option block, the talker alias,
// the keys and the auxiliary records: their sizes counted by hand on either
// side of their gates, read from zero bytes; one byte more or less fails.
TEST(Plwq7sBody, TheBodysEnd)
{
    struct Case {
        int version;
        std::size_t aprs, optionB, alias, keys, aux;
    };
    // Sizes for V1274, for example: 34 + 80 + 5 + 255 * 66 + 192 = 17,141 bytes; only exactly that
    // many zero bytes reads, and 17,140 or 17,142 fail.
    const Case cases[] = {
        {1253, 33, 32, 0, 255 * 34, 0},  {1254, 33, 32, 5, 255 * 34, 0},  {1255, 33, 37, 5, 255 * 34, 0},
        {1256, 34, 39, 5, 255 * 34, 0},  {1267, 34, 71, 5, 255 * 34, 0},  {1268, 34, 73, 5, 255 * 34, 192},
        {1269, 34, 73, 5, 255 * 66, 192}, {1273, 34, 79, 5, 255 * 66, 192}, {1274, 34, 80, 5, 255 * 66, 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        std::size_t size = c.aprs + c.optionB + c.alias + c.keys + c.aux;
        for (std::size_t n : {size - 1, size, size + 1}) {
            auto body = emptyBody();
            BodyReadResult r = readBlocks(*body, Bytes(n, 0), c.version, plwq7s::aprsDigitalBlock,
                                          plwq7s::optionBBlock, plwq7s::txAliasBlock, plwq7s::trailingBlock);
            EXPECT_EQ(r.ok(), n == size) << n << " bytes: " << r.error;
        }
    }
    // The alias from V1254 on, after the option block; none before.
    const Bytes alias = Bytes{1, 2, 3, 4} + text("Me") + Bytes{0};
    for (int version : {1253, 1254}) {
        auto body = emptyBody();
        body->TxAlias.SctTxTalkAliasEn = 9;
        body->TxAlias.ExTxTalkAliasName.assign(u"old");
        Bytes bytes = version > 1253 ? alias : Bytes{};
        ASSERT_TRUE(readBlocks(*body, bytes, version, plwq7s::txAliasBlock).ok()) << version;
        EXPECT_EQ(body->TxAlias.SctTxTalkAliasEn, version > 1253 ? 1 : 0);
        EXPECT_EQ(body->TxAlias.SctTalkAliasForm, version > 1253 ? 4 : 0);
        // The raw name is 27 units either way: Me, a NUL and 24 spaces when read, or a NUL and 26
        // spaces when the version has no alias.
        EXPECT_EQ(body->TxAlias.ExTxTalkAliasName.raw(),
                  (version > 1253 ? std::u16string(u"Me") : std::u16string()) + u'\0' +
                      std::u16string(version > 1253 ? 24 : 26, u' '));
    }
}

// What a file older than a field leaves in it.
TEST(Plwq7sBody, ValuesOlderVersionsLack)
{
    // The written values differ from the defaults checked below, so each check shows whether a
    // version read the field or left a default.
    auto written = test::randomPlwq7sBody(5, 0.0);
    written->Option.MeasurePeriod = 9;
    written->OptionEx.StartCurChan1 = 3;
    written->Aprs.DigiUpNum = 4;
    written->Aprs.AprsTxPower = 1;
    written->Aprs.DigiAprsSlot = {1, 2, 3, 4, 5, 6, 7, 8};
    written->RoamChannels[1].Valid = 1;
    written->RoamChannels[1].CC = 5;
    written->RoamZones[2].Valid = 1;
    // Receive limits of 400 to 480 and 136 to 174, passed to the read with the version; the V1240
    // repeater frequencies below come from them.
    BandLimits limits;
    limits.RxLowLimits = {400, 136, 0};
    limits.RxHighLimits = {480, 174, 0};
    auto read = [&](int version) {
        // Reads into a second random body with roaming channel 1 and roaming zone 2 marked in use,
        // so a version that lacks them has to clear them.
        auto into = test::randomPlwq7sBody(6, 0.0);
        into->RoamChannels[1].Valid = 1;
        into->RoamZones[2].Valid = 1;
        into->RoamZones[2].RomaCH_Count = 3;
        BodyReadResult r =
            body::readLayout(plwq7s::bodyLayout, *into, test::plwq7sBody(*written, version), {version, 1252, limits});
        EXPECT_TRUE(r.ok()) << r.error;
        return into;
    };

    auto v1232 = read(1232);
    // V1232 carries no APRS power and no roaming channels, and the preset roaming channel comes
    // back invalid.
    EXPECT_EQ(v1232->Aprs.AprsTxPower, 0);
    EXPECT_EQ(v1232->RoamChannels[1].Valid, 0);
    auto v1233 = read(1233);
    // From V1233 roaming channel 1 is read valid, but CC and Slot take the defaults 16 and 2
    // instead of the written 5, and MeasurePeriod stays at its default 5 until V1246 reads the
    // written 9.
    EXPECT_EQ(v1233->Option.MeasurePeriod, 5);
    EXPECT_EQ(v1233->RoamChannels[1].CC, 16);
    EXPECT_EQ(v1233->RoamChannels[1].Slot, 2);
    EXPECT_EQ(v1233->Aprs.AprsTxPower, 1);
    auto v1239 = read(1239);
    EXPECT_EQ(v1239->Aprs.DigiUpNum, 1);
    EXPECT_EQ(v1239->Aprs.DigiUpId, 1);
    auto v1240 = read(1240);
    // While the file has no repeater frequencies, they come from the limits: the second low and
    // high, 136 and 174, then the first, 400 and 480.
    EXPECT_DOUBLE_EQ(v1240->OptionEx.AutoRepFreq0, 136);
    EXPECT_DOUBLE_EQ(v1240->OptionEx.AutoRepFreq1, 174);
    EXPECT_DOUBLE_EQ(v1240->OptionEx.AutoRepFreq2, 400);
    EXPECT_DOUBLE_EQ(v1240->OptionEx.AutoRepFreq3, 480);
    auto v1244 = read(1244);
    // Without StartCurChan in the file both read 250; V1246 reads the written 3.
    EXPECT_EQ(v1244->OptionEx.StartCurChan1, 250);
    EXPECT_EQ(v1244->OptionEx.StartCurChan2, 250);
    // The digital APRS slots arrive over two versions: none at V1244, the first at V1245 and all
    // eight at V1246.
    EXPECT_EQ(v1244->Aprs.DigiAprsSlot[0], 0);
    auto v1245 = read(1245);
    EXPECT_EQ(v1245->Aprs.DigiAprsSlot[0], 1);
    EXPECT_EQ(v1245->Aprs.DigiAprsSlot[1], 0);
    auto v1246 = read(1246);
    EXPECT_EQ(v1246->Aprs.DigiAprsSlot[7], 8);
    EXPECT_EQ(v1246->OptionEx.StartCurChan1, 3);
    EXPECT_EQ(v1246->Option.MeasurePeriod, 9);
    auto v1247 = read(1247);
    // At V1247 roaming zone 2 is cleared to invalid, no members and index slots of -1; V1248 reads
    // it as written.
    EXPECT_EQ(v1247->RoamZones[2].Valid, 0);
    EXPECT_EQ(v1247->RoamZones[2].RomaCH_Count, 0);
    EXPECT_EQ(v1247->RoamZones[2].RomaCH_Index[63], -1);
    auto v1248 = read(1248);
    EXPECT_EQ(v1248->RoamZones[2].Valid, 1);
}

} // namespace
} // namespace qm
