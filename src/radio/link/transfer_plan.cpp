/*
 * Keeps one byte per unit of the radio address space, naming the pass (3, 2 or 1) that moves the
 * unit, or 0 when no pass does. init() clears the plan and lets planFirstPass mark pass 3.
 * advance() then walks the units of the current pass in address order with nextPlanUnit.
 * nextPass() lowers the pass and lets planSecondPass, planLastPass or the write encoder mark the
 * next pass. Progress is counted only in the passes that isProgressPass selects, and it reaches
 * progressDisplay only when the whole percent changes.
 */
#include "radio/link/transfer_plan.h"

#include "radio/link/radio_memory_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qm {

namespace {
// One unit below zero, so that address_ + UnitSize in advance() starts its search at address 0.
constexpr std::int64_t NoUnit = -static_cast<std::int64_t>(UnitSize);
}

TransferPlan::TransferPlan() : plan_(PlanUnitCount, 0) {}

void TransferPlan::init(TransferMode mode, const TransferObjSel& sel)
{
    std::ranges::fill(plan_, 0);
    planFirstPass(*this, mode, sel);
    pass_ = 3;
    address_ = NoUnit;
}

void TransferPlan::setUnits(std::uint64_t address, std::uint64_t length, std::uint8_t pass)
{
    // A zero length would make address + length - 1 wrap below the first unit. For example,
    // address 0x7FFFFF8 with length 0x20 gives first unit 0x7FFFFF, and the last unit 0x800001 is
    // clamped to 0x7FFFFF.
    if (length == 0 || address >= RadioAddressSpace)
        return;
    const std::uint64_t first = address / UnitSize;
    const std::uint64_t last = std::min<std::uint64_t>((address + length - 1) / UnitSize, PlanUnitCount - 1);
    std::fill(plan_.begin() + static_cast<std::ptrdiff_t>(first),
              plan_.begin() + static_cast<std::ptrdiff_t>(last + 1), pass);
}

std::int64_t TransferPlan::nextPlanUnit(std::int64_t address) const
{
    // Negative addresses count as 0, and an address inside a unit rounds down to that unit.
    const std::int64_t unit = std::max<std::int64_t>(address, 0) / UnitSize;
    if (unit >= static_cast<std::int64_t>(PlanUnitCount) || pass_ < 1)
        return NoUnit;
    const auto* begin = plan_.data() + unit;
    // memchr finds the first byte equal to pass_ from this unit to the end; its index times
    // UnitSize is that unit's start address.
    const auto* found = static_cast<const std::uint8_t*>(std::memchr(begin, pass_, plan_.size() - unit));
    return found ? (found - plan_.data()) * static_cast<std::int64_t>(UnitSize) : NoUnit;
}

std::optional<std::uint32_t> TransferPlan::advance(TransferMode mode)
{
    address_ = nextPlanUnit(address_ + UnitSize);
    if (address_ < 0)
        return std::nullopt;
    if (isProgressPass(mode))
        showProgress();
    return static_cast<std::uint32_t>(address_);
}

bool TransferPlan::nextPass(TransferMode mode, const TransferObjSel& sel, Bytes image,
                            const std::function<void()>& encodeForWrite)
{
    // Passes count down 3, 2, 1; decrementing past 1 ends the transfer with false.
    --pass_;
    if (pass_ < 1)
        return false;
    address_ = NoUnit;
    // In a write, pass 2 is still planned by planSecondPass, because the else-if on pass_ == 2
    // does not check the mode; only pass 1 comes from the encoder.
    if (mode == TransferMode::Write && pass_ == 1) {
        if (encodeForWrite)
            encodeForWrite();
    } else if (pass_ == 2) {
        planSecondPass(*this, mode, sel, image);
    } else if (mode == TransferMode::Read && pass_ == 1) {
        planLastPass(*this, sel, image);
    }
    if (isProgressPass(mode))
        countUnits();
    return true;
}

bool TransferPlan::isProgressPass(TransferMode mode) const
{
    // A read shows progress in passes 2 and 1, a write only in pass 1, and pass 3 never does.
    return (pass_ == 2 && mode == TransferMode::Read)
        || (pass_ == 1 && (mode == TransferMode::Read || mode == TransferMode::Write));
}

std::size_t TransferPlan::countEntries(std::uint8_t pass) const
{
    return static_cast<std::size_t>(std::ranges::count(plan_, pass));
}

void TransferPlan::countUnits()
{
    unitDone_ = 0;
    // The total counts the entries marked for the current pass, so it must be taken after that
    // pass has been planned.
    unitTotal_ = static_cast<std::int64_t>(countEntries(static_cast<std::uint8_t>(pass_)));
    if (progressDisplay)
        progressDisplay(0);
}

void TransferPlan::showProgress()
{
    ++unitDone_;
    if (unitTotal_ <= 0)
        return;
    // Rounded to the nearest whole percent, halves to even.
    const double share = static_cast<double>(unitDone_) / static_cast<double>(unitTotal_) * 100.0;
    // For example, 1 unit of 3 gives 33.33, which becomes 33; the clamp keeps the result at 100 or
    // below.
    const int percent = std::min(static_cast<int>(std::nearbyint(share)), 100);
    if (percent == progress_)
        return;
    progress_ = percent;
    if (progressDisplay)
        progressDisplay(percent);
}

} // namespace qm
