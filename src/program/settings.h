#pragma once
// The settings and edition files, and the values read from them. The user's
// configuration folder holds what the program writes:
// - "mysetup.ini", section "language": the user settings;
// - "Setting.ini": four 16-bit view flags, one binary record;
// - "Init.EXT": the 100 option switches, one binary record.
// The program folder holds what an installation brings, read only:
// - "CountryData.ini": the edition code, a text file;
// - "TestData.ini": the file that turns the factory test mode on;
// - defaults of the user's files ("language/mysetup.ini", "Setting.ini",
//   "Init.EXT", "Default.ini"), copied into a configuration folder that
//   lacks them.
// The system profile and the language choice live here too, as the values
// the rest of the program asks about the run.

#include "platform/ini_file.h"
#include "platform/system_profile.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace qm {

struct ProgramContext;
class UserInterface;

// The user settings start-up reads from mysetup.ini. A fresh installation,
// which has no mysetup.ini, starts with these values.
struct UserSettings {
    std::u16string comPort;       // "comPort": the radio link's serial device, such as /dev/ttyUSB0; empty: none chosen
    std::int16_t sameName = 0;    // "SameName": 1 allows equal names where the checks say so
    std::u16string lastFile;      // "LastFile": the data file last opened or saved
    std::int32_t commHandle = 0;  // "CommHandle": a serial handle an earlier run left open
    std::u16string softFont;      // "Soft_Font": the user-interface font; empty keeps the system's
};

// The user-interface language: its number (1 English, 2 simplified Chinese,
// 3 traditional Chinese, 4 German, 5 Russian) and its file in the
// "language" folder.
struct LanguageChoice {
    int langIndex = 1;
    std::string langFile = "english.ini";

    bool operator==(const LanguageChoice&) const = default;
};

inline constexpr std::size_t ExtendedOptionCount = 100;

// Bytes of the option record (Init.EXT).
enum ExtendedOption : std::size_t {
    ExtCity = 0, ExtCallsign = 1, ExtState = 2, ExtCountry = 3, ExtRemarks = 4,  // contact columns shown
    ExtGps = 5,
    ExtBluetooth = 6,
    Ext500HoursRecord = 7,
    ExtAprs = 8,
    ExtAnalogAprsRx = 9,
    ExtZoneHideSelect = 10,
};

// The access code that TestData.ini must hold to turn the factory test mode
// on, unless mysetup.ini names another ("FactoryAccessCode"). It is a secret
// of the production line: never log or show it.
inline constexpr std::u16string_view DefaultFactoryAccessCode = u"H27PLN_3816_Mkbvgrz_SpolxQunTaea";

// A settings file that cannot be written is told to the user once per file
// and run: the settings changed since live in memory only.
struct UnwritableFiles {
    UserInterface* ui = nullptr;  // where it is told; none: nowhere
    std::set<std::filesystem::path> reported;
};

struct Settings {
    SystemProfile system;
    ProfileFiles profiles;
    UnwritableFiles unwritable;

    std::string editionCode;   // from CountryData.ini; empty without the file
    bool editionFlag = true;   // no edition, or the Chinese one: no object choice, fewer tools
    bool testMode = false;     // factory test mode
    std::u16string factoryAccessCode{DefaultFactoryAccessCode};

    // Setting.ini: flags 1 to 3 show the View entries 5-tone, 2-tone and
    // DTMF when not 0; flag 4 is only kept.
    std::array<std::int16_t, 4> settingFlags{};

    std::array<std::uint8_t, ExtendedOptionCount> extendedOptions{};

    UserSettings user;
    LanguageChoice language;
};

// The files of the configuration folder that start as a copy of the
// program folder's file, where the program folder holds one: the name in
// the configuration folder, then the path in the program folder.
struct SeededFile {
    std::string_view name;
    std::string_view programCopy;
};
inline constexpr std::array<SeededFile, 4> SeededConfigFiles{{
    {"mysetup.ini", "language/mysetup.ini"},
    {"Setting.ini", "Setting.ini"},
    {"Init.EXT", "Init.EXT"},
    {"Default.ini", "Default.ini"},
}};

// Creates the configuration folder and copies into it each seeded file it
// lacks and the program folder holds. A copy that cannot be made is
// reported.
void seedConfigFolder(ProgramContext& ctx);

// Passes `written` on; when it is false, tells the user (once per file and
// run) that the file cannot be written.
bool reportUnwritten(ProgramContext& ctx, const std::filesystem::path& file, bool written);

// File paths: the first two and the last in the configuration folder, the
// others in the program folder.
std::filesystem::path setupFilePath(const ProgramContext& ctx);
std::filesystem::path settingFlagsFilePath(const ProgramContext& ctx);
std::filesystem::path editionFilePath(const ProgramContext& ctx);
std::filesystem::path testDataFilePath(const ProgramContext& ctx);
std::filesystem::path extendedOptionsFilePath(const ProgramContext& ctx);

// Takes the system profile of the run and the system ANSI code page it
// implies (ProgramContext::ansiCodePage).
void useSystemProfile(ProgramContext& ctx, const SystemProfile& system);

// mysetup.ini, section "language". A text comes back cut to 511
// characters; a number that is absent, not numeric or outside the type's
// range gives the fallback (halves round to even).
std::u16string readSetupText(const ProgramContext& ctx, std::string_view key);
std::int16_t readSetupInt16(const ProgramContext& ctx, std::string_view key, std::int16_t fallback);
std::int32_t readSetupInt32(const ProgramContext& ctx, std::string_view key, std::int32_t fallback);
// A value that cannot be written is reported (reportUnwritten); a value
// holding a line break is refused without a report.
bool writeSetupText(ProgramContext& ctx, std::string_view key, std::u16string_view value);
bool writeSetupNumber(ProgramContext& ctx, std::string_view key, std::int64_t value);

// Start-up's read of "comPort", "SameName", "LastFile", "CommHandle" and
// "Soft_Font" (and of the factory access code setting).
void readUserSettings(ProgramContext& ctx);

// "highunit", read after the main window is shown.
void readHighUnit(ProgramContext& ctx);

// CountryData.ini: the edition code is the first field of the file, up to
// the first comma or line end, without surrounding quotes. EditionFlag is
// true without a code or with "Soft_China". A file that cannot be read
// leaves the flag true and the code as it was.
void readEditionCode(ProgramContext& ctx);

// TestData.ini: the factory test mode is on when the file's first 128 bytes,
// trailing blanks removed and cut at the first NUL, equal the access code.
// A file that cannot be read leaves the mode as it was.
void readTestData(ProgramContext& ctx);

// Init.EXT: the bytes the file holds, the rest 0; all 0 without a readable
// file (which is not created).
void loadExtendedOptions(ProgramContext& ctx);
// Writes the 100 bytes over the start of the file, creating it when absent.
// A file that cannot be written is reported.
bool saveExtendedOptions(ProgramContext& ctx);

// Setting.ini: 0 for every flag a short or absent file lacks; all four 1
// when the file cannot be read.
void readSettingFlags(ProgramContext& ctx);
// A file that cannot be written is reported.
bool writeSettingFlags(ProgramContext& ctx);

} // namespace qm
