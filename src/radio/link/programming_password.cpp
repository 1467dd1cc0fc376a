/*
 * Reads the radio's password from a radio-information reply and compares it with the one the user
 * gave, keeping the prompt's entry with trailing blanks trimmed.
 */
#include "radio/link/programming_password.h"

#include "codeplug/fixed_text.h"
#include "platform/code_page.h"
#include "radio/link/radio_memory_map.h"

namespace qm {

std::u16string radioPassword(Bytes answer, int ansiCodePage)
{
    // The password's first byte in the answer: the data start plus the field's distance from the
    // unit's address.
    constexpr std::size_t First = unit_frame::Data + (RadioPassword.address - RadioInfoUnit);
    std::string bytes;
    // Stops at the field's end or the answer's end, whichever comes first, so a short answer gives
    // a shorter password.
    for (std::size_t i = First; i < First + RadioPassword.bytes && i < answer.size(); ++i) {
        if (answer[i] == 0x00 || answer[i] == 0xFF)
            break;
        bytes.push_back(static_cast<char>(answer[i]));
    }
    return rtrimNullStr(codepage::decode(bytes, ansiCodePage));
}

bool checkRadioPassword(Bytes answer, std::u16string_view passWordText, int ansiCodePage)
{
    const std::u16string password = radioPassword(answer, ansiCodePage);
    return password.empty() || password == passWordText;
}

std::u16string passwordEntry(std::u16string_view typed) { return rtrimNullStr(typed); }

} // namespace qm
