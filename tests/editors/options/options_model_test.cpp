// The options window's model: the opening shows every stored value by the
// row that stands for it, choices store by the rows' values and run their
// follow-ups, the text boxes check what is typed, and only OK writes the
// working data set.

#include "editors/options/options_model.h"

#include "codeplug/data_set.h"
#include "program/program_context.h"
#include "support/numbered_texts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

using test::NumberedTexts;

// These indexes into extendedOptions are turned on for every test; single tests turn some of them
// off again before opening.
constexpr int Switches[] = {5, 6, 7, 8};

class OptionsModelTest : public ::testing::Test {
protected:
    // Fills the program's working data set: six valid channels named CH1 to CH6, three zones, FM
    // channels 0 and 2, three repeater offsets, two roam zones, blank texts, and scan limits 400
    // to 480 for both pairs.
    OptionsModelTest()
    {
        for (int s : Switches)
            ctx.settings.extendedOptions[s] = 1;
        // The edition flag starts off; the OK test turns it on to show that it fixes the language.
        ctx.settings.editionFlag = false;
        DataSet& d = data();
        for (int i = 0; i < 6; ++i) {
            d.Channels[i].Valid = 1;
            // Builds the name from a digit, so i = 0 gives "CH1" and i = 5 gives "CH6".
            d.Channels[i].Name.assign(u"CH" + std::u16string(1, char16_t(u'1' + i)));
        }
        // Zones 0 and 3 share a name; zone 1 is not in use.
        addZone(0, u"Zone A", {0, 1, 2});
        addZone(2, u"Zone C", {3});
        addZone(3, u"Zone A", {4, 5});
        d.FM[0].Valid = d.FM[2].Valid = 1;
        // Offsets 1 and 3 hold a frequency, 2 none; 6 repeats offset 1.
        d.AutoRepFreqs[0] = 0.6;
        d.AutoRepFreqs[2] = 5.0;
        d.AutoRepFreqs[5] = 0.6;
        d.RoamZones[0].Valid = d.RoamZones[1].Valid = 1;
        d.RoamZones[0].Name.assign(u"Roam 1");
        d.RoamZones[1].Name.assign(u"Roam 2");
        // The texts are cleared so the opened text boxes start empty.
        option().Start_Char.setNul();
        option().Start_Char2.setNul();
        option().Password_Char.setNul();
        d.GpsExampleText.setNul();
        option().Step = 1;
        option().VfoScanFreq0 = option().VfoScanFreq2 = 400;
        option().VfoScanFreq1 = option().VfoScanFreq3 = 480;
    }

    // This is the data set only commit writes; the model works on its own copy until then.
    DataSet& data() { return *ctx.working; }
    OptionData& option() { return data().Globe.Option; }
    OptionDataEx& further() { return data().OptionEx; }

    // Marks the zone valid, sets its name and member count, and copies the channel indexes to the
    // start of CH_Index; the members must fit in that array.
    void addZone(int z, std::u16string_view name, std::initializer_list<std::int16_t> members)
    {
        ZoneData& zone = data().Zones[z];
        zone.Valid = 1;
        zone.ZoneName.assign(name);
        zone.CHs = static_cast<std::int16_t>(members.size());
        std::copy(members.begin(), members.end(), zone.CH_Index.begin());
    }

    // Gives -1 when no row is selected, otherwise the value the selected row stores, which may
    // differ from its position.
    int shownValue(int n) const
    {
        const ChoiceState& c = model.choice(n);
        return c.selected < 0 ? -1 : c.rows[c.selected].number;
    }
    // Gives an empty text when no row is selected.
    std::u16string shownText(int n) const
    {
        const ChoiceState& c = model.choice(n);
        return c.selected < 0 ? u"" : c.rows[c.selected].name;
    }
    // Selects a row by the value it stores rather than by its position; a failed ASSERT returns
    // from this helper only, so the calling test keeps running.
    void chooseValue(int n, int value)
    {
        const auto& rows = model.choice(n).rows;
        auto found = std::ranges::find(rows, value, &OptionRow::number);
        ASSERT_NE(found, rows.end()) << "element " << n << " value " << value;
        model.choose(n, static_cast<int>(found - rows.begin()));
    }
    // Editing and then leaving runs the checks that leaving a box triggers; edit alone leaves the
    // text unchecked until OK.
    void type(BoxId box, std::u16string_view text)
    {
        model.edit(box, text);
        model.leave(box);
    }

