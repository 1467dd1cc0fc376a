// The friends dialog's model: the list it opens with (1000 at most, told
// once), search, Add and Del with their messages, and OK marking the listed
// contacts by their places.

#include "editors/contacts/friends_model.h"

#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/edit_code_plug.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

class FriendsModelTest : public ::testing::Test {
protected:
    FriendsModelTest()
    {
        initAllData(ctx);
        *ctx.working = *test::editCodePlug();
    }

    ContactData& rx(int index) { return ctx.working->RxContacts[static_cast<std::size_t>(index)]; }
    void use(int index, std::u16string name, std::int32_t code, bool marked = false)
    {
        ContactData& c = rx(index);
        c.Valid = 1;
        c.Call_Type = 0;
        c.Code = code;
        c.Name.assignWithNul(name);
        c.CallSign.assignWithNul(u"DL1ABC");
        c.MyFriend = marked ? 1 : 0;
    }
    std::u16string text(int key) { return getLangText(ctx, LangKey::fromTag(key)); }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    ProgramLangTexts texts{ctx};
    test::ScriptedUi ui;
    FriendsModel model{ctx, texts, ui};
};

TEST_F(FriendsModelTest, SearchAddDeleteAndOkMarkTheListedContacts)
{
    use(4, u"Alice", 2345, true);
    use(9, u"Bob", 3456);
    use(12, u"Bob", 4567);
    model.open();
    ASSERT_EQ(model.list().count(), 1);
    EXPECT_FALSE(model.addEnabled());

    model.search({u"", u"", u""});
    model.search({u"", u"bob", u""});
    EXPECT_EQ(model.result(), text(10500) + u":10\r\n" + text(10501) + u":3456\r\n" + text(10503) + u":Bob\r\n" +
                                  text(10506) + u":DL1ABC");
    EXPECT_TRUE(model.addEnabled());
    model.add();
    EXPECT_FALSE(model.addEnabled());
    EXPECT_TRUE(model.result().empty());
    model.search({u"", u"bob", u""});
    EXPECT_EQ(model.result().substr(0, text(10500).size() + 3), text(10500) + u":13");

    // A failed search disables Add: the earlier result is not added.
    model.search({u"999", u"", u""});
    EXPECT_FALSE(model.addEnabled());
    model.add();
    EXPECT_EQ(model.list().count(), 2);
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{"Please enter a radio ID, a name or a call sign to search for!",
                                                    "No matching received contact was found that is not in the "
                                                    "list yet."}));

    // Del: none selected, then the last row (the first is selected next).
    EXPECT_EQ(model.remove(-1), -1);
    EXPECT_EQ(ui.messages.back().text, text(99026));
    EXPECT_EQ(model.remove(1), 0);
    ASSERT_EQ(model.list().count(), 1);

    // OK: the marks follow the list, whatever was marked before.
    rx(12).MyFriend = 1;
    model.commit();
    EXPECT_EQ(rx(4).MyFriend, 1);
    EXPECT_EQ(rx(9).MyFriend, 0);
    EXPECT_EQ(rx(12).MyFriend, 0);
    model.remove(0);
    model.commit();
    EXPECT_EQ(rx(4).MyFriend, 0);
}

TEST_F(FriendsModelTest, OverAThousandFriendsAreToldOnceAndKeepTheirMarks)
{
    for (int k = 0; k < FriendList::Capacity + 3; ++k)
        use(k, u"F", k + 1, true);
    use(5000, u"New", 99);
    model.open();
    EXPECT_EQ(model.list().count(), FriendList::Capacity);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, text(99129));
    EXPECT_EQ(ctx.friends.size(), static_cast<std::size_t>(FriendList::Capacity + 3));

    // Full: Add says so and stays enabled.
    model.search({u"99", u"", u""});
    model.add();
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_TRUE(model.addEnabled());

    model.commit();
    for (int k : {0, FriendList::Capacity - 1, FriendList::Capacity, FriendList::Capacity + 2})
        EXPECT_EQ(rx(k).MyFriend, 1) << k;
    EXPECT_EQ(rx(5000).MyFriend, 0);
}

} // namespace
} // namespace qm
