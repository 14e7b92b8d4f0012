#include "app/controls.h"

#include "app/runtime.h"
#include "app/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <limits>
#include <map>
#include <string>

namespace app {

// A picture box's sunken border is two pixels on each side: the layouts' inner
// areas, where the figures start, allow for that much.
PictureBox::PictureBox(bool bordered, QWidget* parent) : QFrame(parent) {
    setProperty("krvPictureBox", true);
    if (bordered)
        setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::SetSketch(figures::Sketch sketch) {
    sketch_ = sketch;
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!sketch_)
        return;
    QPainter painter(this);
    const QRect inner = contentsRect();
    painter.setClipRect(inner);
    figures::Draw(*sketch_, painter, QRectF(inner.topLeft(), QSizeF(figures::PixelSize(*sketch_))));
}

FrameBox::FrameBox(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
    setFocusPolicy(Qt::NoFocus);
}

void FrameBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The border runs through the middle of the caption's line, etched in.
    const int top = metrics.height() / 2;
    const QRect outline(0, top, width() - 2, height() - top - 2);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(outline);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(outline.translated(1, 1));
    if (caption_.isEmpty())
        return;
    const QRect text(kCaptionIndent, 0, metrics.horizontalAdvance(caption_), metrics.height());
    painter.fillRect(text, palette().color(backgroundRole()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);
}

ScrollBarControl::ScrollBarControl(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    setRange(0, 100);
    setSingleStep(10);
    setPageStep(10);
    setFocusPolicy(Qt::StrongFocus);
}

void ScrollBarControl::keyPressEvent(QKeyEvent* event) {
    // Qt's scroll bars invert their controls for the mouse wheel, which turns
    // the left and right keys the wrong way round on either bar; up and down
    // already step as the arrows do.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
        triggerAction(event->key() == Qt::Key_Left ? SliderSingleStepSub : SliderSingleStepAdd);
        event->accept();
        return;
    }
    QScrollBar::keyPressEvent(event);
}

LineControl::LineControl(const QLineF& twips, int widthPx, LineStyle style, QWidget* parent)
    : QWidget(parent), twips_(twips), widthPx_(widthPx), style_(style) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    const QPoint p1(TwipsToPixels(static_cast<float>(twips.x1())),
                    TwipsToPixels(static_cast<float>(twips.y1())));
    const QPoint p2(TwipsToPixels(static_cast<float>(twips.x2())),
                    TwipsToPixels(static_cast<float>(twips.y2())));
    const QRect box = QRect(p1, p2).normalized().adjusted(-widthPx, -widthPx, widthPx, widthPx);
    pixels_ = QLine(p1 - box.topLeft(), p2 - box.topLeft());
    setGeometry(box.translated(InnerOrigin(*parent)));
    setProperty("krvTwipsLine", twips);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(palette().color(QPalette::WindowText));
    pen.setWidth(widthPx_);
    switch (style_) {
    case LineStyle::Solid:
        pen.setStyle(Qt::SolidLine);
        break;
    case LineStyle::Dotted:
        pen.setStyle(Qt::DotLine);
        break;
    case LineStyle::Dashed:
        pen.setStyle(Qt::DashLine);
        break;
    case LineStyle::DashDot:
        pen.setStyle(Qt::DashDotLine);
        break;
    }
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(pixels_);
}

ShapeControl::ShapeControl(bool circle, QWidget* parent) : QWidget(parent), circle_(circle) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(Qt::NoBrush);
    const QRect outline = rect().adjusted(0, 0, -1, -1);
    if (circle_)
        painter.drawEllipse(outline);
    else
        painter.drawRect(outline);
}

