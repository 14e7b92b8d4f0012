/*
 * Copies what the user typed and chose in the three windows into plain design structures, so that
 * calculation and printing need no widgets. Text is handed on as strings, without parsing or range
 * checks. Each reader first asks whether its form is loaded, then looks the controls up by name; a
 * control missing from a loaded form ends the program instead of reading as empty.
 */
#include "app/form_readers.h"

#include "app/controls.h"
#include "app/forms.h"

#include <QLineEdit>
#include <QRadioButton>

#include <initializer_list>
#include <utility>

namespace app {

namespace {

// A control the reader names and the form lacks stops the program, naming it.
template <class W> const W& Required(const FormBase& form, const char* name) {
    return form.Required<W>(QString::fromLatin1(name));
}

std::string TextOf(const FormBase& form, const char* box) {
    // The text comes back as UTF-8, with any surrounding blanks kept.
    return Required<QLineEdit>(form, box).text().toStdString();
}

// The value of the first chosen option of a group; the options of one frame
// exclude each other, so the order only settles what cannot happen.
template <class Option>
Option ChosenOf(const FormBase& form, std::initializer_list<std::pair<const char*, Option>> group,
                Option none) {
    // The search stops at the first checked button, so later names are not looked up. With Flare3
    // checked, Flare2 is tested, Flare3 gives Unanchored, and a misspelt third name would go
    // unnoticed until neither of the first two is checked.
    for (const auto& [name, value] : group)
        if (Required<QRadioButton>(form, name).isChecked())
            return value;
    return none;
}

} // namespace

Form1Contents ReadForm1() {
    // This test has to precede TheForm1(), which would create a missing form as a side effect of
    // reading it.
    if (!IsLoaded(design::FormId::Form1))
        return {};
    using design::Configuration;
    using design::FlareOption;
    using design::Shape;
    using design::SlopeKind;
    const FormBase& form = TheForm1();
    Form1Contents in;
    in.projectNumber = TextOf(form, "txtPro");
    // A reference into the result: what is written through it below is returned with `in`.
    design::RoadSection& road = in.road;
    road.trafficVolume = TextOf(form, "Text1");
    road.designSpeed = TextOf(form, "Text2");
    road.slopeHorizontal = TextOf(form, "Text3");
    road.slopeVertical = TextOf(form, "Text6");
    road.transition = TextOf(form, "Text4");
    road.barrierOffset = TextOf(form, "Text5");
    road.laneWidth = TextOf(form, "Text7");
    road.radius = TextOf(form, "txtRad");
    road.slope =
        ChosenOf(form, {{"optFore", SlopeKind::Foreslope}, {"optBack", SlopeKind::Backslope}},
                 SlopeKind::NoneChosen);
    // The numbers in the names do not follow the list: optLane2 is the multilane road and optLane1
    // the two-lane one.
    road.configuration = ChosenOf(
        form,
        {{"optLane2", Configuration::MultilaneDivided}, {"optLane1", Configuration::TwoLaneTwoWay}},
        Configuration::NoneChosen);
    road.shape =
        ChosenOf(form, {{"optStr", Shape::Straight}, {"optCur", Shape::Curved}}, Shape::NoneChosen);
    road.flare = ChosenOf(form,
                          {{"Flare2", FlareOption::Anchored},
                           {"Flare3", FlareOption::Unanchored},
                           {"Flare4", FlareOption::NoFlare}},
                          FlareOption::NoneChosen);
    return in;
}

design::DesignParameters ReadForm2() {
    if (!IsLoaded(design::FormId::Form2))
        return {};
    const FormBase& form = TheForm2();
    design::DesignParameters in;
    in.flareRate = TextOf(form, "txtFlare");
    in.runoutLength = TextOf(form, "txtLR");
    in.lateralExtentMin = TextOf(form, "txtLamin");
    in.lateralExtentMax = TextOf(form, "txtLamax");
    in.lateralExtent = TextOf(form, "txtLa");
    in.workArea = TextOf(form, "txtLWA");
    return in;
}

Form3Contents ReadForm3() {
    if (!IsLoaded(design::FormId::Form3))
        return {};
    const FormBase& form = TheForm3();
    Form3Contents out;
    out.lengths.adjacent = TextOf(form, "txtKRV1");
    out.lengths.opposing = TextOf(form, "txtKRV2");
    out.lengths.total = TextOf(form, "txtLOBN");
    // Visible as the form has it, whether or not Form3 itself is on the screen.
    for (const char* picture : {"Picture3", "Picture4", "Picture5"}) {
        const auto& box = Required<PictureBox>(form, picture);
        // Plain isVisible() would be false for every box while Form3 is hidden. With only Picture4
        // switched on, Picture3 is passed over, Picture4's sketch is taken and Picture5 is not
        // examined.
        if (box.isVisibleTo(&form)) {
            out.sketch = box.Sketch();
            break;
        }
    }
    return out;
}

} // namespace app
