// A pass of 10,000 unit reads through the real serial link against the
// simulated radio, which answers at once. The benchmark thread's CPU time is
// the link's own cost (frames, replies, plan walk, image store, event loop);
// the radio runs on a thread of its own. The counters split that time into
// user space (the link's code, Qt's event loop) and the kernel (the
// pseudo-terminal's work behind each read, write and purge). On the wire a 16-byte unit read
// costs about 0.5 ms at 921600 baud: the link's share should stay far below.

#include "platform/utf8.h"
#include "radio/link/qt/serial_link.h"
#include "radio/link/radio_memory_map.h"
#include "radio/link/transfer_plan.h"
#include "support/simulated_radio.h"
#include "offscreen_application.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <vector>

namespace qm {
namespace {

constexpr std::uint32_t Units = 10000;
constexpr std::uint32_t FirstUnit = 0x800000;

// CPU seconds of this thread in user space and in the kernel (the pty's
// share is kernel time spent in the link's reads, writes and purges).
struct ThreadTimes {
    double user = 0;
    double system = 0;
};

ThreadTimes threadTimes()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

// Reads every unit of the plan's current pass into the image, one frame
// after the reply of the one before, as a read transfer does.
class PassReader : public LinkClient {
public:
    PassReader(SerialLink& link, TransferPlan& plan, std::vector<std::uint8_t>& image)
        : link_(link), plan_(plan), image_(image)
    {
        link_.setClient(this);
    }
    ~PassReader() override { link_.setClient(nullptr); }

    void readPass()
    {
        done_ = false;
        sendNext();
        while (!done_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    void replyReceived(Bytes reply, std::size_t answerOffset) override
    {
        if (connecting_) {
            connecting_ = false;
            done_ = true;
            return;
        }
        setCommDataBlock(reply, answerOffset, image_);
        ++unitsRead;
        sendNext();
    }
    void linkFailed(LinkFailure) override
    {
        failed = true;
        done_ = true;
    }

    void connect()
    {
        connecting_ = true;
        done_ = false;
        link_.send(ConnectFrame, ConnectReplyLen, {ReplyTest::Connect});
        while (!done_)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    std::uint64_t unitsRead = 0;
    bool failed = false;

private:
    void sendNext()
    {
        const auto address = plan_.advance(TransferMode::Read);
        if (!address) {
            done_ = true;
            return;
        }
        const auto frame = unitReadFrame(*address);
        link_.send(frame, UnitReplyLen, {ReplyTest::Unit, *address});
    }

    SerialLink& link_;
    TransferPlan& plan_;
    std::vector<std::uint8_t>& image_;
    bool connecting_ = false;
    bool done_ = false;
};

void PlanPassOfUnitReads(benchmark::State& state)
{
    bench::offscreenApplication();
    test::SimulatedRadio radio;
    SerialLink link;
    if (link.open(fromUtf8(radio.portPath())) != PortProblem::None) {
        state.SkipWithError("cannot open the simulated radio's port");
        return;
    }
    TransferPlan plan;
    std::vector<std::uint8_t> image(FirstUnit + Units * UnitSize, 0);
    PassReader reader(link, plan, image);
    reader.connect();

    ThreadTimes spent;
    for (auto _ : state) {
        state.PauseTiming();
        plan.init(TransferMode::Read, {0, 0});
        plan.setUnits(RadioInfoUnit, UnitSize, 0);
        plan.setUnits(FirstUnit, Units * UnitSize, 3);
        state.ResumeTiming();

        const ThreadTimes start = threadTimes();
        reader.readPass();
        const ThreadTimes stop = threadTimes();
        spent.user += stop.user - start.user;
        spent.system += stop.system - start.system;
    }
    if (reader.failed || reader.unitsRead != Units * static_cast<std::uint64_t>(state.iterations()))
        state.SkipWithError("the pass did not complete");
    state.SetItemsProcessed(static_cast<std::int64_t>(reader.unitsRead));
    const double units = static_cast<double>(reader.unitsRead);
    state.counters["cpu_us_per_unit"] = (spent.user + spent.system) * 1e6 / units;
    state.counters["user_us_per_unit"] = spent.user * 1e6 / units;
    state.counters["kernel_us_per_unit"] = spent.system * 1e6 / units;
}

BENCHMARK(PlanPassOfUnitReads)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace qm
