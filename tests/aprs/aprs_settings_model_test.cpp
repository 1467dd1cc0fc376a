// The APRS settings window's model without the window: what a stored record
// shows, the checks of leaving a box, the list rules, the two position
// pages, the call-sign list, and what OK stores.

#include "aprs/aprs_settings_model.h"
#include "aprs/aprs_units.h"

#include "codeplug/band_table.h"
#include "codeplug/data_set.h"
#include "platform/number_text.h"
#include "support/numbered_texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using test::NumberedTexts;

// The record is built here for each test, so every case starts from the same values. The transmit
// frequency is inside the UHF limits and the talk groups are zero. Each call-sign entry is empty
// yet marked on with SSID 3, so the tests can see what the model does with an entry that has no
// call sign.
class AprsSettingsModelTest : public ::testing::Test {
protected:
    AprsSettingsModelTest()
    {
        // The limits are parsed from this band text. leaveBox and commit check frequencies against
        // them, so 430.1 is in range and 500 is not.
        getBandFreRange(u"UHF{400 - 480 MHz}", limits);
        APRSData& a = d->Aprs;
        a.AprsTxFreq = 430.1;
        a.DestAdd.assign(u"APZX19");
        a.DigiUpTg.fill(0);
        for (AprsCallEntry& e : a.AprsCallList) {
            e.CallSign.assign(u"");
            e.Enable = 1;
            e.SSID = 3;
        }
    }
    // Each call builds a new model from the record as it is at that moment, so a test can change
    // d->Aprs and call model() again. highunit 0 shows the altitude in feet and 1 shows it in
    // meters.
    AprsSettingsModel model(int highunit = 0) const { return AprsSettingsModel(*d, texts, highunit, 1252); }

    std::unique_ptr<DataSet> d = std::make_unique<DataSet>();
    NumberedTexts texts;
    BandLimits limits;
};

// Formats with five decimals, as the decimal position boxes do, so 22.5 becomes "22.50000".
std::u16string degreesTextOf(double x) { return formatFixed(x, 5); }

// Reads the chosen index of the list and returns the item text at that index.
std::u16string shownItem(const AprsSettingsModel& m, int list) { return m.items(list)[static_cast<std::size_t>(m.chosen(list))]; }

TEST_F(AprsSettingsModelTest, StoredValuesShowTheirEntryOrTheFirst)
{
    struct Case {
        const char* name;
        std::function<void(APRSData&)> stored;
        int list;
        std::u16string shown;
    };
    // The stored numbers map to list entries in steps shown by these cases. Fix time n shows 30·n,
    // so 255 gives 7650. TX delay n shows 20·n, so 255 gives 5100. The digital delay shows 100·n.
    // Display time n shows 3+n seconds, so 12 gives 15S. A DCS number shows in octal, so 19 gives
    // D023 and 511 gives D777. A number with no entry, such as DCS -1 or display 13, shows another
    // text and does not fail.
    const Case cases[] = {
        {"fix time 0", [](APRSData& a) { a.AprsFixTime = 0; }, AutoIntervalList, u"T29980"},
        {"fix time 1", [](APRSData& a) { a.AprsFixTime = 1; }, AutoIntervalList, u"30"},
        {"fix time 2", [](APRSData& a) { a.AprsFixTime = 2; }, AutoIntervalList, u"60"},
        {"fix time 255", [](APRSData& a) { a.AprsFixTime = 255; }, AutoIntervalList, u"7650"},
        {"DCS 19", [](APRSData& a) { a.AprsDcs = 19; }, DcsList, u"D023"},
        {"DCS 511", [](APRSData& a) { a.AprsDcs = 511; }, DcsList, u"D777"},
        {"DCS -1", [](APRSData& a) { a.AprsDcs = -1; }, DcsList, u"D000"},
        {"power 7", [](APRSData& a) { a.AprsTxPower = 7; }, TxPowerList, u"T20057"},
        {"display 0", [](APRSData& a) { a.AprsDisTime = 0; }, DisplayTimeList, u"3S"},
        {"display 12", [](APRSData& a) { a.AprsDisTime = 12; }, DisplayTimeList, u"15S"},
        {"display 13", [](APRSData& a) { a.AprsDisTime = 13; }, DisplayTimeList, u"T2999721"},
        {"TX delay 255", [](APRSData& a) { a.AprsTxDelay = 255; }, TxDelayList, u"5100"},
        {"delay 10", [](APRSData& a) { a.AprsBsEnWait = 10; }, DigitalDelayList, u"1000"},
        {"call type 2", [](APRSData& a) { a.DigiUpCallType[3] = 2; }, CallTypeList + 3, u"T29996"},
    };
    // Each case sets one field on the same record, and fields set by earlier cases stay. This does
    // no harm because each case checks only its own list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.stored(d->Aprs);
        EXPECT_EQ(shownItem(model(), c.list), c.shown);
    }
}