namespace {

Qt::Alignment AlignmentOf(Align align) {
    switch (align) {
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

void SetBackground(QWidget& w, Colour colour) {
    if (colour == Colour::Default)
        return;
    w.setAutoFillBackground(true);
    if (colour == Colour::White) {
        QPalette palette = w.palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, Qt::black);
        w.setPalette(palette);
        return;
    }
    w.setBackgroundRole(RoleOf(colour));
    // The text keeps the window-text colour on every ground but the highlight,
    // which has a text colour of its own.
    w.setForegroundRole(colour == Colour::Highlight ? QPalette::HighlightedText
                                                    : QPalette::WindowText);
}

QWidget* CreateControl(const ControlEntry& entry, QWidget& container) {
    const QString caption = QString::fromUtf8(entry.caption);
    switch (entry.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(caption, &container);
        label->setTextFormat(Qt::PlainText);
        // A label's caption starts at its top and wraps at blanks within its width.
        label->setAlignment(AlignmentOf(entry.align) | Qt::AlignTop);
        label->setWordWrap(true);
        label->setMargin(0);
        label->setIndent(0);
        if (entry.bordered)
            label->setFrameStyle(QFrame::Box | QFrame::Plain);
        return label;
    }
    case ControlKind::TextBox: {
        auto* box = new QLineEdit(QString::fromUtf8(entry.text), &container);
        // A box holds whatever is typed, pasted or written into it, to the last
        // character: a project number or a value is never cut short unseen.
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setAlignment(AlignmentOf(entry.align) | Qt::AlignVCenter);
        return box;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(caption, &container);
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case ControlKind::Option:
        return new QRadioButton(caption, &container);
    case ControlKind::Frame:
        return new FrameBox(caption, &container);
    case ControlKind::PictureBox:
        return new PictureBox(entry.bordered, &container);
    case ControlKind::VScrollBar:
    case ControlKind::HScrollBar:
        return new ScrollBarControl(
            entry.kind == ControlKind::VScrollBar ? Qt::Vertical : Qt::Horizontal, &container);
    case ControlKind::Line:
        return new LineControl(QLineF(entry.left, entry.top, entry.width, entry.height),
                               entry.lineWidth, entry.lineStyle, &container);
    case ControlKind::Rectangle:
    case ControlKind::Circle:
        return new ShapeControl(entry.kind == ControlKind::Circle, &container);
    }
    return nullptr;
}

// Labels, lines and shapes are drawn on their container's own surface, under
// every control that is a window of its own.
bool IsLightweight(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Line ||
           kind == ControlKind::Rectangle || kind == ControlKind::Circle;
}

// The control `name` already created for `layout`. A layout that names one it
// does not hold is broken, and the form cannot be built: the program ends here,
// naming the form and the control, in every build.
QWidget& Created(const std::map<std::string, QWidget*>& byName, const FormLayout& layout,
                 const char* name, const char* namedAs) {
    const auto found = byName.find(name);
    if (found == byName.end())
        qFatal("%s: no control \"%s\" (%s) built so far", layout.caption, name, namedAs);
    return *found->second;
}

} // namespace

void BuildForm(QWidget& form, const FormLayout& layout) {
    form.setWindowTitle(QString::fromUtf8(layout.caption));
    form.setFixedSize(TwipsToPixels(layout.clientWidth), TwipsToPixels(layout.clientHeight));

    std::map<std::string, QWidget*> byName;
    std::vector<QWidget*> windowed;
    for (const ControlEntry& entry : layout.controls) {
        QWidget* container = &form;
        if (entry.container)
            container = &Created(byName, layout, entry.container,
                                 qPrintable(QStringLiteral("container of %1").arg(entry.name)));
        QWidget* control = CreateControl(entry, *container);
        control->setObjectName(QString::fromUtf8(entry.name));
        if (entry.kind != ControlKind::Line)
            SetTwipsGeometry(*control, QRectF(entry.left, entry.top, entry.width, entry.height));
        if (entry.font != FontKind::Form)
            control->setFont(FontOf(entry.font));
        SetBackground(*control, entry.back);
        if (!entry.visible)
            control->setVisible(false);
        if (IsLightweight(entry.kind))
            control->setFocusPolicy(Qt::NoFocus);
        else
            windowed.push_back(control);
        byName[entry.name] = control;
    }
    for (QWidget* control : windowed)
        control->raise();

    QWidget* previous = nullptr;
    for (const char* name : layout.tabOrder) {
        QWidget* control = &Created(byName, layout, name, "in the tab order");
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
    Created(byName, layout, layout.firstFocus, "first focus").setFocus(Qt::OtherFocusReason);
}

} // namespace app
