#include "program/new_code_plug.h"

#include "codeplug/defaults.h"
#include "program/data_sets.h"
#include "program/default_channel.h"

namespace qm {
namespace {

void placeDefaultChannels(ProgramContext& ctx)
{
    loadDefaultChannel(ctx);
    const BandLimits& lim = ctx.band.Limits;
    placeDefaultChannel(ctx, 1, lim.rxMid(0), 0, 0);
    placeDefaultChannel(ctx, 2, lim.rxMid(1), 0, 0);
    placeDefaultChannel(ctx, VfoA + 1, lim.rxMid(0), 0, 0);
    placeDefaultChannel(ctx, VfoB + 1, lim.rxMid(1), 0, 0);
}

void initRecordings(std::vector<RecordingEntry>& recordings)
{
    for (std::size_t i = 0; i < recordings.size(); ++i) {
        recordings[i].Number = static_cast<std::int32_t>(i + 1);
        recordings[i].InUse = 0;
    }
}

} // namespace

void initAllData(ProgramContext& ctx)
{
    ctx.clipboard.clear();
    ctx.curFileName = u"new.rdt";
    ctx.noFileName = true;

    initDefaultRecords(*ctx.working, ctx.band);
    placeDefaultChannels(ctx);
    initRecordings(ctx.recordings);

    getCurAllData(ctx);
}

} // namespace qm
