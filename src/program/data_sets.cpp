#include "program/data_sets.h"

#include "codeplug/data_parts.h"

namespace qm {
namespace {

// Every list and record of the code plug, the global record with its header
// included. The position zones stay with their own set.
void copyLists(const DataSet& from, DataSet& to) { copyParts(from, to, DataParts::all().without(DataPart::PositionZones)); }

// The band state the header names; false for a band code outside the band
// table.
bool bandOfHead(const FileHead& head, BandState& band)
{
    if (!selectBand(band, head.Band))
        return false;
    band.ModelName = head.Model.text();
    return true;
}

// The file-image set copied into the working set, with the band it names.
void copyIntoWorking(ProgramContext& ctx, BandState band)
{
    ctx.band = std::move(band);
    copyLists(*ctx.fileImage, *ctx.working);
    ctx.highunit = ctx.working->Aprs.AprsAltUnit;
    for (auto& key : ctx.working->AesKeys)
        key.KeySet = 0;
    for (auto& key : ctx.working->Arc4Keys)
        key.KeySet = 0;
}

} // namespace

void stampFileHead(ProgramContext& ctx)
{
    FileHead& head = ctx.working->Globe.Head;
    head.Model.assign(u"K414T");
    head.Version.assign(u"V101");
    head.Band = ctx.band.BandCode;
}

void getCurAllData(ProgramContext& ctx)
{
    stampFileHead(ctx);
    copyLists(*ctx.working, *ctx.fileImage);
}

bool setCurAllData(ProgramContext& ctx)
{
    BandState band = ctx.band;
    if (!bandOfHead(ctx.fileImage->Globe.Head, band))
        return false;
    copyIntoWorking(ctx, std::move(band));
    return true;
}

bool takeFileImage(ProgramContext& ctx, std::unique_ptr<DataSet> image)
{
    BandState band = ctx.band;
    if (!bandOfHead(image->Globe.Head, band))
        return false;
    ctx.fileImage = std::move(image);
    copyIntoWorking(ctx, std::move(band));
    return true;
}

} // namespace qm
