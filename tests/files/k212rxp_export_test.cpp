// Tools > Export: the code plug written in the K212RXP layout and read back
// by walking the same layout; the K212RXP forms checked byte by byte
// against this radio's records at the offsets the format gives; failures
// that leave no file, or the old one; and neither data set touched.

#include "app/file_commands.h"
#include "codeplug/packed_form.h"
#include "files/data_file.h"
#include "files/k212rxp_convert.h"
#include "files/k212rxp_export.h"
#include "files/k212rxp_layout.h"
#include "files/legacy_file.h"
#include "files/record_file_walk.h"
#include "import/other_model_bodies.h"
#include "platform/file_io.h"
#include "program/new_code_plug.h"
#include "support/code_plugs.h"
#include "support/field_differences.h"
#include "support/random_bodies.h"
#include "support/legacy_files.h"
#include "support/model_files.h"
#include "support/program_folder.h"
#include "support/save_and_write.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace qm {
namespace {

using test::differences;
using Bytes = std::vector<std::uint8_t>;

// The exact UI texts that the open and the export report, compared against ui.texts().
const std::string UnknownFormat = "The file format is not known!";
const std::string Exported = "Export File OK";

// Packs a record as a file stores it, with code page 1252 for its texts, so layouts can be
// compared byte by byte.
template <class R>
Bytes packed(const R& r)
{
    return packRecord(r, 1252);
}

// Bytes [from, to) of a and the same of b, or of b from another offset.
::testing::AssertionResult sameBytes(const Bytes& a, std::size_t from, std::size_t to, const Bytes& b,
                                     std::size_t bFrom)
{
    // Compares a[from, to) with b from bFrom on. For example, sameBytes(t5, 45, 77, own5, 48)
    // pairs t5[45] with own5[48] up to t5[76] with own5[79]. The caller keeps both ranges inside
    // their vectors, since indexing is unchecked.
    for (std::size_t i = from; i < to; ++i) {
        if (a[i] != b[bFrom + i - from])
            return ::testing::AssertionFailure() << "byte " << i << " is " << int(a[i]) << ", not "
                                                 << int(b[bFrom + i - from]);
    }
    // An empty range (from == to) passes.
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult zeros(const Bytes& a, std::size_t from, std::size_t to)
{
    // Reports the first non-zero byte with its index; an empty range passes.
    for (std::size_t i = from; i < to; ++i) {
        if (a[i] != 0)
            return ::testing::AssertionFailure() << "byte " << i << " is " << int(a[i]);
    }
    return ::testing::AssertionSuccess();
}

// An exported file read back: its records, and a data set holding its
// lists placed by their numbers.
struct ReadBack {
    // data must stay declared before image, because image is built over *data and members
    // initialize in declaration order.
    std::unique_ptr<DataSet> data = makeDataSet();
    std::unique_ptr<K212rxpImage> image = std::make_unique<K212rxpImage>(*data);
};

class K212rxpExport : public ::testing::Test {
protected:
    // initAllData gives the start-up code plug. Soft_English is the edition whose exports carry
    // packed contacts, as the format flags in the tests below show.
    K212rxpExport()
    {
        initAllData(ctx);
        ctx.settings.editionCode = "Soft_English";
    }

    Bytes exported()
    {
        // The messages are cleared first, so the single expected text is this export's own.
        ui.messages.clear();
        EXPECT_TRUE(exportFileData(ctx, ui, file));
        EXPECT_EQ(ui.texts(), std::vector<std::string>{Exported});
        // A file that cannot be read gives an empty vector, which the byte checks that follow then
        // fail on.
        return readFileBytes(file, MaxLegacyFileBytes).value_or(Bytes{});
    }

    ReadBack readBack(const Bytes& bytes)
    {
        ReadBack r;
        PackedInput in(bytes, 1252);
        // Walks the K212RXP layout over the bytes into the image. Every byte must be consumed and
        // no store may stop early, so a file longer or shorter than its layout fails here.
        readRecordFile(k212rxpFileLayout, in, *r.image);
        EXPECT_EQ(in.left(), 0u);
        EXPECT_EQ(r.image->storesEndedEarly, 0);
        // Places the read lists into the data set by the numbers their records carry, using the
        // counts read from the file.
        placeRecordsByID(*r.data, r.image->counts);
        return r;
    }

    void nothingInUse()
    {
        // Clears Valid on every record of every counted list in the working data and leaves the
        // other fields as they were.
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
    // A half-open byte range [from, to) of the packed option record; both records are read at the
    // same offsets.
    std::size_t from, to;
    enum { Copied, Zero } kind;
};
// This table leaves some offsets unchecked: 32-52, 126-128, 156-157, 178-186 and 221-223. Bytes
// 221 and 222 are checked on their own below.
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
    // Seed 107 fills the lists, and the same seed drives the APRS fill, so each run sees the same
    // data.
    test::fillLegacyCodePlug(d, 107, 0.05);
    std::mt19937 rng(107);
    test::randomFill(d.Aprs, rng);
    // A received private call marked as a friend.
    ContactData& friendly = *std::ranges::find_if(d.RxContacts, [](const ContactData& c) { return inUse(c.Valid); });
    friendly.Call_Type = 0;
    friendly.MyFriend = 1;
    // A copy taken before any export, so the checks compare against data the export cannot have
    // changed.
    const auto source = std::make_unique<DataSet>(d);

    for (const char* edition : {"Soft_English", "Soft_German"}) {
        SCOPED_TRACE(edition);
        ctx.settings.editionCode = edition;
        // Soft_English stores contacts packed and Soft_German stores them as records; the format
        // flags and the friend mark differ with it.
        const bool packedContacts = std::string_view(edition) == "Soft_English";
        ReadBack r = readBack(exported());
        const K212rxpImage& k = *r.image;

        EXPECT_EQ(k.head.Head.Model.text(), u"K212RXP");
        EXPECT_EQ(k.head.Head.Band, 0);
        EXPECT_EQ(k.head.Head.Version.text(), u"V102");

        // 5-tone: settings, 9 spare bytes, decode entries, the two PTT-ID
        // and the encode entries (code only), the user tone table.
        const Bytes t5 = packed(k.head.Tone5), own5 = packed(source->Globe.Tone5);
        // 36 bytes of settings are copied, then 9 spare bytes are zero. The K212RXP entries
        // therefore start 3 bytes earlier than this radio's, at 45 against 48.
        EXPECT_TRUE(sameBytes(t5, 0, 36, own5, 0));
        EXPECT_TRUE(zeros(t5, 36, 45));
        for (std::size_t e = 0; e < 16; ++e) {
            // Each 48-byte entry keeps its first 32 bytes and zeroes the last 16. For e = 1 that
            // is t5[93, 125) from own5[96, 128), then t5[125, 141) zero.
            EXPECT_TRUE(sameBytes(t5, 45 + 48 * e, 77 + 48 * e, own5, 48 + 48 * e));
            EXPECT_TRUE(zeros(t5, 77 + 48 * e, 93 + 48 * e));
        }
        for (std::size_t e = 0; e < 102; ++e) {
            // There are 102 encode entries of 72 bytes, each 3 bytes before this radio's (813
            // against 816). Bytes 0-3, 5, 7 and 56-71 of each are zero; bytes 4, 6 and 8-55 are
            // copied.
            const std::size_t at = 813 + 72 * e, own = 816 + 72 * e;
            EXPECT_TRUE(zeros(t5, at, at + 4));
            EXPECT_EQ(t5[at + 4], own5[own + 4]);
            EXPECT_EQ(t5[at + 5], 0);
            EXPECT_EQ(t5[at + 6], own5[own + 6]);
            EXPECT_EQ(t5[at + 7], 0);
            EXPECT_TRUE(sameBytes(t5, at + 8, at + 56, own5, own + 8));
            EXPECT_TRUE(zeros(t5, at + 56, at + 72));
        }
        // The last encode entry ends at 813 + 72 × 102 = 8157, where the user tone table begins, 3
        // bytes before its place at 8160.
        EXPECT_TRUE(sameBytes(t5, 8157, 8189, own5, 8160));

        const Bytes dtmf = packed(k.head.DTMF), ownDtmf = packed(source->Globe.DTMF);
        EXPECT_TRUE(sameBytes(dtmf, 0, 387, ownDtmf, 0));
        EXPECT_TRUE(zeros(dtmf, 387, 399));
        const Bytes t2 = packed(k.head.Tone2), own2 = packed(source->Globe.Tone2);
        EXPECT_TRUE(sameBytes(t2, 0, 24, own2, 0));
        // Tone2 has 24 bytes of settings, then 16 zero bytes, then 24 entries of 44 bytes at the
        // same offsets in both records: 28 bytes copied and 16 zero. The last entry ends at 40 +
        // 44 × 24 = 1096.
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
        // Bytes 221 and 222 carry these two fields directly.
        EXPECT_EQ(c[221], source->Globe.Option.MeasurePeriod);
        EXPECT_EQ(c[222], source->Globe.Option.MenuDisWorkContact);
        const std::uint8_t p = packedContacts ? 1 : 0;
        // Flags 2 and 3 follow the edition: 1 when contacts are packed, else 0.
        EXPECT_EQ(k.head.Option.FormatFlags, (std::array<std::uint8_t, 5>{1, 1, p, p, 1}));

        // The counts of lists 0-17, the others 0.
        RecordCounts counts = countUsedRecords(*source);
        // The record counts stored in the file must equal the counts of records in use in the
        // source.
        EXPECT_EQ(k.counts, counts);

        // Channels and radio IDs, in use, in slot order.
        std::size_t n = 0;
        // Only channels in use are stored, one after another, so n walks the stored records while
        // the loop walks the slots.
        for (const ChannelData& ch : source->Channels) {
            if (!inUse(ch.Valid))
                continue;
            const Bytes got = packed(k.channels[n++]), own = packed(ch);
            // The first 118 bytes are shared and bytes 118 and 119 carry the two digital APRS
            // fields. Bytes 120-213 are zero, 214 bytes in all.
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
            // A radio ID keeps its first 26 bytes, byte 26 comes from this radio's byte 36, and
            // bytes 27-36 are zero.
            const Bytes got = packed(k.persons[n++]), own = packed(id);
            EXPECT_TRUE(sameBytes(got, 0, 26, own, 0));
            EXPECT_EQ(got[26], own[36]);
            EXPECT_TRUE(zeros(got, 27, 37));
        }

        // The lists stored as the older files store them.
        auto want = std::make_unique<DataSet>(*source);
        // friendly.ID - 1 is taken as the slot of the marked contact.
        if (packedContacts)  // a packed store does not keep the friend mark
            want->RxContacts[static_cast<std::size_t>(friendly.ID - 1)].MyFriend = 0;
        int differing = 0;
        // Channels and radio IDs are skipped here, because their stored bytes are checked above.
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
        // Legacy blobs are compared by flag and by the bytes their offset and length select,
        // because the offsets themselves may differ after reading back.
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
            // Friends are listed by 0-based slot: received contacts in use that are private calls
            // (Call_Type 0) marked MyFriend.
            if (inUse(rx.Valid) && rx.Call_Type == 0 && rx.MyFriend != 0)
                friends.push_back(static_cast<std::int32_t>(i));
        }
        EXPECT_EQ(k.friends, friends);
        // This keeps the check from passing on an empty list: the contact marked above must
        // appear.
        EXPECT_FALSE(friends.empty());
        const BandLimits& limits = ctx.band.Limits;
        // Band 1's receive limits come first, then band 0's.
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
        // The marker is expected to be 17 rather than a value from the source, and bytes 45-144 of
        // the packed APRS record must be zero.
        EXPECT_EQ(ka.Marker, 17);
        EXPECT_TRUE(zeros(packed(ka), 45, 145));
        const OptionDataEx& o = source->OptionEx;
        // Option record B: six start-up bytes from OptionEx followed by zeros up to 106 bytes.
        Bytes optionB = {o.StartChUse, o.StartZone1, o.StartZone2, o.StartCurChan1, o.StartCurChan2,
                         o.LastHeardChanSet};
        optionB.resize(106, 0);
        EXPECT_EQ(packed(k.optionB), optionB);
    }
}

// An edge case: the working data starts with nothing in use, prepare changes it, and check sees
// the exported bytes and their read-back. The edition defaults to Soft_English.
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
             // With nothing in use, the packed-contacts file is 16,619 bytes, 10 more than the
             // record form's 16,609. Its first two stores have length 1, and only count 17 may be
             // non-zero.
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
             // Each contact stored as a record adds 172 bytes, so two contacts make 16,609 + 344.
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
             // A channel name of 16 characters is kept whole; a radio ID's 20-character name is
             // cut to its first 16.
             EXPECT_EQ(r.image->persons[0].Name.text(), u"Twenty character");
         }},
        {"side keys in their default order, APRS on 445 MHz",
         [](DataSet& d) {
             d.Globe.Option.PF1_S = 5;
             d.Globe.Option.P2_L = 2;
             d.Globe.Option.AprsTxFreq = 430.0;
         },
         [](const Bytes&, const ReadBack& r) {
             // The head's option record is packed, cut to the length of this radio's OptionData
             // and unpacked, so its values can be read through this radio's fields.
             OptionData c{};
             Bytes common = packed(r.image->head.Option);
             common.resize(packedSize<OptionData>());
             unpackRecord(std::span<const std::uint8_t>(common), c, 1252);
             // The export writes its own values here, not the source's 5, 2 and 430.0.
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
             // The encode entry goes out marked unused and with ID 0, but its tone count is kept.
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
             // Code -1 makes the packer leave slot 4 out, so two of the three contacts are stored.
             d.Contacts[4].Code = -1;
         },
         [](const Bytes&, const ReadBack& r) {
             EXPECT_EQ(r.image->counts[5], 2);
             EXPECT_TRUE(inUse(r.data->Contacts[1].Valid));
             EXPECT_FALSE(inUse(r.data->Contacts[4].Valid));
             EXPECT_TRUE(inUse(r.data->Contacts[6].Valid));
         }},
    };
    // Every case starts from the same start-up data, so one case's prepare cannot leak into the
    // next.
    const auto start = std::make_unique<DataSet>(*ctx.working);
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.name);
        *ctx.working = *start;
        nothingInUse();
        ctx.settings.editionCode = c.edition;
        if (c.prepare)
            c.prepare(*ctx.working);
        const Bytes bytes = exported();
        // The check gets both the raw bytes and their read-back, so it can test layout offsets as
        // well as placed records.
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
    // The working tones must differ from the saved image, so the test can tell which of the two
    // the export used.
    ASSERT_NE(working->ToneTips, snapshot->ToneTips);

    const ReadBack r = readBack(exported());
    // The exported tone comes from the working data, not from the saved image.
    EXPECT_EQ(r.image->optionA.S[0].Freq, 1234);
    EXPECT_EQ(*working, *ctx.working);
    EXPECT_EQ(*snapshot, *ctx.fileImage);
}

