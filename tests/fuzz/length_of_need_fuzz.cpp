// "Calculate Length of Need" over any texts in its boxes and any option states.
// Input: option letters, then the boxes, separated by '|':
//   options|Text1|Text2|Text3|Text6|Text4|Text5|Text7|txtRad
// Option letters: f optFore, b optBack, 1 optLane1, 2 optLane2, s optStr,
// c optCur, A Flare2, U Flare3, N Flare4.

#include "fuzz_properties.h"

#include "design/calculations.h"
#include "design/checked.h"
#include "design/flare_rate.h"
#include "design/numbers.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace {

using design::Action;
using fuzz::Require;

design::LengthOfNeedInput Decode(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> f = fuzz::Fields(data, size, 9);
    design::LengthOfNeedInput in;
    for (char c : f[0]) {
        switch (c) {
        case 'f':
            in.optFore = true;
            break;
        case 'b':
            in.optBack = true;
            break;
        case '1':
            in.optLane1 = true;
            break;
        case '2':
            in.optLane2 = true;
            break;
        case 's':
            in.optStr = true;
            break;
        case 'c':
            in.optCur = true;
            break;
        case 'A':
            in.Flare2 = true;
            break;
        case 'U':
            in.Flare3 = true;
            break;
        case 'N':
            in.Flare4 = true;
            break;
        default:
            break;
        }
    }
    in.Text1 = f[1];
    in.Text2 = f[2];
    in.Text3 = f[3];
    in.Text6 = f[4];
    in.Text4 = f[5];
    in.Text5 = f[6];
    in.Text7 = f[7];
    in.txtRad = f[8];
    return in;
}

const std::set<std::string> kMessages = {
    "Enter The Speed as Multiples of 5 Mph for Vd>40 Mph or Select LA",
    "The speed should be <= 70 Mph or Select LA",
    "The Area of Concern should not be present at the toe of the slope. Please enter a flatter "
    "slope!",
    "This Curve Does NOT Require Correction Factor",
    "Enter The Design Speed < 70 Mph",
};

// The flare rate a:1 that a straight highway with a flare formula shows.
void CheckFlareText(const design::LengthOfNeedInput& in, const std::string& text) {
    const bool curved = in.optCur;
    if (curved || in.Flare4) {
        Require(text == "0", "txtFlare must be 0 on a curve or with No Flare rate", text);
        return;
    }
    const design::Barrier barrier =
        in.Flare2 ? design::Barrier::Anchored : design::Barrier::Unanchored;
    const float f = design::FlareRate(barrier, *design::ParseNumber(in.Text2));
    const float a = *design::ToSingle(1.0 / f);
    fuzz::RequireReadsBack(text, a, 7, "txtFlare");
    Require(text == design::SingleText(a), "txtFlare is not the single text of 1 / f", text);
}

std::string TextOf(const design::Actions& actions, const char* control) {
    for (const Action& a : actions)
        if (a.kind == Action::Kind::SetText && a.control == control)
            return a.text;
    return {};
}

