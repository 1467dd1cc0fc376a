/*
 * Edits one position zone in copy_, a copy of the record taken by show, and writeFields writes
 * copy_ back whole, so fields without a control keep their stored values. show fills every list
 * and box and builds zoneRows_, which maps rows of the zone list to zone indexes. show must
 * therefore run before writeFields reads that list. The centre lives in two sets of controls.
 * boxLeft corrects a box and rewrites the other tab from it, choose keeps the twin hemisphere
 * lists equal, and beforeStore leaves the boxes of the tab on show. writeFields reads only the
 * minutes tab and the radius, so this is what stores what was typed.
 */
#include "editors/channels/position_zone_editor.h"

#include "codeplug/options.h"
#include "common/lang_texts.h"
#include "codeplug/position_text.h"
#include "platform/number_text.h"
#include "program/program_context.h"

#include <algorithm>

namespace qm {
namespace {

constexpr int OffZone = 255;
constexpr int LatitudeLimit = 90;
constexpr int LongitudeLimit = 180;

// The degree lists hold the texts 0 up to last, so a row equals its degree: 91 rows for latitude,
// 181 for longitude.
std::vector<std::u16string> numbersUpTo(int last)
{
    std::vector<std::u16string> items;
    for (int n = 0; n <= last; ++n)
        items.push_back(decimalText(n));
    return items;
}

// A stored entry number as a row: row 0 when outside the list.
int rowOf(int value, int rows) { return value >= 0 && value < rows ? value : 0; }

// A list with no row chosen (-1) counts as row 0.
std::int16_t chosenRow(const RecordForm& form, int control)
{
    return static_cast<std::int16_t>(std::max(form[control].index, 0));
}

// One coordinate on both tabs: its controls and its limit.
struct Coordinate {
    int degree;
    int minutes;
    int decimal;
    int limit;
};
constexpr Coordinate Latitude{PosLatDegreeChoice, PosLatMinutesBox, PosLatDecimalBox, LatitudeLimit};
constexpr Coordinate Longitude{PosLonDegreeChoice, PosLonMinutesBox, PosLonDecimalBox, LongitudeLimit};

// The hemisphere lists that mirror each other.
constexpr std::pair<int, int> SideTwins[] = {{PosLatSideChoice, PosLatDecimalSideChoice},
                                             {PosLonSideChoice, PosLonDecimalSideChoice}};

} // namespace

PositionZoneEditor::PositionZoneEditor(ProgramContext& ctx, const LangTexts& texts, UserInterface&)
    : RecordModel(PositionZoneControlCount), ctx_(ctx), texts_(texts)
{
    const std::pair<int, LangKey> labels[] = {
        {PosOnOffLabel, langKey(22000)},      {PosZoneLabel, langKey(22001)},
        {PosLatDegreeLabel, langKey(22002)},  {PosLatMinutesLabel, langKey(22003)},
        {PosLatSideLabel, langKey(22005)},    {PosLonDegreeLabel, langKey(22006)},
        {PosLonMinutesLabel, langKey(22007)}, {PosLonSideLabel, langKey(22009)},
        {PosLatDecimalLabel, langKey(22002)}, {PosLatDecimalSideLabel, langKey(22005)},
        {PosLonDecimalLabel, langKey(22006)}, {PosLonDecimalSideLabel, langKey(22009)},
    };
    for (const auto& [control, key] : labels) {
        form_.define(control, ControlKind::Label);
        form_.setText(control, texts.text(key));
    }
    form_.define(PosRadiusLabel, ControlKind::Label);
    for (int box : {PosLatMinutesBox, PosLonMinutesBox})
        form_.define(box, ControlKind::Box, {BoxChars::Number, 5, false});
    for (int box : {PosLatDecimalBox, PosLonDecimalBox})
        form_.define(box, ControlKind::Box, {BoxChars::Number, 9, false});
    form_.define(PosRadiusBox, ControlKind::Box, {BoxChars::Digits, 6, true});
    for (int list : {PosOnOffChoice, PosZoneChoice, PosLatDegreeChoice, PosLatSideChoice, PosLonDegreeChoice,
                     PosLonSideChoice, PosLatDecimalSideChoice, PosLonDecimalSideChoice})
        form_.define(list, ControlKind::Choice);
}

// A set DisUnitSet bit in the options' lock flags means feet. It is read on every call, so a
// changed option applies at the next show or store.
bool PositionZoneEditor::inFeet() const { return (ctx_.working->Globe.Option.LockFlags >> DisUnitSet) & 1; }

void PositionZoneEditor::fillZones(const DataSet& data)
{
    // The zones that carry a name, then "Off"; each row stands for the first
    // zone of its stored name.
    std::vector<std::u16string> items;
    zoneRows_.clear();
    for (int z = 0; z < ZoneCount; ++z) {
        const FixedText<16>& name = data.Zones[static_cast<std::size_t>(z)].ZoneName;
        // Zones whose name is empty or only spaces get no row.
        if (name.units[0] == u'\0' || name.text().find_first_not_of(u' ') == std::u16string::npos)
            continue;
        int first = z;
        // A name already held by an earlier zone maps to that zone. With A at zones 0 and 3 and B
        // at zone 5, the rows are A, A, B, Off and zoneRows_ is 0, 0, 5, 255.
        for (int k = 0; k < z; ++k)
            if (data.Zones[static_cast<std::size_t>(k)].ZoneName == name) {
                first = k;
                break;
            }
        items.push_back(name.text());
        zoneRows_.push_back(first);
    }
    items.push_back(u"Off");
    zoneRows_.push_back(OffZone);
    form_.setItems(PosZoneChoice, std::move(items));
}

void PositionZoneEditor::show(const DataSet& data, const RecordPosition& position)
{
    copy_ = data.PositionZones[static_cast<std::size_t>(position.recordIndex)];
    // A stored switch value other than 0 or 1 shows row 0.
    const LangKeyList onOff = langKeyList(299978, 2);
    form_.setItems(PosOnOffChoice, {texts_.text(onOff.at(0)), texts_.text(onOff.at(1))});
    form_.setIndex(PosOnOffChoice, rowOf(copy_.BarKind, 2));
    fillZones(data);
    // The row of the stored zone; none for a zone without a name or a value
    // the list does not hold.
    const auto shown = std::find(zoneRows_.begin(), zoneRows_.end(), copy_.BarItem);
    // find takes the first matching row. A stored zone that no row maps to, such as zone 3 in the
    // example above, shows no row, and writeFields then keeps the stored value.
    form_.setIndex(PosZoneChoice, shown == zoneRows_.end() ? -1 : static_cast<int>(shown - zoneRows_.begin()));

    const LangKeyList sides = langKeyList(22040, 4);
    for (const auto& [minutes, decimal] : SideTwins) {
        // The latitude lists take texts 0 and 1 of the hemisphere texts, the longitude lists texts
        // 2 and 3, and both twins start at the stored row.
        const int first = minutes == PosLatSideChoice ? 0 : 2;
        const int stored = minutes == PosLatSideChoice ? copy_.LatiKind : copy_.LongtiKind;
        for (int list : {minutes, decimal}) {
            form_.setItems(list, {texts_.text(sides.at(first)), texts_.text(sides.at(first + 1))});
            form_.setIndex(list, rowOf(stored, 2));
        }
    }
    form_.setItems(PosLatDegreeChoice, numbersUpTo(LatitudeLimit));
    form_.setIndex(PosLatDegreeChoice, rowOf(copy_.LatiDegree, LatitudeLimit + 1));
    form_.setItems(PosLonDegreeChoice, numbersUpTo(LongitudeLimit));
    form_.setIndex(PosLonDegreeChoice, rowOf(copy_.LongtiDegree, LongitudeLimit + 1));
    // The stored whole minutes and hundredths make the box value, so 12 and 34 give 12.34.
    form_.setText(PosLatMinutesBox, minutesText(copy_.LatiMinInt + copy_.LatiMinMark * 0.01));
    form_.setText(PosLonMinutesBox, minutesText(copy_.LongtiMinInt + copy_.LongtiMinMark * 0.01));
    form_.setText(PosLatDecimalBox, degreesText(decimalDegrees(copy_.LatiDegree, copy_.LatiMinInt + copy_.LatiMinMark * 0.01)));
    form_.setText(PosLonDecimalBox,
                  degreesText(decimalDegrees(copy_.LongtiDegree, copy_.LongtiMinInt + copy_.LongtiMinMark * 0.01)));

    const bool feet = inFeet();
    form_.setText(PosRadiusLabel, texts_.text(langKey(22010)) + u"(" +
                                      texts_.text(feet ? langKey(2999734) : langKey(2999735)) + u")");
    form_.setText(PosRadiusBox, radiusText(copy_.BarRange, feet));
}

// The twin takes the index the form holds after setIndex, so both hemisphere lists end on the same
// row.
void PositionZoneEditor::choose(int control, int index)
{
    form_.setIndex(control, index);
    for (const auto& [minutes, decimal] : SideTwins) {
        if (control == minutes)
            form_.setIndex(decimal, form_[control].index);
        else if (control == decimal)
            form_.setIndex(minutes, form_[control].index);
    }
}

void PositionZoneEditor::minutesToDecimal()
{
    for (const Coordinate& c : {Latitude, Longitude}) {
        // Both coordinates are recomputed. Minutes that do not parse count as 0, and an unchosen
        // degree counts as 0.
        const double minutes = parseDecimal(form_[c.minutes].text).value_or(0.0);
        form_.setText(c.decimal, degreesText(decimalDegrees(chosenRow(form_, c.degree), minutes)));
    }
}

void PositionZoneEditor::decimalToMinutes()
{
    for (const Coordinate& c : {Latitude, Longitude}) {
        const DegreesAndMinutes dm = toDegreesAndMinutes(parseDecimal(form_[c.decimal].text).value_or(0.0));
        // A degree outside the list's range shows row 0.
        form_.setIndex(c.degree, rowOf(dm.degree, c.limit + 1));
        form_.setText(c.minutes, dm.minutes);
    }
}

void PositionZoneEditor::boxLeft(int control)
{
    for (const Coordinate& c : {Latitude, Longitude}) {
        if (control == c.minutes) {
            // leaveMinutes is told whether the chosen degree sits at its limit, 90 or 180.
            form_.setText(control, leaveMinutes(form_[control].text, form_[c.degree].index == c.limit));
            // Each corrected box rewrites the other tab, so the two forms agree by the time the
            // tab changes.
            minutesToDecimal();
        } else if (control == c.decimal) {
            form_.setText(control, leaveDecimal(form_[control].text, c.limit));
            decimalToMinutes();
        }
    }
    if (control == PosRadiusBox)
        form_.setText(control, leaveRadius(form_[control].text, inFeet()));
}

void PositionZoneEditor::leaveTab(PositionTab tab)
{
    // Leaving a tab corrects its boxes, which also rewrites the other tab, and shownTab_ flips to
    // the other tab on every call.
    if (tab == MinutesTab) {
        boxLeft(PosLatMinutesBox);
        boxLeft(PosLonMinutesBox);
        shownTab_ = DecimalTab;
    } else {
        boxLeft(PosLatDecimalBox);
        boxLeft(PosLonDecimalBox);
        shownTab_ = MinutesTab;
    }
}

void PositionZoneEditor::beforeStore(StoreMove)
{
    // The boxes of the tab on show, so what was typed there is stored.
    if (shownTab_ == MinutesTab) {
        boxLeft(PosLatMinutesBox);
        boxLeft(PosLonMinutesBox);
    } else {
        boxLeft(PosLonDecimalBox);
        boxLeft(PosLatDecimalBox);
    }
    // The radius box is on neither tab, so it is left on every store.
    boxLeft(PosRadiusBox);
}

void PositionZoneEditor::writeFields(DataSet& data, int recordIndex)
{
    // Hemispheres are read from the minutes-tab lists, which choose keeps equal to the decimal-tab
    // lists.
    copy_.BarKind = static_cast<std::uint8_t>(chosenRow(form_, PosOnOffChoice));
    const int zone = form_[PosZoneChoice].index;
    // When no zone row is chosen (-1), BarItem keeps its stored value.
    if (zone >= 0)
        copy_.BarItem = static_cast<std::uint8_t>(zoneRows_[static_cast<std::size_t>(zone)]);
    copy_.LatiDegree = chosenRow(form_, PosLatDegreeChoice);
    copy_.LatiKind = chosenRow(form_, PosLatSideChoice);
    copy_.LongtiDegree = chosenRow(form_, PosLonDegreeChoice);
    copy_.LongtiKind = chosenRow(form_, PosLonSideChoice);
    // Minutes come only from the minutes boxes. When the decimal tab was on show, beforeStore has
    // already rewritten those boxes from it.
    const MinuteParts lat = minuteParts(form_[PosLatMinutesBox].text);
    copy_.LatiMinInt = lat.whole;
    copy_.LatiMinMark = lat.hundredths;
    const MinuteParts lon = minuteParts(form_[PosLonMinutesBox].text);
    copy_.LongtiMinInt = lon.whole;
    copy_.LongtiMinMark = lon.hundredths;
    // The radius is read in the unit shown and stored in metres.
    copy_.BarRange = radiusMetres(form_[PosRadiusBox].text, inFeet());
    data.PositionZones[static_cast<std::size_t>(recordIndex)] = copy_;
}

} // namespace qm
