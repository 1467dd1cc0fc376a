/*
 * Reads and writes the K212RXP head whole, and both ways takes the image's format flags from the
 * head's option record.
 */
#include "files/k212rxp_layout.h"

#include "files/record_stream.h"

namespace qm {

void readK212rxpHead(PackedInput& in, K212rxpImage& image)
{
    in.record(image.head);
    image.flags = formatFlagsOf(image.head.Option.FormatFlags);
}

void writeK212rxpHead(PackedOutput& out, K212rxpImage& image)
{
    image.flags = formatFlagsOf(image.head.Option.FormatFlags);
    out.record(image.head);
}

} // namespace qm
