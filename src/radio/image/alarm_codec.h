#pragma once
// The alarm settings in the radio memory image: the analog, digital and
// work-alone settings, and the call target of the digital alarm.

#include "radio/image/codec_context.h"

namespace qm {

// Writes the settings and the call target and marks them; the data set is
// not changed. A target ID that is not eight decimal digits is an error.
void setCommDataByAlarm(EncodeContext& ctx);
// Reads them into a fresh alarm record: the alarm texts and the target's
// fields the radio does not hold come back empty.
void getAlarmFromCommData(DecodeContext& ctx);

// Brings the alarm settings into the range the encoder accepts.
void fitAlarm(FitContext& ctx);

} // namespace qm
