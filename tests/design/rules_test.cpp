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

TEST(FlareRate, SingleValuesAndTheirText) {
    struct Case {
        const char* name;
        Barrier barrier;
        double Vd;
        float f;          // python3: struct-rounded c / Vd**e
        const char* text; // a = 1 / f rounded to single, 7 digits
    } cases[] = {
        {"anchored 60 mph (worked example)", Barrier::Anchored, 60, 0.057749271392822266f,
         "17.31624"},
        {"anchored 70 mph", Barrier::Anchored, 70, 0.04829266294836998f, "20.70708"},
        {"unanchored 45 mph (worked example)", Barrier::Unanchored, 45, 0.10026540607213974f,
         "9.97353"},
    };
    for (const Case& c : cases) {
        const float f = FlareRate(c.barrier, c.Vd);
        EXPECT_EQ(f, c.f) << c.name;
        EXPECT_EQ(SingleText(Single(1.0 / f, Cause::FlareRateOutOfRange)), c.text) << c.name;
    }
    EXPECT_EQ(FlareRate(Barrier::NoFlare, 60), 0.0f);
    EXPECT_EQ(FlareRate(Barrier::NoFlare, -5), 0.0f) << "no formula, so no failure";
}

TEST(FlareRate, SpeedOfZeroOrBelowFails) {
    for (double Vd : {0.0, -0.0, -45.0})
        for (Barrier barrier : {Barrier::Anchored, Barrier::Unanchored})
            EXPECT_EQ(FailureOf([&] { FlareRate(barrier, Vd); }), Cause::SpeedNotPositiveForFlare)
                << Vd;
    // 1e300^1.16 is beyond the double range; 1e-300^1.16 underflows to 0.
    EXPECT_EQ(FailureOf([] { FlareRate(Barrier::Anchored, 1e300); }), Cause::FlareRateOutOfRange);
    EXPECT_EQ(FailureOf([] { FlareRate(Barrier::Anchored, 1e-300); }), Cause::FlareRateOutOfRange);
}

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
    for (double Vd : {2000.0, -4000.0, 1e200})
        EXPECT_EQ(FailureOf([&] { RunoutLength(Vd, 7000); }), Cause::RunoutLengthOutOfRange) << Vd;
}

TEST(SpeedWarning, GapsBetweenTableSpeedsAndAbove70) {
    const std::string multiples =
        "Enter The Speed as Multiples of 5 Mph for Vd>40 Mph or Select LA";
    const std::string above = "The speed should be <= 70 Mph or Select LA";
    struct Case {
        double Vd;
        std::string warning; // empty: none
    } cases[] = {
        {35, ""},          {40, ""},           {40.5, multiples}, {42, multiples},   {45, ""},
        {47.5, multiples}, {64.99, multiples}, {65, ""},          {69.9, multiples}, {70, ""},
        {70.01, above},    {75, above},        {-10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpeedWarning(c.Vd).value_or(""), c.warning) << c.Vd;
}

TEST(CurveCorrectionFactor, RadiusThresholdsTakeTheLargerFactor) {
    const std::string none = "This Curve Does NOT Require Correction Factor";
    const std::string tooFast = "Enter The Design Speed < 70 Mph";
    struct Case {
        double Vd, R;
        double Kcz; // 0: no factor
        std::string message;
    } cases[] = {
        // curve-correction table: a radius at a threshold belongs to the range below it
        {50, 2291, 1.1, ""},  {50, 2290, 1.2, ""},   {50, 1000, 1.3, ""},       {50, 571, 1.5, ""},
        {50, 570, 0, none},   {70, 1911, 1.3, ""},   {70, 1910, 1.4, ""},       {70, 1430, 0, none},
        {70, 2300, 1.3, ""},  {69.9, 2300, 1.2, ""}, {42, 380, 1.5, ""},        {40, 1431, 1.1, ""},
        {44.99, 0, 1.5, ""},  {42, -1000, 1.5, ""},  {45, 381, 1.5, ""},        {45, 380, 0, none},
        {55, 1641, 1.2, ""},  {55, 720, 0, none},    {60, 821, 1.5, ""},        {65, 1150, 0, none},
        {39.99, 1000, 0, ""}, {39, 0, 0, ""},        {70.01, 1000, 0, tooFast}, {71, 0, 0, tooFast},
    };
    for (const Case& c : cases) {
        const CurveCorrection k = CurveCorrectionFactor(c.Vd, c.R);
        EXPECT_EQ(NumberOf(k.Kcz), c.Kcz) << c.Vd << " mph, R " << c.R;
        EXPECT_EQ(k.Kcz.has_value(), c.Kcz != 0) << c.Vd << " mph, R " << c.R;
        EXPECT_EQ(k.message.value_or(""), c.message) << c.Vd << " mph, R " << c.R;
    }
}

} // namespace
} // namespace design
