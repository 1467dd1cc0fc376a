// The APRS records window reading the radio's APRS log through the real
// serial port code, against the simulated radio on a pseudo-terminal: the
// read and its faults, one row each, and the window closed mid-read.

#include "aprs/ui/aprs_viewer.h"

#include "aprs/aprs_record_file.h"

#include "platform/utf8.h"
#include "program/program_context.h"
#include "program/program_lang_texts.h"
#include "radio/link/list_transfer.h"
#include "radio/link/qt/aprs_read.h"
#include "recordings/aprs/aprs_log_decode.h"
#include "support/program_folder.h"
#include "support/qt_application.h"
#include "support/radio_time_outs.h"
#include "support/recorded_tips.h"
#include "support/scripted_ui.h"
#include "support/simulated_radio.h"
#include "support/simulated_radio_aprs.h"
#include "support/wait_until.h"
#include "support/widget_controls.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

namespace qm {
namespace {

using test::AprsEntry;
using test::AprsFault;
using ByteVector = std::vector<std::uint8_t>;

constexpr int Latin = 1252;

using test::button;

// A list of n entries: analog position reports (or digital reports) whose
// call sign names the entry.
std::vector<AprsEntry> entries(std::size_t n, bool digital)
{
    std::vector<AprsEntry> list(n);
    for (std::size_t i = 0; i < n; ++i) {
        AprsEntry& e = list[i];
        if (digital) {
            e.unit[5] = static_cast<std::uint8_t>(0x10 + i);
            const std::string_view info = "$GPRMC,092750,A,48.5,N,11.5,E,22.4,84.4,230394";
            std::ranges::copy(info, e.content.begin() + 5);
        } else {
            e.unit[2] = 'C';
            e.unit[3] = static_cast<std::uint8_t>('0' + i);
            e.unit[19] = 2;  // a message
            e.content[50] = 'm';
        }
    }
    return list;
}

// Frames the radio understood, by kind: "k", "X", "V", "M", the second
// list's "X2", "V2", "M2", and "E" for "END".
std::map<std::string, int> frameCounts(const test::SimulatedRadio& radio)
{
    std::map<std::string, int> n;
    for (const ByteVector& f : radio.frames())
        ++n[std::string(1, static_cast<char>(f[0])) + (f.size() > 1 && f[1] == 0x80 ? "2" : "")];
    return n;
}

struct ReadRow {
    const char* name;
    std::size_t first;
    std::size_t second;
    std::function<void(test::SimulatedRadio&)> arrange;
    std::vector<std::u16string_view> messages;  // English, one message box
    std::map<std::string, int> frames;
    int reports = 0;         // in the store after a read that succeeded
    bool radioGone = false;  // the radio hung up
};

void PrintTo(const ReadRow& row, std::ostream* out)
{
    *out << row.name;
}

// A window reading from the simulated radio, its link's time-outs taken
// from the radio.
struct ViewerOn {
    std::unique_ptr<AprsViewer> window;
    std::unique_ptr<test::RadioTimeOuts> timeOuts;

    AprsViewer* operator->() const { return window.get(); }
    AprsViewer& operator*() const { return *window; }
    SerialLink& link() const { return window->radioRead().link(); }
};

class AprsRadioRead : public testing::TestWithParam<ReadRow> {
protected:
    AprsRadioRead()
    {
        records.reportCount = 1;
        records.reports[0].CallSign.assign(u"SHOWN");
        records.reports[0].ReportType = MessageReport;
        EXPECT_FALSE(saveAprsRecordFile(recordFile(), records, ctx.ansiCodePage));
    }

    std::filesystem::path recordFile() const { return dir.config() / "shown.dat"; }

    ViewerOn newViewer(test::SimulatedRadio& radio)
    {
        ctx.settings.user.comPort = fromUtf8(radio.portPath());
        ViewerOn viewer{std::make_unique<AprsViewer>(ctx, texts, ui, tips,
                                                     [](const AprsRadioLog& log) { return decodeAprsLog(log, Latin); }),
                        nullptr};
        viewer.timeOuts = std::make_unique<test::RadioTimeOuts>(radio, viewer.link());
        ui.files.push_back(recordFile());
        button(*viewer, "cmdLoad").click();
        return viewer;
    }

