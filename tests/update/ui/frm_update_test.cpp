// The update window offscreen, in English and traditional Chinese, with the set editing
// shown (FrmUpdate_<language>.png in the build folder's screenshots), and
// its controls bound to the window's logic.

#include "update/ui/frm_update.h"

#include "program/language.h"
#include "program/program_context.h"
#include "program/settings.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/scripted_ui.h"
#include "support/window_check.h"
#include "update/update_blocks.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qm {
namespace {

// The set has the head mark, model QM73-B, version V1.00 and two 40-byte blocks; font.bin is moved
// to 08040000. requests collects each write the window asks for; deletions counts calls of the
// block-deletion callback.
class FrmUpdateTest : public ::testing::Test {
protected:
    FrmUpdateTest()
    {
        test::qtApplication();
        UpdateSet& set = update.set;
        set.head.headMark = UpdateHeadMark;
        setByteText(set.head.modelText, "QM73-B");
        setByteText(set.head.versionText, "V1.00");
        std::vector<std::uint8_t> bytes(40);
        // Byte i holds 5i, so a block's hex dump begins " 00 05 0A".
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 5);
        addBlockFile(set, u"firmware.bin", bytes, 1252);
        addBlockFile(set, u"font.bin", bytes, 1252);
        set.blocks[1].startAddr = 0x08040000;
    }

    template <class Control>
    static Control& child(const QWidget& window, const char* name)
    {
        auto* c = window.findChild<Control*>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    UpdateState update;
    test::ScriptedUi ui;
    std::vector<UpdateWriteRequest> requests;
    int deletions = 0;
};

TEST_F(FrmUpdateTest, ShowsItsTextsWholeInEachLanguage)
{
    for (const int langIndex : {1, 3}) {
        ctx.settings.language = languageOfIndex(langIndex);
        // The window gets one listed port, a write function that always reports Written, and an
        // empty deletion callback.
        FrmUpdate w(ctx, update, ui, {u"/dev/ttyUSB0"},
                    [](const UpdateWriteRequest&) { return UpdateTransfer::Outcome::Written; }, {});
        EXPECT_EQ(w.windowTitle().toStdU16String(), getLangText(ctx, LangKey::fromTag(31300)));
        // A new window starts with Check2 on and EditSet off; EditSet is checked so the
        // set-editing controls are included in the text checks and the screenshot.
        EXPECT_TRUE(child<QCheckBox>(w, "Check2").isChecked());
        EXPECT_FALSE(child<QCheckBox>(w, "EditSet").isChecked());
        child<QCheckBox>(w, "EditSet").setChecked(true);
        test::expectRealTextsShownWhole(w);
        const QString language = QString::fromStdString(languageOfIndex(langIndex).langFile).section('.', 0, 0);
        test::saveScreenshot(w, QStringLiteral("FrmUpdate_%1").arg(language));
    }
}

TEST_F(FrmUpdateTest, ControlsDriveTheLogic)
{
    FrmUpdate w(ctx, update, ui, {u"/dev/ttyUSB0", u"/dev/ttyACM0"},
                [this](const UpdateWriteRequest& r) {
                    requests.push_back(r);
                    return UpdateTransfer::Outcome::Written;
                },
                [this] { ++deletions; });
    w.show();
    auto& tree = child<QTreeWidget>(w, "TreeView1");
    // One top-level item with both blocks under it, each shown as name--address.
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    ASSERT_EQ(tree.topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(tree.topLevelItem(0)->child(1)->text(0), QStringLiteral("font.bin--08040000"));
    EXPECT_EQ(child<QLineEdit>(w, "Text3_0").text(), QStringLiteral("QM73-B"));

    // The signal is emitted as a click would emit it; the handler loads that block's start address
    // and its bytes in hex.
    emit tree.itemClicked(tree.topLevelItem(0)->child(1), 0);
    EXPECT_EQ(child<QLineEdit>(w, "Text2_0").text(), QStringLiteral("08040000"));
    EXPECT_TRUE(child<QPlainTextEdit>(w, "Text1").toPlainText().startsWith(QStringLiteral(" 00 05 0A")));

    // An edited start address is what the write takes.
    auto& start = child<QLineEdit>(w, "Text2_0");
    start.setText(QStringLiteral("08040020"));
    // setText does not emit textEdited, so the test emits it to reach the handler, which renames
    // the tree item to the new address.
    emit start.textEdited(start.text());
    EXPECT_EQ(tree.topLevelItem(0)->child(1)->text(0), QStringLiteral("font.bin--08040020"));
    // The request later carries 115200, the speed at index 2 of this box.
    child<QComboBox>(w, "Combo2").setCurrentIndex(2);
    emit child<QComboBox>(w, "Combo2").activated(2);
    // With Check2 off, both the request and ctx.run report duplex as false.
    child<QCheckBox>(w, "Check2").setChecked(false);
    // The port box: a listed port picked, then a path typed in and Enter.
    auto& ports = child<QComboBox>(w, "Combo1");
    // With no port saved in the settings, the box shows the first listed port.
    EXPECT_EQ(ports.currentText(), QStringLiteral("/dev/ttyUSB0")) << "no port saved: the first listed";
    ports.setCurrentIndex(1);
    // Picking a listed port stores it in the user settings at once.
    emit ports.activated(1);
    EXPECT_EQ(ctx.settings.user.comPort, u"/dev/ttyACM0");
    // A typed path is taken when Return reaches the box's line edit; the event is sent there
    // rather than to the combo box.
    ports.setEditText(QStringLiteral("/dev/serial/by-id/usb-radio-if00-port0"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(ports.lineEdit(), &enter);
    // The write carries the edited start address, the chosen speed and duplex, and the typed port
    // path. That path is also saved to the setup file under comPort.
    child<QPushButton>(w, "CommandWrite").click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].set->blocks[1].startAddr, 0x08040020);
    EXPECT_EQ(requests[0].baudRate, 115200);
    EXPECT_FALSE(requests[0].duplex);
    EXPECT_FALSE(ctx.run.duplexMode);
    EXPECT_EQ(requests[0].portPath, u"/dev/serial/by-id/usb-radio-if00-port0");
    EXPECT_EQ(readSetupText(ctx, "comPort"), u"/dev/serial/by-id/usb-radio-if00-port0");
    EXPECT_EQ(ports.count(), 2) << "a typed path does not join the list";

    // CommandDelBolck hands the deletion to the callback given to the constructor, once per click.
    child<QPushButton>(w, "CommandDelBolck").click();
    EXPECT_EQ(deletions, 1);
}

} // namespace
} // namespace qm