// The slot a counted record of a K212RX file is placed in: the one its
// number names, else the one it was stored in.
std::size_t placedSlot(std::int64_t number, std::size_t stored, std::size_t slots)
{
    // For example, number 5 with 4000 slots gives slot 4. Number 0 or -1, or one past the slots,
    // keeps the stored index.
    return number >= 1 && static_cast<std::size_t>(number) <= slots ? static_cast<std::size_t>(number - 1) : stored;
}

// Every record of an exported list, placed, against the same list of the
// opened data converted as the export converts it.
template <class K, class R>
void expectPlaced(std::span<const K> exported, std::size_t stored, std::span<const R> opened,
                  void (*convert)(std::span<const R>, std::span<K>), const char* list)
{
    // got holds the opened list converted as the export converts it, one record per slot.
    std::vector<K> got(opened.size());
    convert(opened, got);
    std::vector<bool> placed(opened.size());
    for (std::size_t i = 0; i < stored; ++i) {
        K want = exported[i];
        // The exported record is expected in the slot its number names. Its ID is then rewritten
        // to that slot's number, so it can compare equal to the converted record.
        const std::size_t slot = placedSlot(want.ID, i, opened.size());
        want.ID = static_cast<decltype(want.ID)>(slot + 1);
        if constexpr (requires { want.AuxRef; }) {
            // A channel's two reference fields are the program's own, set
            // afresh whenever the list is prepared: no file brings them in.
            want.PendingContactRef = got[slot].PendingContactRef;
            want.AuxRef = got[slot].AuxRef;
        }
        ASSERT_EQ(differences(got[slot], want), "") << list << " slot " << slot;
        placed[slot] = true;
    }
    // Each slot in use in the opened data must have received a stored record, and no slot out of
    // use may have received one.
    for (std::size_t slot = 0; slot < opened.size(); ++slot)
        ASSERT_EQ(inUse(opened[slot].Valid), placed[slot]) << list << " slot " << slot;
}

