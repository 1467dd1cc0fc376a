#include "files/legacy_layout.h"

#include "files/record_stream.h"

namespace qm {

void convertOldGlobeData(const Old_GlobeData& old, GlobeData& globe)
{
    globe.Head = old.Head;
    globe.Tone5 = old.Tone5;
    globe.DTMF = old.DTMF;
    globe.Tone2 = old.Tone2;
    globe.Option = old.Option;
    globe.Alarm = old.Alarm;
    globe.OneKey = old.OneKey;
}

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
    old->Head = globe.Head;
    old->Counts.fill(0);
    old->Tone5 = globe.Tone5;
    old->DTMF = globe.DTMF;
    old->Tone2 = globe.Tone2;
    old->Option = globe.Option;
    old->Alarm = globe.Alarm;
    old->OneKey = globe.OneKey;
    out.record(*old);
}

} // namespace qm
