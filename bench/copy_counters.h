#pragma once
// Beside the time: the bytes copied between data sets and the page faults,
// per iteration of a benchmark, and the memory the process holds once the
// benchmark's loop has ended.

#include "codeplug/data_parts.h"
#include "platform/shared_pages.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace qm::bench {

class CopyCounters {
public:
    CopyCounters() : bytes_(dataBytesCopied()), faults_(pageFaults()) {}

    // Call once the benchmark's loop has ended.
    void report(benchmark::State& state) const
    {
        state.counters["bytes_copied"] =
            benchmark::Counter(static_cast<double>(dataBytesCopied() - bytes_), benchmark::Counter::kAvgIterations,
                               benchmark::Counter::kIs1024);
        state.counters["page_faults"] =
            benchmark::Counter(static_cast<double>(pageFaults() - faults_), benchmark::Counter::kAvgIterations);
        state.counters["resident_bytes"] = benchmark::Counter(static_cast<double>(residentBytes()),
                                                              benchmark::Counter::kDefaults, benchmark::Counter::kIs1024);
    }

private:
    static long pageFaults()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt + usage.ru_majflt;
    }

    std::uint64_t bytes_;
    long faults_;
};

} // namespace qm::bench
