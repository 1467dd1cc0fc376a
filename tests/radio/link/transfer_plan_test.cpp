/*
 * These tests cover how TransferPlan marks 16-byte units with a pass number through setUnits and
 * init. The walk then hands the units back: advance() returns the next unit address of the current
 * pass in address order, and nextPass() steps the pass down from 3 to 1 and finally to 0. On a
 * write, the encoder callback runs once at the start of pass 1, and any units it marks are walked
 * in that pass. The progress callback reports a rounded percentage as pass-1 units are handed out.
 */
#include "radio/link/transfer_plan.h"

#include "radio/link/radio_memory_map.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace qm {
namespace {

using Visit = std::pair<int, std::uint32_t>;  // pass, unit address

// Neither flag set: no contact list and no other data.
constexpr TransferObjSel Neither{0, 0};

// Runs the pass walk as the transfer driver does and lists every unit handed out.
std::vector<Visit> walk(TransferPlan& plan, TransferMode mode, const TransferObjSel& sel,
                        const std::function<void()>& encode = {})
{
    std::vector<Visit> visits;
    // The do-while drains the units of pass 3 before the first nextPass. nextPass returns false
    // once no pass is left, and that ends the walk.
    do {
        while (const auto address = plan.advance(mode))
            visits.emplace_back(plan.pass(), *address);
    } while (plan.nextPass(mode, sel, {}, encode));
    return visits;
}

// Unit index = address / 16, so 128 bytes at 0x2900000 mark units 0x290000 to 0x290007, and 1 byte
// at 0x1640880 marks unit 0x164088. Ranges are cut at the last unit; a start past the end or a
// length of 0 marks nothing.
TEST(TransferPlan, SetUnitsMarksEveryUnitTheBytesTouch)
{
    TransferPlan plan;
    plan.setUnits(0x2900000, 128, 2);
    EXPECT_EQ(plan.entry(0x28FFFF), 0);
    for (std::uint32_t unit = 0x290000; unit <= 0x290007; ++unit)
        EXPECT_EQ(plan.entry(unit), 2);
    EXPECT_EQ(plan.entry(0x290008), 0);

    plan.setUnits(0x1640880, 1, 2);
    EXPECT_EQ(plan.countEntries(2), 9u);
    EXPECT_EQ(plan.entry(0x164088), 2);

    plan.setUnits(0x7FFFFF8, 64, 1);  // runs past the end of the radio addresses
    plan.setUnits(0x8000000, 16, 1);
    plan.setUnits(0x100, 0, 1);
    EXPECT_EQ(plan.countEntries(1), 1u);
    EXPECT_EQ(plan.entry(PlanUnitCount - 1), 1);
}

// Returns the byte address of the first unit of the current pass at or after the given address,
// and -16 when there is none.
TEST(TransferPlan, NextPlanUnitSearchesTheCurrentPassFromTheAddressOn)
{
    TransferPlan plan;
    plan.init(TransferMode::Write, Neither);
    EXPECT_EQ(plan.nextPlanUnit(0), RadioInfoUnit);
    EXPECT_EQ(plan.nextPlanUnit(RadioInfoUnit), RadioInfoUnit);
    EXPECT_EQ(plan.nextPlanUnit(RadioInfoUnit + 16), -16);
    EXPECT_EQ(plan.nextPlanUnit(RadioAddressSpace), -16);
}

// A later setUnits on the same unit replaces its pass, so 0x400 is walked in pass 1 only. After
// the last pass, pass() reads 0.
TEST(TransferPlan, PassesRunFromThreeToOneAndUnitsInAddressOrder)
{
    TransferPlan plan;
    plan.init(TransferMode::Write, Neither);
    plan.setUnits(0x300, 16, 1);
    plan.setUnits(0x100, 16, 1);
    plan.setUnits(0x200, 16, 2);
    plan.setUnits(0x400, 16, 2);
    plan.setUnits(0x400, 16, 1);  // the later mark decides

    // A write plans no pass 2 of its own; marks made beforehand still count.
    const std::vector<Visit> expected{{3, RadioInfoUnit}, {2, 0x200}, {1, 0x100}, {1, 0x300}, {1, 0x400}};
    EXPECT_EQ(walk(plan, TransferMode::Write, Neither), expected);
    EXPECT_EQ(plan.pass(), 0);
}

// The encoder runs exactly once, already in pass 1, and the units it marks are walked in that same
// pass.
TEST(TransferPlan, WriteEncodesAtTheStartOfPassOneAndWritesWhatTheEncoderMarked)
{
    TransferPlan plan;
    plan.init(TransferMode::Write, {1, 1});
    int encodings = 0;
    const auto encode = [&] {
        ++encodings;
        EXPECT_EQ(plan.pass(), 1);
        plan.setUnits(0x2500000, 32, 1);
    };
    const std::vector<Visit> expected{{3, RadioInfoUnit}, {1, 0x2500000}, {1, 0x2500010}};
    EXPECT_EQ(walk(plan, TransferMode::Write, {1, 1}, encode), expected);
    EXPECT_EQ(encodings, 1);
}

TEST(TransferPlan, ReadWithNothingChosenReadsOnlyThePasswordUnit)
{
    TransferPlan plan;
    plan.init(TransferMode::Read, Neither);
    EXPECT_EQ(walk(plan, TransferMode::Read, Neither), (std::vector<Visit>{{3, RadioInfoUnit}}));
}

// After the password unit, the 16 units of the block are walked in order, 16 bytes apart.
TEST(TransferPlan, RadioInformationReadsThePasswordUnitThenTheWholeBlock)
{
    TransferPlan plan;
    plan.init(TransferMode::RadioInfo, {1, 1});
    const auto visits = walk(plan, TransferMode::RadioInfo, {1, 1});
    ASSERT_EQ(visits.size(), 17u);
    EXPECT_EQ(visits[0], Visit(3, RadioInfoUnit));
    for (std::uint32_t i = 0; i < 16; ++i)
        EXPECT_EQ(visits[1 + i], Visit(1, RadioInfoBlock.address + 16 * i));
}

// init clears every earlier mark and leaves only the password unit, even after a walk has begun.
TEST(TransferPlan, RestartPlansAgainFromNothing)
{
    TransferPlan plan;
    plan.init(TransferMode::Write, Neither);
    plan.setUnits(0x100, 16, 1);
    ASSERT_TRUE(plan.advance(TransferMode::Write));
    plan.init(TransferMode::Write, Neither);
    EXPECT_EQ(plan.countEntries(1), 0u);
    EXPECT_EQ(walk(plan, TransferMode::Write, Neither), (std::vector<Visit>{{3, RadioInfoUnit}}));
}

// Each case re-inits a read and steps nextPass down to the wanted pass, then asks whether the
// given mode shows progress there.
TEST(TransferPlan, OnlyReadPassesTwoAndOneAndWritePassOneShowProgress)
{
    TransferPlan plan;
    plan.init(TransferMode::Read, Neither);
    const struct {
        int pass;
        TransferMode mode;
        bool shows;
    } cases[] = {
        {3, TransferMode::Read, false},      {2, TransferMode::Read, true},       {1, TransferMode::Read, true},
        {2, TransferMode::Write, false},     {1, TransferMode::Write, true},      {1, TransferMode::RadioInfo, false},
        {2, TransferMode::RadioInfo, false}, {1, TransferMode::PictureRead, false},
    };
    for (const auto& c : cases) {
        plan.init(TransferMode::Read, Neither);
        while (plan.pass() > c.pass)
            plan.nextPass(TransferMode::Read, Neither, {});
        EXPECT_EQ(plan.isProgressPass(c.mode), c.shows) << "pass " << c.pass << " mode " << int(c.mode);
    }
}

// The encoder marks the requested number of contiguous units from 0x1000. The function returns
// every percentage the progress callback received, in order.
std::vector<int> progressOfWrite(int units)
{
    TransferPlan plan;
    std::vector<int> shown;
    plan.progressDisplay = [&](int percent) { shown.push_back(percent); };
    plan.init(TransferMode::Write, Neither);
    walk(plan, TransferMode::Write, Neither, [&] { plan.setUnits(0x1000, 16 * units, 1); });
    return shown;
}

// The first value is 0, and each unit then counts before it is sent: 1/3 rounds to 33 and 2/3 to
// 67. With 200 units each percentage from 0 to 100 appears once, 101 values, because repeats are
// not shown again.
TEST(TransferPlan, ProgressCountsEachUnitBeforeItIsSent)
{
    EXPECT_EQ(progressOfWrite(3), (std::vector<int>{0, 33, 67, 100}));

    // With 200 units the display changes only when the rounded percentage does.
    const auto shown = progressOfWrite(200);
    ASSERT_EQ(shown.size(), 101u);
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], static_cast<int>(i));
}

} // namespace
} // namespace qm
