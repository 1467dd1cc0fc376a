// The options codec: the main and extension settings areas (their value
// encodings, flag bytes, masks and replacements), the option texts, the
// marks, erased memory, and what stops the encode or the decode.

#include "codec_fixture.h"

#include "radio/image/option_codec.h"
#include "radio/image/radio_areas.h"
#include "radio/image/whole_image.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The constructor sets the preamble time to 0, which the encode stores as 2 at extension byte 6Eh.
// A value of 254 stops the encode, as PreWaveTimeStoredTwoAbove shows.
class OptionCodec : public test::CodecFixture {
protected:
    OptionCodec() { ex().PreWaveTime() = 0; }
    OptionData& o() { return data->Globe.Option; }
    OptionDataEx& ex() { return data->OptionEx; }
    // These helpers take offsets from the start of the main or extension settings area, so the
    // tests can name bytes by offset.
    std::uint8_t main(std::uint32_t offset) const { return image.at(area::MainSettings.address + offset); }
    std::uint8_t extension(std::uint32_t offset) const { return image.at(area::ExtensionSettings.address + offset); }
    Bytes mainBytes(std::uint32_t offset, std::uint32_t n) const { return bytes(area::MainSettings.address + offset, n); }
    void putMain(std::uint32_t offset, std::initializer_list<std::uint8_t> v) { putBytes(area::MainSettings.address + offset, v); }
    void putExtension(std::uint32_t offset, std::initializer_list<std::uint8_t> v)
    {
        putBytes(area::ExtensionSettings.address + offset, v);
    }
    // encode() and decode() run the whole options codec on the fixture's data set and image.
    void encode() { run(setCommDataByOption); }
    void decode() { run(getOptionFromCommData); }
};

// The two flag fields are spread over bytes BBh–BEh and C2h. A read keeps LockFlags & 3Dh and
// DisplayFlags with bit 1 cleared. For example, lock 42h reads 0, lock FFh reads 3Dh, and display
// 53h reads 51h.
TEST_F(OptionCodec, FlagBytes)
{
    const struct {
        std::uint8_t lockFlags, displayFlags;
        Bytes sentBB_BE;  // 0xBB, 0xBC, 0xBD, 0xBE
        std::uint8_t sentC2;
        std::uint8_t readLock, readDisplay;
    } cases[] = {
        {0xFF, 0x00, {0x00, 0, 0x01, 0x1B}, 0, 0x3D, 0x00},
        {0x00, 0x53, {0x05, 0, 0x00, 0x00}, 1, 0x00, 0x51},
        {0x42, 0x02, {0x00, 0, 0x00, 0x00}, 0, 0x00, 0x00},  // CallSignRedDis, WorkCharDisColour, SmsFormat are not kept
        {0x09, 0xF1, {0x0F, 0, 0x00, 0x11}, 1, 0x09, 0xF1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.lockFlags) << " " << int(c.displayFlags));
        o().LockFlags = c.lockFlags;
        o().DisplayFlags = c.displayFlags;
        encode();
        EXPECT_EQ(mainBytes(0xBB, 4), c.sentBB_BE);
        EXPECT_EQ(main(0xC2), c.sentC2);
        EXPECT_EQ(o().LockFlags, c.lockFlags);  // the data set keeps its value
        decode();
        EXPECT_EQ(o().LockFlags, c.readLock);
        EXPECT_EQ(o().DisplayFlags, c.readDisplay);
    }
}

