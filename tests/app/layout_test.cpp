// Every control of the three forms where the forms' layouts put it, in twips of
// its container, and every caption readable within its control.
#include "gui_fixture.h"

#include "app/controls.h"
#include "app/twips.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>
#include <set>

namespace {

using app::FormBase;

FormBase& FormNamed(const std::string& name) {
    if (name == "Form1")
        return app::TheForm1();
    if (name == "Form2")
        return app::TheForm2();
    return app::TheForm3();
}

struct Placed {
    const char* form;
    const char* control;
    const char* container; // the form's own name for its direct children
    float left, top, width, height;
};

// The design positions of the controls in their containers (left, top; width x
// height in twips), kept apart from the layout tables so that a slip in either shows.
const Placed kPlaced[] = {
    // Form1: carrier, bars and reference box.
    {"Form1", "PicForm1", "Form1", 0, 0, 13815, 9255},
    {"Form1", "VScroll1", "Form1", 13800, 0, 255, 9255},
    {"Form1", "HScroll1", "Form1", 0, 9240, 13815, 255},
    {"Form1", "Picture2", "PicForm1", 360, 6000, 615, 735},
    // Form1: title, project number, headings, buttons.
    {"Form1", "Label20", "PicForm1", 2880, 0, 8535, 495},
    {"Form1", "Label21", "PicForm1", 3960, 480, 6255, 495},
    {"Form1", "Label30", "PicForm1", 120, 600, 1215, 255},
    {"Form1", "txtPro", "PicForm1", 1440, 600, 1455, 375},
    {"Form1", "Label14", "PicForm1", 1320, 1080, 2895, 255},
    {"Form1", "Label16", "PicForm1", 5280, 1080, 3855, 255},
    {"Form1", "Label1", "PicForm1", 9840, 1080, 3375, 255},
    {"Form1", "Label7", "PicForm1", 5400, 2160, 3615, 255},
    {"Form1", "Calculate", "PicForm1", 9480, 3960, 3975, 375},
    {"Form1", "Forward", "PicForm1", 9480, 4440, 3975, 375},
    // Form1: frames and what they hold.
    {"Form1", "Frame3", "PicForm1", 120, 1440, 5055, 3375},
    {"Form1", "Frame1", "PicForm1", 5640, 1440, 3135, 615},
    {"Form1", "optFore", "Frame1", 240, 240, 1335, 255},
    {"Form1", "optBack", "Frame1", 1680, 240, 1215, 255},
    {"Form1", "Frame4", "PicForm1", 5640, 2520, 3135, 975},
    {"Form1", "optLane1", "Frame4", 720, 240, 1455, 255},
    {"Form1", "optLane2", "Frame4", 720, 600, 2055, 255},
    {"Form1", "Frame6", "PicForm1", 5520, 3600, 3495, 1215},
    {"Form1", "optStr", "Frame6", 360, 360, 975, 255},
    {"Form1", "optCur", "Frame6", 360, 720, 975, 255},
    {"Form1", "labRad", "Frame6", 1440, 360, 1935, 255},
    {"Form1", "txtRad", "Frame6", 1440, 600, 1935, 375},
    {"Form1", "Frame2", "PicForm1", 10320, 1560, 2415, 2055},
    {"Form1", "Flare2", "Frame2", 240, 360, 1695, 375},
    {"Form1", "Flare3", "Frame2", 240, 960, 1935, 375},
    {"Form1", "Flare4", "Frame2", 240, 1560, 1455, 375},
    {"Form1", "Pic1", "PicForm1", 1320, 4920, 11175, 4095},
    // Form1: the input rows of Frame3.
    {"Form1", "Label2", "Frame3", 120, 480, 1575, 255},
    {"Form1", "Text1", "Frame3", 1800, 360, 2175, 405},
    {"Form1", "Label8", "Frame3", 4080, 480, 615, 255},
    {"Form1", "Label3", "Frame3", 240, 960, 1455, 255},
    {"Form1", "Text2", "Frame3", 1800, 840, 2175, 375},
    {"Form1", "Label9", "Frame3", 4080, 960, 615, 255},
    {"Form1", "Label4", "Frame3", 360, 1440, 1335, 255},
    {"Form1", "Text3", "Frame3", 1800, 1320, 735, 375},
    {"Form1", "Label11", "Frame3", 2760, 1440, 255, 255},
    {"Form1", "Text6", "Frame3", 3240, 1320, 735, 375},
    {"Form1", "Label10", "Frame3", 4080, 1440, 615, 255},
    {"Form1", "Label5", "Frame3", 360, 1920, 1215, 255},
    {"Form1", "Text4", "Frame3", 1800, 1800, 2175, 375},
    {"Form1", "Label12", "Frame3", 4080, 1920, 375, 255},
    {"Form1", "Label6", "Frame3", 120, 2400, 1455, 255},
    {"Form1", "Text5", "Frame3", 1800, 2280, 2175, 375},
    {"Form1", "Label13", "Frame3", 4080, 2400, 375, 255},
    {"Form1", "Label32", "Frame3", 120, 2880, 1455, 255},
    {"Form1", "Text7", "Frame3", 1800, 2760, 2175, 375},
    {"Form1", "Label28", "Frame3", 4080, 2880, 375, 255},
    // Form1: the labels and shapes of the "Layout Variables" diagram.
    {"Form1", "Label34", "Pic1", 6840, 600, 1455, 255},
    {"Form1", "Label33", "Pic1", 0, 3480, 375, 255},
    {"Form1", "Label31", "Pic1", 9000, 2280, 1575, 495},
    {"Form1", "Label29", "Pic1", 6240, 2760, 1695, 495},
    {"Form1", "Label27", "Pic1", 1560, 2010, 375, 255},
    {"Form1", "Label26", "Pic1", 4680, 3000, 975, 255},
    {"Form1", "Label25", "Pic1", 4080, 2520, 975, 255},
    {"Form1", "Shape1", "Pic1", 480, 360, 975, 1455},
    {"Form1", "Label24", "Pic1", 600, 600, 735, 735},
    {"Form1", "Label23", "Pic1", 360, 2880, 375, 375},
    {"Form1", "Label22", "Pic1", 10320, 1560, 495, 255},
    {"Form1", "Label19", "Pic1", 2160, 1560, 1455, 255},
    {"Form1", "Label18", "Pic1", 4920, 480, 1215, 495},
    {"Form1", "Label17", "Pic1", 4560, 2205, 255, 255},
    {"Form1", "Label15", "Pic1", 3840, 2400, 255, 255},
    {"Form1", "Shape2", "Pic1", 480, 2520, 135, 135},
    {"Form1", "Shape3", "Pic1", 720, 2520, 135, 135},
    {"Form1", "Shape4", "Pic1", 960, 2520, 135, 135},
    {"Form1", "Shape5", "Pic1", 1200, 2520, 135, 135},
    {"Form1", "Shape6", "Pic1", 1440, 2520, 135, 135},
    {"Form1", "Shape7", "Pic1", 1680, 2520, 135, 135},
    {"Form1", "Shape8", "Pic1", 1920, 2520, 135, 135},
    {"Form1", "Shape9", "Pic1", 2160, 2480, 135, 135},
    {"Form1", "Shape10", "Pic1", 2400, 2425, 135, 135},
    {"Form1", "Shape11", "Pic1", 2640, 2390, 135, 135},
    {"Form1", "Shape12", "Pic1", 2880, 2320, 135, 135},
    {"Form1", "Shape13", "Pic1", 3120, 2280, 135, 135},
    {"Form1", "Shape14", "Pic1", 3360, 2230, 135, 135},
    {"Form1", "Shape15", "Pic1", 3600, 2190, 135, 135},
    {"Form1", "Shape16", "Pic1", 3840, 2150, 135, 135},
    {"Form1", "Shape17", "Pic1", 4080, 2100, 135, 135},
    {"Form1", "Shape18", "Pic1", 4320, 2060, 135, 135},
    {"Form1", "Shape19", "Pic1", 4560, 2010, 135, 135},
    {"Form1", "Shape20", "Pic1", 4800, 1960, 135, 135},
    {"Form1", "Shape21", "Pic1", 5040, 1920, 135, 135},
    {"Form1", "Shape22", "Pic1", 5280, 1880, 135, 135},
    {"Form1", "Shape23", "Pic1", 5520, 1830, 135, 135},

    // Form2.
    {"Form2", "HScroll2", "Form2", 0, 8400, 12975, 255},
    {"Form2", "VScroll2", "Form2", 12960, 0, 255, 8415},
    {"Form2", "PicForm2", "Form2", 0, 0, 12975, 8415},
    {"Form2", "Picture3", "PicForm2", 1200, 6000, 1095, 975},
    {"Form2", "Label19", "PicForm2", 4800, 120, 3375, 255},
    {"Form2", "Frame4", "PicForm2", 120, 360, 12615, 4815},
    {"Form2", "cmdExp", "PicForm2", 4680, 5160, 3375, 375},
    {"Form2", "Label1", "PicForm2", 4680, 5640, 3375, 255},
    {"Form2", "Frame1", "PicForm2", 3360, 6000, 5895, 1215},
    {"Form2", "Command1", "PicForm2", 4200, 7320, 4215, 375},
    {"Form2", "cmdBack1", "PicForm2", 3360, 7800, 2655, 375},
    {"Form2", "cmdForw", "PicForm2", 6240, 7800, 2775, 375},
    {"Form2", "Label18", "Frame4", 2040, 240, 2655, 255},
    {"Form2", "txtFlare", "Frame4", 2280, 600, 1095, 375},
    {"Form2", "Label8", "Frame4", 3480, 720, 375, 255},
    {"Form2", "txt1", "Frame4", 3960, 600, 615, 375},
    {"Form2", "Label17", "Frame4", 7920, 240, 2655, 255},
    {"Form2", "txtLR", "Frame4", 8280, 720, 1935, 375},
    {"Form2", "Label15", "Frame4", 4320, 1320, 3975, 375},
    {"Form2", "Label24", "Frame4", 2520, 2160, 1695, 375},
    {"Form2", "Label25", "Frame4", 8520, 2160, 1455, 375},
    {"Form2", "txtLamin", "Frame4", 2400, 2520, 1935, 375},
    {"Form2", "txtLamax", "Frame4", 8280, 2520, 1935, 375},
    {"Form2", "Label7", "Frame4", 4920, 3000, 2655, 255},
    {"Form2", "Label22", "Frame4", 2040, 3600, 2655, 255},
    {"Form2", "Label23", "Frame4", 7800, 3600, 2775, 255},
    {"Form2", "Label3", "Frame4", 1080, 4080, 1935, 255},
    {"Form2", "Label5", "Frame4", 3600, 4080, 1935, 255},
    {"Form2", "Label4", "Frame4", 6960, 4080, 1935, 255},
    {"Form2", "Label6", "Frame4", 9600, 4080, 1935, 255},
    {"Form2", "txtXmin1", "Frame4", 1080, 4320, 2055, 375},
    {"Form2", "txtXmin2", "Frame4", 3600, 4320, 2055, 375},
    {"Form2", "txtXmax1", "Frame4", 6960, 4320, 2055, 375},
    {"Form2", "txtXmax2", "Frame4", 9600, 4320, 2055, 375},
    {"Form2", "Label26", "Frame1", 1800, 240, 735, 255},
    {"Form2", "txtLa", "Frame1", 2880, 240, 2415, 375},
    {"Form2", "Label2", "Frame1", 240, 720, 2415, 255},
    {"Form2", "txtLWA", "Frame1", 2880, 720, 2415, 375},

    // Form3.
    {"Form3", "PicForm3", "Form3", 0, 0, 14415, 9375},
    {"Form3", "VScroll3", "Form3", 14400, 0, 255, 9375},
    {"Form3", "HScroll3", "Form3", 0, 9360, 14415, 255},
    {"Form3", "Frame5", "PicForm3", 1440, 240, 11535, 3015},
    {"Form3", "cmdSketch", "PicForm3", 1440, 3360, 3495, 375},
    {"Form3", "cmdBack2", "PicForm3", 5040, 3360, 2655, 375},
    {"Form3", "Exit", "PicForm3", 7800, 3360, 2895, 375},
    {"Form3", "cmdPrinter", "PicForm3", 10800, 3360, 2175, 375},
    {"Form3", "Picture3", "PicForm3", 1920, 3960, 10575, 2535},
    {"Form3", "Picture4", "PicForm3", 1920, 3960, 10695, 2775},
    {"Form3", "Picture5", "PicForm3", 4080, 3960, 6495, 5295},
    {"Form3", "Picture1", "PicForm3", 240, 1080, 975, 855},
    {"Form3", "Label1", "Frame5", 2400, 360, 1695, 375},
    {"Form3", "Label2", "Frame5", 7560, 360, 1695, 375},
    {"Form3", "Label27", "Frame5", 4680, 840, 2295, 255},
    {"Form3", "txtKRV1", "Frame5", 2040, 1440, 2415, 375},
    {"Form3", "txtKRV2", "Frame5", 7320, 1440, 2415, 375},
    {"Form3", "Label3", "Frame5", 4200, 1920, 3375, 255},
    {"Form3", "txtLOBN", "Frame5", 4680, 2400, 2415, 495},
};

struct Drawn {
    const char* form;
    const char* line;
    const char* container;
    float x1, y1, x2, y2;
    app::LineStyle style;
    int widthPx;
};

constexpr auto kSolid = app::LineStyle::Solid;
constexpr auto kDotted = app::LineStyle::Dotted;
constexpr auto kDashed = app::LineStyle::Dashed;
constexpr auto kDashDot = app::LineStyle::DashDot;

// The 23 lines of the "Layout Variables" diagram and the bracket lines of Form2
// and Form3 (end points in twips).
const Drawn kLines[] = {
    {"Form1", "Line26", "Pic1", 7800, 240, 7560, 600, kSolid, 1},
    {"Form1", "Line25", "Pic1", 10920, 240, 120, 240, kSolid, 1},
    {"Form1", "Line24", "Pic1", 480, 3720, 480, 3480, kDotted, 1},
    {"Form1", "Line23", "Pic1", 10560, 3480, 10080, 2760, kSolid, 1},
    {"Form1", "Line21", "Pic1", 7560, 3720, 7440, 3240, kSolid, 1},
    {"Form1", "Line3", "Pic1", 2160, 2400, 2160, 2160, kSolid, 1},
    {"Form1", "Line2", "Pic1", 1440, 2280, 2160, 2280, kDotted, 1},
    {"Form1", "Line1", "Pic1", 5760, 1920, 5760, 3480, kDotted, 1},
    {"Form1", "Line6", "Pic1", 0, 3960, 11160, 3960, kSolid, 2},
    {"Form1", "Line7", "Pic1", 0, 3480, 11160, 3480, kSolid, 2},
    {"Form1", "Line8", "Pic1", 0, 3720, 11160, 3720, kDashed, 1},
    {"Form1", "Line9", "Pic1", 1440, 360, 10080, 3480, kSolid, 1},
    {"Form1", "Line10", "Pic1", 1440, 1680, 1440, 3480, kDashDot, 1},
    {"Form1", "Line11", "Pic1", 480, 2640, 2040, 2640, kSolid, 2},
    {"Form1", "Line12", "Pic1", 2040, 2640, 5760, 1920, kSolid, 2},
    {"Form1", "Line13", "Pic1", 840, 2640, 840, 3480, kDotted, 1},
    {"Form1", "Line14", "Pic1", 120, 360, 480, 360, kSolid, 1},
    {"Form1", "Line15", "Pic1", 10920, 240, 10920, 3480, kDotted, 1},
    {"Form1", "Line16", "Pic1", 5760, 1920, 1440, 1920, kDotted, 1},
    {"Form1", "Line17", "Pic1", 1440, 360, 9960, 360, kDotted, 1},
    {"Form1", "Line18", "Pic1", 9960, 240, 9960, 480, kSolid, 1},
    {"Form1", "Line19", "Pic1", 4440, 2160, 4440, 2400, kSolid, 1},
    {"Form1", "Line20", "Pic1", 3360, 2400, 4440, 2400, kSolid, 1},

    {"Form2", "Line1", "Frame4", 6240, 1800, 6240, 2040, kSolid, 1},
    {"Form2", "Line2", "Frame4", 6240, 2040, 3360, 2040, kSolid, 1},
    {"Form2", "Line3", "Frame4", 6240, 2040, 9240, 2040, kSolid, 1},
    {"Form2", "Line4", "Frame4", 3360, 2040, 3360, 2160, kSolid, 1},
    {"Form2", "Line5", "Frame4", 9240, 2040, 9240, 2160, kSolid, 1},
    {"Form2", "Line17", "Frame4", 3360, 2880, 3360, 3480, kSolid, 1},
    {"Form2", "Line18", "Frame4", 9120, 2880, 9120, 3480, kSolid, 1},
    {"Form2", "Line13", "Frame4", 6240, 3240, 6240, 3480, kSolid, 1},
    {"Form2", "Line14", "Frame4", 9120, 3480, 3360, 3480, kSolid, 1},
    {"Form2", "Line15", "Frame4", 3360, 3480, 3360, 3600, kSolid, 1},
    {"Form2", "Line16", "Frame4", 9120, 3480, 9120, 3600, kSolid, 1},
    {"Form2", "Line12", "Frame4", 3360, 3840, 3360, 3960, kSolid, 1},
    {"Form2", "Line20", "Frame4", 9120, 3840, 9120, 3960, kSolid, 1},
    {"Form2", "Line6", "Frame4", 2040, 3960, 4680, 3960, kSolid, 1},
    {"Form2", "Line7", "Frame4", 7920, 3960, 10560, 3960, kSolid, 1},
    {"Form2", "Line8", "Frame4", 2040, 3960, 2040, 4080, kSolid, 1},
    {"Form2", "Line9", "Frame4", 4680, 3960, 4680, 4080, kSolid, 1},
    {"Form2", "Line10", "Frame4", 7920, 3960, 7920, 4080, kSolid, 1},
    {"Form2", "Line11", "Frame4", 10560, 3960, 10560, 4080, kSolid, 1},

    {"Form3", "Line1", "Frame5", 3240, 840, 3240, 1200, kSolid, 1},
    {"Form3", "Line2", "Frame5", 8520, 1200, 3240, 1200, kSolid, 1},
    {"Form3", "Line3", "Frame5", 8520, 840, 8520, 1200, kSolid, 1},
    {"Form3", "Line4", "Frame5", 3240, 1200, 3240, 1440, kSolid, 1},
    {"Form3", "Line5", "Frame5", 8520, 1200, 8520, 1440, kSolid, 1},
    {"Form3", "Line6", "Frame5", 5760, 1080, 5760, 1200, kSolid, 1},
    {"Form3", "Line7", "Frame5", 5760, 1200, 5760, 2160, kSolid, 1},
    {"Form3", "Line8", "Frame5", 3240, 1800, 3240, 2280, kSolid, 1},
    {"Form3", "Line9", "Frame5", 8520, 2280, 3240, 2280, kSolid, 1},
    {"Form3", "Line10", "Frame5", 5760, 2160, 5760, 2400, kSolid, 1},
    {"Form3", "Line11", "Frame5", 8520, 1800, 8520, 2280, kSolid, 1},
};

QString ContainerName(const QWidget& control, const FormBase& form) {
    const QWidget* parent = control.parentWidget();
    return parent == &form ? QStringLiteral("Form%1").arg(static_cast<int>(form.Id()) + 1)
                           : parent->objectName();
}

class LayoutTest : public GuiTest {};

TEST_F(LayoutTest, EveryControlStandsAtItsTwipsInItsContainer) {
    for (const Placed& p : kPlaced) {
        SCOPED_TRACE(std::string(p.form) + "." + p.control);
        FormBase& form = FormNamed(p.form);
        QWidget* control = form.Control(QString::fromLatin1(p.control));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(ContainerName(*control, form), QString::fromLatin1(p.container));
        EXPECT_EQ(app::TwipsGeometry(*control), QRectF(p.left, p.top, p.width, p.height));
        // On the screen: 15 twips to the pixel, from the inner corner of the container.
        const QPoint inner = app::InnerOrigin(*control->parentWidget());
        const QRect expected(int(std::lround(p.left / 15)) + inner.x(),
                             int(std::lround(p.top / 15)) + inner.y(),
                             int(std::lround(p.width / 15)), int(std::lround(p.height / 15)));
        EXPECT_EQ(control->geometry(), expected);
    }
}

TEST_F(LayoutTest, EveryLineRunsBetweenItsEndPoints) {
    for (const Drawn& d : kLines) {
        SCOPED_TRACE(std::string(d.form) + "." + d.line);
        FormBase& form = FormNamed(d.form);
        auto* line = form.Control<app::LineControl>(QString::fromLatin1(d.line));
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(ContainerName(*line, form), QString::fromLatin1(d.container));
        EXPECT_EQ(line->Twips(), QLineF(d.x1, d.y1, d.x2, d.y2));
        EXPECT_EQ(line->Style(), d.style);
        EXPECT_EQ(line->WidthPx(), d.widthPx);
    }
}

// The lines as they reach the screen: sampled at every pixel along their
// length between its two end pixels (how a rasteriser treats those is its own
// affair), solid lines are dark throughout, dotted and dashed ones in part, and
// the road lines of the diagram are two pixels thick.
TEST_F(LayoutTest, EveryLineIsPaintedAlongItsPixels) {
    for (const Drawn& d : kLines) {
        SCOPED_TRACE(std::string(d.form) + "." + d.line);
        auto* line = FormNamed(d.form).Control<app::LineControl>(QString::fromLatin1(d.line));
        ASSERT_NE(line, nullptr);
        const QImage image = line->grab().toImage();
        const QPoint inner = app::InnerOrigin(*line->parentWidget());
        const QPointF p1 =
            QPointF(app::TwipsToPixels(d.x1), app::TwipsToPixels(d.y1)) + inner - line->pos();
        const QPointF p2 =
            QPointF(app::TwipsToPixels(d.x2), app::TwipsToPixels(d.y2)) + inner - line->pos();
        const auto dark = [&image](QPoint p) {
            return image.rect().contains(p) && qGray(image.pixel(p)) < 128;
        };
        const int steps = int(std::max(std::abs(p2.x() - p1.x()), std::abs(p2.y() - p1.y())));
        int hits = 0;
        for (int i = 1; i < steps; ++i) {
            const QPointF at = p1 + (p2 - p1) * (steps ? double(i) / steps : 0.0);
            const QPoint px = at.toPoint();
            // Within a pixel of the ideal line, as the rasteriser rounds; along
            // a horizontal or vertical line only across it, so gaps count.
            bool found = false;
            const int reachX = p1.x() == p2.x() ? 1 : p1.y() == p2.y() ? 0 : 1;
            const int reachY = p1.y() == p2.y() ? 1 : p1.x() == p2.x() ? 0 : 1;
            for (int dx = -reachX; dx <= reachX && !found; ++dx)
                for (int dy = -reachY; dy <= reachY && !found; ++dy)
                    found = dark(px + QPoint(dx, dy));
            hits += found;
        }
        ASSERT_GE(steps, 2);
        const double share = double(hits) / (steps - 1);
        if (d.style == kSolid)
            EXPECT_GE(share, 0.95);
        else
            EXPECT_TRUE(share > 0.2 && share < 0.9) << share;
        if (d.style == kSolid && (p1.x() == p2.x() || p1.y() == p2.y())) {
            // Thickness across the middle of a horizontal or vertical line.
            const QPoint middle = ((p1 + p2) / 2).toPoint();
            const QPoint across = p1.y() == p2.y() ? QPoint(0, 1) : QPoint(1, 0);
            int thickness = 0;
            for (int k = -3; k <= 3; ++k)
                thickness += dark(middle + k * across);
            EXPECT_EQ(thickness, d.widthPx);
        }
    }
}

TEST_F(LayoutTest, TheDiagramHoldsFourteenLabelsTwentyThreeLinesAndTwentyThreeShapes) {
    const QWidget* diagram = app::TheForm1().Control("Pic1");
    ASSERT_NE(diagram, nullptr);
    int labels = 0, lines = 0, circles = 0, rectangles = 0;
    for (const QObject* child : diagram->children()) {
        if (qobject_cast<const QLabel*>(child))
            ++labels;
        else if (qobject_cast<const app::LineControl*>(child))
            ++lines;
        else if (const auto* shape = qobject_cast<const app::ShapeControl*>(child))
            ++(shape->IsCircle() ? circles : rectangles);
    }
    EXPECT_EQ(labels, 14);
    EXPECT_EQ(lines, 23);
    EXPECT_EQ(circles, 22);   // Shape2 to Shape23
    EXPECT_EQ(rectangles, 1); // Shape1, the area of concern
}

// Fonts, alignment, grounds and visibility at load, one row for each look the
// layouts use. Sizes are pixels at 96 dpi: 8.25 pt is 11, 9.75 pt 13, 12 pt 16.
TEST_F(LayoutTest, ControlsHaveTheirFontsAlignmentGroundsAndVisibility) {
    enum Ground { Plain, Workspace, Menu, Window, Highlight, White, FrameGround };
    const struct {
        const char *form, *control;
        int pixels;
        bool bold;
        Qt::Alignment align;
        Ground ground;
        bool visible;
    } cases[] = {
        {"Form1", "Label20", 16, true, Qt::AlignHCenter, Workspace, true},
        {"Form1", "Label21", 16, true, Qt::AlignHCenter, Workspace, true},
        {"Form1", "Label30", 13, true, Qt::AlignLeft, Plain, true},
        {"Form1", "txtPro", 11, false, Qt::AlignHCenter, Plain, true},
        {"Form1", "Label14", 13, true, Qt::AlignHCenter, Menu, true},
        {"Form1", "Calculate", 13, true, {}, Plain, true},
        {"Form1", "Label2", 11, false, Qt::AlignRight, Plain, true},
        {"Form1", "Text1", 11, false, Qt::AlignHCenter, Plain, true},
        {"Form1", "Label11", 11, false, Qt::AlignHCenter, Plain, true},
        {"Form1", "Label10", 11, false, Qt::AlignLeft, Plain, true},
        {"Form1", "optFore", 11, false, {}, Plain, true},
        {"Form1", "labRad", 11, false, Qt::AlignHCenter, Plain, false},
        {"Form1", "txtRad", 11, false, Qt::AlignHCenter, Plain, false},
        {"Form1", "Label31", 11, false, Qt::AlignHCenter, White, true},
        {"Form1", "Label17", 11, false, Qt::AlignHCenter, FrameGround, true},
        {"Form2", "Label19", 13, true, Qt::AlignHCenter, Menu, true},
        {"Form2", "Label17", 13, true, Qt::AlignHCenter, Window, true},
        {"Form2", "Label24", 13, false, Qt::AlignHCenter, Plain, true},
        {"Form2", "Label8", 11, false, Qt::AlignLeft, Plain, true},
        {"Form2", "txt1", 11, false, Qt::AlignLeft, Plain, true},
        {"Form2", "txtFlare", 11, false, Qt::AlignHCenter, Plain, true},
        {"Form2", "Label3", 11, false, Qt::AlignHCenter, Plain, true},
        {"Form2", "Label26", 13, false, Qt::AlignRight, Plain, true},
        {"Form2", "cmdExp", 13, true, {}, Plain, true},
        {"Form3", "Label2", 13, true, Qt::AlignHCenter, Plain, true},
        {"Form3", "Label3", 13, true, Qt::AlignHCenter, Highlight, true},
        {"Form3", "txtLOBN", 11, false, Qt::AlignHCenter, Plain, true},
        {"Form3", "cmdPrinter", 13, true, {}, Plain, true},
        {"Form3", "Picture5", 11, false, {}, Plain, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + "." + c.control);
        FormBase& form = FormNamed(c.form);
        QWidget* w = form.Control(QString::fromLatin1(c.control));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->font().family(), QString::fromLatin1(app::kFontFamily));
        EXPECT_EQ(w->font().pixelSize(), c.pixels);
        EXPECT_EQ(w->font().bold(), c.bold);
        EXPECT_EQ(w->isVisibleTo(&form), c.visible);
        if (const auto* label = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.align);
        } else if (const auto* box = qobject_cast<QLineEdit*>(w)) {
            EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, c.align);
        }
        const QPalette& palette = w->palette();
        const QColor ground = palette.color(w->backgroundRole());
        EXPECT_EQ(w->autoFillBackground(), c.ground != Plain);
        switch (c.ground) {
        case Plain:
            break;
        case Workspace:
            EXPECT_EQ(ground, palette.color(QPalette::Dark));
            break;
        case Menu:
            EXPECT_EQ(ground, palette.color(QPalette::Button));
            break;
        case Window:
            EXPECT_EQ(ground, palette.color(QPalette::Base));
            break;
        case White:
            EXPECT_EQ(ground, QColor(Qt::white));
            break;
        case FrameGround:
            EXPECT_EQ(ground, w->parentWidget()->palette().color(QPalette::Window));
            break;
        case Highlight:
            EXPECT_EQ(ground, palette.color(QPalette::Highlight));
            EXPECT_EQ(w->foregroundRole(), QPalette::HighlightedText);
            break;
        }
    }
    // The title carries a single border; the figures' boxes a sunken one.
    EXPECT_EQ(app::TheForm1().Control<QLabel>("Label20")->frameShape(), QFrame::Box);
    EXPECT_EQ(app::TheForm3().Control<QFrame>("Picture5")->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(app::TheForm3().Control<QFrame>("Picture5")->frameWidth(), 2);
    EXPECT_EQ(app::TheForm3().Control<QFrame>("Picture1")->frameWidth(), 0);
}

