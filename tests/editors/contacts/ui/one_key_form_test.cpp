// The one-touch keys form on the offscreen platform (Frm_OneKey_<tab>_
// <language>.png in the build folder's screenshots): its texts whole on
// every tab, editors opened by a double-click on enabled cells only and
// stored when the grid takes the focus back, the contact button through the
// picker, and OK and Cancel.

#include "editors/contacts/ui/one_key_form.h"

#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/modal_dialogs.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/recorded_tips.h"
#include "support/window_check.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

namespace qm {
namespace {

// The user double-clicks the cell (row and column as the grid counts them,
// the header row not among them).
void doubleClick(QTableView& grid, int row, int column)
{
    const QPoint at = grid.visualRect(grid.model()->index(row, column)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &event);
    }
    QApplication::processEvents();
}

template <class Editor>
Editor* openEditor(QTableView& grid)
{
    return grid.viewport()->findChild<Editor*>();
}

// The grid takes the focus back: the open editor is stored.
void backToGrid(QTableView& grid)
{
    grid.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

class OneKeyFormTest : public ::testing::Test {
protected:
    OneKeyFormTest()
    {
        initAllData(ctx);
        ContactData& tg = ctx.working->Contacts[6];
        tg.Valid = 1;
        tg.Call_Type = 1;
        tg.Code = 9;
        tg.Name.assignWithNul(u"TG 9");
        OneKeyData& keys = ctx.working->Globe.OneKey;
        keys.S_Content[0].Valid = 1;
        keys.S_Content[0].Content.assignWithNul(u"On the way back to base");
        keys.OneKeys[2] = {0, 1, 2, 0, 0, 0, -1, -1};  // key 3: a contact key without a contact
    }

    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::RecordedTips tips;
};

TEST_F(OneKeyFormTest, ShowsEveryTabWithItsTextsWhole)
{
    for (int langIndex : {1, 5}) {
        ctx.settings.language = languageOfIndex(langIndex);
        const QString language = QString::fromStdString(ctx.settings.language.langFile).section('.', 0, 0);
        const ProgramLangTexts texts(ctx);
        OneKeyForm form(ctx, texts, tips, {});
        form.show();
        for (int page = 0; page < OneKeyPageCount; ++page) {
            form.tabs().setCurrentIndex(page);
            QApplication::processEvents();
            test::expectRealTextsShownWhole(form);
            QTableView& grid = form.grid(page);
            for (int column = 0; column < grid.model()->columnCount(); ++column) {
                const QString title = grid.model()->headerData(column, Qt::Horizontal).toString();
                EXPECT_FALSE(title.isEmpty()) << page << " " << column;
                EXPECT_GE(grid.columnWidth(column), grid.fontMetrics().horizontalAdvance(title)) << title.toStdString();
            }
            test::saveScreenshot(form, QStringLiteral("Frm_OneKey_%1_%2").arg(page).arg(language));
        }
    }
}

TEST_F(OneKeyFormTest, EditorsOpenOnEnabledCellsAndStoreWhenTheGridTakesTheFocus)
{
    const ProgramLangTexts texts(ctx);
    OneKeyForm form(ctx, texts, tips, {});
    form.show();
    form.activateWindow();
    form.tabs().setCurrentIndex(HotKeyPage);
    QApplication::processEvents();
    QTableView& keys = form.grid(HotKeyPage);

    doubleClick(keys, 0, 3);  // a menu key's target list: greyed
    EXPECT_EQ(openEditor<QComboBox>(keys), nullptr);
    EXPECT_FALSE(keys.model()->flags(keys.model()->index(0, 3)) & Qt::ItemIsEnabled);

    doubleClick(keys, 0, 1);
    auto* kind = openEditor<QComboBox>(keys);
    ASSERT_NE(kind, nullptr);
    kind->setCurrentIndex(0);  // call key
    backToGrid(keys);
    EXPECT_EQ(openEditor<QComboBox>(keys), nullptr);
    EXPECT_EQ(form.model().workingCopy().OneKeys[0].Kind, 0);
    EXPECT_TRUE(keys.model()->flags(keys.model()->index(0, 3)) & Qt::ItemIsEnabled) << "the row was painted again";

    // Cancel: the code plug keeps its keys.
    form.reject();
    EXPECT_EQ(ctx.working->Globe.OneKey.OneKeys[0].Kind, 1);
}

TEST_F(OneKeyFormTest, ContactButtonOpensThePickerAndOkStoresItsChoice)
{
    const ProgramLangTexts texts(ctx);
    bool offeredNone = false;
    // The picker is a modal window of its own: the button loses the focus
    // to it and stays open.
    ContactPicker picker = [&](const ContactPickRequest& request) -> std::optional<ContactChoice> {
        offeredNone = request.offerNone;
        QDialog picking;
        test::whenShown<QDialog>([](QDialog& d) { d.accept(); });
        picking.exec();
        return ContactChoice{u"TG 9", 9, texts.text(langKey(20551))};
    };
    OneKeyForm form(ctx, texts, tips, picker);
    form.show();
    form.activateWindow();
    form.tabs().setCurrentIndex(HotKeyPage);
    QApplication::processEvents();
    QTableView& keys = form.grid(HotKeyPage);
    doubleClick(keys, 2, 4);
    auto* button = openEditor<QPushButton>(keys);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), "Command_Contact");
    button->click();
    QApplication::processEvents();
    ASSERT_EQ(openEditor<QPushButton>(keys), button) << "still open after the picker";
    EXPECT_EQ(button->text(), "TG 9");
    EXPECT_TRUE(offeredNone);

    auto* ok = form.findChild<QPushButton*>(QStringLiteral("CommandOK"));
    ok->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ok->click();
    const OneKeyEntry& stored = ctx.working->Globe.OneKey.OneKeys[2];
    EXPECT_EQ(stored.CallList, 7);
    EXPECT_EQ(stored.CallKind, 0) << "the call kind is only repaired for call kinds 1 to 3";
    EXPECT_EQ(keys.model()->index(2, 4).data().toString(), "TG 9");
}

} // namespace
} // namespace qm
