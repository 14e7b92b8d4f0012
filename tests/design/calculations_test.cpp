// The two calculations as ordered effect lists: worked examples as exact texts,
// the order of warnings, and where a failure cuts the list short.

#include "design/calculations.h"
#include "tests/design/worked_examples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>

namespace design {

// Readable lists in failure output.
void PrintTo(const Effect& e, std::ostream* os) {
    // GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the
    // namespace of Effect and outside the unnamed one below; otherwise a failed comparison prints
    // raw bytes. The table is indexed by the enumerator's integer value, so the names must follow
    // the order in which FormId declares its values.
    static const char* const forms[] = {"Form1", "Form2", "Form3"};
    // Indexed like the form names, by the value of Box. A box added to the enum needs its label at
    // the same position here, or the lookup prints the wrong name or reads past the end of the
    // table.
    static const char* const boxes[] = {
        "FlareRate",   "RunoutLength", "LateralExtentMin", "LateralExtentMax",
        "AdjacentMin", "AdjacentMax",  "OpposingMin",      "OpposingMax",
        "Xa",          "Xo",           "TotalLength"};
    // The fields read depend on the kind, and there is no default case: a kind without its own
    // branch prints nothing.
    switch (e.kind) {
    case Effect::Kind::Warn:
        *os << "Warn \"" << WarningText(e.warning) << "\"";
        break;
    case Effect::Kind::Load:
        *os << "Load " << forms[static_cast<int>(e.form)];
        break;
    case Effect::Kind::Write:
        *os << boxes[static_cast<int>(e.box)] << " = \"" << e.text << "\"";
        break;
    // Two labels cover the toggles: whatever is not the slash prints as "one", so a third toggle
    // would need a branch of its own.
    case Effect::Kind::SetVisible:
        *os << (e.toggle == Toggle::FlareRateSlash ? "slash" : "one")
            << ".Visible = " << (e.visible ? "true" : "false");
        break;
    case Effect::Kind::Show:
        *os << "Show " << forms[static_cast<int>(e.form)];
        break;
    // The cause comes out as its number; to identify it, count from zero through the Cause
    // enumerators.
    case Effect::Kind::Fail:
        *os << "Fail cause " << static_cast<int>(e.cause);
        break;
    }
}

namespace {

using examples::Curved;
using examples::Straight;
using examples::With;

// What Form2 receives after the load: flare rate, opposing, LR, range, adjacent.
Effects Form2Writes(const std::string& flare, const char* Xmin2, const char* Xmax2, const char* LR,
                    const char* LAmin, const char* LAmax, const char* Xmin1, const char* Xmax1) {
    // The slash and the "one" are shown only beside a real rate. The test is on the text, so "0"
    // hides both, whether it comes from the option without a flare or from a curve, while
    // "17.31624" shows both.
    const bool shown = flare != "0";
    Effects out = {LoadEffect(FormId::Form2), WriteEffect(Box::FlareRate, flare),
                   SetVisibleEffect(Toggle::FlareRateSlash, shown),
                   SetVisibleEffect(Toggle::FlareRateOne, shown)};
    // A null Xmin2 stands for a calculation that leaves the opposing boxes untouched, which is not
    // the same as writing "0" or "". Xmax2 is looked at only when Xmin2 is given, so pass both or
    // neither.
    if (Xmin2)
        out.insert(out.end(),
                   {WriteEffect(Box::OpposingMin, Xmin2), WriteEffect(Box::OpposingMax, Xmax2)});
    // Lists are compared element by element, so this order is part of what is tested: the opposing
    // pair comes before the runout length and the adjacent pair after the lateral extent, with the
    // form shown last.
    out.insert(out.end(),
               {WriteEffect(Box::RunoutLength, LR), WriteEffect(Box::LateralExtentMin, LAmin),
                WriteEffect(Box::LateralExtentMax, LAmax), WriteEffect(Box::AdjacentMin, Xmin1),
                WriteEffect(Box::AdjacentMax, Xmax1), ShowEffect(FormId::Form2)});
    return out;
}

// Takes the first list by value and appends to that copy, so a shared list such as noFactor can
// serve several rows. It puts warnings ahead of the writes, or a failure behind what was already
// done.
Effects Then(Effects first, const Effects& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// The expected numbers follow X = (LA + f L1 - L2) / (f + LA / LR), rounded to a whole number. In
// the first row the adjacent minimum is (26 + 2.887 - 8) / (0.05775 + 26 / 400) = 170.2, written
// "170". The opposing direction adds L3 = 12 to both LA and L2: (38 + 2.887 - 20) / (0.05775 + 38
// / 400) = 136.7, written "137".
TEST(CalculateLengthOfNeed, StraightWorkedExamples) {
    struct Case {
        const char* name;
        RoadSection road;
        Effects expected;
    };
    // Without a flare rate f is 0 and its terms drop out: (26 - 8) / (26 / 400) = 276.9 gives the
    // "277" expected below.
    const RoadSection noFlare =
        With(Straight(), [](RoadSection& r) { r.flare = FlareOption::NoFlare; });
    // Changes speed, slope, transition, offset and flare together, so that another runout length,
    // another range and the other flare formula meet in one row. With f = 1 / 9.97353 the adjacent
    // minimum is (20 + 2.507 - 6) / (0.10027 + 20 / 245) = 90.7, written "91".
    const RoadSection unanchored = With(Straight(), [](RoadSection& r) {
        r.designSpeed = "45";
        r.slopeHorizontal = "5";
        r.transition = "25";
        r.barrierOffset = "6";
        r.flare = FlareOption::Unanchored;
    });
    // blanks, units and a comma as the designer may type
    const RoadSection typed = With(Straight(), [](RoadSection& r) {
        // The blank inside the number is skipped and the unit after it ignored, so the row must
        // end in the same texts as the untouched example.
        r.trafficVolume = "5 000 vpd";
        r.designSpeed = "60 mph";
        // Reading stops at the comma, which leaves 50. Taken as a decimal point it would give 50.5
        // and move the adjacent maximum from 187.47 to 187.70, so "188" in place of "187" would
        // reveal it.
        r.transition = "50,5";
    });

    // An empty range is written as empty text but calculated as LA 0, which explains the negative
    // lengths of the row without a slope option: (0 + 2.887 - 8) / 0.05775 = -88.5 gives "-89",
    // and the opposing (12 + 2.887 - 20) / (0.05775 + 12 / 400) = -58.3 gives "-58".
    const Case cases[] = {
        // f = 0.057749271 (single), LR 400, LA 26-30: hand-computed in python3
        {"anchored", Straight(),
         Form2Writes("17.31624", "137", "153", "400", "26", "30", "170", "187")},
        {"no flare rate", noFlare, Form2Writes("0", "189", "210", "400", "26", "30", "277", "293")},
        // LR 245 (45 mph, 2000-6000), intermediate foreslope 20-26
        {"unanchored at 45 mph", unanchored,
         Form2Writes("9.97353", "71", "88", "245", "20", "26", "91", "109")},
        {"no slope option: empty range",
         With(Straight(), [](RoadSection& r) { r.slope = SlopeKind::NoneChosen; }),
         Form2Writes("17.31624", "-58", "-58", "400", "", "", "-89", "-89")},
        // backslope flat table, 60 mph, 1500-6000: 24-26
        {"backslope", With(Straight(), [](RoadSection& r) { r.slope = SlopeKind::Backslope; }),
         Form2Writes("17.31624", "128", "137", "400", "24", "26", "160", "170")},
        {"multilane divided",
         With(Straight(),
              [](RoadSection& r) { r.configuration = Configuration::MultilaneDivided; }),
         Form2Writes("17.31624", "0", "0", "400", "26", "30", "170", "187")},
        {"no configuration keeps the opposing boxes",
         With(Straight(), [](RoadSection& r) { r.configuration = Configuration::NoneChosen; }),
         Form2Writes("17.31624", nullptr, nullptr, "400", "26", "30", "170", "187")},
        {"no shape computes as straight",
         With(Straight(), [](RoadSection& r) { r.shape = Shape::NoneChosen; }),
         Form2Writes("17.31624", "137", "153", "400", "26", "30", "170", "187")},
        {"units, blanks and a comma", typed,
         Form2Writes("17.31624", "137", "153", "400", "26", "30", "170", "187")},
        // Vd 0 with no flare rate: the formula's -23.435. Row 40 or less, 1500-6000: 12-14;
        // (12 - 8) / (12 / -23) = -7.67, (14 - 8) / (14 / -23) = -9.86, (24 - 20) / (24 / -23)
        // = -3.83, (26 - 20) / (26 / -23) = -5.31
        {"Vd 0 with no flare rate", With(noFlare, [](RoadSection& r) { r.designSpeed = "0"; }),
         Form2Writes("0", "-4", "-5", "-23", "12", "14", "-8", "-10")},
    };
    // The whole list has to match, so an extra, missing or misplaced effect fails the row.
    // EXPECT_EQ lets the remaining rows run, and the name tells which one failed.
    for (const Case& c : cases)
        EXPECT_EQ(CalculateLengthOfNeed(c.road), c.expected) << c.name;
}

// On a curve a length is an arc: barrier radius x (acos(base / area) - acos(base / barrier)). With
// R 1000, L2 6 and LA 20.8 the adjacent one is 1006 x (acos(1000 / 1020.8) - acos(1000 / 1006)) =
// 93.5. The opposing direction takes R - L3 = 988 as its base circle and keeps the other two
// radii. Flare rate and runout length are written as "0".
TEST(CalculateLengthOfNeed, CurvedWorkedExamples) {
    struct Case {
        const char* name;
        RoadSection road;
        Effects expected;
    };
    // Changes only the speed, which selects both the clear-zone range and the curve factor. At 50
    // mph the range 16-18 times 1.3 becomes 20.8-23.4; a speed or radius without a factor either
    // keeps the range or, above 70 mph, turns it into 0.
    auto atSpeed = [](const char* Vd) {
        return With(Curved(), [Vd](RoadSection& r) { r.designSpeed = Vd; });
    };

    // Kcz 1.3 (50 mph, 950 < R <= 1430): LA 20.8 and 23.400000000000002; arc
    // lengths 93.502, 105.613 (adjacent) and 65.121, 74.780 (opposing).
    const Effects worked = Form2Writes("0", "65", "75", "0", "20.8", "23.4", "94", "106");
    // LA 0: rb (0 - alpha) = -109.93 adjacent, -34.58 opposing
    const Effects zeroRange = Form2Writes("0", "-35", "-35", "0", "0", "0", "-110", "-110");
    // No factor keeps the table's range. 39 mph, flat foreslope, 1500-6000: 12-14; arc
    // lengths 45.148, 57.435 (adjacent) and 28.938, 37.714 (opposing).
    const Effects slowRange = Form2Writes("0", "29", "38", "0", "12", "14", "45", "57");
    // 50 mph, R 500, 16-18 kept: 48.336, 55.783 (adjacent, rb 506) and 32.087, 37.683
    // (opposing, r0 488).
    const Effects gentleRange = Form2Writes("0", "32", "38", "0", "16", "18", "48", "56");
    // The flare option is not needed here, so a missing one passes, while on a straight highway it
    // is a failure. An empty range differs too: multiplied by the factor it becomes the number 0
    // and is written as "0", not as empty text.
    const Case cases[] = {
        {"worked example", Curved(), worked},
        {"any flare option shows 0",
         With(Curved(), [](RoadSection& r) { r.flare = FlareOption::Unanchored; }), worked},
        {"no flare option is no failure on a curve",
         With(Curved(), [](RoadSection& r) { r.flare = FlareOption::NoneChosen; }), worked},
        {"multilane divided",
         With(Curved(), [](RoadSection& r) { r.configuration = Configuration::MultilaneDivided; }),
         Form2Writes("0", "0", "0", "0", "20.8", "23.4", "94", "106")},
        {"39 mph: no factor, no warning, the range kept", atSpeed("39"), slowRange},
        {"a curve without correction keeps the range",
         With(Curved(), [](RoadSection& r) { r.radius = "500"; }),
         Then({WarnEffect(Warning::CurveNeedsNoFactor)}, gentleRange)},
        {"empty range times a factor is the number 0",
         With(Curved(), [](RoadSection& r) { r.slope = SlopeKind::NoneChosen; }), zeroRange},
        // Above 70 mph the curve has no factor to apply: the range is 0, not kept empty.
        {"71 mph: both speed warnings, LA 0", atSpeed("71"),
         Then({WarnEffect(Warning::SpeedAbove70), WarnEffect(Warning::CurveSpeedAbove70)},
              zeroRange)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalculateLengthOfNeed(c.road), c.expected) << c.name;
}

// Looks at chosen positions instead of the whole list, so the lengths that follow from the empty
// range are not fixed by this test.
TEST(CalculateLengthOfNeed, WarningsComeInTheOrderOfTheSteps) {
    // Speed warning, then the steep-foreslope warning; the range stays empty.
    const RoadSection steep = With(Straight(), [](RoadSection& r) {
        // 47 mph raises the first warning and the horizontal part 2 the second; both are needed in
        // one input to show their order.
        r.designSpeed = "47";
        r.slopeHorizontal = "2";
    });
    const Effects effects = CalculateLengthOfNeed(steep);
    // Has to be an ASSERT: the lines below index three elements, and on a shorter list they would
    // read outside it.
    ASSERT_GE(effects.size(), 3u);
    EXPECT_EQ(effects[0], WarnEffect(Warning::SpeedNotInTable));
    EXPECT_EQ(effects[1], WarnEffect(Warning::SteepForeslope));
    EXPECT_EQ(effects[2], LoadEffect(FormId::Form2));
    EXPECT_EQ(effects.back(), ShowEffect(FormId::Form2));
    // The empty text must actually be written. If the write were left out, Form2 would go on
    // showing the range of an earlier calculation.
    EXPECT_NE(std::find(effects.begin(), effects.end(), WriteEffect(Box::LateralExtentMin, "")),
              effects.end());
}

// A failure is the last effect of its list, and warnings given before it stay. Of the rows below
// only the missing flare option is met after Form2 has been loaded. The other failures come before
// the load, so they leave that form neither opened nor half filled.
TEST(CalculateLengthOfNeed, FailureKeepsWhatCameBeforeAndNothingAfter) {
    struct Case {
        const char* name;
        RoadSection road;
        Effects expected;
    };
    const RoadSection noFlare =
        With(Straight(), [](RoadSection& r) { r.flare = FlareOption::NoFlare; });
    // 800-2000 formula at 2.2 mph: -0.055
    const RoadSection zeroRunout = With(Straight(), [](RoadSection& r) {
        r.trafficVolume = "1000";
        // The speed is kept above zero so that the flare formula accepts it and the calculation
        // gets as far as the runout length. There -0.055 rounds to 0, and LA / LR would divide by
        // it.
        r.designSpeed = "2.2";
    });
    // Takes both values as text, so a row can give an empty or unreadable radius, which counts as
    // 0. The radius also decides the geometry: with R 1 and lane width -20 the opposing base
    // circle is 21 and the barrier stands at 1 + 6 = 7, and acos(21 / 7) does not exist.
    auto curvedAt = [](const char* Vd, const char* R) {
        return With(Curved(), [Vd, R](RoadSection& r) {
            r.designSpeed = Vd;
            r.radius = R;
        });
    };
    // At 50 mph the factor is looked up before the radius is checked, so the very small radii
    // below, zero included, give this warning first and then fail.
    const Effects noFactor = {WarnEffect(Warning::CurveNeedsNoFactor)};

    // The straight step runs for a curved highway as well, which is why some curved rows end with
    // a straight cause. In the same way a radius equal to the lane width fails even with multilane
    // divided, where the opposing lengths would be written as "0".
    const Case cases[] = {
        {"fresh Form1: H empty, before any warning",
         RoadSection(),
         {FailEffect(Cause::SlopeHorizontalZero)}},
        {"no flare option: Form2 loaded, nothing written",
         With(Straight(), [](RoadSection& r) { r.flare = FlareOption::NoneChosen; }),
         {LoadEffect(FormId::Form2), FailEffect(Cause::NoFlareOption)}},
        {"Vd 0 with a flare formula",
         With(Straight(), [](RoadSection& r) { r.designSpeed = ""; }),
         {FailEffect(Cause::SpeedNotPositiveForFlare)}},
        {"negative Vd with a flare formula",
         With(Straight(),
              [](RoadSection& r) {
                  // Selects the other flare option than the row before, so that both flare
                  // formulas are shown to refuse a speed that is not positive.
                  r.flare = FlareOption::Unanchored;
                  r.designSpeed = "-45";
              }),
         {FailEffect(Cause::SpeedNotPositiveForFlare)}},
        {"no range and no flare rate, after the warning (47 mph has no clear-zone row)",
         With(noFlare, [](RoadSection& r) { r.designSpeed = "47"; }),
         {WarnEffect(Warning::SpeedNotInTable), FailEffect(Cause::LengthOfNeedDenominatorZero)}},
        {"LR 0 from the formula", zeroRunout, {FailEffect(Cause::RunoutLengthZero)}},
        {"LR 0 also ends a curved highway before its step",
         With(zeroRunout, [](RoadSection& r) { r.shape = Shape::Curved; }),
         {FailEffect(Cause::RunoutLengthZero)}},
        {"runout formula beyond 16 bits",
         With(noFlare, [](RoadSection& r) { r.designSpeed = "2000"; }),
         {FailEffect(Cause::RunoutLengthOutOfRange)}},
        {"R empty at 50 mph: the Kcz warning first", curvedAt("50", ""),
         Then(noFactor, {FailEffect(Cause::RadiusZero)})},
        {"R not a number at 42 mph: factor 1.5, no curve warning",
         curvedAt("42", "abc"),
         {WarnEffect(Warning::SpeedNotInTable), FailEffect(Cause::RadiusZero)}},
        {"R 0 at 75 mph: both speed warnings first",
         curvedAt("75", "0"),
         {WarnEffect(Warning::SpeedAbove70), WarnEffect(Warning::CurveSpeedAbove70),
          FailEffect(Cause::RadiusZero)}},
        {"R equal to L3 with multilane divided",
         With(curvedAt("50", "12"),
              [](RoadSection& r) { r.configuration = Configuration::MultilaneDivided; }),
         Then(noFactor, {FailEffect(Cause::RadiusEqualsLaneWidth)})},
        {"radius too small for the opposing geometry (r0 = 21, barrier at 7)",
         With(curvedAt("50", "1"), [](RoadSection& r) { r.laneWidth = "-20"; }),
         Then(noFactor, {FailEffect(Cause::RadiusTooSmall)})},
        // (26 + 57749.3 - 8) / (f + 26 / 400) = 470612
        {"straight: L1 1e6, length of need beyond 16 bits",
         With(Straight(), [](RoadSection& r) { r.transition = "1e6"; }),
         {FailEffect(Cause::StraightRangeOutOfRange)}},
        // (26 + 2.9 + 1e6) / (f + 26 / 400) = 8.2 million
        {"straight: L2 -1e6, length of need beyond 16 bits",
         With(Straight(), [](RoadSection& r) { r.barrierOffset = "-1e6"; }),
         {FailEffect(Cause::StraightRangeOutOfRange)}},
        {"curved: the straight step fails first, and says so",
         With(Curved(), [](RoadSection& r) { r.transition = "1e6"; }),
         {FailEffect(Cause::StraightRangeOutOfRange)}},
        // Kcz 1.1 at R 1e8: LA(min) 17.6; with L2 0, X = about sqrt(2 R 17.6) = 59330
        {"curved: R 1e8, arc length beyond 16 bits",
         With(curvedAt("50", "1e8"), [](RoadSection& r) { r.barrierOffset = "0"; }),
         {FailEffect(Cause::CurvedRangeOutOfRange)}},
        {"curved: R 1e200, its square beyond double range",
         curvedAt("50", "1e200"),
         {FailEffect(Cause::CurvedRangeOutOfRange)}},
        {"a number beyond double range",
         With(Straight(), [](RoadSection& r) { r.barrierOffset = "1e400"; }),
         {FailEffect(Cause::BarrierOffsetTooLarge)}},
        {"slope ratio beyond double range",
         With(Straight(),
              [](RoadSection& r) {
                  // Each text by itself fits a double, so reading succeeds. Only the quotient
                  // 1e300 / 1e-300 = 1e600 passes the limit of about 1.8e308, and that gets a
                  // cause different from the one for an unreadably large number.
                  r.slopeHorizontal = "1e-300";
                  r.slopeVertical = "1e300";
              }),
         {FailEffect(Cause::SlopeOutOfRange)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalculateLengthOfNeed(c.road), c.expected) << c.name;
}

// The curved final example with the boxes a curve does not read holding what
// would fail if they were read.
RoadSection FinalCurved() {
    // In the final calculation a curve does not go through the straight step first, as it does in
    // CalculateLengthOfNeed. This overflowing transition would end the list in a failure if that
    // changed.
    return With(examples::FinalCurved(), [](RoadSection& r) { r.transition = "1e999"; });
}
DesignParameters CurvedParameters() {
    return With(examples::FinalParameters(), [](DesignParameters& p) {
        // Empty text counts as 0, which on a straight highway fails as FlareRateTextZero; the
        // empty runout length below does the same with its own cause.
        p.flareRate = "";
        p.runoutLength = "";
    });
}

// One row of the final calculation: the texts of Form1, those of Form2, what Form3 already holds,
// and the effects expected from them.
struct FinalCase {
    const char* name;
    RoadSection road;
    DesignParameters parameters;
    // Matters only when no configuration is chosen: no new Xo is calculated then, and the opposing
    // text already in the box goes into the total. Left as {}, it counts as 0.
    FinalLengths kept;
    Effects expected;
};

// Final cases that change only the road section, the parameters, or the kept Xo.
FinalCase Road(const char* name, RoadSection road, Effects expected) {
    return {name, std::move(road), examples::FinalParameters(), {}, std::move(expected)};
}
// A template because each lambda has a type of its own. The road is always the straight example,
// so rows that need a curve or another road write out the whole FinalCase.
template <typename F> FinalCase Parameters(const char* name, F change, Effects expected) {
    return {name,
            examples::FinalStraight(),
            With(examples::FinalParameters(), change),
            {},
            std::move(expected)};
}

// Unlike Form2, which is loaded before its boxes are written, Form3 is loaded and shown after the
// three writes. A null Xo leaves out the opposing write, so that box keeps its text.
Effects Form3Writes(const char* Xa, const char* Xo, const char* total) {
    Effects out = {WriteEffect(Box::AdjacentLengthOfNeed, Xa)};
    if (Xo)
        out.push_back(WriteEffect(Box::OpposingLengthOfNeed, Xo));
    out.insert(out.end(), {WriteEffect(Box::TotalLength, total), LoadEffect(FormId::Form3),
                           ShowEffect(FormId::Form3)});
    return out;
}

// The total adds the rounded lengths, not the exact ones. On the curve 179.110 and 119.433 become
// 179 + 119 + 100 = 398, where the exact sum 398.543 would round to 399; the row with fractional
// offsets shows the same with 435 against 435.646.
TEST(CalculateFinalLengthOfNeed, WorkedExamples) {
    using examples::FinalStraight;
    // Without a configuration neither opposing formula applies, so Xo is not written and the total
    // falls back on the kept text.
    const RoadSection noConfiguration =
        With(FinalCurved(), [](RoadSection& r) { r.configuration = Configuration::NoneChosen; });
    FinalLengths typedXo;
    // The half shows that the kept text is added as it stands: 179 + 116.5 + 100 = 395.5, with no
    // rounding of the text or of the sum.
    typedXo.opposing = "116.5";
    // Halves of W round to the even neighbour, 100.5 to 100 and 101.5 to 102, so the totals 595
    // and 597 differ by 2. An empty W counts as 0 and is no failure.
    const FinalCase cases[] = {
        // f = single(1 / 20.70708) = 0.04829266; Xa 272.898, Xo 222.470 (LA + L3 42, L2 + L3 14)
        Road("straight", FinalStraight(), Form3Writes("273", "222", "595")),
        Road("multilane divided",
             With(FinalStraight(),
                  [](RoadSection& r) { r.configuration = Configuration::MultilaneDivided; }),
             Form3Writes("273", "0", "373")),
        // (30 - 2) / (30 / 475) = 443.333; (42 - 14) / (42 / 475) = 316.667; the flare-rate box
        // is not read
        {"no flare rate",
         With(FinalStraight(), [](RoadSection& r) { r.flare = FlareOption::NoFlare; }),
         With(examples::FinalParameters(), [](DesignParameters& p) { p.flareRate = "1e999"; }),
         {},
         Form3Writes("443", "317", "860")},
        // Xa 190.482; Xo from the unrounded 27.5 and 14.5: 145.164
        {"fractional offsets keep their sums unrounded",
         With(FinalStraight(), [](RoadSection& r) { r.barrierOffset = "2.5"; }),
         With(examples::FinalParameters(), [](DesignParameters& p) { p.lateralExtent = "15.5"; }),
         {},
         Form3Writes("190", "145", "435")},
        // (40000 + 2.41 - 40000) / (f + 40000 / 475) = 0.029 for both directions
        {"large offsets whose sums exceed 16 bits",
         With(FinalStraight(), [](RoadSection& r) { r.barrierOffset = "40000"; }),
         With(examples::FinalParameters(), [](DesignParameters& p) { p.lateralExtent = "40000"; }),
         {},
         Form3Writes("0", "0", "100")},
        Parameters(
            "W 100.5 rounds to 100", [](DesignParameters& p) { p.workArea = "100.5"; },
            Form3Writes("273", "222", "595")),
        Parameters(
            "W 101.5 rounds to 102", [](DesignParameters& p) { p.workArea = "101.5"; },
            Form3Writes("273", "222", "597")),
        // arc lengths 179.110 and 119.433
        {"curved", FinalCurved(), CurvedParameters(), {}, Form3Writes("179", "119", "398")},
        {"curved, empty W",
         FinalCurved(),
         With(CurvedParameters(), [](DesignParameters& p) { p.workArea = ""; }),
         {},
         Form3Writes("179", "119", "298")},
        {"no configuration adds the kept Xo text", noConfiguration, CurvedParameters(), typedXo,
         Form3Writes("179", nullptr, "395.5")},
        {"no configuration, empty Xo box",
         noConfiguration,
         CurvedParameters(),
         {},
         Form3Writes("179", nullptr, "279")},
        // LA 2^57 + 32 exactly, so LA + L3 = 32: Xa (32 + f 50 - 0) / (f + 2^57 / 475) = 0 and
        // Xo (32 + f 50) / (f + 32 / 475) = 297.547
        {"a long hexadecimal LA read to its last bit",
         With(FinalStraight(),
              [](RoadSection& r) {
                  // This is 2^57, where neighbouring doubles lie 32 apart. The hexadecimal LA
                  // below is 2^57 + 24 and therefore reads as 2^57 + 32, the nearest one.
                  r.barrierOffset = "144115188075855872";
                  // Cancels the large part, leaving 0 for L2 + L3 and 32 for LA + L3. If the last
                  // digits of LA were lost, that 32 would be 0 and Xo would come out as f 50 / f =
                  // 50 in place of 298.
                  r.laneWidth = "-144115188075855872";
              }),
         With(examples::FinalParameters(),
              [](DesignParameters& p) { p.lateralExtent = "&H200000000000018"; }),
         {},
         Form3Writes("0", "298", "398")},
        {"no shape: Form3 shown unchanged",
         With(FinalStraight(), [](RoadSection& r) { r.shape = Shape::NoneChosen; }),
         With(examples::FinalParameters(), [](DesignParameters& p) { p.lateralExtent = "1e999"; }),
         {},
         {LoadEffect(FormId::Form3), ShowEffect(FormId::Form3)}},
    };
    for (const FinalCase& c : cases)
        EXPECT_EQ(CalculateFinalLengthOfNeed(c.road, c.parameters, c.kept), c.expected) << c.name;
}

// On a straight highway both lengths are calculated before either is written, so a failure there
// leaves Form3 untouched. On a curve the adjacent length is written first and stays when the
// opposing geometry or the total fails. In neither case is Form3 loaded or shown afterwards.
TEST(CalculateFinalLengthOfNeed, FailureKeepsWhatCameBeforeAndNothingAfter) {
    using examples::FinalStraight;
    // With f at 0 the denominator is LA / LR alone, so an empty LR or LA leaves no valid division;
    // with a flare rate, f would keep the sum above zero for an empty LA.
    const RoadSection noFlare =
        With(FinalStraight(), [](RoadSection& r) { r.flare = FlareOption::NoFlare; });
    auto curved = [](const char* name, auto change, Effects expected) {
        return FinalCase{
            name, With(FinalCurved(), change), CurvedParameters(), {}, std::move(expected)};
    };
    // The adjacent length does not use the lane width or the configuration, so the rows that
    // change only those still write 179 before they fail.
    const Effects curvedXa = {WriteEffect(Box::AdjacentLengthOfNeed, "179")};
    FinalLengths keptTooLarge;
    // Too large for a double, but not read until the total is added up, hence the adjacent write
    // before the failure.
    keptTooLarge.opposing = "1e400";

    // W is checked before anything else, even before the shape. The limit applies after rounding:
    // 32767.5 goes to the even 32768, one more than 16 bits hold, and the same text fails for LR.
    // For the flare rate the limit is that of single precision: 1 / 1e-39 = 1e39 exceeds about
    // 3.4e38.
    const FinalCase cases[] = {
        Parameters("W 40000", [](DesignParameters& p) { p.workArea = "40000"; },
                   {FailEffect(Cause::WorkAreaOutOfRange)}),
        {"W 32767.5 on a curve",
         FinalCurved(),
         With(CurvedParameters(), [](DesignParameters& p) { p.workArea = "32767.5"; }),
         {},
         {FailEffect(Cause::WorkAreaOutOfRange)}},
        {"W is read and rounded also with no shape chosen",
         With(FinalStraight(), [](RoadSection& r) { r.shape = Shape::NoneChosen; }),
         With(examples::FinalParameters(), [](DesignParameters& p) { p.workArea = "40000"; }),
         {},
         {FailEffect(Cause::WorkAreaOutOfRange)}},
        Parameters("empty flare rate (Form2 opened by Forward)",
                   [](DesignParameters& p) { p.flareRate = ""; },
                   {FailEffect(Cause::FlareRateTextZero)}),
        Parameters("flare rate 1e-39: 1 / a beyond single",
                   [](DesignParameters& p) { p.flareRate = "1e-39"; },
                   {FailEffect(Cause::FlareRateTextZero)}),
        {"empty LR with no flare rate",
         noFlare,
         With(examples::FinalParameters(), [](DesignParameters& p) { p.runoutLength = ""; }),
         {},
         {FailEffect(Cause::RunoutLengthTextZero)}},
        Parameters("LR 32767.5", [](DesignParameters& p) { p.runoutLength = "32767.5"; },
                   {FailEffect(Cause::RunoutLengthTextOutOfRange)}),
        {"empty LA with no flare rate",
         noFlare,
         With(examples::FinalParameters(), [](DesignParameters& p) { p.lateralExtent = ""; }),
         {},
         {FailEffect(Cause::ChosenLateralExtentZero)}},
        // (1e-10 - 2) / (1e-10 / 475): far beyond 16 bits, and nothing written yet
        {"straight: Xa beyond 16 bits",
         noFlare,
         With(examples::FinalParameters(), [](DesignParameters& p) { p.lateralExtent = "1e-10"; }),
         {},
         {FailEffect(Cause::StraightFinalOutOfRange)}},
        // (-23.1 + f 50 - 2) / (f - 23.1 / 475) = -22.685 / -0.000339: 66934
        Parameters("straight: LA -23.1 nearly cancels the flare rate",
                   [](DesignParameters& p) { p.lateralExtent = "-23.1"; },
                   {FailEffect(Cause::StraightFinalOutOfRange)}),
        // Xa (30 - 2) / (30 / 475) = 443 fits; LA + L3 = 0.001 makes Xo
        // (0.001 - (2 - 29.999)) / (0.001 / 475) = 13.3 million.
        Road("straight: Xo beyond 16 bits, Xa not yet written",
             With(noFlare, [](RoadSection& r) { r.laneWidth = "-29.999"; }),
             {FailEffect(Cause::StraightFinalOutOfRange)}),
        Parameters("LA beyond double range",
                   [](DesignParameters& p) { p.lateralExtent = "-1e999"; },
                   {FailEffect(Cause::ChosenLateralExtentTooLarge)}),
        curved("curved, empty R", [](RoadSection& r) { r.radius = ""; },
               {FailEffect(Cause::RadiusZero)}),
        {"curved, area inside the sight circle",
         FinalCurved(),
         With(CurvedParameters(), [](DesignParameters& p) { p.lateralExtent = "-1000"; }),
         {},
         {FailEffect(Cause::RadiusTooSmall)}},
        // Xa = arc(12, 14, 42) = 10.359
        curved("curved, R equal to L3: Xa stays written", [](RoadSection& r) { r.radius = "12"; },
               {WriteEffect(Box::AdjacentLengthOfNeed, "10"),
                FailEffect(Cause::RadiusEqualsLaneWidth)}),
        curved(
            "curved, opposing base circle beyond the barrier",
            [](RoadSection& r) { r.laneWidth = "-20"; },
            Then(curvedXa, {FailEffect(Cause::RadiusTooSmall)})),
        // 9 million ft, L2 0, LA 59.8: 32808.4
        {"curved: R 9e6, arc length beyond 16 bits",
         With(FinalCurved(),
              [](RoadSection& r) {
                  r.radius = "9e6";
                  // With no offset the barrier lies on the base circle and the second arccosine is
                  // 0, so the arc is about sqrt(2 x 9e6 x 59.8) = 32808, just above the limit of
                  // 32767.
                  r.barrierOffset = "0";
              }),
         With(CurvedParameters(), [](DesignParameters& p) { p.lateralExtent = "59.8"; }),
         {},
         {FailEffect(Cause::CurvedFinalOutOfRange)}},
        {"kept Xo text beyond double range",
         With(FinalCurved(), [](RoadSection& r) { r.configuration = Configuration::NoneChosen; }),
         CurvedParameters(), keptTooLarge, Then(curvedXa, {FailEffect(Cause::TotalOutOfRange)})},
    };
    for (const FinalCase& c : cases)
        EXPECT_EQ(CalculateFinalLengthOfNeed(c.road, c.parameters, c.kept), c.expected) << c.name;
}

} // namespace
} // namespace design
