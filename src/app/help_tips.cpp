/*
 * Reads the help-tip file into a vector of linked nodes and answers the pane's lookups from it.
 * loadHelpTips locates the file by language, then loadHelpFile reads its bytes, converts them from
 * UTF-8 and parses them through readHelpNodes and FieldReader. showFormTip walks the top-level
 * chain to set formNode_. Key, tab and control tips search only below that node, so they show
 * nothing until a form tip has matched. Every lookup except showText first checks the help-tip
 * switch.
 */
#include "app/help_tips.h"

#include "codeplug/fixed_text.h"
#include "platform/file_io.h"
#include "platform/number_text.h"
#include "platform/utf8.h"
#include "program/program_context.h"

#include <new>
#include <optional>

namespace qm {
namespace {

bool isLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

// The fields of a help-tip file, one after the other.
class FieldReader {
public:
    explicit FieldReader(std::u16string_view text) : text_(text)
    {
        // Dropping a leading byte order mark keeps it out of the first field, the node count.
        if (!text_.empty() && text_.front() == u'\uFEFF')  // a byte order mark
            text_.remove_prefix(1);
    }

    // The next field; nothing at the end of the text or for a text whose
    // closing quote is missing or followed by more than blanks.
    std::optional<std::u16string> text()
    {
        skipBlanks();
        if (pos_ >= text_.size())
            return std::nullopt;
        std::u16string field;
        if (text_[pos_] == u'"') {
            // A quoted field ends at the next quote, with no escape, so a tip cannot hold a double
            // quote.
            const std::size_t close = text_.find(u'"', pos_ + 1);
            if (close == std::u16string_view::npos)
                return std::nullopt;
            field = text_.substr(pos_ + 1, close - pos_ - 1);
            pos_ = close + 1;
            skipBlanks();
            // After the closing quote only blanks may precede the separator. For example, "a"b
            // fails the file.
            if (pos_ < text_.size() && text_[pos_] != u',' && !isLineBreak(text_[pos_]))
                return std::nullopt;
        } else {
            // An unquoted field runs to the next comma or line break, or to the text's end.
            // Trailing blanks are trimmed; leading ones were already skipped.
            const std::size_t end = std::min(text_.find_first_of(u",\r\n", pos_), text_.size());
            std::u16string_view raw = text_.substr(pos_, end - pos_);
            while (!raw.empty() && isBlank(raw.back()))
                raw.remove_suffix(1);
            field = raw;
            pos_ = end;
        }
        skipSeparator();
        return field;
    }

    std::optional<std::int32_t> number()
    {
        std::optional<std::u16string> field = text();
        // A field parseInt32 rejects gives nothing, which fails the caller's read.
        return field ? parseInt32(*field) : std::nullopt;
    }

private:
    void skipBlanks()
    {
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
    }

    // A comma, or line breaks with any blank lines after them.
    void skipSeparator()
    {
        if (pos_ >= text_.size())
            return;
        // A comma is taken singly, so ",," yields an empty field between the commas.
        if (text_[pos_] == u',') {
            ++pos_;
            return;
        }
        // Line breaks and blanks are skipped together, so blank lines between records are ignored.
        while (pos_ < text_.size() && (isLineBreak(text_[pos_]) || isBlank(text_[pos_])))
            ++pos_;
    }

