#include "design/runout_length.h"

#include "design/checked.h"

#include <cmath>

namespace design {

namespace {

// Traffic bands of the runout-length table, its own bounds (ADT 6000 is in the
// top band here, unlike the clear-zone tables).
enum Band { Above6000, From2000, From800, Below800, kBands };

int TrafficBand(double ADT) {
    if (ADT >= 2000)
        return ADT >= 6000 ? Above6000 : From2000;
    return ADT >= 800 ? From800 : Below800;
}

struct RunoutRow {
    double Vd;               // mph; the row applies to exactly this speed
    std::int16_t LR[kBands]; // ft, by band
};

// Runout lengths by design speed and traffic band (there is no 65 mph row).
// clang-format off
constexpr RunoutRow kRunoutTable[] = {
    //        ADT>=6000  2000-6000  800-2000  <800
    {70, {475, 445, 395, 360}},
    {60, {425, 400, 345, 330}},
    {55, {360, 345, 315, 280}},
    {50, {330, 300, 260, 245}},
    {45, {260, 245, 215, 200}},
    {40, {230, 200, 180, 165}},
    {30, {165, 165, 150, 130}},
};
// clang-format on

// LR = a2 Vd^2 + a1 Vd - a0, fitted per band, for speeds without a row.
struct RunoutFormula {
    double a2, a1, a0;
};

constexpr RunoutFormula kRunoutFormula[kBands] = {
    {0.005057938, 7.7, 74.990626171},
    {0.0253, 5.1229, 23.435},
    {0.0253, 4.18, 9.3738},
    {0.0152, 4.8086, 35.152},
};

} // namespace

std::int16_t RunoutLength(double Vd, double ADT) {
    const int band = TrafficBand(ADT);
    for (const RunoutRow& row : kRunoutTable)
        if (Vd == row.Vd)
            return row.LR[band];

    const RunoutFormula& k = kRunoutFormula[band];
    const Cause cause = Cause::RunoutLengthOutOfRange;
    const double square = Finite(Vd * Vd, cause);
    const double quadratic = Finite(k.a2 * square, cause);
    const double linear = k.a1 * Vd;
    const double sum = Finite(quadratic + linear, cause);
    return Round16(sum - k.a0, cause);
}

} // namespace design
