// The settings files of the user's configuration folder and the edition
// files of the program folder: defaults of a fresh installation, the read
// rules of each file, round trips, and the first start that copies the
// installation's defaults.

#include "platform/number_text.h"
#include "program/program_context.h"
#include "program/default_channel.h"
#include "program/settings.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

namespace qm {
namespace {

using namespace std::string_literals;

class SettingsFiles : public ::testing::Test {
protected:
    // Parent folders are created first, since a file such as language/mysetup.ini may sit in a
    // folder that does not exist yet.
    void write(const std::filesystem::path& file, std::string_view bytes)
    {
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps the \r\n and \0 bytes of the cases unchanged.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::string read(const std::filesystem::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        // Streaming rdbuf takes the whole file, zero bytes included, which a line-by-line read
        // would split.
        text << in.rdbuf();
        return text.str();
    }
    // An unreadable file: a folder where the file should be.
    void block(const std::filesystem::path& file) { std::filesystem::create_directories(file); }

    test::TempDir program, config;
    // Declared after both folders, so their paths exist when the context is built.
    ProgramContext ctx{program.path(), config.path()};
};

// With no file in either folder, every reader gives its default and no read creates a file.
// highunit starts at 1 to show that readHighUnit resets it to 0.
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
    // A missing CountryData.ini leaves the edition code empty and the flag set, as an empty file
    // does below.
    EXPECT_TRUE(s.editionFlag);
    EXPECT_FALSE(s.testMode);
    EXPECT_EQ(s.extendedOptions, (std::array<std::uint8_t, ExtendedOptionCount>{}));
    // A missing Setting.ini gives four zeros, unlike the four ones of an unreadable file.
    EXPECT_EQ(s.settingFlags, (std::array<std::int16_t, 4>{0, 0, 0, 0}));
    EXPECT_TRUE(std::filesystem::is_empty(program.path()));
    EXPECT_TRUE(std::filesystem::is_empty(config.path()));
}

TEST_F(SettingsFiles, SetupNumbersFallBackWhenNotUsable)
{
    // readSetupInt16 takes the number without surrounding blanks and rounds a half to even, so 2.5
    // gives 2 and 3.5 gives 4. It returns the given fallback, 9 here, for empty text, letters,
    // trailing junk, or a value beyond 16 bits such as 40000.
    const std::pair<const char*, std::int16_t> cases[] = {
        {"3", 3}, {" 7 ", 7}, {"-1", -1}, {"2.5", 2}, {"3.5", 4},  // halves to even
        {"", 9}, {"abc", 9}, {"5x", 9}, {"40000", 9},               // the fallback
    };
    for (const auto& [text, expected] : cases) {
        // A fresh context for each case, so no case sees state left by the one before.
        ProgramContext fresh(program.path(), config.path());
        write(config / "mysetup.ini", "[language]\nhighunit="s + text + "\n");
        EXPECT_EQ(readSetupInt16(fresh, "highunit", 9), expected) << '"' << text << '"';
    }
}

// Each write changes one key of [language]: the comment line, the untouched PortSpeed key and the
// position of comPort stay. A new context reads every value back, including a non-ASCII path and a
// number above 16 bits.
TEST_F(SettingsFiles, SetupValuesRoundTripAndKeepOtherKeys)
{
    write(config / "mysetup.ini", "; user settings\n[language]\nPortSpeed=115200\ncomPort=COM2\n");
    ASSERT_TRUE(writeSetupText(ctx, "comPort", u"/dev/ttyUSB1"));
    ASSERT_TRUE(writeSetupNumber(ctx, "CommHandle", 123456789));
    ASSERT_TRUE(writeSetupText(ctx, "LastFile", u"/home/ü/radio 1.rdt"));
    ASSERT_TRUE(writeSetupText(ctx, "Soft_Font", u"DejaVu Sans"));
    ASSERT_TRUE(writeSetupNumber(ctx, "SameName", 1));
    ASSERT_TRUE(writeSetupNumber(ctx, "highunit", 1));

    ProgramContext next(program.path(), config.path());
    readUserSettings(next);
    readHighUnit(next);
    EXPECT_EQ(next.settings.user.comPort, u"/dev/ttyUSB1");
    EXPECT_EQ(next.settings.user.commHandle, 123456789);
    EXPECT_EQ(next.settings.user.lastFile, u"/home/ü/radio 1.rdt");
    EXPECT_EQ(next.settings.user.softFont, u"DejaVu Sans");
    EXPECT_EQ(next.settings.user.sameName, 1);
    EXPECT_EQ(next.highunit, 1);
    EXPECT_EQ(readSetupText(next, "PortSpeed"), u"115200");
    EXPECT_TRUE(read(config / "mysetup.ini").starts_with("; user settings\n[language]\nPortSpeed=115200\ncomPort=/dev/ttyUSB1\n"));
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

    // A second writer adds LastFile after this context read the file.
    std::ofstream(setup, std::ios::binary) << "[language]\ncomPort=COM2\nLastFile=/other/copy.rdt\n";
    // Writing comPort keeps the LastFile line added after the read, as the next context shows.
    ASSERT_TRUE(writeSetupText(ctx, "comPort", u"/dev/ttyUSB0"));

    ProgramContext next(program.path(), config.path());
    readUserSettings(next);
    EXPECT_EQ(next.settings.user.comPort, u"/dev/ttyUSB0");
    EXPECT_EQ(next.settings.user.lastFile, u"/other/copy.rdt");
}

// The edition code is the first comma-separated field, without blanks or line end, and reading
// stops at a zero byte. Quotes keep a comma inside the field. The flag stays set only for
// Soft_China or an empty code; any other code clears it.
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
        // The same context is read again for each case, so each read replaces the code and flag
        // left by the one before.
        write(program / "CountryData.ini", c.file);
        readEditionCode(ctx);
        EXPECT_EQ(ctx.settings.editionCode, c.code) << c.file;
        EXPECT_EQ(ctx.settings.editionFlag, c.flag) << c.file;
    }
}

