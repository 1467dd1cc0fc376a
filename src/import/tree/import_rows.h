#pragma once
// How the import reads the nodes of a Standard tree into the records of a
// data set, written as tables of rows. A row names a field node and what it
// sets in a record R: a field (converted by the field's type), a flag of a
// flag byte, a group of fields, a member list, an entry of a table, or one
// of the few nodes that follow a rule of their own. One setter walks a
// node's children against a table: the first row of the child's name acts,
// children of other names are passed over.
//
// Conversions of a value text: a whole-number field takes the decimal
// number rounded to the nearest whole number (halves to even) and refuses
// one outside its range; a floating field takes the number; a text field
// of N characters takes the text cut to N characters or padded with
// blanks. A text that is no number fails.

#include "codeplug/fixed_text.h"
#include "import/tree/standard_tree.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace qm::import {

// Why a node's value could not be taken.
class NodeValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The number of a node text; fails for a text that is no number.
double nodeNumber(std::u16string_view text);
// ... rounded, halves to even, within low..high.
std::int64_t nodeWholeNumber(std::u16string_view text, std::int64_t low, std::int64_t high);

template <class V>
void convertInto(std::u16string_view text, V& field)
{
    if constexpr (std::is_same_v<V, double>)
        field = nodeNumber(text);
    else if constexpr (std::is_same_v<V, float>)
        field = static_cast<float>(nodeNumber(text));
    else if constexpr (std::is_integral_v<V>)
        field = static_cast<V>(nodeWholeNumber(text, std::numeric_limits<V>::min(), std::numeric_limits<V>::max()));
    else
        field.assign(text);
}

// The tree being read and the node a setter is at, for the message of a
// value that fails.
class ImportWalk {
public:
    explicit ImportWalk(const StandardTree& tree) : tree_(tree) {}

    const StandardTree& tree() const { return tree_; }
    std::u16string_view name(std::int32_t node) const { return tree_.name(node); }
    std::u16string_view value(std::int32_t node) const { return tree_.value(node); }
    std::int32_t firstChild(std::int32_t node) const { return tree_.node(node).firstChild; }
    std::int32_t next(std::int32_t node) const { return tree_.node(node).nextSibling; }

    // The field node a setter works on, for the message of a failure.
    std::int32_t at = StandardTree::None;

private:
    const StandardTree& tree_;
};

template <class R>
struct ImportRow {
    std::u16string_view name;
    void (*set)(ImportWalk&, std::int32_t node, const ImportRow& row, R& record);
    const void* table = nullptr;  // the description of a group, member list or entry table
    int mask = 0;                 // a flag's bits in its flag byte
    int weight = 0;               // ... and the weight of its lowest bit
};

// Hands every child of node to the first row of its name.
template <class R>
void setFromChildren(ImportWalk& w, std::int32_t node, std::span<const ImportRow<R>> rows, R& record)
{
    for (std::int32_t child = w.firstChild(node); child != StandardTree::None; child = w.next(child)) {
        std::u16string_view name = w.name(child);
        for (const ImportRow<R>& row : rows) {
            if (row.name == name) {
                w.at = child;
                row.set(w, child, row, record);
                break;
            }
        }
    }
}

// Hands every child of node to the rows of a record; when a child's value
// fails, the record is put back as it was before the node, so that no
// record is left half from the node and half from before.
template <class R>
void setRecord(ImportWalk& w, std::int32_t node, std::span<const ImportRow<R>> rows, R& record)
{
    const R before = record;
    try {
        setFromChildren(w, node, rows, record);
    } catch (const NodeValueError&) {
        record = before;
        throw;
    }
}

// ---- fields ----

template <class L>
struct TakeValue {
    std::u16string_view name;

    template <class R>
    static void set(ImportWalk& w, std::int32_t node, const ImportRow<R>&, R& record)
    {
        convertInto(w.value(node), L{}(record));
    }
    template <class R>
    constexpr operator ImportRow<R>() const
    {
        return {name, &set<R>};
    }
};

template <class L>
constexpr TakeValue<L> takeValue(std::u16string_view name, L)
{
    return {name};
}

// The field of the node's name: QM_TAKE(RX_Fre).
#define QM_TAKE(member) QM_TAKE_AT(member, member)
// A field the node names otherwise: QM_TAKE_AT(CallCode, CallTarget.Code).
#define QM_TAKE_AT(name, path) ::qm::import::takeValue(u"" #name, [](auto& r) -> auto& { return r.path; })

// A flag of a flag byte: the flag's bits cleared, then the value (a byte)
// times the weight of its lowest bit added; a sum beyond a byte fails and
// leaves the flag byte as it was.
template <class L>
struct TakeFlag {
    std::u16string_view name;
    int mask;
    int weight;

