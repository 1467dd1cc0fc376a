#pragma once
// The names of the 5-tone standards (codes 0..15), as the 5-tone encode
// file writes and reads them: a code beyond 15 is written as no text, a
// name that is none of them reads as 0.

#include "csv/columns.h"

namespace qm::csv {

inline constexpr CodeText Tone5Standards[] = {
    codeText(0, text(u"ZVEI1")),  codeText(1, text(u"ZVEI2")),  codeText(2, text(u"ZVEI3")),
    codeText(3, text(u"PZVEI")),  codeText(4, text(u"DZVEI")),  codeText(5, text(u"PDZVEI")),
    codeText(6, text(u"CCIR1")),  codeText(7, text(u"CCIR2")),  codeText(8, text(u"PCCIR")),
    codeText(9, text(u"EEA")),    codeText(10, text(u"EURO SIGNAL")), codeText(11, text(u"NATEL")),
    codeText(12, text(u"MODAT")), codeText(13, text(u"CCITT")), codeText(14, text(u"EIA")),
    codeText(15, text(3102)),
};

} // namespace qm::csv
