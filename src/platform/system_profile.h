#pragma once
// What the program asks of the system it runs on: the system locale, as the
// hexadecimal locale identifier text the language choice and the name code
// page go by, and the answers of the Windows version queries, which some
// windows still consult. On Linux the locale comes from the environment and
// the version answers are those of a current Windows (major version 10, not
// NT 6.0, a 64-bit process). Tests build the profile they need.

#include <string>
#include <string_view>

namespace qm {

struct SystemProfile {
    // The system default locale identifier in hexadecimal without leading
    // zeros: "804" simplified Chinese, "404" traditional Chinese, "407"
    // German, "419" Russian, "409" US English.
    std::string systemLcidText = "409";

    int winMajorVersion = 10;
    bool isNT60 = false;        // Windows NT 6.0 (Vista)
    bool isWow64 = false;       // a 32-bit process on 64-bit Windows
};

// The profile of a POSIX locale name such as "zh_CN.UTF-8" or "de_DE@euro":
// language and territory decide the locale identifier.
SystemProfile systemProfileForLocale(std::string_view localeName);

// The profile of this process: the locale of LC_ALL, else of LANG.
SystemProfile systemProfileFromEnvironment();

} // namespace qm
