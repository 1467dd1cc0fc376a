// Writing the data file body of a full code plug: every channel, zone, scan
// list and group list in use, 10,000 contacts and 200,000 received contacts.
// Target: under 300 ms per body.

#include "files/body_writer.h"
#include "support/code_plugs.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qm;

void BM_WriteFullBody(benchmark::State& state, std::u16string_view edition)
{
    auto data = test::fullCodePlug();
    std::size_t bytes = 0;
    for (auto _ : state) {
        FileBodyResult r = setFileDataVer(*data, {edition, 1252});
        if (!r.ok())
            state.SkipWithError(r.error.c_str());
        bytes = r.body.size();
        benchmark::DoNotOptimize(r.body.data());
    }
    state.counters["body_bytes"] = static_cast<double>(bytes);
}

BENCHMARK_CAPTURE(BM_WriteFullBody, packed_contacts, u"Soft_English")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WriteFullBody, plain_contacts, u"Soft_German")->Unit(benchmark::kMillisecond);

} // namespace
