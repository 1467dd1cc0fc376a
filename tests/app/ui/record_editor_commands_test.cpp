// The one-record dialogs as the main window opens them: a double-click on a
// channel row, editing through Next and OK with the grid following,
// Tools > Default channel on the template, the contact picker the
// channel dialog opens, the contact chapter's dialogs from their grids, and
// the talker alias and one-touch keys windows from the settings tree, and
// Escape and the close button leaving every dialog without storing.

#include "app/ui/record_editor_commands.h"

#include "editors/contacts/ui/contact_picker_dialog.h"
#include "editors/contacts/ui/one_key_form.h"

#include "app/help_tips.h"
#include "app/record_editing.h"
#include "app/ui/channel_dialogs.h"
#include "app/ui/list_grids.h"
#include "app/ui/main_window.h"
#include "codeplug/list_type.h"
#include "program/default_channel.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "program/ui/record_window.h"
#include "support/edit_code_plug.h"
#include "support/modal_dialogs.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/scripted_ui.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeView>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace qm {
namespace {

// The user types a new text into the box and clicks the button.
void typeAndClick(RecordWindow& window, const char* box, const QString& text, const char* button)
{
    // A box missing by that name stops the helper at the ASSERT, so the button is then never
    // clicked.
    auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(box));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // Selecting everything first makes the insert replace the old text instead of adding to it.
    edit->selectAll();
    edit->insert(text);  // as typed: each edit reaches the model
    window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

// Each test gets a fresh program folder, a context filled for the edit code plug, a scripted
// interface that records messages instead of showing them, and a shown main window whose grids and
// menus open the record dialogs.
class RecordEditorCommands : public ::testing::Test {
protected:
    RecordEditorCommands()
    {
        // initAllData sets up the whole context first; the working data set is then replaced by
        // the test code plug, from which the expected rows such as "Ana 5" and "Digi 2" come.
        initAllData(ctx);
        *ctx.working = *test::editCodePlug();
        window = std::make_unique<MainWindow>(ctx, ui, tips);
        // Without this connection a double-click on a grid row or a record menu command opens no
        // dialog.
        connectRecordEditors(*window, ctx, ui, tips);
        window->resize(1000, 700);
        window->show();
        QApplication::processEvents();
    }

    // The text the list's grid shows in the row's name column.
    QString gridName(int row, int listType = LtChannels)
    {
        // The row is 1-based: gridName(5) reads model row 4. The column is the first whose header
        // contains "Name" in any case; with no such column the result is an empty string.
        QTableView& grid = *window->grids().grid(listType);
        for (int column = 0; column < grid.model()->columnCount(); ++column)
            if (grid.model()->headerData(column, Qt::Horizontal).toString().contains("Name", Qt::CaseInsensitive))
                return grid.model()->index(row - 1, column).data().toString();
        return {};
    }

