#pragma once
// What the user tones dialog edits, without the window: the 16 tones of
// digits 0..F as texts in Hz with one decimal, over the 5-tone window's
// working copy. A box left holds a tone from 288.5 to 3106.0 Hz (no number
// 288.5); OK stores every box that holds a number, × 10 rounded half to
// even; closing otherwise stores nothing.

#include <array>
#include <cstdint>
#include <string>

namespace qm {

inline constexpr int UserToneCount = 16;

class FiveToneUserTones {
public:
    explicit FiveToneUserTones(const std::array<std::int16_t, UserToneCount>& tones);

    const std::u16string& text(int box) const { return texts_[static_cast<std::size_t>(box)]; }
    // False, and nothing changes, when the box's rule refuses the text.
    bool setText(int box, std::u16string text);
    // Leaving a box: the text brought within the tones a digit may have.
    void leave(int box);
    // OK, with the box that has the focus (-1: none): that box is left
    // first, then every box holding a number is stored into tones.
    void ok(int focusedBox, std::array<std::int16_t, UserToneCount>& tones);

private:
    std::array<std::u16string, UserToneCount> texts_;
};

} // namespace qm