    ProgramContext ctx;
    NumberedTexts texts;
    std::vector<std::u16string> quickHelp;
    // Members are built in declaration order, so ctx, texts and quickHelp exist before the model
    // that refers to them; each quick-help sentence the model reports is appended to quickHelp.
    OptionsModel model{ctx, texts, [this](std::u16string_view s) { quickHelp.emplace_back(s); }};
};

TEST_F(OptionsModelTest, OpeningShowsEveryKindOfValueByItsRow)
{
    // Values are set before open because open reads them from the working data set.
    option().TOT = 3;
    option().GroupTalkHold = 2;
    // Bit 3 is set and bit 0 is clear, so element 105 shows 1 and element 113 shows 0.
    option().LockFlags = 0b1000'1110;
    // The high nibble is 0, so element 102 shows 0.
    option().DisplayFlags = 0x01;
    // 0xF8 | 0b010 = 0xFA: bit 1 is set and bit 0 is clear, so element 162 shows 1 and element 161
    // shows 0.
    further().ChanInfoDisSet() = 0xF8 | 0b010;
    option().Work_Zone1 = 3;
    option().PriZoneA = 3;
    option().PriZoneB = 2;
    option().Work_FMCH = 2;
    option().MeasurePeriod = 255;
    // Offset 6 holds the same 0.6 as offset 1, so the row chosen must be found by offset and not
    // by frequency.
    option().VhfAutoRep = 6;
    option().UhfAutoRep = 2;
    further().VhfAutoRepB() = 3;
    option().PF1_L = 46;
    option().PF1_S = 17;
    further().StartChUse = 1;
    further().StartZone1 = 3;
    further().StartCurChan1 = 2;
    further().CurRoamZone = 1;
    option().VoxHeadset = 2;
    option().DSP = 1;
    option().RMV2 = 1;
    model.open();

    struct Shown {
        int element;
        int value;
        std::u16string_view text;
    };
    // Each case gives an element, the value its selected row stores and the text it shows.
    const Shown cases[] = {
        {24, 3, u"90T39005"},     // index
        {30, 2, u"2T39005"},      // index + 1
        {105, 1, u"T39007"},      // bit 3
        {113, 0, u"T39006"},      // bit 0
        {102, 0, u"T39072"},      // bits 4 to 7
        {161, 0, u"T39006"},      // channel information bits
        {162, 1, u"T39007"},
        {2, 3, u"Zone A"},        // the second zone of that name
        {80, 3, u"Zone C"},       // zone number 3: index 2
        {81, 0, u"T39006"},       // zone 2 is not in use: none
        {9, 2, u"3"},             // FM channel index 2 is channel 3
        {96, 255, u"255"},
        {78, 6, u"600.00 KHz"},     // the later of two equal offsets
        {77, 0, u"T39006"},       // offset 2 holds no frequency
        {145, 3, u"5.00000 MHz"},
        {19, 0, u"T39006"},       // 46 is no long-press function
        {14, 17, u"T30066"},
        {118, 3, u"Zone A"},
        {119, 2, u"CH6"},         // member 2 of zone 3
        {134, 1, u"Roam 2"},
        {55, 2, u"T39035"},
        {1, 0, u"T39003"},
        {47, 1, u"T39004"},
    };
    for (const Shown& c : cases) {
        EXPECT_EQ(shownValue(c.element), c.value) << "element " << c.element;
        EXPECT_EQ(shownText(c.element), c.text) << "element " << c.element;
    }
    // Element 56 builds an empty list, as the tables test counts.
    EXPECT_EQ(model.choice(56).selected, -1) << "an empty list has no row";
    EXPECT_EQ(model.choice(33).selected, -1) << "not shown";
}

