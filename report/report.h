#pragma once

#include <QPainter>
#include <QString>

#include <optional>

#include "report/printer_dialog.h"
#include "resources/figures.h"

class QPrinter;

namespace report {

// What the report reads from the three forms, taken when "Print" is pressed.
// Texts are printed exactly as the boxes hold them; the options are printed as
// fixed phrases.
struct ReportData {
    // Form1
    QString txtPro, Text1, Text2, Text3, Text6, Text4, Text5, Text7, txtRad;
    bool optFore = false, optBack = false;               // slope kind
    bool optLane1 = false, optLane2 = false;             // highway configuration
    bool optStr = false, optCur = false;                 // highway shape
    bool Flare2 = false, Flare3 = false, Flare4 = false; // anchored, unanchored, no flare rate
    // Form2
    QString txtFlare, txtLR, txtLamin, txtLamax, txtLa, txtLWA;
    // Form3
    QString txtKRV1, txtKRV2, txtLOBN;
    // The first visible of Picture3, Picture4, Picture5; none when "Sketch Figure" was never
    // pressed.
    std::optional<figures::Sketch> sketch;
};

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
// any other paint device and keeps that device's own coordinates.
void LayOutPage(QPainter& painter, const ReportData& data);

} // namespace report
