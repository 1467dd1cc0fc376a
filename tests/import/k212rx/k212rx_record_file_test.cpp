// K212RX record files through the K212RX entry's record-file loader, which
// the loader of unversioned files calls for a head of that model: their
// record form, the count form placed by record numbers, the full form, the older
// head, and damaged files that change nothing.

#include "files/other_data_files.h"
#include "import/k212rx/k212rx_family.h"
#include "import/k212rx/k212rx_record_file.h"
#include "import/other_model_bodies.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "support/code_plugs.h"
#include "support/k212rx_record_files.h"
#include "support/program_folder.h"
#include "support/save_and_write.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <random>

namespace qm {
namespace {

using namespace k212rx::record_file;
using test::Bytes;

// What the loader of unversioned files calls.
bool loadRecordFileOf(ProgramContext& ctx, OtherModelBodies& bodies, UserInterface& ui, const std::filesystem::path& path,
                      bool quiet)
{
    const OtherModelReader& k212rx = otherModelReaders().front();
    EXPECT_EQ(k212rx.family, "K212RX");
    return k212rx.loadRecordFile(ctx, bodies, ui, path, quiet);
}

std::vector<std::size_t> steps(std::size_t from, std::size_t count, std::size_t by)
{
    std::vector<std::size_t> v;
    for (std::size_t i = 0; i < count; ++i)
        v.push_back(from + i * by);
    return v;
}

std::vector<std::size_t> joined(std::initializer_list<std::vector<std::size_t>> parts)
{
    std::vector<std::size_t> v;
    for (const auto& p : parts)
        v.insert(v.end(), p.begin(), p.end());
    return v;
}

// Every record's size and every field's offset, as the files hold them.
TEST(K212RxRecordForm, SizesAndOffsets)
{
    struct Case {
        const char* record;
        std::size_t size;
        std::vector<std::size_t> offsets;
        std::size_t actualSize;
        std::vector<std::size_t> actual;
    };
    auto of = []<class T>(std::type_identity<T>) { return std::pair{alignedSize<T>(), alignedOffsets<T>()}; };
    auto row = [&]<class T>(const char* name, std::size_t size, std::vector<std::size_t> offsets,
                             std::type_identity<T> t) {
        auto [s, o] = of(t);
        return Case{name, size, std::move(offsets), s, std::move(o)};
    };
    const Case cases[] = {
        row("channel", 220,
            joined({{0, 2, 4, 12, 16}, steps(24, 14, 2), {52}, steps(56, 17, 2), {90, 92, 94, 112, 116, 118},
                    steps(120, 5, 1), {125}}),
            std::type_identity<k212rx::Channel>{}),
        row("radio ID", 40, {0, 2, 4, 8, 10, 26, 27}, std::type_identity<k212rx::RadioId>{}),
        row("zone", 612, {0, 2, 4, 6, 506, 508, 510, 520, 536, 547, 548}, std::type_identity<ZoneData>{}),
        row("scan list", 300, {0, 2, 4, 20, 22, 34, 36, 136, 236}, std::type_identity<ScanData>{}),
        row("address book", 52, {0, 2, 4, 18, 20, 35, 36}, std::type_identity<CBData>{}),
        row("contact", 112, {0, 4, 6, 8, 24, 26, 41, 44, 48, 50, 58, 59, 75, 76, 92, 93, 109, 110},
            std::type_identity<k212rx::DumpContact>{}),
        row("prepared SMS", 308, {0, 2, 4, 52, 252}, std::type_identity<k212rx::DumpSms>{}),
        row("FM channel", 32, {0, 2, 4, 8, 16}, std::type_identity<FMData>{}),
        row("receive group", 300, {0, 2, 4, 40, 44}, std::type_identity<GCallData>{}),
        row("older receive group", 84, {0, 2, 4, 24, 28}, std::type_identity<k212rx::OldGroupList>{}),
        row("code pair", 8, {0, 4}, std::type_identity<EMG_CodeData>{}),
        row("two-tone decode", 56, {0, 2, 4, 12, 20, 21, 37}, std::type_identity<Tone2_DecodeData>{}),
        row("APRS", 148, joined({steps(0, 12, 2), {24, 40, 44, 45, 46}}), std::type_identity<k212rx::DumpAprs>{}),
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actualSize, c.size) << c.record;
        EXPECT_EQ(c.actual, c.offsets) << c.record;
    }
    // The scan settings take 12 bytes: 34 - 22.
    EXPECT_EQ(alignedSize<ScanSet>(), 12u);
}

class K212RxRecordFile : public ::testing::Test {
protected:
    K212RxRecordFile()
    {
        initAllData(ctx);
        ctx.curFileName = u"mine.rdt";
        body = std::make_unique<k212rx::Body>();
        body->Head.Model.assign(u"K212RXP");
        body->Head.Version.assign(u"V102");
        body->Head.Band = 7;  // "UHF{400 - 520 MHz} VHF{136 - 174 MHz}"
        image = std::make_unique<Image>(*body);
        image->flags.countForm = 1;
    }

