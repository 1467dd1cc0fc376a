// K212RX record files through the K212RX entry's record-file loader, which
// the loader of unversioned files calls for a head of that model: their
// record form, the count form placed by record numbers, the full form, the older
// head, and damaged files that change nothing.

#include "files/other_data_files.h"
#include "import/k212rx/k212rx_family.h"
#include "import/k212rx/k212rx_record_file.h"
#include "import/other_model_bodies.h"
#include "platform/code_page.h"
#include "program/language.h"
#include "program/new_code_plug.h"
#include "support/code_plugs.h"
#include "support/k212rx_record_files.h"
#include "support/program_folder.h"
#include "support/save_and_write.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <functional>
#include <numeric>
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

// ---- record files written by hand from the file format ----
//
// Every record is filled with printable bytes that differ from their
// neighbours and from the same bytes of the other records; the reader's
// fields are then compared with the bytes at the places the format gives
// them. A field read from a neighbour's place, a record size, list order or
// count entry that is off, reads other bytes.

constexpr int Latin = 1252;

void fillPattern(std::span<std::uint8_t> bytes, std::size_t seed)
{
    for (std::size_t k = 0; k < bytes.size(); ++k)
        bytes[k] = static_cast<std::uint8_t>(0x21 + (seed * 13 + k) % 94);
}

// A value's bytes as a record file holds them: numbers little-endian,
// texts in the code page, arrays element after element.
template <class V>
Bytes bytesOf(const V& v)
{
    if constexpr (std::is_arithmetic_v<V>) {
        using Bits = std::conditional_t<sizeof(V) == 8, std::uint64_t,
                                        std::conditional_t<sizeof(V) == 4, std::uint32_t,
                                                           std::conditional_t<sizeof(V) == 2, std::uint16_t,
                                                                              std::uint8_t>>>;
        const auto bits = std::bit_cast<Bits>(v);
        Bytes b;
        test::appendNumber(b, static_cast<std::int64_t>(bits), static_cast<int>(sizeof(V)));
        return b;
    } else if constexpr (std::is_same_v<V, std::u16string>) {
        const std::string s = codepage::encode(v, Latin);
        return Bytes(s.begin(), s.end());
    } else if constexpr (IsFixedText<V>::value) {
        return bytesOf(std::u16string(v.raw()));
    } else if constexpr (std::is_same_v<V, ToneTipEntry>) {
        return bytesOf(std::array{v.Freq, v.Time});
    } else {
        Bytes b;
        for (const auto& e : v) {
            const Bytes eb = bytesOf(e);
            b.insert(b.end(), eb.begin(), eb.end());
        }
        return b;
    }
}

