#include "report/printer_dialog.h"
#include "report/report.h"
#include "tests/report/answering_dialog.h"
#include "tests/report/pdf_reader.h"
#include "tests/report/sample_design.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <optional>

#include <sys/resource.h>

using report::DialogAnswer;
using report::PrintFailure;
using report::ReportData;
using report_test::AnsweringDialog;
using report_test::Lines;
using report_test::ReadPdf;
using report_test::TextLine;
using report_test::WorkedExample;

namespace {

// A sheet with margins that differ on every side, so that a page measured from
// the wrong corner, or centred on the sheet instead of the printable width, shows.
constexpr double kLeftMargin = 12, kTopMargin = 8, kRightMargin = 6, kBottomMargin = 10;
constexpr double kTolerance = 0.6; // mm: a misplaced line is off by whole millimetres

DialogAnswer Accepted(QPageLayout::Orientation orientation = QPageLayout::Portrait) {
    return {DialogAnswer::Outcome::Accepted, orientation};
}

void SetUpSheet(QPrinter& printer, QPageLayout::Orientation orientation) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(orientation);
    printer.setPageMargins(QMarginsF(kLeftMargin, kTopMargin, kRightMargin, kBottomMargin),
                           QPageLayout::Millimeter);
}

class ReportTest : public ::testing::Test {
protected:
    QString File(const QString& name) const { return dir_.filePath(name); }

    // Prints `data` through the dialog answer onto an A4 sheet; returns the PDF's path.
    QString Print(const ReportData& data,
                  QPageLayout::Orientation orientation = QPageLayout::Portrait,
                  std::optional<PrintFailure>* failure = nullptr) {
        const QString file = File(QStringLiteral("report%1.pdf").arg(++prints_));
        QPrinter printer(QPrinter::HighResolution);
        SetUpSheet(printer, QPageLayout::Portrait);
        AnsweringDialog dialog(file, Accepted(orientation));
        const auto result = report::PrintReport(printer, dialog, data);
        if (failure)
            *failure = result;
        else
            EXPECT_FALSE(result) << "print failed";
        return file;
    }

    // The page's lines, positions in mm from the top-left of the printable area.
    std::vector<TextLine> PrintedLines(const QString& file) {
        const auto pages = ReadPdf(file);
        EXPECT_EQ(pages.size(), 1u) << "one report is one page";
        if (pages.empty())
            return {};
        std::vector<TextLine> lines = Lines(pages.front());
        for (TextLine& line : lines) {
            line.left -= kLeftMargin;
            line.right -= kLeftMargin;
            line.top -= kTopMargin;
            for (auto& word : line.words) {
                word.left -= kLeftMargin;
                word.right -= kLeftMargin;
                word.top -= kTopMargin;
            }
        }
        return lines;
    }

    static const TextLine* LineAt(const std::vector<TextLine>& lines, double y) {
        for (const TextLine& line : lines)
            if (std::abs(line.top - y) < kTolerance)
                return &line;
        return nullptr;
    }

private:
    QTemporaryDir dir_;
    int prints_ = 0;
};

// Widths in millimetres on a PDF sheet of the report's face at 12 points and
// normal letter spacing, whatever the application's font.
double WidthMm(const QString& text, bool bold) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    QFont font(report::ReportFontFamily());
    font.setPointSize(12);
    font.setBold(bold);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    return QFontMetricsF(font, &printer).horizontalAdvance(text) / printer.logicalDpiX() * 25.4;
}

struct Expected {
    const char* text; // the items of the line joined, as pdftotext splits words at blanks
    double x;         // mm; < 0: centred on the printable width
    double y;         // mm, top of the line
};

