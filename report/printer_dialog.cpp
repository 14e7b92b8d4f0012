#include "report/printer_dialog.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

namespace report {

DialogAnswer QtPrinterDialog::Ask(QPrinter& printer) {
    // With no printer installed the page can only go to a PDF file. Qt's dialog
    // then proposes a bare folder on some desktops, which cannot be written: offer
    // a file in the designer's home folder instead. A file chosen before stays.
    if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
        printer.setOutputFileName(QDir::home().filePath(QStringLiteral("KRV_Project.pdf")));
    QPrintDialog dialog(&printer, parent_);
    dialog.setWindowTitle(QStringLiteral("Print"));
    // One page: page ranges and "current page" mean nothing here.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted)
        return {DialogAnswer::Outcome::Cancelled, printer.pageLayout().orientation()};
    return {DialogAnswer::Outcome::Accepted, printer.pageLayout().orientation()};
}

} // namespace report
