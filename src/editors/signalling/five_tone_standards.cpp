/*
 * Holds the fixed table of the 15 5-tone standards and builds the text tone table the 5-tone
 * window shows. A name is looked up by exact comparison; its position is the stored standard and
 * also picks its usual period, with 70 for any other text. fiveToneTable writes one CR LF line
 * each for the name, the heading, the 16 digits 0..F, the period and the A and E labels. For a
 * name outside the table, the digit lines come from the user-defined tones through userToneText.
 */
#include "editors/signalling/five_tone_standards.h"

#include "common/lang_texts.h"
#include "platform/number_text.h"

namespace qm {
namespace {

using LangSection::Option;

constexpr auto FrequencyHeading = langKey(60085, Option);
constexpr auto PeriodLabel = langKey(60086, Option);
constexpr auto ALabel = langKey(60087, Option);
constexpr auto ELabel = langKey(60088, Option);
// Each digit line starts with one character taken from here by the digit's index, so digit 10
// shows as "A".
constexpr std::u16string_view HexDigits = u"0123456789ABCDEF";
constexpr std::u16string_view LineEnd = u"\r\n";

// A standard's position in this array is the value stored for it, so the order must not change;
// tone texts are shown as they are, and an empty one leaves the digit line ending in a blank.
const std::array<FiveToneStandard, FiveToneStandardCount> Standards{{
    {u"ZVEI1", {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200", u"2800",
                u"810", u"970", u"885", u"2600", u"680"}, 70},
    {u"ZVEI2", {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200", u"885",
                u"810", u"740", u"680", u"970", u"2600"}, 70},
    {u"ZVEI3", {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"885",
                u"", u"", u"", u"2400", u""}, 70},
    {u"PZVEI", {u"2400", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"2200", u"970",
                u"810", u"2800", u"885", u"2600", u"680"}, 70},
    {u"DZVEI", {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000",
                u"825/885", u"740", u"2600", u"885", u"2400", u"680"}, 70},
    {u"PDZVEI", {u"2200", u"970", u"1060", u"1160", u"1270", u"1400", u"1530", u"1670", u"1830", u"2000", u"825",
                 u"886", u"2600", u"856", u"2400", u""}, 70},
    {u"CCIR1", {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"2400",
                u"930", u"2247", u"991", u"2110", u"1055"}, 100},
    {u"CCIR2", {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"2400",
                u"930", u"2247", u"991", u"2110", u"1055"}, 70},
    {u"PCCIR", {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"1050",
                u"930", u"2400", u"991", u"2110", u""}, 100},
    {u"EEA", {u"1981", u"1124", u"1197", u"1275", u"1358", u"1446", u"1540", u"1640", u"1747", u"1860", u"1055",
              u"930", u"2400", u"991", u"2110", u"2247"}, 40},
    {u"EURO SIGNAL", {u"979.8", u"903.1", u"832.5", u"767.4", u"707.4", u"652.0", u"601.0", u"554.0", u"510.7",
                      u"470.8", u"", u"", u"", u"", u"1062.9", u""}, 100},
    {u"NATEL", {u"1633", u"631", u"697", u"770", u"852", u"941", u"1040", u"1209", u"1336", u"1477", u"1995",
                u"571", u"2205", u"2437", u"1805", u"2694"}, 70},
    {u"MODAT", {u"637.5", u"787.5", u"937.5", u"1087.5", u"1237.5", u"1387.5", u"1537.5", u"1687.5", u"1837.5",
                u"1987.5", u"", u"", u"", u"", u"487.5", u""}, 40},
    {u"CCITT", {u"400.0", u"697.0", u"770.0", u"852.0", u"941.0", u"1209.0", u"1335.0", u"1477.0", u"1663.0",
                u"1800.0", u"1900.0", u"2000.0", u"2100.0", u"2200.0", u"2300.0", u"0.0"}, 70},
    {u"EIA", {u"600.0", u"741.0", u"882.0", u"1023.0", u"1164.0", u"1305.0", u"1446.0", u"1587.0", u"1728.0",
              u"1869.0", u"2151.0", u"2433.0", u"2010.0", u"2292.0", u"459.0", u"1091.0"}, 33},
}};

// A label of the table: the text without blanks around it.
std::u16string label(const LangTexts& texts, LangKey key)
{
    // Only spaces are trimmed, not tabs; for example "  Period " becomes "Period", and a text made
    // only of blanks becomes empty.
    std::u16string t = texts.text(key);
    const auto first = t.find_first_not_of(u' ');
    if (first == std::u16string::npos)
        return {};
    // find_last_not_of cannot fail here because a non-blank character was found, so the length is
    // at least 1.
    return t.substr(first, t.find_last_not_of(u' ') - first + 1);
}

} // namespace

const std::array<FiveToneStandard, FiveToneStandardCount>& fiveToneStandards() { return Standards; }

std::optional<int> fiveToneStandardIndex(std::u16string_view name)
{
    // The comparison is exact, so "zvei1" or "ZVEI1 " gives nullopt and is then treated as the
    // user-defined tones.
    for (int i = 0; i < FiveToneStandardCount; ++i)
        if (Standards[static_cast<std::size_t>(i)].name == name)
            return i;
    return std::nullopt;
}

int fiveTonePeriod(std::u16string_view name)
{
    const auto index = fiveToneStandardIndex(name);
    // For example "CCIR1" gives 100, while any unknown text gives DefaultTonePeriod (70).
    return index ? Standards[static_cast<std::size_t>(*index)].period : DefaultTonePeriod;
}

std::u16string userToneText(std::int16_t tenths)
{
    std::u16string t = formatFixed(tenths / 10.0, 1);
    // Skipping a leading minus sign makes the check below look at the first digit whatever the
    // sign.
    const std::size_t zero = t.starts_with(u'-') ? 1 : 0;
    // Removes only a lone leading zero before the point, so 2885 gives "288.5" but 5 gives ".5";
    // the size check keeps the index in range for a one-character text.
    if (t.size() > zero + 1 && t[zero] == u'0' && t[zero + 1] == u'.')
        t.erase(zero, 1);
    return t;
}

std::u16string fiveToneTable(std::u16string_view name, const std::array<std::int16_t, 16>& userTones,
                             const LangTexts& texts)
{
    std::u16string table;
    table.reserve(512);
    // Appends up to three pieces and then CR LF; pieces not passed are empty, so every table line
    // ends the same way.
    auto line = [&table](std::u16string_view a, std::u16string_view b = {}, std::u16string_view c = {}) {
        table.append(a).append(b).append(c).append(LineEnd);
    };
    line(name);
    line(label(texts, FrequencyHeading), u"(Hz)");
    // Looked up once, this decides for all 16 lines whether the standard's texts or the user tones
    // are shown.
    const auto index = fiveToneStandardIndex(name);
    for (std::size_t digit = 0; digit < 16; ++digit) {
        const std::u16string_view d = HexDigits.substr(digit, 1);
        if (index)
            line(d, u" ", Standards[static_cast<std::size_t>(*index)].tones[digit]);
        else
            line(d, u" ", userToneText(userTones[digit]));
    }
    // The period comes from fiveTonePeriod, so a user-tone table always shows 70 ms.
    line(label(texts, PeriodLabel), u"(ms) ", decimalText(fiveTonePeriod(name)));
    // The A and E lines show a label followed by the literal letter, not a frequency.
    line(label(texts, ALabel), u" ", u"A");
    line(label(texts, ELabel), u" ", u"E");
    return table;
}

} // namespace qm