// The page of the straight worked example, line by line: each label joined with
// the text of its box and its suffix, at its place in millimetres.
constexpr Expected kWorkedExamplePage[] = {
    {"Project Number : KRV-2024/17a", 20, 5},
    {"INPUT PARAMETERS", -1, 15},
    {"Traffic Volume = 5000 adt", 20, 30},
    {"Design Speed = 60 Mph", 20, 37},
    {"Roadside Slope = 10/1 (H/V)", 20, 44},
    {"Transition Length (L1) = 50 ft", 20, 51},
    {"Barrier Offset (L2) = 8 ft", 20, 58},
    {"Lane Width (L3) = 12 ft", 20, 65},
    {"Slope = ForeSlope", 20, 72},
    {"Highway Config. = 2 Lane 2 Way", 20, 79},
    {"Highway Type = Straight", 20, 86},
    {"Flare Rate Type = Anchored", 20, 93},
    {"OUTPUT PARAMETERS", -1, 100},
    {"Flare Rate = 17.31624/ 1", 20, 107},
    {"Runout Length (LR)= 400 ft", 20, 114},
    {"The Min. Lateral Extent of Area of Concern (LAmin) = 26 ft", 20, 121},
    {"The Max. Lateral Extent of Area of Concern (LAmax) = 30 ft", 20, 128},
    {"The Lateral Extent of Area of Concern Chosen (LA) = 28 ft", 20, 135},
    {"The Length of Work Area = 300 ft", 20, 142},
    {"Length of Need for Adjacent Traffic (Xa) = 179 ft", 20, 149},
    {"Length of Need for Opposing Traffic (Xo)= 145 ft", 20, 156},
    {"Total Length of Barrier Needed (KRV) = 624 ft", 20, 163},
};

constexpr double kPortraitPrintableWidth = 210 - kLeftMargin - kRightMargin;
constexpr double kLandscapePrintableWidth = 297 - kLeftMargin - kRightMargin;

void ExpectPage(const std::vector<TextLine>& lines, const std::vector<Expected>& expected,
                double printableWidth) {
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const TextLine& line = lines[i];
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(line.text, QString::fromUtf8(expected[i].text));
        EXPECT_NEAR(line.top, expected[i].y, kTolerance);
        if (expected[i].x >= 0)
            EXPECT_NEAR(line.left, expected[i].x, kTolerance);
        else
            EXPECT_NEAR((line.left + line.right) / 2, printableWidth / 2, kTolerance);
    }
}

TEST_F(ReportTest, EveryLineStandsAtItsPlaceWithItsText) {
    const auto lines = PrintedLines(Print(WorkedExample()));
    ExpectPage(lines, {std::begin(kWorkedExamplePage), std::end(kWorkedExamplePage)},
               kPortraitPrintableWidth);
}

