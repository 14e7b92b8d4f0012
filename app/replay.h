#pragma once

#include "design/actions.h"

namespace app {

// Carries out what a calculation returned, in its order: messages, loads, writes
// into text boxes, visibility and shows. A failure at the end is shown in the
// same message box with its cause; what was done before it stays, and the
// program goes on.
void Replay(const design::Actions& actions);

} // namespace app
