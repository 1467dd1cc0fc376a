/*
 * Turns the profile's locale identifier text into code pages: a three-entry table gives the ANSI
 * code page, defaulting to 1252, and nameCodePage layers the edition and Windows version rules
 * over it.
 */
#include "platform/system_code_pages.h"

#include <array>
#include <utility>

namespace qm {
namespace {

constexpr std::array<std::pair<std::string_view, int>, 3> AnsiCodePages{{
    {"804", 936},
    {"404", 950},
    {"419", 1251},
}};

constexpr int WesternCodePage = 1252;
constexpr int SimplifiedChineseCodePage = 936;

} // namespace

int systemAnsiCodePage(const SystemProfile& system)
{
    for (const auto& [lcid, codePage] : AnsiCodePages) {
        if (system.systemLcidText == lcid)
            return codePage;
    }
    return WesternCodePage;
}

int nameCodePage(const SystemProfile& system, std::string_view editionCode)
{
    const std::string& lcid = system.systemLcidText;
    if (editionCode == "Soft_German" && lcid != "407")
        return GermanEditionNames;
    // Chinese systems skip the version rule and end at 936, so "404" gives 936 here though its
    // ANSI page is 950.
    bool chinese = lcid == "404" || lcid == "804";
    if (!chinese && system.winMajorVersion < 6)
        return systemAnsiCodePage(system);
    if (lcid == "407" || lcid == "419")
        return systemAnsiCodePage(system);
    return SimplifiedChineseCodePage;
}

} // namespace qm
