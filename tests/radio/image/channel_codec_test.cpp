// The channel record byte by byte, the slot addressing, the in-use bitmap
// and marks, and the decode rules: VFOs always read, default names,
// erased records unused, the error message of an unreadable record.

#include "codec_fixture.h"

#include "radio/image/channel_codec.h"
#include "radio/image/radio_areas.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::CodecFixture;

TEST(ChannelSlots, Addresses)
{
    // Records are 64 bytes, 128 per 0x40000 bank starting at 0x800000. Slot 127 is 0x800000 + 127
    // * 64 = 0x801FC0, and slot 128 opens the next bank. Slot 3999 is record 31 of bank 31, at
    // 0xFC07C0, and VfoA and VfoB take the two records after it.
    const std::pair<int, std::uint32_t> cases[] = {
        {0, 0x800000}, {127, 0x801FC0}, {128, 0x840000}, {3999, 0xFC07C0}, {VfoA, 0xFC0800}, {VfoB, 0xFC0840}};
    for (auto [slot, address] : cases)
        EXPECT_EQ(area::Channels.address(slot), address) << slot;
}

class ChannelCodec : public CodecFixture {
protected:
    // Gives in-place access to a slot of the code plug, so tests edit what the encoder reads and
    // see what the decoder writes.
    ChannelData& channel(int i) { return data->Channels[i]; }

    // A channel in use at 438.5 MHz named "Ch", with no group list and no
    // 2-tone entry; each case sets the fields it looks at.
    ChannelData sample(int i)
    {
        ChannelData ch{};
        // ID is one-based: the encoder places a record in slot ID - 1.
        ch.ID = static_cast<std::int16_t>(i + 1);
        ch.Valid = 1;
        ch.RX_Fre = 438.5;
        ch.Name.assign(u"Ch");
        ch.GroupID = 0;
        ch.R2ToneDecGroup = 0;
        return ch;
    }

    // These run the whole-list encoder and decoder over the fixture's data set and image.
    void encode() { run(setCommDataByChannel); }
    void decode() { run(getFreFromCommData); }
};

TEST_F(ChannelCodec, FrequencyBcd)
{
    ChannelData ch = sample(0);
    ch.Offset_Fre = 0;
    // Frequencies are eight BCD digits in 10 Hz steps. 438.5 MHz is 43850000, stored as bytes 43
    // 85 00 00, and an offset of 0.6 MHz is 00060000.
    setChannelToCommData(image, ch, 0x800000, test::NameCodePage);
    EXPECT_EQ(bytes(0x800000, 8), (std::vector<std::uint8_t>{0x43, 0x85, 0, 0, 0, 0, 0, 0}));
    ch.RX_Fre = 145.0125;
    ch.Offset_Fre = 0.6;
    setChannelToCommData(image, ch, 0x800000, test::NameCodePage);
    EXPECT_EQ(bytes(0x800000, 8), (std::vector<std::uint8_t>{0x14, 0x50, 0x12, 0x50, 0x00, 0x06, 0x00, 0x00}));
}

// set edits a sample channel, offset and stored give a byte of the record and its expected value,
// and check runs on the decoded channel.
struct ByteCase {
    const char* what;
    void (*set)(ChannelData&);
    std::uint32_t offset;
    std::uint8_t stored;
    void (*check)(const ChannelData&);
};

