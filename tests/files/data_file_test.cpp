// The data file container: save and open, the checks of the container and
// their messages, quiet loads, and saves that fail. A file that is refused
// leaves both data sets and the current file name as they were.

#include "codeplug/member_repair.h"
#include "files/body_writer.h"
#include "files/change_detection.h"
#include "files/data_file.h"
#include "import/other_model_bodies.h"
#include "platform/file_io.h"
#include "platform/shared_pages.h"
#include "platform/utf8.h"
#include "program/language.h"
#include "program/loaded_values.h"
#include "program/new_code_plug.h"
#include "support/code_plugs.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Tests for the data file container, whose layout the helpers here build and edit: a 5-byte
// version tag, the body length as a little-endian 32-bit number at bytes 5 to 8, the body, and the
// tag again as a 5-byte trailer, so a file is 14 bytes longer than its body. The DataFile fixture
// fills the working set with random values kept as the editors keep them and names plug.rdt in a
// temporary program folder as the current file, and saved() writes it and hands back its bytes.
// Each test saves, opens or damages those bytes and checks the messages, both data sets and the
// file name. A file that cannot be read comes back from fileBytes as an empty vector.
Bytes fileBytes(const std::filesystem::path& path) { return readFileBytes(path, MaxDataFileBytes).value_or(Bytes{}); }

void writeBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    // The file is truncated first, so a shorter copy leaves no tail of an earlier, longer one.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Puts the body between the tag and its trailer. For example, tag "V1231" and a 100-byte body give
// 5 + 4 + 100 + 5 = 114 bytes, with length bytes 64 00 00 00.
Bytes container(std::string_view tag, const Bytes& body)
{
    Bytes file(tag.begin(), tag.end());
    auto length = static_cast<std::uint32_t>(body.size());
    // Lowest byte first, shifting by 0, 8, 16 and 24.
    for (int i = 0; i < 4; ++i)
        file.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
    file.insert(file.end(), body.begin(), body.end());
    file.insert(file.end(), tag.begin(), tag.end());
    return file;
}

// Writes the low 32 bits of length over bytes 5 to 8, lowest byte first. For example, -5 gives FB
// FF FF FF, which the open must refuse like any other length that does not match the file.
void setLength(Bytes& file, std::int64_t length)
{
    for (int i = 0; i < 4; ++i)
        file[5 + i] = static_cast<std::uint8_t>(length >> (8 * i));
}

class DataFile : public ::testing::Test {
protected:
    DataFile()
    {
        // Starts from the program's empty data sets, before the random values are laid over them.
        initAllData(ctx);
        DataSet& d = *ctx.working;
        test::randomizeCodePlug(d, 21, 0.05);
        // As the editors keep them: no repeated members, ring options 0 or 1,
        // no key entered.
        checkZoneScanMembers(d);
        // Keeps only the low bit, so 3 becomes 1 and 2 becomes 0.
        d.Globe.Option.MsgRing &= 1;
        d.Globe.Option.CallRing &= 1;
        for (auto& key : d.AesKeys)
            key.KeySet = 0;
        for (auto& key : d.Arc4Keys)
            key.KeySet = 0;
        for (auto& entry : d.AddressBook)  // a number of no length shows a message when read
            entry.Num = std::max<std::int16_t>(entry.Num, 1);
        // Every value in the ranges the file and the radio take, as the
        // editors and every load keep them.
        fitLoadedData(d, ctx.ansiCodePage);
        // Saves in these tests go to plug.rdt, because saveFileData writes under the current file
        // name.
        ctx.curFileName = file.u16string();
    }

    // Saves the working set to `file` and returns the file's bytes.
    Bytes saved()
    {
        EXPECT_TRUE(saveFileData(ctx, ui));
        // Clears the save's own message, so a test sees only the messages of the steps after it.
        ui.messages.clear();
        return fileBytes(file);
    }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    std::filesystem::path file = folder / "plug.rdt";
};

