/*
 * Maps each warning to a string literal, so the returned pointer stays valid for the whole run and
 * is never the caller's to free.
 */
#include "design/warning.h"

namespace design {

const char* WarningText(Warning warning) {
    switch (warning) {
    case Warning::SpeedNotInTable:
        return "Enter The Speed as Multiples of 5 Mph for Vd>40 Mph or Select LA";
    case Warning::SpeedAbove70:
        return "The speed should be <= 70 Mph or Select LA";
    case Warning::SteepForeslope:
        return "The Area of Concern should not be present at the toe of the slope. Please enter a "
               "flatter slope!";
    case Warning::CurveNeedsNoFactor:
        return "This Curve Does NOT Require Correction Factor";
    case Warning::CurveSpeedAbove70:
        return "Enter The Design Speed < 70 Mph";
    }
    // Reached only by a value that is none of the enumerators; the result is then empty text, not
    // null.
    return "";
}

} // namespace design
