/*
 * Makes random code plugs in the form a radio gives them. A random image is shaped so that it
 * decodes, is decoded into a DataSet, and then has its frequencies wrapped into the radio's
 * ranges. A table of losses replays what a write and read through the radio change, so a test can
 * apply them to the data it expects. differences() then lists the fields where two data sets
 * differ, and loadRadio preloads a simulated radio with an encoded data set.
 */
#include "support/radio_code_plug.h"

#include "platform/system_code_pages.h"
#include "platform/utf8.h"
#include "radio/image/block_marking.h"
#include "radio/image/radio_areas.h"
#include "radio/image/whole_image.h"
#include "support/code_plugs.h"
#include "support/scripted_ui.h"
#include "support/simulated_radio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <random>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace qm::test {

void fillRandomImage(RadioImage& image, std::mt19937_64& random, bool readable)
{
    auto all = image.all();
    // The bound i + 8 <= size keeps each memcpy inside the buffer. For a size of 20, bytes 0 to 15
    // are filled and the last 4 keep their earlier contents.
    for (std::size_t i = 0; i + 8 <= all.size(); i += 8) {
        std::uint64_t v = random();
        std::memcpy(all.data() + i, &v, 8);
    }
    // An image made without readable stays wholly random.
    if (!readable)
        return;
    // The fills below overwrite random bytes at fixed places with fixed values. radioCodePlug
    // decodes only images made with readable set.
    std::fill_n(image.bytes(area::RadioIdInUse.address, 32).begin(), 32, 0);
    std::fill_n(image.bytes(area::SmsPresence.address, 100).begin(), 100, 0xFF);
    std::fill_n(image.bytes(area::ContactInUse.address, 1250).begin(), 1250, 0xFF);
    for (int i = 0; i < PositionZoneCount; ++i)
        image.put(area::PositionZones.address(i) + 15, 0x7F);
    image.put(area::ExtensionSettings.address + 0x6E, 2);
    for (std::uint32_t k = 0; k < 16; ++k)
        image.put(area::FiveToneUserTones.address + 2 * k + 1, 0x7F);
    image.put(area::AlarmSettings.address + 0x07, 0x7F);
    image.put(area::AlarmSettings.address + 0x0F, 0x7F);
    std::fill_n(image.bytes(area::AlarmTarget.address + 0x23, 4).begin(), 4, 0x12);
}

