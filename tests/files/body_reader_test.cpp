// The body reader: a written body reads back into the same code plug; older
// versions give every field they lack its value from the layout; damaged
// bodies are refused at the first field that does not fit.

#include "files/body_layout.h"
#include "files/body_reader.h"
#include "files/body_writer.h"
#include "support/code_plugs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes sections first to last of the set as a body of the given edition and version; a failed
// write is recorded as a test failure, and its body is still returned, so the caller goes on with
// whatever bytes the result holds.
Bytes writeBody(DataSet& data, std::u16string_view edition = u"Soft_English", int version = LatestFileVersion,
                int first = 1, int last = 37)
{
    FileBodyResult r = writeBodySections(data, {edition, 1252, version}, first, last);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.body;
}

// Takes the body by value and moves it into the reader, so callers may pass a temporary; the band
// limits are the ones the expected values in VersionCheck also use.
BodyReadResult readBody(DataSet& data, Bytes body, int version = LatestFileVersion)
{
    return getFileDataVer(data, std::move(body), {version, 1252, test::uhfVhfLimits()});
}

// Compares, block by block, every record the body layout names.
struct SameRecords {
    // The two sets compared; SameRecords only reads them through the blocks' accessors.
    DataSet& a;
    DataSet& b;
    // Titles of the blocks that differ, a list block adding the index of its first differing
    // entry.
    std::vector<std::string> differences;

    template <class Block>
    void operator()(const Block& block)
    {
        // Single-record blocks and list blocks are told apart by the member they have; a block
        // with neither is passed over without a comparison.
        if constexpr (requires { block.record; }) {
            if (!(block.record(a) == block.record(b)))
                differences.emplace_back(block.title);
        } else if constexpr (requires { block.records; }) {
            auto ra = block.records(a);
            auto rb = block.records(b);
            // The loop bound is the first set's list length.
            for (std::size_t i = 0; i < ra.size(); ++i) {
                if (!(ra[i] == rb[i])) {
                    differences.push_back(std::string(block.title) + " " + std::to_string(i));
                    // Only the first differing entry of a list is named, so one bad block adds one
                    // line.
                    return;
                }
            }
        }
    }
};

std::vector<std::string> differences(DataSet& a, DataSet& b)
{
    SameRecords same{a, b, {}};
    // Folds SameRecords over every block of the layout tuple in layout order, so each block the
    // layout names is compared once.
    std::apply([&](const auto&... block) { (same(block), ...); }, body::fileBodyLayout);
    return same.differences;
}

class BodyReader : public ::testing::Test {
protected:
    BodyReader()
    {
        // Seed 7 keeps the random code plug the same on every run.
        test::randomizeCodePlug(*written, 7);
    }

    // Built by its default member initializer before the constructor body runs, so the constructor
    // can randomize it.
    std::unique_ptr<DataSet> written = makeDataSet();
};

TEST_F(BodyReader, WrittenBodyReadsBackTheSameCodePlug)
{
    for (std::u16string_view edition : {u"Soft_English", u"Soft_German"}) {
        // Only Soft_English is labelled packed here; any other edition is shown as plain.
        SCOPED_TRACE(testing::Message() << (edition == u"Soft_English" ? "packed" : "plain") << " contacts");
        Bytes body = writeBody(*written, edition);

        // Over the set it came from, as a reopened file lands on its snapshot.
        auto over = std::make_unique<DataSet>(*written);
        // Reading over a copy of the source set means any field the read leaves untouched already
        // matches, so a difference is one the read wrote.
        BodyReadResult r = readBody(*over, body);
        ASSERT_TRUE(r.ok()) << r.error;
        // The pack flag of the newest version follows the edition the body was written for.
        EXPECT_EQ(r.contactPackFlag, contactPackFlagFor(edition));
        EXPECT_EQ(differences(*written, *over), std::vector<std::string>{});

        // Into an empty set: what the file carries writes the same body again.
        auto fresh = makeDataSet();
        ASSERT_TRUE(readBody(*fresh, body).ok());
        // A byte-for-byte match shows the fresh set holds everything the file carries, with
        // nothing taken from a set it was read over.
        EXPECT_EQ(writeBody(*fresh, edition), body);
    }
}