TEST_F(AprsSettingsModelTest, BoxesShowTheRecordsTextsPositionAndAltitude)
{
    APRSData& a = d->Aprs;
    a.LatiDegree = 22;
    a.LatiMinInt = 30;
    a.LatiMinMark = 50;
    a.LongtiDegree = 113;
    a.LongtiMinInt = 5;
    a.LongtiMinMark = 7;
    a.GateAdd.assign(u"WIDE1-1,WIDE2-1");
    a.GateAddEx.assign(u"");
    a.DestAdd.assignWithNul(u"AB");
    a.AprsAltitude = 1000;
    a.DigiUpTg[0] = 16777215;
    AprsSettingsModel m = model();
    EXPECT_EQ(shownItem(m, LatDegreeList), u"22");
    // Minutes show as whole minutes and hundredths, so 30 and 50 give "30.50". The decimal box
    // derives 22 + 30.50/60 = 22.508333, rounded to five places.
    EXPECT_EQ(m.text(LatMinutesBox), u"30.50");
    EXPECT_EQ(m.text(LatDecimalBox), u"22.50833");
    // Minutes keep two digits before the point, so 5 and 7 read "05.07".
    EXPECT_EQ(m.text(LonMinutesBox), u"05.07");
    EXPECT_EQ(m.text(PathBox), u"WIDE1-1,WIDE2-1");
    EXPECT_EQ(m.text(DestCallBox), u"AB");
    // 16777215 is the largest value that fits in 24 bits, and it is shown as is.
    EXPECT_EQ(m.text(TalkGroupBox), u"16777215");
    EXPECT_EQ(m.text(AltitudeBox), u"1000");

    a.GateAdd.assign(u"ABCDEFGHIJKLMNOPQRST");
    a.GateAddEx.assign(u"UVW");
    // The box joins the path's first 20 characters with its extension.
    EXPECT_EQ(model().text(PathBox), u"ABCDEFGHIJKLMNOPQRSTUVW");
    // With highunit 1 the stored feet show in meters. 1000 ft × 0.3048 = 304.8, which rounds to
    // 305. 3281 ft is 1000.05 m, which shows as 1000.
    EXPECT_EQ(model(1).text(AltitudeBox), u"305");
    a.AprsAltitude = 3281;
    EXPECT_EQ(model(1).text(AltitudeBox), u"1000");
    EXPECT_EQ(model(0).text(AltitudeBox), u"3281");
}

TEST_F(AprsSettingsModelTest, AltitudeConversions)
{
    EXPECT_EQ(convertedAltitudeText(u"1000", 0, 1), u"305");
    // The round trip does not come back to its start, because 305 m is 1000.66 ft and rounds to
    // 1001.
    EXPECT_EQ(convertedAltitudeText(u"305", 1, 0), u"1001");
    EXPECT_EQ(altitudeFeet(u"305", 1), 1001);
    // The highest altitude is 65535 feet in either unit. In meters that is 19975.07, so 20000 is
    // cut to 19975. An empty text counts as zero.
    EXPECT_EQ(clampedAltitudeText(u"70000", 0), u"65535");
    EXPECT_EQ(clampedAltitudeText(u"20000", 1), u"19975");
    EXPECT_EQ(clampedAltitudeText(u"", 0), u"0");
}

