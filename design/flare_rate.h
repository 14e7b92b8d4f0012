#pragma once

#include "design/options.h"

namespace design {

// The flare rate as the slope b/a of the flare, f = c / Vd^e, evaluated in
// double precision and rounded to single; 0 for NoFlare and for no option
// chosen. Throws Failure for a design speed of 0 or below (division by zero,
// negative base of a fractional power) and for a rate beyond single precision.
float FlareRate(FlareOption flare, double Vd);

} // namespace design
