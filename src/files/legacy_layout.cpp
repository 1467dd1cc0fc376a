/*
 * Reads and writes the legacy head. It uses the older 13,044-byte form when the image is marked
 * oldHead and copies the shared parts between that form and the global record. In both directions
 * the format flags are refreshed from the option record of the global record.
 */
#include "files/legacy_layout.h"

#include "files/record_stream.h"

namespace qm {

namespace {

// The parts both heads hold, from one to the other.
template <class From, class To>
void copyHeadParts(const From& from, To& to)
{
    to.Head = from.Head;
    to.Tone5 = from.Tone5;
    to.DTMF = from.DTMF;
    to.Tone2 = from.Tone2;
    to.Option = from.Option;
    to.Alarm = from.Alarm;
    to.OneKey = from.OneKey;
}

} // namespace

void convertOldGlobeData(const Old_GlobeData& old, GlobeData& globe) { copyHeadParts(old, globe); }

void readLegacyHead(PackedInput& in, LegacyImage& image)
{
    GlobeData& globe = image.data.Globe;
    if (image.oldHead) {
        auto old = std::make_unique<Old_GlobeData>();
        in.record(*old);
        convertOldGlobeData(*old, globe);
    } else {
        in.record(globe);
    }
    image.flags = legacyFormatFlags(globe.Option);
}

void writeLegacyHead(PackedOutput& out, LegacyImage& image)
{
    const GlobeData& globe = image.data.Globe;
    image.flags = legacyFormatFlags(globe.Option);
    if (!image.oldHead) {
        out.record(globe);
        return;
    }
    auto old = std::make_unique<Old_GlobeData>();
    // The count table of the older head is written as zeros, since the global record has no counts
    // to copy into it.
    old->Counts.fill(0);
    copyHeadParts(globe, *old);
    out.record(*old);
}

} // namespace qm
