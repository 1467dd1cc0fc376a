#pragma once
// Settings and language files in the profile (INI) form: "[section]" lines
// followed by "key=value" lines, read and written by the rules the Windows
// profile functions follow, which the program's own files rely on:
// - section and key names match without regard to letter case;
// - blanks around a value are dropped, then one pair of quotes ("..." or
//   '...') around it;
// - lines starting with ";" are comments; the first of two equal keys wins;
// - writing one key rewrites only that key's line: a new key goes after the
//   last key of its section, a new section at the end of the file.
// The files are UTF-8 text.

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm {

// A settings or language file longer than this is not read: the language
// files, the longest, are tens of kilobytes.
inline constexpr std::size_t MaxProfileFileBytes = std::size_t{4} << 20;

class IniFile {
public:
    IniFile() = default;
    explicit IniFile(std::string_view text);

    // The value text, or nothing when the section or the key is absent.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    void setValue(std::string_view section, std::string_view key, std::string_view value);

    // The whole file, every line not written kept as it was read.
    std::string text() const;

private:
    void buildIndex();

    std::vector<std::string> lines_;
    std::string lineEnd_ = "\n";
    bool byteOrderMark_ = false;
    std::unordered_map<std::string, std::size_t> index_;  // "section\nkey" in lower case -> line
};

// The profile files of one run. Each file is read once and kept for reading;
// a write reads the file again, changes the one key and replaces the kept
// copy and the file together, or neither, so that what another running copy
// of the program or the user changed in the file is not lost.
class ProfileFiles {
public:
    // The value of the key as a text of at most bufferSize - 1 characters
    // (the buffer of the profile read holds its terminating NUL), then
    // without leading blanks, which every reader of the program drops; the
    // empty text when the file, the section or the key is absent, and when
    // the file cannot be read whole.
    std::u16string readString(const std::filesystem::path& file, std::string_view section,
                              std::string_view key, std::size_t bufferSize) const;

    // Creates the file (and its folder) when absent. False, with nothing
    // changed, when the file is there but cannot be read whole, cannot be
    // written, or the value holds a line break, which would add lines of
    // its own to the file.
    bool writeString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                     std::u16string_view value);

private:
    const IniFile& cached(const std::filesystem::path& file) const;

    mutable std::map<std::filesystem::path, IniFile> files_;
};

} // namespace qm
