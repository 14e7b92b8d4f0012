/*
 * Builds the input form from its layout and ties its buttons, options and scroll bars to handlers.
 * Calculate reads the road data from the controls, hands it to the design code and passes the
 * result to Replay; Forward moves on to Form2.
 */
#include "app/forms.h"

#include "app/controls.h"
#include "app/form_readers.h"
#include "app/layout.h"
#include "app/replay.h"
#include "app/runtime.h"
#include "app/scrolling.h"
#include "app/texts.h"

#include "design/calculations.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

namespace app {

Form1::Form1() : FormBase(design::FormId::Form1) {
    // This comes first because the centring below uses the fixed size it sets, and the connections
    // need the controls it creates.
    BuildForm(*this, Form1Layout());
    // The start-up form stands in the middle of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(&Required<QPushButton>("Calculate"), &QPushButton::clicked, this,
            &Form1::CalculateClick);
    connect(&Required<QPushButton>("Forward"), &QPushButton::clicked, this, &Form1::ForwardClick);
    // An option's Click is its becoming the chosen one, by mouse or by arrow keys.
    connect(&Required<QRadioButton>("optCur"), &QRadioButton::toggled, this, [this](bool chosen) {
        // Choosing Curved after Straight makes both buttons emit toggled, false from optStr and
        // true from optCur; the test lets only the chosen one act. Clicking the option already
        // chosen emits nothing, so the explanation does not come up again.
        if (chosen)
            optCurClick();
    });
    connect(&Required<QRadioButton>("optStr"), &QRadioButton::toggled, this, [this](bool chosen) {
        if (chosen)
            optStrClick();
    });
    connect(&Required<QScrollBar>("VScroll1"), &QScrollBar::valueChanged, this,
            &Form1::ScrollSurfaceVertical);
    connect(&Required<QScrollBar>("HScroll1"), &QScrollBar::valueChanged, this,
            &Form1::ScrollSurfaceHorizontal);
}

void Form1::CalculateClick() {
    Replay(design::CalculateLengthOfNeed(ReadForm1().road));
}

void Form1::ForwardClick() {
    ShowForm(design::FormId::Form2);
}

void Form1::optCurClick() {
    // The radius pair is already in view behind the explanation.
    Required("labRad").setVisible(true);
    Required("txtRad").setVisible(true);
    MsgBox(QString::fromUtf8(kCurveExplanation));
}

// Only hides the pair: a radius already typed stays in txtRad and is there again when Curved is
// chosen.
void Form1::optStrClick() {
    Required("labRad").setVisible(false);
    Required("txtRad").setVisible(false);
}

void Form1::ScrollSurfaceVertical() {
    ScrollCarrierVertical(Required<QScrollBar>("VScroll1"), Required("PicForm1"),
                          Required("Picture2"));
}

void Form1::ScrollSurfaceHorizontal() {
    ScrollCarrierHorizontal(Required<QScrollBar>("HScroll1"), Required("PicForm1"),
                            Required("Picture2"));
}

} // namespace app
