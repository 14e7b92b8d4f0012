#pragma once

#include "design/failure.h"
#include "design/warning.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a calculation does to the forms, in the order it does it. A calculation
// yields the whole list; the forms only replay it. Boxes and controls are named
// by what they hold; which form and control that is, the form layer knows.
namespace design {

enum class FormId : std::uint8_t { Form1, Form2, Form3 }; // input, parameters, output

// The text boxes a calculation writes.
enum class Box : std::uint8_t {
    FlareRate,            // a of the flare rate a:1 (Form2)
    RunoutLength,         // LR (Form2)
    LateralExtentMin,     // LA(min) (Form2)
    LateralExtentMax,     // LA(max) (Form2)
    AdjacentMin,          // Xmin, adjacent traffic (Form2)
    AdjacentMax,          // Xmax, adjacent traffic (Form2)
    OpposingMin,          // Xmin, opposing traffic (Form2)
    OpposingMax,          // Xmax, opposing traffic (Form2)
    AdjacentLengthOfNeed, // Xa (Form3)
    OpposingLengthOfNeed, // Xo (Form3)
    TotalLength,          // total length of barrier needed (Form3)
};

// The controls a calculation shows or hides: the "/" and the "1" that make the
// flare rate read a:1; without a flare rate they are hidden.
enum class Toggle : std::uint8_t { FlareRateSlash, FlareRateOne };

struct Effect {
    enum class Kind : std::uint8_t {
        Warn,       // show `warning` in an OK-only "KRV_Project" box and wait for it
        Load,       // load `form` hidden if it is not loaded
        Write,      // write `text` into `box`
        SetVisible, // show or hide `toggle`
        Show,       // show `form` modeless, in front
        Fail,       // the arithmetic failed: nothing after this; `cause` says why
    };

    // The text first and one byte for each of the rest: a whole list fits the
    // allocator's small, fast sizes.
    std::string text;
    Kind kind{};
    Warning warning{};
    FormId form{};
    Box box{};
    Toggle toggle{};
    bool visible = false;
    Cause cause{};

    Effect() = default;
    // A write, its text built straight into the effect.
    Effect(Box box, std::string_view text) : text(text), kind(Kind::Write), box(box) {}

    bool operator==(const Effect& other) const;
};

using Effects = std::vector<Effect>;

Effect WarnEffect(Warning warning);
Effect LoadEffect(FormId form);
Effect WriteEffect(Box box, std::string text);
Effect SetVisibleEffect(Toggle toggle, bool visible);
Effect ShowEffect(FormId form);
Effect FailEffect(Cause cause);

} // namespace design
