/*
 * These tests build a zeroed byte image of the radio memory and check which 16-byte units the
 * planning steps mark in a TransferPlan, and with which pass number. TransferPlan::init marks the
 * first pass (3), planSecondPass marks pass 2, and planLastPass marks pass 1. Pass 2 covers fixed
 * regions plus the index entries of the contacts in use. Pass 1 reads the in-use bitmaps and index
 * bytes in the image, and follows each entry in use to the records it names. The tests also check
 * which addresses isSecretAddress reports.
 */
#include "radio/link/radio_memory_map.h"

#include "radio/link/transfer_plan.h"

#include <gtest/gtest.h>

#include <vector>

namespace qm {
namespace {

// The first flag chooses the contact list and the second the other data, as the three constants
// show.
constexpr TransferObjSel OtherData{0, 1};
constexpr TransferObjSel ContactList{1, 0};
constexpr TransferObjSel Both{1, 1};

// The radio memory image of a read, as far as the walks look (the
// received-contact store header included), all 0 like a cleared image.
class MemoryMapTest : public testing::Test {
protected:
    // The image reaches 16 bytes past RxStoreHeader, so the store end address at RxStoreHeader + 4
    // lies inside it.
    std::vector<std::uint8_t> image = std::vector<std::uint8_t>(RxStoreHeader + 16, 0);
    TransferPlan plan;

