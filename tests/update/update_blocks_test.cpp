/*
 * Tests the update-set helpers. addBlockFile adds or replaces blocks in one shared byte buffer.
 * makePageMap checks how blocks fall on 32-byte pages and orders them by address. PageWalk and
 * makeBinImage turn that map into pages or one flat image. The text helpers are also covered.
 * setOf entries give a name, a length, a start address and, when present, the first value of the
 * block's counting bytes.
 */
#include "update/update_blocks.h"

#include "update_fixtures.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using test::counting;
using test::setOf;

TEST(AddBlockFile, AddsAtTheEndReplacesByExactNameAndClearsTheOffset)
{
    UpdateSet set = setOf({});
    set.head.addrOffset = 0x1000;
    // Empty data is refused before anything changes, so addrOffset keeps 0x1000.
    EXPECT_EQ(addBlockFile(set, u"/a/boot.bin", {}, 1252), AddBlockResult::Empty);
    EXPECT_EQ(set.head.addrOffset, 0x1000);
    EXPECT_TRUE(set.blocks.empty());

    // A real add resets addrOffset to 0.
    EXPECT_EQ(addBlockFile(set, u"boot.bin", counting(40), 1252), AddBlockResult::Added);
    EXPECT_EQ(set.head.addrOffset, 0);
    ASSERT_EQ(set.head.blockCount, 1);
    const UpdateBlock& b = set.blocks[0];
    EXPECT_EQ(trimmedBytes(b.blockName), "boot.bin");
    EXPECT_EQ(b.blockName[8], 0);  // a NUL behind the name, blanks after it
    EXPECT_EQ(b.blockName[9], ' ');
    // A new block starts at 08020000, and its bytes go at the current end of the data.
    EXPECT_EQ(b.startAddr, 0x08020000);
    EXPECT_EQ(b.blockLen, 40);
    EXPECT_EQ(b.dataOffset, 0);
    EXPECT_EQ(b.blockKind, 0);
    EXPECT_EQ(b.noEncrypt, 1);

    // Letter case counts: a new block.
    EXPECT_EQ(addBlockFile(set, u"BOOT.bin", counting(8), 1252), AddBlockResult::Added);
    // BOOT.bin differs from boot.bin only in letter case, so it is appended at offset 40 and
    // dataLen becomes 40 + 8 = 48.
    EXPECT_EQ(set.blocks[1].dataOffset, 40);
    EXPECT_EQ(set.head.dataLen, 48);

    // Same name from another folder, same length: only its bytes change.
    set.head.addrOffset = 5;
    set.blocks[0].startAddr = 0x100;
    // The name is compared after the path is cut, whichever separator it uses. With an equal
    // length, only the bytes are overwritten: the start stays 0x100, data[0] becomes 100, and
    // BOOT.bin's first byte at 40 stays 1.
    EXPECT_EQ(addBlockFile(set, u"C:\\other\\boot.bin", counting(40, 100), 1252), AddBlockResult::Replaced);
    EXPECT_EQ(set.head.addrOffset, 0);
    EXPECT_EQ(set.head.dataLen, 48);
    EXPECT_EQ(set.blocks[0].startAddr, 0x100);
    EXPECT_EQ(set.data[0], 100);
    EXPECT_EQ(set.data[40], 1);
}

TEST(AddBlockFile, ReplacingTheFirstOfThreeMovesTheOthersWithTheirBytes)
{
    // A new length of 50 grows block a by 30, and a length of 10 shrinks it by 10. Both later
    // blocks must move by d and still hold their old bytes.
    for (const std::size_t newLength : {50u, 10u}) {
        SCOPED_TRACE(newLength);
        UpdateSet set = setOf({{u"a", 20, 0, 1}, {u"b", 30, 0, 101}, {u"c", 5, 0, 201}});
        const UpdateSet before = set;
        ASSERT_EQ(addBlockFile(set, u"a", counting(newLength, 50), 1252), AddBlockResult::Replaced);
        const auto d = static_cast<std::int32_t>(newLength) - 20;
        EXPECT_EQ(set.head.dataLen, before.head.dataLen + d);
        EXPECT_TRUE(isConsistent(set));
        for (std::size_t i = 1; i < 3; ++i) {
            const UpdateBlock& was = before.blocks[i];
            const UpdateBlock& now = set.blocks[i];
            EXPECT_EQ(now.dataOffset, was.dataOffset + d);
            EXPECT_TRUE(std::equal(set.data.begin() + now.dataOffset, set.data.begin() + now.dataOffset + now.blockLen,
                                   before.data.begin() + was.dataOffset));
        }
        EXPECT_EQ(set.data[0], 50);
    }
}

