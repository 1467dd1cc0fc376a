#pragma once
// The built-in default channel: the settings new channels start from until
// the user edits the template (program/default_channel.h keeps the run's).

#include "codeplug/band_table.h"
#include "codeplug/channel.h"

namespace qm {

// The built-in channel settings (type, power, tones, references, ...).
void setDefaultChannelFields(ChannelData& ch);
// The built-in template: middle of the first receive range, no offset,
// "Channel 1", in use. Fields not named keep their values.
void initDefaultChannel(ChannelData& tmpl, const BandLimits& limits);

} // namespace qm
