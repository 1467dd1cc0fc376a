/*
 * Reads and writes the program's settings files and keeps their values in ctx.settings. Small
 * files are read through readStart, which tells an absent file from an unreadable one, so each
 * reader chooses its own fallback for each case. Every failed write goes through reportUnwritten,
 * which warns once per file through the UserInterface held in ctx.settings.unwritable. mysetup.ini
 * is read and written through ctx.settings.profiles, under one section. seedConfigFolder fills a
 * configuration folder from the program folder's copies.
 */
#include "program/settings.h"

#include "codeplug/fixed_text.h"
#include "common/user_interface.h"
#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/number_text.h"
#include "platform/system_code_pages.h"
#include "platform/utf8.h"
#include "program/language.h"
#include "program/program_context.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace qm {
namespace {

constexpr std::string_view SetupSection = "language";
constexpr std::size_t SetupBufferSize = 512;
constexpr std::size_t TestDataLength = 128;
// Four 16-bit flags, low byte first.
constexpr std::size_t SettingFlagsLength = 8;

// The first bytes of a small file.
struct FileStart {
    // Absent is the default state, so `return {}` reports an absent file.
    enum State { Absent, Unreadable, Read } state = Absent;
    std::string bytes;
};

FileStart readStart(const std::filesystem::path& file, std::size_t length)
{
    std::error_code ec;
    // An error while checking does not count as absent: the read is still tried and most likely
    // gives Unreadable.
    if (!std::filesystem::exists(file, ec) && !ec)
        return {};
    std::optional<std::vector<std::uint8_t>> bytes = readFileRange(file, 0, length);
    if (!bytes)
        return {FileStart::Unreadable, {}};
    return {FileStart::Read, std::string(bytes->begin(), bytes->end())};
}

// A text of the file in the system's code page, cleaned as fixed texts are.
std::u16string cleanText(const ProgramContext& ctx, std::string_view bytes)
{
    return rtrimNullStr(codepage::decode(bytes, ctx.ansiCodePage));
}

// The first field of a text file, read as a list input reads it: leading
// blanks skipped; a quoted field up to its closing quote, otherwise up to
// the first comma or line end.
std::string firstField(std::string_view text)
{
    auto b = text.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return {};
    text.remove_prefix(b);
    if (text.front() == '"') {
        text.remove_prefix(1);
        // A field with no closing quote runs to the end of the text: `  "AB,C` gives `AB,C`.
        return std::string(text.substr(0, text.find('"')));
    }
    // An unquoted field keeps its blanks before the comma: `AB ,1` gives `AB `.
    return std::string(text.substr(0, text.find_first_of(",\r\n")));
}

} // namespace

void seedConfigFolder(ProgramContext& ctx)
{
    std::error_code ec;
    // A folder that cannot be made is not reported here; the copies that then fail are.
    std::filesystem::create_directories(ctx.configFolder, ec);
    for (const SeededFile& seeded : SeededConfigFiles) {
        const std::filesystem::path file = ctx.configFile(seeded.name);
        // symlink_status makes a link count as present even when its target is missing, so the
        // link is never replaced.
        if (std::filesystem::exists(std::filesystem::symlink_status(file, ec)))
            continue;
        // A new file of the user's own, whatever the access rights of the
        // installed copy.
        std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(ctx.programFile(seeded.programCopy), MaxProfileFileBytes);
        // When the program folder's copy cannot be read, nothing is copied and nothing is
        // reported.
        if (bytes) {
            const std::span<const std::uint8_t> parts[] = {*bytes};
            reportUnwritten(ctx, file, !replaceFile(file, parts));
        }
    }
}

bool reportUnwritten(ProgramContext& ctx, const std::filesystem::path& file, bool written)
{
    UnwritableFiles& unwritable = ctx.settings.unwritable;
    // The path is marked as reported even when no UserInterface is set yet, so a failure before
    // one is set is never shown later; a second failure on the same path stays silent.
    if (!written && unwritable.reported.insert(file).second && unwritable.ui)
        unwritable.ui->message(getLangText(ctx, langKey(99901)) + u"\n" + file.u16string(), Buttons::Ok,
                               Icon::Warning);
    return written;
}

std::filesystem::path setupFilePath(const ProgramContext& ctx) { return ctx.configFile("mysetup.ini"); }
std::filesystem::path settingFlagsFilePath(const ProgramContext& ctx) { return ctx.configFile("Setting.ini"); }
std::filesystem::path editionFilePath(const ProgramContext& ctx) { return ctx.programFile("CountryData.ini"); }
std::filesystem::path testDataFilePath(const ProgramContext& ctx) { return ctx.programFile("TestData.ini"); }
std::filesystem::path extendedOptionsFilePath(const ProgramContext& ctx) { return ctx.configFile("Init.EXT"); }

void useSystemProfile(ProgramContext& ctx, const SystemProfile& system)
{
    ctx.settings.system = system;
    ctx.ansiCodePage = systemAnsiCodePage(system);
}

std::u16string readSetupText(const ProgramContext& ctx, std::string_view key)
{
    return ctx.settings.profiles.readString(setupFilePath(ctx), SetupSection, key, SetupBufferSize);
}

std::int16_t readSetupInt16(const ProgramContext& ctx, std::string_view key, std::int16_t fallback)
{
    return parseInt16(readSetupText(ctx, key)).value_or(fallback);
}

