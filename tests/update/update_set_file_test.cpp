/*
 * Checks how an update set is stored and read back as three files beside one another: a header, an
 * index of fixed-size block records, and the data. The tests compare file sizes and field offsets
 * with bytes written by hand, and load the shorter header layouts. They cover enciphered data,
 * damaged files that must be refused while the working set is kept, a save that fails part way,
 * and seeded random mutations. The fixture writes the raw files under one header path and reads
 * them back through loadUpdateSet or readSpiFile.
 */
#include "update/update_set_file.h"

#include "program/language.h"
#include "program/program_context.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"
#include "update/update_cipher.h"
#include "update_fixtures.h"

#include <gtest/gtest.h>

#include <random>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::headBytes;
using test::indexBytes;
using test::writeBytes;

// Each test gets its own program folder, so files from one test never reach another.
class UpdateSetFileTest : public ::testing::Test {
protected:
    // The files of a set as given, under "set.spi".
    fs::path writeRaw(const std::vector<std::uint8_t>& head, const std::vector<std::uint8_t>& index,
                      const std::vector<std::uint8_t>& data)
    {
        // All three files are written even when empty, so each test starts from exactly the bytes
        // given.
        writeBytes(header, head);
        writeBytes(dir / "set.CDI", index);
        writeBytes(dir / "set.CDD", data);
        return header;
    }
    fs::path write(const UpdateSet& set) { return writeRaw(headBytes(set.head), indexBytes(set.blocks), set.data); }

    std::u16string text(int key) const { return getLangText(ctx, LangKey::fromTag(key)); }

    test::ProgramFolder dir;
    fs::path header = dir / "set.spi";
    ProgramContext ctx{dir.path(), dir.config()};
    UpdateState update;
    test::ScriptedUi ui;
    // Two blocks of 40 and 70 bytes, the second counting from 50, so the data is 110 bytes long.
    UpdateSet sample = test::setOf({{u"boot.bin", 40, 0x08020000}, {u"font.bin", 70, 0x08030000, 50}});
};

TEST_F(UpdateSetFileTest, SavedSetLoadsBackWithItsThreeFiles)
{
    sample.head.addrOffset = 0x1000;
    ASSERT_EQ(saveUpdateSet(sample, header), UpdateSaveFailure::None);
    // The header is 51 bytes, the index holds two 278-byte records (556 bytes), and the data is 40
    // + 70 = 110 bytes.
    EXPECT_EQ(fs::file_size(header), 51u);
    EXPECT_EQ(fs::file_size(dir / "set.CDI"), 2 * 278u);
    EXPECT_EQ(fs::file_size(dir / "set.CDD"), 110u);
    const UpdateLoad load = loadUpdateSet(header);
    ASSERT_EQ(load.failure, UpdateLoadFailure::None);
    EXPECT_EQ(load.layout, UpdateLayout::V200);
    EXPECT_TRUE(test::sameSet(load.set, sample));
    // The other paths come from the header path by changing the extension, and a mixed-case
    // extension such as ".Spi" still gives "x.CDD".
    EXPECT_EQ(updateSetPaths(dir / "x.Spi").data, dir / "x.CDD");
}

