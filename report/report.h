#pragma once

#include <QPainter>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "design/inputs.h"
#include "report/printer_dialog.h"
#include "resources/figures.h"

class QPrinter;

namespace report {

// What the report prints, taken from the three forms when "Print" is pressed.
// Texts are printed exactly as the boxes hold them (UTF-8); the options are
// printed as fixed phrases, and an option group with none chosen prints no line.
struct ReportData {
    std::string projectNumber;
    design::RoadSection road;            // the input form
    design::DesignParameters parameters; // the parameters form
    design::FinalLengths lengths;        // the output form
    // The figure the output form shows; none when "Sketch Figure" was never pressed.
    std::optional<figures::Sketch> sketch;
};

// One line of the page: label, value and suffix printed back to back, with
// nothing between them, in the line's weight.
struct ReportLine {
    enum class Weight { Regular, Bold };
    std::optional<double> x; // mm from the left of the printable area; none: centred on it
    double y;                // mm, the top of the line
    QString label, value, suffix;
    Weight weight;
};

// The page's lines, top to bottom: the project number, the inputs, the outputs.
std::vector<ReportLine> ReportLines(const ReportData& data);

// Why a print was abandoned; `target` names the printer or the PDF file.
struct PrintFailure {
    enum class Cause {
        NoPrinter,       // no printer installed and no PDF file chosen
        PrinterNotReady, // the printer refused to start the job
        FileNotWritable, // the PDF file could not be created (missing folder, no permission)
        PageNotFinished, // the job started but the page could not be completed (a full disk)
    };
    Cause cause;
    QString target;
};

// The designer's words for a failed print, for the "KRV_Project" message box.
QString FailureMessage(const PrintFailure& failure);

// "Verdana" where installed, otherwise the closest installed sans-serif.
QString ReportFontFamily();

// Asks for the printer, then prints the one-page report on it and ends the
// document. A cancel of the dialog prints nothing, makes no page and is no
// failure. Returns the failure when the printer cannot take the page.
std::optional<PrintFailure> PrintReport(QPrinter& printer, PrinterDialog& dialog,
                                        const ReportData& data);

// Lays out the report page with `painter`, which is active on the printer or
// any other paint device and keeps that device's own coordinates: the lines,
// then the figure.
void LayOutPage(QPainter& painter, const ReportData& data);

} // namespace report