TEST_F(OptionsModelTest, OkStoresTheValuesShownAndChosen)
{
    // Stored values that no row stands for are written back as 0 on OK: TOT 9, SQL1 -1, the unused
    // zone 1 that PriZoneB 2 points to, offset 251 and long-press 46.
    option().TOT = 9;           // nine entries: none stands for 9
    option().SQL1 = -1;
    option().Work_Zone1 = 3;
    option().PriZoneB = 2;
    option().VhfAutoRep = 6;
    option().UhfAutoRep = 251;  // beyond the offset list
    option().PF1_L = 46;
    option().DisplayFlags = 0x01;
    further().ChanInfoDisSet() = 0xF8;
    further().SteTime() = 25;
    ctx.settings.editionFlag = true;
    model.open();
    chooseValue(102, 3);
    // These are row positions, not values; 161 sets bit 0 and 163 sets bit 2, so 0xF8 | 1 | 4 =
    // 0xFD, while bit 1 stays 0 from element 162.
    model.choose(161, 1);
    model.choose(163, 1);
    chooseValue(9, 0);
    chooseValue(151, 100);
    chooseValue(96, 5);
    model.commit();

    EXPECT_EQ(option().TOT, 0);
    EXPECT_EQ(option().SQL1, 0);
    EXPECT_EQ(option().Work_Zone1, 3) << "the zone, not the first of its name";
    EXPECT_EQ(option().PriZoneB, 0);
    EXPECT_EQ(option().VhfAutoRep, 6) << "the offset, not the first of its frequency";
    EXPECT_EQ(option().UhfAutoRep, 0);
    EXPECT_EQ(option().PF1_L, 0);
    EXPECT_EQ(option().DisplayFlags, 0x31) << "bits 4 to 7 take 3, bits 0 to 3 stay";
    EXPECT_EQ(further().ChanInfoDisSet(), 0xFD) << "bits 0 to 2 from the three choices, bits 3 to 7 stay";
    EXPECT_EQ(option().Work_FMCH, 0);
    EXPECT_EQ(further().SteTime(), 100);
    EXPECT_EQ(option().MeasurePeriod, 5);
    EXPECT_EQ(option().Language, 1) << "the edition fixes the language, whichever row shows";
}

TEST_F(OptionsModelTest, BitChoicesKeepTheOtherBitsOfTheirByte)
{
    // Bit 2 is set, so element 104 shows 1 and the other lock bits show 0; DisplayFlags 0xF1 gives
    // element 102 the high nibble 15 and element 111 bit 0.
    option().LockFlags = 4;
    option().DisplayFlags = 0xF1;
    model.open();
    EXPECT_EQ(shownValue(104), 1);
    for (int n : {105, 106, 107, 113})
        EXPECT_EQ(shownValue(n), 0) << n;
    EXPECT_EQ(shownValue(102), 15);
    EXPECT_EQ(shownValue(111), 1);

    // Setting bit 0 and clearing bit 2 takes LockFlags from 4 to 5 to 1; recordC is the model's
    // copy of the record, so the data set is unchanged.
    model.choose(113, 1);
    model.choose(104, 0);
    EXPECT_EQ(model.recordC().LockFlags, 1);
    model.choose(111, 0);
    EXPECT_EQ(model.recordC().DisplayFlags, 0xF0);
}

TEST_F(OptionsModelTest, CancelLeavesTheDataAsTheyWere)
{
    // Keeps a full copy to compare after choices, checked and unchecked typing, and saving a tone
    // tip.
    const auto before = std::make_unique<DataSet>(data());
    model.open();
    model.choose(24, 4);
    type({BoxGroup::Limit, 0}, u"410");
    type({BoxGroup::Cell, 0}, u"Q");
    model.edit({BoxGroup::GpsText}, u"changed");
    model.saveToneTip();
    EXPECT_TRUE(data() == *before) << "the window works on its own copy until OK";
}

TEST_F(OptionsModelTest, DisplayModeZeroLocksBothSidesToVfo)
{
    // With display mode 0, opening selects the first row of elements 1 and 47, disables them and
    // writes 0 to both RMV fields in the model's copy.
    option().DSP = 0;
    option().RMV1 = option().RMV2 = 1;
    model.open();
    for (int n : {1, 47}) {
        EXPECT_EQ(model.choice(n).selected, 0) << n;
        EXPECT_FALSE(model.choice(n).enabled) << n;
    }
    EXPECT_EQ(model.recordC().RMV1, 0);
    EXPECT_EQ(model.recordC().RMV2, 0);

    // Choosing a nonzero display mode enables both elements; going back to 0 resets RMV2 to 0
    // again, even after it was chosen.
    model.choose(0, 1);
    EXPECT_TRUE(model.choice(1).enabled);
    EXPECT_TRUE(model.choice(47).enabled);
    model.choose(47, 1);
    model.choose(0, 0);
    EXPECT_EQ(model.recordC().RMV2, 0);
    EXPECT_FALSE(model.choice(47).enabled);
}

