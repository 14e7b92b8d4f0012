#include "design/length_of_need.h"

#include "design/checked.h"

#include <cmath>

namespace design {

std::int16_t StraightLengthOfNeed(double A, float f, double L1, double B, std::int16_t LR,
                                  Cause whenRunoutZero, Cause whenDenominatorZero,
                                  Cause whenOutOfRange) {
    const double flare = f; // exact widening
    const double product = Finite(flare * L1, whenOutOfRange);
    const double numerator = Finite(Finite(A + product, whenOutOfRange) - B, whenOutOfRange);
    const double denominator = flare + Divide(A, LR, whenRunoutZero, whenOutOfRange);
    if (denominator == 0)
        Fail(whenDenominatorZero);
    return Round16(numerator / denominator, whenOutOfRange);
}

namespace {

// The angle at the centre between the tangent point on the circle r0 and the
// point at radius r on the tangent line.
double AngleFromTangentPoint(double r0, double r, Cause whenBaseRadiusZero, Cause whenOutOfRange) {
    // Squares as exact products rounded once, the correctly rounded value of r^2.
    const double difference = Finite(r * r, whenOutOfRange) - Finite(r0 * r0, whenOutOfRange);
    const double leg = SquareRoot(difference, Cause::RadiusTooSmall);
    return std::atan(Divide(leg, r0, whenBaseRadiusZero, whenOutOfRange));
}

} // namespace

std::int16_t ArcLengthOfNeed(double r0, double rb, double ra, Cause whenBaseRadiusZero,
                             Cause whenOutOfRange) {
    const double alpha = AngleFromTangentPoint(r0, rb, whenBaseRadiusZero, whenOutOfRange);
    const double beta = AngleFromTangentPoint(r0, ra, whenBaseRadiusZero, whenOutOfRange);
    return Round16(rb * (beta - alpha), whenOutOfRange);
}

} // namespace design
