/*
 * Builds the new code plug. The default records go into the working set, and template channels go
 * into rows 1 and 2 and the two VFO rows. getCurAllData then copies everything into the file-image
 * set, so both sets start equal.
 */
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
    // Adding 1 turns VfoA and VfoB into the 1-based rows that placeDefaultChannel takes.
    placeDefaultChannel(ctx, VfoA + 1, lim.rxMid(0), 0, 0);
    placeDefaultChannel(ctx, VfoB + 1, lim.rxMid(1), 0, 0);
}

} // namespace

void initAllData(ProgramContext& ctx)
{
    ctx.clipboard.clear();
    ctx.curFileName = u"new.rdt";
    ctx.noFileName = true;

    initDefaultRecords(*ctx.working, ctx.band);
    placeDefaultChannels(ctx);

    getCurAllData(ctx);
}

} // namespace qm
