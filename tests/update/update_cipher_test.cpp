/*
 * Checks how the update key and the update cipher work. The key is a fixed prefix, then the head's
 * model code up to its first NUL, then its key code, then '#' fill up to 16 bytes. The cipher XORs
 * each whole 16-byte block with that key and copies any shorter tail unchanged. Applying it a
 * second time with the same key restores the plain bytes.
 */
#include "update/update_cipher.h"

#include "update_fixtures.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// Only the model and key code are set; every other head field keeps its default.
UpdateHead headWith(std::string_view model, std::string_view keyCode)
{
    UpdateHead head;
    setByteText(head.modelCode, model);
    setByteText(head.keyCode, keyCode);
    return head;
}

std::string keyText(const UpdateKey& key) { return {key.begin(), key.end()}; }

TEST(UpdateCipher, KeyIsConstantModelKeyCodeAndFill)
{
    // Prefix 4 + model 3 + key 0 gives 7 characters, so nine '#' fill to 16; with an 8-character
    // model and a 4-character key nothing is left to fill.
    EXPECT_EQ(keyText(updateKey(headWith("ABC", ""))), "QM73ABC#########");
    EXPECT_EQ(keyText(updateKey(headWith("K414T", "X1"))), "QM73K414TX1#####");
    EXPECT_EQ(keyText(updateKey(headWith("ABCDEFGH", "WXYZ"))), "QM73ABCDEFGHWXYZ");
    // The model counts only up to a NUL inside it.
    UpdateHead nul = headWith("AB", "");
    nul.modelCode = {'A', 'B', 0, 'C', ' ', ' ', ' ', ' '};
    EXPECT_EQ(keyText(updateKey(nul)), "QM73AB##########");
}

TEST(UpdateCipher, WholeBlocksAreXoredAndTheTailIsCopied)
{
    const UpdateKey key = updateKey(headWith("ABC", ""));
    // 0 is empty, 15 is all tail, 16 is exactly one block, and 33 gives two blocks plus one tail
    // byte (33 / 16 * 16 = 32, so byte 32 is copied).
    for (const std::size_t n : {0u, 15u, 16u, 33u}) {
        SCOPED_TRACE(n);
        const auto plain = test::counting(n);
        std::vector<std::uint8_t> coded(n);
        applyUpdateCipher(plain, coded, key);
        for (std::size_t p = 0; p < n; ++p) {
            const bool inWholeBlock = p < n / 16 * 16;
            EXPECT_EQ(coded[p], inWholeBlock ? plain[p] ^ key[p % 16] : plain[p]) << p;
        }
        // XOR with the same key undoes itself and the tail was copied, so a second pass must give
        // back the plain bytes.
        std::vector<std::uint8_t> back(n);
        applyUpdateCipher(coded, back, key);
        EXPECT_EQ(back, plain);
    }
}

} // namespace
} // namespace qm
