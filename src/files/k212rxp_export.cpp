#include "files/k212rxp_export.h"

#include "files/body_schema.h"
#include "files/body_writer.h"
#include "files/k212rxp_convert.h"
#include "files/k212rxp_layout.h"
#include "files/record_file_walk.h"
#include "platform/file_io.h"
#include "platform/number_text.h"
#include "program/language.h"

namespace qm {
namespace {

// Build_K212RXP_Image: the head and option part A in their K212RXP forms,
// the channels and radio IDs converted, the tail's records, the flags, the
// counts and the packed contact stores, from image.data, the working set.
void buildK212rxpImage(const ProgramContext& ctx, K212rxpImage& image)
{
    const DataSet& d = image.data;
    K212RX_GlobeData& head = image.head;
    head.Head.Model.assign(u"K212RXP");
    head.Head.Band = 0;
    head.Head.Version.assign(u"V102");
    head.Tone5 = toK212rxTone5(d.Globe.Tone5);
    head.DTMF = toK212rxDtmf(d.Globe.DTMF);
    head.Tone2 = toK212rxTone2(d.Globe.Tone2);
    head.Option = toK212rxOptionC(d.Globe.Option, ctx.ansiCodePage);
    // The alarm and the one-touch keys go out as they are.
    head.Alarm = d.Globe.Alarm;
    head.OneKey = d.Globe.OneKey;
    // Priority channels and receive group lists in the current coding, the
    // counted layout; the contact lists packed for the English edition only.
    const std::uint8_t packed = static_cast<std::uint8_t>(contactPackFlagFor(toU16(ctx.settings.editionCode)));
    head.Option.FormatFlags = {1, 1, packed, packed, 1};
    image.flags = formatFlagsOf(head.Option.FormatFlags);

    image.optionA = {d.ToneTips.S, d.ToneTips.E, d.ToneTips.O};
    toK212rxChannels(d.Channels, image.channels);
    toK212rxPersons(d.RadioIDs, image.persons);
    for (std::size_t i = 0; i < d.RxContacts.size(); ++i) {
        if (body::isFriend(d.RxContacts[i]))
            image.friends.push_back(static_cast<std::int32_t>(i));
    }
    const BandLimits& limits = ctx.band.Limits;
    image.rxLimits = {limits.RxLowLimits[1], limits.RxHighLimits[1], limits.RxLowLimits[0], limits.RxHighLimits[0]};
    image.aprs = toK212rxAprs(d.Aprs);
    image.optionB = toK212rxOptionB(d.OptionEx);
    countAndPack(k212rxpFileLayout, image);
}

} // namespace

std::vector<std::uint8_t> k212rxpFileBytes(const ProgramContext& ctx)
{
    // The walk only reads the working set; the converted records, counts
    // and stores are the image's own.
    auto image = std::make_unique<K212rxpImage>(*ctx.working);
    buildK212rxpImage(ctx, *image);
    return writeRecordFile(k212rxpFileLayout, *image, ctx.ansiCodePage);
}

bool exportFileData(const ProgramContext& ctx, UserInterface& ui, const std::filesystem::path& path)
{
    bool written = false;
    try {
        const std::vector<std::uint8_t> bytes = k212rxpFileBytes(ctx);
        const std::span<const std::uint8_t> parts[] = {bytes};
        written = !replaceFile(path, parts, FileAccess::OwnerOnly);
    } catch (const std::exception&) {
        written = false;
    }
    ui.message(written ? std::u16string(u"Export File OK") : getLangText(ctx, langKey(99113)));
    return written;
}

} // namespace qm
