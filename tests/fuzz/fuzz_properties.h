#pragma once

// Properties every fuzz target checks on the texts the design library writes.
// A broken property aborts, which libFuzzer reports as a crash with its input.

#include "design/effects.h"
#include "design/numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

[[noreturn]] inline void Broken(const char* what, const std::string& detail = {}) {
    std::fprintf(stderr, "property broken: %s %s\n", what, detail.c_str());
    std::abort();
}

inline void Require(bool holds, const char* what, const std::string& detail = {}) {
    if (!holds)
        Broken(what, detail);
}

// Splits the fuzz input at '|' into at most `count` fields; missing ones are empty.
inline std::vector<std::string> Fields(const unsigned char* data, std::size_t size,
                                       std::size_t count) {
    std::vector<std::string> fields(count);
    std::size_t field = 0;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == '|' && field + 1 < count)
            ++field;
        else
            fields[field].push_back(static_cast<char>(data[i]));
    }
    return fields;
}

// Integer text: plain digits with an optional "-", reading back as itself, in 16 bits.
inline void RequireIntegerText(const std::string& text, const char* box) {
    Require(!text.empty(), "integer text is empty", box);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        Require((c >= '0' && c <= '9') || (c == '-' && i == 0 && text.size() > 1),
                "integer text holds more than digits", std::string(box) + " " + text);
    }
    const auto value = design::ParseNumber(text);
    Require(value && *value >= -32768 && *value <= 32767, "integer text outside 16 bits",
            std::string(box) + " " + text);
    Require(design::IntegerText(static_cast<std::int16_t>(*value)) == text,
            "integer text does not read back", std::string(box) + " " + text);
}

// "-" for negatives, digits, a point only with digits after it, and an exponent
// "E+dd" or "E-dd" only where plain notation runs out: no blank, plus or grouping.
inline bool IsPlainNumber(std::string_view t) {
    std::size_t i = 0;
    auto digits = [&] {
        const std::size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        return i - start;
    };
    if (i < t.size() && t[i] == '-')
        ++i;
    if (digits() == 0)
        return false;
    if (i < t.size() && t[i] == '.') {
        ++i;
        if (digits() == 0 || t[i - 1] == '0')
            return false; // trailing zeros are dropped
    }
    if (i < t.size() && t[i] == 'E') {
        ++i;
        if (i == t.size() || (t[i] != '+' && t[i] != '-'))
            return false;
        ++i;
        if (digits() < 2)
            return false;
    }
    return i == t.size();
}

// Double text: no blank or plus, reads back to a double that writes the same
// 15 significant digits again.
inline void RequireDoubleText(const std::string& text, const char* box) {
    Require(IsPlainNumber(text), "double text malformed", std::string(box) + " [" + text + "]");
    const auto value = design::ParseNumber(text);
    Require(value && std::isfinite(*value), "double text does not read back", text);
    // Below the normal range a double holds fewer than 15 digits.
    if (std::fabs(*value) >= DBL_MIN || *value == 0)
        Require(design::DoubleText(*value) == text, "double text not stable at 15 digits",
                std::string(box) + " " + text + " -> " + design::DoubleText(*value));
}

// `value` to `digits` significant digits as the C library's %G writes it,
// "-0" written as "0".
inline std::string GeneralText(double value, int digits) {
    if (value == 0)
        return "0";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*G", digits, value);
    return buffer;
}

inline std::string Exact(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

// `value` written with `digits` significant digits reads back within half a unit
// of the last digit.
inline void RequireReadsBack(const std::string& text, double value, int digits, const char* what) {
    const auto read = design::ParseNumber(text);
    Require(read.has_value(), "text does not read back", std::string(what) + " " + text);
    if (value == 0) {
        Require(*read == 0, "zero does not read back as 0", text);
        return;
    }
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - (digits - 1));
    // Half a unit of the last digit, with room for the binary rounding of the read;
    // a whole unit at the very top of the double range, whose digits round down.
    const double allowed = std::fabs(value) > 1.797693134862315e308 ? unit : 0.5 * unit;
    Require(std::fabs(*read - value) <=
                allowed * (1 + 1e-9) + std::fabs(value) * DBL_EPSILON + DBL_TRUE_MIN,
            "text reads back beyond its digits",
            std::string(what) + " " + text + " from " + Exact(value) + " reads " + Exact(*read));
}

// The list ends in exactly one Show or Fail, and nothing follows either.
inline void RequireOneEnd(const design::Effects& effects) {
    using Kind = design::Effect::Kind;
    Require(!effects.empty(), "no effects");
    std::size_t ends = 0;
    for (const design::Effect& e : effects)
        if (e.kind == Kind::Show || e.kind == Kind::Fail)
            ++ends;
    const Kind last = effects.back().kind;
    Require(ends == 1 && (last == Kind::Show || last == Kind::Fail),
            "the list must end in exactly one Show or Fail");
}

// The text written into `box`, or empty text where none is.
inline std::string TextOf(const design::Effects& effects, design::Box box) {
    for (const design::Effect& e : effects)
        if (e.kind == design::Effect::Kind::Write && e.box == box)
            return e.text;
    return {};
}

// One value of an option group from one byte of the input, "none chosen" included.
template <typename Option> Option OptionOf(char c, int count) {
    return static_cast<Option>(static_cast<unsigned char>(c) % count);
}

} // namespace fuzz
