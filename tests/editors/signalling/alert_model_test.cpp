// The alert window's model without the window: a show and OK that changes
// nothing, stored values no entry has, the channel and signalling-ID
// lists, the choice rules and the number the digital alarm calls.

#include "editors/signalling/alert_model.h"

#include "codeplug/data_set.h"
#include "support/numbered_texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using enum AlertChoice;

// Each test starts from this data set, built fresh for it, and changes one part before building an
// AlertModel on it.
class AlertModelTest : public ::testing::Test {
protected:
    AlertModelTest()
    {
        // Channels 1 and 3 analog, 2 and 6 digital; the alert on channels 3
        // and 6, the man-down delay 7.
        for (int i : {0, 1, 2, 5}) {
            // Slot i holds channel ID i+1 and the name CH followed by the digit i+1, so slot 5
            // becomes CH6; Type 1 goes to slots 1 and 5 only.
            ChannelData& ch = d.Channels[static_cast<std::size_t>(i)];
            ch.Valid = 1;
            ch.ID = static_cast<std::int16_t>(i + 1);
            ch.Type = i == 1 || i == 5 ? 1 : 0;
            ch.Name.assign(u"CH" + std::u16string(1, static_cast<char16_t>(u'1' + i)));
        }
        AlarmData& a = d.Globe.Alarm;
        a.AnaKind = 1;
        a.ToneType = 1;
        // With ToneType 1, Tone_ID indexes the DTMF encode entries. Only entries 0, 1 and 4 are
        // given a length below, and only those are listed.
        a.Tone_ID = 1;
        a.Time = 20;
        a.Tx_Time = a.Rx_Time = 31;
        // AnaChan and DigiChan hold channel slots: slot 2 is CH3 and slot 5 is CH6.
        a.AnaChan = 2;
        a.Cycle = 5;
        a.DigiKind = 3;
        a.DigiChan = 5;
        a.Digi_Time = 255;
        a.Digi_Tx_Time = a.Digi_Rx_Time = 1;
        a.Digi_Set = 1;
        a.Digi_Cycle = 255;
        a.AloneTime = 255;
        a.AloneProTime = 3;
        a.AloneAck = 1;
        a.DigiAlarmRevEn = 1;
        a.CallTarget.Call_Type = 0;
        a.CallTarget.Ring = 3;
        a.CallTarget.Code = 1234567;
        a.CallTarget.Name.assign(u"Base");
        a.CallTarget.City.assign(u"Town");
        a.CallTarget.ID = 77;  // the other fields pass through
        a.AlarmSms.assign(u"Help");
        a.StunSms.assign(u"");
        a.KillSms.assign(u"");
        a.WakeSms.assign(u"Wake");
        for (int i : {0, 1, 4}) {
            d.Globe.DTMF.EncInfo[static_cast<std::size_t>(i)].Length = 3;
        }
        // 5-tone entry 9 is the one in use, listed as 10 once the tone type is 2.
        d.Globe.Tone5.Info[9].Valid = 1;
        d.Globe.Option.FailAlarm = 1;
        d.Globe.Option.ManDownWait = 7;
    }

    std::unique_ptr<DataSet> data = makeDataSet();
    DataSet& d = *data;
    test::NumberedTexts texts;
};

TEST_F(AlertModelTest, ShowAndOkChangeNothing)
{
    const AlarmData before = d.Globe.Alarm;
    const OptionData options = d.Globe.Option;
    AlertModel model(d, texts);
    // Each listed ID is its entry index plus one, so indexes 0, 1 and 4 show as 1, 2 and 5; the
    // stored Tone_ID 1 is list position 1.
    EXPECT_EQ(model.items(ToneId), (std::vector<std::u16string>{u"1", u"2", u"5"}));
    EXPECT_EQ(model.chosen(ToneId), 1);
    EXPECT_EQ(model.items(AnaChannel), (std::vector<std::u16string>{u"CH1", u"CH3"}));
    // Only analog channels are listed, and stored slot 2 (CH3) is the second of them.
    EXPECT_EQ(model.chosen(AnaChannel), 1);
    EXPECT_EQ(model.items(DigiChannel), (std::vector<std::u16string>{u"CH2", u"CH6"}));
    EXPECT_EQ(model.targetNumber(), u"1234567");
    EXPECT_TRUE(model.manDown());
    // Committing a model nobody changed must give back alarm and option records equal to those
    // loaded.
    model.commit(d);
    EXPECT_TRUE(d.Globe.Alarm == before);
    EXPECT_TRUE(d.Globe.Option == options);
}