// A field of a stored record: where the record holds it, how many bytes,
// and what the reader made of it.
template <class R>
struct FieldAt {
    const char* name;
    std::size_t offset;
    std::size_t width;
    Bytes (*read)(const R&);
};
#define AT(R, field, offset, width) \
    FieldAt<R> { #field, offset, width, [](const R& r) { return bytesOf(r.field); } }

using K212Channel = k212rx::Channel;
const std::vector<FieldAt<K212Channel>> ChannelForm = {
    AT(K212Channel, ID, 0, 2), AT(K212Channel, Valid, 2, 2), AT(K212Channel, RX_Fre, 4, 8), AT(K212Channel, Dup, 12, 2),
    AT(K212Channel, Offset_Fre, 16, 8), AT(K212Channel, Type, 24, 2), AT(K212Channel, Power, 26, 2),
    AT(K212Channel, WN, 28, 2), AT(K212Channel, Invert, 30, 2), AT(K212Channel, OVIE, 32, 2),
    AT(K212Channel, OacsuSet, 34, 2), AT(K212Channel, TalkAround, 36, 2), AT(K212Channel, Dec_Type, 38, 2),
    AT(K212Channel, Dec_CTCSS, 40, 2), AT(K212Channel, Dec_DCS, 42, 2), AT(K212Channel, Enc_Type, 44, 2),
    AT(K212Channel, Enc_CTCSS, 46, 2), AT(K212Channel, Enc_DCS, 48, 2), AT(K212Channel, Define_CTCSS, 50, 2),
    AT(K212Channel, Call_ID, 52, 4), AT(K212Channel, Own_ID, 56, 2), AT(K212Channel, Ptt_ID, 58, 2),
    AT(K212Channel, RepLock, 60, 2), AT(K212Channel, SQLCON, 62, 2), AT(K212Channel, ScanList, 64, 2),
    AT(K212Channel, GroupID, 66, 2), AT(K212Channel, RPGA, 68, 2), AT(K212Channel, RPGRCODE_2T, 70, 2),
    AT(K212Channel, RPGRCODE_5T, 72, 2), AT(K212Channel, DTMFCode, 74, 2), AT(K212Channel, CC, 76, 2),
    AT(K212Channel, Slot, 78, 2), AT(K212Channel, TDMA, 80, 2), AT(K212Channel, TRUNK, 82, 2),
    AT(K212Channel, BS_Mode, 84, 2), AT(K212Channel, EMG_Key, 86, 2), AT(K212Channel, Alone, 88, 2),
    AT(K212Channel, EMG_Kind, 92, 2), AT(K212Channel, Name, 94, 16), AT(K212Channel, PendingContactRef, 112, 4),
    AT(K212Channel, AuxRef, 116, 2), AT(K212Channel, R2ToneDecGroup, 118, 2), AT(K212Channel, link_measure, 120, 1),
    AT(K212Channel, simplex, 121, 1), AT(K212Channel, DigiAprsUpDate, 122, 1), AT(K212Channel, DigiAprsUpNum, 123, 1),
    AT(K212Channel, rec_only, 124, 1),
};
using K212RadioId = k212rx::RadioId;
const std::vector<FieldAt<K212RadioId>> RadioIdForm = {
    AT(K212RadioId, ID, 0, 2), AT(K212RadioId, Valid, 2, 2), AT(K212RadioId, Code, 4, 4), AT(K212RadioId, CC, 8, 2),
    AT(K212RadioId, Name, 10, 16),
};
const std::vector<FieldAt<ZoneData>> ZoneForm = {
    AT(ZoneData, ID, 0, 2),          AT(ZoneData, Valid, 2, 2),           AT(ZoneData, CHs, 4, 2),
    AT(ZoneData, CH_Index, 6, 500),  AT(ZoneData, CurWorkCH, 506, 2),     AT(ZoneData, CurWorkCH_Sub, 508, 2),
    AT(ZoneData, ZoneName, 520, 16),
};
const std::vector<FieldAt<ScanData>> ScanForm = {
    AT(ScanData, ID, 0, 2),
    AT(ScanData, Valid, 2, 2),
    AT(ScanData, Name, 4, 16),
    AT(ScanData, Set.Scn_Mode, 22, 1),
    AT(ScanData, Set.Scn_PriorityCh, 23, 1),
    AT(ScanData, Set.Scn_PriorityCH1, 24, 2),
    AT(ScanData, Set.Scn_PriorityCH2, 26, 2),
    AT(ScanData, Set.Scn_RevertCh, 28, 1),
    AT(ScanData, Set.Scn_LookBackTimeA, 29, 1),
    AT(ScanData, Set.Scn_LookBackTimeB, 30, 1),
    AT(ScanData, Set.Scn_DropoutDelay, 31, 1),
    AT(ScanData, Set.Scn_DwellTime, 32, 1),
    AT(ScanData, CHs, 34, 2),
    AT(ScanData, Zone_Index, 36, 100),
    AT(ScanData, CH_Index, 136, 100),
};
const std::vector<FieldAt<CBData>> AddressBookForm = {
    AT(CBData, ID, 0, 2), AT(CBData, Valid, 2, 2), AT(CBData, CallID, 4, 14), AT(CBData, Num, 18, 2),
    AT(CBData, CBName, 20, 15),
};
const std::vector<FieldAt<ContactData>> ContactForm = {
    AT(ContactData, ID, 0, 4),         AT(ContactData, Valid, 4, 2),      AT(ContactData, Call_Type, 6, 2),
    AT(ContactData, Name, 8, 16),      AT(ContactData, City, 26, 15),     AT(ContactData, Code, 44, 4),
    AT(ContactData, Ring, 48, 2),      AT(ContactData, CallSign, 50, 8),  AT(ContactData, Prov, 59, 16),
    AT(ContactData, Country, 76, 16),  AT(ContactData, Remarks, 93, 16),  AT(ContactData, MyFriend, 110, 1),
};
const std::vector<FieldAt<PreSMSData>> SmsForm = {
    AT(PreSMSData, ID, 0, 2), AT(PreSMSData, Valid, 2, 2), AT(PreSMSData, Context, 52, 200),
};
const std::vector<FieldAt<FMData>> FmForm = {
    AT(FMData, ID, 0, 2), AT(FMData, Valid, 2, 2), AT(FMData, Scan, 4, 2), AT(FMData, RxFre, 8, 8),
};
const std::vector<FieldAt<GCallData>> GroupForm = {
    AT(GCallData, ID, 0, 2), AT(GCallData, Valid, 2, 2), AT(GCallData, G_Name, 4, 35), AT(GCallData, G_Count, 40, 2),
    AT(GCallData, ContactID, 44, 256),
};
// The older group: its name without trailing blanks, and its 14 members.
constexpr std::size_t OldGroupMembers = 14;
const std::vector<FieldAt<GCallData>> OldGroupForm = {
    AT(GCallData, ID, 0, 2),
    AT(GCallData, Valid, 2, 2),
    AT(GCallData, G_Name.text(), 4, 20),
    AT(GCallData, G_Count, 24, 2),
    {"ContactID", 28, 56,
     [](const GCallData& r) { return bytesOf(std::span(r.ContactID).first(OldGroupMembers)); }},
};
const std::vector<FieldAt<EMG_CodeData>> CodePairForm = {
    AT(EMG_CodeData, Code_N, 0, 4), AT(EMG_CodeData, Code_E, 4, 4),
};
const std::vector<FieldAt<double>> OffsetForm = {{"offset", 0, 8, [](const double& v) { return bytesOf(v); }}};
const std::vector<FieldAt<Tone2_DecodeData>> Tone2DecodeForm = {
    AT(Tone2_DecodeData, ID, 0, 2),         AT(Tone2_DecodeData, Valid, 2, 2),
    AT(Tone2_DecodeData, FirstTone, 4, 8),  AT(Tone2_DecodeData, SecondTone, 12, 8),
    AT(Tone2_DecodeData, Decode_ACK, 20, 1), AT(Tone2_DecodeData, ToneShow, 21, 16),
};
// The closing settings of the count form, from the tone tips to the
// start-up options, at their places from the tone tips on.
using K212Body = k212rx::Body;
const std::vector<FieldAt<K212Body>> ClosingForm = {
    AT(K212Body, ToneTips.S, 0, 40),
    AT(K212Body, ToneTips.E, 40, 40),
    AT(K212Body, ToneTips.O, 80, 40),
    AT(K212Body, GpsExampleText, 120, 32),
    // 152: the friends, 12 bytes here
    AT(K212Body, OptionEx.AutoRepFreq0, 164, 8),
    AT(K212Body, OptionEx.AutoRepFreq1, 172, 8),
    AT(K212Body, OptionEx.AutoRepFreq2, 180, 8),
    AT(K212Body, OptionEx.AutoRepFreq3, 188, 8),
    AT(K212Body, Aprs.AprsTxSpace, 196, 2),
    AT(K212Body, Aprs.AprsFixTime, 198, 2),
    AT(K212Body, Aprs.FixPoinsion, 200, 2),
    AT(K212Body, Aprs.LatiDegree, 202, 2),
    AT(K212Body, Aprs.LatiMinInt, 204, 2),
    AT(K212Body, Aprs.LatiMinMark, 206, 2),
    AT(K212Body, Aprs.LatiKind, 208, 2),
    AT(K212Body, Aprs.LongtiDegree, 210, 2),
    AT(K212Body, Aprs.LongtiMinInt, 212, 2),
    AT(K212Body, Aprs.LongtiMinMark, 214, 2),
    AT(K212Body, Aprs.LongtiKind, 216, 2),
    AT(K212Body, Aprs.AprsTxPower, 218, 1),
    AT(K212Body, Aprs.DigiUpChan, 220, 16),
    AT(K212Body, Aprs.DigiUpId, 236, 4),
    AT(K212Body, Aprs.DigiUpAttr, 240, 1),
    AT(K212Body, Aprs.DigiAprsSlot[0], 241, 1),
    // 344: the start-up options
    AT(K212Body, OptionEx.StartChUse, 344, 1),
    AT(K212Body, OptionEx.StartZone1, 345, 1),
    AT(K212Body, OptionEx.StartZone2, 346, 1),
    AT(K212Body, OptionEx.StartCurChan1, 347, 1),
    AT(K212Body, OptionEx.StartCurChan2, 348, 1),
    AT(K212Body, OptionEx.LastHeardChanSet, 349, 1),
};
constexpr std::size_t ClosingBytes = 120 + 32 + 12 + 32 + 148 + 106;
#undef AT

template <class R>
void expectFields(std::string_view what, std::size_t index, const R& record, const std::vector<FieldAt<R>>& form,
                  std::span<const std::uint8_t> stored)
{
    for (const FieldAt<R>& f : form) {
        EXPECT_EQ(f.read(record), Bytes(stored.begin() + static_cast<std::ptrdiff_t>(f.offset),
                                        stored.begin() + static_cast<std::ptrdiff_t>(f.offset + f.width)))
            << what << " " << index << ": " << f.name;
    }
}

// A record file put together by hand: numbers and records appended in file
// order, each record of the pattern.
class HandFile {
public:
    Bytes bytes;

    // The head: the model text at 0, the band at 8, the hardware text at 10
    // and the five format flags at flagsAt.
    void head(std::size_t size, std::size_t flagsAt, std::int16_t band, std::array<std::uint8_t, 5> flags)
    {
        bytes.assign(size, 0);
        std::copy_n("K212RXP", 7, bytes.begin());
        bytes[8] = static_cast<std::uint8_t>(band);
        bytes[9] = static_cast<std::uint8_t>(band >> 8);
        std::copy_n("V102", 4, bytes.begin() + 10);
        std::copy(flags.begin(), flags.end(), bytes.begin() + static_cast<std::ptrdiff_t>(flagsAt));
    }
    void number(std::int64_t value, int width) { test::appendNumber(bytes, value, width); }

    // n records of `size` bytes; with idBytes, each numbered by its place
    // (its number names the slot it is read into). Returns where they start.
    std::size_t records(std::size_t n, std::size_t size, int idBytes = 0)
    {
        const std::size_t first = bytes.size();
        bytes.resize(first + n * size);
        for (std::size_t i = 0; i < n; ++i) {
            std::span<std::uint8_t> r = std::span(bytes).subspan(first + i * size, size);
            fillPattern(r, seed_++);
            for (int b = 0; b < idBytes; ++b)
                r[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>((i + 1) >> (8 * b));
        }
        return first;
    }
    // n older receive groups, each of 14 members.
    std::size_t oldGroups(std::size_t n, int idBytes)
    {
        const std::size_t first = records(n, 84, idBytes);
        for (std::size_t i = 0; i < n; ++i) {
            bytes[first + i * 84 + 24] = OldGroupMembers;
            bytes[first + i * 84 + 25] = 0;
        }
        return first;
    }

private:
    std::size_t seed_ = 1;
};

// Where a list's records start in a hand-written file, and which to check.
struct Stored {
    std::size_t at;
    std::size_t size;
    std::vector<std::size_t> check;
};

template <class Records, class R>
void expectList(std::string_view list, const Records& records, const std::vector<FieldAt<R>>& form, const Bytes& file,
                const Stored& stored)
{
    for (std::size_t i : stored.check)
        expectFields(list, i, records[i], form, std::span(file).subspan(stored.at + i * stored.size, stored.size));
}

std::vector<std::size_t> upTo(std::size_t n)
{
    std::vector<std::size_t> v(n);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

// The lists a hand-written file holds, in file order, with the receive
// groups' form.
struct StoredLists {
    Stored channels, radioIds, zones, scanLists, addressBook, contacts, sms, fm, groups, codePairs, offsets, tone2;
    bool wholeGroups;
};

void expectLists(const k212rx::Body& b, const Bytes& file, const StoredLists& s)
{
    expectList("channel", b.Channels, ChannelForm, file, s.channels);
    expectList("radio ID", b.RadioIDs, RadioIdForm, file, s.radioIds);
    expectList("zone", b.Zones, ZoneForm, file, s.zones);
    expectList("scan list", b.ScanLists, ScanForm, file, s.scanLists);
    expectList("address book entry", b.AddressBook, AddressBookForm, file, s.addressBook);
    expectList("contact", b.Contacts, ContactForm, file, s.contacts);
    expectList("prepared SMS", b.Sms, SmsForm, file, s.sms);
    expectList("FM channel", b.FM, FmForm, file, s.fm);
    expectList("receive group", b.GroupLists, s.wholeGroups ? GroupForm : OldGroupForm, file, s.groups);
    expectList("code pair", b.CodePairs, CodePairForm, file, s.codePairs);
    expectList("repeater offset", b.AutoRepFreqs, OffsetForm, file, s.offsets);
    expectList("two-tone decode entry", b.Tone2Decode, Tone2DecodeForm, file, s.tone2);
}

// The head's model, band, hardware and format flags, each from its own
// place, in either head.
TEST(K212RxRecordFileByHand, HeadFieldsFromTheirPlaces)
{
    struct Case {
        const char* head;
        std::size_t fileBytes, headBytes, flagsAt;
    };
    const Case cases[] = {{"current head", 20'000, 12'688, 9'938}, {"older head", 33'032'348, 13'028, 10'342}};
    for (const Case& c : cases) {
        HandFile f;
        f.head(c.fileBytes, c.flagsAt, 0x0507, {0x11, 0x22, 0x33, 0x44, 0x55});
        f.bytes[c.flagsAt - 1] = 0x66;
        f.bytes[c.flagsAt + 5] = 0x77;
        auto body = std::make_unique<k212rx::Body>();
        Image image(*body);
        EXPECT_EQ(readHead(f.bytes, image, Latin), c.headBytes) << c.head;
        EXPECT_EQ(body->Head.Model.text(), u"K212RXP") << c.head;
        EXPECT_EQ(body->Head.Band, 0x0507) << c.head;
        EXPECT_EQ(body->Head.Version.text(), u"V102") << c.head;
        const Flags& flags = image.flags;
        EXPECT_EQ((std::array{flags.priorityNumbering, flags.groupForm, flags.contactsPacked, flags.receivedPacked,
                              flags.countForm}),
                  (std::array<std::uint8_t, 5>{0x11, 0x22, 0x33, 0x44, 0x55}))
            << c.head;
    }
}

// The count form: the count table, each counted list with a count of its
// own (the others past every list's size), the lists without counts, and
// the closing settings; receive groups in either form.
TEST(K212RxRecordFileByHand, CountFormFieldByField)
{
    for (std::uint8_t groupForm : {std::uint8_t{1}, std::uint8_t{0}}) {
        SCOPED_TRACE(groupForm == 1 ? "whole receive groups" : "older receive groups");
        HandFile f;
        f.head(12'688, 9'938, 7, {1, groupForm, 0, 0, 1});
        std::array<std::int32_t, CountEntries> counts{};
        for (int k = 0; k < CountEntries; ++k)
            counts[static_cast<std::size_t>(k)] = 1'000'000 + k;
        const std::pair<int, std::int32_t> used[] = {{0, 2}, {1, 3}, {2, 1}, {3, 4},  {4, 5},
                                                     {5, 6}, {6, 7}, {13, 8}, {14, 9}, {16, 10}};
        for (auto [entry, count] : used)
            counts[static_cast<std::size_t>(entry)] = count;
        for (std::int32_t count : counts)
            f.number(count, 4);
        auto counted = [&](std::size_t n, std::size_t size, int idBytes = 2) {
            return Stored{f.records(n, size, idBytes), size, upTo(n)};
        };
        StoredLists lists;
        lists.wholeGroups = groupForm == 1;
        lists.channels = counted(2, 220);
        lists.radioIds = counted(3, 40);
        lists.zones = counted(1, 612);
        lists.scanLists = counted(4, 300);
        lists.addressBook = counted(5, 52);
        lists.contacts = counted(6, 112, 4);
        f.records(7, 112, 4);  // received contacts
        lists.sms = counted(8, 308);
        lists.fm = counted(9, 32);
        lists.groups = lists.wholeGroups ? counted(10, 300) : Stored{f.oldGroups(10, 2), 84, upTo(10)};
        lists.codePairs = counted(32, 8, 0);
        lists.offsets = counted(250, 8, 0);
        lists.tone2 = counted(16, 56, 0);
        const std::size_t closing = f.bytes.size();
        f.records(1, 152);  // tone tips, GPS example text
        f.number(2, 4);     // two friends
        f.number(0, 4);
        f.number(k212rx::ReceivedContactCount - 1, 4);
        f.records(1, 32 + 148);  // auto-repeater range, APRS
        for (int k = 0; k < static_cast<int>(StartUpBytes); ++k)
            f.number(k + 1, 1);
        ASSERT_EQ(f.bytes.size(), closing + ClosingBytes);

        auto body = std::make_unique<k212rx::Body>();
        Image image(*body);
        test::ScriptedUi ui;
        ASSERT_EQ(readHead(f.bytes, image, Latin), 12'688u);
        ASSERT_NO_THROW(readLists(f.bytes, 12'688, image, Latin, ui));
        EXPECT_TRUE(ui.messages.empty());
        for (auto [entry, count] : used)
            EXPECT_EQ(image.counts[static_cast<std::size_t>(entry)], count) << "count " << entry;

        const k212rx::Body& b = *body;
        expectLists(b, f.bytes, lists);
        expectFields("closing settings", 0, b, ClosingForm, std::span(f.bytes).subspan(closing));
        // Slots past a count are out of use.
        EXPECT_EQ(b.Channels[2].Valid, 0);
        EXPECT_EQ(b.GroupLists[10].Valid, 0);
    }
}

// The full form: every record of every list, the lists nothing keeps read
// past, receive groups always in the older form, whatever the head's
// group and packing flags say. The first and the last record of each list
// kept.
TEST(K212RxRecordFileByHand, FullFormFieldByField)
{
    HandFile f;
    f.head(12'688, 9'938, 7, {1, 1, 1, 1, 0});
    auto firstAndLast = [](std::size_t n) { return std::vector<std::size_t>{0, n - 1}; };
    auto list = [&](std::size_t n, std::size_t size) { return Stored{f.records(n, size), size, firstAndLast(n)}; };
    StoredLists lists;
    lists.wholeGroups = false;
    lists.channels = list(4002, 220);
    lists.radioIds = list(250, 40);
    lists.zones = list(250, 612);
    lists.scanLists = list(250, 300);
    lists.addressBook = list(128, 52);
    lists.contacts = list(10'000, 112);
    f.records(200'000, 112);  // received contacts
    f.records(3 * 256, 44);   // three lists of 44-byte records
    f.records(3 * 100, 308);  // the first three SMS lists
    lists.sms = list(100, 308);
    lists.fm = list(101, 32);
    f.records(50'000, 52);
    f.records(50'000, 8);
    lists.groups = {f.oldGroups(250, 0), 84, firstAndLast(250)};
    lists.codePairs = list(32, 8);
    lists.offsets = list(250, 8);
    lists.tone2 = list(16, 56);

    auto body = std::make_unique<k212rx::Body>();
    Image image(*body);
    test::ScriptedUi ui;
    ASSERT_EQ(readHead(f.bytes, image, Latin), 12'688u);
    ASSERT_NO_THROW(readLists(f.bytes, 12'688, image, Latin, ui));
    expectLists(*body, f.bytes, lists);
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