TEST_F(OptionsModelTest, VoxLevelOneOffersTheHeadsetAlone)
{
    // VOX level 1 leaves element 55 a single row and stores 1 in the model's copy, whatever was
    // stored before.
    option().VOX = 1;
    option().VoxHeadset = 0;
    model.open();
    ASSERT_EQ(model.choice(55).rows.size(), 1u);
    EXPECT_EQ(shownText(55), u"T39034");
    EXPECT_EQ(model.recordC().VoxHeadset, 1);

    // Choosing another VOX level rebuilds the list to three rows and raises rowsRevision, so a
    // view can tell the list changed; the value stays.
    const auto revision = model.choice(55).rowsRevision;
    model.choose(3, 2);
    EXPECT_EQ(model.choice(55).rows.size(), 3u);
    EXPECT_GT(model.choice(55).rowsRevision, revision);
    EXPECT_EQ(model.recordC().VoxHeadset, 1) << "keeps its value";
}

TEST_F(OptionsModelTest, VoxDetectionAboveTheListIsCapped)
{
    // A stored value of 7 is past the three rows, so opening caps it at 2 and stores 2.
    option().VoxHeadset = 7;
    model.open();
    EXPECT_EQ(shownValue(55), 2);
    EXPECT_EQ(model.recordC().VoxHeadset, 2);
}

TEST_F(OptionsModelTest, PowerSaveAndBacklightFollowEachOtherOnlyAfterOpening)
{
    // Opening does not run the follow-ups, so power save 1 with backlight 0 is shown as stored.
    option().PowerSave = 1;
    option().AutoBKLightTime = 0;
    model.open();
    EXPECT_EQ(model.recordC().PowerSave, 1) << "shown as stored";
    EXPECT_EQ(model.recordC().AutoBKLightTime, 0);

    model.choose(11, 0);
    // Choosing power save row 2 selects backlight row 1 and stores 1; choosing backlight row 0
    // sets power save back to row 0.
    model.choose(11, 2);
    EXPECT_EQ(model.choice(50).selected, 1);
    EXPECT_EQ(model.recordC().AutoBKLightTime, 1);
    model.choose(50, 0);
    EXPECT_EQ(model.choice(11).selected, 0);
    EXPECT_EQ(model.recordC().PowerSave, 0);
}

TEST_F(OptionsModelTest, GpsAndStartupChannelEnableTheirDependents)
{
    option().Gps = 1;
    further().StartChUse = 0;
    model.open();
    EXPECT_TRUE(model.choice(167).enabled);
    for (int n = 118; n <= 121; ++n)
        EXPECT_FALSE(model.choice(n).enabled) << n;

    // The change made to the data set after opening is not seen: the model's part B keeps the 0 it
    // copied when it opened.
    further().GpsOptionB() = 1;
    model.choose(37, 0);
    EXPECT_FALSE(model.choice(167).enabled);
    EXPECT_EQ(model.partB().GpsOptionB(), 0) << "opened as 0 in the fixture";
    model.choose(117, 1);
    // Turning the start-up channel on enables all four start-up choices.
    for (int n = 118; n <= 121; ++n)
        EXPECT_TRUE(model.choice(n).enabled) << n;
}

