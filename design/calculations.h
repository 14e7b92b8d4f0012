#pragma once

#include "design/effects.h"
#include "design/inputs.h"

namespace design {

// "Calculate Length of Need": the warnings, the load of the parameters form,
// its flare rate, ranges and lengths of need, and its show, in order; ends with
// a Fail effect where the arithmetic fails.
Effects CalculateLengthOfNeed(const RoadSection& road);

// "Calculate The Final Length of Need": Xa, Xo and the total for the output
// form, then its load and show, in order; ends with a Fail effect where the
// arithmetic fails. Of `kept` only Xo is read, as the output form holds it
// before the click: with no configuration chosen it enters the total as it stands.
Effects CalculateFinalLengthOfNeed(const RoadSection& road, const DesignParameters& parameters,
                                   const FinalLengths& kept);

} // namespace design
