/*
 * Tests PictureWindow's logic without widgets. FakeLink plays the link, and ScriptedUi supplies
 * answers and chosen files and records each message shown. The fixture builds the window over a
 * program folder, a PictureState and a converter that accepts only .bmp names; the changed
 * callback counts notifications. Tests cover slot-dependent texts, loading and saving raw picture
 * data, converting image files, read and write transfers that commit only on success, and commands
 * that are ignored while a transfer runs.
 */
#include "pictures/picture_window.h"

#include "platform/file_io.h"
#include "program/language.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace qm {
namespace {

// The link as the window sees it: records what it was asked, and runs the
// blocks of a transfer when told.
struct FakeLink : PictureLink {
    // The mode is recorded even when opening fails. In that case the transfer is not kept, so
    // blocks stays null.
    bool startPicture(TransferMode mode, PictureBlocks& transfer) override
    {
        started.push_back(mode);
        if (!opens)
            return false;
        blocks = &transfer;
        return true;
    }
    // Counts the call and ends any held transfer as failed.
    void cancel() override
    {
        ++cancels;
        end(false);
    }

    void end(bool ok)
    {
        // blocks is cleared before end is called, so a second end or cancel finds nothing and each
        // transfer ends once.
        PictureBlocks* b = std::exchange(blocks, nullptr);
        if (b)
            b->end(ok);
    }

    // Answers every read request with the bytes of picture at its offset.
    void readAll(const PicData& picture, std::uint32_t base)
    {
        // Needs a started transfer. The picture offset is the frame's address minus base: with
        // base 0x02B80000, address 0x02B80010 answers with picture bytes 16 to 31. base must be
        // the slot's own base.
        while (const auto block = blocks->nextBlock()) {
            const std::uint32_t address = readBigEndian32(block->frame().subspan(unit_frame::Address, 4));
            const auto reply = unitFrame(address, std::span<const std::uint8_t, UnitSize>(
                                                      picture.data() + (address - base), UnitSize));
            blocks->blockDone(reply, 0);
        }
    }

    // Whether startPicture succeeds.
    bool opens = true;
    std::vector<TransferMode> started;
    PictureBlocks* blocks = nullptr;
    int cancels = 0;
};

class PictureWindowTest : public ::testing::Test {
protected:
    PictureWindowTest()
    {
        window.changed = [this] { ++changes; };
    }

    // Looks up the current language's text by its numeric tag.
    std::u16string text(int key) const { return getLangText(ctx, LangKey::fromTag(key)); }

