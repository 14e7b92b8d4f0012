// The sketch figures rendered at their pixel size and read back pixel by pixel. Every
// expected position is where the figure of that road type places the element, in pixels
// from the figure's top-left corner, allowing 3 pixels either way; the sizes are the
// figures' pixel sizes and their natural sizes at 96 pixels per inch.
#include "resources/figures.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using figures::Sketch;

constexpr int kTolerance = 3; // pixels either way, as the sketches are drawn
constexpr int kConcernGrey = 210;

int Grey(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y));
}

// A line or lettering: black, or the grey of a line's smoothed edge.
bool Ink(int grey) {
    return grey < 160;
}

// The darkest pixel within `reach` pixels of p (a square around it).
int DarkestNear(const QImage& image, QPointF p, int reach) {
    const int cx = static_cast<int>(std::floor(p.x()));
    const int cy = static_cast<int>(std::floor(p.y()));
    int darkest = 255;
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            if (image.valid(x, y))
                darkest = std::min(darkest, Grey(image, x, y));
    return darkest;
}

bool InkNear(const QImage& image, QPointF p) {
    return Ink(DarkestNear(image, p, kTolerance));
}

// Centres of the runs of ink met going down one column from row y0 to row y1.
std::vector<double> InkRunsDown(const QImage& image, int x, int y0, int y1) {
    std::vector<double> centres;
    int start = -1;
    for (int y = y0; y <= y1 + 1; ++y) {
        const bool ink = y <= y1 && Ink(Grey(image, x, y));
        if (ink && start < 0)
            start = y;
        if (!ink && start >= 0) {
            centres.push_back((start + y - 1) / 2.0);
            start = -1;
        }
    }
    return centres;
}

// Points every half pixel along a straight segment.
std::vector<QPointF> Segment(QPointF from, QPointF to) {
    const QPointF d = to - from;
    const int steps = static_cast<int>(std::hypot(d.x(), d.y()) * 2);
    std::vector<QPointF> points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(from + d * (static_cast<double>(i) / steps));
    return points;
}

// Points every half pixel along a circular arc about `centre`; angles in degrees from
// straight up, clockwise, as the radial lines of the curved figure are measured.
std::vector<QPointF> Arc(QPointF centre, double radius, double fromDeg, double toDeg) {
    constexpr double kPi = 3.14159265358979323846;
    const double span = (toDeg - fromDeg) * kPi / 180.0;
    const int steps = static_cast<int>(std::abs(span) * radius * 2);
    std::vector<QPointF> points;
    for (int i = 0; i <= steps; ++i) {
        const double a = fromDeg * kPi / 180.0 + span * i / steps;
        points.emplace_back(centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a));
    }
    return points;
}

// The number of separate marks (dashes, hatch marks) met along a path: a mark starts
// where the pixel turns dark and ends only where it is paper again, so the smoothed
// edges of one dash never count twice.
int MarksAlong(const QImage& image, const std::vector<QPointF>& path) {
    int marks = 0;
    bool inMark = false;
    for (const QPointF& p : path) {
        const int g =
            Grey(image, static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
        if (!inMark && g < 128) {
            ++marks;
            inMark = true;
        } else if (inMark && g > 200) {
            inMark = false;
        }
    }
    return marks;
}

// Runs of ink along one pixel row: their lengths and the distances between their starts.
struct RowRuns {
    std::vector<int> lengths;
    std::vector<int> pitches;
};

RowRuns InkRunsAlongRow(const QImage& image, int y, int x0, int x1) {
    RowRuns runs;
    int start = -1;
    int lastStart = -1;
    for (int x = x0; x <= x1 + 1; ++x) {
        const bool ink = x <= x1 && Ink(Grey(image, x, y));
        if (ink && start < 0) {
            if (lastStart >= 0)
                runs.pitches.push_back(x - lastStart);
            start = lastStart = x;
        }
        if (!ink && start >= 0) {
            runs.lengths.push_back(x - start);
            start = -1;
        }
    }
    return runs;
}

void ExpectRunsNear(const std::vector<double>& runs, const std::vector<double>& expected,
                    const char* where) {
    ASSERT_EQ(runs.size(), expected.size()) << where;
    for (size_t i = 0; i < runs.size(); ++i)
        EXPECT_NEAR(runs[i], expected[i], kTolerance) << where << ", line " << i + 1;
}

// What must show at a point of the drawing.
enum class Expect { Ink, ConcernGrey, Paper };

struct Probe {
    const char* what;
    QPointF at;
    Expect expect;
};

void CheckProbes(const QImage& image, const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.what);
        const int x = static_cast<int>(p.at.x());
        const int y = static_cast<int>(p.at.y());
        switch (p.expect) {
        case Expect::Ink:
            EXPECT_TRUE(InkNear(image, p.at)) << "no line within 3 pixels";
            break;
        case Expect::ConcernGrey:
            EXPECT_EQ(Grey(image, x, y), kConcernGrey);
            break;
        case Expect::Paper:
            EXPECT_EQ(image.pixel(x, y), qRgb(255, 255, 255));
            break;
        }
    }
}

