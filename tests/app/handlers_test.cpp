// The handlers of the three forms driven through their real widgets: typing,
// clicking, choosing, and reading back what the forms show.
#include "gui_fixture.h"

#include "design/failure.h"
#include "tests/design/worked_examples.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using design::Configuration;
using design::FlareOption;
using design::FormId;
using design::RoadSection;
using design::Shape;
using design::SlopeKind;
using design::examples::With;
namespace examples = design::examples;

QString Failure(design::Cause cause) {
    return QString::fromStdString(design::FailureMessage(cause));
}

// The curve explanation word for word: one paragraph, no line break, no final full stop.
const QString kCurve = QStringLiteral(
    "This curve is assumed to be circular. Program also assumes that the barrier and the highway "
    "have the same circular origin and a line drawn from both edges of the obstacle (area of "
    "concern) which are perpendicular to the highway, pass through this origin. For the opposing "
    "traffic, the radius is taken as starting from the centerline of the highway. See the Figure "
    "on the output form. For other types, the KRV needs to be obtained graphically by scaling");
// "Explanations" word for word: one line of text, which the box wraps.
const QString kParametersExplanation = QStringLiteral(
    "Calculated LAmin and LAmax show the min and max range for the Lateral Extent of Area of "
    "Concern which are used to calculate length of needs (Xmin and Xmax) for adjacent and "
    "opposing traffic. Lcmin and Lcmax are the ranges for the clear zone distances which depend "
    "on the design speed, traffic volume and the slope. Refer to Figures on the Input and Output "
    "Forms for Geometry!");
const QString kMultiplesOf5 =
    QStringLiteral("Enter The Speed as Multiples of 5 Mph for Vd>40 Mph or Select LA");
const QString kSteepForeslope = QStringLiteral(
    "The Area of Concern should not be present at the toe of the slope. Please enter a flatter "
    "slope!");
const QString kNoCorrection = QStringLiteral("This Curve Does NOT Require Correction Factor");

// `road` as the final calculation reads it from Form1: L1, L2, L3, R and the
// options of configuration, shape and flare rate, with ADT, Vd, the slope H/V
// and its kind left empty.
RoadSection FinalInputsOnly(RoadSection road) {
    road.trafficVolume.clear();
    road.designSpeed.clear();
    road.slopeHorizontal.clear();
    road.slopeVertical.clear();
    road.slope = SlopeKind::NoneChosen;
    return road;
}

// The option groups of `road` alone, every box left empty.
RoadSection OptionsOnly(const RoadSection& road) {
    RoadSection options;
    options.slope = road.slope;
    options.configuration = road.configuration;
    options.shape = road.shape;
    options.flare = road.flare;
    return options;
}

class HandlersTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        app::ShowForm(FormId::Form1); // as the program starts
    }
};

// What Form2 shows after "Calculate Length of Need".
struct Parameters {
    const char* txtFlare;
    bool slashShown; // Label8 and txt1, the "/ 1" of a:1
    const char* txtLR;
    const char* txtLamin;
    const char* txtLamax;
    const char* txtXmin1;
    const char* txtXmax1;
    const char* txtXmin2;
    const char* txtXmax2;
};

void ExpectParameters(const Parameters& p) {
    app::Form2& form2 = app::TheForm2();
    EXPECT_TRUE(form2.isVisible());
    const std::pair<const char*, const char*> boxes[] = {
        {"txtFlare", p.txtFlare}, {"txtLR", p.txtLR},       {"txtLamin", p.txtLamin},
        {"txtLamax", p.txtLamax}, {"txtXmin1", p.txtXmin1}, {"txtXmax1", p.txtXmax1},
        {"txtXmin2", p.txtXmin2}, {"txtXmax2", p.txtXmax2}};
    for (const auto& [box, text] : boxes)
        EXPECT_EQ(GuiTest::TextOf(form2, box).toStdString(), text) << box;
    EXPECT_EQ(form2.Control("Label8")->isVisibleTo(&form2), p.slashShown);
    EXPECT_EQ(form2.Control("txt1")->isVisibleTo(&form2), p.slashShown);
}

