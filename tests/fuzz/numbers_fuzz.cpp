// The numeric-prefix reading and the text forms, over any typed text and any double.

#include "fuzz_properties.h"

#include "design/numbers.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

using fuzz::Require;

void CheckRounding(double value) {
    const auto rounded = design::RoundToInt16(value);
    const bool fits = value >= -32768.5 && value < 32767.5;
    Require(rounded.has_value() == fits, "16-bit range", design::DoubleText(value));
    if (!rounded)
        return;
    const double r = *rounded;
    Require(std::fabs(r - value) <= 0.5, "not the nearest integer", design::DoubleText(value));
    if (std::fabs(r - value) == 0.5)
        Require(std::fmod(r, 2) == 0, "halfway case not to even", design::DoubleText(value));
    fuzz::RequireIntegerText(design::IntegerText(*rounded), "IntegerText");
}

void CheckSingle(double value) {
    const auto single = design::ToSingle(value);
    // The single range ends halfway between FLT_MAX and 2^128.
    const bool fits = std::fabs(value) < 0x1.ffffffp127;
    Require(single.has_value() == fits, "single range", design::DoubleText(value));
    if (!single)
        return;
    const float f = *single;
    Require(std::isfinite(f), "single not finite");
    // Nearest single: no other single lies closer to the value.
    const float up = std::nextafter(f, INFINITY), down = std::nextafter(f, -INFINITY);
    if (std::isfinite(up))
        Require(std::fabs(double(up) - value) >= std::fabs(double(f) - value), "not nearest");
    if (std::isfinite(down))
        Require(std::fabs(double(down) - value) >= std::fabs(double(f) - value), "not nearest");
    const std::string text = design::SingleText(f);
    fuzz::RequireReadsBack(text, f, 7, "SingleText");
    Require(text == fuzz::GeneralText(f, 7), "SingleText is not the 7-digit general form",
            text + " " + fuzz::GeneralText(f, 7));
}

void CheckDouble(double value) {
    if (!std::isfinite(value))
        return; // no calculation writes these
    const std::string text = design::DoubleText(value);
    fuzz::RequireDoubleText(text, "DoubleText");
    // The C library's rounding to 15 digits, except at the very top of the
    // range, where the last digit goes down so that the text reads back.
    if (std::fabs(value) < 1.79769313486231e308)
        Require(text == fuzz::GeneralText(value, 15), "DoubleText is not the 15-digit general form",
                text + " " + fuzz::GeneralText(value, 15));
    fuzz::RequireReadsBack(text, value, 15, "DoubleText");
    Require(design::ValueText(value) == text, "value text of a number is its double text");
    Require(design::ValueText(design::Times(value, std::nullopt)) == "0",
            "an empty factor gives the number 0");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto value = design::ParseNumber(text);
    if (value) {
        Require(std::isfinite(*value), "a reading is finite or fails", text);
        CheckRounding(*value);
        CheckSingle(*value);
        CheckDouble(*value);
    }

    // Blanks, tabs and line feeds never matter; a character that fits no number
    // ends the reading wherever it is appended.
    std::string stripped;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            stripped.push_back(c);
    const auto again = design::ParseNumber(stripped);
    const auto ended = design::ParseNumber(text + "|x");
    Require(again.has_value() == value.has_value() && (!value || *again == *value),
            "blanks changed the reading", text);
    Require(ended.has_value() == value.has_value() && (!value || *ended == *value),
            "a trailing non-number changed the reading", text);

    // The raw bytes as a 64-bit integer, written in hexadecimal and in octal,
    // read back as that integer rounded once to the nearest double.
    if (size >= sizeof(std::uint64_t)) {
        std::uint64_t integer;
        std::memcpy(&integer, data, sizeof integer);
        char hex[24], octal[32];
        std::snprintf(hex, sizeof hex, "&H%llX", static_cast<unsigned long long>(integer));
        std::snprintf(octal, sizeof octal, "&O%llo", static_cast<unsigned long long>(integer));
        const double nearest = static_cast<double>(integer);
        Require(design::ParseNumber(hex) == nearest, "hexadecimal not rounded once", hex);
        Require(design::ParseNumber(octal) == nearest, "octal not rounded once", octal);
    }

    // The raw bytes as a double reach values no typed text gives.
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        if (!std::isnan(raw)) {
            CheckRounding(raw);
            CheckSingle(raw);
            CheckDouble(raw);
        } else {
            Require(!design::RoundToInt16(raw) && !design::ToSingle(raw), "NaN must fail");
        }
    }
    return 0;
}
