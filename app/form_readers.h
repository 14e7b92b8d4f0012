#pragma once

#include "design/inputs.h"

#include "resources/figures.h"

#include <optional>
#include <string>

// What each form holds, read from its controls into the terms of the design.
// Reading never loads a form: one that is not loaded reads as a newly created
// one would, every box empty and no option chosen.
namespace app {

struct Form1Contents {
    std::string projectNumber;
    design::RoadSection road;
};

struct Form3Contents {
    design::FinalLengths lengths;
    // The first of the straight two-lane, straight multilane and curved figures
    // that is visible on the form, shown or not; none before "Sketch Figure".
    std::optional<figures::Sketch> sketch;
};

Form1Contents ReadForm1();
design::DesignParameters ReadForm2();
Form3Contents ReadForm3();

} // namespace app