// A file that exists but cannot be read keeps the old code and sets the flag.
TEST_F(SettingsFiles, UnreadableCountryDataKeepsTheCodeAndSetsTheFlag)
{
    ctx.settings.editionCode = "Soft_English";
    ctx.settings.editionFlag = false;
    block(program / "CountryData.ini");
    readEditionCode(ctx);
    EXPECT_EQ(ctx.settings.editionCode, "Soft_English");
    EXPECT_TRUE(ctx.settings.editionFlag);
}

// Test mode is on only when TestData.ini holds the access code, optionally followed by blanks, or
// by a zero byte and anything after it. A line end, a missing first character, another text or an
// empty file leave it off.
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
        // Each case starts from the opposite value, so it shows that readTestData sets the flag
        // either way.
        ctx.settings.testMode = !on;
        write(program / "TestData.ini", file);
        readTestData(ctx);
        EXPECT_EQ(ctx.settings.testMode, on) << file;
    }
}

// A missing file turns test mode off, while an unreadable one leaves the previous value.
TEST_F(SettingsFiles, TestModeOffWithoutFileAndUnchangedWhenUnreadable)
{
    ctx.settings.testMode = true;
    readTestData(ctx);
    EXPECT_FALSE(ctx.settings.testMode);

    ctx.settings.testMode = true;
    block(program / "TestData.ini");
    readTestData(ctx);
    EXPECT_TRUE(ctx.settings.testMode);
}

// FactoryAccessCode in the user settings replaces the default code. Once it is read, Line7 turns
// test mode on and the default code no longer does, so readUserSettings runs before readTestData.
TEST_F(SettingsFiles, AccessCodeCanBeSetInTheUserSettings)
{
    write(config / "mysetup.ini", "[language]\nFactoryAccessCode=Line7\n");
    readUserSettings(ctx);

    write(program / "TestData.ini", "Line7");
    readTestData(ctx);
    EXPECT_TRUE(ctx.settings.testMode);

    write(program / "TestData.ini", toAscii(DefaultFactoryAccessCode));
    readTestData(ctx);
    EXPECT_FALSE(ctx.settings.testMode);
}

// Init.EXT holds one byte per option. Entries past the six bytes of the file become 0, not the 7
// filled in before. Saving writes exactly ExtendedOptionCount bytes, and a new context loads the
// same array.
TEST_F(SettingsFiles, ExtendedOptionsLoadWhatTheFileHoldsAndSaveAllBytes)
{
    write(config / "Init.EXT", "\x01\x00\x01\x00\x01\x01"s);
    ctx.settings.extendedOptions.fill(7);
    loadExtendedOptions(ctx);
    std::array<std::uint8_t, ExtendedOptionCount> expected{1, 0, 1, 0, 1, 1};
    EXPECT_EQ(ctx.settings.extendedOptions, expected);

    ctx.settings.extendedOptions[ExtAprs] = 1;
    ASSERT_TRUE(saveExtendedOptions(ctx));
    std::string saved = read(config / "Init.EXT");
    ASSERT_EQ(saved.size(), ExtendedOptionCount);
    EXPECT_EQ(saved[ExtAprs], 1);

    ProgramContext next(program.path(), config.path());
    loadExtendedOptions(next);
    EXPECT_EQ(next.settings.extendedOptions, ctx.settings.extendedOptions);
}

