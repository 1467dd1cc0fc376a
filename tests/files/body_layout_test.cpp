// The body layout is two-way: for every block, reading back the fields the
// writer put gives a record that the writer puts as the same bytes, and the
// read uses up exactly those bytes.

#include "codeplug/packed_form.h"
#include "files/body_layout.h"
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives every field of a record a small, distinct value that every encoding
// can carry.
template <class V>
void fillPattern(V& v, int& n)
{
    // Floats get the counter modulo 100 plus a quarter, e.g. n = 7 gives 7.25; a quarter is exact
    // in binary floating point, so the value read back can compare equal.
    if constexpr (std::is_floating_point_v<V>) {
        v = static_cast<V>(n++ % 100) + static_cast<V>(0.25);
    } else if constexpr (std::is_arithmetic_v<V>) {
        // Integers get 1 to 100, never 0: n = 99 gives 100 and n = 100 gives 1, so the value fits
        // even an 8-bit field.
        v = static_cast<V>(n++ % 100 + 1);
    } else if constexpr (IsFixedText<V>::value) {
        // Text gets "T" and the counter, e.g. n = 42 gives "T42".
        v.assign(toU16("T" + std::to_string(n++ % 100)));
    } else if constexpr (IsStdArray<V>::value) {
        // The counter is shared across elements, so neighbouring elements get different values.
        for (auto& e : v)
            fillPattern(e, n);
    } else {
        forEachField(v, [&](std::string_view, auto& m) { fillPattern(m, n); });
    }
}

template <class R>
bool carried(const body::Field<R>& f, const R& r)
{
    // A field counts only if the latest file version carries it and its condition, if it has one,
    // holds for the record.
    return f.carriedBy(LatestFileVersion) && (!f.when || f.when(r));
}

template <class R>
Bytes put(std::span<const body::Field<R>> fields, const R& record)
{
    FileBody out(Bytes{}, 1252);  // grows as it goes: no room reserved for a whole body
    for (const auto& f : fields)
        if (carried(f, record))
            f.put(out, record);
    return out.takeBytes();
}

template <class R>
void expectRoundTrip(std::span<const body::Field<R>> fields, const R& record, std::string_view title, int entry)
{
    Bytes first = put(fields, record);
    FileBody in(first, 1252);
    // The record starts from defaults, so each read field must restore its value from the bytes
    // alone.
    R back{};
    for (const auto& f : fields)
        if (carried(f, back))
            f.get(in, back);
    // The read must stop exactly at the end of what was written: a width mismatch between put and
    // get shows up here.
    EXPECT_EQ(in.cursor(), first.size()) << title << " entry " << entry;
    EXPECT_EQ(put(fields, back), first) << title << " entry " << entry;
}

struct RoundTrip {
    DataSet& data;

    template <class R>
    void operator()(const body::RecordBlock<R>& b) { expectRoundTrip(b.fields, b.record(data), b.title, -1); }
    template <class R>
    void operator()(const body::ListBlock<R>& b) { each(b.records(data), b.fields, b.title); }
    template <class R>
    void operator()(const body::FixedListBlock<R>& b) { each(b.records(data), b.fields, b.title); }
    template <class R>
    void operator()(const body::InUseRunBlock<R>& b) { each(b.records(data), b.fields, b.title); }
    void operator()(const body::PackedContactsBlock& b)
    {
        // The packed store is only checked through its plain form, and only when the block has
        // one.
        if (b.plain)
            (*this)(*b.plain);
    }
    // These blocks carry no field lists, so there is nothing to round-trip.
    void operator()(const body::PackFlagBlock&) {}
    void operator()(const body::FriendMarksBlock&) {}

    template <class R>
    void each(std::span<R> records, std::span<const body::Field<R>> fields, std::string_view title)
    {
        for (std::size_t i = 0; i < records.size(); ++i)
            expectRoundTrip(fields, records[i], title, static_cast<int>(i));
    }
};

