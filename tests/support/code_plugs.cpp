#include "support/code_plugs.h"

#include "files/body_layout.h"
#include "platform/utf8.h"

#include <random>
#include <string>

namespace qm::test {
namespace {

std::u16string numbered(std::u16string_view stem, int n)
{
    std::u16string s(stem);
    for (char c : std::to_string(n))
        s.push_back(static_cast<char16_t>(c));
    return s;
}

void fillContact(ContactData& c, int i)
{
    c.ID = i + 1;
    c.Valid = 1;
    c.Call_Type = static_cast<std::int16_t>(i % 3);
    c.Code = 2000000 + i;
    c.Ring = static_cast<std::int16_t>(i % 2);
    c.Name.assign(numbered(u"Contact ", i));
    c.City.assign(u"Hong Kong");
    c.CallSign.assign(numbered(u"VR2", i % 1000));
    c.Prov.assign(u"HK");
    c.Country.assign(u"China");
    c.Remarks.assign(u"DMR user");
    c.MyFriend = static_cast<std::uint8_t>(i % 7 == 0);
}

} // namespace

std::unique_ptr<DataSet> fullCodePlug()
{
    auto data = makeDataSet();
    DataSet& d = *data;
    for (int i = 0; i < ChannelCount; ++i) {
        ChannelData& ch = d.Channels[i];
        ch.ID = static_cast<std::int16_t>(i + 1);
        ch.Valid = 1;
        ch.RX_Fre = 430.0 + i * 0.0125;
        ch.Offset_Fre = 5.0;
        ch.Type = static_cast<std::int16_t>(i % 2);
        ch.Call_ID = i % ContactCount;
        ch.ScanList = 255;
        ch.Name.assign(numbered(u"Channel ", i + 1));
    }
    for (int i = 0; i < RadioIdCount; ++i) {
        d.RadioIDs[i].Valid = 1;
        d.RadioIDs[i].Code = 4600000 + i;
        d.RadioIDs[i].Name.assign(numbered(u"My ID ", i));
    }
    for (int i = 0; i < ZoneCount; ++i) {
        ZoneData& z = d.Zones[i];
        z.Valid = 1;
        z.CHs = ZoneData::MaxMembers;
        for (int k = 0; k < ZoneData::MaxMembers; ++k)
            z.CH_Index[k] = static_cast<std::int16_t>((i * 16 + k) % ChannelRows);
        z.ZoneName.assign(numbered(u"Zone ", i + 1));
    }
    for (int i = 0; i < ScanListCount; ++i) {
        ScanData& s = d.ScanLists[i];
        s.Valid = 1;
        s.CHs = ScanData::MaxMembers;
        for (int k = 0; k < ScanData::MaxMembers; ++k)
            s.CH_Index[k] = static_cast<std::int16_t>((i * 16 + k) % ChannelRows);
        s.Name.assign(numbered(u"Scan ", i + 1));
    }
    for (int i = 0; i < AddressBookCount; ++i) {
        d.AddressBook[i].Valid = 1;
        d.AddressBook[i].Num = 8;
        d.AddressBook[i].CallID.assign(u"12345678");
        d.AddressBook[i].CBName.assign(numbered(u"Book ", i));
    }
    for (int i = 0; i < ContactCount; ++i)
        fillContact(d.Contacts[i], i);
    for (int i = 0; i < RxContactCount; ++i)
        fillContact(d.RxContacts[i], i);
    for (int i = 0; i < SmsCount; ++i) {
        d.preparedSms()[i].Valid = 1;
        d.preparedSms()[i].Context.assign(numbered(u"Prepared message number ", i));
    }
    for (int i = 0; i < GroupListCount; ++i) {
        GCallData& g = d.GroupLists[i];
        g.Valid = 1;
        g.G_Name.assign(numbered(u"Group ", i));
        g.G_Count = GCallData::MaxMembers;
        for (int k = 0; k < GCallData::MaxMembers; ++k)
            g.ContactID[k] = (i * 64 + k) % ContactCount;
    }
    for (int i = 0; i < FmCount; ++i) {
        d.FM[i].Valid = 1;
        d.FM[i].Scan = 1;
        d.FM[i].RxFre = 76 + i * 0.3;
    }
    for (int i = 0; i < RoamChannelCount; ++i) {
        d.RoamChannels[i].Valid = 1;
        d.RoamChannels[i].RX_Freq = 439.0;
        d.RoamChannels[i].TX_Freq = 431.4;
    }
    return data;
}

namespace {

using Rng = std::mt19937;

int below(Rng& rng, int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

// What needs more than a random value of each field's type.
template <class R>
void fixUp(R&)
{
}

void fixUp(OptionDataEx& o)
{
    for (int k = 0; k < 4; ++k)
        o.setAutoRepFreqB(k, 136.0 + k);
}

void fixUp(GCallData& g) { g.G_Count = static_cast<std::int16_t>(1 + g.G_Count % GCallData::MaxMembers); }

void fixUp(ContactData& c)
{
    c.Call_Type = static_cast<std::int16_t>(c.Call_Type % 3);
    c.Ring = static_cast<std::int16_t>(c.Ring % 2);
}

// Puts the fields a data file carries from `from` into `to`, in the form a
// reader gives them back.
template <class R>
void copyCarried(std::span<const body::Field<R>> fields, const R& from, R& to)
{
    FileBody out(std::vector<std::uint8_t>{}, 1252);
    for (const auto& f : fields)
        if (!f.when || f.when(from))
            f.put(out, from);
    FileBody in(out.takeBytes(), 1252);
    for (const auto& f : fields)
        if (!f.when || f.when(to))
            f.get(in, to);
}

template <class R>
R randomValues(Rng& rng)
{
    R r;
    fillRandom(r, rng);
    fixUp(r);
    return r;
}

class Randomizer {
public:
    Randomizer(DataSet& data, std::uint32_t seed, double inUseShare)
        : data_(data), rng_(seed), inUse_(inUseShare)
    {
    }

    template <class R>
    void operator()(const body::RecordBlock<R>& b)
    {
        copyCarried(b.fields, randomValues<R>(rng_), b.record(data_));
    }

    template <class R>
    void operator()(const body::ListBlock<R>& b)
    {
        std::span<R> records = b.records(data_);
        for (std::size_t i = 0; i < records.size(); ++i) {
            R& r = records[i];
            b.reset(r, static_cast<int>(i));
            if (!chosen())
                continue;
            copyCarried(b.fields, randomValues<R>(rng_), r);
            if (b.inUse)
                b.inUse(r) = 1;
        }
    }

    template <class R>
    void operator()(const body::FixedListBlock<R>& b)
    {
        for (R& r : b.records(data_)) {
            if (b.prepare)
                b.prepare(r);
            copyCarried(b.fields, randomValues<R>(rng_), r);
        }
    }

    template <class R>
    void operator()(const body::InUseRunBlock<R>& b)
    {
        for (R& r : b.records(data_))
            copyCarried(b.fields, randomValues<R>(rng_), r);
    }

    void operator()(const body::PackFlagBlock&) {}

    // In use: the record as the packed store gives it back, which a plain
    // list keeps as well. A received private call may be a friend.
    void operator()(const body::PackedContactsBlock& b)
    {
        std::span<ContactData> records = b.records(data_);
        std::vector<std::uint8_t> packed(PackedContactMaxRecord + 1);
        for (std::size_t i = 0; i < records.size(); ++i) {
            ContactData& c = records[i];
            b.reset(c, static_cast<int>(i));
            if (!chosen())
                continue;
            ContactData values = randomValues<ContactData>(rng_);
            values.ID = c.ID;
            std::fill(packed.begin(), packed.end(), 0);
            std::int32_t position = 0;
            setContactsCompression(packed, position, values);
            position = 0;
            c = getContactsCompression(packed, position);
            if (b.plain == nullptr && c.Call_Type == 0)
                c.MyFriend = static_cast<std::uint8_t>(below(rng_, 2));
        }
    }

    void operator()(const body::FriendMarksBlock&) {}

private:
    bool chosen() { return std::uniform_real_distribution<double>(0, 1)(rng_) < inUse_; }

    DataSet& data_;
    Rng rng_;
    double inUse_;
};

} // namespace


void randomizeCodePlug(DataSet& data, std::uint32_t seed, double inUseShare)
{
    Rng rng(seed);
    // Fields that no file carries get random values too: a reader keeps them.
    fillRandom(data.Globe, rng);
    fillRandom(data.Channels, rng);
    fillRandom(data.RadioIDs, rng);
    fillRandom(data.Zones, rng);
    fillRandom(data.ScanLists, rng);
    fillRandom(data.AddressBook, rng);
    fillRandom(data.Sms, rng);
    fillRandom(data.FM, rng);
    fillRandom(data.GroupLists, rng);
    fillRandom(data.Tone2Decode, rng);
    fillRandom(data.Aprs, rng);
    fillRandom(data.RoamChannels, rng);
    fillRandom(data.RoamZones, rng);
    fillRandom(data.OptionEx, rng);
    fixUp(data.OptionEx);
    fillRandom(data.TxAlias, rng);
    fillRandom(data.AesKeys, rng);
    fillRandom(data.Arc4Keys, rng);
    fillRandom(data.PositionZones, rng);

    Randomizer fill(data, seed + 1, inUseShare);
    std::apply([&](const auto&... block) { (fill(block), ...); }, body::fileBodyLayout);
}

bool equalDataSets(const DataSet& a, const DataSet& b) { return a == b; }

} // namespace qm::test
