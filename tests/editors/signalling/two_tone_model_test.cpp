// The 2-tone window's model without the window: the stored times as their
// lists show them, the single decode pair, what the editors over the grid
// cells store, which cell an editor opens on, Enter's moves, and OK with
// the reference upkeep.

#include "editors/signalling/two_tone_model.h"

#include "codeplug/data_set.h"
#include "support/numbered_texts.h"

#include <gtest/gtest.h>

#include <functional>

namespace qm {
namespace {

using enum TwoToneChoice;
using E = CellEditor;

// Each test gets a fresh data set holding known 2-tone values and one NumberedTexts, and builds
// its own TwoToneModel over them; the helpers drive a cell's editor the way the window does.
class TwoToneModelTest : public ::testing::Test {
protected:
    // Tone1 and Tone2 of 5 and LongTone and ResetTime of 10 lie in their lists, so a case that
    // stores another value sees only that value judged.
    TwoToneModelTest()
    {
        Tone2Data& t = d.Globe.Tone2;
        t.Decode_FirstTone = 321.7;
        t.Decode_SecondTone = 928.1;
        t.Tone1 = t.Tone2 = 5;
        t.LongTone = 10;
        t.ResetTime = 10;
        // Encode entries are numbered from 1, so Inf[2] carries ID 3, which OK must leave alone.
        for (std::size_t i = 0; i < t.Inf.size(); ++i) {
            t.Inf[i].ID = static_cast<std::int16_t>(i + 1);
            t.Inf[i].ToneShow.assign(u"");
        }
        // Decode entries are numbered from 0 instead, so Tone2Decode[2] carries ID 2.
        for (std::size_t i = 0; i < d.Tone2Decode.size(); ++i) {
            d.Tone2Decode[i].ID = static_cast<std::int16_t>(i);
            d.Tone2Decode[i].ToneShow.assign(u"");
        }
    }

    // Opens the editor of the cell, gives it the text and stores it as
    // leaving it for another cell does.
    static void enterEncode(TwoToneModel& m, int row, int column, std::u16string text)
    {
        // A cell the model won't open gives CellEditor::None; this fatal failure ends only the
        // helper, so the calling test runs on and its later checks show the gap.
        const CellOpening opening = m.openEncode(row, column);
        ASSERT_NE(opening.editor, E::None);
        ASSERT_TRUE(m.setEditorText(opening.editor, std::move(text)));
        m.saveEncodeCell();
    }
    static void enterDecode(TwoToneModel& m, int row, int column, std::u16string text)
    {
        // openDecode may move to another cell, as a row without a first tone does to column 1, so
        // checking the column keeps text from landing in a cell the test didn't name.
        const CellOpening opening = m.openDecode(row, column);
        ASSERT_EQ(opening.cell.column, column);
        ASSERT_TRUE(m.setEditorText(opening.editor, std::move(text)));
        m.saveDecodeCell();
    }

