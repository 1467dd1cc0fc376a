// The DTMF window's model without the window: what a stored block shows,
// what OK stores, the special codes following the own ID and the interval
// character, the pause times following the auto reset time, the kill and
// stun check, and the special-code composer.

#include "editors/signalling/dtmf_model.h"

#include "codeplug/data_set.h"
#include "support/numbered_texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using enum DtmfChoice;

// Empty codes, "*" as interval character, own ID 000.
DTMFData defaultDtmf()
{
    // Value-initialisation zeroes every field, so only the fields set below differ from zero.
    DTMFData d{};
    // Each of the CodeBoxCount boxes, reached through codeEntry, gets an empty code.
    for (int box = 0; box < CodeBoxCount; ++box)
        codeEntry(d, box).Code.assign(u"");
    d.InterCode = 14;
    d.GroupCode = 10;
    d.TM = d.EncodeDelay = d.ENDTM = 20;
    d.DECTM = d.LOCKOUTTM = 10;
    d.ID.assign(u"000");
    d.Speed = 1;
    return d;
}

// Stores the code and sets Length to its character count so the entry reads as in use; a test may
// overwrite Length afterwards to try lengths outside the field.
void setCode(DTMFCodeEntry& e, std::u16string_view stored)
{
    e.Code.assign(stored);
    e.Length = static_cast<std::int16_t>(stored.size());
}

class DtmfModelTest : public ::testing::Test {
protected:
    test::NumberedTexts texts;
};

