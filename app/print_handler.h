#pragma once

#include "report/printer_dialog.h"
#include "report/report.h"

class QPrinter;

namespace app {

// The Click of "Print" on Form3: asks for the printer, prints the one-page
// report and, when the printer cannot take it, tells the designer why.
void PrintReportClicked();

// What the report prints, read from the three forms as they stand: every text
// box as typed, every option as chosen, and the first visible sketch of Form3.
// A form the user has closed is read as it is created afresh.
report::ReportData GatherReportData();

// The program's one printer. The printer, file and orientation chosen for one
// print stay for the next, as a desktop program's print settings do.
QPrinter& ReportPrinter();

// Seam for the tests: a replacement answers in place of Qt's printer dialog.
// nullptr puts Qt's dialog back. Returns the one it replaces.
report::PrinterDialog* SetPrinterDialog(report::PrinterDialog* dialog);

} // namespace app