// Fields that older versions carry narrower, up to the version named; what
// they read is checked with literal texts in NarrowerFieldsOfOlderVersionsAreRead.
struct Narrowed {
    std::string_view block;
    std::string_view field;
    // The last version that carries the narrower width; versions up to and including it are
    // skipped by VersionCheck.
    int upTo;
};
// Looked up by block title and field name, so a renamed field would silently stop being skipped.
constexpr Narrowed NarrowedFields[] = {
    {"five-tone settings", "UncodeTones", 1238},
    {"radio IDs", "Name", 1254},
    {"AES keys", "KeyText", 1270},
};

// Checks, field by field from the layout, what a body of an older version
// gave the set it was read into: the written value itself where the version
// carries the field (the written code plug holds only values the file keeps
// as they are), the layout's value where it does not.
struct VersionCheck {
    DataSet& written;
    DataSet& read;
    int version;
    // Holds the band that gives absent repeater limits their values, the same band readBody reads
    // with.
    BandLimits limits = test::uhfVhfLimits();
    std::vector<std::string> wrong;

    // A field the version carries holds the written value as that version
    // carries it; any other field holds its absent value.
    template <class R>
    void fields(std::span<const body::Field<R>> fs, const R& w, const R& r, std::string_view title,
                bool blockCarried = true)
    {
        for (const auto& f : fs) {
            // A field whose condition fails for the written record is not checked at all.
            if (f.when && !f.when(w))
                continue;
            // Starts from the read record so that assigning the one field under test gives a
            // record that can differ from the read one only there.
            R expected = r;
            if (blockCarried && f.carriedBy(version)) {
                // A narrowed field of a version up to its upTo holds a cut text, so it is left to
                // NarrowerFieldsOfOlderVersionsAreRead.
                const bool narrowed = std::ranges::any_of(NarrowedFields, [&](const Narrowed& n) {
                    return n.block == title && n.field == f.name && version <= n.upTo;
                });
                if (narrowed)
                    continue;
                expected = w;
            } else {
                // For the two limit kinds the absent value is an index into the band's arrays, not
                // a value; for instance an index of 1 takes the second entry of RxLowLimits.
                double v = f.absent.value;
                if (f.absent.kind == body::Absent::RxLowLimit)
                    v = limits.RxLowLimits[static_cast<std::size_t>(v)];
                else if (f.absent.kind == body::Absent::RxHighLimit)
                    v = limits.RxHighLimits[static_cast<std::size_t>(v)];
                // A Clear field expects 0 whatever value the layout gives.
                f.assign(expected, f.absent.kind == body::Absent::Clear ? 0 : v);
            }
            if (!f.same(expected, r))
                wrong.push_back(std::string(title) + "." + std::string(f.name));
        }
    }

    template <class R>
    void operator()(const body::RecordBlock<R>& b)
    {
        // A record block is checked as one record carried by the block.
        fields(b.fields, b.record(written), b.record(read), b.title);
    }
    template <class R>
    void operator()(const body::ListBlock<R>& b)
    {
        auto w = b.records(written);
        auto r = b.records(read);
        for (std::size_t i = 0; i < w.size(); ++i) {
            // An entry is in the file only when the block's gate carries it and, for blocks with
            // an in-use count, that count is above 0, otherwise when the block's selection picks
            // it by its index.
            bool inFile = b.gate.carriedBy(version) && (b.inUse ? b.inUse(w[i]) > 0 : b.selected(w[i], int(i)));
            // Read entries must have an in-use count of exactly 1 or 0 to match whether the entry
            // was in the file.
            if (b.inUse && b.inUse(r[i]) != (inFile ? 1 : 0))
                wrong.push_back(std::string(b.title) + " in use " + std::to_string(i));
            // Entries not in the file are not field-checked.
            if (inFile)
                fields(b.fields, w[i], r[i], b.title);
        }
    }
    template <class R>
    void operator()(const body::FixedListBlock<R>& b)
    {
        auto w = b.records(written);
        auto r = b.records(read);
        // Entries carried: none below the block's gate, only the first tailFrom when the tail has
        // its own gate that the version misses, otherwise all of them.
        int carried = !b.gate.carriedBy(version) ? 0
                      : b.tailFrom >= 0 && !b.tailGate.carriedBy(version) ? b.tailFrom
                                                                          : static_cast<int>(w.size());
        // Entries from carried onward are not checked here.
        for (int i = 0; i < carried; ++i)
            fields(b.fields, w[i], r[i], b.title);
        // A block absent from the file and not kept must give every entry its absent values, which
        // passing false to fields forces.
        if (carried == 0 && !b.keptWhenAbsent) {
            for (std::size_t i = 0; i < w.size(); ++i)
                fields(b.fields, w[i], r[i], b.title, false);
        }
    }
    // Any other block type matches this overload and is not checked.
    template <class Block>
    void operator()(const Block&)
    {
        // Contacts and friends: checked by the cases below.
    }
};

