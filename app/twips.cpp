/*
 * Keeps a control's geometry in twips as a dynamic property of the widget and derives its pixels
 * from that, never the reverse, so rounding does not build up over repeated moves.
 * SetTwipsGeometry writes both; MoveTwips changes the stored corner and goes through it.
 */
#include "app/twips.h"

#include <QFrame>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace app {

namespace {
constexpr char kTwipsProperty[] = "krvTwipsGeometry";
}

int TwipsToPixels(float twips) {
    // Halves round away from zero: 22.5 twips are 1.5 pixels and give 2, -22.5 give -2.
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

QRect TwipsToPixels(const QRectF& twips) {
    return QRect(TwipsToPixels(static_cast<float>(twips.left())),
                 TwipsToPixels(static_cast<float>(twips.top())),
                 TwipsToPixels(static_cast<float>(twips.width())),
                 TwipsToPixels(static_cast<float>(twips.height())));
}

QRectF TwipsGeometry(const QWidget& control) {
    // A control that was never given a geometry reads as an empty rectangle at 0, 0.
    return control.property(kTwipsProperty).toRectF();
}

QPoint InnerOrigin(const QWidget& container) {
    // Only picture boxes carry a border that their contents sit inside of.
    if (container.property("krvPictureBox").toBool()) {
        // The cast is unchecked: the property may be set only on a QFrame.
        const auto& frame = static_cast<const QFrame&>(container);
        return QPoint(frame.frameWidth(), frame.frameWidth());
    }
    return QPoint(0, 0);
}

void SetTwipsGeometry(QWidget& control, const QRectF& twips) {
    control.setProperty(kTwipsProperty, twips);
    QRect pixels = TwipsToPixels(twips);
    // A window is placed on the screen, so its parent's border must not shift it.
    if (const QWidget* container = control.parentWidget(); container && !control.isWindow())
        pixels.translate(InnerOrigin(*container));
    control.setGeometry(pixels);
}

void MoveTwips(QWidget& control, float left, float top) {
    QRectF twips = TwipsGeometry(control);
    twips.moveTo(static_cast<double>(left), static_cast<double>(top));
    SetTwipsGeometry(control, twips);
}

} // namespace app
