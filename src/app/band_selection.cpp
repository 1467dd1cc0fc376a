/*
 * Runs selectBand and, when it rejects the code, shows a critical "Band Error!" message.
 */
#include "app/band_selection.h"

namespace qm {

bool selectBandOrReport(BandState& band, int code, UserInterface& ui)
{
    if (selectBand(band, code))
        return true;
    ui.message(u"Band Error!", Buttons::Ok, Icon::Critical);
    return false;
}

} // namespace qm
