#pragma once
// The declared field order of every record, written once as data.
//
// Each record type T has a specialisation Layout<T> whose `fields` tuple
// names its members in declared order. Code that needs to walk a record
// (the packed record form, comparisons, dumps) does so through forEachField,
// so a record's order is never written twice.

#include "codeplug/fixed_text.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace qm {

template <class T>
struct Layout;  // specialised per record type

template <class T, class M>
struct FieldDef {
    std::string_view name;
    M T::*member;
};

template <class T, class M>
constexpr FieldDef<T, M> fieldDef(std::string_view name, M T::*member)
{
    return {name, member};
}

#define QM_FIELD(Type, member) ::qm::fieldDef(#member, &Type::member)

template <class T, class = void>
struct HasLayout : std::false_type {};
template <class T>
struct HasLayout<T, std::void_t<decltype(Layout<T>::fields)>> : std::true_type {};

template <class T>
struct IsFixedText : std::false_type {};
template <std::size_t N>
struct IsFixedText<FixedText<N>> : std::true_type {};

template <class T>
struct IsStdArray : std::false_type {};
template <class U, std::size_t N>
struct IsStdArray<std::array<U, N>> : std::true_type {};

// Calls f(name, member) for every field of record in declared order; member
// is a reference with the record's constness.
template <class T, class F>
void forEachField(T& record, F&& f)
{
    using R = std::remove_const_t<T>;
    std::apply([&](const auto&... def) { (f(def.name, record.*(def.member)), ...); },
               Layout<R>::fields);
}

// Size in bytes of a value in the packed record form: fields one after the
// other in declared order, no padding, a fixed text of N characters in N bytes.
template <class V>
constexpr std::size_t packedSize()
{
    if constexpr (std::is_arithmetic_v<V>) {
        return sizeof(V);
    } else if constexpr (IsFixedText<V>::value) {
        return V::size;
    } else if constexpr (IsStdArray<V>::value) {
        return std::tuple_size_v<V> * packedSize<typename V::value_type>();
    } else {
        return std::apply([](const auto&... def) {
            return (std::size_t{0} + ... +
                    packedSize<std::remove_cvref_t<decltype(std::declval<V&>().*(def.member))>>());
        }, Layout<V>::fields);
    }
}

} // namespace qm
