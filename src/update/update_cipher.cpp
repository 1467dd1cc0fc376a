/*
 * Builds a set's 16-byte key from its header and XORs data with it; the key must be built from the
 * same header bytes for the data to come back.
 */
#include "update/update_cipher.h"

#include <algorithm>

namespace qm {

UpdateKey updateKey(const UpdateHead& head)
{
    UpdateKey key;
    key.fill(UpdateKeyFill);
    auto out = std::copy(UpdateKeyConstant.begin(), UpdateKeyConstant.end(), key.begin());
    // 4 + 8 + 4 bytes at most: the pieces always fit.
    for (const std::string_view piece : {trimmedBytes(head.modelCode), trimmedBytes(head.keyCode)})
        out = std::copy(piece.begin(), piece.end(), out);
    return key;
}

void applyUpdateCipher(std::span<const std::uint8_t> src, std::span<std::uint8_t> dst, const UpdateKey& key)
{
    // Only whole 16-byte blocks are XORed: for 37 bytes, whole is 32 and the last 5 bytes are
    // copied unchanged.
    const std::size_t whole = src.size() / key.size() * key.size();
    for (std::size_t p = 0; p < whole; ++p)
        dst[p] = static_cast<std::uint8_t>(src[p] ^ key[p % key.size()]);
    std::copy(src.begin() + static_cast<std::ptrdiff_t>(whole), src.end(), dst.begin() + static_cast<std::ptrdiff_t>(whole));
}

} // namespace qm