// Bytes put at their offsets, as given: the files of a set come from the
// tools that build firmware, so the layout is checked against bytes written
// by hand, not against the program's own writer.
void put(std::vector<std::uint8_t>& bytes, std::size_t at, std::initializer_list<std::uint8_t> field)
{
    std::copy(field.begin(), field.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}
void putText(std::vector<std::uint8_t>& bytes, std::size_t at, std::string_view text)
{
    std::copy(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}
// Returns all N bytes, padding included, unlike trimmedBytes.
template <std::size_t N>
std::string textOf(const ByteText<N>& field)
{
    return {field.begin(), field.end()};
}

TEST_F(UpdateSetFileTest, HandWrittenFilesLoadFieldByField)
{
    // The header is filled with spaces first, so any text field shorter than its width ends in
    // spaces. The model text reads back as 16 bytes and the version text as 8. The fields run
    // 4+2+4+4+8+4+16+8+1 = 51 bytes, and the numbers are little-endian, so 56 34 12 00 reads as
    // 0x123456.
    std::vector<std::uint8_t> head(51, ' ');
    put(head, 0, {32, 0, 0, 0});                // HeadMark
    put(head, 4, {1, 0});                       // BlockCount
    put(head, 6, {6, 0, 0, 0});                 // DataLen
    put(head, 10, {0x56, 0x34, 0x12, 0});       // AddrOffset
    putText(head, 14, "MODEL-CD");              // ModelCode
    putText(head, 22, "KEY7");                  // KeyCode
    putText(head, 26, "QM73-B");                // ModelText
    putText(head, 42, "V1.02");                 // VersionText
    put(head, 50, {0});                         // Encrypted

    // One index record is a 256-byte name, then start, length and offset (4 bytes each), kind (2),
    // no-encrypt flag (4) and reserve (4), for 278 bytes.
    std::vector<std::uint8_t> index(278, ' ');
    // The name ends in a NUL followed by spaces, and trimmedBytes gives back just "boot.bin".
    putText(index, 0, std::string_view("boot.bin\0", 9));  // BlockName
    put(index, 256, {0x00, 0x00, 0x02, 0x08});  // StartAddr
    put(index, 260, {4, 0, 0, 0});              // BlockLen
    put(index, 264, {2, 0, 0, 0});              // DataOffset
    put(index, 268, {1, 0});                    // BlockKind
    put(index, 270, {0, 0, 0, 0});              // NoEncrypt
    put(index, 274, {0x04, 0x03, 0x02, 0x01});  // Reserve

    // The block reads 4 bytes from offset 2, which fits inside the 6 data bytes.
    writeRaw(head, index, {10, 11, 12, 13, 14, 15});
    const UpdateLoad load = loadUpdateSet(header);
    ASSERT_EQ(load.failure, UpdateLoadFailure::None);
    const UpdateHead& h = load.set.head;
    EXPECT_EQ(h.headMark, 32);
    EXPECT_EQ(h.blockCount, 1);
    EXPECT_EQ(h.dataLen, 6);
    EXPECT_EQ(h.addrOffset, 0x123456);
    EXPECT_EQ(textOf(h.modelCode), "MODEL-CD");
    EXPECT_EQ(textOf(h.keyCode), "KEY7");
    EXPECT_EQ(textOf(h.modelText), "QM73-B          ");
    EXPECT_EQ(textOf(h.versionText), "V1.02   ");
    EXPECT_EQ(h.encrypted, 0);

    ASSERT_EQ(load.set.blocks.size(), 1u);
    const UpdateBlock& b = load.set.blocks[0];
    EXPECT_EQ(trimmedBytes(b.blockName), "boot.bin");
    EXPECT_EQ(b.startAddr, 0x08020000);
    EXPECT_EQ(b.blockLen, 4);
    EXPECT_EQ(b.dataOffset, 2);
    EXPECT_EQ(b.blockKind, 1);
    EXPECT_EQ(b.noEncrypt, 0);
    EXPECT_EQ(b.reserve, 0x01020304);
    EXPECT_EQ(load.set.data, (std::vector<std::uint8_t>{10, 11, 12, 13, 14, 15}));
}

TEST_F(UpdateSetFileTest, ShortHeadersLoadAsTheirLayouts)
{
    // 14 bytes: V100, texts blank, not enciphered; saved as 51 bytes.
    writeRaw(headBytes(sample.head, 14), indexBytes(sample.blocks), sample.data);
    UpdateLoad v100 = loadUpdateSet(header);
    ASSERT_EQ(v100.failure, UpdateLoadFailure::None);
    EXPECT_EQ(v100.layout, UpdateLayout::V100);
    EXPECT_EQ(trimmedBytes(v100.set.head.modelCode), "");
    EXPECT_EQ(v100.set.head.modelText[0], ' ');
    EXPECT_EQ(v100.set.head.encrypted, 0);
    EXPECT_EQ(v100.set.data, sample.data);
    ASSERT_EQ(saveUpdateSet(v100.set, header), UpdateSaveFailure::None);
    EXPECT_EQ(fs::file_size(header), 51u);

    // 50 bytes: V200 without the flag.
    sample.head.encrypted = 1;
    writeRaw(headBytes(sample.head, 50), indexBytes(sample.blocks), sample.data);
    const UpdateLoad v200 = loadUpdateSet(header);
    ASSERT_EQ(v200.failure, UpdateLoadFailure::None);
    EXPECT_EQ(v200.layout, UpdateLayout::V200);
    EXPECT_EQ(v200.set.head.encrypted, 0);
    EXPECT_EQ(v200.set.data, sample.data);
}

TEST_F(UpdateSetFileTest, ExtraDataIsIgnoredAndEmptyPartsNeedNoFiles)
{
    // Data past the header's data length is dropped on load.
    auto longer = sample.data;
    longer.insert(longer.end(), 7, std::uint8_t{0xAA});
    writeRaw(headBytes(sample.head), indexBytes(sample.blocks), longer);
    const UpdateLoad load = loadUpdateSet(header);
    ASSERT_EQ(load.failure, UpdateLoadFailure::None);
    EXPECT_EQ(load.set.data, sample.data);

    // A set with no blocks and no data loads without an index or data file, and saving it creates
    // neither.
    UpdateSet empty = test::setOf({});
    fs::remove(dir / "set.CDI");
    fs::remove(dir / "set.CDD");
    writeBytes(header, headBytes(empty.head));
    EXPECT_EQ(loadUpdateSet(header).failure, UpdateLoadFailure::None);
    ASSERT_EQ(saveUpdateSet(empty, header), UpdateSaveFailure::None);
    EXPECT_FALSE(fs::exists(dir / "set.CDI"));
    EXPECT_FALSE(fs::exists(dir / "set.CDD"));
}

TEST_F(UpdateSetFileTest, EncipheredDataIsReadPlainAndSavedPlainWithFlagZero)
{
    sample.head.encrypted = 1;
    std::vector<std::uint8_t> coded(sample.data.size());
    // The data file holds the enciphered bytes, using the key derived from the same head.
    applyUpdateCipher(sample.data, coded, updateKey(sample.head));
    writeRaw(headBytes(sample.head), indexBytes(sample.blocks), coded);
    const UpdateLoad load = loadUpdateSet(header);
    ASSERT_EQ(load.failure, UpdateLoadFailure::None);
    EXPECT_EQ(load.set.data, sample.data);
    EXPECT_EQ(load.set.head.encrypted, 1);

    // The set in memory still carries flag 1, yet the save writes plain data and flag 0, so
    // loading again needs no deciphering.
    ASSERT_EQ(saveUpdateSet(load.set, header), UpdateSaveFailure::None);
    const UpdateLoad again = loadUpdateSet(header);
    EXPECT_EQ(again.set.head.encrypted, 0);
    EXPECT_EQ(again.set.data, sample.data);

    // Flag set but no model code: the data is plain.
    UpdateSet blank = sample;
    // The file written here holds plain data while the flag stays 1, and it loads unchanged
    // because no model code is given.
    setByteText(blank.head.modelCode, "");
    write(blank);
    EXPECT_EQ(loadUpdateSet(header).set.data, sample.data);
}

TEST_F(UpdateSetFileTest, DamagedSetsAreRefusedWithTheirMessageAndTheWorkingSetKept)
{
    struct Case {
        const char* name;
        std::function<void(UpdateSet&, std::vector<std::uint8_t>& head, std::vector<std::uint8_t>& index,
                           std::vector<std::uint8_t>& data)>
            damage;
        UpdateLoadFailure failure;
        std::vector<std::u16string> messages;
    };
    const std::u16string cdd = (dir / "set.CDD").u16string();
    const std::u16string spi = header.u16string();
    // Each damage is applied to fresh copies of the sample's bytes. A changed set field is written
    // back through headBytes or indexBytes. Some failures show their message with the file path
    // between CRLF-separated lines, others a single message, and a wrong head mark shows none. A
    // 71-byte length on the second block, one more than its 70 bytes, makes it run past the data.
    const Case cases[] = {
        {"52-byte header", [](auto&, auto& h, auto&, auto&) { h.push_back(0); }, UpdateLoadFailure::HeaderLength,
         {text(31332) + u"\r\n" + spi + u"\r\n" + text(31333)}},
        {"head mark 31", [](auto& s, auto& h, auto&, auto&) { s.head.headMark = 31; h = headBytes(s.head); },
         UpdateLoadFailure::HeadMark, {}},
        {"index short of a record", [](auto&, auto&, auto& i, auto&) { i.pop_back(); },
         UpdateLoadFailure::IndexRead, {text(31335)}},
        {"data short", [](auto&, auto&, auto&, auto& d) { d.pop_back(); }, UpdateLoadFailure::DataShort,
         {text(31334) + u"\r\n" + cdd + u"\r\n" + text(31333)}},
        {"negative block count", [](auto& s, auto& h, auto&, auto&) { s.head.blockCount = -1; h = headBytes(s.head); },
         UpdateLoadFailure::IndexRead, {text(31335)}},
        {"data length past 128 MiB",
         [](auto& s, auto& h, auto&, auto&) { s.head.dataLen = 0x7FFFFFFF; h = headBytes(s.head); },
         UpdateLoadFailure::DataShort, {text(31334) + u"\r\n" + cdd + u"\r\n" + text(31333)}},
        {"block beyond the data",
         [](auto& s, auto&, auto& i, auto&) { s.blocks[1].blockLen = 71; i = indexBytes(s.blocks); },
         UpdateLoadFailure::IndexRead, {text(31335)}},
        {"negative offset",
         [](auto& s, auto&, auto& i, auto&) { s.blocks[1].dataOffset = -1; i = indexBytes(s.blocks); },
         UpdateLoadFailure::IndexRead, {text(31335)}},
    };
    const UpdateSet working = test::setOf({{u"kept.bin", 5, 0}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateSet set = sample;
        auto head = headBytes(set.head);
        auto index = indexBytes(set.blocks);
        auto data = set.data;
        c.damage(set, head, index, data);
        writeRaw(head, index, data);
        EXPECT_EQ(loadUpdateSet(header).failure, c.failure);

        // A working set is put in place before each load, so the test can show that a refused load
        // leaves it untouched.
        update.set = working;
        update.fileName = header.u16string();
        ui.messages.clear();
        EXPECT_FALSE(readSpiFile(ctx, update, ui));
        std::vector<std::u16string> shown;
        for (const auto& m : ui.messages)
            shown.push_back(m.text);
        EXPECT_EQ(shown, c.messages);
        EXPECT_TRUE(test::sameSet(update.set, working));
    }

    // A missing header gives a single message of its own.
    fs::remove(header);
    ui.messages.clear();
    EXPECT_FALSE(readSpiFile(ctx, update, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, text(31337));
}

TEST_F(UpdateSetFileTest, ALoadTakesTheSetItsLayoutAndTheFileFlag)
{
    writeRaw(headBytes(sample.head, 14), indexBytes(sample.blocks), sample.data);
    update.fileName = header.u16string();
    // Loading a 14-byte header through readSpiFile sets the state's layout to V100 and clears
    // noFileName.
    ASSERT_TRUE(readSpiFile(ctx, update, ui));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(update.layout, UpdateLayout::V100);
    EXPECT_FALSE(update.noFileName);
    EXPECT_EQ(update.set.data, sample.data);
}

TEST_F(UpdateSetFileTest, ASaveFailingPartWayLeavesTheOldFiles)
{
    write(sample);
    const auto before = test::folderContents(dir.path());
    // A folder stands where the new data file would be written.
    fs::create_directory(dir / "set.CDD.saving");
    update.set = sample;
    update.set.head.addrOffset = 0x40;
    update.fileName = header.u16string();
    EXPECT_FALSE(saveWorkingUpdateSet(ctx, update, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, text(31340));
    // Header and index as they were, nothing left beside them.
    EXPECT_EQ(test::folderContents(dir.path()), before);
}

// Seeded mutations of a valid set: every one loads a consistent set or is
// refused, and a refusal leaves the working set as it was.
TEST_F(UpdateSetFileTest, MutatedSetsLoadConsistentOrAreRefused)
{
    // A fixed seed makes the 400 rounds the same on every run.
    std::mt19937 random(29);
    const auto head0 = headBytes(sample.head);
    const auto index0 = indexBytes(sample.blocks);
    const UpdateSet working = test::setOf({{u"kept.bin", 5, 0}});
    update.fileName = header.u16string();
    for (int round = 0; round < 400; ++round) {
        auto head = head0;
        auto index = index0;
        auto data = sample.data;
        std::vector<std::uint8_t>* files[] = {&head, &index, &data};
        // Each round changes one file in one of three ways. It may cut the file at a random point,
        // anywhere from empty to unchanged. It may overwrite up to four random bytes. Or it may
        // store an extreme 32-bit value, little-endian, in the header or index.
        auto& file = *files[random() % 3];
        switch (random() % 3) {
        case 0:
            file.erase(file.begin() + static_cast<std::ptrdiff_t>(random() % (file.size() + 1)), file.end());
            break;
        case 1:
            for (int n = 0; n < 4 && !file.empty(); ++n)
                file[random() % file.size()] = static_cast<std::uint8_t>(random());
            break;
        default: {
            // Extreme counts, lengths and offsets.
            const std::int32_t extremes[] = {-1, 0, 1, 0x7FFF, 0x7FFFFFFF, INT32_MIN, 278, 110};
            std::vector<std::uint8_t>& target = random() % 2 ? head : index;
            // Capping the start at size - 3 keeps most of the 4-byte value inside the file; the
            // loop below drops any byte that would fall past the end.
            const std::size_t at = random() % std::max<std::size_t>(target.size() - 3, 1);
            const std::int32_t v = extremes[random() % std::size(extremes)];
            for (std::size_t i = 0; i < 4 && at + i < target.size(); ++i)
                target[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
        }
        }
        writeRaw(head, index, data);
        update.set = working;
        // A load that succeeds must give a consistent set, and a refused one must leave the
        // working set as it was.
        if (readSpiFile(ctx, update, ui))
            EXPECT_TRUE(isConsistent(update.set)) << round;
        else
            EXPECT_TRUE(test::sameSet(update.set, working)) << round;
    }
}

} // namespace
} // namespace qm
