#include "program/loaded_values.h"

#include "codeplug/data_parts.h"
#include "platform/utf8.h"
#include "program/language.h"

namespace qm {
namespace {

// Fits data into the ranges of both formats and names the fields that
// changed; the position zones stay as they were when keepPositionZones.
// Only the parts are kept to compare: the rest of a scratch set is as a new
// set holds it, in both.
FittedFields fitAndName(DataSet& data, int ansiCodePage, bool keepPositionZones, DataParts parts)
{
    std::unique_ptr<DataSet> before = scratchWith(data, parts);
    fitToFileBody(data);
    fitToImage(data, ansiCodePage);
    if (keepPositionZones)
        data.PositionZones = before->PositionZones;
    return differingFields(*before, data);
}

} // namespace

FittedFields fitLoadedData(DataSet& data, int ansiCodePage)
{
    return fitAndName(data, ansiCodePage, false, DataParts::all());
}

FittedFields fitReadData(DataSet& data, int ansiCodePage, DataParts parts)
{
    return fitAndName(data, ansiCodePage, true, parts);
}

void showFittedFields(const ProgramContext& ctx, UserInterface& ui, const FittedFields& fitted)
{
    if (fitted.empty())
        return;
    std::u16string text = getLangText(ctx, langKey(302534));
    for (const FittedBlock& b : fitted) {
        text.append(u"\r\n").append(fromUtf8(b.block));
        for (std::size_t i = 0; i < b.fields.size(); ++i)
            text.append(i == 0 ? u": " : u", ").append(fromUtf8(b.fields[i]));
    }
    ui.message(text);
}

} // namespace qm
