// Default names for whole lists, as a decoder gives them after a read: all
// 10,000 contacts and all 4,000 channels in use without a name. Target:
// well under a second for both lists (the test build once allowed 3 s with
// the sanitizers on).

#include "codeplug/data_set.h"
#include "codeplug/list_type.h"
#include "codeplug/unique_names.h"

#include <benchmark/benchmark.h>

#include <span>

namespace {

using namespace qm;

constexpr int Ansi = 1252;

template <class Records, class Field>
void nameAll(DataSet& data, Records& records, Field field, int listType)
{
    NameIndex index(data, listType);
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::u16string name = index.defaultName(static_cast<int>(i), Ansi);
        (records[i].*field).assignWithNul(name);
        index.assign(static_cast<int>(i), name);
    }
}

void BM_NameWholeLists(benchmark::State& state)
{
    auto data = makeDataSet();
    for (auto& c : data->Contacts)
        c.Valid = 1;
    for (int i = 0; i < ChannelRows; ++i)
        data->Channels[i].Valid = 1;
    std::span<ChannelData> channels(data->Channels.data(), ChannelRows);
    for (auto _ : state) {
        state.PauseTiming();
        for (auto& c : data->Contacts)
            c.Name.assign(u"");
        for (auto& ch : channels)
            ch.Name.assign(u"");
        state.ResumeTiming();
        nameAll(*data, data->Contacts, &ContactData::Name, LtContacts);
        nameAll(*data, channels, &ChannelData::Name, LtChannels);
    }
}
BENCHMARK(BM_NameWholeLists)->Unit(benchmark::kMillisecond);

} // namespace