namespace {

// Values that random bytes give but a radio never holds, brought into the
// radio's ranges.
struct RadioRange {
    // what names the range in words, and apply rewrites the decoded data in place.
    const char* what;
    void (*apply)(DataSet& data);
};

// A frequency of decimal digits in units, brought into low .. low + span.
double within(double mhz, double units, std::int64_t low, std::int64_t span)
{
    // Rounds mhz * units to a whole count, then wraps it into low .. low + span - 1 with a modulo
    // that stays non-negative for negative counts, and divides back. Example for FM: 150.0 MHz,
    // units 100, low 7600 and span 3200 give 15000 % 3200 = 2200, so 7600 + 2200 = 9800 and the
    // result is 98.00 MHz.
    return static_cast<double>(low + (std::llround(mhz * units) % span + span) % span) / units;
}

// Counts of 10 Hz from 10,000,000 to 99,999,999 give 100.00000 to 999.99999 MHz.
double bcdFrequency(double mhz) { return within(mhz, 100000, 10000000, 90000000); }

// radioCodePlug applies these in order after decoding, and each entry touches only its own fields.
constexpr RadioRange RadioRanges[] = {
    {"FM broadcast channels in 76..108 MHz",
     [](DataSet& d) {
         // Only FM channels in use are moved; the frequencies of free channels keep their random
         // values.
         for (FMData& fm : d.FM)
             if (fm.Valid > 0)
                 fm.RxFre = within(fm.RxFre, 100, 7600, 3200);
     }},
    {"eight-digit frequencies from 100 MHz on: APRS, roaming channels",
     [](DataSet& d) {
         d.Aprs.AprsTxFreq = bcdFrequency(d.Aprs.AprsTxFreq);
         for (double& f : d.Aprs.AnaAprsFreq)
             f = bcdFrequency(f);
         // Only roaming channels in use are moved, with both their receive and transmit
         // frequencies.
         for (Wander_CHData& c : d.RoamChannels)
             if (c.Valid > 0) {
                 c.RX_Freq = bcdFrequency(c.RX_Freq);
                 c.TX_Freq = bcdFrequency(c.TX_Freq);
             }
     }},
};

// A readable random image in the form a write leaves: numbers of decimal
// digits that fit their fields, the 0 every write puts after a text, member
// lists of random length ended as a write ends them.
std::unique_ptr<RadioImage> radioImage(std::uint64_t seed)
{
    auto image = std::make_unique<RadioImage>();
    // Two generators share the seed. The 64-bit one fills the bytes and the 32-bit one makes the
    // picks below, so adding or removing a pick leaves the byte fill as it was.
    std::mt19937_64 bytes(seed);
    fillRandomImage(*image, bytes, true);
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    // below(end) gives 0 to end - 1, and length(most) gives 0 to most with both ends included.
    auto below = [&](unsigned end) { return random() % end; };
    auto length = [&](int most) { return static_cast<int>(below(static_cast<unsigned>(most + 1))); };
    // Each nibble is taken mod 10, so 0xAF becomes 0x05 and 0x9C becomes 0x92.
    auto decimal = [](std::span<std::uint8_t> digits) {
        for (std::uint8_t& b : digits)
            b = static_cast<std::uint8_t>(b / 16 % 10 * 16 + b % 16 % 10);
    };

    // Channels: frequencies of decimal digits, tone words that fit their
    // fields. FM channels and the FM VFO: frequencies of decimal digits.
    for (int i = 0; i < ChannelCount; ++i) {
        // Each channel record's first 8 bytes become decimal digits. Clearing the top bit of bytes
        // 13, 15 and 17 caps each of them at 0x7F.
        auto channel = image->bytes(area::Channels.address(i), 18);
        decimal(channel.first(8));
        for (int k : {13, 15, 17})
            channel[k] &= 0x7F;
    }
    for (int i = 0; i < FmCount - 1; ++i)
        decimal(image->bytes(area::FmChannels.address(i), 3));
    decimal(image->bytes(area::FmVfoEntry, 3));
    // Radio IDs and address-book entries in use at random; a radio ID's
    // name ended by a 0; an address-book number of 1 to 14 digits.
    for (std::uint8_t& b : image->bytes(area::RadioIdInUse.address, area::RadioIdInUse.length))
        b = static_cast<std::uint8_t>(random());
    for (int i = 0; i < RadioIdCount; ++i) {
        decimal(image->bytes(area::RadioIds.address(i), 4));
        image->put(area::RadioIds.address(i) + 31, 0);
    }
    for (int i = 0; i < AddressBookCount; ++i) {
        // Presence is 0x00 or 0xFF at even odds. Each index byte is drawn on its own below
        // AddressBookCount, so the indexes can repeat.
        image->put(area::AddressBookPresence.address + i, below(2) ? 0x00 : 0xFF);
        image->put(area::AddressBookIndex.address + i, static_cast<std::uint8_t>(below(AddressBookCount)));
        decimal(image->bytes(area::AddressBook.address(i), 7));
        image->put(area::AddressBook.address(i) + 7, static_cast<std::uint8_t>(1 + below(14)));
    }
    // Zones (with A and B slots among or just after their members) and scan
    // lists of channels, receive group lists of contacts, roaming zones of
    // roaming channels.
    for (int i = 0; i < ZoneCount; ++i) {
        // A zone name ends with a 0 at byte 16. Each zone has 256 member words: the first n are
        // drawn below 4000, and every word from n on is 0xFFFF.
        image->put(area::ZoneNames.address(i) + 16, 0);
        // n runs from 0 to MaxMembers, so both an empty zone and a full zone can occur.
        const int n = length(ZoneData::MaxMembers);
        for (int k = 0; k < 256; ++k)
            image->putWord(area::ZoneMembers.address(i) + 2 * k, static_cast<std::uint16_t>(k < n ? below(4000) : 0xFFFF));
        image->putWord(area::ZoneAPositions.address + 2 * i, static_cast<std::uint16_t>(below(300)));
        image->putWord(area::ZoneBPositions.address + 2 * i, static_cast<std::uint16_t>(below(300)));
    }
    for (int i = 0; i < ScanListCount; ++i) {
        // In a scan list record the name ends at byte 31 and the members are two-byte words from
        // byte 32; the words after the n-th are 0xFFFF.
        const std::uint32_t list = area::ScanLists.address(i);
        image->put(list + 31, 0);
        const int n = length(ScanData::MaxMembers);
        for (int k = 0; k < ScanData::MaxMembers; ++k)
            image->putWord(list + 32 + 2 * k, static_cast<std::uint16_t>(k < n ? below(4000) : 0xFFFF));
    }
    // Group list members are four bytes each, drawn below ContactCount; those after the n-th are
    // 0xFFFFFFFF.
    for (int i = 0; i < GroupListCount; ++i) {
        const int n = length(GCallData::MaxMembers);
        for (int k = 0; k < GCallData::MaxMembers; ++k)
            image->putLong(area::GroupLists.address(i) + 4 * k, k < n ? below(ContactCount) : 0xFFFFFFFF);
    }
    // A roaming zone holds 64 one-byte members drawn below RoamChannelCount, and those after the
    // n-th are 0xFF.
    for (int z = 0; z < RoamZoneCount; ++z) {
        const int n = length(64);
        for (int k = 0; k < 64; ++k)
            image->put(area::RoamZones.address(z) + k, static_cast<std::uint8_t>(k < n ? below(RoamChannelCount) : 0xFF));
    }
    // The radio's own 5-tone decode tones one digit a byte, the APRS talk
    // groups of decimal digits, the one-touch texts ended by a 0.
    for (std::uint8_t& b : image->bytes(area::FiveToneSettings.address + 5, 7))
        b %= 10;
    // 32 bytes from offset 0x50 get decimal nibbles.
    decimal(image->bytes(area::AprsSettings.address + 0x50, 32));
    // The APRS path: one text over its two fields, nothing after its end.
    bool pathEnded = false;
    // Both parts are walked as one text. The first 0x00 or 0xFF in either part ends it, and every
    // byte from that one through the end of the second part becomes 0. A first part without such a
    // byte runs on into the second part.
    for (auto part : {image->bytes(area::AprsSettings.address + 0x24, 21), image->bytes(area::AprsSettings.address + 0x83, 35)})
        for (std::uint8_t& b : part) {
            pathEnded = pathEnded || b == 0x00 || b == 0xFF;
            if (pathEnded)
                b = 0;
        }
    // The last byte of each one-touch text slot becomes 0, one slot per element of S_Content.
    for (std::uint32_t t = 0; t < std::tuple_size_v<decltype(OneKeyData::S_Content)>; ++t)
        image->put(area::OneTouchTexts.address(static_cast<int>(t)) + area::OneTouchTexts.size - 1, 0);
    return image;
}

} // namespace

