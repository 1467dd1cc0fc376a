#include "program/program_context.h"

namespace qm {

ProgramContext::ProgramContext(std::filesystem::path folder)
    : programFolder(std::move(folder)),
      working(makeDataSet()),
      fileImage(makeDataSet()),
      recordings(RecordingCount)
{
    selectBand(band, band.BandCode);
}

} // namespace qm
