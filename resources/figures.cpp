#include "resources/figures.h"

// Placeholder until the drawings land: a blank canvas of the right size.
namespace figures {

QSize PixelSize(Sketch sketch) {
    switch (sketch) {
    case Sketch::StraightTwoLane: return {700, 164};
    case Sketch::StraightMultilane: return {708, 181};
    case Sketch::Curved: return {433, 359};
    }
    return {};
}

QSizeF NaturalSizeMm(Sketch sketch) {
    const QSize px = PixelSize(sketch);
    return {px.width() * 25.4 / 96.0, px.height() * 25.4 / 96.0};
}

void Draw(Sketch, QPainter& painter, const QRectF& target) { painter.fillRect(target, Qt::white); }

QImage Render(Sketch sketch) {
    QImage image(PixelSize(sketch), QImage::Format_RGB32);
    QPainter painter(&image);
    Draw(sketch, painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

} // namespace figures
