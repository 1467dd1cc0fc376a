#pragma once
// Arrays one after the other, as one array: tables whose runs two tables
// share are written once and joined where they are used. A run is a plain
// array or a std::array.

#include <array>
#include <cstddef>
#include <type_traits>

namespace qm {

namespace joined_detail {

template <class A>
struct Run;
template <class T, std::size_t N>
struct Run<T[N]> {
    using Element = T;
    static constexpr std::size_t size = N;
};
template <class T, std::size_t N>
struct Run<std::array<T, N>> {
    using Element = T;
    static constexpr std::size_t size = N;
};

} // namespace joined_detail

template <class First, class... Rest>
constexpr auto joinArrays(const First& first, const Rest&... rest)
{
    using T = typename joined_detail::Run<First>::Element;
    constexpr std::size_t total = (joined_detail::Run<First>::size + ... + joined_detail::Run<Rest>::size);
    std::array<T, total> joined{};
    std::size_t at = 0;
    auto add = [&](const auto& run) {
        for (const T& e : run)
            joined[at++] = e;
    };
    add(first);
    (add(rest), ...);
    return joined;
}

} // namespace qm