TEST_F(OptionCodec, ReplacementsMasksAndIndexes)
{
    const struct {
        const char* field;
        std::uint32_t offset;
        std::function<void(DataSet&, int)> set;
        std::function<int(const DataSet&)> get;
        int value, sent, read;
    } cases[] = {
        {"FM_En", 0x21, [](DataSet& d, int v) { d.Globe.Option.FM_En = static_cast<std::int16_t>(v); },
         [](const DataSet& d) { return int(d.Globe.Option.FM_En); }, 1, 0, 0},
        {"MaxVol", 0x3B, [](DataSet& d, int v) { d.Globe.Option.MaxVol = static_cast<std::int16_t>(v); },
         [](const DataSet& d) { return int(d.Globe.Option.MaxVol); }, 18, 0x12, 2},
        {"LastCallDis", 0x4D, [](DataSet& d, int v) { d.Globe.Option.LastCallDis = static_cast<std::uint8_t>(v); },
         [](const DataSet& d) { return int(d.Globe.Option.LastCallDis); }, 5, 5, 1},
        {"MsgRing", 0x29, [](DataSet& d, int v) { d.Globe.Option.MsgRing = static_cast<std::int16_t>(v); },
         [](const DataSet& d) { return int(d.Globe.Option.MsgRing); }, 3, 1, 1},
        {"StartChUse", 0xD7, [](DataSet& d, int v) { d.OptionEx.StartChUse = static_cast<std::uint8_t>(v); },
         [](const DataSet& d) { return int(d.OptionEx.StartChUse); }, 2, 0, 0},
        {"UhfAutoRep off", 0x68, [](DataSet& d, int v) { d.Globe.Option.UhfAutoRep = static_cast<std::uint8_t>(v); },
         [](const DataSet& d) { return int(d.Globe.Option.UhfAutoRep); }, 0, 0xFF, 0},
        {"UhfAutoRep 1", 0x68, [](DataSet& d, int v) { d.Globe.Option.UhfAutoRep = static_cast<std::uint8_t>(v); },
         [](const DataSet& d) { return int(d.Globe.Option.UhfAutoRep); }, 1, 0x00, 1},
        {"PriZoneB 250", 0x70, [](DataSet& d, int v) { d.Globe.Option.PriZoneB = static_cast<std::uint8_t>(v); },
         [](const DataSet& d) { return int(d.Globe.Option.PriZoneB); }, 250, 0xF9, 250},
        {"PriZoneB 251", 0x70, [](DataSet& d, int v) { d.Globe.Option.PriZoneB = static_cast<std::uint8_t>(v); },
         [](const DataSet& d) { return int(d.Globe.Option.PriZoneB); }, 251, 0xFA, 0},
        {"StartCurChan1 251", 0xDA, [](DataSet& d, int v) { d.OptionEx.StartCurChan1 = static_cast<std::uint8_t>(v); },
         [](const DataSet& d) { return int(d.OptionEx.StartCurChan1); }, 251, 0xFF, 0},
        {"Speed", 0x23, [](DataSet& d, int v) { d.Globe.DTMF.Speed = static_cast<std::int16_t>(v); },
         [](const DataSet& d) { return int(d.Globe.DTMF.Speed); }, 7, 7, 7},
        {"StandbyBackPic", 0xC1, [](DataSet& d, int v) { d.OptionEx.StandbyBackPic() = static_cast<std::uint8_t>(v); },
         [](const DataSet& d) { return int(d.OptionEx.StandbyBackPic()); }, 1, 1, 1},
    };
    // The cases share one data set without a reset. Each case sets, encodes, checks and decodes
    // only its own field, so later cases see only that field change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        c.set(*data, c.value);
        encode();
        // Indexes are stored one below their value. PriZoneB 250 is stored as F9 and reads 250,
        // while 251 is stored as FA, is past the list and reads 0. UhfAutoRep 0 becomes FF and 1
        // becomes 00.
        EXPECT_EQ(main(c.offset), c.sent);
        EXPECT_EQ(c.get(*data), c.value);
        decode();
        EXPECT_EQ(c.get(*data), c.read);
    }
    // A 1 the radio holds for FM_En reads as 1.
    putMain(0x21, {1});
    decode();
    EXPECT_EQ(o().FM_En, 1);
}

