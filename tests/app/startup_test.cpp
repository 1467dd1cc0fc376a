// The start-up steps, against a fresh program folder.

#include "app/startup.h"
#include "program/language.h"
#include "program/program_context.h"
#include "program/settings.h"
#include "radio/image/block_marking.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <optional>

namespace qm {
namespace {

using namespace std::chrono_literals;

// Binary mode keeps the bytes exactly as given, with no line-ending translation, and any existing
// file is replaced.
void writeFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

class Startup : public ::testing::Test {
protected:
    // A fixed date, so each start-up run sees the same day.
    Startup() { services.today = 2024y / 5 / 1; }

    // Writes the setup file under its language section. The caller's lines are appended as they
    // are, so each must end in a newline.
    void setup(std::string_view lines) { writeFile(dir.config() / "mysetup.ini", "[language]\n" + std::string(lines)); }

    // By default the window-showing step does nothing.
    void run(const std::function<void()>& showMainWindow = [] {}) { runStartup(ctx, marking, ui, services, showMainWindow); }

    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    BlockMarkingState marking;
    test::ScriptedUi ui;
    StartupServices services;
};

struct LanguageCase {
    std::string systemLcid;
    std::optional<std::string> countryData;  // the file's content; none: no file
    std::string langFile;
    int langIndex;
};

TEST_F(Startup, ChoosesTheLanguageFromTheLocaleThenTheEdition)
{
    // The edition file decides when it names a known edition other than the Chinese one. Otherwise
    // the locale decides, and a locale not listed falls back to English. Quotes around the name,
    // text after a comma and a missing line end still read.
    const LanguageCase cases[] = {
        {"804", std::nullopt, "chinese.ini", 2},
        {"804", "Soft_German\r\n", "German.ini", 4},
        {"804", "Soft_China\r\n", "chinese.ini", 2},       // the Chinese edition leaves it to the locale
        {"404", std::nullopt, "Tchinese.ini", 3},
        {"407", "Soft_Unknown\r\n", "German.ini", 4},      // an unknown edition too
        {"419", "Soft_English,2024\r\n", "english.ini", 1},
        {"409", "\"Soft_Russian\"\r\n", "Russian.ini", 5},
        {"409", "Soft_TChina", "Tchinese.ini", 3},
        {"807", std::nullopt, "english.ini", 1},           // Swiss German is no German system
    };
    // Each case gets its own folder and context, so no case sees files or settings left by
    // another. Marking, ui and services are shared.
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.systemLcid + " " + c.countryData.value_or("(no edition file)"));
        test::ProgramFolder folder;
        if (c.countryData)
            writeFile(folder / "CountryData.ini", *c.countryData);
        ProgramContext fresh{folder.path(), folder.config()};
        services.system.systemLcidText = c.systemLcid;
        runStartup(fresh, marking, ui, services, [] {});
        EXPECT_EQ(fresh.settings.language.langFile, c.langFile);
        EXPECT_EQ(fresh.settings.language.langIndex, c.langIndex);
    }
}

TEST_F(Startup, ShowsTheMainWindowOverTheDefaultCodePlugWithTheViewFlagsRead)
{
    writeFile(dir.config() / "Setting.ini", std::string("\x01\x00\x00\x00\x01\x00\x07\x00", 8));
    setup("highunit=1\n");
    // Non-default values, so the test can see that start-up resets each of them.
    ctx.editState.editListType = 5;
    ctx.editState.editContactList = 3;
    ctx.run.logFlag = true;
    ctx.run.transferObjSel = {1, 0};
    // Cleared so that the check against initAutoTestAreaFlags shows start-up restored the marking.
    marking.flags.fill(0);

    int shown = 0;
    // Checks the state at the moment the window is shown. The view flags are already read and the
    // edit state is reset to 0. The default code plug is loaded under the name new.rdt, and the
    // APRS unit is not read yet.
    run([&] {
        ++shown;
        EXPECT_EQ(ctx.settings.settingFlags, (std::array<std::int16_t, 4>{1, 0, 1, 7}));
        EXPECT_EQ(ctx.highunit, 0) << "the APRS unit is read after the window is shown";
        EXPECT_EQ(ctx.editState.editListType, 0);
        EXPECT_EQ(ctx.editState.editContactList, 0);
        EXPECT_EQ(ctx.curFileName, u"new.rdt");
        EXPECT_EQ(ctx.working->Globe.Head.Model.text(), u"K414T");
        EXPECT_EQ(ctx.band.BandText, u"UHF{400 - 480 MHz}");
    });
    // The window is shown exactly once. Afterwards the unit is read, the log flag is off, the
    // transfer selection is reset and the hardware version text is set.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(ctx.highunit, 1);
    EXPECT_FALSE(ctx.run.logFlag);
    EXPECT_EQ(ctx.run.transferObjSel, (TransferObjSel{0, 1}));
    EXPECT_EQ(ctx.run.hardwareVersionText, u"V100");
    EXPECT_EQ(marking.flags, initAutoTestAreaFlags());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Startup, WritesThePortBackAndResetsAStoredHandleWithoutClosingIt)
{
    // A handle number from the settings file names whatever this process
    // has open under that number now: here a file of our own.
    int fd = ::open((dir / "language" / "english.ini").c_str(), O_RDONLY);
    // A real open file, so a wrongful close would show up in fcntl below.
    ASSERT_GE(fd, 0);
    setup("comPort=/dev/ttyUSB3\nCommHandle=" + std::to_string(fd) + "\n");

    run();

    // fcntl with F_GETFD still succeeds on the number, so start-up never closed it.
    EXPECT_NE(::fcntl(fd, F_GETFD), -1) << "the handle was closed";
    ::close(fd);
    // The stored handle is reset both in memory and in the setup file. The port is written back as
    // it was.
    EXPECT_EQ(ctx.settings.user.commHandle, 0);
    ProgramContext reread{dir.path(), dir.config()};
    EXPECT_EQ(readSetupText(reread, "CommHandle"), u"0");
    EXPECT_EQ(readSetupText(reread, "comPort"), u"/dev/ttyUSB3");
}

