#pragma once
// The packed record form: fields in declared order with no gaps, numbers
// little-endian, floats IEEE 754, a fixed text of N characters in N bytes of
// a code page (padded with blanks, never splitting a double-byte character).
// Default.ini and the older data files store records this way.

#include "codeplug/record_layout.h"
#include "platform/code_page.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace qm {

namespace packed_detail {

template <class V>
void put(std::vector<std::uint8_t>& out, const V& v, int codePage)
{
    if constexpr (std::is_arithmetic_v<V>) {
        std::uint8_t bytes[sizeof(V)];
        std::memcpy(bytes, &v, sizeof(V));
        if constexpr (std::endian::native == std::endian::big)
            std::reverse(bytes, bytes + sizeof(V));
        out.insert(out.end(), bytes, bytes + sizeof(V));
    } else if constexpr (IsFixedText<V>::value) {
        std::string s = codepage::encodeCut(v.raw(), codePage, V::size);
        s.resize(V::size, ' ');
        out.insert(out.end(), s.begin(), s.end());
    } else if constexpr (IsStdArray<V>::value) {
        for (const auto& e : v)
            put(out, e, codePage);
    } else {
        forEachField(v, [&](std::string_view, const auto& m) { put(out, m, codePage); });
    }
}

template <class V>
void get(std::span<const std::uint8_t>& in, V& v, int codePage)
{
    if constexpr (std::is_arithmetic_v<V>) {
        std::uint8_t bytes[sizeof(V)];
        std::memcpy(bytes, in.data(), sizeof(V));
        if constexpr (std::endian::native == std::endian::big)
            std::reverse(bytes, bytes + sizeof(V));
        std::memcpy(&v, bytes, sizeof(V));
        in = in.subspan(sizeof(V));
    } else if constexpr (IsFixedText<V>::value) {
        std::string_view raw(reinterpret_cast<const char*>(in.data()), V::size);
        v.assign(codepage::decode(raw, codePage));
        in = in.subspan(V::size);
    } else if constexpr (IsStdArray<V>::value) {
        for (auto& e : v)
            get(in, e, codePage);
    } else {
        forEachField(v, [&](std::string_view, auto& m) { get(in, m, codePage); });
    }
}

} // namespace packed_detail

template <class T>
std::vector<std::uint8_t> packRecord(const T& record, int codePage)
{
    std::vector<std::uint8_t> out;
    out.reserve(packedSize<T>());
    packed_detail::put(out, record, codePage);
    return out;
}

// Reads a record from the start of bytes; false (record untouched) when
// fewer bytes than the packed size are there.
template <class T>
bool unpackRecord(std::span<const std::uint8_t> bytes, T& record, int codePage)
{
    if (bytes.size() < packedSize<T>())
        return false;
    T read = record;
    packed_detail::get(bytes, read, codePage);
    record = read;
    return true;
}

} // namespace qm
