/*
 * Tests the update window by building it over a temporary program folder and a scripted UI. A
 * write callback records each request instead of sending anything. The tests cover how load picks
 * duplex, port and speed from the settings, and how the tree and block details show the current
 * set. They also check that writing and exporting check data and placement first, and that open,
 * add and save work with set files. Each test drives the window through its public calls and then
 * checks the shared update state, the recorded requests, the texts shown or the setup file.
 */
#include "update/update_window.h"

#include "program/language.h"
#include "program/program_context.h"
#include "program/settings.h"
#include "support/program_folder.h"
#include "support/pseudo_terminal.h"
#include "support/scripted_ui.h"
#include "support/shown_texts.h"
#include "update/update_set_file.h"
#include "update_fixtures.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

namespace fs = std::filesystem;

class UpdateWindowTest : public ::testing::Test {
protected:
    UpdateWindow makeWindow(std::vector<std::u16string> ports)
    {
        // The callback stores every request, along with the first block's start address (0 for a
        // set with no blocks), and always reports Written.
        return UpdateWindow(ctx, update, ui, std::move(ports), [this](const UpdateWriteRequest& r) {
            requests.push_back(r);
            writtenStarts.push_back(r.set->blocks.empty() ? 0 : r.set->blocks[0].startAddr);
            return UpdateTransfer::Outcome::Written;
        });
    }
    // Expected messages are looked up by numeric tag in the current language, so the tests never
    // hard-code message wording.
    std::u16string text(int key) const { return getLangText(ctx, LangKey::fromTag(key)); }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    UpdateState update;
    test::ScriptedUi ui;
    std::vector<UpdateWriteRequest> requests;
    std::vector<std::int32_t> writtenStarts;
};

TEST_F(UpdateWindowTest, LoadTicksDuplexAndTakesPortAndSpeedFromTheSettings)
{
    ctx.run.duplexMode = false;
    ctx.settings.user.comPort = u"/dev/ttyUSB1";
    writeSetupText(ctx, "PortSpeed", u"57600");
    UpdateWindow window = makeWindow({u"/dev/ttyUSB0", u"/dev/ttyUSB1"});
    window.load();
    EXPECT_TRUE(window.duplex());
    EXPECT_EQ(window.port(), u"/dev/ttyUSB1");
    EXPECT_EQ(window.speedIndex(), 0);  // 57600 is not offered: 9600
    EXPECT_EQ(window.fileLabel(), text(31302));
    EXPECT_EQ(update.fileName, u"New.spi");

    // Speed index 2 is 115200, and choosing it writes that value straight to the setup file.
    window.chooseSpeed(2);
    EXPECT_EQ(readSetupText(ctx, "PortSpeed"), u"115200");
}

// The saved port stays while it is there, listed or not; one that is gone
// gives way to the first listed, and with no port there at all the saved
// port becomes none, in the settings file too.
TEST_F(UpdateWindowTest, LoadKeepsTheSavedPortWhileItIsThere)
{
    // The pseudo terminal gives a device path that exists but is never in the listed ports.
    const test::PseudoTerminal pty;
    const std::vector<std::u16string> listed{u"/dev/ttyUSB0", u"/dev/ttyUSB1"};
    const struct {
        std::vector<std::u16string> listed;
        std::u16string saved, port;
    } cases[] = {
        {listed, u"/dev/ttyUSB1", u"/dev/ttyUSB1"},
        {listed, pty.path(), pty.path()},
        {{}, pty.path(), pty.path()},
        {listed, u"/dev/gone", u"/dev/ttyUSB0"},
        {{}, u"/dev/gone", u""},
        {{}, u"", u""},
    };
    for (const auto& c : cases) {
        ctx.settings.user.comPort = c.saved;
        writeSetupText(ctx, "comPort", c.saved);
        UpdateWindow window = makeWindow(c.listed);
        window.load();
        // Copying code units one by one is enough for these ASCII paths; the label names the
        // failing case.
        const std::string label(c.saved.begin(), c.saved.end());
        EXPECT_EQ(ctx.settings.user.comPort, c.port) << label;
        EXPECT_EQ(readSetupText(ctx, "comPort"), c.port) << label;
    }
}

