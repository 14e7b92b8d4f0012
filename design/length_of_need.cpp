#include "design/length_of_need.h"

#include "design/checked.h"

#include <cmath>

namespace design {

std::int16_t StraightLengthOfNeed(double A, float f, double L1, double B, std::int16_t LR,
                                  Cause whenRunoutZero, Cause whenDenominatorZero) {
    constexpr Cause kOutOfRange = Cause::LengthOfNeedOutOfRange;
    const double flare = f; // exact widening
    const double product = Finite(flare * L1, kOutOfRange);
    const double numerator = Finite(Finite(A + product, kOutOfRange) - B, kOutOfRange);
    const double denominator = flare + Divide(A, LR, whenRunoutZero, kOutOfRange);
    if (denominator == 0)
        Fail(whenDenominatorZero);
    return Round16(numerator / denominator, kOutOfRange);
}

namespace {

// The angle at the centre between the tangent point on the circle r0 and the
// point at radius r on the tangent line.
double AngleFromTangentPoint(double r0, double r, Cause whenBaseRadiusZero) {
    // Squares as exact products rounded once, the correctly rounded value of r^2.
    constexpr Cause kOutOfRange = Cause::LengthOfNeedOutOfRange;
    const double difference = Finite(r * r, kOutOfRange) - Finite(r0 * r0, kOutOfRange);
    const double leg = SquareRoot(difference, Cause::RadiusTooSmall);
    return std::atan(Divide(leg, r0, whenBaseRadiusZero, kOutOfRange));
}

} // namespace

std::int16_t ArcLengthOfNeed(double r0, double rb, double ra, Cause whenBaseRadiusZero) {
    const double alpha = AngleFromTangentPoint(r0, rb, whenBaseRadiusZero);
    const double beta = AngleFromTangentPoint(r0, ra, whenBaseRadiusZero);
    return Round16(rb * (beta - alpha), Cause::LengthOfNeedOutOfRange);
}

} // namespace design
