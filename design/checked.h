#pragma once

// Checked arithmetic for the design rules. Every operation that would give an
// infinity or NaN, divide by zero, take the root of a negative number or round
// outside its type abandons the calculation by throwing Failure with the cause
// that the designer is told. Only the two calculations catch it, and turn it
// into a Fail action; the rules that throw say so in their headers.

#include "design/failure.h"

#include <cstdint>
#include <string_view>

namespace design {

struct Failure {
    Cause cause;
};

[[noreturn]] void Fail(Cause cause);

// The value itself, unless it is an infinity or NaN.
double Finite(double value, Cause cause);

// numerator / denominator; a zero denominator (0 / 0 included) fails with
// `whenZero`, a quotient beyond the double range with `whenOverflow`.
double Divide(double numerator, double denominator, Cause whenZero, Cause whenOverflow);

double SquareRoot(double value, Cause whenNegative);

// A box's text by the numeric-prefix reading; `whenTooLarge` names the box.
double Read(std::string_view text, Cause whenTooLarge);

std::int16_t Round16(double value, Cause whenOutOfRange);
float Single(double value, Cause whenOutOfRange);

} // namespace design
