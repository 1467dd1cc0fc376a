#pragma once
// The progress window of a long local operation (refilling big grids,
// loading an older data file, unpacking the packed contacts, importing and
// exporting CSV lists): two bars and a text, shown without waiting.
//
// The work is divided into parts of known step counts. The upper bar shows
// how many parts are done, the lower one how far the current part is. Use:
//
//     ProgressDisplay progress(ui);       // nothing counted, nothing shown
//     for (int steps : partSteps)
//         progress.addPart(steps);        // in the order the parts run
//     progress.start(text);               // the window, both bars at 0
//     ... progress.nextStep() per finished step,
//         progress.nextPart() when a part ends before its last step ...
//
// The window closes by itself when the last step of the last part is
// counted; the object closes it on every other way out (return, error,
// exception) when it goes. Code that takes part in a larger operation (the
// contact unpacking inside a file load) takes the operation's display by
// reference and counts its steps on it.
//
// A bar changes only when its rounded percentage does, so a part of 100,000
// steps costs about 100 redraws. Each change of the lower bar lets the
// window repaint; user input waits until the operation is over.

#include "common/user_interface.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace qm {

class ProgressDisplay {
public:
    static constexpr int MaxParts = 101;

    explicit ProgressDisplay(UserInterface& ui) : ui_(ui) {}
    ~ProgressDisplay() { end(); }
    ProgressDisplay(const ProgressDisplay&) = delete;
    ProgressDisplay& operator=(const ProgressDisplay&) = delete;

    // No parts, the first part current, no step counted. The window, when
    // shown, stays.
    void reset();

    // Adds a part of that many steps; a part of no steps, or one beyond the
    // 101st, is not added.
    void addPart(std::int32_t steps);

    // Shows the window with the text, both bars at 0. While shown, only the
    // text changes.
    void start(std::u16string_view text);

    // Counts one step of the current part; after its last step the next
    // part begins. Nothing without a current part.
    void nextStep();

    // Ends the current part, counted or not, and begins the next; after the
    // last part the window closes. Nothing without a current part.
    void nextPart();

    // Closes the window when it is shown.
    void end();

    // The current part (from 0) and the number of parts added: a caller
    // that runs part by part ends a part its steps did not finish.
    std::int32_t partIndex() const { return partIndex_; }
    std::int32_t partCount() const { return partCount_; }
    bool shown() const { return shown_; }

private:
    bool hasCurrentPart() const { return partIndex_ < partCount_; }
    void showParts();
    void showSteps();

    UserInterface& ui_;
    std::array<std::int32_t, MaxParts> parts_{};
    std::int32_t partCount_ = 0;
    std::int32_t partIndex_ = 0;
    std::int32_t stepIndex_ = 0;
    bool shown_ = false;
    // What the bars show, so that only changes reach the window.
    int partsShown_ = 0;
    int stepsShown_ = 0;
};

} // namespace qm