const Sketch kAllSketches[] = {Sketch::StraightTwoLane, Sketch::StraightMultilane, Sketch::Curved};

TEST(Figures, PixelAndNaturalSizes) {
    // Each figure's canvas in pixels; millimetres = pixels * 25.4 / 96, shown to one
    // decimal as the printed sizes are given (185.208 -> 185.2, 43.392 -> 43.4, ...).
    const struct {
        const char* name;
        Sketch sketch;
        QSize pixels;
        const char* widthMm;
        const char* heightMm;
    } cases[] = {
        {"straight, 2 lane 2 way", Sketch::StraightTwoLane, {700, 164}, "185.2", "43.4"},
        {"straight, multilane divided", Sketch::StraightMultilane, {708, 181}, "187.3", "47.9"},
        {"curved", Sketch::Curved, {433, 359}, "114.6", "95.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(figures::PixelSize(c.sketch), c.pixels);
        EXPECT_EQ(figures::Render(c.sketch).size(), c.pixels);
        const QSizeF mm = figures::NaturalSizeMm(c.sketch);
        EXPECT_EQ(QString::number(mm.width(), 'f', 1).toStdString(), c.widthMm);
        EXPECT_EQ(QString::number(mm.height(), 'f', 1).toStdString(), c.heightMm);
    }
}

TEST(Figures, BlackAndGreyOnWhite) {
    // Line drawings in black on white: every pixel a grey (red = green = blue), the
    // corners paper, and the grey 210 of the area of concern present in each.
    for (Sketch sketch : kAllSketches) {
        SCOPED_TRACE(static_cast<int>(sketch));
        const QImage image = figures::Render(sketch);
        int concern = 0;
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                coloured += qRed(p) != qGreen(p) || qGreen(p) != qBlue(p);
                concern += qGray(p) == kConcernGrey;
            }
        EXPECT_EQ(coloured, 0);
        EXPECT_GT(concern, 500); // the smallest area, 29 x 40 inside its outline, is 1160 pixels
        const int w = image.width() - 1;
        const int h = image.height() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            EXPECT_EQ(image.pixel(corner), qRgb(255, 255, 255)) << corner.x() << "," << corner.y();
    }
}

