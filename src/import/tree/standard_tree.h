#pragma once
// The Standard tree: the model-neutral tree of named text values through
// which every data file of a related model reaches the code plug. A reader
// builds it from its file (a top-level node per kind of data, a node per
// record under it, a node per field under that), the import walks it into
// a data set. It lives for one load.
//
// Nodes are only ever appended and never move: a node's index is its
// position. Names are held once each and compared as equal names; the
// values lie in one text store. A child is appended in constant time
// through its parent's last child.

#include "platform/mapped_array.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm {

// A reference node that names no node of the tree.
class StandardTreeError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

// Where a new node goes, relative to its reference node.
enum class NodeRelation : std::uint8_t {
    Child,  // the reference node's last child
    Last,   // after the last node of the reference node's sibling chain
    First,  // before the first node of the reference node's sibling chain
    Top,    // at the end of the top-level chain; no reference node
};

// "Child", "Last" and "First" exactly; any other text is a top-level node.
NodeRelation nodeRelation(std::u16string_view text);

class StandardTree {
public:
    static constexpr std::int32_t None = -1;
    using NameId = std::uint32_t;

    struct Node {
        NameId name = 0;
        std::uint32_t valueAt = 0;
        std::uint32_t valueLength = 0;
        std::int32_t prevSibling = None;
        std::int32_t nextSibling = None;
        std::int32_t parent = None;
        std::int32_t firstChild = None;
        std::int32_t lastChild = None;
    };

    // Init_Standard_Data: no nodes; the next node added is node 0.
    void clear();

    // Add_Standard_Node: the name cleaned (trailing blanks removed, then cut
    // at its first NUL) and the value as it is. No node for a name that
    // cleans to nothing: -1. A reference node that names no node throws
    // StandardTreeError (for every relation but Top), and nothing is added.
    std::int32_t add(std::u16string_view name, std::u16string_view value, std::u16string_view relation,
                     std::int32_t refNode);
    // The same with a name already cleaned and held.
    std::int32_t add(NameId name, std::u16string_view value, NodeRelation relation, std::int32_t refNode);

    // The id of a cleaned, non-empty name, held from now on.
    NameId intern(std::u16string_view name);
    // The id of a name the tree holds; nothing for one it has never held.
    std::optional<NameId> findName(std::u16string_view name) const;
    std::size_t nameCount() const { return names_.size(); }

    std::int32_t count() const { return static_cast<std::int32_t>(nodes_.size()); }
    const Node& node(std::int32_t index) const { return nodes_.at(static_cast<std::size_t>(index)); }
    std::u16string_view name(std::int32_t index) const { return names_[node(index).name]; }
    std::u16string_view nameOf(NameId id) const { return names_.at(id); }
    // Valid until the next node is added.
    std::u16string_view value(std::int32_t index) const
    {
        const Node& n = node(index);
        return n.valueLength == 0 ? std::u16string_view() : std::u16string_view(values_.data() + n.valueAt, n.valueLength);
    }

private:
    void checkRef(std::int32_t refNode) const;
    void appendAfter(std::int32_t index, std::int32_t parent, std::int32_t last);

    // Millions of nodes for a full file: kept in mappings that grow without
    // copying.
    MappedArray<Node> nodes_;
    MappedArray<char16_t> values_;
    std::deque<std::u16string> names_;
    std::unordered_map<std::u16string_view, NameId> nameIds_;
    std::int32_t firstTop_ = None;
    std::int32_t lastTop_ = None;
};

} // namespace qm
