// Printing the report page of the worked example to a PDF file, under the
// application set up as the program sets it up. A page with a figure should take
// at most about three times the bare page, which prints the same 22 lines: the
// figure's lettering is text, as the lines are, not glyph outlines.
//   report_bench [--benchmark_filter=...]
#include "app/runtime.h"
#include "report/report.h"
#include "tests/report/answering_dialog.h"
#include "tests/report/sample_design.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

void PrintPage(benchmark::State& state, std::optional<figures::Sketch> sketch) {
    QTemporaryDir dir;
    report_test::AnsweringDialog dialog(dir.filePath(QStringLiteral("report.pdf")));
    QPrinter printer(QPrinter::HighResolution);
    report::ReportData data = report_test::WorkedExample();
    data.sketch = sketch;
    for (auto _ : state) {
        if (const auto failure = report::PrintReport(printer, dialog, data)) {
            state.SkipWithError(qPrintable(report::FailureMessage(*failure)));
            return;
        }
    }
    state.counters["bytes"] = double(QFileInfo(dialog.file).size());
}

void BarePage(benchmark::State& state) {
    PrintPage(state, std::nullopt);
}
void PageWithStraightTwoLaneFigure(benchmark::State& state) {
    PrintPage(state, figures::Sketch::StraightTwoLane);
}
void PageWithStraightMultilaneFigure(benchmark::State& state) {
    PrintPage(state, figures::Sketch::StraightMultilane);
}
void PageWithCurvedFigure(benchmark::State& state) {
    PrintPage(state, figures::Sketch::Curved);
}

BENCHMARK(BarePage)->Unit(benchmark::kMillisecond);
BENCHMARK(PageWithStraightTwoLaneFigure)->Unit(benchmark::kMillisecond);
BENCHMARK(PageWithStraightMultilaneFigure)->Unit(benchmark::kMillisecond);
BENCHMARK(PageWithCurvedFigure)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app::InitApplication(app);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
