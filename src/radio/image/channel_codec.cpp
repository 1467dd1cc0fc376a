/*
 * Moves channels between the data set and the radio image through channelRecord, one layout of the
 * 64-byte record and its two extension bytes. The writer, the reader and the fitter all use it.
 * The encoder places each used channel in the slot given by its ID, sets its in-use bit and marks
 * the record and the extension. The decoder clears the list, then reads each slot whose in-use bit
 * is set, and each VFO slot. It keeps the program's VFO names and gives default names to channels
 * the radio stored without one. The fitter runs the layout over used channels only.
 */
#include "radio/image/channel_codec.h"

#include "codeplug/defaults.h"
#include "codeplug/unique_names.h"
#include "platform/number_text.h"
#include "radio/image/production_file.h"
#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

#include <string>

namespace qm {

namespace {

// The channel's DMR mode is not stored: it follows from the simplex switch
// and the TDMA setting (a TDMA of 3 leaves it as it was).
void deriveDmrMode(ChannelData& ch)
{
    // Example: TDMA 0 gives mode 0 for a simplex channel and 1 otherwise; TDMA 1 gives 2, and TDMA
    // 2 gives 3.
    switch (ch.TDMA) {
    case 0:
        ch.DmrMode = ch.simplex == 1 ? 0 : 1;
        break;
    case 1:
        ch.DmrMode = 2;
        break;
    case 2:
        ch.DmrMode = 3;
        break;
    default:
        break;
    }
}

// The 64-byte channel record and its two extension bytes.
template <class IO>
bool channelRecord(IO& io, ChannelData& ch)
{
    io.note(u"Init tempCHData");
    // A frequency that does not read stops the layout before any other field;
    // getChannelFromCommData then leaves the caller's channel untouched.
    if (!io.frequency(0, ch.RX_Fre))
        return false;
    io.note(u"tempCHData.RX_Fre OK");
    if (!io.frequency(4, ch.Offset_Fre))
        return false;
    io.note(u"tempCHData.Offset_Fre OK");
    // Each entry is a start bit, a width and a field, packed from the low bit up: byte 8 holds
    // four 2-bit fields.
    io.bits(8, {{0, 2, ch.Type}, {2, 2, ch.Power}, {4, 2, ch.WN}, {6, 2, ch.Dup}});
    io.note(u"tempCHData Byte8 OK");
    io.bits(9, {{0, 2, ch.Dec_Type}, {2, 2, ch.Enc_Type}, {4, 1, ch.Invert}, {5, 1, ch.OVIE}, {6, 1, ch.OacsuSet},
                {7, 1, ch.TalkAround}});
    io.note(u"tempCHData Byte9 OK");
    io.byte(10, ch.Enc_CTCSS);
    io.note(u"tempCHData.Enc_CTCSS OK");
    io.byte(11, ch.Dec_CTCSS);
    io.note(u"tempCHData.Dec_CTCSS OK");
    io.word(12, ch.Enc_DCS);
    io.note(u"tempCHData.Enc_DCS OK");
    io.word(14, ch.Dec_DCS);
    io.note(u"tempCHData.Dec_DCS OK");
    io.word(16, ch.Define_CTCSS);
    io.note(u"tempCHData.Define_CTCSS OK");
    io.oneBased(18, 15, ch.R2ToneDecGroup);
    io.note(u"tempCHData.R2ToneDecGroup OK");
    io.contactRef(20, ch.Call_ID, ch.PendingContactRef);
    io.note(u"tempCHData.Call_ID_Index OK");
    io.byte(24, ch.Own_ID);
    io.note(u"tempCHData.Own_ID OK");
    io.bits(25, {{0, 4, ch.Ptt_ID}, {4, 4, ch.SQLCON}});
    io.note(u"tempCHData.Ptt_ID,SQLCON OK");
    io.bits(26, {{0, 4, ch.RepLock}, {4, 4, ch.RPGA}});
    io.note(u"tempCHData.RepLock,RPGA OK");
    io.byte(27, ch.ScanList);
    io.note(u"tempCHData.ScanList OK");
    io.listIndex(28, 255, 249, ch.GroupID);
    io.note(u"tempCHData.GroupID OK");
    io.byte(29, ch.RPGRCODE_2T);
    io.note(u"tempCHData.RPGRCODE_2T OK");
    io.byte(30, ch.RPGRCODE_5T);
    io.note(u"tempCHData.RPGRCODE_5T OK");
    io.byte(31, ch.DTMFCode);
    io.note(u"tempCHData.DTMFCode OK");
    io.byte(32, ch.CC);
    io.note(u"tempCHData.CC OK");
    io.bits(33, {{0, 1, ch.Slot}, {1, 1, ch.Response}, {2, 2, ch.TDMA}, {4, 1, ch.TRUNK}, {5, 1, ch.BS_Mode},
                 {6, 1, ch.EMG_Kind}, {7, 1, ch.Alone}});
    io.note(u"tempCHData Byte33 OK");
    io.byte(34, ch.EMG_Key);
    io.note(u"tempCHData.EMG_Key OK");
    io.text(35, 16, 16, ch.Name);
    io.note(u"tempCHData.Name OK");
    // The 16-byte name fills bytes 35..50, and byte 51 after it is always zero.
    io.zeros(51, 1);
    io.bits(52, {{0, 1, ch.link_measure}, {1, 1, ch.simplex}, {2, 1, ch.roam_forbid}, {3, 1, ch.RxOnly},
                 {4, 1, ch.AutoScan}, {5, 1, ch.Reserved2}});
    // Only a reader derives the mode, and only here, after the TDMA bits at byte 33 and the
    // simplex bit at byte 52 have both been read.
    if constexpr (IO::reading)
        deriveDmrMode(ch);
    io.readMasked(53, 3, ch.AprsUpKind);
    io.readMasked(54, 3, ch.AprsUpDate);
    io.flag(55, ch.DigiAprsUpDate);
    io.lowBits(56, 7, ch.DigiAprsUpNum);
    io.signedByte(57, ch.Offset_Fre_Ex);
    io.byte(58, ch.DigiEncrypt);
    io.bits(59, {{0, 1, ch.MultiKey}, {1, 1, ch.RandomKey}, {2, 1, ch.SMSfor}, {3, 1, ch.AnaAprsMute},
                 {4, 1, ch.TalkAliasEn}, {5, 1, ch.EncryptType}});
    io.byte(60, ch.AnaAprsFreq);
    io.byte(61, ch.ARC4Key);
    // These two bytes sit in the extension area, at address + ChannelExtension; the encoder marks
    // 64 bytes there.
    io.byte(area::ChannelExtension, ch.R5toneBot);
    io.byte(area::ChannelExtension + 1, ch.R5toneEot);
    return true;
}

} // namespace

void setChannelToCommData(RadioImage& image, const ChannelData& ch, std::uint32_t address, int codePage)
{
    // The layout takes the channel by non-const reference, so a copy keeps the caller's const
    // channel unchanged.
    ChannelData copy = ch;
    RecordWriter writer(image, address, codePage);
    channelRecord(writer, copy);
}

bool getChannelFromCommData(const DecodeContext& ctx, ChannelData& ch, std::uint32_t address)
{
    // Reading into a copy of ch keeps the fields that the record lacks, and on failure ch is left
    // unchanged.
    ChannelData read = ch;
    RecordReader reader(ctx, address);
    if (!channelRecord(reader, read))
        return false;
    ch = read;
    return true;
}

void setCommDataByChannel(EncodeContext& ctx)
{
    // The whole in-use table is marked even when no channel is used; orBit only sets bits, so this
    // loop never clears a slot's bit.
    ctx.marker.markArea(BlockArea::Channels, area::ChannelInUse.address, area::ChannelInUse.length);
    for (const ChannelData& ch : ctx.data.Channels) {
        if (ch.Valid <= 0)
            continue;
        // The slot comes from the record's number, not its place in the list.
        int slot = ch.ID - 1;
        // ID 0 or an ID above ChannelCount has no slot.
        if (slot < 0 || slot >= ChannelCount)
            throw CodecError("channel number outside the channel slots");
        std::uint32_t address = area::Channels.address(slot);
        ctx.image.orBit(area::ChannelInUse.address, slot, true);
        setChannelToCommData(ctx.image, ch, address, ctx.codePage);
        // The image is written even when the area's flag blocks marking; only the marks and the
        // summary are skipped.
        if (!ctx.marker.checkBlockWrite(BlockArea::Channels))
            continue;
        ctx.marker.markWriteUnits(address, 64);
        // The whole 64 bytes of the extension area go to the radio, zeros
        // after the two written.
        ctx.marker.markWriteUnits(address + area::ChannelExtension, 64);
        // The production window summarizes every channel marked.
        if (ctx.summary)
            ctx.summary->addChannel(ch, 0, -1);
    }
}

void getFreFromCommData(DecodeContext& ctx)
{
    auto& channels = ctx.data.Channels;
    // The line is built only when a comm log exists, so the text work is skipped otherwise.
    auto log = [&](auto makeLine) {
        if (ctx.commLog)
            ctx.commLog->addLog(makeLine());
    };
    clearCH(channels);
    ctx.log(u"ClearCH OK");
    // The names of the channels stored so far, for naming nameless ones.
    NameIndex names(ctx.data, LtChannels);
    for (int i = 0; i < ChannelCount; ++i) {
        std::uint32_t address = area::Channels.address(i);
        ctx.position.at(i, address, 64);
        log([&] { return u"Get ChannelDadas" + decimalText(i) + u"," + decimalText(i / 8) + u"," + decimalText(i % 8); });
        ChannelData ch = channels[i];
        ch.ID = static_cast<std::int16_t>(i + 1);
        log([&] { return u"tempCHData.ID " + decimalText(ch.ID); });
        // Slots from ChannelRows on are VFOs: they are read whatever their in-use bit says.
        bool isVfo = i >= ChannelRows;
        ch.Valid = isVfo || ctx.image.bit(area::ChannelInUse.address, i) ? 1 : 0;
        log([&] { return u"tempCHData.Valid" + decimalText(ch.Valid); });
        if (ch.Valid == 0)
            continue;
        ctx.log(u"Start GetFreFromCommData Detail");
        // When the read fails, the slot keeps its cleared entry and its name is not added to the
        // index.
        if (!getChannelFromCommData(ctx, ch, address))
            continue;
        ctx.log(u"Return tempCHData");
        ctx.log(u"GetFreFromCommData Detail OK");
        if (isVfo) {
            // The VFO names are the program's, not the radio's.
            ch.Name = channels[i].Name;
            ctx.log(u"VFO Name");
        } else {
            std::u16string name = ch.Name.text();
            log([&] { return u"Valid tempCHData.Name," + name; });
            // A nameless channel gets a default name for slot i, chosen against the names stored
            // so far.
            if (name.empty())
                name = names.defaultName(i, ctx.ansiCodePage);
            ch.Name.assign(name);
            log([&] { return u"Valid tempCHData.Name OK," + name; });
        }
        channels[i] = ch;
        // The index is updated after each stored channel, so later nameless channels are named
        // against it too.
        names.assign(i, ch.Name.text());
        log([&] { return u"ChannelDadas:" + decimalText(i) + u" OK"; });
    }
}

void fitChannels(FitContext& ctx)
{
    RecordFitter fitter(ctx.ansiCodePage);
    for (ChannelData& ch : ctx.data.Channels) {
        // Unused channels are left as they are; only used ones are fitted.
        if (ch.Valid > 0)
            channelRecord(fitter, ch);
    }
}

} // namespace qm
