#pragma once

#include "design/effects.h"

namespace app {

// Carries out what a calculation returned, in its order: warnings, loads,
// writes into text boxes, visibility and shows. A failure at the end is shown
// in the same message box with its cause; what was done before it stays, and
// the program goes on. A box or toggle whose control its form lacks aborts the
// program, naming the control.
void Replay(const design::Effects& effects);

} // namespace app
