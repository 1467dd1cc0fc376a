// The folders the formats and features build on stay below them: no file of
// the program, code plug or common folders includes anything but those
// folders and the platform's.

#include "support/hex_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace qm {
namespace {

constexpr std::array<std::string_view, 3> LowerFolders{"program", "codeplug", "common"};
constexpr std::array<std::string_view, 4> BelowAFormat{"program", "codeplug", "common", "platform"};

// The project includes of a file: the paths between quotes.
std::vector<std::string> includesOf(const std::filesystem::path& file)
{
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]*)\")");
    std::vector<std::string> found;
    std::ifstream in(file);
    std::smatch m;
    for (std::string line; std::getline(in, line);) {
        if (std::regex_search(line, m, include))
            found.push_back(m[1].str());
    }
    return found;
}

// Whether an include names a file of a folder the lower folders build on.
bool isBelowAFormat(const std::string& include)
{
    const std::size_t slash = include.find('/');
    return slash != std::string::npos && std::ranges::find(BelowAFormat, include.substr(0, slash)) != BelowAFormat.end();
}

TEST(LowerFolders, IncludeNoFormatOrFeature)
{
    const std::filesystem::path src = test::fixturePath("..") / "src";
    std::size_t includes = 0;
    std::vector<std::string> upward;
    for (std::string_view folder : LowerFolders) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(src / folder)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp")
                continue;
            for (const std::string& include : includesOf(entry.path())) {
                ++includes;
                if (!isBelowAFormat(include))
                    upward.push_back(std::filesystem::relative(entry.path(), src).string() + ": " + include);
            }
        }
    }
    EXPECT_GT(includes, 100u) << "the source folders were not found under " << src;
    EXPECT_EQ(upward, std::vector<std::string>{});
}

} // namespace
} // namespace qm
