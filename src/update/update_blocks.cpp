/*
 * Edits and lays out an update set whose blocks index one shared byte vector by dataOffset and
 * blockLen, while head.dataLen and head.blockCount follow the data. addBlockFile adds or replaces
 * a block from a file's bytes. makePageMap checks the blocks' radio addresses and numbers their
 * pages. PageWalk reads the set page by page through that map, and makeBinImage lays it out as one
 * flat image.
 */
#include "update/update_blocks.h"

#include "codeplug/fixed_text.h"
#include "platform/code_page.h"

#include <algorithm>

namespace qm {

namespace {

constexpr std::int64_t AddressSpace = std::int64_t{1} << 32;

// The address where a block's first byte lands in the radio.
std::uint32_t address(std::int32_t value) { return static_cast<std::uint32_t>(value); }

std::string storedName(std::u16string_view fileName, int ansiCodePage)
{
    // Leaves room in blockName for the terminating zero appended next. bare, below, is the name
    // without that zero.
    std::string name = codepage::encodeCut(fileName, ansiCodePage, std::tuple_size_v<decltype(UpdateBlock::blockName)> - 1);
    name.push_back('\0');
    return name;
}

} // namespace

AddBlockResult addBlockFile(UpdateSet& set, std::u16string_view path, std::span<const std::uint8_t> bytes,
                            int ansiCodePage)
{
    if (bytes.empty())
        return AddBlockResult::Empty;
    const auto n = static_cast<std::int64_t>(bytes.size());
    UpdateHead& head = set.head;
    const std::string name = storedName(pathFileName(path), ansiCodePage);
    const std::string_view bare(name.data(), name.size() - 1);
    // Matching uses the file name only, so a file of the same name from another folder replaces
    // the existing block.
    const auto found = std::find_if(set.blocks.begin(), set.blocks.end(),
                                    [&](const UpdateBlock& b) { return trimmedBytes(b.blockName) == bare; });
    if (found == set.blocks.end()) {
        if (std::int64_t{head.dataLen} + n > UpdateMaxBytes || head.blockCount == INT16_MAX)
            return AddBlockResult::TooLarge;
        UpdateBlock block;
        setByteText(block.blockName, name);
        block.startAddr = NewBlockStartAddr;
        block.blockLen = static_cast<std::int32_t>(n);
        block.dataOffset = head.dataLen;
        set.blocks.push_back(block);
        set.data.insert(set.data.end(), bytes.begin(), bytes.end());
        head.dataLen = static_cast<std::int32_t>(set.data.size());
        ++head.blockCount;
        head.addrOffset = 0;
        return AddBlockResult::Added;
    }
    UpdateBlock& block = *found;
    const std::int64_t d = n - block.blockLen;
    if (std::int64_t{head.dataLen} + d > UpdateMaxBytes)
        return AddBlockResult::TooLarge;
    // The bytes behind the block move with it, and so do the blocks lying
    // there; a block whose bytes lie inside this one's cannot follow.
    const std::int64_t oldEnd = std::int64_t{block.dataOffset} + block.blockLen;
    for (const UpdateBlock& other : set.blocks) {
        const bool overlaps = other.dataOffset < oldEnd && block.dataOffset < std::int64_t{other.dataOffset} + other.blockLen;
        if (&other != &block && overlaps)
            return AddBlockResult::SharedData;
    }
    const auto at = set.data.begin() + block.dataOffset;
    // A block at offset 10 with 4 bytes, replaced by 6: d is 2, two zero bytes go in at 14, a
    // block at 14 moves to 16, and the new bytes fill 10 to 15. Replaced by 1 byte instead, bytes
    // 11 to 13 are erased and that block moves to 11.
    if (d > 0)
        set.data.insert(at + block.blockLen, static_cast<std::size_t>(d), std::uint8_t{0});
    else if (d < 0)
        set.data.erase(at + n, at + block.blockLen);
    for (UpdateBlock& other : set.blocks)
        if (&other != &block && other.dataOffset >= oldEnd)
            other.dataOffset = static_cast<std::int32_t>(other.dataOffset + d);
    std::copy(bytes.begin(), bytes.end(), set.data.begin() + block.dataOffset);
    block.blockLen = static_cast<std::int32_t>(n);
    head.dataLen = static_cast<std::int32_t>(set.data.size());
    head.addrOffset = 0;
    return AddBlockResult::Replaced;
}

PageMapResult makePageMap(const UpdateSet& set)
{
    PageMapResult result;
    if (set.head.dataLen < 1 || set.head.blockCount < 1 || !isConsistent(set)) {
        result.failure = PageMapFailure::NoData;
        return result;
    }
    auto& entries = result.map.entries;
    entries.reserve(set.blocks.size());
    const std::int64_t offset = address(set.head.addrOffset);
    for (const UpdateBlock& b : set.blocks) {
        PageMapEntry e;
        e.startAddr = address(b.startAddr);
        e.dataOffset = b.dataOffset;
        e.blockLen = b.blockLen;
        if (e.startAddr % UpdatePageSize != 0) {
            // Every failure returns at once, leaving in map whatever entries were built so far.
            result.failure = PageMapFailure::Misplaced;
            return result;
        }
        const std::int64_t end = std::int64_t{e.startAddr} + b.blockLen;
        if (end + offset > AddressSpace) {
            result.failure = PageMapFailure::OutsideAddressSpace;
            return result;
        }
        // With P = UpdatePageSize, start 2P and length P + 3 give end 3P + 3, firstPage 2,
        // lastPageBytes 3 and lastPage 3. Length 2P gives lastPageBytes 0 and lastPage 3. A
        // zero-length block gets a lastPage one below its firstPage, and so no pages.
        e.firstPage = e.startAddr / UpdatePageSize;
        e.lastPageBytes = static_cast<std::int16_t>(end % UpdatePageSize);
        e.lastPage = e.lastPageBytes == 0 ? end / UpdatePageSize - 1 : end / UpdatePageSize;
        entries.push_back(e);
    }
    // The sort is stable, so blocks with the same first page keep their set order. Only the map is
    // sorted, not the set's blocks.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const PageMapEntry& a, const PageMapEntry& b) { return a.firstPage < b.firstPage; });
    for (std::size_t i = 0; i + 1 < entries.size(); ++i) {
        if (entries[i].lastPage >= entries[i + 1].firstPage) {
            result.failure = PageMapFailure::Misplaced;
            return result;
        }
    }
    std::int64_t total = 0;
    for (PageMapEntry& e : entries) {
        // pageIndex numbers the pages of all blocks in address order from 0, and pageTotal is
        // their count.
        e.pageIndex = total;
        total += e.lastPage - e.firstPage + 1;
    }
    result.map.pageTotal = total;
    return result;
}

UpdatePage PageWalk::page(std::int64_t p)
{
    const auto& entries = map_.entries;
    // entry_ is a cursor kept between calls. A request before the current entry restarts it from
    // 0, and later pages move it forward, so a walk in order costs constant time per page. Entries
    // without pages share the next entry's pageIndex and are stepped over.
    if (entry_ < entries.size() && entries[entry_].pageIndex > p)
        entry_ = 0;
    while (entry_ + 1 < entries.size() && entries[entry_ + 1].pageIndex <= p)
        ++entry_;
    const PageMapEntry& e = entries[entry_];
    const std::int64_t k = p - e.pageIndex;
    UpdatePage page;
    page.address = static_cast<std::uint32_t>(e.startAddr + static_cast<std::uint32_t>(set_.head.addrOffset) +
                                              UpdatePageSize * static_cast<std::uint32_t>(k));
    const std::int64_t from = std::int64_t{e.dataOffset} + UpdatePageSize * k;
    const std::int64_t blockEnd = std::int64_t{e.dataOffset} + e.blockLen;
    // Only the block's own bytes are copied: on the last page of a P + 3 byte block, k is 1 and
    // count is 3.
    const std::int64_t count = std::clamp<std::int64_t>(blockEnd - from, 0, UpdatePageSize);
    std::copy_n(set_.data.begin() + from, count, page.data.begin());
    return page;
}

std::optional<std::vector<std::uint8_t>> makeBinImage(const PageMap& map, const UpdateSet& set)
{
    if (map.entries.empty())
        return std::nullopt;
    // The first entry is the lowest only in a map sorted by first page, which is how makePageMap
    // leaves it.
    const std::int64_t low = map.entries.front().startAddr;
    std::int64_t high = low;
    for (const PageMapEntry& e : map.entries)
        high = std::max(high, std::int64_t{e.startAddr} + e.blockLen);
    if (high - low > UpdateMaxBytes)
        return std::nullopt;
    // Gaps between blocks stay 0xFF, and addrOffset is not applied. Blocks at 0x1000 (16 bytes)
    // and 0x1040 (8 bytes) give 0x48 bytes, with 0x10 to 0x3F left as 0xFF.
    std::vector<std::uint8_t> image(static_cast<std::size_t>(high - low), 0xFF);
    for (const PageMapEntry& e : map.entries)
        std::copy_n(set.data.begin() + e.dataOffset, e.blockLen, image.begin() + (e.startAddr - low));
    return image;
}

std::u16string hexStr(std::int64_t value, int width)
{
    static constexpr char16_t Digits[] = u"0123456789ABCDEF";
    auto v = static_cast<std::uint64_t>(value);
    // A negative value shows its low 32 bits: -1 gives FFFFFFFF.
    if (value < 0)
        v &= 0xFFFFFFFFu;
    std::u16string text;
    do {
        text.insert(text.begin(), Digits[v & 0xF]);
        v >>= 4;
    } while (v != 0);
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    // Pads with zeros up to width, or drops leading digits beyond it. hexStr(0x123, 2) is "23",
    // and a width of 0 or less gives an empty text.
    if (text.size() < w)
        text.insert(0, w - text.size(), u'0');
    else if (text.size() > w)
        text.erase(0, text.size() - w);
    return text;
}

std::u16string validListText(std::span<const std::u16string> items, std::u16string_view text)
{
    if (items.empty())
        return {};
    const auto found = std::find(items.begin(), items.end(), text);
    // Text that is not in the list falls back to the first item, and an empty list gives an empty
    // text.
    return found != items.end() ? *found : items.front();
}

std::u16string pathFileName(std::u16string_view path)
{
    const std::u16string trimmed = rtrimNullStr(path);
    const auto slash = trimmed.find_last_of(u"/\\");
    // Splits at the last slash or backslash: C:\fw\a.bin gives a.bin, and a path that ends in a
    // separator gives an empty text.
    return slash == std::u16string::npos ? trimmed : trimmed.substr(slash + 1);
}

} // namespace qm
