// The three forms as their layouts describe them: every entry built where and
// how it is laid out, and what the user sees of it: each caption whole within
// its control, one option group per frame, the lines painted along their
// pixels and the figures unscaled in their boxes.
#include "gui_fixture.h"

#include "app/controls.h"
#include "app/layout.h"
#include "app/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <map>
#include <set>
#include <string>

namespace {

using app::ControlEntry;
using app::ControlKind;
using app::FormBase;
using app::FormLayout;
using design::FormId;

struct LaidOutForm {
    FormId id;
    const FormLayout& (*layout)();
};
const LaidOutForm kForms[] = {
    {FormId::Form1, app::Form1Layout},
    {FormId::Form2, app::Form2Layout},
    {FormId::Form3, app::Form3Layout},
};

const ControlEntry* EntryNamed(const FormLayout& layout, const QString& name) {
    for (const ControlEntry& entry : layout.controls)
        if (name == QLatin1String(entry.name))
            return &entry;
    return nullptr;
}

// 15 twips to the pixel, rounded to the nearest.
int Px(float twips) {
    return static_cast<int>(std::lround(twips / 15));
}

// Where the inner area of an entry's container starts: inside the two-pixel
// sunken border of a bordered picture box, at the outer corner of anything else.
QPoint InnerCorner(const FormLayout& layout, const ControlEntry& entry) {
    if (!entry.container)
        return {0, 0};
    const ControlEntry* container = EntryNamed(layout, QLatin1String(entry.container));
    if (container && container->kind == ControlKind::PictureBox && container->bordered)
        return {2, 2};
    return {0, 0};
}

bool IsKind(const QWidget& w, ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
        return qobject_cast<const QLabel*>(&w);
    case ControlKind::TextBox:
        return qobject_cast<const QLineEdit*>(&w);
    case ControlKind::Button:
        return qobject_cast<const QPushButton*>(&w);
    case ControlKind::Option:
        return qobject_cast<const QRadioButton*>(&w);
    case ControlKind::Frame:
        return qobject_cast<const app::FrameBox*>(&w);
    case ControlKind::PictureBox:
        return qobject_cast<const app::PictureBox*>(&w);
    case ControlKind::VScrollBar:
    case ControlKind::HScrollBar: {
        const auto* bar = qobject_cast<const app::ScrollBarControl*>(&w);
        return bar && bar->orientation() ==
                          (kind == ControlKind::VScrollBar ? Qt::Vertical : Qt::Horizontal);
    }
    case ControlKind::Line:
        return qobject_cast<const app::LineControl*>(&w);
    case ControlKind::Rectangle:
    case ControlKind::Circle: {
        const auto* shape = qobject_cast<const app::ShapeControl*>(&w);
        return shape && shape->IsCircle() == (kind == ControlKind::Circle);
    }
    }
    return false;
}

// Labels, lines and shapes are drawn on their container and take no focus.
bool IsDrawn(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Line ||
           kind == ControlKind::Rectangle || kind == ControlKind::Circle;
}

// The words a control shows: its caption, or a text box's text.
QString Shown(const QWidget& w) {
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        return button->text();
    if (const auto* frame = qobject_cast<const app::FrameBox*>(&w))
        return frame->Caption();
    if (const auto* box = qobject_cast<const QLineEdit*>(&w))
        return box->text();
    return {};
}

Qt::Alignment Horizontal(app::Align align) {
    switch (align) {
    case app::Align::Left:
        return Qt::AlignLeft;
    case app::Align::Centre:
        return Qt::AlignHCenter;
    case app::Align::Right:
        return Qt::AlignRight;
    }
    return {};
}

// The sizes are pixels at 96 dpi: 8.25 pt is 11, 9.75 pt 13, 12 pt 16.
struct Look {
    int pixels;
    bool bold;
};
Look LookOf(app::FontKind font) {
    switch (font) {
    case app::FontKind::Form:
        return {11, false};
    case app::FontKind::Medium:
        return {13, false};
    case app::FontKind::MediumBold:
        return {13, true};
    case app::FontKind::LargeBold:
        return {16, true};
    }
    return {};
}

