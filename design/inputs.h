#pragma once

#include "design/options.h"

#include <string>

// What the three forms hold, as the designer typed or the calculations wrote
// it: numbers stay the texts of their boxes until a calculation reads them by
// the number rules, so that a value typed over a calculated one is used and
// printed as typed.
namespace design {

// The road section of the input form.
struct RoadSection {
    std::string trafficVolume;   // ADT (vpd)
    std::string designSpeed;     // Vd (mph)
    std::string slopeHorizontal; // H of the roadside slope H/V
    std::string slopeVertical;   // V of the roadside slope H/V
    std::string transition;      // L1 (ft)
    std::string barrierOffset;   // L2 (ft)
    std::string laneWidth;       // L3 (ft)
    std::string radius;          // R (ft); used on a curved highway only
    SlopeKind slope = SlopeKind::NoneChosen;
    Configuration configuration = Configuration::NoneChosen;
    Shape shape = Shape::NoneChosen;
    FlareOption flare = FlareOption::NoneChosen;
};

// The calculated and chosen parameters of the parameters form.
struct DesignParameters {
    std::string flareRate;        // a of the flare rate a:1
    std::string runoutLength;     // LR (ft)
    std::string lateralExtentMin; // LA(min) (ft)
    std::string lateralExtentMax; // LA(max) (ft)
    std::string lateralExtent;    // LA chosen (ft)
    std::string workArea;         // W, length of work area (ft)
};

// The final results of the output form.
struct FinalLengths {
    std::string adjacent; // Xa (ft)
    std::string opposing; // Xo (ft)
    std::string total;    // total length of barrier needed (ft)
};

} // namespace design