    template <class R>
    static void set(ImportWalk& w, std::int32_t node, const ImportRow<R>& row, R& record)
    {
        std::uint8_t& flags = L{}(record);
        std::uint8_t v = 0;
        convertInto(w.value(node), v);
        int sum = (flags & ~row.mask) + v * row.weight;
        if (sum > 255)
            throw NodeValueError("the flag's value does not fit its flag byte");
        flags = static_cast<std::uint8_t>(sum);
    }
    template <class R>
    constexpr operator ImportRow<R>() const
    {
        return {name, &set<R>, nullptr, mask, weight};
    }
};

#define QM_TAKE_FLAG(name, path, mask, weight) \
    (::qm::import::TakeFlag<decltype([](auto& r) -> auto& { return r.path; })>{u"" #name, mask, weight})

// ---- groups: the node's children set a part of the record ----

template <class R, class Sub>
struct Group {
    Sub& (*of)(R&);
    std::span<const ImportRow<Sub>> rows;
};

template <class R, class Sub>
void setGroup(ImportWalk& w, std::int32_t node, const ImportRow<R>& row, R& record)
{
    const auto& g = *static_cast<const Group<R, Sub>*>(row.table);
    setFromChildren(w, node, g.rows, g.of(record));
}

template <class R, class Sub>
constexpr ImportRow<R> groupRow(std::u16string_view name, const Group<R, Sub>& g)
{
    return {name, &setGroup<R, Sub>, &g};
}

// ---- member lists: the node's value is the count, its children the members ----

template <class R>
struct MemberColumn {
    std::u16string_view name;
    void (*set)(ImportWalk&, std::int32_t node, R&, int member);
    int size;
};

template <class R>
struct Members {
    std::int16_t& (*count)(R&);
    std::span<const MemberColumn<R>> columns;
};

// The count, kept within 0 and the members the record holds; each column's
// children fill its members from the first on, a counter of its own for
// each. A member beyond the record's fails.
template <class R>
void setMembers(ImportWalk& w, std::int32_t node, const ImportRow<R>& row, R& record)
{
    const auto& m = *static_cast<const Members<R>*>(row.table);
    std::int16_t count = 0;
    convertInto(w.value(node), count);
    int size = m.columns.front().size;
    m.count(record) = static_cast<std::int16_t>(std::clamp<int>(count, 0, size));
    int next[4] = {};
    for (std::int32_t child = w.firstChild(node); child != StandardTree::None; child = w.next(child)) {
        for (std::size_t c = 0; c < m.columns.size(); ++c) {
            if (m.columns[c].name != w.name(child))
                continue;
            w.at = child;
            if (next[c] >= m.columns[c].size)
                throw NodeValueError("more members than the record holds");
            m.columns[c].set(w, child, record, next[c]++);
            break;
        }
    }
}

template <class R>
constexpr ImportRow<R> membersRow(std::u16string_view countName, const Members<R>& m)
{
    return {countName, &setMembers<R>, &m};
}

template <class L>
struct MemberOf {
    std::u16string_view name;

    template <class R>
    static void set(ImportWalk& w, std::int32_t node, R& record, int k)
    {
        convertInto(w.value(node), L{}(record)[static_cast<std::size_t>(k)]);
    }
    template <class R>
    constexpr operator MemberColumn<R>() const
    {
        using Array = std::remove_cvref_t<decltype(L{}(std::declval<R&>()))>;
        return {name, &set<R>, static_cast<int>(std::tuple_size_v<Array>)};
    }
};

#define QM_TAKE_MEMBER(member) \
    (::qm::import::MemberOf<decltype([](auto& r) -> auto& { return r.member; })>{u"" #member})

// ---- entries of a table: the node's value numbers the entry ----

template <class R, class Entry>
struct Entries {
    std::span<Entry> (*of)(R&);
    int first;  // the number of the table's first entry
    std::span<const ImportRow<Entry>> rows;
    bool outsideFails = false;  // a number outside the table fails instead of being passed over
};

template <class R, class Entry>
void setEntry(ImportWalk& w, std::int32_t node, const ImportRow<R>& row, R& record)
{
    const auto& e = *static_cast<const Entries<R, Entry>*>(row.table);
    std::int32_t number = 0;
    convertInto(w.value(node), number);
    std::span<Entry> entries = e.of(record);
    std::int64_t slot = static_cast<std::int64_t>(number) - e.first;
    if (slot < 0 || slot >= static_cast<std::int64_t>(entries.size())) {
        if (e.outsideFails)
            throw NodeValueError("the entry number is beyond its table");
        return;
    }
    setRecord(w, node, e.rows, entries[static_cast<std::size_t>(slot)]);
}

template <class R, class Entry>
constexpr ImportRow<R> entryRow(std::u16string_view name, const Entries<R, Entry>& e)
{
    return {name, &setEntry<R, Entry>, &e};
}

} // namespace qm::import
