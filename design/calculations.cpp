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

namespace design {

namespace {

// Minimum and maximum lengths of need for one traffic direction (ft).
struct LengthOfNeedRange {
    std::int16_t Xmin = 0, Xmax = 0;
};

Barrier ChosenBarrier(const LengthOfNeedInput& in) {
    if (in.Flare2)
        return Barrier::Anchored;
    if (in.Flare3)
        return Barrier::Unanchored;
    return Barrier::NoFlare;
}

// The body of "Calculate Length of Need": appends to `out` as it goes, so that
// whatever it did before a Failure stays in the list.
void LengthOfNeed(const LengthOfNeedInput& in, Actions& out) {
    const double ADT = Read(in.Text1, Cause::TrafficVolumeTooLarge);
    const double Vd = Read(in.Text2, Cause::DesignSpeedTooLarge);
    const double H = Read(in.Text3, Cause::SlopeHorizontalTooLarge);
    const double V = Read(in.Text6, Cause::SlopeVerticalTooLarge);
    const double s = Divide(V, H, Cause::SlopeHorizontalZero, Cause::SlopeOutOfRange);
    const double L1 = Read(in.Text4, Cause::TransitionTooLarge);
    const double L2 = Read(in.Text5, Cause::BarrierOffsetTooLarge);
    const double L3 = Read(in.Text7, Cause::LaneWidthTooLarge);
    const double L2L3 = Finite(L2 + L3, Cause::LengthOfNeedOutOfRange);

    const float f = FlareRate(ChosenBarrier(in), Vd);
    std::int16_t LR = RunoutLength(Vd, ADT);

    if (auto warning = SpeedWarning(Vd))
        out.push_back(MessageAction(*warning));

    MaybeEmpty LAmin, LAmax;
    if (in.optFore || in.optBack) {
        const ClearZoneLookup lookup =
            in.optFore ? ForeslopeClearZone(s, Vd, ADT) : BackslopeClearZone(s, Vd, ADT);
        if (lookup.message)
            out.push_back(MessageAction(*lookup.message));
        if (lookup.range) {
            LAmin = lookup.range->min;
            LAmax = lookup.range->max;
        }
    }

    // Straight ranges, for every shape: a curved highway replaces them below.
    LengthOfNeedRange adjacent, opposing;
    adjacent.Xmin = StraightLengthOfNeed(NumberOf(LAmin), f, L1, L2, LR);
    adjacent.Xmax = StraightLengthOfNeed(NumberOf(LAmax), f, L1, L2, LR);
    const double LAminOpposing = Finite(NumberOf(LAmin) + L3, Cause::LengthOfNeedOutOfRange);
    const double LAmaxOpposing = Finite(NumberOf(LAmax) + L3, Cause::LengthOfNeedOutOfRange);
    opposing.Xmin = StraightLengthOfNeed(LAminOpposing, f, L1, L2L3, LR);
    opposing.Xmax = StraightLengthOfNeed(LAmaxOpposing, f, L1, L2L3, LR);

    if (!in.optStr && in.optCur) {
        const double R = Read(in.txtRad, Cause::RadiusTooLarge);
        const CurveCorrection correction = CurveCorrectionFactor(Vd, R);
        if (correction.message)
            out.push_back(MessageAction(*correction.message));
        // A curve that needs no correction, or a speed below the correction table,
        // keeps the clear zone that the tables gave: only a factor widens it.
        if (correction.Kcz) {
            LAmin = Times(LAmin, correction.Kcz);
            LAmax = Times(LAmax, correction.Kcz);
        }

        // Adjacent traffic sights from the edge of the travelled way (radius R),
        // opposing traffic from the centreline, one lane width further in.
        const double rb = Finite(R + L2, Cause::LengthOfNeedOutOfRange);
        const double raMin = Finite(R + NumberOf(LAmin), Cause::LengthOfNeedOutOfRange);
        const double raMax = Finite(R + NumberOf(LAmax), Cause::LengthOfNeedOutOfRange);
        adjacent.Xmin = ArcLengthOfNeed(R, rb, raMin);
        adjacent.Xmax = ArcLengthOfNeed(R, rb, raMax);
        const double r0 = Finite(R - L3, Cause::LengthOfNeedOutOfRange);
        const double rbOpposing = Finite(r0 + L2L3, Cause::LengthOfNeedOutOfRange);
        opposing.Xmin = ArcLengthOfNeed(r0, rbOpposing, raMin, Cause::RadiusEqualsLaneWidth);
        opposing.Xmax = ArcLengthOfNeed(r0, rbOpposing, raMax, Cause::RadiusEqualsLaneWidth);
        LR = 0;
    }

    out.push_back(LoadAction(FormId::Form2));

    if (in.optCur || in.Flare4) {
        out.push_back(SetTextAction(FormId::Form2, "txtFlare", "0"));
        out.push_back(SetVisibleAction(FormId::Form2, "Label8", false));
        out.push_back(SetVisibleAction(FormId::Form2, "txt1", false));
    } else {
        // Shown as a:1, a = 1 / f; f is 0 only when no flare option is chosen.
        const float a = Single(Divide(1.0, f, Cause::NoFlareOption, Cause::FlareRateOutOfRange),
                               Cause::FlareRateOutOfRange);
        out.push_back(SetTextAction(FormId::Form2, "txtFlare", SingleText(a)));
        out.push_back(SetVisibleAction(FormId::Form2, "Label8", true));
        out.push_back(SetVisibleAction(FormId::Form2, "txt1", true));
    }

    if (in.optLane2) {
        out.push_back(SetTextAction(FormId::Form2, "txtXmin2", "0"));
        out.push_back(SetTextAction(FormId::Form2, "txtXmax2", "0"));
    } else if (in.optLane1) {
        out.push_back(SetTextAction(FormId::Form2, "txtXmin2", IntegerText(opposing.Xmin)));
        out.push_back(SetTextAction(FormId::Form2, "txtXmax2", IntegerText(opposing.Xmax)));
    }

    out.push_back(SetTextAction(FormId::Form2, "txtLR", IntegerText(LR)));
    out.push_back(SetTextAction(FormId::Form2, "txtLamin", ValueText(LAmin)));
    out.push_back(SetTextAction(FormId::Form2, "txtLamax", ValueText(LAmax)));
    out.push_back(SetTextAction(FormId::Form2, "txtXmin1", IntegerText(adjacent.Xmin)));
    out.push_back(SetTextAction(FormId::Form2, "txtXmax1", IntegerText(adjacent.Xmax)));
    out.push_back(ShowAction(FormId::Form2));
}

// The body of "Calculate The Final Length of Need", appending as it goes.
void FinalLengthOfNeed(const FinalLengthOfNeedInput& in, Actions& out) {
    const std::int16_t W =
        Round16(Read(in.txtLWA, Cause::WorkAreaOutOfRange), Cause::WorkAreaOutOfRange);

    std::int16_t Xo = 0;
    std::string KRV1;
    if (in.optStr) {
        float f = 0;
        if (!in.Flare4) {
            const double a = Read(in.txtFlare, Cause::FlareRateTextTooLarge);
            f = Single(Divide(1.0, a, Cause::FlareRateTextZero, Cause::FlareRateTextZero),
                       Cause::FlareRateTextZero);
        }
        const std::int16_t LR = Round16(Read(in.txtLR, Cause::RunoutLengthTextOutOfRange),
                                        Cause::RunoutLengthTextOutOfRange);
        const double L1 = Read(in.Text4, Cause::TransitionTooLarge);
        const double L2 = Read(in.Text5, Cause::BarrierOffsetTooLarge);
        const double L3 = Read(in.Text7, Cause::LaneWidthTooLarge);
        const double LA = Read(in.txtLa, Cause::ChosenLateralExtentTooLarge);
        // Opposing traffic measures from the centreline, one lane width further
        // from the barrier and the area of concern; the sums stay in fractional
        // feet, as in the ranges of Form2.
        const double L2o = Finite(L2 + L3, Cause::LengthOfNeedOutOfRange);
        const double LAo = Finite(LA + L3, Cause::LengthOfNeedOutOfRange);
        const std::int16_t Xa = StraightLengthOfNeed(LA, f, L1, L2, LR, Cause::RunoutLengthTextZero,
                                                     Cause::ChosenLateralExtentZero);
        Xo = StraightLengthOfNeed(LAo, f, L1, L2o, LR, Cause::RunoutLengthTextZero,
                                  Cause::ChosenLateralExtentZero);
        KRV1 = IntegerText(Xa);
        out.push_back(SetTextAction(FormId::Form3, "txtKRV1", KRV1));
    } else if (in.optCur) {
        const double R = Read(in.txtRad, Cause::RadiusTooLarge);
        const double L2 = Read(in.Text5, Cause::BarrierOffsetTooLarge);
        const double L3 = Read(in.Text7, Cause::LaneWidthTooLarge);
        const double LA = Read(in.txtLa, Cause::ChosenLateralExtentTooLarge);
        const double rb = Finite(R + L2, Cause::LengthOfNeedOutOfRange);
        const double ra = Finite(R + LA, Cause::LengthOfNeedOutOfRange);
        KRV1 = IntegerText(ArcLengthOfNeed(R, rb, ra));
        out.push_back(SetTextAction(FormId::Form3, "txtKRV1", KRV1));
        Xo = ArcLengthOfNeed(Finite(R - L3, Cause::LengthOfNeedOutOfRange), rb, ra,
                             Cause::RadiusEqualsLaneWidth);
    }

    if (in.optStr || in.optCur) {
        std::string KRV2 = in.txtKRV2;
        if (in.optLane2)
            KRV2 = "0";
        else if (in.optLane1)
            KRV2 = IntegerText(Xo);
        if (in.optLane2 || in.optLane1)
            out.push_back(SetTextAction(FormId::Form3, "txtKRV2", KRV2));

        const auto X2 = ParseNumber(KRV2);
        if (!X2)
            Fail(Cause::TotalOutOfRange);
        const double X1 = Read(KRV1, Cause::LengthOfNeedOutOfRange);
        const double total = Finite(W + (X1 + *X2), Cause::TotalOutOfRange);
        out.push_back(SetTextAction(FormId::Form3, "txtLOBN", DoubleText(total)));
    }

    out.push_back(LoadAction(FormId::Form3));
    out.push_back(ShowAction(FormId::Form3));
}

} // namespace

Actions CalculateLengthOfNeed(const LengthOfNeedInput& in) {
    Actions out;
    try {
        LengthOfNeed(in, out);
    } catch (const Failure& failure) {
        out.push_back(FailAction(failure.cause));
    }
    return out;
}

Actions CalculateFinalLengthOfNeed(const FinalLengthOfNeedInput& in) {
    Actions out;
    try {
        FinalLengthOfNeed(in, out);
    } catch (const Failure& failure) {
        out.push_back(FailAction(failure.cause));
    }
    return out;
}

} // namespace design