    // Writes size copies of fill to dir/name and returns the path.
    std::filesystem::path fileOf(std::string_view name, std::size_t size, std::uint8_t fill)
    {
        const std::filesystem::path path = dir / name;
        const std::vector<char> bytes(size, static_cast<char>(fill));
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    static PicData filled(std::uint8_t value)
    {
        PicData data;
        data.fill(value);
        return data;
    }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    PictureState pictures;
    test::ScriptedUi ui;
    FakeLink link;
    // The converter of the tests: a picture of one grey for any file
    // named *.bmp, nothing for the rest.
    int converted = 0;
    // The converter counts each call and refuses by extension alone. The .bmp files the tests name
    // need not exist, since the file is never opened.
    PictureWindow window{ctx, pictures, ui, link, [this](const std::filesystem::path& path, Picture& out) {
                             ++converted;
                             if (path.extension() != ".bmp")
                                 return false;
                             const std::uint8_t grey[3] = {128, 128, 128};
                             return pictureToPicData({grey, 1, 1, 3}, out);
                         }};
    int changes = 0;
};

// Slot 2 has its own caption but shares slot 1's questions and texts.
TEST_F(PictureWindowTest, TextsFollowTheSlot)
{
    struct Case {
        PicSlot slot;
        int caption, readQuestion, writeQuestion, noPicture;
    };
    for (const Case& c : {Case{PicSlot::BootImage, 30500, 30513, 30514, 30515},
                          Case{PicSlot::Standby1, 30506, 30523, 30524, 30525},
                          Case{PicSlot::Standby2, 30507, 30523, 30524, 30525}}) {
        SCOPED_TRACE(static_cast<int>(c.slot));
        // The state is reset for each case, since the previous case set picLoaded.
        pictures = {};
        pictures.picSlot = c.slot;
        ui.messages.clear();
        EXPECT_EQ(window.caption(), text(c.caption));
        // The button texts are tags 30501 onwards for every slot.
        for (int i = 0; i < PictureWindow::ButtonCount; ++i)
            EXPECT_EQ(window.buttonText(i), text(30501 + i));

        // This step and the next two leave three messages in order: no picture for the write, the
        // read question declined with Cancel, then the write question declined once picLoaded is
        // set.
        window.write();  // no picture yet
        ui.answers = {Answer::Cancel};
        window.read();
        pictures.picLoaded = true;
        ui.answers = {Answer::Cancel};
        window.write();
        ASSERT_EQ(ui.messages.size(), 3u);
        EXPECT_EQ(ui.messages[0].text, text(c.noPicture));
        EXPECT_EQ(ui.messages[1].text, text(c.readQuestion));
        EXPECT_EQ(ui.messages[1].buttons, Buttons::OkCancel);
        EXPECT_EQ(ui.messages[1].icon, Icon::Question);
        EXPECT_EQ(ui.messages[2].text, text(c.writeQuestion));
        EXPECT_TRUE(link.started.empty()) << "nothing starts without a picture or a yes";
    }
}

TEST_F(PictureWindowTest, OpenBinTakesTheFirst40960BytesOrNothing)
{
    const std::filesystem::path missing = dir / "missing.bin";
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> chosen;
        bool taken;
    };
    // Files shorter than PicDataSize, a missing path and a folder are refused with text 99113; a
    // cancelled dialog shows nothing. A file of PicDataSize bytes or more is taken.
    const Case cases[] = {
        {"cancelled", std::nullopt, false},
        {"100 bytes", fileOf("short.bin", 100, 0x11), false},
        {"one byte short", fileOf("almost.bin", PicDataSize - 1, 0x22), false},
        {"missing", missing, false},
        {"a folder", dir.path(), false},
        {"exactly a picture", fileOf("exact.bin", PicDataSize, 0x33), true},
        {"50,000 bytes", fileOf("long.bin", 50000, 0x44), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pictures = {};
        pictures.picData = filled(0x77);
        // This copy is what a refused file must leave untouched.
        const PictureState before = pictures;
        ui.messages.clear();
        ui.files = {c.chosen};
        window.openBin();
        if (!c.taken) {
            EXPECT_EQ(pictures.picData, before.picData);
            EXPECT_FALSE(pictures.picLoaded);
            // A cancelled dialog shows no message; any other refusal shows one.
            ASSERT_EQ(ui.messages.size(), c.chosen ? 1u : 0u);
            if (c.chosen) {
                EXPECT_EQ(ui.messages[0].text, text(99113));
            }
            continue;
        }
        // The case names tell the two accepted files apart by their fill.
        const std::uint8_t fill = c.chosen->filename() == "exact.bin" ? 0x33 : 0x44;
        EXPECT_EQ(pictures.picData, filled(fill));
        EXPECT_TRUE(pictures.picLoaded);
        PicPreview preview;
        // The preview worked out from the same data must equal the one the window stored.
        picDataToPreview(filled(fill), preview);
        EXPECT_EQ(pictures.preview, preview);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, text(30517));
    }
}

TEST_F(PictureWindowTest, SaveBinWritesThePictureDataWhole)
{
    // Before any picture: 40,960 zero bytes.
    const std::filesystem::path path = dir / "boot.bin";
    ui.files = {path};
    window.saveBin();
    // Before any picture, picData is all zeros, and the whole of it is written.
    EXPECT_EQ(readFileBytes(path, PicDataSize), std::vector<std::uint8_t>(PicDataSize, 0));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, text(30518));

    pictures.picData = filled(0x5A);
    ui.files = {path};
    window.saveBin();
    EXPECT_EQ(readFileBytes(path, PicDataSize), std::vector<std::uint8_t>(PicDataSize, 0x5A));

    ui.messages.clear();
    // Saving into a folder that does not exist fails with text 99113.
    ui.files = {dir / "no folder" / "boot.bin"};
    window.saveBin();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, text(99113));
}

