// The two calculations as ordered action lists: worked examples as exact texts,
// the order of messages, and where a failure cuts the list short.

#include "design/calculations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace design {

// Readable lists in failure output.
void PrintTo(const Action& a, std::ostream* os) {
    static const char* const forms[] = {"Form1", "Form2", "Form3"};
    const char* form = forms[static_cast<int>(a.form)];
    switch (a.kind) {
    case Action::Kind::Message:
        *os << "Message \"" << a.text << "\"";
        break;
    case Action::Kind::Load:
        *os << "Load " << form;
        break;
    case Action::Kind::SetText:
        *os << form << "." << a.control << " = \"" << a.text << "\"";
        break;
    case Action::Kind::SetVisible:
        *os << form << "." << a.control << ".Visible = " << (a.visible ? "true" : "false");
        break;
    case Action::Kind::Show:
        *os << "Show " << form;
        break;
    case Action::Kind::Fail:
        *os << "Fail cause " << static_cast<int>(a.cause);
        break;
    }
}

namespace {

const char* const kMultiplesOf5 =
    "Enter The Speed as Multiples of 5 Mph for Vd>40 Mph or Select LA";
const char* const kAbove70 = "The speed should be <= 70 Mph or Select LA";
const char* const kSteep =
    "The Area of Concern should not be present at the toe of the slope. Please enter a flatter "
    "slope!";
const char* const kNoCorrection = "This Curve Does NOT Require Correction Factor";
const char* const kBelow70 = "Enter The Design Speed < 70 Mph";

Action Set2(const char* control, std::string text) {
    return SetTextAction(FormId::Form2, control, std::move(text));
}
Action Set3(const char* control, std::string text) {
    return SetTextAction(FormId::Form3, control, std::move(text));
}

// What Form2 receives after the load: flare rate, opposing, LR, range, adjacent.
Actions Form2Writes(const std::string& flare, const char* Xmin2, const char* Xmax2, const char* LR,
                    const char* LAmin, const char* LAmax, const char* Xmin1, const char* Xmax1) {
    const bool shown = flare != "0";
    Actions out = {LoadAction(FormId::Form2), Set2("txtFlare", flare),
                   SetVisibleAction(FormId::Form2, "Label8", shown),
                   SetVisibleAction(FormId::Form2, "txt1", shown)};
    if (Xmin2)
        out.insert(out.end(), {Set2("txtXmin2", Xmin2), Set2("txtXmax2", Xmax2)});
    out.insert(out.end(),
               {Set2("txtLR", LR), Set2("txtLamin", LAmin), Set2("txtLamax", LAmax),
                Set2("txtXmin1", Xmin1), Set2("txtXmax1", Xmax1), ShowAction(FormId::Form2)});
    return out;
}

Actions Then(Actions first, const Actions& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

// The straight worked example: ADT 5000, Vd 60, slope 10/1, ForeSlope, anchored,
// 2 Lane 2 Way, L1 50, L2 8, L3 12.
LengthOfNeedInput Straight() {
    LengthOfNeedInput in;
    in.Text1 = "5000";
    in.Text2 = "60";
    in.Text3 = "10";
    in.Text6 = "1";
    in.Text4 = "50";
    in.Text5 = "8";
    in.Text7 = "12";
    in.optFore = true;
    in.optLane1 = true;
    in.optStr = true;
    in.Flare2 = true;
    return in;
}

// The curved worked example: Vd 50, R 1000, L2 6, L3 12, and a foreslope 6/1 at
// ADT 3000, whose table cell is 16-18.
LengthOfNeedInput Curved() {
    LengthOfNeedInput in = Straight();
    in.Text1 = "3000";
    in.Text2 = "50";
    in.Text3 = "6";
    in.Text5 = "6";
    in.txtRad = "1000";
    in.optStr = false;
    in.optCur = true;
    return in;
}

TEST(CalculateLengthOfNeed, StraightWorkedExamples) {
    struct Case {
        const char* name;
        LengthOfNeedInput in;
        Actions expected;
    };
    LengthOfNeedInput noFlare = Straight();
    noFlare.Flare2 = false;
    noFlare.Flare4 = true;
    LengthOfNeedInput unanchored = Straight();
    unanchored.Text2 = "45";
    unanchored.Text3 = "5";
    unanchored.Text4 = "25";
    unanchored.Text5 = "6";
    unanchored.Flare2 = false;
    unanchored.Flare3 = true;
    LengthOfNeedInput noSlope = Straight();
    noSlope.optFore = false;
    LengthOfNeedInput back = Straight();
    back.optFore = false;
    back.optBack = true;
    LengthOfNeedInput multilane = Straight();
    multilane.optLane1 = false;
    multilane.optLane2 = true;
    LengthOfNeedInput noConfiguration = Straight();
    noConfiguration.optLane1 = false;
    LengthOfNeedInput noShape = Straight();
    noShape.optStr = false;
    LengthOfNeedInput typed = Straight(); // blanks, units and a comma as the designer may type
    typed.Text1 = "5 000 vpd";
    typed.Text2 = "60 mph";
    typed.Text4 = "50,5";
    LengthOfNeedInput zeroSpeed = noFlare; // Vd 0 with no flare rate: the formula's -23.435
    zeroSpeed.Text2 = "0";

    const Case cases[] = {
        // f = 0.057749271 (single), LR 400, LA 26-30: hand-computed in python3
        {"anchored", Straight(),
         Form2Writes("17.31624", "137", "153", "400", "26", "30", "170", "187")},
        {"no flare rate", noFlare, Form2Writes("0", "189", "210", "400", "26", "30", "277", "293")},
        // LR 245 (45 mph, 2000-6000), intermediate foreslope 20-26
        {"unanchored at 45 mph", unanchored,
         Form2Writes("9.97353", "71", "88", "245", "20", "26", "91", "109")},
        {"no slope option: empty range", noSlope,
         Form2Writes("17.31624", "-58", "-58", "400", "", "", "-89", "-89")},
        // backslope flat table, 60 mph, 1500-6000: 24-26
        {"backslope", back, Form2Writes("17.31624", "128", "137", "400", "24", "26", "160", "170")},
        {"multilane divided", multilane,
         Form2Writes("17.31624", "0", "0", "400", "26", "30", "170", "187")},
        {"no configuration keeps the opposing boxes", noConfiguration,
         Form2Writes("17.31624", nullptr, nullptr, "400", "26", "30", "170", "187")},
        {"no shape computes as straight", noShape,
         Form2Writes("17.31624", "137", "153", "400", "26", "30", "170", "187")},
        {"units, blanks and a comma", typed,
         Form2Writes("17.31624", "137", "153", "400", "26", "30", "170", "187")},
        // row 40 or less, 1500-6000: 12-14; (12 - 8) / (12 / -23) = -7.67, (14 - 8) / (14 / -23)
        // = -9.86, (24 - 20) / (24 / -23) = -3.83, (26 - 20) / (26 / -23) = -5.31
        {"Vd 0 with no flare rate", zeroSpeed,
         Form2Writes("0", "-4", "-5", "-23", "12", "14", "-8", "-10")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalculateLengthOfNeed(c.in), c.expected) << c.name;
}

TEST(CalculateLengthOfNeed, CurvedWorkedExamples) {
    struct Case {
        const char* name;
        LengthOfNeedInput in;
        Actions expected;
    };
    LengthOfNeedInput slow = Curved(); // 39 mph: no factor, no message
    slow.Text2 = "39";
    LengthOfNeedInput fast = Curved(); // 71 mph: both speed messages, no factor
    fast.Text2 = "71";
    LengthOfNeedInput gentle = Curved(); // 50 mph, R 500: the curve needs no correction
    gentle.txtRad = "500";
    LengthOfNeedInput multilane = Curved();
    multilane.optLane1 = false;
    multilane.optLane2 = true;
    LengthOfNeedInput unanchored = Curved();
    unanchored.Flare2 = false;
    unanchored.Flare3 = true;
    LengthOfNeedInput noFlareOption = Curved();
    noFlareOption.Flare2 = false;
    LengthOfNeedInput noSlope = Curved(); // factor 1.3 on an empty range
    noSlope.optFore = false;

    // Kcz 1.3 (50 mph, 950 < R <= 1430): LA 20.8 and 23.400000000000002; arc
    // lengths 93.502, 105.613 (adjacent) and 65.121, 74.780 (opposing).
    const Actions worked = Form2Writes("0", "65", "75", "0", "20.8", "23.4", "94", "106");
    // LA 0: rb (0 - alpha) = -109.93 adjacent, -34.58 opposing
    const Actions zeroRange = Form2Writes("0", "-35", "-35", "0", "0", "0", "-110", "-110");
    // No factor keeps the table's range. 39 mph, flat foreslope, 1500-6000: 12-14; arc
    // lengths 45.148, 57.435 (adjacent) and 28.938, 37.714 (opposing).
    const Actions slowRange = Form2Writes("0", "29", "38", "0", "12", "14", "45", "57");
    // 50 mph, R 500, 16-18 kept: 48.336, 55.783 (adjacent, rb 506) and 32.087, 37.683
    // (opposing, r0 488).
    const Actions gentleRange = Form2Writes("0", "32", "38", "0", "16", "18", "48", "56");
    // 71 mph has no clear-zone row: the range stays empty and the arcs are those of LA 0.
    const Actions fastRange = Form2Writes("0", "-35", "-35", "0", "", "", "-110", "-110");
    const Case cases[] = {
        {"worked example", Curved(), worked},
        {"any flare option shows 0", unanchored, worked},
        {"no flare option is no failure on a curve", noFlareOption, worked},
        {"multilane divided", multilane,
         Form2Writes("0", "0", "0", "0", "20.8", "23.4", "94", "106")},
        {"39 mph keeps the range", slow, slowRange},
        {"a curve without correction keeps the range", gentle,
         Then({MessageAction(kNoCorrection)}, gentleRange)},
        {"empty range times a factor is the number 0", noSlope, zeroRange},
        {"71 mph", fast, Then({MessageAction(kAbove70), MessageAction(kBelow70)}, fastRange)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalculateLengthOfNeed(c.in), c.expected) << c.name;
}

TEST(CalculateLengthOfNeed, MessagesComeInTheOrderOfTheSteps) {
    // Speed warning, then the steep-foreslope message; the range stays empty.
    LengthOfNeedInput steep = Straight();
    steep.Text2 = "47";
    steep.Text3 = "2";
    const Actions actions = CalculateLengthOfNeed(steep);
    ASSERT_GE(actions.size(), 3u);
    EXPECT_EQ(actions[0], MessageAction(kMultiplesOf5));
    EXPECT_EQ(actions[1], MessageAction(kSteep));
    EXPECT_EQ(actions[2], LoadAction(FormId::Form2));
    EXPECT_EQ(actions.back(), ShowAction(FormId::Form2));
    EXPECT_NE(std::find(actions.begin(), actions.end(), Set2("txtLamin", "")), actions.end());
}

TEST(CalculateLengthOfNeed, FailureKeepsWhatCameBeforeAndNothingAfter) {
    struct Case {
        const char* name;
        LengthOfNeedInput in;
        Actions expected;
    };
    LengthOfNeedInput emptyForm;
    LengthOfNeedInput noFlareOption = Straight();
    noFlareOption.Flare2 = false;
    LengthOfNeedInput zeroSpeed = Straight();
    zeroSpeed.Text2 = "";
    LengthOfNeedInput negativeSpeed = Straight();
    negativeSpeed.Flare2 = false;
    negativeSpeed.Flare3 = true;
    negativeSpeed.Text2 = "-45";
    LengthOfNeedInput noRangeNoFlare = Straight(); // 47 mph has no clear-zone row
    noRangeNoFlare.Text2 = "47";
    noRangeNoFlare.Flare2 = false;
    noRangeNoFlare.Flare4 = true;
    LengthOfNeedInput zeroRunout = Straight(); // 800-2000 formula at 2.2 mph: -0.055
    zeroRunout.Text1 = "1000";
    zeroRunout.Text2 = "2.2";
    LengthOfNeedInput zeroRunoutCurved = zeroRunout;
    zeroRunoutCurved.optStr = false;
    zeroRunoutCurved.optCur = true;
    LengthOfNeedInput hugeSpeed = Straight();
    hugeSpeed.Text2 = "2000";
    hugeSpeed.Flare2 = false;
    hugeSpeed.Flare4 = true;
    LengthOfNeedInput radiusZero = Curved();
    radiusZero.txtRad = "";
    LengthOfNeedInput radiusZeroAt42 = Curved();
    radiusZeroAt42.Text2 = "42";
    radiusZeroAt42.txtRad = "abc";
    LengthOfNeedInput radiusZeroAt75 = Curved();
    radiusZeroAt75.Text2 = "75";
    radiusZeroAt75.txtRad = "0";
    LengthOfNeedInput radiusIsLaneWidth = Curved();
    radiusIsLaneWidth.optLane1 = false;
    radiusIsLaneWidth.optLane2 = true;
    radiusIsLaneWidth.txtRad = "12";
    LengthOfNeedInput tinyRadius =
        Curved(); // r0 = 1, barrier at 7, L3 far inside: opposing sqrt < 0
    tinyRadius.txtRad = "1";
    tinyRadius.Text7 = "-20";
    LengthOfNeedInput longTransition = Straight();
    longTransition.Text4 = "1e6";
    LengthOfNeedInput hugeOffset = Straight();
    hugeOffset.Text5 = "1e400";
    LengthOfNeedInput steepRatio = Straight();
    steepRatio.Text3 = "1e-300";
    steepRatio.Text6 = "1e300";

    const Case cases[] = {
        {"fresh Form1: H empty, before any message",
         emptyForm,
         {FailAction(Cause::SlopeHorizontalZero)}},
        {"no flare option: Form2 loaded, nothing written",
         noFlareOption,
         {LoadAction(FormId::Form2), FailAction(Cause::NoFlareOption)}},
        {"Vd 0 with a flare formula", zeroSpeed, {FailAction(Cause::SpeedNotPositiveForFlare)}},
        {"negative Vd with a flare formula",
         negativeSpeed,
         {FailAction(Cause::SpeedNotPositiveForFlare)}},
        {"no range and no flare rate, after the warning",
         noRangeNoFlare,
         {MessageAction(kMultiplesOf5), FailAction(Cause::LengthOfNeedDenominatorZero)}},
        {"LR 0 from the formula", zeroRunout, {FailAction(Cause::RunoutLengthZero)}},
        {"LR 0 also ends a curved highway before its step",
         zeroRunoutCurved,
         {FailAction(Cause::RunoutLengthZero)}},
        {"runout formula beyond 16 bits", hugeSpeed, {FailAction(Cause::RunoutLengthOutOfRange)}},
        {"R empty at 50 mph: the Kcz message first",
         radiusZero,
         {MessageAction(kNoCorrection), FailAction(Cause::RadiusZero)}},
        {"R not a number at 42 mph: factor 1.5, no message",
         radiusZeroAt42,
         {MessageAction(kMultiplesOf5), FailAction(Cause::RadiusZero)}},
        {"R 0 at 75 mph: both speed messages first",
         radiusZeroAt75,
         {MessageAction(kAbove70), MessageAction(kBelow70), FailAction(Cause::RadiusZero)}},
        {"R equal to L3 with multilane divided",
         radiusIsLaneWidth,
         {MessageAction(kNoCorrection), FailAction(Cause::RadiusEqualsLaneWidth)}},
        {"radius too small for the opposing geometry",
         tinyRadius,
         {MessageAction(kNoCorrection), FailAction(Cause::RadiusTooSmall)}},
        {"length of need beyond 16 bits",
         longTransition,
         {FailAction(Cause::LengthOfNeedOutOfRange)}},
        {"a number beyond double range", hugeOffset, {FailAction(Cause::BarrierOffsetTooLarge)}},
        {"slope ratio beyond double range", steepRatio, {FailAction(Cause::SlopeOutOfRange)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalculateLengthOfNeed(c.in), c.expected) << c.name;
}

// The final worked example: straight, anchored rate 20.70708 and LR 475 on
// Form2, L1 50, L2 2, L3 12, LA 30, W 100, 2 Lane 2 Way.
FinalLengthOfNeedInput Final() {
    FinalLengthOfNeedInput in;
    in.txtLWA = "100";
    in.txtFlare = "20.70708";
    in.txtLR = "475";
    in.Text4 = "50";
    in.Text5 = "2";
    in.Text7 = "12";
    in.txtLa = "30";
    in.optStr = true;
    in.optLane1 = true;
    return in;
}

// The curved final example: R 1000, L2 2, L3 12, LA 30, W 100; the boxes that a
// curve does not read hold what would fail if they were read.
FinalLengthOfNeedInput FinalCurved() {
    FinalLengthOfNeedInput in = Final();
    in.optStr = false;
    in.optCur = true;
    in.txtRad = "1000";
    in.txtFlare = "";
    in.txtLR = "";
    in.Text4 = "1e999";
    return in;
}

Actions Form3Writes(const char* KRV1, const char* KRV2, const char* LOBN) {
    Actions out = {Set3("txtKRV1", KRV1)};
    if (KRV2)
        out.push_back(Set3("txtKRV2", KRV2));
    out.insert(out.end(),
               {Set3("txtLOBN", LOBN), LoadAction(FormId::Form3), ShowAction(FormId::Form3)});
    return out;
}

TEST(CalculateFinalLengthOfNeed, WorkedExamples) {
    struct Case {
        const char* name;
        FinalLengthOfNeedInput in;
        Actions expected;
    };
    FinalLengthOfNeedInput multilane = Final();
    multilane.optLane1 = false;
    multilane.optLane2 = true;
    FinalLengthOfNeedInput noFlare = Final();
    noFlare.Flare4 = true;
    noFlare.txtFlare = "1e999"; // not read
    FinalLengthOfNeedInput fractional = Final();
    fractional.Text5 = "2.5";
    fractional.txtLa = "15.5";
    FinalLengthOfNeedInput wide = Final(); // L2 + L3 and LA + L3 beyond 16 bits
    wide.Text5 = "40000";
    wide.txtLa = "40000";
    FinalLengthOfNeedInput halfDown = Final();
    halfDown.txtLWA = "100.5";
    FinalLengthOfNeedInput halfUp = Final();
    halfUp.txtLWA = "101.5";
    FinalLengthOfNeedInput noWorkArea = FinalCurved();
    noWorkArea.txtLWA = "";
    FinalLengthOfNeedInput typedXo = FinalCurved();
    typedXo.optLane1 = false;
    typedXo.txtKRV2 = "116.5";
    FinalLengthOfNeedInput emptyXo = FinalCurved();
    emptyXo.optLane1 = false;
    FinalLengthOfNeedInput noShape = Final();
    noShape.optStr = false;
    noShape.txtLa = "1e999";

    const Case cases[] = {
        // f = single(1 / 20.70708) = 0.04829266; Xa 272.898, Xo 222.470 (LA + L3 42, L2 + L3 14)
        {"straight", Final(), Form3Writes("273", "222", "595")},
        {"multilane divided", multilane, Form3Writes("273", "0", "373")},
        // (30 - 2) / (30 / 475) = 443.333; (42 - 14) / (42 / 475) = 316.667
        {"no flare rate", noFlare, Form3Writes("443", "317", "860")},
        // Xa 190.482; Xo from the unrounded 27.5 and 14.5: 145.164
        {"fractional offsets keep their sums unrounded", fractional,
         Form3Writes("190", "145", "435")},
        // (40000 + 2.41 - 40000) / (f + 40000 / 475) = 0.029 for both directions
        {"large offsets whose sums exceed 16 bits", wide, Form3Writes("0", "0", "100")},
        {"W 100.5 rounds to 100", halfDown, Form3Writes("273", "222", "595")},
        {"W 101.5 rounds to 102", halfUp, Form3Writes("273", "222", "597")},
        // arc lengths 179.110 and 119.433
        {"curved", FinalCurved(), Form3Writes("179", "119", "398")},
        {"curved, empty W", noWorkArea, Form3Writes("179", "119", "298")},
        {"no configuration adds the kept Xo text", typedXo, Form3Writes("179", nullptr, "395.5")},
        {"no configuration, empty Xo box", emptyXo, Form3Writes("179", nullptr, "279")},
        {"no shape: Form3 shown unchanged",
         noShape,
         {LoadAction(FormId::Form3), ShowAction(FormId::Form3)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalculateFinalLengthOfNeed(c.in), c.expected) << c.name;
}

TEST(CalculateFinalLengthOfNeed, FailureKeepsWhatCameBeforeAndNothingAfter) {
    struct Case {
        const char* name;
        FinalLengthOfNeedInput in;
        Actions expected;
    };
    auto with = [](FinalLengthOfNeedInput in, std::string FinalLengthOfNeedInput::*box,
                   const char* text) {
        in.*box = text;
        return in;
    };
    using In = FinalLengthOfNeedInput;
    FinalLengthOfNeedInput noFlareEmptyLR = with(Final(), &In::txtLR, "");
    noFlareEmptyLR.Flare4 = true;
    FinalLengthOfNeedInput noFlareEmptyLA = with(Final(), &In::txtLa, "");
    noFlareEmptyLA.Flare4 = true;
    FinalLengthOfNeedInput noFlareTinyLA = with(Final(), &In::txtLa, "1e-10");
    noFlareTinyLA.Flare4 = true;
    FinalLengthOfNeedInput keptXoTooLarge = with(FinalCurved(), &In::txtKRV2, "1e400");
    keptXoTooLarge.optLane1 = false;
    FinalLengthOfNeedInput noShapeWideW = with(Final(), &In::txtLWA, "40000");
    noShapeWideW.optStr = false;
    // Xa (30 - 2) / (30 / 475) = 443 fits; LA + L3 = 0.001 makes Xo
    // (0.001 - (2 - 29.999)) / (0.001 / 475) = 13.3 million.
    FinalLengthOfNeedInput onlyXoTooLong = with(Final(), &In::Text7, "-29.999");
    onlyXoTooLong.Flare4 = true;

    const Case cases[] = {
        {"W 40000", with(Final(), &In::txtLWA, "40000"), {FailAction(Cause::WorkAreaOutOfRange)}},
        {"W 32767.5",
         with(FinalCurved(), &In::txtLWA, "32767.5"),
         {FailAction(Cause::WorkAreaOutOfRange)}},
        {"empty flare rate (Form2 opened by Forward)",
         with(Final(), &In::txtFlare, ""),
         {FailAction(Cause::FlareRateTextZero)}},
        {"flare rate 1e-39: 1 / a beyond single",
         with(Final(), &In::txtFlare, "1e-39"),
         {FailAction(Cause::FlareRateTextZero)}},
        {"empty LR with no flare rate", noFlareEmptyLR, {FailAction(Cause::RunoutLengthTextZero)}},
        {"LR 32767.5",
         with(Final(), &In::txtLR, "32767.5"),
         {FailAction(Cause::RunoutLengthTextOutOfRange)}},
        {"empty LA with no flare rate",
         noFlareEmptyLA,
         {FailAction(Cause::ChosenLateralExtentZero)}},
        // (1e-10 - 2) / (1e-10 / 475): far beyond 16 bits, and nothing written yet
        {"Xa beyond 16 bits", noFlareTinyLA, {FailAction(Cause::LengthOfNeedOutOfRange)}},
        {"straight: Xo beyond 16 bits, Xa not yet written",
         onlyXoTooLong,
         {FailAction(Cause::LengthOfNeedOutOfRange)}},
        {"W is read and rounded also with no shape chosen",
         noShapeWideW,
         {FailAction(Cause::WorkAreaOutOfRange)}},
        {"curved, empty R", with(FinalCurved(), &In::txtRad, ""), {FailAction(Cause::RadiusZero)}},
        {"curved, area inside the sight circle",
         with(FinalCurved(), &In::txtLa, "-1000"),
         {FailAction(Cause::RadiusTooSmall)}},
        // Xa = arc(12, 14, 42) = 10.359
        {"curved, R equal to L3: Xa stays written",
         with(FinalCurved(), &In::txtRad, "12"),
         {Set3("txtKRV1", "10"), FailAction(Cause::RadiusEqualsLaneWidth)}},
        {"curved, opposing base circle beyond the barrier",
         with(FinalCurved(), &In::Text7, "-20"),
         {Set3("txtKRV1", "179"), FailAction(Cause::RadiusTooSmall)}},
        {"kept Xo text beyond double range",
         keptXoTooLarge,
         {Set3("txtKRV1", "179"), FailAction(Cause::TotalOutOfRange)}},
        {"LA beyond double range",
         with(Final(), &In::txtLa, "-1e999"),
         {FailAction(Cause::ChosenLateralExtentTooLarge)}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalculateFinalLengthOfNeed(c.in), c.expected) << c.name;
}

} // namespace
} // namespace design