TEST(StraightTwoLane, RoadLinesAndAreaOfConcern) {
    const QImage image = figures::Render(Sketch::StraightTwoLane);
    // Shy line 137, edge of the through traveled way 141, lane line 150, far edge 159,
    // down columns clear of arrows, lettering and dimensions (the road runs x 15 to 696).
    for (int x : {20, 100, 300, 600, 692})
        ExpectRunsNear(InkRunsDown(image, x, 136, 163), {137, 141, 150, 159}, "road at x");
    // The far edge is grey, the lane line black.
    EXPECT_GT(Grey(image, 300, 159), Grey(image, 300, 150) + 60);
    // The road starts at x 15 and ends at x 696.
    EXPECT_EQ(Grey(image, 11, 150), 255);
    EXPECT_EQ(Grey(image, 699, 150), 255);

    // Clear distance line at y 16 from x 175 to x 607, alone in its column.
    ExpectRunsNear(InkRunsDown(image, 400, 10, 26), {16}, "clear distance line");
    CheckProbes(
        image,
        {
            {"clear distance line, left end", {178, 16}, Expect::Ink},
            {"clear distance line, right end", {604, 16}, Expect::Ink},
            {"nothing left of the clear distance line", {171, 16}, Expect::Paper},
            {"nothing right of the clear distance line", {611, 16}, Expect::Paper},
            // Area of concern x 276-306, y 79-120: grey inside, black outline.
            {"area of concern, middle", {291, 100}, Expect::ConcernGrey},
            {"area of concern, near its top-left corner", {279, 82}, Expect::ConcernGrey},
            {"area of concern, near its bottom-right corner", {303, 117}, Expect::ConcernGrey},
            {"area outline, left", {276, 100}, Expect::Ink},
            {"area outline, bottom", {291, 120}, Expect::Ink},
            // Dimensions, the runout line, the flare symbol and the terminals.
            {"LC at x 189", {189, 90}, Expect::Ink},
            {"LA at x 214", {214, 100}, Expect::Ink},
            {"L1 at y 68", {322, 68}, Expect::Ink},
            {"X at y 52", {450, 52}, Expect::Ink},
            {"LR at y 33", {500, 33}, Expect::Ink},
            {"runout line midway, (306,79) to (557,141)", {431.5, 110}, Expect::Ink},
            {"flare symbol, right angle", {389, 113}, Expect::Ink},
            {"left terminal", {44, 122}, Expect::Ink},
            {"right terminal", {523, 121}, Expect::Ink},
            {"open ground beyond the road", {100, 60}, Expect::Paper},
        });
}

TEST(StraightTwoLane, DashedBarrier) {
    const QImage image = figures::Render(Sketch::StraightTwoLane);
    // Parallel run at y 132-134 past the area of concern: dashes about 3 pixels thick.
    const RowRuns run = InkRunsAlongRow(image, 133, 262, 334);
    EXPECT_GE(run.lengths.size(), 6u);
    for (int length : run.lengths) {
        EXPECT_GE(length, 3);
        EXPECT_LE(length, 8);
    }
    int thick = 0;
    for (int x = 262; x <= 334; ++x)
        thick += Ink(Grey(image, x, 132)) && Ink(Grey(image, x, 133)) && Ink(Grey(image, x, 134)) &&
                 !Ink(Grey(image, x, 130)) && !Ink(Grey(image, x, 136));
    EXPECT_GT(thick, 20);
    // Dashes all along the barrier's course: down from (53,123) to (210,133), and up the
    // flare from (338,133) to the end of the barrier need at (489,122).
    EXPECT_GE(MarksAlong(image, Segment({60, 123.9}, {185, 131.9})), 10);
    EXPECT_GE(MarksAlong(image, Segment({345, 133.0}, {480, 123.1})), 10);
}

TEST(StraightMultilane, RoadLinesAndAreaOfConcern) {
    const QImage image = figures::Render(Sketch::StraightMultilane);
    // Shy line 148, edge 152, far edge 170 solid; the lane line at 161 is dashed, so a
    // column meets it only where a dash stands.
    for (int x : {30, 90, 250, 600, 700}) {
        std::vector<double> runs = InkRunsDown(image, x, 147, 174);
        if (runs.size() == 4) {
            EXPECT_NEAR(runs[2], 161, kTolerance) << "lane dash at x " << x;
            runs.erase(runs.begin() + 2);
        }
        ExpectRunsNear(runs, {148, 152, 170}, "road at x");
    }
    // Lane line dashes of 5-6 pixels, one every 21 to 22 pixels, from x 22 to x 703.
    const RowRuns lane = InkRunsAlongRow(image, 161, 22, 703);
    EXPECT_GE(lane.lengths.size(), 30u);
    for (size_t i = 0; i < lane.lengths.size(); ++i) {
        EXPECT_GE(lane.lengths[i], 5) << "dash " << i;
        EXPECT_LE(lane.lengths[i], 7) << "dash " << i;
    }
    for (int pitch : lane.pitches) {
        EXPECT_GE(pitch, 21);
        EXPECT_LE(pitch, 22);
    }

    ExpectRunsNear(InkRunsDown(image, 300, 20, 35), {27}, "clear distance line");
    CheckProbes(
        image,
        {
            {"clear distance line, left end", {133, 27}, Expect::Ink},
            {"clear distance line, right end", {560, 27}, Expect::Ink},
            {"nothing left of the clear distance line", {126, 27}, Expect::Paper},
            {"nothing right of the clear distance line", {567, 27}, Expect::Paper},
            // Area of concern x 431-461, y 89-131.
            {"area of concern, middle", {446, 110}, Expect::ConcernGrey},
            {"area of concern, near its top-left corner", {434, 92}, Expect::ConcernGrey},
            {"area of concern, near its bottom-right corner", {458, 128}, Expect::ConcernGrey},
            {"area outline, right", {461, 110}, Expect::Ink},
            {"LC at x 548", {548, 100}, Expect::Ink},
            {"LA at x 523", {523, 110}, Expect::Ink},
            {"L1 at y 79", {415, 79}, Expect::Ink},
            {"X at y 62", {300, 62}, Expect::Ink},
            {"LR at y 45", {250, 45}, Expect::Ink},
            {"runout line midway, (431,89) to (180,152)", {305.5, 120.5}, Expect::Ink},
            {"flare symbol, right angle", {352, 124}, Expect::Ink},
            {"terminal", {218, 133}, Expect::Ink},
            // No terminal at the right end: the barrier stops at x 512.
            {"nothing past the right end of the barrier", {520, 144}, Expect::Paper},
            {"open ground beyond the road", {600, 100}, Expect::Paper},
        });
}

