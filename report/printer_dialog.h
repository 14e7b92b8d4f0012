#pragma once

#include <QPageLayout>

class QPrinter;
class QWidget;

namespace report {

// What the designer did in the printer dialog.
struct DialogAnswer {
    enum class Outcome {
        Accepted,  // OK: print with the chosen printer and orientation
        Cancelled, // the designer changed their mind: nothing is printed
        Failed,    // the dialog could not be shown: print with the printer as it stands
    };
    Outcome outcome = Outcome::Accepted;
    QPageLayout::Orientation orientation = QPageLayout::Portrait; // as chosen, when accepted
};

// The printer dialog, so that the report can be printed without a person at the screen.
class PrinterDialog {
public:
    virtual ~PrinterDialog() = default;
    // Shows the dialog for `printer`; the printer, paper and file chosen stay in `printer`.
    virtual DialogAnswer Ask(QPrinter& printer) = 0;
};

// Qt's printer dialog. Where no printer is installed it still offers printing to a PDF file.
class QtPrinterDialog : public PrinterDialog {
public:
    explicit QtPrinterDialog(QWidget* parent = nullptr) : parent_(parent) {}
    DialogAnswer Ask(QPrinter& printer) override;

private:
    QWidget* parent_;
};

} // namespace report