struct VersionCase {
    int version;
    std::u16string_view edition;
    // Case-specific checks, run after the layout-driven check, with the written set, the set read
    // over and the read result.
    std::function<void(const DataSet& written, const DataSet& before, const DataSet& read,
                       const BodyReadResult& result)>
        expect;
};

TEST_F(BodyReader, OlderVersionsGiveTheirMissingFieldsTheLayoutsValues)
{
    const VersionCase cases[] = {
        {1231, u"Soft_English",
         [](const DataSet& w, const DataSet&, const DataSet& r, const BodyReadResult& result) {
             EXPECT_EQ(result.contactPackFlag, 1);  // no flag byte: packed
             EXPECT_EQ(r.Contacts, w.Contacts);
             // The 1231 case also checks layout absent values directly, so a wrong value in the
             // layout itself fails here.
             EXPECT_EQ(r.Globe.Option.MeasurePeriod, 5);
             EXPECT_EQ(r.OptionEx.StartCurChan1, 250);
             EXPECT_EQ(r.OptionEx.StartCurChan2, 250);
             // The repeater range absent values come from the band: 136 and 480 MHz match the
             // uhfVhfLimits slots.
             EXPECT_EQ(r.OptionEx.AutoRepFreq0, 136.0);
             EXPECT_EQ(r.OptionEx.AutoRepFreq3, 480.0);
             EXPECT_EQ(r.Aprs.DigiUpNum, 1);
             EXPECT_EQ(r.Aprs.DigiUpId, 1);
             for (const auto& c : r.RxContacts)
                 ASSERT_EQ(c.MyFriend, 0);
             for (const auto& ch : r.RoamChannels)
                 ASSERT_EQ(ch.Valid, 0);
             for (const auto& z : r.RoamZones)
                 ASSERT_EQ(z.Valid, 0);
             for (const auto& key : r.AesKeys)
                 ASSERT_EQ(key.KeyText.text(), u"");
             for (const auto& key : r.Arc4Keys)
                 ASSERT_EQ(key.KeySet + key.KeyNo, 0);
             for (const auto& z : r.PositionZones)
                 ASSERT_EQ(z.BarItem, 255);
             for (const auto& z : r.Zones)
                 ASSERT_EQ(z.ZoneHide, 0);
         }},
        {1245, u"Soft_German",
         [](const DataSet& w, const DataSet&, const DataSet& r, const BodyReadResult& result) {
             EXPECT_EQ(result.contactPackFlag, 1);  // no flag byte: packed, whatever the edition
             EXPECT_EQ(r.Contacts, w.Contacts);
             EXPECT_EQ(r.Aprs.DigiAprsSlot[0], w.Aprs.DigiAprsSlot[0]);
             // Version 1245 carries only the first of the eight slot bytes; the other seven must
             // be 0.
             for (int k = 1; k < 8; ++k)
                 EXPECT_EQ(r.Aprs.DigiAprsSlot[k], 0);
         }},
        {1253, u"Soft_German",
         [](const DataSet& w, const DataSet&, const DataSet& r, const BodyReadResult& result) {
             EXPECT_EQ(result.contactPackFlag, 0);  // plain contacts, packed received contacts
             EXPECT_EQ(r.Contacts, w.Contacts);
             EXPECT_EQ(r.RxContacts, w.RxContacts);
             EXPECT_EQ(r.TxAlias.ExTxTalkAliasName.text(), u"");
         }},
        {1292, u"Soft_English",
         [](const DataSet& w, const DataSet& before, const DataSet& r, const BodyReadResult&) {
             // At 1292 only the first 16 position zones are in the file; 16 to 31 keep what the
             // set held before the read.
             for (int i = 0; i < 16; ++i)
                 EXPECT_EQ(r.PositionZones[i].BarRange, w.PositionZones[i].BarRange) << i;
             for (int i = 16; i < 32; ++i)
                 EXPECT_EQ(r.PositionZones[i], before.PositionZones[i]) << i;
             EXPECT_EQ(r.Arc4Keys[0].KeyText.text(), u"");
         }},
        {1299, u"Soft_English",
         [](const DataSet& w, const DataSet&, const DataSet& r, const BodyReadResult&) {
             EXPECT_EQ(r.RxContacts, w.RxContacts);
             EXPECT_EQ(r.Arc4Keys[3].KeyText, w.Arc4Keys[3].KeyText);
         }},
    };
    // What the file-image set held before each load, the same for every case.
    auto before = makeDataSet();
    // A seed other than 7 makes values kept from before distinguishable from written ones.
    test::randomizeCodePlug(*before, 99);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        Bytes body = writeBody(*written, c.edition, c.version);
        // Each case reads over a fresh copy of the same before set, so one case's read cannot leak
        // into the next.
        auto read = std::make_unique<DataSet>(*before);
        BodyReadResult result = readBody(*read, body, c.version);
        ASSERT_TRUE(result.ok()) << result.error;

        // The band given here matches the one readBody reads with.
        VersionCheck check{*written, *read, c.version, test::uhfVhfLimits(), {}};
        std::apply([&](const auto&... block) { (check(block), ...); }, body::fileBodyLayout);
        EXPECT_EQ(check.wrong, std::vector<std::string>{});
        // Runs after the generic check so both sets of failures are reported for the same version.
        c.expect(*written, *before, *read, result);
    }
}

