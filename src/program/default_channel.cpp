/*
 * Keeps the channel template in Default.ini and builds channels from it. loadDefaultChannel fills
 * ctx.defaultChannel, which the other functions copy from. getDefaultChannel returns a copy that
 * is not in use. placeDefaultChannel overwrites a working-set row in place.
 */
#include "program/default_channel.h"

#include "codeplug/list_type.h"
#include "codeplug/packed_form.h"
#include "codeplug/row_text.h"
#include "codeplug/unique_names.h"

#include "platform/file_io.h"
#include "program/settings.h"

#include <fstream>

namespace qm {

void loadDefaultChannel(ProgramContext& ctx)
{
    // Only the record: bytes after it stay unread.
    auto bytes = readFileRange(ctx.configFile(DefaultChannelFile), 0, packedSize<ChannelData>());
    // The built-in template depends on the band limits, so the band must be selected before this
    // runs.
    if (bytes && unpackRecord(*bytes, ctx.defaultChannel, ctx.ansiCodePage))
        return;
    initDefaultChannel(ctx.defaultChannel, ctx.band.Limits);
}

bool saveDefaultChannel(ProgramContext& ctx)
{
    auto path = ctx.configFile(DefaultChannelFile);
    std::vector<std::uint8_t> bytes = packRecord(ctx.defaultChannel, ctx.ansiCodePage);
    // Bytes after the record in a longer file stay as they are.
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    // Opening for reading and writing fails on a missing file, so only then is it created empty.
    if (!out.is_open())
        out.open(path, std::ios::binary | std::ios::out | std::ios::trunc);
    out.seekp(0);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    // The stream state after the flush covers failures to open, to write and to flush.
    return reportUnwritten(ctx, path, static_cast<bool>(out));
}

ChannelData getDefaultChannel(const ProgramContext& ctx, int number)
{
    ChannelData ch = ctx.defaultChannel;
    ch.ID = static_cast<std::int16_t>(number);
    ch.Valid = 0;
    ch.RX_Fre = ctx.band.Limits.rxMid(0);
    // The 1-based row number is passed as a 0-based index into the channel list.
    std::u16string name = getUniqueName(*ctx.working, LtChannels, number - 1, ctx.defaultChannel.Name.text(),
                                        16, ctx.ansiCodePage);
    ch.Name.assignWithNul(name);
    return ch;
}

void placeDefaultChannel(ProgramContext& ctx, int row, double rx, int dup, double offset)
{
    // at() throws std::out_of_range for a row outside the list; rows count from 1.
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
