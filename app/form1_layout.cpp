/*
 * Describes the input form as one constant table that BuildForm turns into widgets. The small
 * helpers fill in what a family of entries shares, such as container, height, font and ground, so
 * the table keeps only names, captions and positions. Positions and sizes are in twips, 1440 to
 * the inch, counted from the entry's own container. The order of the table matters: a container
 * has to come before the controls that name it, and among overlapping labels, lines and shapes the
 * later entry is drawn on top.
 */
#include "app/layout.h"

#include "app/texts.h"

// Form1, the input form: the road data, the four option groups, the buttons that
// start the calculation, and the "Layout Variables" diagram of the symbols.
namespace app {

namespace {
// The picture box that holds the form's whole content; only the two scroll bars stand beside it on
// the form itself. Form1's scroll handlers look it up by this same name, so the two must change
// together.
constexpr const char* kCarrier = "PicForm1";
// A captioned frame in spite of its name: the table creates it with Frame, not Picture. The
// coordinates of the diagram's entries count from this frame's outer corner, not from the
// carrier's.
constexpr const char* kDiagram = "Pic1";
// Width and height of a circle, whose position is its top-left corner and not its centre. Shape2
// at 480, 2520 thus reaches to 615, 2655, and Line11 at y 2640 passes through its lower part. The
// circles start 240 twips apart, which leaves gaps of 105 between them.
constexpr float kMark = 135; // the circles that mark the barrier along the diagram

// A bold caption above a group of controls. The height is fixed at 255, and labels wrap, so a
// caption wider than w would lose its second line below the edge. Centring is horizontal only:
// BuildForm keeps the text of a label at its top.
ControlEntry Heading(const char* name, const char* caption, float l, float t, float w) {
    return Label(name, kCarrier, caption, l, t, w, 255)
        .Font(FontKind::MediumBold)
        .Centred()
        .Back(Colour::Menu);
}
// A bordered banner line. The second one starts at y 480 while the first reaches down to 495, so
// the two overlap by 15 twips and their borders meet without a gap.
ControlEntry Title(const char* name, const char* caption, float l, float t, float w) {
    return Label(name, kCarrier, caption, l, t, w, 495)
        .Font(FontKind::LargeBold)
        .Centred()
        .Bordered()
        .Back(Colour::AppWorkspace);
}
// The text before an input box. It is aligned right so that captions of different lengths end
// close to their boxes: Label2 ends at 120 + 1575 = 1695 and Label5 at 360 + 1215 = 1575, both
// short of the boxes at 1800.
ControlEntry Caption(const char* name, const char* caption, float l, float t, float w) {
    return Label(name, "Frame3", caption, l, t, w, 255).RightAligned();
}
// The unit behind an input box, left-aligned by default. The boxes end at 1800 + 2175 = 3975, so
// units placed at 4080 stand 105 twips clear of them.
ControlEntry Unit(const char* name, const char* caption, float l, float t, float w) {
    return Label(name, "Frame3", caption, l, t, w, 255);
}
// A box for a typed value. Width and height are parameters because the boxes differ: the slope
// takes two of 735 with a slash between them, the second ending at 3240 + 735 = 3975 like the
// full-width boxes, and Text1 is 405 high where the others are 375.
ControlEntry Input(const char* name, float l, float t, float w, float h) {
    return TextBox(name, "Frame3", l, t, w, h).Centred();
}
// A label of the diagram: centred on an opaque white ground, wrapping at blanks.
ControlEntry Marking(const char* name, const char* caption, float l, float t, float w, float h) {
    // The ground hides any line created earlier that runs beneath the label, so moving an entry up
    // or down the table can change what shows. The height is a parameter because the longer
    // captions need more than one line: Label31 gets 495 for its text where the short symbols get
    // 255.
    return Label(name, kDiagram, caption, l, t, w, h).Centred().Back(Colour::White);
}
// Takes two end points, not a corner and a size. The entry carries the second point in its width
// and height fields, and BuildForm reads them back as such and skips the usual geometry step. The
// points may come in any order: Line26 runs from 7800, 240 down and left to 7560, 600.
ControlEntry Stroke(const char* name, float x1, float y1, float x2, float y2) {
    return Line(name, kDiagram, x1, y1, x2, y2);
}
} // namespace

// The values before the table are the window caption and the client width and height; after it
// come the tab order and the control focused first. Every name in those last two must also be an
// entry of the table, or BuildForm ends the program. The tab order includes txtRad although it
// starts hidden: Qt passes over hidden widgets, so it becomes a stop once Curved shows it. Each
// group of options needs a frame of its own, since radio buttons exclude one another within one
// parent.
const FormLayout& Form1Layout() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The scroll bars start at 13800 and 9240, 15 twips inside the carrier's edges, and
    // stand after it in the table so that BuildForm raises them above it.
    static const FormLayout layout{
        "Form1",
        14070,
        9495,
        {
            Picture(kCarrier, nullptr, 0, 0, 13815, 9255).Bordered(),
            VScrollBar("VScroll1", 13800, 0, 255, 9255),
            HScrollBar("HScroll1", 0, 9240, 13815, 255),
            Picture("Picture2", kCarrier, 360, 6000, 615, 735),

            Title("Label20", "Calculation of Length of Barrier Need", 2880, 0, 8535),
            Title("Label21", kCreditsLine, 3960, 480, 6255),
            Label("Label30", kCarrier, "Project No:", 120, 600, 1215, 255)
                .Font(FontKind::MediumBold),
            TextBox("txtPro", kCarrier, 1440, 600, 1455, 375).Centred(),
            Heading("Label14", "Input Parameters", 1320, 1080, 2895),
            Heading("Label16", "Clear Zone Distance (Lc) Calculation", 5280, 1080, 3855),
            Heading("Label1", "Selection of Flare Rate", 9840, 1080, 3375),
            Heading("Label7", "Highway Properties", 5400, 2160, 3615),
            Button("Calculate", kCarrier, "Calculate Length of Need", 9480, 3960, 3975, 375)
                .Font(FontKind::MediumBold),
            Button("Forward", kCarrier, "Forward", 9480, 4440, 3975, 375)
                .Font(FontKind::MediumBold),

            Frame("Frame3", kCarrier, "Input", 120, 1440, 5055, 3375),
            Caption("Label2", "Traffic Volume (ADT)", 120, 480, 1575),
            Input("Text1", 1800, 360, 2175, 405),
            Unit("Label8", "vpd", 4080, 480, 615),
            Caption("Label3", "Design Speed (Vd)", 240, 960, 1455),
            Input("Text2", 1800, 840, 2175, 375),
            Unit("Label9", "Mph", 4080, 960, 615),
            Caption("Label4", "Roadside Slope", 360, 1440, 1335),
            Input("Text3", 1800, 1320, 735, 375),
            Label("Label11", "Frame3", "/", 2760, 1440, 255, 255).Centred(),
            Input("Text6", 3240, 1320, 735, 375),
            Unit("Label10", "H/V", 4080, 1440, 615),
            Caption("Label5", "Transition (L1)", 360, 1920, 1215),
            Input("Text4", 1800, 1800, 2175, 375),
            Unit("Label12", "ft", 4080, 1920, 375),
            Caption("Label6", "Barrier Offset (L2)", 120, 2400, 1455),
            Input("Text5", 1800, 2280, 2175, 375),
            Unit("Label13", "ft", 4080, 2400, 375),
            Caption("Label32", "Lane Width (L3)", 120, 2880, 1455),
            Input("Text7", 1800, 2760, 2175, 375),
            Unit("Label28", "ft", 4080, 2880, 375),

            Frame("Frame1", kCarrier, " Slope ", 5640, 1440, 3135, 615),
            Option("optFore", "Frame1", "ForeSlope", 240, 240, 1335, 255),
            Option("optBack", "Frame1", "BackSlope", 1680, 240, 1215, 255),

            Frame("Frame4", kCarrier, "Typical Highway Configurations ", 5640, 2520, 3135, 975),
            Option("optLane1", "Frame4", "2 Lane 2 Way", 720, 240, 1455, 255),
            Option("optLane2", "Frame4", "Multilane Divided", 720, 600, 2055, 255),

            Frame("Frame6", kCarrier, " Shape of Highway ", 5520, 3600, 3495, 1215),
            Option("optStr", "Frame6", "Straight", 360, 360, 975, 255),
            Option("optCur", "Frame6", "Curved", 360, 720, 975, 255),
            Label("labRad", "Frame6", "Radius of Curvature (ft)", 1440, 360, 1935, 255)
                .Centred()
                .Hidden(),
            TextBox("txtRad", "Frame6", 1440, 600, 1935, 375).Centred().Hidden(),

            Frame("Frame2", kCarrier, "Flare Rate", 10320, 1560, 2415, 2055),
            Option("Flare2", "Frame2", "Anchored Barrier", 240, 360, 1695, 375),
            Option("Flare3", "Frame2", "Unanchored Barrier", 240, 960, 1935, 375),
            Option("Flare4", "Frame2", "No Flare rate", 240, 1560, 1455, 375),

            // The diagram, in twips of the frame. The road lines come after the
            // "L3" label and so cross over it.
            Frame(kDiagram, kCarrier, "Layout Variables", 1320, 4920, 11175, 4095),
            Marking("Label34", "Clear Distance Line", 6840, 600, 1455, 255),
            Stroke("Line26", 7800, 240, 7560, 600),
            Stroke("Line25", 10920, 240, 120, 240),
            Marking("Label33", "L3", 0, 3480, 375, 255),
            Stroke("Line24", 480, 3720, 480, 3480).Style(LineStyle::Dotted),
            Marking("Label31", "Edge of Travelway for Adjacent Traffic (AT)", 9000, 2280, 1575,
                    495),
            Stroke("Line23", 10560, 3480, 10080, 2760),
            Stroke("Line21", 7560, 3720, 7440, 3240),
            Marking("Label29", "Edge of Travelway for Opposing Traffic (OT)", 6240, 2760, 1695,
                    495),
            Marking("Label27", "L1", 1560, 2010, 375, 255),
            Stroke("Line3", 2160, 2400, 2160, 2160),
            Stroke("Line2", 1440, 2280, 2160, 2280).Style(LineStyle::Dotted),
            Marking("Label26", "Y=Offset (AT)", 4680, 3000, 975, 255),
            Stroke("Line1", 5760, 1920, 5760, 3480).Style(LineStyle::Dotted),
            Marking("Label25", "Flare Rate", 4080, 2520, 975, 255),
            Stroke("Line6", 0, 3960, 11160, 3960).Wide(2),
            Stroke("Line7", 0, 3480, 11160, 3480).Wide(2),
            Stroke("Line8", 0, 3720, 11160, 3720).Style(LineStyle::Dashed),
            Rectangle("Shape1", kDiagram, 480, 360, 975, 1455),
            Stroke("Line9", 1440, 360, 10080, 3480),
            Stroke("Line10", 1440, 1680, 1440, 3480).Style(LineStyle::DashDot),
            Stroke("Line11", 480, 2640, 2040, 2640).Wide(2),
            Stroke("Line12", 2040, 2640, 5760, 1920).Wide(2),
            Circle("Shape2", kDiagram, 480, 2520, kMark, kMark),
            Circle("Shape3", kDiagram, 720, 2520, kMark, kMark),
            Circle("Shape4", kDiagram, 960, 2520, kMark, kMark),
            Circle("Shape5", kDiagram, 1200, 2520, kMark, kMark),
            Circle("Shape6", kDiagram, 1440, 2520, kMark, kMark),
            Circle("Shape7", kDiagram, 1680, 2520, kMark, kMark),
            Circle("Shape8", kDiagram, 1920, 2520, kMark, kMark),
            Circle("Shape9", kDiagram, 2160, 2480, kMark, kMark),
            Circle("Shape10", kDiagram, 2400, 2425, kMark, kMark),
            Circle("Shape11", kDiagram, 2640, 2390, kMark, kMark),
            Circle("Shape12", kDiagram, 2880, 2320, kMark, kMark),
            Circle("Shape13", kDiagram, 3120, 2280, kMark, kMark),
            Circle("Shape14", kDiagram, 3360, 2230, kMark, kMark),
            Circle("Shape15", kDiagram, 3600, 2190, kMark, kMark),
            Circle("Shape16", kDiagram, 3840, 2150, kMark, kMark),
            Circle("Shape17", kDiagram, 4080, 2100, kMark, kMark),
            Circle("Shape18", kDiagram, 4320, 2060, kMark, kMark),
            Circle("Shape19", kDiagram, 4560, 2010, kMark, kMark),
            Circle("Shape20", kDiagram, 4800, 1960, kMark, kMark),
            Circle("Shape21", kDiagram, 5040, 1920, kMark, kMark),
            Circle("Shape22", kDiagram, 5280, 1880, kMark, kMark),
            Circle("Shape23", kDiagram, 5520, 1830, kMark, kMark),
            Marking("Label24", "Area of Concern (Obstacle)", 600, 600, 735, 735),
            Stroke("Line13", 840, 2640, 840, 3480).Style(LineStyle::Dotted),
            Marking("Label23", "L2", 360, 2880, 375, 375),
            Stroke("Line14", 120, 360, 480, 360),
            Stroke("Line15", 10920, 240, 10920, 3480).Style(LineStyle::Dotted),
            Marking("Label22", "LA ", 10320, 1560, 495, 255),
            Stroke("Line16", 5760, 1920, 1440, 1920).Style(LineStyle::Dotted),
            Marking("Label19", "X=Length of Need", 2160, 1560, 1455, 255),
            Stroke("Line17", 1440, 360, 9960, 360).Style(LineStyle::Dotted),
            Stroke("Line18", 9960, 240, 9960, 480),
            Marking("Label18", "Runout Length (LR)", 4920, 480, 1215, 495),
            Stroke("Line19", 4440, 2160, 4440, 2400),
            Stroke("Line20", 3360, 2400, 4440, 2400),
            Marking("Label17", "b", 4560, 2205, 255, 255).Back(Colour::FrameBackground),
            Marking("Label15", "a", 3840, 2400, 255, 255).Back(Colour::FrameBackground),
        },
        {"HScroll1", "txtPro",    "Text1",   "Text2",    "Text3",    "Text6",
         "Text4",    "Text5",     "Text7",   "optFore",  "optBack",  "optLane1",
         "optLane2", "optStr",    "optCur",  "txtRad",   "Flare2",   "Flare3",
         "Flare4",   "Calculate", "Forward", "VScroll1", "PicForm1", "Picture2"},
        "HScroll1",
    };
    return layout;
}

} // namespace app
