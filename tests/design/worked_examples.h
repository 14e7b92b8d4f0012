#pragma once

// The worked examples of a design, as the forms hold them: the tests and the
// benchmarks start from these and change only what a case is about.

#include "design/inputs.h"

namespace design::examples {

// A copy of `in` with the changes `change` makes: a case as an example plus what
// the case is about.
template <typename T, typename F> T With(T in, F change) {
    change(in);
    return in;
}

// Straight highway: ADT 5000, Vd 60, slope 10/1, ForeSlope (LA 26-30), Anchored
// Barrier, 2 Lane 2 Way, L1 50, L2 8, L3 12.
inline RoadSection Straight() {
    RoadSection road;
    road.trafficVolume = "5000";
    road.designSpeed = "60";
    road.slopeHorizontal = "10";
    road.slopeVertical = "1";
    road.transition = "50";
    road.barrierOffset = "8";
    road.laneWidth = "12";
    road.slope = SlopeKind::Foreslope;
    road.configuration = Configuration::TwoLaneTwoWay;
    road.shape = Shape::Straight;
    road.flare = FlareOption::Anchored;
    return road;
}

// What "Calculate Length of Need" writes into Form2 for Straight(): f = 0.057749271
// (single) as a 17.31624:1 rate, LR 400 (60 mph, ADT 5000) and the foreslope
// range LA 26-30.
inline DesignParameters StraightParameters() {
    DesignParameters parameters;
    parameters.flareRate = "17.31624";
    parameters.runoutLength = "400";
    parameters.lateralExtentMin = "26";
    parameters.lateralExtentMax = "30";
    return parameters;
}

// Curved highway: Vd 50, R 1000, L2 6, L3 12, and a foreslope 6/1 at ADT 3000,
// whose table cell is 16-18; Kcz 1.3.
inline RoadSection Curved() {
    RoadSection road = Straight();
    road.trafficVolume = "3000";
    road.designSpeed = "50";
    road.slopeHorizontal = "6";
    road.barrierOffset = "6";
    road.radius = "1000";
    road.shape = Shape::Curved;
    return road;
}

// The final calculation on a straight highway: L1 50, L2 2, L3 12 on Form1; the
// anchored rate 20.70708 of 70 mph, LR 475, LA 30 and W 100 on Form2.
inline RoadSection FinalStraight() {
    RoadSection road = Straight();
    road.barrierOffset = "2";
    return road;
}

inline DesignParameters FinalParameters() {
    DesignParameters parameters;
    parameters.flareRate = "20.70708";
    parameters.runoutLength = "475";
    parameters.lateralExtent = "30";
    parameters.workArea = "100";
    return parameters;
}

// The final calculation on a curved highway: R 1000, L2 2, L3 12, LA 30, W 100.
inline RoadSection FinalCurved() {
    RoadSection road = FinalStraight();
    road.radius = "1000";
    road.shape = Shape::Curved;
    return road;
}

} // namespace design::examples