// Every record in use of a list the same, the others not in use.
template <class A>
void expectSameInUse(const A& want, const A& got, const char* list)
{
    for (std::size_t i = 0; i < want.size(); ++i) {
        // Both sides must agree on which slots are in use; fields are compared only for records in
        // use.
        ASSERT_EQ(inUse(want[i].Valid), inUse(got[i].Valid)) << list << " slot " << i;
        if (inUse(want[i].Valid)) {
            ASSERT_EQ(differences(want[i], got[i]), "") << list << " slot " << i;
        }
    }
}

// What File > Open of an exported file must give: every field the export
// carries, as the export's converters give it, of the lists the K212RX
// keeps. The received contacts with their friend marks, the legacy lists
// and the first three SMS lists go out but are not the K212RX's: its reader
// reads past them.
void expectOpenedAsExported(const DataSet& w, const ReadBack& r, int codePage)
{
    const K212rxpImage& k = *r.image;
    EXPECT_EQ(differences(toK212rxTone5(w.Globe.Tone5), k.head.Tone5), "");
    EXPECT_EQ(differences(toK212rxDtmf(w.Globe.DTMF), k.head.DTMF), "");
    EXPECT_EQ(differences(toK212rxTone2(w.Globe.Tone2), k.head.Tone2), "");
    const K212RX_OptionC c = toK212rxOptionC(w.Globe.Option, codePage);
    // The common part and the two fields the K212RXP adds are compared, rather than the whole
    // option record.
    EXPECT_EQ(c.Common, k.head.Option.Common);
    EXPECT_EQ(c.MeasurePeriod, k.head.Option.MeasurePeriod);
    EXPECT_EQ(c.MenuDisWorkContact, k.head.Option.MenuDisWorkContact);
    // The alarm's four messages have no node in the Standard tree, through
    // which every other model's file comes in: they stay as they were.
    AlarmData alarm = k.head.Alarm;
    // The four messages are copied from the opened data into the expected alarm, so only the
    // alarm's other fields are compared.
    for (auto text : {&AlarmData::AlarmSms, &AlarmData::StunSms, &AlarmData::KillSms, &AlarmData::WakeSms})
        alarm.*text = w.Globe.Alarm.*text;
    EXPECT_EQ(differences(w.Globe.Alarm, alarm), "");
    EXPECT_EQ(differences(w.Globe.OneKey, k.head.OneKey), "");

    // counts[0] and counts[1] give how many records of each list the file stored.
    expectPlaced(std::span<const K212RX_ChannelData>(k.channels), static_cast<std::size_t>(k.counts[0]),
                 std::span<const ChannelData>(w.Channels), &toK212rxChannels, "channels");
    expectPlaced(std::span<const K212RX_PersonData>(k.persons), static_cast<std::size_t>(k.counts[1]),
                 std::span<const PersonData>(w.RadioIDs), &toK212rxPersons, "radio IDs");
    const DataSet& d = *r.data;
    expectSameInUse(d.Zones, w.Zones, "zones");
    expectSameInUse(d.ScanLists, w.ScanLists, "scan lists");
    expectSameInUse(d.AddressBook, w.AddressBook, "address book");
    expectSameInUse(d.Contacts, w.Contacts, "contacts");
    expectSameInUse(d.preparedSms(), w.preparedSms(), "prepared SMS");
    expectSameInUse(d.FM, w.FM, "FM channels");
    expectSameInUse(d.GroupLists, w.GroupLists, "receive group lists");
    expectSameInUse(d.Tone2Decode, w.Tone2Decode, "2-tone decode list");
    EXPECT_EQ(differences(d.CodePairs, w.CodePairs), "");
    EXPECT_EQ(differences(d.AutoRepFreqs, w.AutoRepFreqs), "");
    EXPECT_EQ(differences(k.optionA, K212RX_OptionA{w.ToneTips.S, w.ToneTips.E, w.ToneTips.O}), "");
    EXPECT_EQ(d.GpsExampleText.text(), w.GpsExampleText.text());
    const OptionDataEx& o = w.OptionEx;
    // After opening, the file's four receive limits appear as OptionEx's four auto-repeater
    // frequencies.
    EXPECT_EQ(k.rxLimits, (std::array{o.AutoRepFreq0, o.AutoRepFreq1, o.AutoRepFreq2, o.AutoRepFreq3}));
    EXPECT_EQ(differences(toK212rxAprs(w.Aprs), k.aprs), "");
    EXPECT_EQ(differences(toK212rxOptionB(o), k.optionB), "");
}

