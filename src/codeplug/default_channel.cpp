#include "codeplug/default_channel.h"

#include "codeplug/list_type.h"
#include "codeplug/packed_form.h"
#include "codeplug/row_text.h"
#include "codeplug/unique_names.h"

#include "platform/file_io.h"

#include <fstream>

namespace qm {

void setDefaultChannelFields(ChannelData& ch)
{
    ch.Type = 1;
    ch.Power = 2;
    ch.WN = ch.Invert = ch.OVIE = ch.OacsuSet = ch.TalkAround = 0;
    ch.Dec_Type = ch.Dec_CTCSS = ch.Enc_Type = ch.Enc_CTCSS = 0;
    ch.Dec_DCS = ch.Enc_DCS = 17;
    ch.Define_CTCSS = 2511;
    ch.Call_ID = 0;
    ch.Own_ID = ch.Ptt_ID = ch.RepLock = ch.SQLCON = 0;
    ch.ScanList = 255;
    ch.GroupID = ch.RPGA = ch.RPGRCODE_2T = ch.RPGRCODE_5T = ch.DTMFCode = 0;
    ch.CC = 1;
    ch.Slot = ch.TDMA = ch.TRUNK = ch.BS_Mode = ch.EMG_Key = ch.Alone = ch.EMG_Kind = 0;
    ch.link_measure = ch.simplex = ch.AprsUpKind = ch.AprsUpDate = ch.DigiAprsUpDate = ch.DigiAprsUpNum = 0;
    ch.Offset_Fre_Ex = 0;
    ch.CurRoamZone = ch.Response = ch.roam_forbid = 0;
}

void initDefaultChannel(ChannelData& tmpl, const BandLimits& limits)
{
    tmpl.RX_Fre = limits.rxMid(0);
    tmpl.Dup = 0;
    tmpl.Offset_Fre = 0;
    tmpl.Name.assign(u"Channel 1");
    setDefaultChannelFields(tmpl);
    tmpl.Valid = 1;
}

void loadDefaultChannel(ProgramContext& ctx)
{
    auto bytes = readFileBytes(ctx.programFile(DefaultChannelFile));
    if (bytes && unpackRecord(*bytes, ctx.defaultChannel, ctx.ansiCodePage))
        return;
    initDefaultChannel(ctx.defaultChannel, ctx.band.Limits);
}

bool saveDefaultChannel(const ProgramContext& ctx)
{
    auto path = ctx.programFile(DefaultChannelFile);
    std::vector<std::uint8_t> bytes = packRecord(ctx.defaultChannel, ctx.ansiCodePage);
    // Bytes after the record in a longer file stay as they are.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out.is_open())
        out.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
    if (!out)
        return false;
    out.seekp(0);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return static_cast<bool>(out);
}

ChannelData getDefaultChannel(const ProgramContext& ctx, int number)
{
    ChannelData ch = ctx.defaultChannel;
    ch.ID = static_cast<std::int16_t>(number);
    ch.Valid = 0;
    ch.RX_Fre = ctx.band.Limits.rxMid(0);
    std::u16string name = getUniqueName(*ctx.working, LtChannels, number - 1, ctx.defaultChannel.Name.text(),
                                        16, ctx.ansiCodePage);
    ch.Name.assignWithNul(name);
    return ch;
}

void placeDefaultChannel(ProgramContext& ctx, int row, double rx, int dup, double offset)
{
    ChannelData& ch = ctx.working->Channels.at(static_cast<std::size_t>(row - 1));
    ch = ctx.defaultChannel;
    ch.ID = static_cast<std::int16_t>(row);
    ch.RX_Fre = rx;
    ch.Dup = static_cast<std::int16_t>(dup);
    ch.Offset_Fre = offset;
    ch.Name.assign(u"Channel " + rowNoText(LtChannels, row, 0));
    ch.Valid = 1;
}

} // namespace qm
