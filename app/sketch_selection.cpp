#include "app/sketch_selection.h"

namespace app {

std::optional<SketchVisibility> SelectSketch(bool optCur, bool optStr, bool optLane1,
                                             bool optLane2) {
    // A curved highway has one figure whatever its configuration.
    if (optCur)
        return SketchVisibility{false, false, true};
    if (!optStr)
        return std::nullopt;
    if (optLane1)
        return SketchVisibility{true, false, false};
    if (optLane2)
        return SketchVisibility{false, true, false};
    return std::nullopt;
}

} // namespace app
