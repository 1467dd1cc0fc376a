/*
 * Keeps one fixed layout per list type in a table indexed by the list type, and answers the grid's
 * questions from it: column widths, column titles and row designations. columnWidth and gridTitle
 * first check the column against the layout's column count and give 0 or an empty title outside
 * it. Widths are stored from column 1, titles from column 0, so the two lookups index differently.
 * Designations are left to rowNoText.
 */
#include "codeplug/grid_layout.h"

#include "codeplug/data_set.h"
#include "codeplug/list_type.h"
#include "codeplug/row_text.h"

#include <algorithm>

namespace qm {
namespace {

// The radius title is the only title that gets a unit appended; LengthUnits index 0 is feet and 1
// is metres.
constexpr auto RadiusTitle = langKey(10711);
constexpr auto LengthUnits = langKeyList(2999734, 2);  // feet, metres

// Entries must stay in list type order, since gridLayout indexes this table by the list type.
// Width entries not listed are zero and so hide their column; the radio ID list's {1200, 0, 4500}
// hides data column 2. The received contacts reuse the digital contacts' titles and widths.
constexpr std::array<GridLayout, ListTypeCount> Layouts{{
    {"ListChannel", ChannelCount, 13, langKeyList(10000, 12),
     {1200, 1200, 1200, 800, 800, 1200, 1200, 3600, 3600, 1500, 1200}},
    {"ListRadioID", RadioIdCount, 5, langKeyList(10100, 4), {1200, 0, 4500}},
    {"ListZone", ZoneCount, 8, langKeyList(10200, 7), {0, 0, 3500, 1200, 2000, 2000}},
    {"ListScan", ScanListCount, 11, langKeyList(10300, 10), {1500, 1000, 0, 2000, 2000, 1200, 1200, 1500, 1200}},
    {"ListAnalogAddressBook", AddressBookCount, 4, langKeyList(10400, 3), {1200, 1500}},
    {"ListTalkGroup", ContactCount, 11, langKeyList(10500, 10), {1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500}},
    {"ListRoamingZone", RoamZoneCount, 4, langKeyList(10600, 3), {3500, 2000}},
    {"", PositionZoneCount, 13, langKeyList(10700, 12), {1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200, 1200}},
    {"", Arc4KeyCount, 4, langKeyList(10800, 3), {2000, 3500}},
    {"", SmsCount, 6, langKeyList(10900, 5), {1200, 1000, 1000, 5500}},
    {"", SmsCount, 6, langKeyList(11000, 5), {1200, 1000, 1000, 5500}},
    {"", SmsCount, 6, langKeyList(11100, 5), {1200, 0, 1000, 5500}},
    {"ListPrefabricatedSMS", SmsCount, 6, langKeyList(11200, 5), {0, 0, 0, 10500}},
    {"ListFM", FmCount, 4, langKeyList(11300, 3), {2200, 1000}},
    {"", 1, 10, langKeyList(11400, 9), {1200, 1500, 2500, 1500, 1500, 1000, 1500, 1500}},
    {"ListReceiveGroupCallList", GroupListCount, 5, langKeyList(11500, 4), {7680, 1200, 16500}},
    {"ListEncryptionCode", AesKeyCount, 4, langKeyList(11600, 3), {1200, 8000}},
    {"ListDigitalContact", RxContactPageRows, 11, langKeyList(10500, 10), {1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500}},
    {"ListAutoRepeaterOffsetFrequency", AutoRepFreqCount, 3, langKeyList(11800, 2), {2200}},
    {"ListRoamingChannel", RoamChannelCount, 7, langKeyList(11900, 6), {1200, 1200, 1200, 1200, 3500}},
    {"ListEncryptionCode", CodePairCount, 4, langKeyList(11600, 3), {1200, 8000}},
}};

} // namespace

// at throws std::out_of_range for a list type outside the table; a negative one becomes a huge
// index and throws too.
const GridLayout& gridLayout(int listType) { return Layouts.at(static_cast<std::size_t>(listType)); }

int columnWidth(int listType, int column, std::span<const std::uint8_t, 5> contactColumns)
{
    const GridLayout& layout = gridLayout(listType);
    // The last data column is columns - 2; the channel grid's 13 columns give data columns 1..11.
    if (column < 1 || column > layout.columns - 2)
        return 0;
    if (listType == LtContacts) {
        // A column's place in OptionalContactColumns picks its switch byte: column 7 is at index 2
        // and so reads contactColumns[2].
        auto optional = std::find(OptionalContactColumns.begin(), OptionalContactColumns.end(), column);
        if (optional != OptionalContactColumns.end() && contactColumns[optional - OptionalContactColumns.begin()] == 0)
            return 0;
    }
    // widths starts at column 1, hence the shift by one.
    return layout.widths[column - 1];
}

std::u16string gridTitle(const LangTexts& texts, int listType, int column, std::uint8_t positionZoneFormat)
{
    const GridLayout& layout = gridLayout(listType);
    // Unlike columnWidth, column 0 is allowed here, because the designation column has a title.
    if (column < 0 || column > layout.columns - 2)
        return {};
    const LangKey key = layout.titles.at(column);
    std::u16string title = texts.text(key);
    // Format 4 gives the title plus "(feet)"; format 0 gives it plus "(metres)".
    if (key.section() == RadiusTitle.section() && key.number() == RadiusTitle.number())
        title += u"(" + texts.text(LengthUnits.at((positionZoneFormat & 4) != 0 ? 0 : 1)) + u")";
    return title;
}

std::u16string gridRowDesignation(int listType, long row, int rxContactPage)
{
    // Only the received contacts number rows by page; every other list is numbered as page 0.
    return rowNoText(listType, row, listType == LtRxContacts ? rxContactPage : 0);
}

} // namespace qm
