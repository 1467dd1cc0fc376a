#pragma once
// Records compared field by field, for readable test failures: numbers
// exactly, texts as readers take them (rtrimNullStr).

#include "codeplug/record_layout.h"
#include "platform/utf8.h"

#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace qm::test {

template <class V>
void compareFields(const V& a, const V& b, const std::string& path, std::vector<std::string>& diffs)
{
    if constexpr (std::is_arithmetic_v<V>) {
        if (a != b) {
            std::ostringstream out;
            out.precision(17);
            out << path << ": " << +a << " != " << +b;
            diffs.push_back(out.str());
        }
    } else if constexpr (IsFixedText<V>::value) {
        if (a.text() != b.text())
            diffs.push_back(path + ": \"" + toUtf8(a.text()) + "\" != \"" + toUtf8(b.text()) + "\"");
    } else if constexpr (IsStdArray<V>::value) {
        for (std::size_t i = 0; i < a.size(); ++i)
            compareFields(a[i], b[i], path + "[" + std::to_string(i) + "]", diffs);
    } else {
        std::apply([&](const auto&... def) {
            (compareFields(a.*(def.member), b.*(def.member), path + "." + std::string(def.name), diffs), ...);
        }, Layout<V>::fields);
    }
}

// The fields in which two values differ, a line each; empty when none.
template <class V>
std::string differences(const V& expected, const V& actual)
{
    std::vector<std::string> diffs;
    compareFields(expected, actual, "", diffs);
    std::string out;
    for (const auto& d : diffs)
        out += "\n  " + d;
    return out;
}

} // namespace qm::test
