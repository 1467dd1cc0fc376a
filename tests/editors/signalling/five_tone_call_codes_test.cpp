// The 5-tone special call composer against a stand-in 5-tone window: what
// an opening shows, the codes each kind stores for an encode list entry and
// for the PTT ID codes, the ID and message rules, the refusals and what
// they keep, and the encode entry never told more characters than it holds.

#include "editors/signalling/five_tone_call_codes.h"

#include "codeplug/signalling.h"
#include "support/fake_five_tone_window.h"
#include "support/numbered_texts.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::FakeFiveToneWindow;
using test::NumberedTexts;
using enum SpecialCallKind;
using enum SpecialCallTarget;

// Refusal text expected when an ID's length differs from the own ID's.
const std::u16string IdLengthDiffers = u"side id length<>self id length";
// Refusal text for an ID below five characters, read from the numbered texts.
const std::u16string IdTooShort = NumberedTexts::named(36876);

// host supplies the own ID, the separator and the current row, and receives the encode entries,
// grid rows and PTT codes the composer writes; tests inspect it afterwards.
class SpecialCall : public ::testing::Test {
protected:
    SpecialCallModel open(SpecialCallTarget target) { return SpecialCallModel(host, target, texts); }
    // entry(n) counts from 1, so entry(3) is Info[2], the entry chosen as index 2.
    const Tone5EncodeEntry& entry(int n) const { return host.tone5.Info[static_cast<std::size_t>(n - 1)]; }

    NumberedTexts texts;
    FakeFiveToneWindow host;
};

TEST_F(SpecialCall, OpensOnTheGridRowWithTheStoredSeparatorAndTheDataKind)
{
    host.row = 37;
    // The separator is stored as 9 plus its list position, so 12 is position 3, C. The values 0,
    // 9, 16 and -1 below all open on position 0.
    host.tone5.ANI_InterChar = 12;
    SpecialCallModel m = open(EncodeEntry);
    // The list has 100 entries, and row 37 picks the one shown as 37.
    EXPECT_EQ(m.entries().size(), 100u);
    EXPECT_EQ(m.entries()[static_cast<std::size_t>(m.chosenEntry())], u"37");
    EXPECT_EQ(m.kinds(), (std::vector<std::u16string>{NumberedTexts::named(60073), u"ANI", u"PTTID"}));
    EXPECT_EQ(m.kind(), Data);
    EXPECT_EQ(m.separators()[static_cast<std::size_t>(m.chosenSeparator())], u"C");
    EXPECT_EQ(m.id(DataIdBox), u"12345");
    EXPECT_EQ(m.id(AniIdBox), u"12345");
    EXPECT_EQ(m.message(), u"");
    // The caption number depends on the target: 60063 for an encode entry, 60302 for the PTT ID
    // start and 60303 for its end. Only the encode entry shows the entry list.
    EXPECT_EQ(m.targetCaption().number(), 60063);
    EXPECT_TRUE(m.showsEntryList());

    for (int stored : {0, 9, 16, -1}) {
        host.tone5.ANI_InterChar = static_cast<std::int16_t>(stored);
        host.row = 0;
        SpecialCallModel other = open(PttIdEnd);
        EXPECT_EQ(other.chosenSeparator(), 0) << stored;
        EXPECT_EQ(other.chosenEntry(), 0) << "no current row: entry 1";
        EXPECT_EQ(other.targetCaption().number(), 60303);
        EXPECT_FALSE(other.showsEntryList());
    }
    EXPECT_EQ(open(PttIdStart).targetCaption().number(), 60302);
}

TEST_F(SpecialCall, ANewKindBringsBackTheStoredSeparator)
{
    host.tone5.ANI_InterChar = 10;
    SpecialCallModel m = open(EncodeEntry);
    // Choosing a kind brings back the stored separator, A from 10, undoing the B chosen under the
    // earlier kind.
    m.chooseKind(1);
    m.chooseSeparator(2);  // "B"
    m.chooseKind(0);
    m.chooseKind(1);
    EXPECT_EQ(m.separators()[static_cast<std::size_t>(m.chosenSeparator())], u"A");
}

