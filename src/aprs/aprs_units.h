#pragma once
// The APRS beacon's altitude as the settings window shows and stores it:
// feet in the record, feet or metres in the box. Pure functions of their
// values; the position's texts are codeplug/position_text.h's.

#include "codeplug/position_text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {

// The altitude box's limits: 65535 ft, or 19975 m (65535 ft).
inline constexpr std::int32_t MaxAltitudeFeet = 65535;
inline constexpr std::int32_t MaxAltitudeMetres = 19975;

// Whole units, halves to the even neighbour; saturating at the 32-bit range.
std::int32_t feetToMetres(std::int32_t feet);
std::int32_t metresToFeet(std::int32_t metres);

// The altitude the box shows for a stored value in feet: unit 0 feet,
// any other unit metres.
std::u16string altitudeText(std::int32_t feet, int unit);
// The box's text clamped to 0..the unit's limit; an empty or non-numeric
// text stands for 0.
std::u16string clampedAltitudeText(std::u16string_view text, int unit);
// The box's text as a whole number in the unit, converted into the other
// unit when the unit changes.
std::u16string convertedAltitudeText(std::u16string_view text, int fromUnit, int toUnit);
// The stored value in feet of the box's text in the unit.
std::int32_t altitudeFeet(std::u16string_view text, int unit);

} // namespace qm