    // data is declared before d so that d binds to an object that already exists, since members
    // start in declaration order.
    std::unique_ptr<DataSet> data = makeDataSet();
    DataSet& d = *data;
    test::NumberedTexts texts;
};

TEST_F(TwoToneModelTest, StoredTimesShowTheirEntryOrTheListsDefault)
{
    struct Case {
        const char* name;
        std::function<void(Tone2Data&)> stored;
        TwoToneChoice choice;
        std::u16string shown;
        std::uint8_t Tone2Data::*field;
        std::uint8_t committed;
    };
    // Values outside their list show the default and OK writes it back: Tone1 3 becomes 5,
    // LongTone 200 and Interval 25 become 10, Decode_ACK 5 becomes 0; Tone2 100, Interval 3 and
    // ResetTime 250 stay.
    const Case cases[] = {
        {"Tone1 3", [](Tone2Data& t) { t.Tone1 = 3; }, Tone1, u"0.5", &Tone2Data::Tone1, 5},
        {"Tone2 100", [](Tone2Data& t) { t.Tone2 = 100; }, Tone2, u"10.0", &Tone2Data::Tone2, 100},
        {"LongTone 200", [](Tone2Data& t) { t.LongTone = 200; }, LongTone, u"1.0", &Tone2Data::LongTone, 10},
        {"Interval 25", [](Tone2Data& t) { t.Interval = 25; }, Interval, u"1000", &Tone2Data::Interval, 10},
        {"Interval 3", [](Tone2Data& t) { t.Interval = 3; }, Interval, u"300", &Tone2Data::Interval, 3},
        {"ResetTime 250", [](Tone2Data& t) { t.ResetTime = 250; }, ResetTime, u"250", &Tone2Data::ResetTime, 250},
        {"Decode_ACK 5", [](Tone2Data& t) { t.Decode_ACK = 5; }, DecodeAck, u"T60057", &Tone2Data::Decode_ACK, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a copy of the fixture's data, so a value one case stores can't
        // reach the next.
        std::unique_ptr<DataSet> copy = makeDataSet();
        *copy = d;
        c.stored(copy->Globe.Tone2);
        TwoToneModel model(*copy, texts);
        EXPECT_EQ(model.items(c.choice)[static_cast<std::size_t>(model.chosen(c.choice))], c.shown);
        model.commit(*copy);
        EXPECT_EQ(copy->Globe.Tone2.*c.field, c.committed);
    }

    // A Beep of 2 shows the side tone box unchecked, and OK then writes 0.
    d.Globe.Tone2.Beep = 2;
    TwoToneModel beep(d, texts);
    EXPECT_FALSE(beep.sideTone());
    beep.commit(d);
    EXPECT_EQ(d.Globe.Tone2.Beep, 0);
}

TEST_F(TwoToneModelTest, OkBringsTheUnseenDecodePairInto280To3106)
{
    struct Case {
        double stored;
        std::u16string typed;  // empty: as shown
        double committed;
    };
    // On OK a stored first tone below 280 rises to 280 and one above 3106 falls to 3106; a text
    // with no number in it, "." or "1.2.3", commits 2000.
    const Case cases[] = {{100.0, {}, 280.0}, {0.0, {}, 280.0}, {5000.0, {}, 3106.0}, {321.7, {}, 321.7},
                          {321.7, u".", 2000.0}, {321.7, u"1.2.3", 2000.0}};
    for (const Case& c : cases) {
        d.Globe.Tone2.Decode_FirstTone = c.stored;
        TwoToneModel model(d, texts);
        if (!c.typed.empty()) {
            ASSERT_TRUE(model.setPairText(0, c.typed));
        }
        model.commit(d);
        EXPECT_EQ(d.Globe.Tone2.Decode_FirstTone, c.committed) << c.stored;
    }
    TwoToneModel model(d, texts);
    // Letters and a seven-character text are refused, so the box keeps what it held.
    EXPECT_FALSE(model.setPairText(0, u"x"));
    EXPECT_FALSE(model.setPairText(0, u"1234567"));

    // Leaving a box brings it into 288..3106, a plain number.
    ASSERT_TRUE(model.setPairText(1, u"100"));
    // Leaving uses 288 as its lower bound, unlike OK's 280: 100 becomes 288.
    model.leavePair(1);
    EXPECT_EQ(model.pairText(1), u"288");
    // An empty box becomes 288 on leaving, while "." becomes 2000.
    ASSERT_TRUE(model.setPairText(1, u""));
    model.leavePair(1);
    EXPECT_EQ(model.pairText(1), u"288");
    ASSERT_TRUE(model.setPairText(1, u"."));
    model.leavePair(1);
    EXPECT_EQ(model.pairText(1), u"2000");
    ASSERT_TRUE(model.setPairText(1, u"1000.5"));
    model.leavePair(1);
    EXPECT_EQ(model.pairText(1), u"1000.5");
}

TEST_F(TwoToneModelTest, EncodeCellsStoreTonesInRangeAndNames)
{
    TwoToneModel model(d, texts);
    // Encode tones are brought into 288..3106 and shown with one decimal: 100 shows 288.0, 5000
    // shows 3106.0, 321.75 shows 321.8.
    enterEncode(model, 1, 1, u"100");
    enterEncode(model, 2, 1, u"5000");
    enterEncode(model, 3, 1, u"321.75");
    // A second tone of 0 rises to 288.0; only the empty text below removes it.
    enterEncode(model, 3, 2, u"0");
    enterEncode(model, 3, 3, u"Seven77");
    enterEncode(model, 4, 1, u"1000");
    enterEncode(model, 4, 2, u"2000");
    enterEncode(model, 4, 2, u"");
    EXPECT_EQ(model.encodeRowAt(1), (EncodeRow{u"288.0", u"", u""}));
    EXPECT_EQ(model.encodeRowAt(2), (EncodeRow{u"3106.0", u"", u""}));
    EXPECT_EQ(model.encodeRowAt(3), (EncodeRow{u"321.8", u"288.0", u"Seven77"}));
    EXPECT_EQ(model.encodeRowAt(4), (EncodeRow{u"1000.0", u"", u""})) << "an empty text removes the second tone";
    // Eight characters are one more than a name takes, so the text is refused.
    EXPECT_FALSE(model.setEditorText(E::EncodeName, u"Eight888"));
    // A tilde, a backslash and a character outside ASCII are each refused.
    for (std::u16string refused : {u"a~b", u"a\\b", u"\u00e9"})
        EXPECT_FALSE(model.setEditorText(E::EncodeName, refused));
    EXPECT_FALSE(model.setEditorText(E::EncodeTone, u"1234567"));

    model.commit(d);
    const Tone2EncodeEntry& e = d.Globe.Tone2.Inf[2];
    EXPECT_EQ(e.Valid, 1);
    // The grid rounds for display, but the stored tone keeps the typed 321.75.
    EXPECT_EQ(e.FirstTone, 321.75) << "stored as typed";
    EXPECT_EQ(e.SecondTone, 288.0);
    // Encode names are padded with blanks to eight units: "Seven77" plus one.
    EXPECT_EQ(e.ToneShow.raw(), u"Seven77 ");
    EXPECT_EQ(d.Globe.Tone2.Inf[3].SecondTone, 0.0);
    EXPECT_EQ(e.ID, 3) << "the entry number stays";
}

TEST_F(TwoToneModelTest, AnEncodeEntryOutOfUseKeepsItsTonesAndShowsThemWhenBackInUse)
{
    TwoToneModel model(d, texts);
    enterEncode(model, 5, 1, u"500");
    enterEncode(model, 5, 2, u"700");
    enterEncode(model, 5, 3, u"Name");
    // Emptying the first tone takes the entry out of use and clears its name, but the second tone
    // stays in the data.
    enterEncode(model, 5, 1, u"");
    EXPECT_EQ(model.encodeRowAt(5), (EncodeRow{}));
    EXPECT_EQ(model.tone2().Inf[4].SecondTone, 700.0);
    EXPECT_EQ(model.tone2().Inf[4].ToneShow.text(), u"");
    enterEncode(model, 5, 1, u"600");
    EXPECT_EQ(model.encodeRowAt(5), (EncodeRow{u"600.0", u"700.0", u""})) << "the row shows what the entry holds";

    // Opening and leaving the first tone of a row not in use clears its name.
    d.Globe.Tone2.Inf[6].ToneShow.assign(u"Kept");
    // The name is set before the model is built, so the model starts with it.
    TwoToneModel fresh(d, texts);
    // Opening row 8 leaves row 7's first tone editor, which clears the name though nothing was
    // typed.
    fresh.openEncode(7, 1);
    fresh.openEncode(8, 1);
    EXPECT_EQ(fresh.tone2().Inf[6].ToneShow.text(), u"");
}

TEST_F(TwoToneModelTest, EditorsOfARowWithoutAFirstToneOpenTheFirstTone)
{
    TwoToneModel model(d, texts);
    // A row without a first tone opens no editor for its name column; the cell given back is its
    // first tone.
    EXPECT_EQ(model.openEncode(2, 3).editor, E::None);
    EXPECT_EQ(model.openEncode(2, 3).cell, (GridCell{2, 1}));
    EXPECT_EQ(model.openEncode(2, 1).editor, E::EncodeTone);
    ASSERT_TRUE(model.setEditorText(E::EncodeTone, u"450"));
    // The typed but unsaved first tone counts: opening the second tone stores it first, so this
    // editor opens.
    const CellOpening second = model.openEncode(2, 2);
    EXPECT_EQ(second.editor, E::EncodeTone) << "a first tone typed counts";
    EXPECT_EQ(model.encodeRowAt(2)[0], u"450.0") << "stored as the second tone opens";

    // Unlike the encode grid, a decode row without a first tone moves to column 1 and opens that
    // editor.
    const CellOpening decode = model.openDecode(3, 4);
    EXPECT_EQ(decode.editor, E::DecodeFirst);
    EXPECT_EQ(decode.cell, (GridCell{3, 1}));
}

TEST_F(TwoToneModelTest, EnterMovesThroughTheEncodeGridAndWrapsToRowOne)
{
    TwoToneModel model(d, texts);
    // Row 24 is the grid's last row, so a move to the next row wraps to row 1.
    model.openEncode(24, 1);
    EXPECT_EQ(model.encodeToneEnter(), (GridCell{1, 1})) << "empty first tone: the next row";
    ASSERT_TRUE(model.setEditorText(E::EncodeTone, u"400"));
    EXPECT_EQ(model.encodeToneEnter(), (GridCell{24, 2}));
    EXPECT_EQ(model.encodeRowAt(24)[0], u"400.0") << "stored before the move";
    model.openEncode(24, 2);
    EXPECT_EQ(model.encodeToneEnter(), (GridCell{24, 3}));
    model.openEncode(24, 3);
    EXPECT_EQ(model.encodeNameEnter(), (GridCell{1, 1}));
}

TEST_F(TwoToneModelTest, DecodeCellsStoreTonesResponsesAndNames)
{
    // Decode_ACK 7 lies outside the response list.
    d.Tone2Decode[1].Valid = 1;
    d.Tone2Decode[1].FirstTone = 400;
    d.Tone2Decode[1].Decode_ACK = 7;
    TwoToneModel model(d, texts);
    EXPECT_EQ(model.decodeRowAt(2)[2], u"T60057") << "a response outside the list shows the first";
    EXPECT_EQ(model.openDecode(2, 3).editor, E::DecodeResponse);
    EXPECT_EQ(model.editorResponse(), 0);
    model.setEditorResponse(2);
    model.saveDecodeCell();
    EXPECT_FALSE(model.decodeEditorOpen());

    enterDecode(model, 1, 1, u"100");
    // In the decode grid a second tone of 0.5 leaves the cell empty, where the encode grid raised
    // 0 to 288.0; the 0 typed next commits as 0.0.
    enterDecode(model, 1, 2, u"0.5");
    EXPECT_EQ(model.decodeRowAt(1), (DecodeRow{u"288.0", u"", u"T60057", u""}));
    enterDecode(model, 1, 2, u"0");
    enterDecode(model, 1, 4, u"Seven77");
    enterDecode(model, 3, 1, u"700");
    enterDecode(model, 3, 2, u"5000");
    enterDecode(model, 3, 4, u"Gone");
    // Emptying the first tone shows the row empty but keeps its second tone and name, as the next
    // row shows.
    enterDecode(model, 3, 1, u"");
    EXPECT_EQ(model.decodeRowAt(3), (DecodeRow{}));
    enterDecode(model, 3, 1, u"800");
    EXPECT_EQ(model.decodeRowAt(3), (DecodeRow{u"800.0", u"3106.0", u"T60057", u"Gone"}))
        << "the row shows the kept second tone and name";

    model.commit(d);
    EXPECT_EQ(d.Tone2Decode[1].Decode_ACK, 2);
    EXPECT_EQ(d.Tone2Decode[0].SecondTone, 0.0);
    // Decode names are padded with blanks to sixteen units: seven characters plus nine.
    EXPECT_EQ(d.Tone2Decode[0].ToneShow.raw(), std::u16string(u"Seven77") + std::u16string(9, u' '));
    EXPECT_EQ(d.Tone2Decode[2].Valid, 1);
    EXPECT_EQ(d.Tone2Decode[2].ID, 2);
}

TEST_F(TwoToneModelTest, LeavingAToneEditorStoresTheToneAsShown)
{
    d.Globe.Tone2.Inf[0] = {1, 1, 321.75, 250.0, {}, {}};
    d.Globe.Tone2.Inf[0].ToneShow.assign(u"");
    TwoToneModel model(d, texts);
    // Each open leaves the previous cell untouched, yet leaving stores the tone as shown: 321.75
    // becomes 321.8 and 250 rises to 288.0.
    model.openEncode(1, 1);
    model.openEncode(1, 2);
    model.openEncode(1, 3);
    EXPECT_EQ(model.tone2().Inf[0].FirstTone, 321.8);
    EXPECT_EQ(model.tone2().Inf[0].SecondTone, 288.0);
}

TEST_F(TwoToneModelTest, OkStoresTheOpenEditorsAndRepairsTheReferences)
{
    // Encode entry 2 is in use, and channel 1 refers to it by its index 1.
    d.Globe.Tone2.Inf[1].Valid = 1;
    d.Globe.Tone2.Inf[1].FirstTone = 500;
    d.Channels[0].Valid = 1;
    d.Channels[0].RPGRCODE_2T = 1;
    TwoToneModel model(d, texts);
    model.openEncode(2, 1);
    ASSERT_TRUE(model.setEditorText(E::EncodeTone, u""));
    model.openDecode(1, 1);
    ASSERT_TRUE(model.setEditorText(E::DecodeFirst, u"900"));
    // Both editors still hold unsaved text; OK stores them, so emptying entry 2 takes it out of
    // use and the channel's reference falls to 0.
    const GridRefills refills = model.commit(d);
    EXPECT_EQ(d.Globe.Tone2.Inf[1].Valid, 0);
    EXPECT_EQ(d.Tone2Decode[0].FirstTone, 900.0);
    EXPECT_EQ(d.Channels[0].RPGRCODE_2T, 0) << "the channel's entry went out of use";
    EXPECT_TRUE(refills.contains(0));
}

} // namespace
} // namespace qm
