// Where the calculations' effects land on the forms, and what happens when a
// form lacks the control its effect or its reader names.
#include "gui_fixture.h"

#include "app/effect_targets.h"
#include "app/form_readers.h"
#include "app/replay.h"

#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <set>
#include <string>
#include <utility>

namespace {

using design::Box;
using design::FormId;
using design::Toggle;

class EffectTargetsTest : public GuiTest {};

// Two effects landing on one control would let one result overwrite another.
TEST_F(EffectTargetsTest, EveryBoxAndToggleIsItsOwnControlOfTheRightKind) {
    std::set<std::pair<FormId, std::string>> taken;
    const auto claim = [&](const app::ControlTarget& target) {
        EXPECT_TRUE(taken.insert({target.form, target.control}).second)
            << target.control << " is the target of two effects";
        return app::TheForm(target.form).Control(QString::fromLatin1(target.control));
    };
    for (Box box : {Box::FlareRate, Box::RunoutLength, Box::LateralExtentMin, Box::LateralExtentMax,
                    Box::AdjacentMin, Box::AdjacentMax, Box::OpposingMin, Box::OpposingMax,
                    Box::AdjacentLengthOfNeed, Box::OpposingLengthOfNeed, Box::TotalLength}) {
        const app::ControlTarget target = app::TargetOf(box);
        EXPECT_NE(qobject_cast<QLineEdit*>(claim(target)), nullptr)
            << target.control << " is no text box";
    }
    // The "/" and the "1" of a:1: a label and a text box.
    for (Toggle toggle : {Toggle::FlareRateSlash, Toggle::FlareRateOne}) {
        const app::ControlTarget target = app::TargetOf(toggle);
        QWidget* control = claim(target);
        EXPECT_TRUE(qobject_cast<QLabel*>(control) || qobject_cast<QLineEdit*>(control))
            << target.control << " is no label or text box";
    }
}

class EffectTargetsDeathTest : public GuiTest {};

// A layout out of step with the effect table or a reader stops the program
// there, in every build, naming the form and the control.
TEST_F(EffectTargetsDeathTest, AControlTheFormLacksAbortsNamingIt) {
    const struct {
        const char* name;
        const char* removed; // from Form2
        std::function<void()> use;
        const char* message;
    } cases[] = {
        {"a write", "txtLR", [] { app::Replay({design::WriteEffect(Box::RunoutLength, "400")}); },
         "Form2 has no QLineEdit named \"txtLR\""},
        {"a toggle", "Label8",
         [] { app::Replay({design::SetVisibleEffect(Toggle::FlareRateSlash, false)}); },
         "Form2 has no QWidget named \"Label8\""},
        {"a reader", "txtLa", [] { app::ReadForm2(); }, "Form2 has no QLineEdit named \"txtLa\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DEATH(
            {
                delete app::TheForm2().Control(QString::fromLatin1(c.removed));
                c.use();
            },
            c.message);
    }
}

} // namespace
