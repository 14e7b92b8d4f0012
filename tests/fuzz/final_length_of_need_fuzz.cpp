// "Calculate The Final Length of Need" over any texts and any option states.
// Input: option letters, then the boxes, separated by '|':
//   options|txtLWA|txtFlare|txtLR|Text4|Text5|Text7|txtLa|txtRad|txtKRV2
// Option letters: s optStr, c optCur, N Flare4, 1 optLane1, 2 optLane2.

#include "fuzz_properties.h"

#include "design/calculations.h"
#include "design/numbers.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using design::Action;
using fuzz::Require;

design::FinalLengthOfNeedInput Decode(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> f = fuzz::Fields(data, size, 10);
    design::FinalLengthOfNeedInput in;
    for (char c : f[0]) {
        switch (c) {
        case 's':
            in.optStr = true;
            break;
        case 'c':
            in.optCur = true;
            break;
        case 'N':
            in.Flare4 = true;
            break;
        case '1':
            in.optLane1 = true;
            break;
        case '2':
            in.optLane2 = true;
            break;
        default:
            break;
        }
    }
    in.txtLWA = f[1];
    in.txtFlare = f[2];
    in.txtLR = f[3];
    in.Text4 = f[4];
    in.Text5 = f[5];
    in.Text7 = f[6];
    in.txtLa = f[7];
    in.txtRad = f[8];
    in.txtKRV2 = f[9];
    return in;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const design::FinalLengthOfNeedInput in = Decode(data, size);
    const design::Actions actions = design::CalculateFinalLengthOfNeed(in);
    fuzz::RequireOneEnd(actions);
    Require(design::CalculateFinalLengthOfNeed(in) == actions, "the same inputs gave another list");

    std::string KRV1, LOBN;
    std::string KRV2 = in.txtKRV2;
    std::vector<std::string> written;
    for (const Action& a : actions) {
        if (a.kind != Action::Kind::SetText)
            continue;
        Require(a.form == design::FormId::Form3, "final results go to Form3");
        written.push_back(a.control);
        if (a.control == "txtKRV1") {
            fuzz::RequireIntegerText(a.text, "txtKRV1");
            KRV1 = a.text;
        } else if (a.control == "txtKRV2") {
            fuzz::RequireIntegerText(a.text, "txtKRV2");
            if (in.optLane2)
                Require(a.text == "0", "multilane divided writes Xo 0");
            KRV2 = a.text;
        } else {
            Require(a.control == "txtLOBN", "unknown control", a.control);
            fuzz::RequireDoubleText(a.text, "txtLOBN");
            LOBN = a.text;
        }
    }

    const bool computed = in.optStr || in.optCur;
    if (actions.back().kind == Action::Kind::Show) {
        const std::size_t n = actions.size();
        Require(n >= 2 && actions[n - 2] == design::LoadAction(design::FormId::Form3) &&
                    actions[n - 1] == design::ShowAction(design::FormId::Form3),
                "Form3 is loaded and shown last");
        std::vector<std::string> expected;
        if (computed) {
            expected = {"txtKRV1"};
            if (in.optLane2 || in.optLane1)
                expected.push_back("txtKRV2");
            expected.push_back("txtLOBN");
        }
        Require(written == expected, "Form3 writes out of order");
        if (computed) {
            // The total is W + (X1 + X2), each read back from its text.
            const double W = *design::RoundToInt16(*design::ParseNumber(in.txtLWA));
            const double total = W + (*design::ParseNumber(KRV1) + *design::ParseNumber(KRV2));
            fuzz::RequireReadsBack(LOBN, total, 15, "txtLOBN");
        }
    } else {
        // A failure leaves at most Xa (curved C3) and Xo written before it.
        Require(written.size() <= 2, "too much written before a failure");
        for (const Action& a : actions)
            Require(a.kind != Action::Kind::Load && a.kind != Action::Kind::Show,
                    "Form3 shown after a failure");
    }
    return 0;
}
