#include "report/printer_dialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace report {

DialogAnswer QtPrinterDialog::Ask(QPrinter& printer) {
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
