#pragma once
// A stand-in for the 5-tone window as the special call dialog's host: its
// working copy, own ID and current encode row as the test sets them, and
// the code boxes and grid cells the dialog wrote.

#include "codeplug/signalling.h"
#include "editors/signalling/five_tone_call_codes.h"

#include <map>
#include <string>
#include <utility>

namespace qm::test {

class FakeFiveToneWindow final : public SpecialCallHost {
public:
    Tone5Data& workingTone5() override { return tone5; }
    std::u16string selfId() const override { return self; }
    int currentEncodeRow() const override { return row; }
    void setPttIdCode(SpecialCallTarget target, std::u16string_view code) override
    {
        pttCodes[target] = std::u16string(code);
    }
    void showSpecialEntry(int entry, std::u16string_view kindName, std::u16string_view shownCode) override
    {
        shown[entry] = {std::u16string(kindName), std::u16string(shownCode)};
    }

    Tone5Data tone5{};
    std::u16string self = u"12345";
    int row = 0;
    std::map<SpecialCallTarget, std::u16string> pttCodes;
    // Encode list row: the marker column and the code column.
    std::map<int, std::pair<std::u16string, std::u16string>> shown;
};

} // namespace qm::test