// On a straight highway the final calculation, given Form2's texts and LA(min)
// as the chosen LA, must give the minimum lengths of need again: both use the
// same formula with the same unrounded sums. Only where the flare rate survives
// its trip through the text a:1 unchanged is f the same in both.
void CheckAgainstFinal(const design::LengthOfNeedInput& in, const design::Actions& actions) {
    // The options of one frame exclude each other on the form.
    if (in.optCur || in.Flare2 + in.Flare3 + in.Flare4 > 1)
        return;
    design::FinalLengthOfNeedInput final;
    final.txtFlare = TextOf(actions, "txtFlare");
    final.txtLR = TextOf(actions, "txtLR");
    final.Text4 = in.Text4;
    final.Text5 = in.Text5;
    final.Text7 = in.Text7;
    final.txtLa = TextOf(actions, "txtLamin");
    final.txtKRV2 = "";
    final.optStr = true;
    final.Flare4 = in.Flare4;
    final.optLane1 = true;
    if (!in.Flare4) {
        const design::Barrier barrier =
            in.Flare2 ? design::Barrier::Anchored : design::Barrier::Unanchored;
        const float f = design::FlareRate(barrier, *design::ParseNumber(in.Text2));
        const auto back = design::ToSingle(1.0 / *design::ParseNumber(final.txtFlare));
        if (!back || *back != f)
            return;
    }
    const design::Actions result = design::CalculateFinalLengthOfNeed(final);
    Require(result.back().kind == Action::Kind::Show,
            "the final calculation failed on Form2's texts");
    Require(TextOf(result, "txtKRV1") == TextOf(actions, "txtXmin1"),
            "final Xa differs from Xmin for adjacent traffic");
    if (in.optLane1 && !in.optLane2)
        Require(TextOf(result, "txtKRV2") == TextOf(actions, "txtXmin2"),
                "final Xo differs from Xmin for opposing traffic");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const design::LengthOfNeedInput in = Decode(data, size);
    const design::Actions actions = design::CalculateLengthOfNeed(in);
    fuzz::RequireOneEnd(actions);
    Require(design::CalculateLengthOfNeed(in) == actions, "the same inputs gave another list");

    // Messages, then the load of Form2, then its writes in their fixed order.
    std::vector<std::string> written;
    bool loaded = false;
    for (const Action& a : actions) {
        switch (a.kind) {
        case Action::Kind::Message:
            Require(!loaded, "a message after Form2 was loaded");
            Require(kMessages.count(a.text) == 1, "unknown message", a.text);
            break;
        case Action::Kind::Load:
            Require(!loaded && a.form == design::FormId::Form2, "Form2 loaded once");
            loaded = true;
            break;
        case Action::Kind::SetText: {
            Require(loaded && a.form == design::FormId::Form2, "write into Form2 after its load");
            written.push_back(a.control);
            if (a.control == "txtFlare")
                CheckFlareText(in, a.text);
            else if (a.control == "txtLamin" || a.control == "txtLamax") {
                if (!a.text.empty())
                    fuzz::RequireDoubleText(a.text, a.control.c_str());
            } else {
                fuzz::RequireIntegerText(a.text, a.control.c_str());
            }
            break;
        }
        case Action::Kind::SetVisible:
            Require(loaded && (a.control == "Label8" || a.control == "txt1"), "visibility");
            written.push_back(a.control);
            break;
        case Action::Kind::Show:
            Require(loaded && a.form == design::FormId::Form2, "Form2 shown after its load");
            break;
        case Action::Kind::Fail:
            // Only the flare-rate text can fail once Form2 is loaded, before any write.
            if (loaded)
                Require(a.cause == design::Cause::NoFlareOption && written.empty(),
                        "a failure after Form2 was loaded");
            break;
        }
    }

    if (actions.back().kind == Action::Kind::Show) {
        std::vector<std::string> expected = {"txtFlare", "Label8", "txt1"};
        if (in.optLane2 || in.optLane1)
            expected.insert(expected.end(), {"txtXmin2", "txtXmax2"});
        expected.insert(expected.end(), {"txtLR", "txtLamin", "txtLamax", "txtXmin1", "txtXmax1"});
        Require(written == expected, "Form2 writes out of order");
        for (const Action& a : actions) {
            if (in.optLane2 && (a.control == "txtXmin2" || a.control == "txtXmax2"))
                Require(a.text == "0", "multilane divided writes 0 for opposing traffic");
            if (!in.optStr && in.optCur && a.control == "txtLR")
                Require(a.text == "0", "a curved highway shows LR 0");
            if (a.control == "Label8" || a.control == "txt1")
                Require(a.visible == !(in.optCur || in.Flare4), "a:1 shown only with a rate");
        }
        CheckAgainstFinal(in, actions);
    }
    return 0;
}
