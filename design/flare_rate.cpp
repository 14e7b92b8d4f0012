#include "design/flare_rate.h"

#include "design/checked.h"

#include <cmath>

namespace design {

namespace {

struct FlareFormula {
    double c;
    double e;
};

// Fitted to the flare-rate tables for barriers inside and beyond the shy line.
constexpr FlareFormula kAnchored{6.674057078, 1.160105697};
constexpr FlareFormula kUnanchored{4.27384983, 0.985758409};

} // namespace

float FlareRate(FlareOption flare, double Vd) {
    if (flare != FlareOption::Anchored && flare != FlareOption::Unanchored)
        return 0.0f;
    const FlareFormula& formula = flare == FlareOption::Anchored ? kAnchored : kUnanchored;
    if (Vd < 0)
        Fail(Cause::SpeedNotPositiveForFlare); // negative base, fractional exponent
    const double power = Finite(std::pow(Vd, formula.e), Cause::FlareRateOutOfRange);
    const Cause whenZero = Vd == 0 ? Cause::SpeedNotPositiveForFlare : Cause::FlareRateOutOfRange;
    const double f = Divide(formula.c, power, whenZero, Cause::FlareRateOutOfRange);
    return Single(f, Cause::FlareRateOutOfRange);
}

} // namespace design