    // A channel in the band, numbered id, named name.
    void storeChannel(int slot, int id, std::u16string_view name)
    {
        k212rx::Channel& ch = body->Channels[static_cast<std::size_t>(slot)];
        ch.ID = static_cast<std::int16_t>(id);
        ch.Valid = 1;
        ch.RX_Fre = 435.0;
        ch.Name.assign(name);
    }

    bool open(const Bytes& file, bool quiet = false)
    {
        test::writeBytes(path, file);
        ui.messages.clear();
        return loadRecordFileOf(ctx, bodies, ui, path, quiet);
    }
    bool open() { return open(test::k212RecordFile(*image)); }

    std::string cannotLoad() const
    {
        std::u16string t = getLangText(ctx, langKey(99113));
        return std::string(t.begin(), t.end());
    }

    struct State {
        std::unique_ptr<DataSet> working, fileImage;
        std::u16string curFileName;
        std::shared_ptr<const k212rx::Body> k212;
    };
    State state() const
    {
        return {std::make_unique<DataSet>(*ctx.working), std::make_unique<DataSet>(*ctx.fileImage), ctx.curFileName,
                bodies.k212rx};
    }
    void expectUnchanged(const State& before, std::string_view what) const
    {
        EXPECT_TRUE(*ctx.working == *before.working) << what;
        EXPECT_TRUE(*ctx.fileImage == *before.fileImage) << what;
        EXPECT_EQ(ctx.curFileName, before.curFileName) << what;
        EXPECT_EQ(bodies.k212rx, before.k212) << what;
    }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    std::filesystem::path path = folder / "k212.dat";
    std::unique_ptr<k212rx::Body> body;
    std::unique_ptr<Image> image;
};

TEST_F(K212RxRecordFile, CountFormPlacesRecordsByTheirNumbers)
{
    // Channels: the first stored of two records numbered 10 wins slot 9; a
    // record numbered 0 stays where it was stored.
    storeChannel(0, 10, u"ten");
    storeChannel(1, 2, u"two");
    storeChannel(2, 0, u"none");
    storeChannel(3, 10, u"ten again");
    image->counts[0] = 4;
    // Radio IDs stored swapped: each is placed, none lost on the way.
    for (int i = 0; i < 2; ++i) {
        k212rx::RadioId& r = body->RadioIDs[static_cast<std::size_t>(i)];
        r.ID = static_cast<std::int16_t>(2 - i);
        r.Valid = 1;
        r.Code = 100 + i;
    }
    image->counts[1] = 2;
    // Priority channels counted from 0 are moved up by one: 10 names
    // channel 9, a member, once moved (a priority channel is its index + 2).
    image->flags.priorityNumbering = 0;
    body->ScanLists[0].ID = 1;
    body->ScanLists[0].Valid = 1;
    body->ScanLists[0].Set.Scn_PriorityCH1 = 0;
    body->ScanLists[0].Set.Scn_PriorityCH2 = 10;
    body->ScanLists[0].CHs = 1;
    body->ScanLists[0].CH_Index[0] = 9;
    image->counts[3] = 1;
    // An older receive group of two members.
    image->flags.groupForm = 0;
    body->GroupLists[0].ID = 3;
    body->GroupLists[0].Valid = 1;
    body->GroupLists[0].G_Name.assign(u"Group");
    body->GroupLists[0].G_Count = 2;
    body->GroupLists[0].ContactID[0] = 0;
    body->GroupLists[0].ContactID[1] = 1;
    image->counts[16] = 1;
    // Closing settings.
    body->GpsExampleText.assign(u"GPS example");
    body->Aprs.LatiDegree = 22;
    body->OptionEx.StartZone1 = 3;
    // The head's settings blocks give nothing: the open data's options stay.
    ctx.working->Globe.Option.MeasurePeriod = 5;

    ASSERT_TRUE(open()) << testing::PrintToString(ui.texts());
    EXPECT_EQ(ui.texts(), std::vector<std::string>{"Load File OK"});
    const DataSet& w = *ctx.working;
    EXPECT_EQ(w.Channels[9].Name.text(), u"ten");
    EXPECT_EQ(w.Channels[9].Valid, 1);
    EXPECT_EQ(w.Channels[1].Name.text(), u"two");
    EXPECT_EQ(w.Channels[2].Name.text(), u"none");
    for (int slot : {0, 3, 4, 10})
        EXPECT_EQ(w.Channels[static_cast<std::size_t>(slot)].Valid, 0) << slot;
    EXPECT_EQ(w.RadioIDs[0].Code, 101);
    EXPECT_EQ(w.RadioIDs[1].Code, 100);
    EXPECT_EQ(w.ScanLists[0].Set.Scn_PriorityCH1, 0);
    EXPECT_EQ(w.ScanLists[0].Set.Scn_PriorityCH2, 11);
    EXPECT_EQ(w.GroupLists[2].G_Name.text(), u"Group");
    EXPECT_EQ(w.GroupLists[2].G_Count, 2);
    EXPECT_EQ(w.GroupLists[2].ContactID[1], 1);
    EXPECT_EQ(w.GroupLists[2].ContactID[2], -1);
    EXPECT_EQ(w.GpsExampleText.text(), u"GPS example");
    EXPECT_EQ(w.Aprs.LatiDegree, 22);
    EXPECT_EQ(w.OptionEx.StartZone1, 3);
    EXPECT_EQ(w.Globe.Option.MeasurePeriod, 5);
    EXPECT_EQ(ctx.band.BandCode, 4);
    EXPECT_FALSE(ctx.noFileName);

    // Quietly: no message.
    EXPECT_TRUE(open(test::k212RecordFile(*image), true));
    EXPECT_TRUE(ui.messages.empty());
}

// List by list, a counted record numbered 0 or -1 names no slot and stays
// where it was stored, numbered for that slot, beside a record placed by
// its number; one numbered past its list refuses the file, which then
// changes nothing.
TEST_F(K212RxRecordFile, RecordsNumberedForNoSlot)
{
    auto forEachList = [](auto&& f) {
        f("channels", 0, &k212rx::Body::Channels);
        f("radio IDs", 1, &k212rx::Body::RadioIDs);
        f("zones", 2, &k212rx::Body::Zones);
        f("scan lists", 3, &k212rx::Body::ScanLists);
        f("address book", 4, &k212rx::Body::AddressBook);
        f("digital contacts", 5, &k212rx::Body::Contacts);
        f("prepared SMS", 13, &k212rx::Body::Sms);
        f("FM channels", 14, &k212rx::Body::FM);
        f("receive group lists", 16, &k212rx::Body::GroupLists);
    };
    const auto blank = std::make_unique<k212rx::Body>(*body);
    forEachList([&](const char* name, int entry, auto list) {
        auto& stored = (*body).*list;
        const auto past = static_cast<std::int64_t>(stored.size()) + 1;
        for (std::int64_t number : {std::int64_t{0}, std::int64_t{-1}, past}) {
            SCOPED_TRACE(std::string(name) + " numbered " + std::to_string(number));
            *body = *blank;
            image->counts = {};
            image->counts[static_cast<std::size_t>(entry)] = 2;
            stored[0].ID = static_cast<decltype(stored[0].ID)>(number);
            stored[0].Valid = 2;
            stored[1].ID = 6;
            stored[1].Valid = 3;
            const Bytes file = test::k212RecordFile(*image);
            if (number == past) {
                State before = state();
                EXPECT_FALSE(open(file));
                EXPECT_EQ(ui.texts(), std::vector<std::string>{cannotLoad()});
                expectUnchanged(before, name);
                continue;
            }
            auto placed = std::make_unique<k212rx::Body>(*blank);
            Image read(*placed);
            ASSERT_NO_THROW(readLists(file, readHead(file, read, 1252), read, 1252, ui));
            const auto& got = (*placed).*list;
            EXPECT_EQ(got[0].Valid, 2);
            EXPECT_EQ(got[5].Valid, 3);
            EXPECT_EQ(std::ranges::count_if(got, [](const auto& r) { return r.Valid > 0; }), 2);
            std::int64_t slot = 0;
            EXPECT_TRUE(std::ranges::all_of(got, [&](const auto& r) { return r.ID == ++slot; }));
        }
    });
}

// Records of random bytes, as the file holds them whole, in every list and
// closing setting, with member counts their records hold and numbers that
// are numbers (the tree refuses others): they open, and then save and
// write.
TEST_F(K212RxRecordFile, RecordsOfRandomBytesOpenAndCanBeSavedAndWritten)
{
    constexpr int Records = 12;
    std::mt19937 rng(212);
    test::scrambleRecords(body->Channels, rng, Records);
    test::scrambleRecords(body->RadioIDs, rng, Records);
    test::scrambleRecords(body->Zones, rng, Records);
    test::scrambleRecords(body->ScanLists, rng, Records);
    test::scrambleRecords(body->AddressBook, rng, Records);
    test::scrambleRecords(body->Contacts, rng, Records);
    test::scrambleRecords(body->Sms, rng, Records);
    test::scrambleRecords(body->FM, rng, Records);
    test::scrambleRecords(body->GroupLists, rng, Records);
    for (int i = 0; i < Records; ++i) {
        auto& zone = body->Zones[static_cast<std::size_t>(i)];
        zone.CHs = static_cast<std::int16_t>(std::abs(zone.CHs % (ZoneData::MaxMembers + 1)));
        auto& scanList = body->ScanLists[static_cast<std::size_t>(i)];
        scanList.CHs = static_cast<std::int16_t>(std::abs(scanList.CHs % (ScanData::MaxMembers + 1)));
        auto& group = body->GroupLists[static_cast<std::size_t>(i)];
        group.G_Count = static_cast<std::int16_t>(std::abs(group.G_Count % (GCallData::MaxMembers + 1)));
    }
    for (int list : {0, 1, 2, 3, 4, 5, 13, 14, 16})
        image->counts[static_cast<std::size_t>(list)] = Records;
    test::scrambleBytes(body->CodePairs, rng);
    test::scrambleBytes(body->AutoRepFreqs, rng);
    test::scrambleRecords(body->Tone2Decode, rng, Records);
    test::scrambleBytes(body->ToneTips, rng);
    test::scrambleBytes(body->GpsExampleText, rng);
    test::scrambleBytes(body->OptionEx, rng);
    test::scrambleBytes(body->Aprs, rng);

    test::finiteNumbers(body->Channels);
    test::finiteNumbers(body->FM);
    test::finiteNumbers(body->AutoRepFreqs);
    test::finiteNumbers(body->Tone2Decode);
    test::finiteNumbers(body->OptionEx);
    test::finiteNumbers(body->Aprs);

    ASSERT_TRUE(open()) << testing::PrintToString(ui.texts());
    EXPECT_EQ(test::saveAndWriteFailures(ctx, *ctx.working), std::vector<std::string>{});
}

TEST_F(K212RxRecordFile, PackedStoresThatEndEarly)
{
    // Three digital contacts where the count says five; three received
    // contacts where the count says 250,000, which reads as a full list.
    image->flags.contactsPacked = 1;
    image->flags.receivedPacked = 1;
    for (int i = 0; i < 3; ++i) {
        body->Contacts[static_cast<std::size_t>(i)] = test::numberedContact(i * 2);
        image->received.push_back(test::numberedContact(i));
    }
    image->counts[5] = 5;
    image->counts[6] = 250'000;
    ASSERT_TRUE(open()) << testing::PrintToString(ui.texts());
    EXPECT_EQ(ui.texts(), (std::vector<std::string>{"Open file RX_Contact Error!", "Open file RX_Contact Error!",
                                                    "Load File OK"}));
    const DataSet& w = *ctx.working;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.Contacts[static_cast<std::size_t>(i * 2)].Valid, 1) << i;
        EXPECT_EQ(w.Contacts[static_cast<std::size_t>(i * 2)].Name.text(), test::numberedContact(i * 2).Name.text());
    }
    for (int slot : {1, 3, 5, 6})
        EXPECT_EQ(w.Contacts[static_cast<std::size_t>(slot)].Valid, 0) << slot;
}

