// The talker alias dialog's model, run as the settings tree runs it (no
// list row, OK writes the record): settings outside their lists, the name's
// byte limit and blank padding, and Cancel.

#include "editors/contacts/talker_alias_editor.h"

#include "app/record_editing.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/program_folder.h"
#include "support/scripted_record_dialog.h"

#include <gtest/gtest.h>

namespace qm::talker_alias_editor_test {
namespace {

using ScriptedAliasDialog = test::ScriptedRecordDialog<TalkerAliasEditor>;
using Step = ScriptedAliasDialog::Step;

// Tests the talker alias dialog's model through LoneRecordSession, the way the settings tree runs
// it. The record index is -1 with no list type, and a callback stores the editor into
// ctx.working->TxAlias. Steps are plain lambdas that type the name, check it, choose an item or
// press OK. When no OK step runs, the record is left alone. The constant is the code page under
// which the CJK characters in the name cases count two bytes each.
constexpr int ChineseCodePage = 936;

class TalkerAliasEditorTest : public ::testing::Test {
protected:
    // No edit code plug is copied in, so the alias starts from what initAllData leaves.
    TalkerAliasEditorTest() { initAllData(ctx); }

    TxAliasData& alias() { return ctx.working->TxAlias; }

    void open(std::vector<Step> steps, int codePage = 1252)
    {
        // The dialog is built from texts and a code page, not from ctx, so the byte counting
        // depends only on the codePage argument, which defaults to 1252.
        ScriptedAliasDialog dialog(texts, codePage);
        dialog.steps = std::move(steps);
        RecordPosition position;
        position.recordIndex = -1;
        // The store callback writes the editor's form back into the alias record.
        LoneRecordSession session(*ctx.working, dialog, position, [&] { dialog.editor.store(alias()); });
        session.run();
    }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    ProgramLangTexts texts{ctx};
};

Step ok() { return test::pressStep<TalkerAliasEditor>(StoreMove::Ok); }
Step typeName(std::u16string text)
{
    return [text](TalkerAliasEditor& e, RecordEditFrame&) { e.editText(AliasNameBox, text); };
}
Step expectName(std::u16string text)
{
    // Checks what the name box shows at that point in the script, before anything is stored.
    return [text](TalkerAliasEditor& e, RecordEditFrame&) { EXPECT_EQ(e.form()[AliasNameBox].text, text); };
}

TEST_F(TalkerAliasEditorTest, SettingOutsideItsListShowsAndStoresTheFirstItem)
{
    alias().SctTxTalkAliasEn = 1;
    // The value 2 is also shown as item 0. Choosing item 1 below is what gets stored.
    alias().SctTxTalkAliasKind = 2;
    // The value 5 lies beyond the three-item list checked below, so the box shows item 0 and a
    // store writes 0.
    alias().SctRxTalkAliasDis = 5;
    alias().SctTalkAliasForm = 2;
    open({[](TalkerAliasEditor& e, RecordEditFrame&) {
              EXPECT_EQ(e.form()[SendAliasChoice].index, 1);
              EXPECT_EQ(e.form()[AliasKindChoice].index, 0);
              EXPECT_EQ(e.form()[ShowAliasChoice].index, 0);
              EXPECT_EQ(e.form()[AliasFormChoice].index, 2);
              EXPECT_EQ(e.form()[ShowAliasChoice].items.size(), 3u);
              e.choose(AliasKindChoice, 1);
          },
          ok()});
    EXPECT_EQ(alias().SctTxTalkAliasEn, 1);
    EXPECT_EQ(alias().SctTxTalkAliasKind, 1);
    EXPECT_EQ(alias().SctRxTalkAliasDis, 0);
    EXPECT_EQ(alias().SctTalkAliasForm, 2);
}

TEST_F(TalkerAliasEditorTest, NameIsCutTo27BytesAsTypedAndStoredBlankPadded)
{
    struct Case {
        const char* name;
        std::u16string typed;
        std::u16string shown;
        std::u16string stored;  // the whole field
    };
    const std::u16string wide(20, u'\u4E2D');  // 40 bytes
    const Case cases[] = {
        {"27 single-byte characters stay whole", std::u16string(27, u'a'), std::u16string(27, u'a'),
         std::u16string(27, u'a')},
        {"20 double-byte characters keep those that fit 27 bytes", wide, wide.substr(0, 13),
         wide.substr(0, 13) + std::u16string(14, u' ')},
        {"leading blanks stay, trailing ones go", u"  DL1ABC  ", u"  DL1ABC  ", u"  DL1ABC" + std::u16string(19, u' ')},
        {"empty name stores blanks", u"", u"", std::u16string(27, u' ')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case runs under code page 936, which is harmless for the single-byte cases.
        open({typeName(c.typed), expectName(c.shown), ok()}, ChineseCodePage);
        EXPECT_EQ(alias().ExTxTalkAliasName.raw(), c.stored);
    }
}

TEST_F(TalkerAliasEditorTest, CancelLeavesTheRecordAsItWas)
{
    alias().ExTxTalkAliasName.assign(u"Old");
    const TxAliasData before = alias();
    // No ok() step runs, so neither the typed name nor the changed choice reaches the record.
    open({typeName(u"New"), [](TalkerAliasEditor& e, RecordEditFrame&) { e.choose(SendAliasChoice, 1); },
          expectName(u"New")});
    EXPECT_EQ(alias(), before);
    // Reopening shows "Old", so the dialog reads the record again rather than keeping the earlier
    // session's text.
    open({expectName(u"Old")});
}

} // namespace
} // namespace qm::talker_alias_editor_test
