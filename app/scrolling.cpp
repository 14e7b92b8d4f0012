/*
 * Turns a scroll bar's value into a carrier position. The offset is absolute, worked out afresh
 * from the bar and both sizes, so repeated calls at one value do not add up.
 */
#include "app/scrolling.h"

#include "app/twips.h"

#include <QScrollBar>

namespace app {

namespace {
// The share of the size difference that one step of the bar's value moves.
constexpr double kScrollDivisor = 500;

float Offset(int value, double carrierSize, double referenceSize) {
    const double v = value;
    const double d = carrierSize - referenceSize;
    // Value 100, carrier 10000 and reference 5000 give 100 * 5000 / 500 = 1000, so the carrier
    // stands at -1000.
    const double t = v * d / kScrollDivisor;
    return static_cast<float>(-t);
}
} // namespace

void ScrollCarrierVertical(const QScrollBar& bar, QWidget& carrier, const QWidget& reference) {
    const QRectF c = TwipsGeometry(carrier);
    MoveTwips(carrier, static_cast<float>(c.left()),
              Offset(bar.value(), c.height(), TwipsGeometry(reference).height()));
}

void ScrollCarrierHorizontal(const QScrollBar& bar, QWidget& carrier, const QWidget& reference) {
    const QRectF c = TwipsGeometry(carrier);
    MoveTwips(carrier, Offset(bar.value(), c.width(), TwipsGeometry(reference).width()),
              static_cast<float>(c.top()));
}

} // namespace app
