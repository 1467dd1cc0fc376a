#pragma once
// Where the radio's drive may be: every mounted volume but the root
// file system, by mount path, in path order.

#include <filesystem>
#include <vector>

namespace qm {

std::vector<std::filesystem::path> mountedDrives();

} // namespace qm