TEST(StraightMultilane, DashedBarrier) {
    const QImage image = figures::Render(Sketch::StraightMultilane);
    // Parallel run at y 143-145 from x 512 leftwards to x 400.
    const RowRuns run = InkRunsAlongRow(image, 144, 405, 475);
    EXPECT_GE(run.lengths.size(), 6u);
    for (int length : run.lengths) {
        EXPECT_GE(length, 3);
        EXPECT_LE(length, 8);
    }
    // The flare rising to the left to the end of the barrier need at (249,134).
    EXPECT_GE(MarksAlong(image, Segment({392, 144.0}, {258, 135.1})), 10);
}

TEST(Curved, CentrePointRadialLinesAndBlankMargins) {
    const QImage image = figures::Render(Sketch::Curved);
    const QPointF o(223, 316);
    // The three radial lines meet at O: from O to (139,12), to C (230,57), to B (325,102).
    CheckProbes(
        image,
        {
            {"centre point O", o, Expect::Ink},
            {"first radial line", o + (QPointF(139, 12) - o) * 0.2, Expect::Ink},
            {"second radial line", o + (QPointF(230, 57) - o) * 0.2, Expect::Ink},
            {"third radial line", o + (QPointF(325, 102) - o) * 0.2, Expect::Ink},
            {"first radial line as the side of the area of concern", {145.5, 38}, Expect::Ink},
            {"tangent line from the area of concern to C", {184.5, 34.5}, Expect::Ink},
            {"tangent line from C to B", {277.5, 79.5}, Expect::Ink},
            {"base line through O, left end", {145, 341}, Expect::Ink},
            {"L_A dimension, (10,49) to (34,134)", {22, 91.5}, Expect::Ink},
            {"R+L_2 dimension, (85,91) to (157,338)", {121, 214.5}, Expect::Ink},
            {"R dimension, (150,102) to (210,319)", {180, 210.5}, Expect::Ink},
            {"R dimension beside the third radial, (240,322) to (340,116)",
             {290, 219},
             Expect::Ink},
            // Area of concern with corners (87,25), (139,12), (152,64), (100,79), grey inside
            // around its two lines of lettering.
            {"area of concern, towards (139,12)", {133, 20}, Expect::ConcernGrey},
            {"area of concern, towards (152,64)", {145, 62}, Expect::ConcernGrey},
            {"area of concern, towards (100,79)", {104, 74}, Expect::ConcernGrey},
            {"area of concern, towards (87,25)", {92, 32}, Expect::ConcernGrey},
            {"paper between the area of concern and the left border", {40, 20}, Expect::Paper},
        });
    // On screen the picture box cuts off the bottom 10 rows and the right 4 columns, so
    // they must hold nothing of the drawing.
    int marked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (y >= image.height() - 10 || x >= image.width() - 4)
                marked += image.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(marked, 0);
    // "(Center Point)" stands centred below O at y 342, above the cut-off rows.
    int lettering = 0;
    for (int y = 336; y <= 348; ++y)
        for (int x = 180; x <= 266; ++x)
            lettering += Ink(Grey(image, x, y));
    EXPECT_GT(lettering, 40);
}

