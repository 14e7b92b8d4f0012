#pragma once

#include "app/layout.h"

#include "resources/figures.h"

#include <QFrame>
#include <QLine>
#include <QLineF>
#include <QScrollBar>
#include <QWidget>

#include <optional>

namespace app {

// A picture box: an optional sunken border, and inside it either nothing or one
// sketch figure drawn unscaled from the top-left corner of the inner area and
// cut off at the border.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(bool bordered, QWidget* parent);
    void SetSketch(figures::Sketch sketch);
    std::optional<figures::Sketch> Sketch() const { return sketch_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<figures::Sketch> sketch_;
};

// A frame: a caption on an etched border. Its controls stand from its outer
// corner, and its option buttons make one group of their own.
class FrameBox : public QWidget {
    Q_OBJECT
public:
    FrameBox(const QString& caption, QWidget* parent);
    QString Caption() const { return caption_; }

    // Where the caption starts, in pixels from the frame's left edge.
    static constexpr int kCaptionIndent = 8;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

// A form's scroll bar, 0 to 100 in steps of 10. It takes the focus, and the
// arrow keys step it as its arrows do: left and up decrease the value.
class ScrollBarControl : public QScrollBar {
    Q_OBJECT
public:
    ScrollBarControl(Qt::Orientation orientation, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A line of a drawing, between two points in twips of its container. It takes
// no mouse and no focus; its widget only spans the line's bounding box.
class LineControl : public QWidget {
    Q_OBJECT
public:
    LineControl(const QLineF& twips, int widthPx, LineStyle style, QWidget* parent);
    QLineF Twips() const { return twips_; }
    int WidthPx() const { return widthPx_; }
    LineStyle Style() const { return style_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineF twips_;
    int widthPx_;
    LineStyle style_;
    QLine pixels_; // the line in this widget's own pixels
};

// An unfilled rectangle or circle outline of a drawing.
class ShapeControl : public QWidget {
    Q_OBJECT
public:
    ShapeControl(bool circle, QWidget* parent);
    bool IsCircle() const { return circle_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool circle_;
};

// Creates the layout's controls on `form`, each with its objectName, and sets
// the tab order and the control that has the focus when the form is shown.
void BuildForm(QWidget& form, const FormLayout& layout);

} // namespace app
