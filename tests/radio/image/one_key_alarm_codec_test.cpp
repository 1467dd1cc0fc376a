// The one-touch settings (quick calls, texts, keys and their references)
// and the alarm with its call target.

#include "codec_fixture.h"

#include "radio/image/alarm_codec.h"
#include "radio/image/one_key_codec.h"
#include "radio/image/radio_areas.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Short access to the one-touch part of the fixture's data set and to key k's record address in
// the image. The tests write a field, encode, check bytes, then decode back into the same data
// set.
class OneKeyCodec : public test::CodecFixture {
protected:
    OneKeyData& keys() { return data->Globe.OneKey; }
    OneKeyEntry& key(int k) { return keys().OneKeys[k]; }
    static std::uint32_t keyAt(int k) { return area::OneTouchKeys.address(k); }
};

// Each case sets quick call 3 and checks its two bytes: the kind, then the ID less one. For
// example, kind 1 with ID 16 gives 01 0F, and ID 0 gives FF. IDs past the kind's list (17 for kind
// 1, 25 for kind 2) are still stored one below but read back as 0. Kind 3 with ID 256 is stored as
// FF.
TEST_F(OneKeyCodec, QuickCalls)
{
    const struct {
        int kind, callId;
        Bytes stored;
        int read;
    } cases[] = {
        {1, 16, {0x01, 0x0F}, 16},
        {1, 0, {0x01, 0xFF}, 0},
        {1, 17, {0x01, 0x10}, 0},   // a DTMF code past the 16th
        {2, 24, {0x02, 0x17}, 24},
        {2, 25, {0x02, 0x18}, 0},
        {3, 100, {0x03, 0x63}, 100},
        {3, 256, {0x03, 0xFF}, 0},
        {4, 1, {0x04, 0x00}, 0},    // no entries of other kinds
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.callId);
        // Only slot 3 is rewritten between cases, and each decode overwrites the Kind and Call_ID
        // that the checks read.
        keys().Q_Call[3] = {static_cast<std::int16_t>(c.kind), static_cast<std::int16_t>(c.callId)};
        run(setCommDataByOneKey);
        EXPECT_EQ(bytes(area::QuickCalls.address(3), 2), c.stored);
        run(getOneKeyFromCommData);
        EXPECT_EQ(keys().Q_Call[3].Kind, c.kind);
        EXPECT_EQ(keys().Q_Call[3].Call_ID, c.read);
    }
}

TEST_F(OneKeyCodec, KeyContacts)
{
    const struct {
        int callList;
        Bytes stored;
        int read;
    } cases[] = {
        {10000, {0x0F, 0x27, 0x00, 0x00}, 10000},
        {10001, {0xFF, 0xFF, 0xFF, 0xFF}, 0},
        {1, {0x00, 0x00, 0x00, 0x00}, 1},
        {0, {0xFF, 0xFF, 0xFF, 0xFF}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.callList);
        key(17) = {2, 0, 2, c.callList, 1, 0, 0, 0};
        run(setCommDataByOneKey);
        // Byte 2 holds the attribute one below, so 2 is stored as 01. The list entry follows as a
        // 32-bit number, low byte first, one below the value: 10000 gives 0F 27 00 00 (9999). Both
        // 0 and 10001 give FFFFFFFF and read back as 0.
        EXPECT_EQ(bytes(keyAt(17), 8), (Bytes{0x02, 0x00, 0x01, 0x00, c.stored[0], c.stored[1], c.stored[2], c.stored[3]}));
        run(getOneKeyFromCommData);
        EXPECT_EQ(key(17).CallList, c.read);
        EXPECT_EQ(key(17).CallAttr, 2);
    }
    putBytes(keyAt(0) + 2, {0x02, 0x06, 0x05, 0x00, 0x00, 0x80});  // attribute and kind past their lists; a top byte of 80h
    run(getOneKeyFromCommData);
    // None of the three out-of-range bytes reaches the data set; each field reads 0.
    EXPECT_EQ(key(0).CallAttr, 0);
    EXPECT_EQ(key(0).CallKind, 0);
    EXPECT_EQ(key(0).CallList, 0);
}

