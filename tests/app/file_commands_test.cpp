// The File menu's commands: the questions they ask, the file they name
// current, and the last file they leave for the next start.

#include "app/file_commands.h"
#include "files/data_file.h"
#include "import/other_model_bodies.h"
#include "program/data_sets.h"
#include "program/new_code_plug.h"
#include "program/settings.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qm {
namespace {

// The constructor saves the freshly initialised data once to saved.rdt, which gives the open tests
// a file that loads, then names the current file current.rdt and drops the save's messages so
// every test starts with no messages.
class FileCommandsTest : public ::testing::Test {
protected:
    FileCommandsTest()
    {
        initAllData(ctx);
        saved = folder / "saved.rdt";
        ctx.curFileName = saved.u16string();
        EXPECT_TRUE(saveFileData(ctx, ui));
        ctx.curFileName = u"current.rdt";
        ui.messages.clear();
    }

    // Flipping the first channel's Valid flag is the one change the tests make to the working
    // data; a second call flips it back.
    void change() { ctx.working->Channels[0].Valid = !ctx.working->Channels[0].Valid; }
    // LastFile in the setup is the file the next start opens.
    std::u16string lastFile() const { return readSetupText(ctx, "LastFile"); }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    int refreshed = 0;
    // The file names the caption showed, each with the messages shown by then.
    std::vector<std::pair<std::u16string, std::size_t>> captions;
    // The first callback counts refreshes; the second records the current name together with the
    // number of messages shown so far, so a test can tell whether the caption changed before or
    // after a message.
    FileCommands commands{ctx, bodies, ui,
                          {[this] { ++refreshed; }, [this] { captions.emplace_back(ctx.curFileName, ui.messages.size()); }}};
    std::filesystem::path saved;
};

TEST_F(FileCommandsTest, NewAsksToSaveChangedDataThenToReplaceIt)
{
    change();
    // The answers are used in order: Cancel answers the save question and the command still goes
    // on, then Ok answers the replace question.
    ui.answers = {Answer::Cancel, Answer::Ok};  // Cancel in the save question goes on
    commands.newFile();
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(ui.texts()[0], "The data has been changed. Save it first?");
    EXPECT_EQ(ui.texts()[1], "The current data will be replaced by the default data. Continue?");
    EXPECT_FALSE(commands.isDataModified());
    EXPECT_EQ(ctx.curFileName, u"new.rdt");
    EXPECT_TRUE(ctx.noFileName);
    EXPECT_EQ(refreshed, 1);

    // Unchanged data: no save question; Cancel keeps the data.
    change();
    // getCurAllData makes the changed data count as unchanged, so the next New asks only the
    // replace question, and Cancel there keeps the name.
    ctx.curFileName = u"kept.rdt";
    getCurAllData(ctx);
    ui.messages.clear();
    ui.answers = {Answer::Cancel};
    commands.newFile();
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ctx.curFileName, u"kept.rdt");

}

// Each case lists the answers in the order they are asked, the number of messages expected, and
// whether the default data replaced the current data.
struct InitializeCase {
    const char* name;
    std::vector<Answer> answers;  // save question, then the file's save question
    std::size_t shown;            // messages, "Save File OK" among them
    bool replaced;
};

TEST_F(FileCommandsTest, InitializationAsksOnlyTheSaveQuestionAndKeepsTheDataWhenItStops)
{
    // For example, "Yes saves, then replaces": Yes to the save question, Ok to the named file's
    // question, then "Save File OK" makes three messages and the name becomes new.rdt.
    const InitializeCase cases[] = {
        {"Cancel keeps the data", {Answer::Cancel}, 1, false},
        {"Yes whose save is cancelled keeps the data", {Answer::Yes, Answer::Cancel}, 2, false},
        {"No replaces the data unsaved", {Answer::No}, 1, true},
        {"Yes saves, then replaces", {Answer::Yes, Answer::Ok}, 3, true},
    };
    for (const InitializeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case saves to a named file, so Yes leads to the question about that file and not to
        // a file chooser.
        ctx.noFileName = false;
        ctx.curFileName = (folder / "named.rdt").u16string();
        // A case that stopped leaves the data changed, and flipping it again would undo that
        // change, so the flag is only flipped when the data is unchanged.
        if (!commands.isDataModified())
            change();
        ui.messages.clear();
        ui.answers.assign(c.answers.begin(), c.answers.end());
        refreshed = 0;
        commands.initialize();
        EXPECT_EQ(ui.messages.size(), c.shown);
        EXPECT_EQ(ctx.curFileName == u"new.rdt", c.replaced);
        EXPECT_EQ(refreshed > 0, c.replaced);
        // The data stays changed exactly when the initialisation stopped.
        EXPECT_NE(commands.isDataModified(), c.replaced);
    }

    // Unchanged data: nothing asked at all.
    ui.messages.clear();
    // The last case replaced the data, so nothing is changed and nothing is asked; the name stays
    // new.rdt.
    commands.initialize();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ctx.curFileName, u"new.rdt");
}

