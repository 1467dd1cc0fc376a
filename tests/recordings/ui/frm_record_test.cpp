/*
 * Drives the record window through its real widgets, found by object name, and checks what the
 * user sees. The fixture builds one program context per test in a temporary program folder, then
 * opens the window with a fake audio player, two listed serial ports and no drives. Tests feed
 * units into the window's model, call sync, and then read the grid, boxes and buttons. Each test
 * runs once per language index and saves screenshots named for that language.
 */
#include "recordings/ui/frm_record.h"

#include "program/language.h"
#include "program/program_context.h"
#include "program/settings.h"
#include "support/fake_audio_player.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/scripted_ui.h"
#include "support/window_check.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace qm {
namespace {

// Builds a unit whose byte 0 holds the index, byte 19 the minute, byte 20 the kind and byte 21 the
// index's parity; the other set bytes are fixed, so units differ only there.
ToolUnit unit(std::int32_t index, int minute, std::uint8_t kind)
{
    ToolUnit u;
    u.index = index;
    u.data[0] = static_cast<std::uint8_t>(index);
    u.data[12] = 95;
    u.data[14] = 0xE8;
    u.data[15] = 0x07;
    u.data[16] = 10;
    u.data[17] = 20;
    u.data[18] = 10;
    u.data[19] = static_cast<std::uint8_t>(minute);
    u.data[20] = kind;
    u.data[21] = static_cast<std::uint8_t>(index % 2);
    u.data[27] = 0x42;
    return u;
}

// The window in the program's language: English or simplified Chinese.
class FrmRecordTest : public ::testing::TestWithParam<int> {
protected:
    // The Qt application must exist before the window's widgets are built. The stored port is the
    // second of the two listed ports, so the first test can check that the idle window selects it.
    FrmRecordTest()
    {
        test::qtApplication();
        ctx.settings.language = languageOfIndex(GetParam());
        ctx.settings.user.comPort = u"/dev/ttyUSB1";
    }

    // The window gets the fixture's context, log, scripted UI and player, so each test can inspect
    // their state after the window acts on them.
    std::unique_ptr<FrmRecord> open()
    {
        FrmRecordParts parts;
        parts.player = &player;
        parts.listPorts = [] { return std::vector<std::u16string>{u"/dev/ttyUSB0", u"/dev/ttyUSB1"}; };
        parts.driveCandidates = [] { return std::vector<std::filesystem::path>{}; };
        return std::make_unique<FrmRecord>(ctx, commLog, ui, parts);
    }

    // Declared before ctx because ctx is built from the folder's path and config, and members are
    // built in declaration order.
    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    CommLog commLog;
    test::ScriptedUi ui;
    test::FakeAudioPlayer player;
};

// Sixty units fill one page of 50 rows, so Next leaves 10 rows, starting at unit 51.
TEST_P(FrmRecordTest, ShowsItsTextsWholeWithAListRead)
{
    auto window = open();
    const char* language = GetParam() == 2 ? "chinese" : "english";
    test::expectRealTextsShownWhole(*window);
    EXPECT_EQ(window->findChild<QComboBox*>("Combo2")->currentText(), "/dev/ttyUSB1");
    EXPECT_FALSE(window->findChild<QGroupBox*>("Frame2")->isEnabled());
    test::saveScreenshot(*window, QStringLiteral("frm_record_idle_%1").arg(language));

    std::vector<ToolUnit> units;
    for (int i = 0; i < 60; ++i)
        units.push_back(unit(i, i % 60, static_cast<std::uint8_t>(i % 5)));
    window->model().buildList(units, 0, {});
    window->model().playModeEntered();
    window->model().transferEnded(TransferMode::Read, RecordTransferEnd::ReadCompleted);
    window->sync();
    auto* grid = window->findChild<QTableWidget*>("MSHFlexGrid1");
    EXPECT_EQ(grid->rowCount(), 50);
    EXPECT_TRUE(window->findChild<QGroupBox*>("Frame2")->isEnabled());
    EXPECT_EQ(window->findChild<QComboBox*>("Combo1")->count(), 2);
    test::expectRealTextsShownWhole(*window);
    test::saveScreenshot(*window, QStringLiteral("frm_record_list_%1").arg(language));

    window->findChild<QPushButton*>("Command_Next")->click();
    EXPECT_EQ(grid->rowCount(), 10);
    EXPECT_EQ(grid->item(0, 0)->text(), "51");
}

// The digit keys for 5, 0 and 0 are kept and the 'a' and '-' are dropped, giving "500". Leaving
// the high box at 20 puts the smaller bound first, so the two boxes swap.
TEST_P(FrmRecordTest, FilterBoxesTakeDigitsAndSortTheirBoundsOnFocusLoss)
{
    auto window = open();
    auto* low = window->findChild<QLineEdit*>("Text2_0");
    auto* high = window->findChild<QLineEdit*>("Text2_1");
    low->clear();
    for (const QChar c : QStringLiteral("5a-00")) {
        QKeyEvent press(QEvent::KeyPress, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, Qt::NoModifier, c);
        QApplication::sendEvent(low, &press);
    }
    EXPECT_EQ(low->text(), "500");
    high->setText("20");
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(high, &focusOut);
    EXPECT_EQ(low->text(), "20");
    EXPECT_EQ(high->text(), "500");
}

// The window switches the communication log off, so its Log button stays
// hidden; the button saves the log as it stands.
TEST_P(FrmRecordTest, SwitchesTheLogOffAndItsHiddenLogButtonSavesTheLog)
{
    ctx.run.logFlag = true;
    commLog.addLog(u"read start");
    auto window = open();
    EXPECT_FALSE(ctx.run.logFlag);
    auto* log = window->findChild<QPushButton*>("Command_Log");
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isHidden());
    EXPECT_EQ(log->text(), "Log");

    log->click();
    std::ifstream saved(ctx.configFile("Log_Str.txt"), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("\"read start:", 0), 0u) << text;
}

// Choosing a listed entry and confirming a typed path both set the tool port. Only the typed path
// is checked against the setup file.
TEST_P(FrmRecordTest, PortBoxTakesAListedPortOrATypedPath)
{
    auto window = open();
    auto* box = window->findChild<QComboBox*>("Combo2");
    box->setCurrentIndex(0);
    emit box->activated(0);
    EXPECT_EQ(window->model().toolPort(), u"/dev/ttyUSB0");
    box->setEditText(QStringLiteral("/dev/serial/by-id/usb-radio-if00-port0"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box->lineEdit(), &enter);
    EXPECT_EQ(window->model().toolPort(), u"/dev/serial/by-id/usb-radio-if00-port0");
    EXPECT_EQ(readSetupText(ctx, "comPort"), u"/dev/serial/by-id/usb-radio-if00-port0");
    EXPECT_EQ(box->currentText(), QStringLiteral("/dev/serial/by-id/usb-radio-if00-port0"));
    EXPECT_EQ(box->count(), 2) << "a typed path does not join the list";
}

INSTANTIATE_TEST_SUITE_P(Languages, FrmRecordTest, ::testing::Values(1, 2));

} // namespace
} // namespace qm