// The text of a PDF reads one blank for a run of them: the run shows in the gap
// between the two words, measured against the blanks' width in the line's weight.
TEST_F(ReportTest, RunsOfBlanksInTheLabelsArePrinted) {
    const auto lines = PrintedLines(Print(WorkedExample()));
    const struct {
        const char* where;
        double y;      // mm, from the layout
        size_t before; // the word the blanks follow
        const char* blanks;
        bool bold;
    } cases[] = {
        {"\"Project Number :  \" then the number", 5, 2, "  ", true},
        {"the flare rate then \"/ 1\"", 107, 3, " ", true},
        {"\"Runout Length (LR)= \" then the length", 114, 2, " ", true},
        {"\"(Xo)= \" then the length", 156, 6, " ", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const TextLine* line = LineAt(lines, c.y);
        ASSERT_NE(line, nullptr);
        ASSERT_GT(line->words.size(), c.before + 1);
        EXPECT_NEAR(line->words[c.before + 1].left - line->words[c.before].right,
                    WidthMm(QString::fromLatin1(c.blanks), c.bold), 0.3);
    }
}

TEST_F(ReportTest, LandscapeMovesOnlyTheHeadings) {
    const QString file = Print(WorkedExample(), QPageLayout::Landscape);
    const auto pages = ReadPdf(file);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_NEAR(pages[0].widthMm, 297, 0.5); // A4 turned
    EXPECT_NEAR(pages[0].heightMm, 210, 0.5);
    const auto lines = PrintedLines(file);
    ExpectPage(lines, {std::begin(kWorkedExamplePage), std::end(kWorkedExamplePage)},
               kLandscapePrintableWidth);
}

// Lines 9 to 12 print the chosen option of their group, or nothing.
TEST_F(ReportTest, OptionLinesShowTheChoiceOrAreLeftOut) {
    using design::Configuration;
    using design::FlareOption;
    using design::Shape;
    using design::SlopeKind;
    struct Case {
        const char* name;
        void (*choose)(design::RoadSection&);
        const char* slope;         // line 9 at 72 mm; nullptr: missing
        const char* configuration; // line 10 at 79 mm
        const char* type;          // line 11 at 86 mm
        const char* flare;         // line 12 at 93 mm
    };
    const Case cases[] = {
        {"no choice in any group",
         [](design::RoadSection& r) {
             r.slope = SlopeKind::NoneChosen, r.configuration = Configuration::NoneChosen;
             r.shape = Shape::NoneChosen, r.flare = FlareOption::NoneChosen;
         },
         nullptr, nullptr, nullptr, nullptr},
        {"backslope, multilane, unanchored",
         [](design::RoadSection& r) {
             r.slope = SlopeKind::Backslope, r.configuration = Configuration::MultilaneDivided;
             r.flare = FlareOption::Unanchored;
         },
         "Slope = BackSlope", "Highway Config. = MultiLane Divided", "Highway Type = Straight",
         "Flare Rate Type = Unanchored"},
        {"no flare rate, slope group empty",
         [](design::RoadSection& r) {
             r.slope = SlopeKind::NoneChosen, r.flare = FlareOption::NoFlare;
         },
         nullptr, "Highway Config. = 2 Lane 2 Way", "Highway Type = Straight",
         "Flare Rate Type = No Flare"},
        {"configuration and type groups empty",
         [](design::RoadSection& r) {
             r.configuration = Configuration::NoneChosen, r.shape = Shape::NoneChosen;
         },
         "Slope = ForeSlope", nullptr, nullptr, "Flare Rate Type = Anchored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportData data = WorkedExample();
        c.choose(data.road);
        const auto lines = PrintedLines(Print(data));
        const std::pair<double, const char*> optionLines[] = {
            {72, c.slope}, {79, c.configuration}, {86, c.type}, {93, c.flare}};
        size_t printed = 0;
        for (const auto& [y, text] : optionLines) {
            const TextLine* line = LineAt(lines, y);
            if (!text) {
                EXPECT_EQ(line, nullptr)
                    << "at " << y << " mm: " << (line ? line->text.toStdString() : "");
                continue;
            }
            ++printed;
            ASSERT_NE(line, nullptr) << "no line at " << y << " mm";
            EXPECT_EQ(line->text, QString::fromUtf8(text));
            EXPECT_NEAR(line->left, 20, kTolerance);
        }
        // The other lines keep their places: 18 always, plus the option lines printed.
        EXPECT_EQ(lines.size(), 18 + printed);
        for (const double y : {65.0, 100.0, 107.0})
            EXPECT_NE(LineAt(lines, y), nullptr) << "line at " << y << " mm moved";
    }
}

TEST_F(ReportTest, CurvedHighwayPrintsItsRadiusAStraightOneDoesNot) {
    ReportData curved = WorkedExample();
    curved.road.shape = design::Shape::Curved;
    curved.road.radius = "1000";
    auto lines = PrintedLines(Print(curved));
    const TextLine* line = LineAt(lines, 86);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, QStringLiteral("Highway Type = Curved (Radius = 1000 ft)"));
    // "Curved" + "  (Radius = ": two blanks between the words.
    ASSERT_GE(line->words.size(), 5u);
    const double gap = line->words[4].left - line->words[3].right;
    EXPECT_NEAR(gap, WidthMm(QStringLiteral("  "), false), 0.3);

    // The straight worked example holds a radius in its box: none is printed.
    lines = PrintedLines(Print(WorkedExample()));
    line = LineAt(lines, 86);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, QStringLiteral("Highway Type = Straight"));
}

