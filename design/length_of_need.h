#pragma once

#include "design/failure.h"

#include <cstdint>

namespace design {

// Length of need X (ft) of a flared barrier on a straight highway:
//   X = ((A + f L1) - B) / (f + A / LR), rounded half to even to 16 bits,
// evaluated left to right in double precision with f widened from single. A is
// the lateral extent of the area of concern, B the barrier offset (both from the
// edge of the travelled way of the traffic in question), L1 the transition, LR
// the runout length. Throws Failure: `whenRunoutZero` for LR = 0,
// `whenDenominatorZero` for f + A / LR = 0, `whenOutOfRange` beyond 16 bits or
// beyond the double range on the way.
std::int16_t StraightLengthOfNeed(double A, float f, double L1, double B, std::int16_t LR,
                                  Cause whenRunoutZero = Cause::RunoutLengthZero,
                                  Cause whenDenominatorZero = Cause::LengthOfNeedDenominatorZero,
                                  Cause whenOutOfRange = Cause::StraightRangeOutOfRange);

// Length of need (ft) along a circular barrier: the barrier arc between the
// point where the sight line from the back of the area of concern, tangent to
// the circle of radius r0, crosses the barrier (radius rb), and the radial line
// through the back of the area of concern (radius ra). All radii about the
// centre of the curve, ft:
//   alpha = atan(sqrt(rb^2 - r0^2) / r0), beta = atan(sqrt(ra^2 - r0^2) / r0),
//   X = rb (beta - alpha), rounded half to even to 16 bits.
// Throws Failure: `whenBaseRadiusZero` for r0 = 0, RadiusTooSmall where rb or ra
// lies inside the circle r0, `whenOutOfRange` beyond 16 bits or beyond the
// double range on the way.
std::int16_t ArcLengthOfNeed(double r0, double rb, double ra,
                             Cause whenBaseRadiusZero = Cause::RadiusZero,
                             Cause whenOutOfRange = Cause::CurvedRangeOutOfRange);

} // namespace design
