// Tools > Export: the code plug written in the K212RXP layout and read back
// by walking the same layout; the K212RXP forms checked byte by byte
// against this radio's records at the offsets the format gives; failures
// that leave no file, or the old one; and neither data set touched.

#include "codeplug/packed_form.h"
#include "files/k212rxp_export.h"
#include "files/k212rxp_layout.h"
#include "files/legacy_file.h"
#include "files/record_file_walk.h"
#include "platform/file_io.h"
#include "program/new_code_plug.h"
#include "support/code_plugs.h"
#include "support/random_bodies.h"
#include "support/legacy_files.h"
#include "support/program_folder.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string Unknown = "The file format is not known!";
const std::string Exported = "Export File OK";

template <class R>
Bytes packed(const R& r)
{
    return packRecord(r, 1252);
}

// Bytes [from, to) of a and the same of b, or of b from another offset.
::testing::AssertionResult sameBytes(const Bytes& a, std::size_t from, std::size_t to, const Bytes& b,
                                     std::size_t bFrom)
{
    for (std::size_t i = from; i < to; ++i) {
        if (a[i] != b[bFrom + i - from])
            return ::testing::AssertionFailure() << "byte " << i << " is " << int(a[i]) << ", not "
                                                 << int(b[bFrom + i - from]);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult zeros(const Bytes& a, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i) {
        if (a[i] != 0)
            return ::testing::AssertionFailure() << "byte " << i << " is " << int(a[i]);
    }
    return ::testing::AssertionSuccess();
}

// An exported file read back: its records, and a data set holding its
// lists placed by their numbers.
struct ReadBack {
    std::unique_ptr<DataSet> data = makeDataSet();
    std::unique_ptr<K212rxpImage> image = std::make_unique<K212rxpImage>(*data);
};

class K212rxpExport : public ::testing::Test {
protected:
    K212rxpExport()
    {
        initAllData(ctx);
        ctx.settings.editionCode = "Soft_English";
    }

    Bytes exported()
    {
        ui.messages.clear();
        EXPECT_TRUE(exportFileData(ctx, ui, file));
        EXPECT_EQ(ui.texts(), std::vector<std::string>{Exported});
        return readFileBytes(file, MaxLegacyFileBytes).value_or(Bytes{});
    }

    ReadBack readBack(const Bytes& bytes)
    {
        ReadBack r;
        PackedInput in(bytes, 1252);
        test::ScriptedUi silent;
        readRecordFile(k212rxpFileLayout, in, *r.image, silent);
        EXPECT_EQ(in.left(), 0u);
        EXPECT_TRUE(silent.messages.empty());
        placeRecordsByID(*r.data, r.image->counts);
        return r;
    }

    void nothingInUse()
    {
        DataSet& d = *ctx.working;
        test::forEachCountedList(d, d, [](auto list, auto) {
            for (auto& r : list)
                r.Valid = 0;
        });
    }

    test::ProgramFolder folder;
    ProgramContext ctx{folder.path(), folder.config()};
    test::ScriptedUi ui;
    std::filesystem::path file = folder / "export.dat";
};

// Option record C as the K212RXP stores it, by byte ranges of this radio's
// record: copied, zero, or fixed.
struct OptionRange {
    std::size_t from, to;
    enum { Copied, Zero } kind;
};
constexpr OptionRange OptionRanges[] = {
    {0, 22, OptionRange::Copied},    {22, 28, OptionRange::Zero},     {28, 32, OptionRange::Copied},
    {52, 80, OptionRange::Copied},   {80, 82, OptionRange::Zero},     {82, 110, OptionRange::Copied},
    {110, 112, OptionRange::Zero},   {112, 126, OptionRange::Copied}, {128, 136, OptionRange::Copied},
    {136, 140, OptionRange::Zero},   {140, 153, OptionRange::Copied}, {153, 154, OptionRange::Zero},
    {154, 156, OptionRange::Copied}, {157, 171, OptionRange::Copied}, {171, 173, OptionRange::Zero},
    {173, 177, OptionRange::Copied}, {177, 178, OptionRange::Zero},   {186, 188, OptionRange::Zero},
    {188, 206, OptionRange::Copied}, {206, 207, OptionRange::Zero},   {207, 211, OptionRange::Copied},
    {211, 212, OptionRange::Zero},   {212, 216, OptionRange::Copied}, {216, 217, OptionRange::Zero},
    {217, 220, OptionRange::Copied}, {220, 221, OptionRange::Zero},   {223, 235, OptionRange::Zero},
};

TEST_F(K212rxpExport, APopulatedCodePlugComesBack)
{
    DataSet& d = *ctx.working;
    test::fillLegacyCodePlug(d, 107, 0.05);
    std::mt19937 rng(107);
    test::randomFill(d.Aprs, rng);
    // A received private call marked as a friend.
    ContactData& friendly = *std::ranges::find_if(d.RxContacts, [](const ContactData& c) { return inUse(c.Valid); });
    friendly.Call_Type = 0;
    friendly.MyFriend = 1;
    const auto source = std::make_unique<DataSet>(d);

    for (const char* edition : {"Soft_English", "Soft_German"}) {
        SCOPED_TRACE(edition);
        ctx.settings.editionCode = edition;
        const bool packedContacts = std::string_view(edition) == "Soft_English";
        ReadBack r = readBack(exported());
        const K212rxpImage& k = *r.image;

        EXPECT_EQ(k.head.Head.Model.text(), u"K212RXP");
        EXPECT_EQ(k.head.Head.Band, 0);
        EXPECT_EQ(k.head.Head.Version.text(), u"V102");

        // 5-tone: settings, 9 spare bytes, decode entries, the two PTT-ID
        // and the encode entries (code only), the user tone table.
        const Bytes t5 = packed(k.head.Tone5), own5 = packed(source->Globe.Tone5);
        EXPECT_TRUE(sameBytes(t5, 0, 36, own5, 0));
        EXPECT_TRUE(zeros(t5, 36, 45));
        for (std::size_t e = 0; e < 16; ++e) {
            EXPECT_TRUE(sameBytes(t5, 45 + 48 * e, 77 + 48 * e, own5, 48 + 48 * e));
            EXPECT_TRUE(zeros(t5, 77 + 48 * e, 93 + 48 * e));
        }
        for (std::size_t e = 0; e < 102; ++e) {
            const std::size_t at = 813 + 72 * e, own = 816 + 72 * e;
            EXPECT_TRUE(zeros(t5, at, at + 4));
            EXPECT_EQ(t5[at + 4], own5[own + 4]);
            EXPECT_EQ(t5[at + 5], 0);
            EXPECT_EQ(t5[at + 6], own5[own + 6]);
            EXPECT_EQ(t5[at + 7], 0);
            EXPECT_TRUE(sameBytes(t5, at + 8, at + 56, own5, own + 8));
            EXPECT_TRUE(zeros(t5, at + 56, at + 72));
        }
        EXPECT_TRUE(sameBytes(t5, 8157, 8189, own5, 8160));

        const Bytes dtmf = packed(k.head.DTMF), ownDtmf = packed(source->Globe.DTMF);
        EXPECT_TRUE(sameBytes(dtmf, 0, 387, ownDtmf, 0));
        EXPECT_TRUE(zeros(dtmf, 387, 399));
        const Bytes t2 = packed(k.head.Tone2), own2 = packed(source->Globe.Tone2);
        EXPECT_TRUE(sameBytes(t2, 0, 24, own2, 0));
        EXPECT_TRUE(zeros(t2, 24, 40));
        for (std::size_t e = 0; e < 24; ++e) {
            EXPECT_TRUE(sameBytes(t2, 40 + 44 * e, 68 + 44 * e, own2, 40 + 44 * e));
            EXPECT_TRUE(zeros(t2, 68 + 44 * e, 84 + 44 * e));
        }
        EXPECT_EQ(k.head.Alarm, source->Globe.Alarm);
        EXPECT_EQ(k.head.OneKey, source->Globe.OneKey);

        const Bytes c = packed(k.head.Option), ownC = packed(source->Globe.Option);
        for (const OptionRange& range : OptionRanges) {
            SCOPED_TRACE(range.from);
            EXPECT_TRUE(range.kind == OptionRange::Copied ? sameBytes(c, range.from, range.to, ownC, range.from)
                                                           : zeros(c, range.from, range.to));
        }
        EXPECT_EQ(c[221], source->Globe.Option.MeasurePeriod);
        EXPECT_EQ(c[222], source->Globe.Option.MenuDisWorkContact);
        const std::uint8_t p = packedContacts ? 1 : 0;
        EXPECT_EQ(k.head.Option.FormatFlags, (std::array<std::uint8_t, 5>{1, 1, p, p, 1}));

        // The counts of lists 0-17, the others 0.
        RecordCounts counts = countUsedRecords(*source);
        EXPECT_EQ(k.counts, counts);

        // Channels and radio IDs, in use, in slot order.
        std::size_t n = 0;
        for (const ChannelData& ch : source->Channels) {
            if (!inUse(ch.Valid))
                continue;
            const Bytes got = packed(k.channels[n++]), own = packed(ch);
            ASSERT_TRUE(sameBytes(got, 0, 118, own, 0)) << "channel " << ch.ID;
            EXPECT_EQ(got[118], ch.DigiAprsUpDate);
            EXPECT_EQ(got[119], ch.DigiAprsUpNum);
            EXPECT_TRUE(zeros(got, 120, 214));
        }
        EXPECT_EQ(n, static_cast<std::size_t>(counts[0]));
        n = 0;
        for (const PersonData& id : source->RadioIDs) {
            if (!inUse(id.Valid))
                continue;
            const Bytes got = packed(k.persons[n++]), own = packed(id);
            EXPECT_TRUE(sameBytes(got, 0, 26, own, 0));
            EXPECT_EQ(got[26], own[36]);
            EXPECT_TRUE(zeros(got, 27, 37));
        }

        // The lists stored as the older files store them.
        auto want = std::make_unique<DataSet>(*source);
        if (packedContacts)  // a packed store does not keep the friend mark
            want->RxContacts[static_cast<std::size_t>(friendly.ID - 1)].MyFriend = 0;
        int differing = 0;
        test::forEachCountedList(*want, *r.data, [&](auto w, auto got) {
            if constexpr (std::is_same_v<decltype(w[0]), ChannelData&> || std::is_same_v<decltype(w[0]), PersonData&>)
                return;
            for (std::size_t i = 0; i < w.size(); ++i) {
                if (!inUse(w[i].Valid))
                    EXPECT_FALSE(inUse(got[i].Valid));
                else if (!(w[i] == got[i]) && ++differing < 5)
                    ADD_FAILURE() << "a " << typeid(w[i]).name() << " differs in slot " << i;
            }
        });
        for (std::size_t i = 0; i < want->Legacy52.size(); ++i) {
            if (!inUse(want->Legacy52[i].Valid))
                continue;
            const LegacyBlobData &a = want->LegacyBlobs[i], &b = r.data->LegacyBlobs[i];
            EXPECT_EQ(a.Flag, b.Flag);
            EXPECT_TRUE(std::ranges::equal(std::span(want->LegacyBlobBytes).subspan(a.Offset, a.Length),
                                           std::span(r.data->LegacyBlobBytes).subspan(b.Offset, b.Length)));
        }
        EXPECT_EQ(r.data->CodePairs, source->CodePairs);
        EXPECT_EQ(r.data->AutoRepFreqs, source->AutoRepFreqs);
        EXPECT_EQ(r.data->Tone2Decode, source->Tone2Decode);
        EXPECT_EQ(r.data->GpsExampleText, source->GpsExampleText);

        // The tail.
        EXPECT_EQ(k.optionA, (K212RX_OptionA{source->ToneTips.S, source->ToneTips.E, source->ToneTips.O}));
        std::vector<std::int32_t> friends;
        for (std::size_t i = 0; i < source->RxContacts.size(); ++i) {
            const ContactData& rx = source->RxContacts[i];
            if (inUse(rx.Valid) && rx.Call_Type == 0 && rx.MyFriend != 0)
                friends.push_back(static_cast<std::int32_t>(i));
        }
        EXPECT_EQ(k.friends, friends);
        EXPECT_FALSE(friends.empty());
        const BandLimits& limits = ctx.band.Limits;
        EXPECT_EQ(k.rxLimits, (std::array<double, 4>{limits.RxLowLimits[1], limits.RxHighLimits[1],
                                                      limits.RxLowLimits[0], limits.RxHighLimits[0]}));
        const APRSData& a = source->Aprs;
        const std::int16_t aprsWords[] = {a.AprsTxSpace,   a.AprsFixTime,  a.FixPoinsion,    a.LatiDegree,
                                          a.LatiMinInt,    a.LatiMinMark,  a.LatiKind,       a.LongtiDegree,
                                          a.LongtiMinInt,  a.LongtiMinMark, a.LongtiKind};
        const K212RX_APRSData& ka = k.aprs;
        EXPECT_TRUE(std::ranges::equal(
            aprsWords, std::array{ka.AprsTxSpace, ka.AprsFixTime, ka.FixPoinsion, ka.LatiDegree, ka.LatiMinInt,
                                  ka.LatiMinMark, ka.LatiKind, ka.LongtiDegree, ka.LongtiMinInt, ka.LongtiMinMark,
                                  ka.LongtiKind}));
        EXPECT_EQ(ka.AprsTxPower, a.AprsTxPower);
        EXPECT_EQ(ka.DigiUpChan, a.DigiUpChan);
        EXPECT_EQ(ka.DigiUpId, a.DigiUpId);
        EXPECT_EQ(ka.DigiUpAttr, a.DigiUpAttr);
        EXPECT_EQ(ka.Marker, 17);
        EXPECT_TRUE(zeros(packed(ka), 45, 145));
        const OptionDataEx& o = source->OptionEx;
        Bytes optionB = {o.StartChUse, o.StartZone1, o.StartZone2, o.StartCurChan1, o.StartCurChan2,
                         o.LastHeardChanSet};
        optionB.resize(106, 0);
        EXPECT_EQ(packed(k.optionB), optionB);
    }
}

struct ExportCase {
    const char* name;
    std::function<void(DataSet&)> prepare;
    std::function<void(const Bytes&, const ReadBack&)> check;
    const char* edition = "Soft_English";
};

TEST_F(K212rxpExport, EdgeCases)
{
    // Head bytes 9,933-9,937: the format flags.
    auto flags = [](const Bytes& b) { return Bytes(b.begin() + 9933, b.begin() + 9938); };
    const ExportCase cases[] = {
        {"nothing in use, contacts packed", {},
         [&](const Bytes& b, const ReadBack& r) {
             EXPECT_EQ(b.size(), 16'619u);
             EXPECT_EQ(flags(b), (Bytes{1, 1, 1, 1, 1}));
             EXPECT_EQ(r.image->stores[0].length, 1);
             EXPECT_EQ(r.image->stores[1].length, 1);
             RecordCounts counts{};
             counts[17] = r.image->counts[17];
             EXPECT_EQ(r.image->counts, counts);
         }},
        {"nothing in use, contacts as records", {},
         [&](const Bytes& b, const ReadBack& r) {
             EXPECT_EQ(b.size(), 16'609u);
             EXPECT_EQ(flags(b), (Bytes{1, 1, 0, 0, 1}));
             EXPECT_EQ(r.image->stores[0].length, 0);
         },
         "Soft_German"},
        {"contacts as records, 172 bytes each",
         [](DataSet& d) {
             for (int i : {3, 7})
                 d.Contacts[static_cast<std::size_t>(i)].Valid = 1;
         },
         [](const Bytes& b, const ReadBack& r) {
             EXPECT_EQ(b.size(), 16'609u + 2 * 172);
             EXPECT_TRUE(inUse(r.data->Contacts[7].Valid));
         },
         "Soft_German"},
        {"names of 16 and 20 characters",
         [](DataSet& d) {
             d.Channels[0].Valid = 1;
             d.Channels[0].Name.assign(u"Sixteen chars ok");
             d.RadioIDs[0].Valid = 1;
             d.RadioIDs[0].Name.assign(u"Twenty characters ID");
         },
         [](const Bytes&, const ReadBack& r) {
             EXPECT_EQ(r.image->channels[0].Name.text(), u"Sixteen chars ok");
             EXPECT_EQ(r.image->persons[0].Name.text(), u"Twenty character");
         }},
        {"side keys in their default order, APRS on 445 MHz",
         [](DataSet& d) {
             d.Globe.Option.PF1_S = 5;
             d.Globe.Option.P2_L = 2;
             d.Globe.Option.AprsTxFreq = 430.0;
         },
         [](const Bytes&, const ReadBack& r) {
             OptionData c{};
             Bytes common = packed(r.image->head.Option);
             common.resize(packedSize<OptionData>());
             unpackRecord(std::span<const std::uint8_t>(common), c, 1252);
             EXPECT_EQ(c.PF1_S, 0);
             EXPECT_EQ(c.P2_L, 9);
             EXPECT_EQ(c.AprsTxFreq, 445.0);
             EXPECT_EQ(c.ContactOutSetEn, 1);
         }},
        {"a 5-tone encode entry in use",
         [](DataSet& d) {
             d.Globe.Tone5.Info[4].ID = 5;
             d.Globe.Tone5.Info[4].Valid = 1;
             d.Globe.Tone5.Info[4].ToneCount = 3;
         },
         [](const Bytes&, const ReadBack& r) {
             EXPECT_EQ(r.image->head.Tone5.Info[4].Valid, 0);
             EXPECT_EQ(r.image->head.Tone5.Info[4].ID, 0);
             EXPECT_EQ(r.image->head.Tone5.Info[4].ToneCount, 3);
         }},
        {"friends: private calls in use only",
         [](DataSet& d) {
             for (int i : {2, 5, 9}) {
                 d.RxContacts[static_cast<std::size_t>(i)].Valid = 1;
                 d.RxContacts[static_cast<std::size_t>(i)].MyFriend = 1;
             }
             d.RxContacts[5].Call_Type = 1;
             d.RxContacts[11].MyFriend = 1;  // not in use
         },
         [](const Bytes&, const ReadBack& r) { EXPECT_EQ(r.image->friends, (std::vector<std::int32_t>{2, 9})); }},
        {"a contact the packer leaves out",
         [](DataSet& d) {
             for (int i : {1, 4, 6})
                 d.Contacts[static_cast<std::size_t>(i)].Valid = 1;
             d.Contacts[4].Code = -1;
         },
         [](const Bytes&, const ReadBack& r) {
             EXPECT_EQ(r.image->counts[5], 2);
             EXPECT_TRUE(inUse(r.data->Contacts[1].Valid));
             EXPECT_FALSE(inUse(r.data->Contacts[4].Valid));
             EXPECT_TRUE(inUse(r.data->Contacts[6].Valid));
         }},
    };
    const auto start = std::make_unique<DataSet>(*ctx.working);
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.name);
        *ctx.working = *start;
        nothingInUse();
        ctx.settings.editionCode = c.edition;
        if (c.prepare)
            c.prepare(*ctx.working);
        const Bytes bytes = exported();
        c.check(bytes, readBack(bytes));
    }
}

TEST_F(K212rxpExport, ChangesNeitherDataSetAndTakesTheWorkingTones)
{
    DataSet& d = *ctx.working;
    d.ToneTips.S[0].Freq = 1234;
    d.Channels[0].Name.assign(u"Unsaved edit");
    const auto working = std::make_unique<DataSet>(*ctx.working);
    const auto snapshot = std::make_unique<DataSet>(*ctx.fileImage);
    ASSERT_NE(working->ToneTips, snapshot->ToneTips);

    const ReadBack r = readBack(exported());
    EXPECT_EQ(r.image->optionA.S[0].Freq, 1234);
    EXPECT_EQ(*working, *ctx.working);
    EXPECT_EQ(*snapshot, *ctx.fileImage);
}

TEST_F(K212rxpExport, ReplacesAWholeFileOnlyOnSuccess)
{
    // A longer file of that name leaves nothing behind.
    std::ofstream(file, std::ios::binary).write(std::string(100'000, 'x').data(), 100'000);
    const Bytes bytes = exported();
    EXPECT_EQ(std::filesystem::file_size(file), bytes.size());
    EXPECT_EQ(bytes, k212rxpFileBytes(ctx));
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the file holds the radio password";

    // A record the layout cannot store: the old file stays, nothing else is
    // left in the folder.
    ctx.working->Legacy52[0].Valid = 1;
    ctx.working->LegacyBlobs[0] = {1, 0, 5, 10};
    ctx.working->LegacyBlobBytes.assign(3, 0);
    ui.messages.clear();
    EXPECT_FALSE(exportFileData(ctx, ui, file));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{Unknown});
    EXPECT_EQ(readFileBytes(file, MaxLegacyFileBytes).value(), bytes);

    // A folder that does not exist.
    ctx.working->Legacy52[0].Valid = 0;
    ui.messages.clear();
    EXPECT_FALSE(exportFileData(ctx, ui, folder / "missing" / "export.dat"));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{Unknown});
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

} // namespace
} // namespace qm
