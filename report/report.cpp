#include "report/report.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include "report/page.h"
#include "resources/plain_font.h"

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

// Why a printer (not a PDF file) refused to start the job.
PrintFailure StartFailure(const QPrinter& printer) {
    if (printer.printerName().isEmpty())
        return {PrintFailure::Cause::NoPrinter, {}};
    return {PrintFailure::Cause::PrinterNotReady, printer.printerName()};
}

QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

std::optional<QString> SlopePhrase(design::SlopeKind slope) {
    switch (slope) {
    case design::SlopeKind::Foreslope:
        return QStringLiteral("Slope = ForeSlope");
    case design::SlopeKind::Backslope:
        return QStringLiteral("Slope = BackSlope");
    case design::SlopeKind::NoneChosen:
        break;
    }
    return std::nullopt;
}

std::optional<QString> ConfigurationPhrase(design::Configuration configuration) {
    switch (configuration) {
    case design::Configuration::TwoLaneTwoWay:
        return QStringLiteral("Highway Config. = 2 Lane 2 Way");
    case design::Configuration::MultilaneDivided:
        return QStringLiteral("Highway Config. = MultiLane Divided");
    case design::Configuration::NoneChosen:
        break;
    }
    return std::nullopt;
}

std::optional<QString> FlarePhrase(design::FlareOption flare) {
    switch (flare) {
    case design::FlareOption::Anchored:
        return QStringLiteral("Flare Rate Type = Anchored");
    case design::FlareOption::Unanchored:
        return QStringLiteral("Flare Rate Type = Unanchored");
    case design::FlareOption::NoFlare:
        return QStringLiteral("Flare Rate Type = No Flare");
    case design::FlareOption::NoneChosen:
        break;
    }
    return std::nullopt;
}

constexpr int kPointSize = 12;

QFont ReportFont(ReportLine::Weight weight) {
    QFont font = figures::PlainFont(ReportFontFamily(), QFont::SansSerif);
    font.setPointSize(kPointSize);
    font.setBold(weight == ReportLine::Weight::Bold);
    return font;
}

// The top-left corner of the figure, mm: the curved-highway sketch is the narrower
// one and sits further in.
QPointF FigureCorner(figures::Sketch sketch) {
    return sketch == figures::Sketch::Curved ? QPointF(55, 170) : QPointF(10, 180);
}

// The file the page is written to. A new or regular file is written as a temporary
// file beside it, which takes the chosen name only once the page is complete: a
// print that fails leaves no new file, and an earlier report of that name as it
// was. Anything else (a device, a pipe) has no name to take over and is written
// in place.
std::unique_ptr<QFileDevice> PdfFile(const QString& path) {
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return std::make_unique<QFile>(path);
    auto file = std::make_unique<QSaveFile>(path);
    file->setDirectWriteFallback(false);
    return file;
}

// Puts the written page in place; false when any write failed (a full disk).
bool Complete(QFileDevice& file) {
    if (auto* save = qobject_cast<QSaveFile*>(&file))
        return save->commit();
    const bool flushed = file.flush();
    file.close();
    return flushed && file.error() == QFileDevice::NoError;
}

// Each PDF is written by a writer of its own with the settings of the program's
// printer: Qt's PDF writer stays broken after a failed write, so a full disk
// spoils that one print, not every later one.
std::optional<PrintFailure> PrintPdf(const QPrinter& printer, const ReportData& data) {
    const QString path = printer.outputFileName();
    const std::unique_ptr<QFileDevice> file = PdfFile(path);
    if (!file->open(QIODevice::WriteOnly))
        return PrintFailure{PrintFailure::Cause::FileNotWritable, path};
    QPdfWriter writer(file.get());
    writer.setResolution(printer.resolution());
    writer.setPageLayout(printer.pageLayout());
    writer.setPdfVersion(printer.pdfVersion());
    writer.setTitle(printer.docName());
    writer.setCreator(printer.creator());
    QPainter painter;
    if (!painter.begin(&writer))
        return PrintFailure{PrintFailure::Cause::FileNotWritable, path};
    LayOutPage(painter, data);
    if (!painter.end() || !Complete(*file))
        return PrintFailure{PrintFailure::Cause::PageNotFinished, path};
    return std::nullopt;
}

} // namespace

