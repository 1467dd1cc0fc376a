#pragma once
// The radio's programming password: up to four ASCII characters in its
// radio-information unit (data bytes 8 to 11), ending before the first 00h
// or FFh; empty when the radio is not protected. Every read and write
// compares it, as soon as that unit's reply has come, with the password the
// user gave in this run of the program, which is kept in memory only.

#include "radio/link/frames.h"

#include <string>
#include <string_view>

namespace qm {

// The password in a reply of the radio-information unit (the answer, from
// its letter on), in the system's code page.
std::u16string radioPassword(Bytes answer, int ansiCodePage);

// Check_Radio_PassWord: true when the radio has no password or it equals
// the one given (exactly, letter case included).
bool checkRadioPassword(Bytes answer, std::u16string_view passWordText, int ansiCodePage);

// The entry of the password prompt as it is kept: trailing blanks removed.
std::u16string passwordEntry(std::u16string_view typed);

} // namespace qm
