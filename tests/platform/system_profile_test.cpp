// The system profile taken from the environment, and the two code page rules
// derived from it.

#include "platform/system_code_pages.h"
#include "platform/system_profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace qm {
namespace {

TEST(SystemProfile, LocaleIdentifierFromTheLocaleName)
{
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "804"}, {"zh_TW.UTF-8", "404"}, {"de_DE@euro", "407"}, {"ru_RU.KOI8-R", "419"},
        {"de_DE", "407"},
        // Only these four count; related locales are English, as 0x0807 is.
        {"de_CH.UTF-8", "409"}, {"de_AT", "409"}, {"zh_HK.UTF-8", "409"}, {"en_US.UTF-8", "409"},
        {"C", "409"}, {"POSIX", "409"}, {"", "409"},
    };
    for (const auto& [locale, lcid] : cases)
        EXPECT_EQ(systemProfileForLocale(locale).systemLcidText, lcid) << locale;
}

// Sets an environment variable for the scope of one test.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~EnvironmentValue() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SystemProfile, EnvironmentGivesLcAllFirstThenLang)
{
    {
        EnvironmentValue all("LC_ALL", "de_DE.UTF-8");
        EnvironmentValue lang("LANG", "zh_CN.UTF-8");
        EXPECT_EQ(systemProfileFromEnvironment().systemLcidText, "407");
    }
    {
        EnvironmentValue all("LC_ALL", nullptr);
        EnvironmentValue lang("LANG", "ru_RU.UTF-8");
        SystemProfile profile = systemProfileFromEnvironment();
        EXPECT_EQ(profile.systemLcidText, "419");
        EXPECT_EQ(profile.winMajorVersion, 10);
        EXPECT_FALSE(profile.isNT60);
        EXPECT_FALSE(profile.isWow64);
    }
    {
        EnvironmentValue all("LC_ALL", nullptr);
        EnvironmentValue lang("LANG", nullptr);
        EXPECT_EQ(systemProfileFromEnvironment().systemLcidText, "409");
    }
}

TEST(SystemCodePages, AnsiCodePageOfTheLocale)
{
    const std::pair<const char*, int> cases[] = {
        {"804", 936}, {"404", 950}, {"419", 1251}, {"407", 1252}, {"409", 1252}, {"807", 1252},
    };
    for (const auto& [lcid, codePage] : cases)
        EXPECT_EQ(systemAnsiCodePage(SystemProfile{lcid}), codePage) << lcid;
}

TEST(SystemCodePages, NameCodePage)
{
    struct Case {
        const char* lcid;
        int winMajor;
        const char* edition;
        int expected;
    };
    const Case cases[] = {
        {"409", 10, "", 936},   // any other locale on Windows 6 and later
        {"409", 5, "", 1252},   // ... and the system's own before Windows 6
        {"804", 5, "", 936},
        {"404", 5, "", 936},
        {"404", 10, "", 936},
        {"407", 10, "", 1252},  // German and Russian systems keep their own
        {"419", 10, "", 1251},
        {"419", 5, "", 1251},
        {"407", 10, "Soft_German", 1252},                // German edition on a German system
        {"409", 10, "Soft_German", GermanEditionNames},  // ... elsewhere: the edition's own rule
        {"419", 10, "Soft_German", GermanEditionNames},
        {"804", 10, "Soft_English", 936},
    };
    for (const auto& c : cases) {
        SystemProfile profile{c.lcid, c.winMajor};
        EXPECT_EQ(nameCodePage(profile, c.edition), c.expected) << c.lcid << " " << c.winMajor << " " << c.edition;
    }
}

} // namespace
} // namespace qm
