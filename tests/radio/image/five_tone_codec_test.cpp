// The 5-tone block: tone digits two a byte or one a byte, the repeat tone,
// the tone length's replacement, the names, the in-use bitmap and its
// marks, digit counts that do not fit, and the decoder's error message.

#include "codec_fixture.h"

#include "radio/image/five_tone_codec.h"
#include "radio/image/radio_areas.h"
#include "radio/image/whole_image.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

class FiveToneCodec : public test::CodecFixture {
protected:
    Tone5Data& tones() { return data->Globe.Tone5; }
    Tone5EncodeEntry& info(int n) { return tones().Info[n - 1]; }
    Tone5DecodeEntry& code(int n) { return tones().InfoCode[n - 1]; }
    static std::uint32_t infoAt(int n) { return area::FiveToneEncode.address(n - 1); }
    static std::uint32_t codeAt(int n) { return area::FiveToneDecode.address(n - 1); }
};

TEST_F(FiveToneCodec, EncodeEntryTones)
{
    const struct {
        int count;
        std::u16string tones;
        Bytes stored;  // from +4
        std::u16string read;
    } cases[] = {
        {5, u"12345", {0x12, 0x34, 0x5E, 0}, u"12345"},
        {4, u"12", {0x12, 0xEE, 0}, u"12EE"},         // the repeat tone to the count
        {3, u"ABCDEF", {0xAB, 0xCE, 0}, u"ABC"},      // cut to the count, then E for the odd count
        {0, u"99", {0}, u""},
        {40, std::u16string(40, u'7'), Bytes(20, 0x77), std::u16string(40, u'7')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        image.clear();
        info(1) = {};
        info(1).Valid = 1;
        info(1).ToneLong = 50;
        info(1).ToneCount = static_cast<std::uint8_t>(c.count);
        info(1).Tones.assign(c.tones);
        run(setCommDataBy5Tone);
        EXPECT_EQ(bytes(infoAt(1) + 4, static_cast<std::uint32_t>(c.stored.size())), c.stored);
        info(1).Tones.assign(u"kept?");
        run(get5ToneFromCommData);
        EXPECT_EQ(info(1).Tones.text(), c.read);
        EXPECT_EQ(info(1).ToneCount, c.count);
    }
}

TEST_F(FiveToneCodec, DecodeEntryTonesAndOwnDecodeTones)
{
    code(1).ToneCount = 3;
    code(1).Tones.assign(u"9A");
    tones().UncodeToneCount = 4;
    tones().UncodeTones.assign(u"123");
    run(setCommDataBy5Tone);
    EXPECT_EQ(bytes(codeAt(1) + 2, 5), (Bytes{3, 0x09, 0x0A, 0x0E, 0}));
    EXPECT_EQ(bytes(area::FiveToneSettings.address + 3, 9), (Bytes{4, 0, 1, 2, 3, 0, 0, 0, 0}));
    run(get5ToneFromCommData);
    EXPECT_EQ(code(1).Tones.text(), u"9AE");
    EXPECT_EQ(tones().UncodeTones.text(), u"1230");

    // FF in a decode entry's first three bytes reads as 0; a byte of 16 and up
    // reads as its two digits, cut to the count.
    putBytes(codeAt(2), {0xFF, 0xFF, 2, 0x1F, 0x03});
    run(get5ToneFromCommData);
    EXPECT_EQ(code(2).CodeType, 0);
    EXPECT_EQ(code(2).UncodeAck, 0);
    EXPECT_EQ(code(2).Tones.text(), u"1F");
}

TEST_F(FiveToneCodec, ToneLengthOutsideItsRangeIsSeventy)
{
    const struct {
        int stored;
        int sent;
        int read;
    } cases[] = {{25, 70, 70}, {30, 30, 30}, {100, 100, 100}, {101, 70, 70}, {0, 70, 70}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        info(2).Valid = 1;
        info(2).ToneLong = static_cast<std::uint8_t>(c.stored);
        tones().InfoStart.ToneLong = static_cast<std::uint8_t>(c.stored);
        run(setCommDataBy5Tone);
        EXPECT_EQ(image.at(infoAt(2) + 3), c.sent);
        EXPECT_EQ(image.at(area::FiveToneStart + 3), c.sent);
        EXPECT_EQ(info(2).ToneLong, c.stored);  // the data set keeps its value
    }
    image.put(infoAt(2) + 3, 120);
    run(get5ToneFromCommData);
    EXPECT_EQ(info(2).ToneLong, 70);
}

TEST_F(FiveToneCodec, Names)
{
    // An encode entry's name is its field's first seven characters, the
    // fill characters too; a decode entry's is the trimmed name padded with
    // blanks, or zeros when empty.
    info(1).Valid = 1;
    info(1).ToneShow.assign(u"AB");
    code(1).ToneShow.assign(u"Pager");
    code(2).ToneShow.assign(u"");
    run(setCommDataBy5Tone);
    EXPECT_EQ(bytes(infoAt(1) + 24, 8), (Bytes{'A', 'B', ' ', ' ', ' ', ' ', ' ', 0}));
    EXPECT_EQ(bytes(codeAt(1) + 16, 8), (Bytes{'P', 'a', 'g', 'e', 'r', ' ', ' ', 0}));
    EXPECT_EQ(bytes(codeAt(2) + 16, 8), Bytes(8, 0));

    putBytes(infoAt(1) + 24, {'C', 'a', 'l', 'l', 0xFF});
    putBytes(codeAt(2) + 16, {'1', '2', '3', '4', '5', '6', '7'});
    run(get5ToneFromCommData);
    EXPECT_EQ(info(1).ToneShow.raw(), std::u16string_view(u"Call\0   ", 8));  // a NUL where it stopped early
    EXPECT_EQ(code(1).ToneShow.text(), u"Pager");
    EXPECT_EQ(code(2).ToneShow.text(), u"1234567");
    EXPECT_EQ(code(3).ToneShow.raw().substr(0, 2), std::u16string_view(u"\0 ", 2));  // an empty name: one NUL
}

TEST_F(FiveToneCodec, FreeEntriesAndMarks)
{
    info(1).Valid = 1;
    info(100).Valid = 1;
    info(2).Valid = 0;
    info(2).Tones.assign(u"123");
    info(2).ToneShow.assign(u"Free");
    run(setCommDataBy5Tone);
    EXPECT_EQ(bytes(area::FiveToneEncodeInUse.address, 13), (Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x08}));
    EXPECT_EQ(bytes(infoAt(2), 32), Bytes(32, 0));
    EXPECT_TRUE(marked(infoAt(1)));
    EXPECT_TRUE(marked(infoAt(100) + 16));
    EXPECT_FALSE(marked(infoAt(2)));
    for (std::uint32_t a : {0x24C0C80u, 0x24C0D00u, 0x24C0EF0u, 0x24C1000u, 0x24C1010u, 0x24C1020u, 0x24C1070u})
        EXPECT_TRUE(marked(a)) << std::hex << a;

    // A free entry read back keeps its tones and name.
    run(get5ToneFromCommData);
    EXPECT_EQ(info(2).Valid, 0);
    EXPECT_EQ(info(2).Tones.text(), u"123");
    EXPECT_EQ(info(2).ToneShow.text(), u"Free");
    EXPECT_EQ(info(100).Valid, 1);

    // With the production window open and the 5-tone box unticked the bytes
    // are written but nothing is marked.
    plan.clear();
    marking.productionWindowOpen = true;
    marking.flags[static_cast<int>(BlockArea::FiveTone)] = 0;
    run(setCommDataBy5Tone);
    EXPECT_TRUE(markedAddresses().empty());
    EXPECT_EQ(image.at(area::FiveToneEncodeInUse.address), 1);
}

