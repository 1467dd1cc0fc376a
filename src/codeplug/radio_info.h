#pragma once
// The radio's identification and production record, filled by a radio
// information read; held beside the code plug for the whole run.

#include "codeplug/fixed_text.h"

#include <cstdint>
#include <string>

namespace qm {

struct RadioInfoData {
    std::int16_t InfoFlag = 0;
    FixedText<16> InfoSerial;
    FixedText<16> InfoDate1;
    FixedText<16> InfoDate2;
    FixedText<80> InfoText;
    std::u16string InfoModel;    // model text read from the radio
    std::u16string InfoIdText;
    FixedText<8> InfoMark;
    std::int32_t InfoNumber = 0;
    FixedText<16> InfoText2;
    FixedText<16> InfoDate3;
    FixedText<16> InfoDate4;
    FixedText<16> InfoText3;
};

} // namespace qm
