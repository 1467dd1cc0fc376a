// The port dialog's list and what its OK keeps.

#include "radio/link/port_choice.h"

#include "program/program_context.h"
#include "program/settings.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(PortChoice, TheSavedPortIsSelectedWhereverTheSystemListsIt)
{
    const std::vector<std::u16string> ports{u"/dev/ttyS0", u"/dev/ttyUSB1", u"/dev/ttyUSB0"};
    EXPECT_EQ(portListing(ports, u"/dev/ttyUSB0").selected, 2);
    EXPECT_EQ(portListing(ports, u"/dev/ttyUSB0").ports, ports) << "in the system's order, not sorted";
    EXPECT_EQ(portListing(ports, u"/dev/ttyACM0").selected, -1);
    EXPECT_EQ(portListing(ports, u"").selected, -1);
    EXPECT_EQ(portListing({}, u"/dev/ttyUSB0").selected, -1);
}

TEST(PortChoice, OkKeepsTheChosenPortAndWithoutAChoiceTheFileIsLeftAlone)
{
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    acceptPortChoice(ctx, u"/dev/ttyUSB3");
    EXPECT_EQ(ctx.settings.user.comPort, u"/dev/ttyUSB3");
    EXPECT_EQ(readSetupText(ctx, "comPort"), u"/dev/ttyUSB3");

    acceptPortChoice(ctx, std::nullopt);
    EXPECT_EQ(ctx.settings.user.comPort, u"");
    EXPECT_EQ(readSetupText(ctx, "comPort"), u"/dev/ttyUSB3");
}

} // namespace
} // namespace qm
