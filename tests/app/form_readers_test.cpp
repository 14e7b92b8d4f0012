// Each form read into the terms of the design: every box into its quantity,
// every option group into its one value, and a form that is not loaded left so.
#include "gui_fixture.h"

#include "app/form_readers.h"
#include "tests/design/worked_examples.h"

#include <QLineEdit>
#include <QTest>

#include <array>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// The quantities as tuples, so that a mismatch prints every field.
auto Fields(const design::RoadSection& r) {
    return std::tie(r.trafficVolume, r.designSpeed, r.slopeHorizontal, r.slopeVertical,
                    r.transition, r.barrierOffset, r.laneWidth, r.radius, r.slope, r.configuration,
                    r.shape, r.flare);
}
auto Fields(const design::DesignParameters& p) {
    return std::tie(p.flareRate, p.runoutLength, p.lateralExtentMin, p.lateralExtentMax,
                    p.lateralExtent, p.workArea);
}
auto Fields(const design::FinalLengths& l) {
    return std::tie(l.adjacent, l.opposing, l.total);
}

using design::Configuration;
using design::FlareOption;
using design::FormId;
using design::Shape;
using design::SlopeKind;
using figures::Sketch;

class FormReadersTest : public GuiTest {};

// Distinct texts in every box show a box read into the wrong quantity.
void TypeEach(app::FormBase& form, const std::vector<const char*>& boxes) {
    int n = 0;
    for (const char* box : boxes)
        GuiTest::Type(form, box, QString::number(++n));
}

TEST_F(FormReadersTest, EveryBoxOfForm1IsItsQuantityAndEveryGroupOneValue) {
    TypeEach(app::TheForm1(),
             {"txtPro", "Text1", "Text2", "Text3", "Text6", "Text4", "Text5", "Text7", "txtRad"});
    const app::Form1Contents texts = app::ReadForm1();
    EXPECT_EQ(texts.projectNumber, "1");
    const design::RoadSection& r = texts.road;
    EXPECT_EQ(std::tie(r.trafficVolume, r.designSpeed, r.slopeHorizontal, r.slopeVertical,
                       r.transition, r.barrierOffset, r.laneWidth, r.radius),
              std::tie("2", "3", "4", "5", "6", "7", "8", "9"));

    const struct {
        const char* name;
        std::vector<const char*> options; // clicked on a new Form1, in this order
        SlopeKind slope;
        Configuration configuration;
        Shape shape;
        FlareOption flare;
    } cases[] = {
        {"nothing chosen",
         {},
         SlopeKind::NoneChosen,
         Configuration::NoneChosen,
         Shape::NoneChosen,
         FlareOption::NoneChosen},
        {"the first of each group",
         {"optFore", "optLane1", "optStr", "Flare2"},
         SlopeKind::Foreslope,
         Configuration::TwoLaneTwoWay,
         Shape::Straight,
         FlareOption::Anchored},
        {"the second of each group",
         {"optBack", "optLane2", "optCur", "Flare3"},
         SlopeKind::Backslope,
         Configuration::MultilaneDivided,
         Shape::Curved,
         FlareOption::Unanchored},
        {"no flare rate alone",
         {"Flare4"},
         SlopeKind::NoneChosen,
         Configuration::NoneChosen,
         Shape::NoneChosen,
         FlareOption::NoFlare},
        {"a choice changed within each group",
         {"optFore", "optBack", "optLane2", "optLane1", "optCur", "optStr", "Flare2", "Flare4"},
         SlopeKind::Backslope,
         Configuration::TwoLaneTwoWay,
         Shape::Straight,
         FlareOption::NoFlare},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app::UnloadAllForms();
        app::Form1& form1 = app::TheForm1(); // loaded, even with nothing to click
        for (const char* option : c.options)
            Click(form1, option);
        const design::RoadSection road = app::ReadForm1().road;
        EXPECT_EQ(std::tie(road.slope, road.configuration, road.shape, road.flare),
                  std::tie(c.slope, c.configuration, c.shape, c.flare));
    }
}

