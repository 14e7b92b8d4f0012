/*
 * Links the boxes and toggles that the design code names to controls in Form2's and Form3's
 * layouts. The names are plain strings, so renaming a control in a layout means changing it here
 * too: the compiler checks the enum cases, not the text.
 */
#include "app/effect_targets.h"

#include <QtGlobal>

namespace app {

// No default: a new box or toggle without a control here does not compile.
ControlTarget TargetOf(design::Box box) {
    using design::Box;
    using design::FormId;
    switch (box) {
    case Box::FlareRate:
        return {FormId::Form2, "txtFlare"};
    case Box::RunoutLength:
        return {FormId::Form2, "txtLR"};
    case Box::LateralExtentMin:
        return {FormId::Form2, "txtLamin"};
    case Box::LateralExtentMax:
        return {FormId::Form2, "txtLamax"};
    case Box::AdjacentMin:
        return {FormId::Form2, "txtXmin1"};
    case Box::AdjacentMax:
        return {FormId::Form2, "txtXmax1"};
    case Box::OpposingMin:
        return {FormId::Form2, "txtXmin2"};
    case Box::OpposingMax:
        return {FormId::Form2, "txtXmax2"};
    case Box::AdjacentLengthOfNeed:
        return {FormId::Form3, "txtKRV1"};
    case Box::OpposingLengthOfNeed:
        return {FormId::Form3, "txtKRV2"};
    case Box::TotalLength:
        return {FormId::Form3, "txtLOBN"};
    }
    // Reached only when a value outside the enum is cast in; ending here also spares the function
    // a made-up return value.
    qFatal("No text box for design::Box %d", static_cast<int>(box));
}

ControlTarget TargetOf(design::Toggle toggle) {
    using design::FormId;
    using design::Toggle;
    // Form1 has a "Label8" as well, its "vpd" unit, so the name means nothing without the form
    // beside it.
    switch (toggle) {
    case Toggle::FlareRateSlash:
        return {FormId::Form2, "Label8"};
    case Toggle::FlareRateOne:
        return {FormId::Form2, "txt1"};
    }
    qFatal("No control for design::Toggle %d", static_cast<int>(toggle));
}

} // namespace app