TEST_F(OptionsModelTest, ANewStartupZoneKeepsTheChannelPositionItHas)
{
    // Positions count members from 1, with 0 for VFO: position 2 of zone 0, members {0, 1, 2}, is
    // channel index 1, shown as CH2.
    further().StartChUse = 1;
    further().StartZone1 = 0;
    further().StartCurChan1 = 2;
    model.open();
    EXPECT_EQ(shownText(119), u"CH2");

    // Zone 3 has members {4, 5}, so position 2 is channel index 5, shown as CH6.
    chooseValue(118, 3);  // two members: position 2 stays
    EXPECT_EQ(shownText(119), u"CH6");
    EXPECT_EQ(model.partB().StartCurChan1, 2);
    // Zone 2 has one member, so position 2 does not exist, and the model falls back to VFO and
    // stores 0.
    chooseValue(118, 2);  // one member: VFO
    EXPECT_EQ(shownText(119), u"VFO");
    EXPECT_EQ(model.partB().StartCurChan1, 0);
    EXPECT_EQ(model.partB().StartZone1, 2);
}

TEST_F(OptionsModelTest, KeyFunctionsLockTheLongPressAndShowTheirHelp)
{
    model.open();
    quickHelp.clear();
    // Function 9 on element 15 disables element 20, and function 18 on element 17 disables element
    // 22; function 3 enables it again.
    chooseValue(15, 9);
    EXPECT_FALSE(model.choice(20).enabled) << "Sub PTT on PF2";
    chooseValue(17, 18);
    EXPECT_FALSE(model.choice(22).enabled) << "Monitor on P1";
    chooseValue(17, 3);
    EXPECT_TRUE(model.choice(22).enabled);
    EXPECT_EQ(model.recordC().P1_S, 3);
    // keyHelpSentence matches by English name, and the rows' texts come from NumberedTexts, so no
    // sentence is found.
    EXPECT_TRUE(quickHelp.empty()) << "the texts are not the English names";
}

TEST_F(OptionsModelTest, KeyFunctionsHiddenBySwitchesShowAsOff)
{
    // With switches 5 and 8 off, codes 17 and 40 are missing from the shorter lists and show as
    // value 0, while 16 is still offered; element 37 and the GPS text box are hidden.
    ctx.settings.extendedOptions[5] = 0;
    ctx.settings.extendedOptions[8] = 0;
    option().PF1_S = 17;
    option().PF2_S = 40;
    option().PF3_S = 16;
    model.open();
    EXPECT_EQ(shownValue(14), 0);
    EXPECT_EQ(shownValue(15), 0);
    EXPECT_EQ(shownValue(16), 16);
    EXPECT_FALSE(model.choice(37).visible);
    EXPECT_FALSE(model.isShown({BoxGroup::GpsText}));
}

TEST_F(OptionsModelTest, SwitchesAndBandDecideWhatShows)
{
    // With switches 6 and 7 off, the Bluetooth frame and elements 92, 95, 116 and 168 are hidden,
    // and the page bounds shift to the choices still shown.
    ctx.settings.extendedOptions[6] = 0;
    ctx.settings.extendedOptions[7] = 0;
    model.open();
    EXPECT_FALSE(model.bluetoothFrameShown());
    EXPECT_FALSE(model.choice(92).visible);
    EXPECT_FALSE(model.choice(95).visible);
    EXPECT_TRUE(model.choice(90).visible);
    EXPECT_FALSE(model.choice(116).visible);
    EXPECT_FALSE(model.choice(168).visible);
    EXPECT_EQ(model.pageLastElement(1), 55);
    EXPECT_EQ(model.pageFirstElement(11), 37);
    EXPECT_TRUE(model.isShown({BoxGroup::Limit, 0}));
    EXPECT_FALSE(model.isShown({BoxGroup::Limit, 2}));

    // After selecting band 64 and opening again, element 168 shows, limit box 0 is hidden, box 3
    // shows and page 11 starts at element 67.
    ASSERT_TRUE(selectBand(ctx.band, 64));
    ctx.settings.extendedOptions[5] = 0;
    model.open();
    EXPECT_TRUE(model.choice(168).visible);
    EXPECT_FALSE(model.isShown({BoxGroup::Limit, 0}));
    EXPECT_TRUE(model.isShown({BoxGroup::Limit, 3}));
    EXPECT_EQ(model.pageFirstElement(11), 67);
}