TEST_F(DtmfModelTest, StoredValuesShowTheirEntryOrTheFallbackAndOkStoresWhatShows)
{
    struct Case {
        const char* name;
        std::function<void(DTMFData&)> stored;
        DtmfChoice choice;
        std::u16string shown;
        std::int16_t DTMFData::*field;
        std::int16_t committed;
    };
    // The pre time shows ten times its stored value, with out-of-range values taken as 1: TM 0
    // shows 10 and stores 1, TM 250 shows 2500. Interval character 0 falls back to *, stored as
    // 14.
    const Case cases[] = {
        {"Speed 7", [](DTMFData& d) { d.Speed = 7; }, Speed, u"50T1780", &DTMFData::Speed, 0},
        {"Speed -2", [](DTMFData& d) { d.Speed = -2; }, Speed, u"50T1780", &DTMFData::Speed, 0},
        {"Speed 4", [](DTMFData& d) { d.Speed = 4; }, Speed, u"500T1780", &DTMFData::Speed, 4},
        {"InterCode 0", [](DTMFData& d) { d.InterCode = 0; }, InterCode, u"*", &DTMFData::InterCode, 14},
        {"InterCode 15", [](DTMFData& d) { d.InterCode = 15; }, InterCode, u"#", &DTMFData::InterCode, 15},
        {"GroupCode 255", [](DTMFData& d) { d.GroupCode = 255; }, GroupCode, u"T1755", &DTMFData::GroupCode, 255},
        {"GroupCode 9", [](DTMFData& d) { d.GroupCode = 9; }, GroupCode, u"T1755", &DTMFData::GroupCode, 255},
        {"GroupCode 12", [](DTMFData& d) { d.GroupCode = 12; }, GroupCode, u"C", &DTMFData::GroupCode, 12},
        {"UncodeAck -1", [](DTMFData& d) { d.UncodeAck = -1; }, UncodeAck, u"T1650", &DTMFData::UncodeAck, 0},
        {"UncodeAck 2", [](DTMFData& d) { d.UncodeAck = 2; }, UncodeAck, u"T1653", &DTMFData::UncodeAck, 2},
        {"EncodeDelay -5", [](DTMFData& d) { d.EncodeDelay = -5; }, EncodeDelay, u"0", &DTMFData::EncodeDelay, 0},
        {"EncodeDelay 251", [](DTMFData& d) { d.EncodeDelay = 251; }, EncodeDelay, u"0", &DTMFData::EncodeDelay, 0},
        {"TM 0", [](DTMFData& d) { d.TM = 0; }, PreTime, u"10", &DTMFData::TM, 1},
        {"TM 250", [](DTMFData& d) { d.TM = 250; }, PreTime, u"2500", &DTMFData::TM, 250},
        {"ENDTM 300", [](DTMFData& d) { d.ENDTM = 300; }, TimeLapse, u"10", &DTMFData::ENDTM, 1},
        {"DECTM 251", [](DTMFData& d) { d.DECTM = 251; }, AutoReset, u"0", &DTMFData::DECTM, 0},
        {"LOCKOUTTM 3", [](DTMFData& d) { d.LOCKOUTTM = 3; }, PauseTime, u"T1755", &DTMFData::LOCKOUTTM, 0},
        {"D_Code 16", [](DTMFData& d) { d.D_Code = 16; }, DCodePause, u"16T1781", &DTMFData::D_Code, 16},
        {"D_Code 17", [](DTMFData& d) { d.D_Code = 17; }, DCodePause, u"T1755", &DTMFData::D_Code, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh default block, so cases do not see each other's changes.
        DTMFData d = defaultDtmf();
        c.stored(d);
        const DTMFData before = d;
        DtmfModel model(d, texts);
        EXPECT_EQ(model.chosenText(c.choice), c.shown);
        // Comparing with the copy shows that building the model leaves the record as loaded.
        EXPECT_TRUE(d == before) << "showing changes nothing";
        EXPECT_EQ(model.committed().*c.field, c.committed);
    }
}

TEST_F(DtmfModelTest, TicksAndTheOwnIdLoadCorrectedOnlyInTheWindow)
{
    DTMFData d = defaultDtmf();
    d.PTTID = 10;
    d.Beep = 1;
    d.ID.assign(u"7");
    DtmfModel seven(d, texts);
    // PTTID 10 shows unticked and stores 0, while Beep 1 shows ticked and stays 1.
    EXPECT_FALSE(seven.pttId());
    EXPECT_TRUE(seven.sideTone());
    EXPECT_EQ(seven.ownId(), u"700") << "filled up at its end";
    const DTMFData stored = seven.committed();
    EXPECT_EQ(stored.PTTID, 0);
    EXPECT_EQ(stored.Beep, 1);
    EXPECT_EQ(stored.ID.text(), u"700");

    d.ID.assign(u"A12");
    DtmfModel letters(d, texts);
    // A12 holds a letter, so the own-ID box opens empty.
    EXPECT_EQ(letters.ownId(), u"");
    EXPECT_EQ(d.ID.text(), u"A12") << "the record keeps its ID until OK";
    EXPECT_EQ(letters.committed().ID.text(), u"000") << "an empty own ID is stored as 000";
}

TEST_F(DtmfModelTest, CodesAreShownAsTypedAndStoredWithEAndF)
{
    DTMFData d = defaultDtmf();
    DtmfModel model(d, texts);
    // The lower-case abcd is taken and shown in capitals, while an e, a blank and 17 characters
    // are refused.
    EXPECT_TRUE(model.setCode(3, u"12*#"));
    EXPECT_TRUE(model.setCode(16, u"abcd"));
    EXPECT_EQ(model.codes()[16], u"ABCD") << "letters in capitals";
    for (std::u16string refused : {u"12e", u"1 2", u"12345678901234567"})
        EXPECT_FALSE(model.setCode(0, refused));
    EXPECT_FALSE(model.setCode(KillBox, u"123456789012345")) << "kill and stun take 14";
    EXPECT_TRUE(model.setCode(KillBox, u"12345678901234"));

    // Storing turns * into E and # into F and pads the 16-character field with blanks, while
    // Length counts the four typed characters. Loading the stored block shows 12*# again.
    const DTMFData stored = model.committed();
    EXPECT_EQ(stored.EncInfo[3].Code.text(), u"12EF");
    EXPECT_EQ(stored.EncInfo[3].Code.raw(), std::u16string(u"12EF") + std::u16string(12, u' '));
    EXPECT_EQ(stored.EncInfo[3].Length, 4);
    EXPECT_EQ(stored.EncInfo[0].Length, 0) << "an empty box is an entry not in use";
    EXPECT_EQ(DtmfModel(stored, texts).codes()[3], u"12*#");
}

TEST_F(DtmfModelTest, StoredCodeLengthsOutsideTheFieldAreTakenWithinIt)
{
    DTMFData d = defaultDtmf();
    setCode(d.EncInfo[0], u"1234567890ABCDEF");
    d.EncInfo[0].Length = 40;
    setCode(d.EncInfo[1], u"123");
    d.EncInfo[1].Length = -3;
    DtmfModel model(d, texts);
    // A length of 40 is taken as the field's 16, showing every character, with the stored E and F
    // back as * and #; a negative length shows an empty code.
    EXPECT_EQ(model.codes()[0], u"1234567890ABCD*#");
    EXPECT_EQ(model.codes()[1], u"");
}

TEST_F(DtmfModelTest, SpecialCodesFollowTheIntervalCharacter)
{
    DTMFData d = defaultDtmf();
    d.InterCode = 10;  // "A"
    d.ID.assign(u"456");
    setCode(d.EncInfo[0], u"123A456");
    setCode(d.EncInfo[1], u"A456");
    setCode(d.EncInfo[2], u"123A457");
    setCode(d.EncInfo[3], u"12A456");
    setCode(d.EncInfo[4], u"1234567");
    setCode(d.EncStart, u"A456");
    setCode(d.Kill, u"123A456");
    DtmfModel model(d, texts);
    // Switching the interval character from A to B rewrites codes holding the interval character
    // and own ID, alone or after three characters. 123A456 and A456 follow; 123A457 (another ID),
    // 12A456 (two characters before it) and 1234567 (no interval character) stay.
    model.choose(InterCode, 1);  // "B"
    const CodeTexts& c = model.codes();
    EXPECT_EQ(c[0], u"123B456");
    EXPECT_EQ(c[1], u"B456");
    EXPECT_EQ(c[2], u"123A457");
    EXPECT_EQ(c[3], u"12A456");
    EXPECT_EQ(c[4], u"1234567");
    EXPECT_EQ(c[PttIdStartBox], u"B456");
    EXPECT_EQ(c[KillBox], u"123A456") << "the kill and stun codes never follow";
}

TEST_F(DtmfModelTest, SpecialCodesFollowTheOwnIdWhenItsBoxIsLeft)
{
    DTMFData d = defaultDtmf();
    d.InterCode = 10;
    d.ID.assign(u"456");
    setCode(d.EncInfo[0], u"123A456");
    setCode(d.EncInfo[1], u"A456");
    setCode(d.EncInfo[2], u"123B456");
    setCode(d.EncEnd, u"999A456");
    setCode(d.Stun, u"A456");
    DtmfModel model(d, texts);
    // A new own ID reaches the codes only when its box is left.
    ASSERT_TRUE(model.setOwnId(u"789"));
    EXPECT_EQ(model.codes()[0], u"123A456") << "only leaving the box moves them";
    model.leaveOwnId();
    const CodeTexts& c = model.codes();
    // After leaving, codes ending in A and the old ID 456 end in A789; 123B456 has another
    // interval character and stays.
    EXPECT_EQ(c[0], u"123A789");
    EXPECT_EQ(c[1], u"A789");
    EXPECT_EQ(c[2], u"123B456");
    EXPECT_EQ(c[PttIdEndBox], u"999A789");
    EXPECT_EQ(c[StunBox], u"A456");

    // The one-digit ID 7 is filled to 700 on leaving, and the codes that ended in 789 follow it.
    ASSERT_TRUE(model.setOwnId(u"7"));
    model.leaveOwnId();
    EXPECT_EQ(model.ownId(), u"700");
    EXPECT_EQ(model.codes()[0], u"123A700");
    // Four characters and a letter are refused.
    EXPECT_FALSE(model.setOwnId(u"1234"));
    EXPECT_FALSE(model.setOwnId(u"1a"));
}

TEST_F(DtmfModelTest, PauseTimesReachUpToTheAutoResetTime)
{
    DTMFData d = defaultDtmf();
    d.DECTM = 10;
    d.LOCKOUTTM = 40;
    DtmfModel short_(d, texts);
    // With an auto reset time of 10, the pause list is the off entry followed by 5 to 10. The
    // stored 40 lies above it, so off shows and 0 is stored.
    EXPECT_EQ(short_.items(PauseTime),
              (std::vector<std::u16string>{u"T1755", u"5", u"6", u"7", u"8", u"9", u"10"}));
    EXPECT_EQ(short_.chosen(PauseTime), 0) << "a pause above the reset time shows off";
    EXPECT_EQ(short_.committed().LOCKOUTTM, 0);

    // A pause up to a stored reset time above 75 shows as stored.
    d.DECTM = 100;
    d.LOCKOUTTM = 90;
    // A reset time of 100 extends the list to 100, so the stored pause 90 shows and stays.
    DtmfModel long_(d, texts);
    EXPECT_EQ(long_.items(PauseTime).back(), u"100");
    EXPECT_EQ(long_.chosenText(PauseTime), u"90");
    EXPECT_EQ(long_.committed().LOCKOUTTM, 90);

    // choose takes an auto-reset entry and rebuilds the pause list. The pause stays while the list
    // holds 90, falls back to off when it does not, and after entry 3 only off is left.
    long_.choose(AutoReset, 95);
    EXPECT_EQ(long_.chosenText(PauseTime), u"90") << "kept while the list holds it";
    long_.choose(AutoReset, 50);
    EXPECT_EQ(long_.chosen(PauseTime), 0);
    long_.choose(AutoReset, 3);
    EXPECT_EQ(long_.items(PauseTime), (std::vector<std::u16string>{u"T1755"}));
}

TEST_F(DtmfModelTest, OkIsRefusedWhileTheKillCodeIsSetAndEqualsTheStunCode)
{
    struct Case {
        std::u16string kill, stun;
        bool refused;
    };
    const Case cases[] = {
        {u"123", u"123", true}, {u"", u"", false}, {u"", u"123", false}, {u"123", u"124", false},
        {u"12", u"123", false},
    };
    for (const Case& c : cases) {
        // Each case builds a fresh model: an empty kill code never refuses, and 12 against 123
        // differ.
        DtmfModel model(defaultDtmf(), texts);
        model.setCode(KillBox, c.kill);
        model.setCode(StunBox, c.stun);
        EXPECT_EQ(model.killEqualsStun(), c.refused) << std::string(c.kill.begin(), c.kill.end());
    }
}

TEST_F(DtmfModelTest, TheSpecialCodeReplacesTheBoxThatLastHadTheFocus)
{
    DTMFData d = defaultDtmf();
    d.InterCode = 14;  // "*"
    d.ID.assign(u"456");
    setCode(d.EncInfo[0], u"99999");
    DtmfModel model(d, texts);
    // With no box focused yet, box 0 takes the special code.
    EXPECT_EQ(model.currentBox(), 0) << "before any box had the focus";
    // The given code, the interval character and the own ID replace the whole text, so 99999
    // becomes 123*456.
    model.putSpecialCode(u"123");
    EXPECT_EQ(model.codes()[0], u"123*456") << "the whole text replaced";

    model.focusCode(PttIdEndBox);
    // A short code is filled with zeros at its end: 12 gives 120 and an empty code gives 000.
    model.putSpecialCode(u"12");
    EXPECT_EQ(model.codes()[PttIdEndBox], u"120*456");
    model.putSpecialCode(u"");
    EXPECT_EQ(model.codes()[PttIdEndBox], u"000*456");

    model.focusCode(KillBox);
    // The kill box takes no special code, and putting one leaves it empty.
    EXPECT_FALSE(model.takesSpecialCode());
    model.putSpecialCode(u"123");
    EXPECT_EQ(model.codes()[KillBox], u"");

    // composeAniCode joins the three parts as given, leaving out any that is empty.
    EXPECT_EQ(composeAniCode(u"123", u"", u"456"), u"123456") << "no interval character shown";
    EXPECT_EQ(composeAniCode(u"123", u"#", u""), u"123#") << "an empty own ID";
}

} // namespace
} // namespace qm
