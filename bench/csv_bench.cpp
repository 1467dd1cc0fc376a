// CSV files of the full code plug (every channel, zone, scan list and group
// list in use, 10,000 contacts, 200,000 received contacts): the received
// contacts alone exported and imported (target: 2 s each), and every list
// as a list file and its 23 files.

#include "codeplug/default_channel.h"
#include "csv/csv_export.h"
#include "csv/csv_import.h"
#include "csv/relink/import_seams.h"
#include "csv/relink/relink.h"
#include "program/program_context.h"
#include "support/code_plugs.h"
#include "support/numbered_texts.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qm;
using namespace qm::csv;

// The source holds the full code plug; the target keeps its own data and only has its default
// channel set up from its band limits.
struct Fixture {
    Fixture()
    {
        source.working = test::fullCodePlug();
        initDefaultChannel(target.defaultChannel, target.band.Limits);
    }

    // A fresh export source is built from the source context and the numbered texts on every call.
    ExportSource exportSource() { return exportSourceOf(source, texts); }

    test::NumberedTexts texts;
    test::ScriptedUi ui;
    test::TempDir dir;
    ProgramContext source;
    ProgramContext target;
};

void BM_ExportReceivedContacts(benchmark::State& state)
{
    Fixture f;
    // Each iteration rewrites the same file.
    for (auto _ : state) {
        if (!exportToFile(f.exportSource(), f.ui, KindIdDatabase, f.dir / "rx.csv"))
            state.SkipWithError("not written");
    }
}

void BM_ImportReceivedContacts(benchmark::State& state)
{
    Fixture f;
    // The file is written once before the loop, so only the import is timed.
    exportToFile(f.exportSource(), f.ui, KindIdDatabase, f.dir / "rx.csv");
    ChosenFiles files;
    files[KindIdDatabase] = (f.dir / "rx.csv").u16string();
    // One run serves every iteration; its copies are checked after the loop.
    ImportRun run(f.target, f.texts, f.ui);
    for (auto _ : state) {
        if (importChosenFiles(run, files) != RunResult::Completed)
            state.SkipWithError("not read");
    }
    // The check reads the run's copies, not the target's working set.
    if (run.copies().RxContacts[RxContactCount - 1].Valid != 1)
        state.SkipWithError("the last received contact is missing");
}

void BM_ExportAllLists(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state) {
        if (!exportToFileList(f.exportSource(), f.ui, f.dir / "all.LST"))
            state.SkipWithError("not written");
    }
}

void BM_ImportAllLists(benchmark::State& state)
{
    Fixture f;
    // The list file and its files are written once; only the import is timed.
    exportToFileList(f.exportSource(), f.ui, f.dir / "all.LST");
    ImportRun run(f.target, f.texts, f.ui);
    for (auto _ : state) {
        if (importListFile(run, f.dir / "all.LST") != RunResult::Completed)
            state.SkipWithError("not read");
    }
}

BENCHMARK(BM_ExportReceivedContacts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportReceivedContacts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportAllLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportAllLists)->Unit(benchmark::kMillisecond);

} // namespace

// ---- Re-link after an import: the full code plug's 23 files imported and
// every reference linked again (target: 3 s), the re-link alone (300 ms),
// a contact file naming every contact twice with the duplicates renamed
// (500 ms), and the 200,000 received contacts with their friend marks
// kept (2 s). ----

namespace {

using namespace qm;
using namespace qm::csv;

void BM_ImportAllListsAndRelink(benchmark::State& state)
{
    Fixture f;
    exportToFileList(f.exportSource(), f.ui, f.dir / "all.LST");
    // Unlike the plain list import above, this run is given importSeams().
    ImportRun run(f.target, f.texts, f.ui, importSeams());
    for (auto _ : state) {
        if (importListFile(run, f.dir / "all.LST") != RunResult::Completed)
            state.SkipWithError("not read");
    }
    // The last zone of the target's working set must still hold ZoneData::MaxMembers channels.
    if (f.target.working->Zones[ZoneCount - 1].CHs != ZoneData::MaxMembers)
        state.SkipWithError("the last zone lost members");
}

void BM_RelinkAllLists(benchmark::State& state)
{
    Fixture f;
    exportToFileList(f.exportSource(), f.ui, f.dir / "all.LST");
    ImportRun run(f.target, f.texts, f.ui);
    // The import runs once outside the loop, so each iteration times a re-link of the same
    // imported lists.
    if (importListFile(run, f.dir / "all.LST") != RunResult::Completed)
        state.SkipWithError("not read");
    for (auto _ : state)
        relinkImportedLists(run);
}

void BM_ImportContactsNamedTwiceRenamed(benchmark::State& state)
{
    Fixture f;
    DataSet& d = *f.source.working;
    // Each name repeats with period ContactCount / 2: with 10,000 contacts, contacts 0 and 5,000
    // both get numberedText(u"Contact ", 0), so every name appears twice.
    for (int i = 0; i < ContactCount; ++i) {
        d.Contacts[i] = test::numberedContact(i);
        d.Contacts[i].Name.assignWithNul(test::numberedText(u"Contact ", i % (ContactCount / 2)));
    }
    exportToFile(f.exportSource(), f.ui, KindContacts, f.dir / "contacts.csv");
    ChosenFiles files;
    files[KindContacts] = (f.dir / "contacts.csv").u16string();
    ImportRun run(f.target, f.texts, f.ui, importSeams());
    for (auto _ : state) {
        // The two Yes answers are queued again before every import, so each run is answered alike.
        f.ui.answers = {Answer::Yes, Answer::Yes};
        if (importChosenFiles(run, files) != RunResult::Completed)
            state.SkipWithError("not read");
    }
    // Expects one conflict per repeated name, 5,000 for 10,000 contacts, and a non-empty name on
    // the last contact.
    if (run.conflicts.size() != ContactCount / 2 || f.target.working->Contacts[ContactCount - 1].Name.text() == u"")
        state.SkipWithError("the duplicates were not renamed");
}

void BM_ImportReceivedContactsKeepingFriends(benchmark::State& state)
{
    Fixture f;
    exportToFile(f.exportSource(), f.ui, KindIdDatabase, f.dir / "rx.csv");
    // The target gets its own full code plug before the import, so its received contacts carry
    // friend marks that the import is expected to keep.
    f.target.working = test::fullCodePlug();
    ChosenFiles files;
    files[KindIdDatabase] = (f.dir / "rx.csv").u16string();
    ImportRun run(f.target, f.texts, f.ui, importSeams());
    for (auto _ : state) {
        if (importChosenFiles(run, files) != RunResult::Completed)
            state.SkipWithError("not read");
    }
    // Record 21 is the one checked for a kept friend mark.
    if (f.target.working->RxContacts[21].MyFriend != 1)
        state.SkipWithError("a friend lost the mark");
}

BENCHMARK(BM_ImportAllListsAndRelink)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RelinkAllLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportContactsNamedTwiceRenamed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportReceivedContactsKeepingFriends)->Unit(benchmark::kMillisecond);

} // namespace
