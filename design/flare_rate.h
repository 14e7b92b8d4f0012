#pragma once

namespace design {

// The flare-rate option of Form1 ("Anchored Barrier", "Unanchored Barrier",
// "No Flare rate"); no option chosen counts as NoFlare.
enum class Barrier { Anchored, Unanchored, NoFlare };

// The flare rate as the slope b/a of the flare, f = c / Vd^e, evaluated in
// double precision and rounded to single; 0 for NoFlare. Throws Failure for a
// design speed of 0 or below (division by zero, negative base of a fractional
// power) and for a rate beyond single precision.
float FlareRate(Barrier barrier, double Vd);

} // namespace design
