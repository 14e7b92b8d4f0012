// Every failure cause has its own words, naming the box at fault by its caption.

#include "design/failure.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace design {
namespace {

TEST(FailureMessage, EachCauseNamesItsInputByCaption) {
    struct Case {
        Cause cause;
        const char* caption; // as the form shows it
    } cases[] = {
        {Cause::SlopeHorizontalZero, "Roadside Slope"},
        {Cause::SlopeOutOfRange, "Roadside Slope"},
        {Cause::TrafficVolumeTooLarge, "Traffic Volume (ADT)"},
        {Cause::DesignSpeedTooLarge, "Design Speed (Vd)"},
        {Cause::SlopeHorizontalTooLarge, "Roadside Slope"},
        {Cause::SlopeVerticalTooLarge, "Roadside Slope"},
        {Cause::TransitionTooLarge, "Transition (L1)"},
        {Cause::BarrierOffsetTooLarge, "Barrier Offset (L2)"},
        {Cause::LaneWidthTooLarge, "Lane Width (L3)"},
        {Cause::RadiusTooLarge, "Radius of Curvature (ft)"},
        {Cause::SpeedNotPositiveForFlare, "Design Speed (Vd)"},
        {Cause::FlareRateOutOfRange, "Design Speed (Vd)"},
        {Cause::RunoutLengthOutOfRange, "Design Speed (Vd)"},
        {Cause::RunoutLengthZero, "Runout Length (ft)"},
        {Cause::LengthOfNeedDenominatorZero, "No Flare rate"},
        {Cause::LengthOfNeedOutOfRange, "Transition (L1)"},
        {Cause::NoFlareOption, "Selection of Flare Rate"},
        {Cause::RadiusZero, "Radius of Curvature (ft)"},
        {Cause::RadiusEqualsLaneWidth, "Lane Width (L3)"},
        {Cause::RadiusTooSmall, "Radius of Curvature (ft)"},
        {Cause::WorkAreaOutOfRange, "Length of Work Area (ft)"},
        {Cause::FlareRateTextZero, "Flare Rate"},
        {Cause::FlareRateTextTooLarge, "Flare Rate"},
        {Cause::RunoutLengthTextOutOfRange, "Runout Length (ft)"},
        {Cause::RunoutLengthTextZero, "Runout Length (ft)"},
        {Cause::ChosenLateralExtentZero, "LA (ft)"},
        {Cause::ChosenLateralExtentTooLarge, "LA (ft)"},
        {Cause::TotalOutOfRange, "Length of Need, X (ft)"},
    };
    std::set<std::string> seen;
    for (const Case& c : cases) {
        const std::string message = FailureMessage(c.cause);
        EXPECT_NE(message.find(c.caption), std::string::npos)
            << static_cast<int>(c.cause) << ": " << message;
        EXPECT_NE(message.find("Please"), std::string::npos) << message; // says what to do
        EXPECT_TRUE(seen.insert(message).second) << "shared by two causes: " << message;
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Cause::TotalOutOfRange) + 1)
        << "a cause without a case here";
}

} // namespace
} // namespace design
