#pragma once

#include "report/printer_dialog.h"

#include <QPrinter>
#include <QString>

#include <utility>

namespace report_test {

// Answers the printer dialog as a designer would: "Print to File (PDF)" with
// `file` and OK, or a cancel, or a dialog that could not be shown. Like Qt's
// dialog it reports the orientation chosen and leaves applying it to the report.
class AnsweringDialog : public report::PrinterDialog {
public:
    explicit AnsweringDialog(QString file = {}, report::DialogAnswer answer = {})
        : file(std::move(file)), answer(answer) {}
    report::DialogAnswer Ask(QPrinter& printer) override {
        ++asked;
        if (answer.outcome == report::DialogAnswer::Outcome::Accepted) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
        }
        return answer;
    }

    QString file;
    report::DialogAnswer answer; // OK in portrait unless set otherwise
    int asked = 0;
};

} // namespace report_test
