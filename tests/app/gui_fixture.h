#pragma once

#include "app/forms.h"
#include "app/runtime.h"
#include "design/inputs.h"

#include "tests/qstring_print.h"

#include <QString>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

// A clean start for every GUI test: no form loaded, every message box answered
// by recording its text, the end of the program recorded instead of done, and
// a watchdog that fails the test on any modal dialog that opens regardless and
// closes it, so that no test can hang.
class GuiTest : public ::testing::Test {
public:
    // Types `text` into the text box as the keyboard would (focus not needed).
    static void Type(app::FormBase& form, const char* box, const QString& text);
    // Clicks a command or option button with the mouse.
    static void Click(app::FormBase& form, const char* button);
    static QString TextOf(app::FormBase& form, const char* box);
    static bool IsShown(app::FormBase& form, const char* control);
    // Makes `form` the active window, as a click on its title bar would.
    static void Activate(app::FormBase& form);

    // Types each text of `road` into its box of Form1, an empty one left
    // untouched, then clicks the chosen option of each group in turn: slope,
    // configuration, shape, flare rate. A group with none chosen is not clicked.
    static void Enter(const design::RoadSection& road);
    // Types each text of `parameters` into its box of Form2, an empty one left
    // untouched.
    static void Enter(const design::DesignParameters& parameters);

protected:
    void SetUp() override;
    void TearDown() override;

    QStringList messages; // every message box, in order
    int endProgramCalls = 0;

    // Set by a test that opens the real message box on purpose: the watchdog
    // hands it here instead of failing, and closes it afterwards.
    std::function<void(QWidget& dialog)> expectDialog;

private:
    void Watch();
    QTimer watchdog_;
    app::MessageHandler previousMessages_;
    app::EndProgramHandler previousEnd_;
};
