// Opening the older data files (no version container, model "K414T") through
// the open procedure: every list back in the counted layout (plain and
// packed contacts) and the full one, the upgrades of older contents, the
// K212RX record files' branch, and the refusals, which leave both data sets,
// the file name and the progress window as they were.

#include "codeplug/member_repair.h"
#include "files/change_detection.h"
#include "files/data_file.h"
#include "files/legacy_file.h"
#include "files/legacy_layout.h"
#include "files/other_data_files.h"
#include "import/other_model_bodies.h"
#include "platform/file_io.h"
#include "program/loaded_values.h"
#include "program/new_code_plug.h"
#include "support/legacy_files.h"
#include "support/program_folder.h"
#include "support/save_and_write.h"
#include "support/scripted_ui.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::FormatFlagBytes;

// The one message every refusal below expects, in quiet and in loud mode alike; Loaded is the
// message after a successful open.
const std::string Unknown = "The file format is not known!";
const std::string Loaded = "Load File OK";

// Rows of the older layout, as legacyRowOffsets numbers them.
enum Row : std::size_t {
    // Indices into the vector that test::legacyRowOffsets returns. The refusal test reads rows[row
    // + 1] for every row below RowCount, so that vector must hold at least RowCount + 1 offsets.
    HeadRow = 0,
    CountsRow = 1,
    ContactsRow = 7,
    RxContactsRow = 8,
    BlocksRow = 18,
    GroupListsRow = 19,
    RowCount = 26,
};

// The count table starts right after this many bytes. countAt, headerOnly and the fuzz test's
// first region all build on it.
constexpr std::size_t HeadBytes = 12'644;

// Little-endian, lowest byte first: 4003 (0x0FA3) becomes A3 0F 00 00, and -1 becomes FF FF FF FF
// through the unsigned cast. It does no bounds check, so at + 3 must lie inside b.
void putInt32(Bytes& b, std::size_t at, std::int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

// Same byte order on two bytes: 15 becomes 0F 00 and -1 becomes FF FF. at + 1 must lie inside b.
void putInt16(Bytes& b, std::size_t at, std::int16_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(v) >> 8);
}

// The count table's entry k.
std::size_t countAt(int k) { return HeadBytes + 4 * static_cast<std::size_t>(k); }

// A view into the set's shared byte store at block i's offset and length. It stays valid only
// while d's store is unchanged, and the offset and length must fit inside LegacyBlobBytes.
std::span<const std::uint8_t> blockBytes(const DataSet& d, std::size_t i)
{
    return std::span(d.LegacyBlobBytes).subspan(d.LegacyBlobs[i].Offset, d.LegacyBlobs[i].Length);
}