TEST(AddBlockFile, RefusesWhatWouldPassTheSizeLimitOrSharedBytes)
{
    UpdateSet set = setOf({{u"a", 32, 0}});
    const std::vector<std::uint8_t> big(static_cast<std::size_t>(UpdateMaxBytes), 0);
    // The new block alone is UpdateMaxBytes long, so with the 32 bytes already in the set it
    // passes the limit and nothing is added.
    EXPECT_EQ(addBlockFile(set, u"big", big, 1252), AddBlockResult::TooLarge);
    EXPECT_EQ(set.head.blockCount, 1);

    // A loaded set may point two blocks at the same bytes: replacing one
    // would move bytes the other still names.
    UpdateSet shared = setOf({{u"a", 32, 0}, {u"b", 32, 64}});
    // Block b's offset 16 lies inside a's bytes 0 to 31.
    shared.blocks[1].dataOffset = 16;
    const UpdateSet before = shared;
    EXPECT_EQ(addBlockFile(shared, u"a", counting(40), 1252), AddBlockResult::SharedData);
    // A refused replacement leaves the set exactly as it was.
    EXPECT_TRUE(test::sameSet(shared, before));
}

TEST(PageMap, ChecksPlacementAndOrdersByAddress)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::int32_t, std::size_t>> blocks;  // start, length
        PageMapFailure failure;
        std::int64_t pageTotal;
    };
    // Pages are 32 bytes. 40 bytes from 08020000 take pages 0 and 1, so a block at 08020020 would
    // start inside page 1 and is misplaced, while one at 08020040 adds page 2 for a total of 3. 64
    // bytes end exactly on a page boundary. FFFFFFE0 + 32 ends at the last address, and one byte
    // more passes it.
    const Case cases[] = {
        {"aligned at 08020020h", {{0x08020020, 32}}, PageMapFailure::None, 1},
        {"not aligned", {{0x08020010, 32}}, PageMapFailure::Misplaced, 0},
        {"second block shares the last page", {{0x08020000, 40}, {0x08020020, 8}}, PageMapFailure::Misplaced, 0},
        {"second block on the next page", {{0x08020000, 40}, {0x08020040, 8}}, PageMapFailure::None, 3},
        {"ends on a page boundary", {{0x08020000, 64}}, PageMapFailure::None, 2},
        {"descending addresses", {{0x08020040, 8}, {0x08020000, 40}}, PageMapFailure::None, 3},
        {"last byte at FFFFFFFFh", {{static_cast<std::int32_t>(0xFFFFFFE0), 32}}, PageMapFailure::None, 1},
        {"past FFFFFFFFh", {{static_cast<std::int32_t>(0xFFFFFFE0), 33}}, PageMapFailure::OutsideAddressSpace, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpdateSet set = setOf({});
        for (std::size_t i = 0; i < c.blocks.size(); ++i) {
            // Blocks are named a, b, c by position; each start is set after the add, overriding
            // its default.
            addBlockFile(set, std::u16string(1, static_cast<char16_t>(u'a' + i)), counting(c.blocks[i].second), 1252);
            set.blocks.back().startAddr = c.blocks[i].first;
        }
        const PageMapResult r = makePageMap(set);
        EXPECT_EQ(r.failure, c.failure);
        if (c.failure != PageMapFailure::None)
            continue;
        EXPECT_EQ(r.map.pageTotal, c.pageTotal);
        // Entries come out in ascending page order even when blocks were added in descending
        // address order.
        for (std::size_t i = 0; i + 1 < r.map.entries.size(); ++i)
            EXPECT_LT(r.map.entries[i].firstPage, r.map.entries[i + 1].firstPage);
    }
    const auto forty = makePageMap(setOf({{u"a", 40, 0x08020000}}));
    // 40 bytes leave 8 on the last page; a full last page is reported as 0, not 32.
    EXPECT_EQ(forty.map.entries[0].lastPageBytes, 8);
    EXPECT_EQ(makePageMap(setOf({{u"a", 64, 0x08020000}})).map.entries[0].lastPageBytes, 0);
    EXPECT_EQ(makePageMap(setOf({})).failure, PageMapFailure::NoData);

    // With the address offset the last page must still fit.
    UpdateSet offset = setOf({{u"a", 32, static_cast<std::int32_t>(0xFFFFFFC0)}});
    offset.head.addrOffset = 0x20;
    EXPECT_EQ(makePageMap(offset).failure, PageMapFailure::None);
    offset.head.addrOffset = 0x40;
    EXPECT_EQ(makePageMap(offset).failure, PageMapFailure::OutsideAddressSpace);
}