void ExpectBackground(const QWidget& w, app::Colour back) {
    EXPECT_EQ(w.autoFillBackground(), back != app::Colour::Default);
    const QPalette& palette = w.palette();
    const QColor ground = palette.color(w.backgroundRole());
    switch (back) {
    case app::Colour::Default:
        break;
    case app::Colour::AppWorkspace:
        EXPECT_EQ(ground, palette.color(QPalette::Dark));
        break;
    case app::Colour::Menu:
        EXPECT_EQ(ground, palette.color(QPalette::Button));
        break;
    case app::Colour::Window:
        EXPECT_EQ(ground, palette.color(QPalette::Base));
        break;
    case app::Colour::White:
        EXPECT_EQ(ground, QColor(Qt::white));
        EXPECT_EQ(palette.color(w.foregroundRole()), QColor(Qt::black));
        break;
    case app::Colour::FrameBackground:
        EXPECT_EQ(ground, w.parentWidget()->palette().color(QPalette::Window));
        break;
    case app::Colour::Highlight:
        EXPECT_EQ(ground, palette.color(QPalette::Highlight));
        EXPECT_EQ(w.foregroundRole(), QPalette::HighlightedText);
        break;
    }
    // On a ground of the colour scheme the text keeps the window-text colour.
    if (back == app::Colour::AppWorkspace || back == app::Colour::Menu ||
        back == app::Colour::Window || back == app::Colour::FrameBackground) {
        EXPECT_EQ(w.foregroundRole(), QPalette::WindowText);
    }
}

// A line's widget spans the box of its two end pixels, grown by its width on
// every side so that a thick line is not cut off.
QRect LineBox(const ControlEntry& line) {
    return QRect(QPoint(Px(line.left), Px(line.top)), QPoint(Px(line.width), Px(line.height)))
        .normalized()
        .adjusted(-line.lineWidth, -line.lineWidth, line.lineWidth, line.lineWidth);
}

class LayoutTest : public GuiTest {};

