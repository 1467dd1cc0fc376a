#pragma once
// The version gates of a body layout (files/body_schema.h) as its blocks and
// fields hold them, for tests that hold a layout against the gates of its
// file format, written down by hand: which versions carry a block, a field
// or a fixed list's later entries, and from which version a field or a
// packed store's length takes more bytes. A gate moved in the layout moves
// for the fixture writer and the reader alike, so no round trip shows it;
// this list does.

#include "files/body_schema.h"

#include <algorithm>
#include <compare>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace qm::test {

struct LayoutGate {
    enum Kind : std::uint8_t {
        Carried,  // the block or field is in the versions above
        Wider,    // the field, or a store's length, takes more bytes in the versions above
        Tail,     // a fixed list's entries from `field` on are in the versions above
    };
    std::string block;  // the block's title
    std::string field;  // the field's name; empty: the whole block
    int above;
    Kind kind = Carried;

    auto operator<=>(const LayoutGate&) const = default;
};

// A row of a file format's table of gates: the fields of a block (none:
// the whole block) that the versions above `above` carry, or carry wider.
struct FormatGate {
    std::string block;
    std::vector<std::string> fields;
    int above;
    LayoutGate::Kind kind = LayoutGate::Carried;
};

// The gates the layout has and the format's table lacks, and the other way
// round, one line each; empty when the two agree.
std::string gateDifferences(std::vector<LayoutGate> layout, const std::vector<FormatGate>& format);

namespace gates_detail {

// Every value at its widest: numbers 1, texts filling their fields.
template <class V>
void fillWide(V& v)
{
    if constexpr (std::is_arithmetic_v<V>) {
        v = 1;
    } else if constexpr (IsFixedText<V>::value) {
        v.assign(std::u16string(V::size, u'A'));
    } else if constexpr (IsStdArray<V>::value) {
        for (auto& e : v)
            fillWide(e);
    } else if constexpr (HasLayout<V>::value) {
        forEachField(v, [](std::string_view, auto& m) { fillWide(m); });
    }
}

template <class Body>
class GateList {
public:
    GateList(Body& scratch, int first, int last) : body_(scratch), first_(first), last_(last) {}

    std::vector<LayoutGate> gates;

    template <class R>
    void operator()(const body::RecordBlock<R, Body>& b)
    {
        block(b.title, b.gate);
        fields(b.title, b.fields, b.record(body_));
    }
    template <class R>
    void operator()(const body::ListBlock<R, Body>& b)
    {
        block(b.title, b.gate);
        fields(b.title, b.fields, b.records(body_)[0]);
    }
    template <class R>
    void operator()(const body::FixedListBlock<R, Body>& b)
    {
        block(b.title, b.gate);
        if (b.tailFrom >= 0)
            gates.push_back({std::string(b.title), "entries from " + std::to_string(b.tailFrom), b.tailGate.above,
                             LayoutGate::Tail});
        fields(b.title, b.fields, b.records(body_)[0]);
    }
    template <class R>
    void operator()(const body::InUseRunBlock<R, Body>& b)
    {
        block(b.title, b.gate);
        fields(b.title, b.fields, b.records(body_)[0]);
    }
    void operator()(const body::PackFlagBlock& b) { block(b.title, b.gate); }
    void operator()(const body::FriendListBlock<Body>& b) { block(b.title, b.gate); }
    void operator()(const body::PackedStoreBlock<Body>& b)
    {
        if (b.plain)
            (*this)(*b.plain);
        for (int v = first_ + 1; v <= last_; ++v) {
            if (b.lengthBytesIn(v) != b.lengthBytesIn(v - 1))
                gates.push_back({std::string(b.title), "length", v - 1, LayoutGate::Wider});
        }
    }

private:
    void block(std::string_view title, const body::Gate& gate)
    {
        if (gate.above > 0)
            gates.push_back({std::string(title), "", gate.above});
    }

    // A field's gate, and each version from which it writes more bytes.
    template <class R>
    void fields(std::string_view title, std::span<const body::Field<R>> list, R& record)
    {
        fillWide(record);
        for (const body::Field<R>& f : list) {
            if (f.gate.above > 0)
                gates.push_back({std::string(title), std::string(f.name), f.gate.above});
            std::size_t before = 0;
            for (int v = first_; v <= last_; ++v) {
                if (!f.carriedBy(v))
                    continue;
                FileBody out(std::vector<std::uint8_t>{}, 1252);
                out.setVersion(v);
                f.put(out, record);
                if (before > 0 && out.cursor() != before)
                    gates.push_back({std::string(title), std::string(f.name), v - 1, LayoutGate::Wider});
                before = out.cursor();
            }
        }
    }

    Body& body_;
    int first_;
    int last_;
};

} // namespace gates_detail

// The gates of a layout read in versions first..last. The records the
// blocks name in `scratch` are filled to probe the fields' widths.
template <class Body, class Layout>
std::vector<LayoutGate> layoutGates(const Layout& layout, Body& scratch, int first, int last)
{
    gates_detail::GateList<Body> list(scratch, first, last);
    std::apply([&](const auto&... block) { (list(block), ...); }, layout);
    return list.gates;
}

} // namespace qm::test
