// The one-touch keys form's model: the hot keys' cell states over every key
// kind, target list and call kind; what each page's editors open and
// store; the call kind repaired when a row is painted; stored values
// outside their lists; and the working copy reaching the code plug only
// through store().

#include "editors/contacts/one_key_model.h"

#include "codeplug/data_set.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace qm {
namespace {

// The constructor fills the data, then gives every list one usable item. Bob is contact 0, a
// private call with ID 3. TG 9 is contact 6, a group call with ID 9. It also sets DTMF 7, SMS 2,
// quick call 1 (a DTMF call to 7) and state text 5, Busy.
class OneKeyModelTest : public ::testing::Test {
protected:
    OneKeyModelTest()
    {
        initAllData(ctx);
        DataSet& d = *ctx.working;
        // The tests treat contact 0 as target number 1 and contact 6 as number 7: callKey(2, 7)
        // names TG 9.
        setContact(0, u"Bob", 0, 3);
        setContact(6, u"TG 9", 1, 9);
        d.Globe.DTMF.EncInfo[6].Length = 3;        // DTMF 7 in use
        d.preparedSms()[1].Valid = 1;              // SMS 2
        d.preparedSms()[1].Context.assignWithNul(u"On my way\r\nSee you");
        d.Globe.OneKey.Q_Call[0] = {1, 7};         // quick call 1: DTMF 7
        d.Globe.OneKey.S_Content[4].Valid = 1;     // state text 5
        d.Globe.OneKey.S_Content[4].Content.assignWithNul(u"Busy");
    }

    void setContact(int index, std::u16string_view name, int callType, int id)
    {
        ContactData& c = ctx.working->Contacts[static_cast<std::size_t>(index)];
        c.Valid = 1;
        c.Call_Type = static_cast<std::int16_t>(callType);
        c.Code = id;
        c.Name.assignWithNul(name);
    }
    // k is the one-based key number, matching the model's one-based rows; OneKeys is indexed at k
    // - 1.
    OneKeyEntry& key(int k) { return ctx.working->Globe.OneKey.OneKeys[static_cast<std::size_t>(k - 1)]; }
    // Builds a call key, key kind 0. callAttr is the target list, callList the target's number,
    // and callKind and content the call kind and content number. The last two fields are -1.
    static OneKeyEntry callKey(int callAttr, int callList, int callKind = 0, int content = 0)
    {
        return {0, 0, static_cast<std::int16_t>(callAttr), callList, static_cast<std::int16_t>(callKind),
                static_cast<std::int16_t>(content), -1, -1};
    }
    // The code page defaults to 1252. The state-text test passes 936 to check how double-byte text
    // is cut.
    OneKeyModel model(int codePage = 1252) { return OneKeyModel(*ctx.working, texts, codePage); }
    std::u16string text(int number) { return texts.text(LangKey::fromTag(number)); }