TEST_F(DataFile, SavedCodePlugOpensAsItWas)
{
    ASSERT_TRUE(saveFileData(ctx, ui));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Save File OK"});
    EXPECT_FALSE(ctx.noFileName);
    // After a save, the file-image set holds what the file holds, so the working set counts as
    // unchanged.
    EXPECT_FALSE(isDataModified(*ctx.working, *ctx.fileImage)) << firstDifference(*ctx.working, *ctx.fileImage);

    Bytes bytes = fileBytes(file);
    ASSERT_GT(bytes.size(), 14u);
    // The top byte is cast before its shift, so a byte of 0x80 or more is not shifted into the
    // sign bit of an int.
    std::uint32_t length = bytes[5] | bytes[6] << 8 | bytes[7] << 16 | static_cast<std::uint32_t>(bytes[8]) << 24;
    // 14 is the 5-byte tag, the 4-byte length and the 5-byte trailer.
    EXPECT_EQ(bytes.size(), length + 14u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "V1299");
    EXPECT_EQ(std::string(bytes.end() - 5, bytes.end()), "V1299");
    // A new data file is made as any other program makes a file: with the
    // rights the user's umask leaves.
    struct stat st{};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The umask can only be read by setting it, so the old mask is put back straight after.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // For example, a umask of 022 leaves 0644.
    EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);

    auto atSave = std::make_unique<DataSet>(*ctx.working);
    // These edits and noFileName must all be undone by the open, which proves that the file, not
    // the memory, supplied the values.
    ctx.working->Channels[0].Valid = !ctx.working->Channels[0].Valid;
    ctx.working->Globe.Option.Password_Char.assign(u"other");
    ctx.noFileName = true;
    ui.messages.clear();

    ASSERT_TRUE(openFileData(ctx, bodies, ui, file, false));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Load File OK"});
    EXPECT_FALSE(ctx.noFileName);
    // Compared with the copy taken at save time, not with the file-image set, which the open also
    // replaces.
    EXPECT_FALSE(isDataModified(*atSave, *ctx.working)) << firstDifference(*atSave, *ctx.working);
    EXPECT_FALSE(isDataModified(*ctx.working, *ctx.fileImage)) << firstDifference(*ctx.working, *ctx.fileImage);

    // Saving again gives the same file.
    EXPECT_EQ(saved(), bytes);
}

// A file holding values the radio cannot take (written here from values no
// editor gives) opens with them brought into range, and the open says which
// fields changed, each once, quiet or not, once the data is the user's.
// Saved again, the file opens without a word of it.
TEST_F(DataFile, OpeningNamesTheFieldsBroughtIntoRange)
{
    // Both records hold the same values out of range, yet the message names each field only once.
    for (int slot : {0, 1}) {
        ChannelData& ch = ctx.working->Channels[slot];
        ch = ctx.defaultChannel;
        ch.Valid = 1;
        ch.RX_Fre = 5000;  // the file holds it; the radio's eight digits end at 999.99999 MHz
        ch.Power = 7;      // the radio holds two bits
    }
    saved();
    // The language text for this key, followed by the section and the fields that were changed.
    const std::string fitted =
        toUtf8(getLangText(ctx, langKey(302534))) + "\r\nchannels: RX_Fre, Power";
    // The fitting message is shown even in a quiet open; only the non-quiet open adds "Load File
    // OK".
    for (bool quiet : {false, true}) {
        SCOPED_TRACE(quiet ? "quiet" : "not quiet");
        ui.messages.clear();
        ASSERT_TRUE(openFileData(ctx, bodies, ui, file, quiet));
        std::vector<std::string> shown{fitted};
        if (!quiet)
            shown.push_back("Load File OK");
        EXPECT_EQ(ui.texts(), shown);
        // 5000 is brought down to the highest frequency the radio's eight digits can show.
        EXPECT_DOUBLE_EQ(ctx.working->Channels[1].RX_Fre, 999.99999);
        // 7 does not fit in the radio's two bits and becomes 3.
        EXPECT_EQ(ctx.working->Channels[1].Power, 3);
    }

    // The fitted values are in range now, so opening them changes nothing and shows no fitting
    // message.
    saved();
    ASSERT_TRUE(openFileData(ctx, bodies, ui, file, false));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Load File OK"});
}