// The random source code plug is built once per suite and copied by each test. Every test gets its
// own program folder, context, other-model readers and scripted UI, so messages and data sets
// never leak between tests.
class LegacyFile : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Random values everywhere, a few records of every list in use, in
        // the ranges that the program keeps.
        base = makeDataSet();
        // Seed 106 makes every run fill the same values. fitLoadedData then applies the program's
        // ranges to them, so that a set that goes through a file and back can compare equal.
        test::fillLegacyCodePlug(*base, 106, 0.01);
        fitLoadedData(*base, 1252);
    }
    // Frees the shared set so it does not outlive the suite.
    static void TearDownTestSuite() { base.reset(); }

    LegacyFile()
    {
        // The name is set after initAllData so each test can check that an open, whether it
        // succeeds or is refused, leaves it as "before.rdt".
        initAllData(ctx);
        ctx.curFileName = u"before.rdt";
    }

    // A copy of the shared code plug with these format flags.
    static std::unique_ptr<DataSet> source(const FormatFlagBytes& flags)
    {
        // Each caller gets its own copy to set flags on and change, so base stays the same for
        // every later test.
        auto d = std::make_unique<DataSet>(*base);
        test::setFormatFlags(*d, flags);
        return d;
    }

    // The write truncates, so a shorter file never keeps the tail of an earlier one. Messages and
    // progress are cleared first, so each check sees only this open's output.
    bool open(const Bytes& bytes, bool quiet = false)
    {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ui.messages.clear();
        ui.progress.clear();
        return openFileData(ctx, bodies, ui, file, quiet);
    }

    // What the file-image set must hold after loading `from`: the lists and
    // records the layout carries from it, the rest as before. In the counted
    // layout a slot whose record was not stored holds any record not in
    // use.
    std::unique_ptr<DataSet> expectedAfterLoad(const DataSet& from, const DataSet& before, bool counted)
    {
        // Starts from the pre-load file-image set. OptionEx, tone tips and GPS text are saved
        // first because the counted branch overwrites them and the full branch puts them back.
        auto e = std::make_unique<DataSet>(before);
        const auto keep = e->OptionEx;
        const auto toneTips = e->ToneTips;
        const auto gpsText = e->GpsExampleText;
        // A copy of from is handed to the helper, which copies each counted list slot by slot from
        // index 0 into the expected set.
        auto copy = std::make_unique<DataSet>(from);
        test::forEachCountedList(*e, *copy, [](auto to, auto source) { std::ranges::copy(source, to.begin()); });
        // These parts come from the file in every layout.
        e->Globe = from.Globe;
        e->LegacyBlobs = from.LegacyBlobs;
        e->LegacyBlobBytes = from.LegacyBlobBytes;
        e->CodePairs = from.CodePairs;
        e->AutoRepFreqs = from.AutoRepFreqs;
        e->Tone2Decode = from.Tone2Decode;
        // In the counted layout the tone tips, the GPS text and option part B come from the file.
        // Only the last two OptExBytes keep their earlier values, taken from the copy saved above.
        if (counted) {
            e->ToneTips = from.ToneTips;
            e->GpsExampleText = from.GpsExampleText;
            e->OptionEx = from.OptionEx;
            // Option part B is stored without its last two bytes.
            std::copy(keep.OptExBytes.end() - 2, keep.OptExBytes.end(), e->OptionEx.OptExBytes.end() - 2);
        } else {
            // The full layout leaves tone tips and GPS text as they were, and the load sets
            // ContactOutSetEn to 1.
            e->ToneTips = toneTips;
            e->GpsExampleText = gpsText;
            e->Globe.Option.ContactOutSetEn = 1;
        }
        return e;
    }

    // Compares the loaded file-image set with the expected one, list by
    // list; the blocks by their bytes.
    void expectLoaded(DataSet& expected, bool counted)
    {
        // The compared set is the file image, not the working set.
        DataSet& loaded = *ctx.fileImage;
        // Only mismatches 1 to 4 are reported; from the fifth on, ++differing reaches 5 and the
        // failure is not added. A broken list therefore cannot flood the output.
        int differing = 0;
        test::forEachCountedList(expected, loaded, [&](auto want, auto got) {
            for (std::size_t i = 0; i < want.size(); ++i) {
                // In the counted layout a slot whose record was not in use was never stored. The
                // loaded slot must not be in use either, and want takes got's contents so that the
                // rest of the comparison ignores it. This is why expected is taken by non-const
                // reference.
                if (counted && !inUse(want[i].Valid)) {
                    EXPECT_FALSE(inUse(got[i].Valid)) << "slot " << i;
                    want[i] = got[i];
                }
                if (!(want[i] == got[i]) && ++differing < 5)
                    ADD_FAILURE() << "a " << typeid(want[i]).name() << " differs in slot " << i;
            }
        });
        // Blocks are compared by flag and bytes. In the counted layout only the blocks whose
        // legacy list D record is in use are compared, since only those travel in the file.
        for (std::size_t i = 0; i < expected.LegacyBlobs.size(); ++i) {
            if (counted && !inUse(expected.Legacy52[i].Valid))
                continue;
            EXPECT_EQ(expected.LegacyBlobs[i].Flag, loaded.LegacyBlobs[i].Flag);
            EXPECT_TRUE(std::ranges::equal(blockBytes(expected, i), blockBytes(loaded, i))) << "block " << i;
        }
        // The block tables were checked by bytes above, so they are copied over here. Offsets into
        // the byte store then play no part in the whole-set comparison.
        expected.LegacyBlobs = loaded.LegacyBlobs;
        expected.LegacyBlobBytes = loaded.LegacyBlobBytes;
        // Globe and OptionEx are checked apart before the whole set, so a failure points at the
        // part that differs.
        EXPECT_TRUE(expected.Globe == loaded.Globe);
        EXPECT_TRUE(expected.OptionEx == loaded.OptionEx);
        EXPECT_TRUE(expected == loaded);
    }

    // Set in SetUpTestSuite and freed in TearDownTestSuite.
    inline static std::unique_ptr<DataSet> base;
    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    test::ScriptedUi ui;
    // Each open rewrites this one file.
    std::filesystem::path file = folder / "older.dat";
};

