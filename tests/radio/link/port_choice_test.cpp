// Which port a window starts on, and what the port dialog's OK keeps.

#include "radio/link/port_choice.h"

#include "program/program_context.h"
#include "program/settings.h"
#include "support/program_folder.h"
#include "support/pseudo_terminal.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qm {
namespace {

// Casts each UTF-16 unit to char, which is enough for the ASCII paths in failure messages.
std::string label(std::u16string_view text) { return {text.begin(), text.end()}; }

// Only a terminal device counts. A missing path, an empty one, a directory, a regular file and
// /dev/null are all absent.
TEST(PortChoice, APortIsPresentWhenATerminalDeviceIsThere)
{
    const test::PseudoTerminal pty;
    const test::TempDir dir;
    const std::u16string file = (dir.path() / "plain").u16string();
    // Creates the regular file so it exists but is not a terminal.
    std::ofstream(dir.path() / "plain") << "x";
    EXPECT_TRUE(portPresent(pty.path()));
    for (const std::u16string& absent : {std::u16string(u"/dev/no-such-radio-port"), std::u16string(u""),
                                         dir.path().u16string(), file, std::u16string(u"/dev/null")})
        EXPECT_FALSE(portPresent(absent)) << label(absent);
}

// A saved port that exists stays, listed or not. Otherwise the first listed port is chosen, or
// none when the list is empty.
TEST(PortChoice, TheSavedPortStaysWhileItIsThere)
{
    const test::PseudoTerminal pty;
    const std::vector<std::u16string> listed{u"/dev/ttyS0", u"/dev/ttyUSB1", u"/dev/ttyUSB0"};
    const struct {
        std::vector<std::u16string> listed;
        std::u16string saved, port;
    } cases[] = {
        {listed, u"/dev/ttyUSB0", u"/dev/ttyUSB0"},  // listed, wherever it stands
        {listed, pty.path(), pty.path()},          // there, though not listed
        {{}, pty.path(), pty.path()},
        {listed, u"/dev/gone", u"/dev/ttyS0"},  // gone: the first listed
        {listed, u"", u"/dev/ttyS0"},
        {{}, u"/dev/gone", u""},  // no port there at all: none
        {{}, u"", u""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(presentPort(c.listed, c.saved), c.port) << label(c.saved) << " of " << c.listed.size();
}

// An empty choice clears the setting in memory, but the setup file keeps the last port written.
TEST(PortChoice, OkKeepsTheChosenPortAndWithoutOneTheFileIsLeftAlone)
{
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    acceptPortChoice(ctx, u"/dev/serial/by-id/usb-radio-if00-port0");
    EXPECT_EQ(ctx.settings.user.comPort, u"/dev/serial/by-id/usb-radio-if00-port0");
    EXPECT_EQ(readSetupText(ctx, "comPort"), u"/dev/serial/by-id/usb-radio-if00-port0");

    acceptPortChoice(ctx, u"");
    EXPECT_EQ(ctx.settings.user.comPort, u"");
    EXPECT_EQ(readSetupText(ctx, "comPort"), u"/dev/serial/by-id/usb-radio-if00-port0");
}

} // namespace
} // namespace qm
