/*
 * Walks the Standard tree's top-level chain into a data set and hands each named node to its table
 * entry's clear and apply functions. A node whose value fails becomes an error entry, and the walk
 * goes on. Band nodes are only remembered during the walk. The band and the channels' fit are
 * settled after every list has been applied, and the closing repair runs last.
 */
#include "import/tree/standard_import.h"

#include "codeplug/list_checks.h"
#include "import/tree/import_tables.h"
#include "platform/utf8.h"

#include <algorithm>
#include <optional>

namespace qm {
namespace {

using import::TopLevelNode;

// A linear search in table order: with duplicate names the first entry wins, and nullptr means the
// caller passes the node over.
const TopLevelNode* findTopLevel(std::u16string_view name)
{
    std::span<const TopLevelNode> nodes = import::topLevelNodes();
    auto found = std::find_if(nodes.begin(), nodes.end(), [&](const TopLevelNode& n) { return n.name == name; });
    return found == nodes.end() ? nullptr : &*found;
}

// The band code and the fit of every channel to the band. bandText is the
// last Band node's value, if there was one.
void applyBand(const std::optional<std::u16string>& bandText, DataSet& data, const BandState& band,
               const ChannelData& defaultChannel, ImportResult& result)
{
    int code = bandText ? firstBandInText(*bandText) : -1;
    // When there is no Band node, or its text names no band (code -1), the band in force is kept.
    result.bandCode = code >= 0 ? static_cast<std::int16_t>(code) : band.BandCode;
    if (code >= 0)
        result.selectedBandText = *bandText;
    data.Globe.Head.Band = result.bandCode;
    // The band's own text is the fallback when there is no Band node or fitting to the tree's text
    // returns false.
    if (!bandText || !fitChannelsToBand(data.Channels, *bandText, defaultChannel))
        fitChannelsToBand(data.Channels, band.BandText, defaultChannel);
}

} // namespace

ImportResult dataFromStandard(const StandardTree& tree, DataSet& data, const BandState& band,
                              const ChannelData& defaultChannel)
{
    ImportResult result;
    std::optional<std::u16string> bandText;
    import::ImportWalk w(tree);
    for (std::int32_t node = tree.count() > 0 ? 0 : StandardTree::None; node != StandardTree::None;
         node = tree.node(node).nextSibling) {
        std::u16string_view name = tree.name(node);
        // A later Band node overwrites an earlier one, so the last one wins.
        if (name == u"Band") {
            bandText = std::u16string(tree.value(node));
            continue;
        }
        const TopLevelNode* top = findTopLevel(name);
        if (!top)
            continue;
        w.at = node;
        try {
            if (top->clear)
                top->clear(data);
            top->apply(w, node, *top, data);
        } catch (const import::NodeValueError& e) {
            ImportError error{std::u16string(name), {}, {}, e.what()};
            // If w.at is still the top-level node, the walk failed before reaching a child, so
            // field and value stay empty.
            if (w.at != node) {
                error.field = tree.name(w.at);
                error.value = tree.value(w.at);
            }
            result.errors.push_back(std::move(error));
        }
    }
    applyBand(bandText, data, band, defaultChannel, result);
    dataFileUpdate(data);
    return result;
}

std::u16string importErrorText(const std::vector<ImportError>& errors)
{
    std::u16string text;
    for (const ImportError& e : errors) {
        if (!text.empty())
            text.append(u"\r\n");
        text.append(e.node);
        if (!e.field.empty())
            text.append(u", ").append(e.field).append(u" \"").append(e.value).append(u"\"");
        if (!e.reason.empty())
            text.append(u": ").append(fromUtf8(e.reason));
    }
    return text;
}

} // namespace qm
