/*
 * Maps the two road options to the one figure to show, testing the shape first, so that the
 * configuration counts only for a straight highway.
 */
#include "app/sketch_selection.h"

namespace app {

std::optional<SketchVisibility> SelectSketch(design::Shape shape,
                                             design::Configuration configuration) {
    // A curved highway has one figure whatever its configuration.
    if (shape == design::Shape::Curved)
        return SketchVisibility{false, false, true};
    // Without a shape there is no figure, even when a configuration is chosen.
    if (shape != design::Shape::Straight)
        return std::nullopt;
    switch (configuration) {
    case design::Configuration::TwoLaneTwoWay:
        return SketchVisibility{true, false, false};
    case design::Configuration::MultilaneDivided:
        return SketchVisibility{false, true, false};
    case design::Configuration::NoneChosen:
        break;
    }
    return std::nullopt;
}

} // namespace app
