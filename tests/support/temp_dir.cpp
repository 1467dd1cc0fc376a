/*
 * Creates a fresh folder under the system temporary folder for a test and removes it, with
 * everything in it, when the object is destroyed. folderContents gives a folder's whole contents
 * for comparison.
 */
#include "support/temp_dir.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <stdlib.h>

namespace qm::test {

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "qm73b-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place with a unique name and creates the folder, so the
    // pattern string becomes the path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code form keeps the destructor from throwing; a folder that cannot be removed is
    // left behind silently.
    std::filesystem::remove_all(path_, ec);
}

std::map<std::string, std::string> folderContents(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> entries;
    // The iterator is created without an error_code, so a missing or unreadable folder throws.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string& contents = entries[std::filesystem::relative(entry.path(), folder).string()];
        // Anything that is not a regular file, such as a folder, is recorded as "(folder)" and not
        // read.
        if (!entry.is_regular_file()) {
            contents = "(folder)";
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        contents.assign(std::istreambuf_iterator<char>(in), {});
    }
    return entries;
}

} // namespace qm::test