// The worked examples of the length-of-need ranges, typed into Form1.
TEST_F(HandlersTest, CalculateWritesTheWorkedExamplesIntoForm2) {
    const struct {
        const char* name;
        RoadSection road;
        Parameters shown;
    } cases[] = {
        {"straight, anchored: f = 0.057749271, LR 400 (60 mph, ADT 5000), LA 26-30",
         examples::Straight(),
         {"17.31624", true, "400", "26", "30", "170", "187", "137", "153"}},
        {"the same with No Flare rate",
         With(examples::Straight(), [](RoadSection& r) { r.flare = FlareOption::NoFlare; }),
         {"0", false, "400", "26", "30", "277", "293", "189", "210"}},
        {"unanchored at 45 mph: LR 245, LA 20-26",
         With(examples::Straight(),
              [](RoadSection& r) {
                  r.designSpeed = "45";
                  r.slopeHorizontal = "5";
                  r.transition = "25";
                  r.barrierOffset = "6";
                  r.flare = FlareOption::Unanchored;
              }),
         {"9.97353", true, "245", "20", "26", "91", "109", "71", "88"}},
        {"no slope option: LA stays empty, round16((f x 50 - 8) / f) = -89",
         With(examples::Straight(), [](RoadSection& r) { r.slope = SlopeKind::NoneChosen; }),
         {"17.31624", true, "400", "", "", "-89", "-89", "-58", "-58"}},
        {"curved at 39 mph, R 1000: no factor, the range 12-14 kept, arc lengths 45/57 and 29/38",
         With(examples::Straight(),
              [](RoadSection& r) {
                  r.designSpeed = "39";
                  r.barrierOffset = "6";
                  r.radius = "1000";
                  r.shape = Shape::Curved;
              }),
         {"0", false, "0", "12", "14", "45", "57", "29", "38"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app::UnloadAllForms();
        app::ShowForm(FormId::Form1);
        messages.clear();
        Enter(c.road);
        Click(app::TheForm1(), "Calculate");
        ExpectParameters(c.shown);
        messages.removeAll(kCurve); // shown by choosing "Curved"
        EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    }
}

TEST_F(HandlersTest, MultilaneDividedWritesZeroForOpposingTrafficAndNoConfigurationKeepsThem) {
    app::Form2& form2 = app::TheForm2();
    Type(form2, "txtXmin2", "11");
    Type(form2, "txtXmax2", "12");
    Enter(With(examples::Straight(),
               [](RoadSection& r) { r.configuration = Configuration::NoneChosen; }));
    Click(app::TheForm1(), "Calculate");
    EXPECT_EQ(TextOf(form2, "txtXmin1"), "170");
    EXPECT_EQ(TextOf(form2, "txtXmin2"), "11");
    EXPECT_EQ(TextOf(form2, "txtXmax2"), "12");
    Click(app::TheForm1(), "optLane2");
    Click(app::TheForm1(), "Calculate");
    EXPECT_EQ(TextOf(form2, "txtXmin2"), "0");
    EXPECT_EQ(TextOf(form2, "txtXmax2"), "0");
}

// The final calculation's worked example: f = 1 / 20.70708 as a single,
// Xa 273 (272.898), Xo 222 (222.470), total 100 + 273 + 222 = 595; with
// "Multilane Divided" Xo is "0" and the total 373.
TEST_F(HandlersTest, TheFinalCalculationWritesForm3AndShowsIt) {
    for (const auto& [name, configuration, Xo, total] :
         {std::tuple{"2 lane 2 way", Configuration::TwoLaneTwoWay, "222", "595"},
          std::tuple{"multilane divided", Configuration::MultilaneDivided, "0", "373"}}) {
        SCOPED_TRACE(name);
        app::UnloadAllForms();
        app::ShowForm(FormId::Form1);
        RoadSection road = FinalInputsOnly(examples::FinalStraight());
        road.configuration = configuration;
        Enter(road);
        Click(app::TheForm1(), "Forward");
        Enter(examples::FinalParameters());
        Click(app::TheForm2(), "Command1");
        app::Form3& form3 = app::TheForm3();
        EXPECT_TRUE(form3.isVisible());
        EXPECT_EQ(TextOf(form3, "txtKRV1"), "273");
        EXPECT_EQ(TextOf(form3, "txtKRV2"), Xo);
        EXPECT_EQ(TextOf(form3, "txtLOBN"), total);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    }
}

// The final calculation reads Xo from Form3 and Form1's road without loading
// either: Form3 comes up only through the calculation's own effects, so a
// failure before the first write leaves it unloaded, and a closed Form1 stays
// closed.
TEST_F(HandlersTest, TheFinalCalculationReadsTheFormsWithoutLoadingThem) {
    // Form2 through "Forward", no calculation: the empty flare rate fails at f.
    Enter(With(FinalInputsOnly(examples::FinalStraight()),
               [](RoadSection& r) { r.configuration = Configuration::NoneChosen; }));
    Click(app::TheForm1(), "Forward");
    app::Form2& form2 = app::TheForm2();
    Click(form2, "Command1");
    EXPECT_EQ(messages, QStringList({Failure(design::Cause::FlareRateTextZero)}));
    EXPECT_FALSE(app::IsLoaded(FormId::Form3));

    // No configuration chosen: the Xo of a Form3 not yet loaded is empty, and
    // the total is W + Xa = 100 + 273 (the worked example).
    messages.clear();
    Enter(examples::FinalParameters());
    Click(form2, "Command1");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    app::Form3& form3 = app::TheForm3();
    EXPECT_TRUE(form3.isVisible());
    EXPECT_EQ(TextOf(form3, "txtKRV1"), "273");
    EXPECT_EQ(TextOf(form3, "txtKRV2"), "");
    EXPECT_EQ(TextOf(form3, "txtLOBN"), "373");

    // Form1 closed: it reads as new, with no shape, so nothing is computed and
    // Form3 is shown as it was.
    app::TheForm1().close();
    form3.hide();
    Type(form2, "txtLWA", "5");
    Click(form2, "Command1");
    EXPECT_FALSE(app::IsLoaded(FormId::Form1));
    EXPECT_EQ(TextOf(form3, "txtLOBN"), "373");
    EXPECT_TRUE(form3.isVisible());
}

// "Calculate Length of Need" writes Form2 only: Form3 keeps the last final
// results and its figure until its own buttons change them.
TEST_F(HandlersTest, ANewCalculationLeavesForm3AsItWas) {
    Enter(examples::Straight());
    Click(app::TheForm1(), "Calculate");
    Type(app::TheForm2(), "txtLa", "28");
    Type(app::TheForm2(), "txtLWA", "100");
    Click(app::TheForm2(), "Command1");
    app::Form3& form3 = app::TheForm3();
    Click(form3, "cmdSketch");
    const QString Xa = TextOf(form3, "txtKRV1");
    const QString total = TextOf(form3, "txtLOBN");
    ASSERT_FALSE(Xa.isEmpty());

    app::TheForm1().Control<QLineEdit>("Text4")->setText("80");
    Click(app::TheForm1(), "optLane2");
    Click(app::TheForm1(), "Calculate");
    EXPECT_EQ(TextOf(app::TheForm2(), "txtXmin2"), "0"); // Form2 follows the new options
    EXPECT_EQ(TextOf(form3, "txtKRV1"), Xa);
    EXPECT_EQ(TextOf(form3, "txtLOBN"), total);
    EXPECT_TRUE(IsShown(form3, "Picture3"));
    EXPECT_FALSE(IsShown(form3, "Picture4"));
}

TEST_F(HandlersTest, WarningsComeInTheirOrderAndTheCalculationGoesOn) {
    // 42 mph is no multiple of 5, and a 2:1 foreslope is too steep for an area
    // of concern at its toe: both warnings, then Form2 with an empty range.
    Enter(With(examples::Straight(), [](RoadSection& r) {
        r.designSpeed = "42";
        r.slopeHorizontal = "2";
    }));
    Click(app::TheForm1(), "Calculate");
    EXPECT_EQ(messages, QStringList({kMultiplesOf5, kSteepForeslope}));
    EXPECT_TRUE(app::TheForm2().isVisible());
    EXPECT_EQ(TextOf(app::TheForm2(), "txtLamin"), "");
    EXPECT_EQ(TextOf(app::TheForm2(), "txtLamax"), "");
}

TEST_F(HandlersTest, TheCurveFactorMessageComesBeforeTheFailureOfAnEmptyRadius) {
    // At 50 mph an empty radius (R = 0) needs no correction factor, then the arc
    // geometry divides by R: the calculation stops before Form2 is loaded.
    Enter(With(examples::Straight(), [](RoadSection& r) {
        r.designSpeed = "50";
        r.barrierOffset = "6";
        r.shape = Shape::Curved;
    }));
    messages.clear();
    Click(app::TheForm1(), "Calculate");
    EXPECT_EQ(messages, QStringList({kNoCorrection, Failure(design::Cause::RadiusZero)}));
    EXPECT_FALSE(app::IsLoaded(FormId::Form2));
}

TEST_F(HandlersTest, AFailedCalculationKeepsEverythingTypedAndTheProgramGoesOn) {
    app::Form1& form1 = app::TheForm1();
    Type(form1, "txtPro", "P-17");
    Enter(With(examples::Straight(), [](RoadSection& r) { r.slopeHorizontal.clear(); }));
    Click(form1, "Calculate");
    // H is empty: the slope V / H cannot be formed, before anything is loaded.
    EXPECT_EQ(messages, QStringList({Failure(design::Cause::SlopeHorizontalZero)}));
    EXPECT_FALSE(app::IsLoaded(FormId::Form2));
    const std::pair<const char*, const char*> kept[] = {
        {"txtPro", "P-17"}, {"Text1", "5000"}, {"Text2", "60"}, {"Text3", ""},
        {"Text6", "1"},     {"Text4", "50"},   {"Text5", "8"},  {"Text7", "12"}};
    for (const auto& [box, text] : kept)
        EXPECT_EQ(TextOf(form1, box), text) << box;
    for (const char* option : {"optFore", "Flare2", "optLane1", "optStr"})
        EXPECT_TRUE(form1.Chosen(option)) << option;
    EXPECT_TRUE(form1.isVisible());
    EXPECT_TRUE(form1.isEnabled());

    // Put right, the same form calculates.
    Type(form1, "Text3", "10");
    Click(form1, "Calculate");
    EXPECT_EQ(TextOf(app::TheForm2(), "txtXmin1"), "170");
}

TEST_F(HandlersTest, AFailureAfterAWriteLeavesWhatWasWritten) {
    // Curved with R = L3 = 12: Xa is written, then the opposing base radius
    // R - L3 is 0. The earlier Xo and total stay.
    app::Form3& form3 = app::TheForm3();
    Type(form3, "txtKRV2", "222");
    Type(form3, "txtLOBN", "595");
    Enter(With(FinalInputsOnly(examples::FinalCurved()), [](RoadSection& r) {
        r.barrierOffset = "6";
        r.radius = "12";
        r.flare = FlareOption::NoneChosen;
    }));
    Click(app::TheForm1(), "Forward");
    Type(app::TheForm2(), "txtLa", "20");
    messages.clear();
    Click(app::TheForm2(), "Command1");
    EXPECT_EQ(messages, QStringList({Failure(design::Cause::RadiusEqualsLaneWidth)}));
    EXPECT_FALSE(TextOf(form3, "txtKRV1").isEmpty());
    EXPECT_EQ(TextOf(form3, "txtKRV2"), "222");
    EXPECT_EQ(TextOf(form3, "txtLOBN"), "595");
    EXPECT_EQ(TextOf(app::TheForm2(), "txtLa"), "20");
}

TEST_F(HandlersTest, CurvedRevealsTheRadiusThenExplainsEveryTimeAndStraightHidesIt) {
    app::Form1& form1 = app::TheForm1();
    bool radiusShownBehindMessage = false;
    app::SetMessageHandler([&](const QString& text) {
        messages << text;
        radiusShownBehindMessage = IsShown(form1, "labRad") && IsShown(form1, "txtRad");
    });
    EXPECT_FALSE(IsShown(form1, "labRad"));
    EXPECT_FALSE(IsShown(form1, "txtRad"));

    Click(form1, "optCur");
    EXPECT_EQ(messages, QStringList({kCurve}));
    EXPECT_TRUE(radiusShownBehindMessage);
    Type(form1, "txtRad", "1200");

    Click(form1, "optStr");
    EXPECT_FALSE(IsShown(form1, "labRad"));
    EXPECT_FALSE(IsShown(form1, "txtRad"));
    EXPECT_EQ(messages.size(), 1);

    // Back to "Curved" with the arrow keys inside the frame: the same again,
    // and the radius typed before is still there.
    auto* straight = form1.Control<QRadioButton>("optStr");
    Activate(form1);
    straight->setFocus();
    QTest::keyClick(straight, Qt::Key_Down);
    EXPECT_TRUE(form1.Chosen("optCur"));
    EXPECT_EQ(messages, QStringList({kCurve, kCurve}));
    EXPECT_TRUE(IsShown(form1, "txtRad"));
    EXPECT_EQ(TextOf(form1, "txtRad"), "1200");
    QTest::keyClick(form1.Control("optCur"), Qt::Key_Up);
    EXPECT_TRUE(form1.Chosen("optStr"));
    EXPECT_FALSE(IsShown(form1, "txtRad"));
}

TEST_F(HandlersTest, OptionsOfOneFrameExcludeEachOtherOnly) {
    app::Form1& form1 = app::TheForm1();
    Enter(OptionsOnly(examples::Straight()));
    RoadSection other;
    other.slope = SlopeKind::Backslope;
    other.flare = FlareOption::NoFlare;
    Enter(other);
    EXPECT_FALSE(form1.Chosen("optFore"));
    EXPECT_TRUE(form1.Chosen("optBack"));
    EXPECT_TRUE(form1.Chosen("optLane1"));
    EXPECT_TRUE(form1.Chosen("optStr"));
    EXPECT_FALSE(form1.Chosen("Flare2"));
    EXPECT_TRUE(form1.Chosen("Flare4"));
}

TEST_F(HandlersTest, ForwardBeforeAnyCalculationShowsForm2AsCreated) {
    Click(app::TheForm1(), "Forward");
    ExpectParameters({"", true, "", "", "", "", "", "", ""});
    EXPECT_EQ(TextOf(app::TheForm2(), "txt1"), "1");
    Click(app::TheForm2(), "cmdForw");
    for (const char* box : {"txtKRV1", "txtKRV2", "txtLOBN"})
        EXPECT_EQ(TextOf(app::TheForm3(), box), "") << box;
}

TEST_F(HandlersTest, ExplanationsShowsItsMessageAndChangesNothing) {
    app::Form2& form2 = app::TheForm2();
    Type(form2, "txtLa", "30");
    Click(form2, "cmdExp");
    EXPECT_EQ(messages, QStringList({kParametersExplanation}));
    EXPECT_EQ(TextOf(form2, "txtLa"), "30");
}

// The figure "Sketch Figure" leaves visible, from Form1's options of the moment.
TEST_F(HandlersTest, SketchFigureFollowsTheSelectionTable) {
    using Shown = std::array<bool, 3>; // Picture3, Picture4, Picture5
    const struct {
        const char* name;
        Configuration configuration;
        Shape shape;
        Shown before;
        Shown after;
    } cases[] = {
        {"curved, no configuration",
         Configuration::NoneChosen,
         Shape::Curved,
         {true, false, false},
         {false, false, true}},
        {"curved, 2 lane",
         Configuration::TwoLaneTwoWay,
         Shape::Curved,
         {false, false, false},
         {false, false, true}},
        {"curved, multilane",
         Configuration::MultilaneDivided,
         Shape::Curved,
         {false, true, false},
         {false, false, true}},
        {"straight, 2 lane",
         Configuration::TwoLaneTwoWay,
         Shape::Straight,
         {false, false, true},
         {true, false, false}},
        {"straight, multilane",
         Configuration::MultilaneDivided,
         Shape::Straight,
         {false, false, true},
         {false, true, false}},
        {"straight, no configuration: unchanged",
         Configuration::NoneChosen,
         Shape::Straight,
         {false, true, false},
         {false, true, false}},
        {"no shape: unchanged",
         Configuration::TwoLaneTwoWay,
         Shape::NoneChosen,
         {false, false, true},
         {false, false, true}},
        {"nothing chosen: unchanged",
         Configuration::NoneChosen,
         Shape::NoneChosen,
         {false, false, false},
         {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app::UnloadAllForms();
        app::ShowForm(FormId::Form1);
        RoadSection options;
        options.configuration = c.configuration;
        options.shape = c.shape;
        Enter(options);
        app::Form3& form3 = app::TheForm3();
        const char* pictures[] = {"Picture3", "Picture4", "Picture5"};
        for (int i = 0; i < 3; ++i)
            form3.Control(pictures[i])->setVisible(c.before[i]); // an earlier press
        app::ShowForm(FormId::Form3);
        Click(form3, "cmdSketch");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(IsShown(form3, pictures[i]), c.after[i]) << pictures[i];
    }
}

TEST_F(HandlersTest, SketchFigureChangesWithTheOptionsAndNotWithAClosedForm1) {
    app::Form3& form3 = app::TheForm3();
    for (const char* picture : {"Picture3", "Picture4", "Picture5"})
        EXPECT_FALSE(IsShown(form3, picture)) << "hidden at load: " << picture;
    Click(form3, "cmdSketch"); // before any choice: nothing to show
    EXPECT_FALSE(IsShown(form3, "Picture5"));

    RoadSection options;
    options.shape = Shape::Curved;
    Enter(options);
    Click(form3, "cmdSketch");
    EXPECT_TRUE(IsShown(form3, "Picture5"));
    options.shape = Shape::Straight;
    options.configuration = Configuration::MultilaneDivided;
    Enter(options);
    EXPECT_TRUE(IsShown(form3, "Picture5")); // only the button changes it
    Click(form3, "cmdSketch");
    EXPECT_FALSE(IsShown(form3, "Picture5"));
    EXPECT_TRUE(IsShown(form3, "Picture4"));

    // Form1 closed: the reference creates it again with no option chosen.
    app::TheForm1().close();
    Click(form3, "cmdSketch");
    EXPECT_TRUE(IsShown(form3, "Picture4"));
    EXPECT_FALSE(app::TheForm1().isVisible());
}

TEST_F(HandlersTest, BackAndExitWorkOnAnEmptyForm3) {
    Click(app::TheForm2(), "cmdForw");
    Click(app::TheForm3(), "cmdBack2");
    EXPECT_TRUE(app::TheForm2().isVisible());
    EXPECT_TRUE(app::TheForm3().isVisible());
    Click(app::TheForm3(), "Exit");
    EXPECT_EQ(endProgramCalls, 1);
}

} // namespace