TEST(Curved, RoadArcsAndHatchedBarrier) {
    const QImage image = figures::Render(Sketch::Curved);
    const QPointF o(223, 316);
    // The angles of the construction (first radial -15.87 deg, C 1.02 deg, B 25.88 deg)
    // put its points at (139,12)/(152,64), (230,57) and (325,102).
    const double first = -15.87, atC = 1.02, atB = 25.88;
    // Outer and inner road edges solid all the way between the first and the third
    // radial line, at radii of about 235 and 205.
    for (double radius : {235.0, 205.0}) {
        int breaks = 0;
        for (const QPointF& p : Arc(o, radius, first + 0.5, atB - 0.5))
            breaks += !Ink(DarkestNear(image, p, 1));
        EXPECT_EQ(breaks, 0) << "road edge of radius " << radius;
    }
    // The centre line between them, radius about 220, is dashed.
    EXPECT_GE(MarksAlong(image, Arc(o, 220, first + 0.5, atB - 0.5)), 8);
    // Barrier from the area of concern to C, radius 259, with hatch marks on its outer
    // side only.
    int breaks = 0;
    for (const QPointF& p : Arc(o, 259, first + 0.5, atC - 0.5))
        breaks += !Ink(DarkestNear(image, p, 1));
    EXPECT_EQ(breaks, 0);
    EXPECT_GE(MarksAlong(image, Arc(o, 262, first + 0.8, atC - 0.8)), 8);
    int innerInk = 0;
    for (const QPointF& p : Arc(o, 255.5, first + 1.5, first + 6))
        innerInk += Ink(Grey(image, static_cast<int>(p.x()), static_cast<int>(p.y())));
    EXPECT_EQ(innerInk, 0);
}

// The centre of the ink inside `region`; (-1, -1) when the region is blank.
QPointF InkCentre(const QImage& image, const QRect& region) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (Ink(Grey(image, x, y))) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {-1, -1};
    return {(left + right) / 2.0, (top + bottom) / 2.0};
}

