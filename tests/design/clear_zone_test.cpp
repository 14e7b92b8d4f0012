// Clear-zone selection (slope class, speed row, traffic band) and the five tables.

#include "design/clear_zone.h"

#include <gtest/gtest.h>

namespace design {
namespace {

// Checks the clear-zone choice in two stages. The choosers come first: they turn a slope ratio, a
// speed and a traffic volume into a class, a row and a band. The foreslope and backslope lookups
// follow, taking the same three numbers. A slope travels as the double s = V / H, so the class
// edges rest on exact comparison of quotients. A lookup returns an optional range and an optional
// warning, and the tests tell apart a range alone, a warning alone and neither. The tests share no
// state and need no order.
TEST(ClearZoneSelection, SlopeClassComparesExactlyWithOneThirdAndOneSixth) {
    struct Case {
        // V comes before H in these rows. The edges belong to the outer classes: s >= 1/3 is steep
        // and s <= 1/6 is flat, zero and negative slopes included. 1 / 5.9999 is about 0.166669,
        // just above 1/6, and so still intermediate.
        double V, H;
        SlopeClass expected;
    } cases[] = {
        {1, 3, SlopeClass::Steep}, // s is the double 1.0 / 3.0
        {2, 6, SlopeClass::Steep},
        {1, 2, SlopeClass::Steep},
        {3, 1, SlopeClass::Steep},
        {1, 3.0001, SlopeClass::Intermediate},
        {1, 4, SlopeClass::Intermediate},
        {1, 5, SlopeClass::Intermediate},
        {1, 5.9999, SlopeClass::Intermediate},
        {1, 6, SlopeClass::Flat}, // s is the double 1.0 / 6.0
        {2, 12, SlopeClass::Flat},
        {1, 10, SlopeClass::Flat},
        {0, 4, SlopeClass::Flat},
        {-1, 4, SlopeClass::Flat},
        {1, -2, SlopeClass::Flat},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifySlope(c.V / c.H), c.expected) << c.H << "/" << c.V;
}

// Speeds up to 40 share row 0, even a negative one. Above 40 only the exact multiples of 5 up to
// 70 have a row, so 45 gives 1 and 70 gives 6, while 45.5 is not rounded to a neighbour.
TEST(ClearZoneSelection, SpeedRowsAndTrafficBands) {
    struct RowCase {
        double Vd;
        int row; // -1: no row
    } rows[] = {{40, 0},    {35.5, 0}, {-5, 0}, {40.5, -1}, {41, -1}, {44, -1}, {45, 1},
                {45.5, -1}, {50, 2},   {55, 3}, {60, 4},    {65, 5},  {70, 6},  {75, -1}};
    // No real row is negative, so -1 can stand for the empty optional and one comparison covers
    // both outcomes.
    for (const RowCase& c : rows)
        EXPECT_EQ(ClearZoneSpeedRow(c.Vd).value_or(-1), c.row) << c.Vd;

    // The band edges do not all fall the same way: 750 and 1500 open the band above them, but 6000
    // still closes band 2, and 6000.01 is the first listed volume in band 3.
    struct BandCase {
        double ADT;
        int band;
    } bands[] = {{0, 0},    {749.99, 0},  {750, 1},  {1499.99, 1}, {1500, 2},
                 {6000, 2}, {6000.01, 3}, {6001, 3}, {-100, 0}};
    for (const BandCase& c : bands)
        EXPECT_EQ(ClearZoneTrafficBand(c.ADT), c.band) << c.ADT;
}

TEST(ClearZoneTables, CellsAtBandEdges) {
    enum Kind { Fore, Back };
    struct Case {
        const char* name;
        Kind kind;
        // H comes before V here, the reverse of the slope class cases. The row with 1, 3 therefore
        // means s = 3 / 1 = 3, which is steep, and not 1/3.
        double H, V, Vd, ADT;
        int LAmin, LAmax; // the table cell
    } cases[] = {
        {"fore flat 60, 3000", Fore, 6, 1, 60, 3000, 26, 30},
        {"fore flat 60, 6000 still 1500-6000", Fore, 6, 1, 60, 6000, 26, 30},
        {"fore flat 60, 6001", Fore, 6, 1, 60, 6001, 30, 32},
        {"fore flat 60, 749.99", Fore, 10, 1, 60, 749.99, 16, 18},
        {"fore flat 60, 750", Fore, 10, 1, 60, 750, 20, 24},
        {"fore flat 55, 1499.99", Fore, 10, 1, 55, 1499.99, 16, 18},
        {"fore flat 55, 1500", Fore, 10, 1, 55, 1500, 20, 22},
        {"fore flat 40 or less at 35.5, empty ADT", Fore, 12, 2, 35.5, 0, 7, 10},
        {"fore flat 65, 6000.01 (V = 0)", Fore, 1, 0, 65, 6000.01, 30, 34},
        {"fore intermediate 70, 7000", Fore, 4, 1, 70, 7000, 38, 46},
        {"fore intermediate 40, 500", Fore, 4, 1, 40, 500, 7, 10},
        {"fore intermediate 60, 500: mended cell, min below max", Fore, 4, 1, 60, 500, 20, 24},
        {"fore intermediate 60, 750", Fore, 5, 1, 60, 750, 26, 32},
        {"fore intermediate 45, 1500", Fore, 5, 1, 45, 1500, 20, 26},
        {"back steep 60, 3000 (s = 1/3)", Back, 3, 1, 60, 3000, 14, 18},
        {"back steep 60, 3000 (6/2)", Back, 6, 2, 60, 3000, 14, 18},
        {"back steep 70, 7000", Back, 2, 1, 70, 7000, 22, 24},
        {"back steep 70, 1000", Back, 2, 1, 70, 1000, 12, 16},
        {"back steep s = 3", Back, 1, 3, 45, 100, 8, 10},
        {"back intermediate 60, 3000 (3.0001)", Back, 3.0001, 1, 60, 3000, 18, 22},
        {"back intermediate 60, 3000 (5.9999)", Back, 5.9999, 1, 60, 3000, 18, 22},
        {"back intermediate 55, 500", Back, 4, 1, 55, 500, 10, 12},
        {"back intermediate 65, 6000.01", Back, 4, 1, 65, 6000.01, 26, 30},
        {"back flat 60, 749.99", Back, 6, 1, 60, 749.99, 14, 16},
        {"back flat 60, 750", Back, 6, 1, 60, 750, 20, 22},
        {"back flat 60, 1500", Back, 12, 2, 60, 1500, 24, 26},
        {"back flat 60, 6000", Back, 6, 1, 60, 6000, 24, 26},
        {"back flat 60, 6000.01", Back, 6, 1, 60, 6000.01, 26, 28},
        {"back flat 60 (worked example, 10/1, 5000)", Back, 10, 1, 60, 5000, 24, 26},
        {"back flat 40 or less, 1499.99", Back, 10, 1, 40, 1499.99, 10, 12},
    };
    for (const Case& c : cases) {
        const double s = c.V / c.H;
        // The same s can give different cells on the two sides: at speed 60 and volume 6000, s =
        // 1/6 gives 26 to 30 as a foreslope and 24 to 26 as a backslope.
        const ClearZoneLookup lookup = c.kind == Fore ? ForeslopeClearZone(s, c.Vd, c.ADT)
                                                      : BackslopeClearZone(s, c.Vd, c.ADT);
        // This must be an ASSERT, because the next lines dereference the optional. A missing range
        // ends the whole test here, and later cases do not run.
        ASSERT_TRUE(lookup.range) << c.name;
        EXPECT_EQ(lookup.range->min, c.LAmin) << c.name;
        EXPECT_EQ(lookup.range->max, c.LAmax) << c.name;
        EXPECT_FALSE(lookup.warning) << c.name;
    }
}

TEST(ClearZoneTables, SteepForeslopeGivesTheWarningAndNoRange) {
    // Any speed and volume: no row or band is looked at.
    for (double Vd : {60.0, 47.0, 0.0}) {
        // 2.0 / 6.0 rounds to the same double as 1.0 / 3.0, so both sit exactly on the steep edge.
        for (double s : {1.0 / 3.0, 2.0 / 6.0, 0.5}) {
            const ClearZoneLookup lookup = ForeslopeClearZone(s, Vd, 3000);
            EXPECT_FALSE(lookup.range);
            // Comparing the optional with a plain value also proves that a warning is there, since
            // an empty optional equals no value.
            EXPECT_EQ(lookup.warning, Warning::SteepForeslope);
        }
    }
}

TEST(ClearZoneTables, SpeedWithoutARowLeavesTheRangeEmptyWithoutWarning) {
    for (double Vd : {40.5, 41.0, 44.0, 45.5, 47.5, 71.0, 75.0}) {
        // Backslopes have a steep table, so all three classes reach the speed row and come back
        // empty.
        for (double s : {0.1, 0.25, 0.5}) {
            const ClearZoneLookup back = BackslopeClearZone(s, Vd, 3000);
            EXPECT_FALSE(back.range) << Vd;
            EXPECT_FALSE(back.warning) << Vd;
        }
        // 0.5 is left out because a steep foreslope answers with its warning whatever the speed.
        for (double s : {0.1, 0.25}) {
            const ClearZoneLookup fore = ForeslopeClearZone(s, Vd, 3000);
            EXPECT_FALSE(fore.range) << Vd;
            EXPECT_FALSE(fore.warning) << Vd;
        }
    }
}

// Properties over every cell: each range runs upward, and a backslope's range
// grows from the steep to the intermediate to the flat table.
TEST(ClearZoneTables, EveryCellRunsUpwardAndBackslopeClassesAreOrdered) {
    // One speed for each of the seven rows and one volume for each of the four bands, so the loops
    // visit all 28 cells of a table. A new row or band needs a value here.
    const double speeds[] = {40, 45, 50, 55, 60, 65, 70};
    const double volumes[] = {500, 1000, 3000, 7000};
    const double steep = 0.5, intermediate = 0.25, flat = 0.1;
    for (double Vd : speeds) {
        for (double ADT : volumes) {
            for (double s : {intermediate, flat}) {
                const auto fore = ForeslopeClearZone(s, Vd, ADT).range;
                ASSERT_TRUE(fore);
                EXPECT_LT(fore->min, fore->max) << "foreslope s " << s << ", " << Vd << ", " << ADT;
            }
            const auto st = BackslopeClearZone(steep, Vd, ADT).range;
            const auto in = BackslopeClearZone(intermediate, Vd, ADT).range;
            const auto fl = BackslopeClearZone(flat, Vd, ADT).range;
            ASSERT_TRUE(st && in && fl);
            // Equal ends fail too, since the check is strictly less than.
            for (const auto& r : {*st, *in, *fl})
                EXPECT_LT(r.min, r.max) << Vd << ", " << ADT;
            // Neighbouring classes may share a bound, hence LE. At 60 and 3000 the ranges are 14
            // to 18, 18 to 22 and 24 to 26, so both the lower and the upper bounds climb.
            EXPECT_LE(st->min, in->min) << Vd << ", " << ADT;
            EXPECT_LE(st->max, in->max) << Vd << ", " << ADT;
            EXPECT_LE(in->min, fl->min) << Vd << ", " << ADT;
            EXPECT_LE(in->max, fl->max) << Vd << ", " << ADT;
        }
    }
}

} // namespace
} // namespace design
