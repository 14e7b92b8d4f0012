// The runtime the handlers stand on: one instance per form, loading, showing,
// closing, the end of the program and the message box.
#include "gui_fixture.h"

#include "app/texts.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

using design::FormId;

class RuntimeTest : public GuiTest {};

TEST_F(RuntimeTest, AFormIsCreatedHiddenOnFirstReferenceAndKeptAfterwards) {
    EXPECT_FALSE(app::IsLoaded(FormId::Form2));
    app::Form2& form2 = app::TheForm2();
    EXPECT_TRUE(app::IsLoaded(FormId::Form2));
    EXPECT_FALSE(form2.isVisible());
    Type(form2, "txtLa", "30");
    app::LoadForm(FormId::Form2); // loading a loaded form leaves it as it is
    EXPECT_EQ(&app::TheForm2(), &form2);
    EXPECT_EQ(TextOf(app::TheForm2(), "txtLa"), "30");
}

// Captions, fixed client sizes (twips / 15) and title-bar buttons of the forms.
TEST_F(RuntimeTest, WindowsHaveTheirCaptionsFixedSizesAndOnlyACloseButton) {
    const struct {
        FormId id;
        const char* caption;
        QSize pixels;
    } cases[] = {
        {FormId::Form1, "Form1", {14070 / 15, 9495 / 15}},
        {FormId::Form2, "Form2", {13215 / 15, 8655 / 15}},
        {FormId::Form3, "Form3", {14670 / 15, 9615 / 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        app::FormBase& form = app::TheForm(c.id);
        EXPECT_EQ(form.windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(form.minimumSize(), c.pixels);
        EXPECT_EQ(form.maximumSize(), c.pixels);
        const Qt::WindowFlags flags = form.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    }
}

TEST_F(RuntimeTest, Form1OpensCentredAndForm2AtItsScreenPosition) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint centre = app::TheForm1().geometry().center();
    EXPECT_LE((centre - screen.center()).manhattanLength(), 2);
    // 2550, 435 twips from the screen's corner.
    EXPECT_EQ(app::TheForm2().pos(), QPoint(170, 29));
}

TEST_F(RuntimeTest, ShowingAFormBringsItForwardAndLeavesTheOthersOpen) {
    app::ShowForm(FormId::Form1);
    Click(app::TheForm1(), "Forward");
    EXPECT_TRUE(app::TheForm2().isVisible());
    EXPECT_TRUE(app::TheForm1().isVisible());
    Click(app::TheForm2(), "cmdForw");
    EXPECT_TRUE(app::TheForm3().isVisible());
    Click(app::TheForm3(), "cmdBack2");
    Click(app::TheForm2(), "cmdBack1");
    for (FormId id : {FormId::Form1, FormId::Form2, FormId::Form3})
        EXPECT_TRUE(app::TheForm(id).isVisible());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(RuntimeTest, AClosedFormIsGoneAndTheNextReferenceCreatesItAfresh) {
    app::ShowForm(FormId::Form2);
    QPointer<app::Form2> first = &app::TheForm2();
    Type(*first, "txtLa", "30");
    first->Control("Label8")->hide();
    EXPECT_TRUE(first->close());
    EXPECT_FALSE(app::IsLoaded(FormId::Form2));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    app::Form2& second = app::TheForm2();
    EXPECT_FALSE(second.isVisible());
    EXPECT_EQ(TextOf(second, "txtLa"), "");
    EXPECT_EQ(TextOf(second, "txt1"), "1");
    EXPECT_TRUE(IsShown(second, "Label8"));
}

// Every box keeps the whole of a long paste: a project number, an input (Text1
// included, which takes more than 10 characters as any box does) or a result.
TEST_F(RuntimeTest, EveryTextBoxKeepsAHundredThousandCharacterPasteWhole) {
    QString pasted;
    for (int i = 0; i < 10000; ++i)
        pasted += QStringLiteral("0123456789");
    QApplication::clipboard()->setText(pasted);
    for (FormId id : {FormId::Form1, FormId::Form2, FormId::Form3}) {
        for (QLineEdit* box : app::TheForm(id).findChildren<QLineEdit*>()) {
            SCOPED_TRACE(box->objectName().toStdString());
            box->clear();
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            EXPECT_EQ(box->text().size(), 100000);
            EXPECT_TRUE(box->text() == pasted);
        }
    }
    // Among them L2 and the project number as typed in, LOBN as written out.
    EXPECT_TRUE(app::TheForm1().Text("Text5") == pasted);
    EXPECT_TRUE(app::TheForm1().Text("txtPro") == pasted);
    EXPECT_TRUE(app::TheForm3().Text("txtLOBN") == pasted);
}

// Runs the event loop as main() does, with `steps` queued, and says whether the
// loop ended by itself (rather than by the fail-safe after five seconds).
bool EventLoopEnds(const std::function<void()>& steps) {
    QTimer::singleShot(0, steps);
    bool failsafe = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&failsafe] {
        failsafe = true;
        QCoreApplication::exit(1);
    });
    timer.start(5000);
    const int code = QApplication::exec();
    return !failsafe && code == 0;
}

TEST_F(RuntimeTest, TheProgramEndsWhenItsLastOpenFormIsClosed) {
    app::ShowForm(FormId::Form1);
    app::ShowForm(FormId::Form2);
    bool form1OpenAfterForm2Closed = false;
    EXPECT_TRUE(EventLoopEnds([&] {
        app::TheForm2().close();
        QTimer::singleShot(50, [&] {
            form1OpenAfterForm2Closed = app::TheForm1().isVisible();
            app::TheForm1().close();
        });
    }));
    EXPECT_TRUE(form1OpenAfterForm2Closed);
}

// "Exit" leaves the event loop at once: no form is closed and none gets a close event.
TEST_F(RuntimeTest, ExitEndsTheProgramWithoutClosingAnyForm) {
    app::SetEndProgramHandler(nullptr); // the real end of the program
    struct CloseSpy : QObject {
        int closes = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            closes += event->type() == QEvent::Close;
            return false;
        }
    } spy;
    for (FormId id : {FormId::Form1, FormId::Form2, FormId::Form3}) {
        app::ShowForm(id);
        app::TheForm(id).installEventFilter(&spy);
    }
    EXPECT_TRUE(EventLoopEnds([] { app::TheForm3().Control<QPushButton>("Exit")->click(); }));
    EXPECT_EQ(spy.closes, 0);
    for (FormId id : {FormId::Form1, FormId::Form2, FormId::Form3})
        EXPECT_TRUE(app::IsLoaded(id));
}

// The one message box of the program: the text, an OK button only, no icon, the
// application title as caption, modal; the call returns once it is closed.
TEST_F(RuntimeTest, TheMessageBoxIsModalWithOkOnlyNoIconAndTheApplicationTitle) {
    app::SetMessageHandler(nullptr); // the real box
    bool inspected = false;
    expectDialog = [&inspected](QWidget& dialog) {
        inspected = true;
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), "KRV_Project");
        EXPECT_EQ(box->text(), "Enter The Design Speed < 70 Mph");
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(box->button(QMessageBox::Ok)->icon().isNull());
    };
    app::MsgBox(QStringLiteral("Enter The Design Speed < 70 Mph"));
    EXPECT_TRUE(inspected);
}

} // namespace