TEST_F(K212RxRecordFile, FullFormAndTheOlderHead)
{
    image->flags.countForm = 0;
    storeChannel(5, 6, u"five");
    body->GroupLists[1].Valid = 1;
    body->GroupLists[1].G_Name.assign(u"Old");
    body->GroupLists[1].G_Count = 1;
    body->GroupLists[1].ContactID[0] = 7;
    body->GpsExampleText.assign(u"not in the full form");
    ctx.working->GpsExampleText.assign(u"kept");
    ASSERT_TRUE(open()) << testing::PrintToString(ui.texts());
    EXPECT_EQ(ctx.working->Channels[5].Name.text(), u"five");
    EXPECT_EQ(ctx.working->Channels[0].Valid, 0);
    EXPECT_EQ(ctx.working->GroupLists[1].G_Name.text(), u"Old");
    EXPECT_EQ(ctx.working->GroupLists[1].ContactID[0], 7);
    EXPECT_EQ(ctx.working->GroupLists[1].ContactID[1], -1);
    EXPECT_EQ(ctx.working->GpsExampleText.text(), u"kept");

    // A file of the length that marks the older head reads its model, band
    // and flags from that head, whatever the newer head's place holds.
    image->flags.countForm = 1;
    storeChannel(0, 4, u"old head");
    image->counts[0] = 1;
    Bytes file = test::k212RecordFile(*image, true);
    ASSERT_EQ(file.size(), OldLayoutFileBytes);
    ASSERT_TRUE(open(file)) << testing::PrintToString(ui.texts());
    EXPECT_EQ(ctx.working->Channels[3].Name.text(), u"old head");
}