TEST_F(ReportTest, BoxesPrintAsTypedAndEmptyOnesLeaveNothingBetweenLabelAndSuffix) {
    ReportData data = WorkedExample();
    data.projectNumber.clear();
    data.road.trafficVolume.clear();
    data.road.slopeHorizontal.clear();
    data.road.slopeVertical.clear();
    data.parameters.flareRate = "0";         // a curved highway or "No Flare rate"
    data.road.designSpeed = "6O";            // a typing slip prints as typed
    data.parameters.runoutLength = "0400.0"; // no number conversion
    data.lengths.total = "-7";               // a negative result as it came
    const auto lines = PrintedLines(Print(data));
    const auto textAt = [&](double y) {
        const TextLine* line = LineAt(lines, y);
        return line ? line->text : QStringLiteral("<missing>");
    };
    EXPECT_EQ(textAt(5), QStringLiteral("Project Number :"));
    EXPECT_EQ(textAt(30), QStringLiteral("Traffic Volume = adt"));
    EXPECT_EQ(textAt(37), QStringLiteral("Design Speed = 6O Mph"));
    EXPECT_EQ(textAt(44), QStringLiteral("Roadside Slope = / (H/V)"));
    EXPECT_EQ(textAt(107), QStringLiteral("Flare Rate = 0/ 1"));
    EXPECT_EQ(textAt(114), QStringLiteral("Runout Length (LR)= 0400.0 ft"));
    EXPECT_EQ(textAt(163), QStringLiteral("Total Length of Barrier Needed (KRV) = -7 ft"));

    // " = " + "" + " adt": two blanks and nothing else between "=" and "adt".
    const TextLine* traffic = LineAt(lines, 30);
    ASSERT_NE(traffic, nullptr);
    ASSERT_EQ(traffic->words.size(), 4u);
    EXPECT_NEAR(traffic->words[3].left - traffic->words[2].right,
                WidthMm(QStringLiteral("  "), false), 0.3);
    // "Roadside Slope = " + "" + "/" + "" + " (H/V)": one blank each side of "/".
    const TextLine* slope = LineAt(lines, 44);
    ASSERT_NE(slope, nullptr);
    ASSERT_EQ(slope->words.size(), 5u);
    EXPECT_NEAR(slope->words[3].left - slope->words[2].right, WidthMm(QStringLiteral(" "), false),
                0.3);
    EXPECT_NEAR(slope->words[4].left - slope->words[3].right, WidthMm(QStringLiteral(" "), false),
                0.3);
}

// Bold text is some ten per cent wider than regular: each line's printed width
// tells its weight.
TEST_F(ReportTest, ProjectLineHeadingsAndResultsAreBoldInputsRegular) {
    const auto lines = PrintedLines(Print(WorkedExample()));
    ASSERT_EQ(lines.size(), std::size(kWorkedExamplePage));
    for (size_t i = 0; i < lines.size(); ++i) {
        const int number = int(i) + 1;
        const bool bold = number <= 2 || number >= 13;
        SCOPED_TRACE(lines[i].text.toStdString());
        const double printed = lines[i].right - lines[i].left;
        const double asBold = WidthMm(lines[i].text, true);
        const double asRegular = WidthMm(lines[i].text, false);
        EXPECT_LT(std::abs(printed - (bold ? asBold : asRegular)),
                  std::abs(printed - (bold ? asRegular : asBold)))
            << "line " << number << " printed " << printed << " mm; bold " << asBold << ", regular "
            << asRegular;
        // Every word at the face's own letter spacing: the forms' 95% would take half a
        // millimetre and more off a word of the report.
        for (const report_test::Word& word : lines[i].words)
            EXPECT_NEAR(word.right - word.left, WidthMm(word.text, bold), 0.05)
                << "line " << number << ", " << word.text.toStdString();
    }
}

