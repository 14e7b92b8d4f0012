/*
 * Each reader hands the PDF to a poppler command-line tool and turns what comes back into words,
 * an image or a count. ReadPdf and RenderPage pass results through a file in a temporary folder
 * that is deleted on return, so everything must be loaded before then. Lines and DarkPixelsMm
 * start no tool: they work on the page or image that the caller got from those two. A tool that
 * fails gives an empty result, or -1 from ImageCount.
 */
#include "tests/report/pdf_reader.h"

#include <QFile>
#include <QProcess>
#include <QRectF>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace report_test {

namespace {

// Runs a poppler tool; returns its error, empty on success, and its output in `output`.
QString RunTool(const QString& program, const QStringList& arguments, QString* output = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return process.errorString() + QString::fromLocal8Bit(process.readAllStandardError());
    if (output)
        *output = QString::fromLocal8Bit(process.readAllStandardOutput());
    return {};
}

// The tool writes points, so an A4 width of about 595.3 becomes 210 mm. A missing attribute reads
// as 0.
double Attribute(const QXmlStreamReader& xml, const char* name) {
    return xml.attributes().value(QLatin1String(name)).toDouble() * kMmPerPoint;
}

} // namespace

std::vector<PdfPage> ReadPdf(const QString& path) {
    std::vector<PdfPage> pages;
    if (!QFile::exists(path))
        return pages;
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("words.html"));
    if (!RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, html}).isEmpty())
        return pages;
    QFile file(html);
    if (!file.open(QIODevice::ReadOnly))
        return pages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            pages.push_back({Attribute(xml, "width"), Attribute(xml, "height"), {}});
        } else if (xml.name() == QLatin1String("word") && !pages.empty()) {
            // The four edges are taken before the text, because readElementText moves the reader
            // on to the closing tag, which carries no attributes.
            Word word{{},
                      Attribute(xml, "xMin"),
                      Attribute(xml, "yMin"),
                      Attribute(xml, "xMax"),
                      Attribute(xml, "yMax")};
            word.text = xml.readElementText().normalized(QString::NormalizationForm_KC);
            pages.back().words.push_back(word);
        }
    }
    return pages;
}

std::vector<TextLine> Lines(const PdfPage& page) {
    std::vector<Word> words = page.words;
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        return std::abs(a.top - b.top) > 1.0 ? a.top < b.top : a.left < b.left;
    });
    std::vector<TextLine> lines;
    for (const Word& word : words) {
        // A word is compared with the top of the line's first word, not with its neighbour, so
        // small offsets cannot add up: after a first word at 30.0 mm, one at 30.8 joins and one at
        // 31.2 starts a new line.
        if (lines.empty() || std::abs(lines.back().top - word.top) > 1.0)
            lines.push_back({{}, word.left, word.top, word.right, {}});
        TextLine& line = lines.back();
        line.words.push_back(word);
        line.text += (line.text.isEmpty() ? QString() : QStringLiteral(" ")) + word.text;
        line.right = word.right;
    }
    return lines;
}

QImage RenderPage(const QString& path, int dpi) {
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    if (!RunTool(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), path, stem})
             .isEmpty())
        return {};
    // With -singlefile the tool adds only ".png" to the stem, with no page number.
    return QImage(stem + QStringLiteral(".png"));
}

int ImageCount(const QString& path) {
    QString listing;
    if (!RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}, &listing).isEmpty())
        return -1;
    // Two heading lines, then one line per image.
    return std::max(0, int(listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2);
}

QRectF DarkPixelsMm(const QImage& page, int dpi, const QRectF& regionMm, int threshold) {
    const double pxPerMm = dpi / 25.4;
    // Cutting the region to the page keeps pixel() within the image. A region wholly off the page
    // becomes empty, the loops do not run, and right stays -1.
    const QRect region = QRect(int(regionMm.left() * pxPerMm), int(regionMm.top() * pxPerMm),
                               int(regionMm.width() * pxPerMm), int(regionMm.height() * pxPerMm))
                             .intersected(page.rect());
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (qGray(page.pixel(x, y)) < threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    // The far edges are the last dark pixels themselves, hence the + 1: one dark pixel at 100 dpi
    // measures 0.254 mm, not 0.
    return QRectF(left / pxPerMm, top / pxPerMm, (right + 1 - left) / pxPerMm,
                  (bottom + 1 - top) / pxPerMm);
}

} // namespace report_test