// Every caption as the forms show it, character for character: the frames keep
// their blanks, "OpposingTraffic" is one word and Form2's slash label has three
// blanks before it.
TEST_F(LayoutTest, EveryCaptionReadsExactlyAsLaidOut) {
    const struct {
        const char *form, *control, *caption;
    } cases[] = {
        {"Form1", "Label20", "Calculation of Length of Barrier Need"},
        {"Form1", "Label30", "Project No:"},
        {"Form1", "Label14", "Input Parameters"},
        {"Form1", "Label16", "Clear Zone Distance (Lc) Calculation"},
        {"Form1", "Label1", "Selection of Flare Rate"},
        {"Form1", "Label7", "Highway Properties"},
        {"Form1", "Calculate", "Calculate Length of Need"},
        {"Form1", "Forward", "Forward"},
        {"Form1", "Frame3", "Input"},
        {"Form1", "Frame1", " Slope "},
        {"Form1", "optFore", "ForeSlope"},
        {"Form1", "optBack", "BackSlope"},
        {"Form1", "Frame4", "Typical Highway Configurations "},
        {"Form1", "optLane1", "2 Lane 2 Way"},
        {"Form1", "optLane2", "Multilane Divided"},
        {"Form1", "Frame6", " Shape of Highway "},
        {"Form1", "optStr", "Straight"},
        {"Form1", "optCur", "Curved"},
        {"Form1", "labRad", "Radius of Curvature (ft)"},
        {"Form1", "Frame2", "Flare Rate"},
        {"Form1", "Flare2", "Anchored Barrier"},
        {"Form1", "Flare3", "Unanchored Barrier"},
        {"Form1", "Flare4", "No Flare rate"},
        {"Form1", "Pic1", "Layout Variables"},
        {"Form1", "Label2", "Traffic Volume (ADT)"},
        {"Form1", "Label8", "vpd"},
        {"Form1", "Label3", "Design Speed (Vd)"},
        {"Form1", "Label9", "Mph"},
        {"Form1", "Label4", "Roadside Slope"},
        {"Form1", "Label11", "/"},
        {"Form1", "Label10", "H/V"},
        {"Form1", "Label5", "Transition (L1)"},
        {"Form1", "Label12", "ft"},
        {"Form1", "Label6", "Barrier Offset (L2)"},
        {"Form1", "Label13", "ft"},
        {"Form1", "Label32", "Lane Width (L3)"},
        {"Form1", "Label28", "ft"},
        {"Form1", "Label34", "Clear Distance Line"},
        {"Form1", "Label33", "L3"},
        {"Form1", "Label31", "Edge of Travelway for Adjacent Traffic (AT)"},
        {"Form1", "Label29", "Edge of Travelway for Opposing Traffic (OT)"},
        {"Form1", "Label27", "L1"},
        {"Form1", "Label26", "Y=Offset (AT)"},
        {"Form1", "Label25", "Flare Rate"},
        {"Form1", "Label24", "Area of Concern (Obstacle)"},
        {"Form1", "Label23", "L2"},
        {"Form1", "Label22", "LA "},
        {"Form1", "Label19", "X=Length of Need"},
        {"Form1", "Label18", "Runout Length (LR)"},
        {"Form1", "Label17", "b"},
        {"Form1", "Label15", "a"},

        {"Form2", "Label19", "Calculated Parameters"},
        {"Form2", "Frame4", "Output"},
        {"Form2", "cmdExp", "Explanations"},
        {"Form2", "Label1", "Choose Final Parameters"},
        {"Form2", "Frame1", "Input"},
        {"Form2", "Command1", "Calculate The Final Length of Need"},
        {"Form2", "cmdBack1", "Back"},
        {"Form2", "cmdForw", "Forward"},
        {"Form2", "Label18", "Flare Rate"},
        {"Form2", "Label8", "   /"},
        {"Form2", "txt1", "1"},
        {"Form2", "Label17", "Runout Length (ft)"},
        {"Form2", "Label15", "Lateral Extent of Area of Concern (ft)"},
        {"Form2", "Label24", "LA(min) (ft)"},
        {"Form2", "Label25", "LA(max) (ft)"},
        {"Form2", "Label7", "Length of Need (ft)"},
        {"Form2", "Label22", "Min. Length of Need, Xmin (ft)"},
        {"Form2", "Label23", "Max. Length of Need, Xmax (ft)"},
        {"Form2", "Label3", "Adjacent Traffic"},
        {"Form2", "Label5", "Opposing Traffic"},
        {"Form2", "Label4", "Adjacent Traffic"},
        {"Form2", "Label6", "Opposing Traffic"},
        {"Form2", "Label26", "LA (ft)"},
        {"Form2", "Label2", "Length of Work Area (ft)"},

        {"Form3", "Frame5", "Output"},
        {"Form3", "cmdSketch", "Sketch Figure"},
        {"Form3", "cmdBack2", "Back"},
        {"Form3", "Exit", "Exit"},
        {"Form3", "cmdPrinter", "Print"},
        {"Form3", "Label1", "Adjacent Traffic"},
        {"Form3", "Label2", "OpposingTraffic"},
        {"Form3", "Label27", "Length of Need, X (ft)"},
        {"Form3", "Label3", "Length of Barrier Needed (ft)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + "." + c.control);
        QWidget* w = FormNamed(c.form).Control(QString::fromLatin1(c.control));
        ASSERT_NE(w, nullptr);
        QString shown;
        if (const auto* label = qobject_cast<QLabel*>(w))
            shown = label->text();
        else if (const auto* button = qobject_cast<QAbstractButton*>(w))
            shown = button->text();
        else if (const auto* frame = qobject_cast<app::FrameBox*>(w))
            shown = frame->Caption();
        else if (const auto* box = qobject_cast<QLineEdit*>(w))
            shown = box->text();
        else
            ADD_FAILURE() << "no caption on this kind of control";
        EXPECT_EQ(shown, QString::fromLatin1(c.caption));
    }
    // The credits line under the title is the program's own, but it is there.
    EXPECT_FALSE(app::TheForm1().Control<QLabel>("Label21")->text().isEmpty());
}

// A figure stands unscaled from the inner corner of its sunken box and is cut
// off at the border: Picture5's box (6495 x 5295 twips, 433 x 353 pixels less
// the 2-pixel border) shows 429 x 349 of the figure's 433 x 359 pixels, and what
// it cuts off is blank, so the whole drawing shows.
TEST_F(LayoutTest, EachFigureShowsUnscaledInTheInnerAreaOfItsBox) {
    const struct {
        const char* box;
        figures::Sketch sketch;
        QSize shown; // of the figure, in pixels
    } cases[] = {
        {"Picture3", figures::Sketch::StraightTwoLane, {700, 164}},   // inner 701 x 165
        {"Picture4", figures::Sketch::StraightMultilane, {708, 181}}, // inner 709 x 181
        {"Picture5", figures::Sketch::Curved, {429, 349}},
    };
    app::Form3& form3 = app::TheForm3();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        auto* box = form3.Control<app::PictureBox>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->Sketch().has_value());
        EXPECT_EQ(*box->Sketch(), c.sketch);
        const QImage figure = figures::Render(c.sketch);
        const QImage screen = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QPoint inner = box->contentsRect().topLeft();
        EXPECT_EQ(inner, QPoint(2, 2));
        // The same drawing on either surface; antialiased edges may differ by
        // a grey level or two, a figure out of place by far more.
        int differing = 0;
        for (int y = 0; y < c.shown.height(); ++y)
            for (int x = 0; x < c.shown.width(); ++x)
                differing += std::abs(qGray(screen.pixel(inner + QPoint(x, y))) -
                                      qGray(figure.pixel(x, y))) > 16;
        EXPECT_EQ(differing, 0);
        int cutOffInk = 0;
        for (int y = 0; y < figure.height(); ++y)
            for (int x = 0; x < figure.width(); ++x)
                if (x >= c.shown.width() || y >= c.shown.height())
                    cutOffInk += qGray(figure.pixel(x, y)) < 250;
        EXPECT_EQ(cutOffInk, 0);
    }
}

