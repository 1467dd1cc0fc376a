// The versions of the data file from which each field of the body is in the
// file, written down from the file format apart from the body layout the
// writer and reader share, and files on either side of every one of them
// read from bytes built by hand.
//
// A gate that the layout moves by one for writing and reading alike keeps
// every round trip whole, yet reads every file of that version that other
// software or an older version of this program wrote a field off from
// there on. Here the reader meets bytes of both versions around each gate
// and must use up exactly those bytes and give every field the value the
// format puts there.

#include "body_field_tables.h"

#include "files/body_layout.h"
#include "files/body_walk.h"
#include "support/code_plugs.h"
#include "support/hex_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace qm {
namespace {

using test::Bytes;
using test::SectionTable;
using test::Width;

// What a field holds after reading a version that does not carry it, as the
// newest version then writes it.
struct Absent {
    enum Kind : std::uint8_t {
        Zeros,     // every byte 0: a number 0, a fixed-width text emptied
        Value,     // `bytes`, then 0 bytes up to the field's width
        Emptied,   // a text with its 0 byte, emptied: the one 0 byte
        Narrower,  // older versions carry at most `width` bytes of the text
        Kept,      // the value it had before the read
        Section,   // the whole section: the newest version writes `bytes` for it
    };
    Kind kind = Zeros;
    Bytes bytes = {};
    int width = 0;
};

Absent value(std::uint8_t v) { return {Absent::Value, {v}}; }
// A frequency of 4 bytes in 10 Hz steps.
Absent mhz(double v)
{
    auto steps = static_cast<std::uint32_t>(std::llround(v * 100'000));
    return {Absent::Value,
            {static_cast<std::uint8_t>(steps), static_cast<std::uint8_t>(steps >> 8),
             static_cast<std::uint8_t>(steps >> 16), static_cast<std::uint8_t>(steps >> 24)}};
}
const Absent emptied{Absent::Emptied};
const Absent kept{Absent::Kept};
Absent narrower(int width) { return {Absent::Narrower, {}, width}; }
Absent emptySection(Bytes newest) { return {Absent::Section, std::move(newest)}; }

// A field, or a run of fields one after the other, that only versions above
// `above` carry. Fields are named as the section tables of
// body_field_tables.cpp name them: the `occurrence`-th field of that name
// (1 for the first) and the `count` - 1 fields after it. A gate without a
// field is the whole section's.
struct Gate {
    int section;
    const char* field;
    int occurrence;
    int count;
    int above;
    Absent absent = {};
};

// The band in force while the files are read: the values of the repeater
// ranges of files without them.
BandLimits limits() { return test::uhfVhfLimits(); }  // slot 0: 400-480 MHz, slot 1: 136-174 MHz

const std::vector<Gate>& fileGates()
{
    static const std::vector<Gate> gates = {
        // five-tone settings: a decode tone text of at most 6 bytes before
        {2, "UncodeTones", 1, 1, 1238, narrower(6)},
        // the two further five-tone settings
        {6, "field after UncodeTones", 1, 1, 1282},
        {6, "field before the decode list", 1, 1, 1293},
        // general options
        {11, "BlueToothOn", 1, 4, 1231},
        {11, "MeasurePeriod", 1, 1, 1234, value(5)},
        // BhtMicGain, BhtSpkGain, ChanNumDisKind, MenuDisWorkContact, the first further byte
        {11, "BhtMicGain", 1, 5, 1235},
        // the second further byte, WanderEffectWait
        {11, "further option byte", 2, 2, 1236},
        {11, "further option byte", 3, 1, 1237},
        // channels
        {16, "link_measure", 1, 1, 1236},
        {16, "simplex", 1, 1, 1237},
        {16, "AprsUpDate", 1, 4, 1241},
        {16, "Offset_Fre_Ex", 1, 1, 1244},
        {16, "CurRoamZone", 1, 1, 1249},
        {16, "Response", 1, 1, 1251},
        {16, "roam_forbid", 1, 1, 1257},
        {16, "DMR mode", 1, 1, 1271},
        {16, "digital encryption key", 1, 1, 1272},
        {16, "multi-key", 1, 2, 1274},
        {16, "SMS format", 1, 1, 1277},
        {16, "receive only", 1, 1, 1279},
        {16, "five-tone BOT ID", 1, 2, 1281},
        {16, "auto scan", 1, 1, 1287},
        {16, "analog APRS mute", 1, 1, 1288},
        {16, "talker alias send", 1, 1, 1290},
        {16, "option byte not shown", 1, 1, 1291},
        {16, "analog APRS report frequency", 1, 1, 1292},
        {16, "ARC4 key selection", 1, 2, 1296},
        // radio IDs: a name of at most 16 bytes before
        {17, "Name", 1, 1, 1254, narrower(16)},
        // the zone hide flags after the zone list
        {18, "ZoneHide", 1, 1, 1290},
        // tone tips: the fourth and fifth tables, which older files leave as they were
        {28, "Freq", 16, 20, 1294, kept},
        // APRS settings
        {30, "AprsTxPower", 1, 2, 1232},
        // roaming channels: the whole list, then fields of its entries
        {31, nullptr, 0, 0, 1232, emptySection({0, 0})},
        {31, "CC", 1, 1, 1233, value(16)},
        {31, "Slot", 1, 1, 1233, value(2)},
        {31, "WCName", 1, 1, 1235, emptied},
        // roaming zones
        {32, nullptr, 0, 0, 1247, emptySection({0, 0})},
        // further APRS settings
        {33, "AprsUpKind", 1, 2, 1239},
        {33, "DigiUpNum", 1, 1, 1239, value(1)},
        {33, "DigiUpAttr", 1, 1, 1239},
        {33, "DigiUpId", 1, 1, 1239, value(1)},
        {33, "DigiUpChan", 1, 8, 1239},
        {33, "AprsRoamSet", 1, 1, 1243},
        // version 1245 carries the first slot byte only
        {33, "DigiAprsSlot", 1, 1, 1244},
        {33, "DigiAprsSlot", 2, 7, 1245},
        {33, "the next byte", 1, 1, 1250},
        {33, "the byte after it", 1, 1, 1255},
        {33, "a 32-bit field", 1, 2, 1267},
        // the eight 32-bit fields and the eight bytes
        {33, "eight 32-bit fields", 1, 16, 1268},
        // the byte after the first two, then 32 entries of a 16-bit field and a text
        {33, "the byte after the first two", 1, 65, 1283},
        // the further 16-bit field of the 32 entries, then the 36-character text
        {33, "call entry further 16-bit field", 1, 33, 1284},
        {33, "16-bit field", 1, 2, 1285},
        {33, "nine bytes", 1, 9, 1286},
        {33, "two bytes, first", 1, 1, 1287},
        {33, "two bytes, second", 1, 1, 1289},
        {33, "eight frequencies", 1, 8, 1292},
        {33, "a last byte", 1, 1, 1295},
        // option record B: the repeater ranges of older files are the band's
        {34, "AutoRepeaterB", 1, 1, 1240},
        {34, "AutoRepFreq0", 1, 1, 1240, mhz(136)},
        {34, "AutoRepFreq1", 1, 1, 1240, mhz(174)},
        {34, "AutoRepFreq2", 1, 1, 1240, mhz(400)},
        {34, "AutoRepFreq3", 1, 1, 1240, mhz(480)},
        {34, "BookOwnId", 1, 1, 1241},
        {34, "AprsDistanceDis", 1, 1, 1242},
        {34, "StartChUse", 1, 3, 1244},
        {34, "StartCurChan1", 1, 2, 1244, value(250)},
        {34, "MenuLowPower", 1, 1, 1244},
        {34, "BsModeCheck", 1, 2, 1246},
        {34, "BsCheckTimes", 1, 2, 1247},
        {34, "TxDimWait", 1, 1, 1248},
        {34, "DiviDisEn", 1, 2, 1250},
        // ChanNameColour, OutRepNote, RxDimWait, TimeRoamOn, CurRoamZone
        {34, "ChanNameColour", 1, 5, 1254},
        {34, "RoamEffectChanDis", 1, 2, 1255},
        {34, "ComVersion", 1, 1, 1256},
        {34, "OutNoteTimes", 1, 1, 1257},
        {34, "StartTestGps", 1, 1, 1258},
        {34, "StartResetEn", 1, 1, 1259},
        // the twelve further option bytes: 1 / 2 / 3 / 4 to 8 / 9 to 12
        {34, "further option byte", 1, 1, 1261},
        {34, "further option byte", 2, 1, 1262},
        {34, "further option byte", 3, 1, 1263},
        {34, "further option byte", 4, 5, 1264},
        {34, "further option byte", 9, 4, 1265},
        {34, "further frequency", 1, 4, 1266},
        // the nineteen further option bytes: 1 and 2 / 3 and 4 / 5 / 6 / 7 and 8 /
        // 9 to 11 / 12 / 13 to 16 / 17 / 18 / 19
        {34, "further option byte", 13, 2, 1269},
        {34, "further option byte", 15, 2, 1272},
        {34, "further option byte", 17, 1, 1273},
        {34, "further option byte", 18, 1, 1275},
        {34, "further option byte", 19, 2, 1276},
        {34, "further option byte", 21, 3, 1278},
        {34, "further option byte", 24, 1, 1280},
        {34, "further option byte", 25, 4, 1287},
        {34, "further option byte", 29, 1, 1290},
        {34, "further option byte", 30, 1, 1297},
        {34, "further option byte", 31, 1, 1298},
        // the talker alias
        {34, "SctTxTalkAliasEn", 1, 4, 1253},
        {34, "ExTxTalkAliasName", 1, 1, 1253, emptied},
        // ARC4 keys: the whole list, every entry emptied before
        {37, nullptr, 0, 0, 1296, emptySection(Bytes(255 * 11))},
        // Gates of the sections whose entries the tables leave out (the header's
        // packing flag, the friends, the AES keys, the position zones) are read
        // in BlockGatesOnBytesWrittenByHand below.
    };
    return gates;
}

// The value a field's bytes hold in the file: each field its own, so that a
// field read from its neighbour's place shows. The value before a read is
// another one.
constexpr int Before = 12;
int fileValue(const SectionTable& t, std::size_t field)
{
    // A channel's DigiAprsUpDate above 1 reads as 1.
    if (t.section == 16 && std::string_view(t.fields[field].field) == "DigiAprsUpDate")
        return 1;
    return 1 + static_cast<int>(field % 9);
}

// The bytes of a field of `bytes` bytes at the k-th value.
Bytes fieldBytes(DataSet& scratch, const Width& f, int bytes, int k)
{
    Bytes out(static_cast<std::size_t>(bytes), 0);
    std::uint8_t b = f.set(scratch, bytes, k);
    std::fill_n(out.begin(), bytes - (bytes == f.bytes ? f.zeroTail : 0), b);
    return out;
}

void append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

// The gate of every field of the section, and the section's own.
struct SectionGates {
    std::vector<const Gate*> ofField;
    const Gate* whole = nullptr;
};

SectionGates gatesOf(const SectionTable& t)
{
    SectionGates g{std::vector<const Gate*>(t.fields.size(), nullptr)};
    for (const Gate& gate : fileGates()) {
        if (gate.section != t.section)
            continue;
        if (!gate.field) {
            g.whole = &gate;
            continue;
        }
        int seen = 0;
        std::size_t first = t.fields.size();
        for (std::size_t i = 0; i < t.fields.size(); ++i) {
            if (std::string_view(t.fields[i].field) == gate.field && ++seen == gate.occurrence) {
                first = i;
                break;
            }
        }
        if (first + static_cast<std::size_t>(gate.count) > t.fields.size()) {
            ADD_FAILURE() << "section " << t.section << " has no run of " << gate.count << " fields from "
                          << gate.field << " " << gate.occurrence;
            continue;
        }
        for (std::size_t i = first; i < first + static_cast<std::size_t>(gate.count); ++i)
            g.ofField[i] = &gate;
    }
    return g;
}

// The section as a file of the version holds it, and as the newest version
// writes it back after the read.
struct SectionBytes {
    Bytes file;
    Bytes newest;
};

SectionBytes sectionBytes(DataSet& scratch, const SectionTable& t, const SectionGates& gates, int version)
{
    if (gates.whole && !(version > gates.whole->above))
        return {{}, gates.whole->absent.bytes};
    SectionBytes s{t.framing, t.framing};
    for (std::size_t i = 0; i < t.fields.size(); ++i) {
        const Width& f = t.fields[i];
        const Gate* gate = gates.ofField[i];
        Bytes carried = fieldBytes(scratch, f, f.bytes, f.varied ? fileValue(t, i) : 1);
        if (!gate || version > gate->above) {
            append(s.file, carried);
            append(s.newest, carried);
            continue;
        }
        const Absent& absent = gate->absent;
        switch (absent.kind) {
        case Absent::Zeros:
            append(s.newest, Bytes(static_cast<std::size_t>(f.bytes), 0));
            break;
        case Absent::Value: {
            Bytes v = absent.bytes;
            v.resize(static_cast<std::size_t>(f.bytes), 0);
            append(s.newest, v);
            break;
        }
        case Absent::Emptied:
            s.newest.push_back(0);
            break;
        case Absent::Narrower: {
            Bytes text = fieldBytes(scratch, f, absent.width, fileValue(t, i));
            append(s.file, text);
            append(s.newest, text);
            s.newest.push_back(0);
            break;
        }
        case Absent::Kept:
            append(s.newest, fieldBytes(scratch, f, f.bytes, Before));
            break;
        case Absent::Section:
            break;
        }
    }
    append(s.file, t.after);
    append(s.newest, t.after);
    return s;
}

struct SectionRead {
    std::string error;  // empty when the blocks used up exactly the bytes
    std::int16_t packFlag = 1;
};

// Reads the blocks of one section alone from bytes of the version, or only
// the one of them with the title given.
SectionRead readSection(DataSet& data, int section, const Bytes& bytes, int version,
                        std::string_view title = {})
{
    FileBody body(bytes, 1252);
    body.setVersion(version);
    const BandLimits band = limits();
    body::Reader<DataSet> reader(data, body, band);
    SectionRead r;
    try {
        std::apply(
            [&](const auto&... block) {
                auto readOne = [&](const auto& b) {
                    if (b.section == section && (title.empty() || b.title == title))
                        reader.read(b);
                };
                (readOne(block), ...);
            },
            body::fileBodyLayout);
        if (body.cursor() != bytes.size())
            r.error = std::to_string(bytes.size() - body.cursor()) + " bytes left over";
    } catch (const FileBodyError& e) {
        r.error = reader.where() + ": " + e.what();
    }
    r.packFlag = reader.packFlag();
    return r;
}

// The section as the newest version writes it (plain digital contacts: the
// edition without packing).
Bytes writeNewest(DataSet& data, int section)
{
    FileBody body(Bytes{}, 1252);  // grows as it goes: no room reserved for a whole body
    body::Writer<DataSet> writer(data, body, 0);
    FileBodyResult r = body::writeLayout(body::fileBodyLayout, writer, body, section, section);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.body;
}

// The sections whose gates BlockGatesOnBytesWrittenByHand reads.
bool readByHand(int section) { return section == 21 || section == 35 || section == 36; }

TEST(BodyVersionGates, EitherSideOfEveryGateReadsEachFieldFromItsPlace)
{
    auto data = makeDataSet();
    for (const SectionTable& t : test::bodySectionTables()) {
        if (readByHand(t.section))
            continue;
        SectionGates gates = gatesOf(t);
        // Every section at the oldest and newest version, so that a gate the
        // table lacks shows too.
        std::set<int> versions = {OldestFileVersion, LatestFileVersion};
        for (const Gate& g : fileGates()) {
            if (g.section == t.section)
                versions.insert({g.above, g.above + 1});
        }
        for (int version : versions) {
            SCOPED_TRACE(testing::Message() << "section " << t.section << ", V" << version);
            SectionBytes bytes = sectionBytes(*data, t, gates, version);
            for (const Width& f : t.fields)
                f.set(*data, f.bytes, Before);
            SectionRead read = readSection(*data, t.section, bytes.file, version);
            EXPECT_EQ(read.error, "");
            if (read.error.empty()) {
                EXPECT_EQ(test::byteDifferences(bytes.newest, writeNewest(*data, t.section)), "");
            }
        }
    }
}

// ---- the gates of whole blocks, on bytes written out here ----

Bytes operator+(Bytes a, const Bytes& b)
{
    append(a, b);
    return a;
}

Bytes repeat(const Bytes& entry, int times)
{
    Bytes out;
    for (int i = 0; i < times; ++i)
        append(out, entry);
    return out;
}

// The header: model "K414T" in 8 bytes, band 1, hardware "V101".
const Bytes header = {'K', '4', '1', '4', 'T', 0, 0, 0, 1, 0, 'V', '1', '0', '1'};
// The friends: one, received contact 5.
const Bytes oneFriend = {1, 0, 5, 0, 0};
// An AES key entry: the key text of `keyBytes` letters 'a', key number 2, then 3.
Bytes aesKey(int keyBytes) { return Bytes(static_cast<std::size_t>(keyBytes), 'a') + Bytes{2, 3}; }
bool holdsAesKey(const AESKeyData& k, int keyBytes)
{
    return k.KeyText.text() == std::u16string(static_cast<std::size_t>(keyBytes), u'a') && k.KeyNo == 2 &&
           k.KeyOpt == 3;
}

// A position-zone entry: bytes 1 to 10, then the 2-byte range 11.
const Bytes positionZone = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0};

bool holdsPositionZone(const ZoneBarsData& z)
{
    return z.BarKind == 1 && z.BarItem == 2 && z.LatiDegree == 3 && z.LatiKind == 6 && z.LongtiDegree == 7 &&
           z.LongtiKind == 10 && z.BarRange == 11;
}

bool holdsEmptyPositionZone(const ZoneBarsData& z)
{
    return z.BarKind == 0 && z.BarItem == 255 && z.LatiDegree == 0 && z.LongtiKind == 0 && z.BarRange == 0;
}

struct BlockCase {
    const char* what;
    int section;
    std::string_view title;  // the one block of the section to read; empty: all of them
    int version;
    Bytes bytes;
    bool (*check)(const DataSet&, const SectionRead&);
};

TEST(BodyVersionGates, BlockGatesOnBytesWrittenByHand)
{
    const BlockCase cases[] = {
        // The packing flag: packed contacts before it.
        {"no packing flag", 1, {}, 1252, header, [](const DataSet&, const SectionRead& r) { return r.packFlag == 1; }},
        {"packing flag 0", 1, {}, 1253, header + Bytes{0},
         [](const DataSet&, const SectionRead& r) { return r.packFlag == 0; }},
        // The friends, read alone: a version without them reads nothing (in
        // a whole body the two stores before them have cleared every mark).
        {"no friends", 21, "friends", 1235, {},
         [](const DataSet& d, const SectionRead&) { return d.RxContacts[5].MyFriend == Before; }},
        {"one friend", 21, "friends", 1236, oneFriend,
         [](const DataSet& d, const SectionRead&) { return d.RxContacts[5].MyFriend == 1; }},
        // AES keys: none, then keys of 32 bytes, then of 64.
        {"no AES keys", 35, {}, 1260, {},
         [](const DataSet& d, const SectionRead&) {
             return d.AesKeys[0].KeyText.text().empty() && d.AesKeys[0].KeyNo == 0 && d.AesKeys[0].KeyOpt == 0;
         }},
        {"AES keys of 32 bytes", 35, {}, 1261, aesKey(32) + repeat(Bytes(34), 254),
         [](const DataSet& d, const SectionRead&) { return holdsAesKey(d.AesKeys[0], 32); }},
        {"AES keys of 32 bytes, last version", 35, {}, 1270, aesKey(32) + repeat(Bytes(34), 254),
         [](const DataSet& d, const SectionRead&) { return holdsAesKey(d.AesKeys[0], 32); }},
        {"AES keys of 64 bytes", 35, {}, 1271, aesKey(64) + repeat(Bytes(66), 254),
         [](const DataSet& d, const SectionRead&) { return holdsAesKey(d.AesKeys[0], 64); }},
        // Position zones: none, then 16 entries (the others kept), then 32.
        {"no position zones", 36, {}, 1290, {},
         [](const DataSet& d, const SectionRead&) {
             return holdsEmptyPositionZone(d.PositionZones[0]) && holdsEmptyPositionZone(d.PositionZones[31]);
         }},
        {"16 position zones", 36, {}, 1291, repeat(positionZone, 16),
         [](const DataSet& d, const SectionRead&) {
             return holdsPositionZone(d.PositionZones[15]) && d.PositionZones[16].BarKind == Before;
         }},
        {"16 position zones, last version", 36, {}, 1293, repeat(positionZone, 16),
         [](const DataSet& d, const SectionRead&) {
             return holdsPositionZone(d.PositionZones[15]) && d.PositionZones[16].BarKind == Before;
         }},
        {"32 position zones", 36, {}, 1294, repeat(positionZone, 32),
         [](const DataSet& d, const SectionRead&) { return holdsPositionZone(d.PositionZones[31]); }},
    };
    auto data = makeDataSet();
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Values that the read must replace, or keep where the file has none.
        data->RxContacts[5].MyFriend = Before;
        data->AesKeys[0].KeyText.assign(std::u16string(64, u'l'));
        data->AesKeys[0].KeyNo = Before;
        data->AesKeys[0].KeyOpt = Before;
        for (ZoneBarsData& z : data->PositionZones)
            z.BarKind = Before;
        SectionRead read = readSection(*data, c.section, c.bytes, c.version, c.title);
        EXPECT_EQ(read.error, "");
        EXPECT_TRUE(c.check(*data, read));
    }
}

} // namespace
} // namespace qm
