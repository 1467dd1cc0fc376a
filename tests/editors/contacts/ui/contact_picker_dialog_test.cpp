// The contact picker on the offscreen platform: the grid as the user sees it
// (Frm_Contact_Sel_<language>.png in the build folder's screenshots), the
// opener's contact current, and choosing by Enter, by double-click, or
// nothing by Escape or on an empty cell.

#include "editors/contacts/ui/contact_picker_dialog.h"

#include "codeplug/data_set.h"
#include "program/language.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/recorded_tips.h"
#include "support/window_check.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace qm {
namespace {

// Tests the contact picker on the offscreen platform, filled with the 13 contacts named here. The
// code of each contact is 1000 plus its index, and its call type is the index mod 3. Non-modal
// tests open the picker and read the grid's cell texts. The choosing tests run pick() modally and
// act from a zero-delay timer once its loop is up. The grid lays the entries out sorted, six to a
// row. When the request's flag is set, a "none" entry under key 30350 comes first. The current
// cell shows the full text as name, code and call type, while the others show the name only.
constexpr const char16_t* Names[] = {u"Dispatch", u"Fire Brigade North", u"Tac 1", u"Tac 2", u"Police",
                                     u"Ambulance", u"Harbour Master", u"All Units", u"Rescue", u"Mountain Team",
                                     u"Bob", u"Alice", u"Coast Guard"};

class ContactPickerDialogTest : public ::testing::Test {
protected:
    ContactPickerDialogTest()
    {
        int index = 0;
        for (const char16_t* name : Names) {
            ContactData& c = data->Contacts.at(static_cast<std::size_t>(index));
            c.Valid = 1;
            c.Name.assignWithNul(name);
            // For example, Alice at index 11 gets 1011 and call type 2, and All Units at index 7
            // gets 1007 and call type 1.
            c.Code = 1000 + index;
            c.Call_Type = static_cast<std::int16_t>(index % 3);
            ++index;
        }
    }

    std::unique_ptr<ContactPickerDialog> open(const ContactPickRequest& request)
    {
        auto dialog = std::make_unique<ContactPickerDialog>(*data, texts, tips, request);
        dialog->show();
        QApplication::processEvents();
        return dialog;
    }

    QString cell(ContactPickerDialog& dialog, int row, int column)
    {
        return dialog.grid().model()->index(row, column).data().toString();
    }

    // Sends only a key press, with no release.
    void key(QWidget& target, int k)
    {
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(&target, &down);
        QApplication::processEvents();
    }

    // Runs the picker modally, acting on it once it is up.
    std::optional<ContactChoice> pick(const ContactPickRequest& request,
                                      const std::function<void(ContactPickerDialog&)>& act)
    {
        ContactPickerDialog dialog(*data, texts, tips, request);
        // The timer fires inside pick()'s own loop, so the dialog is up when act runs, and the
        // reference captures stay valid because pick() blocks.
        QTimer::singleShot(0, [&] { act(dialog); });
        return dialog.pick();
    }

    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    ProgramLangTexts texts{ctx};
    test::RecordedTips tips;
    std::unique_ptr<DataSet> data = std::make_unique<DataSet>();
};

TEST_F(ContactPickerDialogTest, ShowsTheSortedGridWithTheOpenersContactCurrent)
{
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        // Drops the texts loaded for the previous language so that the next lookups use the new
        // one.
        texts.forget();
        const QString language = QString::fromStdString(ctx.settings.language.langFile).section('.', 0, 0);
        // The call type text is key 20550 plus the call type, so Tac 1, with type 2, uses 20552.
        const std::u16string callType = texts.text(langKey(20550 + 2));
        // With the flag set, "none" is entry 0. Sorted, Tac 1 is entry 12, which lands on row 2,
        // column 0, and that cell is current as the opener's contact.
        auto dialog = open({{u"Tac 1", 1002, callType}, true});
        test::expectRealTextsShownWhole(*dialog);
        test::saveScreenshot(*dialog, QStringLiteral("Frm_Contact_Sel_%1").arg(language));

        EXPECT_EQ(dialog->windowTitle().toStdU16String(), getLangText(ctx, langKey(99119)));
        EXPECT_EQ(cell(*dialog, 0, 0).toStdU16String(), getLangText(ctx, langKey(30350)));
        EXPECT_EQ(cell(*dialog, 0, 1), "Alice");
        EXPECT_EQ(cell(*dialog, 2, 0), QString::fromStdU16String(u"Tac 1(1002)(" + callType + u")"));
        EXPECT_EQ(dialog->grid().currentIndex(), dialog->grid().model()->index(2, 0));
        // With 14 entries, row 2 holds only entries 12 and 13, so column 2 is empty.
        EXPECT_EQ(cell(*dialog, 2, 2), "");
        // Opening the picker records its form name for the tips.
        EXPECT_EQ(tips.forms.back(), u"FrmContactSel");
    }
}

TEST_F(ContactPickerDialogTest, MovingTheCurrentCellMovesTheFullText)
{
    auto dialog = open({{u"Tac 1", 1002, texts.text(langKey(20552))}, false});
    QTableView& grid = dialog->grid();
    grid.setCurrentIndex(grid.model()->index(0, 0));
    // Without the "none" entry, Tac 1 is entry 11, at row 1, column 5. Once it is no longer
    // current it shows the name only, while the new current cell, Alice, shows its full text.
    EXPECT_EQ(cell(*dialog, 1, 5), "Tac 1");
    EXPECT_TRUE(cell(*dialog, 0, 0).startsWith("Alice(1011)("));
}

TEST_F(ContactPickerDialogTest, EnterOrDoubleClickChoosesEscapeAndEmptyCellsDoNot)
{
    auto at = [](ContactPickerDialog& d, int row, int column) {
        d.grid().setCurrentIndex(d.grid().model()->index(row, column));
    };
    const std::optional<ContactChoice> byEnter = pick({{}, false}, [&](ContactPickerDialog& d) {
        at(d, 0, 1);  // "All Units"
        key(d.grid(), Qt::Key_Return);
    });
    // Enter on entry 1 chooses All Units with code 1007 and the text of key 20551 for call type 1.
    EXPECT_EQ(byEnter, (ContactChoice{u"All Units", 1007, texts.text(langKey(20551))}));

    const std::optional<ContactChoice> none = pick({{}, true}, [&](ContactPickerDialog& d) {
        at(d, 0, 0);
        emit d.grid().doubleClicked(d.grid().currentIndex());
    });
    // Choosing "none" is a real choice with code -1 and an empty call type, not an empty optional.
    EXPECT_EQ(none, (ContactChoice{texts.text(langKey(30350)), -1, u""}));

    bool stayedOpen = false;
    const std::optional<ContactChoice> escaped = pick({{}, false}, [&](ContactPickerDialog& d) {
        // With 13 entries, row 2 holds only entry 12, so column 1 is empty.
        at(d, 2, 1);  // beyond the last entry
        key(d.grid(), Qt::Key_Return);
        emit d.grid().doubleClicked(d.grid().currentIndex());
        // Neither Enter nor the double-click on an empty cell closes the picker, and only Escape
        // ends it with no choice.
        stayedOpen = d.isVisible();
        key(d.grid(), Qt::Key_Escape);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(escaped, std::nullopt);
}

} // namespace
} // namespace qm
