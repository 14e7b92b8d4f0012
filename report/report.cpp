#include "report/report.h"

#include <QFile>
#include <QFontDatabase>
#include <QPrinter>

#include "report/page.h"

#include <memory>

namespace report {

QString FailureMessage(const PrintFailure& failure) {
    switch (failure.cause) {
    case PrintFailure::Cause::NoPrinter:
        return QStringLiteral(
            "The report was not printed: no printer is available. Press \"Print\" again "
            "and choose \"Print to File (PDF)\" to save the report as a PDF file.");
    case PrintFailure::Cause::PrinterNotReady:
        return QStringLiteral(
                   "The report was not printed: the printer \"%1\" could not start the job. "
                   "Check the printer and press \"Print\" again.")
            .arg(failure.target);
    case PrintFailure::Cause::FileNotWritable:
        return QStringLiteral("The report was not printed: the file \"%1\" could not be written. "
                              "Press \"Print\" again and choose a folder that you may write to.")
            .arg(failure.target);
    case PrintFailure::Cause::PageNotFinished:
        return QStringLiteral(
                   "The report was not printed: the page could not be completed on \"%1\". "
                   "Check the printer, or the free space for the file, and press \"Print\" again.")
            .arg(failure.target);
    }
    return {};
}

QString ReportFontFamily() {
    // DejaVu Sans shares Verdana's wide letters and large x-height, so the lines keep about their
    // length.
    for (const QString& family : {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")})
        if (QFontDatabase::hasFamily(family))
            return family;
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

namespace {

PrintFailure StartFailure(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return {PrintFailure::Cause::FileNotWritable, printer.outputFileName()};
    if (printer.printerName().isEmpty())
        return {PrintFailure::Cause::NoPrinter, {}};
    return {PrintFailure::Cause::PrinterNotReady, printer.printerName()};
}

QString Target(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                         : printer.printerName();
}

// Qt's PDF writer does not report a failed write: a file cut short (a full disk)
// lacks the end-of-file marker that closes every PDF.
bool PdfComplete(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kTail = 64;
    if (file.size() > kTail)
        file.seek(file.size() - kTail);
    return file.read(kTail).contains("%%EOF");
}

// Qt's PDF writer stays broken after a failed write (its output stream keeps the
// error), so each PDF is written by a printer of its own with the settings of the
// program's printer: a full disk spoils that one print, not every later one.
std::unique_ptr<QPrinter> PdfJob(const QPrinter& printer) {
    auto job = std::make_unique<QPrinter>(QPrinter::HighResolution);
    job->setOutputFormat(QPrinter::PdfFormat);
    job->setOutputFileName(printer.outputFileName());
    job->setResolution(printer.resolution());
    job->setPageLayout(printer.pageLayout());
    job->setFullPage(printer.fullPage());
    job->setColorMode(printer.colorMode());
    job->setPdfVersion(printer.pdfVersion());
    job->setDocName(printer.docName());
    job->setCreator(printer.creator());
    return job;
}

// The option lines: a group with no choice prints no line; the first choice wins.
std::optional<QString> SlopeLine(const ReportData& d) {
    if (d.optFore)
        return QStringLiteral("Slope = ForeSlope");
    if (d.optBack)
        return QStringLiteral("Slope = BackSlope");
    return std::nullopt;
}

std::optional<QString> ConfigurationLine(const ReportData& d) {
    if (d.optLane1)
        return QStringLiteral("Highway Config. = 2 Lane 2 Way");
    if (d.optLane2)
        return QStringLiteral("Highway Config. = MultiLane Divided");
    return std::nullopt;
}

std::optional<QString> FlareLine(const ReportData& d) {
    if (d.Flare2)
        return QStringLiteral("Flare Rate Type = Anchored");
    if (d.Flare3)
        return QStringLiteral("Flare Rate Type = Unanchored");
    if (d.Flare4)
        return QStringLiteral("Flare Rate Type = No Flare");
    return std::nullopt;
}

constexpr int kPointSize = 12;

} // namespace

void LayOutPage(QPainter& painter, const ReportData& d) {
    Page page(painter);
    QFont font(ReportFontFamily());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(kPointSize);
    font.setBold(true);
    page.SetFont(font);

    // Each line sets its own place, so the page never drifts with the font's line height.
    const auto line = [&page](double x, double y, std::initializer_list<QString> items) {
        page.SetCurrentX(x);
        page.SetCurrentY(y);
        page.Font().setPointSize(kPointSize);
        page.Print(items);
    };
    const auto heading = [&page](double y, const QString& text) {
        page.SetCurrentX((page.ScaleWidth() - page.TextWidth(text)) / 2);
        page.SetCurrentY(y);
        page.Print({text});
    };

    page.SetCurrentX(20);
    page.SetCurrentY(5);
    page.Print({QStringLiteral("Project Number :  "), d.txtPro});
    page.Print({});
    heading(15, QStringLiteral("INPUT PARAMETERS"));

    // The inputs print regular; the project line, the headings and the results bold.
    page.SetCurrentX(20);
    page.SetCurrentY(30);
    page.Font().setPointSize(kPointSize);
    font.setBold(false);
    page.Print({QStringLiteral("Traffic Volume = "), d.Text1, QStringLiteral(" adt")});
    line(20, 37, {QStringLiteral("Design Speed = "), d.Text2, QStringLiteral(" Mph")});
    line(20, 44,
         {QStringLiteral("Roadside Slope = "), d.Text3, QStringLiteral("/"), d.Text6,
          QStringLiteral(" (H/V)")});
    line(20, 51, {QStringLiteral("Transition Length (L1) = "), d.Text4, QStringLiteral(" ft")});
    line(20, 58, {QStringLiteral("Barrier Offset (L2) = "), d.Text5, QStringLiteral(" ft")});
    line(20, 65, {QStringLiteral("Lane Width (L3) = "), d.Text7, QStringLiteral(" ft")});
    if (const auto text = SlopeLine(d))
        line(20, 72, {*text});
    if (const auto text = ConfigurationLine(d))
        line(20, 79, {*text});
    if (d.optStr)
        line(20, 86, {QStringLiteral("Highway Type = Straight")});
    else if (d.optCur)
        line(20, 86,
             {QStringLiteral("Highway Type = Curved"), QStringLiteral("  (Radius = "), d.txtRad,
              QStringLiteral(" ft)")});
    if (const auto text = FlareLine(d))
        line(20, 93, {*text});
    page.Print({});
    page.Print({});

    font.setBold(true);
    heading(100, QStringLiteral("OUTPUT PARAMETERS"));
    page.Print({});
    line(20, 107, {QStringLiteral("Flare Rate = "), d.txtFlare, QStringLiteral("/ 1")});
    line(20, 114, {QStringLiteral("Runout Length (LR)= "), d.txtLR, QStringLiteral(" ft")});
    line(20, 121,
         {QStringLiteral("The Min. Lateral Extent of Area of Concern (LAmin) = "), d.txtLamin,
          QStringLiteral(" ft")});
    line(20, 128,
         {QStringLiteral("The Max. Lateral Extent of Area of Concern (LAmax) = "), d.txtLamax,
          QStringLiteral(" ft")});
    line(20, 135,
         {QStringLiteral("The Lateral Extent of Area of Concern Chosen (LA) = "), d.txtLa,
          QStringLiteral(" ft")});
    line(20, 142, {QStringLiteral("The Length of Work Area = "), d.txtLWA, QStringLiteral(" ft")});
    line(20, 149,
         {QStringLiteral("Length of Need for Adjacent Traffic (Xa) = "), d.txtKRV1,
          QStringLiteral(" ft")});
    line(20, 156,
         {QStringLiteral("Length of Need for Opposing Traffic (Xo)= "), d.txtKRV2,
          QStringLiteral(" ft")});
    line(20, 163,
         {QStringLiteral("Total Length of Barrier Needed (KRV) = "), d.txtLOBN,
          QStringLiteral(" ft")});

    if (d.sketch) {
        // The curved-highway sketch is the narrower one and sits further in.
        const bool curved = *d.sketch == figures::Sketch::Curved;
        page.PaintPicture(*d.sketch, curved ? 55 : 10, curved ? 170 : 180);
    }
}

std::optional<PrintFailure> PrintReport(QPrinter& printer, PrinterDialog& dialog,
                                        const ReportData& data) {
    const DialogAnswer answer = dialog.Ask(printer);
    if (answer.outcome == DialogAnswer::Outcome::Cancelled)
        return std::nullopt; // no job was opened, so no page and no file come out
    // Landscape is applied before the job opens; portrait is never forced, so
    // the printer keeps the orientation it has. A dialog that failed tells nothing.
    if (answer.outcome == DialogAnswer::Outcome::Accepted &&
        answer.orientation == QPageLayout::Landscape)
        printer.setPageOrientation(QPageLayout::Landscape);

    // A PDF printer without a file name would be left stuck in an open job by a
    // failed begin, refusing every later choice in the dialog: catch it first.
    if (!printer.isValid() ||
        (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty()))
        return PrintFailure{PrintFailure::Cause::NoPrinter, {}};
    const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
    const std::unique_ptr<QPrinter> pdfJob = pdf ? PdfJob(printer) : nullptr;
    QPrinter& job = pdf ? *pdfJob : printer;
    QPainter painter;
    if (!painter.begin(&job))
        return StartFailure(printer);
    LayOutPage(painter, data);
    if (!painter.end() || (pdf && !PdfComplete(printer.outputFileName())))
        return PrintFailure{PrintFailure::Cause::PageNotFinished, Target(printer)};
    return std::nullopt;
}

} // namespace report