TEST_F(BodyReader, NarrowerFieldsOfOlderVersionsAreRead)
{
    // Each text is longer than its older width: 26 letters against 16 and 7 digits against 6.
    written->RadioIDs[0].Valid = 1;
    // Radio ID 0 is marked valid before its name is set.
    written->RadioIDs[0].Name.assign(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    written->Globe.Tone5.UncodeTones.assign(u"1234567");
    written->AesKeys[0].KeyText.assign(std::u16string(64, u'A'));
    // 1237 is under the five-tone gate and the radio ID gate, 1253 only under the radio ID gate,
    // 1269 under neither but still under the AES key width gate at 1270.
    for (int version : {1237, 1253, 1269}) {
        auto read = makeDataSet();
        ASSERT_TRUE(readBody(*read, writeBody(*written, u"Soft_English", version), version).ok());
        // The 26-letter name is cut to its first 16 letters up to 1254.
        EXPECT_EQ(read->RadioIDs[0].Name.text(), version <= 1254 ? u"ABCDEFGHIJKLMNOP" : u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        EXPECT_EQ(read->Globe.Tone5.UncodeTones.text(), version <= 1238 ? u"123456" : u"1234567");
        // AES key text is only checked above 1260; the 64 letters written come back as 32.
        if (version > 1260) {
            EXPECT_EQ(read->AesKeys[0].KeyText.text(), std::u16string(32, u'A'));
        }
    }
}

// Where section `no` begins in a written body.
std::size_t sectionStart(DataSet& data, int no, int version = LatestFileVersion)
{
    // Writing sections 1 to no - 1 and taking the length gives the offset of section no.
    return writeBody(data, u"Soft_English", version, 1, no - 1).size();
}

struct DamageCase {
    std::string_view name;
    std::function<void(DataSet&)> prepare;
    // Changes the written body in place; it may use the set to locate a section or to write a new
    // body.
    std::function<void(Bytes& body, DataSet& data)> damage;
};

TEST_F(BodyReader, DamagedBodiesAreRefused)
{
    // With one valid zone holding one member, the zone section starts with a known record, so its
    // index is the byte after the start and its member count the one after that.
    auto oneZone = [](DataSet& d) {
        for (auto& z : d.Zones)
            z.Valid = 0;
        d.Zones[0].Valid = 1;
        d.Zones[0].CHs = 1;
    };
    // Three valid contacts give a packed store with a known first record.
    auto threeContacts = [](DataSet& d) {
        for (auto& c : d.Contacts)
            c.Valid = 0;
        for (int i = 0; i < 3; ++i)
            d.Contacts[i].Valid = 1;
    };
    const DamageCase cases[] = {
        {"one byte more", nullptr, [](Bytes& b, DataSet&) { b.push_back(0); }},
        {"one byte fewer", nullptr, [](Bytes& b, DataSet&) { b.pop_back(); }},
        {"empty", nullptr, [](Bytes& b, DataSet&) { b.clear(); }},
        {"zone index 250", oneZone, [](Bytes& b, DataSet& d) { b[sectionStart(d, 18) + 1] = 250; }},
        {"zone member count 251", oneZone, [](Bytes& b, DataSet& d) { b[sectionStart(d, 18) + 2] = 251; }},
        {"channel count beyond the body", nullptr,
         [](Bytes& b, DataSet& d) {
             std::size_t at = sectionStart(d, 16);
             // Both count bytes set to 0xFF ask for more channels than the remaining bytes hold.
             b[at] = b[at + 1] = 0xFF;
         }},
        {"channel index 4002", nullptr,
         [](Bytes& b, DataSet& d) {
             std::size_t at = sectionStart(d, 16) + 2;
             // The index goes in low byte first: 4002 & 255 is 162 and 4002 >> 8 is 15.
             b[at] = 4002 & 255;
             b[at + 1] = 4002 >> 8;
         }},
        {"packed record number 0", threeContacts,
         [](Bytes& b, DataSet& d) {
             // The store starts after the three length bytes the next case overwrites.
             std::size_t at = sectionStart(d, 21) + 3;
             // Clears the first record's number, which EntriesGoToTheSlotsTheyName writes at byte
             // 3 of a record, together with the low four bits of byte 5.
             b[at + 3] = 0;
             b[at + 4] = 0;
             b[at + 5] &= 0xF0;
         }},
        {"packed store longer than the body", nullptr,
         [](Bytes& b, DataSet& d) {
             std::size_t at = sectionStart(d, 21);
             // A length of 0xFFFFFF bytes runs past the end of the body.
             b[at] = b[at + 1] = b[at + 2] = 0xFF;
         }},
        {"friend index 200,000", nullptr,
         [](Bytes& b, DataSet& d) {
             for (auto& c : d.RxContacts)
                 c.MyFriend = 0;
             // Rx contact 0 becomes the only friend, so the friend list is one entry long.
             d.RxContacts[0] = ContactData{};
             d.RxContacts[0].ID = 1;
             d.RxContacts[0].Valid = 1;
             d.RxContacts[0].MyFriend = 1;
             // The body is written again from the changed set, replacing the one the loop built.
             b = writeBody(d);
             // The last three bytes of section 21 are taken as the friend's index, stored low byte
             // first; 200,000 is 0x030D40, so the bytes are 0x40, 0x0D, 0x03.
             std::size_t at = sectionStart(d, 22) - 3;
             b[at] = 200000 & 255;
             b[at + 1] = (200000 >> 8) & 255;
             b[at + 2] = 200000 >> 16;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own copy, so prepare cannot change the fixture's set.
        auto data = std::make_unique<DataSet>(*written);
        if (c.prepare)
            c.prepare(*data);
        Bytes body = writeBody(*data);
        c.damage(body, *data);
        auto read = makeDataSet();
        BodyReadResult r = readBody(*read, body);
        // Only refusal is checked, not which error the reader gives.
        EXPECT_FALSE(r.ok());
    }
}

TEST_F(BodyReader, EntriesGoToTheSlotsTheyName)
{
    for (auto& c : written->Contacts)
        c.Valid = 0;
    for (int i = 0; i < 3; ++i) {
        written->Contacts[i].Valid = 1;
        // Contacts 0, 1, 2 are named A, B, C so their landing slots can be told apart.
        written->Contacts[i].Name.assign(std::u16string(1, static_cast<char16_t>(u'A' + i)));
    }
    Bytes body = writeBody(*written);
    // The packed records carry the numbers 1, 2, 3; make them 3, 1, 2.
    std::size_t at = sectionStart(*written, 21) + 3;
    std::int32_t pos = 0;
    // The span points into body's storage, so writes through body show in it; body must not be
    // resized while the span is used.
    std::span<const std::uint8_t> store(body.data() + at, body.size() - at);
    // Between numbers pos is handed to getContactsCompression, which the next pass expects to have
    // moved pos on to the following record.
    for (int id : {3, 1, 2}) {
        body[at + static_cast<std::size_t>(pos) + 3] = static_cast<std::uint8_t>(id);
        getContactsCompression(store, pos);
    }
    auto read = makeDataSet();
    ASSERT_TRUE(readBody(*read, body).ok());
    // A record numbered n lands in slot n - 1: A, renumbered 3, goes to slot 2.
    EXPECT_EQ(read->Contacts[2].Name.text(), u"A");
    EXPECT_EQ(read->Contacts[0].Name.text(), u"B");
    EXPECT_EQ(read->Contacts[1].Name.text(), u"C");
    // The ID follows the slot: slot 2 gets ID 3.
    EXPECT_EQ(read->Contacts[2].ID, 3);

    // A zone index given twice keeps the later record (in a file without the
    // hide flags, which follow the zones in use).
    for (auto& z : written->Zones)
        z.Valid = 0;
    for (int i : {0, 1}) {
        written->Zones[i].Valid = 1;
        // With no members both zone records have the same known length.
        written->Zones[i].CHs = 0;
        written->Zones[i].ZoneName.assign(i == 0 ? u"first" : u"later");
    }
    // Version 1290 lies under the ZoneHide gate, so no hide flags follow the zones.
    body = writeBody(*written, u"Soft_English", 1290);
    // The count, then the first record: index, member count, two current
    // channels and the name "first": the second record's index follows.
    body[sectionStart(*written, 18, 1290) + 13] = 0;
    ASSERT_TRUE(readBody(*read, body, 1290).ok());
    EXPECT_EQ(read->Zones[0].ZoneName.text(), u"later");
    // Zone 1 is named by no record, so it reads as not in use.
    EXPECT_EQ(read->Zones[1].Valid, 0);
}

TEST_F(BodyReader, ListsNotInTheFileAreEmpty)
{
    for (auto& ch : written->Channels)
        ch.Valid = 0;
    // Channel 4 is the only channel written.
    written->Channels[4].Valid = 1;
    written->Channels[4].DigiAprsUpDate = 2;  // written as 2, read as 1
    auto read = std::make_unique<DataSet>(*written);
    for (auto& ch : read->Channels)
        ch.Valid = 1;
    ASSERT_TRUE(readBody(*read, writeBody(*written)).ok());
    EXPECT_EQ(read->Channels[4].DigiAprsUpDate, 1);
    // Both the first and the last slot checked here, 4001, were absent from the file and come back
    // cleared with ID i + 1 and no pending contact reference.
    for (int i : {0, 4001}) {
        EXPECT_EQ(read->Channels[i].Valid, 0);
        EXPECT_EQ(read->Channels[i].ID, i + 1);
        EXPECT_EQ(read->Channels[i].PendingContactRef, -1);
    }
    for (int i = 0; i < ContactCount; ++i) {
        if (read->Contacts[i].Valid == 0) {
            // Contacts not in use have their code reset to their 1-based slot number.
            ASSERT_EQ(read->Contacts[i].Code, i + 1);
        }
    }
}

// Section 34 as the writer put it while the further option bytes were known
// only by number: the named bytes and repeater set before them, OptExBytes[0..11],
// the second repeater set, OptExBytes[44..62], then the talker alias; each
// further byte carried by versions above its gate.
Bytes oldSection34(const DataSet& d, int version)
{
    struct OldByte {
        // Index into OptExBytes.
        int index;
        // The byte is written only for versions above this one.
        int above;
    };
    constexpr OldByte first[] = {{0, 1261}, {1, 1262},  {2, 1263},  {3, 1264}, {4, 1264}, {5, 1264},
                                 {6, 1264}, {7, 1264},  {8, 1265},  {9, 1265}, {10, 1265}, {11, 1265}};
    constexpr OldByte last[] = {{44, 1269}, {45, 1269}, {46, 1272}, {47, 1272}, {48, 1273}, {49, 1275},
                                {50, 1276}, {51, 1276}, {52, 1278}, {53, 1278}, {54, 1278}, {55, 1280},
                                {56, 1287}, {57, 1287}, {58, 1287}, {59, 1287}, {60, 1290}, {61, 1297},
                                {62, 1298}};
    const OptionDataEx& x = d.OptionEx;
    // Starts empty and grows as bytes are set.
    FileBody out(Bytes{}, 1252);
    // Sets the version that the fields' carriedBy and put are run for.
    out.setVersion(version);
    for (std::size_t i = 0; i < 31; ++i) {  // AutoRepeaterB, AutoRepFreq0..3, BookOwnId .. StartResetEn
        const auto& f = body::optionExFields[i];
        if (f.carriedBy(version))
            f.put(out, x);
    }
    for (auto [index, above] : first)
        if (version > above)
            out.setByteData(x.OptExBytes[index]);
    // The four B repeater frequencies sit between the two byte groups, carried above 1266.
    for (int k = 0; k < 4 && version > 1266; ++k)
        out.setByteDataDbl(x.autoRepFreqB(k), 5, 4);
    for (auto [index, above] : last)
        if (version > above)
            out.setByteData(x.OptExBytes[index]);
    for (const auto& f : body::txAliasFields)
        if (f.carriedBy(version))
            f.put(out, d.TxAlias);
    return out.takeBytes();
}

TEST_F(BodyReader, FurtherOptionBytesOfOlderFilesLandOnTheirNames)
{
    OptionDataEx& x = written->OptionEx;
    // Each byte holds its 1-based position, so a read value names the byte it came from.
    for (std::size_t i = 0; i < x.OptExBytes.size(); ++i)
        x.OptExBytes[i] = static_cast<std::uint8_t>(i + 1);  // byte k holds k
    for (int k = 0; k < 4; ++k)
        x.setAutoRepFreqB(k, 430.0 + k);

    for (int version : {1270, LatestFileVersion}) {
        SCOPED_TRACE(version);
        Bytes old34 = oldSection34(*written, version);
        // Sections 1 to 33 and 35 to 37 come from the writer and only section 34 is hand-built, so
        // any difference comes from that section.
        Bytes body = writeBody(*written, u"Soft_English", version, 1, 33);
        body.insert(body.end(), old34.begin(), old34.end());
        Bytes tail = writeBody(*written, u"Soft_English", version, 35, 37);
        body.insert(body.end(), tail.begin(), tail.end());

        auto read = makeDataSet();
        ASSERT_TRUE(readBody(*read, body, version).ok());
        const OptionDataEx& r = read->OptionEx;
        bool newer = version == LatestFileVersion;
        // 1 is OptExBytes[0], carried above 1261.
        EXPECT_EQ(r.BtHoldTime(), 1);
        // 12 is OptExBytes[11], carried above 1265.
        EXPECT_EQ(r.CallSignDisColour(), 12);
        EXPECT_EQ(r.autoRepFreqB(3), 433.0);
        // 45 and 46 are OptExBytes[44] and [45], carried above 1269, so 1270 holds them.
        EXPECT_EQ(r.DialGroupHold(), 45);
        EXPECT_EQ(r.DialPrivateHold(), 46);
        // OptExBytes[46] and later are gated above 1272 or higher, so version 1270 reads them as
        // 0.
        EXPECT_EQ(r.ChanNameColourB(), newer ? 47 : 0);
        EXPECT_EQ(r.EncryptionType(), newer ? 48 : 0);
        EXPECT_EQ(r.StandbyCharColour(), newer ? 49 : 0);
        // 63 is OptExBytes[62], gated above 1298.
        EXPECT_EQ(r.LowBandOption(), newer ? 63 : 0);
        EXPECT_EQ(r.OptExBytes[OptionDataEx::FirstSpareByte - 1], 0);  // spare bytes are not in the file
        // Saved again, the section holds the same bytes in the same order.
        EXPECT_EQ(writeBody(*read, u"Soft_English", version, 34, 34), old34);
    }
}

TEST(BodyDefaults, FourListsHaveDefaultsOfTheirOwn)
{
    auto data = makeDataSet();
    // Randomizing first shows that each default setter overwrites its list.
    test::randomizeCodePlug(*data, 3);
    setDefault5ToneDecode(*data);
    setDefaultOneKey(*data);
    setDefaultEmgCode(*data);
    setDefaultAutoRepFreq(*data);
    EXPECT_EQ(data->Globe.Tone5.InfoCode[15].ToneShow.text(), u"");
    EXPECT_EQ(data->Globe.OneKey.OneKeys[0].MenuType, 1);
    EXPECT_EQ(data->Globe.OneKey.OneKeys[13].MenuType, 1);
    EXPECT_EQ(data->Globe.OneKey.OneKeys[12].MenuType, 13);
    // All 32 code pairs are 65535, 65535 after setDefaultEmgCode, checked on the last one.
    EXPECT_EQ(data->CodePairs[31], (EMG_CodeData{65535, 65535}));
    // The last of the 250 auto repeater frequencies is 0 after setDefaultAutoRepFreq.
    EXPECT_EQ(data->AutoRepFreqs[249], 0.0);
}

} // namespace
} // namespace qm
