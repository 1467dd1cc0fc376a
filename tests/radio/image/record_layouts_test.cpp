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
#include "radio/image/fm_codec.h"
#include "radio/image/radio_id_codec.h"
#include "radio/image/sms_codec.h"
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

} // namespace
} // namespace qm
