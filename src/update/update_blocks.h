#pragma once
// Editing an update set's blocks and laying them out: a file added as a
// block (or replacing the block of the same file name), the page map that
// orders the blocks by address in 32-byte pages, the pages as the radio
// receives them, and the flat image of all blocks.

#include "radio/link/update_page.h"
#include "update/update_set.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

inline constexpr std::uint32_t UpdatePageSize = UpdatePageBytes;
inline constexpr std::int32_t NewBlockStartAddr = 0x08020000;

// SharedData: another block's bytes lie inside the replaced block's.
enum class AddBlockResult : std::uint8_t { Added, Replaced, Empty, TooLarge, SharedData };

// Adds bytes as a block named after the file at path (its name without
// folder, stored in the ANSI code page), or
// replaces the bytes of the block already named so; AddrOffset becomes 0.
// Empty or too large (the set's data would pass 128 MiB): nothing changes.
AddBlockResult addBlockFile(UpdateSet& set, std::u16string_view path, std::span<const std::uint8_t> bytes,
                            int ansiCodePage);

// One block of the page map. Addresses are the radio's, 0 to FFFFFFFFh.
struct PageMapEntry {
    std::uint32_t startAddr = 0;
    std::int32_t dataOffset = 0;
    std::int32_t blockLen = 0;
    std::int64_t firstPage = 0;
    std::int64_t lastPage = 0;  // firstPage - 1 for a block of no bytes
    std::int16_t lastPageBytes = 0;  // 0: the block fills its last page
    std::int64_t pageIndex = 0;      // pages of all entries before this one
};

struct PageMap {
    std::vector<PageMapEntry> entries;  // by first page, ascending
    std::int64_t pageTotal = 0;
};

enum class PageMapFailure : std::uint8_t { None, NoData, Misplaced, OutsideAddressSpace };

struct PageMapResult {
    PageMapFailure failure = PageMapFailure::None;
    PageMap map;
};

// Make_Page_Map: the blocks must start on page boundaries, share no page,
// and lie (with AddrOffset added) inside the radio's address space.
PageMapResult makePageMap(const UpdateSet& set);

// Walks the pages forward through the page map: page 0, 1, ... pageTotal - 1.
class PageWalk {
public:
    PageWalk(const PageMap& map, const UpdateSet& set) : map_(map), set_(set) {}
    // Page p; p never goes back below the page asked for before.
    UpdatePage page(std::int64_t p);

private:
    const PageMap& map_;
    const UpdateSet& set_;
    std::size_t entry_ = 0;
};

// Make_Bin_File: from the lowest start address to the end of the block that
// ends highest, FFh where no block lies; AddrOffset is not applied. Nothing
// when the image would pass 128 MiB.
std::optional<std::vector<std::uint8_t>> makeBinImage(const PageMap& map, const UpdateSet& set);

// Get_HexStr: upper-case hexadecimal, a negative value as its 32-bit two's
// complement, zero-filled to width digits or cut to its last width digits.
std::u16string hexStr(std::int64_t value, int width);

// GetValidListText: the first item equal to text, else item 0, else "".
std::u16string validListText(std::span<const std::u16string> items, std::u16string_view text);

// Get_PathFileName: the trimmed path's text after its last "/" or "\".
std::u16string pathFileName(std::u16string_view path);

} // namespace qm