    // The user opens the cell, chooses the row and leaves the editor.
    static void choose(OneKeyModel& m, int page, int row, int column, int index)
    {
        // choose asserts that the cell opens a list, picks by index within the offered list, and
        // commits. The commit changes the model's working copy only, never ctx.working.
        ASSERT_EQ(m.open(page, row, column).kind, OneKeyEditorKind::List) << page << " " << row << " " << column;
        m.chooseItem(index);
        m.commit();
    }
    static void type(OneKeyModel& m, int row, std::u16string_view typed)
    {
        // Column 1 of a state-text row must open a text editor. Committing empty text takes the
        // entry out of use.
        ASSERT_EQ(m.open(StateTextPage, row, 1).kind, OneKeyEditorKind::Text);
        m.editText(typed);
        m.commit();
    }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    ProgramLangTexts texts{ctx};
};

TEST(HotKeyCellStates, EveryKindTargetListAndCallKind)
{
    // Covers key kinds -1 to 2, target lists -1 to 3 and call kinds -1 to 7, out-of-range values
    // included. By the other tests, the seven flags line up with columns 0 to 6. Column 2, the
    // menu, is enabled only for kind 1 and column 3 for call keys. Column 4 needs target list 1 or
    // 2, column 5 a contact target, and column 6 call kind 4 or 6.
    for (int kind = -1; kind <= 2; ++kind) {
        for (int callAttr = -1; callAttr <= 3; ++callAttr) {
            for (int callKind = -1; callKind <= 7; ++callKind) {
                const OneKeyEntry key{static_cast<std::int16_t>(kind), 1, static_cast<std::int16_t>(callAttr), 1,
                                      static_cast<std::int16_t>(callKind), 1, -1, -1};
                const bool call = kind == 0;
                const bool contact = call && callAttr == 2;
                const HotKeyCellStates want{false,
                                            true,
                                            kind == 1,
                                            call,
                                            call && (callAttr == 1 || callAttr == 2),
                                            contact,
                                            contact && (callKind == 4 || callKind == 6)};
                EXPECT_EQ(hotKeyCellStates(key), want) << kind << " " << callAttr << " " << callKind;
            }
        }
    }
}

TEST_F(OneKeyModelTest, QuickCallKindChangeKeepsOnlyANumberInUseOfTheNewKind)
{
    // Two passes, with 5-tone entry 6 in use and out of use. Switching quick call 1 to kind 3
    // keeps Call_ID 7 only when 5-tone 7 is in use; otherwise Call_ID becomes 0 and the cell shows
    // the none text.
    for (bool fiveToneSevenUsed : {true, false}) {
        ctx.working->Globe.Tone5.Info[6].Valid = fiveToneSevenUsed ? 1 : 0;
        OneKeyModel m = model();
        EXPECT_EQ(m.cellText(QuickCallPage, 1, 2), u"7");
        choose(m, QuickCallPage, 1, 1, 3);  // 5-tone
        EXPECT_EQ(m.workingCopy().Q_Call[0].Kind, 3);
        EXPECT_EQ(m.workingCopy().Q_Call[0].Call_ID, fiveToneSevenUsed ? 7 : 0);
        EXPECT_EQ(m.cellText(QuickCallPage, 1, 2), fiveToneSevenUsed ? u"7" : text(30350));
    }
}

TEST_F(OneKeyModelTest, QuickCallNumberListFollowsTheKind)
{
    OneKeyModel m = model();
    EXPECT_EQ(m.open(QuickCallPage, 2, 2).kind, OneKeyEditorKind::None) << "kind none opens nothing";
    // Quick call 1 is a DTMF call to 7. Its list is the none text followed by the DTMF numbers in
    // use, and chosen 1 points at 7.
    const OneKeyEditor& numbers = m.open(QuickCallPage, 1, 2);
    EXPECT_EQ(numbers.items, (std::vector<std::u16string>{text(30350), u"7"}));
    EXPECT_EQ(numbers.chosen, 1);
    // Item 0, the none text, stores Call_ID 0 while Kind stays 1.
    m.chooseItem(0);
    m.commit();
    EXPECT_EQ(m.workingCopy().Q_Call[0].Kind, 1);
    EXPECT_EQ(m.workingCopy().Q_Call[0].Call_ID, 0);
    EXPECT_EQ(m.cellText(QuickCallPage, 1, 2), text(30350));
}

TEST_F(OneKeyModelTest, StateTextsAreCutAndStoredWithTheirNul)
{
    struct Case {
        const char* name;
        std::u16string typed;
        std::int16_t valid;
        std::u16string raw;  // the whole field
    };
    // Cutting works in units of 32. Thirty-two characters fill the field with no NUL, 31 end with
    // a NUL, and 30 get a NUL and one blank. Under code page 936 each double-byte character counts
    // two, so 20 are cut to 16, followed by a NUL and 15 blanks.
    const Case cases[] = {
        {"32 characters, no NUL", std::u16string(32, u'a'), 1, std::u16string(32, u'a')},
        {"31 characters and a NUL", std::u16string(31, u'b'), 1, std::u16string(31, u'b') + u'\0'},
        {"30 characters, a NUL and a blank", std::u16string(30, u'c'), 1, std::u16string(30, u'c') + u'\0' + u' '},
        {"20 double-byte characters keep 16", std::u16string(20, u'\u4E2D'), 1,
         std::u16string(16, u'\u4E2D') + u'\0' + std::u16string(15, u' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh model. Row 3 is S_Content[2].
        OneKeyModel m = model(936);
        type(m, 3, c.typed);
        EXPECT_EQ(m.workingCopy().S_Content[2].Valid, c.valid);
        EXPECT_EQ(m.workingCopy().S_Content[2].Content.raw(), c.raw);
    }
    // Cleared: out of use, the old text kept, the cell empty.
    OneKeyModel m = model();
    EXPECT_EQ(m.open(StateTextPage, 5, 1).text, u"Busy");
    // Clearing row 5 sets Valid to 0 but leaves Busy in the field, while the cell reads empty.
    type(m, 5, u"");
    EXPECT_EQ(m.workingCopy().S_Content[4].Valid, 0);
    EXPECT_EQ(m.workingCopy().S_Content[4].Content.text(), u"Busy");
    EXPECT_EQ(m.cellText(StateTextPage, 5, 1), u"");
}

TEST_F(OneKeyModelTest, NothingReachesTheCodePlugBeforeStoreWhichTakesAllThreePages)
{
    // The first model is dropped without store(), as Cancel would drop it, so ctx.working must
    // equal this copy afterwards.
    const OneKeyData before = ctx.working->Globe.OneKey;
    {
        OneKeyModel m = model();
        choose(m, QuickCallPage, 2, 1, 2);
        type(m, 1, u"Hello");
        choose(m, HotKeyPage, 1, 1, 0);
    }
    EXPECT_EQ(ctx.working->Globe.OneKey, before) << "dropped: Cancel";
    OneKeyModel m = model();
    choose(m, QuickCallPage, 2, 1, 2);
    type(m, 1, u"Hello");
    choose(m, HotKeyPage, 1, 1, 0);
    // One store() call carries all three pages: quick call 2's kind, state text 1 and hot key 1's
    // key kind. MenuType is left as it was.
    m.store(*ctx.working);
    const OneKeyData& stored = ctx.working->Globe.OneKey;
    EXPECT_EQ(stored.Q_Call[1].Kind, 2);
    EXPECT_EQ(stored.S_Content[0].Content.text(), u"Hello");
    EXPECT_EQ(stored.OneKeys[0].Kind, 0);
    EXPECT_EQ(stored.OneKeys[0].MenuType, before.OneKeys[0].MenuType) << "the menu stays stored";
}

TEST_F(OneKeyModelTest, MenuKeyOpensOnlyItsMenuAndACallKeyItsTargetList)
{
    OneKeyModel m = model();  // default keys are menu keys
    // A menu key's columns 3 to 6 are disabled and open nothing.
    for (int column = 3; column <= 6; ++column) {
        EXPECT_FALSE(m.cellEnabled(HotKeyPage, 1, column));
        EXPECT_EQ(m.open(HotKeyPage, 1, column).kind, OneKeyEditorKind::None);
    }
    // Menu item 13 is stored as MenuType 13.
    choose(m, HotKeyPage, 1, 2, 13);
    EXPECT_EQ(m.workingCopy().OneKeys[0].MenuType, 13);
    choose(m, HotKeyPage, 1, 1, 0);  // call key
    EXPECT_FALSE(m.cellEnabled(HotKeyPage, 1, 2));
    EXPECT_TRUE(m.cellEnabled(HotKeyPage, 1, 3));
    // Row 7 is labelled with text 30304 plus "0", and row 17 with the same text plus "*".
    EXPECT_EQ(m.rowLabel(HotKeyPage, 7), text(30304) + u"0");
    EXPECT_EQ(m.rowLabel(HotKeyPage, 17), text(30304) + u"*");
}

TEST_F(OneKeyModelTest, TargetListChangeKeepsOnlyATargetThatExists)
{
    // Key 1 targets quick call 3, which is unused, so column 4 shows the none text. Key 2 targets
    // TG 9 at number 7. Changing either key's target list resets CallList to 0, because number 7
    // does not exist in the new list.
    key(1) = callKey(1, 3);  // quick call 3 unused
    key(2) = callKey(2, 7);  // the contact at position 7
    OneKeyModel m = model();
    EXPECT_EQ(m.cellText(HotKeyPage, 1, 4), text(30350));
    choose(m, HotKeyPage, 1, 3, 1);
    EXPECT_EQ(m.workingCopy().OneKeys[0].CallList, 0);
    EXPECT_EQ(m.cellText(HotKeyPage, 2, 4), u"TG 9");
    choose(m, HotKeyPage, 2, 3, 1);
    EXPECT_EQ(m.workingCopy().OneKeys[1].CallList, 0) << "there is no quick call 7";

    // The quick call list: the none text, then the quick calls in use.
    const OneKeyEditor& calls = m.open(HotKeyPage, 2, 4);
    // Only quick call 1 is in use, so the list holds the none text and QuickCall 1; choosing it
    // stores 1.
    EXPECT_EQ(calls.items, (std::vector<std::u16string>{text(30350), u"QuickCall 1"}));
    m.chooseItem(1);
    m.commit();
    EXPECT_EQ(m.workingCopy().OneKeys[1].CallList, 1);
    EXPECT_EQ(m.cellText(HotKeyPage, 2, 4), u"QuickCall 1");
}

TEST_F(OneKeyModelTest, PaintingRepairsAContactKeysCallKind)
{
    struct Case {
        const char* name;
        OneKeyEntry stored;
        std::int16_t wantKind;
        std::u16string wantTarget;
    };
    // Key 5 is repaired when the model is built, so workingCopy already holds the repaired
    // CallKind. Number 3 is empty, so the kind becomes 0 and the cell is empty. Bob, a private
    // call, gets 2. TG 9, a group call, gets 1. Message kind 4 stays. Number 10001 is beyond the
    // list, so the kind becomes 0 and the cell shows the none text.
    const Case cases[] = {
        {"contact gone: none", callKey(2, 3, 1), 0, u""},
        {"private call contact: voice call", callKey(2, 1, 3), 2, u"Bob"},
        {"group call contact: kind 1", callKey(2, 7, 2), 1, u"TG 9"},
        {"a message kind stays", callKey(2, 7, 4, 2), 4, u"TG 9"},
        {"contact number beyond the list: none", callKey(2, 10001, 2), 0, text(30350)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        key(5) = c.stored;
        OneKeyModel m = model();
        EXPECT_EQ(m.workingCopy().OneKeys[4].CallKind, c.wantKind);
        EXPECT_EQ(m.cellText(HotKeyPage, 5, 4), c.wantTarget);
    }
}

TEST_F(OneKeyModelTest, CallKindListOffersTheContactsCallAndTheMessages)
{
    // Key 1 targets TG 9 and key 2 targets empty number 3.
    key(1) = callKey(2, 7, 1);
    key(2) = callKey(2, 3, 0);  // no contact
    OneKeyModel m = model();
    const OneKeyEditor& withContact = m.open(HotKeyPage, 1, 5);
    // With a contact, the list is the none text, text 30358 and three further texts; chosen 1 is
    // the group call's kind 1.
    EXPECT_EQ(withContact.items, (std::vector<std::u16string>{text(30350), text(30358), text(30360), text(30361),
                                                               text(30362)}));
    EXPECT_EQ(withContact.chosen, 1);
    // The offered list skips kinds, so item 2 stores kind 4.
    m.chooseItem(2);  // the full list's item 4
    m.commit();
    EXPECT_EQ(m.workingCopy().OneKeys[0].CallKind, 4);
    const OneKeyEditor& without = m.open(HotKeyPage, 2, 5);
    // Without a contact, the contact's own call item is left out.
    EXPECT_EQ(without.items, (std::vector<std::u16string>{text(30350), text(30360), text(30361), text(30362)}));
}

TEST_F(OneKeyModelTest, ContentFollowsTheCallKindAndStaysStored)
{
    // Key 1 sends SMS 2, and its CRLF is shown as "|". Key 2's call kind 5 disables the content
    // cell, but Content_ID 9 stays stored.
    key(1) = callKey(2, 7, 4, 2);
    key(2) = callKey(2, 7, 5, 9);
    OneKeyModel m = model();
    EXPECT_EQ(m.cellText(HotKeyPage, 1, 6), u"On my way|See you");
    EXPECT_FALSE(m.cellEnabled(HotKeyPage, 2, 6)) << "call kind 5 has no content";
    EXPECT_EQ(m.workingCopy().OneKeys[1].Content_ID, 9);

    // 4 -> 6 keeps the number: state text 2 is unused, so none shows.
    const OneKeyEditor& kinds = m.open(HotKeyPage, 1, 5);
    // The last item is kind 6. Content_ID 2 stays, but state text 2 is unused, so the cell shows
    // the none text.
    m.chooseItem(static_cast<int>(kinds.items.size()) - 1);
    m.commit();
    EXPECT_EQ(m.workingCopy().OneKeys[0].CallKind, 6);
    EXPECT_EQ(m.workingCopy().OneKeys[0].Content_ID, 2);
    EXPECT_EQ(m.cellText(HotKeyPage, 1, 6), text(30350));
    const OneKeyEditor& texts = m.open(HotKeyPage, 1, 6);
    // Only state text 5 is in use, so the list holds the none text and "5", and chosen 0 is the
    // none text.
    EXPECT_EQ(texts.items, (std::vector<std::u16string>{text(30350), u"5"}));
    EXPECT_EQ(texts.chosen, 0);
    m.chooseItem(1);
    m.commit();
    EXPECT_EQ(m.workingCopy().OneKeys[0].Content_ID, 5);
    EXPECT_EQ(m.cellText(HotKeyPage, 1, 6), u"Busy");
}

TEST_F(OneKeyModelTest, ContactButtonStoresThePickersChoice)
{
    // Key 3 targets Bob at number 1 with kind 2.
    key(3) = callKey(2, 1, 2);
    OneKeyModel m = model();
    std::optional<ContactPickRequest> asked;
    // The returned picker records the request in asked and answers with the fixed choice. asked is
    // captured by reference, so the test can read the request afterwards.
    auto pickerChoosing = [&](std::optional<ContactChoice> choice) -> ContactPicker {
        return [&asked, choice](const ContactPickRequest& request) {
            asked = request;
            return choice;
        };
    };
    ASSERT_EQ(m.open(HotKeyPage, 3, 4).kind, OneKeyEditorKind::ContactButton);
    EXPECT_EQ(m.editor().text, u"Bob");
    m.pickContact(pickerChoosing(ContactChoice{u"TG 9", 9, text(20551)}));
    ASSERT_TRUE(asked);
    EXPECT_TRUE(asked->offerNone);
    // The request offers the no-contact entry and names Bob, ID 3, as current, with text 20550 as
    // his call type text.
    EXPECT_EQ(asked->current, (ContactChoice{u"Bob", 3, text(20550)}));
    EXPECT_EQ(m.editor().text, u"TG 9");
    m.commit();
    EXPECT_EQ(m.workingCopy().OneKeys[2].CallList, 7);
    EXPECT_EQ(m.workingCopy().OneKeys[2].CallKind, 1) << "the call kind follows the new contact";

    // Closed without a choice: nothing changes; the no-contact entry stores 0.
    m.open(HotKeyPage, 3, 4);
    m.pickContact(pickerChoosing(std::nullopt));
    m.commit();
    EXPECT_EQ(m.workingCopy().OneKeys[2].CallList, 7);
    m.open(HotKeyPage, 3, 4);
    m.pickContact(pickerChoosing(ContactChoice{text(30350), -1, u""}));
    m.commit();
    EXPECT_EQ(m.workingCopy().OneKeys[2].CallList, 0);
    EXPECT_EQ(m.cellText(HotKeyPage, 3, 4), text(30350));
}

TEST_F(OneKeyModelTest, StoredValuesOutsideTheirListsIndexNothing)
{
    // Key 1 holds quick call 5, call kind 9 and content 300, none of which is in its list. Key 2
    // holds key kind 3 and target list 7. Quick call 4 holds kind 8 and ID 500.
    key(1) = {0, 40, 1, 5, 9, 300, -1, -1};  // quick call 5, call kind 9
    key(2) = {3, 20, 7, 2, 0, 0, -1, -1};     // key kind 3, target list 7
    ctx.working->Globe.OneKey.Q_Call[3] = {8, 500};
    OneKeyModel m = model();
    EXPECT_EQ(m.cellText(HotKeyPage, 1, 2), text(30350));
    EXPECT_EQ(m.cellText(HotKeyPage, 1, 4), text(30350));
    EXPECT_EQ(m.cellText(HotKeyPage, 1, 5), text(30350));
    // Key kind 3 shows text 30354, and columns 2 to 6 of that row are all disabled.
    EXPECT_EQ(m.cellText(HotKeyPage, 2, 1), text(30354));
    EXPECT_EQ(m.cellText(HotKeyPage, 2, 3), text(30350));
    for (int column = 2; column <= 6; ++column)
        EXPECT_FALSE(m.cellEnabled(HotKeyPage, 2, column)) << column;
    EXPECT_EQ(m.cellText(QuickCallPage, 4, 1), text(30350));
    // The stored ID 500 shows as it stands, but the number list for kind 8 holds only the none
    // text.
    EXPECT_EQ(m.cellText(QuickCallPage, 4, 2), u"500");
    EXPECT_EQ(m.open(QuickCallPage, 4, 2).items, (std::vector<std::u16string>{text(30350)}));
}

} // namespace
} // namespace qm
