#pragma once
// The 15 published 5-tone standards: their names in list order (a stored
// standard is its position here), the tone of every digit 0..F as the tone
// table shows it, and the usual tone period. The table is for the user's
// information only; nothing stores frequencies.

#include "common/language_keys.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

class LangTexts;

inline constexpr int FiveToneStandardCount = 15;
// A stored standard the radio reads as the user-defined tones: no name of
// the list; kept as it is until the user picks a standard.
inline constexpr int UserToneStandard = 15;
// The tone period of a text that names no standard.
inline constexpr int DefaultTonePeriod = 70;

struct FiveToneStandard {
    std::u16string_view name;
    // The digits' tones as shown, character for character; empty where the
    // standard has none.
    std::array<std::u16string_view, 16> tones;
    int period;  // ms
};

const std::array<FiveToneStandard, FiveToneStandardCount>& fiveToneStandards();

// The standard's position, only for a name equal character for character.
std::optional<int> fiveToneStandardIndex(std::u16string_view name);
// The usual tone period of the named standard; 70 for any other text.
int fiveTonePeriod(std::u16string_view name);

// A user-defined tone (tenths of a hertz) in Hz with one decimal and no
// digit before the point when the whole part is 0 (2885 "288.5", 0 ".0").
std::u16string userToneText(std::int16_t tenths);

// The tone table of the named standard, or, for a text that names none, of
// the user-defined tones at period 70: the name, the heading, the 16 digit
// lines, the period, the "A" and "E" lines, each ended by CR LF.
std::u16string fiveToneTable(std::u16string_view name, const std::array<std::int16_t, 16>& userTones,
                             const LangTexts& texts);

} // namespace qm