    // Members are built in declaration order, so the application exists first, dir comes before
    // ctx, which uses its paths, and ctx comes before tips; the window itself is made in the
    // constructor body, after all of them.
    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::ScriptedUi ui;
    HelpTips tips{ctx};
    std::unique_ptr<MainWindow> window;
};

TEST_F(RecordEditorCommands, DoubleClickEditNextOkStoresAndRepaintsBothRows)
{
    window->showListGrid(LtChannels);
    QTableView& grid = *window->grids().grid(LtChannels);
    ASSERT_EQ(gridName(5), "Ana 5");
    QString captionOnFive, captionOnSix;
    // The handler is registered before the dialog opens; the checks after the double-click rely on
    // it having left the dialog by OK.
    test::whenShown<RecordWindow>([&](RecordWindow& w) {
        captionOnFive = w.windowTitle();
        typeAndClick(w, "Text3", QStringLiteral("Fifth"), "Command_Next");
        captionOnSix = w.windowTitle();
        typeAndClick(w, "Text3", QStringLiteral("Sixth"), "CommandOK");
    });
    // Model row 4 is channel 5: the caption ends in ---5, Next stores "Fifth" and moves on to
    // channel 6, whose caption ends in ---6, and OK stores "Sixth".
    emit grid.doubleClicked(grid.model()->index(4, 1));
    EXPECT_TRUE(captionOnFive.endsWith("---5"));
    EXPECT_TRUE(captionOnSix.endsWith("---6"));
    EXPECT_EQ(ctx.working->Channels[4].Name.text(), u"Fifth");
    EXPECT_EQ(ctx.working->Channels[5].Name.text(), u"Sixth");
    // The record stored by OK is marked in use.
    EXPECT_EQ(ctx.working->Channels[5].Valid, 1);
    EXPECT_EQ(gridName(5), "Fifth");
    EXPECT_EQ(gridName(6), "Sixth");
}

TEST_F(RecordEditorCommands, DefaultChannelEditsTheTemplateWithoutStepButtons)
{
    // A copy of the first list channel, to show that editing the template changes no list record.
    const ChannelData channelsBefore = ctx.working->Channels[0];
    QString caption;
    bool prevShown = true, nextShown = true;
    test::whenShown<RecordWindow>([&](RecordWindow& w) {
        caption = w.windowTitle();
        prevShown = w.findChild<QPushButton*>(QStringLiteral("Command_Prev"))->isVisible();
        nextShown = w.findChild<QPushButton*>(QStringLiteral("Command_Next"))->isVisible();
        typeAndClick(w, "Text3", QStringLiteral("Template"), "CommandOK");
    });
    window->findChild<QAction*>(QStringLiteral("MnuToolDefaultCH"))->trigger();
    // The expected caption is the language text of key 29008 with its mnemonic ampersands removed.
    std::u16string expected = getLangText(ctx, langKey(29008));
    std::erase(expected, u'&');
    EXPECT_EQ(caption.toStdU16String(), expected);
    // The template has no neighbours, so Previous and Next are hidden.
    EXPECT_FALSE(prevShown);
    EXPECT_FALSE(nextShown);
    EXPECT_EQ(ctx.defaultChannel.Name.text(), u"Template");
    // After OK the template is stored in the context and as a file in the configuration folder,
    // and the template-editing flag is false.
    EXPECT_FALSE(ctx.editDefaultChannel);
    EXPECT_TRUE(std::filesystem::exists(ctx.configFolder / DefaultChannelFile));
    EXPECT_EQ(ctx.working->Channels[0].Name.raw(), channelsBefore.Name.raw()) << "no list record";
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RecordEditorCommands, ChannelContactButtonPicksFromTheContactPicker)
{
    window->showListGrid(LtChannels);
    QTableView& grid = *window->grids().grid(LtChannels);
    QString shownOnOpening;
    test::whenShown<RecordWindow>([&](RecordWindow& w) {
        // Registered inside the record dialog's handler, so it waits for the picker that the
        // Contact button opens while the record dialog is still up.
        test::whenShown<ContactPickerDialog>([&](ContactPickerDialog& picker) {
            shownOnOpening = picker.grid().currentIndex().data().toString();
            // "All", "Bob", "TG 9", "TG 91": the last one.
            picker.grid().setCurrentIndex(picker.grid().model()->index(0, 3));
            // Return on the grid picks the current cell and ends the picker, so the Contact click
            // returns before OK is clicked.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(&picker.grid(), &enter);
        });
        w.findChild<QPushButton*>(QStringLiteral("Command_Contact"))->click();
        w.findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
    });
    emit grid.doubleClicked(grid.model()->index(1, 1));  // "Digi 2" calls "Bob"
    // The picker opens on the channel's current contact, whose cell starts with "Bob(".
    EXPECT_TRUE(shownOnOpening.startsWith("Bob("));
    // The channel now refers to the picked contact by the number 3.
    EXPECT_EQ(ctx.working->Channels[1].Call_ID, 3);
}

TEST_F(RecordEditorCommands, ContactDialogEditsNextOkAndRepaintsBothRows)
{
    window->showListGrid(LtContacts);
    QString captionOnFive;
    test::whenShown<RecordWindow>([&](RecordWindow& w) {
        typeAndClick(w, "TextBox1_1", QStringLiteral("TG 90"), "Command_Next");  // "TG 91"
        captionOnFive = w.windowTitle();
        auto* id = w.findChild<QLineEdit*>(QStringLiteral("TextBox1_0"));
        id->setFocus();
        id->insert(QStringLiteral("4711"));
        typeAndClick(w, "TextBox1_1", QStringLiteral("Fifth"), "CommandOK");
    });
    QTableView& grid = *window->grids().grid(LtContacts);
    // Model row 3 is contact 4; Next stores "TG 90" there and moves on to contact 5, where the
    // number and the name are typed.
    emit grid.doubleClicked(grid.model()->index(3, 1));
    EXPECT_TRUE(captionOnFive.endsWith("---5"));
    EXPECT_EQ(ctx.working->Contacts[3].Name.text(), u"TG 90");
    EXPECT_EQ(ctx.working->Contacts[4].Name.text(), u"Fifth");
    // The ID box's text is stored as a number in Code.
    EXPECT_EQ(ctx.working->Contacts[4].Code, 4711);
    EXPECT_EQ(ctx.working->Contacts[4].Valid, 1);
    EXPECT_EQ(gridName(4, LtContacts), "TG 90");
    EXPECT_EQ(gridName(5, LtContacts), "Fifth");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RecordEditorCommands, AddressBookSmsAndGroupListEditFromTheirGrids)
{
    window->showListGrid(LtAddressBook);
    test::whenShown<RecordWindow>([&](RecordWindow& w) {
        // The first dialog opens on entry 1 and keeps the call ID's leading zeros as text.
        typeAndClick(w, "Text1_0", QStringLiteral("0012"), "CommandOK");
    });
    QTableView& book = *window->grids().grid(LtAddressBook);
    emit book.doubleClicked(book.model()->index(0, 1));
    // A second double-click on the same row; Next stores the name and moves on to entry 2, whose
    // call ID is then typed.
    test::whenShown<RecordWindow>([&](RecordWindow& w) {
        typeAndClick(w, "Text1_1", QStringLiteral("Home"), "Command_Next");
        typeAndClick(w, "Text1_0", QStringLiteral("12"), "CommandOK");
    });
    emit book.doubleClicked(book.model()->index(0, 1));
    EXPECT_EQ(ctx.working->AddressBook[0].CallID.text(), u"0012");
    EXPECT_EQ(ctx.working->AddressBook[0].CBName.text(), u"Home");
    EXPECT_EQ(ctx.working->AddressBook[1].CallID.text(), u"12");
    // The address book grid's name column shows CBName.
    EXPECT_EQ(gridName(1, LtAddressBook), "Home");

    window->showListGrid(LtSms4);
    test::whenShown<RecordWindow>([&](RecordWindow& w) {
        auto* text = w.findChild<QPlainTextEdit*>(QStringLiteral("Text1_1"));
        ASSERT_NE(text, nullptr);
        // The text box takes a plain newline; the stored text has it as a carriage return and line
        // feed.
        text->setPlainText(QStringLiteral("On my way\nSee you"));
        w.findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
    });
    QTableView& sms = *window->grids().grid(LtSms4);
    emit sms.doubleClicked(sms.model()->index(1, 1));
    // Model row 1 is the second prepared message, now in use.
    EXPECT_EQ(ctx.working->preparedSms()[1].Valid, 1);
    EXPECT_EQ(ctx.working->preparedSms()[1].Context.text(), u"On my way\r\nSee you");

    window->showListGrid(LtGroupLists);
    test::whenShown<RecordWindow>([&](RecordWindow& w) {
        auto* available = w.findChild<QTreeView*>(QStringLiteral("ListView1_0"));
        // Selecting a row of the available list and clicking In moves that contact into the group,
        // which then holds the one member 3.
        available->setCurrentIndex(available->model()->index(1, 0));  // "TG 91"
        w.findChild<QPushButton*>(QStringLiteral("CommandIn"))->click();
        w.findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
    });
    QTableView& groups = *window->grids().grid(LtGroupLists);
    emit groups.doubleClicked(groups.model()->index(1, 1));
    const GCallData& group = ctx.working->GroupLists[1];
    EXPECT_EQ(group.Valid, 1);
    // No name was typed, yet the stored group list has a name.
    EXPECT_EQ(group.G_Name.text(), u"Group List 1");
    EXPECT_EQ(test::membersOf(group), (std::vector<int>{3}));
    EXPECT_EQ(gridName(2, LtGroupLists), "Group List 1");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RecordEditorCommands, KeyAndCodePairDialogsEditFromTheirGrids)
{
    window->showListGrid(LtAesKeys);
    test::whenShown<RecordWindow>([&](RecordWindow& w) {
        auto* number = w.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        ASSERT_NE(number, nullptr);
        // setCurrentIndex alone does not emit activated, so the signal is sent by hand as a user's
        // choice would send it.
        number->setCurrentIndex(12);
        emit number->activated(12);
        typeAndClick(w, "Text1", QStringLiteral("c0ffee"), "CommandOK");
    });
    QTableView& aes = *window->grids().grid(LtAesKeys);
    emit aes.doubleClicked(aes.model()->index(0, 1));
    const AESKeyData& key = ctx.working->AesKeys[0];
    EXPECT_EQ(key.KeyNo, 12);
    // The typed hexadecimal text is stored in capitals.
    EXPECT_EQ(key.KeyText.text(), u"C0FFEE");
    EXPECT_EQ(key.KeyOpt, 6);
    EXPECT_EQ(aes.model()->index(0, 1).data().toString(), "xxxxxxxx") << "the grid never shows a key";

    window->showListGrid(LtArc4Keys);
    test::whenShown<RecordWindow>([&](RecordWindow& w) { typeAndClick(w, "Text1", QStringLiteral("abc"), "CommandOK"); });
    QTableView& arc4 = *window->grids().grid(LtArc4Keys);
    emit arc4.doubleClicked(arc4.model()->index(1, 1));
    // "abc" is stored in capitals and padded with leading zeros to ten characters.
    EXPECT_EQ(ctx.working->Arc4Keys[1].KeyText.text(), u"0000000ABC");

    // Both pairs start with 65535 in both halves. The typed "12" is read as hexadecimal 0x12 and
    // shown as "0012"; Next moves to pair 2, whose second half is typed.
    ctx.working->CodePairs[0] = {65535, 65535};
    ctx.working->CodePairs[1] = {65535, 65535};
    window->showListGrid(LtCodePairs);
    test::whenShown<RecordWindow>([&](RecordWindow& w) {
        typeAndClick(w, "Text1_0", QStringLiteral("12"), "Command_Next");
        typeAndClick(w, "Text1_1", QStringLiteral("0"), "CommandOK");
    });
    QTableView& pairs = *window->grids().grid(LtCodePairs);
    emit pairs.doubleClicked(pairs.model()->index(0, 1));
    EXPECT_EQ(ctx.working->CodePairs[0], (EMG_CodeData{0x12, 65535}));
    EXPECT_EQ(ctx.working->CodePairs[1], (EMG_CodeData{65535, 1}));
    EXPECT_EQ(pairs.model()->index(0, 0).data().toString(), "0012");
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RecordEditorCommands, TalkerAliasAndOneTouchKeysOpenFromTheSettingsTree)
{
    QString caption;
    test::whenShown<RecordWindow>([&](RecordWindow& w) {
        caption = w.windowTitle();
        typeAndClick(w, "Text1", QStringLiteral("DL1ABC"), "CommandOK");
    });
    // The dialog is opened by its form name, as the settings tree opens it.
    window->runCommand("Frm_TxAlias");
    EXPECT_EQ(caption.toStdU16String(), getLangText(ctx, langKey(30700)));
    // The stored alias is padded with spaces: 6 typed characters and 21 spaces.
    EXPECT_EQ(ctx.working->TxAlias.ExTxTalkAliasName.raw(), u"DL1ABC" + std::u16string(21, u' '));

    // A contact key whose contact is gone: OK writes the repaired call kind.
    OneKeyEntry& key = ctx.working->Globe.OneKey.OneKeys[0];
    key = {0, 1, 2, 9000, 2, 0, -1, -1};
    test::whenShown<OneKeyForm>([](OneKeyForm& form) {
        form.findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
    });
    window->runCommand("Frm_OneKey");
    // OK with no change writes call kind 0 and keeps the contact number 9000.
    EXPECT_EQ(key.CallKind, 0);
    EXPECT_EQ(key.CallList, 9000);
}

TEST_F(RecordEditorCommands, RefusedStorePutsTheFocusOnTheBoxWhoseCheckRefusedIt)
{
    // The channel dialogs are connected in addition to the record editors.
    connectChannelDialogs(*window, ctx, ui, tips);
    struct Case {
        int listType, row;
        const char* box;  // typed into
        QString text;
        const char* left;     // the box that has the focus when OK is pressed
        const char* refused;  // the box that has it after
    };
    const Case cases[] = {
        // A channel name in use.
        {LtChannels, 5, "Text3", QStringLiteral("Digi 2"), "Text1_0", "Text3"},
        // A roaming channel without a receive frequency.
        {LtRoamChannels, 10, "TextBox1_1", QStringLiteral("438.5"), "TextBox1_2", "TextBox1_0"},
    };
    for (const Case& c : cases) {
        QString focused;
        test::whenShown<RecordWindow>([&](RecordWindow& w) {
            auto* box = w.findChild<QLineEdit*>(QString::fromLatin1(c.box));
            box->setFocus();
            box->selectAll();
            box->insert(c.text);
            // The focus is put on another box before OK, so that finding it on the refused box
            // afterwards shows the refusal moved it there.
            w.findChild<QWidget*>(QString::fromLatin1(c.left))->setFocus();
            w.button(RecordWindow::Button::Ok).click();
            focused = w.focusWidget() ? w.focusWidget()->objectName() : QString();
            // After a refused store the dialog stays open; reject ends it so that openRow returns.
            w.reject();
        });
        window->recordEditors().openRow(c.listType, c.row);
        EXPECT_EQ(focused.toStdString(), c.refused) << "list type " << c.listType;
    }
    // Each refused store shows one message.
    EXPECT_EQ(ui.messages.size(), 2u);
    // The refused duplicate name was not stored in channel 5.
    EXPECT_EQ(ctx.working->Channels[4].Name.text(), u"Ana 5");
}

TEST_F(RecordEditorCommands, EscapeFromAnyControlAndTheCloseButtonLeaveWithoutStoring)
{
    connectChannelDialogs(*window, ctx, ui, tips);
    // A full copy of the working data, compared at the end against anything a dialog might have
    // stored.
    const auto before = std::make_unique<DataSet>(*ctx.working);
    const ChannelData templateBefore = ctx.defaultChannel;
    // Every record dialog, by what opens it.
    std::vector<std::pair<std::string, std::function<void()>>> openers;
    // Every list type that has a record editor is opened at row 2; the template and talker alias
    // dialogs are added by their commands.
    for (int listType = 0; listType < ListTypeCount; ++listType)
        if (window->recordEditors().hasEditor(listType))
            openers.emplace_back("list type " + std::to_string(listType),
                                 [this, listType] { window->recordEditors().openRow(listType, 2); });
    for (const char* command : {"MnuToolDefaultCH", "Frm_TxAlias"})
        openers.emplace_back(command, [this, command] { window->runCommand(command); });

    for (const auto& [dialog, open] : openers) {
        QStringList kept;  // the controls on which Escape left the dialog open
        bool closed = false;
        test::whenShown<RecordWindow>([&](RecordWindow& w) {
            // Emptied boxes: a store would take the record out of use or
            // change it.
            for (QLineEdit* box : w.findChildren<QLineEdit*>()) {
                // Emptied boxes make any accidental store visible in the final comparison.
                box->selectAll();
                box->del();
            }
            for (QWidget* control : w.findChildren<QWidget*>()) {
                // Only controls that Tab can reach, that are visible in the dialog and enabled are
                // tried.
                if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisibleTo(&w) || !control->isEnabled())
                    continue;
                // Shown again before each key because the previous Escape may have hidden the
                // dialog; visibility after Escape is the test.
                w.show();
                control->setFocus();
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(control, &escape);
                if (w.isVisible())
                    kept << control->objectName();
            }
            w.show();
            // The close button must also leave without storing and hide the dialog.
            w.close();  // the window's close button
            closed = !w.isVisible();
            // reject ends the dialog in every case, so that open() returns.
            w.reject();
        });
        open();
        EXPECT_TRUE(kept.empty()) << dialog << ": " << kept.join(' ').toStdString();
        EXPECT_TRUE(closed) << dialog;
    }
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_TRUE(*ctx.working == *before);
    EXPECT_TRUE(ctx.defaultChannel == templateBefore);
}

} // namespace
} // namespace qm