TEST_F(OptionCodec, FrequenciesAndToneTips)
{
    o().VfoScanFreq0 = 146.52f;
    o().VfoScanFreq3 = 438.5f;
    ex().AutoRepFreq2 = 0;
    data->ToneTips.S[0] = {1000, 100};
    data->ToneTips.O[4] = {65535, 655350};
    data->ToneTips.E[1] = {440, 105};  // 10.5 units: to the even 10
    // 11.5 units rounds to the even 12, which shows as the 0C at 94h and the 120 read back.
    data->ToneTips.E[2] = {440, 115};
    encode();
    // Frequencies are counts of 10 Hz. 146.52 MHz is 14652000, which is 00DF9260h, stored low byte
    // first.
    EXPECT_EQ(mainBytes(0x58, 4), (Bytes{0x60, 0x92, 0xDF, 0x00}));
    EXPECT_EQ(mainBytes(0x64, 4), (Bytes{0x10, 0x19, 0x9D, 0x02}));
    EXPECT_EQ(mainBytes(0xCC, 4), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(mainBytes(0x72, 2), (Bytes{0xE8, 0x03}));
    // Durations are stored in tens, so a Time of 100 becomes 0A 00.
    EXPECT_EQ(mainBytes(0x7C, 2), (Bytes{0x0A, 0x00}));
    EXPECT_EQ(mainBytes(0xA2, 2), (Bytes{0xFF, 0xFF}));
    EXPECT_EQ(mainBytes(0xAC, 2), (Bytes{0xFF, 0xFF}));
    EXPECT_EQ(mainBytes(0x92, 4), (Bytes{0x0A, 0x00, 0x0C, 0x00}));

    putMain(0x5C, {0x00, 0x00, 0x00, 0x04});  // top byte above 3
    putMain(0x60, {0xFF, 0xFF, 0xFF, 0x03});  // the largest that reads
    decode();
    EXPECT_EQ(o().VfoScanFreq0, 146.52f);
    EXPECT_EQ(o().VfoScanFreq1, 0.0f);
    // 03FFFFFFh is 67108863 units, which is 671.08863 MHz. The 04000000h at 5Ch reads as 0 for
    // VfoScanFreq1.
    EXPECT_EQ(o().VfoScanFreq2, 671.08863f);
    EXPECT_EQ(o().VfoScanFreq3, 438.5f);
    EXPECT_EQ(data->ToneTips.S[0], (ToneTipEntry{1000, 100}));
    EXPECT_EQ(data->ToneTips.O[4], (ToneTipEntry{65535, 655350}));
    EXPECT_EQ(data->ToneTips.E[1].Time, 100);
    EXPECT_EQ(data->ToneTips.E[2].Time, 120);

    const struct {
        const char* what;
        std::function<void(DataSet&)> set;
    } tooLarge[] = {
        {"a negative frequency", [](DataSet& d) { d.Globe.Option.VfoScanFreq1 = -1; }},
        {"2^31 units", [](DataSet& d) { d.OptionEx.AutoRepFreq0 = 21474.83648; }},
        {"a tone above 16 bits", [](DataSet& d) { d.ToneTips.S[2].Freq = 65536; }},
        {"a duration above 16 bits", [](DataSet& d) { d.ToneTips.ToneTip5[0].Time = 655360; }},
        {"a negative duration", [](DataSet& d) { d.ToneTips.E[0].Time = -10; }},
    };
    for (const auto& c : tooLarge) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh data set, so only its one field is out of range.
        data = makeDataSet();
        c.set(*data);
        auto ctx = encodeContext();
        EXPECT_THROW(setCommDataByOption(ctx), CodecError);
    }
}

TEST_F(OptionCodec, AByteThatDoesNotFitStopsTheEncodeThere)
{
    o().Beep = 7;
    o().TOT = 256;
    o().ScanType = 9;
    auto ctx = encodeContext();
    // TOT 256 does not fit a byte, so the whole encode returns false. The options' error is the
    // only message shown.
    EXPECT_FALSE(setCommDataByAll(ctx));
    EXPECT_EQ(shown(), std::vector<std::u16string>{u"SetCommDataByOptionError"});
    EXPECT_EQ(main(0x00), 7);
    EXPECT_EQ(main(0x0E), 0);  // after the failing byte: not written
    // The bytes written before the failure stay in the image, but neither area is marked.
    EXPECT_FALSE(marked(area::MainSettings.address));
    EXPECT_FALSE(marked(area::AprsSettings.address));
}