TEST_F(LegacyFile, EveryListComesBackInEachLayout)
{
    struct Variant {
        const char* name;
        FormatFlagBytes flags;
    };
    for (const Variant& v : {Variant{"counted, packed contacts", test::CountedPacked},
                             Variant{"counted, plain contacts", test::CountedPlain}, Variant{"full", test::Full}}) {
        SCOPED_TRACE(v.name);
        // Byte 4 of the flags equal to 1 marks the counted layout. The fuzz test's full() reads
        // the same byte, and flag238is2 sets it to 2.
        const bool counted = v.flags[4] == 1;
        auto from = source(v.flags);
        // Group lists are cut to the older form before expected is computed, so both the file and
        // the expectation hold the same form. For example, a count of 37 becomes 7, and members 7
        // onward become -1.
        if (!counted) {
            // The full layout holds receive group lists in the older form.
            for (GCallData& g : from->GroupLists) {
                g.G_Name.assign(g.G_Name.text().substr(0, 20));
                g.G_Count = static_cast<std::int16_t>(g.G_Count % 15);
                std::fill(g.ContactID.begin() + g.G_Count, g.ContactID.end(), -1);
            }
        }
        // Built before the open, because expectedAfterLoad reads the pre-load file image as its
        // before set.
        auto expected = expectedAfterLoad(*from, *ctx.fileImage, counted);
        // ASSERT stops the variant here, so the list comparisons never run against a set the open
        // did not fill.
        ASSERT_TRUE(open(test::legacyFileBytes(*from)));
        EXPECT_EQ(ui.texts(), std::vector<std::string>{Loaded});
        expectLoaded(*expected, counted);
        EXPECT_FALSE(ctx.noFileName);
        EXPECT_EQ(ctx.curFileName, u"before.rdt");  // the caller names the data
        // Only the counted layout shows a progress window. It opens with the reading text and ends
        // with close. The full layout shows none.
        if (counted) {
            ASSERT_FALSE(ui.progress.empty());
            EXPECT_EQ(ui.progress.front(), "show Reading the data file, please wait...");
            EXPECT_EQ(ui.progress.back(), "close");
        } else {
            EXPECT_TRUE(ui.progress.empty());
        }
        // Whatever the layout, the window is closed again after the open returns.
        EXPECT_FALSE(ui.progressShown);
    }
}

// One load that must succeed. prepare edits the source before its bytes are built, damage edits
// the bytes, messages must match the UI texts exactly and in order, and check looks at the context
// afterwards.
struct EdgeCase {
    const char* name;
    FormatFlagBytes flags;
    std::function<void(DataSet&)> prepare;
    // It receives the row offsets of the undamaged source, so it can write inside a given row.
    std::function<void(Bytes&, const std::vector<std::size_t>& rows)> damage;  // may be empty
    std::vector<std::string> messages;
    std::function<void(ProgramContext&)> check;  // after a load
    // Passed to legacyFileBytes to build the older head.
    bool oldHead = false;
    // Passed to openFileData. Loud mode is the default.
    bool quiet = false;
};

// A file of that length, its tail filled with zeros.
auto padTo(std::size_t size)
{
    // Zeros are appended up to size. A longer file is cut to size instead.
    return [size](Bytes& b, const std::vector<std::size_t>&) { b.resize(size, 0); };
}

// A channel in use, its values in range as the editors keep them.
void useChannel(DataSet& d, int slot, std::u16string_view name)
{
    // fitLoadedData then runs over the whole set, not just this channel.
    d.Channels[static_cast<std::size_t>(slot)].Valid = 1;
    d.Channels[static_cast<std::size_t>(slot)].Name.assign(name);
    fitLoadedData(d, 1252);
}

// Index 0 of the flags is the one the case names flag 234, as index 4 is flag 238 above. Scan list
// 7 goes in with priority channel 1 at 3 and channel 2 at 0. The load gives channel 1 the value
// expected: 4 when the flag is 0, 3 otherwise. Channel 2 stays 0 in every case.
auto priorityCase(const char* name, std::uint8_t flag234, std::int16_t expected)
{
    FormatFlagBytes flags = test::CountedPlain;
    flags[0] = flag234;
    return EdgeCase{name, flags,
                    [](DataSet& d) {
                        d.ScanLists[7].Valid = 1;
                        d.ScanLists[7].Set.Scn_PriorityCH1 = 3;
                        d.ScanLists[7].Set.Scn_PriorityCH2 = 0;
                    },
                    {}, {Loaded},
                    [expected](ProgramContext& ctx) {
                        EXPECT_EQ(ctx.fileImage->ScanLists[7].Set.Scn_PriorityCH1, expected);
                        EXPECT_EQ(ctx.fileImage->ScanLists[7].Set.Scn_PriorityCH2, 0);
                    }};
}