TEST_F(FiveToneCodec, UserTonesLittleEndian)
{
    tones().DefineTS[0] = 24000;
    tones().DefineTS[15] = 32767;
    run(setCommDataBy5Tone);
    EXPECT_EQ(bytes(area::FiveToneUserTones.address, 2), (Bytes{0xC0, 0x5D}));
    EXPECT_EQ(bytes(area::FiveToneUserTones.address + 30, 2), (Bytes{0xFF, 0x7F}));
    tones().DefineTS.fill(0);
    run(get5ToneFromCommData);
    EXPECT_EQ(tones().DefineTS[0], 24000);
    EXPECT_EQ(tones().DefineTS[15], 32767);
}

// Counts beyond an entry's digits: the encoder refuses them instead of
// writing into the next entry; the decoder reads the digits the entry holds.
TEST_F(FiveToneCodec, DigitCountsBeyondTheirField)
{
    const struct {
        const char* what;
        void (*set)(Tone5Data&);
    } tooMany[] = {
        {"encode entry", [](Tone5Data& t) { t.Info[0].Valid = 1, t.Info[0].ToneCount = 41; }},
        {"start code", [](Tone5Data& t) { t.InfoStart.ToneCount = 41; }},
        {"decode entry", [](Tone5Data& t) { t.InfoCode[0].ToneCount = 14; }},
        {"own decode tones", [](Tone5Data& t) { t.UncodeToneCount = 8, t.UncodeTones.assign(u"1234567"); }},
        {"a tone that is not a digit", [](Tone5Data& t) { t.InfoCode[0].ToneCount = 1, t.InfoCode[0].Tones.assign(u"G"); }},
        {"own decode tones two short", [](Tone5Data& t) { t.UncodeToneCount = 3, t.UncodeTones.assign(u"1"); }},
    };
    for (const auto& c : tooMany) {
        SCOPED_TRACE(c.what);
        data = makeDataSet();
        image.clear();
        ui.messages.clear();
        c.set(tones());
        auto ctx = encodeContext();
        EXPECT_FALSE(setCommDataByAll(ctx));
        EXPECT_EQ(shown(), std::vector<std::u16string>{u"SetCommDataBy5ToneError"});
        EXPECT_EQ(bytes(infoAt(2), 4), Bytes(4, 0));
        EXPECT_EQ(bytes(codeAt(2), 4), Bytes(4, 0));
    }

    data = makeDataSet();
    image.clear();
    info(1).Valid = 1;
    putBytes(area::FiveToneEncodeInUse.address, {0x03});
    putBytes(infoAt(1) + 2, {200});
    std::fill_n(image.bytes(infoAt(1) + 4, 20).begin(), 20, 0x12);
    putBytes(infoAt(2) + 2, {2, 70, 0x99});
    putBytes(codeAt(1) + 2, {200});
    std::fill_n(image.bytes(codeAt(1) + 3, 13).begin(), 13, 0x05);
    putBytes(area::FiveToneSettings.address + 3, {9, 0, 1, 2, 3, 4, 5, 6, 7});
    run(get5ToneFromCommData);
    std::u16string forty;
    for (int i = 0; i < 20; ++i)
        forty += u"12";
    EXPECT_EQ(info(1).ToneCount, 40);
    EXPECT_EQ(info(1).Tones.text(), forty);
    EXPECT_EQ(info(2).Tones.text(), u"99");
    EXPECT_EQ(code(1).ToneCount, 13);
    EXPECT_EQ(code(1).Tones.text(), std::u16string(13, u'5'));
    EXPECT_EQ(tones().UncodeToneCount, 7);
    EXPECT_EQ(tones().UncodeTones.text(), u"1234567");
}

TEST_F(FiveToneCodec, DecodeErrorShowsTheFiveAreas)
{
    putBytes(area::FiveToneUserTones.address + 6, {0x00, 0x80});  // user tone 3 above 32767
    tones().Beep = 9;
    auto ctx = decodeContext();
    EXPECT_THROW(get5ToneFromCommData(ctx), CodecError);
    EXPECT_EQ(data->Globe.Tone5.Beep, 9);  // untouched
    // The decode entries' area is labelled with its first address.
    auto area = [this](std::u16string_view label, std::uint32_t address, std::uint32_t length) {
        return std::u16string(label) + u"\r\n" + dumpCommDataHex(image, address, length);
    };
    EXPECT_EQ(describeDecodePosition(image, ctx.position),
              u"3---\r\n" + area(u"24C1020", 0x24C1020, 32) + u"\r\n" + area(u"24C1006", 0x24C1006, 2) + u"\r\n" +
                  area(u"24C1040", 0x24C1040, 64) + u"\r\n" + area(u"24C0D00", 0x24C0D60, 32) + u"\r\n" +
                  area(u"24C0060", 0x24C0060, 32));
}

} // namespace
} // namespace qm
