// The radio's record layouts, written down here byte by byte and bit by bit
// as the radio stores them, apart from the codec's own descriptions: a field
// moved, widened or narrowed in the codec (for writing and reading alike)
// breaks images of the radio and of other programs, and fails here.
//
// Each table lists every field of one record: its address, its first bit,
// its bit count (little-endian across bytes), and how to make the record
// hold a given stored value. The whole record, encoded with every field at
// its base value, must equal the bytes put together from the table; then
// each field in turn takes its changed value, which must change exactly the
// bits the table names, to that value.

#include "codec_fixture.h"

#include "radio/image/address_book_codec.h"
#include "radio/image/channel_codec.h"
#include "radio/image/contact_codec.h"
#include "radio/image/fm_codec.h"
#include "radio/image/group_list_codec.h"
#include "radio/image/key_codec.h"
#include "radio/image/position_zone_codec.h"
#include "radio/image/radio_id_codec.h"
#include "radio/image/scan_list_codec.h"
#include "radio/image/sms_codec.h"
#include "radio/image/whole_image.h"
#include "radio/image/zone_codec.h"
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qm {
namespace {

using test::CodecFixture;

// Values of up to 64 bits are little-endian numbers; a wider field (a text)
// is filled with the value's low byte.
struct Stored {
    std::uint64_t base;
    std::uint64_t changed;
};
constexpr Stored Pattern{0x5555555555555555, 0xAAAAAAAAAAAAAAAA};
constexpr Stored Text{'U', '*'};
constexpr Stored Bcd{0x1212121212121212, 0x3434343434343434};
constexpr Stored Word{0x5555, 0x2AAA};  // a 16-bit field with no sign bit

template <class R>
struct Place {
    const char* field;
    std::uint32_t address;
    int bit;
    int bits;
    void (*set)(R&, std::uint64_t stored);
    Stored values = Pattern;
};

// A span of the image the table covers completely: any byte of it that no
// field names must hold `fill`.
struct Span {
    std::uint32_t address;
    std::uint32_t length;
    std::uint8_t fill = 0;
};

// Bytes by address.
using Bytes = std::map<std::uint32_t, std::uint8_t>;

// The value a field stores: its bits of the table's value.
template <class R>
std::uint64_t storedValue(const Place<R>& p, std::uint64_t value)
{
    return p.bits >= 64 ? value : value & ((std::uint64_t{1} << p.bits) - 1);
}

template <class R>
void place(Bytes& bytes, const Place<R>& p, std::uint64_t value)
{
    for (int i = 0; i < p.bits; ++i) {
        const int bitOfValue = p.bits > 64 ? i % 8 : i;
        const bool on = (value >> bitOfValue) & 1;
        const int at = p.bit + i;
        std::uint8_t& b = bytes.at(p.address + static_cast<std::uint32_t>(at / 8));
        const auto mask = static_cast<std::uint8_t>(1u << (at % 8));
        b = static_cast<std::uint8_t>(on ? b | mask : b & ~mask);
    }
}

std::string differences(const Bytes& expected, const Bytes& encoded)
{
    std::string out;
    char line[64];
    for (const auto& [address, byte] : expected) {
        const std::uint8_t got = encoded.at(address);
        if (got != byte) {
            std::snprintf(line, sizeof line, "\n  %07X: %02X, expected %02X", address, got, byte);
            out += line;
        }
    }
    return out;
}

// Setters: the value stored as it is, as a text of fill characters, as the
// decimal digits its BCD bytes show (first byte first).
template <auto Member>
constexpr auto plain = [](auto& r, std::uint64_t v) {
    r.*Member = static_cast<std::remove_reference_t<decltype(r.*Member)>>(v);
};
template <auto Member, int Length>
constexpr auto filled = [](auto& r, std::uint64_t v) {
    (r.*Member).assign(std::u16string(Length, static_cast<char16_t>(v & 0xFF)));
};
std::string bcdDigits(std::uint64_t v, int bytes)
{
    std::string digits;
    char pair[3];
    for (int i = 0; i < bytes; ++i) {
        std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned>((v >> (8 * i)) & 0xFF));
        digits += pair;
    }
    return digits;
}

class RecordLayout : public CodecFixture {
protected:
    template <class R>
    void check(R& record, const R& sample, std::span<const Place<R>> places, std::span<const Span> spans,
               void (*encoder)(EncodeContext&))
    {
        Bytes layout;
        for (const Span& s : spans)
            for (std::uint32_t a = s.address; a < s.address + s.length; ++a)
                layout[a] = s.fill;

        R base = sample;
        for (const auto& p : places) {
            p.set(base, storedValue(p, p.values.base));
            place(layout, p, p.values.base);
        }
        auto encode = [&](const R& r) {
            record = r;
            image.clear();
            run(encoder);
            Bytes out;
            for (const auto& [address, byte] : layout)
                out[address] = image.at(address);
            return out;
        };
        const std::string baseDifferences = differences(layout, encode(base));
        EXPECT_EQ(baseDifferences, "") << "every field at its base value";
        if (!baseDifferences.empty())
            return;
        for (const auto& p : places) {
            R changed = base;
            p.set(changed, storedValue(p, p.values.changed));
            Bytes expected = layout;
            place(expected, p, p.values.changed);
            EXPECT_EQ(differences(expected, encode(changed)), "") << p.field;
        }
        EXPECT_TRUE(ui.messages.empty());
    }
};

// ---- channels and VFOs: 64 bytes and two extension bytes 0x2000 on ----

// A frequency of eight BCD digits in 10 Hz units.
template <auto Member>
constexpr auto megahertz = [](auto& r, std::uint64_t v) { r.*Member = std::stod(bcdDigits(v, 4)) / 100000; };

std::vector<Place<ChannelData>> channelPlaces(std::uint32_t a)
{
    using C = ChannelData;
    return {
        {"RX_Fre", a + 0, 0, 32, megahertz<&C::RX_Fre>, Bcd},
        {"Offset_Fre", a + 4, 0, 32, megahertz<&C::Offset_Fre>, Bcd},
        {"Type", a + 8, 0, 2, plain<&C::Type>},
        {"Power", a + 8, 2, 2, plain<&C::Power>},
        {"WN", a + 8, 4, 2, plain<&C::WN>},
        {"Dup", a + 8, 6, 2, plain<&C::Dup>},
        {"Dec_Type", a + 9, 0, 2, plain<&C::Dec_Type>},
        {"Enc_Type", a + 9, 2, 2, plain<&C::Enc_Type>},
        {"Invert", a + 9, 4, 1, plain<&C::Invert>},
        {"OVIE", a + 9, 5, 1, plain<&C::OVIE>},
        {"OacsuSet", a + 9, 6, 1, plain<&C::OacsuSet>},
        {"TalkAround", a + 9, 7, 1, plain<&C::TalkAround>},
        {"Enc_CTCSS", a + 10, 0, 8, plain<&C::Enc_CTCSS>},
        {"Dec_CTCSS", a + 11, 0, 8, plain<&C::Dec_CTCSS>},
        {"Enc_DCS", a + 12, 0, 16, plain<&C::Enc_DCS>, Word},
        {"Dec_DCS", a + 14, 0, 16, plain<&C::Dec_DCS>, Word},
        {"Define_CTCSS", a + 16, 0, 16, plain<&C::Define_CTCSS>, Word},
        // Stored one below the group number.
        {"R2ToneDecGroup", a + 18, 0, 8, [](C& c, std::uint64_t v) { c.R2ToneDecGroup = static_cast<std::int16_t>(v + 1); }},
        {"Call_ID", a + 20, 0, 32, [](C& c, std::uint64_t v) { c.Call_ID = static_cast<std::int32_t>(v); }},
        {"Own_ID", a + 24, 0, 8, plain<&C::Own_ID>},
        {"Ptt_ID", a + 25, 0, 4, plain<&C::Ptt_ID>},
        {"SQLCON", a + 25, 4, 4, plain<&C::SQLCON>},
        {"RepLock", a + 26, 0, 4, plain<&C::RepLock>},
        {"RPGA", a + 26, 4, 4, plain<&C::RPGA>},
        {"ScanList", a + 27, 0, 8, plain<&C::ScanList>},
        // Stored one below the list number.
        {"GroupID", a + 28, 0, 8, [](C& c, std::uint64_t v) { c.GroupID = static_cast<std::int16_t>(v + 1); }},
        {"RPGRCODE_2T", a + 29, 0, 8, plain<&C::RPGRCODE_2T>},
        {"RPGRCODE_5T", a + 30, 0, 8, plain<&C::RPGRCODE_5T>},
        {"DTMFCode", a + 31, 0, 8, plain<&C::DTMFCode>},
        {"CC", a + 32, 0, 8, plain<&C::CC>},
        {"Slot", a + 33, 0, 1, plain<&C::Slot>},
        {"Response", a + 33, 1, 1, plain<&C::Response>},
        {"TDMA", a + 33, 2, 2, plain<&C::TDMA>},
        {"TRUNK", a + 33, 4, 1, plain<&C::TRUNK>},
        {"BS_Mode", a + 33, 5, 1, plain<&C::BS_Mode>},
        {"EMG_Kind", a + 33, 6, 1, plain<&C::EMG_Kind>},
        {"Alone", a + 33, 7, 1, plain<&C::Alone>},
        {"EMG_Key", a + 34, 0, 8, plain<&C::EMG_Key>},
        {"Name", a + 35, 0, 16 * 8, filled<&C::Name, 16>, Text},
        {"link_measure", a + 52, 0, 1, plain<&C::link_measure>},
        {"simplex", a + 52, 1, 1, plain<&C::simplex>},
        {"roam_forbid", a + 52, 2, 1, plain<&C::roam_forbid>},
        {"RxOnly", a + 52, 3, 1, plain<&C::RxOnly>},
        {"AutoScan", a + 52, 4, 1, plain<&C::AutoScan>},
        {"Reserved2", a + 52, 5, 1, plain<&C::Reserved2>},
        {"AprsUpKind", a + 53, 0, 8, plain<&C::AprsUpKind>},
        {"AprsUpDate", a + 54, 0, 8, plain<&C::AprsUpDate>},
        {"DigiAprsUpDate", a + 55, 0, 1, plain<&C::DigiAprsUpDate>},
        {"DigiAprsUpNum", a + 56, 0, 3, plain<&C::DigiAprsUpNum>},
        {"Offset_Fre_Ex", a + 57, 0, 8, [](C& c, std::uint64_t v) { c.Offset_Fre_Ex = static_cast<std::int8_t>(v); }},
        {"DigiEncrypt", a + 58, 0, 8, plain<&C::DigiEncrypt>},
        {"MultiKey", a + 59, 0, 1, plain<&C::MultiKey>},
        {"RandomKey", a + 59, 1, 1, plain<&C::RandomKey>},
        {"SMSfor", a + 59, 2, 1, plain<&C::SMSfor>},
        {"AnaAprsMute", a + 59, 3, 1, plain<&C::AnaAprsMute>},
        {"TalkAliasEn", a + 59, 4, 1, plain<&C::TalkAliasEn>},
        {"EncryptType", a + 59, 5, 1, plain<&C::EncryptType>},
        {"AnaAprsFreq", a + 60, 0, 8, plain<&C::AnaAprsFreq>},
        {"ARC4Key", a + 61, 0, 8, plain<&C::ARC4Key>},
        {"R5toneBot", a + 0x2000, 0, 8, plain<&C::R5toneBot>},
        {"R5toneEot", a + 0x2001, 0, 8, plain<&C::R5toneEot>},
    };
}

TEST_F(RecordLayout, ChannelsAndVfos)
{
    // Slot, record address: channel 1, channel 130 in the second bank, VFO A and B.
    const std::pair<int, std::uint32_t> slots[] = {{0, 0x800000}, {129, 0x840040}, {4000, 0xFC0800}, {4001, 0xFC0840}};
    for (auto [slot, a] : slots) {
        SCOPED_TRACE(slot);
        data->Channels.fill(ChannelData{});
        ChannelData sample{};
        sample.ID = static_cast<std::int16_t>(slot + 1);
        sample.Valid = 1;
        const auto places = channelPlaces(a);
        // The whole record, bytes 62 and 63 unused, and the two extension bytes.
        const Span spans[] = {{a, 64}, {a + 0x2000, 2}};
        check<ChannelData>(data->Channels[static_cast<std::size_t>(slot)], sample, places, spans, setCommDataByChannel);
    }
}

// ---- radio IDs: 32 bytes from 0x2580000 ----

TEST_F(RecordLayout, RadioIds)
{
    using P = PersonData;
    constexpr std::uint32_t a = 0x2580000 + 32 * 9;
    const Place<P> places[] = {
        {"Code", a + 0, 0, 32, [](P& p, std::uint64_t v) { p.Code = std::stoi(bcdDigits(v, 4)); }, Bcd},
        {"CC", a + 4, 0, 8, plain<&P::CC>},
        {"Name", a + 5, 0, 26 * 8, filled<&P::Name, 26>, Text},
    };
    const Span spans[] = {{a, 32}};
    PersonData sample{};
    sample.ID = 10;
    sample.Valid = 1;
    check<PersonData>(data->RadioIDs[9], sample, places, spans, setCommDataByPerson);
}

// ---- zones: a name entry, a member list, the A and B positions, the hide
// flag; zone 9 of two members, A on the first, B on the second ----

TEST_F(RecordLayout, Zones)
{
    using Z = ZoneData;
    constexpr std::uint32_t name = 0x2540000 + 32 * 9;
    constexpr std::uint32_t members = 0x1000000 + 512 * 9;
    constexpr std::uint32_t aPosition = 0x2500100 + 2 * 9;
    constexpr std::uint32_t bPosition = 0x2500300 + 2 * 9;
    const Place<Z> places[] = {
        {"ZoneName", name, 0, 16 * 8, filled<&Z::ZoneName, 16>, Text},
        // The A channel is the first member, so it follows the member.
        {"CH_Index(0)", members, 0, 16, [](Z& z, std::uint64_t v) { z.CurWorkCH = z.CH_Index[0] = static_cast<std::int16_t>(v); },
         {0x0555, 0x0AAA}},
        {"CH_Index(1)", members + 2, 0, 16, [](Z& z, std::uint64_t v) { z.CurWorkCH_Sub = z.CH_Index[1] = static_cast<std::int16_t>(v); },
         {0x0333, 0x0CCC}},
        // The positions are the member slots of the A and B channels.
        {"A position", aPosition, 0, 16, [](Z& z, std::uint64_t v) { z.CurWorkCH = z.CH_Index[v]; }, {0, 1}},
        {"B position", bPosition, 0, 16, [](Z& z, std::uint64_t v) { z.CurWorkCH_Sub = z.CH_Index[v]; }, {1, 0}},
        {"ZoneHide", 0x24C1360 + 1, 1, 1, plain<&Z::ZoneHide>, {0, 1}},
    };
    const Span spans[] = {
        {name, 17},                               // bytes 17..31 are not written
        {members + 4, 512 - 4, 0xFF},             // free member slots
        {members, 4},
        {aPosition, 2},
        {bPosition, 2},
        {0x24C1360 + 1, 1},
    };
    ZoneData sample{};
    sample.ID = 10;
    sample.Valid = 1;
    sample.CHs = 2;
    sample.CH_Index.fill(-1);
    check<ZoneData>(data->Zones[9], sample, places, spans, setCommDataByZone);
}

// ---- address book: 24 bytes from 0x2940000, the third entry in use ----

TEST_F(RecordLayout, AddressBook)
{
    using E = CBData;
    constexpr std::uint32_t a = 0x2940000 + 24 * 2;
    const Place<E> places[] = {
        // Fourteen digits, two to a byte, the first in the high half.
        {"CallID", a + 0, 0, 56, [](E& e, std::uint64_t v) { e.CallID.assign(toU16(bcdDigits(v, 7))); }, Bcd},
        {"CBName", a + 8, 0, 15 * 8, filled<&E::CBName, 15>, Text},
    };
    const Span spans[] = {
        {a, 24},
        {a + 7, 1, 14},          // Num
        {0x2900000 + 2, 1, 2},   // index byte
        {0x2900100 + 2, 1, 0},   // presence byte
    };
    for (int i : {0, 1}) {
        data->AddressBook[i].Valid = 1;
        data->AddressBook[i].Num = 1;
        data->AddressBook[i].CallID.assign(u"1");
    }
    CBData sample{};
    sample.ID = 3;
    sample.Valid = 1;
    sample.Num = 14;
    check<CBData>(data->AddressBook[2], sample, places, spans, setCommDataByCB);
}

// ---- prepared SMS: a 16-byte header from 0x1640000 and a text slot of
// the banks from 0x2140000; slot 9, the only message ----

TEST_F(RecordLayout, PreparedSms)
{
    using S = PreSMSData;
    constexpr std::uint32_t header = 0x1640000 + 16 * 9;
    constexpr std::uint32_t text = 0x2180100;  // bank 1, slot 1
    const Place<S> places[] = {
        {"SmsKind", header + 7, 0, 8, plain<&S::SmsKind>},
        {"SmsNumber", header + 12, 0, 32, [](S& s, std::uint64_t v) { s.SmsNumber = std::stoi(bcdDigits(v, 4)); }, Bcd},
        {"Context", text, 0, 200 * 8, filled<&S::Context, 200>, Text},
    };
    const Span spans[] = {
        {header, 16},
        {header + 2, 1, 0xFF},   // no next message
        {header + 3, 1, 9},      // its own slot
        {text, 201},             // the text and its 0 byte
        {0x1640800 + 9, 1, 0},   // presence byte
        {0x1640880, 1, 9},       // first message
    };
    PreSMSData sample{};
    sample.ID = 10;
    sample.Valid = 1;
    check<PreSMSData>(data->preparedSms()[9], sample, places, spans, setCommDataByPreSMS);
}

// ---- FM channels: 4 bytes from 0x2480000, the FM VFO at 0x2480200 ----

auto fmFrequency = [](FMData& f, std::uint64_t v) { f.RxFre = std::stod(bcdDigits(v, 3)) / 100; };
// 87.5 MHz (00 87 50) and 108.0 MHz (01 08 00).
constexpr Stored FmFrequencies{0x508700, 0x000801};

TEST_F(RecordLayout, FmChannels)
{
    constexpr std::uint32_t a = 0x2480000 + 4 * 9;
    const Place<FMData> places[] = {
        {"RxFre", a, 0, 24, fmFrequency, FmFrequencies},
        {"Scan", 0x2480220 + 1, 1, 1, plain<&FMData::Scan>, {0, 1}},
    };
    const Span spans[] = {
        {a, 4},
        {0x2480210 + 1, 1, 0x02},  // in use
        {0x2480220 + 1, 1},
    };
    FMData sample{};
    sample.ID = 10;
    sample.Valid = 1;
    check<FMData>(data->FM[9], sample, places, spans, setCommDataByFM);
}

TEST_F(RecordLayout, FmVfo)
{
    const Place<FMData> places[] = {{"RxFre", 0x2480200, 0, 24, fmFrequency, FmFrequencies}};
    const Span spans[] = {{0x2480200, 4}};
    FMData sample{};
    sample.ID = 101;
    sample.Valid = 1;
    check<FMData>(data->FM[100], sample, places, spans, setCommDataByFM);
}

// ---- digital contacts: 100 bytes from 0x2680000, the first contact, with
// its index entry and in-use bit ----

// The contacts go through the list preparation, as every encode does.
void encodeContacts(EncodeContext& ctx)
{
    prepareListData(ctx);
    setCommDataByContact(ctx);
}

// An eight-character text is a 64-bit number of 'U' and of '*' bytes.
constexpr Stored Text8{0x5555555555555555, 0x2A2A2A2A2A2A2A2A};

template <auto Member>
constexpr auto decimalOfBcd = [](auto& r, std::uint64_t v) { r.*Member = std::stoi(bcdDigits(v, 4)); };

TEST_F(RecordLayout, Contacts)
{
    using C = ContactData;
    constexpr std::uint32_t a = 0x2680000;
    const Place<C> places[] = {
        {"Call_Type", a + 0, 0, 8, plain<&C::Call_Type>},
        {"Name", a + 1, 0, 16 * 8, filled<&C::Name, 16>, Text},
        {"City", a + 19, 0, 15 * 8, filled<&C::City, 15>, Text},
        {"Code", a + 35, 0, 32, decimalOfBcd<&C::Code>, Bcd},
        {"Ring", a + 39, 0, 4, plain<&C::Ring>},
        {"CallSign", a + 40, 0, 8 * 8, filled<&C::CallSign, 8>, Text8},
        {"Prov", a + 49, 0, 16 * 8, filled<&C::Prov, 16>, Text},
        {"Country", a + 66, 0, 16 * 8, filled<&C::Country, 16>, Text},
        {"Remarks", a + 83, 0, 16 * 8, filled<&C::Remarks, 16>, Text},
    };
    const Span spans[] = {
        {a, 100},
        {0x2600000, 4},           // index entry: record 0
        {0x2600004, 4, 0xFF},     // the next contact is not in use
        {0x2640000, 1, 0xFE},     // in use: its bit cleared
    };
    ContactData sample{};
    sample.ID = 1;
    sample.Valid = 1;
    check<ContactData>(data->Contacts[0], sample, places, spans, encodeContacts);
}

// ---- received contacts: a packed record at 0x4500000, every text at its
// longest (99 bytes), and the store header ----

TEST_F(RecordLayout, ReceivedContacts)
{
    sel = {1, 0};
    using C = ContactData;
    constexpr std::uint32_t a = 0x4500000;
    const Place<C> places[] = {
        {"Call_Type", a + 0, 0, 8, plain<&C::Call_Type>},
        {"Code", a + 1, 0, 32, decimalOfBcd<&C::Code>, Bcd},
        {"Ring", a + 5, 0, 4, plain<&C::Ring>},
        {"MyFriend", a + 5, 4, 4, plain<&C::MyFriend>},
        {"Name", a + 6, 0, 16 * 8, filled<&C::Name, 16>, Text},
        {"City", a + 23, 0, 15 * 8, filled<&C::City, 15>, Text},
        {"CallSign", a + 39, 0, 8 * 8, filled<&C::CallSign, 8>, Text8},
        {"Prov", a + 48, 0, 16 * 8, filled<&C::Prov, 16>, Text},
        {"Country", a + 65, 0, 16 * 8, filled<&C::Country, 16>, Text},
        {"Remarks", a + 82, 0, 16 * 8, filled<&C::Remarks, 16>, Text},
    };
    const Span spans[] = {
        {a, 99},                  // a 0 after each text
        {0x44C0000, 1, 1},        // one record
        {0x44C0001, 3},
        {0x44C0004, 1, 0x63},     // ending at 0x4500063
        {0x44C0005, 1, 0x00},
        {0x44C0006, 1, 0x50},
        {0x44C0007, 1, 0x04},
    };
    ContactData sample{};
    sample.Valid = 1;
    check<ContactData>(data->RxContacts[0], sample, places, spans, encodeContacts);
}

// ---- scan lists: 132 bytes of a 512-byte slot, 16 slots a bank; list 9
// with two members ----

TEST_F(RecordLayout, ScanLists)
{
    using S = ScanData;
    constexpr std::uint32_t a = 0x1080000 + 0x200 * 9;
    const Place<S> places[] = {
        {"Scn_Mode", a + 0, 0, 8, [](S& s, std::uint64_t v) { s.Set.Scn_Mode = static_cast<std::uint8_t>(v); }},
        {"Scn_PriorityCh", a + 1, 0, 8, [](S& s, std::uint64_t v) { s.Set.Scn_PriorityCh = static_cast<std::uint8_t>(v); }},
        // Stored one below the priority choice.
        {"Scn_PriorityCH1", a + 2, 0, 16,
         [](S& s, std::uint64_t v) { s.Set.Scn_PriorityCH1 = static_cast<std::int16_t>(v + 1); }, Word},
        {"Scn_PriorityCH2", a + 4, 0, 16,
         [](S& s, std::uint64_t v) { s.Set.Scn_PriorityCH2 = static_cast<std::int16_t>(v + 1); }, Word},
        {"Scn_LookBackTimeA", a + 6, 0, 8,
         [](S& s, std::uint64_t v) { s.Set.Scn_LookBackTimeA = static_cast<std::uint8_t>(v); }},
        {"Scn_LookBackTimeB", a + 8, 0, 8,
         [](S& s, std::uint64_t v) { s.Set.Scn_LookBackTimeB = static_cast<std::uint8_t>(v); }},
        {"Scn_DropoutDelay", a + 10, 0, 8,
         [](S& s, std::uint64_t v) { s.Set.Scn_DropoutDelay = static_cast<std::uint8_t>(v); }},
        {"Scn_DwellTime", a + 12, 0, 8, [](S& s, std::uint64_t v) { s.Set.Scn_DwellTime = static_cast<std::uint8_t>(v); }},
        {"Scn_RevertCh", a + 14, 0, 8, [](S& s, std::uint64_t v) { s.Set.Scn_RevertCh = static_cast<std::uint8_t>(v); }},
        {"Name", a + 15, 0, 16 * 8, filled<&S::Name, 16>, Text},
        {"CH_Index(0)", a + 32, 0, 16, [](S& s, std::uint64_t v) { s.CH_Index[0] = static_cast<std::int16_t>(v); }, Word},
        {"CH_Index(1)", a + 34, 0, 16, [](S& s, std::uint64_t v) { s.CH_Index[1] = static_cast<std::int16_t>(v); }, Word},
    };
    const Span spans[] = {
        {a, 36},                  // bytes 7, 9, 11, 13 and 31 are 0
        {a + 36, 96, 0xFF},       // free member words
        {0x24C1340 + 1, 1, 0x02}, // in use
    };
    ScanData sample{};
    sample.Valid = 1;
    sample.CHs = 2;
    check<ScanData>(data->ScanLists[9], sample, places, spans, setCommDataByScan);
}

// ---- receive group lists: 273 bytes of a 512-byte slot; list 9 with two
// members ----

TEST_F(RecordLayout, ReceiveGroupLists)
{
    using G = GCallData;
    constexpr std::uint32_t a = 0x2980000 + 512 * 9;
    constexpr Stored Member{0x55555555, 0x2AAAAAAA};  // no sign bit
    const Place<G> places[] = {
        {"ContactID(0)", a + 0, 0, 32, [](G& g, std::uint64_t v) { g.ContactID[0] = static_cast<std::int32_t>(v); }, Member},
        {"ContactID(1)", a + 4, 0, 32, [](G& g, std::uint64_t v) { g.ContactID[1] = static_cast<std::int32_t>(v); }, Member},
        {"G_Name", a + 256, 0, 16 * 8, filled<&G::G_Name, 16>, Text},
    };
    const Span spans[] = {
        {a, 8},
        {a + 8, 248, 0xFF},       // free member slots
        {a + 256, 17},            // the name and a 0
        {0x25C0B10 + 1, 1, 0x02}, // in use
    };
    GCallData sample{};
    sample.Valid = 1;
    sample.G_Count = 2;
    check<GCallData>(data->GroupLists[9], sample, places, spans, setCommDataByGCall);
}

// ---- code pairs: pair 9, each code a 16-bit word high byte first ----

// The code whose high-byte-first word shows these two bytes.
template <auto Member>
constexpr auto highFirst = [](auto& r, std::uint64_t v) {
    r.*Member = static_cast<std::int32_t>((v & 0xFF) << 8 | (v >> 8 & 0xFF));
};

TEST_F(RecordLayout, CodePairs)
{
    using E = EMG_CodeData;
    constexpr std::uint32_t first = 0x24C1700 + 2 * 9;
    constexpr std::uint32_t second = 0x24C1800 + 40 * 9 + 16;
    const Place<E> places[] = {
        {"Code_N", first, 0, 16, highFirst<&E::Code_N>, {0x3412, 0xCDAB}},
        {"Code_E", second, 0, 16, highFirst<&E::Code_E>, {0x7856, 0x01EF}},
    };
    const Span spans[] = {{first, 2}, {second - 16, 40}};
    check<EMG_CodeData>(data->CodePairs[9], EMG_CodeData{}, places, spans, setCommDataByEMG_Code);
}

// ---- AES and ARC4 keys: key 9's slot and in-use bit ----

// A key text whose digit pairs are the bytes of the value (a wide field: each
// byte the value's low byte).
template <auto Member, int Bytes>
constexpr auto keyDigits = [](auto& r, std::uint64_t v) {
    std::string digits;
    for (int i = 0; i < Bytes; ++i)
        digits += bcdDigits(Bytes > 8 ? v & 0xFF : v >> (8 * i), 1);
    (r.*Member).assign(toU16(digits));
};

TEST_F(RecordLayout, AesKeys)
{
    using K = AESKeyData;
    constexpr std::uint32_t a = 0x24C4000 + 64 * 9;
    const Place<K> places[] = {
        {"KeyNo", a + 0, 0, 8, plain<&K::KeyNo>},
        {"KeyText", a + 1, 0, 32 * 8, keyDigits<&K::KeyText, 32>, Text},
        {"KeyLen", a + 34, 0, 8, plain<&K::KeyOpt>},
    };
    const Span spans[] = {{a, 64}, {0x24C8000 + 1, 1, 0x02}};
    check<AESKeyData>(data->AesKeys[9], AESKeyData{}, places, spans, setCommDataByAESKey);
}

TEST_F(RecordLayout, Arc4Keys)
{
    using K = ARC4KeyData;
    constexpr std::uint32_t a = 0x25C0C00 + 16 * 9;
    const Place<K> places[] = {
        {"KeyNo", a + 0, 0, 8, plain<&K::KeyNo>},
        {"KeyText", a + 1, 0, 40, keyDigits<&K::KeyText, 5>},
    };
    const Span spans[] = {{a, 16}, {0x25C1C00 + 1, 1, 0x02}};
    check<ARC4KeyData>(data->Arc4Keys[9], ARC4KeyData{}, places, spans, setCommDataByARC4Key);
}

// ---- position zones: 32 bytes from 0x2504000, each field a byte but the
// range; auto-repeater offsets: 4 bytes from 0x24C2000 ----

TEST_F(RecordLayout, PositionZones)
{
    using Z = ZoneBarsData;
    constexpr std::uint32_t a = 0x2504000 + 32 * 9;
    const Place<Z> places[] = {
        {"BarKind", a + 0, 0, 8, plain<&Z::BarKind>},
        {"BarItem", a + 1, 0, 8, plain<&Z::BarItem>},
        {"LatiDegree", a + 2, 0, 8, plain<&Z::LatiDegree>},
        {"LatiMinInt", a + 3, 0, 8, plain<&Z::LatiMinInt>},
        {"LatiMinMark", a + 4, 0, 8, plain<&Z::LatiMinMark>},
        {"LatiKind", a + 5, 0, 8, plain<&Z::LatiKind>},
        {"LongtiDegree", a + 6, 0, 8, plain<&Z::LongtiDegree>},
        {"LongtiMinInt", a + 7, 0, 8, plain<&Z::LongtiMinInt>},
        {"LongtiMinMark", a + 8, 0, 8, plain<&Z::LongtiMinMark>},
        {"LongtiKind", a + 9, 0, 8, plain<&Z::LongtiKind>},
        {"BarRange", a + 12, 0, 32, plain<&Z::BarRange>, {0x55555555, 0x2AAAAAAA}},
    };
    const Span spans[] = {{a, 32}};
    check<ZoneBarsData>(data->PositionZones[9], ZoneBarsData{}, places, spans, setCommDataByZoneBars);
}

TEST_F(RecordLayout, AutoRepeaterOffsets)
{
    constexpr std::uint32_t a = 0x24C2000 + 4 * 9;
    // A count of 10 Hz units.
    const Place<double> places[] = {
        {"offset", a, 0, 32, [](double& f, std::uint64_t v) { f = static_cast<double>(v) / 100000; }, {0x555555, 0xAAAAAA}},
    };
    const Span spans[] = {{a, 4}};
    check<double>(data->AutoRepFreqs[9], 0.0, places, spans, setCommDataByAutoRepFreqs);
}

} // namespace
} // namespace qm
