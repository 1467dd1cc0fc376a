/*
 * Checks how CommLog formats, limits, saves and masks the lines of a transfer log. Byte lines are
 * written as hex with a trailing space, behind a prefix chosen by direction. Text lines end with a
 * colon and the time of day, which is checked in the C locale and, when installed, in Chinese
 * locales. A ScriptedUi collects the messages shown when the log is full or cannot be saved, and a
 * temporary folder receives Log_Str.txt. The last test builds unit frames with unitFrame and
 * checks which bytes appear as "**".
 */
#include "radio/link/comm_log.h"

#include "platform/utf8.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <fstream>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace qm {
namespace {

using ByteVector = std::vector<std::uint8_t>;

std::string ascii(std::u16string_view text)
{
    // Narrows each UTF-16 unit to a char. This keeps only ASCII readable, so it is used just for
    // lines made of hex, fixed prefixes and digits.
    return {text.begin(), text.end()};
}

ByteVector unit(std::uint32_t address, std::uint8_t fill)
{
    std::array<std::uint8_t, UnitSize> data;
    data.fill(fill);
    const auto frame = unitFrame(address, data);
    return {frame.begin(), frame.end()};
}

// Renders bytes as CommLog does, two upper-case hex digits and a space each, so {0x50, 0x0A} gives
// "50 0A ".
std::string hexLine(const ByteVector& bytes)
{
    static const char* hex = "0123456789ABCDEF";
    std::string line;
    for (std::uint8_t b : bytes) {
        line += hex[b >> 4];
        line += hex[b & 15];
        line += ' ';
    }
    return line;
}

TEST(CommLog, LineForms)
{
    CommLog log;
    log.addLogBytes(ByteVector{0x06}, CommLog::Direction::Received);
    log.addLogBytes(ByteVector{0x50, 0x0A, 0xFF}, CommLog::Direction::Sent);
    log.addLogBytes(ByteVector{0x01}, CommLog::Direction::Plain);
    log.addLog(u"打开串口");
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log.lines()[0], u"PC Rx:06 ");
    EXPECT_EQ(log.lines()[1], u"PC Tx:50 0A FF ");
    EXPECT_EQ(log.lines()[2], u"01 ");
    EXPECT_EQ(log.lines()[3].substr(0, 5), u"打开串口:");
    // The first five characters are the four characters of the text and the colon; the rest is the
    // time.
    const std::string time = ascii(log.lines()[3].substr(5));
    ASSERT_EQ(time.size(), 8u) << time;  // the time of day, HH:MM:SS
    for (std::size_t i = 0; i < time.size(); ++i)
        EXPECT_TRUE(i % 3 == 2 ? time[i] == ':' : std::isdigit(static_cast<unsigned char>(time[i]))) << time;
}

// The C library's locale switched for one scope, back on leaving it.
class LocaleSwitch {
public:
    // The previous locale is copied into a string at once, since the pointer setlocale returns can
    // be overwritten by the next call.
    explicit LocaleSwitch(const char* name) : previous_(std::setlocale(LC_ALL, nullptr))
    {
        // setlocale returns null for a locale that is not installed, and the test then skips that
        // name.
        switched_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~LocaleSwitch() { std::setlocale(LC_ALL, previous_.c_str()); }
    explicit operator bool() const { return switched_; }

private:
    std::string previous_;
    bool switched_ = false;
};

// The Chinese locales write the time of day as 22时43分12秒, in UTF-8 or in
// GB18030.
TEST(CommLog, StepTimeReadsRightInALocaleWhoseTimeFormatIsNotAscii)
{
    int tried = 0;
    for (const char* name : {"zh_CN.UTF-8", "zh_CN.GB18030"}) {
        LocaleSwitch locale(name);
        if (!locale)
            continue;
        SCOPED_TRACE(name);
        ++tried;
        CommLog log;
        log.addLog(u"打开串口");
        std::u16string line = log.lines()[0];
        // Every ASCII digit becomes '0', so the comparison does not depend on the clock.
        std::replace_if(line.begin(), line.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }, u'0');
        EXPECT_EQ(toUtf8(line), toUtf8(u"打开串口:00时00分00秒"));
    }
    if (tried == 0)
        GTEST_SKIP() << "no Chinese locale installed (zh_CN.UTF-8, zh_CN.GB18030)";
}

// A time format beyond ASCII, as the Chinese locales have, without such a
// locale installed.
TEST(CommLog, TimeOfDayKeepsEveryCharacterOfTheTimeFormat)
{
    std::tm time{};
    time.tm_hour = 22;
    time.tm_min = 43;
    time.tm_sec = 12;
    // The format is passed explicitly, so the Chinese separators are checked without the locale.
    // The second call uses the default format, which gives HH:MM:SS in the C locale.
    EXPECT_EQ(toUtf8(timeOfDayText(time, L"%H时%M分%S秒")), toUtf8(u"22时43分12秒"));
    LocaleSwitch locale("C");
    EXPECT_EQ(toUtf8(timeOfDayText(time)), "22:43:12");
}