std::vector<ReportLine> ReportLines(const ReportData& d) {
    using Weight = ReportLine::Weight;
    const design::RoadSection& road = d.road;
    const design::DesignParameters& parameters = d.parameters;
    // The project line and the input heading print bold, the inputs regular.
    std::vector<ReportLine> lines = {
        {20, 5, QStringLiteral("Project Number :  "), Text(d.projectNumber), {}, Weight::Bold},
        {std::nullopt, 15, QStringLiteral("INPUT PARAMETERS"), {}, {}, Weight::Bold},
        {20, 30, QStringLiteral("Traffic Volume = "), Text(road.trafficVolume),
         QStringLiteral(" adt"), Weight::Regular},
        {20, 37, QStringLiteral("Design Speed = "), Text(road.designSpeed), QStringLiteral(" Mph"),
         Weight::Regular},
        // H and V either side of the slash, each as its box holds it.
        {20, 44, QStringLiteral("Roadside Slope = "),
         Text(road.slopeHorizontal) + QLatin1Char('/') + Text(road.slopeVertical),
         QStringLiteral(" (H/V)"), Weight::Regular},
        {20, 51, QStringLiteral("Transition Length (L1) = "), Text(road.transition),
         QStringLiteral(" ft"), Weight::Regular},
        {20, 58, QStringLiteral("Barrier Offset (L2) = "), Text(road.barrierOffset),
         QStringLiteral(" ft"), Weight::Regular},
        {20, 65, QStringLiteral("Lane Width (L3) = "), Text(road.laneWidth), QStringLiteral(" ft"),
         Weight::Regular},
    };
    // An option group with none chosen leaves its 7 mm band empty.
    const auto option = [&lines](double y, const std::optional<QString>& phrase) {
        if (phrase)
            lines.push_back({20, y, *phrase, {}, {}, Weight::Regular});
    };
    option(72, SlopePhrase(road.slope));
    option(79, ConfigurationPhrase(road.configuration));
    if (road.shape == design::Shape::Straight)
        option(86, QStringLiteral("Highway Type = Straight"));
    else if (road.shape == design::Shape::Curved)
        lines.push_back({20, 86, QStringLiteral("Highway Type = Curved  (Radius = "),
                         Text(road.radius), QStringLiteral(" ft)"), Weight::Regular});
    option(93, FlarePhrase(road.flare));

    // The output heading and every result print bold.
    const std::vector<ReportLine> outputs = {
        {std::nullopt, 100, QStringLiteral("OUTPUT PARAMETERS"), {}, {}, Weight::Bold},
        {20, 107, QStringLiteral("Flare Rate = "), Text(parameters.flareRate),
         QStringLiteral("/ 1"), Weight::Bold},
        {20, 114, QStringLiteral("Runout Length (LR)= "), Text(parameters.runoutLength),
         QStringLiteral(" ft"), Weight::Bold},
        {20, 121, QStringLiteral("The Min. Lateral Extent of Area of Concern (LAmin) = "),
         Text(parameters.lateralExtentMin), QStringLiteral(" ft"), Weight::Bold},
        {20, 128, QStringLiteral("The Max. Lateral Extent of Area of Concern (LAmax) = "),
         Text(parameters.lateralExtentMax), QStringLiteral(" ft"), Weight::Bold},
        {20, 135, QStringLiteral("The Lateral Extent of Area of Concern Chosen (LA) = "),
         Text(parameters.lateralExtent), QStringLiteral(" ft"), Weight::Bold},
        {20, 142, QStringLiteral("The Length of Work Area = "), Text(parameters.workArea),
         QStringLiteral(" ft"), Weight::Bold},
        {20, 149, QStringLiteral("Length of Need for Adjacent Traffic (Xa) = "),
         Text(d.lengths.adjacent), QStringLiteral(" ft"), Weight::Bold},
        {20, 156, QStringLiteral("Length of Need for Opposing Traffic (Xo)= "),
         Text(d.lengths.opposing), QStringLiteral(" ft"), Weight::Bold},
        {20, 163, QStringLiteral("Total Length of Barrier Needed (KRV) = "), Text(d.lengths.total),
         QStringLiteral(" ft"), Weight::Bold},
    };
    lines.insert(lines.end(), outputs.begin(), outputs.end());
    return lines;
}

void LayOutPage(QPainter& painter, const ReportData& data) {
    Page page(painter);
    const QFont regular = ReportFont(ReportLine::Weight::Regular);
    const QFont bold = ReportFont(ReportLine::Weight::Bold);
    for (const ReportLine& line : ReportLines(data)) {
        const QString text = line.label + line.value + line.suffix;
        const QFont& font = line.weight == ReportLine::Weight::Bold ? bold : regular;
        if (line.x)
            page.Text(*line.x, line.y, text, font);
        else
            page.CentredText(line.y, text, font);
    }
    if (data.sketch) {
        const QPointF corner = FigureCorner(*data.sketch);
        page.Figure(*data.sketch, corner.x(), corner.y());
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
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return PrintPdf(printer, data);
    QPainter painter;
    if (!painter.begin(&printer))
        return StartFailure(printer);
    LayOutPage(painter, data);
    if (!painter.end())
        return PrintFailure{PrintFailure::Cause::PageNotFinished, printer.printerName()};
    return std::nullopt;
}

} // namespace report