TEST(Figures, LabelsStandWhereTheSketchesPlaceThem) {
    // Each label's centre where its figure puts it (a label over x 250-335, y 3-8
    // centres on its middle), searched for inside a box that holds that label and no
    // line; a coordinate the figure leaves free is not checked.
    constexpr double kOpen = -1;
    const struct {
        Sketch sketch;
        const char* label;
        QRect search;
        QPointF centre;
    } cases[] = {
        {Sketch::StraightTwoLane, "CLEAR DISTANCE LINE", {240, 0, 97, 13}, {292.5, 5.5}},
        {Sketch::StraightTwoLane, "AREA OF / CONCERN / (OBSTACLE)", {225, 38, 42, 25}, {252.5, 50}},
        {Sketch::StraightTwoLane, "END OF / BARRIER / NEED", {425, 74, 38, 24}, {450, 86.5}},
        {Sketch::StraightTwoLane, "SHY LINE", {585, 117, 36, 10}, {604.5, 123}},
        {Sketch::StraightTwoLane, "LC", {191, 66, 15, 11}, {kOpen, 71}},
        {Sketch::StraightTwoLane, "LR", {425, 24, 16, 9}, {kOpen, 30}},
        {Sketch::StraightMultilane, "CLEAR DISTANCE LINE", {397, 9, 79, 9}, {429.5, 13}},
        {Sketch::StraightMultilane,
         "AREA OF / CONCERN / (OBSTACLE)",
         {470, 48, 51, 24},
         {494, 61.5}},
        {Sketch::StraightMultilane, "X", {336, 52, 15, 9}, {344, 60}},
        {Sketch::StraightMultilane, "LR", {298, 35, 25, 9}, {311, 42}},
        {Sketch::StraightMultilane, "Y", {221, 139, 8, 10}, {226, 145}},
        {Sketch::Curved, "O", {214, 322, 18, 13}, {222, 328}},
        {Sketch::Curved, "C", {225, 40, 14, 14}, {232, 49}},
        {Sketch::Curved, "R+L2", {80, 193, 33, 20}, {95, 203}},
        {Sketch::Curved, "R beside the third radial", {305, 203, 16, 14}, {313, 211}},
        {Sketch::Curved, "(Center Point)", {180, 336, 87, 14}, {223, 342}},
        {Sketch::Curved, "B (Tangent Point)", {326, 85, 92, 17}, {369.5, 93}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const QPointF found = InkCentre(figures::Render(c.sketch), c.search);
        ASSERT_GE(found.x(), 0) << "no lettering in its box";
        if (c.centre.x() != kOpen) {
            EXPECT_NEAR(found.x(), c.centre.x(), kTolerance);
        }
        if (c.centre.y() != kOpen) {
            EXPECT_NEAR(found.y(), c.centre.y(), kTolerance);
        }
    }
}

TEST(Figures, DrawFitsTheTargetAndLeavesThePainterAsItWas) {
    // The printed page draws a figure at an offset and at the printer's resolution: the
    // drawing must scale into the target rectangle and touch nothing outside it.
    const QSize size = figures::PixelSize(Sketch::Curved);
    const QRectF target(40, 30, size.width() * 2, size.height() * 2);
    QImage page(QSize(size.width() * 2 + 80, size.height() * 2 + 60), QImage::Format_RGB32);
    page.fill(qRgb(90, 90, 90));
    QPainter painter(&page);
    painter.translate(0.0, 0.0);
    const QTransform before = painter.worldTransform();
    painter.setPen(QPen(Qt::blue, 7));
    figures::Draw(Sketch::Curved, painter, target);
    EXPECT_EQ(painter.worldTransform(), before);
    EXPECT_EQ(painter.pen(), QPen(Qt::blue, 7));
    painter.end();

    auto at = [&](double x, double y) { return QPointF(target.x() + 2 * x, target.y() + 2 * y); };
    EXPECT_EQ(page.pixel(39, 29), qRgb(90, 90, 90)) << "outside, top left";
    EXPECT_EQ(page.pixel(41 + 2 * size.width(), 31 + 2 * size.height()), qRgb(90, 90, 90))
        << "outside, bottom right";
    EXPECT_EQ(page.pixel(40, 30), qRgb(255, 255, 255)) << "the figure's own white ground";
    EXPECT_TRUE(InkNear(page, at(223, 316))) << "O at twice its position";
    const QPointF concern = at(145, 62);
    EXPECT_EQ(Grey(page, static_cast<int>(concern.x()), static_cast<int>(concern.y())),
              kConcernGrey);
}

TEST(Figures, LetteringKeepsItsWeightWhateverThePainterLastUsed) {
    // The report prints its output lines in bold just before it paints the figure; the
    // figure's lettering must come out as it does on the form.
    for (const Sketch sketch :
         {Sketch::StraightTwoLane, Sketch::StraightMultilane, Sketch::Curved}) {
        QImage bold(figures::PixelSize(sketch), QImage::Format_RGB32);
        QPainter painter(&bold);
        QFont font(QStringLiteral("DejaVu Sans"), 12);
        font.setBold(true);
        painter.setFont(font);
        figures::Draw(sketch, painter, QRectF(QPointF(0, 0), QSizeF(bold.size())));
        painter.end();
        EXPECT_EQ(bold, figures::Render(sketch)) << "figure " << static_cast<int>(sketch);
    }
}

} // namespace

// The application's font is the forms' font, whose letters stand at 95% spacing.
// The figures' lettering takes nothing from it, nor from any other: drawn under a
// font that changes every attribute, each figure comes out as under the program's.
TEST(Figures, LetteringTakesNothingFromTheApplicationFont) {
    std::vector<QImage> asTheProgramSetsUp;
    for (const Sketch sketch : kAllSketches)
        asTheProgramSetsUp.push_back(figures::Render(sketch));
    const QFont programFont = QApplication::font();
    QFont odd(QStringLiteral("DejaVu Serif"));
    odd.setPixelSize(20);
    odd.setBold(true);
    odd.setItalic(true);
    odd.setStretch(QFont::Expanded);
    odd.setLetterSpacing(QFont::PercentageSpacing, 150);
    odd.setWordSpacing(6);
    odd.setCapitalization(QFont::AllLowercase);
    odd.setUnderline(true);
    odd.setKerning(false);
    QApplication::setFont(odd);
    for (size_t i = 0; i < std::size(kAllSketches); ++i)
        EXPECT_EQ(figures::Render(kAllSketches[i]), asTheProgramSetsUp[i]) << "figure " << i;
    QApplication::setFont(programFont);
}