TEST_F(AlertModelTest, StoredValuesNoEntryHasShowAndStoreTheFirstEntry)
{
    struct Case {
        const char* name;
        std::function<void(AlarmData&)> stored;
        AlertChoice choice;
        std::u16string shown;
        std::int16_t AlarmData::*field;
        std::int16_t committed;
    };
    const Case cases[] = {
        {"Time 0", [](AlarmData& a) { a.Time = 0; }, AnaTime, u"1", &AlarmData::Time, 1},
        {"Time 300", [](AlarmData& a) { a.Time = 300; }, AnaTime, u"1", &AlarmData::Time, 1},
        {"AnaKind 7", [](AlarmData& a) { a.AnaKind = 7; }, AnaKind, u"T2630", &AlarmData::AnaKind, 0},
        {"Cycle 300", [](AlarmData& a) { a.Cycle = 300; }, AnaCycle, u"T2636", &AlarmData::Cycle, 0},
        {"Set -1", [](AlarmData& a) { a.Set = -1; }, AnaSet, u"T2634", &AlarmData::Set, 0},
        {"AloneTime 255", [](AlarmData& a) { a.AloneTime = 255; }, AloneTime, u"256T30230", &AlarmData::AloneTime, 255},
        {"DigiKind 2", [](AlarmData& a) { a.DigiKind = 2; }, DigiKind, u"T30234", &AlarmData::DigiKind, 2},
    };
    // d is not reset between cases, so earlier cases' values stay stored. Each case sets one
    // field; the two Time cases set the same one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.stored(d.Globe.Alarm);
        AlertModel model(d, texts);
        // The shown text is the item at the chosen index: Time 0 and Time 300 both show 1 and
        // store 1.
        EXPECT_EQ(model.items(c.choice)[static_cast<std::size_t>(model.chosen(c.choice))], c.shown);
        EXPECT_EQ(model.committedAlarm().*c.field, c.committed);
    }
}

TEST_F(AlertModelTest, ChannelsNotInUseForTheirKindShowTheFirstOfTheList)
{
    // Slot 1 holds a digital channel, so the analog list falls back to its first entry, CH1 in
    // slot 0. The digital slot 3999 is stored as 1, CH2, the first digital channel.
    d.Globe.Alarm.AnaChan = 1;  // digital
    d.Globe.Alarm.DigiChan = 3999;
    AlertModel model(d, texts);
    EXPECT_EQ(model.chosen(AnaChannel), 0);
    EXPECT_EQ(model.committedAlarm().AnaChan, 0);
    EXPECT_EQ(model.committedAlarm().DigiChan, 1);

    for (int i : {0, 2})
        d.Channels[static_cast<std::size_t>(i)].Valid = 0;
    AlertModel noAnalog(d, texts);
    EXPECT_TRUE(noAnalog.items(AnaChannel).empty());
    EXPECT_EQ(noAnalog.chosen(AnaChannel), -1);
    EXPECT_EQ(noAnalog.committedAlarm().AnaChan, 0);
}

TEST_F(AlertModelTest, TheSignallingIdListFollowsTheSignallingAndTheLoadedId)
{
    AlarmData& a = d.Globe.Alarm;
    a.Tone_ID = 3;  // DTMF 4 is not in use
    // DTMF entry 3 has no length, so the first listed ID, 1, shows and index 0 is stored.
    AlertModel dtmf(d, texts);
    EXPECT_EQ(dtmf.items(ToneId)[static_cast<std::size_t>(dtmf.chosen(ToneId))], u"1");
    EXPECT_EQ(dtmf.committedAlarm().Tone_ID, 0);

    a.ToneType = 2;
    a.Tone_ID = 9;
    AlertModel fiveTone(d, texts);
    EXPECT_EQ(fiveTone.items(ToneId), (std::vector<std::u16string>{u"10"}));
    // Switching the tone type rebuilds the ID list. Switching back to 5-tone chooses the first
    // item, which stores Tone_ID 9, the index of the one entry in use.
    fiveTone.choose(ToneType, 1);
    EXPECT_EQ(fiveTone.items(ToneId), (std::vector<std::u16string>{u"1", u"2", u"5"}));
    fiveTone.choose(ToneType, 2);
    EXPECT_EQ(fiveTone.chosen(ToneId), 0);
    EXPECT_EQ(fiveTone.committedAlarm().Tone_ID, 9);

    // Tone type 0 has no ID list, so nothing is chosen and 0 is stored.
    fiveTone.choose(ToneType, 0);
    EXPECT_TRUE(fiveTone.items(ToneId).empty());
    EXPECT_EQ(fiveTone.chosen(ToneId), -1);
    EXPECT_EQ(fiveTone.committedAlarm().Tone_ID, 0);
}

