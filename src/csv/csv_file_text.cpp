#include "csv/csv_file_text.h"

#include "platform/code_page.h"
#include "platform/utf8.h"

#include <algorithm>

namespace qm::csv {
namespace {

constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

} // namespace

std::u16string decodeFileText(std::span<const std::uint8_t> bytes, int ansiCodePage)
{
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with(Utf8Mark))
        return fromUtf8(text.substr(Utf8Mark.size()));
    bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii && isUtf8(text))
        return fromUtf8(text);
    return codepage::decode(text, ansiCodePage);
}

std::string encodeFileText(std::u16string_view text, int ansiCodePage)
{
    if (std::optional<std::string> ansi = codepage::encodeExact(text, ansiCodePage))
        return std::move(*ansi);
    return std::string(Utf8Mark) + toUtf8(text);
}

} // namespace qm::csv
