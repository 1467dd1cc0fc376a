// The picture window offscreen: each slot in English and German, with a
// picture to look at (Frm_Pic_<slot>_<language>.png in the build folder's
// screenshots), and its controls bound to the window's logic.

#include "pictures/ui/frm_pic.h"

#include "program/language.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/scripted_ui.h"
#include "support/window_check.h"

#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace qm {
namespace {

// Accepts every start and holds the transfer so a test can pull its blocks. cancel ends it as
// failed once and lets it go.
struct HeldLink : PictureLink {
    bool startPicture(TransferMode, PictureBlocks& transfer) override
    {
        blocks = &transfer;
        return true;
    }
    void cancel() override
    {
        ++cancels;
        if (PictureBlocks* b = std::exchange(blocks, nullptr))
            b->end(false);
    }

    PictureBlocks* blocks = nullptr;
    int cancels = 0;
};

class FrmPicTest : public ::testing::Test {
protected:
    FrmPicTest()
    {
        // A Qt application must exist before any widget is made.
        test::qtApplication();
        // Colour bars down the columns, a gradient along the rows.
        PicData data;
        for (int x = 0; x < PicWidth; ++x) {
            for (int y = 0; y < PicHeight; ++y) {
                // level runs from 0 on the top row to 255 on the bottom row.
                const auto level = static_cast<std::uint8_t>(255 * y / (PicHeight - 1));
                // bar is 0 to 3 across the width. Bars 0 to 2 each light one channel of packPixel,
                // and bar 3 lights all three.
                const int bar = x * 4 / PicWidth;
                const std::uint16_t p = packPixel(bar == 0 || bar == 3 ? level : 0, bar == 1 || bar == 3 ? level : 0,
                                                  bar == 2 || bar == 3 ? level : 0);
                // Stored high byte first, as the radio's picture data is.
                data[picDataOffset(x, y)] = static_cast<std::uint8_t>(p >> 8);
                data[picDataOffset(x, y) + 1] = static_cast<std::uint8_t>(p);
            }
        }
        // Every window built in these tests opens with this pattern.
        commitPicData(pictures, data);
    }

    template <class Control>
    static Control& child(const QWidget& window, const char* name)
    {
        // Controls are found by their object names.
        auto* control = window.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return *control;
    }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    PictureState pictures;
    test::ScriptedUi ui;
    HeldLink link;
};

TEST_F(FrmPicTest, EverySlotInTwoLanguages)
{
    struct Slot {
        PicSlot slot;
        const char* name;
        int caption;
    };
    for (const int langIndex : {0, 3}) {
        ctx.settings.language = languageOfIndex(langIndex);
        for (const Slot& s : {Slot{PicSlot::BootImage, "boot", 30500}, Slot{PicSlot::Standby1, "standby1", 30506},
                              Slot{PicSlot::Standby2, "standby2", 30507}}) {
            SCOPED_TRACE(s.name);
            pictures.picSlot = s.slot;
            FrmPic window(ctx, pictures, ui, link);
            EXPECT_EQ(window.windowTitle().toStdU16String(), getLangText(ctx, LangKey::fromTag(s.caption)));
            EXPECT_EQ(child<QPushButton>(window, "Command_Write").text().toStdU16String(),
                      getLangText(ctx, LangKey::fromTag(30505)));
            test::expectRealTextsShownWhole(window);
            // The language file's name up to its first dot names the screenshot.
            const QString language = QString::fromStdString(languageOfIndex(langIndex).langFile).section('.', 0, 0);
            test::saveScreenshot(window, QStringLiteral("Frm_Pic_%1_%2").arg(QLatin1String(s.name), language));
        }
    }
}

TEST_F(FrmPicTest, ButtonsWaitForTheTransferAndClosingEndsIt)
{
    FrmPic window(ctx, pictures, ui, link);
    window.show();
    auto& write = child<QPushButton>(window, "Command_Write");
    auto& bar = child<QProgressBar>(window, "ProgressBar1");
    ui.answers = {Answer::Ok};
    // With Ok scripted, the click starts a write, which HeldLink keeps.
    write.click();
    ASSERT_NE(link.blocks, nullptr);
    EXPECT_FALSE(write.isEnabled());
    EXPECT_FALSE(child<QPushButton>(window, "Command_OpenPic").isEnabled());
    EXPECT_TRUE(bar.isVisible());
    // After 1300 blocks the last one is at offset 1299 × 16 = 20784. That is 50.74% of 40960,
    // which the bar shows as 51.
    for (int i = 0; i < 1300; ++i)
        link.blocks->nextBlock();
    EXPECT_EQ(bar.value(), 51);

    // Closing the window cancels the link once, which ends the transfer as failed and re-enables
    // the buttons.
    window.close();
    EXPECT_EQ(link.cancels, 1);
    EXPECT_EQ(link.blocks, nullptr);
    EXPECT_TRUE(write.isEnabled());
    EXPECT_FALSE(bar.isVisible());
}

} // namespace
} // namespace qm