TEST_F(AlertModelTest, ChoiceRulesEnableListsAndResetTheRingStyle)
{
    d.Globe.Alarm.AnaKind = 0;
    AlertModel model(d, texts);
    // With AnaKind 0 the time list is on, while the tone lists and the transmit and receive times
    // are off.
    EXPECT_TRUE(model.enabled(AnaTime));
    for (AlertChoice c : {ToneType, ToneId, AnaTxTime, AnaRxTime})
        EXPECT_FALSE(model.enabled(c));
    EXPECT_FALSE(model.enabled(DigiChannel)) << "the digital channel selection is 1";
    EXPECT_EQ(model.committedAlarm().Tx_Time, 31) << "disabled lists are stored all the same";
    model.choose(AnaKind, 2);
    EXPECT_FALSE(model.enabled(AnaTime));
    EXPECT_TRUE(model.enabled(ToneId));
    model.choose(AnaSet, 1);
    EXPECT_FALSE(model.enabled(AnaChannel));
    EXPECT_EQ(model.committedAlarm().CallTarget.Ring, 3) << "a private call keeps its ring style";
    model.choose(CallType, 1);
    // Choosing call type 1 resets the ring style to 0, and a loaded call type 2 stores ring 0
    // without any choice.
    EXPECT_EQ(model.committedAlarm().CallTarget.Ring, 0);

    d.Globe.Alarm.CallTarget.Call_Type = 2;
    EXPECT_EQ(AlertModel(d, texts).committedAlarm().CallTarget.Ring, 0);
}

TEST_F(AlertModelTest, TheNumberCalledTakesUpToEightDigitsWithin24Bits)
{
    AlertModel model(d, texts);
    // Rejected texts leave the earlier number in place.
    EXPECT_FALSE(model.setTargetNumber(u"1E99"));
    EXPECT_FALSE(model.setTargetNumber(u"-5"));
    EXPECT_FALSE(model.setTargetNumber(u"123456789"));
    EXPECT_EQ(model.targetNumber(), u"1234567");
    // 99999999 has eight digits and is accepted, but is stored as MaxTargetNumber; an empty text
    // stores 0.
    EXPECT_TRUE(model.setTargetNumber(u"99999999"));
    EXPECT_EQ(model.committedAlarm().CallTarget.Code, MaxTargetNumber);
    EXPECT_TRUE(model.setTargetNumber(u""));
    EXPECT_EQ(model.committedAlarm().CallTarget.Code, 0);

    d.Globe.Alarm.CallTarget.Code = -5;
    // A stored negative code shows as 0.
    EXPECT_EQ(AlertModel(d, texts).targetNumber(), u"0");
}

TEST_F(AlertModelTest, HiddenTextsAreStoredPaddedWithBlanks)
{
    // The name is assigned with assignWithNul and the message is padded with nul characters to
    // 250. Committing stores both padded with blanks: 4 plus 12 for the name, 4 plus 246 for the
    // message.
    d.Globe.Alarm.CallTarget.Name.assignWithNul(u"Base");
    std::u16string nulPadded(u"Help");
    nulPadded.resize(250, u'\0');
    d.Globe.Alarm.AlarmSms.assign(nulPadded);
    const AlarmData stored = AlertModel(d, texts).committedAlarm();
    EXPECT_EQ(stored.CallTarget.Name.raw(), std::u16string(u"Base") + std::u16string(12, u' '));
    EXPECT_EQ(stored.AlarmSms.raw(), std::u16string(u"Help") + std::u16string(246, u' '));
    EXPECT_EQ(stored.CallTarget.ID, 77);
}

} // namespace
} // namespace qm
