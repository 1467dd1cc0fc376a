/*
 * Implements PackedInput's out-of-line reads: 16- and 32-bit values go through the packed record
 * form, and raw bytes are taken from the front, each checked by need first.
 */
#include "files/record_stream.h"

namespace qm {

void PackedInput::need(std::size_t n) const
{
    if (n > bytes_.size())
        throw RecordFileError("the file ends " + std::to_string(bytes_.size()) + " bytes on, inside a record of " +
                              std::to_string(n) + " bytes");
}

std::int16_t PackedInput::int16()
{
    std::int16_t v = 0;
    record(v);
    return v;
}

std::int32_t PackedInput::int32()
{
    std::int32_t v = 0;
    record(v);
    return v;
}

std::span<const std::uint8_t> PackedInput::bytes(std::size_t n)
{
    need(n);
    std::span<const std::uint8_t> taken = bytes_.first(n);
    // Advancing the view shrinks left(), so later length checks count only unread bytes.
    bytes_ = bytes_.subspan(n);
    return taken;
}

} // namespace qm
