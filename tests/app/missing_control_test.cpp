// A control name that the forms' code or a layout gets wrong ends the program
// at once, naming the form and the control, in the very build the program is
// started from: a form never reads "" or "not chosen" for a box it does not have.
#include "gui_fixture.h"

#include "app/controls.h"
#include "app/layout.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include <functional>

namespace {

using design::FormId;

class MissingControlTest : public GuiTest {
protected:
    void SetUp() override {
        // The forms run on a GUI thread of Qt's own: the dying child starts afresh.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        GuiTest::SetUp();
    }
};

TEST_F(MissingControlTest, AFormLookingUpAControlItDoesNotHaveEndsTheProgramNamingIt) {
    const struct {
        const char* what;
        std::function<void()> lookUp;
        const char* message;
    } cases[] = {
        {"a mistyped text box", [] { app::TheForm1().Text("Txt5"); },
         R"(Form1 has no QLineEdit named "Txt5")"},
        {"a text box of another form", [] { app::TheForm2().Text("Text5"); },
         R"(Form2 has no QLineEdit named "Text5")"},
        {"a mistyped option", [] { app::TheForm1().Chosen("optCurve"); },
         R"(Form1 has no QRadioButton named "optCurve")"},
        {"a text box read as an option", [] { app::TheForm1().Chosen("Text5"); },
         R"(Form1 has no QRadioButton named "Text5")"},
        {"a control of another kind", [] { app::TheForm3().Required<QScrollBar>("Picture3"); },
         R"(Form3 has no QScrollBar named "Picture3")"},
        {"any widget", [] { app::TheForm3().Required("Picture6"); },
         R"(Form3 has no QWidget named "Picture6")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(c.lookUp(), c.message);
    }
}

// A layout whose container, tab order or first focus names a control it has not
// created cannot be built.
TEST_F(MissingControlTest, ALayoutNamingAControlItDoesNotHoldCannotBeBuilt) {
    using app::ControlEntry;
    const ControlEntry frame = app::Frame("FrameA", nullptr, "A", 0, 0, 1500, 1500);
    const ControlEntry option = app::Option("optA", "FrameA", "a", 120, 240, 1000, 255);
    const struct {
        const char* what;
        app::FormLayout layout;
        const char* message;
    } cases[] = {
        {"a mistyped container",
         {"Broken",
          3000,
          3000,
          {frame, app::Option("optA", "FrameB", "a", 0, 0, 9, 9)},
          {},
          "optA"},
         R"(Broken: no control "FrameB" \(container of optA\))"},
        {"a container created after what it holds",
         {"Broken", 3000, 3000, {option, frame}, {}, "FrameA"},
         R"(Broken: no control "FrameA" \(container of optA\))"},
        {"a mistyped name in the tab order",
         {"Broken", 3000, 3000, {frame, option}, {"optA", "optB"}, "optA"},
         R"(Broken: no control "optB" \(in the tab order\))"},
        {"a mistyped first focus",
         {"Broken", 3000, 3000, {frame, option}, {"optA"}, "opt"},
         R"(Broken: no control "opt" \(first focus\))"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(
            {
                QWidget form;
                app::BuildForm(form, c.layout);
            },
            c.message);
    }
    QWidget form; // the same layout, names right, builds
    app::BuildForm(form, {"Whole", 3000, 3000, {frame, option}, {"optA"}, "optA"});
    EXPECT_NE(form.findChild<QRadioButton*>("optA"), nullptr);
}

} // namespace
