#pragma once
// The item lists of the options window's choices, written as runs of items
// and generated from integers: language texts by key, numbers with a step,
// decimals and a suffix, literal texts, and the lists that come from the
// code plug (zones, FM channels, repeater offsets, ...). Every row carries
// the value it stands for, so a choice is shown and stored by its value,
// never by its text.

#include "codeplug/choice_lists.h"
#include "common/lang_texts.h"
#include "common/language_keys.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace qm {

struct DataSet;

// A row of a choice: its text and the value it stands for.
using OptionRow = ComboPair;

// Language texts first, first + 1, ... (count texts).
struct TextRun {
    LangKeyList keys;
    std::int32_t count;
};

// The numbers first, first + step, ... up to last, shown divided by
// 10^decimals with that many decimals ("#0.0" for one), each followed by a
// suffix: a language text or a literal.
struct NumberRun {
    std::int32_t first;
    std::int32_t last;
    std::int32_t step;
    std::int32_t decimals;
    std::optional<LangKey> suffixKey;
    std::u16string_view suffix;
};

// Texts written into the program ("2.5K", "UTC+08:00").
struct LiteralRun {
    std::span<const std::u16string_view> texts;
};

// Lists that come from the code plug or from the window's state.
enum class NamedList : std::uint8_t {
    Zones,           // in-use zones, valued by zone index
    PriorityZones,   // the off text (0), then the in-use zones valued by zone number (index + 1)
    FmChannels,      // "1".."100" of the in-use FM channels, valued by channel index
    RoamZones,       // in-use roaming zones, valued by roaming zone index
    Offsets,         // the off text (0), then the repeater offsets that hold a frequency, by entry number
    VoxDetection,    // the VOX detection microphones: all three, or the headset alone at VOX level 1
    KeysShort,       // key list S: functions 0..54
    KeysP,           // key list P: functions 0..54 but 6 and 9
    KeysLong,        // key list L: functions 0..53 but 9, 12, 18 and 46
    StartupChannels, // "VFO" (0), then the members of the start-up zone by position
};

using ItemSegment = std::variant<TextRun, NumberRun, LiteralRun, NamedList>;

// The item list of one choice: up to four runs. Rows of plain runs are
// valued by their position, plus `base` ("index + 1" lists count from 1),
// or by the number they show.
struct ItemList {
    std::array<std::optional<ItemSegment>, 4> segments{};
    std::int32_t base = 0;
    bool valuedByNumber = false;

    constexpr std::size_t size() const
    {
        std::size_t n = 0;
        while (n < segments.size() && segments[n])
            ++n;
        return n;
    }
};

// Texts first..last.
consteval ItemSegment texts(std::int32_t first, std::int32_t last)
{
    return TextRun{langKeyList(first, last - first + 1), last - first + 1};
}
consteval NumberRun numbers(std::int32_t first, std::int32_t last, std::int32_t step = 1)
{
    return NumberRun{first, last, step, 0, std::nullopt, {}};
}
// Numbers each followed by a language text.
consteval ItemSegment numbers(std::int32_t first, std::int32_t last, std::int32_t step, LangKey suffix,
                              std::int32_t decimals = 0)
{
    return NumberRun{first, last, step, decimals, suffix, {}};
}
// Numbers each followed by a literal.
consteval ItemSegment numbers(std::int32_t first, std::int32_t last, std::int32_t step, std::u16string_view suffix,
                              std::int32_t decimals = 0)
{
    return NumberRun{first, last, step, decimals, std::nullopt, suffix};
}
consteval ItemSegment literals(std::span<const std::u16string_view> list) { return LiteralRun{list}; }

template <class... Segment>
consteval ItemList items(Segment... segments)
{
    static_assert(sizeof...(Segment) <= 4);
    return ItemList{{ItemSegment(segments)...}, 0};
}
template <class... Segment>
consteval ItemList itemsFrom1(Segment... segments)
{
    static_assert(sizeof...(Segment) <= 4);
    return ItemList{{ItemSegment(segments)...}, 1};
}
consteval ItemList itemsByNumber(NumberRun run) { return ItemList{{ItemSegment(run)}, 0, true}; }
inline constexpr ItemList NoItems{};

// What the lists of the code plug and the window's state read.
struct RowSources {
    const DataSet& data;
    const LangTexts& texts;
    bool gpsSwitch = false;   // option switch 5: key functions 17, 35 and 37 offered
    bool aprsSwitch = false;  // option switch 8: key functions 40 and 43 offered
    std::int16_t voxLevel = 0;
    int startupZone = -1;     // the zone whose members the start-up channel lists offer
};

// The rows of a list, in order.
std::vector<OptionRow> buildRows(const ItemList& list, const RowSources& sources);

// The rows of the named lists.
std::vector<OptionRow> namedRows(NamedList list, const RowSources& sources);

} // namespace qm
