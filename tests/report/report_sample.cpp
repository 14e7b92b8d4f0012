// Prints the report of the straight worked example to a PDF, for a person to look
// at: report_sample OUT.pdf [twolane|multilane|curved|none] [landscape]
// then, for instance, pdftoppm -png -r 80 OUT.pdf page
#include "app/runtime.h"
#include "report/report.h"
#include "tests/report/answering_dialog.h"
#include "tests/report/sample_design.h"

#include <QApplication>
#include <QPrinter>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app::InitApplication(app); // the page as the program prints it
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr,
                     "usage: report_sample OUT.pdf [twolane|multilane|curved|none] [landscape]\n");
        return 2;
    }
    report::ReportData data = report_test::WorkedExample();
    const QString sketch = args.value(2, QStringLiteral("twolane"));
    if (sketch == QLatin1String("twolane")) {
        data.sketch = figures::Sketch::StraightTwoLane;
    } else if (sketch == QLatin1String("multilane")) {
        data.sketch = figures::Sketch::StraightMultilane;
        data.road.configuration = design::Configuration::MultilaneDivided;
    } else if (sketch == QLatin1String("curved")) {
        data.sketch = figures::Sketch::Curved;
        data.road.shape = design::Shape::Curved;
    }
    const bool landscape = args.value(3) == QLatin1String("landscape");

    QPrinter printer(QPrinter::HighResolution);
    report_test::AnsweringDialog dialog(
        args[1], {report::DialogAnswer::Outcome::Accepted,
                  landscape ? QPageLayout::Landscape : QPageLayout::Portrait});
    if (const auto failure = report::PrintReport(printer, dialog, data)) {
        std::fprintf(stderr, "%s\n", qPrintable(report::FailureMessage(*failure)));
        return 1;
    }
    return 0;
}