TEST_F(LegacyFile, EdgeCases)
{
    // Marks every record of every counted list as not in use. The set is passed as both arguments
    // because only the first is changed.
    auto nothingInUse = [](DataSet& d) {
        test::forEachCountedList(d, d, [](auto list, auto) {
            for (auto& r : list)
                r.Valid = 0;
        });
    };
    // A byte 4 of 2 is not 1, so open treats the file as the full layout, not the counted one.
    FormatFlagBytes flag238is2 = test::Full;
    flag238is2[4] = 2;
    // Every case must open. A refusal stops the test at the ASSERT below.
    const EdgeCase cases[] = {
        {"the older head, at exactly 33,032,348 bytes", test::CountedPlain,
         [](DataSet& d) { useChannel(d, 3, u"Older head"); }, padTo(OldHeadFileBytes), {Loaded},
         [](ProgramContext& ctx) {
             // Bytes built with oldHead set and padded with zeros to OldHeadFileBytes still carry
             // the channel, and the working set names model K414T.
             EXPECT_EQ(ctx.fileImage->Channels[3].Name.text(), u"Older head");
             EXPECT_EQ(ctx.working->Globe.Head.Model.text(), u"K414T");
         },
         true},
        {"the head of 12,644 bytes one byte short of that", test::CountedPlain,
         [](DataSet& d) { useChannel(d, 3, u"Short"); }, padTo(OldHeadFileBytes - 1), {Loaded},
         [](ProgramContext& ctx) { EXPECT_EQ(ctx.fileImage->Channels[3].Name.text(), u"Short"); }},
        {"the head of 12,644 bytes one byte beyond it", test::CountedPlain,
         [](DataSet& d) { useChannel(d, 3, u"Long"); }, padTo(OldHeadFileBytes + 1), {Loaded},
         [](ProgramContext& ctx) { EXPECT_EQ(ctx.fileImage->Channels[3].Name.text(), u"Long"); }},
        {"flag 238 = 2: the full layout, which upgrades nothing", flag238is2,
         [](DataSet& d) {
             // Each value is one that an upgrade in the counted layout would change. The check
             // shows the full layout keeps priority 3 and the empty tones, and only
             // ContactOutSetEn becomes 1, as expectedAfterLoad assumes.
             d.ScanLists[7].Set.Scn_PriorityCH1 = 3;
             d.Globe.Tone5.UncodeTones.assign(u"");
             d.Globe.Tone5.UncodeToneCount = 0;
             d.Globe.Option.ContactOutSetEn = 0;
         },
         {}, {Loaded},
         [](ProgramContext& ctx) {
             EXPECT_EQ(ctx.fileImage->ScanLists[7].Set.Scn_PriorityCH1, 3);
             EXPECT_EQ(ctx.fileImage->Globe.Tone5.UncodeTones.text(), u"");
             EXPECT_EQ(ctx.fileImage->Globe.Option.ContactOutSetEn, 1);
             // In the full layout every received contact slot comes from the file, including slots
             // not in use.
             EXPECT_EQ(ctx.fileImage->RxContacts, base->RxContacts);  // every record, in use or not
         }},
        priorityCase("flag 234 = 0 raises the priority channels", 0, 4),
        priorityCase("flag 234 = 1 keeps them", 1, 3),
        priorityCase("flag 234 = 2 keeps them", 2, 3),
        {"receive group lists of the older form",
         {1, 0, 0, 0, 1},
         [](DataSet& d) {
             // Group list 4 is in use with two members; the rest of its members keep the source's
             // values.
             GCallData& g = d.GroupLists[4];
             g.Valid = 1;
             g.G_Count = 2;
             g.ContactID[0] = 11;
             g.ContactID[1] = 12;
         },
         [](Bytes& b, const std::vector<std::size_t>& rows) {
             // The first stored list's name: five letters, blanks, NULs.
             const char name[20] = {'A', 'l', 'p', 'h', 'a', ' ', ' ', '\0', '\0', ' '};
             // The name takes bytes 4 to 23 of the row's first list; its member count follows at
             // byte 24, which is where the refusal cases write. The 20 bytes are "Alpha", two
             // blanks, two NULs, a blank and ten zeros. The check expects just "Alpha" back.
             std::copy(name, name + 20, b.begin() + static_cast<std::ptrdiff_t>(rows[GroupListsRow] + 4));
         },
         {Loaded},
         [](ProgramContext& ctx) {
             // The loaded list holds members 11 and 12 and -1 in every later member.
             const GCallData& g = ctx.fileImage->GroupLists[4];
             EXPECT_EQ(g.G_Count, 2);
             EXPECT_EQ(g.ContactID[0], 11);
             EXPECT_EQ(g.ContactID[1], 12);
             EXPECT_TRUE(std::all_of(g.ContactID.begin() + 2, g.ContactID.end(), [](auto m) { return m == -1; }));
             FixedText<35> name;
             name.assign(u"Alpha");
             EXPECT_EQ(g.G_Name, name);
         }},
        {"5-tone decode tones only in the older field", test::CountedPlain,
         [](DataSet& d) {
             // The newer field is cleared to NULs and only the older field holds tones. The check
             // expects the load to copy "123456" into the newer field in NUL-padded form and to
             // keep the older field.
             d.Globe.Tone5.UncodeTones.setNul();
             d.Globe.Tone5.Old_UncodeTones.assign(u"123456");
         },
         {}, {Loaded},
         [](ProgramContext& ctx) {
             FixedText<7> tones;
             tones.assignWithNul(u"123456");
             EXPECT_EQ(ctx.fileImage->Globe.Tone5.UncodeTones, tones);
             EXPECT_EQ(ctx.fileImage->Globe.Tone5.Old_UncodeTones.text(), u"123456");
         }},
        {"nothing in use: 16,530 bytes", test::CountedPlain, nothingInUse,
         [](Bytes& b, const std::vector<std::size_t>&) { EXPECT_EQ(b.size(), 16'530u); }, {Loaded},
         [](ProgramContext& ctx) { EXPECT_EQ(countUsedRecords(*ctx.working)[0], 0); }},
        {"the blocks follow count 15, not count 16", test::CountedPlain,
         [](DataSet& d) {
             // Count 15 becomes 3 and count 16 becomes 1, so the two differ. The check below shows
             // that three blocks were read, not one.
             for (std::size_t i = 0; i < d.Legacy52.size(); ++i)
                 d.Legacy52[i].Valid = i < 3 ? 1 : 0;
             for (std::size_t i = 0; i < d.GroupLists.size(); ++i)
                 d.GroupLists[i].Valid = i == 0 ? 1 : 0;
         },
         [](Bytes& b, const std::vector<std::size_t>&) {
             // Only the low byte of each count is checked; both values are below 256.
             ASSERT_EQ(b[countAt(15)], 3);
             ASSERT_EQ(b[countAt(16)], 1);
         },
         {Loaded},
         [](ProgramContext& ctx) {
             for (std::size_t i = 0; i < 3; ++i)
                 EXPECT_TRUE(std::ranges::equal(blockBytes(*ctx.fileImage, i), blockBytes(*base, i))) << i;
         }},
        {"quiet", test::CountedPlain, {}, {}, {}, {}, false, true},
        {"a zone that lists a channel twice", test::CountedPlain,
         [](DataSet& d) {
             // The zone lists channel 5 twice. The file image keeps all three entries, while the
             // working set counts two. The difference shows as a change not yet saved.
             useChannel(d, 5, u"Five");
             useChannel(d, 6, u"Six");
             ZoneData& z = d.Zones[0];
             z.Valid = 1;
             z.CHs = 3;
             std::fill(z.CH_Index.begin(), z.CH_Index.end(), -1);
             z.CH_Index[0] = 5;
             z.CH_Index[1] = 5;
             z.CH_Index[2] = 6;
         },
         {}, {Loaded},
         [](ProgramContext& ctx) {
             EXPECT_EQ(ctx.fileImage->Zones[0].CHs, 3);
             EXPECT_EQ(ctx.working->Zones[0].CHs, 2);
             EXPECT_TRUE(isDataModified(*ctx.working, *ctx.fileImage));
         }},
        {"a packed store with fewer records than its count", test::CountedPacked,
         [](DataSet& d) {
             // Only contacts 2 and 9 are stored, but count entry 5 is raised to 4. The load
             // reports an error message, keeps the two stored records with their names, and then
             // opens.
             for (std::size_t i = 0; i < d.Contacts.size(); ++i)
                 d.Contacts[i].Valid = i == 2 || i == 9 ? 1 : 0;
         },
         [](Bytes& b, const std::vector<std::size_t>&) { putInt32(b, countAt(5), 4); },
         {"Open file RX_Contact Error!", Loaded},
         [](ProgramContext& ctx) {
             EXPECT_EQ(countUsedRecords(*ctx.fileImage)[5], 2);
             EXPECT_TRUE(inUse(ctx.fileImage->Contacts[2].Valid));
             EXPECT_TRUE(inUse(ctx.fileImage->Contacts[9].Valid));
             EXPECT_EQ(ctx.fileImage->Contacts[9].Name.text(), base->Contacts[9].Name.text());
         }},
    };
    // Each case starts from a fresh copy of base, but runs in the same context as the cases before
    // it.
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto from = source(c.flags);
        if (c.prepare)
            c.prepare(*from);
        Bytes bytes = test::legacyFileBytes(*from, c.oldHead);
        if (c.damage)
            c.damage(bytes, test::legacyRowOffsets(*from));
        ASSERT_TRUE(open(bytes, c.quiet));
        EXPECT_EQ(ui.texts(), c.messages);
        if (c.check)
            c.check(ctx);
        EXPECT_FALSE(ui.progressShown);
    }
}

// A stored record whose number names no slot of its list (0, -1, or one past
// the list) stays in the slot it was read into, numbered for that slot; the
// record stored after it goes to the slot its number names. Every counted
// list, legacy list D with its block; what opens saves and writes.
TEST_F(LegacyFile, RecordsNumberedForNoSlotStayWhereTheyWereRead)
{
    // number maps a list's capacity to the ID the odd record gets.
    const struct {
        const char* name;
        std::int64_t (*number)(std::size_t capacity);
    } numbers[] = {
        {"numbered 0", [](std::size_t) -> std::int64_t { return 0; }},
        {"numbered -1", [](std::size_t) -> std::int64_t { return -1; }},
        {"numbered one past the list", [](std::size_t c) { return static_cast<std::int64_t>(c) + 1; }},
    };
    // Slot 2 holds the record with the odd number and slot 5 a normally numbered one.
    constexpr std::size_t Odd = 2, Placed = 5;  // the two stored records' slots in the source
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.name);
        auto from = source(test::CountedPlain);
        // In every counted list only slots 2 and 5 are in use. Slot 2 gets the odd ID; for a list
        // of 250 slots, "one past" gives 251. IDs run from 1, so the last slot's ID is 250.
        test::forEachCountedList(*from, *from, [&](auto list, auto) {
            for (std::size_t i = 0; i < list.size(); ++i)
                list[i].Valid = i == Odd || i == Placed ? 1 : 0;
            list[Odd].ID = static_cast<decltype(list[Odd].ID)>(n.number(list.size()));
        });
        // The odd record in slot 0, the other in slot 5, as the load then
        // brings them into range.
        auto expected = expectedAfterLoad(*from, *ctx.fileImage, true);
        // The odd record lands in slot 0, slot 2 is emptied, and every slot i is numbered i + 1.
        test::forEachCountedList(*expected, *expected, [&](auto list, auto) {
            list[0] = list[Odd];
            list[Odd].Valid = 0;
            for (std::size_t i = 0; i < list.size(); ++i)
                list[i].ID = static_cast<decltype(list[i].ID)>(i + 1);
        });
        // The odd record's block moves with it into slot 0, the slot its record of legacy list D
        // now holds.
        expected->LegacyBlobs[0] = expected->LegacyBlobs[Odd];
        // Brought into range as the load brings the random values, so equality can hold.
        fitLoadedData(*expected, 1252);
        ASSERT_TRUE(open(test::legacyFileBytes(*from)));
        // The source's values are random: the load may first name the fields
        // it brought into range, then it opens.
        ASSERT_FALSE(ui.texts().empty());
        EXPECT_EQ(ui.texts().back(), Loaded);
        // Counts the lists as they are visited, to name the failing one in the trace.
        int entry = 0;
        test::forEachCountedList(*expected, *ctx.fileImage, [&](auto want, auto got) {
            SCOPED_TRACE("count entry " + std::to_string(entry++));
            // Each list must hold exactly two records in use, at slots 0 and 5, and IDs 1, 2, 3
            // and so on in slot order.
            EXPECT_TRUE(got[0] == want[0]);
            EXPECT_TRUE(got[Placed] == want[Placed]);
            EXPECT_EQ(std::ranges::count_if(got, [](const auto& r) { return inUse(r.Valid); }), 2);
            std::int64_t slot = 0;
            EXPECT_TRUE(std::ranges::all_of(got, [&](const auto& r) { return r.ID == ++slot; }));
        });
        // Block 0 of the loaded set must hold the bytes of the source's block 2.
        EXPECT_TRUE(std::ranges::equal(blockBytes(*ctx.fileImage, 0), blockBytes(*from, Odd)));
        // The opened set must also save and write without failures.
        EXPECT_EQ(test::saveAndWriteFailures(ctx, *ctx.working), std::vector<std::string>{});
    }
}

