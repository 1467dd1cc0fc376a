#pragma once
// Record layouts checked against their tables: for each field, the bits it
// takes in the record (first byte, first bit, bit count, running on into
// the following bytes, least significant first) and the value those bits
// hold once the field is set to a distinctive value. The tables are written
// from the record descriptions, not from the codec, so a field moved in
// writer and reader alike still fails.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace qm::test {

template <class Record>
struct LayoutRow {
    const char* field;
    std::uint32_t offset;
    int firstBit;
    int bits;
    std::uint64_t value;        // bits beyond 64 must be 0
    void (*set)(Record&);
};

// encode(record) gives the record's bytes. Every row changes exactly its
// bits, from the bytes of base, to its value.
template <class Record, std::size_t N, class Encode>
void expectLayout(const Record& base, const LayoutRow<Record> (&rows)[N], Encode encode)
{
    const std::vector<std::uint8_t> before = encode(base);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        Record changed = base;
        row.set(changed);
        const std::vector<std::uint8_t> after = encode(changed);
        ASSERT_EQ(after.size(), before.size());
        const std::size_t first = std::size_t{row.offset} * 8 + row.firstBit;
        const std::size_t end = first + row.bits;
        ASSERT_LE(end, after.size() * 8);
        bool changedAny = false;
        for (std::size_t bit = 0; bit < after.size() * 8; ++bit) {
            bool was = (before[bit / 8] >> (bit % 8)) & 1;
            bool is = (after[bit / 8] >> (bit % 8)) & 1;
            if (bit < first || bit >= end) {
                ASSERT_EQ(is, was) << "bit " << bit % 8 << " of byte " << bit / 8 << " changed";
                continue;
            }
            std::size_t k = bit - first;
            bool expected = k < 64 && ((row.value >> k) & 1);
            EXPECT_EQ(is, expected) << "bit " << k << " of the field";
            changedAny |= is != was;
        }
        EXPECT_TRUE(changedAny) << "the distinctive value equals the base record's";
    }
}

} // namespace qm::test
