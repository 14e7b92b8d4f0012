// The Print button of Form3 driven through the real forms: the page it prints to a
// PDF file, what it reads from the forms, and what it tells the designer.
#include "gui_fixture.h"

#include "app/print_handler.h"
#include "tests/report/answering_dialog.h"
#include "tests/report/pdf_reader.h"
#include "tests/report/sample_design.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>

using report::DialogAnswer;
using report_test::AnsweringDialog;
using report_test::Lines;
using report_test::ReadPdf;
using report_test::TextLine;

namespace {

// Puts a printer dialog in place of Qt's for as long as it lives, then the one before it.
class ScopedPrinterDialog {
public:
    explicit ScopedPrinterDialog(report::PrinterDialog& dialog)
        : previous_(app::SetPrinterDialog(&dialog)) {}
    ~ScopedPrinterDialog() { app::SetPrinterDialog(previous_); }
    ScopedPrinterDialog(const ScopedPrinterDialog&) = delete;
    ScopedPrinterDialog& operator=(const ScopedPrinterDialog&) = delete;

private:
    report::PrinterDialog* previous_;
};

// Every print is answered with OK and "Print to File (PDF)" into a fresh folder.
class PrintHandlerTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        dialog.file = dir_.filePath(QStringLiteral("report.pdf"));
    }

    // The straight worked example typed into the three forms, and its figure shown.
    static void FillStraightDesign() {
        const report::ReportData example = report_test::WorkedExample();
        Type(app::TheForm1(), "txtPro", QString::fromStdString(example.projectNumber));
        Enter(example.road);
        Enter(example.parameters);
        app::Form3& form3 = app::TheForm3();
        for (const auto& [box, text] : {std::pair{"txtKRV1", example.lengths.adjacent},
                                        {"txtKRV2", example.lengths.opposing},
                                        {"txtLOBN", example.lengths.total}})
            Type(form3, box, QString::fromStdString(text));
        Click(form3, "cmdSketch");
    }

    AnsweringDialog dialog;

private:
    ScopedPrinterDialog answering_{dialog};
    QTemporaryDir dir_;
};

