#pragma once

#include <cstdint>

namespace design {

// The runout length LR (ft) for the design speed Vd (mph) and the traffic
// volume ADT (vpd): the table value where Vd is exactly one of its speeds, else
// the fitted formula of the traffic band, rounded half to even. Throws Failure
// when the formula falls outside the 16-bit range.
std::int16_t RunoutLength(double Vd, double ADT);

} // namespace design
