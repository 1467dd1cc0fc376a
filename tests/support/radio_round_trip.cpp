/*
 * Checks what a round trip through the radio changes in a code plug, and builds a full code plug
 * to send through one. Differences walks two data sets recursively: arrays by index, laid-out
 * records through their field table, and every other value as a leaf that records its path and
 * both shown values. It stops once max entries are found. Each row of Losses rewrites the expected
 * data in place, in table order, sometimes taking fields from the reader's data before the read.
 * fillRichCodePlug resets a program's working data and then fills every record kind.
 */
#include "support/radio_round_trip.h"

#include "support/code_plugs.h"

#include "codeplug/record_layout.h"
#include "platform/utf8.h"
#include "program/new_code_plug.h"

#include <algorithm>
#include <sstream>
#include <type_traits>

namespace qm::test {
namespace {

// ---- differences, field by field ----

class Differences {
public:
    Differences(std::size_t max, Texts texts) : max_(max), texts_(texts) {}

    // Equal values return before any descent, so equal arrays and records are never walked. In
    // Cleaned mode, fixed texts that differ only in padding count as equal.
    template <class V>
    void compare(const std::string& path, const V& a, const V& b)
    {
        if (full() || a == b)
            return;
        if constexpr (IsFixedText<V>::value) {
            if (texts_ == Texts::Cleaned && a.text() == b.text())
                return;
        }
        // The index is appended to the path, for example "Channels[12]". The loop also ends as
        // soon as the limit is reached.
        if constexpr (IsStdArray<V>::value) {
            for (std::size_t i = 0; i < a.size() && !full(); ++i)
                compare(path + "[" + std::to_string(i) + "]", a[i], b[i]);
        } else if constexpr (HasLayout<V>::value) {
            // Compares each member through its pointer-to-member in the layout's field order and
            // appends ".name", giving paths like "Channels[12].Name". Fields after the limit
            // return at once through the full() check.
            std::apply([&](const auto&... def) { (compare(path + "." + std::string(def.name), a.*(def.member), b.*(def.member)), ...); },
                       Layout<V>::fields);
        } else {
            // Leaf entry, for example "Channels[12].RX_Fre: 430.5 / 0".
            found_.push_back(path + ": " + shown(a) + " / " + shown(b));
        }
    }

    std::vector<std::string> take() { return std::move(found_); }

private:
    // With max 0, nothing is ever recorded.
    bool full() const { return found_.size() >= max_; }

    template <class V>
    static std::string shown(const V& v)
    {
        if constexpr (IsFixedText<V>::value) {
            // NULs and other control characters as \0, \x01, ...
            std::u16string text;
            // Walks raw() rather than text(), so the padding that made two texts differ is
            // visible.
            for (char16_t c : v.raw()) {
                if (c >= u' ') {
                    text.push_back(c);
                } else if (c == 0) {
                    text += u"\\0";
                } else {
                    static constexpr char16_t Hex[] = u"0123456789ABCDEF";
                    text += u"\\x";
                    // Control characters are below 0x20, so c >> 4 is 0 or 1 and two digits always
                    // suffice: 0x1B shows as \x1B.
                    text.push_back(Hex[c >> 4]);
                    text.push_back(Hex[c & 15]);
                }
            }
            return "\"" + toUtf8(text) + "\"";
        } else if constexpr (std::is_arithmetic_v<V>) {
            std::ostringstream out;
            out.precision(12);
            // Unary + promotes character-sized integers, so a uint8_t of 65 prints as 65, not 'A'.
            // Precision 12 keeps frequencies such as 430.5125 whole.
            out << +v;
            return out.str();
        } else {
            return "(differs)";
        }
    }