TEST_F(OptionCodec, MarksAndTheBlockWriteDecision)
{
    data->RoamChannels[3].Valid = 1;
    data->RoamZones[1].Valid = 1;
    encode();
    for (std::uint32_t a : {0x2500000u, 0x25000E0u, 0x2500600u, 0x2500620u, 0x2501280u, 0x25012A0u, 0x2501400u,
                            0x25015F0u, 0x2504000u, 0x25043F0u, 0x2501000u, 0x25010F0u, 0x2501200u, 0x2501230u,
                            0x1042000u, 0x1042010u, 0x1042080u, 0x2501800u, 0x25018F0u, 0x1040060u, 0x1043080u,
                            0x10430F0u})
        EXPECT_TRUE(marked(a)) << std::hex << a;
    EXPECT_FALSE(marked(0x25000F0));
    EXPECT_FALSE(marked(0x1040000));  // roaming channel 0 is not in use

    // The production window open and the options box unticked: every byte
    // is written, nothing marked.
    plan.clear();
    image.clear();
    marking.productionWindowOpen = true;
    marking.flags[static_cast<int>(BlockArea::Options)] = 0;
    o().TOT = 5;
    data->Aprs.AprsTxText.assign(u"beacon");
    encode();
    EXPECT_TRUE(markedAddresses().empty());
    EXPECT_EQ(main(0x04), 5);
    EXPECT_EQ(image.at(area::AprsBeacon.address), 'b');
    // Roaming channel 3 in use sets bit 3, giving 08h, even with nothing marked.
    EXPECT_EQ(image.at(area::RoamChannelInUse.address), 0x08);
}

