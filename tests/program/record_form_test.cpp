// The plain side of the record dialogs: the rules of text boxes, the
// control states with their revisions, and the model's part of the store
// step (the box being edited is left before anything is stored).

#include "program/record_dialog.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

TEST(BoxRules, JudgeTheWholeText)
{
    struct Case {
        BoxRule rule;
        std::u16string text;
        bool accepted;
    };
    const BoxRule frequency{BoxChars::Number, 9, true};
    const BoxRule correction{BoxChars::SignedWhole, 5, true};
    const Case cases[] = {
        {frequency, u"438.50000", true},
        {frequency, u"438.500001", false},  // one character too many
        {frequency, u"438,5", false},
        {frequency, u"43a", false},
        {frequency, u"", true},
        {correction, u"-1250", true},
        {correction, u"12.5", false},
        {{BoxChars::Ascii, 16, false}, u"Roam 1", true},
        {{BoxChars::Ascii, 16, false}, u"Kanal \u00e4", false},
        {{BoxChars::NoBar, 16, false}, u"A|B", false},
        {{BoxChars::NoBar, 16, false}, u"\u4fe1\u9053 1", true},
        {{}, u"anything | at all", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(boxAccepts(c.rule, c.text), c.accepted) << std::string(c.text.begin(), c.text.end());
}

TEST(RecordForm, ChangesRaiseRevisionsAndRowsHaveTheirOwn)
{
    RecordForm form(FirstOwnControl + 2);
    const int list = FirstOwnControl;
    const int box = FirstOwnControl + 1;
    form.define(list, ControlKind::Choice);
    form.define(box, ControlKind::Box, {BoxChars::Number, 9, true});

    form.setItems(list, {u"A", u"B", u"C"});
    const std::uint32_t rows = form[list].itemsRevision;
    EXPECT_EQ(form[list].index, -1);
    EXPECT_TRUE(form.setIndex(list, 2));
    EXPECT_FALSE(form.setIndex(list, 2));  // the same row is no change
    EXPECT_EQ(form.chosenText(list), u"C");
    EXPECT_TRUE(form.setIndex(list, 7));   // outside the list: nothing chosen
    EXPECT_EQ(form[list].index, -1);
    EXPECT_EQ(form.chosenText(list), u"");
    EXPECT_EQ(form[list].itemsRevision, rows);  // choosing keeps the rows
    EXPECT_EQ(form.findItem(list, u"B"), 1);
    EXPECT_EQ(form.findItem(list, u"D"), -1);

    const std::uint32_t before = form[box].revision;
    form.setText(box, u"");
    form.setEnabled(box, true);
    EXPECT_EQ(form[box].revision, before);  // nothing changed
    form.setText(box, u"1");
    EXPECT_GT(form[box].revision, before);
    EXPECT_EQ(form[box].rule.maxLength, 9);
}

// A model with two boxes that records their leave rules.
class TwoBoxes final : public RecordModel {
public:
    TwoBoxes() : RecordModel(FirstOwnControl + 2) {}
    std::vector<int> left;
    std::vector<StoreMove> stores;

    std::u16string keyField() const override { return u"x"; }
    void writeFields(DataSet&, int) override {}

protected:
    void show(const DataSet&, const RecordPosition&) override {}
    void boxLeft(int control) override { left.push_back(control); }
    void beforeStore(StoreMove move) override { stores.push_back(move); }
};

TEST(RecordModel, StoringFinishesTheBoxBeingEditedFirst)
{
    const int a = FirstOwnControl;
    const int b = FirstOwnControl + 1;
    TwoBoxes model;
    model.enterBox(a);
    model.finishEditing(StoreMove::Next);  // a value confirmed from the keyboard
    EXPECT_EQ(model.left, (std::vector{a}));
    EXPECT_EQ(model.stores, (std::vector{StoreMove::Next}));
    model.enterBox(b);  // a still had the focus: it is left first
    model.leaveBox(a);  // a late report for a box already left changes nothing
    model.leaveBox(b);
    EXPECT_EQ(model.left, (std::vector{a, a, b}));
    model.finishEditing(StoreMove::Ok);  // no box has the focus
    EXPECT_EQ(model.left.size(), 3u);
}

TEST(RecordModel, LoadingShowsCaptionAndStepButtons)
{
    TwoBoxes model;
    RecordPosition p;
    p.caption = u"Channel---VFO B";
    p.prevEnabled = true;
    p.nextEnabled = false;
    const auto data = makeDataSet();
    model.load(*data, p);
    EXPECT_EQ(model.form()[FormCaption].text, u"Channel---VFO B");
    EXPECT_TRUE(model.form()[PrevButton].enabled);
    EXPECT_FALSE(model.form()[NextButton].enabled);
    EXPECT_TRUE(model.form()[NextButton].visible);
    p.stepButtons = false;
    model.load(*data, p);
    EXPECT_FALSE(model.form()[PrevButton].visible);
    EXPECT_FALSE(model.form()[NextButton].visible);
    EXPECT_EQ(model.loads(), 2);
}

} // namespace
} // namespace qm
