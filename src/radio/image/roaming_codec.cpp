/*
 * Encodes, decodes and fits the roaming channel and roaming zone tables. roamChannel and roamZone
 * each lay out a record once and run with a RecordWriter, RecordReader or RecordFitter, so all
 * three directions share one set of offsets; only the zone member list has an overload per
 * direction. setRoamingTables clears each in-use bitmap and writes the records whose Valid is
 * positive. getRoamingTables sets Valid from the bitmap bit and reads only the records marked in
 * use. fitRoamingTables runs the same layouts through a fitter.
 */
#include "radio/image/roaming_codec.h"

#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

#include <algorithm>

namespace qm {

namespace {

// Fills every member slot after the last member when a zone is written.
constexpr std::uint8_t NoRoamMember = 0xFF;
// A member byte at or above this ends the member list.
constexpr int FirstNonRoamChannel = RoamChannelCount;

// Record offsets: frequencies at 0 and 4, single bytes at 8 and 9, the name at 10, and one zero
// byte at 26.
template <class IO>
void roamChannel(IO& io, Wander_CHData& c)
{
    // A reader keeps a frequency whose bytes are not BCD digits.
    io.frequency(0, c.RX_Freq);
    io.frequency(4, c.TX_Freq);
    io.byte(8, c.CC);
    io.byte(9, c.Slot);
    io.text(10, 16, 16, c.WCName);
    io.zeros(26, 1);
}

// The zone's members, one byte each, FFh after the last.
void members(RecordWriter& io, RomaZoneData& z)
{
    // Slots below RomaCH_Count take the indices and the rest take FFh; with a count of 3, slots 0
    // to 2 hold indices and every later slot is FFh.
    auto out = io.bytes(0, RomaZoneData::MaxMembers);
    for (int m = 0; m < RomaZoneData::MaxMembers; ++m)
        out[m] = m < z.RomaCH_Count ? toByte(z.RomaCH_Index[m]) : NoRoamMember;
}

void members(RecordReader& io, RomaZoneData& z)
{
    auto in = io.bytes(0, RomaZoneData::MaxMembers);
    int count = 0;
    // The count is the number of bytes before the first one at or above RoamChannelCount, capped
    // at MaxMembers; the bytes 5, 7, FFh give a count of 2.
    while (count < RomaZoneData::MaxMembers && in[count] < FirstNonRoamChannel) {
        z.RomaCH_Index[count] = in[count];
        ++count;
    }
    z.RomaCH_Count = static_cast<std::int16_t>(count);
}

void members(RecordFitter&, RomaZoneData& z)
{
    // The loop is bounded by MaxMembers as well as by the count, so an oversized count cannot
    // index past the array.
    for (int m = 0; m < std::min<int>(z.RomaCH_Count, RomaZoneData::MaxMembers); ++m)
        fitInto(z.RomaCH_Index[m], 0, 255);
}

template <class IO>
void roamZone(IO& io, RomaZoneData& z)
{
    // Members at offset 0 (MaxMembers bytes), the name at 64, and a zero byte at 80.
    members(io, z);
    io.text(64, 16, 16, z.Name);
    io.zeros(80, 1);
}

// Clears the bitmap, then writes the records in use with their bits.
template <class Record, std::size_t N>
void setRecords(EncodeContext& ctx, std::array<Record, N>& records, const area::RecordList& list,
                const area::Stretch& inUse, void (*record)(RecordWriter&, Record&))
{
    // The bitmap is zeroed first because orBit below only sets bits, so records not in use end
    // with a clear bit.
    auto bitmap = ctx.image.bytes(inUse.address, inUse.length);
    std::fill(bitmap.begin(), bitmap.end(), 0);
    // The block-write decision is taken once for the whole list.
    const bool marks = ctx.marker.checkBlockWrite(BlockArea::Options);
    for (std::size_t i = 0; i < N; ++i) {
        if (records[i].Valid <= 0)
            continue;
        const int k = static_cast<int>(i);
        ctx.image.orBit(inUse.address, k, true);
        RecordWriter writer(ctx, list.address(k));
        record(writer, records[i]);
        if (marks)
            ctx.marker.markWriteUnits(list.address(k), list.size);
    }
}

} // namespace

void setRoamingTables(EncodeContext& ctx)
{
    setRecords(ctx, ctx.data.RoamChannels, area::RoamChannels, area::RoamChannelInUse, roamChannel<RecordWriter>);
    setRecords(ctx, ctx.data.RoamZones, area::RoamZones, area::RoamZoneInUse, roamZone<RecordWriter>);
}

void getRoamingTables(DecodeContext& ctx)
{
    for (int k = 0; k < RoamChannelCount; ++k) {
        Wander_CHData& c = ctx.data.RoamChannels[k];
        // When the bit is clear, only Valid changes and the rest of the record keeps its earlier
        // contents.
        c.Valid = ctx.image.bit(area::RoamChannelInUse.address, k) ? 1 : 0;
        if (c.Valid == 0)
            continue;
        RecordReader reader(ctx, area::RoamChannels.address(k));
        roamChannel(reader, c);
    }
    for (int z = 0; z < RoamZoneCount; ++z) {
        RomaZoneData& zone = ctx.data.RoamZones[z];
        // Every zone gets its 1-based ID, including the zones not in use.
        zone.ID = static_cast<std::int16_t>(z + 1);
        zone.Valid = ctx.image.bit(area::RoamZoneInUse.address, z) ? 1 : 0;
        if (zone.Valid == 0)
            continue;
        RecordReader reader(ctx, area::RoamZones.address(z));
        roamZone(reader, zone);
    }
}

void fitRoamingTables(FitContext& ctx)
{
    RecordFitter fitter(ctx.ansiCodePage);
    for (Wander_CHData& c : ctx.data.RoamChannels) {
        if (c.Valid > 0)
            roamChannel(fitter, c);
    }
    for (RomaZoneData& z : ctx.data.RoamZones) {
        if (z.Valid > 0)
            roamZone(fitter, z);
    }
}

} // namespace qm
