// The position zone dialog: the conversions between its two forms of a
// position and the radius units as pure functions, and its model in the
// edit frame (the zone list with the indexes it stands for, the tabs, the
// distance unit of the options).

#include "codeplug/position_text.h"
#include "editors/channels/position_zone_editor.h"

#include "codeplug/options.h"
#include "support/editor_harness.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(PositionText, DecimalDegreesBecomeDegreesAndMinutesWithTheCarry)
{
    struct Case {
        double degrees;
        int degree;
        std::u16string minutes;
    };
    const Case cases[] = {
        {45.99999, 46, u"00.00"},  // 59.9994 minutes show as "60.00": a whole degree
        {45.5, 45, u"30.00"},
        {12.0925, 12, u"05.55"},
        {0, 0, u"00.00"},
        {90, 90, u"00.00"},
    };
    // Streaming the input after each check names the failing case in the report.
    for (const Case& c : cases) {
        const DegreesAndMinutes dm = toDegreesAndMinutes(c.degrees);
        EXPECT_EQ(dm.degree, c.degree) << c.degrees;
        EXPECT_EQ(dm.minutes, c.minutes) << c.degrees;
    }
    // decimalDegrees(12, 5.55) gives 12 + 5.55 / 60 = 12.0925, which turns the third case back
    // into its decimal form with five decimals.
    EXPECT_EQ(degreesText(decimalDegrees(12, 5.55)), u"12.09250");
    EXPECT_EQ(minutesText(5.5), u"05.50");
}

TEST(PositionText, LeaveRulesHoldEveryBoxToItsRange)
{
    struct Case {
        std::u16string shown;
        std::u16string expected;
    };
    const Case minutes[] = {{leaveMinutes(u"75", false), u"59.99"},
                            {leaveMinutes(u"abc", false), u"00.00"},
                            {leaveMinutes(u"", false), u"00.00"},
                            {leaveMinutes(u"12.345", false), u"12.35"},
                            {leaveMinutes(u"30", true), u"00.00"}};  // degree 90 or 180
    const Case decimals[] = {{leaveDecimal(u"95", 90), u"90.00000"},
                             {leaveDecimal(u"200", 180), u"180.00000"},
                             {leaveDecimal(u"x", 90), u"0.00000"},
                             {leaveDecimal(u"45.123456", 90), u"45.12346"}};
    // In feet the bounds are the metre bounds times 3.28084 and rounded: 10 m is 32.8 ft, so 20
    // rises to 33, and 100000 m is 328084 ft, so 400000 is cut to that.
    const Case radii[] = {{leaveRadius(u"8", false), u"10"},        {leaveRadius(u"9", false), u"9"},
                          {leaveRadius(u"150000", false), u"100000"}, {leaveRadius(u"", false), u"10"},
                          {leaveRadius(u"20", true), u"33"},         {leaveRadius(u"30", true), u"30"},
                          {leaveRadius(u"400000", true), u"328084"}, {leaveRadius(u"", true), u"33"}};
    // Every leave call already ran when the tables were built, so a single loop over spans of the
    // three tables compares them all.
    for (std::span<const Case> table : {std::span<const Case>(minutes), std::span<const Case>(decimals),
                                        std::span<const Case>(radii)})
        for (const Case& c : table)
            EXPECT_EQ(c.shown, c.expected);
    // 100 m × 3.28084 = 328.08 shows as "328"; going back, 328 / 3.28084 = 99.98 rounds to 100
    // metres.
    EXPECT_EQ(radiusText(100, true), u"328");
    EXPECT_EQ(radiusMetres(u"328", true), 100);
    EXPECT_EQ(radiusMetres(u"500", false), 500);
    // minuteParts splits minutes text at the point into a whole part and hundredths.
    EXPECT_EQ(minuteParts(u"12.34").hundredths, 34);
    EXPECT_EQ(minuteParts(u"12.34").whole, 12);
}

// The constructor takes zones 1 to 4 out of use and clears their names, so the zone list of the
// dialog begins with "Fifth".
class PositionZoneEditorTest : public ::testing::Test, public test::EditorHarness<PositionZoneEditor> {
protected:
    PositionZoneEditorTest()
    {
        // Zones 1 to 4 carry no name; zone 5 (index 4) is the first named.
        for (int z = 0; z < 4; ++z) {
            d().Zones[static_cast<std::size_t>(z)].Valid = 0;
            d().Zones[static_cast<std::size_t>(z)].ZoneName.setNul();
        }
        d().Zones[4].ZoneName.assignWithNul(u"Fifth");  // not in use, but named
    }
    // The first position zone is the record that open(LtPositionZones, 1, …) shows.
    ZoneBarsData& zone() { return d().PositionZones[0]; }
};

