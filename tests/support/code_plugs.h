#pragma once
// Code plugs for tests and benchmarks of the data file.

#include "codeplug/data_set.h"

#include <cstdint>
#include <memory>
#include <random>

namespace qm::test {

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

// Gives every field of v a random value: small numbers, frequencies in
// tenths, printable ASCII texts of any length up to the field's.
template <class V>
void fillRandom(V& v, std::mt19937& rng)
{
    auto below = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    if constexpr (std::is_floating_point_v<V>) {
        v = static_cast<V>(below(1600) / 10.0);
    } else if constexpr (std::is_integral_v<V>) {
        v = static_cast<V>(below(121));
    } else if constexpr (IsFixedText<V>::value) {
        std::u16string text(static_cast<std::size_t>(below(V::size + 1)), u' ');
        for (auto& c : text)
            c = static_cast<char16_t>(u'!' + below(94));
        v.assign(text);
    } else if constexpr (IsStdArray<V>::value) {
        for (auto& e : v)
            fillRandom(e, rng);
    } else {
        forEachField(v, [&](std::string_view, auto& m) { fillRandom(m, rng); });
    }
}

// True when every member of the two sets holds the same values.
bool equalDataSets(const DataSet& a, const DataSet& b);

} // namespace qm::test
