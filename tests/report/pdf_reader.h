#pragma once

#include "tests/qstring_print.h"

#include <QImage>
#include <QString>

#include <ostream>
#include <vector>

// Reads a printed PDF back the way a person checks a page: the words where they
// stand, in millimetres from the top-left corner of the sheet (poppler-utils).
namespace report_test {

inline constexpr double kMmPerPoint = 25.4 / 72.0;

struct Word {
    QString text;                    // ligatures the font drew ("ffi") spelled out
    double left, top, right, bottom; // mm from the sheet's top-left corner
};

struct PdfPage {
    double widthMm = 0, heightMm = 0;
    std::vector<Word> words;
};

// A run of words that share one baseline band, left to right, joined by one blank.
struct TextLine {
    QString text;
    double left, top, right;
    std::vector<Word> words;
};

// Every page of the file; empty when the file is missing or holds no page.
std::vector<PdfPage> ReadPdf(const QString& path);

// The page's words grouped into lines, top to bottom.
std::vector<TextLine> Lines(const PdfPage& page);

// The page rendered at `dpi` (pdftoppm); a null image when it cannot be rendered.
QImage RenderPage(const QString& path, int dpi);

// How many raster images the file holds (pdfimages); -1 when it cannot be read.
int ImageCount(const QString& path);

// The box, in mm, of every pixel darker than `threshold` (0-255) inside `regionMm`;
// an empty rectangle when there is none.
QRectF DarkPixelsMm(const QImage& page, int dpi, const QRectF& regionMm, int threshold = 200);

} // namespace report_test
