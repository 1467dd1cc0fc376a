/*
 * Encodes text for writing, and reads CSV and list files back as decoded lines. encodeFileText
 * prefers the ANSI code page and falls back to UTF-8 behind the mark. TextFileReader checks the
 * file's size and makes a first pass with findCharacters to choose UTF-8 or the code page. It then
 * rewinds with restart and hands on lines through next, which decodes what nextBytes splits off
 * the buffer that fill loads. Any fault moves state_ away from Reading for good, and each step
 * checks that state first.
 */
#include "csv/csv_file_text.h"

#include "platform/code_page.h"
#include "platform/utf8.h"

#include <algorithm>

#include <sys/stat.h>

namespace qm::csv {
namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";
constexpr std::size_t BufferBytes = 64 * 1024;

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

bool isAscii(std::string_view bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

std::string encodeFileText(std::u16string_view text, int ansiCodePage)
{
    // encodeExact yields a value only when the code page can hold every character. Otherwise the
    // mark goes before the UTF-8 text.
    if (std::optional<std::string> ansi = codepage::encodeExact(text, ansiCodePage))
        return std::move(*ansi);
    return std::string(Utf8Mark) + toUtf8(text);
}

TextFileReader::TextFileReader(const std::filesystem::path& path, int ansiCodePage, std::uint64_t maxBytes,
                               std::uint64_t maxLineBytes, bool cutLongLines)
    : ansiCodePage_(ansiCodePage), maxBytes_(maxBytes), maxLineBytes_(maxLineBytes), cutLongLines_(cutLongLines)
{
    std::error_code ec;
    // Only a regular file is opened, so a directory or a missing path leaves file_ empty and the
    // state Unreadable.
    if (std::filesystem::is_regular_file(path, ec))
        file_.reset(std::fopen(path.c_str(), "rb"));
    struct stat st {};
    if (!file_ || ::fstat(::fileno(file_.get()), &st) != 0) {
        state_ = State::Unreadable;
        return;
    }
    // This checks the size at opening; growth during reading is caught by fill through total_.
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes_) {
        state_ = State::TooLarge;
        return;
    }
    buffer_.resize(BufferBytes);
    findCharacters();
    // A fault met in the first pass stays, since restart does nothing unless the state is still
    // Reading.
    restart();
}

// A line end is a byte of its own in every code page and in UTF-8, so
// the file is valid UTF-8 when each of its lines is, and each line decodes
// as it would within the whole text.
void TextFileReader::findCharacters()
{
    bool beyondAscii = false;
    bool valid = true;
    // The pass stops at a mark on the first line, or at the first line beyond ASCII that is not
    // valid UTF-8, because either settles the answer. Lines of pure ASCII settle nothing.
    while (valid && nextBytes(bytes_)) {
        if (atStart_ && bytes_.starts_with(Utf8Mark)) {
            mark_ = true;
            break;
        }
        atStart_ = false;
        if (!isAscii(bytes_)) {
            beyondAscii = true;
            valid = isUtf8(bytes_);
        }
    }
    utf8_ = mark_ || (beyondAscii && valid);
}

void TextFileReader::restart()
{
    if (state_ != State::Reading)
        return;
    std::rewind(file_.get());
    pos_ = filled_ = 0;
    total_ = 0;
    lines_ = 0;
    rest_.clear();
    midLine_ = false;
    atStart_ = true;
}

bool TextFileReader::fill()
{
    if (state_ != State::Reading)
        return false;
    filled_ = std::fread(buffer_.data(), 1, buffer_.size(), file_.get());
    pos_ = 0;
    // total_ counts every byte since the last restart, so a file that grew past maxBytes is
    // stopped here. After a fault, filled_ is zeroed so none of the buffer is handed on.
    total_ += filled_;
    if (std::ferror(file_.get()))
        state_ = State::Unreadable;
    else if (total_ > maxBytes_)
        state_ = State::TooLarge;
    if (state_ != State::Reading)
        filled_ = 0;
    return filled_ > 0;
}

bool TextFileReader::nextBytes(std::string& bytes)
{
    bytes.clear();
    if (state_ != State::Reading)
        return false;
    // A cut line's remainder starts this piece. The line number advances only when no such
    // remainder continues the line.
    bytes.swap(rest_);
    if (!midLine_)
        ++lines_;
    midLine_ = false;
    bool afterCr = false;
    // A line that grows beyond its bound ends the reading there.
    auto tooLong = [&](std::size_t lineBytes) {
        if (lineBytes <= maxLineBytes_)
            return false;
        state_ = State::LineTooLong;
        longLine_ = lines_;
        return true;
    };
    for (;;) {
        if (pos_ == filled_ && !fill())
            return !bytes.empty() && state_ == State::Reading;
        if (afterCr) {
            // An LF right after a CR belongs to the same line end.
            if (buffer_[pos_] == '\n')
                bytes.push_back(buffer_[pos_++]);
            return true;
        }
        const char* begin = buffer_.data() + pos_;
        const char* end = buffer_.data() + filled_;
        const char* at = std::find_if(begin, end, isLineEnd);
        if (at == end) {
            bytes.append(begin, end);
            pos_ = filled_;
            // Example: with maxLineBytes 4 and bytes "ab,cdef", the last byte below 40h is the
            // comma. So "ab," is handed on and "cdef" waits in rest_. The cut is tried only after
            // a whole buffer is appended, so a piece can pass the bound by up to a buffer's
            // length.
            if (bytes.size() > maxLineBytes_ && cutLongLines_) {
                auto cut = std::find_if(bytes.rbegin(), bytes.rend(),
                                        [](char b) { return static_cast<unsigned char>(b) < 0x40; });
                if (cut != bytes.rend()) {
                    auto kept = static_cast<std::size_t>(bytes.rend() - cut);
                    rest_.assign(bytes, kept);
                    bytes.resize(kept);
                    midLine_ = true;
                    return true;
                }
            }
            if (tooLong(bytes.size()))
                return false;
            continue;
        }
        bytes.append(begin, at + 1);
        pos_ = static_cast<std::size_t>(at + 1 - buffer_.data());
        // The bound leaves out the line end byte just appended.
        if (tooLong(bytes.size() - 1))
            return false;
        if (*at == '\n')
            return true;
        afterCr = true;
    }
}

bool TextFileReader::next(std::u16string& piece)
{
    while (nextBytes(bytes_)) {
        std::string_view bytes = bytes_;
        // Only the first line can start with the mark, which findCharacters recorded in mark_.
        if (atStart_ && mark_)
            bytes.remove_prefix(Utf8Mark.size());
        atStart_ = false;
        if (bytes.empty())
            continue;  // a mark alone
        piece = utf8_ ? fromUtf8(bytes) : codepage::decode(bytes, ansiCodePage_);
        return true;
    }
    return false;
}

} // namespace qm::csv
