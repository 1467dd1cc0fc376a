#include "recordings/record_filter.h"

#include "program/program_context.h"
#include "program/settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using namespace std::chrono;

TEST(RecordFilterSettings, SavedFilterLoadsBack)
{
    test::TempDir program, config;
    ProgramContext ctx{program.path(), config.path()};
    RecordFilter saved;
    saved.byTime = 1;
    saved.startTime = sys_days{year{2024} / 2 / 29} + hours{23} + minutes{5} + seconds{9};
    saved.endTime = sys_days{year{2025} / 1 / 1};
    saved.recKind = 3;
    saved.recAttr = 0;
    saved.callId = u"4711";
    saved.byTime2 = 1;
    saved.startDuration = 7;
    saved.endDuration = 70;
    saved.startInterval = 0;
    saved.endInterval = 600;
    saveRecordFilter(ctx, saved, u"/dev/ttyUSB3");
    EXPECT_EQ(readSetupText(ctx, "StartTime"), u"2024-02-29 23:05:09");

    RecordFilter loaded;
    std::u16string port = u"/dev/ttyS0";
    loadRecordFilter(ctx, loaded, port);
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(port, u"/dev/ttyUSB3");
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
