#pragma once

// The messages about inputs outside the design tables. Each is shown in an
// OK-only box, and the calculation goes on after it.
#include <cstdint>

namespace design {

enum class Warning : std::uint8_t {
    SpeedNotInTable,    // a design speed above 40 mph that is not a multiple of 5
    SpeedAbove70,       // a design speed above 70 mph
    SteepForeslope,     // a foreslope of 3:1 or steeper
    CurveNeedsNoFactor, // a radius that needs no curve correction factor
    CurveSpeedAbove70,  // a curve at a design speed above 70 mph
};

// The words shown for a warning.
const char* WarningText(Warning warning);

} // namespace design
