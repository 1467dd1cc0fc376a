#pragma once
// Block marking: every encoder marks the 16-byte units it wrote, so that a
// write sends exactly those. Marks normally go into the transfer plan as
// pass-1 entries. While the factory production window is open they go into
// the production map instead, and only the areas whose block write flag is
// on mark at all.

#include "radio/image/radio_image.h"

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

namespace qm {

// One block write flag per encoder area, in the production window's order.
enum class BlockArea : int {
    Channels = 0,
    RadioIds = 1,
    Zones = 2,
    ScanLists = 3,
    Options = 4,
    Contacts = 5,           // digital contacts and the received-contact list
    Dtmf = 6,
    TwoTone = 7,
    FiveTone = 8,
    Alarm = 9,
    AddressBook = 10,
    CallRecords = 11,       // read by no encoder
    PreparedSms = 12,
    FmChannels = 13,
    RecordingsAndSms = 14,  // read by no encoder
    OneTouchKeys = 15,
    GroupLists = 16,
    CodePairs = 17,
    AutoRepOffsets = 18,    // has no check box in the production window
};
inline constexpr int BlockAreaCount = 19;

using BlockWriteFlags = std::array<std::int16_t, BlockAreaCount>;

// The start-up state: every area on except the auto-repeater offsets.
BlockWriteFlags initAutoTestAreaFlags();

// Program-wide marking state: the flags and whether the production window
// is open. Lives in the program context for the whole run.
struct BlockMarkingState {
    BlockWriteFlags flags = initAutoTestAreaFlags();
    bool productionWindowOpen = false;
};

// Unit number remapped into banks of 0x40000 bytes of which only the first
// 100,000 bytes (6,250 units) hold data: a unit past that part moves to the
// start of the next bank plus its excess. Not applied twice.
std::uint32_t bankUnit(std::uint32_t unit);

// Marks one unit (0 .. PlanUnitCount - 1): a pass-1 entry of the transfer
// plan, or a 1 in the production map.
using UnitMarks = std::function<void(std::uint32_t unit)>;
UnitMarks marksInto(TransferPlan& plan);
UnitMarks marksInto(UnitMap& productionMap);

// Marks the units of one encode: into the transfer plan or, while the
// production window is open, into the production map and only for areas
// whose flag is on.
class BlockMarker {
public:
    BlockMarker(UnitMarks marks, const BlockMarkingState& state) : marks_(std::move(marks)), state_(state) {}

    // Whether an encoder of the area marks what it writes.
    bool checkBlockWrite(BlockArea area) const;

    // Marks every unit that the bytes address .. address + length - 1 touch.
    // A length of 0 marks the unit of address - 1 when that unit is not
    // before the unit of address (so nothing on a unit boundary, unit 0 for
    // address 0). A unit outside the map throws std::out_of_range.
    void markWriteUnits(std::int64_t address, std::int64_t length);
    // As markWriteUnits, each unit passed through bankUnit first.
    void markWriteUnitsBanked(std::int64_t address, std::int64_t length);

    // Marks of the area's stretch when its block-write decision allows it.
    void markArea(BlockArea area, std::int64_t address, std::int64_t length)
    {
        if (checkBlockWrite(area))
            markWriteUnits(address, length);
    }

private:
    template <class Remap>
    void mark(std::int64_t address, std::int64_t length, Remap remap);

    UnitMarks marks_;
    const BlockMarkingState& state_;
};

} // namespace qm
