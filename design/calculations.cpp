#include "design/calculations.h"

#include "design/checked.h"
#include "design/clear_zone.h"
#include "design/curve_correction.h"
#include "design/flare_rate.h"
#include "design/length_of_need.h"
#include "design/numbers.h"
#include "design/runout_length.h"
#include "design/speed_warning.h"

#include <cstdint>
#include <string_view>

namespace design {

namespace {

// The most effects each calculation yields. Form2: three warnings, the load, the
// flare rate and its a:1, four ranges, LR, LA(min), LA(max), the show and a
// failure. Form3: Xa, Xo, the total, the load and the show.
constexpr std::size_t kMostRangeEffects = 17;
constexpr std::size_t kMostFinalEffects = 5;

// Effects are built in place in the list, their texts written straight into it.
Effect& Append(Effects& out, Effect::Kind kind) {
    Effect& e = out.emplace_back();
    e.kind = kind;
    return e;
}

void Warn(Effects& out, Warning warning) {
    Append(out, Effect::Kind::Warn).warning = warning;
}

void Load(Effects& out, FormId form) {
    Append(out, Effect::Kind::Load).form = form;
}

void Show(Effects& out, FormId form) {
    Append(out, Effect::Kind::Show).form = form;
}

void SetVisible(Effects& out, Toggle toggle, bool visible) {
    Effect& e = Append(out, Effect::Kind::SetVisible);
    e.toggle = toggle;
    e.visible = visible;
}

void Write(Effects& out, Box box, std::string_view text) {
    out.emplace_back(box, text);
}

// Minimum and maximum lengths of need for one traffic direction (ft).
struct LengthOfNeedRange {
    std::int16_t Xmin = 0, Xmax = 0;
};

// The body of "Calculate Length of Need": appends to `out` as it goes, so that
// whatever it did before a Failure stays in the list.
void LengthOfNeed(const RoadSection& road, Effects& out) {
    const double ADT = Read(road.trafficVolume, Cause::TrafficVolumeTooLarge);
    const double Vd = Read(road.designSpeed, Cause::DesignSpeedTooLarge);
    const double H = Read(road.slopeHorizontal, Cause::SlopeHorizontalTooLarge);
    const double V = Read(road.slopeVertical, Cause::SlopeVerticalTooLarge);
    const double s = Divide(V, H, Cause::SlopeHorizontalZero, Cause::SlopeOutOfRange);
    const double L1 = Read(road.transition, Cause::TransitionTooLarge);
    const double L2 = Read(road.barrierOffset, Cause::BarrierOffsetTooLarge);
    const double L3 = Read(road.laneWidth, Cause::LaneWidthTooLarge);
    const double L2L3 = Finite(L2 + L3, Cause::StraightRangeOutOfRange);

    const float f = FlareRate(road.flare, Vd);
    std::int16_t LR = RunoutLength(Vd, ADT);

    if (auto warning = SpeedWarning(Vd))
        Warn(out, *warning);

    MaybeEmpty LAmin, LAmax;
    if (road.slope != SlopeKind::NoneChosen) {
        const ClearZoneLookup lookup = road.slope == SlopeKind::Foreslope
                                           ? ForeslopeClearZone(s, Vd, ADT)
                                           : BackslopeClearZone(s, Vd, ADT);
        if (lookup.warning)
            Warn(out, *lookup.warning);
        if (lookup.range) {
            LAmin = lookup.range->min;
            LAmax = lookup.range->max;
        }
    }

    // Straight ranges, for every shape: a curved highway replaces them below.
    constexpr Cause kStraight = Cause::StraightRangeOutOfRange;
    LengthOfNeedRange adjacent, opposing;
    adjacent.Xmin = StraightLengthOfNeed(NumberOf(LAmin), f, L1, L2, LR);
    adjacent.Xmax = StraightLengthOfNeed(NumberOf(LAmax), f, L1, L2, LR);
    const double LAminOpposing = Finite(NumberOf(LAmin) + L3, kStraight);
    const double LAmaxOpposing = Finite(NumberOf(LAmax) + L3, kStraight);
    opposing.Xmin = StraightLengthOfNeed(LAminOpposing, f, L1, L2L3, LR);
    opposing.Xmax = StraightLengthOfNeed(LAmaxOpposing, f, L1, L2L3, LR);

    const bool curved = road.shape == Shape::Curved;
    if (curved) {
        const double R = Read(road.radius, Cause::RadiusTooLarge);
        const CurveCorrection correction = CurveCorrectionFactor(Vd, R);
        if (correction.warning)
            Warn(out, *correction.warning);
        // Only a factor widens the clear zone. A curve that needs no correction, or a
        // speed below the correction table, keeps the range the tables gave; above
        // 70 mph the curve has no factor to apply and the range counts as 0.
        if (correction.Kcz || correction.warning == Warning::CurveSpeedAbove70) {
            LAmin = Times(LAmin, correction.Kcz);
            LAmax = Times(LAmax, correction.Kcz);
        }

        // Adjacent traffic sights from the edge of the travelled way (radius R),
        // opposing traffic from the centreline, one lane width further in.
        constexpr Cause kCurved = Cause::CurvedRangeOutOfRange;
        const double rb = Finite(R + L2, kCurved);
        const double raMin = Finite(R + NumberOf(LAmin), kCurved);
        const double raMax = Finite(R + NumberOf(LAmax), kCurved);
        adjacent.Xmin = ArcLengthOfNeed(R, rb, raMin);
        adjacent.Xmax = ArcLengthOfNeed(R, rb, raMax);
        const double r0 = Finite(R - L3, kCurved);
        const double rbOpposing = Finite(r0 + L2L3, kCurved);
        opposing.Xmin = ArcLengthOfNeed(r0, rbOpposing, raMin, Cause::RadiusEqualsLaneWidth);
        opposing.Xmax = ArcLengthOfNeed(r0, rbOpposing, raMax, Cause::RadiusEqualsLaneWidth);
        LR = 0;
    }

    Load(out, FormId::Form2);

    if (curved || road.flare == FlareOption::NoFlare) {
        Write(out, Box::FlareRate, "0");
        SetVisible(out, Toggle::FlareRateSlash, false);
        SetVisible(out, Toggle::FlareRateOne, false);
    } else {
        // Shown as a:1, a = 1 / f; f is 0 only when no flare option is chosen.
        const float a = Single(Divide(1.0, f, Cause::NoFlareOption, Cause::FlareRateOutOfRange),
                               Cause::FlareRateOutOfRange);
        Write(out, Box::FlareRate, SingleChars(a).view());
        SetVisible(out, Toggle::FlareRateSlash, true);
        SetVisible(out, Toggle::FlareRateOne, true);
    }

    switch (road.configuration) {
    case Configuration::MultilaneDivided:
        Write(out, Box::OpposingMin, "0");
        Write(out, Box::OpposingMax, "0");
        break;
    case Configuration::TwoLaneTwoWay:
        Write(out, Box::OpposingMin, IntegerChars(opposing.Xmin).view());
        Write(out, Box::OpposingMax, IntegerChars(opposing.Xmax).view());
        break;
    case Configuration::NoneChosen:
        break; // the opposing boxes keep their text
    }

    Write(out, Box::RunoutLength, IntegerChars(LR).view());
    Write(out, Box::LateralExtentMin, ValueChars(LAmin).view());
    Write(out, Box::LateralExtentMax, ValueChars(LAmax).view());
    Write(out, Box::AdjacentMin, IntegerChars(adjacent.Xmin).view());
    Write(out, Box::AdjacentMax, IntegerChars(adjacent.Xmax).view());
    Show(out, FormId::Form2);
}

// The body of "Calculate The Final Length of Need", appending as it goes.
void FinalLengthOfNeed(const RoadSection& road, const DesignParameters& parameters,
                       const FinalLengths& kept, Effects& out) {
    const std::int16_t W =
        Round16(Read(parameters.workArea, Cause::WorkAreaOutOfRange), Cause::WorkAreaOutOfRange);

    std::int16_t Xa = 0, Xo = 0;
    if (road.shape == Shape::Straight) {
        constexpr Cause kStraight = Cause::StraightFinalOutOfRange;
        float f = 0;
        if (road.flare != FlareOption::NoFlare) {
            const double a = Read(parameters.flareRate, Cause::FlareRateTextTooLarge);
            f = Single(Divide(1.0, a, Cause::FlareRateTextZero, Cause::FlareRateTextZero),
                       Cause::FlareRateTextZero);
        }
        const std::int16_t LR =
            Round16(Read(parameters.runoutLength, Cause::RunoutLengthTextOutOfRange),
                    Cause::RunoutLengthTextOutOfRange);
        const double L1 = Read(road.transition, Cause::TransitionTooLarge);
        const double L2 = Read(road.barrierOffset, Cause::BarrierOffsetTooLarge);
        const double L3 = Read(road.laneWidth, Cause::LaneWidthTooLarge);
        const double LA = Read(parameters.lateralExtent, Cause::ChosenLateralExtentTooLarge);
        // Opposing traffic measures from the centreline, one lane width further
        // from the barrier and the area of concern; the sums stay in fractional
        // feet, as in the ranges of Form2.
        const double L2o = Finite(L2 + L3, kStraight);
        const double LAo = Finite(LA + L3, kStraight);
        Xa = StraightLengthOfNeed(LA, f, L1, L2, LR, Cause::RunoutLengthTextZero,
                                  Cause::ChosenLateralExtentZero, kStraight);
        Xo = StraightLengthOfNeed(LAo, f, L1, L2o, LR, Cause::RunoutLengthTextZero,
                                  Cause::ChosenLateralExtentZero, kStraight);
        Write(out, Box::AdjacentLengthOfNeed, IntegerChars(Xa).view());
    } else if (road.shape == Shape::Curved) {
        constexpr Cause kCurved = Cause::CurvedFinalOutOfRange;
        const double R = Read(road.radius, Cause::RadiusTooLarge);
        const double L2 = Read(road.barrierOffset, Cause::BarrierOffsetTooLarge);
        const double L3 = Read(road.laneWidth, Cause::LaneWidthTooLarge);
        const double LA = Read(parameters.lateralExtent, Cause::ChosenLateralExtentTooLarge);
        const double rb = Finite(R + L2, kCurved);
        const double ra = Finite(R + LA, kCurved);
        Xa = ArcLengthOfNeed(R, rb, ra, Cause::RadiusZero, kCurved);
        Write(out, Box::AdjacentLengthOfNeed, IntegerChars(Xa).view());
        Xo =
            ArcLengthOfNeed(Finite(R - L3, kCurved), rb, ra, Cause::RadiusEqualsLaneWidth, kCurved);
    }

    if (road.shape != Shape::NoneChosen) {
        // The total adds what the Xa and Xo boxes then hold; Xa's integer text
        // reads back as Xa itself.
        double X2 = 0;
        switch (road.configuration) {
        case Configuration::MultilaneDivided:
            Write(out, Box::OpposingLengthOfNeed, "0");
            break;
        case Configuration::TwoLaneTwoWay:
            Write(out, Box::OpposingLengthOfNeed, IntegerChars(Xo).view());
            X2 = Xo;
            break;
        case Configuration::NoneChosen:
            X2 = Read(kept.opposing, Cause::TotalOutOfRange);
            break;
        }
        const double total = Finite(W + (Xa + X2), Cause::TotalOutOfRange);
        Write(out, Box::TotalLength, DoubleChars(total).view());
    }

    Load(out, FormId::Form3);
    Show(out, FormId::Form3);
}

} // namespace

Effects CalculateLengthOfNeed(const RoadSection& road) {
    Effects out;
    out.reserve(kMostRangeEffects);
    try {
        LengthOfNeed(road, out);
    } catch (const Failure& failure) {
        Append(out, Effect::Kind::Fail).cause = failure.cause;
    }
    return out;
}

Effects CalculateFinalLengthOfNeed(const RoadSection& road, const DesignParameters& parameters,
                                   const FinalLengths& kept) {
    Effects out;
    out.reserve(kMostFinalEffects);
    try {
        FinalLengthOfNeed(road, parameters, kept, out);
    } catch (const Failure& failure) {
        Append(out, Effect::Kind::Fail).cause = failure.cause;
    }
    return out;
}

} // namespace design
