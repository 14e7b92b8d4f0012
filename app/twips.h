#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>

class QWidget;

namespace app {

// Form layouts are in twips, 1440 to the inch: 15 twips to a device-independent
// pixel, so Qt's own high-DPI scaling carries the layout onto any screen.
inline constexpr float kTwipsPerPixel = 15.0f;

// The one place where twips become pixels. Position and size round on their own,
// so a carrier keeps its size in pixels wherever the scrolling puts it.
int TwipsToPixels(float twips);
QRect TwipsToPixels(const QRectF& twips);

// A control's position and size in twips within the inner area of its
// container, kept in single precision as the form layouts state them: a
// carrier scrolled to Top -170.4 stays at -170.4, only its pixel position rounds.
QRectF TwipsGeometry(const QWidget& control);
void SetTwipsGeometry(QWidget& control, const QRectF& twips);
void MoveTwips(QWidget& control, float left, float top);

// Where a container's inner area starts, in pixels of the container: inside the
// sunken border of a picture box, at the outer corner of a frame or a form.
QPoint InnerOrigin(const QWidget& container);

} // namespace app
