#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QSizeF>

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

// Draws the whole figure, white background included, scaled onto `target`
// (in the painter's own units): one drawing for screen and printer alike.
void Draw(Sketch sketch, QPainter& painter, const QRectF& target);

// The figure rendered at its pixel size.
QImage Render(Sketch sketch);

} // namespace figures