TEST(CommLog, FullLogDropsLinesWithOneMessageEach)
{
    // With a capacity of 2 lines, the third and fourth additions return false, add nothing and
    // each show "Out Log!" once.
    CommLog log(2);
    test::ScriptedUi ui;
    log.ui = &ui;
    EXPECT_TRUE(log.addLog(u"a"));
    EXPECT_TRUE(log.addLogBytes(ByteVector{1}, CommLog::Direction::Sent));
    EXPECT_FALSE(log.addLog(u"b"));
    EXPECT_FALSE(log.addLogBytes(ByteVector{2}, CommLog::Direction::Sent));
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{"Out Log!", "Out Log!"}));

    // clear empties the lines, so the limit counts from zero again.
    log.clear();
    EXPECT_TRUE(log.addLog(u"c")) << "a new transfer starts again at line 0";
    EXPECT_EQ(log.size(), 1u);
}

TEST(CommLog, SaveWritesQuotedLinesWithCrLf)
{
    test::TempDir dir;
    CommLog log;
    log.addLogBytes(ByteVector{0x06}, CommLog::Direction::Received);
    log.addLogBytes(ByteVector{0x22}, CommLog::Direction::Plain);
    // The two lines added before clear must not reach the file, which starts with the Sent line.
    log.clear();
    log.addLogBytes(ByteVector{0x45, 0x4E}, CommLog::Direction::Sent);
    log.addLogBytes(ByteVector{0x06}, CommLog::Direction::Received);
    log.addLog(u"发送联机指令");  // in UTF-8, whatever the system's code page
    ASSERT_TRUE(log.save(dir.path()));

    std::ifstream in(dir / "Log_Str.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string lines = "\"PC Tx:45 4E \"\r\n\"PC Rx:06 \"\r\n\"" + toUtf8(u"发送联机指令") + ":";
    EXPECT_EQ(text.str().substr(0, lines.size()), lines);
    // The file ends with the closing quote and CRLF of its last line.
    EXPECT_EQ(text.str().substr(text.str().size() - 3), "\"\r\n");
}

TEST(CommLog, SaveKeepsQuotesInsideLinesAndWritesAnEmptyLogAsAnEmptyFile)
{
    test::TempDir dir;
    CommLog log;
    ASSERT_TRUE(log.save(dir.path()));
    EXPECT_EQ(std::filesystem::file_size(dir / "Log_Str.txt"), 0u);

    log.addLog(u"say \"hi\"");
    ASSERT_TRUE(log.save(dir.path()));
    std::ifstream in(dir / "Log_Str.txt", std::ios::binary);
    std::string line;
    std::getline(in, line);
    // Inner quotes are written as they are, neither doubled nor escaped.
    EXPECT_EQ(line.substr(0, 10), "\"say \"hi\":");
}

TEST(CommLog, SaveFailureIsReported)
{
    CommLog log;
    test::ScriptedUi ui;
    log.ui = &ui;
    EXPECT_FALSE(log.save("/nonexistent-folder/for/the/log"));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Save_Log Error!"});
}

TEST(CommLog, SecretBytesOfUnitFramesAreMasked)
{
    CommLog log;
    // The radio-information unit: only its password bytes 8 to 11, and the check sum.
    const ByteVector info = unit(0x2FA0020, 0x41);
    log.addLogBytes(info, CommLog::Direction::Received);
    const std::string expected = "PC Rx:" + hexLine(ByteVector(info.begin(), info.begin() + 14))
        + "** ** ** ** " + hexLine(ByteVector(info.begin() + 18, info.begin() + 22)) + "** 06 ";
    EXPECT_EQ(ascii(log.lines()[0]), expected);

    // A write into the AES keys, and its echo ahead of the acknowledgement.
    ByteVector echoed = unit(0x24C4010, 0x5A);
    // The trailing 06h makes a 25-byte line. The header 57 02 4C 40 10 10 stays readable, while
    // every 5Ah data byte is masked.
    echoed.push_back(0x06);
    log.addLogBytes(echoed, CommLog::Direction::Received);
    const std::string line = ascii(log.lines()[1]);
    EXPECT_EQ(line.find("5A"), std::string::npos) << line;
    EXPECT_EQ(line.substr(0, 24), "PC Rx:57 02 4C 40 10 10 ");

    // The ARC4 keys, behind the echo of the read frame.
    ByteVector reply{'R', 0x02, 0x5C, 0x0C, 0x00, 0x10};
    const ByteVector arc4 = unit(0x25C0C00, 0x33);
    reply.insert(reply.end(), arc4.begin(), arc4.end());
    // Here the unit starts at byte 6, behind the six-byte echo of the read frame, and its 33h data
    // bytes are still masked.
    log.addLogBytes(reply, CommLog::Direction::Received);
    EXPECT_EQ(ascii(log.lines()[2]).find("33"), std::string::npos);

    // Other units stay readable.
    const ByteVector open = unit(0x2500000, 0x33);
    log.addLogBytes(open, CommLog::Direction::Sent);
    EXPECT_EQ(ascii(log.lines()[3]), "PC Tx:" + hexLine(open));
}

} // namespace
} // namespace qm