// What the GUI tests enter into Form1 is what the form then holds: every box
// and every group, a group with none chosen left unclicked.
TEST_F(FormReadersTest, AnEnteredRoadSectionReadsBackWhole) {
    using design::examples::With;
    const struct {
        const char* name;
        design::RoadSection road;
    } cases[] = {
        {"straight worked example", design::examples::Straight()},
        {"curved worked example", design::examples::Curved()},
        {"the other option of each group", With(design::examples::Curved(),
                                                [](design::RoadSection& r) {
                                                    r.slope = SlopeKind::Backslope;
                                                    r.configuration =
                                                        Configuration::MultilaneDivided;
                                                    r.flare = FlareOption::Unanchored;
                                                })},
        {"no flare rate, the rest none chosen",
         With(design::RoadSection{},
              [](design::RoadSection& r) { r.flare = FlareOption::NoFlare; })},
        {"nothing at all", design::RoadSection{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app::UnloadAllForms();
        app::LoadForm(FormId::Form1);
        Enter(c.road);
        EXPECT_EQ(Fields(app::ReadForm1().road), Fields(c.road));
    }
}

TEST_F(FormReadersTest, EveryBoxOfForm2IsItsQuantity) {
    TypeEach(app::TheForm2(), {"txtFlare", "txtLR", "txtLamin", "txtLamax", "txtLa", "txtLWA"});
    EXPECT_EQ(Fields(app::ReadForm2()), std::tie("1", "2", "3", "4", "5", "6"));
}

TEST_F(FormReadersTest, Form3GivesItsLengthsAndTheFirstVisibleFigure) {
    app::Form3& form3 = app::TheForm3();
    TypeEach(form3, {"txtKRV1", "txtKRV2", "txtLOBN"});
    EXPECT_EQ(Fields(app::ReadForm3().lengths), std::tie("1", "2", "3"));

    using Shown = std::array<bool, 3>; // Picture3, Picture4, Picture5
    const struct {
        const char* name;
        Shown shown;
        std::optional<Sketch> sketch;
    } cases[] = {
        {"none visible, as loaded", {false, false, false}, std::nullopt},
        {"straight two-lane", {true, false, false}, Sketch::StraightTwoLane},
        {"straight multilane", {false, true, false}, Sketch::StraightMultilane},
        {"curved", {false, false, true}, Sketch::Curved},
        {"two visible: the first of them", {false, true, true}, Sketch::StraightMultilane},
    };
    // Form3 itself stays hidden: a figure counts as the form would show it.
    ASSERT_FALSE(form3.isVisible());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const char* pictures[] = {"Picture3", "Picture4", "Picture5"};
        for (int i = 0; i < 3; ++i)
            form3.Control(QString::fromLatin1(pictures[i]))->setVisible(c.shown[i]);
        EXPECT_EQ(app::ReadForm3().sketch, c.sketch);
    }
}

// A form that is not loaded (never yet, or closed by the designer) reads as the
// form would when newly created, and stays unloaded.
TEST_F(FormReadersTest, AFormNotLoadedReadsAsANewOneAndIsNotLoadedByIt) {
    const app::Form1Contents form1 = app::ReadForm1();
    const design::DesignParameters form2 = app::ReadForm2();
    const app::Form3Contents form3 = app::ReadForm3();
    for (FormId id : {FormId::Form1, FormId::Form2, FormId::Form3})
        EXPECT_FALSE(app::IsLoaded(id)) << static_cast<int>(id);

    for (FormId id : {FormId::Form1, FormId::Form2, FormId::Form3})
        app::LoadForm(id);
    EXPECT_EQ(form1.projectNumber, app::ReadForm1().projectNumber);
    EXPECT_EQ(Fields(form1.road), Fields(app::ReadForm1().road));
    EXPECT_EQ(Fields(form2), Fields(app::ReadForm2()));
    EXPECT_EQ(Fields(form3.lengths), Fields(app::ReadForm3().lengths));
    EXPECT_EQ(form3.sketch, app::ReadForm3().sketch);

    // Closed after use: what it held is gone, and reading does not bring it back.
    Type(app::TheForm2(), "txtLa", "30");
    app::TheForm2().close();
    EXPECT_EQ(app::ReadForm2().lateralExtent, "");
    EXPECT_FALSE(app::IsLoaded(FormId::Form2));
}

} // namespace