// Saving rewrites only the first ExtendedOptionCount bytes; the tail after them stays.
TEST_F(SettingsFiles, SavingExtendedOptionsKeepsTheRestOfALongerFile)
{
    write(config / "Init.EXT", std::string(ExtendedOptionCount, '\0') + "tail");
    ctx.settings.extendedOptions.fill(1);
    ASSERT_TRUE(saveExtendedOptions(ctx));
    EXPECT_EQ(read(config / "Init.EXT"), std::string(ExtendedOptionCount, '\x01') + "tail");
}

// An unreadable Init.EXT gives every option 0, and saving into it fails.
TEST_F(SettingsFiles, UnreadableExtendedOptionsAreAllOff)
{
    ctx.settings.extendedOptions.fill(1);
    block(config / "Init.EXT");
    loadExtendedOptions(ctx);
    EXPECT_EQ(ctx.settings.extendedOptions, (std::array<std::uint8_t, ExtendedOptionCount>{}));
    EXPECT_FALSE(saveExtendedOptions(ctx));
}

TEST_F(SettingsFiles, SettingFlagsAreFourLittleEndianValues)
{
    // Setting.ini holds four signed 16-bit little-endian values. FF FF gives -1 and 00 80 gives
    // -32768. A short file is padded with zeros, so 01 00 05 gives 1 and 5, the 05 being the low
    // byte of the second value.
    const std::pair<std::string, std::array<std::int16_t, 4>> cases[] = {
        {std::string(8, '\0'), {0, 0, 0, 0}},
        {"\x01\x00\x02\x00\xFF\xFF\x00\x80"s, {1, 2, -1, -32768}},
        {"\x01\x00\x05"s, {1, 5, 0, 0}},  // a short file: missing bytes are 0
        {"", {0, 0, 0, 0}},
    };
    for (const auto& [file, flags] : cases) {
        write(config / "Setting.ini", file);
        readSettingFlags(ctx);
        EXPECT_EQ(ctx.settings.settingFlags, flags);
    }
}

TEST_F(SettingsFiles, UnreadableSettingFlagsAreAllOne)
{
    // An unreadable file gives all ones, unlike the zeros of a missing or empty one.
    block(config / "Setting.ini");
    readSettingFlags(ctx);
    EXPECT_EQ(ctx.settings.settingFlags, (std::array<std::int16_t, 4>{1, 1, 1, 1}));
}

TEST_F(SettingsFiles, SettingFlagsRoundTrip)
{
    ctx.settings.settingFlags = {1, 0, -2, 300};
    ASSERT_TRUE(writeSettingFlags(ctx));
    // 300 is 0x012C, written low byte first as 2C 01, and -2 is written as FE FF.
    EXPECT_EQ(read(config / "Setting.ini"), "\x01\x00\x00\x00\xFE\xFF\x2C\x01"s);
    ProgramContext next(program.path(), config.path());
    readSettingFlags(next);
    EXPECT_EQ(next.settings.settingFlags, ctx.settings.settingFlags);
}

// seedConfigFolder copies mysetup.ini from the installation's language folder, and Setting.ini and
// Init.EXT from the program folder. It keeps the Default.ini the user already has and changes
// nothing in the program folder.
TEST_F(SettingsFiles, AFreshConfigurationStartsFromTheInstallationsDefaults)
{
    write(program / "language" / "mysetup.ini", "[language]\ncomPort=/dev/ttyUSB7\n");
    write(program / "Setting.ini", "\x01\x00\x01\x00\x01\x00\x00\x00"s);
    write(program / "Init.EXT", "\x01\x01"s);
    write(program / "Default.ini", "template");
    write(config / "Default.ini", "the user's own");
    // An installed copy may be read-only; the user's copy is the user's.
    std::filesystem::permissions(program / "Setting.ini", std::filesystem::perms::owner_read);
    const auto installed = test::folderContents(program.path());

    seedConfigFolder(ctx);

    EXPECT_EQ(test::folderContents(program.path()), installed);
    EXPECT_EQ(test::folderContents(config.path()), (std::map<std::string, std::string>{
                                          {"mysetup.ini", "[language]\ncomPort=/dev/ttyUSB7\n"},
                                          {"Setting.ini", "\x01\x00\x01\x00\x01\x00\x00\x00"s},
                                          {"Init.EXT", "\x01\x01"s},
                                          {"Default.ini", "the user's own"},
                                      }));
    EXPECT_NE(std::filesystem::status(config / "Setting.ini").permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);
}

