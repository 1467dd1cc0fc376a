/*
 * Turns byte ranges into 16-byte unit numbers and hands each unit to a UnitMarks sink, which is
 * either the transfer plan or the production map. markArea and the encoders ask checkBlockWrite
 * first. That check lets every area through while the production window is closed; otherwise it
 * follows the area's flag.
 */
#include "radio/image/block_marking.h"

#include <stdexcept>

namespace qm {

namespace {

constexpr std::uint32_t UnitsPerBank = 0x40000 / UnitSize;  // 16,384
constexpr std::uint32_t UsedUnitsPerBank = 100000 / UnitSize; // 6,250

// Integer division truncating toward zero, as every unit computation does.
std::int64_t unitOf(std::int64_t address) { return address / static_cast<std::int64_t>(UnitSize); }

} // namespace

BlockWriteFlags initAutoTestAreaFlags()
{
    BlockWriteFlags flags;
    flags.fill(1);
    flags[static_cast<int>(BlockArea::AutoRepOffsets)] = 0;
    return flags;
}

// Example: unit 7,000 has r = 7,000, past 6,250, so it becomes 16,384 + 750 = 17,134; unit 20,000
// has r = 3,616 and stays unchanged.
std::uint32_t bankUnit(std::uint32_t unit)
{
    std::uint32_t r = unit % UnitsPerBank;
    if (r < UsedUnitsPerBank)
        return unit;
    return unit - r + UnitsPerBank + (r - UsedUnitsPerBank);
}

UnitMarks marksInto(TransferPlan& plan)
{
    return [&plan](std::uint32_t unit) { plan.setUnits(std::uint64_t{unit} * UnitSize, UnitSize, 1); };
}

UnitMarks marksInto(UnitMap& productionMap)
{
    return [&productionMap](std::uint32_t unit) { productionMap.entries()[unit] = 1; };
}

bool BlockMarker::checkBlockWrite(BlockArea area) const
{
    // With the production window closed, the per-area flags are ignored.
    if (!state_.productionWindowOpen)
        return true;
    return state_.flags[static_cast<int>(area)] >= 1;
}

template <class Remap>
void BlockMarker::mark(std::int64_t address, std::int64_t length, Remap remap)
{
    std::int64_t first = unitOf(address);
    std::int64_t last = unitOf(address + length - 1);
    for (std::int64_t u = first; u <= last; ++u) {
        // Both the raw unit and the remapped unit are range-checked; a throw leaves the units
        // before it already marked.
        if (u < 0 || u >= static_cast<std::int64_t>(PlanUnitCount))
            throw std::out_of_range("unit outside the radio address space");
        std::uint32_t entry = remap(static_cast<std::uint32_t>(u));
        if (entry >= PlanUnitCount)
            throw std::out_of_range("unit outside the radio address space");
        marks_(entry);
    }
}

void BlockMarker::markWriteUnits(std::int64_t address, std::int64_t length)
{
    mark(address, length, [](std::uint32_t u) { return u; });
}

void BlockMarker::markWriteUnitsBanked(std::int64_t address, std::int64_t length)
{
    mark(address, length, bankUnit);
}

} // namespace qm