// The header of a file without a version: model, band code, hardware.
Bytes headerOnly(const char (&model)[9], const char (&hardware)[5])
{
    // The 8 model bytes (the 9th array char is the terminator), two zero bytes, 4 hardware bytes,
    // and zeros up to 400 bytes past the head.
    Bytes b(model, model + 8);
    b.insert(b.end(), {0, 0});
    b.insert(b.end(), hardware, hardware + 4);
    b.resize(HeadBytes + 400, 0);
    return b;
}

// Each file is refused in both quiet and loud mode with the same single message, so quiet does not
// hide a refusal.
TEST_F(LegacyFile, FilesOfOtherModelsAndHardware)
{
    const struct {
        const char* name;
        Bytes file;
        std::string message;
    } cases[] = {
        {"K414T with V102", headerOnly("K414T\0\0\0", "V102"), Unknown},
        // Handed on to the K212RX reader, which refuses a record file cut
        // after its head.
        {"K212RXP with V102, a K212RX record file without its lists", headerOnly("K212RXP ", "V102"), Unknown},
        {"K212RXP with V103", headerOnly("K212RXP\0", "V103"), Unknown},
        {"another model", headerOnly("K414RX\0\0", "V101"), Unknown},
        {"a file shorter than its header", Bytes{'K', '4', '1', '4', 'T'}, Unknown},
    };
    // Copies are taken once. Every case must leave both sets equal to them, so no refusal changes
    // anything, even after earlier ones.
    auto working = std::make_unique<DataSet>(*ctx.working);
    auto snapshot = std::make_unique<DataSet>(*ctx.fileImage);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool quiet : {false, true}) {
            EXPECT_FALSE(open(c.file, quiet));
            EXPECT_EQ(ui.texts(), std::vector<std::string>{c.message});
        }
        EXPECT_EQ(*working, *ctx.working);
        EXPECT_EQ(*snapshot, *ctx.fileImage);
    }
}