TEST_F(ChannelCodec, FieldBytes)
{
    // Byte 8 packs Type in bits 0-1, Power in bits 2-3, WN in bit 4 and Dup in bits 6-7: 1 + 2*4 +
    // 16 + 2*64 = 0x99. Power 4 shifts to 0x10, which decodes as WN. R2ToneDecGroup and GroupID
    // are stored one lower, except that 0 is stored as 0 and 0xFF respectively. Offsets from
    // 0x2000 up address bytes that far past the record start.
    const ByteCase cases[] = {
        {"Type, Power, WN, Dup", [](ChannelData& c) { c.Type = 1, c.Power = 2, c.WN = 1, c.Dup = 2; }, 8, 0x99,
         [](const ChannelData& c) { EXPECT_EQ(c.Type + 10 * c.Power + 100 * c.WN + 1000 * c.Dup, 2121); }},
        {"Power 4 spills into WN", [](ChannelData& c) { c.Power = 4; }, 8, 0x10,
         [](const ChannelData& c) { EXPECT_EQ(c.Power, 0); EXPECT_EQ(c.WN, 1); }},
        {"byte 9", [](ChannelData& c) { c.Dec_Type = 3, c.Enc_Type = 1, c.Invert = 1, c.TalkAround = 1; }, 9, 0x97,
         [](const ChannelData& c) { EXPECT_EQ(c.Dec_Type, 3); EXPECT_EQ(c.Enc_Type, 1); EXPECT_EQ(c.TalkAround, 1); }},
        {"Enc_DCS low byte", [](ChannelData& c) { c.Enc_DCS = 0x1234; }, 12, 0x34,
         [](const ChannelData& c) { EXPECT_EQ(c.Enc_DCS, 0x1234); }},
        {"Define_CTCSS high byte", [](ChannelData& c) { c.Define_CTCSS = 0x0A01; }, 17, 0x0A,
         [](const ChannelData& c) { EXPECT_EQ(c.Define_CTCSS, 0x0A01); }},
        {"R2ToneDecGroup 0 reads as 1", [](ChannelData& c) { c.R2ToneDecGroup = 0; }, 18, 0,
         [](const ChannelData& c) { EXPECT_EQ(c.R2ToneDecGroup, 1); }},
        {"R2ToneDecGroup 1", [](ChannelData& c) { c.R2ToneDecGroup = 1; }, 18, 0,
         [](const ChannelData& c) { EXPECT_EQ(c.R2ToneDecGroup, 1); }},
        {"R2ToneDecGroup 16", [](ChannelData& c) { c.R2ToneDecGroup = 16; }, 18, 15,
         [](const ChannelData& c) { EXPECT_EQ(c.R2ToneDecGroup, 16); }},
        {"R2ToneDecGroup 17 reads as none", [](ChannelData& c) { c.R2ToneDecGroup = 17; }, 18, 16,
         [](const ChannelData& c) { EXPECT_EQ(c.R2ToneDecGroup, 0); }},
        {"contact 0x123456", [](ChannelData& c) { c.Call_ID = 0x123456; }, 22, 0x12,
         [](const ChannelData& c) { EXPECT_EQ(c.Call_ID, 0x123456); EXPECT_EQ(c.PendingContactRef, 0x123456); }},
        {"ptt id and squelch", [](ChannelData& c) { c.Ptt_ID = 3, c.SQLCON = 2; }, 25, 0x23,
         [](const ChannelData& c) { EXPECT_EQ(c.Ptt_ID, 3); EXPECT_EQ(c.SQLCON, 2); }},
        {"GroupID 0 is none", [](ChannelData& c) { c.GroupID = 0; }, 28, 0xFF,
         [](const ChannelData& c) { EXPECT_EQ(c.GroupID, 0); }},
        {"GroupID 250", [](ChannelData& c) { c.GroupID = 250; }, 28, 249,
         [](const ChannelData& c) { EXPECT_EQ(c.GroupID, 250); }},
        {"GroupID 252 reads as none", [](ChannelData& c) { c.GroupID = 252; }, 28, 251,
         [](const ChannelData& c) { EXPECT_EQ(c.GroupID, 0); }},
        {"byte 33", [](ChannelData& c) { c.Slot = 1, c.TDMA = 2, c.EMG_Kind = 1, c.Alone = 1; }, 33, 0xC9,
         [](const ChannelData& c) { EXPECT_EQ(c.Slot, 1); EXPECT_EQ(c.TDMA, 2); EXPECT_EQ(c.Alone, 1); }},
        {"name", [](ChannelData& c) { c.Name.assign(u"Rpt"); }, 35, 'R',
         [](const ChannelData& c) { EXPECT_EQ(c.Name.text(), u"Rpt"); }},
        {"byte 52", [](ChannelData& c) { c.simplex = 1, c.RxOnly = 1, c.Reserved2 = 1; }, 52, 0x2A,
         [](const ChannelData& c) { EXPECT_EQ(c.simplex, 1); EXPECT_EQ(c.RxOnly, 1); EXPECT_EQ(c.Reserved2, 1); }},
        {"AprsUpKind keeps two bits", [](ChannelData& c) { c.AprsUpKind = 6; }, 53, 6,
         [](const ChannelData& c) { EXPECT_EQ(c.AprsUpKind, 2); }},
        {"DigiAprsUpDate 2 is stored as 1", [](ChannelData& c) { c.DigiAprsUpDate = 2; }, 55, 1,
         [](const ChannelData& c) { EXPECT_EQ(c.DigiAprsUpDate, 1); }},
        {"DigiAprsUpNum keeps three bits", [](ChannelData& c) { c.DigiAprsUpNum = 9; }, 56, 1,
         [](const ChannelData& c) { EXPECT_EQ(c.DigiAprsUpNum, 1); }},
        {"Offset_Fre_Ex -1", [](ChannelData& c) { c.Offset_Fre_Ex = -1; }, 57, 0xFF,
         [](const ChannelData& c) { EXPECT_EQ(c.Offset_Fre_Ex, -1); }},
        {"byte 59", [](ChannelData& c) { c.MultiKey = 1, c.TalkAliasEn = 1, c.EncryptType = 1; }, 59, 0x31,
         [](const ChannelData& c) { EXPECT_EQ(c.TalkAliasEn, 1); EXPECT_EQ(c.EncryptType, 1); }},
        {"ARC4Key", [](ChannelData& c) { c.ARC4Key = 7; }, 61, 7, [](const ChannelData& c) { EXPECT_EQ(c.ARC4Key, 7); }},
        {"extension byte 0", [](ChannelData& c) { c.R5toneBot = 4; }, 0x2000, 4,
         [](const ChannelData& c) { EXPECT_EQ(c.R5toneBot, 4); }},
        {"extension byte 1", [](ChannelData& c) { c.R5toneEot = 5; }, 0x2001, 5,
         [](const ChannelData& c) { EXPECT_EQ(c.R5toneEot, 5); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The image and channel list are reset for each case, so only slot 0 carries data and the
        // byte checked belongs to this case.
        image.clear();
        ChannelData ch = sample(0);
        c.set(ch);
        data->Channels.fill(ChannelData{});
        channel(0) = ch;
        encode();
        EXPECT_EQ(image.at(0x800000 + c.offset), c.stored);
        // The decode overwrites channel 0 from the image, so check sees only what survived the
        // stored form.
        decode();
        c.check(channel(0));
    }
}

TEST_F(ChannelCodec, DmrModeFollowsSimplexAndTdma)
{
    // DmrMode is preset to 9 before each decode. The simplex/TDMA pairs 1/0, 0/0, 1/1 and 0/2 set
    // it to 0 through 3, while TDMA 3 leaves the 9 in place.
    const struct {
        int simplex, tdma, dmrModeBefore, dmrMode;
    } cases[] = {{1, 0, 9, 0}, {0, 0, 9, 1}, {1, 1, 9, 2}, {0, 2, 9, 3}, {0, 3, 9, 9}};
    for (const auto& c : cases) {
        ChannelData ch = sample(0);
        ch.simplex = static_cast<std::uint8_t>(c.simplex);
        ch.TDMA = static_cast<std::int16_t>(c.tdma);
        data->Channels.fill(ChannelData{});
        channel(0) = ch;
        encode();
        channel(0).DmrMode = static_cast<std::uint8_t>(c.dmrModeBefore);
        decode();
        EXPECT_EQ(channel(0).DmrMode, c.dmrMode) << c.simplex << "," << c.tdma;
    }
}

TEST_F(ChannelCodec, UnusedChannelsWriteAndMarkNothing)
{
    // Slot 5 is in use and slot 6 is not, though both hold data.
    channel(5) = sample(5);
    channel(6) = sample(6);
    channel(6).Valid = 0;
    encode();
    // Bit 5 of the first bitmap byte is 0x20, and slot 6's record stays zero.
    EXPECT_EQ(image.at(area::ChannelInUse.address), 0x20);
    EXPECT_EQ(image.at(area::Channels.address(6)), 0);
    // The expected marks are slot 5's four 16-byte units, the four units at the same offset past
    // 0x802000, and the bitmap's 512 bytes as 32 units, all in ascending address order.
    std::vector<std::uint32_t> expected;
    for (std::uint32_t a = 0x800000 + 5 * 64; a < 0x800000 + 6 * 64; a += 16)
        expected.push_back(a);
    for (std::uint32_t a = 0x802000 + 5 * 64; a < 0x802000 + 6 * 64; a += 16)
        expected.push_back(a);
    for (std::uint32_t a = area::ChannelInUse.address; a < area::ChannelInUse.address + 512; a += 16)
        expected.push_back(a);
    EXPECT_EQ(markedAddresses(), expected);
}

TEST_F(ChannelCodec, ARecordGoesToTheSlotOfItsNumber)
{
    channel(0) = sample(0);
    channel(0).ID = 300;
    channel(0).Name.assign(u"Moved");
    encode();
    // ID 300 sets bitmap bit 299, not bit 0 for the record's position in the list.
    EXPECT_TRUE(image.bit(area::ChannelInUse.address, 299));
    EXPECT_FALSE(image.bit(area::ChannelInUse.address, 0));
    decode();
    // The decode fills the list by slot, so index 0 reads as unused and index 299 holds the
    // record.
    EXPECT_EQ(channel(0).Valid, 0);
    EXPECT_EQ(channel(299).Valid, 1);
    EXPECT_EQ(channel(299).ID, 300);
    EXPECT_EQ(channel(299).Name.text(), u"Moved");
}

TEST_F(ChannelCodec, DecodeRules)
{
    for (int i : {0, 1, 2, 3})
        channel(i) = sample(i);
    // Indexes 1 and 3 carry empty names, and index 2 a distinct frequency that shows its fields
    // are kept.
    channel(1).Name.assign(u"");
    channel(3).Name.assign(u"");
    channel(2).RX_Fre = 446.0;
    encode();
    // Channel 3's record erased, bit still set.
    putBytes(area::Channels.address(2), {0xFF, 0xFF, 0xFF, 0xFF});
    channel(VfoA).Name.assign(u"VFO A");
    channel(VfoB).Name.assign(u"VFO B");
    putBytes(area::Channels.address(VfoA), {0x14, 0x50, 0, 0});
    channel(7).Valid = 1;  // not in the radio: cleared by the decode

    // Empty names decode to "Channel n", with index 3 getting "Channel 2" rather than its index.
    // VFO A reads 145.0 MHz from its BCD bytes 14 50 00 00, and both VFOs keep their names and
    // read as used.
    decode();
    EXPECT_EQ(channel(0).Name.text(), u"Ch");
    EXPECT_EQ(channel(1).Valid, 1);
    EXPECT_EQ(channel(1).Name.text(), u"Channel 1");
    EXPECT_EQ(channel(3).Name.text(), u"Channel 2");
    EXPECT_EQ(channel(2).Valid, 0);
    EXPECT_EQ(channel(2).RX_Fre, 446.0);  // an unused record keeps its fields
    EXPECT_EQ(channel(7).Valid, 0);
    // A cleared channel also drops its pending contact reference to -1.
    EXPECT_EQ(channel(7).PendingContactRef, -1);
    EXPECT_EQ(channel(VfoA).Valid, 1);
    EXPECT_DOUBLE_EQ(channel(VfoA).RX_Fre, 145.0);
    EXPECT_EQ(channel(VfoA).Name.text(), u"VFO A");
    EXPECT_EQ(channel(VfoB).Valid, 1);
    EXPECT_EQ(channel(VfoB).Name.text(), u"VFO B");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ChannelCodec, AContactOf7FAndAboveIsNone)
{
    channel(0) = sample(0);
    channel(0).Call_ID = -1;
    encode();
    // Call_ID -1 is stored as FF FF FF FF at offset 20. Its top byte, byte 23, is then 0x7F or
    // above, which decodes as no contact: Call_ID 0 and no pending reference.
    EXPECT_EQ(bytes(0x800000 + 20, 4), (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    decode();
    EXPECT_EQ(channel(0).Call_ID, 0);
    EXPECT_EQ(channel(0).PendingContactRef, -1);
}

TEST_F(ChannelCodec, ValuesThatDoNotFitAreErrors)
{
    // Each value is too big or negative for its field: 256 in one byte, Dup 4 in two bits,
    // R2ToneDecGroup 258 stored one lower, 1000 MHz needing nine digits as 100000000, and ID 4003
    // naming no slot.
    const std::pair<const char*, void (*)(ChannelData&)> cases[] = {
        {"Enc_CTCSS 256", [](ChannelData& c) { c.Enc_CTCSS = 256; }},
        {"negative CC", [](ChannelData& c) { c.CC = -1; }},
        {"Dup 4", [](ChannelData& c) { c.Dup = 4; }},
        {"R2ToneDecGroup 258", [](ChannelData& c) { c.R2ToneDecGroup = 258; }},
        {"negative DCS", [](ChannelData& c) { c.Dec_DCS = -5; }},
        {"frequency of 1000 MHz", [](ChannelData& c) { c.RX_Fre = 1000; }},
        {"negative offset", [](ChannelData& c) { c.Offset_Fre = -0.5; }},
        {"number outside the slots", [](ChannelData& c) { c.ID = 4003; }},
    };
    for (const auto& [what, set] : cases) {
        ChannelData ch = sample(0);
        set(ch);
        channel(0) = ch;
        auto ctx = encodeContext();
        EXPECT_THROW(setCommDataByChannel(ctx), CodecError) << what;
    }
}

TEST_F(ChannelCodec, AnUnreadableWordStopsTheDecodeWithItsPosition)
{
    channel(12) = sample(12);
    encode();
    // Writing 0x8000 at offset 14 of slot 12's record makes the decode fail there.
    image.putWord(area::Channels.address(12) + 14, 0x8000);
    auto ctx = decodeContext();
    EXPECT_THROW(getFreFromCommData(ctx), CodecError);
    // The position text gives the slot and the record address 0x800000 + 12 * 64 = 0x800300. After
    // CR LF come the record's bytes, starting with 438.5 MHz as 43 85 00 00.
    std::u16string where = describeDecodePosition(image, ctx.position);
    EXPECT_EQ(where.substr(0, where.find(u"\r\n")), u"12---800300");
    EXPECT_EQ(where.substr(where.find(u"\r\n") + 2, 11), u"43 85 00 00");
}

TEST_F(ChannelCodec, TheLogFollowsTheDecode)
{
    // This hands the decode context the fixture's CommLog, which it otherwise does not get.
    logging = true;
    channel(0) = sample(0);
    encode();
    decode();
    auto lines = log.lines();
    // A line counts only when it starts with the text followed directly by a colon, so longer
    // labels that share the prefix do not match.
    auto logged = [&](std::u16string_view text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::u16string& l) {
            return l.starts_with(text) && l.size() > text.size() && l[text.size()] == u':';
        });
    };
    ASSERT_GE(lines.size(), 3u);
    // Only the first two lines are checked by position; the rest may appear anywhere.
    EXPECT_TRUE(lines[0].starts_with(u"ClearCH OK:"));
    EXPECT_TRUE(lines[1].starts_with(u"Get ChannelDadas0,0,0:"));
    EXPECT_TRUE(logged(u"tempCHData Byte33 OK"));
    EXPECT_TRUE(logged(u"ChannelDadas:0 OK"));
    EXPECT_TRUE(logged(u"VFO Name"));
}

} // namespace
} // namespace qm
