// The straight-highway and the arc length-of-need formulas.

#include "design/checked.h"
#include "design/length_of_need.h"
#include "tests/design/failure_of.h"

#include <gtest/gtest.h>

#include <optional>

namespace design {
namespace {

// Both rates are the single-precision values that FlareRate is expected to return for 60 and 70
// mph. Held here as literals, they keep the length-of-need cases independent of the flare formula.
constexpr float kAnchored60 = 0.057749271392822266f; // FlareRate(Anchored, 60)
constexpr float kAnchored70 = 0.04829266294836998f;  // FlareRate(Anchored, 70)

// Nothing before the quotient may be rounded. The row with 27.5 and 14.5 shows why: unrounded it
// gives 15.4146 / 0.106187 = 145.16, but with the sums first rounded half to even to 28 and 14 it
// would give 153.
TEST(StraightLengthOfNeed, WorkedExamplesRoundOnlyTheQuotient) {
    struct Case {
        const char* name;
        double A;
        float f;
        double L1, B;
        int LR, X; // by hand: ((A + f L1) - B) / (f + A / LR), half to even
    } cases[] = {
        {"adjacent at LA(min) 26: 170.164", 26, kAnchored60, 50, 8, 400, 170},
        {"adjacent at LA(max) 30: 187.477", 30, kAnchored60, 50, 8, 400, 187},
        {"opposing at 26 + 12: 136.743", 38, kAnchored60, 50, 20, 400, 137},
        {"opposing at 30 + 12: 152.919", 42, kAnchored60, 50, 20, 400, 153},
        {"no flare: (26 - 8) / (26 / 400) = 276.9", 26, 0, 50, 8, 400, 277},
        {"empty range: (f 50 - 8) / f = -88.5", 0, kAnchored60, 50, 8, 400, -89},
        {"final Xa at LA 30: 272.898", 30, kAnchored70, 50, 2, 475, 273},
        {"final Xo unrounded sums 27.5, 14.5: 145.164", 27.5, kAnchored70, 50, 14.5, 475, 145},
        {"A equal to B with no flare: 0", 8, 0, 50, 8, 400, 0},
    };
    // Negative lengths come back as they are, not clamped to 0. The empty range gives -5.11254 /
    // 0.0577493 = -88.53, which is past the halfway point and so rounds to -89.
    for (const Case& c : cases)
        EXPECT_EQ(StraightLengthOfNeed(c.A, c.f, c.L1, c.B, c.LR), c.X) << c.name;
}

// The formula divides twice, by LR and by f + A / LR, and each zero divisor has its own cause. A
// result outside 16 bits has a third.
TEST(StraightLengthOfNeed, DivisionsAndRangeFail) {
    // LR = 0 fails also when A is 0 (0 / 0).
    EXPECT_EQ(FailureOf([] { StraightLengthOfNeed(26, kAnchored60, 50, 8, 0); }),
              Cause::RunoutLengthZero);
    // Here f is 0 as well, so the denominator could be blamed too; the cause for LR has to win.
    EXPECT_EQ(FailureOf([] { StraightLengthOfNeed(0, 0, 50, 8, 0); }), Cause::RunoutLengthZero);
    // With LR valid, A / LR is 0 / 400 = 0 and f adds nothing, so the second divisor is 0.
    EXPECT_EQ(FailureOf([] { StraightLengthOfNeed(0, 0, 50, 8, 400); }),
              Cause::LengthOfNeedDenominatorZero);
    // f + A / LR = 0 with a negative extent: 0.0625 - 25 / 400.
    EXPECT_EQ(FailureOf([] { StraightLengthOfNeed(-25, 0.0625f, 50, 8, 400); }),
              Cause::LengthOfNeedDenominatorZero);
    // The causes a caller names for its own boxes.
    EXPECT_EQ(FailureOf([] {
                  // The optional causes come in the order LR, denominator, range. All of A, f and
                  // LR are 0 here, and the caller's own LR cause is still the one reported.
                  StraightLengthOfNeed(0, 0, 50, 8, 0, Cause::RunoutLengthTextZero,
                                       Cause::ChosenLateralExtentZero);
              }),
              Cause::RunoutLengthTextZero);
    EXPECT_EQ(FailureOf([] {
                  // Same numbers as the default-cause case below, so only the third cause argument
                  // can change the answer.
                  StraightLengthOfNeed(26, kAnchored60, 1e6, 8, 400, Cause::RunoutLengthTextZero,
                                       Cause::ChosenLateralExtentZero,
                                       Cause::StraightFinalOutOfRange);
              }),
              Cause::StraightFinalOutOfRange);
    // L1 = 1e6: (26 + 57749.3 - 8) / (f + 26 / 400) = 470612, too long to show.
    EXPECT_EQ(FailureOf([] { StraightLengthOfNeed(26, kAnchored60, 1e6, 8, 400); }),
              Cause::StraightRangeOutOfRange);
    // The numerator, about 1.06e308, still fits a double, but dividing it by 0.1227 goes past the
    // largest one. An infinite quotient must fail like one that is merely too long.
    EXPECT_EQ(FailureOf([] { StraightLengthOfNeed(26, kAnchored60, 1e308, -1e308, 400); }),
              Cause::StraightRangeOutOfRange);
}

// For the first row the roots are 205.02 and 109.71, the angles 0.20222 and 0.10927, and 1006
// times their difference is 93.50, hence 94. In the opposing rows r0 shrinks by 12 to 988 while
// the barrier stays at 1006 or 1002.
TEST(ArcLengthOfNeed, WorkedExamplesAlongTheBarrierArc) {
    struct Case {
        const char* name;
        double r0, rb, ra;
        int X; // rb (atan(sqrt(ra^2 - r0^2) / r0) - atan(sqrt(rb^2 - r0^2) / r0)), by hand
    } cases[] = {
        {"adjacent, corrected LA(min) 20.8: 93.502", 1000, 1006, 1000 + 16 * 1.3, 94},
        {"adjacent, corrected LA(max) 23.4: 105.613", 1000, 1006, 1000 + 18 * 1.3, 106},
        {"opposing, 20.8: 65.121", 988, 988 + 18.0, 1000 + 16 * 1.3, 65},
        {"opposing, 23.4: 74.780", 988, 988 + 18.0, 1000 + 18 * 1.3, 75},
        {"final adjacent, LA 30: 179.110", 1000, 1002, 1030, 179},
        {"final opposing, LA 30: 119.433", 988, 1002, 1030, 119},
        {"LA 0 (an empty range times a factor): -110", 1000, 1006, 1000, -110},
        {"back of the area at the barrier: 0", 1000, 1006, 1006, 0},
        {"about 8.9 million ft, LA 59.8: 32625.665", 8.9e6, 8.9e6, 8.9e6 + 59.8, 32626},
    };
    // The last row stays just under 32767 and subtracts squares near 7.9e13 that differ by only
    // about 1.06e9, so it also guards the precision of that subtraction.
    for (const Case& c : cases)
        EXPECT_EQ(ArcLengthOfNeed(c.r0, c.rb, c.ra), c.X) << c.name;
}

// r0 is a divisor and also sets the smallest radius allowed for the other two, since a smaller one
// leaves a negative number under the root.
TEST(ArcLengthOfNeed, GeometryThatCannotBeFormedFails) {
    EXPECT_EQ(FailureOf([] { ArcLengthOfNeed(0, 6, 20); }), Cause::RadiusZero);
    // The fourth argument replaces the cause for r0 = 0 only.
    EXPECT_EQ(FailureOf([] { ArcLengthOfNeed(0, 18, 20, Cause::RadiusEqualsLaneWidth); }),
              Cause::RadiusEqualsLaneWidth);
    // The barrier or the back of the area inside the circle the sight line touches.
    EXPECT_EQ(FailureOf([] { ArcLengthOfNeed(10, 9, 20); }), Cause::RadiusTooSmall);
    // The sign of ra is lost in squaring: 81 - 100 = -19, the same as for the barrier at 9 above.
    EXPECT_EQ(FailureOf([] { ArcLengthOfNeed(10, 12, -9); }), Cause::RadiusTooSmall);
    // 9 million ft, LA 59.8: 32808.4, too long to show.
    EXPECT_EQ(FailureOf([] { ArcLengthOfNeed(9e6, 9e6, 9e6 + 59.8); }),
              Cause::CurvedRangeOutOfRange);
    // Squaring 1e200 overflows to infinity, and infinity minus infinity is NaN. That must end as a
    // range failure, although equal radii would give 0 on paper.
    EXPECT_EQ(FailureOf([] { ArcLengthOfNeed(1e200, 1e200, 1e200); }),
              Cause::CurvedRangeOutOfRange);
    // The range cause is the fifth argument, so the radius cause before it has to be spelled out
    // even though it keeps its default.
    EXPECT_EQ(FailureOf([] {
                  ArcLengthOfNeed(9e6, 9e6, 9e6 + 59.8, Cause::RadiusZero,
                                  Cause::CurvedFinalOutOfRange);
              }),
              Cause::CurvedFinalOutOfRange);
}

} // namespace
} // namespace design
