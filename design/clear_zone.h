#pragma once

// Clear-zone ranges: the range of the clear-zone distance, used as the lateral
// extent of the area of concern LA(min) to LA(max), by slope kind and class,
// design speed and traffic volume.

#include "design/warning.h"

#include <cstdint>
#include <optional>

namespace design {

struct ClearZoneRange {
    std::int16_t min; // LA(min), ft
    std::int16_t max; // LA(max), ft
};

enum class SlopeClass { Steep, Flat, Intermediate };

// s = V / H against the exact doubles 1/3 and 1/6: steep s >= 1/3, flat
// s <= 1/6 (zero and negative slopes included), intermediate between.
SlopeClass ClassifySlope(double s);

// Speed row 0 takes every Vd <= 40; rows 1..6 only Vd exactly 45, 50, ... 70.
// No row for any other speed.
std::optional<int> ClearZoneSpeedRow(double Vd);

// Traffic band 0: ADT < 750, 1: 750 <= ADT < 1500, 2: 1500 <= ADT <= 6000,
// 3: ADT > 6000.
int ClearZoneTrafficBand(double ADT);

struct ClearZoneLookup {
    std::optional<ClearZoneRange> range; // empty: no table cell applies
    std::optional<Warning> warning;      // shown to the designer, then the calculation goes on
};

// Foreslope: a steep slope gets no range but the warning to enter a flatter one.
ClearZoneLookup ForeslopeClearZone(double s, double Vd, double ADT);

// Backslope: every class has a table; never a warning.
ClearZoneLookup BackslopeClearZone(double s, double Vd, double ADT);

} // namespace design
