/*
 * Splits and quotes the cells of CSV lines, and reads a text as pieces, lines or items.
 * TextInMemory cuts a text into pieces that keep their line ends. LineReader strips those ends and
 * counts the lines. ItemReader walks the same pieces a character at a time, fetching a new piece
 * when the current one runs out.
 */
#include "csv/csv_line.h"

#include "codeplug/fixed_text.h"
#include "csv/list_kinds.h"

#include <algorithm>

namespace qm::csv {

bool splitCsvLine(std::u16string_view line, std::vector<std::u16string>& cells)
{
    cells.clear();
    std::u16string cell;
    int quotes = 0;
    for (char16_t c : line) {
        if (c == u'"') {
            ++quotes;
            // Every quote that reopens quoted mode, except the cell's first, adds one quote, so
            // "a""b" gives a"b.
            if (quotes % 2 == 1 && quotes > 1)
                cell.push_back(u'"');
        } else if (c == u',' && quotes % 2 == 0) {
            // Resetting the count lets the next cell's first quote open quoted mode without adding
            // a quote.
            quotes = 0;
            // The check comes before the push, so a line of MaxLineCells + 1 cells fails at its
            // last comma.
            if (cells.size() == MaxLineCells)
                return false;
            cells.push_back(std::move(cell));
            cell.clear();
        } else {
            cell.push_back(c);
        }
    }
    if (cells.size() == MaxLineCells)
        return false;
    cells.push_back(rtrimNullStr(cell));
    return true;
}

void appendQuoted(std::u16string& out, std::u16string_view cell)
{
    out.push_back(u'"');
    for (char16_t c : cell) {
        if (c == u'"')
            out.push_back(u'"');
        out.push_back(c);
    }
    out.push_back(u'"');
}

bool TextInMemory::next(std::u16string& piece)
{
    if (pos_ >= text_.size())
        return false;
    std::size_t end = text_.find_first_of(u"\r\n", pos_);
    if (end == std::u16string_view::npos)
        end = text_.size();
    else if (text_[end++] == u'\r' && end < text_.size() && text_[end] == u'\n')
        ++end;
    piece.assign(text_.substr(pos_, end - pos_));
    pos_ = end;
    return true;
}

bool LineReader::next(std::u16string& line)
{
    if (!text_.next(line))
        return false;
    if (line.ends_with(u"\r\n"))
        line.resize(line.size() - 2);
    else if (line.ends_with(u'\r') || line.ends_with(u'\n'))
        line.pop_back();
    ++lineNumber_;
    return true;
}

bool ItemReader::peek(char16_t& c)
{
    // This is a loop because a fetched piece may be empty, and then the next one is fetched.
    while (pos_ >= piece_.size()) {
        if (!text_.next(piece_))
            return false;
        pos_ = 0;
    }
    c = piece_[pos_];
    return true;
}

bool ItemReader::get(char16_t& c)
{
    if (!peek(c))
        return false;
    ++pos_;
    return true;
}

bool ItemReader::atEnd()
{
    char16_t c;
    return !peek(c);
}

bool ItemReader::next(std::u16string& item)
{
    item.clear();
    char16_t c;
    while (peek(c) && c == u' ')
        ++pos_;
    if (!peek(c))
        return false;
    const bool quoted = c == u'"';
    auto keep = [&](char16_t kept) {
        item.push_back(kept);
        tooLong_ = item.size() > maxItem_;
        return !tooLong_;
    };
    if (quoted) {
        ++pos_;
        while (get(c) && c != u'"') {
            if (!keep(c))
                return false;
        }
    }
    // Up to the comma or CR that ends the item; after a closing quote
    // nothing more belongs to it.
    bool cr = false;
    // After a closing quote the rest, up to the comma or CR, is taken but dropped. An LF does not
    // stop this loop.
    while (get(c)) {
        cr = c == u'\r';
        if (cr || c == u',')
            break;
        if (!quoted && !keep(c))
            return false;
    }
    if (!quoted)
        item.resize(item.find_last_not_of(u' ') + 1);
    if (cr && peek(c) && c == u'\n')
        ++pos_;
    return true;
}

} // namespace qm::csv
