#pragma once

#include "design/actions.h"

#include <string>

namespace design {

// What "Calculate Length of Need" on Form1 reads: the texts of its boxes and the
// states of its options, under the names of the controls that hold them.
struct LengthOfNeedInput {
    std::string Text1;  // ADT, traffic volume (vpd)
    std::string Text2;  // Vd, design speed (mph)
    std::string Text3;  // H, roadside slope, horizontal part
    std::string Text6;  // V, roadside slope, vertical part
    std::string Text4;  // L1, transition length (ft)
    std::string Text5;  // L2, barrier offset (ft)
    std::string Text7;  // L3, lane width (ft)
    std::string txtRad; // R, radius of curvature (ft); read only on a curved highway
    bool optFore = false, optBack = false;               // slope kind
    bool optLane1 = false, optLane2 = false;             // 2 Lane 2 Way, Multilane Divided
    bool optStr = false, optCur = false;                 // highway shape
    bool Flare2 = false, Flare3 = false, Flare4 = false; // anchored, unanchored, no flare rate
};

// The messages, loads, writes into Form2 and the show of Form2, in order; ends
// with a Fail action where the arithmetic fails.
Actions CalculateLengthOfNeed(const LengthOfNeedInput& in);

// What "Calculate The Final Length of Need" on Form2 reads.
struct FinalLengthOfNeedInput {
    std::string txtLWA;   // W, length of work area (ft), Form2
    std::string txtFlare; // a of the flare rate a:1, Form2
    std::string txtLR;    // LR, runout length (ft), Form2
    std::string Text4;    // L1 (ft), Form1
    std::string Text5;    // L2 (ft), Form1
    std::string Text7;    // L3 (ft), Form1
    std::string txtLa;    // LA, chosen lateral extent (ft), Form2
    std::string txtRad;   // R (ft), Form1
    std::string txtKRV2;  // Xo as Form3 holds it before this click
    bool optStr = false, optCur = false;
    bool Flare4 = false;
    bool optLane2 = false, optLane1 = false;
};

// The writes into Form3, then the load and show of Form3, in order; ends with a
// Fail action where the arithmetic fails.
Actions CalculateFinalLengthOfNeed(const FinalLengthOfNeedInput& in);

} // namespace design
