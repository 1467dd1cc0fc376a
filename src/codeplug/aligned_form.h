#pragma once
// The aligned record form, in which the record files of older programs
// hold their records: fields in declared order, each number little-endian
// in its width and placed at a multiple of that width (at most 4) from the
// start of the record, a fixed text of N characters in N bytes of a code
// page and byte arrays as they are, without alignment. A record inside a
// record is placed at the largest alignment of its fields and takes a
// multiple of it; a whole record is padded to a multiple of 4. The padding
// bytes carry nothing.

#include "codeplug/record_layout.h"
#include "platform/code_page.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>
#include <string>
#include <vector>

namespace qm {

namespace aligned_detail {

constexpr std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

template <class V>
constexpr std::size_t alignment()
{
    if constexpr (std::is_arithmetic_v<V>) {
        return std::min<std::size_t>(sizeof(V), 4);
    } else if constexpr (IsFixedText<V>::value) {
        return 1;
    } else if constexpr (IsStdArray<V>::value) {
        return alignment<typename V::value_type>();
    } else {
        return std::apply(
            [](const auto&... def) {
                return std::max({std::size_t{1},
                                 alignment<std::remove_cvref_t<decltype(std::declval<V&>().*(def.member))>>()...});
            },
            Layout<V>::fields);
    }
}

// The size of a value inside a record.
template <class V>
constexpr std::size_t size()
{
    if constexpr (std::is_arithmetic_v<V>) {
        return sizeof(V);
    } else if constexpr (IsFixedText<V>::value) {
        return V::size;
    } else if constexpr (IsStdArray<V>::value) {
        return std::tuple_size_v<V> * size<typename V::value_type>();
    } else {
        std::size_t at = 0;
        std::apply(
            [&](const auto&... def) {
                ((at = roundUp(at, alignment<std::remove_cvref_t<decltype(std::declval<V&>().*(def.member))>>()) +
                       size<std::remove_cvref_t<decltype(std::declval<V&>().*(def.member))>>()),
                 ...);
            },
            Layout<V>::fields);
        return roundUp(at, alignment<V>());
    }
}

// Walks the values of a record with their offsets from its start.
template <class V, class F>
void walk(V& v, std::size_t at, F&& f)
{
    using T = std::remove_const_t<V>;
    if constexpr (std::is_arithmetic_v<T> || IsFixedText<T>::value) {
        f(v, at);
    } else if constexpr (IsStdArray<T>::value) {
        for (auto& e : v) {
            walk(e, at, f);
            at += size<typename T::value_type>();
        }
    } else {
        forEachField(v, [&](std::string_view, auto& m) {
            using M = std::remove_cvref_t<decltype(m)>;
            at = roundUp(at, alignment<M>());
            walk(m, at, f);
            at += size<M>();
        });
    }
}

} // namespace aligned_detail

// Bytes of a record of type T in the aligned form.
template <class T>
constexpr std::size_t alignedSize()
{
    return aligned_detail::roundUp(aligned_detail::size<T>(), 4);
}

// The offset of every field of T from the record's start, in declared order.
template <class T>
std::vector<std::size_t> alignedOffsets()
{
    std::vector<std::size_t> offsets;
    std::size_t at = 0;
    T record{};
    forEachField(record, [&](std::string_view, auto& m) {
        using M = std::remove_cvref_t<decltype(m)>;
        at = aligned_detail::roundUp(at, aligned_detail::alignment<M>());
        offsets.push_back(at);
        at += aligned_detail::size<M>();
    });
    return offsets;
}

// Reads a record from the start of bytes; false (record untouched) when
// fewer bytes than its aligned size are there.
template <class T>
bool unpackAligned(std::span<const std::uint8_t> bytes, T& record, int codePage)
{
    if (bytes.size() < alignedSize<T>())
        return false;
    T read = record;
    aligned_detail::walk(read, 0, [&](auto& v, std::size_t at) {
        using V = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_arithmetic_v<V>) {
            std::uint8_t raw[sizeof(V)];
            std::memcpy(raw, bytes.data() + at, sizeof(V));
            if constexpr (std::endian::native == std::endian::big)
                std::reverse(raw, raw + sizeof(V));
            std::memcpy(&v, raw, sizeof(V));
        } else {
            v.assign(codepage::decode(std::string_view(reinterpret_cast<const char*>(bytes.data() + at), V::size),
                                      codePage));
        }
    });
    record = read;
    return true;
}

// The record in the aligned form; padding and the bytes after a text are 0.
template <class T>
std::vector<std::uint8_t> packAligned(const T& record, int codePage)
{
    std::vector<std::uint8_t> out(alignedSize<T>(), 0);
    aligned_detail::walk(record, 0, [&](const auto& v, std::size_t at) {
        using V = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_arithmetic_v<V>) {
            std::uint8_t raw[sizeof(V)];
            std::memcpy(raw, &v, sizeof(V));
            if constexpr (std::endian::native == std::endian::big)
                std::reverse(raw, raw + sizeof(V));
            std::memcpy(out.data() + at, raw, sizeof(V));
        } else {
            std::string s = codepage::encodeCut(rtrimNullView(v.raw()), codePage, V::size);
            std::copy(s.begin(), s.end(), out.begin() + static_cast<std::ptrdiff_t>(at));
        }
    });
    return out;
}

} // namespace qm
