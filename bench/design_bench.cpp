// Both calculations on the worked examples, each beside the bare libm calls it
// makes with the same arguments: pow for the flare rate, sqrt and atan for the
// arcs. Everything else a calculation does should cost a small multiple of those.

#include "design/calculations.h"
#include "tests/design/worked_examples.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace design;

constexpr double kAnchoredExponent = 1.160105697; // f = 6.674057078 / Vd^e

// The sqrt and atan arguments of the arc lengths between the radii r0, rb, ra.
struct ArcArguments {
    std::vector<double> squares, quotients;

    void Add(double r0, double r) {
        squares.push_back(r * r - r0 * r0);
        quotients.push_back(std::sqrt(squares.back()) / r0);
    }
    void AddArc(double r0, double rb, double ra) {
        Add(r0, rb);
        Add(r0, ra);
    }
};

void Libm(benchmark::State& state, double Vd, bool flareRate, ArcArguments arcs) {
    double e = kAnchoredExponent;
    for (auto _ : state) {
        if (flareRate) {
            benchmark::DoNotOptimize(Vd);
            benchmark::DoNotOptimize(e);
            benchmark::DoNotOptimize(std::pow(Vd, e));
        }
        for (std::size_t i = 0; i < arcs.squares.size(); ++i) {
            benchmark::DoNotOptimize(arcs.squares[i]);
            benchmark::DoNotOptimize(arcs.quotients[i]);
            benchmark::DoNotOptimize(std::sqrt(arcs.squares[i]));
            benchmark::DoNotOptimize(std::atan(arcs.quotients[i]));
        }
    }
}

void CalculateStraight(benchmark::State& state) {
    const RoadSection road = examples::Straight();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateLengthOfNeed(road));
}

// Vd 60, anchored: the one pow of the straight example.
void CalculateStraightLibm(benchmark::State& state) {
    Libm(state, 60, true, {});
}

void CalculateCurved(benchmark::State& state) {
    const RoadSection road = examples::Curved();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateLengthOfNeed(road));
}

// Vd 50, anchored, then four arcs: R 1000, L2 6, L3 12, LA 20.8 and 23.4.
void CalculateCurvedLibm(benchmark::State& state) {
    ArcArguments arcs;
    const double R = 1000, L2 = 6, L3 = 12, LAmin = 16 * 1.3, LAmax = 18 * 1.3;
    arcs.AddArc(R, R + L2, R + LAmin);
    arcs.AddArc(R, R + L2, R + LAmax);
    arcs.AddArc(R - L3, (R - L3) + (L2 + L3), R + LAmin);
    arcs.AddArc(R - L3, (R - L3) + (L2 + L3), R + LAmax);
    Libm(state, 50, true, arcs);
}

void FinalStraight(benchmark::State& state) {
    const RoadSection road = examples::FinalStraight();
    const DesignParameters parameters = examples::FinalParameters();
    const FinalLengths kept;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateFinalLengthOfNeed(road, parameters, kept));
}

void FinalCurved(benchmark::State& state) {
    const RoadSection road = examples::FinalCurved();
    const DesignParameters parameters = examples::FinalParameters();
    const FinalLengths kept;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateFinalLengthOfNeed(road, parameters, kept));
}

// R 1000, L2 2, L3 12, LA 30: the arcs of Xa and Xo.
void FinalCurvedLibm(benchmark::State& state) {
    ArcArguments arcs;
    arcs.AddArc(1000, 1002, 1030);
    arcs.AddArc(988, 1002, 1030);
    Libm(state, 0, false, arcs);
}

} // namespace

BENCHMARK(CalculateStraight);
BENCHMARK(CalculateStraightLibm);
BENCHMARK(CalculateCurved);
BENCHMARK(CalculateCurvedLibm);
BENCHMARK(FinalStraight); // makes no libm call
BENCHMARK(FinalCurved);
BENCHMARK(FinalCurvedLibm);
