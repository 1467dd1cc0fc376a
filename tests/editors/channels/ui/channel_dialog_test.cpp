// The channel dialog on the offscreen platform: a channel and the template
// as the user sees them (Frm_X_CH_<language>_<mode>.png in the build
// folder's screenshots), the widgets built from the control tables, and the
// keys of the frequency boxes.

#include "editors/channels/ui/channel_dialog.h"

#include "codeplug/list_type.h"
#include "common/ui/control_tag.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "program/program_context.h"
#include "support/edit_code_plug.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/recorded_tips.h"
#include "support/scripted_ui.h"
#include "support/wait_until.h"
#include "support/widget_controls.h"
#include "support/window_check.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::child;

// Every test starts with all data initialised, then copies the edit codeplug into the working data
// and turns on two extended options.
class ChannelDialogTest : public ::testing::Test {
protected:
    ChannelDialogTest()
    {
        initAllData(ctx);
        *ctx.working = *test::editCodePlug();
        ctx.settings.extendedOptions[ExtAprs] = 1;
        ctx.settings.extendedOptions[ExtAnalogAprsRx] = 1;
    }

    // The dialog on a channel row (or, row 0, on the template), shown as a
    // screen large enough shows it.
    std::unique_ptr<ChannelDialog> open(int row)
    {
        auto dialog = std::make_unique<ChannelDialog>(ctx, ui, tips, memory, ContactPicker{});
        RecordPosition position;
        position.listType = LtChannels;
        position.row = row;
        // Row N edits record N-1; row 0 is the template, with record -1.
        position.recordIndex = row - 1;
        // The caption takes a single digit, so it reads correctly only for rows 1 to 9.
        position.caption = row > 0 ? u"Channel---" + std::u16string(1, char16_t(u'0' + row)) : u"Default Channel";
        // Prev is enabled from row 2 on, Next and the step buttons on any channel row, and none of
        // them on the template.
        position.prevEnabled = row > 1;
        position.nextEnabled = row > 0;
        position.stepButtons = row > 0;
        ctx.editDefaultChannel = row == 0;
        // The model is loaded before sync so that the first sync shows the record.
        dialog->model().load(*ctx.working, position);
        RecordWindow& window = dialog->window();
        window.sync();
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        const QWidget* content = window.findChild<QScrollArea*>()->widget();
        // expandedTo only grows the window: it becomes at least the scroll content's size hint
        // plus a 40 by 80 margin, so no text is clipped when the texts are checked.
        window.resize(window.size().expandedTo(content->sizeHint() + QSize(40, 80)));
        QApplication::processEvents();
        return dialog;
    }

    // Only a key press is sent, straight to the widget; events are then processed so its handling
    // is finished before the next check.
    void key(QWidget& target, int k, const QString& text = {})
    {
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&target, &down);
        QApplication::processEvents();
    }

    static bool waitForFocus(const QWidget& widget)
    {
        // Focus can arrive only after events are processed, so this polls instead of reading
        // hasFocus once.
        return test::waitUntil([&widget] { return widget.hasFocus(); });
    }

    // Declared first so the application exists before the context and the dialog widgets are
    // built.
    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    test::ScriptedUi ui;
    test::RecordedTips tips;
    ChannelEditorMemory memory;
};

TEST_F(ChannelDialogTest, ChannelAndTemplateShowTheirTextsWhole)
{
    // A mixed channel with both tone lists shown: every box in use.
    ChannelData& mixed = ctx.working->Channels[1];
    mixed.Type = 2;
    mixed.Dec_Type = 1;
    mixed.Enc_Type = 2;
    mixed.Enc_DCS = 19;
    // Languages 1 and 4 are each shown on a channel row and on the template.
    for (int langIndex : {1, 4}) {
        ctx.settings.language = languageOfIndex(langIndex);
        // The language file name without its extension becomes part of the screenshot name.
        const QString language = QString::fromStdString(ctx.settings.language.langFile).section('.', 0, 0);
        for (int row : {2, 0}) {
            auto dialog = open(row);
            RecordWindow& window = dialog->window();
            test::expectRealTextsShownWhole(window);
            test::saveScreenshot(window, QStringLiteral("Frm_X_CH_%1_%2").arg(language, row > 0 ? "channel" : "template"));
            EXPECT_EQ(child<QPushButton>(window, "Command_Prev").isVisible(), row > 0);
            EXPECT_EQ(child<QPushButton>(window, "Command_Next").isVisible(), row > 0);
        }
    }
}

TEST_F(ChannelDialogTest, WidgetsCarryTheirNamesTagsAndTheModelsState)
{
    // Row 2 opens channel record 1.
    auto dialog = open(2);  // "Digi 2"
    RecordWindow& window = dialog->window();
    EXPECT_EQ(child<QLineEdit>(window, "Text3").text(), "Digi 2");
    EXPECT_EQ(child<QLineEdit>(window, "Text1_0").property(ControlTagProperty).toString(), "ReceiveFrequency");
    EXPECT_EQ(child<QComboBox>(window, "ComboBox1_0").currentIndex(), 1);
    EXPECT_FALSE(child<QComboBox>(window, "ComboBox1_3").isEnabled()) << "no tones on a digital channel";
    EXPECT_TRUE(child<QGroupBox>(window, "Frame2_0").isEnabled());
    // This control is never created at all, not just hidden.
    EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("ComboBox1_25")), nullptr) << "never shown";
    EXPECT_EQ(tips.forms, std::vector<std::u16string>{});  // the form's tip comes with run()

    // Giving the box focus records its control tip, which is the first tip here.
    child<QLineEdit>(window, "Text1_2").setFocus();
    ASSERT_TRUE(waitForFocus(child<QLineEdit>(window, "Text1_2")));
    EXPECT_EQ(tips.controls.front(), u"CorrectFrequency(Hz)");
}

TEST_F(ChannelDialogTest, FrequencyBoxesDropLettersAndEnterMovesOn)
{
    auto dialog = open(1);
    RecordWindow& window = dialog->window();
    auto& rx = child<QLineEdit>(window, "Text1_0");
    auto& tx = child<QLineEdit>(window, "Text1_1");
    rx.setFocus();
    ASSERT_TRUE(waitForFocus(rx));
    QApplication::processEvents();  // the box selects its text once it has the focus
    rx.clear();
    // Every character other than the period is sent as Key_A carrying its own text. The box
    // filters by that text, so the x is dropped while the digits pass.
    for (QChar c : QStringLiteral("43x8.5"))
        key(rx, c == u'.' ? Qt::Key_Period : Qt::Key_A, c);
    EXPECT_EQ(rx.text(), "438.5") << "the letter is dropped";
    // Return moves the focus on. Leaving the box normalises it to five decimals and writes 438.5
    // into the model's working record.
    key(rx, Qt::Key_Return);
    EXPECT_TRUE(waitForFocus(tx)) << "Enter moves to the transmit box";
    EXPECT_EQ(rx.text(), "438.50000") << "leaving the box normalises it";
    EXPECT_DOUBLE_EQ(dialog->model().working().RX_Fre, 438.5);
}

} // namespace
} // namespace qm