std::unique_ptr<DataSet> radioCodePlug(std::uint64_t seed)
{
    // The image is made readable before decoding.
    const auto image = radioImage(seed);
    auto data = makeDataSet();
    ScriptedUi ui;
    DecodeContext dc{*data, *image, 936, 1252, ui, {0, 1}, nullptr};
    dc.annexGps = 1;
    // A failed decode throws with the first message the scripted UI caught, or with nothing after
    // the colon when it caught none.
    if (!getAllFromCommData(dc))
        throw std::runtime_error("the random radio image does not decode: " +
                                 (ui.messages.empty() ? std::string() : toUtf8(ui.messages.front().text)));
    // The ranges are applied to the decoded values, not to the image bytes.
    for (const RadioRange& range : RadioRanges)
        range.apply(*data);
    return data;
}

std::unique_ptr<DataSet> fullRadioCodePlug(std::uint64_t seed)
{
    // Starts from fullCodePlug and takes only the members listed below from the radio data.
    // Channels, zones, lists and contacts stay those of the full code plug.
    auto full = fullCodePlug();
    const auto radio = radioCodePlug(seed);
    full->Globe = radio->Globe;
    full->CodePairs = radio->CodePairs;
    full->AutoRepFreqs = radio->AutoRepFreqs;
    full->Tone2Decode = radio->Tone2Decode;
    full->ToneTips = radio->ToneTips;
    full->GpsExampleText = radio->GpsExampleText;
    full->Aprs = radio->Aprs;
    full->RoamChannels = radio->RoamChannels;
    full->RoamZones = radio->RoamZones;
    full->OptionEx = radio->OptionEx;
    full->TxAlias = radio->TxAlias;
    full->AesKeys = radio->AesKeys;
    full->Arc4Keys = radio->Arc4Keys;
    full->PositionZones = radio->PositionZones;
    return full;
}

