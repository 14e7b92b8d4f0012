// The scrolling carriers of the three forms, and where the keyboard focus goes.
#include "gui_fixture.h"

#include "app/twips.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace {

using design::FormId;

class ScrollingTest : public GuiTest {};

QScrollBar& Bar(app::FormBase& form, const char* name) {
    auto* bar = form.Control<QScrollBar>(QString::fromLatin1(name));
    EXPECT_NE(bar, nullptr) << name;
    return *bar;
}

// The carrier's position in twips as single-precision text ("-170.4").
QString LeftOf(app::FormBase& form, const char* carrier) {
    return QString::number(static_cast<float>(app::TwipsGeometry(*form.Control(carrier)).left()),
                           'g', 7);
}
QString TopOf(app::FormBase& form, const char* carrier) {
    return QString::number(static_cast<float>(app::TwipsGeometry(*form.Control(carrier)).top()),
                           'g', 7);
}

// Carrier at -v x (carrier - reference) / 500 twips: Form1 13815 - 615 = 13200
// wide and 9255 - 735 = 8520 high; Form2 12975 - 1095 = 11880 and 8415 - 975 =
// 7440; Form3 14415 - 975 = 13440 and 9375 - 855 = 8520.
TEST_F(ScrollingTest, EachBarMovesItsCarrierByAFifthOfTheDifferenceAtMost) {
    const struct {
        FormId id;
        const char *carrier, *vbar, *hbar;
        const char *left10, *left100, *top10, *top100;
    } cases[] = {
        {FormId::Form1, "PicForm1", "VScroll1", "HScroll1", "-264", "-2640", "-170.4", "-1704"},
        {FormId::Form2, "PicForm2", "VScroll2", "HScroll2", "-237.6", "-2376", "-148.8", "-1488"},
        {FormId::Form3, "PicForm3", "VScroll3", "HScroll3", "-268.8", "-2688", "-170.4", "-1704"},
    };
    for (const auto& c : cases) {
        app::FormBase& form = app::TheForm(c.id);
        SCOPED_TRACE(form.windowTitle().toStdString());
        QScrollBar& v = Bar(form, c.vbar);
        QScrollBar& h = Bar(form, c.hbar);
        for (QScrollBar* bar : {&v, &h}) {
            EXPECT_EQ(bar->minimum(), 0);
            EXPECT_EQ(bar->maximum(), 100);
            EXPECT_EQ(bar->singleStep(), 10);
            EXPECT_EQ(bar->pageStep(), 10);
            EXPECT_EQ(bar->value(), 0);
        }
        h.triggerAction(QAbstractSlider::SliderSingleStepAdd); // a click on the right arrow
        EXPECT_EQ(LeftOf(form, c.carrier), c.left10);
        EXPECT_EQ(TopOf(form, c.carrier), "0");
        for (int i = 0; i < 10; ++i) // clicks beside the thumb; the last one changes nothing
            h.triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(h.value(), 100);
        EXPECT_EQ(LeftOf(form, c.carrier), c.left100);

        v.triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(TopOf(form, c.carrier), c.top10);
        EXPECT_EQ(LeftOf(form, c.carrier), c.left100);
        v.setValue(100);
        EXPECT_EQ(TopOf(form, c.carrier), c.top100);
        h.setValue(0);
        EXPECT_EQ(LeftOf(form, c.carrier), "0");
        EXPECT_EQ(TopOf(form, c.carrier), c.top100);
    }
}

TEST_F(ScrollingTest, AClickOnTheLowerArrowOfForm3MovesItsCarrierUpBy170Point4Twips) {
    app::ShowForm(FormId::Form3);
    app::Form3& form3 = app::TheForm3();
    QScrollBar& bar = Bar(form3, "VScroll3");
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() - 4));
    EXPECT_EQ(bar.value(), 10);
    EXPECT_EQ(TopOf(form3, "PicForm3"), "-170.4");
    // Only the pixel position rounds: -170.4 / 15 = -11.36 pixels.
    EXPECT_EQ(form3.Control("PicForm3")->pos(), QPoint(0, -11));
    EXPECT_EQ(form3.Control("PicForm3")->size(), QSize(14415 / 15, 9375 / 15));
    for (int i = 0; i < 12; ++i)
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() - 4));
    EXPECT_EQ(bar.value(), 100);
    EXPECT_EQ(TopOf(form3, "PicForm3"), "-1704");
}