constexpr int kDpi = 100; // for reading the page's ink

// Each figure's top-left corner on the page and its natural size in mm, from the
// figures' 96-pixels-per-inch sizes: 185.2 x 43.4, 187.3 x 47.9, 114.6 x 95.0.
struct FigurePlace {
    const char* name;
    std::optional<figures::Sketch> sketch;
    QRectF rectMm; // within the printable area
};
const FigurePlace kFigurePlaces[] = {
    {"straight two-lane", figures::Sketch::StraightTwoLane, {10, 180, 185.2, 43.4}},
    {"straight multilane", figures::Sketch::StraightMultilane, {10, 180, 187.3, 47.9}},
    {"curved", figures::Sketch::Curved, {55, 170, 114.6, 95.0}},
};

TEST_F(ReportTest, SketchIsPaintedAtItsNaturalSizeAndPlace) {
    std::vector<FigurePlace> cases(std::begin(kFigurePlaces), std::end(kFigurePlaces));
    cases.push_back({"Sketch Figure never pressed", std::nullopt, {}});
    for (const FigurePlace& c : cases) {
        SCOPED_TRACE(c.name);
        ReportData data = WorkedExample();
        data.sketch = c.sketch;
        const QString file = Print(data);
        // Drawn as lines and text at the printer's resolution, not as a screen-sized bitmap.
        EXPECT_EQ(report_test::ImageCount(file), 0);
        const QImage page = report_test::RenderPage(file, kDpi);
        ASSERT_FALSE(page.isNull());
        // Below the last text line (163 mm, 5 mm high) down to the bottom margin.
        const QRectF below(kLeftMargin, kTopMargin + 168.5, 210 - kLeftMargin - kRightMargin,
                           297 - kTopMargin - 168.5 - kBottomMargin);
        const QRectF ink = report_test::DarkPixelsMm(page, kDpi, below);
        if (!c.sketch) {
            EXPECT_TRUE(ink.isEmpty()) << "ink at " << ink.x() << ", " << ink.y();
            continue;
        }
        ASSERT_FALSE(ink.isEmpty()) << "no figure on the page";
        const QRectF expected = c.rectMm.translated(kLeftMargin, kTopMargin);
        // All of the drawing inside its natural rectangle, and spread over most of it.
        EXPECT_GE(ink.left(), expected.left() - 0.5);
        EXPECT_GE(ink.top(), expected.top() - 0.5);
        EXPECT_LE(ink.right(), expected.right() + 0.5);
        EXPECT_LE(ink.bottom(), expected.bottom() + 0.5);
        EXPECT_GT(ink.width(), 0.8 * expected.width());
        EXPECT_GT(ink.height(), 0.6 * expected.height());
    }
}

// The figure's lettering reaches the PDF as text, every letter of it within the
// figure: a subset of its fonts rather than thousands of glyph outlines, so the
// page stays small.
TEST_F(ReportTest, FigureLetteringIsTextAndThePageStaysSmall) {
    for (const FigurePlace& c : kFigurePlaces) {
        SCOPED_TRACE(c.name);
        ReportData data = WorkedExample();
        data.sketch = c.sketch;
        const QString file = Print(data);
        EXPECT_LE(QFileInfo(file).size(), 100 * 1024);
        const auto pages = ReadPdf(file);
        ASSERT_EQ(pages.size(), 1u);
        // The words below the last report line are the figure's; pdftotext may join a
        // letter and its subscript into one word, so the letters are compared.
        const QRectF figure = c.rectMm.translated(kLeftMargin, kTopMargin);
        QString printed;
        for (const report_test::Word& word : pages[0].words) {
            if (word.top < kTopMargin + 168.5)
                continue;
            EXPECT_TRUE(figure.adjusted(-0.5, -0.5, 0.5, 0.5)
                            .contains(QRectF(word.left, word.top, word.right - word.left,
                                             word.bottom - word.top)))
                << word.text.toStdString() << " outside the figure";
            printed += word.text;
        }
        QString lettering;
        for (const figures::Label& label : figures::Labels(*c.sketch))
            lettering += QString::fromUtf8(label.text).remove(QLatin1Char(' '));
        std::sort(printed.begin(), printed.end());
        std::sort(lettering.begin(), lettering.end());
        EXPECT_EQ(printed, lettering);
    }
}

