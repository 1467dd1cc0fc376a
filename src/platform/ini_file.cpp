/*
 * Parses profile text into its lines, kept as read, plus an index from the trimmed, lower-cased
 * section and key names to the line of the first such key. value reads through the index; setValue
 * rewrites or inserts one line and rebuilds the index; text joins the lines back with the input's
 * line ending and byte order mark. ProfileFiles caches one parsed file per path on first read,
 * while a write re-reads the file, changes one key, replaces the file and only then updates the
 * cache.
 */
#include "platform/ini_file.h"

#include "platform/file_io.h"
#include "platform/utf8.h"

#include <algorithm>
#include <new>
#include <system_error>

namespace qm {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string_view trim(std::string_view s)
{
    constexpr std::string_view blanks = " \t\r";
    auto b = s.find_first_not_of(blanks);
    if (b == std::string_view::npos)
        return {};
    auto e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

std::string lower(std::string_view s)
{
    std::string out(s);
    // Only ASCII A-Z are lowered; bytes of multi-byte UTF-8 sequences stay as they are, so
    // non-ASCII names match only in the same case.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return out;
}

std::string indexKey(std::string_view section, std::string_view key)
{
    // For section " Radio " and key "Port" the index key is "radio", a newline, then "port".
    return lower(trim(section)) + '\n' + lower(trim(key));
}

// A line's role in the file.
struct Line {
    enum Kind { Other, Section, Key } kind = Other;
    std::string_view name;   // section or key name
    std::string_view value;  // key lines: the raw text after "="
};

Line parseLine(std::string_view raw)
{
    std::string_view s = trim(raw);
    if (s.empty() || s.front() == ';')
        return {};
    if (s.front() == '[') {
        auto close = s.find(']');
        // A "[" without "]" takes the rest of the line as the name, and text after "]" is ignored:
        // "[Main] x" is section "Main".
        return {Line::Section, trim(s.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1)), {}};
    }
    auto eq = s.find('=');
    if (eq == std::string_view::npos || trim(s.substr(0, eq)).empty())
        return {};
    // The value keeps everything after the first "=", further "=" and ";" included; it is trimmed
    // only when read.
    return {Line::Key, trim(s.substr(0, eq)), s.substr(eq + 1)};
}

std::string valueText(std::string_view raw)
{
    std::string_view v = trim(raw);
    // After trimming, one matching pair of outer quotes is removed: "a b" in quotes gives a b,
    // while a lone quote or mismatched quotes stay.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

bool equalNames(std::string_view a, std::string_view b) { return lower(a) == lower(b); }

} // namespace

IniFile::IniFile(std::string_view text)
{
    if (text.starts_with(ByteOrderMark)) {
        byteOrderMark_ = true;
        text.remove_prefix(ByteOrderMark.size());
    }
    // The line ending for output is taken from the first line alone: a CR before the first newline
    // makes every written line end in CRLF.
    if (auto nl = text.find('\n'); nl != std::string_view::npos && nl > 0 && text[nl - 1] == '\r')
        lineEnd_ = "\r\n";
    std::size_t start = 0;
    while (start < text.size()) {
        auto nl = text.find('\n', start);
        // A final newline adds no empty last line, so "a=1" followed by a newline parses to one
        // line, and text writes it back the same.
        std::string_view line = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines_.emplace_back(line);
        if (nl == std::string_view::npos)
            break;
        start = nl + 1;
    }
    buildIndex();
}

void IniFile::buildIndex()
{
    index_.clear();
    std::string_view section;
    bool inSection = false;
    // Key lines before the first section header are never indexed, so they cannot be read or
    // replaced; try_emplace keeps the first of duplicate keys, across repeated sections of one
    // name too.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line line = parseLine(lines_[i]);
        if (line.kind == Line::Section) {
            section = line.name;
            inSection = true;
        } else if (line.kind == Line::Key && inSection) {
            index_.try_emplace(indexKey(section, line.name), i);
        }
    }
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const
{
    auto it = index_.find(indexKey(section, key));
    if (it == index_.end())
        return std::nullopt;
    return valueText(parseLine(lines_[it->second]).value);
}

void IniFile::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    // An existing key line is replaced whole, its spacing and quotes included; the value is
    // written as given, unquoted and untrimmed.
    std::string line = std::string(trim(key)) + "=" + std::string(value);
    if (auto it = index_.find(indexKey(section, key)); it != index_.end()) {
        lines_[it->second] = line;
        return;
    }
    // After the last key line of the first section of that name.
    std::optional<std::size_t> insertAt;
    // The scan stops at the next header after the first matching one; a header with no keys yields
    // the line just after it, and comment or blank lines after the last key stay below the new
    // one.
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line parsed = parseLine(lines_[i]);
        if (parsed.kind == Line::Section) {
            if (insertAt)
                break;
            if (equalNames(parsed.name, trim(section)))
                insertAt = i + 1;
        } else if (parsed.kind == Line::Key && insertAt) {
            insertAt = i + 1;
        }
    }
    if (insertAt) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*insertAt), line);
    } else {
        std::string header = "[";
        header.append(trim(section)).append("]");
        lines_.push_back(std::move(header));
        lines_.push_back(line);
    }
    buildIndex();
}

