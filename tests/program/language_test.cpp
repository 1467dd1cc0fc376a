// Language texts: the lookup with its English fallback and the choice of
// the language at start-up.

#include "program/language.h"
#include "program/program_context.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qm {
namespace {

class LanguageTexts : public ::testing::Test {
protected:
    // The language folder lives under the program folder. The German file leaves 1002 empty and
    // has no 2001 or 2002, so those keys come from the English file.
    LanguageTexts()
    {
        std::filesystem::create_directories(dir / "language");
        // 2001 is quoted with leading blanks and 2002 holds 300 characters, for the trimming and
        // length rule.
        write("english.ini", "[OTHER]\n1001=New\n1002=Open\n2001=\"   Out of range\"\n"
                             "2002=" + std::string(300, 'e') + "\n[MSG]\n9001=Save first?\n");
        // The German 9001 is quoted with two blanks on each side.
        write("German.ini", "[OTHER]\n1001=Neu\n1002=\n[MSG]\n9001=\"  Zuerst speichern?  \"\n");
    }
    void write(const char* name, const std::string& text)
    {
        // Binary mode writes the bytes as given, with no line-end translation.
        std::ofstream(dir / "language" / name, std::ios::binary) << text;
    }

    test::TempDir dir, config;
    ProgramContext ctx{dir.path(), config.path()};
};

TEST_F(LanguageTexts, CurrentLanguageFirstThenEnglish)
{
    // Index 4 is German, as the choice test below shows.
    ctx.settings.language = languageOfIndex(4);
    EXPECT_EQ(getLangText(ctx, langKey(1001)), u"Neu");
    EXPECT_EQ(getLangText(ctx, langKey(1002)), u"Open");     // empty in German
    EXPECT_EQ(getLangText(ctx, langKey(2012)), u"");         // in neither file
    // getLangText drops the leading blanks of a quoted value but keeps the trailing ones.
    EXPECT_EQ(getLangText(ctx, langKey(9001, LangSection::Msg)), u"Zuerst speichern?  ");

    ctx.settings.language = languageOfIndex(5);               // no Russian file here
    // With no file for the chosen language, every key comes from the English file.
    EXPECT_EQ(getLangText(ctx, langKey(1001)), u"New");
}

TEST_F(LanguageTexts, TextsLoseLeadingBlanksAndAreCutTo254Characters)
{
    EXPECT_EQ(getLangText(ctx, langKey(2001)), u"Out of range");
    // The 300 characters of 2002 are cut to 254.
    EXPECT_EQ(getLangText(ctx, langKey(2002)), std::u16string(254, u'e'));
}

TEST_F(LanguageTexts, DirectReadHasNoFallbackAndIsTrimmed)
{
    ctx.settings.language = languageOfIndex(4);
    // readCurrentLangText reads only the chosen language's file: the empty German 1002 gives "",
    // not the English "Open". Blanks are trimmed on both sides here.
    EXPECT_EQ(readCurrentLangText(ctx, langKey(9001, LangSection::Msg), 512), u"Zuerst speichern?");
    EXPECT_EQ(readCurrentLangText(ctx, langKey(1002), 512), u"");
}

TEST(LanguageChoice, NumbersAndFiles)
{
    EXPECT_EQ(languageOfIndex(3), (LanguageChoice{3, "Tchinese.ini"}));
    // Indexes outside the table, 0 and 6, give English with number 1.
    EXPECT_EQ(languageOfIndex(0), (LanguageChoice{1, "english.ini"}));
    EXPECT_EQ(languageOfIndex(6), (LanguageChoice{1, "english.ini"}));
}

// The start language follows the locale code unless CountryData.ini names an edition with its own
// language. Soft_China and an unknown edition leave the choice to the locale.
TEST(LanguageChoice, StartLanguageFromLocaleThenEdition)
{
    struct Case {
        const char* lcid;
        const char* countryData;  // nullptr: no file
        LanguageChoice expected;
    };
    const Case cases[] = {
        {"804", nullptr, {2, "chinese.ini"}},
        {"404", nullptr, {3, "Tchinese.ini"}},
        {"407", nullptr, {4, "German.ini"}},
        {"419", nullptr, {5, "Russian.ini"}},
        {"409", nullptr, {1, "english.ini"}},
        {"807", nullptr, {1, "english.ini"}},  // Swiss German is not German here
        {"804", "Soft_German", {4, "German.ini"}},
        {"804", "Soft_English", {1, "english.ini"}},
        {"409", "Soft_Russian", {5, "Russian.ini"}},
        {"409", "Soft_TChina", {3, "Tchinese.ini"}},
        {"419", "Soft_China", {5, "Russian.ini"}},  // the Chinese edition leaves it to the locale
        {"407", "Soft_Other", {4, "German.ini"}},   // so does an edition without a language
    };
    for (const auto& c : cases) {
        test::TempDir dir, config;
        if (c.countryData)
            std::ofstream(dir / "CountryData.ini") << c.countryData << "\r\n";
        ProgramContext ctx(dir.path(), config.path());
        // chooseStartLanguage decides from what the two calls before it put into the context, so
        // they run first.
        useSystemProfile(ctx, SystemProfile{c.lcid});
        readEditionCode(ctx);
        chooseStartLanguage(ctx);
        EXPECT_EQ(ctx.settings.language, c.expected) << c.lcid << " " << (c.countryData ? c.countryData : "-");
    }
}

} // namespace
} // namespace qm