// Tools > Export, then File > Open of the exported file over other data:
// the start-up code plug, and one with every list full and settings of its
// own, come back as exported, and what opened saves and writes.
TEST_F(K212rxpExport, TheExportOpensThroughFileOpen)
{
    const auto startUp = std::make_unique<DataSet>(*ctx.working);
    auto full = std::make_unique<DataSet>(*startUp);
    auto lists = test::fullCodePlug();
    // Copies every counted list of a full code plug over the start-up one.
    test::forEachCountedList(*full, *lists, [](auto to, auto from) { std::ranges::copy(from, to.begin()); });
    full->Channels[ChannelCount - 1].RX_Fre = 435.0;  // VFO B in the band
    for (std::size_t i = 0; i < full->preparedSms().size(); ++i)
        full->preparedSms()[i].SmsIndex = static_cast<std::int16_t>(i);
    for (std::size_t i = 0; i < full->Tone2Decode.size(); ++i) {
        Tone2_DecodeData& t = full->Tone2Decode[i];
        t.Valid = 1;
        t.FirstTone = 400.0 + static_cast<double>(i);
        t.SecondTone = 900.0 + static_cast<double>(i);
        t.ToneShow.assign(test::numberedText(u"Decode ", static_cast<int>(i)));
    }
    full->CodePairs[3] = {123, 456};
    full->AutoRepFreqs[7] = 7.6;
    OptionData& option = full->Globe.Option;
    option.TOT = 3;
    option.SQL1 = 4;
    option.Start_Char.assign(u"WELCOME");
    full->Globe.DTMF.ID.assign(u"123");
    full->Globe.Tone2.Decode_FirstTone = 1000.0;
    full->Globe.Alarm.AlarmSms.assign(u"Help needed");
    full->Globe.OneKey.S_Content[2].Valid = 1;
    full->Globe.OneKey.S_Content[2].Content.assign(u"On my way");
    full->ToneTips.S[0].Freq = 1234;
    full->GpsExampleText.assign(u"GPS example");
    full->Aprs.LatiDegree = 22;
    full->OptionEx.StartZone1 = 3;

    OtherModelBodies bodies;
    FileCommands commands(ctx, bodies, ui);
    // Each case exports one data set and opens the file over the other, so a value left over from
    // before the open shows as a difference.
    const struct {
        const char* name;
        const DataSet& exported;
        const DataSet& openOver;
    } cases[] = {{"the start-up code plug", *startUp, *full}, {"every list full", *full, *startUp}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        *ctx.working = c.exported;
        ui.messages.clear();
        // The scripted UI answers the export's file dialog with file.
        ui.files = {file};
        commands.exportRelatedModel([&](const std::filesystem::path& path) { exportFileData(ctx, ui, path); });
        // The read-back is taken from the file on disk, not from any value the export returned.
        const ReadBack r = readBack(readFileBytes(file, MaxLegacyFileBytes).value_or(Bytes{}));

        *ctx.working = c.openOver;
        *ctx.fileImage = c.openOver;
        // The open dialog is answered with the same file.
        ui.files = {file};
        commands.open();
        EXPECT_EQ(ui.texts(), (std::vector<std::string>{Exported, "Load File OK"}));
        expectOpenedAsExported(*ctx.working, r, ctx.ansiCodePage);
        // What was opened must also save and write without any failure.
        EXPECT_EQ(test::saveAndWriteFailures(ctx, *ctx.working), std::vector<std::string>{});
    }
}