// On a landscape A4 sheet the curved figure reaches below the printable area: it
// is printed down to the edge of that area, and the bottom margin stays blank.
TEST_F(ReportTest, InLandscapeTheFigureStopsAtTheEdgeOfThePrintableArea) {
    ReportData data = WorkedExample();
    data.sketch = figures::Sketch::Curved;
    const QImage page = report_test::RenderPage(Print(data, QPageLayout::Landscape), kDpi);
    ASSERT_FALSE(page.isNull());
    const double printableBottom = 210 - kBottomMargin;
    const QRectF margin(0, printableBottom + 0.3, 297, kBottomMargin - 0.3);
    const QRectF inMargin = report_test::DarkPixelsMm(page, kDpi, margin);
    EXPECT_TRUE(inMargin.isEmpty())
        << "ink in the bottom margin down to " << inMargin.bottom() << " mm";
    const QRectF figure(kLeftMargin + 55, kTopMargin + 170, 114.6, printableBottom);
    EXPECT_NEAR(report_test::DarkPixelsMm(page, kDpi, figure).bottom(), printableBottom, 0.5);
}

TEST_F(ReportTest, CancelPrintsNothing) {
    const QString file = File(QStringLiteral("cancelled.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    AnsweringDialog dialog(file, {DialogAnswer::Outcome::Cancelled, QPageLayout::Landscape});
    EXPECT_FALSE(report::PrintReport(printer, dialog, WorkedExample()));
    EXPECT_EQ(dialog.asked, 1);
    EXPECT_FALSE(QFile::exists(file)) << "a cancelled print made a file";
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait)
        << "a cancel changed the printer";
}

// The report turns the page to landscape when the dialog reports it and never
// forces portrait; a dialog that failed reports nothing, and the printer prints
// as it stands.
TEST_F(ReportTest, OnlyALandscapeAnswerTurnsThePage) {
    struct Case {
        const char* name;
        QPageLayout::Orientation printerBefore;
        DialogAnswer answer;
        bool landscapePage;
    };
    using O = DialogAnswer::Outcome;
    const Case cases[] = {
        {"landscape chosen", QPageLayout::Portrait, {O::Accepted, QPageLayout::Landscape}, true},
        {"portrait chosen", QPageLayout::Portrait, {O::Accepted, QPageLayout::Portrait}, false},
        {"portrait after an earlier landscape",
         QPageLayout::Landscape,
         {O::Accepted, QPageLayout::Portrait},
         true},
        {"dialog failed on a portrait printer",
         QPageLayout::Portrait,
         {O::Failed, QPageLayout::Landscape},
         false},
        {"dialog failed on a landscape printer",
         QPageLayout::Landscape,
         {O::Failed, QPageLayout::Portrait},
         true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = File(QStringLiteral("orientation%1.pdf").arg(++n));
        QPrinter printer(QPrinter::HighResolution);
        SetUpSheet(printer, c.printerBefore);
        // The file stands chosen from an earlier print, so a failed dialog still prints.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        AnsweringDialog dialog(file, c.answer);
        EXPECT_FALSE(report::PrintReport(printer, dialog, WorkedExample()));
        const auto pages = ReadPdf(file);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].widthMm > pages[0].heightMm, c.landscapePage)
            << pages[0].widthMm << " x " << pages[0].heightMm << " mm";
    }
}

