#include "app/print_handler.h"

#include "app/form_readers.h"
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

} // namespace

report::ReportData GatherReportData() {
    report::ReportData d;
    Form1Contents form1 = ReadForm1();
    d.projectNumber = std::move(form1.projectNumber);
    d.road = std::move(form1.road);
    d.parameters = ReadForm2();
    Form3Contents form3 = ReadForm3();
    d.lengths = std::move(form3.lengths);
    d.sketch = form3.sketch;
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