TEST_F(PositionZoneEditorTest, TheZoneListStandsForZoneIndexesAndOff)
{
    zone().BarItem = 252;  // no entry: nothing shown
    // StoreMove::Next stores the record in view and moves to the next one, so the second choice
    // lands in PositionZones[1].
    open(LtPositionZones, 1, [&](PositionZoneEditor& e, RecordEditFrame& frame) {
        // The list holds only named zones followed by "Off", so item 0 stands for zone index 4.
        EXPECT_EQ(e.form()[PosZoneChoice].items, (std::vector<std::u16string>{u"Fifth", u"Off"}));
        EXPECT_EQ(e.form()[PosZoneChoice].index, -1);
        e.choose(PosZoneChoice, 0);
        frame.store(StoreMove::Next);
        e.choose(PosZoneChoice, 1);
        frame.store(StoreMove::Ok);
    });
    // "Fifth" is stored as its zone index 4, and "Off" is stored as 255.
    EXPECT_EQ(d().PositionZones[0].BarItem, 4);
    EXPECT_EQ(d().PositionZones[1].BarItem, 255);
}

TEST_F(PositionZoneEditorTest, APositionTypedOnEitherTabIsStored)
{
    open(LtPositionZones, 1, [&](PositionZoneEditor& e, RecordEditFrame& frame) {
        e.choose(PosLatDegreeChoice, 90);
        e.editText(PosLatMinutesBox, u"30");
        // Without a preceding enterBox a leaveBox does nothing; only after the enter and leave
        // pair do the 90 degree rule and the decimal box take effect.
        e.leaveBox(PosLatMinutesBox);  // (never entered: nothing happens)
        e.enterBox(PosLatMinutesBox);
        e.leaveBox(PosLatMinutesBox);
        EXPECT_EQ(e.form()[PosLatMinutesBox].text, u"00.00");  // 90 degrees have no minutes
        EXPECT_EQ(e.form()[PosLatDecimalBox].text, u"90.00000");
        e.leaveTab(MinutesTab);
        // The decimal text 45.99999 is stored with the carry, as degree 46 with zero minutes, and
        // 200 is held to 180 as the longitude.
        e.editText(PosLatDecimalBox, u"45.99999");
        e.editText(PosLonDecimalBox, u"200");
        e.choose(PosLonDecimalSideChoice, 1);
        EXPECT_EQ(e.form()[PosLonSideChoice].index, 1);  // the twin list follows
        frame.store(StoreMove::Ok);  // the decimal tab's boxes are taken first
    });
    const ZoneBarsData& z = zone();
    EXPECT_EQ(z.LatiDegree, 46);
    EXPECT_EQ(z.LatiMinInt, 0);
    EXPECT_EQ(z.LatiMinMark, 0);
    EXPECT_EQ(z.LongtiDegree, 180);
    EXPECT_EQ(z.LongtiKind, 1);
}

// With the DisUnitSet bit set in LockFlags the radius is shown and typed in feet, while BarRange
// keeps metres.
TEST_F(PositionZoneEditorTest, TheRadiusFollowsTheDistanceUnitOfTheWorkingOptions)
{
    zone().BarRange = 100;
    d().Globe.Option.LockFlags = static_cast<std::uint8_t>(1 << DisUnitSet);
    open(LtPositionZones, 1, [&](PositionZoneEditor& e, RecordEditFrame& frame) {
        EXPECT_EQ(e.form()[PosRadiusBox].text, u"328");
        EXPECT_NE(e.form()[PosRadiusLabel].text.find(text(langKey(2999734))), std::u16string::npos);
        // 20 ft is raised to 33 ft, and 33 / 3.28084 = 10.06 stores 10 m; the empty box also falls
        // back to 33 ft.
        e.editText(PosRadiusBox, u"20");
        frame.store(StoreMove::Next);
        e.editText(PosRadiusBox, u"");
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(d().PositionZones[0].BarRange, 10);  // 33 ft
    EXPECT_EQ(d().PositionZones[1].BarRange, 10);
    // With the bit cleared the unit is metres again, and 150000 is cut to 100000.
    d().Globe.Option.LockFlags = 0;
    open(LtPositionZones, 1, [&](PositionZoneEditor& e, RecordEditFrame& frame) {
        EXPECT_EQ(e.form()[PosRadiusBox].text, u"10");
        e.editText(PosRadiusBox, u"150000");
        frame.store(StoreMove::Ok);
    });
    EXPECT_EQ(d().PositionZones[0].BarRange, 100000);
}

} // namespace
} // namespace qm