TEST_F(OptionsModelTest, VfoScanLimitsAreCheckedAndPutInOrder)
{
    model.open();
    const BoxId start{BoxGroup::Limit, 0};
    const BoxId end{BoxGroup::Limit, 1};
    // A start above its end swaps the two, and both texts are rewritten with five decimals.
    type(start, u"470");
    type(end, u"450");
    EXPECT_EQ(model.text(start), u"450.00000");
    EXPECT_EQ(model.text(end), u"470.00000");
    EXPECT_EQ(model.recordC().VfoScanFreq0, 450.0f);
    // 500 is clamped to 480, which is above the end of 470, so the pair is swapped to 470 and 480.
    type(start, u"500");
    EXPECT_EQ(model.text(start), u"470.00000") << "clamped to 480, then put before its end";
    EXPECT_EQ(model.text(end), u"480.00000");
    // Text that does not parse is replaced by the field's current value.
    type(end, u"1.2.3");
    EXPECT_EQ(model.text(end), u"480.00000") << "the field's value again";
    type(start, u"438.0125");
    EXPECT_EQ(model.text(start), u"438.01250");
    model.commit();
    EXPECT_EQ(option().VfoScanFreq0, 438.0125f);
    EXPECT_EQ(option().VfoScanFreq1, 480.0f);
}

TEST_F(OptionsModelTest, TheSecondRepeaterSetMovesAnEndEqualToTheFirstSet)
{
    ASSERT_TRUE(selectBand(ctx.band, 35));  // VHF 136 to 174
    further().AutoRepFreq0 = 136;
    further().AutoRepFreq1 = 174;
    model.open();
    // A second-set start equal to the first set's start of 144 moves down by 10 to 134; at the
    // band's lowest, 136, it moves up by 10 to 146 instead.
    type({BoxGroup::Limit, 4}, u"144");
    type({BoxGroup::Limit, 8}, u"144");
    EXPECT_EQ(model.text({BoxGroup::Limit, 8}), u"134.00000") << "down, outside the band";
    type({BoxGroup::Limit, 4}, u"136");
    type({BoxGroup::Limit, 8}, u"136");
    EXPECT_EQ(model.text({BoxGroup::Limit, 8}), u"146.00000") << "up from the band's lowest";
    type({BoxGroup::Limit, 9}, u"140");
    EXPECT_EQ(model.text({BoxGroup::Limit, 9}), u"140.00000") << "the second set stays out of order";
    model.commit();
    EXPECT_EQ(further().autoRepFreqB(0), 146.0);
    EXPECT_EQ(further().autoRepFreqB(1), 140.0);
    EXPECT_EQ(further().AutoRepFreq0, 136.0);
}

TEST_F(OptionsModelTest, OkChecksALimitStillBeingTyped)
{
    model.open();
    // OK checks boxes still being typed: 5000 is clamped to 480, and box 2 is not offered on this
    // band, so its field keeps 400.
    model.edit({BoxGroup::Limit, 1}, u"5000");
    model.edit({BoxGroup::Limit, 2}, u"410");  // not offered on this band
    model.commit();
    EXPECT_EQ(option().VfoScanFreq1, 480.0f);
    EXPECT_EQ(option().VfoScanFreq2, 400.0f);
}

TEST_F(OptionsModelTest, TextsArePackedIntoTheirFields)
{
    // The three characters fill cells 0 to 2, and cells 3 to 13 open empty.
    option().Start_Char.assign(u"ABC");
    option().Password_Char.assign(u"1234");
    model.open();
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(model.text({BoxGroup::Cell, i}).empty(), i >= 3) << i;
    EXPECT_EQ(model.text({BoxGroup::Password}), u"1234");

    for (int i = 0; i < 3; ++i)
        model.edit({BoxGroup::Cell, i}, u"");
    // Cell 27 is the last of the fourteen places of Start_Char2 (27 - 14 = 13), and the lower-case
    // letter is stored upper case; cleared places are padded with spaces.
    model.edit({BoxGroup::Cell, 27}, u"z");
    model.edit({BoxGroup::Password}, u"5678");
    model.edit({BoxGroup::GpsText}, u"Lat $LA Lon $LO");
    model.commit();
    EXPECT_EQ(option().Start_Char.raw(), u"              ");
    EXPECT_EQ(option().Start_Char2.raw(), u"             Z");
    // The eight places hold the four digits, a NUL and three spaces.
    EXPECT_EQ(option().Password_Char.raw(), std::u16string_view(u"5678\0   ", 8));
    EXPECT_EQ(data().GpsExampleText.text(), u"Lat $LA Lon $LO");
    // The fifteen characters of the GPS text are followed by a NUL at index 15.
    EXPECT_EQ(data().GpsExampleText.raw()[15], u'\0');
}

