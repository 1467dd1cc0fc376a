// Encode and decode of full contact lists: 10,000 digital contacts and
// 200,000 received contacts, with the list preparation, both ID tables and
// their sort. Targets: encode under 1 s, decode under 1 s.

#include "radio/image/contact_codec.h"
#include "radio/image/whole_image.h"
#include "support/code_plugs.h"
#include "support/scripted_ui.h"

#include <benchmark/benchmark.h>

namespace qm {
namespace {

constexpr int NameCodePage = 936;
constexpr TransferObjSel BothLists{1, 1};

struct Setup {
    std::unique_ptr<DataSet> data = test::fullCodePlug();
    RadioImage image;
    UnitMap plan;
    BlockMarkingState marking;
    BlockMarker marker{marksInto(plan), marking};
    test::ScriptedUi ui;

    void encode()
    {
        image.clear();
        plan.clear();
        EncodeContext ctx{*data, image, marker, NameCodePage, ui, BothLists};
        prepareListData(ctx);
        setCommDataByContact(ctx);
    }
};

void BM_EncodeContactLists(benchmark::State& state)
{
    Setup s;
    for (auto _ : state)
        s.encode();
}
BENCHMARK(BM_EncodeContactLists)->Unit(benchmark::kMillisecond);

void BM_DecodeContactLists(benchmark::State& state)
{
    Setup s;
    s.encode();
    auto scratch = makeDataSet();
    for (auto _ : state) {
        DecodeContext ctx{*scratch, s.image, NameCodePage, 1252, s.ui, BothLists};
        getContactFromCommData(ctx);
        benchmark::DoNotOptimize(scratch->RxContacts[199999].Valid);
    }
}
BENCHMARK(BM_DecodeContactLists)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
