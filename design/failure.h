#pragma once

#include <cstdint>
#include <string>

namespace design {

// Why a calculation was abandoned. Each cause names the input at fault as the
// designer sees it; FailureMessage() turns it into the words shown to the designer.
enum class Cause : std::uint8_t {
    SlopeHorizontalZero,         // Roadside Slope: H is 0 or empty, so V / H cannot be formed
    SlopeOutOfRange,             // Roadside Slope: V / H beyond the range of a double
    TrafficVolumeTooLarge,       // Traffic Volume (ADT) beyond the range of a double
    DesignSpeedTooLarge,         // Design Speed (Vd) beyond the range of a double
    SlopeHorizontalTooLarge,     // Roadside Slope H beyond the range of a double
    SlopeVerticalTooLarge,       // Roadside Slope V beyond the range of a double
    TransitionTooLarge,          // Transition (L1) beyond the range of a double
    BarrierOffsetTooLarge,       // Barrier Offset (L2) beyond the range of a double
    LaneWidthTooLarge,           // Lane Width (L3) beyond the range of a double
    RadiusTooLarge,              // Radius of Curvature beyond the range of a double
    SpeedNotPositiveForFlare,    // Design Speed 0 or negative with "Anchored/Unanchored Barrier"
    FlareRateOutOfRange,         // the flare rate does not fit a single-precision number
    RunoutLengthOutOfRange,      // runout-length formula outside -32768..32767
    RunoutLengthZero,            // LR is 0: the length-of-need equation divides by it
    LengthOfNeedDenominatorZero, // f + LA / LR is 0 (no flare rate and no lateral extent)
    StraightRangeOutOfRange,     // a straight length of need on Form2, or a step of it, too large
    CurvedRangeOutOfRange,       // an arc length of need on Form2, or one of its radii, too large
    NoFlareOption,               // straight highway with no flare-rate option chosen
    RadiusZero,                  // Radius of Curvature 0 or empty
    RadiusEqualsLaneWidth,       // R = L3: the opposing base radius R - L3 is 0
    RadiusTooSmall,              // a square root of a negative number in the arc geometry
    WorkAreaOutOfRange,          // final calculation: Length of Work Area outside 16 bits
    FlareRateTextZero,           // final calculation: Flare Rate box 0, empty or too small
    FlareRateTextTooLarge,       // final calculation: Flare Rate box beyond a double
    RunoutLengthTextOutOfRange,  // final calculation: Runout Length box outside 16 bits
    RunoutLengthTextZero,        // final calculation: Runout Length box 0 or empty
    ChosenLateralExtentZero,     // final calculation: f + LA / LR is 0 (LA empty, no flare rate)
    ChosenLateralExtentTooLarge, // final calculation: LA box beyond a double
    StraightFinalOutOfRange,     // final calculation: straight Xa or Xo, or a step of it, too large
    CurvedFinalOutOfRange,       // final calculation: arc Xa or Xo, or one of its radii, too large
    TotalOutOfRange,             // the kept Xo text on Form3 is beyond the range of a double
};

// The designer's words for a cause: what is wrong, in the captions of the forms,
// and what to do about it.
std::string FailureMessage(Cause cause);

} // namespace design