// Every writer puts its file in the configuration folder, four files in all, and the installed
// mysetup.ini stays as it was.
TEST_F(SettingsFiles, WritesGoToTheConfigurationFolderOnly)
{
    write(program / "language" / "mysetup.ini", "[language]\nLastFile=/installed.rdt\n");
    const auto installed = test::folderContents(program.path());
    ctx.settings.settingFlags = {1, 1, 1, 0};
    ctx.settings.extendedOptions[ExtAprs] = 1;
    ASSERT_TRUE(writeSetupText(ctx, "LastFile", u"/home/a/a.rdt"));
    ASSERT_TRUE(writeSettingFlags(ctx));
    ASSERT_TRUE(saveExtendedOptions(ctx));
    ASSERT_TRUE(saveDefaultChannel(ctx));

    EXPECT_EQ(test::folderContents(program.path()), installed);
    auto written = test::folderContents(config.path());
    EXPECT_EQ(written.size(), 4u);
    for (const char* name : {"mysetup.ini", "Setting.ini", "Init.EXT", "Default.ini"})
        EXPECT_TRUE(written.contains(name)) << name;

    // Another user of the same installation has settings of their own.
    test::TempDir otherConfig;
    // A second configuration folder on the same installation is seeded from it, so it reads the
    // installed LastFile, not the one written above.
    ProgramContext other{program.path(), otherConfig.path()};
    seedConfigFolder(other);
    readUserSettings(other);
    EXPECT_EQ(other.settings.user.lastFile, u"/installed.rdt");
}

// A configuration folder that cannot be made: each file is reported the
// first time it cannot be written, with its path, and never again in the run.
TEST(UnwritableSettings, AreReportedOncePerFile)
{
    test::ProgramFolder folder;
    // A file stands where the configuration folder should be, so no settings file can be created
    // there.
    std::ofstream(folder.config() / "blocked") << "a file where the folder should be";
    ProgramContext ctx{folder.path(), folder.config() / "blocked"};
    test::ScriptedUi ui;
    ctx.settings.unwritable.ui = &ui;
    // An installed Setting.ini makes seeding try a copy, and that failure is the first report.
    std::ofstream(folder / "Setting.ini") << "12345678";

    // mysetup.ini fails twice and Setting.ini fails three times, counting the seed, yet each path
    // appears once.
    seedConfigFolder(ctx);
    EXPECT_FALSE(writeSetupText(ctx, "comPort", u"/dev/ttyUSB0"));
    EXPECT_FALSE(writeSetupText(ctx, "LastFile", u"/a.rdt"));
    EXPECT_FALSE(writeSettingFlags(ctx));
    EXPECT_FALSE(writeSettingFlags(ctx));
    EXPECT_FALSE(saveExtendedOptions(ctx));
    EXPECT_FALSE(saveDefaultChannel(ctx));

    const std::string intro = "The settings cannot be saved in this file; changes are kept only until the program ends:\n";
    const std::string blocked = (folder.config() / "blocked").string();
    // Reports come in the order each file first failed: Setting.ini while seeding, then
    // mysetup.ini, Init.EXT and Default.ini.
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{intro + blocked + "/Setting.ini", intro + blocked + "/mysetup.ini",
                                                    intro + blocked + "/Init.EXT", intro + blocked + "/Default.ini"}));
    for (const auto& shown : ui.messages)
        EXPECT_EQ(shown.icon, Icon::Warning);
}

// A value with a line break is refused with false and no message. The same key is written
// afterwards when the value has no break.
TEST(UnwritableSettings, AValueWithALineBreakIsRefusedWithoutAReport)
{
    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    test::ScriptedUi ui;
    ctx.settings.unwritable.ui = &ui;
    EXPECT_FALSE(writeSetupText(ctx, "LastFile", u"/a\nb.rdt"));
    EXPECT_TRUE(writeSetupText(ctx, "LastFile", u"/a.rdt"));
    EXPECT_TRUE(ui.messages.empty());
}

TEST(SystemProfileOfTheRun, SetsTheAnsiCodePage)
{
    // useSystemProfile sets the ANSI code page from the locale code, 804 giving 936 and 419 giving
    // 1251, and keeps the code as text. A second call replaces the first.
    ProgramContext ctx;
    useSystemProfile(ctx, SystemProfile{"804"});
    EXPECT_EQ(ctx.ansiCodePage, 936);
    EXPECT_EQ(ctx.settings.system.systemLcidText, "804");
    useSystemProfile(ctx, SystemProfile{"419"});
    EXPECT_EQ(ctx.ansiCodePage, 1251);
}

} // namespace
} // namespace qm
