#include "report/page.h"

#include <QFontMetricsF>
#include <QPaintDevice>

namespace report {

namespace {
constexpr double kMmPerInch = 25.4;
}

Page::Page(QPainter& painter) : painter_(painter) {}

// Text is laid out in device units with the font at its point size, so that the
// device resolves points at its own resolution; only positions are converted.
double Page::DotsPerMmX() const {
    return painter_.device()->logicalDpiX() / kMmPerInch;
}
double Page::DotsPerMmY() const {
    return painter_.device()->logicalDpiY() / kMmPerInch;
}

double Page::PrintableWidth() const {
    return painter_.device()->width() / DotsPerMmX();
}

void Page::Text(double x, double y, const QString& text, const QFont& font) {
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    painter_.drawText(QPointF(x * DotsPerMmX(), y * DotsPerMmY() + metrics.ascent()), text);
}

void Page::CentredText(double y, const QString& text, const QFont& font) {
    // Measured in the font as the painter holds it, the font that draws the text.
    painter_.setFont(font);
    const QFontMetricsF metrics(painter_.font(), painter_.device());
    const double width = metrics.horizontalAdvance(text) / DotsPerMmX();
    Text((PrintableWidth() - width) / 2, y, text, font);
}

void Page::Figure(figures::Sketch sketch, double x, double y) {
    const QSizeF size = figures::NaturalSizeMm(sketch);
    const QRectF target(x * DotsPerMmX(), y * DotsPerMmY(), size.width() * DotsPerMmX(),
                        size.height() * DotsPerMmY());
    const QPaintDevice& device = *painter_.device();
    painter_.save();
    painter_.setClipRect(QRectF(0, 0, device.width(), device.height()), Qt::IntersectClip);
    figures::Draw(sketch, painter_, target);
    painter_.restore();
}

} // namespace report
