#pragma once
// Code plugs for tests and benchmarks of the data file.

#include "codeplug/band_table.h"
#include "codeplug/data_set.h"
#include "codeplug/record_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>

namespace qm::test {

// Receive limits of UHF 400-480 MHz (slot 0) and VHF 136-174 MHz (slot 1).
BandLimits uhfVhfLimits();

// The stem followed by n in decimal: "Channel 12".
std::u16string numberedText(std::u16string_view stem, int n);

// Contact i: in use, numbered i + 1, named "Contact i", of call type
// i mod 3, every seventh a friend.
ContactData numberedContact(int i);

// Every list filled: all channels, zones, scan lists and group lists in use
// with full member lists, radio IDs, the address book, prepared SMS, FM
// channels, 10,000 contacts and 200,000 received contacts.
std::unique_ptr<DataSet> fullCodePlug();

// Gives every field of data a random value, then puts every field the data
// file carries into the form a reader gives it back in (texts cut to their
// field, numbers in their encoding's range, contacts as the packed store
// returns them). Records of a list are in use with the chance inUseShare;
// the others hold the list's empty record. The record numbers are the
// slots', as the program keeps them.
void randomizeCodePlug(DataSet& data, std::uint32_t seed, double inUseShare = 0.5);

// Random bytes over the whole of a record.
template <class R>
void scrambleBytes(R& r, std::mt19937& rng)
{
    static_assert(std::is_trivially_copyable_v<R>);
    auto* bytes = reinterpret_cast<unsigned char*>(&r);
    for (std::size_t i = 0; i < sizeof(R); ++i)
        bytes[i] = static_cast<unsigned char>(rng());
}

// Random bytes over the first `records` records of a list, each then in use
// and numbered for its slot.
template <class R, std::size_t N>
void scrambleRecords(std::array<R, N>& list, std::mt19937& rng, int records)
{
    for (std::size_t i = 0; i < std::min<std::size_t>(N, static_cast<std::size_t>(records)); ++i) {
        R& r = list[i];
        scrambleBytes(r, rng);
        if constexpr (requires { r.Valid; })
            r.Valid = 1;
        if constexpr (requires { r.ID; })
            r.ID = static_cast<decltype(r.ID)>(i + 1);
    }
}

// Every floating-point field that holds no finite number made a large one
// of its sign: random bytes as another model's file may hold them, which
// its Standard tree can carry.
template <class V>
void finiteNumbers(V& v)
{
    if constexpr (std::is_floating_point_v<V>) {
        if (!std::isfinite(v))
            v = static_cast<V>(std::signbit(v) ? -1.24e29 : 1.24e29);
    } else if constexpr (IsStdArray<V>::value) {
        for (auto& e : v)
            finiteNumbers(e);
    } else if constexpr (!std::is_arithmetic_v<V> && !IsFixedText<V>::value) {
        forEachField(v, [](std::string_view, auto& m) { finiteNumbers(m); });
    }
}

// Random bytes over the whole of the records a loader may take in as they
// lie (the older layouts and other models' files hold records whole): the
// global record, the settings outside it and the first `records` entries of
// every list that the data file or the radio carries, each of them in use
// and numbered for its slot. Counts, numbers and floating-point values are
// anything their bytes make, texts any UTF-16 units.
void scrambleCodePlug(DataSet& data, std::uint32_t seed, int records = 12);

// True when every member of the two sets holds the same values.
bool equalDataSets(const DataSet& a, const DataSet& b);

} // namespace qm::test
