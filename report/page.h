#pragma once

#include <QFont>
#include <QPainter>
#include <QString>

#include <initializer_list>

#include "resources/figures.h"

namespace report {

// The printed page as the report addresses it: millimetres from the top-left
// corner of the printable area, x to the right and y downwards, with a text
// cursor whose y is the top of the line. The painter must be active on the
// printer (or any paint device) and keep its default coordinates.
class Page {
public:
    explicit Page(QPainter& painter);

    // The page prints with this very font object: a later change of its bold
    // applies to everything printed after it. The object must outlive the page.
    void SetFont(QFont& font);
    QFont& Font();

    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double mm) { currentX_ = mm; }
    void SetCurrentY(double mm) { currentY_ = mm; }

    // Width of the printable area, in millimetres.
    double ScaleWidth() const;

    // Width of `text` in the current font, in millimetres.
    double TextWidth(const QString& text) const;

    // Prints the items back to back from the cursor, then moves the cursor to
    // the left edge of the next line. With no items it only ends the line.
    void Print(std::initializer_list<QString> items);

    // Draws the sketch at its natural size with its top-left corner at (x, y) mm.
    void PaintPicture(figures::Sketch sketch, double x, double y);

private:
    double DotsPerMmX() const;
    double DotsPerMmY() const;

    QPainter& painter_;
    QFont* font_ = nullptr;
    double currentX_ = 0;
    double currentY_ = 0;
};

} // namespace report
