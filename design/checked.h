#pragma once

// Checked arithmetic for the design rules. Every operation that would give an
// infinity or NaN, divide by zero, take the root of a negative number or round
// outside its type abandons the calculation by throwing Failure with the cause
// that the designer is told. Only the two calculations catch it, and turn it
// into a Fail action; the rules that throw say so in their headers.

#include "design/failure.h"
#include "design/numbers.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace design {

struct Failure {
    Cause cause;
};

// Out of line and cold: the checks below inline into the rules, and only a
// failing one pays for the throw.
[[noreturn]] void Fail(Cause cause);

// The value itself, unless it is an infinity or NaN.
inline double Finite(double value, Cause cause) {
    if (!std::isfinite(value))
        Fail(cause);
    return value;
}

// numerator / denominator; a zero denominator (0 / 0 included) fails with
// `whenZero`, a quotient beyond the double range with `whenOverflow`.
inline double Divide(double numerator, double denominator, Cause whenZero, Cause whenOverflow) {
    if (denominator == 0)
        Fail(whenZero);
    return Finite(numerator / denominator, whenOverflow);
}

inline double SquareRoot(double value, Cause whenNegative) {
    if (value < 0)
        Fail(whenNegative);
    return std::sqrt(value);
}

// A box's text by the numeric-prefix reading; `whenTooLarge` names the box.
inline double Read(std::string_view text, Cause whenTooLarge) {
    const auto value = ParseNumber(text);
    if (!value)
        Fail(whenTooLarge);
    return *value;
}

inline std::int16_t Round16(double value, Cause whenOutOfRange) {
    const auto rounded = RoundToInt16(value);
    if (!rounded)
        Fail(whenOutOfRange);
    return *rounded;
}

inline float Single(double value, Cause whenOutOfRange) {
    const auto single = ToSingle(value);
    if (!single)
        Fail(whenOutOfRange);
    return *single;
}

} // namespace design
