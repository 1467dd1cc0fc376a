#pragma once
// How a related model's body fields become a Standard tree, written as
// tables of node rows. A row reads one record type R and adds its node (or
// nodes) under the node it is given: a value, a group with rows of its own,
// a run of record nodes, a member list or a run of array elements. A
// model's tree table is the list of its top-level rows over its body; one
// builder walks any of them, so a model's tree is data, not code.
//
// Every value's text is its field's (import/tree/node_text.h): the field's
// type decides how it is written.

#include "import/engine/family.h"
#include "import/tree/node_text.h"
#include "import/tree/standard_import.h"
#include "import/tree/standard_tree.h"

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace qm::engine {

// What a file carried, for rows that only some files carry (the record
// files of the K212RX lack the settings blocks). A row names the kinds of
// file content it comes from; a build names what its file carried.
enum Carried : std::uint8_t {
    CarriesSettings = 1,
    CarriesLists = 2,
    CarriesExtras = 4,
    CarriesAll = 7,
};

// A member list that cannot be emitted: its count does not fit its array.
// When it came in a run of record nodes, record and index name the record
// node that was not added.
class TreeBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    TreeBuildError(const std::string& why, std::u16string_view record, std::u16string index)
        : std::runtime_error(why), record(record), index(std::move(index))
    {
    }

    std::u16string record;
    std::u16string index;
};

class TreeBuilder {
public:
    TreeBuilder(StandardTree& tree, const FamilyRow& family, std::uint8_t carried)
        : tree_(tree), family_(family), carried_(carried)
    {
    }

    const FamilyRow& family() const { return family_; }
    bool carries(std::uint8_t kinds) const { return (carried_ & kinds) != 0; }

    // Adds a node under parent (a top-level node for StandardTree::None).
    std::int32_t add(std::int32_t parent, std::u16string_view name, std::u16string_view value)
    {
        StandardTree::NameId id = tree_.intern(name);
        return parent == StandardTree::None ? tree_.add(id, value, NodeRelation::Top, 0)
                                            : tree_.add(id, value, NodeRelation::Child, parent);
    }

    template <class V>
    std::int32_t addValue(std::int32_t parent, std::u16string_view name, const V& v)
    {
        text_.clear();
        appendNodeText(text_, v);
        return add(parent, name, text_);
    }

private:
    StandardTree& tree_;
    const FamilyRow& family_;
    std::uint8_t carried_;
    std::u16string text_;
};

template <class R>
struct NodeRow {
    std::u16string_view name;
    void (*emit)(TreeBuilder&, std::int32_t parent, const NodeRow& row, const R& record);
    const void* table = nullptr;           // the description of a group, run or member list
    std::uint8_t from = CarriesAll;        // the file content the row comes from
    int key = 0;                           // the side key of a key row
    // Why the row cannot be emitted from the record; empty when it can.
    std::string (*fault)(const NodeRow& row, const R& record) = nullptr;

    // The same row, for files that carry the given content only.
    constexpr NodeRow carriedBy(std::uint8_t kinds) const
    {
        NodeRow r = *this;
        r.from = kinds;
        return r;
    }
};

// The rows, for files that carry the given content only.
template <class R, std::size_t N>
constexpr std::array<NodeRow<R>, N> carriedBy(const NodeRow<R> (&rows)[N], std::uint8_t kinds)
{
    std::array<NodeRow<R>, N> marked{};
    for (std::size_t i = 0; i < N; ++i)
        marked[i] = rows[i].carriedBy(kinds);
    return marked;
}

template <class R, std::size_t N>
constexpr std::array<NodeRow<R>, N> carriedBy(const std::array<NodeRow<R>, N>& rows, std::uint8_t kinds)
{
    std::array<NodeRow<R>, N> marked{};
    for (std::size_t i = 0; i < N; ++i)
        marked[i] = rows[i].carriedBy(kinds);
    return marked;
}

// Adds the nodes of rows under parent, those the file carried.
template <class R>
void emitRows(TreeBuilder& b, std::int32_t parent, std::span<const NodeRow<R>> rows, const R& record)
{
    for (const NodeRow<R>& row : rows) {
        if (b.carries(row.from))
            row.emit(b, parent, row, record);
    }
}

