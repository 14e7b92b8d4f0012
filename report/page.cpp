#include "report/page.h"

#include <QFontMetricsF>
#include <QPaintDevice>

namespace report {

namespace {
constexpr double kMmPerInch = 25.4;
}

Page::Page(QPainter& painter) : painter_(painter) {}

void Page::SetFont(QFont& font) {
    font_ = &font;
}

QFont& Page::Font() {
    return *font_;
}

// Text is laid out in device units with the font at its point size, so that the
// device resolves points at its own resolution; only positions are converted.
double Page::DotsPerMmX() const {
    return painter_.device()->logicalDpiX() / kMmPerInch;
}
double Page::DotsPerMmY() const {
    return painter_.device()->logicalDpiY() / kMmPerInch;
}

double Page::ScaleWidth() const {
    return painter_.device()->width() / DotsPerMmX();
}

double Page::TextWidth(const QString& text) const {
    const QFontMetricsF metrics(*font_, painter_.device());
    return metrics.horizontalAdvance(text) / DotsPerMmX();
}

void Page::Print(std::initializer_list<QString> items) {
    const QFontMetricsF metrics(*font_, painter_.device());
    QString text;
    for (const QString& item : items)
        text += item;
    if (!text.isEmpty()) {
        painter_.setFont(*font_);
        painter_.setPen(Qt::black);
        const QPointF baseline(currentX_ * DotsPerMmX(),
                               currentY_ * DotsPerMmY() + metrics.ascent());
        painter_.drawText(baseline, text);
    }
    currentX_ = 0;
    currentY_ += metrics.height() / DotsPerMmY();
}

void Page::PaintPicture(figures::Sketch sketch, double x, double y) {
    const QSizeF size = figures::NaturalSizeMm(sketch);
    const QRectF target(x * DotsPerMmX(), y * DotsPerMmY(), size.width() * DotsPerMmX(),
                        size.height() * DotsPerMmY());
    figures::Draw(sketch, painter_, target); // leaves the painter as it found it
}

} // namespace report
