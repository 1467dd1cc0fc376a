// Only a terminal device counts as a serial port: the radio's port comes
// from a settings file, and opening another device can act on it.

#include "platform/terminal_device.h"
#include "support/simulated_radio.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace qm {
namespace {

TEST(DeviceKind, OnlyTerminalDevicesAreTerminals)
{
    test::SimulatedRadio radio;  // a pseudo-terminal
    const test::TempDir dir;
    std::ofstream(dir / "file") << "not a port";
    std::filesystem::create_symlink(radio.portPath(), dir / "by-id-link");

    struct Case {
        std::string path;
        DeviceKind kind;
    };
    const Case cases[] = {
        {radio.portPath(), DeviceKind::Terminal},
        {(dir / "by-id-link").string(), DeviceKind::Terminal},  // links are followed
        {"/dev/null", DeviceKind::Other},                       // a device, but no terminal
        {"/dev/zero", DeviceKind::Other},
        {(dir / "file").string(), DeviceKind::Other},
        {dir.path().string(), DeviceKind::Other},
        {(dir / "missing").string(), DeviceKind::Missing},
        {"", DeviceKind::Missing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(deviceKind(c.path), c.kind) << c.path;
}

} // namespace
} // namespace qm
