#pragma once
// The two code page rules of the program, both derived from the system
// profile: the system's ANSI code page (stored record forms, byte limits of
// text boxes) and the code page of name texts in the radio memory image.

#include "platform/system_profile.h"

#include <string_view>

namespace qm {

// Stands for the name texts of the German edition on a system that is not
// German. Read, every byte is the character of the same code (ISO 8859-1,
// code page 28591); written, a text gives the bytes of its 16-bit character
// codes, low byte first, with every zero byte dropped, so a character up to
// U+00FF gives the one byte of its code and U+20AC gives AC 20.
inline constexpr int GermanEditionNames = 28591;

// "804" 936, "404" 950, "419" 1251, any other locale 1252.
int systemAnsiCodePage(const SystemProfile& system);

// Name texts of the radio memory image: the system ANSI code page on a German
// or Russian system, and on Windows before version 6 unless the system is
// Chinese; code page 936 otherwise. The German edition ("Soft_German") on a
// system that is not German has a rule of its own (GermanEditionNames). The packed
// bank texts do not follow the edition: their callers pass an empty edition.
int nameCodePage(const SystemProfile& system, std::string_view editionCode);

} // namespace qm