// Runs on its own, without the fixture.
TEST(K212rxModelCheck, ModelAndHardware)
{
    // The older-file loader hands K212RX record files on by this check.
    const auto check = otherModelReaders()[0].checkModel;
    // The test relies on the K212RX reader coming first in the list.
    ASSERT_EQ(otherModelReaders()[0].family, "K212RX");
    // V100 to V102 give 0 and V103 gives 2; other models, K212RX without the P among them, give 1.
    EXPECT_EQ(check(u"K212RXP", u"V100"), 0);
    EXPECT_EQ(check(u"K212RXP", u"V101"), 0);
    // A model padded with a NUL and a blank, and hardware with trailing blanks, still give 0, so
    // the padding is ignored.
    EXPECT_EQ(check(std::u16string_view(u"K212RXP\0 ", 9), u"V102  "), 0);
    EXPECT_EQ(check(u"K212RXP", u"V103"), 2);
    EXPECT_EQ(check(u"K212RX", u"V102"), 1);
    EXPECT_EQ(check(u"K414T", u"V101"), 1);
}

// One open that must fail: the valid file of these flags with damage applied.
struct Refusal {
    std::string name;
    FormatFlagBytes flags;
    std::function<void(Bytes&, const std::vector<std::size_t>& rows)> damage;
};

