/*
 * Supplies the output window's controls as a table that is built on the first call and shared by
 * reference afterwards. Each container is listed before its contents, because the list is in
 * creation order. The names tie the table to the rest of the program: the handlers and the reader
 * of Form3 look controls up by these strings, so a rename here has to be made there too.
 */
#include "app/layout.h"

// Form3, the output form: the final lengths of need, the total length of barrier
// needed, the buttons, and the three picture boxes of the sketch figures.
namespace app {

namespace {
constexpr const char* kCarrier = "PicForm3";
constexpr const char* kOutput = "Frame5";

// The four numbers are two end points, not a position and a size. Line2, from (8520, 1200) to
// (3240, 1200), is a level stroke 5280 twips long whose first point is the right one.
ControlEntry Bar(const char* name, float x1, float y1, float x2, float y2) {
    return Line(name, kOutput, x1, y1, x2, y2);
}
} // namespace

const FormLayout& Form3Layout() {
    // The three sketch boxes start hidden and share the top edge 3960, and their widths overlap:
    // Picture3 spans 1920 to 12495 and Picture5 4080 to 10575, so two visible at once would cover
    // each other. The scroll bars belong to the form itself, not to the carrier.
    static const FormLayout layout{
        "Form3",
        14670,
        9615,
        {
            Picture(kCarrier, nullptr, 0, 0, 14415, 9375).Bordered(),
            VScrollBar("VScroll3", 14400, 0, 255, 9375),
            HScrollBar("HScroll3", 0, 9360, 14415, 255),

            Frame(kOutput, kCarrier, "Output", 1440, 240, 11535, 3015),
            Bold(Button("cmdSketch", kCarrier, "Sketch Figure", 1440, 3360, 3495, 375)),
            Bold(Button("cmdBack2", kCarrier, "Back", 5040, 3360, 2655, 375)),
            Bold(Button("Exit", kCarrier, "Exit", 7800, 3360, 2895, 375)),
            Bold(Button("cmdPrinter", kCarrier, "Print", 10800, 3360, 2175, 375)),
            Picture("Picture3", kCarrier, 1920, 3960, 10575, 2535).Bordered().Hidden(),
            Picture("Picture4", kCarrier, 1920, 3960, 10695, 2775).Bordered().Hidden(),
            Picture("Picture5", kCarrier, 4080, 3960, 6495, 5295).Bordered().Hidden(),
            Picture("Picture1", kCarrier, 240, 1080, 975, 855),

            Bold(Label("Label1", kOutput, "Adjacent Traffic", 2400, 360, 1695, 375)).Centred(),
            Bold(Label("Label2", kOutput, "OpposingTraffic", 7560, 360, 1695, 375)).Centred(),
            Bold(Label("Label27", kOutput, "Length of Need, X (ft)", 4680, 840, 2295, 255))
                .Centred(),
            TextBox("txtKRV1", kOutput, 2040, 1440, 2415, 375).Centred(),
            TextBox("txtKRV2", kOutput, 7320, 1440, 2415, 375).Centred(),
            // The bars run under the total's heading, which lies on top of them.
            Bar("Line1", 3240, 840, 3240, 1200),
            Bar("Line2", 8520, 1200, 3240, 1200),
            Bar("Line3", 8520, 840, 8520, 1200),
            Bar("Line4", 3240, 1200, 3240, 1440),
            Bar("Line5", 8520, 1200, 8520, 1440),
            Bar("Line6", 5760, 1080, 5760, 1200),
            Bar("Line7", 5760, 1200, 5760, 2160),
            Bar("Line8", 3240, 1800, 3240, 2280),
            Bar("Line9", 8520, 2280, 3240, 2280),
            Bar("Line10", 5760, 2160, 5760, 2400),
            Bar("Line11", 8520, 1800, 8520, 2280),
            Bold(Label("Label3", kOutput, "Length of Barrier Needed (ft)", 4200, 1920, 3375, 255))
                .Centred()
                .Back(Colour::Highlight),
            TextBox("txtLOBN", kOutput, 4680, 2400, 2415, 495).Centred(),
        },
        {"PicForm3", "txtKRV1", "txtKRV2", "txtLOBN", "cmdSketch", "cmdBack2", "Exit", "cmdPrinter",
         "Picture3", "Picture4", "Picture5", "VScroll3", "HScroll3", "Picture1"},
        "PicForm3",
    };
    return layout;
}

} // namespace app
