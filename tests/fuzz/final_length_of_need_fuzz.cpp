// "Calculate The Final Length of Need" over any texts and any option states.
// Input: the option groups, then the boxes, separated by '|':
//   options|W|a|LR|L1|L2|L3|LA|R|Xo kept
// The options are three bytes, each taken modulo the group's size, so that
// the digits 0 to 3 choose the options in the order listed: shape (none,
// straight, curved), configuration (none, 2 lane 2 way, multilane divided),
// flare rate (none, anchored, unanchored, no flare rate).

#include "fuzz_properties.h"

#include "design/calculations.h"
#include "design/numbers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using design::Box;
using design::Configuration;
using design::Effect;
using fuzz::Require;

struct Input {
    design::RoadSection road;
    design::DesignParameters parameters;
    design::FinalLengths kept;
};

Input Decode(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> f = fuzz::Fields(data, size, 10);
    Input in;
    const std::string& options = f[0];
    auto option = [&](std::size_t i) { return i < options.size() ? options[i] : '\0'; };
    in.road.shape = fuzz::OptionOf<design::Shape>(option(0), 3);
    in.road.configuration = fuzz::OptionOf<Configuration>(option(1), 3);
    in.road.flare = fuzz::OptionOf<design::FlareOption>(option(2), 4);
    in.parameters.workArea = f[1];
    in.parameters.flareRate = f[2];
    in.parameters.runoutLength = f[3];
    in.road.transition = f[4];
    in.road.barrierOffset = f[5];
    in.road.laneWidth = f[6];
    in.parameters.lateralExtent = f[7];
    in.road.radius = f[8];
    in.kept.opposing = f[9];
    return in;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Input in = Decode(data, size);
    const design::Effects effects =
        design::CalculateFinalLengthOfNeed(in.road, in.parameters, in.kept);
    fuzz::RequireOneEnd(effects);
    Require(design::CalculateFinalLengthOfNeed(in.road, in.parameters, in.kept) == effects,
            "the same inputs gave another list");

    std::string Xa, total;
    std::string Xo = in.kept.opposing;
    std::vector<Box> written;
    for (const Effect& e : effects) {
        if (e.kind != Effect::Kind::Write)
            continue;
        written.push_back(e.box);
        if (e.box == Box::AdjacentLengthOfNeed) {
            fuzz::RequireIntegerText(e.text, "Xa");
            Xa = e.text;
        } else if (e.box == Box::OpposingLengthOfNeed) {
            fuzz::RequireIntegerText(e.text, "Xo");
            if (in.road.configuration == Configuration::MultilaneDivided)
                Require(e.text == "0", "multilane divided writes Xo 0");
            Xo = e.text;
        } else {
            Require(e.box == Box::TotalLength, "a box outside Form3");
            fuzz::RequireDoubleText(e.text, "total");
            total = e.text;
        }
    }

    const bool computed = in.road.shape != design::Shape::NoneChosen;
    if (effects.back().kind == Effect::Kind::Show) {
        const std::size_t n = effects.size();
        Require(n >= 2 && effects[n - 2] == design::LoadEffect(design::FormId::Form3) &&
                    effects[n - 1] == design::ShowEffect(design::FormId::Form3),
                "Form3 is loaded and shown last");
        std::vector<Box> expected;
        if (computed) {
            expected = {Box::AdjacentLengthOfNeed};
            if (in.road.configuration != Configuration::NoneChosen)
                expected.push_back(Box::OpposingLengthOfNeed);
            expected.push_back(Box::TotalLength);
        }
        Require(written == expected, "Form3 writes out of order");
        if (computed) {
            // The total is W + (X1 + X2), each read back from its text.
            const double W = *design::RoundToInt16(*design::ParseNumber(in.parameters.workArea));
            const double sum = W + (*design::ParseNumber(Xa) + *design::ParseNumber(Xo));
            fuzz::RequireReadsBack(total, sum, 15, "total");
        }
    } else {
        // A failure leaves at most Xa (a curve writes it before it computes Xo)
        // and Xo written before it.
        Require(written.size() <= 2, "too much written before a failure");
        for (const Effect& e : effects)
            Require(e.kind != Effect::Kind::Load && e.kind != Effect::Kind::Show,
                    "Form3 shown after a failure");
    }
    return 0;
}
