#pragma once

#include "design/warning.h"

#include <optional>

namespace design {

// The warning for a design speed the clear-zone tables hold no row for: above
// 40 mph and not a multiple of 5, or above 70 mph. No warning otherwise.
std::optional<Warning> SpeedWarning(double Vd);

} // namespace design
