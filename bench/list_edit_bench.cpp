// Speed of the row commands on full lists: Ctrl+A and Delete over the 4,000
// channels, an insert at row 1 of a full channel list, a contact pasted onto
// 1,000 rows in turn (Ctrl+V held down), and the placement of an older
// file's records with the count of the records in use.

#include "codeplug/record_counts.h"
#include "codeplug/row_operations.h"
#include "support/code_plugs.h"

#include <benchmark/benchmark.h>

namespace qm {
namespace {

struct Plug {
    Plug()
    {
        // Every slot numbered as a data file numbers it.
        placeRecordsByID(*full, countUsedRecords(*full));
        *work = *full;
    }
    // The lists the channel commands change, back to the full plug.
    void restoreChannelLists()
    {
        work->Channels = full->Channels;
        work->Zones = full->Zones;
        work->ScanLists = full->ScanLists;
        work->Globe = full->Globe;
    }
    void restoreContactLists()
    {
        work->Contacts = full->Contacts;
        work->GroupLists = full->GroupLists;
        work->Channels = full->Channels;
        work->Globe = full->Globe;
    }

    std::unique_ptr<DataSet> full = test::fullCodePlug();
    std::unique_ptr<DataSet> work = makeDataSet();
    ListClipboard clipboard;
};

Plug& plug()
{
    static Plug p;
    return p;
}

void BM_DeleteAllChannels(benchmark::State& state)
{
    Plug& p = plug();
    for (auto _ : state) {
        state.PauseTiming();
        p.restoreChannelLists();
        state.ResumeTiming();
        benchmark::DoNotOptimize(deleteChannelRows(*p.work, 1, ChannelRows));
    }
}
BENCHMARK(BM_DeleteAllChannels)->Unit(benchmark::kMillisecond);

void BM_InsertAtRowOne(benchmark::State& state)
{
    Plug& p = plug();
    RowEditContext rows{*p.work, p.clipboard};
    copyListRow(rows, LtChannels, 7);
    for (auto _ : state) {
        state.PauseTiming();
        p.restoreChannelLists();
        state.ResumeTiming();
        benchmark::DoNotOptimize(insertListRow(rows, LtChannels, 1));
    }
}
BENCHMARK(BM_InsertAtRowOne)->Unit(benchmark::kMillisecond);

// Ctrl+V held down over rows 1..1000. The copied contact is named like all
// others ("Contact 5"), or has a name of its own.
void BM_PasteContactOnto1000Rows(benchmark::State& state)
{
    Plug& p = plug();
    RowEditContext rows{*p.work, p.clipboard};
    p.restoreContactLists();
    copyListRow(rows, LtContacts, 6);
    if (state.range(0) == 1)
        p.clipboard.contact.Name.assignWithNul(u"Alice");
    for (auto _ : state) {
        state.PauseTiming();
        p.restoreContactLists();
        state.ResumeTiming();
        for (int row = 1; row <= 1000; ++row)
            benchmark::DoNotOptimize(pasteListRow(rows, LtContacts, row));
    }
}
BENCHMARK(BM_PasteContactOnto1000Rows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Every second record of a list stored packed at the front, numbered with
// its slot, as an older data file holds the list.
template <class R, std::size_t N>
std::int32_t packEverySecond(std::array<R, N>& records)
{
    std::int32_t stored = 0;
    for (std::size_t slot = 0; slot < N; slot += 2) {
        R record = records[slot];
        record.ID = static_cast<decltype(R::ID)>(slot + 1);
        records[static_cast<std::size_t>(stored++)] = record;
    }
    return stored;
}

// On the full set as a data file numbers it (nothing moves), and on an
// older file that stores every second record of the big lists packed.
void BM_PlaceRecordsAndCount(benchmark::State& state)
{
    Plug& p = plug();
    RecordCounts counts = countUsedRecords(*p.full);
    auto packed = makeDataSet();
    *packed = *p.full;
    if (state.range(0) == 1) {
        counts[0] = packEverySecond(packed->Channels);
        counts[2] = packEverySecond(packed->Zones);
        counts[5] = packEverySecond(packed->Contacts);
        counts[6] = packEverySecond(packed->RxContacts);
    }
    for (auto _ : state) {
        state.PauseTiming();
        *p.work = *packed;
        state.ResumeTiming();
        placeRecordsByID(*p.work, counts);
        benchmark::DoNotOptimize(countUsedRecords(*p.work));
    }
}
BENCHMARK(BM_PlaceRecordsAndCount)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
