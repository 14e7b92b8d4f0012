#include "design/numbers.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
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

// "&H1F" or "&O17": an unsigned integer in base 16 or 8, of any length, read
// exactly and rounded once to the nearest double (halfway cases to even). No
// value beyond the double range.
std::optional<double> ParseRadixInteger(std::string_view s, int base) {
    const int bitsPerDigit = base == 16 ? 4 : 3;
    // The leading bits, up to 59 of them (more than the 53 of a double and two
    // guard bits), and whether any bit below them is set.
    std::uint64_t leading = 0;
    bool sticky = false;
    std::size_t dropped = 0; // bits below `leading`
    for (char c : s) {
        if (IsSkipped(c))
            continue;
        const int digit = DigitValue(c);
        if (digit >= base)
            break;
        if (leading < (std::uint64_t{1} << 55)) {
            leading = (leading << bitsPerDigit) | static_cast<std::uint64_t>(digit);
        } else {
            sticky |= digit != 0;
            dropped += bitsPerDigit;
        }
    }
    if (dropped > 2048)
        return std::nullopt; // at least 2^2103
    // With two guard bits kept, a set lowest bit stands for everything dropped
    // and the one conversion rounds as the exact value would.
    const double value =
        std::ldexp(static_cast<double>(leading | (sticky ? 1 : 0)), static_cast<int>(dropped));
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

namespace {

// The characters of a decimal number with the blanks, a plus sign and the minus
// sign taken out: on the stack for any number a designer types, on the heap
// only for very long runs of digits.
class NumberText {
public:
    void Append(char c) {
        if (size_ < sizeof small_) {
            small_[size_++] = c;
            return;
        }
        if (large_.empty())
            large_.assign(small_, size_);
        large_.push_back(c);
        ++size_;
    }
    const char* begin() const { return large_.empty() ? small_ : large_.data(); }
    const char* end() const { return begin() + size_; }

private:
    char small_[64];
    std::size_t size_ = 0;
    std::string large_;
};

} // namespace

std::optional<double> ParseNumber(std::string_view text) {
    // The next character that is not skipped, or NUL at the end.
    std::size_t i = 0;
    auto next = [&]() -> char {
        while (i < text.size() && IsSkipped(text[i]))
            ++i;
        return i < text.size() ? text[i] : '\0';
    };

    if (next() == '&') {
        ++i;
        const char radix = next();
        if (radix == 'H' || radix == 'h')
            return ParseRadixInteger(text.substr(i + 1), 16);
        if (radix == 'O' || radix == 'o')
            return ParseRadixInteger(text.substr(i + 1), 8);
        return 0.0;
    }

    // The longest leading run that forms a decimal number. A leading "0" lets a
    // bare point start it, and leading zeros change nothing.
    NumberText number;
    number.Append('0');
    char c = next();
    const bool negative = c == '-';
    if (c == '+' || c == '-')
        ++i;
    std::size_t digits = 0;
    // The decimal exponent of the leading significant digit, without the
    // exponent part: the count of significant integer digits less one, or less
    // the count of zeros after the point and one more.
    long long integerDigits = 0, fractionZeros = 0;
    while (IsDigit(c = next())) {
        if (c != '0' || integerDigits > 0)
            ++integerDigits;
        number.Append(c);
        ++digits, ++i;
    }
    if (c == '.') {
        number.Append(c);
        ++i;
        bool significant = integerDigits > 0;
        while (IsDigit(c = next())) {
            significant |= c != '0';
            if (!significant)
                ++fractionZeros;
            number.Append(c);
            ++digits, ++i;
        }
    }
    if (digits == 0)
        return 0.0;

    // An exponent counts only when digits follow the letter (and its sign).
    long long exponent = 0;
    if (c == 'E' || c == 'e') {
        ++i;
        char e = next();
        bool negativeExponent = false;
        if (e == '+' || e == '-') {
            negativeExponent = e == '-';
            ++i;
            e = next();
        }
        while (IsDigit(e)) {
            if (exponent < 100000000)
                exponent = exponent * 10 + (e - '0');
            ++i;
            e = next();
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (exponent != 0) {
        char buffer[24];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, exponent);
        number.Append('e');
        for (const char* p = buffer; p != written.ptr; ++p)
            number.Append(*p);
    }

    // from_chars is locale-free and rounds correctly.
    double value = 0;
    const auto [end, error] = std::from_chars(number.begin(), number.end(), value);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Too large or too small for a double: tell them apart by the decimal
        // exponent of the leading significant digit.
        const long long leading =
            exponent + (integerDigits > 0 ? integerDigits - 1 : -(fractionZeros + 1));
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
    // Whole feet, the common case, need no rounding to `digits`: below 10^digits
    // the general form writes them as plain integers.
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (std::fabs(value) < kPowersOfTen[digits]) {
        const long long whole = static_cast<long long>(value);
        if (static_cast<double>(whole) == value) {
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, whole);
            return std::string(buffer, result.ptr);
        }
    }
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
    if (std::fabs(value) > 1.7976931348623e308 && !ParseNumber(text)) {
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