// Why the record cannot be emitted by the rows the file carried; empty
// when it can.
template <class R>
std::string faultOf(const TreeBuilder& b, std::span<const NodeRow<R>> rows, const R& record)
{
    for (const NodeRow<R>& row : rows) {
        if (row.fault && b.carries(row.from)) {
            if (std::string why = row.fault(row, record); !why.empty())
                return why;
        }
    }
    return {};
}

// Builds the tree of a body from its table; the tree is emptied first.
//
// A build that cannot go on stops at the record it cannot emit. Before the
// family's keepsBuildFrom node, or for a family that names none, it throws
// TreeBuildError. From that node on it keeps the nodes it built and gives
// what it left out: the top-level node and record it stopped at, then each
// top-level node it did not reach.
template <class Body>
std::vector<ImportError> buildTree(StandardTree& tree, const FamilyRow& family,
                                   std::span<const NodeRow<Body>> table, const Body& body,
                                   std::uint8_t carried = CarriesAll)
{
    tree.clear();
    TreeBuilder b(tree, family, carried);
    std::vector<ImportError> leftOut;
    bool keeps = false;
    for (const NodeRow<Body>& row : table) {
        if (!b.carries(row.from))
            continue;
        if (!leftOut.empty()) {
            leftOut.push_back({std::u16string(row.name), {}, {}, {}});
            continue;
        }
        keeps = keeps || (!family.keepsBuildFrom.empty() && row.name == family.keepsBuildFrom);
        try {
            row.emit(b, StandardTree::None, row, body);
        } catch (const TreeBuildError& e) {
            if (!keeps)
                throw;
            leftOut.push_back({std::u16string(row.name), e.record, e.index, e.what()});
        }
    }
    return leftOut;
}

// ---- values ----

template <class L>
struct NodeValue {
    std::u16string_view name;

    template <class R>
    static void emit(TreeBuilder& b, std::int32_t parent, const NodeRow<R>& row, const R& record)
    {
        b.addValue(parent, row.name, L{}(record));
    }
    template <class R>
    constexpr operator NodeRow<R>() const
    {
        return {name, &emit<R>};
    }
};

template <class L>
constexpr NodeValue<L> nodeValue(std::u16string_view name, L)
{
    return {name};
}

