/*
 * Builds the parameters form and connects its buttons and scroll bars. The final calculation draws
 * on all three forms: the road data of Form1, this form's own boxes and the lengths on Form3. Its
 * result goes to Replay, and the other two buttons move back to Form1 or on to Form3.
 */
#include "app/forms.h"

#include "app/controls.h"
#include "app/form_readers.h"
#include "app/layout.h"
#include "app/replay.h"
#include "app/runtime.h"
#include "app/scrolling.h"
#include "app/texts.h"
#include "app/twips.h"

#include "design/calculations.h"

#include <QPushButton>
#include <QScrollBar>

namespace app {

namespace {
// Where the parameters form opens, in twips from the screen's top-left corner.
constexpr float kForm2Left = 2550;
constexpr float kForm2Top = 435;
} // namespace

Form2::Form2() : FormBase(design::FormId::Form2) {
    // The connections below look up controls that exist only after this call.
    BuildForm(*this, Form2Layout());
    // A fixed place, unlike Form1's, which is worked out from the screen and the form's size.
    move(TwipsToPixels(kForm2Left), TwipsToPixels(kForm2Top));

    connect(&Required<QPushButton>("cmdExp"), &QPushButton::clicked, this, &Form2::cmdExpClick);
    connect(&Required<QPushButton>("Command1"), &QPushButton::clicked, this, &Form2::Command1Click);
    connect(&Required<QPushButton>("cmdBack1"), &QPushButton::clicked, this, &Form2::cmdBack1Click);
    connect(&Required<QPushButton>("cmdForw"), &QPushButton::clicked, this, &Form2::cmdForwClick);
    connect(&Required<QScrollBar>("VScroll2"), &QScrollBar::valueChanged, this,
            &Form2::ScrollSurfaceVertical);
    connect(&Required<QScrollBar>("HScroll2"), &QScrollBar::valueChanged, this,
            &Form2::ScrollSurfaceHorizontal);
}

void Form2::cmdExpClick() {
    MsgBox(QString::fromUtf8(kParametersExplanation));
}

// The inputs are read afresh at the click, so road data edited on Form1 since its own calculation
// counts here.
void Form2::Command1Click() {
    // Xo as Form3 holds it now: with no configuration chosen the total keeps it.
    Replay(design::CalculateFinalLengthOfNeed(ReadForm1().road, ReadForm2(), ReadForm3().lengths));
}

void Form2::cmdBack1Click() {
    ShowForm(design::FormId::Form1);
}

void Form2::cmdForwClick() {
    ShowForm(design::FormId::Form3);
}

// Runs on any change of the bar's value, 0 to 100, whether by mouse, keys or code.
void Form2::ScrollSurfaceVertical() {
    ScrollCarrierVertical(Required<QScrollBar>("VScroll2"), Required("PicForm2"),
                          Required("Picture3"));
}

void Form2::ScrollSurfaceHorizontal() {
    ScrollCarrierHorizontal(Required<QScrollBar>("HScroll2"), Required("PicForm2"),
                            Required("Picture3"));
}

} // namespace app
