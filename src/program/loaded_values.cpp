#include "program/loaded_values.h"

#include "files/body_writer.h"
#include "radio/image/whole_image.h"

namespace qm {

void fitLoadedData(DataSet& data, int ansiCodePage)
{
    fitToFileBody(data);
    fitToImage(data, ansiCodePage);
}

void fitReadData(DataSet& data, int ansiCodePage)
{
    const auto positionZones = data.PositionZones;
    fitLoadedData(data, ansiCodePage);
    data.PositionZones = positionZones;
}

} // namespace qm
