#pragma once
// The 169 choices of the options window, as data: where each stands (page
// and column), its help key word (tag), its caption, its items, the field
// it stores into and how (value kind), what follows a change (follow-up)
// and which option switch shows it. Elements are numbered 0 to 168; the
// number is the position in the table.

#include "codeplug/options.h"
#include "editors/options/option_items.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace qm {

inline constexpr int OptionElementCount = 169;
inline constexpr int OffPage = -1;

// Where a choice stores its value: a 16-bit field or a byte of the main
// option record (C), or a byte of the further options (B), named by member
// or by accessor.
struct OptionField {
    enum Kind : std::uint8_t { None, RecordWord, RecordByte, FurtherByte, FurtherNamedByte };
    Kind kind = None;
    std::int16_t OptionData::*word = nullptr;
    std::uint8_t OptionData::*recordByte = nullptr;
    std::uint8_t OptionDataEx::*furtherByte = nullptr;
    std::uint8_t& (OptionDataEx::*namedByte)() = nullptr;

    constexpr bool operator==(const OptionField&) const = default;
};

constexpr OptionField wordField(std::int16_t OptionData::*f) { return {OptionField::RecordWord, f}; }
constexpr OptionField byteField(std::uint8_t OptionData::*f) { return {OptionField::RecordByte, nullptr, f}; }
constexpr OptionField byteField(std::uint8_t OptionDataEx::*f)
{
    return {OptionField::FurtherByte, nullptr, nullptr, f};
}
constexpr OptionField byteField(std::uint8_t& (OptionDataEx::*f)())
{
    return {OptionField::FurtherNamedByte, nullptr, nullptr, nullptr, f};
}

// How a field's value maps to a row's value.
enum class ValueKind : std::uint8_t {
    Nothing,         // stores nothing
    Index,           // the row's position
    IndexPlusOne,    // the row's position + 1 (lists counted from 1)
    Bit,             // one bit of a byte: the row's position (0 or 1)
    HighNibble,      // bits 4 to 7 of a byte
    ChannelInfoBit,  // one of bits 0 to 2 of the channel information byte, set from all three of its choices
    Zone,            // a zone index
    PriorityZone,    // a zone number, index + 1, 0 for none
    FmNumber,        // an FM channel index, shown by its number
    NumberText,      // the number a row shows
    Offset,          // a repeater offset entry number, 0 for off
    KeyFunction,     // a key function code
    StartupChannel,  // a member position in the start-up zone, 0 for VFO
    RoamingZone,     // a roaming zone index
    VoxDetection,    // the position in the full list of VOX microphones
    Language,        // the row's position, or 1 in an edition that fixes the language
};

// What a change of a choice sets off, after its value is stored.
enum class FollowUp : std::uint8_t {
    None,
    VfoMemory,         // F1: display mode 0 forces VFO on both sides and locks them
    VoxList,           // F2: the VOX level rebuilds the detection list
    PowerSave,         // F3: power save needs a timed backlight
    Backlight,         // F3: a lasting backlight turns power save off
    GpsOption,         // F4: the GPS option is offered only with GPS on
    StartupChoices,    // F5: the start-up zones and channels only when the start-up channel is used
    StartupZone,       // F6: a new start-up zone keeps the channel position it has
    KeyCompanion,      // short-press keys: Sub PTT and Monitor lock the key's long press
};

// Which choices show.
enum class Shown : std::uint8_t {
    Always,
    WithSwitch,     // while the option switch is on
    WithoutSwitch,  // while the option switch is off
    Never,          // kept hidden
    Band64,         // only on the band of code 64
};

enum class Column : std::uint8_t { Left, Right, Bluetooth };

struct OptionElement {
    std::int8_t page = OffPage;
    Column column = Column::Left;
    std::u16string_view tag;
    LangKey caption;
    ItemList items;
    OptionField field;
    ValueKind kind = ValueKind::Index;
    std::int8_t bit = 0;           // Bit, ChannelInfoBit
    FollowUp followUp = FollowUp::None;
    std::int16_t partner = -1;     // the element a follow-up or the start-up channel rule names
    Shown shown = Shown::Always;
    std::int8_t optionSwitch = 0;  // WithSwitch, WithoutSwitch

    consteval OptionElement then(FollowUp f, int other = -1) const
    {
        OptionElement e = *this;
        e.followUp = f;
        e.partner = static_cast<std::int16_t>(other);
        return e;
    }
    consteval OptionElement withBit(int b) const
    {
        OptionElement e = *this;
        e.bit = static_cast<std::int8_t>(b);
        return e;
    }
    consteval OptionElement shownBy(Shown s, int optionSwitchNumber = 0) const
    {
        OptionElement e = *this;
        e.shown = s;
        e.optionSwitch = static_cast<std::int8_t>(optionSwitchNumber);
        return e;
    }
};

// The 169 choices by number.
std::span<const OptionElement> optionElements();
const OptionElement& optionElement(int n);

// The show step's order: every element that the opening shows, with the
// two places where other steps run between them.
inline constexpr std::int16_t ShowVfoMemory = -1;  // the display mode's follow-up
inline constexpr std::int16_t ShowTextBoxes = -2;  // the text boxes are filled
std::span<const std::int16_t> showOrder();

} // namespace qm