TEST_F(PrintHandlerTest, PrintPutsWhatTheFormsHoldOnThePage) {
    FillStraightDesign();
    app::TheForm3().show();
    Click(app::TheForm3(), "cmdPrinter");
    EXPECT_EQ(dialog.asked, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.front().toStdString();

    const auto pages = ReadPdf(dialog.file);
    ASSERT_EQ(pages.size(), 1u);
    const QMarginsF margins = app::ReportPrinter().pageLayout().margins(QPageLayout::Millimeter);
    // The report's lines stand above the figure, which starts at 180 mm.
    std::vector<QString> texts;
    for (const TextLine& line : Lines(pages[0])) {
        if (line.top > margins.top() + 175)
            continue;
        texts.push_back(line.text);
        if (line.text.startsWith(QStringLiteral("Traffic Volume"))) {
            EXPECT_NEAR(line.left - margins.left(), 20, 0.6);
        }
    }
    // The lines that carry a box of each form, and an option line of Form1.
    for (const char* expected :
         {"Project Number : KRV-2024/17a", "Traffic Volume = 5000 adt",
          "Roadside Slope = 10/1 (H/V)", "Highway Config. = 2 Lane 2 Way",
          "Flare Rate = 17.31624/ 1", "The Lateral Extent of Area of Concern Chosen (LA) = 28 ft",
          "Total Length of Barrier Needed (KRV) = 624 ft"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromUtf8(expected)), texts.end())
            << expected;
    EXPECT_EQ(texts.size(), 22u);

    // The straight two-lane figure, 185.2 x 43.4 mm at (10, 180) mm.
    constexpr int kDpi = 100;
    const QImage page = report_test::RenderPage(dialog.file, kDpi);
    const QRectF figure(margins.left() + 10, margins.top() + 180, 185.2, 43.4);
    EXPECT_FALSE(report_test::DarkPixelsMm(page, kDpi, figure).isEmpty())
        << "no figure on the page";
}

// The report reads the figure the form shows, even while Form3 itself is hidden,
// and reads a closed form as the fresh one a reference creates.
TEST_F(PrintHandlerTest, ReportReadsTheShownFigureAndFreshFormsOfClosedOnes) {
    FillStraightDesign();
    ASSERT_FALSE(app::TheForm3().isVisible());
    EXPECT_EQ(app::GatherReportData().sketch, figures::Sketch::StraightTwoLane);

    Click(app::TheForm1(), "optLane2");
    EXPECT_EQ(app::GatherReportData().sketch, figures::Sketch::StraightTwoLane)
        << "the figure changes only with \"Sketch Figure\"";
    Click(app::TheForm3(), "cmdSketch");
    EXPECT_EQ(app::GatherReportData().sketch, figures::Sketch::StraightMultilane);

    app::TheForm1().show();
    app::TheForm1().close();
    const report::ReportData data = app::GatherReportData();
    EXPECT_TRUE(data.road.trafficVolume.empty());
    EXPECT_EQ(data.road.slope, design::SlopeKind::NoneChosen);
    EXPECT_EQ(data.road.configuration, design::Configuration::NoneChosen);
    EXPECT_EQ(data.road.shape, design::Shape::NoneChosen);
    EXPECT_EQ(data.road.flare, design::FlareOption::NoneChosen);
    EXPECT_EQ(data.parameters.lateralExtent, "28") << "Form2 stays as typed";
}

// Every box reaches the report as typed and every option as the choice of its
// group: the worked example typed in comes back whole.
TEST_F(PrintHandlerTest, ReportReadsEveryBoxAndOptionOfTheForms) {
    FillStraightDesign();
    const report::ReportData expected = report_test::WorkedExample();
    const report::ReportData data = app::GatherReportData();
    EXPECT_EQ(data.projectNumber, expected.projectNumber);
    const auto roadFields = [](const design::RoadSection& r) {
        return std::vector<std::string>{r.trafficVolume, r.designSpeed, r.slopeHorizontal,
                                        r.slopeVertical, r.transition,  r.barrierOffset,
                                        r.laneWidth,     r.radius};
    };
    EXPECT_EQ(roadFields(data.road), roadFields(expected.road));
    const auto parameterFields = [](const design::DesignParameters& p) {
        return std::vector<std::string>{p.flareRate,        p.runoutLength,  p.lateralExtentMin,
                                        p.lateralExtentMax, p.lateralExtent, p.workArea};
    };
    EXPECT_EQ(parameterFields(data.parameters), parameterFields(expected.parameters));
    EXPECT_EQ(data.lengths.adjacent, expected.lengths.adjacent);
    EXPECT_EQ(data.lengths.opposing, expected.lengths.opposing);
    EXPECT_EQ(data.lengths.total, expected.lengths.total);

    // Each other option of a group, chosen in its place.
    using design::Configuration;
    using design::FlareOption;
    using design::Shape;
    using design::SlopeKind;
    Click(app::TheForm1(), "optBack");
    EXPECT_EQ(app::GatherReportData().road.slope, SlopeKind::Backslope);
    Click(app::TheForm1(), "optLane2");
    EXPECT_EQ(app::GatherReportData().road.configuration, Configuration::MultilaneDivided);
    Click(app::TheForm1(), "Flare3");
    EXPECT_EQ(app::GatherReportData().road.flare, FlareOption::Unanchored);
    Click(app::TheForm1(), "Flare4");
    EXPECT_EQ(app::GatherReportData().road.flare, FlareOption::NoFlare);
    Click(app::TheForm1(), "optCur"); // "Curved" explains itself in a message, collected here
    EXPECT_EQ(app::GatherReportData().road.shape, Shape::Curved);
}

TEST_F(PrintHandlerTest, CancelPrintsNothingAndSaysNothing) {
    FillStraightDesign();
    dialog.answer = {DialogAnswer::Outcome::Cancelled, QPageLayout::Portrait};
    Click(app::TheForm3(), "cmdPrinter");
    EXPECT_EQ(dialog.asked, 1);
    EXPECT_FALSE(QFile::exists(dialog.file));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PrintHandlerTest, AFileThatCannotBeWrittenIsToldOnceAndNothingTypedIsLost) {
    FillStraightDesign();
    dialog.file = QStringLiteral("/nonexistent-folder/report.pdf");
    Click(app::TheForm3(), "cmdPrinter");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(dialog.file)) << messages[0].toStdString();
    EXPECT_EQ(app::TheForm1().Text(QStringLiteral("Text1")), QStringLiteral("5000"));
    EXPECT_EQ(app::TheForm3().Text(QStringLiteral("txtLOBN")), QStringLiteral("624"));

    // The program goes on: the next print, to a folder that exists, comes out.
    QTemporaryDir dir;
    dialog.file = dir.filePath(QStringLiteral("again.pdf"));
    Click(app::TheForm3(), "cmdPrinter");
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(ReadPdf(dialog.file).size(), 1u);
}

} // namespace