TEST_F(LayoutTest, EveryEntryIsBuiltAsLaidOut) {
    for (const LaidOutForm& f : kForms) {
        const FormLayout& layout = f.layout();
        FormBase& form = app::TheForm(f.id);
        for (const ControlEntry& entry : layout.controls) {
            const QString name = QString::fromUtf8(entry.name);
            SCOPED_TRACE(std::string(layout.caption) + "." + entry.name);
            ASSERT_EQ(form.findChildren<QWidget*>(name).size(), 1);
            const QWidget& w = *form.Control(name);
            ASSERT_TRUE(IsKind(w, entry.kind));

            const QWidget* container = entry.container ? form.Control(entry.container) : &form;
            ASSERT_NE(container, nullptr);
            EXPECT_EQ(w.parentWidget(), container);

            const QPoint inner = InnerCorner(layout, entry);
            if (entry.kind == ControlKind::Line) {
                const auto& line = static_cast<const app::LineControl&>(w);
                EXPECT_EQ(line.Twips(), QLineF(entry.left, entry.top, entry.width, entry.height));
                EXPECT_EQ(line.WidthPx(), entry.lineWidth);
                EXPECT_EQ(line.Style(), entry.lineStyle);
                EXPECT_EQ(line.geometry(), LineBox(entry).translated(inner));
            } else {
                EXPECT_EQ(app::TwipsGeometry(w),
                          QRectF(entry.left, entry.top, entry.width, entry.height));
                EXPECT_EQ(w.geometry(),
                          QRect(Px(entry.left), Px(entry.top), Px(entry.width), Px(entry.height))
                              .translated(inner));
                // Only lines have a width and a style of their own.
                EXPECT_EQ(entry.lineWidth, 1);
                EXPECT_EQ(entry.lineStyle, app::LineStyle::Solid);
            }

            EXPECT_EQ(w.font().family(), QString::fromLatin1(app::kFontFamily));
            EXPECT_EQ(w.font().pixelSize(), LookOf(entry.font).pixels);
            EXPECT_EQ(w.font().bold(), LookOf(entry.font).bold);
            EXPECT_EQ(w.font(), app::FontOf(entry.font));

            if (const auto* label = qobject_cast<const QLabel*>(&w)) {
                // A caption starts at the top of its label and wraps at blanks.
                EXPECT_EQ(label->alignment(), Horizontal(entry.align) | Qt::AlignTop);
                EXPECT_TRUE(label->wordWrap());
                EXPECT_EQ(label->frameShape(), entry.bordered ? QFrame::Box : QFrame::NoFrame);
            } else if (const auto* box = qobject_cast<const QLineEdit*>(&w)) {
                EXPECT_EQ(box->alignment() & Qt::AlignHorizontal_Mask, Horizontal(entry.align));
                EXPECT_TRUE(box->hasFrame());
                EXPECT_FALSE(entry.bordered);
            } else if (const auto* picture = qobject_cast<const app::PictureBox*>(&w)) {
                EXPECT_EQ(picture->frameWidth(), entry.bordered ? 2 : 0);
                if (entry.bordered) {
                    EXPECT_EQ(picture->frameShadow(), QFrame::Sunken);
                }
                EXPECT_EQ(entry.align, app::Align::Left);
            } else {
                // Nothing else draws a border or aligns a caption of its own.
                EXPECT_FALSE(entry.bordered);
                EXPECT_EQ(entry.align, app::Align::Left);
            }

            ExpectBackground(w, entry.back);

            EXPECT_EQ(w.isHidden(), !entry.visible);
            EXPECT_EQ(w.isVisibleTo(&form), entry.visible);

            if (entry.kind == ControlKind::TextBox) {
                EXPECT_EQ(Shown(w), QString::fromUtf8(entry.text));
                EXPECT_STREQ(entry.caption, "");
            } else {
                EXPECT_EQ(Shown(w), QString::fromUtf8(entry.caption));
                EXPECT_STREQ(entry.text, "");
            }
        }
    }
}

// No control is built beside the layout: every named widget of a form is one
// of its entries.
TEST_F(LayoutTest, EveryControlOfAFormIsAnEntryOfItsLayout) {
    for (const LaidOutForm& f : kForms) {
        const FormLayout& layout = f.layout();
        for (const QWidget* w : app::TheForm(f.id).findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
                continue;
            EXPECT_NE(EntryNamed(layout, w->objectName()), nullptr)
                << layout.caption << "." << w->objectName().toStdString();
        }
    }
}

TEST_F(LayoutTest, EachWindowHasItsCaptionAndClientSize) {
    for (const LaidOutForm& f : kForms) {
        const FormLayout& layout = f.layout();
        SCOPED_TRACE(layout.caption);
        const FormBase& form = app::TheForm(f.id);
        EXPECT_EQ(form.windowTitle(), QString::fromUtf8(layout.caption));
        const QSize client(Px(layout.clientWidth), Px(layout.clientHeight));
        EXPECT_EQ(form.size(), client);
        EXPECT_EQ(form.minimumSize(), client);
        EXPECT_EQ(form.maximumSize(), client);
    }
}

