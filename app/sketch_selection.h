#pragma once

#include "design/options.h"

#include <optional>

namespace app {

// Which of Form3's figures "Sketch Figure" leaves visible.
struct SketchVisibility {
    bool picture3; // straight, "2 Lane 2 Way"
    bool picture4; // straight, "Multilane Divided"
    bool picture5; // curved
    bool operator==(const SketchVisibility& o) const {
        return picture3 == o.picture3 && picture4 == o.picture4 && picture5 == o.picture5;
    }
};

// The figure for the road type chosen on Form1, or nothing where the options do
// not name a road type (the figures then stay as they are).
std::optional<SketchVisibility> SelectSketch(design::Shape shape,
                                             design::Configuration configuration);

} // namespace app
