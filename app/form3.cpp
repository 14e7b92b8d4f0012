/*
 * Fills the output window from its layout table, puts a figure into each of the three sketch boxes
 * and wires the buttons and scroll bars to their handlers. No control pointers are kept: every use
 * looks the control up by name, and a name the layout lacks ends the program. The sketch click
 * takes the road choices from Form1 as they stand at that moment.
 */
#include "app/forms.h"

#include "app/controls.h"
#include "app/form_readers.h"
#include "app/layout.h"
#include "app/print_handler.h"
#include "app/runtime.h"
#include "app/scrolling.h"
#include "app/sketch_selection.h"

#include <QPushButton>
#include <QScrollBar>

namespace app {

Form3::Form3() : FormBase(design::FormId::Form3) {
    // Has to come first: the lookups below find only widgets that already exist.
    BuildForm(*this, Form3Layout());
    Required<PictureBox>("Picture3").SetSketch(figures::Sketch::StraightTwoLane);
    Required<PictureBox>("Picture4").SetSketch(figures::Sketch::StraightMultilane);
    Required<PictureBox>("Picture5").SetSketch(figures::Sketch::Curved);

    connect(&Required<QPushButton>("cmdSketch"), &QPushButton::clicked, this,
            &Form3::cmdSketchClick);
    connect(&Required<QPushButton>("cmdBack2"), &QPushButton::clicked, this, &Form3::cmdBack2Click);
    connect(&Required<QPushButton>("Exit"), &QPushButton::clicked, this, &Form3::ExitClick);
    connect(&Required<QPushButton>("cmdPrinter"), &QPushButton::clicked, this,
            [] { PrintReportClicked(); });
    connect(&Required<QScrollBar>("VScroll3"), &QScrollBar::valueChanged, this,
            &Form3::ScrollSurfaceVertical);
    connect(&Required<QScrollBar>("HScroll3"), &QScrollBar::valueChanged, this,
            &Form3::ScrollSurfaceHorizontal);
}

void Form3::cmdSketchClick() {
    const design::RoadSection road = ReadForm1().road;
    const auto selection = SelectSketch(road.shape, road.configuration);
    // Without a selection the boxes stay as they are, so a figure shown earlier remains visible.
    if (!selection)
        return;
    Required("Picture3").setVisible(selection->picture3);
    Required("Picture4").setVisible(selection->picture4);
    Required("Picture5").setVisible(selection->picture5);
}

void Form3::cmdBack2Click() {
    // Form3 stays open with its contents; Form2 is created anew if it was closed.
    ShowForm(design::FormId::Form2);
}

void Form3::ExitClick() {
    EndProgram();
}

void Form3::ScrollSurfaceVertical() {
    ScrollCarrierVertical(Required<QScrollBar>("VScroll3"), Required("PicForm3"),
                          Required("Picture1"));
}

void Form3::ScrollSurfaceHorizontal() {
    ScrollCarrierHorizontal(Required<QScrollBar>("HScroll3"), Required("PicForm3"),
                            Required("Picture1"));
}

} // namespace app
