// Conflicts inside the files of an import run: duplicate names and IDs
// found against the records read before, the questions and what each
// answer does, the numbering of renamed duplicates, and the conflict list.

#include "codeplug/default_channel.h"
#include "codeplug/fixed_text.h"
#include "codeplug/text_cleanup.h"
#include "csv/csv_export.h"
#include "csv/csv_import.h"
#include "csv/relink/import_conflicts.h"
#include "csv/relink/import_seams.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "program/program_context.h"
#include "support/numbered_texts.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace qm::csv {
namespace {

using qm::test::NumberedTexts;
using qm::test::T;

// Checks how an import run treats names and IDs that repeat records read before. The fixture
// exports a source context's lists to CSV or writes CSV lines by hand, then passes them to
// importChosenFiles on a run bound to ctx, with a ScriptedUi giving the answers and recording each
// message. Tests then read the run's result, its copies and its conflict list. Through Untouched
// they also check whether a stopped run left ctx as it was. Lower tests call ImportConflictCheck
// and checkImportLine directly, the last against a step-by-step transcription of the renaming rule
// kept in this file.
class ImportConflicts : public ::testing::Test {
protected:
    ImportConflicts()
    {
        // Each context gets a default channel built from its own band limits; channel() copies the
        // source's one into every record it fills.
        initDefaultChannel(ctx.defaultChannel, ctx.band.Limits);
        initDefaultChannel(source.defaultChannel, source.band.Limits);
        // The run is started and its copies reset before any test writes into run.copies(); tests
        // that reuse the run for several cases repeat this pair at each case.
        run.start();
        run.resetCopies();
    }

    // The file the export writes of the source's list of that kind.
    std::filesystem::path exported(int kind)
    {
        // The file name carries the kind number, so files of several kinds exported for one import
        // get separate paths in the temporary directory.
        std::filesystem::path path = dir / ("kind" + std::to_string(kind) + ".csv");
        exportToFile(exportSourceOf(source, texts), ui, kind, path);
        return path;
    }

    // Writes each given line as UTF-8 ending in CR LF; binary mode keeps the stream from changing
    // those line ends, so the files match what radioIds() writes.
    std::filesystem::path lines(std::string_view name, std::initializer_list<std::u16string_view> text)
    {
        std::filesystem::path path = dir / name;
        std::ofstream out(path, std::ios::binary);
        for (std::u16string_view line : text)
            out << toUtf8(line) << "\r\n";
        return path;
    }

    // Puts each path in the ChosenFiles slot of its kind, so a kind given twice keeps only its
    // last path.
    RunResult import(std::initializer_list<std::pair<int, std::filesystem::path>> files)
    {
        ChosenFiles chosen;
        for (const auto& [kind, path] : files)
            chosen[static_cast<std::size_t>(kind)] = path.u16string();
        // Messages are cleared so a test counts only those of this import; answers queued in ui
        // are left in place.
        ui.messages.clear();
        return importChosenFiles(run, chosen);
    }

    // Radio IDs: record number, ID, name.
    std::filesystem::path radioIds(std::initializer_list<std::u16string_view> names)
    {
        // A header of three quoted column titles taken from the numbered texts, in the same order
        // as the cells each line writes below.
        std::u16string header = u"\"" + T(10100) + u"\",\"" + T(10101) + u"\",\"" + T(10103) + u"\"";
        std::vector<std::u16string> text{header};
        int n = 0;
        for (std::u16string_view name : names) {
            ++n;
            text.push_back(u"\"" + decimalText(n) + u"\",\"" + decimalText(n) + u"\",\"" + std::u16string(name) + u"\"");
        }
        std::filesystem::path path = dir / "ids.csv";
        std::ofstream out(path, std::ios::binary);
        for (const auto& line : text)
            out << toUtf8(line) << "\r\n";
        return path;
    }

    // Reads the run's copies, not ctx; a record not in use gives an empty string, so records a
    // stopped run never filled compare as empty.
    std::vector<std::u16string> radioIdNames(int n) const
    {
        std::vector<std::u16string> names;
        for (int i = 0; i < n; ++i)
            names.push_back(inUse(run.copies().RadioIDs[i].Valid) ? run.copies().RadioIDs[i].Name.text() : u"");
        return names;
    }