TEST_F(DataFile, SavingLeavesTheWorkingSetAsItWasAndSnapshotsWhatTheFileHolds)
{
    ctx.fileImage->PositionZones[2].BarItem = 7;  // the file carries the file-image set's table
    ctx.working->PositionZones[2].BarItem = 9;
    GCallData& g = ctx.working->GroupLists[0];
    g.Valid = 1;
    g.G_Name.assign(u"G");
    g.G_Count = 3;
    g.ContactID[0] = 5;
    g.ContactID[1] = -1;  // the file holds the members before it only
    g.ContactID[2] = 7;
    auto before = std::make_unique<DataSet>(*ctx.working);

    ASSERT_TRUE(saveFileData(ctx, ui));
    // The save stamps the model into the working set's head, which is why the head is copied over
    // before the comparison.
    EXPECT_EQ(ctx.working->Globe.Head.Model.text(), u"K414T");  // stamped, and otherwise as it was
    before->Globe.Head = ctx.working->Globe.Head;
    EXPECT_TRUE(test::equalDataSets(*before, *ctx.working));
    EXPECT_EQ(ctx.fileImage->PositionZones[2].BarItem, 7);
    // The file held only the member before the -1, so the snapshot of the file counts one member.
    EXPECT_EQ(ctx.fileImage->GroupLists[0].G_Count, 1);
    // A group with nothing to drop is snapshotted exactly as the working set holds it.
    EXPECT_EQ(ctx.fileImage->GroupLists[1], ctx.working->GroupLists[1]);

    // Cleared so that the 7 can come back only from the file.
    ctx.fileImage->PositionZones[2].BarItem = 0;
    ASSERT_TRUE(loadFileData(ctx, ui, file, LoadMode::Quiet, true));
    EXPECT_EQ(ctx.fileImage->PositionZones[2].BarItem, 7);
    EXPECT_EQ(ctx.fileImage->GroupLists[0].G_Count, 1);
}

TEST_F(DataFile, SavingTidyListsLeavesBothSetsSharingEveryPage)
{
    // Skipped where the platform cannot share pages, since there is nothing to measure.
    if (!pageSharingWorks())
        GTEST_SKIP() << "no page sharing here";
    tidyAsTheFileHoldsIt(*ctx.working);

    ASSERT_TRUE(saveFileData(ctx, ui));
    // After the save, both sets are views of one base.
    EXPECT_EQ(viewsOfBase(ctx.fileImage.get()), 2);
    for (const DataSet* set : {ctx.working.get(), ctx.fileImage.get()}) {
        // If page ownership cannot be read, the set counts as owning a page, which fails the
        // check.
        const PageMask own = ownPages(set).value_or(PageMask{true});
        EXPECT_EQ(std::count(own.begin(), own.end(), true), 0);
    }
}

struct ContainerCase {
    std::string_view name;
    std::function<void(Bytes& file)> damage;
    std::string message;  // the start of the one message shown
};

TEST_F(DataFile, DamagedContainersAreRefusedAndChangeNothing)
{
    // Each case damages its own copy of these bytes.
    const Bytes valid = saved();
    const std::string unknown = "The file format is not known!";
    auto versionError = [](std::string_view tag) {
        return "IsFileData_Ver_Error!\r\nSoft FileVersion:V1299\r\nOpen FileVersion:" + std::string(tag);
    };
    // Writes the tag into both the head and the trailer, so that only the version differs.
    auto retag = [](std::string_view tag) {
        return [tag](Bytes& f) {
            std::copy(tag.begin(), tag.end(), f.begin());
            std::copy(tag.begin(), tag.end(), f.end() - 5);
        };
    };
    const ContainerCase cases[] = {
        {"trailer V1298", [](Bytes& f) { f.back() = '8'; }, unknown},
        {"one byte short", [](Bytes& f) { f.pop_back(); }, unknown},
        {"length one larger", [&](Bytes& f) { setLength(f, valid.size() - 13); }, unknown},
        {"length one smaller", [&](Bytes& f) { setLength(f, valid.size() - 15); }, unknown},
        {"negative length", [](Bytes& f) { setLength(f, -5); }, unknown},
        {"length beyond the file", [](Bytes& f) { setLength(f, 0x7FFFFFFF); }, unknown},
        {"cut inside the header", [](Bytes& f) { f.resize(12); }, unknown},
        {"version V1230", retag("V1230"), versionError("V1230")},
        {"version V1220", retag("V1220"), versionError("V1220")},
        {"version V1300", retag("V1300"), versionError("V1300")},
        {"body one byte longer",
         [](Bytes& f) {
             // A zero byte goes in before the trailer and the length grows to match, so the
             // container check passes and the body reader has to refuse the extra byte.
             f.insert(f.end() - 5, 0);
             setLength(f, static_cast<std::int64_t>(f.size()) - 14);
         },
         "Get_FileData_Ver_Error"},
        {"band code outside the table", [](Bytes& f) { f[17] = 0xE7, f[18] = 0x03; }, "Band Error!"},
        // Without a version tag: neither an older own file nor a K212RX record file.
        {"no version tag", [](Bytes& f) { f[0] = 'K'; }, unknown},
        {"empty file", [](Bytes& f) { f.clear(); }, unknown},
        {"another model's head on an own body",
         [&](Bytes& f) {
             // Writes another model's 8-byte name, padded with zeros, over the head of the body,
             // which starts at file byte 9.
             std::copy_n("WQ900\0\0\0", 8, f.begin() + 9);
             // With that model's version tag, the container is accepted but the body is not.
             retag("V1028")(f);
         },
         "Get_FileData_Ver_Error"},
        {"another model, a version it does not read",
         [](Bytes& f) { std::copy_n("WQ900\0\0\0", 8, f.begin() + 9); },
         "IsFileData_Ver_Error!\r\nSoft FileVersion:V1028\r\nOpen FileVersion:V1299"},
        // No related model claims it.
        {"own model, other hardware", [](Bytes& f) { std::copy_n("V102", 4, f.begin() + 19); }, unknown},
    };
    // Copies taken before the loop, so every case is compared with the same state.
    auto working = std::make_unique<DataSet>(*ctx.working);
    auto snapshot = std::make_unique<DataSet>(*ctx.fileImage);
    const std::u16string name = u"before.rdt";
    ctx.curFileName = name;
    std::filesystem::path damaged = folder / "damaged.rdt";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = valid;
        c.damage(bytes);
        writeBytes(damaged, bytes);
        ui.messages.clear();
        EXPECT_FALSE(openFileData(ctx, bodies, ui, damaged, false));
        // Exactly one message: a refused open must not show a second one or a success message as
        // well.
        ASSERT_EQ(ui.messages.size(), 1u) << testing::PrintToString(ui.texts());
        EXPECT_EQ(ui.texts()[0].substr(0, c.message.size()), c.message);
        EXPECT_TRUE(test::equalDataSets(*working, *ctx.working));
        EXPECT_TRUE(test::equalDataSets(*snapshot, *ctx.fileImage));
        EXPECT_EQ(ctx.curFileName, name);
    }
}

