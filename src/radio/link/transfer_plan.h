#pragma once
// The transfer plan: one entry per 16-byte unit of the radio address space,
// giving the pass (3, 2 or 1) in which a read or write moves the unit, or 0.
//
// Passes run from 3 down to 1. Pass 3 is planned when the transfer starts;
// passes 2 and 1 are planned when the pass before them is done, from what
// the radio memory image then holds (a read cannot know beforehand where its
// variable data lies). Within a pass units go in address order.

#include "program/transfer_mode.h"
#include "radio/link/frames.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace qm {

// The radio addresses that the memory image and the plan cover.
inline constexpr std::uint32_t RadioAddressSpace = 0x8000000;
inline constexpr std::uint32_t PlanUnitCount = RadioAddressSpace / UnitSize;

class TransferPlan {
public:
    TransferPlan();

    // Clears the plan and marks the first pass (3) of the mode.
    void init(TransferMode mode, const TransferObjSel& sel);

    // Marks for the pass every unit that the bytes address .. address +
    // length - 1 touch; units beyond the radio address space are left out.
    // A later mark of a unit replaces an earlier one.
    void setUnits(std::uint64_t address, std::uint64_t length, std::uint8_t pass);

    // The address of the first unit at or after address that belongs to the
    // current pass; -16 when there is none.
    std::int64_t nextPlanUnit(std::int64_t address) const;

    // The pass walk: moves to the next unit of the current pass, counting it
    // for the progress display when the pass shows progress; none when the
    // pass has no unit left (then nextPass follows).
    std::optional<std::uint32_t> advance(TransferMode mode);

    // Ends the current pass and plans the next one from the image; a write
    // encodes the code plug at the start of its pass 1 (encodeForWrite, which
    // marks the units it writes for pass 1). False when no pass is left.
    bool nextPass(TransferMode mode, const TransferObjSel& sel, Bytes image,
                  const std::function<void()>& encodeForWrite = {});

    bool isProgressPass(TransferMode mode) const;
    void countUnits();
    void showProgress();

    std::uint8_t entry(std::uint32_t unit) const { return plan_[unit]; }
    std::size_t countEntries(std::uint8_t pass) const;
    int pass() const { return pass_; }
    std::int64_t address() const { return address_; }
    std::int64_t unitTotal() const { return unitTotal_; }
    std::int64_t unitDone() const { return unitDone_; }
    int progress() const { return progress_; }

    // The progress window's display while it is shown (percent 0 to 100).
    std::function<void(int)> progressDisplay;

private:
    std::vector<std::uint8_t> plan_;
    int pass_ = 0;
    std::int64_t address_ = -static_cast<std::int64_t>(UnitSize);
    std::int64_t unitTotal_ = 0;
    std::int64_t unitDone_ = 0;
    int progress_ = 0;
};

} // namespace qm
