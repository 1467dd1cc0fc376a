#pragma once
// Choosing the band of the current code plug by its code, as start-up and
// every load do. A code outside the band table is reported as "Band Error!"
// and changes nothing: the program goes on with the band it had.

#include "codeplug/band_table.h"
#include "common/user_interface.h"

namespace qm {

bool selectBandOrReport(BandState& band, int code, UserInterface& ui);

} // namespace qm