TEST_F(PictureWindowTest, OpenPictureCommitsOnlyWhatConverted)
{
    pictures.picData = filled(0x77);
    // notes.txt is refused by the converter, so nothing is committed and no preview appears.
    ui.files = {dir / "notes.txt"};
    window.openPicture();
    EXPECT_EQ(pictures.picData, filled(0x77));
    EXPECT_FALSE(pictures.picLoaded);
    EXPECT_EQ(window.preview(), nullptr);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, text(99113));

    ui.messages.clear();
    ui.files = {dir / "grey.bmp"};
    window.openPicture();
    ASSERT_NE(window.preview(), nullptr);
    EXPECT_EQ((*window.preview())[0], 128);
    // Picture data holds each packed pixel high byte first.
    EXPECT_EQ(pictures.picData[0], packPixel(128, 128, 128) >> 8);
    EXPECT_TRUE(pictures.picLoaded);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, text(30516));

    // The window opened again shows the picture again.
    PictureWindow again(ctx, pictures, ui, link, {});
    ASSERT_NE(again.preview(), nullptr);
    EXPECT_EQ(*again.preview(), pictures.preview);
}

TEST_F(PictureWindowTest, ReadMakesThePictureTheProgramsOnlyOnSuccess)
{
    pictures.picSlot = PicSlot::Standby2;
    pictures.picData = filled(0x77);
    const PicData radio = filled(0xA5);

    // A failed read changes nothing and re-enables the buttons.
    ui.answers = {Answer::Ok};
    window.read();
    ASSERT_EQ(link.started, std::vector<TransferMode>{TransferMode::PictureRead});
    EXPECT_TRUE(window.busy());
    EXPECT_TRUE(window.progressVisible());
    // One block is pulled before the failure, so the failed transfer was under way.
    link.blocks->nextBlock();
    link.end(false);
    EXPECT_FALSE(window.busy());
    EXPECT_FALSE(window.progressVisible());
    EXPECT_EQ(pictures.picData, filled(0x77));
    EXPECT_FALSE(pictures.picLoaded);

    // The bar is shown again at the next start, from 0.
    ui.answers = {Answer::Ok};
    window.read();
    EXPECT_TRUE(window.progressVisible());
    EXPECT_EQ(window.progressValue(), 0);
    // 0x02B80000 is Standby2's base, matching the slot set above.
    link.readAll(radio, 0x02B80000);
    EXPECT_EQ(window.progressValue(), 100);
    // The replies are held until end(true).
    EXPECT_EQ(pictures.picData, filled(0x77)) << "not before the transfer ends";
    link.end(true);
    EXPECT_EQ(pictures.picData, radio);
    EXPECT_TRUE(pictures.picLoaded);
    ASSERT_NE(window.preview(), nullptr);
    PicPreview preview;
    picDataToPreview(radio, preview);
    EXPECT_EQ(*window.preview(), preview);

    // After a read a write is allowed.
    ui.answers = {Answer::Ok};
    // The write is asked for and started because the successful read set picLoaded.
    window.write();
    EXPECT_EQ(link.started.back(), TransferMode::PictureWrite);
}

TEST_F(PictureWindowTest, WhileATransferRunsTheCommandsWait)
{
    pictures.picLoaded = true;
    ui.answers = {Answer::Ok};
    window.write();
    ASSERT_TRUE(window.busy());
    const std::size_t shown = ui.messages.size();
    ui.files = {dir / "grey.bmp"};
    window.openPicture();
    window.openBin();
    window.saveBin();
    window.read();
    window.write();
    // No message was shown, the converter was not called and no second transfer was started.
    EXPECT_EQ(ui.messages.size(), shown);
    EXPECT_EQ(converted, 0);
    EXPECT_EQ(link.started.size(), 1u);

    // Closing the window ends the transfer as failed.
    window.cancelTransfer();
    EXPECT_EQ(link.cancels, 1);
    EXPECT_FALSE(window.busy());
    // The window has let go of the transfer, so a second close does not reach the link.
    window.cancelTransfer();
    EXPECT_EQ(link.cancels, 1) << "nothing runs any more";
}

TEST_F(PictureWindowTest, PortThatDoesNotOpenStartsNothing)
{
    link.opens = false;
    ui.answers = {Answer::Ok};
    window.read();
    EXPECT_EQ(link.started.size(), 1u);
    // A link that does not open leaves the window idle and holds no transfer.
    EXPECT_FALSE(window.busy());
    EXPECT_EQ(link.blocks, nullptr);
}

} // namespace
} // namespace qm