TEST_F(OneKeyCodec, KeyContentFollowsItsMessageOrText)
{
    // Only message index 4 and text index 31 are in use. So only Content_ID 5 with kind 4, and 32
    // with kind 6, name existing entries. The stored byte is the ID less one: 5 gives 04, 32 gives
    // 1F, and 200 with kind 2 gives C7.
    data->preparedSms()[4].Valid = 1;
    keys().S_Content[31].Valid = 1;
    keys().S_Content[31].Content.assign(u"last");
    const struct {
        const char* what;
        int callKind, content;
        std::uint8_t stored;
        int read;
    } cases[] = {
        {"a message in use", 4, 5, 0x04, 5},
        {"a message not in use", 4, 6, 0xFF, 0},
        {"a message past the list", 4, 101, 0xFF, 0},
        {"a text in use", 6, 32, 0x1F, 32},
        {"a text not in use", 6, 1, 0xFF, 0},
        {"another call kind", 2, 200, 0xC7, 200},  // read back: kept
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the whole key so that fields from the previous case do not carry over.
        key(5) = {};
        key(5).CallKind = static_cast<std::int16_t>(c.callKind);
        key(5).Content_ID = static_cast<std::int16_t>(c.content);
        run(setCommDataByOneKey);
        EXPECT_EQ(image.at(keyAt(5) + 8), c.stored);
        EXPECT_EQ(key(5).Content_ID, c.content);  // the data set keeps its value
        run(getOneKeyFromCommData);
        EXPECT_EQ(key(5).Content_ID, c.read);
    }
}

TEST_F(OneKeyCodec, TextsAndMarks)
{
    keys().S_Content[0] = {1, 1, {}};
    keys().S_Content[0].Content.assign(u"Need help");
    keys().S_Content[9] = {0, 10, {}};
    keys().S_Content[9].Content.assign(u"not sent");
    keys().S_Content[30].Valid = 1;  // in use, empty
    run(setCommDataByOneKey);
    EXPECT_EQ(bytes(area::OneTouchTexts.address(0), 10), (Bytes{'N', 'e', 'e', 'd', ' ', 'h', 'e', 'l', 'p', 0}));
    EXPECT_EQ(bytes(area::OneTouchTexts.address(9), 32), Bytes(32, 0));
    // Text 0 sets bit 0 of byte 0, and text 30 sets bit 6 of byte 3 (30 = 3×8+6). Text 9 has Valid
    // 0, so its bit stays clear and its 32 text bytes are 0.
    EXPECT_EQ(bytes(area::OneTouchTextInUse.address, 4), (Bytes{0x01, 0x00, 0x00, 0x40}));
    for (std::uint32_t a : {0x25C0000u, 0x25C0850u, 0x25C0B00u})
        EXPECT_TRUE(marked(a)) << std::hex << a;
    EXPECT_FALSE(marked(0x25C0860));

    run(getOneKeyFromCommData);
    EXPECT_EQ(keys().S_Content[0].Content.text(), u"Need help");
    // Text 9 was written as not in use with zero bytes, so the decode gives Valid 0 and an empty
    // text.
    EXPECT_EQ(keys().S_Content[9].Valid, 0);
    EXPECT_EQ(keys().S_Content[9].Content.text(), u"");
    // Flagged in use but empty: free, its text left as it was.
    keys().S_Content[30].Content.assign(u"before");
    run(getOneKeyFromCommData);
    EXPECT_EQ(keys().S_Content[30].Valid, 0);
    EXPECT_EQ(keys().S_Content[30].Content.text(), u"before");
}

class AlarmCodec : public test::CodecFixture {
protected:
    AlarmData& alarm() { return data->Globe.Alarm; }
};

