// The contact picker's entries: which contacts are listed and in what order,
// the cells they stand in, the current cell's full text and the choice.

#include "editors/contacts/contact_picker_model.h"

#include "codeplug/data_set.h"
#include "support/numbered_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace qm {
namespace {

class ContactPickerModelTest : public ::testing::Test {
protected:
    void add(int index, std::u16string_view name, std::int32_t id, std::int16_t callType = 1, std::int16_t valid = 1)
    {
        ContactData& c = data->Contacts.at(static_cast<std::size_t>(index));
        c.Valid = valid;
        c.Name.assignWithNul(name);
        c.Code = id;
        c.Call_Type = callType;
    }

    ContactPickerModel picker(bool offerNone = false, ContactChoice current = {})
    {
        return ContactPickerModel(*data, texts, {std::move(current), offerNone});
    }

    static std::vector<std::u16string> names(const ContactPickerModel& model)
    {
        std::vector<std::u16string> all;
        for (int k = 0; k < model.entryCount(); ++k)
            all.push_back(model.entry(k).name);
        return all;
    }

    std::unique_ptr<DataSet> data = std::make_unique<DataSet>();
    test::NumberedTexts texts;
};

TEST_F(ContactPickerModelTest, NamedContactsInUseInCharacterCodeOrderAfterTheNoContactEntry)
{
    add(0, u"b", 1);
    add(1, u"B", 2);
    add(2, u"hidden", 3, 1, 0);       // not in use
    add(3, u"                ", 4);   // blank name
    add(4, u"a", 5);
    add(5, u"a", 6, 2);               // equal names keep record order
    add(9999, u"Z", 7, 0);

    EXPECT_EQ(names(picker()), (std::vector<std::u16string>{u"B", u"Z", u"a", u"a", u"b"}));
    const ContactPickerModel withNone = picker(true);
    EXPECT_EQ(names(withNone), (std::vector<std::u16string>{u"T30350", u"B", u"Z", u"a", u"a", u"b"}));
    EXPECT_EQ(withNone.entry(0), (ContactChoice{u"T30350", -1, u""}));
    EXPECT_EQ(withNone.entry(3), (ContactChoice{u"a", 5, u"T20551"}));
    EXPECT_EQ(withNone.entry(4), (ContactChoice{u"a", 6, u"T20552"}));
    // Entry k stands in row k / 6, column k % 6.
    EXPECT_EQ(withNone.rowCount(), 1);
    EXPECT_EQ(withNone.cellText(0, 5), u"b");
    EXPECT_EQ(withNone.cellText(1, 0), u"");
}

// Names that order by late, high or missing units, each under several
// records, against a plain stable sort of the names read from the fields.
TEST_F(ContactPickerModelTest, OrderEqualsAStableSortOfTheNames)
{
    const std::u16string_view names[] = {
        u"a", u"ab", u"a b", u"a\u0001", u"A", u"ab ", u"Contact 10", u"Contact 9", u"Contact 1",
        u"\u00e9", u"\uff21", u"\U0001F600", u"\ue000", u"\uffff", u"\uffffa", u"abcd", u"abcde", u"abcd\uffff",
        u"0123456789abcdef", u"0123456789abcdee", u"0123456789abcde", u"0123456789abcdef\u0001",
    };
    std::vector<std::pair<std::u16string, int>> expected;
    for (int i = 0; i < ContactCount; i += 7) {
        const std::u16string_view name = names[static_cast<std::size_t>(i * 13 % std::size(names))];
        add(i, name, i);  // a NUL after the name, unless it fills the field
        FixedText<16>& field = data->Contacts.at(static_cast<std::size_t>(i)).Name;
        if (i % 3 != 0)
            field.assign(name);  // blank-padded
        expected.emplace_back(field.text(), i);
    }
    std::stable_sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const ContactPickerModel model = picker(true);
    ASSERT_EQ(model.entryCount(), static_cast<int>(expected.size()) + 1);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const auto& [name, record] = expected[k];
        EXPECT_EQ(model.entry(static_cast<int>(k) + 1), (ContactChoice{name, record, u"T20551"})) << "entry " << k + 1;
    }
}

TEST_F(ContactPickerModelTest, WithoutNamedContactsOnlyTheNoContactEntryCanBeChosen)
{
    add(0, u"", 1);
    const ContactPickerModel plain = picker();
    EXPECT_EQ(plain.entryCount(), 0);
    EXPECT_EQ(plain.rowCount(), 0);
    EXPECT_EQ(plain.choose(0, 0), std::nullopt);

    const ContactPickerModel withNone = picker(true);
    EXPECT_EQ(withNone.rowCount(), 1);
    EXPECT_EQ(withNone.choose(0, 0), (ContactChoice{u"T30350", -1, u""}));
    EXPECT_EQ(withNone.choose(0, 1), std::nullopt);
}

TEST_F(ContactPickerModelTest, FullListFillsSixColumnsAndTheLastCellStaysEmpty)
{
    for (int i = 0; i < ContactCount; ++i)
        add(i, u"C" + std::u16string(1, char16_t(u'A' + i % 26)), i + 1);
    const ContactPickerModel model = picker(true);
    EXPECT_EQ(model.entryCount(), 10001);
    EXPECT_EQ(model.rowCount(), 1667);
    EXPECT_TRUE(model.choose(1666, 4).has_value());
    EXPECT_EQ(model.cellText(1666, 5), u"");
    EXPECT_EQ(model.choose(1666, 5), std::nullopt);
    EXPECT_EQ(model.choose(0, 6), std::nullopt);
    EXPECT_EQ(model.choose(-1, 0), std::nullopt);
}

TEST_F(ContactPickerModelTest, TheOpenersContactIsCurrentAndShownInFull)
{
    add(0, u"Tac 1", 9);
    add(1, u"Tac 2", 10);
    add(2, u"Tac 1", 11);
    ContactPickerModel model = picker(false, {u"Tac 1", 9, u"T20551"});
    ASSERT_EQ(model.shownEntry(), 0);
    EXPECT_EQ(model.cellText(0, 0), u"Tac 1(9)(T20551)");
    EXPECT_EQ(model.cellText(0, 1), u"Tac 1");
    // Choosing the decorated cell gives the bare name.
    EXPECT_EQ(model.choose(0, 0), (ContactChoice{u"Tac 1", 9, u"T20551"}));

    model.setCurrent(0, 2);
    EXPECT_EQ(model.cellText(0, 0), u"Tac 1");
    EXPECT_EQ(model.cellText(0, 2), u"Tac 2(10)(T20551)");
    model.setCurrent(0, 3);  // an empty cell: nothing shown in full
    EXPECT_EQ(model.currentEntry(), -1);
    EXPECT_EQ(model.cellText(0, 2), u"Tac 2");

    // A contact that differs in ID or call type is not the opener's.
    EXPECT_EQ(picker(false, {u"Tac 1", 9, u"T20550"}).shownEntry(), std::nullopt);
    EXPECT_EQ(picker(false, {u"Tac 1", 11, u"T20551"}).shownEntry(), 1);
    EXPECT_EQ(picker(false, {u"Tac", 9, u"T20551"}).shownEntry(), std::nullopt);
    EXPECT_EQ(picker(true, {u"T30350", -1, u""}).shownEntry(), 0);
    EXPECT_EQ(picker(true, {u"Tac 2", 10, u"T20551"}).shownEntry(), 3);
}

} // namespace
} // namespace qm
