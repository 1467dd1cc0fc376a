#pragma once
// Random values for the tests of a body layout, of the program's own data
// file or of a related model's: every field a layout carries gets a value
// its encoding carries, in the form a reader gives it back; records of a
// list are in use by chance, the others hold the list's empty record.

#include "codeplug/packed_contacts.h"
#include "codeplug/signalling.h"
#include "files/body_schema.h"

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace qm::test {

using Rng = std::mt19937;

inline int below(Rng& rng, int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }

// Values every encoding of the layouts carries: small numbers, frequencies
// in tenths, printable ASCII texts of any length up to the field's.
template <class V>
void randomFill(V& v, Rng& rng)
{
    if constexpr (std::is_floating_point_v<V>) {
        v = static_cast<V>(below(rng, 1600) / 10.0);
    } else if constexpr (std::is_integral_v<V>) {
        v = static_cast<V>(below(rng, 121));
    } else if constexpr (IsFixedText<V>::value) {
        std::u16string text(static_cast<std::size_t>(below(rng, V::size + 1)), u' ');
        for (auto& c : text)
            c = static_cast<char16_t>(u'!' + below(rng, 94));
        v.assign(text);
    } else if constexpr (IsStdArray<V>::value) {
        for (auto& e : v)
            randomFill(e, rng);
    } else {
        forEachField(v, [&](std::string_view, auto& m) { randomFill(m, rng); });
    }
}

// What needs more than a random value of each field's type.
template <class R>
void fixUp(R&)
{
}

inline void fixUp(OptionDataEx& o)
{
    for (int k = 0; k < 4; ++k)
        o.setAutoRepFreqB(k, 136.0 + k);
}

inline void fixUp(GCallData& g) { g.G_Count = static_cast<std::int16_t>(1 + g.G_Count % GCallData::MaxMembers); }

inline void fixUp(ContactData& c)
{
    c.Call_Type = static_cast<std::int16_t>(c.Call_Type % 3);
    c.Ring = static_cast<std::int16_t>(c.Ring % 2);
}

// A random text turned into `length` digits of the base, one for each of
// its characters ('0' past its end).
template <std::size_t N>
void toDigits(FixedText<N>& text, std::size_t length, int base)
{
    std::u16string digits = text.text();
    digits.resize(length, u'0');
    for (char16_t& c : digits)
        c = u"0123456789ABCDEF"[c % base];
    text.assign(digits);
}

// A code as the radio gives it back: as many digits as its count, at least
// one (a list keeps an entry of no digits as unused) and no more than the
// code holds.
template <class Count, std::size_t N>
void fitCode(Count& count, FixedText<N>& code, int most, int base)
{
    count = static_cast<Count>(1 + count % std::min<int>(most, static_cast<int>(N)));
    toDigits(code, static_cast<std::size_t>(count), base);
}

inline void fixUp(Tone5EncodeEntry& e) { fitCode(e.ToneCount, e.Tones, 40, 16); }

inline void fixUp(Tone5DecodeEntry& e) { fitCode(e.ToneCount, e.Tones, 13, 16); }

inline void fixUp(Tone5Data& t)
{
    fitCode(t.UncodeToneCount, t.UncodeTones, 7, 10);
    fixUp(t.InfoStart);
    fixUp(t.InfoEnd);
    for (Tone5EncodeEntry& e : t.Info)
        fixUp(e);
    for (Tone5DecodeEntry& e : t.InfoCode)
        fixUp(e);
}

inline void fixUp(DTMFCodeEntry& c) { fitCode(c.Length, c.Code, 16, 16); }

inline void fixUp(DTMFData& d)
{
    toDigits(d.ID, d.ID.text().size(), 10);
    for (DTMFCodeEntry* c : {&d.EncStart, &d.EncEnd, &d.Kill, &d.Stun})
        fixUp(*c);
    for (DTMFCodeEntry& c : d.EncInfo)
        fixUp(c);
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
    randomFill(r, rng);
    fixUp(r);
    return r;
}

// A contact as the packed store gives it back, in use, numbered for its slot.
inline ContactData randomPackedContact(Rng& rng, int slot)
{
    ContactData values = randomValues<ContactData>(rng);
    values.ID = slot + 1;
    std::vector<std::uint8_t> packed(PackedContactMaxRecord + 1);
    std::int32_t position = 0;
    setContactsCompression(packed, position, values);
    position = 0;
    return getContactsCompression(packed, position);
}

// Fills every block of a layout.
template <class Body>
class Randomizer {
public:
    Randomizer(Body& data, std::uint32_t seed, double inUseShare) : data_(data), rng_(seed), inUse_(inUseShare) {}

    // A block over the whole body carries only bytes nothing keeps.
    template <class R>
    void operator()(const body::RecordBlock<R, Body>& b)
    {
        if constexpr (!std::is_same_v<R, Body>)
            copyCarried(b.fields, randomValues<R>(rng_), b.record(data_));
    }

    template <class R>
    void operator()(const body::ListBlock<R, Body>& b)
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
    void operator()(const body::FixedListBlock<R, Body>& b)
    {
        for (R& r : b.records(data_)) {
            if (b.prepare)
                b.prepare(r);
            copyCarried(b.fields, randomValues<R>(rng_), r);
        }
    }

    template <class R>
    void operator()(const body::InUseRunBlock<R, Body>& b)
    {
        for (R& r : b.records(data_))
            copyCarried(b.fields, randomValues<R>(rng_), r);
    }

    void operator()(const body::PackFlagBlock&) {}

    // In use: the record as the packed store gives it back, which a plain
    // list keeps as well. A received private call may be a friend. A list
    // the body does not keep has nothing to fill.
    void operator()(const body::PackedStoreBlock<Body>& b)
    {
        std::span<ContactData> records = b.records ? b.records(data_) : std::span<ContactData>{};
        for (std::size_t i = 0; i < records.size(); ++i) {
            ContactData& c = records[i];
            b.reset(c, static_cast<int>(i));
            if (!chosen())
                continue;
            c = randomPackedContact(rng_, static_cast<int>(i));
            if (b.plain == nullptr && c.Call_Type == 0)
                c.MyFriend = static_cast<std::uint8_t>(below(rng_, 2));
        }
    }

    void operator()(const body::FriendListBlock<Body>&) {}

private:
    bool chosen() { return std::uniform_real_distribution<double>(0, 1)(rng_) < inUse_; }

    Body& data_;
    Rng rng_;
    double inUse_;
};

template <class Body, class Layout>
void randomizeBody(const Layout& layout, Body& data, std::uint32_t seed, double inUseShare)
{
    Randomizer<Body> fill(data, seed, inUseShare);
    std::apply([&](const auto&... block) { (fill(block), ...); }, layout);
}

} // namespace qm::test
