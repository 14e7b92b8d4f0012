#include "design/numbers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace design {

namespace {

bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int DigitValue(char c) {
    if (IsDigit(c))
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 99;
}

// "&H1F" or "&O17": an unsigned integer in base 16 or 8.
std::optional<double> ParseRadixInteger(const std::string& s, int base) {
    double value = 0;
    for (std::size_t i = 2; i < s.size(); ++i) {
        const int digit = DigitValue(s[i]);
        if (digit >= base)
            break;
        value = value * base + digit;
        if (!std::isfinite(value))
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<double> ParseNumber(std::string_view text) {
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (!IsSkipped(c))
            s.push_back(c);

    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'H' || s[1] == 'h')
            return ParseRadixInteger(s, 16);
        if (s[1] == 'O' || s[1] == 'o')
            return ParseRadixInteger(s, 8);
        return 0.0;
    }

    // Find the longest leading run that forms a decimal number.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    const std::size_t mantissaStart = i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0.0;
    const std::size_t mantissaEnd = i;

    // An exponent counts only when digits follow the letter (and its sign).
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            negative = s[j++] == '-';
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) {
                if (exponent < 100000000)
                    exponent = exponent * 10 + (s[j] - '0');
                ++j;
            }
            if (negative)
                exponent = -exponent;
            i = j;
        }
    }

    // from_chars takes no "+" and no exponent sign "+", and is locale-free.
    std::string number = s.substr(mantissaStart, mantissaEnd - mantissaStart);
    if (number.front() == '.')
        number.insert(0, "0");
    if (exponent != 0)
        number += "e" + std::to_string(exponent);
    const bool negative = s[0] == '-';

    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: tell them apart by the decimal
        // exponent of the leading significant digit.
        long long leading = exponent;
        const std::size_t point = number.find('.');
        const std::size_t intEnd = point == std::string::npos ? number.find('e') : point;
        const std::string intPart =
            number.substr(0, intEnd == std::string::npos ? number.size() : intEnd);
        const std::size_t firstNonZero = intPart.find_first_not_of('0');
        if (firstNonZero != std::string::npos) {
            leading += static_cast<long long>(intPart.size() - firstNonZero) - 1;
        } else if (point != std::string::npos) {
            std::size_t k = point + 1;
            while (k < number.size() && number[k] == '0')
                ++k;
            leading -= static_cast<long long>(k - point);
        }
        if (leading >= 0)
            return std::nullopt;
        value = 0; // below the smallest double: reads as zero
    } else if (error != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}

std::optional<std::int16_t> RoundToInt16(double value) {
    if (!(value >= -32768.5 && value < 32767.5))
        return std::nullopt;
    // The default rounding mode rounds halfway cases to even.
    return static_cast<std::int16_t>(std::nearbyint(value));
}

std::optional<float> ToSingle(double value) {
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

double NumberOf(const MaybeEmpty& value) {
    return value ? *value : 0.0;
}

double Times(const MaybeEmpty& left, const MaybeEmpty& right) {
    return NumberOf(left) * NumberOf(right);
}

namespace {

// Up to `digits` significant digits, trailing zeros and a bare point dropped;
// exponent form ("1.5E+20", "2.5E-07") outside the plain range, which reads back
// through ParseNumber.
std::string SignificantText(double value, int digits) {
    if (value == 0)
        return "0"; // also -0
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    std::string text(buffer, result.ptr);
    std::size_t e = text.find('e');
    if (e != std::string::npos)
        text[e] = 'E';
    else
        e = text.size();

    // At the top of the double range the rounded digits can lie beyond it
    // (DBL_MAX to 15 digits is 1.79769313486232E+308): such a text could not be
    // read back, so the last digit goes down by one unit instead.
    if (!ParseNumber(text)) {
        std::size_t i = e;
        while (i-- > 0) {
            if (text[i] == '.')
                continue;
            if (text[i] > '0') {
                --text[i];
                break;
            }
            text[i] = '9';
        }
        while (e > 0 && text.find('.') < e && (text[e - 1] == '0' || text[e - 1] == '.'))
            text.erase(--e, 1);
    }
    return text;
}

} // namespace

std::string IntegerText(std::int16_t value) {
    return std::to_string(value);
}

std::string SingleText(float value) {
    return SignificantText(value, 7);
}

std::string DoubleText(double value) {
    return SignificantText(value, 15);
}

std::string ValueText(const MaybeEmpty& value) {
    return value ? DoubleText(*value) : std::string();
}

} // namespace design
