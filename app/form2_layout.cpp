/*
 * Holds the parameters form as a constant table for BuildForm. An upper frame takes the calculated
 * values, a lower one the two boxes the designer fills in, and the buttons stand on the carrier
 * around them. Containers come before their contents, and the names of the value boxes are the
 * ones TargetOf gives for Form2, so they have to stay in step with it.
 */
#include "app/layout.h"

// Form2, the parameters form: what "Calculate Length of Need" found, the two
// final parameters the designer chooses, and the lines that bracket the headings.
namespace app {

namespace {
constexpr const char* kCarrier = "PicForm2";
// Form1 has a "Frame4" and a "Frame1" too, with other contents. That does no harm, as BuildForm
// looks containers up among the controls of the one form it is building.
constexpr const char* kOutput = "Frame4";
constexpr const char* kInput = "Frame1";

// Container, height and ground are parameters because these headings stand both on the carrier and
// in the output frame, with either a menu or a window ground, and Label15 is 375 high instead of
// 255.
ControlEntry Heading(const char* name, const char* in, const char* caption, float l, float t,
                     float w, float h, Colour back) {
    return Label(name, in, caption, l, t, w, h).Font(FontKind::MediumBold).Centred().Back(back);
}
// A box for a calculated value. BuildForm makes it an ordinary line edit, so the user can type in
// it as well. The "1" beside the flare rate is not made here because it starts with a text of its
// own.
ControlEntry Result(const char* name, float l, float t, float w) {
    return TextBox(name, kOutput, l, t, w, 375).Centred();
}
// The label over a column of the length-of-need boxes. It runs from 4080 to 4335 while the boxes
// start at 4320; the boxes are raised above labels, so they cover the 15 twips they share.
ControlEntry Column(const char* name, const char* caption, float l) {
    return Label(name, kOutput, caption, l, 4080, 1935, 255).Centred();
}
// One straight piece of the lines that branch from a heading to its columns. Pieces join because
// they repeat the same coordinates: Line1 drops from 6240, 1800 to 6240, 2040, Line2 and Line3 run
// from there to x 3360 and 9240, and Line4 and Line5 go down to 2160, where the LA labels begin.
// Moving one end means moving the ends that share its point.
ControlEntry Bracket(const char* name, float x1, float y1, float x2, float y2) {
    return Line(name, kOutput, x1, y1, x2, y2);
}
} // namespace

const FormLayout& Form2Layout() {
    // The client size follows from the scroll bars: 12960 + 255 = 13215 across and 8400 + 255 =
    // 8655 down. The focus starts on the carrier itself, and the tab order then visits the
    // explanation button, the two input boxes and the other buttons before the calculated values.
    static const FormLayout layout{
        "Form2",
        13215,
        8655,
        {
            Picture(kCarrier, nullptr, 0, 0, 12975, 8415).Bordered(),
            HScrollBar("HScroll2", 0, 8400, 12975, 255),
            VScrollBar("VScroll2", 12960, 0, 255, 8415),
            Picture("Picture3", kCarrier, 1200, 6000, 1095, 975),

            Heading("Label19", kCarrier, "Calculated Parameters", 4800, 120, 3375, 255,
                    Colour::Menu),
            Frame(kOutput, kCarrier, "Output", 120, 360, 12615, 4815),
            Bold(Button("cmdExp", kCarrier, "Explanations", 4680, 5160, 3375, 375)),
            Heading("Label1", kCarrier, "Choose Final Parameters", 4680, 5640, 3375, 255,
                    Colour::Menu),
            Frame(kInput, kCarrier, "Input", 3360, 6000, 5895, 1215),
            Bold(Button("Command1", kCarrier, "Calculate The Final Length of Need", 4200, 7320,
                        4215, 375)),
            Bold(Button("cmdBack1", kCarrier, "Back", 3360, 7800, 2655, 375)),
            Bold(Button("cmdForw", kCarrier, "Forward", 6240, 7800, 2775, 375)),

            Heading("Label18", kOutput, "Flare Rate", 2040, 240, 2655, 255, Colour::Menu),
            Result("txtFlare", 2280, 600, 1095),
            Label("Label8", kOutput, "   /", 3480, 720, 375, 255),
            TextBox("txt1", kOutput, 3960, 600, 615, 375).Text("1"),
            Heading("Label17", kOutput, "Runout Length (ft)", 7920, 240, 2655, 255, Colour::Window),
            Result("txtLR", 8280, 720, 1935),
            Heading("Label15", kOutput, "Lateral Extent of Area of Concern (ft)", 4320, 1320, 3975,
                    375, Colour::Window),
            Label("Label24", kOutput, "LA(min) (ft)", 2520, 2160, 1695, 375)
                .Font(FontKind::Medium)
                .Centred(),
            Label("Label25", kOutput, "LA(max) (ft)", 8520, 2160, 1455, 375)
                .Font(FontKind::Medium)
                .Centred(),
            Result("txtLamin", 2400, 2520, 1935),
            Result("txtLamax", 8280, 2520, 1935),
            Heading("Label7", kOutput, "Length of Need (ft)", 4920, 3000, 2655, 255,
                    Colour::Window),
            Label("Label22", kOutput, "Min. Length of Need, Xmin (ft)", 2040, 3600, 2655, 255)
                .Font(FontKind::Medium)
                .Centred(),
            Label("Label23", kOutput, "Max. Length of Need, Xmax (ft)", 7800, 3600, 2775, 255)
                .Font(FontKind::Medium)
                .Centred(),
            Column("Label3", "Adjacent Traffic", 1080),
            Column("Label5", "Opposing Traffic", 3600),
            Column("Label4", "Adjacent Traffic", 6960),
            Column("Label6", "Opposing Traffic", 9600),
            Result("txtXmin1", 1080, 4320, 2055),
            Result("txtXmin2", 3600, 4320, 2055),
            Result("txtXmax1", 6960, 4320, 2055),
            Result("txtXmax2", 9600, 4320, 2055),
            Bracket("Line1", 6240, 1800, 6240, 2040),
            Bracket("Line2", 6240, 2040, 3360, 2040),
            Bracket("Line3", 6240, 2040, 9240, 2040),
            Bracket("Line4", 3360, 2040, 3360, 2160),
            Bracket("Line5", 9240, 2040, 9240, 2160),
            Bracket("Line17", 3360, 2880, 3360, 3480),
            Bracket("Line18", 9120, 2880, 9120, 3480),
            Bracket("Line13", 6240, 3240, 6240, 3480),
            Bracket("Line14", 9120, 3480, 3360, 3480),
            Bracket("Line15", 3360, 3480, 3360, 3600),
            Bracket("Line16", 9120, 3480, 9120, 3600),
            Bracket("Line12", 3360, 3840, 3360, 3960),
            Bracket("Line20", 9120, 3840, 9120, 3960),
            Bracket("Line6", 2040, 3960, 4680, 3960),
            Bracket("Line7", 7920, 3960, 10560, 3960),
            Bracket("Line8", 2040, 3960, 2040, 4080),
            Bracket("Line9", 4680, 3960, 4680, 4080),
            Bracket("Line10", 7920, 3960, 7920, 4080),
            Bracket("Line11", 10560, 3960, 10560, 4080),

            Label("Label26", kInput, "LA (ft)", 1800, 240, 735, 255)
                .Font(FontKind::Medium)
                .RightAligned(),
            TextBox("txtLa", kInput, 2880, 240, 2415, 375).Centred(),
            Label("Label2", kInput, "Length of Work Area (ft)", 240, 720, 2415, 255)
                .Font(FontKind::Medium)
                .Centred(),
            TextBox("txtLWA", kInput, 2880, 720, 2415, 375).Centred(),
        },
        {"PicForm2", "cmdExp", "txtLa", "txtLWA", "Command1", "cmdBack1", "cmdForw", "txt1",
         "txtXmax2", "txtXmin2", "txtFlare", "txtLR", "txtLamin", "txtXmin1", "txtXmax1",
         "txtLamax", "VScroll2", "HScroll2", "Picture3"},
        "PicForm2",
    };
    return layout;
}

} // namespace app