std::int32_t readSetupInt32(const ProgramContext& ctx, std::string_view key, std::int32_t fallback)
{
    return parseInt32(readSetupText(ctx, key)).value_or(fallback);
}

bool writeSetupText(ProgramContext& ctx, std::string_view key, std::u16string_view value)
{
    // A line break would split the value over lines of the file; this refusal is not reported.
    if (value.find_first_of(u"\r\n") != std::u16string_view::npos)
        return false;
    const std::filesystem::path file = setupFilePath(ctx);
    return reportUnwritten(ctx, file, ctx.settings.profiles.writeString(file, SetupSection, key, value));
}

bool writeSetupNumber(ProgramContext& ctx, std::string_view key, std::int64_t value)
{
    return writeSetupText(ctx, key, decimalText(value));
}

void readUserSettings(ProgramContext& ctx)
{
    UserSettings& user = ctx.settings.user;
    // The defaults of the numbers come from a fresh UserSettings; a missing text reads as empty.
    const UserSettings fresh;
    user.comPort = readSetupText(ctx, "comPort");
    user.sameName = readSetupInt16(ctx, "SameName", fresh.sameName);
    user.lastFile = readSetupText(ctx, "LastFile");
    user.commHandle = readSetupInt32(ctx, "CommHandle", fresh.commHandle);
    user.softFont = readSetupText(ctx, "Soft_Font");

    std::u16string accessCode = readSetupText(ctx, "FactoryAccessCode");
    ctx.settings.factoryAccessCode = accessCode.empty() ? std::u16string(DefaultFactoryAccessCode) : accessCode;
}

void readHighUnit(ProgramContext& ctx)
{
    ctx.highunit = readSetupInt16(ctx, "highunit", 0);
}

void readEditionCode(ProgramContext& ctx)
{
    Settings& s = ctx.settings;
    // Set before reading, so an absent or unreadable file leaves the flag true and editionCode as
    // it was.
    s.editionFlag = true;
    FileStart file = readStart(editionFilePath(ctx), std::string::npos);
    if (file.state != FileStart::Read)
        return;
    s.editionCode = toUtf8(cleanText(ctx, firstField(file.bytes)));
    // An empty first field also counts: a file starting with `,x` gives an empty code and a true
    // flag.
    s.editionFlag = s.editionCode.empty() || s.editionCode == "Soft_China";
}

void readTestData(ProgramContext& ctx)
{
    FileStart file = readStart(testDataFilePath(ctx), TestDataLength);
    // Only an unreadable file keeps the mode as it was; an absent file turns it off.
    if (file.state == FileStart::Unreadable)
        return;
    ctx.settings.testMode = file.state == FileStart::Read &&
                            cleanText(ctx, file.bytes) == ctx.settings.factoryAccessCode;
}

void loadExtendedOptions(ProgramContext& ctx)
{
    auto& options = ctx.settings.extendedOptions;
    // Cleared first: readStart gives no bytes for a missing or unreadable file, so then every
    // option is 0. It reads at most ExtendedOptionCount bytes, so the copy always fits, and a
    // shorter file sets only the first options.
    options.fill(0);
    FileStart file = readStart(extendedOptionsFilePath(ctx), ExtendedOptionCount);
    std::copy(file.bytes.begin(), file.bytes.end(), options.begin());
}

bool saveExtendedOptions(ProgramContext& ctx)
{
    const std::filesystem::path file = extendedOptionsFilePath(ctx);
    // Over the start of the file: a longer file keeps the rest.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    if (!out.is_open())
        out.open(file, std::ios::binary | std::ios::out);
    const auto& options = ctx.settings.extendedOptions;
    out.write(reinterpret_cast<const char*>(options.data()), static_cast<std::streamsize>(options.size()));
    out.flush();
    return reportUnwritten(ctx, file, static_cast<bool>(out));
}

void readSettingFlags(ProgramContext& ctx)
{
    auto& flags = ctx.settings.settingFlags;
    FileStart file = readStart(settingFlagsFilePath(ctx), SettingFlagsLength);
    if (file.state == FileStart::Unreadable) {
        // All four are 1, so each View entry is shown.
        flags.fill(1);
        return;
    }
    // An absent file reads as an empty one: a fresh installation hides the
    // three View entries.
    file.bytes.resize(SettingFlagsLength, '\0');
    for (std::size_t i = 0; i < flags.size(); ++i) {
        auto lo = static_cast<std::uint8_t>(file.bytes[2 * i]);
        auto hi = static_cast<std::uint8_t>(file.bytes[2 * i + 1]);
        // Low byte first: the bytes 0x05 0x01 give 0x0105, which is 261.
        flags[i] = static_cast<std::int16_t>(lo | (hi << 8));
    }
}

bool writeSettingFlags(ProgramContext& ctx)
{
    std::array<std::uint8_t, SettingFlagsLength> record{};
    for (std::size_t i = 0; i < ctx.settings.settingFlags.size(); ++i) {
        auto value = static_cast<std::uint16_t>(ctx.settings.settingFlags[i]);
        record[2 * i] = static_cast<std::uint8_t>(value & 0xFF);
        record[2 * i + 1] = static_cast<std::uint8_t>(value >> 8);
    }
    const std::span<const std::uint8_t> parts[] = {record};
    const std::filesystem::path file = settingFlagsFilePath(ctx);
    // A true result from replaceFile is taken as a failed write, so it is negated before being
    // passed on.
    return reportUnwritten(ctx, file, !replaceFile(file, parts));
}

} // namespace qm