struct PortCase {
    std::string name;
    std::string saved;  // empty: no key
    std::vector<std::u16string> systemPorts;
    std::u16string port;
};

TEST_F(Startup, ASavedPortTheSystemNoLongerHasGivesWayToItsFirstPort)
{
    const PortCase cases[] = {
        {"still there", "/dev/ttyUSB3", {u"/dev/ttyS0", u"/dev/ttyUSB3"}, u"/dev/ttyUSB3"},
        {"gone", "/dev/ttyUSB3", {u"/dev/ttyACM0", u"/dev/ttyS0"}, u"/dev/ttyACM0"},
        {"gone, no ports", "/dev/ttyUSB3", {}, u""},
        {"fresh installation", "", {u"/dev/ttyUSB0"}, u"/dev/ttyUSB0"},
    };
    for (const PortCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramFolder folder;
        if (!c.saved.empty())
            writeFile(folder.config() / "mysetup.ini", "[language]\ncomPort=" + c.saved + "\n");
        // Stands in for the system's port list. A saved port it still has is kept; otherwise its
        // first port is taken, or an empty name when it has none.
        services.checkSavedPort = [&](const std::u16string& saved) -> std::u16string {
            if (std::find(c.systemPorts.begin(), c.systemPorts.end(), saved) != c.systemPorts.end())
                return saved;
            return c.systemPorts.empty() ? u"" : c.systemPorts.front();
        };
        ProgramContext fresh{folder.path(), folder.config()};
        runStartup(fresh, marking, ui, services, [] {});
        EXPECT_EQ(fresh.settings.user.comPort, c.port);
        ProgramContext reread{folder.path(), folder.config()};
        // The port ends up in the setup file without any later save.
        EXPECT_EQ(readSetupText(reread, "comPort"), c.port) << "written back at once";
        EXPECT_EQ(readSetupText(reread, "CommHandle"), u"") << "no handle stored, none reset";
    }
}

struct LastFileCase {
    std::string name;
    std::string lastFile;  // relative to the program folder; empty: no key
    bool create;
    std::optional<bool> loads;  // the loader's answer; none: no loader yet
    bool loaderCalled;
    bool keepsName;
};

TEST_F(Startup, LoadsTheLastFileOverTheDefaultCodePlug)
{
    const LastFileCase cases[] = {
        {"no last file", "", false, true, false, false},
        {"deleted file", "gone.rdt", false, true, false, false},
        {"hidden file", ".last.rdt", true, true, false, false},
        {"a folder", "language", false, true, false, false},
        {"loads", "last.rdt", true, true, true, true},
        {"fails to load", "last.rdt", true, false, true, false},
        {"no loader yet", "last.rdt", true, std::nullopt, false, false},
    };
    for (const LastFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::ProgramFolder folder;
        // An absolute path inside the case's folder. It is used as the LastFile key and as the
        // name the loader must see.
        const std::filesystem::path lastFile = folder / c.lastFile;
        if (c.create)
            writeFile(lastFile, "data");
        if (!c.lastFile.empty())
            writeFile(folder.config() / "mysetup.ini", "[language]\nLastFile=" + lastFile.string() + "\n");
        ProgramContext fresh{folder.path(), folder.config()};
        bool called = false;
        // Services are shared across cases, so the loader is reset. A case without one must see
        // none at all.
        services.openFileData = nullptr;
        if (c.loads) {
            services.openFileData = [&](ProgramContext& loading) {
                called = true;
                // The loader is called with the last file's name already set as the current file.
                EXPECT_EQ(loading.curFileName, lastFile.u16string());
                return *c.loads;
            };
        }
        runStartup(fresh, marking, ui, services, [] {});
        EXPECT_EQ(called, c.loaderCalled);
        // Every path other than a successful load leaves the default name new.rdt.
        EXPECT_EQ(fresh.curFileName, c.keepsName ? lastFile.u16string() : u"new.rdt");
    }
}

TEST_F(Startup, LoadsTheHelpTipsOfTheChosenLanguage)
{
    // A first run with no help-tip loader set.
    run();
    EXPECT_FALSE(ctx.run.helpTipsOn) << "no help tips without a loader";

    // Locale 407 chooses German, as in the language cases above. The loader records which language
    // file it was asked for and reports success.
    services.system.systemLcidText = "407";
    std::string asked;
    services.loadHelpTips = [&](ProgramContext& loading) {
        asked = loading.settings.language.langFile;
        return true;
    };
    ProgramContext fresh{dir.path(), dir.config()};
    runStartup(fresh, marking, ui, services, [] {});
    EXPECT_EQ(asked, "German.ini");
    EXPECT_TRUE(fresh.run.helpTipsOn);
}

} // namespace
} // namespace qm
