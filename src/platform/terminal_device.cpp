/*
 * Classifies a path as missing, other, or a terminal: stat gives the character device's major and
 * minor numbers, and a line of /proc/tty/drivers must name a driver that is not of a system type,
 * has that major, and has a minor range holding that minor. An unreadable drivers file leaves
 * every character device Other.
 */
#include "platform/terminal_device.h"

#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace qm {
namespace {

// One line of /proc/tty/drivers: name, device stem, major number, minor
// number or range, type ("serial", "pty:slave", "system:console", ...).
bool driverServes(const std::string& line, unsigned major, unsigned minor)
{
    std::istringstream fields(line);
    std::string name, stem, minors, type;
    unsigned driverMajor = 0;
    // A line with fewer than five fields, or a third field that is not a number, counts as not
    // serving.
    if (!(fields >> name >> stem >> driverMajor >> minors >> type) || driverMajor != major)
        return false;
    if (type.starts_with("system"))
        return false;  // the controlling terminal, the console, the pty master multiplexer
    unsigned first = 0, last = 0;
    const auto dash = minors.find('-');
    try {
        first = static_cast<unsigned>(std::stoul(minors.substr(0, dash)));
        // A minor field without a dash is one number; "64-111" spans 64 through 111, and a field
        // that is not numeric throws and counts as not serving.
        last = dash == std::string::npos ? first : static_cast<unsigned>(std::stoul(minors.substr(dash + 1)));
    } catch (const std::exception&) {
        return false;
    }
    return minor >= first && minor <= last;
}

} // namespace

DeviceKind deviceKind(std::string_view path)
{
    struct stat info {};
    if (path.empty() || ::stat(std::string(path).c_str(), &info) != 0)
        return DeviceKind::Missing;
    if (!S_ISCHR(info.st_mode))
        return DeviceKind::Other;
    std::ifstream drivers("/proc/tty/drivers");
    for (std::string line; std::getline(drivers, line);) {
        if (driverServes(line, major(info.st_rdev), minor(info.st_rdev)))
            return DeviceKind::Terminal;
    }
    return DeviceKind::Other;
}

} // namespace qm
