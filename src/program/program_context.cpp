/*
 * Allocates both data sets, then lets selectBand fill the band state from its own default band
 * code.
 */
#include "program/program_context.h"

namespace qm {

ProgramContext::ProgramContext(std::filesystem::path program, std::filesystem::path config)
    : programFolder(std::move(program)),
      configFolder(std::move(config)),
      working(makeDataSet()),
      fileImage(makeDataSet())
{
    selectBand(band, band.BandCode);
}

} // namespace qm