TEST_F(ReportTest, EachPrintIsItsOwnOnePageDocument) {
    const QString file = File(QStringLiteral("twice.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    SetUpSheet(printer, QPageLayout::Portrait);
    AnsweringDialog dialog(file);
    ReportData data = WorkedExample();
    ASSERT_FALSE(report::PrintReport(printer, dialog, data));
    ASSERT_EQ(ReadPdf(file).size(), 1u);
    QFile::rename(file, File(QStringLiteral("first.pdf")));
    data.projectNumber = "second";
    ASSERT_FALSE(report::PrintReport(printer, dialog, data));
    const auto first = ReadPdf(File(QStringLiteral("first.pdf")));
    const auto second = ReadPdf(file);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(Lines(first[0]).front().text, QStringLiteral("Project Number : KRV-2024/17a"));
    EXPECT_EQ(Lines(second[0]).front().text, QStringLiteral("Project Number : second"));
}

TEST_F(ReportTest, APrinterThatCannotTakeThePageIsReportedAndTheNextPrintWorks) {
    const QString unwritable = File(QStringLiteral("no such folder/report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    SetUpSheet(printer, QPageLayout::Portrait);
    AnsweringDialog toMissingFolder(unwritable);
    const auto failure = report::PrintReport(printer, toMissingFolder, WorkedExample());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->cause, PrintFailure::Cause::FileNotWritable);
    EXPECT_EQ(failure->target, unwritable);
    EXPECT_TRUE(report::FailureMessage(*failure).contains(unwritable));

    // A PDF chosen without a file name has nowhere to go.
    AnsweringDialog withoutName{QString()};
    const auto noFile = report::PrintReport(printer, withoutName, WorkedExample());
    ASSERT_TRUE(noFile);
    EXPECT_EQ(noFile->cause, PrintFailure::Cause::NoPrinter);

    // A file that cannot take the whole page (a full disk) is no printed report.
    AnsweringDialog toFullDisk(QStringLiteral("/dev/full"));
    const auto cutShort = report::PrintReport(printer, toFullDisk, WorkedExample());
    ASSERT_TRUE(cutShort);
    EXPECT_EQ(cutShort->cause, PrintFailure::Cause::PageNotFinished);
    EXPECT_EQ(cutShort->target, QStringLiteral("/dev/full"));

    // The same printer object takes the next print, as the program's one printer must.
    const QString good = File(QStringLiteral("after failure.pdf"));
    AnsweringDialog toFile(good);
    const auto after = report::PrintReport(printer, toFile, WorkedExample());
    EXPECT_FALSE(after) << report::FailureMessage(*after).toStdString();
    EXPECT_EQ(ReadPdf(good).size(), 1u);
}

// While it lives, no file of this process can grow past `bytes`, as on a nearly
// full disk: a write past the limit fails, and the signal that would end the
// process for it is ignored.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A page that cannot be written whole never takes the chosen name: no new file
// comes of it, and an earlier report of that name stays as it was.
TEST_F(ReportTest, AFailedPrintLeavesNoNewFileAndAnEarlierReportAsItWas) {
    QTemporaryDir dir;
    const QString earlier = dir.filePath(QStringLiteral("report.pdf"));
    const QString fresh = dir.filePath(QStringLiteral("fresh.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    SetUpSheet(printer, QPageLayout::Portrait);
    AnsweringDialog dialog(earlier);
    ReportData data = WorkedExample();
    ASSERT_FALSE(report::PrintReport(printer, dialog, data));
    const QByteArray before = Contents(earlier);
    ASSERT_FALSE(before.isEmpty());

    data.projectNumber = "second";
    for (const QString& target : {earlier, fresh}) {
        SCOPED_TRACE(target.toStdString());
        dialog.file = target;
        std::optional<PrintFailure> failure;
        {
            const FileSizeLimit nearlyFullDisk(8 * 1024); // a page needs some 20 KB
            failure = report::PrintReport(printer, dialog, data);
        }
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->cause, PrintFailure::Cause::PageNotFinished);
        EXPECT_EQ(failure->target, target);
    }
    EXPECT_TRUE(Contents(earlier) == before) << "the earlier report was written over";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("report.pdf")})
        << "a new or temporary file was left behind";

    // With room on the disk again the same printer prints the page.
    dialog.file = fresh;
    EXPECT_FALSE(report::PrintReport(printer, dialog, data));
    EXPECT_EQ(ReadPdf(fresh).size(), 1u);
}

TEST(FailureMessage, SaysWhatWentWrongAndWhere) {
    using C = PrintFailure::Cause;
    const struct {
        PrintFailure failure;
        const char* mustSay;
    } cases[] = {
        {{C::NoPrinter, {}}, "no printer"},
        {{C::PrinterNotReady, QStringLiteral("Office")}, "\"Office\""},
        {{C::FileNotWritable, QStringLiteral("/x/r.pdf")}, "\"/x/r.pdf\""},
        {{C::PageNotFinished, QStringLiteral("Office")}, "\"Office\""},
    };
    for (const auto& c : cases) {
        const QString message = report::FailureMessage(c.failure);
        EXPECT_TRUE(message.startsWith(QStringLiteral("The report was not printed")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.mustSay))) << message.toStdString();
    }
}

// Presses OK or Cancel in Qt's printer dialog once it is up; any other modal
// window fails the test and is closed, so that nothing can hang.
class DialogAnswerer {
public:
    explicit DialogAnswerer(bool ok) {
        QObject::connect(&timer_, &QTimer::timeout, [this, ok] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (auto* dialog = qobject_cast<QPrintDialog*>(modal); dialog && !answered) {
                answered = true;
                ok ? dialog->accept() : dialog->reject();
                return;
            }
            ADD_FAILURE() << "unexpected modal window: " << modal->windowTitle().toStdString();
            modal->close();
        });
        timer_.start(50);
    }
    bool answered = false;

private:
    QTimer timer_;
};