TEST_F(DataFile, FilesThatCannotBeReadAreReported)
{
    // A missing file and a folder: neither can be read as a file.
    for (const auto& path : {folder / "missing.rdt", folder.path()}) {
        ui.messages.clear();
        EXPECT_FALSE(openFileData(ctx, bodies, ui, path, true));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_NE(ui.texts()[0].find("cannot be read"), std::string::npos) << ui.texts()[0];
    }
}

TEST_F(DataFile, OldestVersionOpens)
{
    // Builds the body as an older version would write it.
    FileBodyResult body = writeBodySections(*ctx.working, {u"Soft_English", 1252, 1231}, 1, 37);
    ASSERT_TRUE(body.ok()) << body.error;
    // The model name at the start of the body, two zero bytes, then "V101" at body byte 10, the
    // field the "own model, other hardware" case overwrites at file byte 19.
    std::copy_n("K414T\0\0\0", 8, body.body.begin());
    body.body[8] = body.body[9] = 0;
    std::copy_n("V101", 4, body.body.begin() + 10);
    // "V1231" is the oldest tag that is read.
    writeBytes(file, container("V1231", body.body));
    EXPECT_TRUE(openFileData(ctx, bodies, ui, file, true));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{});
    EXPECT_EQ(ctx.working->Globe.Option.MeasurePeriod, 5);
}

TEST_F(DataFile, OpeningCutsTheRingOptionsAndRepairsMembers)
{
    // Channel 4 appears twice, so the repair drops the repeat: 3 members become 2 and channel 9
    // moves up to the second place.
    ZoneData& zone = ctx.working->Zones[0];
    zone.Valid = 1;
    zone.CHs = 3;
    zone.CH_Index[0] = 4;
    zone.CH_Index[1] = 4;
    zone.CH_Index[2] = 9;
    // Saved as 3; the open keeps only the low bit, which gives 1.
    ctx.working->Globe.Option.MsgRing = 3;
    saved();
    ASSERT_TRUE(openFileData(ctx, bodies, ui, file, true));
    EXPECT_EQ(ctx.working->Globe.Option.MsgRing, 1);
    EXPECT_EQ(ctx.working->Zones[0].CHs, 2);
    EXPECT_EQ(ctx.working->Zones[0].CH_Index[1], 9);
    // The repair changes the working set but not the file-image set, so the data counts as
    // modified.
    EXPECT_TRUE(isDataModified(*ctx.working, *ctx.fileImage));
}

