#include "app/print_handler.h"

#include "app/controls.h"
#include "app/forms.h"
#include "app/runtime.h"

#include <QPrinter>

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

} // namespace

report::ReportData GatherReportData() {
    report::ReportData d;
    const Form1& form1 = TheForm1();
    d.txtPro = form1.Text(QStringLiteral("txtPro"));
    d.Text1 = form1.Text(QStringLiteral("Text1"));
    d.Text2 = form1.Text(QStringLiteral("Text2"));
    d.Text3 = form1.Text(QStringLiteral("Text3"));
    d.Text6 = form1.Text(QStringLiteral("Text6"));
    d.Text4 = form1.Text(QStringLiteral("Text4"));
    d.Text5 = form1.Text(QStringLiteral("Text5"));
    d.Text7 = form1.Text(QStringLiteral("Text7"));
    d.txtRad = form1.Text(QStringLiteral("txtRad"));
    d.optFore = form1.Chosen(QStringLiteral("optFore"));
    d.optBack = form1.Chosen(QStringLiteral("optBack"));
    d.optLane1 = form1.Chosen(QStringLiteral("optLane1"));
    d.optLane2 = form1.Chosen(QStringLiteral("optLane2"));
    d.optStr = form1.Chosen(QStringLiteral("optStr"));
    d.optCur = form1.Chosen(QStringLiteral("optCur"));
    d.Flare2 = form1.Chosen(QStringLiteral("Flare2"));
    d.Flare3 = form1.Chosen(QStringLiteral("Flare3"));
    d.Flare4 = form1.Chosen(QStringLiteral("Flare4"));

    const Form2& form2 = TheForm2();
    d.txtFlare = form2.Text(QStringLiteral("txtFlare"));
    d.txtLR = form2.Text(QStringLiteral("txtLR"));
    d.txtLamin = form2.Text(QStringLiteral("txtLamin"));
    d.txtLamax = form2.Text(QStringLiteral("txtLamax"));
    d.txtLa = form2.Text(QStringLiteral("txtLa"));
    d.txtLWA = form2.Text(QStringLiteral("txtLWA"));

    const Form3& form3 = TheForm3();
    d.txtKRV1 = form3.Text(QStringLiteral("txtKRV1"));
    d.txtKRV2 = form3.Text(QStringLiteral("txtKRV2"));
    d.txtLOBN = form3.Text(QStringLiteral("txtLOBN"));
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