// Nothing on any form is left without a place: every named control of a form is
// in one of the tables above.
TEST_F(LayoutTest, NoControlIsMissingFromTheLayoutTables) {
    std::set<std::string> listed;
    for (const Placed& p : kPlaced)
        listed.insert(std::string(p.form) + "." + p.control);
    for (const Drawn& d : kLines)
        listed.insert(std::string(d.form) + "." + d.line);
    for (const char* name : {"Form1", "Form2", "Form3"}) {
        for (const QWidget* w : FormNamed(name).findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            EXPECT_TRUE(listed.count(std::string(name) + "." + w->objectName().toStdString()))
                << name << "." << w->objectName().toStdString();
        }
    }
}

// Each caption as the user must read it: whole, within its control, at the size
// the layout gives. Labels may wrap at blanks but must not run out at the bottom.
TEST_F(LayoutTest, EveryCaptionFitsItsControl) {
    for (const char* name : {"Form1", "Form2", "Form3"}) {
        for (QWidget* w : FormNamed(name).findChildren<QWidget*>()) {
            SCOPED_TRACE(std::string(name) + "." + w->objectName().toStdString());
            const QFontMetrics metrics(w->font());
            if (const auto* label = qobject_cast<QLabel*>(w)) {
                const QRect needed =
                    metrics.boundingRect(QRect(0, 0, label->contentsRect().width(), 10000),
                                         Qt::TextWordWrap | int(label->alignment()), label->text());
                EXPECT_LE(needed.width(), label->contentsRect().width())
                    << label->text().toStdString();
                EXPECT_LE(needed.height(), label->contentsRect().height())
                    << label->text().toStdString();
            } else if (const auto* button = qobject_cast<QAbstractButton*>(w)) {
                // The style's own measure: indicator, spacing, padding and text.
                EXPECT_LE(button->sizeHint().width(), button->width())
                    << button->text().toStdString();
                EXPECT_LE(metrics.height(), button->height()) << button->text().toStdString();
            } else if (const auto* frame = qobject_cast<app::FrameBox*>(w)) {
                EXPECT_LE(app::FrameBox::kCaptionIndent +
                              metrics.horizontalAdvance(frame->Caption()),
                          frame->width() - 2);
            }
        }
    }
}

} // namespace
