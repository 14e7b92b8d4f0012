// Every failure cause has its own words, naming the boxes at fault by their
// captions; every warning has its words.

#include "design/failure.h"
#include "design/warning.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace design {
namespace {

// Pins the texts that users read for failures and warnings. Failure messages are searched for
// captions, so their wording may change as long as the right boxes are named, while warnings must
// match letter for letter. The first test walks the causes and also proves their messages
// distinct, the second looks closer at four range failures, and the last covers the warnings. Each
// test carries its own table and shares nothing with the others.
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
        {Cause::StraightRangeOutOfRange, "Transition (L1)"},
        {Cause::CurvedRangeOutOfRange, "Radius of Curvature (ft)"},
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
        {Cause::StraightFinalOutOfRange, "LA (ft)"},
        {Cause::CurvedFinalOutOfRange, "LA (ft)"},
        {Cause::TotalOutOfRange, "Length of Need, X (ft)"},
    };
    // Holds each message met so far. It serves two checks: no two causes share a text, and the
    // number of texts matches the number of causes.
    std::set<std::string> seen;
    for (const Case& c : cases) {
        const std::string message = FailureMessage(c.cause);
        EXPECT_NE(message.find(c.caption), std::string::npos)
            << static_cast<int>(c.cause) << ": " << message;
        EXPECT_NE(message.find("Please"), std::string::npos) << message; // says what to do
        // insert reports false in second when the text is already in the set. Listing one cause
        // twice in the table fails here as well.
        EXPECT_TRUE(seen.insert(message).second) << "shared by two causes: " << message;
    }
    // The sum works while causes are numbered from zero without gaps and TotalOutOfRange stays
    // last. The 31 rows above then need it to have the value 30. If another cause becomes the last
    // one, its name must replace TotalOutOfRange here.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(Cause::TotalOutOfRange) + 1)
        << "a cause without a case here";
}

// A length of need too large to show names the boxes that enter the formula
// that failed, and no other: no radius on a straight highway, no transition,
// flare rate or runout length on a curve, and LA (ft) only where it was typed.
TEST(FailureMessage, LengthOfNeedTooLargeNamesOnlyTheBoxesOfItsFormula) {
    const char* const L1 = "Transition (L1)";
    const char* const L2 = "Barrier Offset (L2)";
    const char* const L3 = "Lane Width (L3)";
    const char* const R = "Radius of Curvature (ft)";
    const char* const LA = "LA (ft)";
    // The search is for an exact substring with matching case. This caption is therefore also
    // found inside "Selection of Flare Rate", but not inside "No Flare rate".
    const char* const a = "Flare Rate";
    const char* const LR = "Runout Length (ft)";
    struct Case {
        Cause cause;
        // Every row puts each of the seven captions on one side or the other, so no box is left
        // undecided. A caption added above belongs in one list of all four rows.
        std::vector<const char*> named, notNamed;
    } cases[] = {
        {Cause::StraightRangeOutOfRange, {L1, L2, L3}, {R, LA, a, LR}},
        {Cause::CurvedRangeOutOfRange, {R, L2, L3}, {L1, LA, a, LR}},
        {Cause::StraightFinalOutOfRange, {L1, L2, L3, LA, a, LR}, {R}},
        {Cause::CurvedFinalOutOfRange, {R, L2, L3, LA}, {L1, a, LR}},
    };
    for (const Case& c : cases) {
        const std::string message = FailureMessage(c.cause);
        for (const char* caption : c.named)
            EXPECT_NE(message.find(caption), std::string::npos) << caption << " in " << message;
        // The absence check is what tells the formulas apart: a single message listing all seven
        // boxes would pass every search for named captions, yet fail here in each row.
        for (const char* caption : c.notNamed)
            EXPECT_EQ(message.find(caption), std::string::npos) << caption << " in " << message;
    }
}

// Adjacent literals in the table join into one string, so the space that ends the first half of
// the SteepForeslope text is part of the expected wording.
TEST(WarningText, EveryWarningWordForWord) {
    struct Case {
        Warning warning;
        const char* text;
    } cases[] = {
        {Warning::SpeedNotInTable,
         "Enter The Speed as Multiples of 5 Mph for Vd>40 Mph or Select LA"},
        {Warning::SpeedAbove70, "The speed should be <= 70 Mph or Select LA"},
        {Warning::SteepForeslope, "The Area of Concern should not be present at the toe of the "
                                  "slope. Please enter a flatter slope!"},
        {Warning::CurveNeedsNoFactor, "This Curve Does NOT Require Correction Factor"},
        {Warning::CurveSpeedAbove70, "Enter The Design Speed < 70 Mph"},
    };
    // EXPECT_STREQ compares the characters. EXPECT_EQ on two char pointers would compare
    // addresses, which may differ for equal texts. The cast gives the failure output a number, as
    // a scoped enum does not print by itself.
    for (const Case& c : cases)
        EXPECT_STREQ(WarningText(c.warning), c.text) << static_cast<int>(c.warning);
}

} // namespace
} // namespace design