// A field's node, named as the field: QM_NODE(RX_Fre).
#define QM_NODE(member) QM_NODE_AT(member, member)
// A node named otherwise than the field it reads: QM_NODE_AT(CallCode, CallTarget.Code).
#define QM_NODE_AT(name, path) \
    ::qm::engine::nodeValue(u"" #name, [](const auto& r) -> const auto& { return r.path; })

// A fixed text's node with the text as stored: fill characters and NUL
// included.
template <class L>
struct StoredTextNode {
    std::u16string_view name;

    template <class R>
    static void emit(TreeBuilder& b, std::int32_t parent, const NodeRow<R>& row, const R& record)
    {
        b.add(parent, row.name, L{}(record).raw());
    }
    template <class R>
    constexpr operator NodeRow<R>() const
    {
        return {name, &emit<R>};
    }
};

#define QM_STORED_TEXT_NODE(name, path) \
    (::qm::engine::StoredTextNode<decltype([](const auto& r) -> const auto& { return r.path; })>{u"" #name})

// The Band node: the family's text for the band code.
template <class L>
struct BandNode {
    template <class R>
    static void emit(TreeBuilder& b, std::int32_t parent, const NodeRow<R>& row, const R& record)
    {
        b.add(parent, row.name, bandText(b.family(), L{}(record)));
    }
    template <class R>
    constexpr operator NodeRow<R>() const
    {
        return {u"Band", &emit<R>};
    }
};

#define QM_BAND_NODE(path) (::qm::engine::BandNode<decltype([](const auto& r) { return r.path; })>{})

// Side-key node k: named by the family's key names.
template <class L>
struct KeyNode {
    int k;

    template <class R>
    static void emit(TreeBuilder& b, std::int32_t parent, const NodeRow<R>& row, const R& record)
    {
        b.addValue(parent, keyName(b.family(), row.key), L{}(record));
    }
    template <class R>
    constexpr operator NodeRow<R>() const
    {
        NodeRow<R> row{u"", &emit<R>};
        row.key = k;
        return row;
    }
};

#define QM_KEY_NODE(k, path) (::qm::engine::KeyNode<decltype([](const auto& r) -> const auto& { return r.path; })>{k})

// A node of some bits of a byte: (byte >> Shift) & Mask, as a number.
template <class L, int Shift, int Mask>
struct BitsNode {
    std::u16string_view name;

    template <class R>
    static void emit(TreeBuilder& b, std::int32_t parent, const NodeRow<R>& row, const R& record)
    {
        b.addValue(parent, row.name, static_cast<std::uint8_t>((L{}(record) >> Shift) & Mask));
    }
    template <class R>
    constexpr operator NodeRow<R>() const
    {
        return {name, &emit<R>};
    }
};

// QM_BITS_NODE(AutoRepeaterB, Option.LockFlags, 6, 3): bits 6 and 7 of LockFlags.
#define QM_BITS_NODE(name, path, shift, mask) \
    (::qm::engine::BitsNode<decltype([](const auto& r) -> unsigned { return r.path; }), shift, mask>{u"" #name})

// ---- groups: a node whose children are the rows of a part of the record ----

template <class R, class Sub>
struct Group {
    const Sub& (*of)(const R&);
    std::span<const NodeRow<Sub>> rows;
};

template <class R, class Sub>
void emitGroup(TreeBuilder& b, std::int32_t parent, const NodeRow<R>& row, const R& record)
{
    const auto& g = *static_cast<const Group<R, Sub>*>(row.table);
    std::int32_t node = b.add(parent, row.name, u"");
    emitRows(b, node, g.rows, g.of(record));
}

// A node with an empty value whose children are the rows of the part `of`
// of the record.
template <class R, class Sub>
constexpr NodeRow<R> groupRow(std::u16string_view name, const Group<R, Sub>& g)
{
    return {name, &emitGroup<R, Sub>, &g};
}

// ---- runs of record nodes ----

template <class R, class Item>
struct Run {
    std::span<const Item> (*records)(const R&);
    int firstIndex = 0;      // the value of the first record's node
    bool inUseOnly = false;  // only records whose Valid is above 0
    std::span<const NodeRow<Item>> rows;
};

template <class R, class Item>
void emitRun(TreeBuilder& b, std::int32_t parent, const NodeRow<R>& row, const R& record)
{
    const auto& run = *static_cast<const Run<R, Item>*>(row.table);
    std::span<const Item> items = run.records(record);
    std::u16string index;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if constexpr (requires { items[i].Valid; }) {
            if (run.inUseOnly && items[i].Valid <= 0)
                continue;
        }
        index.clear();
        appendWholeNumber(index, static_cast<std::int64_t>(i) + run.firstIndex);
        // A record that cannot be emitted whole gets no node at all.
        if (std::string why = faultOf(b, run.rows, items[i]); !why.empty())
            throw TreeBuildError(why, row.name, index);
        std::int32_t node = b.add(parent, row.name, index);
        emitRows(b, node, run.rows, items[i]);
    }
}

// A record node per record of the run, named `name`, its value the
// record's index from firstIndex on, its children the rows.
template <class R, class Item>
constexpr NodeRow<R> runRow(std::u16string_view name, const Run<R, Item>& run)
{
    return {name, &emitRun<R, Item>, &run};
}

// A list node holding a run of record nodes.
template <class R, class Item>
struct List {
    std::u16string_view recordName;
    Run<R, Item> run;
};

template <class R, class Item>
void emitList(TreeBuilder& b, std::int32_t parent, const NodeRow<R>& row, const R& record)
{
    const auto& list = *static_cast<const List<R, Item>*>(row.table);
    std::int32_t node = b.add(parent, row.name, u"");
    NodeRow<R> records{list.recordName, &emitRun<R, Item>, &list.run};
    records.emit(b, node, records, record);
}

template <class R, class Item>
constexpr NodeRow<R> listRow(std::u16string_view name, const List<R, Item>& list)
{
    return {name, &emitList<R, Item>, &list};
}

// ---- member lists: a count node whose children name the members ----

template <class R>
struct MemberColumn {
    std::u16string_view name;
    void (*emit)(TreeBuilder&, std::int32_t parent, std::u16string_view name, const R&, int member);
    int size;  // the members the record holds
};

template <class R>
struct Members {
    std::int16_t (*count)(const R&);
    std::span<const MemberColumn<R>> columns;  // each member's nodes, in order
};

// A count beyond the record's members cannot be emitted.
template <class R>
std::string tooManyMembers(const NodeRow<R>& row, const R& record)
{
    const auto& m = *static_cast<const Members<R>*>(row.table);
    std::int16_t count = m.count(record);
    for (const MemberColumn<R>& c : m.columns) {
        if (count > c.size)
            return std::string("a member count of ") + std::to_string(count) + " is more than the " +
                   std::to_string(c.size) + " members a record holds";
    }
    return {};
}

// Members 0 to count - 1 (none for a count of 0 or less).
template <class R>
void emitMembers(TreeBuilder& b, std::int32_t parent, const NodeRow<R>& row, const R& record)
{
    if (std::string why = tooManyMembers(row, record); !why.empty())
        throw TreeBuildError(why);
    const auto& m = *static_cast<const Members<R>*>(row.table);
    std::int16_t count = m.count(record);
    std::int32_t node = b.addValue(parent, row.name, count);
    for (int k = 0; k < count; ++k) {
        for (const MemberColumn<R>& c : m.columns)
            c.emit(b, node, c.name, record, k);
    }
}

template <class R>
constexpr NodeRow<R> membersRow(std::u16string_view countName, const Members<R>& m)
{
    return {countName, &emitMembers<R>, &m, CarriesAll, 0, &tooManyMembers<R>};
}

// A member column reading element k of an array: QM_MEMBER(CH_Index).
template <class L>
struct MemberOf {
    std::u16string_view name;

    template <class R>
    static void emit(TreeBuilder& b, std::int32_t parent, std::u16string_view name, const R& record, int k)
    {
        b.addValue(parent, name, L{}(record)[static_cast<std::size_t>(k)]);
    }
    template <class R>
    constexpr operator MemberColumn<R>() const
    {
        using Array = std::remove_cvref_t<decltype(L{}(std::declval<const R&>()))>;
        return {name, &emit<R>, static_cast<int>(std::tuple_size_v<Array>)};
    }
};

template <class L>
constexpr MemberOf<L> memberOf(std::u16string_view name, L)
{
    return {name};
}

#define QM_MEMBER(member) ::qm::engine::memberOf(u"" #member, [](const auto& r) -> const auto& { return r.member; })

// ---- runs of array elements ----

struct WholeElement {
    template <class T>
    constexpr const T& operator()(const T& e) const
    {
        return e;
    }
};

// Every element of an array (or the part P of each) as a child of the
// current node, each named by `name`, or by its index when the name is
// empty.
template <class L, class P = WholeElement>
struct ElementRun {
    std::u16string_view name;

    template <class R>
    static void emit(TreeBuilder& b, std::int32_t parent, const NodeRow<R>& row, const R& record)
    {
        const auto& array = L{}(record);
        std::u16string index;
        for (std::size_t i = 0; i < array.size(); ++i) {
            if (row.name.empty()) {
                index.clear();
                appendWholeNumber(index, static_cast<std::int64_t>(i));
                b.addValue(parent, index, P{}(array[i]));
            } else {
                b.addValue(parent, row.name, P{}(array[i]));
            }
        }
    }
    template <class R>
    constexpr operator NodeRow<R>() const
    {
        return {name, &emit<R>};
    }
};

#define QM_ELEMENTS(name, path) \
    (::qm::engine::ElementRun<decltype([](const auto& r) -> const auto& { return r.path; })>{u"" name})
// The field `member` of every element: QM_ELEMENT_FIELDS("", AutoRepFreqs, RepFreq).
#define QM_ELEMENT_FIELDS(name, path, member)                                                    \
    (::qm::engine::ElementRun<decltype([](const auto& r) -> const auto& { return r.path; }), \
                              decltype([](const auto& e) -> const auto& { return e.member; })>{u"" name})

} // namespace qm::engine
