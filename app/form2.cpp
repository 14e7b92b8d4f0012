#include "app/forms.h"

#include "app/controls.h"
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
    BuildForm(*this, Form2Layout());
    move(TwipsToPixels(kForm2Left), TwipsToPixels(kForm2Top));

    connect(Control<QPushButton>("cmdExp"), &QPushButton::clicked, this, &Form2::cmdExpClick);
    connect(Control<QPushButton>("Command1"), &QPushButton::clicked, this, &Form2::Command1Click);
    connect(Control<QPushButton>("cmdBack1"), &QPushButton::clicked, this, &Form2::cmdBack1Click);
    connect(Control<QPushButton>("cmdForw"), &QPushButton::clicked, this, &Form2::cmdForwClick);
    connect(Control<QScrollBar>("VScroll2"), &QScrollBar::valueChanged, this,
            &Form2::ScrollSurfaceVertical);
    connect(Control<QScrollBar>("HScroll2"), &QScrollBar::valueChanged, this,
            &Form2::ScrollSurfaceHorizontal);
}

void Form2::cmdExpClick() {
    MsgBox(QString::fromUtf8(kParametersExplanation));
}

void Form2::Command1Click() {
    const Form1& form1 = TheForm1();
    design::FinalLengthOfNeedInput in;
    in.txtLWA = Text("txtLWA").toStdString();
    in.txtFlare = Text("txtFlare").toStdString();
    in.txtLR = Text("txtLR").toStdString();
    in.Text4 = form1.Text("Text4").toStdString();
    in.Text5 = form1.Text("Text5").toStdString();
    in.Text7 = form1.Text("Text7").toStdString();
    in.txtLa = Text("txtLa").toStdString();
    in.txtRad = form1.Text("txtRad").toStdString();
    in.txtKRV2 = TheForm3().Text("txtKRV2").toStdString();
    in.optStr = form1.Chosen("optStr");
    in.optCur = form1.Chosen("optCur");
    in.Flare4 = form1.Chosen("Flare4");
    in.optLane2 = form1.Chosen("optLane2");
    in.optLane1 = form1.Chosen("optLane1");
    Replay(design::CalculateFinalLengthOfNeed(in));
}

void Form2::cmdBack1Click() {
    ShowForm(design::FormId::Form1);
}

void Form2::cmdForwClick() {
    ShowForm(design::FormId::Form3);
}

void Form2::ScrollSurfaceVertical() {
    ScrollCarrierVertical(*Control<QScrollBar>("VScroll2"), *Control("PicForm2"),
                          *Control("Picture3"));
}

void Form2::ScrollSurfaceHorizontal() {
    ScrollCarrierHorizontal(*Control<QScrollBar>("HScroll2"), *Control("PicForm2"),
                            *Control("Picture3"));
}

} // namespace app
