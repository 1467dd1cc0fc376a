// Reads bounded by the size of what they read; replacing a file in one
// step, also through symbolic links, and the access rights the new file
// gets.

#include "platform/file_io.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace qm {
namespace {

namespace fs = std::filesystem;

std::error_code replaceWith(const fs::path& file, std::string_view text, FileAccess access = FileAccess::Kept)
{
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const std::span<const std::uint8_t> parts[] = {bytes.first(1), bytes.subspan(1)};
    return replaceFile(file, parts, access);
}

std::string textOf(const fs::path& file)
{
    auto bytes = readFileBytes(file, 1024);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
}

void writeText(const fs::path& file, std::string_view text) { std::ofstream(file, std::ios::binary) << text; }

std::size_t entriesIn(const fs::path& folder)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A file larger than the bound is refused before it is read: the sparse
// file of a gigabyte costs neither disk nor memory.
TEST(ReadFile, AFileAboveItsBoundIsRefusedUnread)
{
    test::TempDir dir;
    writeText(dir / "ten.bin", "0123456789");
    EXPECT_EQ(readFileBytes(dir / "ten.bin", 10), (std::vector<std::uint8_t>{'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'}));
    EXPECT_EQ(readFileBytes(dir / "ten.bin", 9), std::nullopt);

    writeText(dir / "huge.bin", "");
    fs::resize_file(dir / "huge.bin", std::uintmax_t{1} << 30);
    EXPECT_EQ(readFileBytes(dir / "huge.bin", std::size_t{1} << 20), std::nullopt);
    // A part of it is read all the same.
    EXPECT_EQ(readFileRange(dir / "huge.bin", 100, 4), std::vector<std::uint8_t>(4, 0));

    EXPECT_EQ(readFileBytes(dir / "missing.bin", 10), std::nullopt);
    EXPECT_EQ(readFileBytes(dir.path(), 10), std::nullopt);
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

// The process's umask for as long as this lives.
class UmaskSet {
public:
    explicit UmaskSet(mode_t mask) : old_(::umask(mask)) {}
    ~UmaskSet() { ::umask(old_); }
    UmaskSet(const UmaskSet&) = delete;
    UmaskSet& operator=(const UmaskSet&) = delete;

private:
    mode_t old_;
};

mode_t modeOf(const fs::path& file)
{
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A file that was there keeps its rights, whoever set them and whatever the
// umask says now; a new file gets the rights the umask leaves, as any other
// program's new file does. A file of secrets is its owner's alone.
TEST(ReplaceFile, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask)
{
    constexpr FileAccess Kept = FileAccess::Kept;
    constexpr FileAccess OwnerOnly = FileAccess::OwnerOnly;
    struct Case {
        mode_t umask;
        std::optional<mode_t> existing;
        FileAccess access;
        mode_t expected;
    };
    const Case cases[] = {
        {022, std::nullopt, Kept, 0644}, {077, std::nullopt, Kept, 0600}, {002, std::nullopt, Kept, 0664},
        {022, 0644, Kept, 0644},         {077, 0664, Kept, 0664},         {022, 0600, Kept, 0600},
        {000, 0640, Kept, 0640},         {022, std::nullopt, OwnerOnly, 0600}, {000, 0664, OwnerOnly, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << "umask " << c.umask << ", file " << c.existing.value_or(0)
                                        << ", owner only " << (c.access == OwnerOnly));
        test::TempDir dir;
        const fs::path file = dir / "data.rdt";
        if (c.existing) {
            writeText(file, "old");
            ASSERT_EQ(::chmod(file.c_str(), *c.existing), 0);
        }
        UmaskSet mask(c.umask);
        ASSERT_FALSE(replaceWith(file, "new", c.access));
        EXPECT_EQ(textOf(file), "new");
        EXPECT_EQ(modeOf(file), c.expected) << std::oct << modeOf(file);
    }
}

TEST(ReplaceFile, ThroughALinkTheTargetKeepsItsMode)
{
    test::TempDir dir;
    writeText(dir / "target.rdt", "old");
    ASSERT_EQ(::chmod((dir / "target.rdt").c_str(), 0640), 0);
    fs::create_symlink("target.rdt", dir / "link.rdt");
    UmaskSet mask(077);
    ASSERT_FALSE(replaceWith(dir / "link.rdt", "new"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.rdt"));
    EXPECT_EQ(modeOf(dir / "target.rdt"), 0640u);
}

// An owner-only file stays owner-only while its replacement is written.
TEST(ReplaceFile, TheReplacementIsOwnersOnlyUntilItIsInPlace)
{
    test::TempDir dir;
    const fs::path file = dir / "keys.rdt";
    writeText(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    UmaskSet mask(022);
    mode_t whileWritten = 0;
    ASSERT_FALSE(replaceFileStreamed(file, [&](const FileSink& sink) {
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            if (entry.path() != file)
                whileWritten = modeOf(entry.path());
        }
        return sink(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>("new"), 3));
    }));
    EXPECT_EQ(whileWritten, 0600u) << std::oct << whileWritten;
    EXPECT_EQ(modeOf(file), 0600u);
}

} // namespace
} // namespace qm