TEST_F(UpdateWindowTest, TreeKeysDetailsAndTheAddressBox)
{
    UpdateWindow window = makeWindow({u"/dev/ttyUSB0"});
    update.set = test::setOf({{u"a.bin", 20, 0x08020000}, {u"b.bin", 40, 0x08030000, 100}});
    // An offset of -1 appears in the root text as six hex digits, FFFFFF.
    update.set.head.addrOffset = -1;
    window.load();
    const auto& tree = window.tree();
    ASSERT_EQ(tree.size(), 3u);
    EXPECT_EQ(tree[0].text, u"New.spi--FFFFFF");
    // The tree is the root plus one node per block, keyed "N" and a two-digit index.
    EXPECT_EQ(tree[2].key, u"N01");
    EXPECT_EQ(tree[2].text, u"b.bin--08030000");
    // As these cases show, a key needs at least two characters after "N", all digits: "N010" reads
    // as 10, "N0" is too short and "N0x" has a non-digit.
    EXPECT_EQ(UpdateWindow::blockIndexOfKey(u"N010"), 10);
    EXPECT_EQ(UpdateWindow::blockIndexOfKey(u"N0"), -1);
    EXPECT_EQ(UpdateWindow::blockIndexOfKey(u"N0x"), -1);

    window.selectNode(u"N01");
    const UpdateBlockInfo info = window.blockInfo();
    EXPECT_EQ(info.startAddr, u"08030000");
    // A length of 40 bytes is shown as six hex digits, 000028.
    EXPECT_EQ(info.length, u"000028");
    EXPECT_EQ(info.dump.substr(0, 9), u" 64 65 66");
    // Two dump lines, each of 48 characters (16 bytes at three characters each) plus a
    // two-character line end.
    EXPECT_EQ(info.dump.size(), 2 * (48u + 2));

    // The dump of a short block stops where the data ends.
    window.selectNode(u"N00");
    // With the data offset at 50, only 10 bytes are left to dump; the offset is restored
    // afterwards so later steps see the original block.
    update.set.blocks[0].dataOffset = 50;
    EXPECT_EQ(window.blockInfo().dump.size(), 10 * 3u);
    update.set.blocks[0].dataOffset = 0;

    // Hex letters come back upper-cased, backspace passes through, and any other key is refused.
    EXPECT_EQ(UpdateWindow::addressKey(u'a'), u'A');
    EXPECT_EQ(UpdateWindow::addressKey(u'G'), std::nullopt);
    EXPECT_EQ(UpdateWindow::addressKey(u'-'), std::nullopt);
    EXPECT_EQ(UpdateWindow::addressKey(u'\b'), u'\b');
    // 80000000h does not fit a positive int32, so it is stored as INT32_MIN, and the tree label
    // follows the edit.
    window.editStartAddress(u"80000000");
    EXPECT_EQ(update.set.blocks[0].startAddr, INT32_MIN);
    EXPECT_EQ(window.tree()[1].text, u"a.bin--80000000");
}

TEST_F(UpdateWindowTest, WriteChecksDataAndPlacementBeforeHandingOver)
{
    UpdateWindow window = makeWindow({u"/dev/ttyUSB0"});
    window.load();
    // With an empty set, write only shows a message and never calls the callback.
    window.writeSet();
    EXPECT_EQ(test::shownTexts(ui), (std::vector<std::u16string>{text(31347)}));
    EXPECT_TRUE(requests.empty());

    update.set = test::setOf({{u"a.bin", 20, 0x08020000}});
    window.refresh();
    window.editStartAddress(u"08020010");
    ui.messages.clear();
    window.writeSet();
    EXPECT_EQ(test::shownTexts(ui), (std::vector<std::u16string>{text(31343)}));
    EXPECT_TRUE(requests.empty());

    window.editStartAddress(u"08020020");
    // Speed index 3 becomes a baud rate of 921600 in the request.
    window.chooseSpeed(3);
    window.setDuplex(false);
    // A typed port is used as given and saved to the setup file once the write goes ahead.
    window.choosePort(u"/dev/serial/by-id/usb-radio-if00-port0");  // typed in, not listed
    window.writeSet();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(writtenStarts[0], 0x08020020);
    EXPECT_EQ(requests[0].baudRate, 921600);
    EXPECT_FALSE(requests[0].duplex);
    EXPECT_EQ(requests[0].portPath, u"/dev/serial/by-id/usb-radio-if00-port0");
    EXPECT_EQ(readSetupText(ctx, "comPort"), u"/dev/serial/by-id/usb-radio-if00-port0");
}

TEST_F(UpdateWindowTest, OpenAddSaveAndExport)
{
    UpdateWindow window = makeWindow({});
    window.load();
    const UpdateSet sample = test::setOf({{u"a.bin", 40, 0x08020000}});
    ASSERT_EQ(saveUpdateSet(sample, dir / "s.spi"), UpdateSaveFailure::None);
    ui.files = {dir / "s.spi"};
    window.openSet();
    EXPECT_EQ(test::shownTexts(ui), (std::vector<std::u16string>{text(31330)}));
    EXPECT_EQ(window.fileLabel(), (dir / "s.spi").u16string());

    // An empty file to add; then a real one.
    test::writeBytes(dir / "empty.bin", {});
    test::writeBytes(dir / "b.bin", test::counting(8));
    ui.files = {dir / "empty.bin", dir / "b.bin"};
    ui.messages.clear();
    // The empty file is refused with one message; the second call adds b.bin without showing
    // anything.
    window.addBlock();
    window.addBlock();
    EXPECT_EQ(test::shownTexts(ui), (std::vector<std::u16string>{text(31341)}));
    ASSERT_EQ(update.set.head.blockCount, 2);
    // The new block sits at 08020000h like the first: the export refuses.
    ui.files = {dir / "out.bin"};
    ui.messages.clear();
    window.exportBin();
    EXPECT_EQ(test::shownTexts(ui), (std::vector<std::u16string>{text(31343)}));
    window.selectNode(u"N01");
    window.editStartAddress(u"08020040");
    ui.messages.clear();
    window.exportBin();
    EXPECT_EQ(test::shownTexts(ui), (std::vector<std::u16string>{text(31345)}));
    // The file spans from 08020000h to the end of b.bin: 40h bytes up to the second block plus its
    // 8 bytes, 48h in all.
    EXPECT_EQ(fs::file_size(dir / "out.bin"), 0x48u);

    // A cancelled save dialog writes nothing; a chosen name takes the set.
    ui.files = {std::nullopt, dir / "t.spi"};
    window.saveSet();
    EXPECT_FALSE(fs::exists(dir / "t.spi"));
    window.saveSet();
    const UpdateLoad back = loadUpdateSet(dir / "t.spi");
    EXPECT_TRUE(test::sameSet(back.set, update.set));
}

} // namespace
} // namespace qm
