/*
 * Builds the rows of a choice's item list, each a text paired with the value it stores. A list
 * made of a single named list goes to namedRows, which reads the data set's zones, FM channels,
 * roaming zones and repeater offsets, the VOX level, or the key functions the GPS and APRS
 * switches allow. Any other list is expanded run by run through PlainRows. buildRows then values
 * those rows by position plus base, unless the list is valued by the numbers it shows.
 */
#include "editors/options/option_items.h"

#include "codeplug/data_set.h"
#include "codeplug/grid_cells.h"
#include "codeplug/lookups.h"
#include "editors/options/key_functions.h"
#include "platform/number_text.h"

namespace qm {
namespace {

constexpr auto Off = langKey(39006);
constexpr auto VoxMicrophones = langKeyList(39033, 3);
// At this VOX level the detection list holds only the headset. Its value stays 1, its position in
// the full list of three.
constexpr int HeadsetOnlyVoxLevel = 1;
constexpr int HeadsetMicrophone = 1;

// Shows n divided by 10^decimals. For example, n = 25 with decimals 1 gives scale 10 and the text
// of 2.5. With no decimals, the integer's own text is used.
std::u16string numberText(std::int32_t n, std::int32_t decimals)
{
    if (decimals == 0)
        return decimalText(n);
    double scale = 1;
    for (std::int32_t i = 0; i < decimals; ++i)
        scale *= 10;
    return formatFixed(n / scale, decimals);
}

// The rows of a plain run, appended in order, valued by the number they
// show (-1 for texts).
struct PlainRows {
    const LangTexts& texts;
    std::vector<OptionRow>& out;

    // Text and literal rows get -1 here; buildRows gives them their values afterwards.
    void operator()(const TextRun& run) const
    {
        for (std::int32_t i = 0; i < run.count; ++i)
            out.push_back({texts.text(run.keys.at(i)), -1});
    }
    void operator()(const NumberRun& run) const
    {
        const std::u16string suffix = run.suffixKey ? texts.text(*run.suffixKey) : std::u16string(run.suffix);
        // The loop includes last, so first 0, last 10, step 5 gives 0, 5 and 10. Step must be
        // positive for the loop to end.
        for (std::int32_t n = run.first; n <= run.last; n += run.step)
            out.push_back({numberText(n, run.decimals) + suffix, n});
    }
    void operator()(const LiteralRun& run) const
    {
        for (std::u16string_view text : run.texts)
            out.push_back({std::u16string(text), -1});
    }
    // A named list adds no rows among plain runs; it is expanded only as a list's sole segment.
    void operator()(NamedList) const {}
};

// Skipped records keep their index in the values. For example, zones 0 and 2 in use with
// firstValue 1 give values 1 and 3.
template <class Record, std::size_t N, class Name>
std::vector<OptionRow> inUseRows(const std::array<Record, N>& list, Name name, std::int32_t firstValue)
{
    std::vector<OptionRow> rows;
    for (std::size_t i = 0; i < N; ++i) {
        if (inUse(list[i].Valid))
            rows.push_back({name(list[i], static_cast<std::int32_t>(i)), static_cast<std::int32_t>(i) + firstValue});
    }
    return rows;
}

std::vector<OptionRow> keyRows(KeyList list, const RowSources& s)
{
    std::vector<OptionRow> rows;
    for (int code = 0; code < KeyFunctionCount; ++code) {
        if (keyListOffers(list, code, s.gpsSwitch, s.aprsSwitch))
            rows.push_back({s.texts.text(keyFunctionTextKey(code)), code});
    }
    return rows;
}

} // namespace

std::vector<OptionRow> namedRows(NamedList list, const RowSources& s)
{
    const DataSet& d = s.data;
    auto zoneName = [](const ZoneData& z, std::int32_t) { return z.ZoneName.text(); };
    switch (list) {
    case NamedList::Zones: return inUseRows(d.Zones, zoneName, 0);
    case NamedList::PriorityZones: {
        // The off row takes 0, so zone index i is stored as i + 1.
        std::vector<OptionRow> rows{{s.texts.text(Off), 0}};
        for (OptionRow& row : inUseRows(d.Zones, zoneName, 1))
            rows.push_back(std::move(row));
        return rows;
    }
    case NamedList::FmChannels: {
        // The FM VFO, the last record, is no channel to choose.
        std::vector<OptionRow> rows;
        for (std::int32_t i = 0; i < FmVfo; ++i) {
            if (inUse(d.FM[i].Valid))
                rows.push_back({decimalText(i + 1), i});
        }
        return rows;
    }
    case NamedList::RoamZones:
        return inUseRows(d.RoamZones, [](const RomaZoneData& z, std::int32_t) { return z.Name.text(); }, 0);
    case NamedList::Offsets: {
        // Entry i is stored as i + 1, leaving 0 for off. Entries with no frequency text are
        // skipped without renumbering the rest.
        std::vector<OptionRow> rows{{s.texts.text(Off), 0}};
        for (std::int32_t i = 0; i < AutoRepFreqCount; ++i) {
            std::u16string text = getFreUnitText(d.AutoRepFreqs[i]);
            if (!text.empty())
                rows.push_back({std::move(text), i + 1});
        }
        return rows;
    }
    case NamedList::VoxDetection:
        if (s.voxLevel == HeadsetOnlyVoxLevel)
            return {{s.texts.text(VoxMicrophones.at(HeadsetMicrophone)), HeadsetMicrophone}};
        return {{s.texts.text(VoxMicrophones.at(0)), 0},
                {s.texts.text(VoxMicrophones.at(1)), 1},
                {s.texts.text(VoxMicrophones.at(2)), 2}};
    case NamedList::KeysShort: return keyRows(KeyList::Short, s);
    case NamedList::KeysP: return keyRows(KeyList::P, s);
    case NamedList::KeysLong: return keyRows(KeyList::Long, s);
    case NamedList::StartupChannels: return showCblZoneChannel(d, s.startupZone);
    }
    return {};
}

std::vector<OptionRow> buildRows(const ItemList& list, const RowSources& sources)
{
    // A list is either one named list or plain runs.
    if (list.size() == 1) {
        // size() being 1 ensures the first segment holds a value before it is dereferenced.
        if (const auto* named = std::get_if<NamedList>(&*list.segments[0]))
            return namedRows(*named, sources);
    }
    std::vector<OptionRow> rows;
    for (std::size_t i = 0; i < list.size(); ++i)
        std::visit(PlainRows{sources.texts, rows}, *list.segments[i]);
    // For example, base 1 with three rows gives values 1, 2 and 3.
    if (!list.valuedByNumber) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i].number = static_cast<std::int32_t>(i) + list.base;
    }
    return rows;
}

} // namespace qm
