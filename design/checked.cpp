#include "design/checked.h"

#include "design/numbers.h"

#include <cmath>

namespace design {

void Fail(Cause cause) {
    throw Failure{cause};
}

double Finite(double value, Cause cause) {
    if (!std::isfinite(value))
        Fail(cause);
    return value;
}

double Divide(double numerator, double denominator, Cause whenZero, Cause whenOverflow) {
    if (denominator == 0)
        Fail(whenZero);
    return Finite(numerator / denominator, whenOverflow);
}

double SquareRoot(double value, Cause whenNegative) {
    if (value < 0)
        Fail(whenNegative);
    return std::sqrt(value);
}

double Read(std::string_view text, Cause whenTooLarge) {
    const auto value = ParseNumber(text);
    if (!value)
        Fail(whenTooLarge);
    return *value;
}

std::int16_t Round16(double value, Cause whenOutOfRange) {
    const auto rounded = RoundToInt16(value);
    if (!rounded)
        Fail(whenOutOfRange);
    return *rounded;
}

float Single(double value, Cause whenOutOfRange) {
    const auto single = ToSingle(value);
    if (!single)
        Fail(whenOutOfRange);
    return *single;
}

} // namespace design