TEST_F(DataFile, QuietLoads)
{
    saved();
    auto inFile = std::make_unique<DataSet>(*ctx.working);
    ctx.working->Channels[0].Valid = !ctx.working->Channels[0].Valid;
    auto edited = std::make_unique<DataSet>(*ctx.working);
    ctx.noFileName = true;
    ctx.curFileName = u"other.rdt";

    // Into the file-image set alone.
    ASSERT_TRUE(loadFileData(ctx, ui, file, LoadMode::Quiet, false));
    EXPECT_TRUE(test::equalDataSets(*edited, *ctx.working));
    EXPECT_FALSE(isDataModified(*inFile, *ctx.fileImage));

    // Into both, with nothing shown and the file name kept.
    ASSERT_TRUE(loadFileDataQuiet(ctx, ui, file));
    EXPECT_FALSE(isDataModified(*inFile, *ctx.working));
    EXPECT_FALSE(isDataModified(*ctx.working, *ctx.fileImage));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{});
    EXPECT_TRUE(ctx.noFileName);
    EXPECT_EQ(ctx.curFileName, u"other.rdt");

    // A broken default file: a message, and both sets stay.
    writeBytes(file, Bytes{'V', '1', '2', '9', '9', 0, 0});
    auto working = std::make_unique<DataSet>(*ctx.working);
    auto snapshot = std::make_unique<DataSet>(*ctx.fileImage);
    EXPECT_FALSE(loadFileDataQuiet(ctx, ui, file));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(test::equalDataSets(*working, *ctx.working));
    EXPECT_TRUE(test::equalDataSets(*snapshot, *ctx.fileImage));
}

struct SaveFailure {
    std::string_view name;
    std::function<void(ProgramContext&, const std::filesystem::path& folder)> prepare;
    std::string message;
};

TEST_F(DataFile, FailedSavesKeepTheOldFileAndTheSnapshot)
{
    const Bytes old = saved();
    const SaveFailure cases[] = {
        {"a value its field cannot hold",
         [](ProgramContext& c, const std::filesystem::path&) {
             // Call_ID -1 cannot be written to its field; the message counts records from 1, so
             // index 5 is record 6.
             c.working->Channels[5].Valid = 1;
             c.working->Channels[5].Call_ID = -1;
         },
         "SaveFileData_Error:\r\n---channels, record 6, field Call_ID"},
        {"a folder that does not exist",
         [](ProgramContext& c, const std::filesystem::path& dir) {
             // Toggled so the working set differs from the snapshot; the save must then fail on
             // the folder, not on the values.
             c.working->Globe.Option.Beep ^= 1;
             c.curFileName = (dir / "missing" / "plug.rdt").u16string();
         },
         "WriteFileData_Error:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the saved file, so the first case's edits do not carry over
        // into the second.
        initAllData(ctx);
        ASSERT_TRUE(loadFileDataQuiet(ctx, ui, file));
        ctx.curFileName = file.u16string();
        auto snapshot = std::make_unique<DataSet>(*ctx.fileImage);
        c.prepare(ctx, folder.path());
        ui.messages.clear();

        EXPECT_FALSE(saveFileData(ctx, ui));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.texts()[0].substr(0, c.message.size()), c.message);
        // A failed save leaves the old file's bytes untouched.
        EXPECT_EQ(fileBytes(file), old);
        EXPECT_TRUE(test::equalDataSets(*snapshot, *ctx.fileImage));
        // The working set still counts as modified, so the unsaved edits are not treated as saved.
        EXPECT_TRUE(isDataModified(*ctx.working, *ctx.fileImage));
    }
    // Nothing left behind beside the file.
    std::size_t entries = 0;
    // Counts every entry with an extension other than the file itself, so any file a failed save
    // left behind is found.
    for (const auto& e : std::filesystem::directory_iterator(folder.path()))
        entries += e.path().extension() != "" && e.path() != file ? 1 : 0;
    EXPECT_EQ(entries, 0u);
}

TEST(FileVersionTag, WhichTagsAreRead)
{
    test::ScriptedUi ui;
    // 0 means the tag is read, 3 means a version that is refused with a message, and 1 means a
    // format that is not known, with no message.
    const std::pair<std::u16string_view, int> cases[] = {
        {u"V1231", 0}, {u"V1299", 0}, {u"V1230", 3}, {u"V1220", 3}, {u"V1300", 3},
        {u"V0001", 3}, {u"K414T", 1}, {u"V12a4", 1}, {u"", 1},
    };
    for (auto [tag, code] : cases)
        EXPECT_EQ(isFileDataVer(ui, tag), code) << toUtf8(tag);
    // One message for each of the four tags that return 3.
    EXPECT_EQ(ui.messages.size(), 4u);
    EXPECT_EQ(readableFileVersion(u"V1245"), 1245);
    // A space in place of a digit is not a readable version.
    EXPECT_EQ(readableFileVersion(u"V 123"), std::nullopt);
}

} // namespace
} // namespace qm