    // The caller must keep the address and the bytes inside the image.
    void put(std::uint32_t address, std::initializer_list<std::uint8_t> bytes)
    {
        std::copy(bytes.begin(), bytes.end(), image.begin() + address);
    }
    void fill(std::uint32_t address, std::uint32_t length, std::uint8_t value)
    {
        std::fill_n(image.begin() + address, length, value);
    }
    // Writes the value low byte first: 0x12345678 is stored as 78h 56h 34h 12h.
    void putLong(std::uint32_t address, std::uint32_t value)
    {
        put(address, {std::uint8_t(value), std::uint8_t(value >> 8), std::uint8_t(value >> 16),
                      std::uint8_t(value >> 24)});
    }
    // An image in which no list entry is in use.
    void emptyLists()
    {
        // In the contact bitmap a set bit means a free contact, so FFh across all 1250 bytes
        // (10000 bits) marks every contact free. In the two presence tables a byte of FFh marks
        // its entry unused.
        fill(ContactBitmapAddress, 1250, 0xFF);
        fill(0x2900100, 128, 0xFF);  // address book presence
        fill(0x1640800, 100, 0xFF);  // prepared-SMS presence
    }
    // Counts the units overlapping [address, address + bytes) that carry the given pass. For
    // example, 24 bytes at 0x2940960 span units 0x294096 and 0x294097, giving 2. The byte count
    // must be at least 1.
    std::size_t unitsOf(std::uint32_t address, std::uint32_t bytes, std::uint8_t pass) const
    {
        std::size_t marked = 0;
        for (std::uint32_t unit = address / 16; unit <= (address + bytes - 1) / 16; ++unit)
            marked += plan.entry(unit) == pass;
        return marked;
    }
};

// The password unit RadioInfoUnit is always marked 3. Choosing other data on a read adds 79 bitmap
// units, and choosing the contact list adds the store header unit; write and radio-information
// plans stop at the password unit.
TEST_F(MemoryMapTest, FirstPassByModeAndChoice)
{
    const struct {
        TransferMode mode;
        TransferObjSel sel;
        std::size_t units;
    } cases[] = {
        {TransferMode::Read, Both, 81},  // password unit, 79 bitmap units, store header
        {TransferMode::Read, OtherData, 80},
        {TransferMode::Read, ContactList, 2},
        {TransferMode::Read, {0, 0}, 1},
        {TransferMode::Write, Both, 1},
        {TransferMode::RadioInfo, Both, 1},
    };
    for (const auto& c : cases) {
        plan.init(c.mode, c.sel);
        EXPECT_EQ(plan.countEntries(3), c.units) << int(c.mode) << " " << c.sel[0] << c.sel[1];
        EXPECT_EQ(plan.entry(RadioInfoUnit / 16), 3);
    }
}

// Only the fixed regions are marked here, which shows that they alone cover 2036 distinct units.
TEST_F(MemoryMapTest, FixedRegionsOfTheSecondPassTouch2036Units)
{
    for (const RadioRegion& region : secondPassFixedRegions())
        plan.setUnits(region.address, region.bytes, 2);
    EXPECT_EQ(plan.countEntries(2), 2036u);
}

// Every bit is 0 in a cleared image, so all 10000 contacts count as in use; their 4-byte index
// entries fill 10000 × 4 / 16 = 2500 units. Clearing bit 1 of bitmap byte 1 leaves contact 8 + 1 =
// 9 alone, whose entry lies at ContactIndexAddress + 36.
TEST_F(MemoryMapTest, SecondPassReadsTheIndexEntriesOfContactsInUse)
{
    // A cleared image: every contact bit is 0, so every contact is in use.
    planSecondPass(plan, TransferMode::Read, Both, image);
    EXPECT_EQ(plan.countEntries(2), 2036u + 2500u);

    TransferPlan none;
    emptyLists();
    image[ContactBitmapAddress + 1] = 0xFF & ~(1 << 1);  // contact 9 alone
    planSecondPass(none, TransferMode::Read, OtherData, image);
    EXPECT_EQ(none.countEntries(2), 2036u + 1u);
    EXPECT_EQ(none.entry((ContactIndexAddress + 4 * 9) / 16), 2);
}

// Without the other-data choice, neither a read nor a write marks pass 2 or pass 1. The
// radio-information mode instead marks the 16 units of its block for pass 1.
TEST_F(MemoryMapTest, SecondPassMarksNothingWithoutOtherData)
{
    for (const auto mode : {TransferMode::Read, TransferMode::Write}) {
        planSecondPass(plan, mode, mode == TransferMode::Read ? ContactList : Both, image);
        EXPECT_EQ(plan.countEntries(2) + plan.countEntries(1), 0u);
    }
    planSecondPass(plan, TransferMode::RadioInfo, Both, image);
    EXPECT_EQ(plan.countEntries(2), 0u);
    EXPECT_EQ(plan.countEntries(1), 16u) << "the radio-information block, for pass 1";
}

// Pairs the end address stored at RxStoreHeader + 4 with the number of pass-1 units expected for
// it.
struct StoreCase {
    const char* name;
    std::uint32_t end;
    std::size_t units;
};

class ReceivedContactStore : public MemoryMapTest, public testing::WithParamInterface<StoreCase> {};

TEST_P(ReceivedContactStore, EndAddressDecidesTheBanksRead)
{
    putLong(RxStoreHeader + 4, GetParam().end);
    planLastPass(plan, ContactList, image);
    EXPECT_EQ(plan.countEntries(1), GetParam().units);
}

// The end address is inclusive. An end equal to the base reads 1 byte, so 1 unit, and base + 99999
// reads 100000 bytes, so 6250 units. An end of base + RadioBankSize + 5 adds 6 bytes at the start
// of the second bank, which is 1 more unit. Ends below the base, with a top byte of FFh, or beyond
// the largest store select nothing.
INSTANTIATE_TEST_SUITE_P(
    MemoryMap, ReceivedContactStore,
    testing::Values(StoreCase{"empty_store", RxStoreBase, 1},
                    StoreCase{"first_bank_full", RxStoreBase + 99999, 6250},
                    StoreCase{"into_second_bank", RxStoreBase + RadioBankSize + 5, 6250 + 1},
                    StoreCase{"below_the_store", RxStoreBase - 1, 0},
                    StoreCase{"top_byte_ff", 0xFF500000, 0},
                    // beyond the largest store the radio can hold: not the radio's
                    StoreCase{"beyond_any_store", 0x7FF0000, 0},
                    StoreCase{"huge", 0x7F000000, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The first bank is read for 100000 bytes from the store base. The unit just past that stays
// unmarked, and the second bank's first unit is marked.
TEST_F(MemoryMapTest, FirstStoreBankStartsAtTheStoreBase)
{
    putLong(RxStoreHeader + 4, RxStoreBase + RadioBankSize + 5);
    planLastPass(plan, ContactList, image);
    EXPECT_EQ(unitsOf(RxStoreBase, 100000, 1), 6250u);
    EXPECT_EQ(plan.entry((RxStoreBase + 100000) / 16), 0);
    EXPECT_EQ(plan.entry((RxStoreBase + RadioBankSize) / 16), 1);
}

// Only contacts whose bit is cleared are followed, and only index entries from 0 to 9999 are used.
// Entry 0 gives 7 units from 0x2680000. Entry 9999 gives 7 units from 0x28D863C, because 100 bytes
// from offset Ch within a unit span units 0x28D863 to 0x28D869. The other entries add nothing, so
// 14 units in all.
TEST_F(MemoryMapTest, ContactWalkFollowsTheIndexEntriesItCanTrust)
{
    emptyLists();
    const auto inUse = [&](std::uint32_t contact, std::uint32_t entry) {
        image[ContactBitmapAddress + contact / 8] &= ~(1 << (contact % 8));
        putLong(ContactIndexAddress + 4 * contact, entry);
    };
    inUse(0, 0);
    inUse(2, 9999);            // after a gap
    inUse(7, 0xFFFFFFFF);      // erased entry
    inUse(8, 10000);           // names no contact slot
    inUse(9, 0x7FFFFFFF);
    putLong(ContactIndexAddress + 4 * 3, 3);  // not in use: its entry is not followed

    planLastPass(plan, OtherData, image);
    EXPECT_EQ(unitsOf(0x2680000, 100, 1), 7u);
    EXPECT_EQ(unitsOf(0x28D863C, 100, 1), 7u) << "contact 9999 lies in the tenth bank";
    EXPECT_EQ(plan.countEntries(1), 14u);
}

// Gives a bitmap address, the entry whose bit is set, and the regions that entry should select.
struct EntryCase {
    const char* name;
    std::uint32_t bitmap;
    std::uint32_t entry;
    std::vector<RadioRegion> regions;
};

class SetBitWalks : public MemoryMapTest, public testing::WithParamInterface<EntryCase> {};

// In these bitmaps a set bit means the entry is in use, unlike the contact bitmap. They are all 0
// in the cleared image, so the one bit set here is the only entry selected. Each region's expected
// count runs from its first unit to its last.
TEST_P(SetBitWalks, EntryInUseReadsItsSlots)
{
    emptyLists();
    const EntryCase& c = GetParam();
    image[c.bitmap + c.entry / 8] |= 1 << (c.entry % 8);
    planLastPass(plan, OtherData, image);
    std::size_t expected = 0;
    for (const RadioRegion& region : c.regions) {
        const std::size_t units = (region.address + region.bytes - 1) / 16 - region.address / 16 + 1;
        EXPECT_EQ(unitsOf(region.address, region.bytes, 1), units) << std::hex << region.address;
        expected += units;
    }
    EXPECT_EQ(plan.countEntries(1), expected);
}

// Channel regions follow from the two channel cases: 3999 = 31 × 128 + 31 gives 0x800000 + 31 ×
// 0x40000 + 31 × 64 = 0xFC07C0, and the second region lies 0x2000 higher.
INSTANTIATE_TEST_SUITE_P(
    MemoryMap, SetBitWalks,
    testing::Values(EntryCase{"fm", 0x2480210, 99, {{0x248018C, 4}}},
                    EntryCase{"five_tone", 0x24C0C80, 1, {{0x24C0020, 32}}},
                    EntryCase{"two_tone_encode", 0x24C1280, 23, {{0x24C1270, 16}}},
                    EntryCase{"two_tone_decode", 0x24C2600, 15, {{0x24C25E0, 32}}},
                    EntryCase{"zone", 0x24C1300, 249, {{0x101F200, 512}, {0x2541F20, 32}}},
                    EntryCase{"radio_id", 0x24C1320, 0, {{0x2580000, 32}}},
                    EntryCase{"scan_list", 0x24C1340, 17, {{0x10C0200, 132}}},
                    EntryCase{"channel_3999", 0x24C1500, 3999, {{0xFC07C0, 64}, {0xFC27C0, 64}}},
                    EntryCase{"channel_128", 0x24C1500, 128, {{0x840000, 64}, {0x842000, 64}}},
                    EntryCase{"group_list", 0x25C0B10, 1, {{0x2980200, 273}}},
                    EntryCase{"roaming_channel", 0x1042000, 2, {{0x1040040, 32}}},
                    EntryCase{"roaming_zone", 0x1042080, 63, {{0x1044F80, 128}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A presence byte of 0 marks an entry in use, and its number byte names the record. Address book
// record 100 lies at 0x2940000 + 2400, and its 24 bytes span 2 units. The SMS text slot spans 16
// units, so 18 units in all.
TEST_F(MemoryMapTest, AddressBookAndSmsFollowTheirNumbers)
{
    emptyLists();
    image[0x2900100 + 5] = 0;  // address book entry 5 in use, record 100
    image[0x2900000 + 5] = 100;
    image[0x1640800 + 0] = 0;  // prepared SMS 0 in use, text slot 9
    image[0x1640000 + 3] = 9;
    planLastPass(plan, OtherData, image);
    EXPECT_EQ(unitsOf(0x2940000 + 24 * 100, 24, 1), 2u);
    EXPECT_EQ(unitsOf(0x2180100, 256, 1), 16u);
    EXPECT_EQ(plan.countEntries(1), 18u);
}

// With every byte FFh, the set-bit walks select every entry, while contacts and address book
// entries all read as unused.
TEST_F(MemoryMapTest, ErasedBitmapsSelectEveryEntryOfTheSetBitWalksOnly)
{
    std::fill(image.begin(), image.end(), 0xFF);
    planLastPass(plan, OtherData, image);
    EXPECT_EQ(plan.entry(0x800000 / 16), 1) << "channel 0";
    EXPECT_EQ(plan.entry(0x1043000 / 16), 1) << "roaming zone 0";
    EXPECT_EQ(plan.entry(0x2680000 / 16), 0) << "no contact";
    EXPECT_EQ(plan.entry(0x2940000 / 16), 0) << "no address book record";
}

TEST_F(MemoryMapTest, LastPassWithoutChoiceMarksNothing)
{
    planLastPass(plan, {0, 0}, image);
    EXPECT_EQ(plan.countEntries(1), 0u);
}

// Only bytes 0x2FA0028 to 0x2FA002B are secret near the password. The key region ends before its
// in-use bitmap at 0x24C8000, and the second range ends before 0x25C1C00.
TEST(SecretRegions, PasswordAndKeyBytesAreSecret)
{
    EXPECT_FALSE(isSecretAddress(0x2FA0027));
    EXPECT_TRUE(isSecretAddress(0x2FA0028));
    EXPECT_TRUE(isSecretAddress(0x2FA002B));
    EXPECT_FALSE(isSecretAddress(0x2FA002C));
    EXPECT_TRUE(isSecretAddress(0x24C4000 + 16383));
    EXPECT_FALSE(isSecretAddress(0x24C8000)) << "the key in-use bitmap is not";
    EXPECT_TRUE(isSecretAddress(0x25C0C00 + 4079));
    EXPECT_FALSE(isSecretAddress(0x25C1C00));
}

} // namespace
} // namespace qm
