/*
 * Drives the forms through their real widgets and keeps a run from blocking on a dialog. SetUp
 * swaps the program's message and end handlers for recording ones and starts a polling timer, and
 * TearDown reverses both. The input helpers find a control by its name, and both Enter overloads
 * are built on them. Being static, the helpers need no fixture object, but their failed checks
 * still go to GoogleTest.
 */
#include "gui_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <initializer_list>
#include <string>
#include <utility>

void GuiTest::SetUp() {
    app::UnloadAllForms();
    // The setter returns the handler it replaces. Both new handlers capture this fixture, so
    // TearDown must restore the old ones before the fixture is destroyed.
    previousMessages_ = app::SetMessageHandler([this](const QString& text) { messages << text; });
    previousEnd_ = app::SetEndProgramHandler([this] { ++endProgramCalls; });
    watchdog_.setInterval(50);
    // A modal dialog runs its own event loop, so this timer still fires while the click that
    // opened the dialog has not returned.
    QObject::connect(&watchdog_, &QTimer::timeout, [this] { Watch(); });
    watchdog_.start();
}

void GuiTest::TearDown() {
    watchdog_.stop();
    app::SetMessageHandler(previousMessages_);
    app::SetEndProgramHandler(previousEnd_);
    app::UnloadAllForms();
    // Objects released with deleteLater wait for an event loop; sending their events here destroys
    // them before the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GuiTest::Watch() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    if (expectDialog) {
        expectDialog(*modal);
        // One setting covers one dialog: a second modal window fails the test unless the callback
        // is set again.
        expectDialog = nullptr;
    } else {
        ADD_FAILURE() << "unexpected modal dialog \"" << modal->windowTitle().toStdString() << "\"";
    }
    // done() ends exec() even where a close event would be ignored, as in a message box without an
    // escape button.
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->done(QDialog::Rejected);
    else
        modal->close();
}

void GuiTest::Type(app::FormBase& form, const char* box, const QString& text) {
    auto* edit = form.Control<QLineEdit>(QString::fromLatin1(box));
    ASSERT_NE(edit, nullptr) << box;
    // Keys go in at the cursor and replace only selected text: typing 5 after 100 gives 1005.
    QTest::keyClicks(edit, text);
}

void GuiTest::Click(app::FormBase& form, const char* button) {
    auto* widget = form.Control<QAbstractButton>(QString::fromLatin1(button));
    ASSERT_NE(widget, nullptr) << button;
    // Visibility is judged relative to the form, so a button on a form not yet shown passes, while
    // a hidden one fails.
    ASSERT_TRUE(widget->isVisibleTo(&form)) << button;
    QTest::mouseClick(widget, Qt::LeftButton);
}

QString GuiTest::TextOf(app::FormBase& form, const char* box) {
    auto* edit = form.Control<QLineEdit>(QString::fromLatin1(box));
    // ASSERT_NE needs a void function, so a missing box is recorded here and reads as empty.
    EXPECT_NE(edit, nullptr) << box;
    return edit ? edit->text() : QString();
}

bool GuiTest::IsShown(app::FormBase& form, const char* control) {
    QWidget* widget = form.Control(QString::fromLatin1(control));
    EXPECT_NE(widget, nullptr) << control;
    return widget && widget->isVisibleTo(&form);
}

void GuiTest::Activate(app::FormBase& form) {
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

namespace {

void TypeEach(app::FormBase& form,
              std::initializer_list<std::pair<const char*, const std::string&>> boxes) {
    for (const auto& [box, text] : boxes)
        if (!text.empty())
            GuiTest::Type(form, box, QString::fromStdString(text));
}

// The option of each choice; none for NoneChosen.
const char* OptionOf(design::SlopeKind slope) {
    switch (slope) {
    case design::SlopeKind::NoneChosen:
        return nullptr;
    case design::SlopeKind::Foreslope:
        return "optFore";
    case design::SlopeKind::Backslope:
        return "optBack";
    }
    // Reached only by a value outside the enumerators.
    return nullptr;
}

const char* OptionOf(design::Configuration configuration) {
    switch (configuration) {
    case design::Configuration::NoneChosen:
        return nullptr;
    case design::Configuration::TwoLaneTwoWay:
        return "optLane1";
    case design::Configuration::MultilaneDivided:
        return "optLane2";
    }
    return nullptr;
}

const char* OptionOf(design::Shape shape) {
    switch (shape) {
    case design::Shape::NoneChosen:
        return nullptr;
    case design::Shape::Straight:
        return "optStr";
    case design::Shape::Curved:
        return "optCur";
    }
    return nullptr;
}

const char* OptionOf(design::FlareOption flare) {
    switch (flare) {
    case design::FlareOption::NoneChosen:
        return nullptr;
    case design::FlareOption::Anchored:
        return "Flare2";
    case design::FlareOption::Unanchored:
        return "Flare3";
    case design::FlareOption::NoFlare:
        return "Flare4";
    }
    return nullptr;
}

} // namespace

void GuiTest::Enter(const design::RoadSection& road) {
    app::Form1& form1 = app::TheForm1();
    // Type does not check visibility, so the radius can go in before "Curved" reveals its box.
    TypeEach(form1, {{"Text1", road.trafficVolume},
                     {"Text2", road.designSpeed},
                     {"Text3", road.slopeHorizontal},
                     {"Text6", road.slopeVertical},
                     {"Text4", road.transition},
                     {"Text5", road.barrierOffset},
                     {"Text7", road.laneWidth},
                     {"txtRad", road.radius}});
    for (const char* option : {OptionOf(road.slope), OptionOf(road.configuration),
                               OptionOf(road.shape), OptionOf(road.flare)})
        if (option)
            Click(form1, option);
}

void GuiTest::Enter(const design::DesignParameters& parameters) {
    // Text a calculation already wrote into these boxes stays, and the typed keys are added to it.
    TypeEach(app::TheForm2(), {{"txtFlare", parameters.flareRate},
                               {"txtLR", parameters.runoutLength},
                               {"txtLamin", parameters.lateralExtentMin},
                               {"txtLamax", parameters.lateralExtentMax},
                               {"txtLa", parameters.lateralExtent},
                               {"txtLWA", parameters.workArea}});
}
