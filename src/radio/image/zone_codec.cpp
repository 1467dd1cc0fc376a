#include "radio/image/zone_codec.h"

#include "codeplug/image_text.h"
#include "codeplug/unique_names.h"
#include "radio/image/radio_areas.h"

#include <algorithm>
#include <limits>

namespace qm {

namespace {

constexpr int MemberSlots = 256;

bool channelInUse(const DataSet& d, int index)
{
    return index >= 0 && index < ChannelCount && d.Channels[index].Valid == 1;
}

// Member count as far as it can be trusted: 0..250.
int memberCount(const ZoneData& z) { return std::clamp<int>(z.CHs, 0, ZoneData::MaxMembers); }

int firstMemberInUse(const DataSet& d, const ZoneData& z)
{
    for (int k = 0; k < memberCount(z); ++k)
        if (channelInUse(d, z.CH_Index[k]))
            return z.CH_Index[k];
    return -1;
}

// The zone index that replaces a current zone not in use: the last zone in
// use, or the old value when none is.
void followZoneInUse(const DataSet& d, std::int16_t& workZone)
{
    if (workZone >= 0 && workZone < ZoneCount && d.Zones[workZone].Valid == 1)
        return;
    for (int i = 0; i < ZoneCount; ++i)
        if (d.Zones[i].Valid == 1)
            workZone = static_cast<std::int16_t>(i);
}

// A zone's A or B channel read from its slot word: the member in that slot,
// or, for a word not below the member count, the word itself as a channel
// index; 0 for a word that names no channel.
std::int16_t currentChannel(const ZoneData& z, std::uint16_t word)
{
    int w = word;
    if (w < memberCount(z))
        w = z.CH_Index[w];
    return static_cast<std::int16_t>(w >= FirstNonChannel || w < 0 ? 0 : w);
}

} // namespace

void fixZoneValid(EncodeContext& ctx)
{
    DataSet& d = ctx.data;
    for (ZoneData& z : d.Zones) {
        if (z.Valid <= 0 || z.CHs <= 0) {
            z.Valid = 0;
            continue;
        }
        bool aInUse = channelInUse(d, z.CurWorkCH);
        bool bInUse = channelInUse(d, z.CurWorkCH_Sub);
        if (!aInUse || !bInUse) {
            // An unused A or B channel moves to the first member in use; a
            // zone without one is left out.
            int repair = firstMemberInUse(d, z);
            if (repair < 0) {
                z.Valid = 0;
                continue;
            }
            if (!aInUse)
                z.CurWorkCH = static_cast<std::int16_t>(repair);
            if (!bInUse)
                z.CurWorkCH_Sub = static_cast<std::int16_t>(repair);
        }
        z.Valid = 1;
    }
    followZoneInUse(d, d.Globe.Option.Work_Zone1);
    followZoneInUse(d, d.Globe.Option.Work_Zone2);
}

void setCommDataByZone(EncodeContext& ctx)
{
    RadioImage& image = ctx.image;
    // A zone not in use repeats the slots of the last zone in use before it.
    std::uint16_t aSlot = 0, bSlot = 0;
    for (int i = 0; i < ZoneCount; ++i) {
        ZoneData& z = ctx.data.Zones[i];
        if (z.CHs == 0)
            z.Valid = 0;
        if (z.Valid > 0 && z.CHs > ZoneData::MaxMembers)
            throw CodecError("more zone members than a zone holds");
        image.orBit(area::ZoneInUse.address, i, z.Valid > 0);
        image.orBit(area::ZoneHidden.address, i, z.ZoneHide > 0);
        if (z.Valid > 0) {
            z.ZoneName.assign(z.ZoneName.text());
            std::uint32_t name = area::ZoneNames.address(i);
            setStrToCommData(image.all(), name, z.ZoneName.text(), 16, ctx.codePage);
            image.put(name + 16, 0);
            std::uint32_t members = area::ZoneMembers.address(i);
            aSlot = bSlot = 0;
            for (int k = 0; k < MemberSlots; ++k) {
                if (k >= z.CHs) {
                    image.putWord(members + 2 * k, NoChannelMember);
                    continue;
                }
                std::int16_t member = z.CH_Index[k];
                if (member < 0)
                    throw CodecError("negative zone member");
                image.putWord(members + 2 * k, static_cast<std::uint16_t>(member));
                if (member == z.CurWorkCH)
                    aSlot = static_cast<std::uint16_t>(k);
                if (member == z.CurWorkCH_Sub)
                    bSlot = static_cast<std::uint16_t>(k);
            }
            ctx.marker.markArea(BlockArea::Zones, name, area::ZoneNames.size);
            ctx.marker.markArea(BlockArea::Zones, members, area::ZoneMembers.size);
        }
        image.putWord(area::ZoneAPositions.address + 2 * i, aSlot);
        image.putWord(area::ZoneBPositions.address + 2 * i, bSlot);
    }
    for (const auto& s : {area::ZoneInUse, area::ZoneHidden, area::ZoneAPositions, area::ZoneBPositions})
        ctx.marker.markArea(BlockArea::Zones, s.address, s.length);
}

void getZoneFromCommData(DecodeContext& ctx)
{
    const RadioImage& image = ctx.image;
    DecodePosition& at = ctx.position;
    // The names of the zones decoded so far, for naming nameless ones.
    NameIndex names(ctx.data, LtZones);
    for (int i = 0; i < ZoneCount; ++i) {
        ZoneData& z = ctx.data.Zones[i];
        std::uint32_t members = area::ZoneMembers.address(i);
        std::uint32_t aWord = area::ZoneAPositions.address + 2 * i;
        std::uint32_t bWord = area::ZoneBPositions.address + 2 * i;
        at.index = i;
        at.subIndex = 0;
        at.stretches = {{{members, 2}, {aWord, 2}, {bWord, 2}}};
        at.stretchCount = 3;

        z.Valid = image.bit(area::ZoneInUse.address, i) ? 1 : 0;
        z.ZoneHide = image.bit(area::ZoneHidden.address, i) ? 1 : 0;
        if (z.Valid == 1) {
            z.ZoneName.assignWithNul(getStrFromCommData(image.all(), area::ZoneNames.address(i), 17, ctx.codePage));
            z.CHs = 0;
            for (int j = 0; j < ZoneData::MaxMembers; ++j) {
                at.subIndex = j;
                at.stretches[0].address = members + 2 * j;
                std::uint16_t w = image.word(members + 2 * j);
                if (w >= FirstNonChannel)
                    break;
                z.CH_Index[z.CHs++] = static_cast<std::int16_t>(w);
            }
            if (z.CHs >= 1) {
                std::u16string name = z.ZoneName.text();
                z.ZoneName.assign(name.empty() ? names.defaultName(i, ctx.ansiCodePage) : name);
            } else {
                z.Valid = 0;
            }
        }
        if (z.Valid > 0)
            names.assign(i, z.ZoneName.text());
        else
            names.release(i);
        z.CurWorkCH = currentChannel(z, image.word(aWord));
        z.CurWorkCH_Sub = currentChannel(z, image.word(bWord));
    }
}

void fitZones(FitContext& ctx)
{
    for (ZoneData& z : ctx.data.Zones) {
        if (z.Valid <= 0)
            continue;
        fitInto(z.CHs, std::numeric_limits<double>::lowest(), ZoneData::MaxMembers);
        for (int k = 0; k < z.CHs; ++k)
            fitInto(z.CH_Index[k], 0, std::numeric_limits<double>::max());
    }
}

} // namespace qm
