#pragma once
// The functions of the radio's programmable keys: codes 0 ("Off") to 54,
// each with its English name, its display text in the language files and a
// help sentence; and which codes each key offers.

#include "common/language_keys.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace qm {

inline constexpr int KeyFunctionCount = 55;

// Codes the key lists treat specially.
inline constexpr int SubPttFunction = 9;
inline constexpr int MonitorFunction = 18;

struct KeyFunction {
    std::u16string_view name;  // English name, the text the help sentence is found by
    std::u16string_view help;  // help sentence
};

// The 55 functions by code.
std::span<const KeyFunction> keyFunctions();

// The display text's key: "OTHER" 39006 for code 0, 30049 + code for codes
// 1 to 30, 39169 + code for codes 31 to 54.
LangKey keyFunctionTextKey(int code);

// The three key lists: S (short press of PF1 to PF3), P (short press of P1
// and P2), L (long press of every key).
enum class KeyList : std::uint8_t { Short, P, Long };

// Whether the list offers the code, with the option switches that hide
// some functions: GPS (switch 5) codes 17, 35 and 37, APRS (switch 8) codes
// 40 and 43. Code 0 is always offered.
bool keyListOffers(KeyList list, int code, bool gpsSwitch, bool aprsSwitch);

// The sentence for a chosen text, when it equals a function's English name
// (the first in code order); empty otherwise.
std::u16string_view keyHelpSentence(std::u16string_view chosenText);

} // namespace qm