TEST_F(K212RxRecordFile, DamagedFilesChangeNothing)
{
    storeChannel(0, 1, u"one");
    image->counts[0] = 1;
    image->flags.contactsPacked = 1;
    body->Contacts[0] = test::numberedContact(0);
    image->counts[5] = 1;
    image->flags.groupForm = 0;
    ASSERT_TRUE(open());
    ctx.working->Channels[0].Name.assign(u"edited");  // an edit not saved yet
    const std::size_t lists = test::k212RecordListsAt();
    const std::size_t channels = lists + 400;
    const std::size_t store = channels + 220;

    struct Case {
        const char* what;
        std::function<void(Image&)> change;
        std::function<void(Bytes&)> damage;
    };
    const Case cases[] = {
        {"another model", [](Image& i) { i.body.Head.Model.assign(u"K212RX"); }, {}},
        {"another hardware version", [](Image& i) { i.body.Head.Version.assign(u"V103"); }, {}},
        {"a file shorter than its head", {}, [&](Bytes& f) { f.resize(lists - 1); }},
        {"a file cut inside the count table", {}, [&](Bytes& f) { f.resize(lists + 399); }},
        {"a file cut inside a channel", {}, [&](Bytes& f) { f.resize(channels + 100); }},
        {"a file cut inside the packed store", {}, [&](Bytes& f) { f.resize(store + 10); }},
        {"a file cut inside the closing settings", {}, [](Bytes& f) { f.resize(f.size() - 50); }},
        {"more radio IDs than the list holds", [](Image& i) { i.counts[1] = 251; }, {}},
        {"a negative count", [](Image& i) { i.counts[2] = -1; }, {}},
        {"a channel numbered past the list", [](Image& i) { i.body.Channels[0].ID = 4003; }, {}},
        {"a packed store longer than the file", {}, [&](Bytes& f) { f[store + 2] = 0x7F; }},
        {"a negative store length", {}, [&](Bytes& f) { f[store + 3] = 0x80; }},
        {"an older group of 15 members",
         [](Image& i) {
             i.counts[16] = 1;
             i.body.GroupLists[0].Valid = 1;
             i.body.GroupLists[0].G_Count = 14;
             i.body.GroupLists[0].G_Name.assign(u"Grp15");
         },
         [](Bytes& f) {
             // the count follows the group's 20-byte name
             const std::string name = "Grp15";
             auto at = std::search(f.begin(), f.end(), name.begin(), name.end());
             ASSERT_NE(at, f.end());
             at[20] = 15;
         }},
        {"a friend outside the received contacts", [](Image& i) { i.friends = {200'000}; }, {}},
    };
    for (const Case& c : cases) {
        auto savedBody = std::make_unique<k212rx::Body>(*body);
        Image saved = *image;
        if (c.change)
            c.change(*image);
        Bytes file = test::k212RecordFile(*image);
        if (c.damage)
            c.damage(file);
        *body = *savedBody;
        image->counts = saved.counts;
        image->friends = saved.friends;
        State before = state();
        EXPECT_FALSE(open(file)) << c.what;
        EXPECT_EQ(ui.texts(), std::vector<std::string>{cannotLoad()}) << c.what;
        expectUnchanged(before, c.what);
        EXPECT_EQ(ctx.working->Channels[0].Name.text(), u"edited") << c.what;
    }
}

} // namespace
} // namespace qm