TEST_F(OptionsModelTest, TonesAreCheckedBeforeTheyAreStoredOrPlayed)
{
    model.open();
    // Boxes 5 to 7 are steps 0 to 2 of tip 1; 250 is rejected when the box is left and shows 0.
    type({BoxGroup::ToneFrequency, 5}, u"250");
    model.edit({BoxGroup::ToneFrequency, 6}, u"4000");
    model.edit({BoxGroup::ToneTime, 6}, u"205");
    model.edit({BoxGroup::ToneTime, 7}, u"15");
    EXPECT_EQ(model.text({BoxGroup::ToneFrequency, 5}), u"0");
    // Saving the tip checks the boxes not yet left: 4000 becomes 3000, 205 becomes 200 and 15
    // becomes 10, but only the model's copy changes.
    model.saveToneTip();
    const auto steps = model.toneSteps(1);
    EXPECT_EQ(steps[0], (ToneStep{0, 0}));
    EXPECT_EQ(steps[1], (ToneStep{3000, 200}));
    EXPECT_EQ(steps[2].Time, 10);
    EXPECT_EQ(model.text({BoxGroup::ToneTime, 6}), u"200");
    EXPECT_EQ(data().ToneTips.E[1].Freq, 0) << "only OK writes the data";
    model.commit();
    EXPECT_EQ(data().ToneTips.E[1], (ToneTipEntry{3000, 200}));
}

// One recorded call: 't' for a tone, 'p' for a pause; the defaulted == lets whole vectors be
// compared.
struct RecordedStep {
    char kind;
    std::int32_t hz;
    std::int32_t ms;
    bool operator==(const RecordedStep&) const = default;
};

// Records each call in order, so the test can compare what the player sent.
class RecordingSink final : public ToneSink {
public:
    void tone(std::int32_t hz, std::int32_t ms) override { steps.push_back({'t', hz, ms}); }
    void pause(std::int32_t ms) override { steps.push_back({'p', 0, ms}); }
    std::vector<RecordedStep> steps;
};

TEST(TonePlayback, StepsBelowFiftyHertzArePauses)
{
    // 0 and 49 Hz become pauses that keep their time, 50 Hz is a tone, and a negative time is
    // passed as 0.
    const ToneStep steps[] = {{1000, 100}, {0, 200}, {49, 50}, {50, 30}, {3000, -5}};
    RecordingSink sink;
    playToneSteps(steps, sink);
    EXPECT_EQ(sink.steps, (std::vector<RecordedStep>{
                              {'t', 1000, 100}, {'p', 0, 200}, {'p', 0, 50}, {'t', 50, 30}, {'t', 3000, 0}}));
}

TEST(TonePlayback, TheRendererMakesOneRunOfSamples)
{
    // At 8000 samples a second, 100 ms gives 800 samples, the 200 ms pause gives 1600 zeros and 50
    // ms gives 400, all in one buffer.
    ToneRenderer renderer(8000);
    const ToneStep steps[] = {{1000, 100}, {0, 200}, {2000, 50}};
    playToneSteps(steps, renderer);
    const auto& s = renderer.samples();
    ASSERT_EQ(s.size(), 800u + 1600u + 400u);
    EXPECT_TRUE(std::all_of(s.begin() + 800, s.begin() + 2400, [](std::int16_t v) { return v == 0; }));
    const auto loudest = *std::max_element(s.begin(), s.begin() + 800);
    // The peak is close to 16383, half of the int16 range, and the first sample is small, so the
    // tone fades in.
    EXPECT_NEAR(loudest, 16383, 200);
    EXPECT_LT(std::abs(s[0]), 2000) << "starts softly";

    ToneRenderer silent(8000);
    // Steps that are all zero produce no samples at all.
    const ToneStep nothing[] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    playToneSteps(nothing, silent);
    EXPECT_TRUE(silent.samples().empty());
}

} // namespace
} // namespace qm
