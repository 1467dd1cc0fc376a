#include "recordings/record_filter.h"

#include "program/program_context.h"
#include "program/settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string_view>

namespace qm {
namespace {

using namespace std::chrono;

// The settings file as the user's earlier run left it: every key with a
// value of its own, so that a key read into another setting, or written
// under another name or in another order, shows.
constexpr std::string_view SavedSettings = "[language]\n"
                                           "comPort=/dev/ttyUSB3\n"
                                           "StartTime=2024-02-29 23:05:09\n"
                                           "EndTime=2025-01-01 07:08:06\n"
                                           "RecKind=3\n"
                                           "RecAttr=1\n"
                                           "CallID=4711\n"
                                           "ByTime=2\n"
                                           "ByTime2=4\n"
                                           "StartDuration=7\n"
                                           "EndDuration=70\n"
                                           "StartInterval=8\n"
                                           "EndInterval=600\n";

TEST(RecordFilterSettings, EveryKeyLoadsIntoItsSettingAndSavesBackToTheSameText)
{
    test::TempDir program, config;
    ProgramContext ctx{program.path(), config.path()};
    {
        std::ofstream out(setupFilePath(ctx), std::ios::binary);
        out << SavedSettings;
    }
    RecordFilter loaded;
    std::u16string port = u"/dev/ttyS0";
    loadRecordFilter(ctx, loaded, port);
    EXPECT_EQ(port, u"/dev/ttyUSB3");
    EXPECT_EQ(loaded.startTime, sys_days{year{2024} / 2 / 29} + hours{23} + minutes{5} + seconds{9});
    EXPECT_EQ(loaded.endTime, sys_days{year{2025} / 1 / 1} + hours{7} + minutes{8} + seconds{6});
    EXPECT_EQ(loaded.recKind, 3);
    EXPECT_EQ(loaded.recAttr, 1);
    EXPECT_EQ(loaded.callId, u"4711");
    EXPECT_EQ(loaded.byTime, 2);
    EXPECT_EQ(loaded.byTime2, 4);
    EXPECT_EQ(loaded.startDuration, 7);
    EXPECT_EQ(loaded.endDuration, 70);
    EXPECT_EQ(loaded.startInterval, 8);
    EXPECT_EQ(loaded.endInterval, 600);

    // Saved into a settings file of its own: the same text.
    test::TempDir otherConfig;
    ProgramContext other{program.path(), otherConfig.path()};
    saveRecordFilter(other, loaded, port);
    std::ifstream in(setupFilePath(other), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), SavedSettings);
}

// Each key that is missing or does not convert keeps its value; the keys
// after it are still read.
TEST(RecordFilterSettings, MissingOrBadKeysKeepTheirValues)
{
    test::TempDir program, config;
    ProgramContext ctx{program.path(), config.path()};
    std::u16string port = u"/dev/ttyUSB0";
    RecordFilter fresh;
    loadRecordFilter(ctx, fresh, port);
    EXPECT_EQ(fresh, RecordFilter{}) << "nothing saved yet";
    EXPECT_EQ(port, u"/dev/ttyUSB0");

    writeSetupText(ctx, "StartTime", u"31.12.2024 10:00");
    writeSetupText(ctx, "EndTime", u"2024-02-30 00:00:00");
    writeSetupText(ctx, "RecKind", u"x");
    writeSetupText(ctx, "RecAttr", u"70000");
    writeSetupText(ctx, "ByTime", u"1");
    writeSetupText(ctx, "EndInterval", u"12");
    RecordFilter loaded;
    loadRecordFilter(ctx, loaded, port);
    RecordFilter expected;
    expected.byTime = 1;
    expected.endInterval = 12;
    EXPECT_EQ(loaded, expected);
}

} // namespace
} // namespace qm
