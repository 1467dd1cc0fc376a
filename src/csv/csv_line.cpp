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
            if (quotes % 2 == 1 && quotes > 1)
                cell.push_back(u'"');
        } else if (c == u',' && quotes % 2 == 0) {
            quotes = 0;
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

bool LineReader::next(std::u16string_view& line)
{
    if (pos_ >= text_.size())
        return false;
    std::size_t end = text_.find_first_of(u"\r\n", pos_);
    if (end == std::u16string_view::npos)
        end = text_.size();
    line = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < text_.size()) {
        bool cr = text_[pos_++] == u'\r';
        if (cr && pos_ < text_.size() && text_[pos_] == u'\n')
            ++pos_;
    }
    ++lineNumber_;
    return true;
}

bool ItemReader::next(std::u16string& item)
{
    item.clear();
    while (pos_ < text_.size() && text_[pos_] == u' ')
        ++pos_;
    if (pos_ >= text_.size())
        return false;
    std::size_t end;
    if (text_[pos_] == u'"') {
        std::size_t close = text_.find(u'"', pos_ + 1);
        if (close == std::u16string_view::npos)
            close = text_.size();
        item = text_.substr(pos_ + 1, close - pos_ - 1);
        end = text_.find_first_of(u",\r", std::min(close + 1, text_.size()));
    } else {
        end = text_.find_first_of(u",\r", pos_);
        std::u16string_view raw = text_.substr(pos_, (end == std::u16string_view::npos ? text_.size() : end) - pos_);
        item = raw.substr(0, raw.find_last_not_of(u' ') + 1);
    }
    if (end == std::u16string_view::npos) {
        pos_ = text_.size();
        return true;
    }
    pos_ = end + 1;
    if (text_[end] == u'\r' && pos_ < text_.size() && text_[pos_] == u'\n')
        ++pos_;
    return true;
}

} // namespace qm::csv
