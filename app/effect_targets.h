#pragma once

#include "design/effects.h"

// Where the calculations' effects land: the form and the objectName of the
// control behind each box they write and each control they show or hide.
namespace app {

struct ControlTarget {
    design::FormId form;
    const char* control; // objectName on `form`
};

// The text box that holds `box`.
ControlTarget TargetOf(design::Box box);
// The label or text box that `toggle` shows or hides.
ControlTarget TargetOf(design::Toggle toggle);

} // namespace app