// The carrier fills the form from its top-left corner but for the two scroll
// bars, which run the carrier's full height at its right edge and its full
// width along its bottom, out to the edges of the client area (give or take
// the pixel by which a bar overlaps the carrier's border).
TEST_F(LayoutTest, EachFormsBarsRunAlongTheRightAndBottomOfItsCarrier) {
    for (const LaidOutForm& f : kForms) {
        const FormLayout& layout = f.layout();
        SCOPED_TRACE(layout.caption);
        const FormBase& form = app::TheForm(f.id);
        const QWidget *carrier = nullptr, *vbar = nullptr, *hbar = nullptr;
        for (const ControlEntry& entry : layout.controls) {
            if (entry.container)
                continue;
            const QWidget* w = form.Control(entry.name);
            (entry.kind == ControlKind::VScrollBar   ? vbar
             : entry.kind == ControlKind::HScrollBar ? hbar
                                                     : carrier) = w;
        }
        ASSERT_TRUE(carrier && vbar && hbar);
        const QRect c = carrier->geometry(), v = vbar->geometry(), h = hbar->geometry();
        EXPECT_EQ(c.topLeft(), QPoint(0, 0));
        EXPECT_EQ(v.top(), 0);
        EXPECT_EQ(v.height(), c.height());
        EXPECT_TRUE(v.left() == c.right() || v.left() == c.right() + 1) << v.left();
        EXPECT_TRUE(v.right() == form.width() - 1 || v.right() == form.width() - 2) << v.right();
        EXPECT_EQ(h.left(), 0);
        EXPECT_EQ(h.width(), c.width());
        EXPECT_TRUE(h.top() == c.bottom() || h.top() == c.bottom() + 1) << h.top();
        EXPECT_TRUE(h.bottom() == form.height() - 1 || h.bottom() == form.height() - 2)
            << h.bottom();
    }
}

// The focus chain holds the layout's tab order, the focus rests on its first
// focus, and only what is in the tab order takes the focus: labels, frames,
// lines and shapes never do.
TEST_F(LayoutTest, EachFormKeepsItsTabOrderAndFirstFocus) {
    for (const LaidOutForm& f : kForms) {
        const FormLayout& layout = f.layout();
        SCOPED_TRACE(layout.caption);
        FormBase& form = app::TheForm(f.id);
        QStringList order;
        for (const char* name : layout.tabOrder)
            order << QString::fromUtf8(name);
        ASSERT_FALSE(order.isEmpty());

        QWidget* first = form.Control(order.first());
        ASSERT_NE(first, nullptr);
        QStringList chain;
        QWidget* w = first;
        do {
            if (order.contains(w->objectName()) && !chain.contains(w->objectName()))
                chain << w->objectName();
            w = w->nextInFocusChain();
        } while (w != first);
        EXPECT_EQ(chain, order);

        EXPECT_EQ(form.focusWidget(), form.Control(layout.firstFocus));

        for (const ControlEntry& entry : layout.controls) {
            SCOPED_TRACE(entry.name);
            const QWidget& control = *form.Control(entry.name);
            const bool inOrder = order.contains(QString::fromUtf8(entry.name));
            EXPECT_EQ(bool(control.focusPolicy() & Qt::TabFocus), inOrder);
            if (IsDrawn(entry.kind) || entry.kind == ControlKind::Frame) {
                EXPECT_FALSE(inOrder);
            }
        }
    }
}

// Later entries lie on top of earlier ones, and every control that is a
// window of its own lies above what is drawn on its container: the road lines
// of the diagram cross over the "L3" label, Form3's total heading lies over its
// bars, and no label hides a text box or a button.
TEST_F(LayoutTest, LaterEntriesLieOnTopAndControlsAboveTheDrawing) {
    for (const LaidOutForm& f : kForms) {
        const FormLayout& layout = f.layout();
        FormBase& form = app::TheForm(f.id);
        std::map<const QWidget*, QStringList> expected; // bottom first, per container
        std::map<const QWidget*, QStringList> windowed;
        for (const ControlEntry& entry : layout.controls) {
            const QWidget* container = form.Control(entry.name)->parentWidget();
            (IsDrawn(entry.kind) ? expected : windowed)[container] << entry.name;
        }
        for (const auto& [container, names] : windowed)
            expected[container] << names;
        for (const auto& [container, names] : expected) {
            SCOPED_TRACE(std::string(layout.caption) + " in " +
                         container->objectName().toStdString());
            QStringList stacked;
            for (const QObject* child : container->children())
                if (child->isWidgetType() && names.contains(child->objectName()))
                    stacked << child->objectName();
            EXPECT_EQ(stacked, names);
        }
    }
}