    // Each channel starts as the source's default channel and gets its own receive frequency,
    // 430.0 plus its index, so channel 2 receives at 432.0 even when names repeat.
    void channel(DataSet& d, int i, std::u16string_view name)
    {
        d.Channels[i] = source.defaultChannel;
        d.Channels[i].Valid = 1;
        d.Channels[i].RX_Fre = 430.0 + i;
        d.Channels[i].Name.assignWithNul(name);
    }

    // The working data set, the snapshot and the file name as a run found them.
    struct Untouched {
        // Copies the contents of the working set and the file image into sets of its own, so later
        // changes the run makes through ctx's pointers leave them as they were.
        explicit Untouched(const ProgramContext& ctx) : working(makeDataSet()), snapshot(makeDataSet()), fileName(ctx.curFileName)
        {
            *working = *ctx.working;
            *snapshot = *ctx.fileImage;
        }
        bool still(const ProgramContext& ctx) const
        {
            // Compares the contents of both sets, not the pointers, and also the current file
            // name, all of which the tests expect a stopped run to leave unchanged.
            return *ctx.working == *working && *ctx.fileImage == *snapshot && ctx.curFileName == fileName;
        }
        std::unique_ptr<DataSet> working, snapshot;
        std::u16string fileName;
    };

    NumberedTexts texts;
    qm::test::ScriptedUi ui;
    qm::test::TempDir dir;
    ProgramContext source;
    ProgramContext ctx;
    // Declared last because it takes ctx, texts and ui: members are built in declaration order, so
    // those exist before the run refers to them.
    ImportRun run{ctx, texts, ui, importSeams()};
};

TEST_F(ImportConflicts, ThreeEqualNamesAreRenamedKeptOrStopTheRun)
{
    struct Case {
        std::vector<Answer> answers;
        RunResult result;
        std::vector<std::u16string> names;
        int questions;
    };
    // Three lines all named A, and all questions come at the second line. Yes to the first goes
    // on; then Yes renames and No keeps, and the third line reuses that choice without asking. No
    // to the first stops the run with only record 1 stored.
    const Case cases[] = {
        {{Answer::Yes, Answer::Yes}, RunResult::Completed, {u"A", u"A1", u"A2"}, 2},
        {{Answer::Yes, Answer::No}, RunResult::Completed, {u"A", u"A", u"A"}, 2},
        {{Answer::No}, RunResult::Stopped, {u"A", u"", u""}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.questions);
        ui.answers.assign(c.answers.begin(), c.answers.end());
        ctx.fileImage->RadioIDs[0].Valid = 1;
        const Untouched before(ctx);
        EXPECT_EQ(import({{KindRadioIds, radioIds({u"A", u"A", u"A"})}}), c.result);
        EXPECT_EQ(radioIdNames(3), c.names);
        int questions = 0;
        for (const auto& shown : ui.messages)
            questions += shown.buttons == Buttons::YesNo;
        EXPECT_EQ(questions, c.questions) << "asked once, at the second line";
        EXPECT_EQ(ui.messages.front().text, T(99008) + u"\r\n" + T(99010));
        // A completed run lists a conflict for both the second and third lines; a stopped one
        // lists only the second's.
        ASSERT_EQ(run.conflicts.size(), c.result == RunResult::Stopped ? 1u : 2u);
        // An entry joins a message text, the name column's title and the name, then the new line's
        // record number and the earlier record's, each after the same numbered text: here record 2
        // against record 1.
        EXPECT_EQ(run.conflicts[0], T(99008) + u"," + T(29111) + u":A(" + T(99012) + u"2," + T(99012) + u"1)");
        // A stopped run must match what Untouched saved; a completed one shows the renamed or kept
        // name in ctx.working.
        if (c.result == RunResult::Stopped)
            EXPECT_TRUE(before.still(ctx));
        else
            EXPECT_EQ(ctx.working->RadioIDs[1].Name.text(), c.names[1]) << "the run's end committed the copy";
    }
}

TEST_F(ImportConflicts, WithSameNameOnlyChannelAndContactNamesGoUnchecked)
{
    // With the same-name setting on in both contexts, channels and contacts may share a name; only
    // the two zones named Zone raise a conflict.
    source.settings.user.sameName = 1;
    ctx.settings.user.sameName = 1;
    for (int i = 0; i < 3; ++i)
        channel(*source.working, i, u"Same");
    for (int i = 0; i < 2; ++i) {
        ContactData& c = source.working->Contacts[i];
        c.Valid = 1;
        c.Call_Type = 0;
        c.Code = 100 + i;
        c.Name.assignWithNul(u"Same");
        ZoneData& z = source.working->Zones[i];
        z.Valid = 1;
        z.CHs = 1;
        z.CH_Index[0] = 0;
        z.ZoneName.assignWithNul(u"Zone");
    }
    // Yes goes on after the zone conflict, and No keeps the repeated name rather than renaming it.
    ui.answers = {Answer::Yes, Answer::No};
    ASSERT_EQ(import({{KindChannels, exported(KindChannels)}, {KindZones, exported(KindZones)},
                      {KindContacts, exported(KindContacts)}}),
              RunResult::Completed);
    ASSERT_EQ(run.conflicts.size(), 1u);
    EXPECT_TRUE(run.conflicts[0].starts_with(T(99008) + u"," + T(29112) + u":Zone("));
    // Channel 2 and contact 1 keep the repeated name: they were never checked, so nothing renamed
    // them.
    EXPECT_EQ(ctx.working->Channels[2].Name.text(), u"Same");
    EXPECT_EQ(ctx.working->Contacts[1].Name.text(), u"Same");
}

TEST_F(ImportConflicts, ADuplicateContactIdStopsTheRunAndIsListed)
{
    for (int i = 0; i < 3; ++i) {
        ContactData& c = source.working->Contacts[i];
        c.Valid = 1;
        // Contact codes are 100, 101, 100, so the third repeats the first's ID.
        c.Code = i == 2 ? 100 : 100 + i;
        c.Name.assignWithNul(u"C" + decimalText(i));
    }
    // A file name is set so that Untouched also checks that it stays unchanged.
    ctx.curFileName = u"mine.rdt";
    const Untouched before(ctx);
    // A repeated ID brings no question, only one message with an OK button, and the run stops.
    EXPECT_EQ(import({{KindContacts, exported(KindContacts)}}), RunResult::Stopped);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, T(99007));
    EXPECT_EQ(ui.messages[0].buttons, Buttons::Ok);
    EXPECT_TRUE(run.answers.stopConflictShown);
    ASSERT_EQ(run.conflicts.size(), 1u);
    // The ID column's entry names record 3 against record 1, in the same form as the name entries.
    EXPECT_EQ(run.conflicts[0], T(99007) + u"," + T(29115) + u":100(" + T(99012) + u"3," + T(99012) + u"1)");
    EXPECT_TRUE(before.still(ctx));
}

