#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <vector>

namespace figures {

// The three sketch figures of the output form.
enum class Sketch {
    StraightTwoLane,   // Picture3: straight highway, "2 Lane 2 Way"
    StraightMultilane, // Picture4: straight highway, "Multilane Divided"
    Curved,            // Picture5: curved highway
};

// The figure's own canvas in pixels: 700 x 164, 708 x 181, 433 x 359.
QSize PixelSize(Sketch sketch);

// Natural size at 96 pixels per inch, in millimetres (for the printed page).
QSizeF NaturalSizeMm(Sketch sketch);

// One label of a figure's lettering. The line work is a drawing of its own; the
// lettering is set in text by the figure's code, so that on the printed page it
// stays text (searchable, and a few kilobytes of font) rather than glyph outlines.
struct Label {
    enum class Face {
        Sans,       // Liberation Sans: dimension letters and the short notes
        SansNarrow, // Liberation Sans Narrow: the notes of several words
        Serif,      // Liberation Serif: the curved highway's lettering
    };
    enum class Anchor { Start, Middle }; // x is the left end or the middle of the text
    const char* text;                    // UTF-8
    double x, y;                         // figure pixels; y is the baseline
    Face face;
    double size; // pixels, the font's em
    Anchor anchor;
};

// The lettering of `sketch`, in drawing order.
const std::vector<Label>& Labels(Sketch sketch);

// Draws the whole figure, white background included, scaled onto `target`
// (in the painter's own units): one drawing for screen and printer alike. It
// takes nothing from the painter's font and leaves the painter as it found it.
void Draw(Sketch sketch, QPainter& painter, const QRectF& target);

// The figure rendered at its pixel size.
QImage Render(Sketch sketch);

} // namespace figures