TEST_F(FileCommandsTest, ExportWritesTheChosenFileOnly)
{
    std::vector<std::filesystem::path> exported;
    // The export writer is replaced by a recorder of the path it is given.
    auto standIn = [&](const std::filesystem::path& file) { exported.push_back(file); };
    // Each chooser takes the next entry; nullopt stands for a cancelled chooser.
    ui.files = {std::nullopt, folder / "other.dat"};
    commands.exportRelatedModel(standIn);
    EXPECT_TRUE(exported.empty()) << "a cancelled chooser exports nothing";
    commands.exportRelatedModel(standIn);
    EXPECT_EQ(exported, std::vector<std::filesystem::path>{folder / "other.dat"});
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(FileCommandsTest, OpenNamesTheCurrentFileByItsExtension)
{
    struct Case {
        std::string_view name;
        std::string_view copyAs;
        std::u16string_view current;  // relative to the folder; empty: unchanged
        bool lastFileWritten;
    };
    // An opened .dcf file becomes current under the same name with .rdt, and LastFile stays
    // "before.rdt"; an .rdt file in either case is named as chosen and written to LastFile.
    const Case cases[] = {
        {"own data file", "a.rdt", u"a.rdt", true},
        {"own data file, upper case", "b.RDT", u"b.RDT", true},
        {"DCF file", "c.dcf", u"c.rdt", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies of the saved data give each case a file that loads.
        std::filesystem::copy_file(saved, folder / c.copyAs);
        writeSetupText(ctx, "LastFile", u"before.rdt");
        ctx.curFileName = u"current.rdt";
        ui.files = {folder / c.copyAs};
        ui.messages.clear();
        commands.open();
        EXPECT_EQ(ui.texts(), std::vector<std::string>{"Load File OK"});
        EXPECT_EQ(ctx.curFileName, (folder.path() / c.current).u16string());
        EXPECT_EQ(lastFile(), c.lastFileWritten ? ctx.curFileName : u"before.rdt");
    }
}

TEST_F(FileCommandsTest, AFileThatDoesNotLoadChangesNoName)
{
    for (std::string_view name : {"broken.rdt", "broken.dcf"}) {
        SCOPED_TRACE(name);
        // The text is too short to load as either kind of file.
        std::ofstream(folder / name) << "V1299 cut short";
        writeSetupText(ctx, "LastFile", u"before.rdt");
        ctx.curFileName = u"current.rdt";
        ui.files = {folder / name};
        commands.open();
        EXPECT_EQ(ctx.curFileName, u"current.rdt");
        EXPECT_EQ(lastFile(), u"before.rdt");
    }
}

TEST_F(FileCommandsTest, OpenWithChangedDataAsksFirst)
{
    change();
    ui.answers = {Answer::Cancel};
    ui.files = {saved};
    commands.open();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.texts()[0], "The data has been changed. Save it before opening another file?");
    EXPECT_TRUE(commands.isDataModified());
    // The chooser's entry is still there, so Cancel stopped the open before any file was chosen.
    EXPECT_EQ(ui.files.size(), 1u);  // no file chosen

    // No: opened without saving.
    ui.messages.clear();
    ui.answers = {Answer::No};
    commands.open();
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{"The data has been changed. Save it before opening another "
                                                    "file?",
                                                    "Load File OK"}));
    EXPECT_FALSE(commands.isDataModified());
}

TEST_F(FileCommandsTest, SaveAsksAboutTheNamedFile)
{
    ctx.noFileName = false;
    ctx.curFileName = (folder / "named.rdt").u16string();
    change();
    ui.answers = {Answer::Cancel};
    EXPECT_FALSE(commands.save());
    // The question names only the file's name, not its folder.
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"\"named.rdt\": save the data to this file?"});
    EXPECT_FALSE(std::filesystem::exists(folder / "named.rdt"));

    ui.messages.clear();
    ui.answers = {Answer::Ok};
    EXPECT_TRUE(commands.save());
    EXPECT_TRUE(std::filesystem::exists(folder / "named.rdt"));
    EXPECT_EQ(lastFile(), ctx.curFileName);
    EXPECT_FALSE(commands.isDataModified());
}

TEST_F(FileCommandsTest, SaveWithoutAFileIsSaveAs)
{
    ctx.noFileName = true;
    // A cancelled chooser shows no message and saves nothing.
    ui.files = {std::nullopt};  // the dialog cancelled: nothing happens
    EXPECT_FALSE(commands.save());
    EXPECT_TRUE(ui.messages.empty());

    ui.files = {folder / "chosen.rdt"};
    EXPECT_TRUE(commands.save());
    EXPECT_EQ(ctx.curFileName, (folder / "chosen.rdt").u16string());
    EXPECT_FALSE(ctx.noFileName);
    EXPECT_EQ(lastFile(), ctx.curFileName);
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Save File OK"});
    // The caption named the new file before the message came.
    EXPECT_EQ(captions, (std::vector<std::pair<std::u16string, std::size_t>>{{ctx.curFileName, 0}}));
}

TEST_F(FileCommandsTest, FailedSaveAsKeepsTheFormerName)
{
    // The folder does not exist, so the save fails; the name, LastFile and caption must stay as
    // they were.
    ui.files = {folder / "missing" / "chosen.rdt"};
    writeSetupText(ctx, "LastFile", u"before.rdt");
    EXPECT_FALSE(commands.saveAs());
    EXPECT_EQ(ctx.curFileName, u"current.rdt");
    EXPECT_EQ(lastFile(), u"before.rdt");
    EXPECT_TRUE(captions.empty());
}

TEST_F(FileCommandsTest, SaveQuestionSavesOnYes)
{
    ctx.noFileName = false;
    ctx.curFileName = (folder / "named.rdt").u16string();
    change();
    // Yes answers the offer, and Ok answers the question about the named file.
    ui.answers = {Answer::Yes, Answer::Ok};
    commands.offerToSave();
    EXPECT_FALSE(commands.isDataModified());
    EXPECT_TRUE(std::filesystem::exists(folder / "named.rdt"));

    ui.messages.clear();
    commands.offerToSave();  // nothing changed: nothing asked
    EXPECT_TRUE(ui.messages.empty());
}

} // namespace
} // namespace qm