// A record numbered for no slot: 0 or -1 opens, the record placed where it
// was stored; one past its list is refused as the K212RX's record files
// are, and changes nothing.
TEST_F(K212rxpExport, AnExportedChannelNumberedForNoSlot)
{
    DataSet& d = *ctx.working;
    nothingInUse();
    for (std::size_t slot : {4u, 7u}) {
        d.Channels[slot].Valid = 1;
        d.Channels[slot].RX_Fre = 435.0;
        d.Channels[slot].Name.assign(test::numberedText(u"Channel ", static_cast<int>(slot)));
    }
    const auto source = std::make_unique<DataSet>(d);
    const Bytes bytes = exported();
    // The first stored channel record begins at this offset, and its first two bytes hold its
    // number, low byte first.
    constexpr std::size_t FirstChannel = 12'642 + 400;
    OtherModelBodies bodies;
    // -1 goes out as FF FF and 4003 (0x0FA3) as A3 0F.
    for (std::int16_t number : {0, -1, 4003}) {
        SCOPED_TRACE(number);
        Bytes file = bytes;
        file[FirstChannel] = static_cast<std::uint8_t>(number);
        file[FirstChannel + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(number) >> 8);
        const std::filesystem::path path = folder / "numbered.dat";
        test::writeBytes(path, file);
        *ctx.working = *source;
        *ctx.fileImage = *source;
        ui.messages.clear();
        // Each try starts with the source in both the working data and the file image, so a
        // refused open can be checked for leaving them unchanged.
        const bool opened = openFileData(ctx, bodies, ui, path, false);
        // 4003 is past the list's last slot, so the whole open is refused.
        if (number == 4003) {
            EXPECT_FALSE(opened);
            EXPECT_EQ(ui.texts(), std::vector<std::string>{UnknownFormat});
            EXPECT_EQ(*ctx.working, *source);
            continue;
        }
        ASSERT_TRUE(opened) << testing::PrintToString(ui.texts());
        // Slot 4's record was stored first, so numbered 0 or -1 it lands in slot 0, while slot 7's
        // record keeps its number and its slot.
        EXPECT_EQ(ctx.working->Channels[0].Name.text(), u"Channel 4");
        EXPECT_EQ(ctx.working->Channels[7].Name.text(), u"Channel 7");
        EXPECT_EQ(countUsedRecords(*ctx.working)[0], 2);
    }
}