TEST_F(LegacyFile, DamagedFilesAreRefusedAndChangeNothing)
{
    // For each counted layout, each row is cut halfway through. A row from 12,644 to 12,744 leaves
    // a file of 12,694 bytes.
    std::vector<Refusal> cases;
    for (const FormatFlagBytes& flags : {test::CountedPlain, test::CountedPacked}) {
        for (std::size_t row = 0; row < RowCount; ++row) {
            cases.push_back({"cut inside row " + std::to_string(row) + (flags[2] ? ", packed" : ""), flags,
                             [row](Bytes& b, const std::vector<std::size_t>& rows) {
                                 // The row must not be empty in the valid file; the setup below
                                 // puts a record in every list for this.
                                 ASSERT_LT(rows[row], rows[row + 1]);
                                 b.resize(rows[row] + (rows[row + 1] - rows[row]) / 2);
                             }});
        }
    }
    // Builds a damage step that writes v where the position function points.
    auto put32 = [](std::function<std::size_t(const Bytes&, const std::vector<std::size_t>&)> at, std::int32_t v) {
        return [at, v](Bytes& b, const std::vector<std::size_t>& rows) { putInt32(b, at(b, rows), v); };
    };
    // The position of count entry k.
    auto count = [](int k) { return [k](const Bytes&, const std::vector<std::size_t>&) { return countAt(k); }; };
    // The position plus bytes into a given row.
    auto rowStart = [](std::size_t row, std::size_t plus) {
        return [row, plus](const Bytes&, const std::vector<std::size_t>& rows) { return rows[row] + plus; };
    };
    // The same flags as the older group-list edge case.
    const FormatFlagBytes oldGroupLists = {1, 0, 0, 0, 1};
    const std::vector<Refusal> more = {
        {"channel count above 4,002", test::CountedPlain, put32(count(0), 4003)},
        {"receive group list count above 250", test::CountedPlain, put32(count(16), 251)},
        {"negative scan list count", test::CountedPlain, put32(count(3), -1)},
        {"received contact count above 200,000", test::CountedPacked, put32(count(6), 200'001)},
        {"a packed store longer than the rest of the file", test::CountedPacked,
         [](Bytes& b, const std::vector<std::size_t>& rows) {
             // The length field takes 4 bytes, so size - row - 4 bytes follow it. The value is one
             // more than that: with the row at 20,000 in a file of 20,100 bytes, 96 bytes follow
             // and the length is 97.
             putInt32(b, rows[RxContactsRow], static_cast<std::int32_t>(b.size() - rows[RxContactsRow] - 3));
         }},
        {"a negative store length", test::CountedPacked, put32(rowStart(ContactsRow, 0), -1)},
        {"an older receive group list of 15 members", oldGroupLists,
         [](Bytes& b, const std::vector<std::size_t>& rows) { putInt16(b, rows[GroupListsRow] + 24, 15); }},
        {"an older receive group list of -1 members", oldGroupLists,
         [](Bytes& b, const std::vector<std::size_t>& rows) { putInt16(b, rows[GroupListsRow] + 24, -1); }},
        {"a block of two dimensions", test::CountedPlain,
         [](Bytes& b, const std::vector<std::size_t>& rows) { putInt16(b, rows[BlocksRow] + 2, 2); }},
        {"a block longer than the rest of the file", test::CountedPlain,
         put32(rowStart(BlocksRow, 4), 0x7FFFFFFF)},
    };
    // The cut cases come first, then these.
    cases.insert(cases.end(), more.begin(), more.end());

    // The valid file of each set of flags, and where its rows start.
    std::map<FormatFlagBytes, std::pair<Bytes, std::vector<std::size_t>>> valid;
    // One valid file per set of flags, shared by every case that uses those flags.
    for (const Refusal& c : cases) {
        if (valid.contains(c.flags))
            continue;
        auto from = source(c.flags);
        // Every list holds a record; the first block of legacy list D holds
        // bytes.
        test::forEachCountedList(*from, *from, [](auto list, auto) { list[1].Valid = 1; });
        from->Legacy52[0].Valid = 1;
        // Block 0 is given an entry so its row has bytes to cut into.
        from->LegacyBlobs[0] = {1, 0, 0, 3};
        valid[c.flags] = {test::legacyFileBytes(*from), test::legacyRowOffsets(*from)};
    }

    // Copies made before any refusal, as in the other-models test.
    auto working = std::make_unique<DataSet>(*ctx.working);
    auto snapshot = std::make_unique<DataSet>(*ctx.fileImage);
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // The pair is copied out of the map, so the damage never changes the shared valid file.
        auto [bytes, rows] = valid[c.flags];
        c.damage(bytes, rows);
        EXPECT_FALSE(open(bytes));
        EXPECT_EQ(ui.texts(), std::vector<std::string>{Unknown});
        EXPECT_FALSE(ui.progressShown);
        // If the window opened before the refusal, it must have been closed last.
        if (!ui.progress.empty()) {
            EXPECT_EQ(ui.progress.back(), "close");
        }
        EXPECT_EQ(*working, *ctx.working);
        EXPECT_EQ(*snapshot, *ctx.fileImage);
        EXPECT_EQ(ctx.curFileName, u"before.rdt");
    }
}

// The check is case-sensitive: "contact1" does not match, while a bare "Contact" does.
TEST(GCallHeader, TheMarkerOfTheWiderHeader)
{
    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    OtherModelBodies bodies;
    EXPECT_TRUE(isGCallHeaderEx(ctx, u"No.,Name,Contact1,Contact2"));
    EXPECT_TRUE(isGCallHeaderEx(ctx, u"Contact"));
    EXPECT_FALSE(isGCallHeaderEx(ctx, u"No.,Name,Members"));
    EXPECT_FALSE(isGCallHeaderEx(ctx, u"No.,Name,contact1"));
    EXPECT_FALSE(isGCallHeaderEx(ctx, u""));

    // Without language files the marker is empty: in every text but the empty one.
    test::TempDir empty;
    // A context over an empty folder has no language files. Every text except the empty one then
    // matches.
    ProgramContext bare{empty.path(), empty.path()};
    EXPECT_TRUE(isGCallHeaderEx(bare, u"No.,Name"));
    EXPECT_FALSE(isGCallHeaderEx(bare, u""));
}

} // namespace
} // namespace qm
