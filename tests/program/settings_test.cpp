// The settings and edition files beside the program: defaults of a fresh
// installation, the read rules of each file and round trips.

#include "platform/number_text.h"
#include "program/program_context.h"
#include "program/settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace qm {
namespace {

using namespace std::string_literals;

class SettingsFiles : public ::testing::Test {
protected:
    void write(std::string_view name, std::string_view bytes)
    {
        std::filesystem::create_directories((dir / std::string(name)).parent_path());
        std::ofstream(dir / std::string(name), std::ios::binary) << bytes;
    }
    std::string read(std::string_view name)
    {
        std::ifstream in(dir / std::string(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // An unreadable file: a folder where the file should be.
    void block(std::string_view name) { std::filesystem::create_directories(dir / std::string(name)); }

    test::TempDir dir;
    ProgramContext ctx{dir.path()};
};

TEST_F(SettingsFiles, FreshInstallationReadsDefaultsAndCreatesNothing)
{
    ctx.highunit = 1;
    readUserSettings(ctx);
    readHighUnit(ctx);
    readEditionCode(ctx);
    readTestData(ctx);
    loadExtendedOptions(ctx);
    readSettingFlags(ctx);

    const Settings& s = ctx.settings;
    EXPECT_EQ(s.user.comPort, u"");
    EXPECT_EQ(s.user.sameName, 0);
    EXPECT_EQ(s.user.lastFile, u"");
    EXPECT_EQ(s.user.commHandle, 0);
    EXPECT_EQ(s.user.softFont, u"");
    EXPECT_EQ(ctx.highunit, 0);
    EXPECT_EQ(s.editionCode, "");
    EXPECT_TRUE(s.editionFlag);
    EXPECT_FALSE(s.testMode);
    EXPECT_EQ(s.extendedOptions, (std::array<std::uint8_t, ExtendedOptionCount>{}));
    EXPECT_EQ(s.settingFlags, (std::array<std::int16_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST_F(SettingsFiles, SetupNumbersFallBackWhenNotUsable)
{
    const std::pair<const char*, std::int16_t> cases[] = {
        {"3", 3}, {" 7 ", 7}, {"-1", -1}, {"2.5", 2}, {"3.5", 4},  // halves to even
        {"", 9}, {"abc", 9}, {"5x", 9}, {"40000", 9},               // the fallback
    };
    for (const auto& [text, expected] : cases) {
        ProgramContext fresh(dir.path());
        write("language/mysetup.ini", "[language]\nhighunit="s + text + "\n");
        EXPECT_EQ(readSetupInt16(fresh, "highunit", 9), expected) << '"' << text << '"';
    }
}

TEST_F(SettingsFiles, SetupValuesRoundTripAndKeepOtherKeys)
{
    write("language/mysetup.ini", "; user settings\n[language]\nPortSpeed=115200\ncomPort=COM2\n");
    ASSERT_TRUE(writeSetupText(ctx, "comPort", u"/dev/ttyUSB1"));
    ASSERT_TRUE(writeSetupNumber(ctx, "CommHandle", 123456789));
    ASSERT_TRUE(writeSetupText(ctx, "LastFile", u"/home/ü/radio 1.rdt"));
    ASSERT_TRUE(writeSetupText(ctx, "Soft_Font", u"DejaVu Sans"));
    ASSERT_TRUE(writeSetupNumber(ctx, "SameName", 1));
    ASSERT_TRUE(writeSetupNumber(ctx, "highunit", 1));

    ProgramContext next(dir.path());
    readUserSettings(next);
    readHighUnit(next);
    EXPECT_EQ(next.settings.user.comPort, u"/dev/ttyUSB1");
    EXPECT_EQ(next.settings.user.commHandle, 123456789);
    EXPECT_EQ(next.settings.user.lastFile, u"/home/ü/radio 1.rdt");
    EXPECT_EQ(next.settings.user.softFont, u"DejaVu Sans");
    EXPECT_EQ(next.settings.user.sameName, 1);
    EXPECT_EQ(next.highunit, 1);
    EXPECT_EQ(readSetupText(next, "PortSpeed"), u"115200");
    EXPECT_TRUE(read("language/mysetup.ini").starts_with("; user settings\n[language]\nPortSpeed=115200\ncomPort=/dev/ttyUSB1\n"));
}

// Another running copy of the program, or the user, changes the setup file
// after this run read it: writing one key keeps their change.
TEST_F(SettingsFiles, WritingAKeyKeepsWhatOthersChangedSinceTheFileWasRead)
{
    const std::filesystem::path setup = setupFilePath(ctx);
    std::filesystem::create_directories(setup.parent_path());
    std::ofstream(setup, std::ios::binary) << "[language]\ncomPort=COM2\n";
    readUserSettings(ctx);
    ASSERT_EQ(ctx.settings.user.comPort, u"COM2");

    std::ofstream(setup, std::ios::binary) << "[language]\ncomPort=COM2\nLastFile=/other/copy.rdt\n";
    ASSERT_TRUE(writeSetupText(ctx, "comPort", u"/dev/ttyUSB0"));

    ProgramContext next(dir.path());
    readUserSettings(next);
    EXPECT_EQ(next.settings.user.comPort, u"/dev/ttyUSB0");
    EXPECT_EQ(next.settings.user.lastFile, u"/other/copy.rdt");
}

TEST_F(SettingsFiles, EditionCodeIsTheFirstFieldOfCountryData)
{
    struct Case {
        std::string file;
        const char* code;
        bool flag;
    };
    const Case cases[] = {
        {"Soft_China\r\n", "Soft_China", true},
        {"Soft_English,more text\r\n", "Soft_English", false},
        {"\"Soft_German\"\r\n", "Soft_German", false},
        {"\"Soft_Russian,x\",y\r\n", "Soft_Russian,x", false},
        {"  Soft_TChina  \r\n", "Soft_TChina", false},
        {"Soft_Russian\0junk"s, "Soft_Russian", false},
        {"Soft_Other\n", "Soft_Other", false},  // unknown codes clear the flag too
        {"", "", true},
        {"\r\n", "", true},
    };
    for (const auto& c : cases) {
        write("CountryData.ini", c.file);
        readEditionCode(ctx);
        EXPECT_EQ(ctx.settings.editionCode, c.code) << c.file;
        EXPECT_EQ(ctx.settings.editionFlag, c.flag) << c.file;
    }
}

TEST_F(SettingsFiles, UnreadableCountryDataKeepsTheCodeAndSetsTheFlag)
{
    ctx.settings.editionCode = "Soft_English";
    ctx.settings.editionFlag = false;
    block("CountryData.ini");
    readEditionCode(ctx);
    EXPECT_EQ(ctx.settings.editionCode, "Soft_English");
    EXPECT_TRUE(ctx.settings.editionFlag);
}

TEST_F(SettingsFiles, TestModeNeedsExactlyTheAccessCode)
{
    const std::string code = toAscii(DefaultFactoryAccessCode);
    const std::pair<std::string, bool> cases[] = {
        {code, true},
        {code + "   ", true},
        {code + "\0junk"s, true},
        {code + "\r\n", false},
        {"h27pln_3816_mkbvgrz_spolxquntaea", false},
        {code.substr(1), false},
        {"", false},
    };
    for (const auto& [file, on] : cases) {
        ctx.settings.testMode = !on;
        write("TestData.ini", file);
        readTestData(ctx);
        EXPECT_EQ(ctx.settings.testMode, on) << file;
    }
}

TEST_F(SettingsFiles, TestModeOffWithoutFileAndUnchangedWhenUnreadable)
{
    ctx.settings.testMode = true;
    readTestData(ctx);
    EXPECT_FALSE(ctx.settings.testMode);

    ctx.settings.testMode = true;
    block("TestData.ini");
    readTestData(ctx);
    EXPECT_TRUE(ctx.settings.testMode);
}

TEST_F(SettingsFiles, AccessCodeCanBeSetInTheUserSettings)
{
    write("language/mysetup.ini", "[language]\nFactoryAccessCode=Line7\n");
    readUserSettings(ctx);

    write("TestData.ini", "Line7");
    readTestData(ctx);
    EXPECT_TRUE(ctx.settings.testMode);

    write("TestData.ini", toAscii(DefaultFactoryAccessCode));
    readTestData(ctx);
    EXPECT_FALSE(ctx.settings.testMode);
}

TEST_F(SettingsFiles, ExtendedOptionsLoadWhatTheFileHoldsAndSaveAllBytes)
{
    write("Init.EXT", "\x01\x00\x01\x00\x01\x01"s);
    ctx.settings.extendedOptions.fill(7);
    loadExtendedOptions(ctx);
    std::array<std::uint8_t, ExtendedOptionCount> expected{1, 0, 1, 0, 1, 1};
    EXPECT_EQ(ctx.settings.extendedOptions, expected);

    ctx.settings.extendedOptions[ExtAprs] = 1;
    ASSERT_TRUE(saveExtendedOptions(ctx));
    std::string saved = read("Init.EXT");
    ASSERT_EQ(saved.size(), ExtendedOptionCount);
    EXPECT_EQ(saved[ExtAprs], 1);

    ProgramContext next(dir.path());
    loadExtendedOptions(next);
    EXPECT_EQ(next.settings.extendedOptions, ctx.settings.extendedOptions);
}

TEST_F(SettingsFiles, SavingExtendedOptionsKeepsTheRestOfALongerFile)
{
    write("Init.EXT", std::string(ExtendedOptionCount, '\0') + "tail");
    ctx.settings.extendedOptions.fill(1);
    ASSERT_TRUE(saveExtendedOptions(ctx));
    EXPECT_EQ(read("Init.EXT"), std::string(ExtendedOptionCount, '\x01') + "tail");
}

TEST_F(SettingsFiles, UnreadableExtendedOptionsAreAllOff)
{
    ctx.settings.extendedOptions.fill(1);
    block("Init.EXT");
    loadExtendedOptions(ctx);
    EXPECT_EQ(ctx.settings.extendedOptions, (std::array<std::uint8_t, ExtendedOptionCount>{}));
    EXPECT_FALSE(saveExtendedOptions(ctx));
}

TEST_F(SettingsFiles, SettingFlagsAreFourLittleEndianValues)
{
    const std::pair<std::string, std::array<std::int16_t, 4>> cases[] = {
        {std::string(8, '\0'), {0, 0, 0, 0}},
        {"\x01\x00\x02\x00\xFF\xFF\x00\x80"s, {1, 2, -1, -32768}},
        {"\x01\x00\x05"s, {1, 5, 0, 0}},  // a short file: missing bytes are 0
        {"", {0, 0, 0, 0}},
    };
    for (const auto& [file, flags] : cases) {
        write("Setting.ini", file);
        readSettingFlags(ctx);
        EXPECT_EQ(ctx.settings.settingFlags, flags);
    }
}

TEST_F(SettingsFiles, UnreadableSettingFlagsAreAllOne)
{
    block("Setting.ini");
    readSettingFlags(ctx);
    EXPECT_EQ(ctx.settings.settingFlags, (std::array<std::int16_t, 4>{1, 1, 1, 1}));
}

TEST_F(SettingsFiles, SettingFlagsRoundTrip)
{
    ctx.settings.settingFlags = {1, 0, -2, 300};
    ASSERT_TRUE(writeSettingFlags(ctx));
    EXPECT_EQ(read("Setting.ini"), "\x01\x00\x00\x00\xFE\xFF\x2C\x01"s);
    ProgramContext next(dir.path());
    readSettingFlags(next);
    EXPECT_EQ(next.settings.settingFlags, ctx.settings.settingFlags);
}

TEST(SystemProfileOfTheRun, SetsTheAnsiCodePage)
{
    ProgramContext ctx;
    useSystemProfile(ctx, SystemProfile{"804"});
    EXPECT_EQ(ctx.ansiCodePage, 936);
    EXPECT_EQ(ctx.settings.system.systemLcidText, "804");
    useSystemProfile(ctx, SystemProfile{"419"});
    EXPECT_EQ(ctx.ansiCodePage, 1251);
}

} // namespace
} // namespace qm