namespace {

// Any index below 0 or from ChannelCount on counts as not in use, so a bad zone index never
// reaches Channels.
bool channelInUse(const DataSet& d, int index) { return index >= 0 && index < ChannelCount && d.Channels[index].Valid == 1; }

// The member slot a zone's channel is written as: the last slot holding it,
// 0 when no slot does.
std::int16_t memberSlot(const ZoneData& z, std::int16_t channel)
{
    // With members {5, 7, 5}, channel 5 gives slot 2. Channel 9 gives 0, the same answer as a
    // channel found only in slot 0.
    std::int16_t slot = 0;
    for (int k = 0; k < z.CHs; ++k)
        if (z.CH_Index[k] == channel)
            slot = static_cast<std::int16_t>(k);
    return slot;
}

// applyRadioLosses runs these in table order, and the zone entries depend on it. Zones without a
// usable channel are dropped first, then the current zones are chosen among those left, then A and
// B become members, and last the dropped zones take the slots of the zone in use before them.
constexpr RadioLoss Losses[] = {
    {"channel codec", "a 2-tone decode group read as none (above 16) is sent as group 1",
     [](DataSet& d) {
         for (ChannelData& c : d.Channels)
             if (c.Valid > 0 && c.R2ToneDecGroup == 0)
                 c.R2ToneDecGroup = 1;
     }},
    {"address book codec", "the entries in use move to the first places, in their order",
     [](DataSet& d) {
         // stable_partition keeps the order within both groups, so [free, A, free, B] becomes [A,
         // B, free, free].
         std::stable_partition(d.AddressBook.begin(), d.AddressBook.end(), [](const CBData& e) { return e.Valid > 0; });
     }},
    {"zone codec", "a zone's A or B channel not in use moves to its first member in use; a zone without one is "
                   "not written",
     [](DataSet& d) {
         for (ZoneData& z : d.Zones) {
             // A zone that is already out of use, or that has no members, is marked not in use and
             // skipped.
             if (z.Valid <= 0 || z.CHs <= 0) {
                 z.Valid = 0;
                 continue;
             }
             // A zone whose A and B channels are both in use is left as it is, even when they are
             // not among its members; a later entry handles that case.
             const bool a = channelInUse(d, z.CurWorkCH), b = channelInUse(d, z.CurWorkCH_Sub);
             if (a && b)
                 continue;
             // The search covers only the first CHs members. For example, with members {3, 8}
             // where 3 is free and 8 is in use, an unusable A becomes 8; a zone with no member in
             // use is dropped.
             const auto first = std::find_if(z.CH_Index.begin(), z.CH_Index.begin() + z.CHs,
                                             [&](std::int16_t c) { return channelInUse(d, c); });
             if (first == z.CH_Index.begin() + z.CHs) {
                 z.Valid = 0;
                 continue;
             }
             if (!a)
                 z.CurWorkCH = *first;
             if (!b)
                 z.CurWorkCH_Sub = *first;
         }
     }},
    {"zone codec", "a current zone not in use moves to the last zone in use",
     [](DataSet& d) {
         // The search runs from the end and finds the last zone with Valid == 1; when there is
         // none, both current zones stay as they are.
         const auto last = std::find_if(d.Zones.rbegin(), d.Zones.rend(), [](const ZoneData& z) { return z.Valid == 1; });
         if (last == d.Zones.rend())
             return;
         // The reverse iterator becomes an index as rend() - last - 1. With 10 zones and the last
         // one in use at index 7, last is rbegin() + 2, rend() - last is 8, and the index is 7.
         for (std::int16_t* zone : {&d.Globe.Option.Work_Zone1, &d.Globe.Option.Work_Zone2})
             if (*zone < 0 || *zone >= ZoneCount || d.Zones[*zone].Valid != 1)
                 *zone = static_cast<std::int16_t>(d.Zones.rend() - last - 1);
     }},
    {"zone codec", "a zone's A or B channel that is none of its members comes back as its first member",
     [](DataSet& d) {
         for (ZoneData& z : d.Zones)
             if (z.Valid > 0) {
                 // memberSlot gives 0 for a channel that is no member, so that channel becomes
                 // CH_Index[0], while a member maps back to itself. The earlier entries leave
                 // valid zones with at least one member.
                 z.CurWorkCH = z.CH_Index[memberSlot(z, z.CurWorkCH)];
                 z.CurWorkCH_Sub = z.CH_Index[memberSlot(z, z.CurWorkCH_Sub)];
             }
     }},
    {"zone codec", "a zone not in use is written as its hide flag and the A and B slots of the zone in use "
                   "before it: it comes back without name and members, those slots read as its channels",
     [](DataSet& d) {
         // a and b hold the slots of the last zone in use seen so far and start at 0 for free
         // zones before any in use. Example: a zone in use with A in slot 2, followed by a free
         // zone, gives the free zone CurWorkCH 2.
         std::int16_t a = 0, b = 0;
         for (ZoneData& z : d.Zones) {
             if (z.Valid > 0) {
                 a = memberSlot(z, z.CurWorkCH);
                 b = memberSlot(z, z.CurWorkCH_Sub);
                 continue;
             }
             const std::uint8_t hide = z.ZoneHide;
             z = ZoneData{};
             z.ZoneHide = hide;
             z.CurWorkCH = a;
             z.CurWorkCH_Sub = b;
         }
     }},
    {"scan list codec", "a scan list not in use is not written: it comes back empty",
     [](DataSet& d) {
         // Everything in a free scan list is reset, its name and members included.
         for (ScanData& l : d.ScanLists)
             if (l.Valid <= 0)
                 l = ScanData{};
     }},
    {"receive group list codec", "a group list without members is made free and not written: it comes back empty",
     [](DataSet& d) {
         // A count below 1 covers negative counts as well as 0.
         for (GCallData& g : d.GroupLists)
             if (g.G_Count < 1)
                 g = GCallData{};
     }},
    {"main settings area", "FM_En is sent as 0", [](DataSet& d) { d.Globe.Option.FM_En = 0; }},
    {"APRS settings codec", "FixPoinsion is 1 without GPS", [](DataSet& d) { d.Aprs.FixPoinsion = 1; }},
};

template <class V>
std::string shown(const V& v)
{
    // 17 significant digits tell apart doubles that differ in their last bit, and the unary +
    // prints a uint8_t as a number rather than a character.
    if constexpr (std::is_arithmetic_v<V>) {
        std::ostringstream out;
        out << std::setprecision(17) << +v;
        return out.str();
    } else if constexpr (IsFixedText<V>::value) {
        std::string text;
        for (char16_t c : v.raw())
            text += c >= 0x20 && c < 0x7F ? std::string(1, static_cast<char>(c)) : "\\u" + std::to_string(+c);
        return "\"" + text + "\"";
    } else {
        return "(values)";
    }
}

// Adds to found the fields and elements where a and b differ, each as its
// path below path (".Name[3].Code") and the two values, until found holds
// limit lines. Texts compare by their text, what pads them aside.
template <class V>
void collect(const V& a, const V& b, const std::string& path, std::vector<std::string>& found, std::size_t limit)
{
    // Equal values end the walk at once, and once found reaches limit every further call returns
    // straight away.
    if (found.size() >= limit || a == b)
        return;
    // Texts that differ only in what pads them are not reported.
    if constexpr (IsFixedText<V>::value) {
        if (a.text() == b.text())
            return;
    } else if constexpr (HasLayout<V>::value) {
        // The fold visits fields in the order of Layout<V>::fields, so under a small limit the
        // earliest differing fields are the ones reported.
        std::apply([&](const auto&... def) {
            (collect(a.*(def.member), b.*(def.member), path + "." + std::string(def.name), found, limit), ...);
        }, Layout<V>::fields);
        return;
    } else if constexpr (IsStdArray<V>::value) {
        for (std::size_t i = 0; i < a.size(); ++i)
            collect(a[i], b[i], path + "[" + std::to_string(i) + "]", found, limit);
        return;
    }
    // Reached by texts that differ and by types that are neither laid out nor arrays; such leaves
    // print through shown.
    found.push_back(path + ": " + shown(a) + " and " + shown(b));
}

} // namespace