TEST_F(ScrollingTest, DraggingTheThumbMovesTheCarrierAllTheWay) {
    app::Form2& form2 = app::TheForm2();
    QScrollBar& bar = Bar(form2, "HScroll2");
    bar.setSliderDown(true);
    QStringList lefts;
    for (int position = 20; position <= 100; position += 20) {
        bar.setSliderPosition(position);
        lefts << LeftOf(form2, "PicForm2");
    }
    bar.setSliderDown(false);
    // 11880 x v / 500 twips at each thumb position while the thumb moves.
    EXPECT_EQ(lefts, QStringList({"-475.2", "-950.4", "-1425.6", "-1900.8", "-2376"}));
}

TEST_F(ScrollingTest, TheArrowKeyMovesForm1FromTheFirstMoment) {
    app::Form1& form1 = app::TheForm1();
    Activate(form1);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(focus, form1.Control("HScroll1"));
    QTest::keyClick(focus, Qt::Key_Left); // at 0 already: nothing
    EXPECT_EQ(LeftOf(form1, "PicForm1"), "0");
    QTest::keyClick(focus, Qt::Key_Right);
    EXPECT_EQ(LeftOf(form1, "PicForm1"), "-264");

    // The vertical bar: down moves the carrier up, up brings it back.
    QWidget* vertical = form1.Control("VScroll1");
    vertical->setFocus(Qt::TabFocusReason);
    QTest::keyClick(vertical, Qt::Key_Down);
    EXPECT_EQ(TopOf(form1, "PicForm1"), "-170.4");
    QTest::keyClick(vertical, Qt::Key_Up);
    EXPECT_EQ(TopOf(form1, "PicForm1"), "0");
    // On either bar left steps back and right steps on, as up and down do.
    QTest::keyClick(vertical, Qt::Key_Right);
    EXPECT_EQ(TopOf(form1, "PicForm1"), "-170.4");
    QTest::keyClick(vertical, Qt::Key_Left);
    EXPECT_EQ(TopOf(form1, "PicForm1"), "0");
    EXPECT_EQ(LeftOf(form1, "PicForm1"), "-264");
}

TEST_F(ScrollingTest, AReshownFormKeepsItsPlaceAndAClosedOneStartsAgainAtZero) {
    app::ShowForm(FormId::Form2);
    Bar(app::TheForm2(), "VScroll2").setValue(50);
    Click(app::TheForm2(), "cmdForw");
    Click(app::TheForm3(), "cmdBack2");
    EXPECT_EQ(TopOf(app::TheForm2(), "PicForm2"), "-744");
    app::TheForm2().close();
    EXPECT_EQ(Bar(app::TheForm2(), "VScroll2").value(), 0);
    EXPECT_EQ(TopOf(app::TheForm2(), "PicForm2"), "0");
}

class FocusTest : public GuiTest {};

// Where each form puts the focus when first shown, and where Tab takes it from
// there; hidden controls (the radius pair, the figures) are passed over. An
// option group is one stop, at its chosen option or, while none is chosen, at
// its first; the arrow keys move within the group.
TEST_F(FocusTest, TabWalksEachFormInItsOrder) {
    const struct {
        FormId id;
        QStringList order;
    } cases[] = {
        {FormId::Form1,
         {"HScroll1", "txtPro", "Text1", "Text2", "Text3", "Text6", "Text4", "Text5", "Text7",
          "optFore", "optLane1", "optStr", "Flare2", "Calculate", "Forward", "VScroll1", "PicForm1",
          "Picture2", "HScroll1"}},
        {FormId::Form2,
         {"PicForm2", "cmdExp",   "txtLa",    "txtLWA",   "Command1", "cmdBack1", "cmdForw",
          "txt1",     "txtXmax2", "txtXmin2", "txtFlare", "txtLR",    "txtLamin", "txtXmin1",
          "txtXmax1", "txtLamax", "VScroll2", "HScroll2", "Picture3", "PicForm2"}},
        {FormId::Form3,
         {"PicForm3", "txtKRV1", "txtKRV2", "txtLOBN", "cmdSketch", "cmdBack2", "Exit",
          "cmdPrinter", "VScroll3", "HScroll3", "Picture1", "PicForm3"}},
    };
    for (const auto& c : cases) {
        app::FormBase& form = app::TheForm(c.id);
        SCOPED_TRACE(form.windowTitle().toStdString());
        Activate(form);
        QStringList walked;
        for (int i = 0; i < c.order.size(); ++i) {
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            walked << focus->objectName();
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        EXPECT_EQ(walked, c.order);
        form.hide();
    }
}

TEST_F(FocusTest, TheRadiusBoxTakesItsTurnOnceShown) {
    app::Form1& form1 = app::TheForm1();
    Activate(form1);
    Click(form1, "optCur");
    form1.Control("optCur")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form1.Control("optCur"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form1.Control("txtRad"));
}

} // namespace
