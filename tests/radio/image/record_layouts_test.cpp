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
#include "radio/image/alarm_codec.h"
#include "radio/image/channel_codec.h"
#include "radio/image/contact_codec.h"
#include "radio/image/dtmf_codec.h"
#include "radio/image/five_tone_codec.h"
#include "radio/image/fm_codec.h"
#include "radio/image/group_list_codec.h"
#include "radio/image/key_codec.h"
#include "radio/image/one_key_codec.h"
#include "radio/image/option_codec.h"
#include "radio/image/position_zone_codec.h"
#include "radio/image/radio_id_codec.h"
#include "radio/image/scan_list_codec.h"
#include "radio/image/sms_codec.h"
#include "radio/image/two_tone_codec.h"
#include "radio/image/whole_image.h"
#include "radio/image/zone_codec.h"
#include "platform/number_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qm::record_layouts_test {
namespace {

using test::CodecFixture;

// Values of up to 64 bits are little-endian numbers; a wider field (a text)
// is filled with the value's low byte.
struct Stored {
    // The value every field takes together for the whole-record comparison.
    std::uint64_t base;
    // The value one field takes alone while every other field keeps its base; for Pattern it is
    // the base's complement, so each bit of the field flips and a bit written elsewhere shows up
    // as a difference.
    std::uint64_t changed;
};
// 0x55 is 01010101 and 0xAA is 10101010, so base and changed differ in every bit of any field,
// whatever its width or first bit.
constexpr Stored Pattern{0x5555555555555555, 0xAAAAAAAAAAAAAAAA};
// 'U' is 0x55 and '*' is 0x2A; as text bytes they differ in bits 0..6 (0x55 ^ 0x2A = 0x7F), while
// bit 7 stays 0 in both.
constexpr Stored Text{'U', '*'};
// Each byte 0x12 reads as the digits "12" and 0x34 as "34", so a setter can turn the value into a
// decimal number through bcdDigits: four bytes of base give 12121212.
constexpr Stored Bcd{0x1212121212121212, 0x3434343434343434};
// 0x5555 ^ 0x2AAA = 0x7FFF flips bits 0..14; bit 15 stays 0, so a signed 16-bit member never turns
// negative.
constexpr Stored Word{0x5555, 0x2AAA};  // a 16-bit field with no sign bit

template <class R>
struct Place {
    // Name printed with a failing comparison, so the report says which field moved.
    const char* field;
    // Address of the byte that holds the field's first bit.
    std::uint32_t address;
    // Bit of that byte where the field starts, 0 being the least significant.
    int bit;
    // Width in bits; above 64 the field is a text, and place repeats the value's low byte in each
    // of its bytes.
    int bits;
    // Puts a stored value into a record in the record's own units, e.g. BCD bytes as megahertz or
    // a number one above the stored one.
    void (*set)(R&, std::uint64_t stored);
    // Pattern unless the field needs values it can hold, such as a range, a digit or a sign bit
    // kept clear.
    Stored values = Pattern;
};

// A span of the image the table covers completely: any byte of it that no
// field names must hold `fill`.
struct Span {
    // First byte of the span.
    std::uint32_t address;
    // Byte count; every byte from address to address + length - 1 enters the comparison.
    std::uint32_t length;
    // Expected value of a byte no field names: 0 for unwritten gaps and ends of texts, 0xFF for
    // free member slots, or a fixed count or bitmap byte.
    std::uint8_t fill = 0;
};

// Bytes by address.
using Bytes = std::map<std::uint32_t, std::uint8_t>;

// The value a field stores: its bits of the table's value.
template <class R>
std::uint64_t storedValue(const Place<R>& p, std::uint64_t value)
{
    // Masks the value to the field's width so the setter gets what the field can hold: a 2-bit
    // field takes 0x5555... & 3 = 1 as base and 2 as changed. At 64 bits or more the shift would
    // be undefined, so the value passes whole.
    return p.bits >= 64 ? value : value & ((std::uint64_t{1} << p.bits) - 1);
}

// Writes a field's value into the expected bytes bit by bit, little-endian: bit i lands in byte
// address + (bit + i) / 8 at bit (bit + i) % 8. Type, Power, WN and Dup, two bits each at bits 0,
// 2, 4, 6 of byte 8, all at base 1, give 01 01 01 01 = 0x55.
template <class R>
void place(Bytes& bytes, const Place<R>& p, std::uint64_t value)
{
    for (int i = 0; i < p.bits; ++i) {
        // For texts the bit index wraps every 8, so each byte gets the value's low byte: Text's
        // 'U' fills a 16-byte name with 0x55. A field of exactly 64 bits does not wrap, which is
        // why eight-character texts need Text8's full 64-bit value.
        const int bitOfValue = p.bits > 64 ? i % 8 : i;
        const bool on = (value >> bitOfValue) & 1;
        const int at = p.bit + i;
        // at throws if a field reaches a byte no span covers, so every field in a table must lie
        // inside its spans.
        std::uint8_t& b = bytes.at(p.address + static_cast<std::uint32_t>(at / 8));
        const auto mask = static_cast<std::uint8_t>(1u << (at % 8));
        b = static_cast<std::uint8_t>(on ? b | mask : b & ~mask);
    }
}

// Lists each covered byte whose encoded value differs, as address, value got and value expected;
// an empty string means the whole layout matched.
std::string differences(const Bytes& expected, const Bytes& encoded)
{
    std::string out;
    char line[64];
    for (const auto& [address, byte] : expected) {
        // encoded is read back over layout's own addresses, so every expected address is present
        // in it.
        const std::uint8_t got = encoded.at(address);
        if (got != byte) {
            // Seven hex digits fit every address in these tables, e.g. 0x2580120 prints as
            // 2580120.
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
    // Casts to the member's own type, so the member holds exactly the stored bits the field's
    // width left.
    r.*Member = static_cast<std::remove_reference_t<decltype(r.*Member)>>(v);
};
// Sets Length copies of the value's low byte. Where Length is more than the field's bytes in the
// table, the extra characters have no byte there, and the table expects their bytes to stay at the
// span's fill.
template <auto Member, int Length>
constexpr auto filled = [](auto& r, std::uint64_t v) {
    (r.*Member).assign(std::u16string(Length, static_cast<char16_t>(v & 0xFF)));
};
// Two hex digits for each of the low bytes, lowest byte first, which is the order they lie in the
// image: 0x12345678 over four bytes gives "78563412". When every nibble is 0..9, as in Bcd, the
// digits read as a decimal number.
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

// Compares the codec's encode of one record with the table's bit-by-bit layout, first with every
// field at its base and then with each field changed alone.
class RecordLayout : public CodecFixture {
protected:
    // record is the data set's slot the encoder reads; sample holds the values of fields the table
    // does not cover; spans are the bytes compared; encoder is the codec entry that writes the
    // record.
    template <class R>
    void check(R& record, const R& sample, std::span<const Place<R>> places, std::span<const Span> spans,
               const std::function<void(EncodeContext&)>& encoder)
    {
        // The expected image starts as every span's fill, so bytes no field names must come out at
        // that fill.
        Bytes layout;
        for (const Span& s : spans)
            for (std::uint32_t a = s.address; a < s.address + s.length; ++a)
                layout[a] = s.fill;

        // The base record and the expected bytes are built together, so the same table both sets
        // the record and says where its bits go. Setters run in table order, which the zone table
        // relies on: its positions read the members set before them.
        R base = sample;
        for (const auto& p : places) {
            p.set(base, storedValue(p, p.values.base));
            place(layout, p, p.values.base);
        }
        // Each run puts the record into the slot, starts from a cleared image and a fresh encode
        // context, runs the encoder, and reads back only the bytes the spans cover.
        auto encode = [&](const R& r) {
            record = r;
            image.clear();
            auto ctx = encodeContext();
            encoder(ctx);
            Bytes out;
            for (const auto& [address, byte] : layout)
                out[address] = image.at(address);
            return out;
        };
        // Changed comparisons are made against the base layout, so when the base already differs,
        // every field would report the same bytes; the test stops after the base report.
        const std::string baseDifferences = differences(layout, encode(base));
        EXPECT_EQ(baseDifferences, "") << "every field at its base value";
        if (!baseDifferences.empty())
            return;
        // Only this field's bits differ from the base layout, so a byte differing anywhere else
        // means the field is stored wider, elsewhere, or spills into its neighbours.
        for (const auto& p : places) {
            R changed = base;
            p.set(changed, storedValue(p, p.values.changed));
            Bytes expected = layout;
            place(expected, p, p.values.changed);
            EXPECT_EQ(differences(expected, encode(changed)), "") << p.field;
        }
        // No encoder reported an error, so every base and changed value is one the codec accepts.
        EXPECT_TRUE(ui.messages.empty());
    }
};

// ---- channels and VFOs: 64 bytes and two extension bytes 0x2000 on ----

// A frequency of eight BCD digits in 10 Hz units.
template <auto Member>
constexpr auto megahertz = [](auto& r, std::uint64_t v) { r.*Member = std::stod(bcdDigits(v, 4)) / 100000; };

// Table of a 64-byte channel record at a, plus two extension bytes 0x2000 past it. BCD frequencies
// become megahertz through bcdDigits: base bytes 12 12 12 12 give 121.21212 MHz and changed gives
// 343.43434 MHz.
std::vector<Place<ChannelData>> channelPlaces(std::uint32_t a)
{
    using C = ChannelData;
    // R2ToneDecGroup and GroupID setters add 1, so the byte holds the number less one: base 0x55 =
    // 85 stores a group of 86. Offset_Fre_Ex's changed 0xAA becomes -86 in the int8 member and is
    // stored back as 0xAA. Byte 51, after the 16-byte name at 35..50, and bytes 62 and 63 hold no
    // field and must stay 0.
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

// Slot 129 sits at 0x840040, 0x40000 past bank 0's start plus one 64-byte record, so it checks the
// step between banks; VFO A and B, slots 4000 and 4001, lie 64 bytes apart at 0xFC0800.
TEST_F(RecordLayout, ChannelsAndVfos)
{
    // Slot, record address: channel 1, channel 130 in the second bank, VFO A and B.
    const std::pair<int, std::uint32_t> slots[] = {{0, 0x800000}, {129, 0x840040}, {4000, 0xFC0800}, {4001, 0xFC0840}};
    for (auto [slot, a] : slots) {
        SCOPED_TRACE(slot);
        // Every channel is cleared, so the sample's slot is the only valid channel in each run.
        data->Channels.fill(ChannelData{});
        ChannelData sample{};
        // Record IDs are one above the slot, as in the other tests' samples.
        sample.ID = static_cast<std::int16_t>(slot + 1);
        sample.Valid = 1;
        const auto places = channelPlaces(a);
        // The whole record, bytes 62 and 63 unused, and the two extension bytes.
        const Span spans[] = {{a, 64}, {a + 0x2000, 2}};
        // The extension bytes 0x2000 on are checked with the same setter table as the record
        // itself.
        check<ChannelData>(data->Channels[static_cast<std::size_t>(slot)], sample, places, spans, setCommDataByChannel);
    }
}

// ---- radio IDs: 32 bytes from 0x2580000 ----

TEST_F(RecordLayout, RadioIds)
{
    using P = PersonData;
    // Record 9 is 32 × 9 = 0x120 past 0x2580000, the record the radio ID test writes at 0x2580120.
    constexpr std::uint32_t a = 0x2580000 + 32 * 9;
    // The code is four BCD bytes at 0..3, the CC one byte at 4, and the 26-character name bytes
    // 5..30; byte 31 must stay 0.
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
    // Zone 9's name entry, 32 bytes a zone: 0x2540000 + 288 = 0x2540120.
    constexpr std::uint32_t name = 0x2540000 + 32 * 9;
    // Zone 9's member list, 512 bytes a zone: 0x1000000 + 9 × 512 = 0x1001200.
    constexpr std::uint32_t members = 0x1000000 + 512 * 9;
    // One 16-bit word a zone for the A position and another table of words for the B position.
    constexpr std::uint32_t aPosition = 0x2500100 + 2 * 9;
    constexpr std::uint32_t bPosition = 0x2500300 + 2 * 9;
    // Each member setter also moves the matching A or B channel with it, so the positions stay on
    // slots 0 and 1 while the member's value changes. The member values 0x555 and 0x333 flip their
    // low 12 bits when changed and keep the top 4 at 0. A position {0, 1} points A at member 0,
    // then member 1. ZoneHide is zone 9's bit, bit 1 of byte 1 (9 = 8 + 1).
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
    // The name entry's 16 characters and a 0 byte; the two words of members; the rest of the
    // 512-byte list 0xFF; the two position words; and the hide byte.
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
    // Two members, with every other slot -1, so only the first two words are written and the other
    // 254 stay free.
    sample.CHs = 2;
    sample.CH_Index.fill(-1);
    check<ZoneData>(data->Zones[9], sample, places, spans, setCommDataByZone);
}

// ---- address book: 24 bytes from 0x2940000, the third entry in use ----

TEST_F(RecordLayout, AddressBook)
{
    using E = CBData;
    // The third 24-byte entry: 0x2940000 + 48 = 0x2940030.
    constexpr std::uint32_t a = 0x2940000 + 24 * 2;
    // The call ID is seven bytes of BCD: bcdDigits(v, 7) of base gives the 14 digits
    // 12121212121212. The 15-character name takes bytes 8..22, and byte 23 stays 0.
    const Place<E> places[] = {
        // Fourteen digits, two to a byte, the first in the high half.
        {"CallID", a + 0, 0, 56, [](E& e, std::uint64_t v) { e.CallID.assign(toU16(bcdDigits(v, 7))); }, Bcd},
        {"CBName", a + 8, 0, 15 * 8, filled<&E::CBName, 15>, Text},
    };
    // Byte 7 holds the digit count 14. The index byte at 0x2900002 gives the entry number 2, and
    // its presence byte at 0x2900102 is 0.
    const Span spans[] = {
        {a, 24},
        {a + 7, 1, 14},          // Num
        {0x2900000 + 2, 1, 2},   // index byte
        {0x2900100 + 2, 1, 0},   // presence byte
    };
    // Entries 0 and 1 are valid with one digit each, so entry 2 is the third in use and its index
    // byte holds 2.
    for (int i : {0, 1}) {
        data->AddressBook[i].Valid = 1;
        data->AddressBook[i].Num = 1;
        data->AddressBook[i].CallID.assign(u"1");
    }
    CBData sample{};
    sample.ID = 3;
    sample.Valid = 1;
    // Num matches the 14 digits the call ID setter always sets.
    sample.Num = 14;
    check<CBData>(data->AddressBook[2], sample, places, spans, setCommDataByCB);
}

// ---- prepared SMS: a 16-byte header from 0x1640000 and a text slot of
// the banks from 0x2140000; slot 9, the only message ----

TEST_F(RecordLayout, PreparedSms)
{
    using S = PreSMSData;
    // Message 9's 16-byte header: 0x1640000 + 144 = 0x1640090.
    constexpr std::uint32_t header = 0x1640000 + 16 * 9;
    constexpr std::uint32_t text = 0x2180100;  // bank 1, slot 1
    // SmsKind is byte 7 of the header and the number four BCD bytes at 12..15. The 200-character
    // text lies in the text slot, followed by a 0 byte.
    const Place<S> places[] = {
        {"SmsKind", header + 7, 0, 8, plain<&S::SmsKind>},
        {"SmsNumber", header + 12, 0, 32, [](S& s, std::uint64_t v) { s.SmsNumber = std::stoi(bcdDigits(v, 4)); }, Bcd},
        {"Context", text, 0, 200 * 8, filled<&S::Context, 200>, Text},
    };
    // Header byte 2 is 0xFF because no message follows, and byte 3 is the message's own slot 9.
    // Presence byte 0x1640809 reads 0, and byte 0x1640880 names 9 as the first message.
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

// FM channel 9 is 4 × 9 = 36 bytes past 0x2480000. The frequency is three BCD bytes, lowest first:
// 0x508700 reads "008750", i.e. 87.5 MHz, and 0x000801 reads "010800", i.e. 108 MHz. These values
// do not flip every bit, so only the bits that differ are checked, and byte 3 must stay 0.
TEST_F(RecordLayout, FmChannels)
{
    constexpr std::uint32_t a = 0x2480000 + 4 * 9;
    // The scan flag is channel 9's bit in the scan bitmap, bit 1 of byte 1; the in-use bitmap
    // shows the same bit, 0x02, in its span.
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

// Record 100 is the FM VFO, stored alone at 0x2480200 with no in-use bit.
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
    // The contact encode runs only after the list preparation, as every encode does;
    // encodeContacts keeps that order for the contact tests.
    prepareListData(ctx);
    setCommDataByContact(ctx);
}

// An eight-character text is a 64-bit number of 'U' and of '*' bytes.
constexpr Stored Text8{0x5555555555555555, 0x2A2A2A2A2A2A2A2A};

template <auto Member>
constexpr auto decimalOfBcd = [](auto& r, std::uint64_t v) { r.*Member = std::stoi(bcdDigits(v, 4)); };

// The first contact's 100 bytes at 0x2680000. The call sign uses Text8 because at exactly 64 bits
// place does not repeat the low byte, so the value itself must hold 'U' or '*' in every byte.
TEST_F(RecordLayout, Contacts)
{
    using C = ContactData;
    constexpr std::uint32_t a = 0x2680000;
    // The texts end with 0 bytes the table does not name: 17 and 18 after the name, 34 after the
    // city, 48 after the call sign, 65 and 82 after province and country, and 99 after the
    // remarks. Ring is the low 4 bits of byte 39, whose high half stays 0.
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
    // Index entry 0 holds record 0, and the next entry is 0xFF because no second contact is in
    // use. In the in-use byte a contact in use shows as a cleared bit, so contact 0 gives 0xFE.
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
    // sel is a fixture field, set to {1, 0} for this test only.
    sel = {1, 0};
    using C = ContactData;
    // Received contacts have no fixed offsets; each text is followed at once by its 0 byte, and
    // this record has every text at its full length.
    constexpr std::uint32_t a = 0x4500000;
    // Byte 5 holds Ring in bits 0..3 and MyFriend in bits 4..7. The name runs 6..21, the city
    // 23..37, the call sign 39..46, the province 48..63, the country 65..80 and the remarks
    // 82..97, each followed by a 0 byte.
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
    // The store header holds the count 1 in its first byte, then at 4..7 the bytes 63 00 50 04,
    // little-endian 0x04500063: a + 99, the first byte past the record.
    const Span spans[] = {
        {a, 99},                  // a 0 after each text
        {0x44C0000, 1, 1},        // one record
        {0x44C0001, 3},
        {0x44C0004, 1, 0x63},     // ending at 0x4500063
        {0x44C0005, 1, 0x00},
        {0x44C0006, 1, 0x50},
        {0x44C0007, 1, 0x04},
    };
    // The sample leaves ID at 0, unlike the other samples.
    ContactData sample{};
    sample.Valid = 1;
    check<ContactData>(data->RxContacts[0], sample, places, spans, encodeContacts);
}

// ---- scan lists: 132 bytes of a 512-byte slot, 16 slots a bank; list 9
// with two members ----

TEST_F(RecordLayout, ScanLists)
{
    using S = ScanData;
    // List 9's slot: 0x1080000 + 9 × 0x200 = 0x1081200; only its first 132 bytes are compared.
    constexpr std::uint32_t a = 0x1080000 + 0x200 * 9;
    // The two priority channels are 16-bit words stored one below the record's choice. The
    // one-byte times sit at 6, 8, 10 and 12, with 0 bytes between; the 16-character name is
    // 15..30, and the members are words from 32.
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
    // 96 bytes of 0xFF after the two members are the other 48 free member words; list 9's in-use
    // bit is bit 1 of byte 1.
    const Span spans[] = {
        {a, 36},                  // bytes 7, 9, 11, 13 and 31 are 0
        {a + 36, 96, 0xFF},       // free member words
        {0x24C1340 + 1, 1, 0x02}, // in use
    };
    ScanData sample{};
    sample.Valid = 1;
    // Two members, so only CH_Index 0 and 1 are written and the rest of the list is free.
    sample.CHs = 2;
    check<ScanData>(data->ScanLists[9], sample, places, spans, setCommDataByScan);
}

// ---- receive group lists: 273 bytes of a 512-byte slot; list 9 with two
// members ----

TEST_F(RecordLayout, ReceiveGroupLists)
{
    using G = GCallData;
    // List 9's 512-byte slot: 0x2980000 + 9 × 512 = 0x2981200.
    constexpr std::uint32_t a = 0x2980000 + 512 * 9;
    // Member IDs are signed 32-bit values, so both values keep bit 31 at 0 and 0x55555555 ^
    // 0x2AAAAAAA flips bits 0..30.
    constexpr Stored Member{0x55555555, 0x2AAAAAAA};  // no sign bit
    // Members are 32-bit words at 0 and 4, and the 16-character name lies at 256..271, with 272
    // its 0 byte. Slots 8..255 are 62 free words of 0xFF.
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
    // G_Count 2 limits the written members to the two in the table.
    sample.G_Count = 2;
    check<GCallData>(data->GroupLists[9], sample, places, spans, setCommDataByGCall);
}

// ---- code pairs: pair 9, each code a 16-bit word high byte first ----

// The code whose high-byte-first word shows these two bytes.
template <auto Member>
constexpr auto highFirst = [](auto& r, std::uint64_t v) {
    // Builds the code whose high byte is the first stored byte: the table value 0x3412 lies as
    // bytes 12 34, so the code is 0x1234; changed 0xCDAB gives 0xABCD.
    r.*Member = static_cast<std::int32_t>((v & 0xFF) << 8 | (v >> 8 & 0xFF));
};

TEST_F(RecordLayout, CodePairs)
{
    using E = EMG_CodeData;
    // Pair 9's first code, one 16-bit word a pair from 0x24C1700.
    constexpr std::uint32_t first = 0x24C1700 + 2 * 9;
    // The second code lies 16 bytes into pair 9's 40-byte entry from 0x24C1800; the whole entry is
    // compared, so its other 38 bytes must stay 0.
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
    // The key text takes two hex digits for each of the key's bytes, so the codec storing it as
    // hex pairs yields those bytes. For a 32-byte key every pair is the low byte, so Text gives
    // "55" 32 times; a 5-byte key takes bytes 0..4 of the value, so Pattern gives "5555555555".
    std::string digits;
    for (int i = 0; i < Bytes; ++i)
        digits += bcdDigits(Bytes > 8 ? v & 0xFF : v >> (8 * i), 1);
    (r.*Member).assign(toU16(digits));
};

TEST_F(RecordLayout, AesKeys)
{
    using K = AESKeyData;
    // Key 9's 64-byte slot: 0x24C4000 + 576 = 0x24C4240.
    constexpr std::uint32_t a = 0x24C4000 + 64 * 9;
    // KeyNo is byte 0 and the key bytes 1..32. Byte 33 stays 0, and KeyOpt, named KeyLen here, is
    // byte 34; key 9 is in use as bit 1 of byte 0x24C8001.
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
    // Key 9's 16-byte slot: 0x25C0C00 + 144 = 0x25C0C90. The five key bytes follow KeyNo at 1..5,
    // and bytes 6..15 must stay 0.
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
    // Zone 9's 32-byte record, 0x2504000 + 288. Each field but the range is one byte at 0..9;
    // bytes 10 and 11 stay 0, and the range is 32 bits at 12 with bit 31 kept clear by its values.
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
    // Offset 9's four bytes: 0x24C2000 + 36. The record is a double in megahertz: 0x555555 =
    // 5592405 units is 55.92405 MHz, and changed 0xAAAAAA is 111.8481 MHz. The values leave the
    // top byte at 0, so it is checked only as unchanged.
    constexpr std::uint32_t a = 0x24C2000 + 4 * 9;
    // A count of 10 Hz units.
    const Place<double> places[] = {
        {"offset", a, 0, 32, [](double& f, std::uint64_t v) { f = static_cast<double>(v) / 100000; }, {0x555555, 0xAAAAAA}},
    };
    const Span spans[] = {{a, 4}};
    check<double>(data->AutoRepFreqs[9], 0.0, places, spans, setCommDataByAutoRepFreqs);
}


// ---- 5-tone: the settings from 0x24C1020, encode entry 10, decode entry
// 3, the user tones ----

// A text of hexadecimal digits: count digits of the value's low byte's low
// half (one digit a byte), or of its two halves (two digits a byte).
template <auto Member, int Count>
constexpr auto digitPerByte = [](auto& r, std::uint64_t v) {
    (r.*Member).assign(std::u16string(Count, static_cast<char16_t>(toU16(bcdDigits(v & 0x0F, 1))[1])));
};
// Count / 2 pairs of hex digits of the low byte: Pattern's 0x55 gives "55" twenty times for a
// 40-digit text, and '*' would give "2A".
template <auto Member, int Count>
constexpr auto digitPairs = [](auto& r, std::uint64_t v) {
    std::u16string digits;
    for (int i = 0; i < Count / 2; ++i)
        digits += toU16(bcdDigits(v & 0xFF, 1));
    (r.*Member).assign(digits);
};
// Bytes that each hold one digit.
constexpr Stored Digits{0x0505050505050505, 0x0A0A0A0A0A0A0A0A};

TEST_F(RecordLayout, FiveToneSettings)
{
    using T = Tone5Data;
    // The 5-tone settings at 0x24C1020. Names in the table are as the record layout gives them and
    // may differ from the members their setters fill, e.g. Tone5Head fills Tone5Mode.
    constexpr std::uint32_t a = 0x24C1020;
    const Place<T> places[] = {
        {"Tone5Head", a + 0, 0, 8, plain<&T::Tone5Mode>},
        {"UncodeAck", a + 1, 0, 8, plain<&T::UncodeAck>},
        {"UncodeToneSet", a + 2, 0, 8, plain<&T::UncodeToneSet>},
        {"UncodeToneLong", a + 4, 0, 8, plain<&T::UncodeToneLong>},
        // Seven decimal digits, one a byte.
        {"UncodeTones", a + 5, 0, 56,
         [](T& t, std::uint64_t v) {
             // Each byte holds one digit's value: base 0x03030303030303 gives "3333333", and
             // changed 0x09080706050403 gives "3456789", lowest byte first.
             std::u16string digits;
             for (int i = 0; i < 7; ++i)
                 digits += static_cast<char16_t>(u'0' + ((v >> (8 * i)) & 0xFF));
             t.UncodeTones.assign(digits);
         },
         {0x03030303030303, 0x09080706050403}},
        {"EndTM", a + 12, 0, 8, plain<&T::EndTM>},
        {"LockOutTM", a + 13, 0, 8, plain<&T::LockOutTM>},
        {"UncodeResetTime", a + 14, 0, 8, plain<&T::UncodeResetTime>},
        {"FirstDelay", a + 15, 0, 8, plain<&T::FirstDelay>},
        {"Beep", a + 16, 0, 8, plain<&T::Beep>},
        {"ANI_InterChar", a + 17, 0, 8, plain<&T::ANI_InterChar>},
        {"StopTimeCode", a + 18, 0, 8, plain<&T::StopTimeCode>},
        {"StopTime", a + 19, 0, 8, plain<&T::StopTime>},
        {"DecodeTime", a + 20, 0, 8, plain<&T::DecodeTime>},
        {"FirstDelayAfterStop", a + 21, 0, 8, plain<&T::FirstDelayAfterStop>},
        {"EncodeDelay", a + 22, 0, 8, plain<&T::EncodeDelay>},
        {"Tone5OptBits", a + 23, 0, 8, plain<&T::DecodeDigitFlags>},
        {"Tone5Flag", a + 24, 0, 8, plain<&T::ShowAnyID>},
    };
    // Byte 3 holds UncodeToneCount 7, matching the seven digits; bytes 25..31 name no field and
    // stay 0.
    const Span spans[] = {{a, 32}, {a + 3, 1, 7}};  // UncodeToneCount 7
    // The count is set to 7 in the sample because no table field sets it, and the UncodeTones
    // setter always writes seven digits.
    Tone5Data sample{};
    sample.UncodeToneCount = 7;
    check<Tone5Data>(data->Globe.Tone5, sample, places, spans, setCommDataBy5Tone);
}

TEST_F(RecordLayout, FiveToneEncodeEntry)
{
    using E = Tone5EncodeEntry;
    // Encode entry 9, 32 bytes an entry: 0x24C0000 + 288 = 0x24C0120.
    constexpr std::uint32_t a = 0x24C0000 + 32 * 9;
    // ToneLong uses 50 and 100, inside its range, because Pattern's 0xAA = 170 is above it. The 40
    // digits fill bytes 4..23 two a byte. The display text sets eight characters, but only seven
    // bytes, 24..30, belong to it, so the eighth must not reach byte 31.
    const Place<E> places[] = {
        {"ToneSet", a + 1, 0, 8, plain<&E::ToneSet>},
        {"ToneLong", a + 3, 0, 8, plain<&E::ToneLong>, {50, 100}},  // 30..100
        {"Tones", a + 4, 0, 20 * 8, digitPairs<&E::Tones, 40>},
        {"ToneShow", a + 24, 0, 7 * 8, filled<&E::ToneShow, 8>, Text8},
    };
    // Byte 2 holds the tone count 40, and entry 9's in-use bit is bit 1 of 0x24C0C81.
    const Span spans[] = {
        {a, 32},                        // byte 0 (CodeType) and byte 31 are not written
        {a + 2, 1, 40},                 // ToneCount 40
        {0x24C0C80 + 1, 1, 0x02},       // in use
    };
    Tone5EncodeEntry sample{};
    sample.Valid = 1;
    sample.ToneCount = 40;
    check<Tone5EncodeEntry>(data->Globe.Tone5.Info[9], sample, places, spans, setCommDataBy5Tone);
}

TEST_F(RecordLayout, FiveToneDecodeEntry)
{
    using D = Tone5DecodeEntry;
    // Decode entry 2, 32 bytes an entry: 0x24C0D00 + 64 = 0x24C0D40.
    constexpr std::uint32_t a = 0x24C0D00 + 32 * 2;
    // The 13 digits take one byte each at 3..15. The Digits values make every byte 0x05 ('5') as
    // base and 0x0A ('A') as changed. The display text sets 16 characters, but only bytes 16..22
    // are its, so the rest must stay out.
    const Place<D> places[] = {
        {"CodeType", a + 0, 0, 8, plain<&D::CodeType>},
        {"UncodeAck", a + 1, 0, 8, plain<&D::UncodeAck>},
        {"Tones", a + 3, 0, 13 * 8, digitPerByte<&D::Tones, 13>, Digits},
        {"ToneShow", a + 16, 0, 7 * 8, filled<&D::ToneShow, 16>, Text8},
    };
    const Span spans[] = {{a, 32}, {a + 2, 1, 13}};  // ToneCount 13; bytes 23..31 are not written
    Tone5DecodeEntry sample{};
    sample.ToneCount = 13;
    check<Tone5DecodeEntry>(data->Globe.Tone5.InfoCode[2], sample, places, spans, setCommDataBy5Tone);
}

TEST_F(RecordLayout, FiveToneUserTones)
{
    using T = Tone5Data;
    // User tones are 16-bit words at 0x24C1000 + 2i; entries 0, 7 and 15 test the first, a middle
    // and the last word, and the other words must stay 0.
    const Place<T> places[] = {
        {"DefineTS(0)", 0x24C1000, 0, 16, [](T& t, std::uint64_t v) { t.DefineTS[0] = static_cast<std::int16_t>(v); }, Word},
        {"DefineTS(7)", 0x24C100E, 0, 16, [](T& t, std::uint64_t v) { t.DefineTS[7] = static_cast<std::int16_t>(v); }, Word},
        {"DefineTS(15)", 0x24C101E, 0, 16, [](T& t, std::uint64_t v) { t.DefineTS[15] = static_cast<std::int16_t>(v); }, Word},
    };
    const Span spans[] = {{0x24C1000, 32}};
    check<Tone5Data>(data->Globe.Tone5, Tone5Data{}, places, spans, setCommDataBy5Tone);
}

// ---- 2-tone: encode entry 5, decode entry 3, the settings ----

// A tone in tenths of a hertz.
template <auto Member>
constexpr auto tenths = [](auto& r, std::uint64_t v) { r.*Member = static_cast<double>(v) / 10; };

TEST_F(RecordLayout, TwoToneEncodeEntry)
{
    using E = Tone2EncodeEntry;
    // Entry 4, 16 bytes an entry: 0x24C1100 + 64. The tones are words in tenths of a hertz: 0x5555
    // = 21845 is 2184.5 Hz and 0x2AAA = 10922 is 1092.2 Hz. Bytes 4..7 stay 0.
    constexpr std::uint32_t a = 0x24C1100 + 16 * 4;
    const Place<E> places[] = {
        {"FirstTone", a + 0, 0, 16, tenths<&E::FirstTone>, Word},
        {"SecondTone", a + 2, 0, 16, tenths<&E::SecondTone>, Word},
        {"ToneShow", a + 8, 0, 8 * 8, filled<&E::ToneShow, 8>, Text8},
    };
    // The name takes bytes 8..15, and entry 4 is in use as bit 4 of 0x24C1280, i.e. 0x10.
    const Span spans[] = {{a, 16}, {0x24C1280, 1, 0x10}};
    Tone2EncodeEntry sample{};
    sample.Valid = 1;
    check<Tone2EncodeEntry>(data->Globe.Tone2.Inf[4], sample, places, spans, setCommDataBy2Tone);
}

TEST_F(RecordLayout, TwoToneDecodeEntry)
{
    using D = Tone2_DecodeData;
    // Decode entry 3, 32 bytes an entry: 0x24C2400 + 96. Its in-use bit is bit 3 of 0x24C2600,
    // i.e. 0x08.
    constexpr std::uint32_t a = 0x24C2400 + 32 * 3;
    const Place<D> places[] = {
        {"FirstTone", a + 0, 0, 16, tenths<&D::FirstTone>, Word},
        {"SecondTone", a + 2, 0, 16, tenths<&D::SecondTone>, Word},
        {"Decode_ACK", a + 4, 0, 8, plain<&D::Decode_ACK>},
        {"ToneShow", a + 5, 0, 16 * 8, filled<&D::ToneShow, 16>, Text},
    };
    const Span spans[] = {{a, 32}, {0x24C2600, 1, 0x08}};  // byte 21 is 0; 22..31 are not written
    Tone2_DecodeData sample{};
    sample.Valid = 1;
    check<Tone2_DecodeData>(data->Tone2Decode[3], sample, places, spans, setCommDataBy2Tone);
}

TEST_F(RecordLayout, TwoToneSettings)
{
    using T = Tone2Data;
    // The 2-tone settings take bytes 9..15 of the 16 from 0x24C1290, each field one byte.
    constexpr std::uint32_t a = 0x24C1290;
    const Place<T> places[] = {
        {"Tone1", a + 9, 0, 8, plain<&T::Tone1>},
        {"Tone2", a + 10, 0, 8, plain<&T::Tone2>},
        {"LongTone", a + 11, 0, 8, plain<&T::LongTone>},
        {"Interval", a + 12, 0, 8, plain<&T::Interval>},
        {"ResetTime", a + 13, 0, 8, plain<&T::ResetTime>},
        {"Beep", a + 14, 0, 8, plain<&T::Beep>},
        {"DecodeType", a + 15, 0, 8, plain<&T::DecodeType>},
    };
    const Span spans[] = {{a, 16}};  // bytes 0..8 are not written
    check<Tone2Data>(data->Globe.Tone2, Tone2Data{}, places, spans, setCommDataBy2Tone);
}

// ---- DTMF: the settings from 0x24C1080, a code ----

TEST_F(RecordLayout, DtmfSettings)
{
    using T = DTMFData;
    // Several DTMF settings take values in their ranges, given beside them, instead of the
    // Pattern.
    constexpr std::uint32_t a = 0x24C1080;
    const Place<T> places[] = {
        {"InterCode", a + 0, 0, 8, plain<&T::InterCode>, {0x0A, 0x0F}},     // 10..15
        {"GroupCode", a + 1, 0, 8, plain<&T::GroupCode>, {0x0B, 0x0E}},     // 10..15
        {"UncodeAck", a + 2, 0, 8, plain<&T::UncodeAck>, {1, 2}},           // 0..2
        {"TM", a + 3, 0, 8, plain<&T::TM>},
        {"EncodeDelay", a + 4, 0, 8, plain<&T::EncodeDelay>},               // 0..250
        {"DECTM", a + 5, 0, 8, plain<&T::DECTM>},
        // Three decimal digits, one a byte.
        {"ID", a + 6, 0, 24,
         [](T& d, std::uint64_t v) {
             // Each byte holds one digit's value: 0x030201 gives "123" and 0x090807 gives "789",
             // lowest byte first.
             std::u16string digits;
             for (int i = 0; i < 3; ++i)
                 digits += static_cast<char16_t>(u'0' + ((v >> (8 * i)) & 0xFF));
             d.ID.assign(digits);
         },
         {0x030201, 0x090807}},
        {"Beep", a + 9, 0, 8, plain<&T::Beep>},
        {"ENDTM", a + 10, 0, 8, plain<&T::ENDTM>},
        {"LOCKOUTTM", a + 11, 0, 8, plain<&T::LOCKOUTTM>},
        {"PTTID", a + 12, 0, 8, plain<&T::PTTID>},
        {"D_Code", a + 13, 0, 8, plain<&T::D_Code>},
    };
    // The record's 16 bytes from 0x24C1080; the fields fill 0..13.
    const Span spans[] = {{a, 16}};  // bytes 14, 15 are not written
    DTMFData sample{};
    for (DTMFCodeEntry* c : {&sample.EncStart, &sample.EncEnd, &sample.Kill, &sample.Stun})
        c->Length = 0;
    check<DTMFData>(data->Globe.DTMF, sample, places, spans, setCommDataByDTMF);
}

TEST_F(RecordLayout, DtmfCode)
{
    using C = DTMFCodeEntry;
    // Code 6, 16 bytes a code: 0x2500500 + 96. Sixteen digits take one byte each, and Length 16
    // covers them all.
    constexpr std::uint32_t a = 0x2500500 + 16 * 6;
    const Place<C> places[] = {{"Code", a, 0, 16 * 8, digitPerByte<&C::Code, 16>, Digits}};
    const Span spans[] = {{a, 16}};
    DTMFCodeEntry sample{};
    sample.Length = 16;
    check<DTMFCodeEntry>(data->Globe.DTMF.EncInfo[6], sample, places, spans, setCommDataByDTMF);
}

// ---- alarm: the settings from 0x24C1400 and the call target from
// 0x24C1440 ----

TEST_F(RecordLayout, Alarm)
{
    using A = AlarmData;
    // The alarm settings take bytes 0x00..0x15 of 32, and the 16-bit channels are at 0x06 and
    // 0x0E.
    constexpr std::uint32_t a = 0x24C1400;
    // The call target uses the same offsets as a contact record: type 0, name 1..16, city 19..33,
    // BCD code 35..38 and ring in the low half of byte 39.
    constexpr std::uint32_t t = 0x24C1440;
    // Name bytes 17 and 18 and city byte 34 name no field and stay 0, and only the low 4 bits of
    // byte 39 vary.
    const Place<A> places[] = {
        {"AnaKind", a + 0x00, 0, 8, plain<&A::AnaKind>},
        {"ToneType", a + 0x01, 0, 8, plain<&A::ToneType>},
        {"Tone_ID", a + 0x02, 0, 8, plain<&A::Tone_ID>},
        {"Time", a + 0x03, 0, 8, plain<&A::Time>},
        {"Tx_Time", a + 0x04, 0, 8, plain<&A::Tx_Time>},
        {"Rx_Time", a + 0x05, 0, 8, plain<&A::Rx_Time>},
        {"AnaChan", a + 0x06, 0, 16, plain<&A::AnaChan>, Word},
        {"Set", a + 0x08, 0, 8, plain<&A::Set>},
        {"Cycle", a + 0x09, 0, 8, plain<&A::Cycle>},
        {"DigiKind", a + 0x0A, 0, 8, plain<&A::DigiKind>},
        {"Digi_Time", a + 0x0B, 0, 8, plain<&A::Digi_Time>},
        {"Digi_Tx_Time", a + 0x0C, 0, 8, plain<&A::Digi_Tx_Time>},
        {"Digi_Rx_Time", a + 0x0D, 0, 8, plain<&A::Digi_Rx_Time>},
        {"DigiChan", a + 0x0E, 0, 16, plain<&A::DigiChan>, Word},
        {"Digi_Set", a + 0x10, 0, 8, plain<&A::Digi_Set>},
        {"Digi_Cycle", a + 0x11, 0, 8, plain<&A::Digi_Cycle>},
        {"AloneTime", a + 0x12, 0, 8, plain<&A::AloneTime>},
        {"AloneProTime", a + 0x13, 0, 8, plain<&A::AloneProTime>},
        {"AloneAck", a + 0x14, 0, 8, plain<&A::AloneAck>},
        {"DigiAlarmRevEn", a + 0x15, 0, 8, plain<&A::DigiAlarmRevEn>},
        {"CallType", t + 0x00, 0, 8, [](A& r, std::uint64_t v) { r.CallTarget.Call_Type = static_cast<std::int16_t>(v); }},
        {"Name", t + 0x01, 0, 16 * 8, [](A& r, std::uint64_t v) { r.CallTarget.Name.assign(std::u16string(16, static_cast<char16_t>(v & 0xFF))); }, Text},
        {"City", t + 0x13, 0, 15 * 8, [](A& r, std::uint64_t v) { r.CallTarget.City.assign(std::u16string(15, static_cast<char16_t>(v & 0xFF))); }, Text},
        {"CallCode", t + 0x23, 0, 32, [](A& r, std::uint64_t v) { r.CallTarget.Code = std::stoi(bcdDigits(v, 4)); }, Bcd},
        {"Ring", t + 0x27, 0, 4, [](A& r, std::uint64_t v) { r.CallTarget.Ring = static_cast<std::int16_t>(v); }},
    };
    const Span spans[] = {{a, 32}, {t, 40}};  // a name of 18 bytes, a city of 16
    check<AlarmData>(data->Globe.Alarm, AlarmData{}, places, spans, setCommDataByAlarm);
}

// ---- one-touch: quick call 2, text 5, key 7 ----

TEST_F(RecordLayout, QuickCall)
{
    using Q = QuickCallEntry;
    // Quick call 2, two bytes an entry: 0x25C0000 + 4. Call_ID is stored one below the entry
    // number: base 0x55 keeps 86 in the record.
    constexpr std::uint32_t a = 0x25C0000 + 2 * 2;
    const Place<Q> places[] = {
        {"Kind", a + 0, 0, 8, plain<&Q::Kind>},
        // Stored one below the entry number.
        {"Call_ID", a + 1, 0, 8, [](Q& q, std::uint64_t v) { q.Call_ID = static_cast<std::int16_t>(v + 1); }},
    };
    const Span spans[] = {{a, 2}};
    check<QuickCallEntry>(data->Globe.OneKey.Q_Call[2], QuickCallEntry{}, places, spans, setCommDataByOneKey);
}

TEST_F(RecordLayout, OneTouchText)
{
    using S = StateTextEntry;
    // Text 5, 32 bytes a text: 0x25C0100 + 160. The setter fills 32 characters, but the table
    // names only 31 bytes, so the 32nd must be left out and byte 31 stays 0; text 5 is in use as
    // bit 5 of 0x25C0B00, i.e. 0x20.
    constexpr std::uint32_t a = 0x25C0100 + 32 * 5;
    const Place<S> places[] = {{"Content", a, 0, 31 * 8, filled<&S::Content, 32>, Text}};
    const Span spans[] = {{a, 32}, {0x25C0B00, 1, 0x20}};  // the 32nd byte is 0; in use
    StateTextEntry sample{};
    sample.Valid = 1;
    check<StateTextEntry>(data->Globe.OneKey.S_Content[5], sample, places, spans, setCommDataByOneKey);
}

TEST_F(RecordLayout, OneTouchKey)
{
    using K = OneKeyEntry;
    // Key 7, 48 bytes a key: 0x25C0500 + 336. Four fields are stored one below the record's
    // values. CallList is 32 bits whose values 0x1234 and 0x0ABC leave its upper half 0.
    constexpr std::uint32_t a = 0x25C0500 + 48 * 7;
    const Place<K> places[] = {
        {"Kind", a + 0, 0, 8, plain<&K::Kind>},
        {"MenuType", a + 1, 0, 8, plain<&K::MenuType>},
        // Stored one below.
        {"CallAttr", a + 2, 0, 8, [](K& k, std::uint64_t v) { k.CallAttr = static_cast<std::int16_t>(v + 1); }},
        {"CallKind", a + 3, 0, 8, [](K& k, std::uint64_t v) { k.CallKind = static_cast<std::int16_t>(v + 1); }},
        {"CallList", a + 4, 0, 32, [](K& k, std::uint64_t v) { k.CallList = static_cast<std::int32_t>(v + 1); }, {0x1234, 0x0ABC}},
        {"Content_ID", a + 8, 0, 8, [](K& k, std::uint64_t v) { k.Content_ID = static_cast<std::int16_t>(v + 1); }},
    };
    const Span spans[] = {{a, 48}};  // bytes 9..47 are not written
    check<OneKeyEntry>(data->Globe.OneKey.OneKeys[7], OneKeyEntry{}, places, spans, setCommDataByOneKey);
}


// ---- options: the main settings area from 0x2500000 ----

// The parts of the data set the main settings area carries.
struct MainParts {
    // OptionData for most of the area.
    OptionData o;
    // OptionDataEx for the bytes the EX macros name.
    OptionDataEx ex;
    // Tone tips, 20 bytes each at 0x72, 0x86 and 0x9A.
    OptionToneTips tips;
    // DTMF speed, copied into Globe.DTMF.Speed before each encode.
    std::int16_t speed;
};

// The options codec writing the parts as the data set holds them.
template <class Parts>
auto optionsOf(DataSet& d, const Parts& parts, void (*into)(DataSet&, const Parts&))
{
    // Captures the data set and the parts by reference. check copies each base or changed record
    // into parts, and this copies parts into the data set just before the options encoder runs, so
    // each run encodes the record under test.
    return [&d, &parts, into](EncodeContext& ctx) {
        into(d, parts);
        setCommDataByOption(ctx);
    };
}

// A frequency in 10 Hz units, 32 bits little-endian: 146.52 and 438.5 MHz.
constexpr Stored Le32Frequencies{0x00DF9260, 0x029D1910};

// One byte at the offset, filling an OptionData member cast to its type.
#define QM_MAIN(offset, field) \
    {#field, a + (offset), 0, 8, [](MainParts& r, std::uint64_t v) { r.o.field = static_cast<decltype(r.o.field)>(v); }}
// A field of fewer bits at bit 0; with MsgRing and CallRing at 1 bit, the other seven bits of the
// byte must stay 0.
#define QM_MAIN_BITS(offset, field, bits) \
    {#field, a + (offset), 0, bits, [](MainParts& r, std::uint64_t v) { r.o.field = static_cast<decltype(r.o.field)>(v); }}
// Stored one below: a 1-based choice.
#define QM_MAIN_INDEX(offset, field) \
    {#field, a + (offset), 0, 8, [](MainParts& r, std::uint64_t v) { r.o.field = static_cast<std::uint8_t>(v + 1); }}
// One byte filling an OptionDataEx member.
#define QM_MAIN_EX(offset, field) \
    {#field, a + (offset), 0, 8, [](MainParts& r, std::uint64_t v) { r.ex.field = static_cast<std::uint8_t>(v); }}
// One byte set through an OptionDataEx accessor, reported under the name given.
#define QM_MAIN_EX_NAMED(offset, name, accessor) \
    {name, a + (offset), 0, 8, [](MainParts& r, std::uint64_t v) { r.ex.accessor() = static_cast<std::uint8_t>(v); }}
// A 32-bit little-endian count of 10 Hz units: 0x00DF9260 = 14652000 is 146.52 MHz, and 0x029D1910
// = 43850000 is 438.5 MHz.
#define QM_MAIN_FREQUENCY(offset, part, field)                                                                      \
    {#field, a + (offset), 0, 32,                                                                                  \
     [](MainParts& r, std::uint64_t v) { r.part.field = static_cast<decltype(r.part.field)>(static_cast<double>(v) / 100000); }, \
     Le32Frequencies}
// A tone tip's tone (Hz) and its duration in 10 ms units.
#define QM_TONE(offset, tune, i)                                                                              \
    {#tune "(" #i ").Freq", a + (offset) + 2 * (i), 0, 16,                                                   \
     [](MainParts& r, std::uint64_t v) { r.tips.tune[i].Freq = static_cast<std::int32_t>(v); }, Word},         \
    {#tune "(" #i ").Time", a + (offset) + 10 + 2 * (i), 0, 16,                                              \
     [](MainParts& r, std::uint64_t v) { r.tips.tune[i].Time = static_cast<std::int32_t>(v) * 10; }, Word}
// Five tones a tune: Freq words at offset + 2i and Time words at offset + 10 + 2i. The Time setter
// multiplies by 10, so a stored 0x5555 = 21845 is 218450 in the record.
#define QM_TUNE(offset, tune) \
    QM_TONE(offset, tune, 0), QM_TONE(offset, tune, 1), QM_TONE(offset, tune, 2), QM_TONE(offset, tune, 3), QM_TONE(offset, tune, 4)
// One bit of a flags member, set through setFlagBit.
#define QM_FLAG(offset, bit, flags, flag) \
    {#flag, a + (offset), bit, 1, [](MainParts& r, std::uint64_t v) { setFlagBit(r.o.flags, flag, static_cast<int>(v)); }}

// Every byte of the 240 from 0x2500000 is compared; the bytes the comment below lists must stay 0.
TEST_F(RecordLayout, MainSettingsArea)
{
    using P = MainParts;
    constexpr std::uint32_t a = 0x2500000;
    const Place<P> places[] = {
        QM_MAIN(0x00, Beep), QM_MAIN(0x01, DSP), QM_MAIN(0x02, KeyLock), QM_MAIN(0x03, AutoPowerOff),
        QM_MAIN(0x04, TOT), QM_MAIN(0x05, Language), QM_MAIN(0x06, StartDspSet), QM_MAIN(0x07, Password),
        QM_MAIN(0x08, Step), QM_MAIN(0x09, SQL1), QM_MAIN(0x0A, SQL2), QM_MAIN(0x0B, PowerSave),
        QM_MAIN(0x0C, VOX), QM_MAIN(0x0D, VOX_Delay), QM_MAIN(0x0E, ScanType), QM_MAIN(0x0F, MicLevel),
        QM_MAIN(0x10, PF1_S), QM_MAIN(0x11, PF2_S), QM_MAIN(0x12, PF3_S), QM_MAIN(0x13, P1_S), QM_MAIN(0x14, P2_S),
        QM_MAIN(0x15, RMV1), QM_MAIN(0x16, RMV2), QM_MAIN(0x17, STE_Type), QM_MAIN(0x18, STE_Freq),
        QM_MAIN(0x19, GroupTalkHold), QM_MAIN(0x1A, PersonTalkHold), QM_MAIN(0x1B, PreWave),
        QM_MAIN(0x1C, Preamble), QM_MAIN(0x1D, Work_FMCH), QM_MAIN(0x1E, FM_VFO), QM_MAIN(0x1F, Work_Zone1),
        QM_MAIN(0x20, Work_Zone2),
        // 0x21: FM_En, always sent as 0.
        QM_MAIN(0x22, Record_En),
        {"Speed", a + 0x23, 0, 8, [](P& r, std::uint64_t v) { r.speed = static_cast<std::int16_t>(v); }},
        QM_MAIN(0x24, FailAlarm), QM_MAIN(0x25, MonType), QM_MAIN(0x26, Lightness),
        QM_MAIN(0x27, AutoBKLightTime), QM_MAIN(0x28, Gps), QM_MAIN_BITS(0x29, MsgRing, 1), QM_MAIN(0x2A, FreqDis),
        QM_MAIN(0x2B, FmMon), QM_MAIN(0x2C, MainState), QM_MAIN(0x2D, SubMode), QM_MAIN(0x2E, TBST),
        QM_MAIN_BITS(0x2F, CallRing, 1), QM_MAIN(0x30, TmZone), QM_MAIN(0x31, TalkTips), QM_MAIN(0x32, OverVoice),
        QM_MAIN(0x33, VoxHeadset), QM_MAIN_EX(0x34, ComVersion), QM_MAIN(0x35, Voice_Note),
        QM_MAIN(0x36, SqOnVoice), QM_MAIN(0x37, IdleWait), QM_MAIN(0x38, MissCallFilter),
        QM_MAIN(0x39, Boot_Sound), QM_MAIN(0x3A, TalkOverPoint), QM_MAIN(0x3B, MaxVol),
        QM_MAIN(0x3C, DigiStunKillEn), QM_MAIN(0x3E, RemoteMoniEn), QM_MAIN(0x3F, GpsReplyEn),
        QM_MAIN(0x40, ContactOutSetEn), QM_MAIN(0x41, PF1_L), QM_MAIN(0x42, PF2_L), QM_MAIN(0x43, PF3_L),
        QM_MAIN(0x44, P1_L), QM_MAIN(0x45, P2_L), QM_MAIN(0x46, PfLongTime), QM_MAIN(0x47, VolNoteEn),
        QM_MAIN(0x48, AutoRepeater), QM_MAIN(0x49, DigiMoni), QM_MAIN(0x4A, DigiMoniCc),
        QM_MAIN(0x4B, DigiMoniId), QM_MAIN(0x4C, DigiMoniSlot), QM_MAIN(0x4D, LastCallDis),
        QM_MAIN(0x4F, ManDownWait), QM_MAIN(0x50, AnaHoldTime), QM_MAIN(0x51, DateDisKind),
        QM_MAIN(0x52, EarMaxVol), QM_MAIN(0x53, GpsTextUsed), QM_MAIN(0x57, EnSoundEffect),
        QM_MAIN_FREQUENCY(0x58, o, VfoScanFreq0), QM_MAIN_FREQUENCY(0x5C, o, VfoScanFreq1),
        QM_MAIN_FREQUENCY(0x60, o, VfoScanFreq2), QM_MAIN_FREQUENCY(0x64, o, VfoScanFreq3),
        QM_MAIN_INDEX(0x68, UhfAutoRep), QM_MAIN_INDEX(0x69, VhfAutoRep), QM_MAIN(0x6E, CurTalkPathHold),
        QM_MAIN_INDEX(0x6F, PriZoneA), QM_MAIN_INDEX(0x70, PriZoneB), QM_MAIN(0x71, MsgOacsuSet),
        QM_TUNE(0x72, S), QM_TUNE(0x86, E), QM_TUNE(0x9A, O),
        QM_MAIN(0xAE, RecordDelay), QM_MAIN(0xAF, CallModeDisKind), QM_MAIN(0xB1, BlueToothOn),
        QM_MAIN(0xB2, MicInBlueTooth), QM_MAIN(0xB3, SpkInBlueTooth), QM_MAIN(0xB4, WtRecordNote),
        QM_MAIN(0xB5, MeasurePeriod), QM_MAIN(0xB6, BhtMicGain), QM_MAIN(0xB7, BhtSpkGain),
        QM_MAIN(0xB8, ChanNumDisKind), QM_MAIN(0xB9, MenuDisWorkContact), QM_MAIN(0xBA, WanderPerod),
        {"KeyVoiceSet", a + 0xBB, 0, 4, [](P& r, std::uint64_t v) { setKeyVoiceSet(r.o.DisplayFlags, static_cast<int>(v)); }},
        QM_MAIN_EX_NAMED(0xBC, "Ext46", CallSignDisColour),
        QM_FLAG(0xBD, 0, LockFlags, DisUnitSet),
        QM_FLAG(0xBE, 0, LockFlags, Knob_Lock), QM_FLAG(0xBE, 1, LockFlags, Keyboard_Lock),
        QM_FLAG(0xBE, 3, LockFlags, SideKey_Lock), QM_FLAG(0xBE, 4, LockFlags, ForcedLock),
        QM_MAIN(0xBF, WanderEffectWait), QM_MAIN_EX_NAMED(0xC0, "Ext6C", StandbyCharColour),
        QM_MAIN_EX_NAMED(0xC1, "Ext6D", StandbyBackPic), QM_FLAG(0xC2, 0, DisplayFlags, TxLastCallDis),
        QM_MAIN_EX_NAMED(0xC3, "Ext73", SmsFormatKind),
        QM_MAIN_FREQUENCY(0xC4, ex, AutoRepFreq0), QM_MAIN_FREQUENCY(0xC8, ex, AutoRepFreq1),
        QM_MAIN_FREQUENCY(0xCC, ex, AutoRepFreq2), QM_MAIN_FREQUENCY(0xD0, ex, AutoRepFreq3),
        QM_MAIN_EX(0xD4, AutoRepeaterB), QM_MAIN_EX(0xD5, BookOwnId), QM_MAIN_EX(0xD6, AprsDistanceDis),
        {"StartChUse", a + 0xD7, 0, 1, [](P& r, std::uint64_t v) { r.ex.StartChUse = static_cast<std::uint8_t>(v); }},
        QM_MAIN_EX(0xD8, StartZone1), QM_MAIN_EX(0xD9, StartZone2),
        {"StartCurChan1", a + 0xDA, 0, 8, [](P& r, std::uint64_t v) { r.ex.StartCurChan1 = static_cast<std::uint8_t>(v + 1); }},
        {"StartCurChan2", a + 0xDB, 0, 8, [](P& r, std::uint64_t v) { r.ex.StartCurChan2 = static_cast<std::uint8_t>(v + 1); }},
        QM_MAIN_EX(0xDC, CurRoamZone), QM_MAIN_EX(0xDD, BsModeCheck), QM_MAIN_EX(0xDE, TimeBsCheck),
        QM_MAIN_EX(0xDF, BsCheckTimes), QM_MAIN_EX(0xE0, FixRomanStartOp), QM_MAIN_EX(0xE1, TxDimWait),
        QM_MAIN_EX(0xE2, DiviDisEn), QM_MAIN_EX(0xE3, LastHeardChanSet), QM_MAIN_EX(0xE4, ChanNameColour),
        QM_MAIN_EX(0xE5, OutRepNote), QM_MAIN_EX(0xE6, RxDimWait), QM_MAIN_EX(0xE7, TimeRoamOn),
        QM_MAIN_EX(0xE8, RoamEffectChanDis), QM_MAIN_EX(0xE9, FixTimeMute), QM_MAIN_EX(0xEA, OutNoteTimes),
        QM_MAIN_EX(0xEB, StartTestGps), QM_MAIN_EX(0xEC, StartResetEn),
        QM_MAIN_EX_NAMED(0xED, "Ext3B", BtHoldTime), QM_MAIN_EX_NAMED(0xEE, "Ext3C", BtRxDelay),
    };
    // Bytes 0x21 (FM_En), 0x3D, 0x4E, 0x54..0x56, 0x6A..0x6D, 0xB0 and 0xEF
    // hold no field.
    const Span spans[] = {{a, 240}};
    // The record check copies into, which optionsOf spreads over the data set.
    MainParts parts{};
    MainParts sample{};
    // FM_En is set in every run, yet byte 0x21 is expected at 0, which checks that the value is
    // not sent.
    sample.o.FM_En = 1;
    check<MainParts>(parts, sample, places, spans, optionsOf<MainParts>(*data, parts, [](DataSet& d, const MainParts& p) {
                         d.Globe.Option = p.o;
                         d.OptionEx = p.ex;
                         d.ToneTips = p.tips;
                         d.Globe.DTMF.Speed = p.speed;
                     }));
}

#undef QM_MAIN
#undef QM_MAIN_BITS
#undef QM_MAIN_INDEX
#undef QM_MAIN_EX
#undef QM_MAIN_EX_NAMED
#undef QM_MAIN_FREQUENCY
#undef QM_TONE
#undef QM_TUNE
#undef QM_FLAG

// ---- options: the extension settings area from 0x2501400 ----

struct ExtensionParts {
    // Talk alias settings, bytes 0x00..0x1F.
    TxAliasData alias;
    // OptionDataEx values of the extension area, set through accessors.
    OptionDataEx ex;
    // Tone tips 4 and 5 at 0x46 and 0x5A.
    OptionToneTips tips;
};

// One byte set through an OptionDataEx accessor, reported under the name given.
#define QM_EXT(offset, name, accessor) \
    {name, a + (offset), 0, 8, [](ExtensionParts& r, std::uint64_t v) { r.ex.accessor() = static_cast<std::uint8_t>(v); }}
// Auto-repeater frequency k of the B set: 0x00DD40A0 = 14500000 is 145.0 MHz, and 0x00DD4104 =
// 14500100 is 145.001 MHz, so only a few low bits differ.
#define QM_EXT_FREQUENCY(offset, name, k)                                                                      \
    {name, a + (offset), 0, 32,                                                                                 \
     [](ExtensionParts& r, std::uint64_t v) { r.ex.setAutoRepFreqB(k, static_cast<double>(v) / 100000); }, \
     {0x00DD40A0, 0x00DD4104}}  /* 145.0 and 145.001 MHz */
// As in the main area: Freq words at offset + 2i, and Time words in 10 ms units at offset + 10 +
// 2i.
#define QM_EXT_TONE(offset, tune, i)                                                                            \
    {#tune "(" #i ").Freq", a + (offset) + 2 * (i), 0, 16,                                                     \
     [](ExtensionParts& r, std::uint64_t v) { r.tips.tune[i].Freq = static_cast<std::int32_t>(v); }, Word},    \
    {#tune "(" #i ").Time", a + (offset) + 10 + 2 * (i), 0, 16,                                                \
     [](ExtensionParts& r, std::uint64_t v) { r.tips.tune[i].Time = static_cast<std::int32_t>(v) * 10; }, Word}
// Five tones, 20 bytes a tune.
#define QM_EXT_TUNE(offset, tune)                                                                               \
    QM_EXT_TONE(offset, tune, 0), QM_EXT_TONE(offset, tune, 1), QM_EXT_TONE(offset, tune, 2),                   \
        QM_EXT_TONE(offset, tune, 3), QM_EXT_TONE(offset, tune, 4)

// The 27-character alias name runs 0x02..0x1C, so byte 0x1D stays 0. Ext3F and Ext40 are stored
// one below, and Ext79 two above: base 0x55 = 85 leaves 83 in the record.
TEST_F(RecordLayout, ExtensionSettingsArea)
{
    using P = ExtensionParts;
    constexpr std::uint32_t a = 0x2501400;
    const Place<P> places[] = {
        {"SctTxTalkAliasEn", a + 0x00, 0, 8, [](P& r, std::uint64_t v) { r.alias.SctTxTalkAliasEn = static_cast<std::uint8_t>(v); }},
        {"SctTxTalkAliasKind", a + 0x01, 0, 8, [](P& r, std::uint64_t v) { r.alias.SctTxTalkAliasKind = static_cast<std::uint8_t>(v); }},
        {"ExTxTalkAliasName", a + 0x02, 0, 27 * 8,
         [](P& r, std::uint64_t v) { r.alias.ExTxTalkAliasName.assign(std::u16string(27, static_cast<char16_t>(v & 0xFF))); }, Text},
        {"SctRxTalkAliasDis", a + 0x1E, 0, 8, [](P& r, std::uint64_t v) { r.alias.SctRxTalkAliasDis = static_cast<std::uint8_t>(v); }},
        {"SctTalkAliasForm", a + 0x1F, 0, 8, [](P& r, std::uint64_t v) { r.alias.SctTalkAliasForm = static_cast<std::uint8_t>(v); }},
        QM_EXT(0x20, "Ext3D", WorkModeB),
        QM_EXT(0x21, "Ext3E", BtPttHold),
        // Stored one below: 1-based choices.
        {"Ext3F", a + 0x22, 0, 8, [](P& r, std::uint64_t v) { r.ex.VhfAutoRepB() = static_cast<std::uint8_t>(v + 1); }},
        {"Ext40", a + 0x23, 0, 8, [](P& r, std::uint64_t v) { r.ex.UhfAutoRepB() = static_cast<std::uint8_t>(v + 1); }},
        QM_EXT_FREQUENCY(0x24, "ExtFreq0", 0),
        QM_EXT_FREQUENCY(0x28, "ExtFreq1", 1),
        QM_EXT_FREQUENCY(0x2C, "ExtFreq2", 2),
        QM_EXT_FREQUENCY(0x30, "ExtFreq3", 3),
        QM_EXT(0x34, "Ext43", BtSleepTime),
        QM_EXT(0x35, "Ext44", GpsMode),
        QM_EXT(0x36, "Ext45", SteTime),
        QM_EXT(0x37, "Ext68", DialGroupHold),
        QM_EXT(0x38, "Ext69", DialPrivateHold),
        QM_EXT(0x39, "Ext6A", ChanNameColourB),
        QM_EXT(0x3A, "Ext6B", EncryptionType),
        QM_EXT(0x3B, "Ext6E", TotPredict),
        QM_EXT(0x3C, "Ext6F", TxPowAgc),
        QM_EXT(0x3D, "Ext70", ZoneNameColourA),
        QM_EXT(0x3E, "Ext71", ZoneNameColourB),
        QM_EXT(0x3F, "Ext72", AutoShutdownType),
        QM_EXT(0x40, "Ext74", ChanInfoDisSet),
        QM_EXT(0x41, "Ext75", AnaIdleTone),
        QM_EXT(0x42, "Ext76", DateDisFormat),
        QM_EXT(0x43, "Ext77", AnaMicGain),
        QM_EXT(0x44, "Ext78", GpsOptionB),
        QM_EXT_TUNE(0x46, ToneTip4),
        QM_EXT_TUNE(0x5A, ToneTip5),
        // Stored two above.
        {"Ext79", a + 0x6E, 0, 8, [](P& r, std::uint64_t v) { r.ex.PreWaveTime() = static_cast<std::uint8_t>(v - 2); }},
        QM_EXT(0x6F, "Ext7A", LowBandOption),
    };
    // Byte 0x1D is 0; 0x45 and 0x70..0x1FF hold no field.
    const Span spans[] = {{a, 0x70}};
    // The record check copies into; its base sample is the default ExtensionParts.
    ExtensionParts parts{};
    check<ExtensionParts>(parts, ExtensionParts{}, places, spans,
                          optionsOf<ExtensionParts>(*data, parts, [](DataSet& d, const ExtensionParts& p) {
                              // The alias, extension options and tone tips are all copied before
                              // each encode, since the area carries parts of each.
                              d.TxAlias = p.alias;
                              d.OptionEx = p.ex;
                              d.ToneTips = p.tips;
                          }));
}

#undef QM_EXT
#undef QM_EXT_FREQUENCY
#undef QM_EXT_TONE
#undef QM_EXT_TUNE

// ---- options: the power-on texts and password from 0x2500600, the GPS
// example text from 0x2501280 ----

TEST_F(RecordLayout, OptionTexts)
{
    using O = OptionData;
    // Both power-on texts are 14 characters in 16-byte slots. The password is eight characters,
    // exactly 64 bits, so it uses Text8.
    const Place<O> places[] = {
        {"Start_Char", 0x2500600, 0, 14 * 8, filled<&O::Start_Char, 14>, Text},
        {"Start_Char2", 0x2500610, 0, 14 * 8, filled<&O::Start_Char2, 14>, Text},
        {"Password_Char", 0x2500620, 0, 8 * 8, filled<&O::Password_Char, 8>, Text8},
    };
    // Bytes 14, 15 of each power-on text are 0; 0x2500628..0x250062F hold no
    // field.
    const Span spans[] = {{0x2500600, 48}, {0x2501280, 48}};
    // The GPS example text's 48 bytes are in this check's spans too, so with an empty example they
    // must come out 0 while the option fields change.
    check<OptionData>(data->Globe.Option, OptionData{}, places, spans, setCommDataByOption);

    // The example text alone: 32 characters at 0x2501280, with byte 32 its 0.
    const Place<FixedText<32>> gps[] = {
        {"GpsExampleText", 0x2501280, 0, 32 * 8,
         [](FixedText<32>& t, std::uint64_t v) { t.assign(std::u16string(32, static_cast<char16_t>(v & 0xFF))); }, Text},
    };
    const Span gpsSpans[] = {{0x2501280, 48}};  // byte 32 is 0; 33..47 hold no field
    check<FixedText<32>>(data->GpsExampleText, FixedText<32>{}, gps, gpsSpans, setCommDataByOption);
}

// ---- APRS: the settings from 0x2501000, call list entry 4, the beacon
// text ----

// Encodes with the program's GPS switch on, so the fixed position switch is
// the field's.
void setCommDataByOptionWithGps(EncodeContext& ctx)
{
    // Sets the context's GPS switch before the options encoder runs, for the APRS table below.
    ctx.annexGps = 1;
    setCommDataByOption(ctx);
}

// One byte at the offset, filling an APRSData member.
#define QM_APRS(offset, field) {#field, a + (offset), 0, 8, plain<&A::field>}
// Element i of an array member, size bytes each from the offset; all uses here are one byte.
#define QM_APRS_ELEMENT(offset, field, i, size) \
    {#field "(" #i ")", a + (offset) + (size) * (i), 0, 8 * (size), [](A& r, std::uint64_t v) { r.field[i] = static_cast<std::remove_reference_t<decltype(r.field[i])>>(v); }}
// Four BCD bytes of megahertz: base gives "12121212", i.e. 121.21212 MHz, and changed gives
// 343.43434 MHz.
#define QM_APRS_BCD_FREQUENCY(offset, name, field) \
    {name, a + (offset), 0, 32, [](A& r, std::uint64_t v) { r.field = std::stod(bcdDigits(v, 4)) / 100000; }, Bcd}
// One of eight 4-byte BCD numbers at 0x50..0x6F, converted to decimal by the setter.
#define QM_APRS_TG(i) \
    {"AprsTg(" #i ")", a + 0x50 + 4 * (i), 0, 32, [](A& r, std::uint64_t v) { r.DigiUpTg[i] = std::stoi(bcdDigits(v, 4)); }, Bcd}
// One of eight 16-bit words at 0x40..0x4F, stored one below the record's channel; its values keep
// the top 4 bits at 0.
#define QM_APRS_CHANNEL(i) \
    {"DigiUpChan(" #i ")", a + 0x40 + 2 * (i), 0, 16, [](A& r, std::uint64_t v) { r.DigiUpChan[i] = static_cast<std::int16_t>(v + 1); }, {0x0555, 0x0AAA}}
// One bit of byte 0xA8 for filters 0..7; filter 8 has the whole byte 0xA9.
#define QM_APRS_CHECK(i) \
    {"AprsCheck" #i, a + 0xA8, i, 1, [](A& r, std::uint64_t v) { r.AprsRxFilter[i] = static_cast<std::uint8_t>(v); }}

// Every byte from 0x2501000 to 0x25010FF is compared.
TEST_F(RecordLayout, AprsSettings)
{
    using A = APRSData;
    constexpr std::uint32_t a = 0x2501000;
    // The path's characters 2..36, from byte 0x83.
    auto pathSecond = [](A& r, std::uint64_t v) {
        for (std::size_t i = 1; i < r.GateAddEx.units.size(); ++i)
            r.GateAddEx.units[i] = static_cast<char16_t>(v & 0xFF);
    };
    const Place<A> places[] = {
        QM_APRS(0x00, AprsUpDate),
        QM_APRS_BCD_FREQUENCY(0x01, "AprsTxFreq", AprsTxFreq),
        QM_APRS(0x05, AprsTxDelay), QM_APRS(0x06, AprsTxCdt), QM_APRS(0x07, AprsCtc),
        {"AprsDcs", a + 0x08, 0, 16, plain<&A::AprsDcs>, Word},
        QM_APRS(0x0A, AprsTxSpace), QM_APRS(0x0B, AprsFixTime), QM_APRS(0x0C, AprsBeep),
        QM_APRS(0x0D, FixPoinsion),
        QM_APRS(0x0E, LatiDegree), QM_APRS(0x0F, LatiMinInt), QM_APRS(0x10, LatiMinMark), QM_APRS(0x11, LatiKind),
        QM_APRS(0x12, LongtiDegree), QM_APRS(0x13, LongtiMinInt), QM_APRS(0x14, LongtiMinMark), QM_APRS(0x15, LongtiKind),
        {"DestAdd", a + 0x16, 0, 6 * 8, filled<&A::DestAdd, 6>, Text8},
        QM_APRS(0x1C, DestId),
        {"SourceAdd", a + 0x1D, 0, 6 * 8, filled<&A::SourceAdd, 6>, Text8},
        QM_APRS(0x23, SourceId),
        {"GateAdd", a + 0x24, 0, 20 * 8, filled<&A::GateAdd, 20>, Text},
        {"GateAddEx(1)", a + 0x38, 0, 8, [](A& r, std::uint64_t v) { r.GateAddEx.units[0] = static_cast<char16_t>(v); }, Text},
        {"GpsTable", a + 0x39, 0, 8, filled<&A::GpsTable, 1>, Text},
        {"GpsIcon", a + 0x3A, 0, 8, filled<&A::GpsIcon, 1>, Text},
        QM_APRS(0x3B, AprsTxPower), QM_APRS(0x3C, AprsPrewave), QM_APRS(0x3D, AprsUpKind),
        QM_APRS(0x3E, DigiAprsUpDate),
        // Stored one below the report channel's number.
        {"DigiUpNum", a + 0x3F, 0, 8, [](A& r, std::uint64_t v) { r.DigiUpNum = static_cast<std::uint8_t>(v + 1); }},
        QM_APRS_CHANNEL(0), QM_APRS_CHANNEL(1), QM_APRS_CHANNEL(2), QM_APRS_CHANNEL(3),
        QM_APRS_CHANNEL(4), QM_APRS_CHANNEL(5), QM_APRS_CHANNEL(6), QM_APRS_CHANNEL(7),
        QM_APRS_TG(0), QM_APRS_TG(1), QM_APRS_TG(2), QM_APRS_TG(3), QM_APRS_TG(4), QM_APRS_TG(5), QM_APRS_TG(6), QM_APRS_TG(7),
        QM_APRS_ELEMENT(0x70, DigiUpCallType, 0, 1), QM_APRS_ELEMENT(0x70, DigiUpCallType, 1, 1),
        QM_APRS_ELEMENT(0x70, DigiUpCallType, 2, 1), QM_APRS_ELEMENT(0x70, DigiUpCallType, 3, 1),
        QM_APRS_ELEMENT(0x70, DigiUpCallType, 4, 1), QM_APRS_ELEMENT(0x70, DigiUpCallType, 5, 1),
        QM_APRS_ELEMENT(0x70, DigiUpCallType, 6, 1), QM_APRS_ELEMENT(0x70, DigiUpCallType, 7, 1),
        QM_APRS(0x78, AprsRoamSet),
        QM_APRS_ELEMENT(0x79, DigiAprsSlot, 0, 1), QM_APRS_ELEMENT(0x79, DigiAprsSlot, 1, 1),
        QM_APRS_ELEMENT(0x79, DigiAprsSlot, 2, 1), QM_APRS_ELEMENT(0x79, DigiAprsSlot, 3, 1),
        QM_APRS_ELEMENT(0x79, DigiAprsSlot, 4, 1), QM_APRS_ELEMENT(0x79, DigiAprsSlot, 5, 1),
        QM_APRS_ELEMENT(0x79, DigiAprsSlot, 6, 1), QM_APRS_ELEMENT(0x79, DigiAprsSlot, 7, 1),
        QM_APRS(0x81, AprsStepSel),
        {"AprsTimeSel", a + 0x82, 0, 8, plain<&A::AprsDisTime>},
        {"GateAddEx(2..36)", a + 0x83, 0, 35 * 8, pathSecond, Text},
        {"AprsHeight", a + 0xA6, 0, 16, plain<&A::AprsAltitude>, Word},
        QM_APRS_CHECK(0), QM_APRS_CHECK(1), QM_APRS_CHECK(2), QM_APRS_CHECK(3),
        QM_APRS_CHECK(4), QM_APRS_CHECK(5), QM_APRS_CHECK(6), QM_APRS_CHECK(7),
        {"AprsCheck8", a + 0xA9, 0, 8, [](A& r, std::uint64_t v) { r.AprsRxFilter[8] = static_cast<std::uint8_t>(v); }},
        {"AprsOptA", a + 0xAA, 0, 8, plain<&A::AnaAprsBandwidth>},
        {"AprsOptB", a + 0xAB, 0, 8, plain<&A::AprsAltUnit>},
        QM_APRS_BCD_FREQUENCY(0xAC, "AprsFreq(0)", AnaAprsFreq[0]), QM_APRS_BCD_FREQUENCY(0xB0, "AprsFreq(1)", AnaAprsFreq[1]),
        QM_APRS_BCD_FREQUENCY(0xB4, "AprsFreq(2)", AnaAprsFreq[2]), QM_APRS_BCD_FREQUENCY(0xB8, "AprsFreq(3)", AnaAprsFreq[3]),
        QM_APRS_BCD_FREQUENCY(0xBC, "AprsFreq(4)", AnaAprsFreq[4]), QM_APRS_BCD_FREQUENCY(0xC0, "AprsFreq(5)", AnaAprsFreq[5]),
        QM_APRS_BCD_FREQUENCY(0xC4, "AprsFreq(6)", AnaAprsFreq[6]), QM_APRS_BCD_FREQUENCY(0xC8, "AprsFreq(7)", AnaAprsFreq[7]),
    };
    // Bytes 0xCC..0xFF hold no field.
    const Span spans[] = {{a, 256}};
    check<APRSData>(data->Aprs, APRSData{}, places, spans, setCommDataByOptionWithGps);
}

#undef QM_APRS
#undef QM_APRS_ELEMENT
#undef QM_APRS_BCD_FREQUENCY
#undef QM_APRS_TG
#undef QM_APRS_CHANNEL
#undef QM_APRS_CHECK

TEST_F(RecordLayout, AprsCallListEntryAndBeacon)
{
    using C = AprsCallEntry;
    // Entry 4 of the call list, 8 bytes an entry: 0x2501800 + 32. The enable flag, a six-character
    // call sign and the SSID fill all eight bytes.
    constexpr std::uint32_t a = 0x2501800 + 8 * 4;
    const Place<C> places[] = {
        {"Enable", a + 0, 0, 8, plain<&C::Enable>},
        {"CallSign", a + 1, 0, 6 * 8, filled<&C::CallSign, 6>, Text8},
        {"SSID", a + 7, 0, 8, plain<&C::SSID>},
    };
    const Span spans[] = {{a, 8}};
    check<AprsCallEntry>(data->Aprs.AprsCallList[4], AprsCallEntry{}, places, spans, setCommDataByOption);

    // The 60-character beacon text at 0x2501200, then its 0 byte.
    const Place<FixedText<60>> beacon[] = {
        {"AprsTxText", 0x2501200, 0, 60 * 8,
         [](FixedText<60>& t, std::uint64_t v) { t.assign(std::u16string(60, static_cast<char16_t>(v & 0xFF))); }, Text},
    };
    const Span beaconSpans[] = {{0x2501200, 64}};  // byte 60 is 0; 61..63 hold no field
    check<FixedText<60>>(data->Aprs.AprsTxText, FixedText<60>{}, beacon, beaconSpans, setCommDataByOption);
}

// ---- roaming: channel 12 and zone 3 ----

TEST_F(RecordLayout, RoamingChannel)
{
    using W = Wander_CHData;
    // Roaming channel 12, 32 bytes a channel: 0x1040000 + 384. Both frequencies are four BCD bytes
    // of megahertz, like a channel's receive frequency.
    constexpr std::uint32_t a = 0x1040000 + 32 * 12;
    const Place<W> places[] = {
        {"RX_Freq", a + 0, 0, 32, megahertz<&W::RX_Freq>, Bcd},
        {"TX_Freq", a + 4, 0, 32, megahertz<&W::TX_Freq>, Bcd},
        {"CC", a + 8, 0, 8, plain<&W::CC>},
        {"Slot", a + 9, 0, 8, plain<&W::Slot>},
        {"WCName", a + 10, 0, 16 * 8, filled<&W::WCName, 16>, Text},
    };
    // Byte 26 is 0; 27..31 are not written.
    const Span spans[] = {{a, 32}, {0x1042000 + 1, 1, 0x10}};
    Wander_CHData sample{};
    sample.Valid = 1;
    check<Wander_CHData>(data->RoamChannels[12], sample, places, spans, setCommDataByOption);
}

TEST_F(RecordLayout, RoamingZone)
{
    using Z = RomaZoneData;
    // Roaming zone 3, 128 bytes a zone: 0x1043000 + 384. Members are one byte each from 0, and the
    // name is 64..79.
    constexpr std::uint32_t a = 0x1043000 + 128 * 3;
    const Place<Z> places[] = {
        {"RomaCH_Index(0)", a + 0, 0, 8, [](Z& z, std::uint64_t v) { z.RomaCH_Index[0] = static_cast<std::int16_t>(v); }},
        {"RomaCH_Index(1)", a + 1, 0, 8, [](Z& z, std::uint64_t v) { z.RomaCH_Index[1] = static_cast<std::int16_t>(v); }},
        {"Name", a + 64, 0, 16 * 8, filled<&Z::Name, 16>, Text},
    };
    // The 62 bytes after the two members are free and 0xFF. Zone 3 is in use as bit 3 of
    // 0x1042080, i.e. 0x08.
    const Span spans[] = {
        {a, 2},
        {a + 2, 62, 0xFF},          // no further members
        {a + 64, 64},               // byte 80 is 0; 81..127 are not written
        {0x1042080, 1, 0x08},       // in use
    };
    RomaZoneData sample{};
    sample.Valid = 1;
    // Two members, so only the first two member bytes are written.
    sample.RomaCH_Count = 2;
    check<RomaZoneData>(data->RoamZones[3], sample, places, spans, setCommDataByOption);
}

} // namespace
} // namespace qm::record_layouts_test
