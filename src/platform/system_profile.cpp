/*
 * Derives a profile from a POSIX locale name: the part before any '.' or '@' is matched against
 * four language_TERRITORY names, any other keeps "409", and the version fields keep their
 * defaults.
 */
#include "platform/system_profile.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace qm {
namespace {

// Locale identifiers the program tells apart; every other locale counts as
// US English.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> LocaleIds{{
    {"zh_CN", "804"},
    {"zh_TW", "404"},
    {"de_DE", "407"},
    {"ru_RU", "419"},
}};

constexpr std::string_view DefaultLocaleId = "409";

} // namespace

SystemProfile systemProfileForLocale(std::string_view localeName)
{
    // language_TERRITORY, then ".codeset" and "@modifier".
    std::string_view languageTerritory = localeName.substr(0, localeName.find_first_of(".@"));
    SystemProfile profile;
    profile.systemLcidText = std::string(DefaultLocaleId);
    for (const auto& [name, id] : LocaleIds) {
        if (languageTerritory == name)
            profile.systemLcidText = std::string(id);
    }
    return profile;
}

SystemProfile systemProfileFromEnvironment()
{
    // LC_ALL wins over LANG; an unset or empty variable is skipped, and with neither the empty
    // name gives "409".
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return systemProfileForLocale(value);
    }
    return systemProfileForLocale({});
}

} // namespace qm