    // Clicks Read and runs the window's events until the read has ended.
    static bool readToTheEnd(AprsViewer& viewer)
    {
        button(viewer, "cmdCommand1").click();
        return test::waitUntil([&viewer] { return !viewer.radioRead().running(); });
    }

    QApplication& app = test::qtApplication();
    test::ProgramFolder dir;
    ProgramContext ctx{dir.path(), dir.config()};
    ProgramLangTexts texts{ctx};
    test::RecordedTips tips;
    test::ScriptedUi ui;
    AprsStore records;
};

TEST_P(AprsRadioRead, EndsWithItsMessageThePortClosedAndTheNextReadWorking)
{
    const ReadRow& row = GetParam();
    auto radio = std::make_unique<test::SimulatedRadio>();
    radio->aprs().setLists(entries(row.first, false), entries(row.second, true));
    if (row.arrange)
        row.arrange(*radio);
    auto viewer = newViewer(*radio);
    const bool ok = row.messages.front().starts_with(u"Read Aprs Information Success!");

    // While it reads, Read, Export, Save and Load wait.
    bool busyWhileReading = true;
    QObject::connect(&viewer->radioRead().link(), &SerialLink::closed, [&] {
        for (const char* name : {"cmdCommand1", "cmdCommand2", "cmdSave", "cmdLoad"})
            busyWhileReading = busyWhileReading && !button(*viewer, name).isEnabled();
    });
    ASSERT_TRUE(readToTheEnd(*viewer));
    EXPECT_TRUE(busyWhileReading);
    EXPECT_FALSE(viewer->radioRead().link().isOpen());
    for (const char* name : {"cmdCommand1", "cmdCommand2", "cmdSave", "cmdLoad"})
        EXPECT_TRUE(button(*viewer, name).isEnabled()) << name;

    std::u16string joined;
    for (const auto text : row.messages)
        joined += (joined.empty() ? u"" : u"\n") + std::u16string(text);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, joined);
    if (ok) {
        // "END" goes out as the port closes; the radio takes it a moment later.
        EXPECT_TRUE(test::waitUntil([&radio] { return radio->frames().back() == ByteVector{'E', 'N', 'D'}; }));
    }
    EXPECT_EQ(frameCounts(*radio), row.frames);
    if (ok) {
        EXPECT_EQ(viewer->store().reportCount, row.reports);
    } else {
        EXPECT_EQ(viewer->store(), records) << "a failed read leaves the records shown";
    }

    // The next read, against a radio without the fault, works.
    ui.messages.clear();
    if (row.radioGone) {
        radio = std::make_unique<test::SimulatedRadio>();
        ctx.settings.user.comPort = fromUtf8(radio->portPath());
        viewer.timeOuts = std::make_unique<test::RadioTimeOuts>(*radio, viewer.link());
    }
    radio->setEcho(false);
    radio->aprs().clearFaults();
    radio->aprs().setLists(entries(2, false), entries(1, true));
    radio->aprs().announce(false, 2);
    ASSERT_TRUE(readToTheEnd(*viewer));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, u"Read Aprs Information Success!");
    EXPECT_EQ(viewer->store().reportCount, 3);
    EXPECT_EQ(viewer->store().reports[0].CallSign.text(), u"C0");
}

