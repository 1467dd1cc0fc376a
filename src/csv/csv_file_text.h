#pragma once
// The characters of CSV and list files. Files are written in the system's
// ANSI code page without a byte-order mark; a file with a character that
// code page lacks is written as UTF-8 with a byte-order mark instead, so
// that nothing is lost. A file is read as UTF-8 when it starts with that
// mark, or when it is valid UTF-8 and holds characters beyond ASCII;
// otherwise in the ANSI code page.

#include "csv/csv_line.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm::csv {

// The largest CSV file read. No list comes near it: the largest file an
// export writes, the 200000 received contacts with every text full of
// characters that take three bytes in UTF-8, has about 70 MB.
inline constexpr std::uint64_t MaxCsvFileBytes = std::uint64_t{96} << 20;
// The largest list file (".LST") read: a line per list kind's file.
inline constexpr std::uint64_t MaxListFileBytes = std::uint64_t{1} << 20;
// The longest line read from a CSV file. The longest line an export writes
// is the header of the APRS settings: 138 language texts of at most 255
// characters, each character up to 3 bytes in UTF-8, beside 38 short
// literal texts, about 105 KB; the longest data line, a zone of 250 members
// with their names and both frequencies, about 17 KB. A line taken apart
// takes several times its bytes in memory, so a longer one is refused
// before it is read whole.
inline constexpr std::uint64_t MaxCsvLineBytes = std::uint64_t{256} << 10;

std::string encodeFileText(std::u16string_view text, int ansiCodePage);

// A CSV or list file read a line at a time, never whole: a first pass over
// the file tells its characters, the second hands on its lines.
class TextFileReader final : public TextPieces {
public:
    enum class State {
        Reading,     // read so far without a fault
        Unreadable,  // missing, no regular file, or a read failed
        TooLarge,    // more than maxBytes, also when it grew while it was read
        LineTooLong, // a line of more than maxLineBytes, not read beyond
    };

    // A file of at most maxBytes whose lines (without their line ends) hold
    // at most maxLineBytes; with cutLongLines, a longer line is handed on in
    // pieces of about that length instead, each cut after a byte below 40h,
    // which ends a character in UTF-8 and in every ANSI code page.
    TextFileReader(const std::filesystem::path& path, int ansiCodePage, std::uint64_t maxBytes,
                   std::uint64_t maxLineBytes, bool cutLongLines = false);

    State state() const { return state_; }
    // The number of the line that was too long, from 1; 0 while none was.
    int longLine() const { return longLine_; }

    // The next line, decoded; false at the end of the file and once the
    // state is no longer Reading.
    bool next(std::u16string& piece) override;
    void restart() override;

private:
    // The next line's bytes with its line end.
    bool nextBytes(std::string& bytes);
    bool fill();
    void findCharacters();

    using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
    File file_{nullptr, &std::fclose};
    int ansiCodePage_;
    std::uint64_t maxBytes_;
    std::uint64_t maxLineBytes_;
    bool cutLongLines_;
    State state_ = State::Reading;
    bool utf8_ = false;
    bool mark_ = false;
    bool atStart_ = true;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t filled_ = 0;
    std::uint64_t total_ = 0;
    int lines_ = 0;  // the number of the line being read, from the start
    int longLine_ = 0;
    std::string bytes_;
    std::string rest_;       // what follows the cut of a long line
    bool midLine_ = false;   // the next piece goes on with a cut line
};

} // namespace qm::csv