std::string IniFile::text() const
{
    std::string out = byteOrderMark_ ? std::string(ByteOrderMark) : std::string();
    for (const auto& line : lines_)
        out += line + lineEnd_;
    return out;
}

namespace {

// The file as it is on disk now; empty when it is absent, nothing when it
// is there but cannot be read whole.
std::optional<IniFile> readIniFile(const std::filesystem::path& file)
{
    std::error_code ec;
    // Only a file known to be absent counts as empty; when existence cannot be checked, the read
    // below decides.
    if (!std::filesystem::exists(file, ec) && !ec)
        return IniFile();
    std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(file, MaxProfileFileBytes);
    if (!bytes)
        return std::nullopt;
    try {
        return IniFile(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace

const IniFile& ProfileFiles::cached(const std::filesystem::path& file) const
{
    auto it = files_.find(file);
    if (it != files_.end())
        return it->second;
    // A file that cannot be read is cached as empty and is not read again until a successful write
    // replaces the entry.
    return files_.emplace(file, readIniFile(file).value_or(IniFile())).first->second;
}

std::u16string ProfileFiles::readString(const std::filesystem::path& file, std::string_view section,
                                        std::string_view key, std::size_t bufferSize) const
{
    std::u16string text = fromUtf8(cached(file).value(section, key).value_or(std::string()));
    // bufferSize counts the NUL, so 5 keeps 4 units and 0 or 1 keeps none; a high surrogate at
    // position 3 is then dropped too, leaving 3.
    std::size_t max = bufferSize > 0 ? bufferSize - 1 : 0;
    if (text.size() > max) {
        // Never leave half of a surrogate pair at the cut.
        if (max > 0 && text[max - 1] >= 0xD800 && text[max - 1] <= 0xDBFF)
            --max;
        text.resize(max);
    }
    // Only spaces are dropped, not tabs; for an all-space text, npos is clamped to the size and
    // the result is empty.
    return text.substr(std::min(text.find_first_not_of(u' '), text.size()));
}

bool ProfileFiles::writeString(const std::filesystem::path& file, std::string_view section, std::string_view key,
                               std::u16string_view value)
{
    if (value.find_first_of(u"\r\n") != std::u16string_view::npos)
        return false;
    // Over the file as it is now: another running copy of the program or the
    // user may have changed it since it was read.
    std::optional<IniFile> changed = readIniFile(file);
    if (!changed)
        return false;
    changed->setValue(section, key, toUtf8(value));

    std::error_code ec;
    // A failure to create the folder is not checked here; the result of replaceFile decides the
    // outcome.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path(), ec);
    const std::string text = changed->text();
    const std::span<const std::uint8_t> parts[] = {
        {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}};
    // A non-zero error code means the old file stayed, so the cache keeps its earlier copy.
    if (replaceFile(file, parts))
        return false;
    files_.insert_or_assign(file, std::move(*changed));
    return true;
}

} // namespace qm