    std::u16string_view text_;
    std::size_t pos_ = 0;
};

// -1 means no link. Any other value must index one of the count nodes.
bool isLink(std::int32_t link, std::int32_t count) { return link >= -1 && link < count; }

// The nodes of a help-tip file; nothing when it breaks the format.
std::optional<std::vector<HelpNode>> readHelpNodes(std::u16string_view text)
{
    FieldReader fields(text);
    const std::optional<std::int32_t> count = fields.number();
    const std::optional<std::int32_t> records = fields.number();
    // N is bounded before the vector is sized, so at most MaxNodes nodes are allocated. M is not
    // tied to N; a repeated index overwrites the earlier record.
    if (!count || !records || *count < 1 || *count > HelpTips::MaxNodes || *records < 0)
        return std::nullopt;
    std::vector<HelpNode> nodes(static_cast<std::size_t>(*count));
    for (std::int32_t r = 0; r < *records; ++r) {
        const std::optional<std::int32_t> index = fields.number();
        if (!index || *index < 0 || *index >= *count)
            return std::nullopt;
        HelpNode& node = nodes[static_cast<std::size_t>(*index)];
        std::optional<std::u16string> name = fields.text();
        std::optional<std::u16string> value = fields.text();
        if (!name || !value)
            return std::nullopt;
        // Names are trimmed the same way as the names looked up, so comparisons match.
        node.name = rtrimNullStr(*name);
        node.value = std::move(*value);
        // Links are read in file order: previous, next, parent, first child, last child.
        for (std::int32_t* link : {&node.prevSibling, &node.nextSibling, &node.parent, &node.firstChild,
                                   &node.lastChild}) {
            const std::optional<std::int32_t> read = fields.number();
            if (!read || !isLink(*read, *count))
                return std::nullopt;
            *link = *read;
        }
        // Nodes that no record defines keep index -1.
        node.index = *index;
    }
    return nodes;
}

} // namespace

std::filesystem::path helpTipFilePath(const ProgramContext& ctx)
{
    const std::string& langFile = ctx.settings.language.langFile;
    // "english.ini" loses "ini" and becomes "english.HPT". A name under three characters gives
    // just "HPT".
    const std::string stem = langFile.size() >= 3 ? langFile.substr(0, langFile.size() - 3) : std::string();
    return ctx.programFile("Help") / (stem + "HPT");
}

HelpTips::HelpTips(const ProgramContext& ctx) : ctx_(ctx) {}

bool HelpTips::on() const { return ctx_.run.helpTipsOn; }

bool HelpTips::loadHelpTips()
{
    const std::filesystem::path file = helpTipFilePath(ctx_);
    std::error_code ec;
    // A missing file returns before loadHelpFile, leaving the current tree as it was.
    if (!std::filesystem::exists(file, ec))
        return false;
    return loadHelpFile(file);
}

bool HelpTips::loadHelpFile(const std::filesystem::path& file)
{
    // Cleared first, so every failure below leaves an empty tree and no current window.
    nodes_.clear();
    formNode_ = -1;
    const std::optional<std::vector<std::uint8_t>> bytes = readFileBytes(file, MaxFileBytes);
    if (!bytes)
        return false;
    try {
        const std::u16string text =
            fromUtf8(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        std::optional<std::vector<HelpNode>> nodes = readHelpNodes(text);
        if (!nodes)
            return false;
        nodes_ = std::move(*nodes);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// Every walk along the links takes at most as many steps as there are
// nodes, so a chain that loops back ends.
std::int32_t HelpTips::findHelpChild(std::int32_t parent, std::u16string_view name) const
{
    // Child and sibling links were range-checked at load, so c always indexes within nodes_ once
    // it is non-negative.
    if (parent < 0 || parent >= nodeCount())
        return -1;
    const std::u16string wanted = rtrimNullStr(name);
    std::int32_t c = nodes_[static_cast<std::size_t>(parent)].firstChild;
    for (std::int32_t steps = 0; c >= 0 && steps < nodeCount(); ++steps) {
        const HelpNode& node = nodes_[static_cast<std::size_t>(c)];
        if (node.name == wanted)
            return c;
        c = node.nextSibling;
    }
    return -1;
}

void HelpTips::showHelpTip(std::int32_t node, std::u16string_view title)
{
    if (!on() || node < 0)
        return;
    // An empty title leaves the caption unchanged.
    if (!title.empty() && pane_.setTitle)
        pane_.setTitle(title);
    if (node < nodeCount() && pane_.setText)
        pane_.setText(nodes_[static_cast<std::size_t>(node)].value);
}

void HelpTips::showMainTip(std::u16string_view title)
{
    if (!on())
        return;
    // Node 0 becomes the current window, so later key and control tips search under the main
    // window.
    formNode_ = 0;
    showHelpTip(0, title);
}

void HelpTips::showText(std::u16string_view text)
{
    if (pane_.setText)
        pane_.setText(text);
}

void HelpTips::showFormTip(std::u16string_view formName)
{
    if (!on())
        return;
    const std::u16string wanted = rtrimNullStr(formName);
    // Only node 0's nextSibling chain is searched, and the step limit ends a chain that loops.
    std::int32_t i = nodes_.empty() ? -1 : 0;
    for (std::int32_t steps = 0; i >= 0 && steps < nodeCount(); ++steps) {
        const HelpNode& node = nodes_[static_cast<std::size_t>(i)];
        if (node.name == wanted) {
            formNode_ = i;
            showHelpTip(i, {});
            return;
        }
        i = node.nextSibling;
    }
    // With no match the current window is cleared, so key, tab and control tips show nothing until
    // the next match.
    formNode_ = -1;
}

void HelpTips::showKeyTip(std::u16string_view key)
{
    if (on() && formNode_ >= 0)
        showHelpTip(findHelpChild(formNode_, key), {});
}

void HelpTips::showTabTip(int tab)
{
    if (on() && formNode_ >= 0)
        showHelpTip(findHelpChild(formNode_, u"TAB" + decimalText(tab)), {});
}

void HelpTips::showControlTip(std::span<const std::u16string> tags)
{
    if (!on() || formNode_ < 0)
        return;
    // Tags that are blank once cleaned add nothing.
    std::vector<std::u16string> path;
    for (const std::u16string& tag : tags) {
        std::u16string clean = rtrimNullStr(tag);
        if (!clean.empty())
            path.push_back(std::move(clean));
    }
    // A path deeper than MaxTags shows nothing.
    if (path.size() > MaxTags)
        return;
    std::int32_t n = formNode_;
    // Tags are walked from the last to the first. So for {"btn", "frame"}, "frame" is found under
    // the window node, then "btn" under it.
    for (auto tag = path.rbegin(); tag != path.rend(); ++tag) {
        n = findHelpChild(n, *tag);
        if (n < 0)
            return;
    }
    // Reached only when every tag matched a child along the way.
    showHelpTip(n, {});
}

} // namespace qm
