#pragma once

#include "app/forms.h"
#include "app/runtime.h"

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

// The values of the design typed into Form1 field by field; empty fields are
// left untouched.
struct Form1Entry {
    const char* Text1 = ""; // ADT
    const char* Text2 = ""; // Vd
    const char* Text3 = ""; // H
    const char* Text6 = ""; // V
    const char* Text4 = ""; // L1
    const char* Text5 = ""; // L2
    const char* Text7 = ""; // L3
    const char* txtRad = "";
    // Options to click, by objectName, in this order.
    std::vector<const char*> options;
};
void Enter(const Form1Entry& entry);
