/*
 * Writes, reads and fits two fixed tables. Position zones each take a 32-byte slot through one
 * field layout shared by the writer, the reader and the fitter. Auto-repeater offsets are raw
 * 32-bit counts of 10 Hz units, put and read directly. Zone marks are always set; offset marks go
 * through their own block area.
 */
#include "radio/image/position_zone_codec.h"

#include "platform/number_text.h"
#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

#include <limits>

namespace qm {

namespace {

// Offsets in 10 Hz units that read as a frequency: 0.001 to 260 MHz.
constexpr std::uint32_t LowestOffset = 100;
// 100 units are 1 kHz (0.001 MHz) and 26,000,000 units are 260 MHz; a read value outside this span
// counts as empty.
constexpr std::uint32_t HighestOffset = 26'000'000;
constexpr double TenHzPerMHz = 100000;

template <class IO>
void positionZone(IO& io, ZoneBarsData& z)
{
    io.byte(0, z.BarKind);
    io.byte(1, z.BarItem);
    io.byte(2, z.LatiDegree);
    io.byte(3, z.LatiMinInt);
    io.byte(4, z.LatiMinMark);
    io.byte(5, z.LatiKind);
    io.byte(6, z.LongtiDegree);
    io.byte(7, z.LongtiMinInt);
    io.byte(8, z.LongtiMinMark);
    io.byte(9, z.LongtiKind);
    io.longWord(12, z.BarRange);
}

} // namespace

void setCommDataByZoneBars(EncodeContext& ctx)
{
    for (int i = 0; i < PositionZoneCount; ++i) {
        RecordWriter writer(ctx.image, area::PositionZones.address(i), ctx.codePage);
        positionZone(writer, ctx.data.PositionZones[i]);
    }
    ctx.marker.markWriteUnits(area::PositionZones.base, PositionZoneCount * area::PositionZones.size);
}

void getZoneBarsFromCommData(DecodeContext& ctx)
{
    for (int i = 0; i < PositionZoneCount; ++i) {
        std::uint32_t address = area::PositionZones.address(i);
        ctx.position.at(i, address, area::PositionZones.size);
        ctx.position.breakBeforeAddress = true;
        // Read into a copy and stored only at the end, so a record that throws leaves the stored
        // zone unchanged.
        ZoneBarsData read = ctx.data.PositionZones[i];
        RecordReader reader(ctx, address);
        positionZone(reader, read);
        ctx.data.PositionZones[i] = read;
    }
}

void setCommDataByAutoRepFreqs(EncodeContext& ctx)
{
    for (int i = 0; i < AutoRepFreqCount; ++i) {
        // Example: 0.6 MHz gives 60,000 units. A product that toInt32 gives no value for, or a
        // negative one, throws before anything is put for that entry.
        auto units = toInt32(ctx.data.AutoRepFreqs[i] * TenHzPerMHz);
        if (!units || *units < 0)
            throw CodecError("offset without a 32-bit count of 10 Hz units");
        ctx.image.putLong(area::AutoRepOffsets.address(i), static_cast<std::uint32_t>(*units));
    }
    ctx.marker.markArea(BlockArea::AutoRepOffsets, area::AutoRepOffsets.base,
                        AutoRepFreqCount * area::AutoRepOffsets.size);
}

void getAutoRepFreqsFromCommData(DecodeContext& ctx)
{
    for (int i = 0; i < AutoRepFreqCount; ++i) {
        std::uint32_t address = area::AutoRepOffsets.address(i);
        ctx.position.at(i, address, area::AutoRepOffsets.size);
        ctx.position.breakBeforeAddress = true;
        // Masking the top bit makes 0x80000064 read as 100 units, which is 0.001 MHz.
        std::uint32_t units = ctx.image.longAt(address) & 0x7FFFFFFF;
        bool empty = units < LowestOffset || units > HighestOffset;
        ctx.data.AutoRepFreqs[i] = empty ? 0.0 : units / TenHzPerMHz;
    }
}

void fitPositionZones(FitContext& ctx)
{
    RecordFitter fitter(ctx.ansiCodePage);
    for (ZoneBarsData& z : ctx.data.PositionZones)
        positionZone(fitter, z);
}

void fitAutoRepFreqs(FitContext& ctx)
{
    for (double& mhz : ctx.data.AutoRepFreqs)
        fitInto(mhz, 0, std::numeric_limits<std::int32_t>::max() / TenHzPerMHz);
}

} // namespace qm
