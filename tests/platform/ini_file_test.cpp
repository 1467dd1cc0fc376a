// Profile files: what the settings and language files rely on when read,
// written back and kept for the run.

#include "platform/ini_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace qm {
namespace {

std::string fileText(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& file, std::string_view text)
{
    std::ofstream(file, std::ios::binary) << text;
}

struct ReadCase {
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    std::optional<std::string> expected;
};

TEST(IniFile, ReadsValuesByTheProfileRules)
{
    const ReadCase cases[] = {
        {"plain", "[language]\ncomPort=3\n", "language", "comPort", "3"},
        {"names ignore letter case", "[Language]\nCOMPORT=3\n", "LANGUAGE", "comport", "3"},
        {"blanks around key and value", "[s]\n  k  =  a b  \t\n", "s", "k", "a b"},
        {"double quotes removed, inner blanks kept", "[s]\nk=\"  a b  \"\n", "s", "k", "  a b  "},
        {"single quotes removed", "[s]\nk='x'\n", "s", "k", "x"},
        {"unmatched quotes kept", "[s]\nk=\"x'\n", "s", "k", "\"x'"},
        {"a lone quote kept", "[s]\nk=\"\n", "s", "k", "\""},
        {"CR LF lines", "[s]\r\nk=v\r\n", "s", "k", "v"},
        {"comment lines skipped", "[s]\n;k=1\nk=2\n", "s", "k", "2"},
        {"first of two keys", "[s]\nk=1\nk=2\n", "s", "k", "1"},
        {"equals sign inside the value", "[s]\nk=a=b\n", "s", "k", "a=b"},
        {"empty value is present", "[s]\nk=\n", "s", "k", ""},
        {"byte order mark", "\xEF\xBB\xBF[s]\nk=v\n", "s", "k", "v"},
        {"key of another section", "[s]\nk=1\n[t]\nj=2\n", "t", "k", std::nullopt},
        {"key before any section", "k=1\n[s]\n", "s", "k", std::nullopt},
        {"absent section", "[s]\nk=1\n", "x", "k", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IniFile(c.file).value(c.section, c.key), c.expected) << c.name;
}

struct WriteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

TEST(IniFile, WritingOneKeyKeepsTheRestOfTheFile)
{
    const WriteCase cases[] = {
        {"existing key replaced in place", "; note\n[s]\na=1\nb=2\n[t]\nb=9\n", "s", "b", "5",
         "; note\n[s]\na=1\nb=5\n[t]\nb=9\n"},
        {"existing key found without regard to case", "[S]\nKey=1\n", "s", "KEY", "2", "[S]\nKEY=2\n"},
        {"new key after the last key of its section", "[s]\na=1\n\n[t]\nx=1\n", "s", "b", "2",
         "[s]\na=1\nb=2\n\n[t]\nx=1\n"},
        {"new section at the end", "[s]\na=1\n", "t", "k", "v", "[s]\na=1\n[t]\nk=v\n"},
        {"empty file", "", "s", "k", "v", "[s]\nk=v\n"},
        {"CR LF kept", "[s]\r\na=1\r\n", "s", "b", "2", "[s]\r\na=1\r\nb=2\r\n"},
    };
    for (const auto& c : cases) {
        IniFile file(c.before);
        file.setValue(c.section, c.key, c.value);
        EXPECT_EQ(file.text(), c.after) << c.name;
        EXPECT_EQ(file.value(c.section, c.key), c.value) << c.name;
    }
}

TEST(ProfileFiles, CutsValuesToTheBufferAndDropsLeadingBlanks)
{
    test::TempDir dir;
    const auto path = dir / "a.ini";
    const std::string long600(600, 'x');
    writeFile(path, "[s]\nlong=" + long600 + "\nquoted=\"   text\"\nname=名称\n"
                    "pair=" + std::string(253, 'a') + "\xF0\x9F\x98\x80\n");
    ProfileFiles files;
    EXPECT_EQ(files.readString(path, "s", "long", 512), std::u16string(511, u'x'));
    EXPECT_EQ(files.readString(path, "s", "long", 255), std::u16string(254, u'x'));
    EXPECT_EQ(files.readString(path, "s", "quoted", 255), u"text");
    EXPECT_EQ(files.readString(path, "s", "name", 255), u"名称");
    // A character outside the 16-bit range is not cut in half.
    EXPECT_EQ(files.readString(path, "s", "pair", 255), std::u16string(253, u'a'));
    EXPECT_EQ(files.readString(path, "s", "absent", 255), u"");
    EXPECT_EQ(files.readString(dir / "none.ini", "s", "long", 255), u"");
}

// Reads come from the copy kept since the first read; a write reads the
// file again first, so that what another running copy of the program or the
// user changed in the meantime is kept.
TEST(ProfileFiles, ReadsEachFileOnceAndWritesOverTheFileAsItIsNow)
{
    test::TempDir dir;
    const auto path = dir / "a.ini";
    writeFile(path, "; kept\n[s]\na=1\nb=2\n");
    ProfileFiles files;
    ASSERT_EQ(files.readString(path, "s", "a", 255), u"1");

    writeFile(path, "; kept\n[s]\na=changed behind the program's back\nb=2\n[other]\nc=3\n");
    EXPECT_EQ(files.readString(path, "s", "a", 255), u"1");  // kept from the first read

    ASSERT_TRUE(files.writeString(path, "s", "b", u"ä"));
    EXPECT_EQ(fileText(path), "; kept\n[s]\na=changed behind the program's back\nb=ä\n[other]\nc=3\n");
    EXPECT_EQ(files.readString(path, "s", "b", 255), u"ä");
    EXPECT_EQ(files.readString(path, "s", "a", 255), u"changed behind the program's back");
    EXPECT_EQ(files.readString(path, "other", "c", 255), u"3");
}

// A settings file the user made private stays so when a key is written.
TEST(ProfileFiles, AWrittenFileKeepsItsAccessRights)
{
    test::TempDir dir;
    const auto path = dir / "mysetup.ini";
    writeFile(path, "[language]\ncomPort=1\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ASSERT_TRUE(ProfileFiles().writeString(path, "language", "comPort", u"2"));
    EXPECT_EQ(fileText(path), "[language]\ncomPort=2\n");
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A file larger than any settings or language file is not read, and a
// write, which would have to write the whole file again, leaves it alone.
TEST(ProfileFiles, AFileLargerThanAnyProfileIsNeitherReadNorWrittenOver)
{
    test::TempDir dir;
    const auto path = dir / "mysetup.ini";
    writeFile(path, "[language]\ncomPort=1\n");
    std::filesystem::resize_file(path, MaxProfileFileBytes + 1);
    ProfileFiles files;
    EXPECT_EQ(files.readString(path, "language", "comPort", 255), u"");
    EXPECT_FALSE(files.writeString(path, "language", "comPort", u"2"));
    EXPECT_EQ(std::filesystem::file_size(path), MaxProfileFileBytes + 1);
    EXPECT_EQ(fileText(path).substr(0, 21), "[language]\ncomPort=1\n");
}

TEST(ProfileFiles, WriteCreatesFileAndFolder)
{
    test::TempDir dir;
    const auto path = dir / "language" / "mysetup.ini";
    ProfileFiles files;
    ASSERT_TRUE(files.writeString(path, "language", "comPort", u"4"));
    EXPECT_EQ(fileText(path), "[language]\ncomPort=4\n");
    EXPECT_EQ(ProfileFiles().readString(path, "language", "comPort", 512), u"4");
}

TEST(ProfileFiles, RefusedWritesChangeNothing)
{
    test::TempDir dir;
    const auto path = dir / "a.ini";
    writeFile(path, "[s]\nLastFile=/old.rdt\n");
    ProfileFiles files;

    // A line break in a value would write keys of its own.
    EXPECT_FALSE(files.writeString(path, "s", "LastFile", u"/x\n[s]\nCommHandle=5"));
    EXPECT_EQ(fileText(path), "[s]\nLastFile=/old.rdt\n");
    EXPECT_EQ(files.readString(path, "s", "CommHandle", 255), u"");

    // A file that cannot be written keeps the cached value as well.
    const auto blocked = dir / "plain-file" / "a.ini";
    writeFile(dir / "plain-file", "");
    EXPECT_FALSE(files.writeString(blocked, "s", "k", u"v"));
    EXPECT_EQ(files.readString(blocked, "s", "k", 255), u"");
}

} // namespace
} // namespace qm
