#pragma once
// The text boxes of the signalling windows: which characters each takes and
// how many. A rule judges a box's whole text, whatever brought it there
// (typing, a paste, a drop, an input method), and may put letters into
// capitals first; the windows' key filters and the models' setters use the
// same rules, so no way of editing gets round them.

#include <string>

namespace qm {

struct TextRule {
    int maxLength = 0;
    // True when a box of this rule may hold the text; may rewrite the text
    // into the form the box shows (DTMF letters in capitals).
    bool (*accepts)(std::u16string& text) = nullptr;

    bool admits(std::u16string& text) const
    {
        return static_cast<int>(text.size()) <= maxLength && accepts(text);
    }
};

// DTMF digits as shown: "0".."9", "*", "#" and "A".."D" ("a".."d" become
// capitals).
bool acceptDtmfDigits(std::u16string& text);
// Decimal digits only.
bool acceptDecimalDigits(std::u16string& text);
// Tones in Hz: decimal digits and ".".
bool acceptToneText(std::u16string& text);
// Names: printable ASCII except "~" and "\".
bool acceptToneName(std::u16string& text);
// 5-tone IDs of a special code: "0".."9" and "A" ("a" becomes "A").
bool acceptSpecialId(std::u16string& text);
// 5-tone codes: "0".."9" and "A".."F" ("a".."f" become capitals).
bool acceptHexDigits(std::u16string& text);
// Any ASCII character.
bool acceptAscii(std::u16string& text);
// The message of a special code: "0".."9" and "A".."Z" (small letters
// become capitals).
bool acceptSpecialMessage(std::u16string& text);

inline constexpr TextRule DtmfCodeRule{16, acceptDtmfDigits};        // encode IDs and PTT ID codes
inline constexpr TextRule DtmfRemoteCodeRule{14, acceptDtmfDigits};  // remote kill and stun codes
inline constexpr TextRule OwnIdRule{3, acceptDecimalDigits};         // the radio's own DTMF ID
inline constexpr TextRule CalledCodeRule{3, acceptDecimalDigits};    // the called code of a special code
inline constexpr TextRule ToneRule{6, acceptToneText};               // a tone frequency
inline constexpr TextRule ToneNameRule{7, acceptToneName};           // a 2-tone entry's name
inline constexpr TextRule TargetNumberRule{8, acceptDecimalDigits};  // the number an alarm calls
inline constexpr TextRule FiveToneOwnIdRule{7, acceptDecimalDigits}; // the radio's own 5-tone ID
inline constexpr TextRule EncodeCodeRule{40, acceptHexDigits};       // a 5-tone encode list code
inline constexpr TextRule PttIdCodeRule{24, acceptHexDigits};        // the 5-tone PTT ID codes
inline constexpr TextRule DecodeCodeRule{12, acceptHexDigits};       // a 5-tone decode entry's code
inline constexpr TextRule DecodeNameRule{7, acceptAscii};            // a 5-tone decode entry's name

} // namespace qm