TEST_F(ImportConflicts, ALineIsCheckedAgainstTheRecordItIsAboutToFill)
{
    // Record 4 is named twice, and record 5 repeats ID 1 with another name. The second record-4
    // line is checked against record 4 itself, which the first line just filled. ID 1 coming back
    // on record 5 adds no entry, so only the name conflict is listed.
    auto path = lines("ids.csv", {u"\"" + T(10100) + u"\",\"" + T(10101) + u"\",\"" + T(10103) + u"\"",
                                  u"\"4\",\"1\",\"A\"", u"\"4\",\"1\",\"A\"", u"\"5\",\"1\",\"B\""});
    ui.answers = {Answer::Yes, Answer::No};
    ASSERT_EQ(import({{KindRadioIds, path}}), RunResult::Completed);
    ASSERT_EQ(run.conflicts.size(), 1u);
    EXPECT_EQ(run.conflicts[0], T(99008) + u"," + T(29111) + u":A(" + T(99012) + u"4," + T(99012) + u"4)")
        << "the earlier record's number, not its line";
}

TEST_F(ImportConflicts, ContactIdsOutside32BitsOrNotNumericAreNotChecked)
{
    // The check reads the run's copies directly; here the contact of record 1 holds code -1 and
    // each call checks record 2 against it.
    ImportConflictCheck check(run);
    ContactData& c = run.copies().Contacts[0];
    c.Valid = 1;
    c.Code = -1;
    // 4294967295 fits no signed 32-bit value and is skipped rather than wrapped to -1; text that
    // is no number is skipped too.
    EXPECT_EQ(check.check(KindContacts, 2, 1, u"4294967295"), NoConflict);
    EXPECT_EQ(check.check(KindContacts, 2, 1, u"abc"), NoConflict);
    // Blanks are trimmed and -1.4 reads as -1, the code record 1 holds.
    EXPECT_EQ(check.check(KindContacts, 2, 1, u" -1.4 "), DuplicateId);
    EXPECT_EQ(check.check(KindContacts, 2, 2, u"-1"), NoConflict) << "not a checked column";
    // The same cell under the address book kind is not checked.
    EXPECT_EQ(check.check(KindAddressBook, 2, 1, u"-1"), NoConflict);
}