TEST_F(AlarmCodec, SettingsAndCallTarget)
{
    AlarmData& a = alarm();
    a.AnaKind = 1;
    a.Tone_ID = 3;
    a.AnaChan = 0x1234;
    a.DigiChan = 3999;
    a.DigiAlarmRevEn = 1;
    a.CallTarget.Call_Type = 2;
    a.CallTarget.Name.assign(u"Team");
    a.CallTarget.City.assign(u"Berlin");
    a.CallTarget.Code = 51234;
    a.CallTarget.Ring = 0x1F;
    a.AlarmSms.assign(u"help");
    run(setCommDataByAlarm);
    // AnaKind sits at byte 0 and Tone_ID at byte 2. AnaChan 0x1234 is stored as 34 12 at byte 6.
    // DigiChan 3999 (0F9Fh) is stored as 9F 0F at byte 14.
    EXPECT_EQ(bytes(area::AlarmSettings.address, 16),
              (Bytes{1, 0, 3, 0, 0, 0, 0x34, 0x12, 0, 0, 0, 0, 0, 0, 0x9F, 0x0F}));
    EXPECT_EQ(image.at(area::AlarmSettings.address + 0x15), 1);
    const std::uint32_t t = area::AlarmTarget.address;
    EXPECT_EQ(image.at(t), 2);
    EXPECT_EQ(bytes(t + 1, 5), (Bytes{'T', 'e', 'a', 'm', 0}));
    EXPECT_EQ(bytes(t + 0x13, 7), (Bytes{'B', 'e', 'r', 'l', 'i', 'n', 0}));
    // The ID is written as eight decimal digits, two to a byte, high digit first: 51234 gives 00
    // 05 12 34. Ring 0x1F is stored as 0F, keeping its low four bits, and it reads back as 0x0F.
    EXPECT_EQ(bytes(t + 0x23, 5), (Bytes{0x00, 0x05, 0x12, 0x34, 0x0F}));
    EXPECT_TRUE(marked(0x24C1410));
    EXPECT_TRUE(marked(0x24C1460));

    // Prov is given a text the image does not hold. The empty read below then shows that the
    // decode replaces it.
    a.CallTarget.Prov.assign(u"gone");
    run(getAlarmFromCommData);
    EXPECT_EQ(a.AnaChan, 0x1234);
    EXPECT_EQ(a.DigiChan, 3999);
    EXPECT_EQ(a.CallTarget.Code, 51234);
    EXPECT_EQ(a.CallTarget.Ring, 0x0F);
    EXPECT_EQ(a.CallTarget.Name.text(), u"Team");
    EXPECT_EQ(a.CallTarget.City.text(), u"Berlin");
    // A fresh record: the texts and the target's other fields are empty.
    EXPECT_EQ(a.AlarmSms.text(), u"");
    EXPECT_EQ(a.CallTarget.Prov.text(), u"");
}

TEST_F(AlarmCodec, ValuesThatDoNotFit)
{
    const struct {
        const char* what;
        void (*set)(AlarmData&);
    } cases[] = {
        {"a byte of 256", [](AlarmData& a) { a.Cycle = 256; }},
        {"a negative channel", [](AlarmData& a) { a.AnaChan = -1; }},
        {"a target ID of nine digits", [](AlarmData& a) { a.CallTarget.Code = 100000000; }},
        {"a negative target ID", [](AlarmData& a) { a.CallTarget.Code = -5; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the alarm so each case has exactly one field that does not fit.
        alarm() = {};
        c.set(alarm());
        auto ctx = encodeContext();
        EXPECT_THROW(setCommDataByAlarm(ctx), CodecError);
    }

    // Target ID bytes that are not decimal digits: an error that shows the
    // settings; the alarm stays as it was.
    alarm() = {};
    alarm().AnaKind = 4;
    // The second ID byte, 0A, has a low digit of 10, which is not a decimal digit.
    putBytes(area::AlarmTarget.address + 0x23, {0x00, 0x0A, 0x00, 0x00});
    auto ctx = decodeContext();
    EXPECT_THROW(getAlarmFromCommData(ctx), CodecError);
    EXPECT_EQ(alarm().AnaKind, 4);
    EXPECT_EQ(describeDecodePosition(image, ctx.position), u"---\r\n24C1400\r\n" + dumpCommDataHex(image, 0x24C1400, 32));
}

} // namespace
} // namespace qm
