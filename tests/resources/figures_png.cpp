// Writes the three sketch figures as PNG files, at their pixel size or scaled up,
// for a look by eye at natural size or enlarged.
//   figures_png <folder> [scale]
#include "resources/figures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

// Exits with 2 for unusable arguments and 1 at the first image that cannot be saved, leaving those
// already written in place.
int main(int argc, char* argv[]) {
    // The platform is chosen when the application object is constructed, so this must come first;
    // a non-empty setting from the caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: figures_png <folder> [scale]\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // Text that is not a number gives 0 here, which the check below rejects.
    const double scale = argc > 2 ? std::atof(argv[2]) : 1.0;
    if (!folder.exists() || scale <= 0) {
        std::fprintf(stderr, "figures_png: needs an existing folder and a positive scale\n");
        return 2;
    }
    const struct {
        figures::Sketch sketch;
        const char* name;
    } sketches[] = {
        {figures::Sketch::StraightTwoLane, "straight_two_lane"},
        {figures::Sketch::StraightMultilane, "straight_multilane"},
        {figures::Sketch::Curved, "curved"},
    };
    for (const auto& s : sketches) {
        // Each side rounds to whole pixels: 433 x 359 at 1.5 gives 650 x 539.
        const QSize size = figures::PixelSize(s.sketch) * scale;
        QImage image(size, QImage::Format_RGB32);
        {
            // The inner scope ends the painter before the image is saved.
            QPainter painter(&image);
            figures::Draw(s.sketch, painter, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        const QString suffix = scale == 1.0 ? QString() : QStringLiteral("@%1x").arg(scale);
        const QString path =
            folder.filePath(QString::fromLatin1(s.name) + suffix + QStringLiteral(".png"));
        if (!image.save(path)) {
            std::fprintf(stderr, "figures_png: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