TEST_F(ImportConflicts, TheConflictListHoldsAtMost10000Entries)
{
    ImportConflictCheck check(run);
    run.copies().Contacts[0].Valid = 1;
    run.copies().Contacts[0].Name.assignWithNul(u"A");
    for (std::size_t i = 0; i < MaxImportConflicts + 5; ++i)
        ASSERT_EQ(check.check(KindContacts, 1, 3, u"A"), DuplicateName);
    EXPECT_EQ(run.conflicts.size(), MaxImportConflicts);
}

TEST_F(ImportConflicts, UniqueNamesReplaceTheLastDigitsAndKeep16Bytes)
{
    struct Case {
        std::vector<std::u16string> taken;
        std::u16string name;
        std::u16string expected;
    };
    // CH5 loses its last digit to the counter: CH1 if free, else CH2. With CH1 to CH9 taken, the
    // counter reaches 10 and needs two digits; since H5 is not numeric, a 0 is added and the last
    // two become 10. A with trailing blanks is trimmed to A, then gets a 1 appended. A 16-byte
    // name plus 1 is 17 bytes, so its first letter goes. The 18-letter name loses one letter per
    // attempt: BCDEFGHIJKLMNOPQR1 is taken, so the next attempt gives CDEFGHIJKLMNOPQR2.
    const Case cases[] = {
        {{u"CH5"}, u"CH5", u"CH1"},
        {{u"CH5", u"CH1"}, u"CH5", u"CH2"},
        {{u"CH5", u"CH1", u"CH2", u"CH3", u"CH4", u"CH6", u"CH7", u"CH8", u"CH9"}, u"CH5", u"CH10"},
        {{u"A"}, u"A  ", u"A1"},
        {{u"ABCDEFGHIJKLMNOP"}, u"ABCDEFGHIJKLMNOP", u"BCDEFGHIJKLMNOP1"},
        {{u"ABCDEFGHIJKLMNOPQR", u"BCDEFGHIJKLMNOPQR1"}, u"ABCDEFGHIJKLMNOPQR", u"CDEFGHIJKLMNOPQR2"},
        {{u""}, u"", u"1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.name));
        // Each case starts a fresh run, so names taken in one case are gone in the next.
        run.start();
        run.resetCopies();
        for (std::size_t i = 0; i < c.taken.size(); ++i) {
            // Radio ID names hold 26 characters.
            run.copies().RadioIDs[i].Valid = 1;
            run.copies().RadioIDs[i].Name.assign(c.taken[i]);
        }
        ImportConflictCheck check(run);
        EXPECT_EQ(check.uniqueName(KindRadioIds, c.name), c.expected);
    }
}

// ---- renames and checks against the rule written out step by step ----

std::u16string transcribedUniqueName(const DataSet& d, std::u16string_view name)
{
    // A name is free when no channel in use holds it; this transcription looks only at channels.
    auto isFree = [&](const std::u16string& s) {
        for (const ChannelData& ch : d.Channels) {
            if (inUse(ch.Valid) && ch.Name.text() == s)
                return false;
        }
        return true;
    };
    // Trailing padding is dropped first, as A followed by blanks becoming A1 shows.
    std::u16string s = rtrimNullStr(name);
    std::size_t digits = 1;
    std::int64_t number = 1;
    for (;;) {
        // Whatever is appended here is overwritten by the number later in the same round; the fill
        // only makes room for one more digit.
        const std::u16string fill = digits == 1 ? u"1" : u"0";
        // A name shorter than the digit count is padded, so the tail taken next exists: the empty
        // name becomes 1.
        if (s.size() < digits)
            s += fill;
        // A tail that is not all digits gets one more character, so the counter replaces digits or
        // the added character, never letters: CH becomes CH1, while CH9 becomes CH1 by replacing
        // the 9.
        if (!isNumeric(s.substr(s.size() - digits)))
            s += fill;
        // At most one leading character is dropped each round, so a long name shortens by one per
        // attempt.
        if (isOverByteLen(s, 16, 1252))
            s.erase(0, 1);
        s = s.substr(0, s.size() - digits) + decimalText(number);
        if (isFree(s))
            return s;
        ++number;
        // When the counter gains a digit, as from 9 to 10, the next round replaces one more
        // character.
        if (decimalText(number).size() > digits)
            ++digits;
    }
}

// The first channel in use with the cell's name, -1.
int transcribedCheck(const DataSet& d, std::u16string_view cell)
{
    // The cell is trimmed before it is compared with stored names, the same trimming the test
    // below uses when it stores a line's name.
    const std::u16string text = trimNullStr(cell);
    for (int k = 0; k < ChannelCount; ++k) {
        if (inUse(d.Channels[k].Valid) && d.Channels[k].Name.text() == text)
            return k;
    }
    return -1;
}

class RenamedDuplicates : public ImportConflicts, public ::testing::WithParamInterface<std::uint32_t> {};

TEST_P(RenamedDuplicates, FollowTheRuleStepByStep)
{
    const std::vector<std::u16string> pool = {u"A",  u"A1", u"CH9", u"CH", u"9",  u" B ", u"X99",
                                              u"ABCDEFGHIJKLMNOP", u"ABCDEFGHIJKLMNOPQRS", u"Z0", u""};
    // Each seed gives a fixed sequence, so a failure repeats with the same seed.
    std::mt19937 rng(GetParam());
    // The duplicate question counts as already asked with choice 1, so no question is shown and
    // every repeated name is renamed, as the expected value assumes.
    run.answers.duplicateAsked = true;
    run.answers.duplicateChoice = 1;
    std::vector<std::int16_t> ids{0, 1};
    std::int32_t record = 0;
    for (int line = 0; line < 600; ++line) {
        // Mostly the next record; now and then one read before.
        record = rng() % 8 == 0 && record > 1 ? static_cast<std::int32_t>(1 + rng() % record) : record + 1;
        std::vector<std::u16string> cells{decimalText(record), pool[rng() % pool.size()]};
        const std::u16string cell = cells[1];
        // The expectation is worked out from the copies before the line is checked, including the
        // record the line is about to fill.
        const int earlier = transcribedCheck(run.copies(), cell);
        const std::u16string expected = earlier >= 0 ? transcribedUniqueName(run.copies(), cell) : cell;
        const std::size_t conflictsBefore = run.conflicts.size();
        LineToStore toStore{KindChannels, record, ids, cells};
        // checkImportLine may rewrite cells[1] in place; a true result lets the run go on.
        ASSERT_TRUE(checkImportLine(run, toStore));
        ASSERT_EQ(cells[1], expected) << "line " << line << " " << toUtf8(cell);
        ASSERT_EQ(run.conflicts.size(), conflictsBefore + (earlier >= 0 ? 1 : 0));
        if (earlier >= 0) {
            // The entry ends with the earlier record's number, one above that channel's index.
            EXPECT_TRUE(run.conflicts.back().ends_with(T(99012) + decimalText(earlier + 1) + u")"));
        }
        // Stored as the channel name column stores it.
        ChannelData& ch = run.copies().Channels[static_cast<std::size_t>(record - 1)];
        ch.Valid = 1;
        ch.Name.assignWithNul(trimNullStr(cells[1]));
    }
}

// Four seeds give four independent random runs of 600 lines each.
INSTANTIATE_TEST_SUITE_P(Seeds, RenamedDuplicates, ::testing::Values(1u, 7u, 99u, 12345u));

} // namespace
} // namespace qm::csv
