#pragma once
// The line format of CSV files: every cell between double quotes (a quote
// inside doubled), cells separated by commas, lines ended by CR LF. Read
// back, a line ends at CR, LF or CR LF; a quote anywhere opens or closes
// quoted mode, and a doubled quote inside quotes stands for one quote.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm::csv {

// The cells of a line. Only the last cell loses its trailing blanks and
// everything from its first NUL; the others keep their blanks. False when
// the line has more than MaxLineCells cells: cells then holds the first
// MaxLineCells.
bool splitCsvLine(std::u16string_view line, std::vector<std::u16string>& cells);

// The cell between double quotes, a quote inside it doubled.
void appendQuoted(std::u16string& out, std::u16string_view cell);

// A text handed on one piece at a time, so that a large file need not be
// held whole: each piece is one line with its line end (CR, LF or CR LF),
// the last piece perhaps without one.
class TextPieces {
public:
    virtual ~TextPieces() = default;
    // False at the end of the text.
    virtual bool next(std::u16string& piece) = 0;
    // Back to the text's start.
    virtual void restart() = 0;
};

// The pieces of a text in memory.
class TextInMemory final : public TextPieces {
public:
    explicit TextInMemory(std::u16string_view text) : text_(text) {}

    bool next(std::u16string& piece) override;
    void restart() override { pos_ = 0; }

private:
    std::u16string_view text_;
    std::size_t pos_ = 0;
};

// The lines of a text, one at a time, empty ones included, each without
// its line end.
class LineReader {
public:
    explicit LineReader(TextPieces& text) : text_(text) {}

    // False at the end of the text.
    bool next(std::u16string& line);
    // The number of the line last given, from 1.
    int lineNumber() const { return lineNumber_; }

private:
    TextPieces& text_;
    int lineNumber_ = 0;
};

// The items of a contact download or a 7-field file: items are separated
// by commas; blanks before an item are skipped; an item that starts with
// a double quote runs to the next double quote (commas and line ends in
// it belong to it) and loses its quotes; any other item ends at a comma,
// CR or CR LF and loses its trailing blanks. A lone LF ends no item.
class ItemReader {
public:
    // Items of at most maxItem characters.
    ItemReader(TextPieces& text, std::size_t maxItem) : text_(text), maxItem_(maxItem) {}

    bool atEnd();
    // The next item; false at the end of the text and for an item longer
    // than maxItem, which is read no further.
    bool next(std::u16string& item);
    bool tooLong() const { return tooLong_; }

private:
    // The next character, left in place by peek and taken by get; false
    // at the end of the text.
    bool peek(char16_t& c);
    bool get(char16_t& c);

    TextPieces& text_;
    std::u16string piece_;
    std::size_t pos_ = 0;
    std::size_t maxItem_;
    bool tooLong_ = false;
};

} // namespace qm::csv
