/*
 * Turns the cause of an abandoned calculation into the message shown to the designer.
 * FailureMessage picks the text by a switch over Cause; causes that mean a typed number beyond the
 * double range share one wording through TooLarge. The messages quote captions and option names of
 * the forms, so a caption changed there has to be changed here as well.
 */
#include "design/failure.h"

namespace design {

namespace {

// `box` is the caption as the designer sees it, with the form added where the box is not on the
// input form. ParseNumber gives no value for such a text: "1E400" has none, while "1E-400" reads
// as 0 and never leads here.
std::string TooLarge(const char* box) {
    // The std::string comes first because two character pointers cannot be joined with +.
    return std::string("The number in ") + box +
           " is too large for the program (beyond about 1.8E+308). Please enter an ordinary "
           "value and calculate again.";
}

} // namespace

std::string FailureMessage(Cause cause) {
    // There is no default label, so a compiler that checks switches over enums can report a cause
    // added without a message.
    switch (cause) {
    // The boxes read H / V but the slope is V / H: the suggested 6 / 1 gives 1/6, which
    // ClassifySlope still counts as flat.
    case Cause::SlopeHorizontalZero:
        return "The Roadside Slope cannot be used: its horizontal part H (the box before the "
               "\"/\") is 0 or empty, so the slope V / H cannot be formed. Please enter H as a "
               "number other than 0, for example 6 / 1, and calculate again.";
    // Here H is not 0 but the quotient overflows, for example V = 1E300 over H = 1E-300.
    case Cause::SlopeOutOfRange:
        return "The Roadside Slope V / H is too large for the program: H is far too small for V. "
               "Please enter the slope as H / V, for example 6 / 1, and calculate again.";
    case Cause::TrafficVolumeTooLarge:
        return TooLarge("Traffic Volume (ADT)");
    case Cause::DesignSpeedTooLarge:
        return TooLarge("Design Speed (Vd)");
    case Cause::SlopeHorizontalTooLarge:
        return TooLarge("Roadside Slope, H (before the \"/\")");
    case Cause::SlopeVerticalTooLarge:
        return TooLarge("Roadside Slope, V (after the \"/\")");
    case Cause::TransitionTooLarge:
        return TooLarge("Transition (L1)");
    case Cause::BarrierOffsetTooLarge:
        return TooLarge("Barrier Offset (L2)");
    case Cause::LaneWidthTooLarge:
        return TooLarge("Lane Width (L3)");
    case Cause::RadiusTooLarge:
        return TooLarge("Radius of Curvature (ft)");
    // FlareRate gives this cause for a negative speed, which has no real fractional power, and for
    // 0, where the power is 0 and would be the divisor.
    case Cause::SpeedNotPositiveForFlare:
        return "The Design Speed (Vd) must be above 0 mph to calculate the flare rate of an "
               "Anchored Barrier or Unanchored Barrier. Please enter the design speed, or choose "
               "No Flare rate, and calculate again.";
    // The speed is positive here, but its power, the quotient or the rounding to single leaves the
    // range.
    case Cause::FlareRateOutOfRange:
        return "The Design Speed (Vd) is too far outside the usual speeds to calculate a flare "
               "rate. Please enter a design speed in mph, for example 30 to 70, and calculate "
               "again.";
    case Cause::RunoutLengthOutOfRange:
        return "The Design Speed (Vd) is too far outside the usual speeds: the Runout Length (ft) "
               "would lie beyond -32768 to 32767 ft. Please enter a design speed in mph, for "
               "example 30 to 70, and calculate again.";
    // StraightLengthOfNeed divides the lateral extent by LR, and this is its default cause when LR
    // is 0.
    case Cause::RunoutLengthZero:
        return "The Runout Length (ft) comes out as 0 at this Design Speed (Vd), and the length "
               "of need divides by it. Please enter a design speed of 30 mph or more and "
               "calculate again.";
    // With f = 0 and A = 0 the denominator f + A / LR is 0 for any usable LR, so the advice offers
    // both ways out: get a lateral extent or choose a flare.
    case Cause::LengthOfNeedDenominatorZero:
        return "The length of need cannot be calculated: without a flare rate (No Flare rate, or "
               "no flare-rate option chosen) it needs a lateral extent of the area of concern, and "
               "the clear-zone tables gave none. Please choose "
               "ForeSlope or BackSlope with a slope the tables hold and a Design Speed (Vd) of 40 "
               "mph or less or a multiple of 5 up to 70 mph, or choose Anchored Barrier or "
               "Unanchored Barrier, and calculate again.";
    // Intermediate steps that overflow a double share this cause with a result beyond 16 bits,
    // hence the advice to check each input of the formula.
    case Cause::StraightRangeOutOfRange:
        return "A length of need of the straight highway comes out too large to show (beyond "
               "-32768 to 32767 ft). Please check Transition (L1), Barrier Offset (L2) and Lane "
               "Width (L3) for ordinary values in feet, and calculate again.";
    case Cause::CurvedRangeOutOfRange:
        return "A length of need along the curve comes out too large to show (beyond -32768 to "
               "32767 ft). Please check Radius of Curvature (ft), Barrier Offset (L2) and Lane "
               "Width (L3) for ordinary values in feet, and calculate again.";
    // FlareRate returns 0 for no option chosen just as for No Flare rate, so its result alone
    // cannot show that the choice is missing.
    case Cause::NoFlareOption:
        return "No flare rate is chosen. Please choose Anchored Barrier, Unanchored Barrier or No "
               "Flare rate under Selection of Flare Rate, and calculate again.";
    case Cause::RadiusZero:
        return "The Radius of Curvature (ft) is 0 or empty. Please enter the radius of the curve "
               "in feet and calculate again.";
    // Example: R = 12 and L3 = 12 leave a base radius of 0, by which the arc geometry would
    // divide.
    case Cause::RadiusEqualsLaneWidth:
        return "The Radius of Curvature (ft) equals the Lane Width (L3), so the radius for the "
               "opposing traffic, taken from the centerline, is 0. Please check the radius and the "
               "lane width, and calculate again.";
    // Example: a base radius of 1000 and a barrier radius of 990 give 980100 - 1000000 = -19900
    // under the square root.
    case Cause::RadiusTooSmall:
        return "The Radius of Curvature (ft) is too small for this Barrier Offset (L2), Lane "
               "Width (L3) and lateral extent LA: the barrier or the area of concern would lie "
               "inside the circle that the sight line touches. Please enter a larger radius, or "
               "check the offsets, and calculate again.";
    case Cause::WorkAreaOutOfRange:
        return "The Length of Work Area (ft) must lie between -32768 and 32767 ft. Please enter "
               "the length of the work area in feet and calculate again.";
    // The box holds a of a:1 while the formula uses the slope 1 / a: 20 means 0.05, and 0 has no
    // slope.
    case Cause::FlareRateTextZero:
        return "The Flare Rate on Form2 is 0, empty or too small, so the flare of the barrier "
               "cannot be formed. Please press Calculate Length of Need on Form1 with a flare rate "
               "chosen, or type the rate a of a:1 into Flare Rate, or choose No Flare rate.";
    case Cause::FlareRateTextTooLarge:
        return TooLarge("Flare Rate on Form2");
    case Cause::RunoutLengthTextOutOfRange:
        return "The Runout Length (ft) on Form2 must lie between -32768 and 32767 ft. Please press "
               "Calculate Length of Need on Form1, or type the runout length in feet, and "
               "calculate again.";
    // The same division by LR as for RunoutLengthZero, but the number now comes from a box the
    // designer can edit, so the advice is to retype it rather than change the speed.
    case Cause::RunoutLengthTextZero:
        return "The Runout Length (ft) on Form2 is 0 or empty, and the length of need divides by "
               "it. Please press Calculate Length of Need on Form1 for a straight highway, or type "
               "the runout length in feet, and calculate again.";
    // Counterpart of LengthOfNeedDenominatorZero for the LA typed on Form2; the remedy is a value
    // from the displayed range, not another slope or speed.
    case Cause::ChosenLateralExtentZero:
        return "The length of need cannot be calculated: with no flare rate it needs a lateral "
               "extent, and LA (ft) is 0 or empty. Please enter LA (ft) from the range LA(min) to "
               "LA(max), and calculate again.";
    case Cause::ChosenLateralExtentTooLarge:
        return TooLarge("LA (ft) on Form2");
    // The length-of-need functions take their causes as parameters, which lets the same formula
    // report a message that names the boxes of both forms.
    case Cause::StraightFinalOutOfRange:
        return "The Length of Need, X (ft) of the straight highway comes out too large to show "
               "(beyond -32768 to 32767 ft). Please check Transition (L1), Barrier Offset (L2) and "
               "Lane Width (L3) on Form1, and LA (ft), Flare Rate and Runout Length (ft) on Form2, "
               "for ordinary values, and calculate again.";
    case Cause::CurvedFinalOutOfRange:
        return "The Length of Need, X (ft) along the curve comes out too large to show (beyond "
               "-32768 to 32767 ft). Please check Radius of Curvature (ft), Barrier Offset (L2) "
               "and "
               "Lane Width (L3) on Form1, and LA (ft) on Form2, for ordinary values in feet, and "
               "calculate again.";
    // Concerns a text already standing on Form3, not a length just calculated, so the advice is to
    // correct that box or choose another configuration.
    case Cause::TotalOutOfRange:
        return "The Length of Need, X (ft) for the OpposingTraffic on Form3 holds a number too "
               "large to add up. Please correct it, or choose 2 Lane 2 Way or Multilane Divided on "
               "Form1, and calculate again.";
    }
    // Reached only for a value that matches no case above; it also gives the function a result on
    // every path.
    return "The calculation could not be completed. Please check the numbers typed.";
}

} // namespace design