// The span views the static table, so it stays valid for the whole program.
std::span<const RadioLoss> radioLosses() { return Losses; }

void applyRadioLosses(DataSet& data)
{
    for (const RadioLoss& loss : Losses)
        loss.apply(data);
}

std::vector<std::string> differences(const DataSet& a, const DataSet& b, std::size_t limit)
{
    // Every member of the data set.
    std::vector<std::string> found;
    // Members are compared in the order listed, so with a small limit the early members such as
    // Globe and Channels fill found first. An empty result means no listed member differs.
    auto part = [&](const char* name, const auto& x, const auto& y) { collect(x, y, name, found, limit); };
    part("Globe", a.Globe, b.Globe);
    part("Channels", a.Channels, b.Channels);
    part("RadioIDs", a.RadioIDs, b.RadioIDs);
    part("Zones", a.Zones, b.Zones);
    part("ScanLists", a.ScanLists, b.ScanLists);
    part("AddressBook", a.AddressBook, b.AddressBook);
    part("Contacts", a.Contacts, b.Contacts);
    part("RxContacts", a.RxContacts, b.RxContacts);
    part("Legacy44", a.Legacy44, b.Legacy44);
    part("Sms", a.Sms, b.Sms);
    part("FM", a.FM, b.FM);
    part("Legacy52", a.Legacy52, b.Legacy52);
    part("LegacyBlobs", a.LegacyBlobs, b.LegacyBlobs);
    part("LegacyBlobBytes", a.LegacyBlobBytes, b.LegacyBlobBytes);
    part("GroupLists", a.GroupLists, b.GroupLists);
    part("CodePairs", a.CodePairs, b.CodePairs);
    part("AutoRepFreqs", a.AutoRepFreqs, b.AutoRepFreqs);
    part("Tone2Decode", a.Tone2Decode, b.Tone2Decode);
    part("ToneTips", a.ToneTips, b.ToneTips);
    part("GpsExampleText", a.GpsExampleText, b.GpsExampleText);
    part("Aprs", a.Aprs, b.Aprs);
    part("RoamChannels", a.RoamChannels, b.RoamChannels);
    part("RoamZones", a.RoamZones, b.RoamZones);
    part("OptionEx", a.OptionEx, b.OptionEx);
    part("TxAlias", a.TxAlias, b.TxAlias);
    part("AesKeys", a.AesKeys, b.AesKeys);
    part("Arc4Keys", a.Arc4Keys, b.Arc4Keys);
    part("PositionZones", a.PositionZones, b.PositionZones);
    return found;
}

void loadRadio(SimulatedRadio& radio, const ProgramContext& like, const DataSet& data)
{
    RadioImage image;
    UnitMap units;
    ScriptedUi quiet;
    // The encode works on a copy, and the caller's data is left as it was.
    auto copy = std::make_unique<DataSet>(data);
    // A failed encode records a fatal failure and returns from this function only, before any unit
    // is preloaded. Messages of the encode go to a scripted UI that is not checked.
    ASSERT_TRUE(encodeForWrite(like, BlockMarkingState{}, *copy, image, marksInto(units), {0, 1},
                               nameCodePage(like.settings.system, like.settings.editionCode), quiet));
    // Only the units the encode marked are preloaded: unit u covers bytes u * UnitSize through (u
    // + 1) * UnitSize - 1. Units that are not marked keep whatever the simulated radio held.
    const auto entries = units.entries();
    for (std::uint32_t u = 0; u < entries.size(); ++u)
        if (entries[u])
            radio.preload(u * UnitSize, image.bytes(u * UnitSize, UnitSize));
}

} // namespace qm::test
