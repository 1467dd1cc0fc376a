// The progress display of local operations: what reaches the window as the
// parts and steps are counted.

#include "common/progress_display.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace qm {
namespace {

using Calls = std::vector<std::string>;

// One scenario: parts are added before start, count runs after it, and shown lists the window
// calls expected after the show call.
struct CountCase {
    std::string name;
    std::vector<std::int32_t> parts;
    std::function<void(ProgressDisplay&)> count;  // after start
    Calls shown;                                  // after "show"
};

TEST(ProgressDisplay, BarsFollowTheCountedStepsAndParts)
{
    // steps(n) builds a count that calls nextStep n times.
    auto steps = [](int n) { return [n](ProgressDisplay& p) { for (int i = 0; i < n; ++i) p.nextStep(); }; };
    // Trace of the rounding cases: 1 of 40 steps is 2.5 % and shows 2, and 7 of 200 is 3.5 % and
    // shows 4. Of 1000 steps, the first nine give 0.1 to 0.9 %, where 0.5 still rounds to 0, so
    // the bar draws only once, at 0.6 %, as 1.
    const CountCase cases[] = {
        {"one part of 3 steps closes on the third without showing 100", {3}, steps(3),
         {"steps 33", "steps 67", "close"}},
        {"two parts of 10: the part bar at half, the step bar again at 0", {10, 10}, steps(10),
         {"steps 10", "steps 20", "steps 30", "steps 40", "steps 50", "steps 60", "steps 70", "steps 80", "steps 90",
          "parts 50", "steps 0"}},
        {"halves round to even: 2.5 % shows 2", {40}, steps(1), {"steps 2"}},
        {"halves round to even: 3.5 % shows 4", {200}, steps(7), {"steps 1", "steps 2", "steps 3", "steps 4"}},
        {"a bar changes only with its rounded value", {1000}, steps(9), {"steps 1"}},
        {"a part left early: the next part starts at 0", {4, 4, 4},
         [](ProgressDisplay& p) { p.nextStep(); p.nextPart(); },
         {"steps 25", "parts 33", "steps 0"}},
        {"parts of 0 or fewer steps are not added", {0, -5, 2},
         [](ProgressDisplay& p) { EXPECT_EQ(p.partCount(), 1); p.nextStep(); p.nextStep(); },
         {"steps 50", "close"}},
        {"past the last part nothing changes", {1},
         [](ProgressDisplay& p) { p.nextStep(); p.nextStep(); p.nextPart(); p.end(); },
         {"close"}},
        {"without parts a step or part does nothing", {},
         [](ProgressDisplay& p) { p.nextStep(); p.nextPart(); },
         {}},
    };
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own ScriptedUi, and the inner block ends the display's life before
        // the closing check.
        test::ScriptedUi ui;
        {
            ProgressDisplay progress(ui);
            for (std::int32_t n : c.parts)
                progress.addPart(n);
            progress.start(u"Loading");
            c.count(progress);
            Calls expected{"show Loading"};
            expected.insert(expected.end(), c.shown.begin(), c.shown.end());
            EXPECT_EQ(ui.progress, expected);
            // Clearing here leaves only what the destructor sends for the check after the block.
            ui.progress.clear();
        }
        // Going out of scope closes what is still shown, and only that.
        EXPECT_EQ(ui.progress, c.shown.empty() || c.shown.back() != "close" ? Calls{"close"} : Calls{});
    }
}

TEST(ProgressDisplay, AtMost101PartsAreKept)
{
    test::ScriptedUi ui;
    ProgressDisplay progress(ui);
    // 150 parts of one step each are offered, more than MaxParts.
    for (int i = 0; i < 150; ++i)
        progress.addPart(1);
    EXPECT_EQ(progress.partCount(), ProgressDisplay::MaxParts);
    // 150 steps pass every kept part, and partIndex stops at MaxParts, one past the last index.
    for (int i = 0; i < 150; ++i)
        progress.nextStep();
    EXPECT_EQ(progress.partIndex(), ProgressDisplay::MaxParts);
}

TEST(ProgressDisplay, TheWindowGoesOnEveryWayOut)
{
    test::ScriptedUi ui;
    // The display is a local of the lambda, so the throw runs its destructor, which has to close
    // the window.
    auto failingImport = [&] {
        ProgressDisplay progress(ui);
        progress.addPart(10);
        progress.start(u"Import");
        progress.nextStep();
        throw std::runtime_error("cut short");
    };
    EXPECT_THROW(failingImport(), std::runtime_error);
    // One of 10 steps gives the "steps 10" call before the throw.
    EXPECT_EQ(ui.progress, (Calls{"show Import", "steps 10", "close"}));
    EXPECT_FALSE(ui.progressShown);

    // Counting before the window is shown draws nothing; a second start only
    // changes the text; reset keeps the window.
    ui.progress.clear();
    ProgressDisplay progress(ui);
    progress.addPart(2);
    // This step comes before start, so it draws no bar.
    progress.nextStep();
    progress.start(u"First");
    progress.start(u"Second");
    progress.reset();
    EXPECT_EQ(progress.partCount(), 0);
    EXPECT_TRUE(progress.shown());
    // The second end finds the window already closed and sends nothing, so only one close appears.
    progress.end();
    progress.end();
    EXPECT_EQ(ui.progress, (Calls{"show First", "show Second", "close"}));
}

} // namespace
} // namespace qm
