// Contact keys, the ID-table sort against the selection sort it replaces,
// and the contact keys left out for the received contacts.

#include "radio/image/contact_id_table.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <utility>

namespace qm {
namespace {

// Each case reads the decimal code as hex digits, doubles it and adds the call type's low bit: 123
// with type 1 gives 2 × 0x123 + 1 = 0x247, and type 2 has a low bit of 0, so it gives 0x246. The
// case 99999999 needs the 64-bit key because 2 × 0x99999999 is above the 32-bit range.
TEST(ContactKey, TwiceTheBcdFormPlusTheCallTypesLowBit)
{
    const struct {
        std::int32_t code;
        std::int16_t callType;
        std::int64_t key;
    } cases[] = {
        {123, 1, 0x247},
        {123, 0, 0x246},
        {123, 2, 0x246},
        {16777215, 0, 2 * std::int64_t{0x16777215}},
        {99999999, 1, 2 * std::int64_t{0x99999999} + 1},
        {0, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(contactKey(c.code, c.callType), c.key) << c.code << "/" << c.callType;
}

// The selection sort of the radio's ID tables, as written down.
void selectionSort(std::vector<IdTableEntry>& e, std::vector<std::size_t>* steps = nullptr)
{
    // Testing b + 1 < size keeps an empty vector from wrapping the unsigned bound. A table of n
    // entries therefore records n − 1 steps, and none for 0 or 1 entries.
    for (std::size_t b = 0; b + 1 < e.size(); ++b) {
        if (steps)
            steps->push_back(b);
        std::size_t m = b;
        // The strict > keeps the earliest of equal keys as the minimum. Because the swap then
        // moves the entry that was at b, equal keys can change order, and sortIdTable has to
        // reproduce exactly that.
        for (std::size_t j = b + 1; j < e.size(); ++j)
            if (e[m].key > e[j].key)
                m = j;
        if (m > b)
            std::swap(e[b], e[m]);
    }
}

// sortIdTable must leave every entry, equal keys included, where the selection sort leaves it, and
// must report the same start positions in the same order through its callback.
TEST(IdTableSort, SameOrderAsTheSelectionSortEqualKeysIncluded)
{
    // Odd seeds (1, 7) draw keys from 0 to 40 and even ones (42, 2024) from 0 to 400. The tables
    // hold 3001, 3007, 3042 and 3024 entries.
    for (std::uint32_t seed : {1u, 7u, 42u, 2024u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        // Few distinct keys, so most keys are shared; the values tell the
        // entries apart.
        std::uniform_int_distribution<std::int64_t> key(0, seed % 2 ? 40 : 400);
        std::vector<IdTableEntry> entries(3000 + seed % 100);
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i] = {key(random), static_cast<std::uint32_t>(i)};
        std::vector<IdTableEntry> expected = entries;
        std::vector<std::size_t> expectedSteps;
        selectionSort(expected, &expectedSteps);

        std::vector<std::size_t> steps;
        sortIdTable(entries, [&](std::size_t b) { steps.push_back(b); });
        // ASSERT stops this seed here, so the steps are compared only once the order matches.
        ASSERT_EQ(entries, expected);
        EXPECT_EQ(steps, expectedSteps);
    }
}

// Keys alternate through (n − i) % 2: for n = 3 they are 1, 0, 1. The sizes cover the empty table,
// the one-entry table and short odd and even ones.
TEST(IdTableSort, SmallTables)
{
    for (std::size_t n : {0u, 1u, 2u, 3u, 5u}) {
        std::vector<IdTableEntry> entries;
        for (std::size_t i = 0; i < n; ++i)
            entries.push_back({static_cast<std::int64_t>((n - i) % 2), static_cast<std::uint32_t>(i)});
        std::vector<IdTableEntry> expected = entries;
        selectionSort(expected);
        sortIdTable(entries);
        EXPECT_EQ(entries, expected) << n;
    }
}

// Both contacts with key 10 go, and so does 16. Key 99 matches nothing, and the survivors keep
// their order. An empty received list leaves every contact in place.
TEST(SharedKeys, ContactsWithAReceivedKeyAreLeftOut)
{
    std::vector<IdTableEntry> contacts = {{10, 0}, {12, 1}, {10, 2}, {14, 3}, {16, 4}};
    const std::vector<IdTableEntry> received = {{16, 0}, {10, 0}, {99, 0}};
    dropSharedKeys(contacts, received);
    EXPECT_EQ(contacts, (std::vector<IdTableEntry>{{12, 1}, {14, 3}}));

    std::vector<IdTableEntry> kept = {{3, 0}, {1, 1}};
    dropSharedKeys(kept, {});
    EXPECT_EQ(kept.size(), 2u);
}

} // namespace
} // namespace qm
