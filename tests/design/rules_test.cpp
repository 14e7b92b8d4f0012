// Flare rate, runout length, speed warnings and the curve correction factor.

#include "design/checked.h"
#include "design/curve_correction.h"
#include "design/flare_rate.h"
#include "design/numbers.h"
#include "design/runout_length.h"
#include "design/speed_warning.h"
#include "tests/design/failure_of.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace design {
namespace {

// The rate is compared as an exact float, since later formulas start from the rounded single.
TEST(FlareRate, SingleValuesAndTheirText) {
    struct Case {
        const char* name;
        FlareOption flare;
        double Vd;
        float f;          // python3: struct-rounded c / Vd**e
        const char* text; // a = 1 / f rounded to single, 7 digits
    } cases[] = {
        {"anchored 60 mph (worked example)", FlareOption::Anchored, 60, 0.057749271392822266f,
         "17.31624"},
        {"anchored 70 mph", FlareOption::Anchored, 70, 0.04829266294836998f, "20.70708"},
        {"unanchored 45 mph (worked example)", FlareOption::Unanchored, 45, 0.10026540607213974f,
         "9.97353"},
    };
    // The text comes from inverting the rounded rate, not the formula. For 45 mph 1 / f is
    // 9.9735296, which is 9.973530 to 7 digits and loses its final zero.
    for (const Case& c : cases) {
        const float f = FlareRate(c.flare, c.Vd);
        EXPECT_EQ(f, c.f) << c.name;
        EXPECT_EQ(SingleText(Single(1.0 / f, Cause::FlareRateOutOfRange)), c.text) << c.name;
    }
    // Both options without a flare give 0 whatever the speed. Code that inverts the rate must
    // treat this 0 apart, because 1.0 / 0 is infinite.
    for (FlareOption none : {FlareOption::NoFlare, FlareOption::NoneChosen}) {
        EXPECT_EQ(FlareRate(none, 60), 0.0f);
        EXPECT_EQ(FlareRate(none, -5), 0.0f) << "no formula, so no failure";
    }
}

// -0.0 compares equal to 0 and must fail with it. A negative speed raised to a fractional power
// would be NaN, so it is refused under a cause of its own rather than as a range failure.
TEST(FlareRate, SpeedOfZeroOrBelowFails) {
    for (double Vd : {0.0, -0.0, -45.0})
        for (FlareOption flare : {FlareOption::Anchored, FlareOption::Unanchored})
            EXPECT_EQ(FailureOf([&] { FlareRate(flare, Vd); }), Cause::SpeedNotPositiveForFlare)
                << Vd;
    // 1e300^1.16 is beyond the double range; 1e-300^1.16 underflows to 0.
    EXPECT_EQ(FailureOf([] { FlareRate(FlareOption::Anchored, 1e300); }),
              Cause::FlareRateOutOfRange);
    // The power in the divisor becomes 0 here, so the failure comes from the quotient, although
    // the speed itself is positive.
    EXPECT_EQ(FailureOf([] { FlareRate(FlareOption::Anchored, 1e-300); }),
              Cause::FlareRateOutOfRange);
}

// Each traffic band includes its lower bound: at 60 mph, ADT 6000 gives 425 and 5999.99 gives 400,
// with the same pattern at 2000 and 800.
TEST(RunoutLength, TableRowsAndTheirTrafficBands) {
    struct Case {
        double Vd, ADT;
        int LR; // runout-length table, row Vd, band of ADT
    } cases[] = {
        {60, 5000, 400}, {60, 6000, 425},   {60, 5999.99, 400}, {60, 2000, 400}, {60, 1999.99, 345},
        {60, 800, 345},  {60, 799.99, 330}, {60, 0, 330},       {70, 7000, 475}, {30, 6000, 165},
        {30, 100, 130},  {40, 1000, 180},   {45, 5000, 245},    {50, 2500, 300}, {55, 900, 315},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunoutLength(c.Vd, c.ADT), c.LR) << c.Vd << " mph, ADT " << c.ADT;
}

// The formula result is rounded once and not clamped, so low speeds can give 0 or negative
// lengths. At 2.2 mph the sum is -0.055, which rounds to 0, a value StraightLengthOfNeed then
// refuses as a divisor.
TEST(RunoutLength, SpeedsWithoutARowTakeTheBandFormula) {
    struct Case {
        const char* name;
        double Vd, ADT;
        int LR;
    } cases[] = {
        // round16((a2 * Vd^2 + a1 * Vd) - a0), by hand in python3
        {"65 mph, top band (no 65 row)", 65, 6000, 447},
        {"65 mph, 2000-6000", 65, 5000, 416},
        {"65 mph, 800-2000", 65, 800, 369},
        {"65 mph, below 800", 65, 0, 342},
        {"0 mph, top band: -74.990626171", 0, 6000, -75},
        {"0 mph, 2000-6000: -23.435", 0, 5000, -23},
        {"0 mph, 800-2000: -9.3738", 0, 1000, -9},
        {"0 mph, below 800: -35.152", 0, 500, -35},
        {"42 mph, 2000-6000: 44.6292 + 215.1618 - 23.435", 42, 5000, 236},
        {"2.2 mph, 800-2000: 0.122452 + 9.196 - 9.3738 (LR 0)", 2.2, 1000, 0},
        {"-100 mph, below 800: 152 - 480.86 - 35.152", -100, 500, -364},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunoutLength(c.Vd, c.ADT), c.LR) << c.name;
}

TEST(RunoutLength, FormulaBeyondSixteenBitsFails) {
    // Top band at 1100 mph: 6120.1 + 8470 - 75 = 14515; at 2000 mph 35557 and at -4000 mph
    // 80927 - 30800 - 75 = 50052, beyond 32767.
    EXPECT_EQ(RunoutLength(1100, 7000), 14515);
    // A negative speed is not refused for its sign, as -100 mph above shows; -4000 fails because
    // its square makes the result too large. For 1e200 the square overflows a double, and that has
    // to end in the same cause.
    for (double Vd : {2000.0, -4000.0, 1e200})
        EXPECT_EQ(FailureOf([&] { RunoutLength(Vd, 7000); }), Cause::RunoutLengthOutOfRange) << Vd;
}

// 75 is a multiple of 5 and still warns, so the limit of 70 takes precedence over the check for
// multiples. There is no lower limit: -10 gives no warning. 65 gives none either, although
// RunoutLength has no row for it and uses the formula.
TEST(SpeedWarning, GapsBetweenTableSpeedsAndAbove70) {
    const std::optional<Warning> none, multiples = Warning::SpeedNotInTable,
                                       above = Warning::SpeedAbove70;
    struct Case {
        double Vd;
        std::optional<Warning> warning;
    } cases[] = {
        {35, none},        {40, none},         {40.5, multiples}, {42, multiples},   {45, none},
        {47.5, multiples}, {64.99, multiples}, {65, none},        {69.9, multiples}, {70, none},
        {70.01, above},    {75, above},        {-10, none},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpeedWarning(c.Vd), c.warning) << c.Vd;
}

TEST(CurveCorrectionFactor, RadiusThresholdsTakeTheLargerFactor) {
    // The two names are easy to confuse: `no` is an empty optional, meaning no warning, while
    // `none` is the warning that the curve needs no factor.
    const std::optional<Warning> no, none = Warning::CurveNeedsNoFactor,
                                     tooFast = Warning::CurveSpeedAbove70;
    struct Case {
        double Vd, R;
        double Kcz; // 0: no factor
        std::optional<Warning> warning;
    } cases[] = {
        // curve-correction table: a radius at a threshold belongs to the range below it
        {50, 2291, 1.1, no},  {50, 2290, 1.2, no},   {50, 1000, 1.3, no},       {50, 571, 1.5, no},
        {50, 570, 0, none},   {70, 1911, 1.3, no},   {70, 1910, 1.4, no},       {70, 1430, 0, none},
        {70, 2300, 1.3, no},  {69.9, 2300, 1.2, no}, {42, 380, 1.5, no},        {40, 1431, 1.1, no},
        {44.99, 0, 1.5, no},  {42, -1000, 1.5, no},  {45, 381, 1.5, no},        {45, 380, 0, none},
        {55, 1641, 1.2, no},  {55, 720, 0, none},    {60, 821, 1.5, no},        {65, 1150, 0, none},
        {39.99, 1000, 0, no}, {39, 0, 0, no},        {70.01, 1000, 0, tooFast}, {71, 0, 0, tooFast},
    };
    // A speed between rows takes the lower row: at R 2300, 69.9 mph gives 1.2 and 70 gives 1.3. At
    // 50 mph the factor rises from 1.1 at R 2291 to 1.5 at R 571, then disappears with a warning
    // at 570. Below 40 mph there is neither factor nor warning. Radii of 0 or less are not refused
    // here; at 42 mph they still give 1.5.
    for (const Case& c : cases) {
        const CurveCorrection k = CurveCorrectionFactor(c.Vd, c.R);
        EXPECT_EQ(NumberOf(k.Kcz), c.Kcz) << c.Vd << " mph, R " << c.R;
        // NumberOf reads an empty factor as 0, so the comparison above cannot tell a missing
        // factor from a stored 0. This line requires it to be really absent.
        EXPECT_EQ(k.Kcz.has_value(), c.Kcz != 0) << c.Vd << " mph, R " << c.R;
        EXPECT_EQ(k.warning, c.warning) << c.Vd << " mph, R " << c.R;
    }
}

} // namespace
} // namespace design
