// "Calculate Length of Need" over any texts in its boxes and any option states.
// Input: the option groups, then the boxes, separated by '|':
//   options|ADT|Vd|H|V|L1|L2|L3|R
// The options are four bytes, one per group, each taken modulo the group's
// size, so that the digits 0 to 3 choose the options in the order listed:
// slope kind (none, fore, back), configuration (none, 2 lane 2 way, multilane
// divided), shape (none, straight, curved), flare rate (none, anchored,
// unanchored, no flare rate). Missing bytes choose nothing.

#include "fuzz_properties.h"

#include "design/calculations.h"
#include "design/checked.h"
#include "design/flare_rate.h"
#include "design/numbers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using design::Box;
using design::Configuration;
using design::Effect;
using design::FlareOption;
using design::RoadSection;
using design::Shape;
using fuzz::Require;
using fuzz::TextOf;

RoadSection Decode(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> f = fuzz::Fields(data, size, 9);
    RoadSection road;
    const std::string& options = f[0];
    auto option = [&](std::size_t i) { return i < options.size() ? options[i] : '\0'; };
    road.slope = fuzz::OptionOf<design::SlopeKind>(option(0), 3);
    road.configuration = fuzz::OptionOf<Configuration>(option(1), 3);
    road.shape = fuzz::OptionOf<Shape>(option(2), 3);
    road.flare = fuzz::OptionOf<FlareOption>(option(3), 4);
    road.trafficVolume = f[1];
    road.designSpeed = f[2];
    road.slopeHorizontal = f[3];
    road.slopeVertical = f[4];
    road.transition = f[5];
    road.barrierOffset = f[6];
    road.laneWidth = f[7];
    road.radius = f[8];
    return road;
}

// The flare rate a:1 that a straight highway with a flare formula shows.
void CheckFlareText(const RoadSection& road, const std::string& text) {
    if (road.shape == Shape::Curved || road.flare == FlareOption::NoFlare) {
        Require(text == "0", "the flare rate must be 0 on a curve or with No Flare rate", text);
        return;
    }
    const float f = design::FlareRate(road.flare, *design::ParseNumber(road.designSpeed));
    const float a = *design::ToSingle(1.0 / f);
    fuzz::RequireReadsBack(text, a, 7, "flare rate");
    Require(text == design::SingleText(a), "the flare rate is not the single text of 1 / f", text);
}

// Off a curve the final calculation, given Form2's texts and LA(min) as the
// chosen LA, must give the minimum lengths of need again: both use the same
// formula with the same unrounded sums. Only where the flare rate survives its
// trip through the text a:1 unchanged is f the same in both.
void CheckAgainstFinal(const RoadSection& road, const design::Effects& effects) {
    if (road.shape == Shape::Curved)
        return;
    RoadSection straight = road;
    straight.shape = Shape::Straight;
    straight.configuration = Configuration::TwoLaneTwoWay;
    design::DesignParameters parameters;
    parameters.flareRate = TextOf(effects, Box::FlareRate);
    parameters.runoutLength = TextOf(effects, Box::RunoutLength);
    parameters.lateralExtent = TextOf(effects, Box::LateralExtentMin);
    if (road.flare != FlareOption::NoFlare) {
        const float f = design::FlareRate(road.flare, *design::ParseNumber(road.designSpeed));
        const auto back = design::ToSingle(1.0 / *design::ParseNumber(parameters.flareRate));
        if (!back || *back != f)
            return;
    }
    const design::Effects result = design::CalculateFinalLengthOfNeed(straight, parameters, {});
    Require(result.back().kind == Effect::Kind::Show,
            "the final calculation failed on Form2's texts");
    Require(TextOf(result, Box::AdjacentLengthOfNeed) == TextOf(effects, Box::AdjacentMin),
            "final Xa differs from Xmin for adjacent traffic");
    if (road.configuration == Configuration::TwoLaneTwoWay)
        Require(TextOf(result, Box::OpposingLengthOfNeed) == TextOf(effects, Box::OpposingMin),
                "final Xo differs from Xmin for opposing traffic");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const RoadSection road = Decode(data, size);
    const design::Effects effects = design::CalculateLengthOfNeed(road);
    fuzz::RequireOneEnd(effects);
    Require(design::CalculateLengthOfNeed(road) == effects, "the same inputs gave another list");

    // Warnings, then the load of Form2, then its writes in their fixed order.
    std::vector<Box> written;
    std::size_t toggles = 0;
    bool loaded = false;
    for (const Effect& e : effects) {
        switch (e.kind) {
        case Effect::Kind::Warn:
            Require(!loaded, "a warning after Form2 was loaded");
            Require(e.warning <= design::Warning::CurveSpeedAbove70, "unknown warning");
            break;
        case Effect::Kind::Load:
            Require(!loaded && e.form == design::FormId::Form2, "Form2 loaded once");
            loaded = true;
            break;
        case Effect::Kind::Write:
            Require(loaded, "write into Form2 after its load");
            written.push_back(e.box);
            if (e.box == Box::FlareRate)
                CheckFlareText(road, e.text);
            else if (e.box == Box::LateralExtentMin || e.box == Box::LateralExtentMax) {
                if (!e.text.empty())
                    fuzz::RequireDoubleText(e.text, "lateral extent");
            } else {
                fuzz::RequireIntegerText(e.text, "length");
            }
            break;
        case Effect::Kind::SetVisible:
            Require(loaded && written.size() == 1, "a:1 shown or hidden after the flare rate");
            Require(e.toggle == (toggles++ == 0 ? design::Toggle::FlareRateSlash
                                                : design::Toggle::FlareRateOne),
                    "the slash, then the one");
            Require(e.visible ==
                        !(road.shape == Shape::Curved || road.flare == FlareOption::NoFlare),
                    "a:1 shown only with a rate");
            break;
        case Effect::Kind::Show:
            Require(loaded && e.form == design::FormId::Form2, "Form2 shown after its load");
            break;
        case Effect::Kind::Fail:
            // Only the flare-rate text can fail once Form2 is loaded, before any write.
            if (loaded)
                Require(e.cause == design::Cause::NoFlareOption && written.empty(),
                        "a failure after Form2 was loaded");
            break;
        }
    }

    if (effects.back().kind == Effect::Kind::Show) {
        Require(toggles == 2, "both halves of a:1 shown or hidden");
        std::vector<Box> expected = {Box::FlareRate};
        if (road.configuration != Configuration::NoneChosen)
            expected.insert(expected.end(), {Box::OpposingMin, Box::OpposingMax});
        expected.insert(expected.end(),
                        {Box::RunoutLength, Box::LateralExtentMin, Box::LateralExtentMax,
                         Box::AdjacentMin, Box::AdjacentMax});
        Require(written == expected, "Form2 writes out of order");
        for (const Effect& e : effects) {
            if (e.kind != Effect::Kind::Write)
                continue;
            if (road.configuration == Configuration::MultilaneDivided &&
                (e.box == Box::OpposingMin || e.box == Box::OpposingMax))
                Require(e.text == "0", "multilane divided writes 0 for opposing traffic");
            if (road.shape == Shape::Curved && e.box == Box::RunoutLength)
                Require(e.text == "0", "a curved highway shows LR 0");
        }
        CheckAgainstFinal(road, effects);
    }
    return 0;
}