    std::size_t max_;
    Texts texts_;
    std::vector<std::string> found_;
};

// ---- the losses ----

template <class R, std::size_t N, class F>
void forInUse(std::array<R, N>& records, F&& f)
{
    // Calls f with the record and its index, only for records whose Valid flag is in use.
    for (std::size_t i = 0; i < N; ++i)
        if (inUse(records[i].Valid))
            f(records[i], static_cast<int>(i));
}

constexpr RoundTripLoss Losses[] = {
    // Never part of the radio's memory.
    {"the first three SMS lists", [](DataSet& e, const DataSet& r) {
         // Copies every SMS list but the last from the reader.
         for (int k = 0; k < SmsListCount - 1; ++k)
             e.Sms[k] = r.Sms[k];
     }},
    {"the older layouts' lists", [](DataSet& e, const DataSet& r) {
         e.Legacy44 = r.Legacy44;
         e.Legacy52 = r.Legacy52;
         e.LegacyBlobs = r.LegacyBlobs;
         e.LegacyBlobBytes = r.LegacyBlobBytes;
     }},

    // Channels.
    {"channels: the DMR mode is not kept; it follows from the simplex switch and the time slot setting",
     [](DataSet& e, const DataSet&) {
         forInUse(e.Channels, [](ChannelData& c, int) {
             // TDMA 1 maps to mode 2 and TDMA 2 to mode 3. Slot 0 is never read because TDMA 0
             // takes the simplex branch. Any other TDMA value leaves DmrMode as it is.
             static constexpr std::int16_t ByTdma[] = {-1, 2, 3};
             if (c.TDMA == 0)
                 c.DmrMode = c.simplex == 1 ? 0 : 1;
             else if (c.TDMA == 1 || c.TDMA == 2)
                 c.DmrMode = ByTdma[c.TDMA];
         });
     }},
    {"channels: the TX contact comes back resolved against the contacts read (none from 7F000000h up, still "
     "pending while its contact is not in use)",
     [](DataSet& e, const DataSet&) {
         forInUse(e.Channels, [&](ChannelData& c, int) {
             // Read as unsigned, negative IDs also have a top byte of 0x80 or more. So -1
             // (0xFFFFFFFF) is cleared here, just like 0x7F000000.
             if ((static_cast<std::uint32_t>(c.Call_ID) >> 24) >= 0x7F) {
                 c.Call_ID = 0;
                 c.PendingContactRef = -1;
                 return;
             }
             // The contact is resolved only if its index is in range and in use. Call_ID 5 with
             // contact 5 unused stays pending as 5.
             const bool found = c.Call_ID >= 0 && c.Call_ID < ContactCount && inUse(e.Contacts[c.Call_ID].Valid);
             c.PendingContactRef = found ? -1 : c.Call_ID;
         });
     }},
    {"channels: the second reference field, which the radio does not keep, comes back as none (-1)",
     [](DataSet& e, const DataSet&) {
         forInUse(e.Channels, [](ChannelData& c, int) { c.AuxRef = -1; });
     }},
    {"channels: a 2-tone decode group below 1 comes back as 1",
     [](DataSet& e, const DataSet&) {
         // A group of 0 or below becomes 1; larger groups are kept.
         forInUse(e.Channels, [](ChannelData& c, int) { c.R2ToneDecGroup = std::max<std::int16_t>(c.R2ToneDecGroup, 1); });
     }},
    {"channels: the names of VFO A and B are the reader's own",
     [](DataSet& e, const DataSet& r) {
         e.Channels[VfoA].Name = r.Channels[VfoA].Name;
         e.Channels[VfoB].Name = r.Channels[VfoB].Name;
     }},

    // Zones.
    {"zones: a current channel that is not one of the zone's members comes back as its first member",
     [](DataSet& e, const DataSet&) {
         forInUse(e.Zones, [](ZoneData& z, int) {
             // Expects every zone in use to have at least one member, since front() is taken when
             // the current channel is not found.
             const auto members = std::span(z.CH_Index).first(static_cast<std::size_t>(z.CHs));
             // Checks both the main and the sub current channel.
             for (std::int16_t* current : {&z.CurWorkCH, &z.CurWorkCH_Sub})
                 if (std::ranges::find(members, *current) == members.end())
                     *current = members.front();
         });
     }},

    // Contacts.
    {"digital contacts: the friend mark is not kept; the reader's own",
     [](DataSet& e, const DataSet& r) {
         // Only in-use contacts of the expected data take the reader's mark, from the same slot.
         forInUse(e.Contacts, [&](ContactData& c, int i) { c.MyFriend = r.Contacts[i].MyFriend; });
     }},

    // Code pairs and keys.
    {"code pairs: each code keeps its low 16 bits",
     [](DataSet& e, const DataSet&) {
         for (EMG_CodeData& pair : e.CodePairs) {
             // For example, 100005 becomes 34469 (100005 − 65536).
             pair.Code_N &= 0xFFFF;
             pair.Code_E &= 0xFFFF;
         }
     }},
    {"AES and ARC4 keys: the entered flag is not kept (0)",
     [](DataSet& e, const DataSet&) {
         // All keys are cleared, whether in use or not.
         for (AESKeyData& k : e.AesKeys)
             k.KeySet = 0;
         for (ARC4KeyData& k : e.Arc4Keys)
             k.KeySet = 0;
     }},
    {"AES keys: the text comes back as its first digits, as many as the key's length says (64 at most)",
     [](DataSet& e, const DataSet&) {
         // KeyOpt 32 keeps 32 characters; lengths above 64 keep 64.
         for (AESKeyData& k : e.AesKeys)
             k.KeyText.assign(k.KeyText.text().substr(0, std::min<std::size_t>(k.KeyOpt, 64)));
     }},
    {"ARC4 keys: the text comes back as ten digits, zeros after the digits given",
     [](DataSet& e, const DataSet&) {
         for (ARC4KeyData& k : e.Arc4Keys) {
             // For example, "123" becomes "1230000000"; texts longer than ten are cut to ten.
             std::u16string digits = k.KeyText.text();
             digits.resize(10, u'0');
             k.KeyText.assign(digits);
         }
     }},
    {"prepared SMS: the text slot comes back as the message's place in the list",
     [](DataSet& e, const DataSet&) {
         forInUse(e.preparedSms(), [](PreSMSData& m, int i) { m.SmsIndex = static_cast<std::int16_t>(i); });
     }},

    // FM.
    {"FM: the VFO's scan switch is not kept", [](DataSet& e, const DataSet&) { e.FM[FmVfo].Scan = 0; }},

    // Signalling and APRS.
    {"5-tone: a start or end code's tone length outside 30 to 100 comes back as 70",
     [](DataSet& e, const DataSet&) {
         // The start code and the end code are checked alike.
         for (Tone5EncodeEntry* code : {&e.Globe.Tone5.InfoStart, &e.Globe.Tone5.InfoEnd})
             if (code->ToneLong < 30 || code->ToneLong > 100)
                 code->ToneLong = 70;
     }},
    {"2-tone: the decode tones of the settings are not kept (0)",
     [](DataSet& e, const DataSet&) {
         e.Globe.Tone2.Decode_FirstTone = 0;
         e.Globe.Tone2.Decode_SecondTone = 0;
     }},
    {"APRS: without the GPS option (the tests' setting) the fixed-position switch is written as 1",
     [](DataSet& e, const DataSet&) { e.Aprs.FixPoinsion = 1; }},
};

} // namespace

std::span<const RoundTripLoss> roundTripLosses() { return Losses; }

std::unique_ptr<DataSet> expectedAfterRoundTrip(const DataSet& written, const DataSet& readerBefore)
{
    // Starts from a copy of the written data, then applies every row in table order.
    auto expected = std::make_unique<DataSet>(written);
    for (const RoundTripLoss& loss : Losses)
        loss.apply(*expected, readerBefore);
    return expected;
}

std::vector<std::string> dataSetDifferences(const DataSet& a, const DataSet& b, Texts texts, std::size_t max)
{
    // Members are compared in this order, so once the limit is reached, later members report
    // nothing.
    Differences d(max, texts);
// #member makes the path root, for example "Channels".
#define QM_COMPARE(member) d.compare(#member, a.member, b.member)
    QM_COMPARE(Globe);
    QM_COMPARE(Channels);
    QM_COMPARE(RadioIDs);
    QM_COMPARE(Zones);
    QM_COMPARE(ScanLists);
    QM_COMPARE(AddressBook);
    QM_COMPARE(Contacts);
    QM_COMPARE(RxContacts);
    QM_COMPARE(Legacy44);
    QM_COMPARE(Sms);
    QM_COMPARE(FM);
    QM_COMPARE(Legacy52);
    QM_COMPARE(GroupLists);
    QM_COMPARE(CodePairs);
    QM_COMPARE(AutoRepFreqs);
    QM_COMPARE(Tone2Decode);
    QM_COMPARE(ToneTips);
    QM_COMPARE(GpsExampleText);
    QM_COMPARE(Aprs);
    QM_COMPARE(RoamChannels);
    QM_COMPARE(RoamZones);
    QM_COMPARE(OptionEx);
    QM_COMPARE(TxAlias);
    QM_COMPARE(AesKeys);
    QM_COMPARE(Arc4Keys);
    QM_COMPARE(PositionZones);
#undef QM_COMPARE
    std::vector<std::string> found = d.take();
    // The blobs are compared as a whole and reported as one entry with no values, and only while
    // room is left.
    if (found.size() < max && !(a.LegacyBlobs == b.LegacyBlobs && a.LegacyBlobBytes == b.LegacyBlobBytes))
        found.push_back("LegacyBlobs: differ");
    return found;
}

void fillRichCodePlug(ProgramContext& ctx, int rxContacts)
{
    // Resets the working data to defaults, so every list not copied below keeps its default.
    initAllData(ctx);
    DataSet& d = *ctx.working;
    const auto full = fullCodePlug();
    d.Channels = full->Channels;
    d.RadioIDs = full->RadioIDs;
    d.Zones = full->Zones;
    d.ScanLists = full->ScanLists;
    d.AddressBook = full->AddressBook;
    d.Contacts = full->Contacts;
    // Only the first rxContacts received contacts are copied; the rest keep their defaults.
    // rxContacts must not exceed either array's size.
    std::copy_n(full->RxContacts.begin(), rxContacts, d.RxContacts.begin());
    d.preparedSms() = full->preparedSms();
    d.FM = full->FM;
    d.GroupLists = full->GroupLists;
    d.RoamChannels = full->RoamChannels;
    // Numbered by their places, as the program keeps them.
    const auto number = [](auto& records) {
        for (std::size_t i = 0; i < records.size(); ++i)
            records[i].ID = static_cast<std::int16_t>(i + 1);
    };
    number(d.RadioIDs);
    number(d.Zones);
    number(d.ScanLists);
    number(d.AddressBook);
    number(d.preparedSms());
    number(d.FM);
    number(d.GroupLists);
    number(d.Contacts);
    for (int i = 0; i < CodePairCount; ++i)
        d.CodePairs[i] = {100000 + i, 200000 + i};
    // The first eight keys are set. AES key i is 64 copies of hex digit i+1 ("11…1" to "88…8"),
    // and KeyOpt 64 keeps all of it. ARC4 key i is ten copies of digit i+8 ("8888888888" to
    // "FFFFFFFFFF").
    for (int i = 0; i < 8; ++i) {
        AESKeyData& aes = d.AesKeys[i];
        aes.KeySet = 1;
        aes.KeyNo = static_cast<std::uint8_t>(i + 1);
        aes.KeyText.assign(std::u16string(64, u"0123456789ABCDEF"[i + 1]));
        aes.KeyOpt = 64;
        ARC4KeyData& arc4 = d.Arc4Keys[i];
        arc4.KeySet = 1;
        arc4.KeyNo = static_cast<std::uint8_t>(i + 1);
        arc4.KeyText.assign(std::u16string(10, u"0123456789ABCDEF"[i + 8]));
    }
    for (int i = 0; i < 8; ++i) {
        // Eight roaming zones, "Roam A" to "Roam H", each with four roam channels. Zone i uses
        // channels 4i to 4i+3, so zone 2 uses 8 to 11.
        RomaZoneData& z = d.RoamZones[i];
        z.Valid = 1;
        z.Name.assign(u"Roam " + std::u16string(1, static_cast<char16_t>(u'A' + i)));
        z.RomaCH_Count = 4;
        for (int k = 0; k < z.RomaCH_Count; ++k)
            z.RomaCH_Index[k] = static_cast<std::int16_t>(i * 4 + k);
    }
}

} // namespace qm::test