const ReadRow Rows[] = {
    {"full lists", 3, 2, nullptr, {u"Read Aprs Information Success!"},
     {{"k", 1}, {"X", 1}, {"V", 3}, {"X2", 1}, {"V2", 2}, {"M", 24}, {"M2", 16}, {"E", 1}}, 5},
    {"an empty first list", 0, 2, nullptr, {u"Read Aprs Information Success!"},
     {{"k", 1}, {"X", 1}, {"X2", 1}, {"V2", 2}, {"M2", 16}, {"E", 1}}, 2},
    {"an empty second list", 2, 0, nullptr, {u"Read Aprs Information Success!"},
     {{"k", 1}, {"X", 1}, {"V", 2}, {"X2", 1}, {"M", 16}, {"E", 1}}, 2},
    {"silence at the start", 1, 1, [](test::SimulatedRadio& r) { r.aprs().addFault({AprsFault::Silence, 0}); },
     {u"Read Failed."}, {{"k", 3}}},
    {"silence mid-content", 1, 1, [](test::SimulatedRadio& r) { r.aprs().addFault({AprsFault::Silence, 9}); },
     {u"Communication failed!"}, {{"k", 1}, {"X", 1}, {"V", 1}, {"X2", 1}, {"V2", 1}, {"M", 7}}},
    {"a unit for another index", 2, 0,
     [](test::SimulatedRadio& r) { r.aprs().addFault({AprsFault::OtherIndex, 3}); },
     {u"Read Aprs Information Success!"}, {{"k", 1}, {"X", 1}, {"V", 3}, {"X2", 1}, {"M", 16}, {"E", 1}}, 2},
    {"busy playing", 2, 1, [](test::SimulatedRadio& r) { r.aprs().addFault({AprsFault::Playing, 2}); },
     {u"Is Playing!", u"Read Failed."}, {{"k", 1}, {"X", 1}, {"V", 1}}},
    {"an echoing line", 1, 1, [](test::SimulatedRadio& r) { r.setEcho(true); }, {u"Read Failed."}, {{"k", 3}}},
    {"a hang-up", 2, 1, [](test::SimulatedRadio& r) { r.hangUpAfter(3); }, {u"Communication failed!"},
     {{"k", 1}, {"X", 1}, {"V", 2}}, 0, true},
    {"a count of 1,000,000", 1, 0, [](test::SimulatedRadio& r) { r.aprs().announce(false, 1'000'000); },
     {u"Read Aprs Information Success!\nRecords left out (at most 256 a list are read): 999744"},
     {{"k", 1}, {"X", 1}, {"V", 256}, {"X2", 1}, {"M", 2048}, {"E", 1}}, 256},
};
INSTANTIATE_TEST_SUITE_P(Faults, AprsRadioRead, testing::ValuesIn(Rows));

// The window closed while the read waits for an answer, mid-way through
// the second list's units: the radio leaves frame 10 unanswered and the
// link, taking its time-outs from the clock alone, keeps waiting.
TEST_F(AprsRadioRead, ClosingTheWindowEndsTheReadSilentlyAndKeepsTheRecords)
{
    constexpr std::size_t Unanswered = 10;  // counted from "kaprs", the radio's frame 11
    test::SimulatedRadio radio;
    radio.aprs().setLists(entries(4, false), entries(4, true));
    radio.aprs().addFault({AprsFault::Silence, Unanswered});
    auto viewer = newViewer(radio);
    viewer.timeOuts.reset();
    button(*viewer, "cmdCommand1").click();
    ASSERT_TRUE(test::waitUntil([&radio] { return radio.frameCount() > Unanswered; }));
    ASSERT_TRUE(viewer.link().protocol().awaiting()) << "mid-read, waiting for the answer";
    const std::size_t sent = radio.frameCount();
    EXPECT_EQ(sent, Unanswered + 1);

    viewer->reject();
    // Nothing more can go out: no read, the port closed, no reply awaited.
    EXPECT_FALSE(viewer->radioRead().running());
    EXPECT_FALSE(viewer.link().isOpen());
    EXPECT_FALSE(viewer.link().protocol().awaiting());
    QCoreApplication::processEvents();
    EXPECT_EQ(radio.frameCount(), sent);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(viewer->store(), records);

    // A new window reads the whole log.
    radio.aprs().clearFaults();
    auto next = newViewer(radio);
    ASSERT_TRUE(readToTheEnd(*next));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(next->store().reportCount, 8);
}

TEST_F(AprsRadioRead, APortThatDoesNotOpenIsSaidAndNothingStarts)
{
    ctx.settings.user.comPort = (dir.config() / "no-such-port").u16string();
    AprsViewer viewer(ctx, texts, ui, tips, [](const AprsRadioLog& log) { return decodeAprsLog(log, Latin); });
    button(viewer, "cmdCommand1").click();
    EXPECT_FALSE(viewer.radioRead().running());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.substr(0, 31), u"Cannot Open Communication Port.");
    EXPECT_TRUE(button(viewer, "cmdCommand1").isEnabled());
}

} // namespace
} // namespace qm
