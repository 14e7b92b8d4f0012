#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

#include "resources/figures.h"

namespace report {

// The printed page as the report addresses it: millimetres from the top-left
// corner of the printable area, x to the right and y downwards. The painter must
// be active on the printer (or any paint device) and keep its default
// coordinates. Every call places what it prints; the page keeps no cursor and
// no font of its own.
class Page {
public:
    explicit Page(QPainter& painter);

    // Width of the printable area, in millimetres.
    double PrintableWidth() const;

    // Prints `text` in `font` from x, with the top of its line at y.
    void Text(double x, double y, const QString& text, const QFont& font);

    // Prints `text` in `font` centred on the printable width, the top of its line at y.
    void CentredText(double y, const QString& text, const QFont& font);

    // Paints the sketch at its natural size with its top-left corner at (x, y). What
    // falls outside the printable area is not printed.
    void Figure(figures::Sketch sketch, double x, double y);

private:
    double DotsPerMmX() const;
    double DotsPerMmY() const;

    QPainter& painter_;
};

} // namespace report