TEST_F(K212rxpExport, ReplacesAWholeFileOnlyOnSuccess)
{
    // A longer file of that name leaves nothing behind.
    std::ofstream(file, std::ios::binary).write(std::string(100'000, 'x').data(), 100'000);
    // The export must replace the 100,000-byte file rather than write over its start, so the size
    // equals the new bytes.
    const Bytes bytes = exported();
    EXPECT_EQ(std::filesystem::file_size(file), bytes.size());
    EXPECT_EQ(bytes, k212rxpFileBytes(ctx));
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    // Mode bits 0600: read and write for the owner only.
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the file holds the radio password";

    // A record the layout cannot store: the old file stays, nothing else is
    // left in the folder.
    ctx.working->Legacy52[0].Valid = 1;
    ctx.working->LegacyBlobs[0] = {1, 0, 5, 10};
    ctx.working->LegacyBlobBytes.assign(3, 0);
    ui.messages.clear();
    // The refused export must report the unknown-format text and leave the earlier export's bytes
    // in place.
    EXPECT_FALSE(exportFileData(ctx, ui, file));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{UnknownFormat});
    EXPECT_EQ(readFileBytes(file, MaxLegacyFileBytes).value(), bytes);

    // A folder that does not exist.
    ctx.working->Legacy52[0].Valid = 0;
    ui.messages.clear();
    // The missing parent folder is not created: the export fails and leaves no folder behind.
    EXPECT_FALSE(exportFileData(ctx, ui, folder / "missing" / "export.dat"));
    EXPECT_EQ(ui.texts(), std::vector<std::string>{UnknownFormat});
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

} // namespace
} // namespace qm