TEST(PageWalk, PagesCarryAddressWithOffsetAndZerosBehindTheBlock)
{
    // Block a (bytes 101 and on) takes one page, and block b (bytes 1 to 33) takes two, the second
    // holding only its 33rd byte. Pages follow address order, so a comes first although it was
    // listed second.
    UpdateSet set = setOf({{u"b", 33, 0x08020040, 1}, {u"a", 32, 0x08020000, 101}});
    set.head.addrOffset = 0x1000;
    const PageMapResult r = makePageMap(set);
    ASSERT_EQ(r.failure, PageMapFailure::None);
    ASSERT_EQ(r.map.pageTotal, 3);
    PageWalk walk(r.map, set);
    const UpdatePage p0 = walk.page(0);
    // Each page address adds addrOffset: 08020000 + 1000h.
    EXPECT_EQ(p0.address, 0x08021000u);
    EXPECT_EQ(p0.data[0], 101);
    const UpdatePage p1 = walk.page(1);
    EXPECT_EQ(p1.address, 0x08021040u);
    EXPECT_EQ(p1.data[31], 32);
    const UpdatePage p2 = walk.page(2);
    EXPECT_EQ(p2.address, 0x08021060u);
    EXPECT_EQ(p2.data[0], 33);
    for (std::size_t j = 1; j < 32; ++j)
        EXPECT_EQ(p2.data[j], 0);
    // A walk started again (Retry) begins at page 0.
    EXPECT_EQ(walk.page(0).address, 0x08021000u);
}

TEST(BinImage, SpansLowestToHighestWithFFBetweenAndNoOffset)
{
    // The image runs from the lowest start, 08020000, to b's end, 08020048, so it is 48h bytes
    // long. Index 0 is a's start, so addrOffset plays no part.
    UpdateSet set = setOf({{u"b", 8, 0x08020040, 101}, {u"a", 40, 0x08020000, 1}});
    set.head.addrOffset = 0x1000;
    const PageMapResult r = makePageMap(set);
    const auto image = makeBinImage(r.map, set);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->size(), 0x48u);
    EXPECT_EQ((*image)[0], 1);
    EXPECT_EQ((*image)[39], 40);
    for (std::size_t i = 40; i < 0x40; ++i)
        EXPECT_EQ((*image)[i], 0xFF) << i;
    EXPECT_EQ((*image)[0x40], 101);

    // Blocks 10000000h apart produce no image.
    const UpdateSet far = setOf({{u"a", 32, 0}, {u"b", 32, 0x10000000}});
    EXPECT_FALSE(makeBinImage(makePageMap(far).map, far));
}

TEST(UpdateHelpers, HexTextsListTextsAndFileNames)
{
    // hexStr keeps the low digits at the given width: 12345h gives 2345, and -1 gives FFFF or
    // FFFFFFFF.
    EXPECT_EQ(hexStr(255, 4), u"00FF");
    EXPECT_EQ(hexStr(0x12345, 4), u"2345");
    EXPECT_EQ(hexStr(-1, 4), u"FFFF");
    EXPECT_EQ(hexStr(-1, 8), u"FFFFFFFF");
    EXPECT_EQ(hexStr(0x08020000, 8), u"08020000");

    const std::vector<std::u16string> speeds = {u"9600", u"28800", u"115200", u"921600"};
    // A text not in the list falls back to the first item; an empty list gives an empty text.
    EXPECT_EQ(validListText(speeds, u"115200"), u"115200");
    EXPECT_EQ(validListText(speeds, u"57600"), u"9600");
    EXPECT_EQ(validListText({}, u"9600"), u"");

    // Both separators cut the path and trailing blanks are trimmed; a path that ends in a
    // separator gives an empty name.
    EXPECT_EQ(pathFileName(u"C:\\sets\\boot.bin"), u"boot.bin");
    EXPECT_EQ(pathFileName(u"/home/u/sets/boot.bin  "), u"boot.bin");
    EXPECT_EQ(pathFileName(u"boot.bin"), u"boot.bin");
    EXPECT_EQ(pathFileName(u"C:\\sets\\"), u"");
}

} // namespace
} // namespace qm
