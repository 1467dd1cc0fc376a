/*
 * Encodes and decodes receive group lists. Each list has an in-use bit, and each list in use has a
 * record of 4-byte member slots followed by the name at offset 256. The encoder fills the slots
 * past the member count with FFFFFFFFh. The decoder stops at the first slot that is not a contact
 * number below ContactCount, so the member count is rebuilt from the slots.
 */
#include "radio/image/group_list_codec.h"

#include "codeplug/image_text.h"
#include "radio/image/radio_areas.h"

namespace qm {

namespace {

constexpr std::uint32_t NameAt = 256;
constexpr std::uint32_t GroupNameBytes = 16;
// The name's bytes that a decoder error message shows.
constexpr std::uint32_t NameDumpBytes = 20;
constexpr std::uint32_t NoContactMember = 0xFFFFFFFF;

} // namespace

void setCommDataByGCall(EncodeContext& ctx)
{
    RadioImage& image = ctx.image;
    const bool marks = ctx.marker.checkBlockWrite(BlockArea::GroupLists);
    for (int i = 0; i < GroupListCount; ++i) {
        GCallData& g = ctx.data.GroupLists[i];
        // This runs before the in-use bit is taken, because it may change Valid and G_Count.
        checkGCallCount(g);
        image.orBit(area::GroupListInUse.address, i, g.Valid > 0);
        if (g.Valid <= 0)
            continue;
        std::uint32_t address = area::GroupLists.address(i);
        for (int k = 0; k < GCallData::MaxMembers; ++k)
            image.putLong(address + 4 * k, k < g.G_Count ? static_cast<std::uint32_t>(g.ContactID[k]) : NoContactMember);
        // Assigning the text back stores the cleaned name in the data set before it is encoded.
        g.G_Name.assign(g.G_Name.text());
        setStrToCommData(image.all(), address + NameAt, g.G_Name.text(), GroupNameBytes, ctx.codePage);
        // 256 plus 16 is 272, so the zero byte follows the 16 name bytes.
        image.put(address + NameAt + GroupNameBytes, 0);
        if (marks)
            ctx.marker.markWriteUnits(address, area::GroupListWritten);
    }
    if (marks)
        ctx.marker.markWriteUnits(area::GroupListInUse.address, area::GroupListInUse.length);
}

void getGCallFromCommData(DecodeContext& ctx)
{
    const RadioImage& image = ctx.image;
    DecodePosition& at = ctx.position;
    for (int i = 0; i < GroupListCount; ++i) {
        GCallData& g = ctx.data.GroupLists[i];
        std::uint32_t address = area::GroupLists.address(i);
        at.index = i;
        at.subIndex = 0;
        at.breakBeforeAddress = true;
        // The error message shows one member slot and 20 name bytes; the slot address is moved to
        // each member as it is read.
        at.stretches = {{{address, 4}, {address + NameAt, NameDumpBytes}}};
        at.stretchCount = 2;
        g.Valid = image.bit(area::GroupListInUse.address, i) ? 1 : 0;
        if (g.Valid == 0)
            continue;
        // The count restarts at 0 and grows only for members read, so members left over from
        // earlier data are not counted.
        g.G_Count = 0;
        for (int k = 0; k < GCallData::MaxMembers; ++k) {
            at.subIndex = k;
            at.stretches[0].address = address + 4 * k;
            std::uint32_t member = image.longAt(address + 4 * k);
            // Any value of ContactCount or more ends the list, and this includes the FFFFFFFFh
            // filler the encoder writes.
            if (member >= ContactCount)
                break;
            g.ContactID[g.G_Count++] = static_cast<std::int32_t>(member);
        }
        g.G_Name.assignWithNul(getStrFromCommData(image.all(), address + NameAt, GroupNameBytes, ctx.codePage));
    }
}

} // namespace qm
