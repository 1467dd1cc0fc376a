#pragma once
// The options window's text boxes and pages, as data: the 28 power-on text
// cells, the password, the 12 frequency limits with the band range each is
// checked against, the 25 tone pairs in five tone frames, the GPS text, and
// the 17 pages with what stands on each, in order, and the controls where
// the focus enters and leaves a page.

#include "common/language_keys.h"
#include "editors/options/option_elements.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qm {

inline constexpr int OptionPageCount = 17;
inline constexpr int CellCount = 28;         // two lines of 14
inline constexpr int CellsPerLine = 14;
inline constexpr int LimitBoxCount = 12;
inline constexpr int ToneFrameCount = 5;
inline constexpr int TonesPerFrame = 5;
inline constexpr int ToneBoxCount = ToneFrameCount * TonesPerFrame;

// The text boxes, by group and index.
enum class BoxGroup : std::uint8_t {
    Cell,           // 0..27, one character of the power-on text
    Password,       // the power-on password
    Limit,          // 0..11, a frequency limit in MHz
    ToneFrequency,  // 0..24, 5 * frame + row, Hz
    ToneTime,       // 0..24, ms
    GpsText,        // the GPS template text
};

struct BoxId {
    BoxGroup group;
    int index = 0;

    constexpr bool operator==(const BoxId&) const = default;
};

inline constexpr int BoxCount = CellCount + 1 + LimitBoxCount + 2 * ToneBoxCount + 1;

// Position of a box among all of them.
constexpr int boxSlot(BoxId box)
{
    switch (box.group) {
    case BoxGroup::Cell: return box.index;
    case BoxGroup::Password: return CellCount;
    case BoxGroup::Limit: return CellCount + 1 + box.index;
    case BoxGroup::ToneFrequency: return CellCount + 1 + LimitBoxCount + box.index;
    case BoxGroup::ToneTime: return CellCount + 1 + LimitBoxCount + ToneBoxCount + box.index;
    case BoxGroup::GpsText: return BoxCount - 1;
    }
    return 0;
}

// The most characters a box of the group takes.
constexpr int boxLength(BoxGroup group)
{
    switch (group) {
    case BoxGroup::Cell: return 1;
    case BoxGroup::Password: return 8;
    case BoxGroup::Limit: return 9;
    case BoxGroup::ToneFrequency: return 4;
    case BoxGroup::ToneTime: return 3;
    case BoxGroup::GpsText: return 32;
    }
    return 0;
}

// A frequency limit: the band range it is checked against (0 the band's
// first range, UHF; 1 its second, VHF or another).
struct LimitBox {
    std::u16string_view tag;
    LangKey caption;
    std::int8_t page;
    std::int8_t bandRange;
};
std::span<const LimitBox> limitBoxes();

inline constexpr std::u16string_view PowerOnTextTag = u"Power-onDisplayChar";
inline constexpr std::u16string_view PasswordTag = u"Power-onPasswordChar";
inline constexpr std::u16string_view GpsTextTag = u"GPSTemplateInform";

struct ToneFrame {
    LangKey caption;
    std::int8_t page;
    Column column;
};
std::span<const ToneFrame> toneFrames();
// The tag of the frequency box of tone row j (0..4).
std::u16string_view toneRowTag(int row);
inline constexpr auto ToneFrequencyHeading = langKey(39310);
inline constexpr auto ToneTimeHeading = langKey(39311);
inline constexpr auto ToneRowCaptions = langKeyList(39312, TonesPerFrame);

inline constexpr auto PowerOnTextCaption = langKey(30101);
inline constexpr auto PasswordCaption = langKey(30102);
inline constexpr auto WindowCaption = langKey(30100);

// What stands on a page, in order from the top of its column down.
struct PageItem {
    enum Kind : std::uint8_t {
        Element,         // choice `index`
        Cells,           // the power-on text cells
        Password,
        Limit,           // frequency limit `index`
        ToneFrame,       // tone frame `index`
        GpsText,
        BluetoothFrame,  // the Bluetooth frame, holding the page's Bluetooth choices
    };
    Kind kind;
    std::int16_t index = 0;
    Column column = Column::Left;  // of the limits; choices and tone frames have their own
};

struct OptionPage {
    LangKey caption;
    std::span<const PageItem> items;
    // Where the focus goes when it leaves the tab strip: the first shown of
    // these choices (none on the second tone page).
    std::array<std::int16_t, 2> firstElements;
    // Leaving the last control of the page hands the focus to OK: the first
    // shown of these choices, or a text box.
    std::array<std::int16_t, 2> lastElements;
    std::optional<BoxId> lastBox;
};
std::span<const OptionPage> optionPages();

// Fixed notes beside a few choices, the same in every language.
struct ChoiceNote {
    std::int16_t element;
    std::u16string_view text;
};
std::span<const ChoiceNote> choiceNotes();

} // namespace qm
