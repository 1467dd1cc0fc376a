// Replacing a file in one step, also through symbolic links.

#include "platform/file_io.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace qm {
namespace {

namespace fs = std::filesystem;

std::error_code replaceWith(const fs::path& file, std::string_view text)
{
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const std::span<const std::uint8_t> parts[] = {bytes.first(1), bytes.subspan(1)};
    return replaceFile(file, parts);
}

std::string textOf(const fs::path& file)
{
    auto bytes = readFileBytes(file);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
}

void writeText(const fs::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

std::size_t entriesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(ReplaceFile, WritesTheWholeFileAndLeavesNoTemporaryFile)
{
    test::TempDir dir;
    writeText(dir / "data.rdt", "old contents, longer than the new");
    ASSERT_FALSE(replaceWith(dir / "data.rdt", "new"));
    EXPECT_EQ(textOf(dir / "data.rdt"), "new");
    EXPECT_EQ(entriesIn(dir.path()), 1u);
    EXPECT_FALSE(replaceWith(dir / "fresh.rdt", "made"));
    EXPECT_EQ(textOf(dir / "fresh.rdt"), "made");
}

// A link, absolute or relative, or a chain of them: the file at the end is
// written and every link stays a link.
TEST(ReplaceFile, ThroughSymbolicLinksWritesTheFileTheyPointTo)
{
    test::TempDir dir;
    fs::create_directory(dir / "store");
    writeText(dir / "store" / "radio.rdt", "old");
    fs::create_directory(dir / "links");
    fs::create_symlink("../store/radio.rdt", dir / "links" / "relative.rdt");
    fs::create_symlink(dir / "links" / "relative.rdt", dir / "absolute.rdt");

    for (const fs::path& link : {dir / "links" / "relative.rdt", dir / "absolute.rdt"}) {
        SCOPED_TRACE(link.string());
        ASSERT_FALSE(replaceWith(link, "saved via " + link.filename().string()));
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(textOf(dir / "store" / "radio.rdt"), "saved via " + link.filename().string());
    }
    EXPECT_TRUE(fs::is_symlink(dir / "links" / "relative.rdt"));
    EXPECT_EQ(entriesIn(dir / "store"), 1u);
    EXPECT_EQ(entriesIn(dir / "links"), 1u);
}

TEST(ReplaceFile, ALinkToAMissingFileCreatesIt)
{
    test::TempDir dir;
    fs::create_symlink("target.rdt", dir / "link.rdt");
    ASSERT_FALSE(replaceWith(dir / "link.rdt", "first save"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.rdt"));
    EXPECT_EQ(textOf(dir / "target.rdt"), "first save");
}

TEST(ReplaceFile, ALoopOfLinksIsAnErrorAndChangesNothing)
{
    test::TempDir dir;
    fs::create_symlink("b.rdt", dir / "a.rdt");
    fs::create_symlink("a.rdt", dir / "b.rdt");
    EXPECT_EQ(replaceWith(dir / "a.rdt", "lost"), std::errc::too_many_symbolic_link_levels);
    EXPECT_TRUE(fs::is_symlink(dir / "a.rdt"));
    EXPECT_TRUE(fs::is_symlink(dir / "b.rdt"));
    EXPECT_EQ(entriesIn(dir.path()), 2u);
}

} // namespace
} // namespace qm
