#pragma once

#include "report/report.h"

namespace report_test {

// The worked example of the straight highway, two lanes two-way: the inputs of the
// input form, the texts the calculation writes into the parameters form, and a
// chosen LA, a work area and results typed as a designer might. No figure.
inline report::ReportData WorkedExample() {
    report::ReportData d;
    d.projectNumber = "KRV-2024/17a";
    d.road.trafficVolume = "5000";
    d.road.designSpeed = "60";
    d.road.slopeHorizontal = "10";
    d.road.slopeVertical = "1";
    d.road.transition = "50";
    d.road.barrierOffset = "8";
    d.road.laneWidth = "12";
    d.road.radius = "1000"; // typed, though a straight highway prints no radius
    d.road.slope = design::SlopeKind::Foreslope;
    d.road.configuration = design::Configuration::TwoLaneTwoWay;
    d.road.shape = design::Shape::Straight;
    d.road.flare = design::FlareOption::Anchored;
    d.parameters.flareRate = "17.31624";
    d.parameters.runoutLength = "400";
    d.parameters.lateralExtentMin = "26";
    d.parameters.lateralExtentMax = "30";
    d.parameters.lateralExtent = "28";
    d.parameters.workArea = "300";
    d.lengths.adjacent = "179";
    d.lengths.opposing = "145";
    d.lengths.total = "624";
    return d;
}

} // namespace report_test