TEST(BodyLayout, EveryFieldReadsBackWhatItWrote)
{
    auto data = makeDataSet();
    DataSet& d = *data;
    int n = 0;
    // The fold fills the parts left to right, so one counter runs through all of them.
    auto fill = [&](auto&... parts) { (fillPattern(parts, n), ...); };
    // The received contacts are always packed: the layout has no fields for them.
    fill(d.Globe, d.Channels, d.RadioIDs, d.Zones, d.ScanLists, d.AddressBook, d.Contacts, d.Sms, d.FM,
         d.GroupLists, d.CodePairs, d.AutoRepFreqs, d.Tone2Decode, d.ToneTips, d.GpsExampleText, d.Aprs,
         d.RoamChannels, d.RoamZones, d.OptionEx, d.TxAlias, d.AesKeys, d.Arc4Keys, d.PositionZones);
    for (int k = 0; k < 4; ++k)
        d.OptionEx.setAutoRepFreqB(k, 136.0 + k);
    for (auto& ch : d.Channels)
        ch.DigiAprsUpDate = 1;  // a reader takes anything above 1 as 1

    RoundTrip check{d};
    // Each block in the layout tuple goes to the matching overload of the checker.
    std::apply([&](const auto&... block) { (check(block), ...); }, body::fileBodyLayout);
}

TEST(BodyLayout, SectionsComeInFileOrder)
{
    int last = 0;
    bool ordered = true;
    std::apply(
        [&](const auto&... block) {
            ((ordered = ordered && block.section >= last && block.section <= last + 1, last = block.section), ...);
        },
        body::fileBodyLayout);
    EXPECT_TRUE(ordered);
    EXPECT_EQ(last, 37);
}

// The field of a list named `name`.
template <class R>
const body::Field<R>& fieldNamed(std::span<const body::Field<R>> fields, std::string_view name)
{
    auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == name; });
    EXPECT_NE(it, fields.end()) << name;
    return *it;
}

TEST(BodyLayout, FieldsNewerThanAFileKnowTheirValueThere)
{
    const auto& measure = fieldNamed<OptionData>(body::optionFields, "MeasurePeriod");
    EXPECT_FALSE(measure.carriedBy(1234));
    EXPECT_TRUE(measure.carriedBy(1235));
    OptionData option{};
    // MeasurePeriod is carried from version 1235 on, and older files give it 5.
    measure.assign(option, measure.absent.value);
    EXPECT_EQ(option.MeasurePeriod, 5);

    Wander_CHData roam{};
    roam.WCName.assign(u"kept?");
    for (const auto& f : body::roamChannelFields)
        if (!f.carriedBy(1233))
            f.assign(roam, f.absent.value);
    EXPECT_EQ(roam.CC, 16);
    EXPECT_EQ(roam.Slot, 2);
    EXPECT_EQ(roam.WCName.text(), u"");

    const auto& repeater = fieldNamed<OptionDataEx>(body::optionExFields, "AutoRepFreq0");
    EXPECT_EQ(repeater.absent.kind, body::Absent::RxLowLimit);
    EXPECT_EQ(repeater.absent.value, 1);

    ZoneData zone{};
    zone.CHs = 9;
    // Assigning CH_Index also sets the zone's CHs count, here from 9 to 0.
    fieldNamed<ZoneData>(body::zoneFields, "CH_Index").assign(zone, 0);
    EXPECT_EQ(zone.CHs, 0);
}

TEST(BodyLayout, WidenedFieldsFollowTheFileVersion)
{
    PersonData id{};
    id.Name.assign(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const auto& nameField = body::radioIdFields[1];

    FileBody newer(1252);
    nameField.put(newer, id);
    // Without setVersion the name is written 26 bytes wide, while version 1254 writes only 16.
    EXPECT_EQ(newer.cursor(), 26u);

    FileBody older(1252);
    older.setVersion(1254);
    nameField.put(older, id);
    EXPECT_EQ(older.cursor(), 16u);

    Tone5Data tones{};
    FileBody oldTones(Bytes{'1', '2', '3', 0}, 1252);
    oldTones.setVersion(1238);
    // At version 1238 field 4 reads "123\0": the old text gets "123", and the new field holds it
    // padded with spaces to 7 characters.
    body::tone5SettingsFields[4].get(oldTones, tones);
    EXPECT_EQ(tones.Old_UncodeTones.text(), u"123");
    EXPECT_EQ(tones.UncodeTones.raw(), std::u16string_view(u"123\0   ", 7));
}

} // namespace
} // namespace qm
