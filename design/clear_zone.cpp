/*
 * Looks up clear-zone ranges in constant tables indexed by speed row and traffic band.
 * ForeslopeClearZone and BackslopeClearZone classify the slope, choose the table for that class
 * and pass it to Lookup, which turns Vd and ADT into indices. An empty range is a normal result,
 * not a failure, so callers must test it before use. Nothing is stored between calls.
 */
#include "design/clear_zone.h"

namespace design {

namespace {

// Both index functions depend on this layout: a new speed row also needs its entry in kRowSpeeds
// and a larger loop bound in ClearZoneSpeedRow.
constexpr int kSpeedRows = 7;    // 40 or less, 45, 50, 55, 60, 65, 70 mph
constexpr int kTrafficBands = 4; // below 750, 750-1500, 1500-6000, above 6000 vpd

using ClearZoneTable = ClearZoneRange[kSpeedRows][kTrafficBands];

// LA(min)-LA(max) in ft. Columns: ADT below 750, 750 to below 1500, 1500 to
// 6000, above 6000.

// clang-format off
constexpr ClearZoneTable kForeslopeFlat = {
    /* <=40 */ {{7, 10}, {10, 12}, {12, 14}, {14, 16}},
    /*  45  */ {{10, 12}, {12, 14}, {16, 18}, {18, 20}},
    /*  50  */ {{10, 12}, {12, 14}, {16, 18}, {18, 20}},
    /*  55  */ {{12, 14}, {16, 18}, {20, 22}, {22, 24}},
    /*  60  */ {{16, 18}, {20, 24}, {26, 30}, {30, 32}},
    /*  65  */ {{18, 20}, {24, 26}, {28, 32}, {30, 34}},
    /*  70  */ {{18, 20}, {24, 26}, {28, 32}, {30, 34}},
};

// The 60 mph cell below 750 vpd reads 20-24: the range runs from its smaller
// to its larger end like every other cell.
constexpr ClearZoneTable kForeslopeIntermediate = {
    /* <=40 */ {{7, 10}, {12, 14}, {14, 16}, {16, 18}},
    /*  45  */ {{12, 14}, {16, 20}, {20, 26}, {24, 28}},
    /*  50  */ {{12, 14}, {16, 20}, {20, 26}, {24, 28}},
    /*  55  */ {{14, 18}, {20, 24}, {24, 30}, {26, 32}},
    /*  60  */ {{20, 24}, {26, 32}, {32, 40}, {36, 44}},
    /*  65  */ {{20, 26}, {28, 36}, {34, 42}, {38, 46}},
    /*  70  */ {{20, 26}, {28, 36}, {34, 42}, {38, 46}},
};

// Unlike a steep foreslope, a steep backslope has ranges of its own.
constexpr ClearZoneTable kBackslopeSteep = {
    /* <=40 */ {{7, 10}, {10, 12}, {12, 14}, {14, 16}},
    /*  45  */ {{8, 10}, {10, 12}, {12, 14}, {14, 16}},
    /*  50  */ {{8, 10}, {10, 12}, {12, 14}, {14, 16}},
    /*  55  */ {{8, 10}, {10, 12}, {14, 16}, {16, 18}},
    /*  60  */ {{10, 12}, {12, 14}, {14, 18}, {20, 22}},
    /*  65  */ {{10, 12}, {12, 16}, {16, 20}, {22, 24}},
    /*  70  */ {{10, 12}, {12, 16}, {16, 20}, {22, 24}},
};

// Flatter backslopes get the wider ranges, the reverse of foreslopes: at 60 mph above 6000 vpd
// 26-28 here, against 20-22 in the steep table.
constexpr ClearZoneTable kBackslopeFlat = {
    /* <=40 */ {{7, 10}, {10, 12}, {12, 14}, {14, 16}},
    /*  45  */ {{10, 12}, {14, 16}, {16, 18}, {20, 22}},
    /*  50  */ {{10, 12}, {14, 16}, {16, 18}, {20, 22}},
    /*  55  */ {{10, 12}, {16, 18}, {20, 22}, {22, 24}},
    /*  60  */ {{14, 16}, {20, 22}, {24, 26}, {26, 28}},
    /*  65  */ {{14, 16}, {20, 22}, {26, 28}, {28, 30}},
    /*  70  */ {{14, 16}, {20, 22}, {26, 28}, {28, 30}},
};

constexpr ClearZoneTable kBackslopeIntermediate = {
    /* <=40 */ {{7, 10}, {10, 12}, {12, 14}, {14, 16}},
    /*  45  */ {{8, 10}, {12, 14}, {14, 16}, {18, 20}},
    /*  50  */ {{8, 10}, {12, 14}, {14, 16}, {18, 20}},
    /*  55  */ {{10, 12}, {14, 16}, {16, 18}, {20, 22}},
    /*  60  */ {{12, 14}, {16, 18}, {18, 22}, {24, 26}},
    /*  65  */ {{14, 16}, {18, 20}, {22, 24}, {26, 30}},
    /*  70  */ {{14, 16}, {18, 20}, {22, 24}, {26, 30}},
};
// clang-format on

ClearZoneLookup Lookup(const ClearZoneTable& table, double Vd, double ADT) {
    const std::optional<int> row = ClearZoneSpeedRow(Vd);
    // Leaves both range and warning empty, so a speed such as 47 mph yields no message from here.
    // The test must precede the dereference below.
    if (!row)
        return {};
    return {table[*row][ClearZoneTrafficBand(ADT)], std::nullopt};
}

} // namespace

SlopeClass ClassifySlope(double s) {
    // Floating-point literals matter: the integer quotient 1 / 3 would be 0 and make every slope
    // from 0 up steep.
    if (s >= 1.0 / 3.0)
        return SlopeClass::Steep;
    if (s <= 1.0 / 6.0)
        return SlopeClass::Flat;
    return SlopeClass::Intermediate;
}

std::optional<int> ClearZoneSpeedRow(double Vd) {
    if (Vd <= 40)
        return 0;
    constexpr double kRowSpeeds[] = {45, 50, 55, 60, 65, 70};
    // Exact comparison works because these whole speeds have exact double values; 57.5 matches
    // none and is not rounded to a neighbour.
    for (int i = 0; i < 6; ++i)
        if (Vd == kRowSpeeds[i])
            return i + 1;
    return std::nullopt;
}

int ClearZoneTrafficBand(double ADT) {
    if (ADT >= 1500)
        return ADT > 6000 ? 3 : 2;
    return ADT >= 750 ? 1 : 0;
}

ClearZoneLookup ForeslopeClearZone(double s, double Vd, double ADT) {
    switch (ClassifySlope(s)) {
    case SlopeClass::Steep:
        // Returned before the speed is looked at, so the warning comes even for a speed without a
        // row.
        return {std::nullopt, Warning::SteepForeslope};
    case SlopeClass::Flat:
        return Lookup(kForeslopeFlat, Vd, ADT);
    case SlopeClass::Intermediate:
        // Example: s = 0.25, Vd = 60 and ADT = 1500 give row 4, band 2 and the range 32-40 ft.
        return Lookup(kForeslopeIntermediate, Vd, ADT);
    }
    return {};
}

ClearZoneLookup BackslopeClearZone(double s, double Vd, double ADT) {
    switch (ClassifySlope(s)) {
    case SlopeClass::Steep:
        return Lookup(kBackslopeSteep, Vd, ADT);
    case SlopeClass::Flat:
        return Lookup(kBackslopeFlat, Vd, ADT);
    case SlopeClass::Intermediate:
        return Lookup(kBackslopeIntermediate, Vd, ADT);
    }
    return {};
}

} // namespace design
