#pragma once
// The program's version, from the build.

#include <string>

namespace qm {

// Major version, ".", minor version and revision, each in decimal: version
// 3.0 revision 3 shows "3.03".
std::u16string programVersionText();

} // namespace qm
