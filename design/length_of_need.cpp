#include "design/length_of_need.h"

#include "design/checked.h"

#include <cmath>

namespace design {

std::int16_t StraightLengthOfNeed(double A, float f, double L1, double B, std::int16_t LR,
                                  Cause whenRunoutZero, Cause whenDenominatorZero) {
    const double flare = f; // exact widening
    const double numerator = Finite(Finite(A + Finite(flare * L1)) - B);
    const double denominator = flare + Divide(A, LR, whenRunoutZero);
    if (denominator == 0) Fail(whenDenominatorZero);
    return Round16(numerator / denominator, Cause::LengthOfNeedOutOfRange);
}

namespace {

// The angle at the centre between the tangent point on the circle r0 and the
// point at radius r on the tangent line.
double AngleFromTangentPoint(double r0, double r, Cause whenBaseRadiusZero) {
    const double difference = Finite(std::pow(r, 2)) - Finite(std::pow(r0, 2));
    const double leg = SquareRoot(difference, Cause::RadiusTooSmall);
    return std::atan(Divide(leg, r0, whenBaseRadiusZero));
}

} // namespace

std::int16_t ArcLengthOfNeed(double r0, double rb, double ra, Cause whenBaseRadiusZero) {
    const double alpha = AngleFromTangentPoint(r0, rb, whenBaseRadiusZero);
    const double beta = AngleFromTangentPoint(r0, ra, whenBaseRadiusZero);
    return Round16(rb * (beta - alpha), Cause::LengthOfNeedOutOfRange);
}

} // namespace design