TEST_F(AprsSettingsModelTest, LeavingABoxChecksIt)
{
    AprsSettingsModel m = model();
    struct Case {
        int box;
        std::u16string typed;
        std::u16string left;
        bool outOfRange;
    };
    // All the cases share one model, so each frequency case uses a different box of the analog
    // row. An out-of-range frequency is reported and the box returns to 430.10000. Positions are
    // clamped to 90 and 180 without being reported. Minutes are clamped to 59.99 and talk groups
    // to 16777215, and text that is not a number is cleared.
    const Case cases[] = {
        {AnalogFreqBox, u"0", u"0", false},
        {AnalogFreqBox + 1, u"430.1", u"430.10000", false},
        {AnalogFreqBox + 2, u"500", u"430.10000", true},  // the last accepted frequency
        {AnalogFreqBox + 3, u"..", u"430.10000", true},   // "144.64", out of the band
        {LatDecimalBox, u"95", u"90.00000", false},
        {LonDecimalBox, u"200", u"180.00000", false},
        {LatMinutesBox, u"75", u"59.99", false},
        {LonMinutesBox, u"7.5", u"07.50", false},
        {TalkGroupBox + 1, u"12ab", u"", false},
        {TalkGroupBox + 2, u"999999999", u"16777215", false},
        {AltitudeBox, u"70000", u"65535", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // setText only changes the box text. The checks run in leaveBox, which returns whether the
        // frequency was outside the band.
        m.setText(c.box, c.typed);
        EXPECT_EQ(m.leaveBox(c.box, limits), c.outOfRange);
        EXPECT_EQ(m.text(c.box), c.left);
    }
}

TEST_F(AprsSettingsModelTest, TheAllCallIdAndTheRowsCallTypeFollowEachOther)
{
    // The first talk group and the first row's call type are linked. Leaving the box with 16777215
    // picks call type 2. Leaving it with 99999999 sets type 1, even though the box then reads
    // 16777215.
    AprsSettingsModel m = model();
    m.setText(TalkGroupBox, u"16777215");
    m.leaveBox(TalkGroupBox, limits);
    EXPECT_EQ(m.chosen(CallTypeList), 2);
    m.setText(TalkGroupBox, u"99999999");
    m.leaveBox(TalkGroupBox, limits);
    EXPECT_EQ(m.text(TalkGroupBox), u"16777215");
    EXPECT_EQ(m.chosen(CallTypeList), 1);
    // Choosing all call leaves the ID as it is.
    m.setText(TalkGroupBox + 4, u"123");
    m.choose(CallTypeList + 4, 2);
    EXPECT_EQ(m.text(TalkGroupBox + 4), u"123");
}

TEST_F(AprsSettingsModelTest, ListRulesClearMinutesAndConvertTheAltitude)
{
    d->Aprs.AprsAltitude = 1000;
    AprsSettingsModel m = model();
    // Reaching 90 degrees of latitude or 180 of longitude clears the minutes. Leaving the minutes
    // box at 90 degrees clears them again, so a position such as 90° 12' cannot be kept.
    m.setText(LatMinutesBox, u"12.00");
    m.choose(LatDegreeList, 90);
    EXPECT_EQ(m.text(LatMinutesBox), u"00.00");
    m.setText(LatMinutesBox, u"12.00");
    m.leaveBox(LatMinutesBox, limits);
    EXPECT_EQ(m.text(LatMinutesBox), u"00.00");
    m.setText(LonMinutesBox, u"12.00");
    m.choose(LonDegreeList, 180);
    EXPECT_EQ(m.text(LonMinutesBox), u"00.00");

    // Choosing the unit already shown converts nothing; only a change converts. 1000 ft becomes
    // 305 m and then 1001 ft, because each step rounds.
    m.choose(AltitudeUnitList, 1);
    EXPECT_EQ(m.text(AltitudeBox), u"305");
    m.choose(AltitudeUnitList, 1);
    EXPECT_EQ(m.text(AltitudeBox), u"305");
    m.choose(AltitudeUnitList, 0);
    EXPECT_EQ(m.text(AltitudeBox), u"1001");

    // A stored record starts with the fixed beacon off, which keeps the position controls
    // disabled. They are enabled once the fixed beacon list picks entry 1.
    EXPECT_FALSE(model().positionEnabled());
    m.choose(FixedBeaconList, 1);
    EXPECT_TRUE(m.positionEnabled());
}

TEST_F(AprsSettingsModelTest, TheDecimalPositionCarriesIntoDegreesAndMinutes)
{
    struct Case {
        std::u16string decimal;
        int degrees;
        std::u16string minutes;
    };
    // For 22.99999, the fraction 0.99999 × 60 = 59.9994 minutes rounds to 60.00. That carries into
    // 23 degrees and 00.00 minutes. 95 is first clamped to 90. Going back with 30 minutes gives
    // degrees + 0.5, except at 90, where the minutes are cleared.
    for (const Case& c : {Case{u"22.99999", 23, u"00.00"}, Case{u"45.5", 45, u"30.00"}, Case{u"95", 90, u"00.00"}}) {
        AprsSettingsModel m = model();
        m.setText(LatDecimalBox, c.decimal);
        m.showPage(PositionPage::DegreesMinutes, limits);
        EXPECT_EQ(m.chosen(LatDegreeList), c.degrees);
        EXPECT_EQ(m.text(LatMinutesBox), c.minutes);
        m.setText(LatMinutesBox, u"30");
        m.showPage(PositionPage::Decimal, limits);
        EXPECT_EQ(m.text(LatDecimalBox), c.degrees == 90 ? u"90.00000" : degreesTextOf(c.degrees + 0.5));
    }
}

TEST_F(AprsSettingsModelTest, OkStoresTheControlsIntoTheCopy)
{
    // The model shows meters, so 305 is stored as 1001 feet with unit 1. An empty destination
    // keeps the old call, and an empty own call is stored as six spaces. The 56-character path is
    // split into 20 characters and the remaining 36. 31.5 degrees becomes 31° 30.00', and a talk
    // group that is not a number is stored as 0.
    AprsSettingsModel m = model(1);
    m.setText(DestCallBox, u"");
    m.setText(OwnCallBox, u"");
    std::u16string path;
    for (int i = 0; i < 56; ++i)
        path += static_cast<char16_t>(u'A' + i % 26);
    m.setText(PathBox, path);
    m.setText(AltitudeBox, u"305");
    m.setText(LatDecimalBox, u"31.5");
    m.setText(TalkGroupBox, u"100");
    m.setText(TalkGroupBox + 1, u"xy");
    m.setText(AnalogFreqBox, u"0");
    m.choose(TxPowerList, 3);
    m.chooseSlot(2, 1);
    m.setRxFilter(4, true);
    // The flag starts true, so the test shows that commit clears it when the frequency 0 passes.
    bool outOfRange = true;
    ASSERT_EQ(m.commit(limits, outOfRange), AprsCommit::Stored);
    EXPECT_FALSE(outOfRange);
    // record() is the model's own copy, and commit writes only to that copy.
    const APRSData& a = m.record();
    EXPECT_EQ(a.DestAdd.text(), u"APZX19");
    EXPECT_EQ(a.SourceAdd.raw(), u"      ");
    EXPECT_EQ(a.GateAdd.text(), path.substr(0, 20));
    EXPECT_EQ(a.GateAddEx.text(), path.substr(20));
    EXPECT_EQ(a.AprsAltitude, 1001);
    EXPECT_EQ(a.AprsAltUnit, 1);
    EXPECT_EQ(a.LatiDegree, 31);
    EXPECT_EQ(a.LatiMinInt, 30);
    EXPECT_EQ(a.LatiMinMark, 0);
    EXPECT_EQ(a.DigiUpTg[0], 100);
    EXPECT_EQ(a.DigiUpTg[1], 0);
    EXPECT_EQ(a.AnaAprsFreq[0], 0.0);
    EXPECT_EQ(a.AprsTxPower, 3);
    EXPECT_EQ(a.DigiAprsSlot[2], 1);
    EXPECT_EQ(a.AprsRxFilter[4], 1);
    EXPECT_EQ(a.AprsTxFreq, 430.1) << "the hidden transmit frequency is kept";
    // The working record is untouched until the window hands the copy over.
    EXPECT_EQ(d->Aprs.DestAdd.text(), u"APZX19");
    EXPECT_EQ(d->Aprs.AprsRxFilter[4], 0);
}

TEST_F(AprsSettingsModelTest, OkRefusesAFirstTalkGroupThatIsNotANumber)
{
    // An empty first talk group stops commit before it stores anything, so the new destination
    // call is not written either.
    AprsSettingsModel m = model();
    m.setText(TalkGroupBox, u"");
    m.setText(DestCallBox, u"NEW");
    bool outOfRange = false;
    EXPECT_EQ(m.commit(limits, outOfRange), AprsCommit::FirstTalkGroupNotNumeric);
    EXPECT_EQ(m.record().DestAdd.text(), u"APZX19");
}

TEST_F(AprsSettingsModelTest, TheCallSignListEditsTheCopy)
{
    d->Aprs.AprsCallList[1].CallSign.assign(u"BG5ABC");
    d->Aprs.AprsCallList[1].SSID = 15;
    // Entry 0 has no call sign, so it shows Off and a fallback SSID text. The model's copy already
    // holds SSID 16 for it, though the record had 3. Only its call-sign cell can be edited. Entry
    // 1 has a call sign and shows -15.
    AprsSettingsModel m = model();
    EXPECT_EQ(m.callCell(0, CallOnColumn), u"Off");
    EXPECT_EQ(m.callCell(0, CallSsidColumn), u"T2999718");
    EXPECT_EQ(m.record().AprsCallList[0].SSID, 16);
    EXPECT_EQ(m.callCell(1, CallOnColumn), u"On");
    EXPECT_EQ(m.callCell(1, CallSsidColumn), u"-15");
    EXPECT_FALSE(m.callCellEditable(0, CallOnColumn));
    EXPECT_FALSE(m.callCellEditable(0, CallSsidColumn));
    EXPECT_TRUE(m.callCellEditable(0, CallSignColumn));
    EXPECT_TRUE(m.callCellEditable(1, CallSsidColumn));

    m.setCallSign(0, u"N0CALL");
    m.setCallOn(0, 1);
    m.setCallSsid(0, 7);
    EXPECT_EQ(m.callCell(0, CallSignColumn), u"N0CALL");
    EXPECT_EQ(m.callCell(0, CallOnColumn), u"On");
    EXPECT_EQ(m.callCell(0, CallSsidColumn), u"-7");
    // SSID 16 has no "-n" text, so it shows the same fallback as an empty entry.
    m.setCallSsid(0, 16);
    EXPECT_EQ(m.callCell(0, CallSsidColumn), u"T2999718");
    // Clearing a call sign turns the entry off and resets its SSID to 16.
    m.setCallSign(1, u"");
    EXPECT_EQ(m.record().AprsCallList[1].Enable, 0);
    EXPECT_EQ(m.record().AprsCallList[1].SSID, 16);

}

TEST_F(AprsSettingsModelTest, EnterInTheCallSignEditorMovesOn)
{
    AprsSettingsModel m = model();
    // Enter on a call-sign cell moves to that row's SSID only if the row has a call sign. On the
    // empty last row, 31, it wraps to the first row's call sign. Enter on the on/off column goes
    // to the same row's call sign.
    EXPECT_EQ(m.callEnter(31, CallSignColumn), (CallCell{0, CallSignColumn}));
    m.setCallSign(31, u"AB1CD");
    EXPECT_EQ(m.callEnter(31, CallSignColumn), (CallCell{31, CallSsidColumn}));
    EXPECT_EQ(m.callEnter(5, CallOnColumn), (CallCell{5, CallSignColumn}));
}

} // namespace
} // namespace qm
