// Speed of the contact chapter's editors on a full code plug: the contact
// picker's entries over 10,000 named contacts and over 200,000; the friends'
// search, Add, table and marks over 200,000 received contacts with 1,000
// friends; and Next in the received contact dialog stepped over unused rows
// (each shows the first free default name of 200,000 records). Target: under
// 50 ms each.

#include "app/record_editing.h"
#include "codeplug/friends.h"
#include "codeplug/list_type.h"
#include "editors/contacts/contact_editor.h"
#include "editors/contacts/contact_picker_model.h"
#include "no_grid.h"
#include "offscreen_application.h"
#include "platform/number_text.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "support/code_plugs.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace qm {
namespace {

using bench::NoGrid;

// Starts the offscreen application first, since applicationDirPath needs a QCoreApplication; ctx's
// initialiser calls this.
std::filesystem::path programFolder()
{
    bench::offscreenApplication();
    return QCoreApplication::applicationDirPath().toStdString();
}

// config precedes ctx, so the folder exists when ctx uses its path; the body then copies in the
// full code plug.
struct Bench {
    Bench() { *ctx.working = *test::fullCodePlug(); }
    test::TempDir config;
    ProgramContext ctx{programFolder(), config.path()};
    test::ScriptedUi ui;
    NoGrid grid;
};

// A single Bench, built on first use, is shared by every benchmark here, so changes to its plug,
// such as the friend marks and the unused rows below, persist across them.
Bench& bench()
{
    static Bench b;
    return b;
}

void BM_ContactPickerEntries(benchmark::State& state)
{
    Bench& b = bench();
    const ProgramLangTexts texts(b.ctx);
    // A contact in the middle of the list serves as the shown entry of the request.
    const ContactData& shown = b.ctx.working->Contacts[5000];
    const ContactPickRequest request{{shown.Name.text(), shown.Code, {}}, true};
    for (auto _ : state) {
        // Only building the model is timed; rowCount goes through DoNotOptimize so the build is
        // kept.
        ContactPickerModel model(*b.ctx.working, texts, request);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_ContactPickerEntries)->Unit(benchmark::kMillisecond);

void BM_ContactPickerEntriesOfReceivedContacts(benchmark::State& state)
{
    Bench& b = bench();
    const ProgramLangTexts texts(b.ctx);
    const ContactData& shown = b.ctx.working->RxContacts[100000];
    const ContactPickRequest request{{shown.Name.text(), shown.Code, {}}, true};
    for (auto _ : state) {
        // This overload is given the received contact list instead of the whole data set.
        ContactPickerModel model(b.ctx.working->RxContacts, texts, request);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_ContactPickerEntriesOfReceivedContacts)->Unit(benchmark::kMillisecond);

// The received contacts with 1,000 friends spread over them, all private
// calls, and the table and list of those friends.
constexpr int FriendStep = 198;  // a multiple of 3: the full code plug's private calls
// Clears every received contact's friend mark, then marks FriendList::Capacity records spaced
// FriendStep apart (the 1,000th at index 999 × 198 = 197,802), and builds the table and the list
// from those marks.
struct Friends {
    Friends()
    {
        DataSet& d = *bench().ctx.working;
        for (ContactData& c : d.RxContacts)
            c.MyFriend = 0;
        for (int k = 0; k < FriendList::Capacity; ++k)
            d.RxContacts[static_cast<std::size_t>(k * FriendStep)].MyFriend = 1;
        getFriendTable(table, d);
        for (const FriendRec& f : table)
            list.add(f);
    }
    FriendTable table;
    FriendList list;
};

// Built on first use, after bench() has its full plug; every benchmark that calls this shares the
// same table and list.
Friends& friends()
{
    static Friends f;
    return f;
}

void BM_FriendSearchWithoutMatch(benchmark::State& state)
{
    Bench& b = bench();
    Friends& f = friends();
    // Only the second field is filled, with a name that no record carries.
    const FriendSearch search{u"", u"nobody", u""};
    for (auto _ : state)
        benchmark::DoNotOptimize(findFriendCandidate(*b.ctx.working, search, f.list));
}
BENCHMARK(BM_FriendSearchWithoutMatch)->Unit(benchmark::kMillisecond);

void BM_FriendSearchPastListed(benchmark::State& state)
{
    // The one match, near the end, is listed already.
    Bench& b = bench();
    Friends& f = friends();
    // The search uses the code of the table's last friend, written as decimal text.
    const FriendSearch search{decimalText(f.table.back().code), u"", u""};
    for (auto _ : state)
        benchmark::DoNotOptimize(findFriendCandidate(*b.ctx.working, search, f.list));
}
BENCHMARK(BM_FriendSearchPastListed)->Unit(benchmark::kMillisecond);

void BM_FriendAdd(benchmark::State& state)
{
    Friends& f = friends();
    // The last friend is removed first so that each timed add finds room; the remove inside the
    // loop keeps the count steady, and the add after the loop leaves the list as it was.
    f.list.removeAt(f.list.count() - 1);
    const FriendRec added = f.table.back();
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.list.add(added));
        f.list.removeAt(f.list.count() - 1);
    }
    f.list.add(added);
}
BENCHMARK(BM_FriendAdd)->Unit(benchmark::kMillisecond);

void BM_GetFriendTable(benchmark::State& state)
{
    Bench& b = bench();
    Friends& f = friends();
    // A fresh table is filled each iteration and compared afterwards with the one Friends built,
    // to check that both hold the same entries.
    FriendTable table;
    for (auto _ : state) {
        getFriendTable(table, *b.ctx.working);
        benchmark::DoNotOptimize(table.data());
    }
    if (table != f.table)
        state.SkipWithError("another table");
}
BENCHMARK(BM_GetFriendTable)->Unit(benchmark::kMillisecond);

void BM_SetFriendFlags(benchmark::State& state)
{
    Bench& b = bench();
    Friends& f = friends();
    for (auto _ : state)
        setFriendFlags(f.table, *b.ctx.working);
    // Rewriting the marks from the table must leave at least FriendList::Capacity friends marked.
    if (getFriendCount(*b.ctx.working) < FriendList::Capacity)
        state.SkipWithError("marks lost");
}
BENCHMARK(BM_SetFriendFlags)->Unit(benchmark::kMillisecond);

// 2,000 steps of Next over unused rows.
constexpr int UnusedRows = 2000;

// The dialog's model through the edit frame, without a window.
class ModelOnly final : public RecordDialog {
public:
    explicit ModelOnly(ProgramContext& ctx) : editor(ctx) {}
    ContactEditor& model() override { return editor; }
    void exec(RecordEditFrame&) override {}
    void close() override {}
    ContactEditor editor;
};

void BM_ReceivedContactNextOverUnused(benchmark::State& state)
{
    Bench& b = bench();
    // Records 0 to 2,000, 2,001 in all, are marked unused in the shared plug, and stay so for any
    // benchmark after this one.
    for (int i = 0; i < UnusedRows + 1; ++i)
        b.ctx.working->RxContacts[static_cast<std::size_t>(i)].Valid = 0;
    b.ctx.editState.editContactList = 0;
    b.ctx.editState.editListRow[LtRxContacts] = 1;
    ModelOnly dialog(b.ctx);
    RecordEditSession session(b.ctx, b.ui, b.grid, dialog, LtRxContacts);
    dialog.model().load(*b.ctx.working, session.position());
    for (auto _ : state)
        session.store(StoreMove::Next);
    if (!b.ui.messages.empty())
        state.SkipWithError("a store was refused");
}
// UnusedRows - 1 steps, 1,999, all of them from one unused row to the next.
BENCHMARK(BM_ReceivedContactNextOverUnused)->Unit(benchmark::kMillisecond)->Iterations(UnusedRows - 1);

} // namespace
} // namespace qm
