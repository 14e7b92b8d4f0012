#pragma once

// The number rules every figure of a design goes through: how a box's text is
// read, how results are rounded to whole feet, single precision for the flare
// rate, values that may stay empty, and how numbers are written back as text.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace design {

// The numeric-prefix reading of a text box. Blanks, tabs and line feeds are
// skipped wherever they stand; then the longest leading number is taken (sign,
// digits, one point, exponent E/e with optional sign), or a "&H"/"&O" hex or
// octal integer. Text that does not begin with a number reads as 0, so an empty
// box is 0, "45 mph" is 45, "6,000" is 6 and "1 500" is 1500. Empty result: the
// number lies beyond the range of a double.
std::optional<double> ParseNumber(std::string_view text);

// Rounds half to even to a signed 16-bit integer. Values from -32768.5 up to,
// but not including, 32767.5 fit; anything else (NaN included) gives no value.
// Inline, so that a caller's check of the result costs no round trip through memory.
inline std::optional<std::int16_t> RoundToInt16(double value) {
    if (!(value >= -32768.5 && value < 32767.5))
        return std::nullopt;
    // Below 2^15 the fraction left after the whole feet is exact; halfway goes to even.
    int whole = static_cast<int>(value); // toward zero
    const double rest = value - whole;
    if (rest > 0.5 || (rest == 0.5 && whole % 2 != 0))
        ++whole;
    else if (rest < -0.5 || (rest == -0.5 && whole % 2 != 0))
        --whole;
    return static_cast<std::int16_t>(whole);
}

// Rounds to the nearest single-precision value; no value when it lies beyond
// the single range (or is NaN).
inline std::optional<float> ToSingle(double value) {
    // Doubles below 2^128 - 2^103 round to at most FLT_MAX; from there on they
    // would round to infinity. Converting them is undefined, so clamp first.
    constexpr double kBeyondSingle = 0x1.ffffffp127;
    if (!(std::fabs(value) < kBeyondSingle))
        return std::nullopt;
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

// A lateral extent or a curve factor that no table or formula may have set.
using MaybeEmpty = std::optional<double>;

// Arithmetic on values that may stay empty: empty counts as 0, and the result
// is always a number, never empty.
double NumberOf(const MaybeEmpty& value);
double Times(const MaybeEmpty& left, const MaybeEmpty& right);

// Text forms: no leading blank, no plus sign, no grouping, "-" for negatives,
// the point as decimal separator and "0" before it for values below 1.
std::string IntegerText(std::int16_t value);
std::string SingleText(float value);  // 7 significant digits
std::string DoubleText(double value); // 15 significant digits, never beyond the double range
std::string ValueText(const MaybeEmpty& value); // empty text for an empty value

// The same text forms on the stack, for a caller that copies each once to where
// it is kept. The longest, a negative 15-digit exponent form, has 22 characters.
struct ShortText {
    char chars[24];
    std::size_t size = 0;
    std::string_view view() const { return {chars, size}; }
};
ShortText IntegerChars(std::int16_t value);
ShortText SingleChars(float value);
ShortText DoubleChars(double value);
ShortText ValueChars(const MaybeEmpty& value);

} // namespace design