TEST_F(OptionCodec, ExtensionArea)
{
    ex().VhfAutoRepB() = 0;
    ex().UhfAutoRepB() = 250;
    // 145 MHz is 14500000 units, which is 00DD40A0h and appears low byte first at 24h.
    ex().setAutoRepFreqB(0, 145.0);
    ex().setAutoRepFreqB(2, 270.0);
    ex().SteTime() = 50;
    ex().PreWaveTime() = 0;
    ex().LowBandOption() = 3;
    data->TxAlias.ExTxTalkAliasName.assign(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0");
    data->TxAlias.SctRxTalkAliasDis = 1;
    encode();
    // Auto-repeater indexes are stored one below: 0 becomes FF and 250 becomes F9.
    EXPECT_EQ(extension(0x22), 0xFF);
    EXPECT_EQ(extension(0x23), 0xF9);
    EXPECT_EQ(bytes(area::ExtensionSettings.address + 0x24, 4), (Bytes{0xA0, 0x40, 0xDD, 0x00}));
    EXPECT_EQ(extension(0x6E), 2);
    EXPECT_EQ(extension(0x6F), 3);
    EXPECT_EQ(extension(0x1C), '0');  // 27 bytes of alias
    EXPECT_EQ(extension(0x1D), 0);
    EXPECT_EQ(extension(0x1E), 1);

    decode();
    EXPECT_EQ(ex().VhfAutoRepB(), 0);
    EXPECT_EQ(ex().UhfAutoRepB(), 250);
    EXPECT_EQ(ex().autoRepFreqB(0), 145.0);
    EXPECT_EQ(ex().autoRepFreqB(2), 270.0);  // UHF up to 481 MHz
    EXPECT_EQ(ex().PreWaveTime(), 0);
    EXPECT_EQ(data->TxAlias.ExTxTalkAliasName.text(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0");

    const struct {
        std::uint8_t stored;
        int read;
    } steTimes[] = {{0, 1}, {101, 100}, {0xFF, 100}, {50, 50}, {1, 1}};
    for (const auto& c : steTimes) {
        SCOPED_TRACE(int(c.stored));
        putExtension(0x36, {c.stored});
        decode();
        EXPECT_EQ(ex().SteTime(), c.read);
    }

    const struct {
        Bytes stored;
        double vhfRead, uhfRead;
    } frequencies[] = {
        {{0xA0, 0x40, 0xDD, 0x80}, 145.0, 145.0},  // the top bit ignored
        {{0xC0, 0xFC, 0x9B, 0x01}, 0.0, 270.0},    // 270 MHz: above the VHF limit
        {{0xFF, 0xFF, 0xFF, 0xFF}, 0.0, 0.0},
        {{0x63, 0x00, 0x00, 0x00}, 0.0, 0.0},      // below 0.001 MHz
        {{0x64, 0x00, 0x00, 0x00}, 0.001, 0.001},
    };
    for (const auto& c : frequencies) {
        SCOPED_TRACE(c.vhfRead);
        // The same four bytes go into slots 1 and 3, so one stored value is checked against both
        // the VHF and the UHF limit. The FFFFFFFF case still reads 0 after the top bit is dropped.
        std::copy(c.stored.begin(), c.stored.end(), image.bytes(area::ExtensionSettings.address + 0x28, 4).begin());
        std::copy(c.stored.begin(), c.stored.end(), image.bytes(area::ExtensionSettings.address + 0x30, 4).begin());
        decode();
        EXPECT_EQ(ex().autoRepFreqB(1), c.vhfRead);
        EXPECT_EQ(ex().autoRepFreqB(3), c.uhfRead);
    }

    data->TxAlias.ExTxTalkAliasName.assign(u"123456789012345678901234567890");
    encode();
    // Of 30 characters only the first 27 are kept: the 27th is '7', and the 0 stays at 1Dh.
    EXPECT_EQ(extension(0x1C), '7');
    EXPECT_EQ(extension(0x1D), 0);
}

TEST_F(OptionCodec, PreWaveTimeStoredTwoAbove)
{
    ex().PreWaveTime() = 254;
    auto ctx = encodeContext();
    EXPECT_FALSE(setCommDataByAll(ctx));
    EXPECT_EQ(shown(), std::vector<std::u16string>{u"SetCommDataByOptionError"});

    // A stored byte below 2 ends the read with the options' message.
    for (std::uint8_t stored : {0, 1}) {
        SCOPED_TRACE(int(stored));
        // The message list, the data set and the image are all reset, so each stored byte is the
        // only thing the decode can fail on.
        ui.messages.clear();
        data = makeDataSet();
        image.clear();
        putExtension(0x6E, {stored});
        auto dc = decodeContext();
        EXPECT_FALSE(getAllFromCommData(dc));
        // The error text is the options' prefix, then the position at 2500000 and a dump of 240
        // bytes from there.
        EXPECT_EQ(shown(), std::vector<std::u16string>{u"GetOptionFromCommData_Error:---\r\n2500000\r\n" +
                                                        dumpCommDataHex(image, 0x2500000, 240)});
    }
}

TEST_F(OptionCodec, OptionTexts)
{
    o().Start_Char.assign(u"HELLO");
    o().Start_Char2.assign(u"12345678901234");
    o().Password_Char.assign(u"9876");
    data->GpsExampleText.assign(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    encode();
    Bytes hello{'H', 'E', 'L', 'L', 'O'};
    hello.resize(16, 0);
    EXPECT_EQ(bytes(area::PowerOnTexts.address, 16), hello);
    // Start_Char2 begins at 10h. Its 14 characters end at 1Dh, leaving 1Eh and 1Fh zero.
    EXPECT_EQ(bytes(area::PowerOnTexts.address + 0x1C, 4), (Bytes{'3', '4', 0, 0}));
    EXPECT_EQ(bytes(area::PowerOnTexts.address + 0x20, 8), (Bytes{'9', '8', '7', '6', 0, 0, 0, 0}));
    EXPECT_EQ(image.at(area::GpsExample.address + 31), '5');
    EXPECT_EQ(image.at(area::GpsExample.address + 32), 0);

    decode();
    // The raw forms keep the field's full width: Start_Char is padded with spaces to 14, and
    // Password_Char keeps a 0 after its text. text() gives only the characters before the 0.
    EXPECT_EQ(o().Start_Char.raw(), std::u16string_view(u"HELLO         ", 14));
    EXPECT_EQ(o().Password_Char.raw(), std::u16string_view(u"9876\0   ", 8));
    EXPECT_EQ(o().Password_Char.text(), u"9876");
    EXPECT_EQ(data->GpsExampleText.text(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");

    // Sixteen bytes give the first 14 characters; a text ends at 0 or FF.
    std::fill_n(image.bytes(area::PowerOnTexts.address + 0x10, 16).begin(), 16, 'x');
    putBytes(area::PowerOnTexts.address, {0x41, 0xFF, 0x42});
    decode();
    EXPECT_EQ(o().Start_Char2.text(), std::u16string(14, u'x'));
    EXPECT_EQ(o().Start_Char.text(), u"A");

    // One byte a character in the system ANSI code page: a character with
    // two bytes there does not fit.
    o().Start_Char.assign(u"Caf\u00E9");
    auto ctx = encodeContext();
    // With the fixture's code page, é is stored as the single byte E9h at the fourth position.
    setCommDataByOption(ctx);
    EXPECT_EQ(image.at(area::PowerOnTexts.address + 3), 0xE9);
    ctx.ansiCodePage = 936;
    o().Start_Char.assign(u"\u4E2D");
    EXPECT_THROW(setCommDataByOption(ctx), CodecError);
}

TEST_F(OptionCodec, ThePasswordStaysOutOfTheLog)
{
    o().Password_Char.assign(u"S3cr3t!");
    encode();
    // Logging is switched on only for the decode, so only the decoder's lines are checked for the
    // password.
    logging = true;
    decode();
    for (const auto& line : log.lines())
        EXPECT_EQ(line.find(u"S3cr3t"), std::u16string::npos);
}

TEST_F(OptionCodec, ErasedMemory)
{
    // Every byte of the four areas, over each area's full length, is set to FF, as in erased
    // memory.
    for (const auto& s : {area::MainSettings, area::ExtensionSettings, area::PowerOnTexts, area::GpsExample})
        std::fill_n(image.bytes(s.address, s.length).begin(), s.length, 0xFF);
    // Some fields keep FF as it is, such as Beep and TOT at 255. Others fall back to set values:
    // MaxVol 15, LockFlags 3Dh, SteTime 100, and PreWaveTime 253, which is FF less two.
    decode();
    const OptionData& m = o();
    const struct {
        const char* field;
        int value, erased;
    } cases[] = {
        {"Beep", m.Beep, 255},
        {"TOT", m.TOT, 255},
        {"P2_L", m.P2_L, 255},
        {"FM_En", m.FM_En, 255},
        {"Boot_Sound", m.Boot_Sound, 1},
        {"MaxVol", m.MaxVol, 15},
        {"LastCallDis", m.LastCallDis, 3},
        {"EarMaxVol", m.EarMaxVol, 15},
        {"MsgRing", m.MsgRing, 1},
        {"UhfAutoRep", m.UhfAutoRep, 0},
        {"PriZoneA", m.PriZoneA, 0},
        {"LockFlags", m.LockFlags, 0x3D},
        {"DisplayFlags", m.DisplayFlags, 0xF1},
        {"StartCurChan2", ex().StartCurChan2, 0},
        {"BookOwnId", ex().BookOwnId, 1},
        {"WanderEffectWait", m.WanderEffectWait, 255},
        {"UhfAutoRepB", ex().UhfAutoRepB(), 0},
        {"SteTime", ex().SteTime(), 100},
        {"PreWaveTime", ex().PreWaveTime(), 253},
        {"S(0).Freq", data->ToneTips.S[0].Freq, 65535},
        {"ToneTip5(4).Time", data->ToneTips.ToneTip5[4].Time, 655350},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value, c.erased) << c.field;
    // FFFFFFFF has a top byte above 3, so each frequency reads 0. Texts made of FF end at once and
    // read empty.
    EXPECT_EQ(m.VfoScanFreq0, 0.0f);
    EXPECT_EQ(ex().AutoRepFreq3, 0.0);
    EXPECT_EQ(ex().autoRepFreqB(3), 0.0);
    EXPECT_EQ(m.Start_Char.text(), u"");
    EXPECT_EQ(data->TxAlias.ExTxTalkAliasName.text(), u"");
}

} // namespace
} // namespace qm