// Each control lies whole within the inner area of its container, on the
// form within its client area, so nothing of it is cut off before scrolling.
TEST_F(LayoutTest, EveryControlLiesWithinItsContainer) {
    for (const LaidOutForm& f : kForms) {
        const FormLayout& layout = f.layout();
        for (const ControlEntry& entry : layout.controls) {
            SCOPED_TRACE(std::string(layout.caption) + "." + entry.name);
            QRectF area(0, 0, layout.clientWidth, layout.clientHeight);
            if (entry.container) {
                const ControlEntry* container = EntryNamed(layout, entry.container);
                ASSERT_NE(container, nullptr);
                // A bordered picture box loses 30 twips, two pixels, on each side.
                const float border = container->bordered ? 60 : 0;
                area = QRectF(0, 0, container->width - border, container->height - border);
            }
            const QRectF placed =
                entry.kind == ControlKind::Line
                    ? QRectF(QPointF(entry.left, entry.top), QPointF(entry.width, entry.height))
                          .normalized()
                    : QRectF(entry.left, entry.top, entry.width, entry.height);
            EXPECT_GE(placed.left(), area.left());
            EXPECT_GE(placed.top(), area.top());
            EXPECT_LE(placed.right(), area.right());
            EXPECT_LE(placed.bottom(), area.bottom());
        }
    }
}

// The options of each frame are one group: choosing one clears the others of
// its frame and leaves every other frame as it was; none is chosen at load.
TEST_F(LayoutTest, TheOptionsOfEachFrameExcludeEachOtherOnly) {
    for (const LaidOutForm& f : kForms) {
        const FormLayout& layout = f.layout();
        FormBase& form = app::TheForm(f.id);
        std::vector<const ControlEntry*> options;
        for (const ControlEntry& entry : layout.controls)
            if (entry.kind == ControlKind::Option)
                options.push_back(&entry);
        for (const ControlEntry* option : options)
            EXPECT_FALSE(form.Chosen(option->name)) << option->name;
        for (const ControlEntry* clicked : options) {
            SCOPED_TRACE(std::string(layout.caption) + "." + clicked->name);
            std::map<const ControlEntry*, bool> before;
            for (const ControlEntry* option : options)
                before[option] = form.Chosen(option->name);
            Click(form, clicked->name);
            for (const ControlEntry* option : options) {
                const bool sameFrame = std::string(option->container) == clicked->container;
                const bool expected = option == clicked || (!sameFrame && before[option]);
                EXPECT_EQ(form.Chosen(option->name), expected) << option->name;
            }
        }
    }
    // "Curved" explains the curve each time it is chosen.
    EXPECT_EQ(messages.size(), 1);
}

