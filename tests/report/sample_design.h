#pragma once

#include "report/report.h"
#include "tests/design/worked_examples.h"

namespace report_test {

// The straight worked example as its report: the inputs of the input form, the
// texts the calculation writes into the parameters form, and a project number,
// a radius, a chosen LA, a work area and results typed as a designer might. No
// figure.
inline report::ReportData WorkedExample() {
    report::ReportData d;
    d.projectNumber = "KRV-2024/17a";
    d.road = design::examples::Straight();
    d.road.radius = "1000"; // typed, though a straight highway prints no radius
    d.parameters = design::examples::StraightParameters();
    d.parameters.lateralExtent = "28";
    d.parameters.workArea = "300";
    d.lengths.adjacent = "179";
    d.lengths.opposing = "145";
    d.lengths.total = "624";
    return d;
}

} // namespace report_test
