/*
 * Finds the radio's drive by its probe files, gives each recording's MP3 path on it, makes the
 * texts the list shows, and names and copies the files for Export All. probePaths feeds
 * findRadioDrive. recordPath builds on base36Char and folderOf. exportNames builds on
 * showDateTime.
 */
#include "recordings/record_files.h"

#include "platform/number_text.h"

#include <cstdio>
#include <algorithm>
#include <map>
#include <set>
#include <system_error>

namespace qm {

namespace fs = std::filesystem;

namespace {

bool isLetterOrDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

std::optional<char16_t> folderOf(const RecordInfo& e)
{
    switch (e.kind) {
    case AnaRx:
    case DigiRx:
        // A folder letter of 0 means none was set, so the default R or T is used.
        return e.rxFolder ? e.rxFolder : u'R';
    case AnaTx:
    case DigiTx:
        return e.txFolder ? e.txFolder : u'T';
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<ProbePaths> probePaths(std::u16string_view text)
{
    // Exactly 16 characters, each an ASCII letter or digit; anything else names no probes.
    if (text.size() != 16 || !std::ranges::all_of(text, isLetterOrDigit))
        return std::nullopt;
    ProbePaths paths;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Probe i is its number 1..4 followed by the i-th group of four characters: for a text
        // starting ABCDEFGH, probe 2 is SRNMB/2EFGH.mp3.
        std::u16string name = toU16(std::to_string(i + 1));
        name += text.substr(i * 4, 4);
        name += u".mp3";
        paths[i] = fs::path(u"SRNMB") / name;
    }
    return paths;
}

std::optional<fs::path> findRadioDrive(const std::vector<fs::path>& candidates, const std::optional<ProbePaths>& probes)
{
    if (!probes)
        return std::nullopt;
    for (const fs::path& root : candidates) {
        const bool all = std::ranges::all_of(*probes, [&root](const fs::path& probe) {
            // The error_code overload does not throw, so a candidate that cannot be read simply
            // counts as lacking the probe.
            std::error_code error;
            return fs::is_regular_file(root / probe, error);
        });
        if (all)
            return root;
    }
    return std::nullopt;
}

char16_t base36Char(unsigned value)
{
    if (value < 10)
        return static_cast<char16_t>(u'0' + value);
    if (value < 36)
        return static_cast<char16_t>(u'A' + value - 10);
    // Values of 36 and above have no digit and show as 0.
    return u'0';
}

fs::path recordPath(const fs::path& driveRoot, const RecordInfo& e)
{
    // Only the last two digits of the year are used: 2024 gives 24.
    std::u16string folder = twoDigits(static_cast<unsigned>(e.year % 100));
    folder += base36Char(e.month);
    folder += base36Char(e.day);
    if (const auto letter = folderOf(e))
        folder += *letter;
    // Hour 10, minute 30 and second 15 give 103015.mp3.
    const std::u16string file = twoDigits(e.hour) + twoDigits(e.minute) + twoDigits(e.second) + u".mp3";
    return driveRoot / folder / file;
}

std::u16string showDuration(std::int32_t seconds)
{
    // Widened to long to match %ld. For example, 3725 seconds gives 1:02:05, while 216000 seconds
    // (60 hours) wraps to 0:00:00.
    const long s = seconds;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%ld:%02ld:%02ld", (s / 3600) % 60, (s / 60) % 60, s % 60);
    return toU16(buffer);
}

std::u16string showDateTime(const RecordInfo& e)
{
    char buffer[48];
    // Taking hour, minute and second mod 100 keeps each of them to two digits.
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02u:%02u:%02u", static_cast<int>(e.year),
                  static_cast<unsigned>(e.month), static_cast<unsigned>(e.day), e.hour % 100u, e.minute % 100u,
                  e.second % 100u);
    return toU16(buffer);
}

std::u16string showCallId(std::int32_t callNumber, std::uint8_t kind)
{
    // Only kinds whose bit 0 is set show the number; every other kind shows an empty text.
    return kind & 1 ? toU16(std::to_string(callNumber)) : std::u16string();
}

std::vector<std::u16string> exportNames(std::span<const RecordInfo> list)
{
    std::vector<std::u16string> names;
    names.reserve(list.size());
    std::set<std::u16string> taken;
    std::map<std::u16string, int> nextSuffix;
    for (const RecordInfo& e : list) {
        std::u16string stem = showDateTime(e);
        if (e.kind == AnaRx || e.kind == DigiRx)
            stem += u"_RX";
        else if (e.kind == AnaTx || e.kind == DigiTx)
            stem += u"_TX";
        for (char16_t& c : stem) {
            if (c == u':')
                c = u'-';
            else if (c == u' ')
                c = u'_';
        }
        std::u16string name = stem;
        // nextSuffix remembers, for each stem, where numbering goes on, so a third copy starts at
        // 3 instead of trying 2 again. The inner loop also skips any name already taken. Three
        // recordings with the same stem become stem, stem_2 and stem_3.
        if (taken.contains(name)) {
            int& n = nextSuffix.try_emplace(stem, 2).first->second;
            do
                name = stem + u"_" + toU16(std::to_string(n++));
            while (taken.contains(name));
        }
        taken.insert(name);
        names.push_back(name + u".mp3");
    }
    return names;
}

bool copyRecordFile(const fs::path& source, const fs::path& destination)
{
    // The copy goes to destination.part first, so an incomplete copy never touches the
    // destination.
    fs::path temporary = destination;
    temporary += ".part";
    std::error_code error;
    if (!fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, error)) {
        // A partly written .part file is removed; the outcome of that removal is not checked.
        fs::remove(temporary, error);
        return false;
    }
    // Only a complete copy is renamed onto the destination.
    fs::rename(temporary, destination, error);
    if (error) {
        fs::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace qm
