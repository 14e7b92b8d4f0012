#pragma once

#include <vector>

// The design-time contents of the three forms, as data: every control with its
// container, caption, twips geometry, font, alignment, colours and visibility.
// The builder in controls.cpp turns a layout into widgets; nothing else places one.
namespace app {

enum class ControlKind {
    Label,
    TextBox,
    Button,     // command button
    Option,     // option button; the options of one container exclude each other
    Frame,      // a captioned group
    PictureBox, // a picture box; `bordered` gives it the sunken border
    VScrollBar,
    HScrollBar,
    Line,      // `left, top` to `width, height` hold the two end points (x1, y1, x2, y2)
    Rectangle, // an unfilled rectangle shape
    Circle,    // an unfilled circle shape
};

// The form's own font is the regular small face; the rest are those the forms name.
enum class FontKind { Form, Medium, MediumBold, LargeBold };

enum class Align { Left, Centre, Right };

// Background colours: the default of the control kind, a system colour of the
// desktop's colour scheme, or a fixed colour.
enum class Colour { Default, AppWorkspace, Menu, Window, Highlight, White, FrameBackground };

enum class LineStyle { Solid, Dotted, Dashed, DashDot };

struct ControlEntry {
    ControlKind kind;
    const char* name;
    const char* container; // objectName of the container; nullptr for the form itself
    const char* caption;
    float left, top, width, height; // twips within the container's inner area
    FontKind font = FontKind::Form;
    Align align = Align::Left;
    Colour back = Colour::Default;
    bool bordered = false;
    bool visible = true;
    int lineWidth = 1; // lines, in pixels
    LineStyle lineStyle = LineStyle::Solid;
    const char* text = ""; // the text a text box holds when the form loads

    constexpr ControlEntry Font(FontKind f) const {
        ControlEntry s = *this;
        s.font = f;
        return s;
    }
    constexpr ControlEntry Centred() const {
        ControlEntry s = *this;
        s.align = Align::Centre;
        return s;
    }
    constexpr ControlEntry RightAligned() const {
        ControlEntry s = *this;
        s.align = Align::Right;
        return s;
    }
    constexpr ControlEntry Back(Colour c) const {
        ControlEntry s = *this;
        s.back = c;
        return s;
    }
    constexpr ControlEntry Bordered() const {
        ControlEntry s = *this;
        s.bordered = true;
        return s;
    }
    constexpr ControlEntry Hidden() const {
        ControlEntry s = *this;
        s.visible = false;
        return s;
    }
    constexpr ControlEntry Text(const char* t) const {
        ControlEntry s = *this;
        s.text = t;
        return s;
    }
    constexpr ControlEntry Wide(int px) const {
        ControlEntry s = *this;
        s.lineWidth = px;
        return s;
    }
    constexpr ControlEntry Style(LineStyle st) const {
        ControlEntry s = *this;
        s.lineStyle = st;
        return s;
    }
};

struct FormLayout {
    const char* caption;
    float clientWidth, clientHeight;    // twips
    std::vector<ControlEntry> controls; // in creation order: later ones lie on top
    std::vector<const char*> tabOrder;
    const char* firstFocus;
};

// The 9.75 pt bold of the headings and buttons.
constexpr ControlEntry Bold(const ControlEntry& entry) {
    return entry.Font(FontKind::MediumBold);
}

constexpr ControlEntry Label(const char* name, const char* in, const char* caption, float l,
                             float t, float w, float h) {
    return {ControlKind::Label, name, in, caption, l, t, w, h};
}
constexpr ControlEntry TextBox(const char* name, const char* in, float l, float t, float w,
                               float h) {
    return {ControlKind::TextBox, name, in, "", l, t, w, h};
}
constexpr ControlEntry Button(const char* name, const char* in, const char* caption, float l,
                              float t, float w, float h) {
    return {ControlKind::Button, name, in, caption, l, t, w, h};
}
constexpr ControlEntry Option(const char* name, const char* in, const char* caption, float l,
                              float t, float w, float h) {
    return {ControlKind::Option, name, in, caption, l, t, w, h};
}
constexpr ControlEntry Frame(const char* name, const char* in, const char* caption, float l,
                             float t, float w, float h) {
    return {ControlKind::Frame, name, in, caption, l, t, w, h};
}
constexpr ControlEntry Picture(const char* name, const char* in, float l, float t, float w,
                               float h) {
    return {ControlKind::PictureBox, name, in, "", l, t, w, h};
}
constexpr ControlEntry VScrollBar(const char* name, float l, float t, float w, float h) {
    return {ControlKind::VScrollBar, name, nullptr, "", l, t, w, h};
}
constexpr ControlEntry HScrollBar(const char* name, float l, float t, float w, float h) {
    return {ControlKind::HScrollBar, name, nullptr, "", l, t, w, h};
}
constexpr ControlEntry Line(const char* name, const char* in, float x1, float y1, float x2,
                            float y2) {
    return {ControlKind::Line, name, in, "", x1, y1, x2, y2};
}
constexpr ControlEntry Rectangle(const char* name, const char* in, float l, float t, float w,
                                 float h) {
    return {ControlKind::Rectangle, name, in, "", l, t, w, h};
}
constexpr ControlEntry Circle(const char* name, const char* in, float l, float t, float w,
                              float h) {
    return {ControlKind::Circle, name, in, "", l, t, w, h};
}

const FormLayout& Form1Layout();
const FormLayout& Form2Layout();
const FormLayout& Form3Layout();

} // namespace app