// Qt's own dialog behind the seam, answered as a person would: OK with "Print to
// File (PDF)" prints, a cancel prints nothing.
TEST_F(ReportTest, QtPrinterDialogOkPrintsToThePdfAndCancelPrintsNothing) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        const QString file =
            File(ok ? QStringLiteral("dialog ok.pdf") : QStringLiteral("dialog cancel.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        SetUpSheet(printer, QPageLayout::Portrait);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        DialogAnswerer answerer(ok);
        report::QtPrinterDialog dialog;
        EXPECT_FALSE(report::PrintReport(printer, dialog, WorkedExample()));
        EXPECT_TRUE(answerer.answered) << "the printer dialog did not come up";
        EXPECT_EQ(QFile::exists(file), ok);
        if (ok) {
            EXPECT_EQ(ReadPdf(file).size(), 1u);
        }
    }
}

// Sets an environment variable for as long as it lives, then puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), wasSet_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
        qputenv(name_, value);
    }
    ~ScopedEnvironment() {
        if (wasSet_)
            qputenv(name_, previous_);
        else
            qunsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    bool wasSet_;
    QByteArray previous_;
};

// With no printer installed a fresh printer can only make a PDF, and has no file
// yet: OK in the dialog must still give the page.
TEST_F(ReportTest, QtPrinterDialogWithoutAPrinterPrintsToAPdfInTheHomeFolder) {
    const ScopedEnvironment home("HOME", File(QString()).toLocal8Bit());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat); // what Qt chooses when there is no printer
    ASSERT_TRUE(printer.outputFileName().isEmpty());
    DialogAnswerer answerer(true);
    report::QtPrinterDialog dialog;
    const auto failure = report::PrintReport(printer, dialog, WorkedExample());
    EXPECT_FALSE(failure) << report::FailureMessage(*failure).toStdString();
    EXPECT_EQ(ReadPdf(File(QStringLiteral("KRV_Project.pdf"))).size(), 1u);
}

} // namespace
