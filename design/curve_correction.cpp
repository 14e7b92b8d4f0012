#include "design/curve_correction.h"

#include <limits>

namespace design {

namespace {

constexpr double kAnyRadius = -std::numeric_limits<double>::infinity();

// Kcz applies where R > radius; ranges are listed from the largest radius down.
struct RadiusStep {
    double radius; // ft
    double Kcz;
};

// One speed band: lowest <= Vd < below, or exactly Vd = lowest where below ==
// lowest. Radii at or under the last step need no correction factor.
struct CurveBand {
    double lowest, below; // mph
    RadiusStep steps[5];
    int count;
};

// clang-format off
constexpr CurveBand kCurveBands[] = {
    {40, 45, {{1430, 1.1}, {820, 1.2}, {570, 1.3}, {380, 1.4}, {kAnyRadius, 1.5}}, 5},
    {45, 50, {{1910, 1.1}, {950, 1.2}, {720, 1.3}, {570, 1.4}, {380, 1.5}}, 5},
    {50, 55, {{2290, 1.1}, {1430, 1.2}, {950, 1.3}, {720, 1.4}, {570, 1.5}}, 5},
    {55, 60, {{1640, 1.2}, {1150, 1.3}, {950, 1.4}, {720, 1.5}}, 4},
    {60, 65, {{1910, 1.2}, {1430, 1.3}, {1150, 1.4}, {820, 1.5}}, 4},
    {65, 70, {{2290, 1.2}, {1640, 1.3}, {1270, 1.4}, {1150, 1.5}}, 4},
    {70, 70, {{1910, 1.3}, {1640, 1.4}, {1430, 1.5}}, 3},
};
// clang-format on

bool InBand(const CurveBand& band, double Vd) {
    return band.below == band.lowest ? Vd == band.lowest : band.lowest <= Vd && Vd < band.below;
}

} // namespace

CurveCorrection CurveCorrectionFactor(double Vd, double R) {
    for (const CurveBand& band : kCurveBands) {
        if (!InBand(band, Vd))
            continue;
        for (int i = 0; i < band.count; ++i)
            if (R > band.steps[i].radius)
                return {band.steps[i].Kcz, std::nullopt};
        return {std::nullopt, Warning::CurveNeedsNoFactor};
    }
    if (Vd > 70)
        return {std::nullopt, Warning::CurveSpeedAbove70};
    return {};
}

} // namespace design
