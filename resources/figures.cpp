#include "resources/figures.h"

#include <QFont>
#include <QSvgRenderer>

// Outside any namespace: the macro declares the resource's initialiser globally.
static void InitFigureResources() { Q_INIT_RESOURCE(figures); }

namespace figures {
namespace {

void EnsureResources() {
    static const bool initialised = (InitFigureResources(), true);
    (void)initialised;
}

QString ResourcePath(Sketch sketch) {
    switch (sketch) {
    case Sketch::StraightTwoLane: return QStringLiteral(":/figures/straight_two_lane.svg");
    case Sketch::StraightMultilane: return QStringLiteral(":/figures/straight_multilane.svg");
    case Sketch::Curved: return QStringLiteral(":/figures/curved.svg");
    }
    return {};
}

} // namespace

QSize PixelSize(Sketch sketch) {
    switch (sketch) {
    case Sketch::StraightTwoLane: return {700, 164};
    case Sketch::StraightMultilane: return {708, 181};
    case Sketch::Curved: return {433, 359};
    }
    return {};
}

QSizeF NaturalSizeMm(Sketch sketch) {
    // The drawings are made at 96 pixels per inch.
    const QSize px = PixelSize(sketch);
    return {px.width() * 25.4 / 96.0, px.height() * 25.4 / 96.0};
}

void Draw(Sketch sketch, QPainter& painter, const QRectF& target) {
    EnsureResources();
    // Parsed afresh on every call: the files are a few kilobytes, and holding no
    // renderer between calls keeps this free of global state that would outlive
    // the application object.
    QSvgRenderer renderer(ResourcePath(sketch));
    painter.save();
    // The lettering must not take on the weight of whatever the painter last
    // printed (the report's bold lines).
    painter.setFont(QFont());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(target, Qt::white);
    renderer.render(&painter, target);
    painter.restore();
}

QImage Render(Sketch sketch) {
    QImage image(PixelSize(sketch), QImage::Format_RGB32);
    QPainter painter(&image);
    Draw(sketch, painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

} // namespace figures
