/*
 * Counts finished steps within parts of known sizes and turns them into two percentage bars on the
 * user interface. addPart fills parts_ in order, and start opens the window. nextStep advances
 * within the current part and hands over to nextPart after that part's last step. nextPart moves
 * to the next part and closes the window after the last. partsShown_ and stepsShown_ hold the last
 * percentages sent, so a bar is redrawn only when its rounded value changes.
 */
#include "common/progress_display.h"

#include "platform/number_text.h"

#include <algorithm>

namespace qm {
namespace {

// done of total as a whole percentage, halves to even, within 0 to 100.
int percentOf(std::int32_t done, std::int32_t total)
{
    // Callers pass a nonzero total, since parts hold at least one step and showParts needs a
    // current part; 1 of 8 steps gives 12.5, which rounds to 12.
    const double percent = roundHalfEven(static_cast<double>(done) * 100.0 / total);
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

} // namespace

void ProgressDisplay::reset()
{
    partIndex_ = 0;
    partCount_ = 0;
    stepIndex_ = 0;
}

void ProgressDisplay::addPart(std::int32_t steps)
{
    if (steps <= 0 || partCount_ >= MaxParts)
        return;
    parts_[static_cast<std::size_t>(partCount_)] = steps;
    ++partCount_;
}

void ProgressDisplay::start(std::u16string_view text)
{
    if (!shown_) {
        // Remembered percentages restart only for a newly opened window; while shown they keep
        // matching what the bars display.
        partsShown_ = 0;
        stepsShown_ = 0;
    }
    ui_.showProgress(text);
    shown_ = true;
}

void ProgressDisplay::nextStep()
{
    if (!hasCurrentPart())
        return;
    ++stepIndex_;
    // The step reaching the part's count is not drawn: nextPart resets the step count and draws
    // the next part instead.
    if (stepIndex_ < parts_[static_cast<std::size_t>(partIndex_)])
        showSteps();
    else
        nextPart();
}

void ProgressDisplay::nextPart()
{
    if (!hasCurrentPart())
        return;
    ++partIndex_;
    // After the last part, partIndex_ stays at partCount_, so later steps and parts do nothing
    // until reset.
    if (!hasCurrentPart()) {
        end();
        return;
    }
    stepIndex_ = 0;
    showParts();
    showSteps();
}

void ProgressDisplay::end()
{
    if (!shown_)
        return;
    shown_ = false;
    ui_.closeProgress();
}

void ProgressDisplay::showParts()
{
    const int percent = percentOf(partIndex_, partCount_);
    if (!shown_ || percent == partsShown_)
        return;
    partsShown_ = percent;
    ui_.setProgressBar(ProgressBar::Parts, percent);
}

void ProgressDisplay::showSteps()
{
    const int percent = percentOf(stepIndex_, parts_[static_cast<std::size_t>(partIndex_)]);
    if (!shown_ || percent == stepsShown_)
        return;
    stepsShown_ = percent;
    ui_.setProgressBar(ProgressBar::Steps, percent);
}

} // namespace qm