TEST_F(SpecialCall, StoresEachKindInTheChosenEncodeEntryAndShowsItInTheGrid)
{
    struct Case {
        SpecialCallKind kind;
        std::u16string id;
        int separator;
        std::u16string message;
        std::u16string tones;
        int toneCount;
        std::u16string kindName;
        std::u16string shown;
    };
    // Any digit equal to the one before it is stored as E, so ANI with 11223 gives 1E2E3. Data
    // stores E1, the ID, E, then each message character as two hexadecimal digits of its code: E1
    // followed by 12345 gives E1E2345, DD gives 4444, and a 16-letter message fills all 40 places.
    const Case cases[] = {
        {Ani, u"12345", 1, u"", u"12345ASelfID", 12, u"ANI", u"12345A"},
        {Ani, u"11223", 0, u"", u"1E2E3SelfID", 11, u"ANI", u"11223"},
        {PttId, u"", 0, u"", u"E6SelfID", 8, u"PTTID", u""},
        {Data, u"12345", 0, u"DD", u"E1E2345E4444", 12, NumberedTexts::named(60073),
         u"12345 " + NumberedTexts::named(60084) + u"DD"},
        {Data, u"12345", 0, u"ABCDEFGHIJKLMNOP", u"E1E2345E4142434445464748494A4B4C4D4E4F50", 40,
         NumberedTexts::named(60073), u"12345 " + NumberedTexts::named(60084) + u"ABCDEFGHIJKLMNOP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        // host is reset for each case, so every case starts from empty entries, grid and PTT
        // codes.
        host = FakeFiveToneWindow{};
        SpecialCallModel m = open(EncodeEntry);
        m.chooseEntry(2);
        m.chooseKind(static_cast<int>(c.kind));
        m.chooseSeparator(c.separator);
        if (c.kind != PttId) {
            ASSERT_TRUE(m.setId(c.kind == Ani ? AniIdBox : DataIdBox, c.id));
        }
        ASSERT_TRUE(m.setMessage(c.message));
        // ok returns nothing when it accepts; the checks below read what it wrote.
        EXPECT_EQ(m.ok(), std::nullopt);

        std::u16string padded = c.tones;
        padded.resize(40, u' ');
        EXPECT_EQ(entry(3).Tones.raw(), padded);
        EXPECT_EQ(entry(3).ToneCount, c.toneCount);
        EXPECT_EQ(entry(3).Valid, 1);
        EXPECT_EQ(host.shown[3], std::pair(c.kindName, c.shown));
        EXPECT_EQ(host.shown.size(), 1u);
        EXPECT_TRUE(host.pttCodes.empty());
        // Separator position 0 is stored as 0, any other as 9 plus its position.
        EXPECT_EQ(host.tone5.ANI_InterChar, c.separator > 0 ? 9 + c.separator : 0);
    }
}

TEST_F(SpecialCall, ThePttIdCodesTakeTheOwnIdItself)
{
    host.self = u"12334";
    SpecialCallModel start = open(PttIdStart);
    start.chooseKind(2);
    EXPECT_EQ(start.ok(), std::nullopt);

    SpecialCallModel end = open(PttIdEnd);
    end.chooseKind(1);
    end.chooseSeparator(6);  // "F"
    ASSERT_TRUE(end.setId(AniIdBox, u"55555"));
    EXPECT_EQ(end.ok(), std::nullopt);

    // The PTT codes use the own ID itself, 12334 becoming 123E4. The PTTID kind puts E6 before it;
    // ANI puts the ID and separator first, so 55555 with F gives 5EEEEF123E4.
    EXPECT_EQ(host.pttCodes[PttIdStart], u"E6123E4");
    EXPECT_EQ(host.pttCodes[PttIdEnd], u"5EEEEF123E4");
    EXPECT_TRUE(host.shown.empty()) << "the encode list is not touched";
    EXPECT_EQ(host.tone5.Info, Tone5Data{}.Info);
}

TEST_F(SpecialCall, RefusesAnIdOfAnotherLengthThanTheOwnIdThenOneBelowFiveCharacters)
{
    struct Case {
        std::u16string self;
        SpecialCallKind kind;
        std::u16string id;
        std::u16string message;
        int box;
    };
    // The length comparison comes first. With equal lengths, an own ID under five characters, even
    // an empty one, gives the short-ID text.
    const Case cases[] = {
        {u"12345", Data, u"123", IdLengthDiffers, DataIdBox},
        {u"12345", Ani, u"1234", IdLengthDiffers, AniIdBox},
        {u"1234", Data, u"1234", IdTooShort, DataIdBox},
        {u"1234", Ani, u"1234", IdTooShort, AniIdBox},
        {u"", Data, u"", IdTooShort, DataIdBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        host = FakeFiveToneWindow{};
        host.self = c.self;
        SpecialCallModel m = open(EncodeEntry);
        m.chooseKind(static_cast<int>(c.kind));
        m.chooseSeparator(4);  // "D"
        ASSERT_TRUE(m.setId(c.box, c.id));
        const auto refusal = m.ok();
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->message, c.message);
        // The refusal also names the ID box it concerns.
        EXPECT_EQ(refusal->idBox, c.box);
        EXPECT_EQ(host.tone5.ANI_InterChar, c.message == IdTooShort ? 13 : 0)
            << "the separator is stored before the five-character test only";
        EXPECT_EQ(host.tone5.Info, Tone5Data{}.Info);
        EXPECT_TRUE(host.shown.empty());
    }
}

TEST_F(SpecialCall, LeavingAnIdBoxAsksForFiveCharacters)
{
    SpecialCallModel m = open(EncodeEntry);
    ASSERT_TRUE(m.setId(AniIdBox, u"123"));
    // Leaving the ANI box with three characters returns the short-ID text; the data box, still
    // holding its opening 12345, returns nothing.
    EXPECT_EQ(m.leaveId(AniIdBox), IdTooShort);
    EXPECT_EQ(m.leaveId(DataIdBox), std::nullopt);
}

TEST_F(SpecialCall, IdAndMessageBoxesTakeTheirCharacters)
{
    struct Case {
        std::u16string self;
        bool message;
        std::u16string typed;
        bool taken;
        std::u16string kept;
    };
    // The ID box takes no more characters than the own ID has, a trailing blank not counted. The
    // message room is 40 less 2, the own-ID length and 1, halved: 16 letters with a five-character
    // own ID, 15 with six, 14 with eight.
    const Case cases[] = {
        {u"12345", false, u"a", true, u"A"},
        {u"12345", false, u"b", false, u""},
        {u"12345", false, u"E", false, u""},
        {u"12345", false, u"-", false, u""},
        {u"12345", false, u"123456", false, u""},
        {u"1234 ", false, u"12345", false, u""},  // the own ID's trailing blank does not count
        {u"", false, u"1234567890", true, u"1234567890"},
        {u"12345", true, u"x", true, u"X"},
        {u"12345", true, u"z9", true, u"Z9"},
        {u"12345", true, u"#", false, u""},
        {u"12345", true, u"\u00e9", false, u""},
        {u"12345", true, u"ABCDEFGHIJKLMNOPQ", false, u""},
        // Longer own IDs leave the entry's 40 characters less room.
        {u"123456", true, u"ABCDEFGHIJKLMNO", true, u"ABCDEFGHIJKLMNO"},
        {u"123456", true, u"ABCDEFGHIJKLMNOP", false, u""},
        {u"12345678", true, u"ABCDEFGHIJKLMN", true, u"ABCDEFGHIJKLMN"},
        {u"12345678", true, u"ABCDEFGHIJKLMNO", false, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(&c - cases));
        host.self = c.self;
        SpecialCallModel m = open(EncodeEntry);
        // Emptying the data ID box first makes the typed text its whole content.
        ASSERT_TRUE(m.setId(DataIdBox, u""));
        const bool taken = c.message ? m.setMessage(c.typed) : m.setId(DataIdBox, c.typed);
        EXPECT_EQ(taken, c.taken);
        EXPECT_EQ(c.message ? m.message() : m.id(DataIdBox), c.kept);
    }
}

TEST_F(SpecialCall, TheLongestDataCodeOfALongOwnIdFitsTheEncodeEntry)
{
    host.self = u"12345678";
    SpecialCallModel m = open(EncodeEntry);
    ASSERT_TRUE(m.setId(DataIdBox, u"87654321"));
    ASSERT_TRUE(m.setMessage(u"ABCDEFGHIJKLMN"));
    EXPECT_FALSE(m.setMessage(u"ABCDEFGHIJKLMNO"));
    EXPECT_EQ(m.ok(), std::nullopt);
    // E1, eight ID digits, E and 14 letters as 28 hexadecimal digits make 39 tones.
    EXPECT_EQ(entry(1).ToneCount, 39);
    EXPECT_EQ(entry(1).Tones.text(), u"E187654321E4142434445464748494A4B4C4D4E");
}

} // namespace
} // namespace qm
