#include "app/print_handler.h"

#include "app/controls.h"
#include "app/forms.h"
#include "app/runtime.h"

#include <QPrinter>

#include <initializer_list>
#include <string>
#include <utility>

namespace app {

namespace {

report::PrinterDialog*& DialogOverride() {
    static report::PrinterDialog* dialog = nullptr;
    return dialog;
}

// Visible as the form has it, whether or not Form3 itself is on the screen.
std::optional<figures::Sketch> VisibleSketch(const Form3& form3) {
    for (const char* name : {"Picture3", "Picture4", "Picture5"}) {
        const auto* box = form3.Control<PictureBox>(QString::fromLatin1(name));
        if (box && box->isVisibleTo(&form3))
            return box->Sketch();
    }
    return std::nullopt;
}

std::string TextOf(const FormBase& form, const char* box) {
    return form.Text(QString::fromLatin1(box)).toStdString();
}

// The first chosen option of a group, in the order of the form's layout; the
// group's none-chosen value when no option is chosen.
template <typename Option>
Option ChosenOf(const FormBase& form, std::initializer_list<std::pair<const char*, Option>> group,
                Option none) {
    for (const auto& [button, option] : group)
        if (form.Chosen(QString::fromLatin1(button)))
            return option;
    return none;
}

} // namespace

report::ReportData GatherReportData() {
    using design::Configuration;
    using design::FlareOption;
    using design::Shape;
    using design::SlopeKind;
    report::ReportData d;
    const Form1& form1 = TheForm1();
    d.projectNumber = TextOf(form1, "txtPro");
    design::RoadSection& road = d.road;
    road.trafficVolume = TextOf(form1, "Text1");
    road.designSpeed = TextOf(form1, "Text2");
    road.slopeHorizontal = TextOf(form1, "Text3");
    road.slopeVertical = TextOf(form1, "Text6");
    road.transition = TextOf(form1, "Text4");
    road.barrierOffset = TextOf(form1, "Text5");
    road.laneWidth = TextOf(form1, "Text7");
    road.radius = TextOf(form1, "txtRad");
    road.slope =
        ChosenOf(form1, {{"optFore", SlopeKind::Foreslope}, {"optBack", SlopeKind::Backslope}},
                 SlopeKind::NoneChosen);
    road.configuration = ChosenOf(
        form1,
        {{"optLane1", Configuration::TwoLaneTwoWay}, {"optLane2", Configuration::MultilaneDivided}},
        Configuration::NoneChosen);
    road.shape = ChosenOf(form1, {{"optStr", Shape::Straight}, {"optCur", Shape::Curved}},
                          Shape::NoneChosen);
    road.flare = ChosenOf(form1,
                          {{"Flare2", FlareOption::Anchored},
                           {"Flare3", FlareOption::Unanchored},
                           {"Flare4", FlareOption::NoFlare}},
                          FlareOption::NoneChosen);

    const Form2& form2 = TheForm2();
    design::DesignParameters& parameters = d.parameters;
    parameters.flareRate = TextOf(form2, "txtFlare");
    parameters.runoutLength = TextOf(form2, "txtLR");
    parameters.lateralExtentMin = TextOf(form2, "txtLamin");
    parameters.lateralExtentMax = TextOf(form2, "txtLamax");
    parameters.lateralExtent = TextOf(form2, "txtLa");
    parameters.workArea = TextOf(form2, "txtLWA");

    const Form3& form3 = TheForm3();
    d.lengths.adjacent = TextOf(form3, "txtKRV1");
    d.lengths.opposing = TextOf(form3, "txtKRV2");
    d.lengths.total = TextOf(form3, "txtLOBN");
    d.sketch = VisibleSketch(form3);
    return d;
}

QPrinter& ReportPrinter() {
    // Made once and never destroyed: it must outlive every form, and Qt's
    // printing back ends are not to be torn down after the application object.
    static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
    return *printer;
}

report::PrinterDialog* SetPrinterDialog(report::PrinterDialog* dialog) {
    return std::exchange(DialogOverride(), dialog);
}

void PrintReportClicked() {
    const report::ReportData data = GatherReportData();
    report::QtPrinterDialog qtDialog(&TheForm3());
    report::PrinterDialog& dialog = DialogOverride() ? *DialogOverride() : qtDialog;
    if (const auto failure = report::PrintReport(ReportPrinter(), dialog, data))
        MsgBox(report::FailureMessage(*failure));
}

} // namespace app
