#pragma once

#include "design/numbers.h"
#include "design/warning.h"

#include <optional>

namespace design {

struct CurveCorrection {
    MaybeEmpty Kcz;                 // 1.1 .. 1.5, or empty where the curve gets no factor
    std::optional<Warning> warning; // shown to the designer, then the calculation goes on
};

// The curve correction factor Kcz of the clear zone on a circular highway, by
// design speed Vd (mph) and radius of curvature R (ft). A radius at a threshold
// takes the larger factor of the range below it. No factor below 40 mph.
CurveCorrection CurveCorrectionFactor(double Vd, double R);

} // namespace design
