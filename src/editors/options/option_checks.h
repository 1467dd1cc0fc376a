#pragma once
// The checks of the options window's text boxes: the characters each box
// accepts, the frequency check of the limits (in whole 10 Hz units, so a
// typed 438.0125 stays 438.01250), and the clamps of the prompt tones.

#include "editors/options/option_pages.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

// The text with only the characters the box accepts, cut to its length:
// power-on cells digits and letters (raised to capitals), the password and
// tone boxes digits, the limits digits and ".", the GPS text printable
// ASCII.
std::u16string acceptedText(BoxGroup group, std::u16string_view text);

// A frequency in MHz as the boxes show it ("#0.00000"). A single-precision
// value is read as the shortest decimal that gives it back, so 438.0125
// stored as a float shows 438.01250.
std::u16string frequencyText(double mhz);
std::u16string frequencyText(float mhz);

// A typed frequency checked against the receive range [low, high] MHz:
// clamped to it, moved onto the 50 Hz grid and written with five decimals.
// A text that is no number gives fallbackText.
std::u16string checkFrequencyText(std::u16string_view text, double low, double high,
                                  std::u16string_view fallbackText);

// The text moved by `mhz`, computed in 10 Hz units ("#0.00000").
std::u16string shiftedFrequencyText(std::u16string_view text, int mhz);
// True when the text's frequency is exactly `mhz` in 10 Hz units.
bool isFrequency(std::u16string_view text, double mhz);

// A tone frequency in Hz: 0 (no tone) for no number or below 300, at most 3000.
std::int32_t checkToneFrequency(std::u16string_view text);
// A tone length in ms: 0 to 200, down to a multiple of 10.
std::int32_t checkToneTime(std::u16string_view text);

} // namespace qm
