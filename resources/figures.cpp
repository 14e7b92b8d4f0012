#include "resources/figures.h"

#include "resources/plain_font.h"

#include <QFontMetricsF>
#include <QSvgRenderer>

// Outside any namespace: the macro declares the resource's initialiser globally.
static void InitFigureResources() {
    Q_INIT_RESOURCE(figures);
}

namespace figures {
namespace {

void EnsureResources() {
    static const bool initialised = (InitFigureResources(), true);
    (void)initialised;
}

QString ResourcePath(Sketch sketch) {
    switch (sketch) {
    case Sketch::StraightTwoLane:
        return QStringLiteral(":/figures/straight_two_lane.svg");
    case Sketch::StraightMultilane:
        return QStringLiteral(":/figures/straight_multilane.svg");
    case Sketch::Curved:
        return QStringLiteral(":/figures/curved.svg");
    }
    return {};
}

QString Family(Label::Face face) {
    switch (face) {
    case Label::Face::Sans:
        return QStringLiteral("Liberation Sans");
    case Label::Face::SansNarrow:
        return QStringLiteral("Liberation Sans Narrow");
    case Label::Face::Serif:
        return QStringLiteral("Liberation Serif");
    }
    return {};
}

// The lettering is laid out at this em and scaled down to its label's size: the
// labels' fractional sizes hold on every device, and the advances are those of
// the outlines rather than of a few hinted pixels.
constexpr int kLayoutEm = 100;

// Sets the labels of `sketch` with a painter that draws in the figure's canvas pixels.
void DrawLettering(Sketch sketch, QPainter& painter) {
    painter.setPen(Qt::black);
    for (const Label& label : Labels(sketch)) {
        QFont font = PlainFont(Family(label.face),
                               label.face == Label::Face::Serif ? QFont::Serif : QFont::SansSerif);
        font.setPixelSize(kLayoutEm);
        painter.setFont(font);
        const QString text = QString::fromUtf8(label.text);
        const double scale = label.size / kLayoutEm;
        const double width =
            label.anchor == Label::Anchor::Middle
                ? QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text)
                : 0;
        painter.save();
        painter.translate(label.x, label.y);
        painter.scale(scale, scale);
        painter.drawText(QPointF(-width / 2, 0), text);
        painter.restore();
    }
}

} // namespace

QSize PixelSize(Sketch sketch) {
    switch (sketch) {
    case Sketch::StraightTwoLane:
        return {700, 164};
    case Sketch::StraightMultilane:
        return {708, 181};
    case Sketch::Curved:
        return {433, 359};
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
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(target, Qt::white);
    renderer.render(&painter, target);
    const QSize canvas = PixelSize(sketch);
    painter.translate(target.topLeft());
    painter.scale(target.width() / canvas.width(), target.height() / canvas.height());
    DrawLettering(sketch, painter);
    painter.restore();
}

QImage Render(Sketch sketch) {
    QImage image(PixelSize(sketch), QImage::Format_RGB32);
    QPainter painter(&image);
    Draw(sketch, painter, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

} // namespace figures
