/*
 * Moves FM broadcast channels between the data set and the image. For each channel in use, the
 * receive frequency is packed as six BCD digits in its entry. Channels other than the VFO also get
 * an in-use bit and a scan bit. Encode, decode and fit walk the same FmCount entries, and the VFO
 * is picked out by its index and sent to its own entry address.
 */
#include "radio/image/fm_codec.h"

#include "codeplug/digit_text.h"
#include "codeplug/frequency_text.h"
#include "platform/number_text.h"
#include "radio/image/radio_areas.h"

namespace qm {

namespace {

constexpr std::uint32_t FrequencyBytes = 3;
// The highest frequency of six BCD digits of 10 kHz units.
constexpr double HighestFrequency = 9999.99;

std::uint32_t entryAddress(int i) { return i == FmVfo ? area::FmVfoEntry : area::FmChannels.address(i); }

} // namespace

void setCommDataByFM(EncodeContext& ctx)
{
    RadioImage& image = ctx.image;
    for (int i = 0; i < FmCount; ++i) {
        const FMData& fm = ctx.data.FM[i];
        if (i != FmVfo) {
            image.orBit(area::FmInUse.address, i, fm.Valid > 0);
            // A channel is flagged for scanning only while it is also in use.
            image.orBit(area::FmScan.address, i, fm.Valid > 0 && fm.Scan > 0);
        }
        if (fm.Valid <= 0)
            continue;
        auto digits = freStr6(fm.RxFre);
        std::uint32_t entry = entryAddress(i);
        // Throws when freStr6 gives no text, gives a text of other than six digits, or gives
        // digits that packBcd refuses.
        if (!digits || digits->size() != 2 * FrequencyBytes || !packBcd(*digits, image.bytes(entry, FrequencyBytes)))
            throw CodecError("FM frequency without a six-digit text");
        ctx.marker.markArea(BlockArea::FmChannels, entry, area::FmChannels.size);
    }
    ctx.marker.markArea(BlockArea::FmChannels, area::FmInUse.address, area::FmInUse.length);
    ctx.marker.markArea(BlockArea::FmChannels, area::FmScan.address, area::FmScan.length);
}

void getFMFromCommData(DecodeContext& ctx)
{
    const RadioImage& image = ctx.image;
    for (int i = 0; i < FmCount; ++i) {
        FMData& fm = ctx.data.FM[i];
        std::uint32_t entry = entryAddress(i);
        ctx.position.at(i, entry, area::FmChannels.size);
        // The position is set before the in-use bits are read, so an error in this entry is
        // reported at its address.
        ctx.position.breakBeforeAddress = true;
        if (i == FmVfo) {
            fm.Valid = 1;
            fm.Scan = 0;
        } else {
            fm.Valid = image.bit(area::FmInUse.address, i) ? 1 : 0;
            if (fm.Valid == 1)
                fm.Scan = image.bit(area::FmScan.address, i) ? 1 : 0;
        }
        if (fm.Valid == 0)
            continue;
        auto value = parseNumber(bcdText(image.bytes(entry, FrequencyBytes)));
        if (value)
            fm.RxFre = *value / 100;
        else
            fm.Valid = 0;
    }
}

void fitFm(FitContext& ctx)
{
    for (FMData& fm : ctx.data.FM) {
        // Only channels in use are clamped, matching the encoder, which writes only those.
        if (fm.Valid > 0)
            fitInto(fm.RxFre, 0, HighestFrequency);
    }
}

} // namespace qm