// Every caption as the designer reads it, character for character, so that a
// slip in a layout's wording shows. The frames keep their blanks,
// "OpposingTraffic" is one word, Form2's slash label has three blanks before it
// so that the slash stands between the flare rate's two boxes, and the flare
// rate reads a : 1 from the start.
TEST_F(LayoutTest, CaptionsReadExactlyAsLaidOutBlanksAndAll) {
    const struct {
        FormId form;
        const char *control, *caption;
    } cases[] = {
        {FormId::Form1, "Label20", "Calculation of Length of Barrier Need"},
        {FormId::Form1, "Label30", "Project No:"},
        {FormId::Form1, "Label14", "Input Parameters"},
        {FormId::Form1, "Label16", "Clear Zone Distance (Lc) Calculation"},
        {FormId::Form1, "Label1", "Selection of Flare Rate"},
        {FormId::Form1, "Label7", "Highway Properties"},
        {FormId::Form1, "Calculate", "Calculate Length of Need"},
        {FormId::Form1, "Forward", "Forward"},
        {FormId::Form1, "Frame3", "Input"},
        {FormId::Form1, "Frame1", " Slope "},
        {FormId::Form1, "optFore", "ForeSlope"},
        {FormId::Form1, "optBack", "BackSlope"},
        {FormId::Form1, "Frame4", "Typical Highway Configurations "},
        {FormId::Form1, "optLane1", "2 Lane 2 Way"},
        {FormId::Form1, "optLane2", "Multilane Divided"},
        {FormId::Form1, "Frame6", " Shape of Highway "},
        {FormId::Form1, "optStr", "Straight"},
        {FormId::Form1, "optCur", "Curved"},
        {FormId::Form1, "labRad", "Radius of Curvature (ft)"},
        {FormId::Form1, "Frame2", "Flare Rate"},
        {FormId::Form1, "Flare2", "Anchored Barrier"},
        {FormId::Form1, "Flare3", "Unanchored Barrier"},
        {FormId::Form1, "Flare4", "No Flare rate"},
        {FormId::Form1, "Pic1", "Layout Variables"},
        {FormId::Form1, "Label2", "Traffic Volume (ADT)"},
        {FormId::Form1, "Label8", "vpd"},
        {FormId::Form1, "Label3", "Design Speed (Vd)"},
        {FormId::Form1, "Label9", "Mph"},
        {FormId::Form1, "Label4", "Roadside Slope"},
        {FormId::Form1, "Label11", "/"},
        {FormId::Form1, "Label10", "H/V"},
        {FormId::Form1, "Label5", "Transition (L1)"},
        {FormId::Form1, "Label12", "ft"},
        {FormId::Form1, "Label6", "Barrier Offset (L2)"},
        {FormId::Form1, "Label13", "ft"},
        {FormId::Form1, "Label32", "Lane Width (L3)"},
        {FormId::Form1, "Label28", "ft"},
        {FormId::Form1, "Label34", "Clear Distance Line"},
        {FormId::Form1, "Label33", "L3"},
        {FormId::Form1, "Label31", "Edge of Travelway for Adjacent Traffic (AT)"},
        {FormId::Form1, "Label29", "Edge of Travelway for Opposing Traffic (OT)"},
        {FormId::Form1, "Label27", "L1"},
        {FormId::Form1, "Label26", "Y=Offset (AT)"},
        {FormId::Form1, "Label25", "Flare Rate"},
        {FormId::Form1, "Label24", "Area of Concern (Obstacle)"},
        {FormId::Form1, "Label23", "L2"},
        {FormId::Form1, "Label22", "LA "},
        {FormId::Form1, "Label19", "X=Length of Need"},
        {FormId::Form1, "Label18", "Runout Length (LR)"},
        {FormId::Form1, "Label17", "b"},
        {FormId::Form1, "Label15", "a"},
        {FormId::Form2, "Label19", "Calculated Parameters"},
        {FormId::Form2, "Frame4", "Output"},
        {FormId::Form2, "cmdExp", "Explanations"},
        {FormId::Form2, "Label1", "Choose Final Parameters"},
        {FormId::Form2, "Frame1", "Input"},
        {FormId::Form2, "Command1", "Calculate The Final Length of Need"},
        {FormId::Form2, "cmdBack1", "Back"},
        {FormId::Form2, "cmdForw", "Forward"},
        {FormId::Form2, "Label18", "Flare Rate"},
        {FormId::Form2, "Label8", "   /"},
        {FormId::Form2, "txt1", "1"},
        {FormId::Form2, "Label17", "Runout Length (ft)"},
        {FormId::Form2, "Label15", "Lateral Extent of Area of Concern (ft)"},
        {FormId::Form2, "Label24", "LA(min) (ft)"},
        {FormId::Form2, "Label25", "LA(max) (ft)"},
        {FormId::Form2, "Label7", "Length of Need (ft)"},
        {FormId::Form2, "Label22", "Min. Length of Need, Xmin (ft)"},
        {FormId::Form2, "Label23", "Max. Length of Need, Xmax (ft)"},
        {FormId::Form2, "Label3", "Adjacent Traffic"},
        {FormId::Form2, "Label5", "Opposing Traffic"},
        {FormId::Form2, "Label4", "Adjacent Traffic"},
        {FormId::Form2, "Label6", "Opposing Traffic"},
        {FormId::Form2, "Label26", "LA (ft)"},
        {FormId::Form2, "Label2", "Length of Work Area (ft)"},
        {FormId::Form3, "Frame5", "Output"},
        {FormId::Form3, "cmdSketch", "Sketch Figure"},
        {FormId::Form3, "cmdBack2", "Back"},
        {FormId::Form3, "Exit", "Exit"},
        {FormId::Form3, "cmdPrinter", "Print"},
        {FormId::Form3, "Label1", "Adjacent Traffic"},
        {FormId::Form3, "Label2", "OpposingTraffic"},
        {FormId::Form3, "Label27", "Length of Need, X (ft)"},
        {FormId::Form3, "Label3", "Length of Barrier Needed (ft)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* w = app::TheForm(c.form).Control(QString::fromLatin1(c.control));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Shown(*w), QString::fromLatin1(c.caption));
    }
    // The credits line under the title is the program's own, but it is there.
    EXPECT_FALSE(app::TheForm1().Control<QLabel>("Label21")->text().isEmpty());
}

// The lines as they reach the screen: sampled at every pixel along their
// length between its two end pixels (how a rasteriser treats those is its own
// affair), solid lines are dark throughout, dotted and dashed ones in part, and
// a solid line is as many pixels thick as laid out.
TEST_F(LayoutTest, EveryLineIsPaintedAlongItsPixels) {
    for (const LaidOutForm& f : kForms) {
        const FormLayout& layout = f.layout();
        for (const ControlEntry& entry : layout.controls) {
            if (entry.kind != ControlKind::Line)
                continue;
            SCOPED_TRACE(std::string(layout.caption) + "." + entry.name);
            auto* line = app::TheForm(f.id).Control<app::LineControl>(entry.name);
            ASSERT_NE(line, nullptr);
            const QImage image = line->grab().toImage();
            const QPoint inner = InnerCorner(layout, entry);
            const QPointF p1 = QPointF(Px(entry.left), Px(entry.top)) + inner - line->pos();
            const QPointF p2 = QPointF(Px(entry.width), Px(entry.height)) + inner - line->pos();
            const auto dark = [&image](QPoint p) {
                return image.rect().contains(p) && qGray(image.pixel(p)) < 128;
            };
            const int steps = int(std::max(std::abs(p2.x() - p1.x()), std::abs(p2.y() - p1.y())));
            ASSERT_GE(steps, 2);
            int hits = 0;
            for (int i = 1; i < steps; ++i) {
                const QPoint px = (p1 + (p2 - p1) * (double(i) / steps)).toPoint();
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
            const double share = double(hits) / (steps - 1);
            const bool solid = entry.lineStyle == app::LineStyle::Solid;
            if (solid)
                EXPECT_GE(share, 0.95);
            else
                EXPECT_TRUE(share > 0.2 && share < 0.9) << share;
            if (solid && (p1.x() == p2.x() || p1.y() == p2.y())) {
                // Thickness across the middle of a horizontal or vertical line.
                const QPoint middle = ((p1 + p2) / 2).toPoint();
                const QPoint across = p1.y() == p2.y() ? QPoint(0, 1) : QPoint(1, 0);
                int thickness = 0;
                for (int k = -3; k <= 3; ++k)
                    thickness += dark(middle + k * across);
                EXPECT_EQ(thickness, entry.lineWidth);
            }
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

// Each caption as the user must read it: whole, within its control, at the size
// the layout gives. Labels may wrap at blanks but must not run out at the bottom.
TEST_F(LayoutTest, EveryCaptionFitsItsControl) {
    for (const LaidOutForm& f : kForms) {
        const FormLayout& layout = f.layout();
        for (QWidget* w : app::TheForm(f.id).findChildren<QWidget*>()) {
            SCOPED_TRACE(std::string(layout.caption) + "." + w->objectName().toStdString());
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
