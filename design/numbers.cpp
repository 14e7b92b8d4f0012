#include "design/numbers.h"

#include <algorithm>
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

constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The significant digits of a decimal number, exact while at most 15 of them.
struct Mantissa {
    std::uint64_t value = 0;
    int significant = 0;
    long long decimals = 0;
    bool exact = true;

    void Add(char digit) {
        if (value == 0 && digit == '0')
            return; // a leading zero
        if (++significant > 15)
            exact = false;
        else
            value = value * 10 + static_cast<std::uint64_t>(digit - '0');
    }
};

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

// The text of nearly every box: an optional minus, then 1 to 15 digits with at
// most one point among them, and nothing else. The digits form an integer that
// a double holds exactly, and the point one division by an exact power of ten:
// the same single rounding the full reading below makes. False for any other
// text, which the full reading then takes.
bool ReadPlainDecimal(std::string_view text, double& value) {
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++i;
    std::uint64_t digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            decimals += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (count == 0 || count > 15)
        return false;
    const double m = static_cast<double>(digits);
    const double v = decimals == 0 ? m : m / kPowersOfTen[decimals];
    value = negative ? -v : v;
    return true;
}

} // namespace

std::optional<double> ParseNumber(std::string_view text) {
    if (double value; ReadPlainDecimal(text, value))
        return value;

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

    // The longest leading run that forms a decimal number.
    char c = next();
    const bool negative = c == '-';
    if (c == '+' || c == '-')
        ++i;
    const std::size_t mantissaBegin = i;
    std::size_t digits = 0;
    // The decimal exponent of the leading significant digit, without the
    // exponent part: the count of significant integer digits less one, or less
    // the count of zeros after the point and one more.
    long long integerDigits = 0, fractionZeros = 0;
    // The significant digits as an integer while there are at most 15 of them,
    // and the count of digits after the point.
    Mantissa mantissa;
    while (IsDigit(c = next())) {
        if (c != '0' || integerDigits > 0)
            ++integerDigits;
        mantissa.Add(c);
        ++digits, ++i;
    }
    if (c == '.') {
        ++i;
        bool significant = integerDigits > 0;
        while (IsDigit(c = next())) {
            significant |= c != '0';
            if (!significant)
                ++fractionZeros;
            mantissa.Add(c);
            ++mantissa.decimals;
            ++digits, ++i;
        }
    }
    if (digits == 0)
        return 0.0;
    const std::size_t mantissaEnd = i;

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
    // Up to 15 digits scaled by a power of ten that a double holds exactly: one
    // correctly rounded multiplication or division, as every box a designer
    // fills in needs.
    const long long scale = exponent - mantissa.decimals;
    if (mantissa.exact && scale >= -22 && scale <= 22) {
        const double m = static_cast<double>(mantissa.value);
        const double value = scale >= 0 ? m * kPowersOfTen[scale] : m / kPowersOfTen[-scale];
        return negative ? -value : value;
    }

    // Else the digits and point without blanks, and the exponent, for from_chars,
    // which is locale-free and rounds correctly. A leading "0" lets a bare point
    // start the number, and leading zeros change nothing.
    NumberText number;
    number.Append('0');
    for (std::size_t k = mantissaBegin; k < mantissaEnd; ++k)
        if (!IsSkipped(text[k]))
            number.Append(text[k]);
    if (exponent != 0) {
        char buffer[24];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer, exponent);
        number.Append('e');
        for (const char* p = buffer; p != written.ptr; ++p)
            number.Append(*p);
    }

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

double NumberOf(const MaybeEmpty& value) {
    return value ? *value : 0.0;
}

double Times(const MaybeEmpty& left, const MaybeEmpty& right) {
    return NumberOf(left) * NumberOf(right);
}

namespace {

// `value` rounded to `digits` significant digits in plain notation, trailing
// zeros dropped, into `out` (at least 24 chars), where that notation applies
// (10^-4 up to 10^digits) and the rounding is certain: the value scaled by an
// exact power of ten lies clearly off halfway between two integers. Otherwise
// no characters, and the general formatter decides.
std::size_t PlainText(double value, int digits, char* out) {
    const double a = std::fabs(value);
    if (!(a >= 1e-4 && a < kPowersOfTen[digits]))
        return 0;
    // The decimal exponent of the leading digit. A slip at a power of ten shows
    // below as a rounded integer with one digit too many or too few.
    int X = -4;
    if (a >= 1) {
        X = 0;
        while (X + 1 < digits && a >= kPowersOfTen[X + 1])
            ++X;
    } else {
        while (X + 1 < 0 && a >= kPowersOfTen[X + 1 + 4] * 1e-4)
            ++X;
    }
    const int decimals = digits - 1 - X; // 0 .. digits + 3
    const double scaled = a * kPowersOfTen[decimals];
    const auto whole = static_cast<std::uint64_t>(scaled);
    const double fraction = scaled - static_cast<double>(whole);
    if (std::fabs(fraction - 0.5) <= scaled * 0x1p-50)
        return 0;
    std::uint64_t m = whole + (fraction > 0.5 ? 1 : 0);
    const auto low = static_cast<std::uint64_t>(kPowersOfTen[digits - 1]);
    if (m < low || m >= low * 10)
        return 0; // rounded to another leading digit

    // Trailing zeros of the fraction go before writing: 20.8 to 15 digits is 208
    // with one decimal, not 208000000000000 with thirteen.
    int shown = decimals;
    while (shown >= 4 && m % 10000 == 0)
        m /= 10000, shown -= 4;
    while (shown > 0 && m % 10 == 0)
        m /= 10, --shown;
    char digitText[24];
    const int count =
        static_cast<int>(std::to_chars(digitText, digitText + sizeof digitText, m).ptr - digitText);
    char* p = out;
    if (value < 0)
        *p++ = '-';
    const int integerDigits = count - shown;
    if (integerDigits <= 0) {
        *p++ = '0';
        *p++ = '.';
        for (int z = 0; z < -integerDigits; ++z)
            *p++ = '0';
        p = std::copy(digitText, digitText + count, p);
    } else {
        p = std::copy(digitText, digitText + integerDigits, p);
        if (count > integerDigits) {
            *p++ = '.';
            p = std::copy(digitText + integerDigits, digitText + count, p);
        }
    }
    return static_cast<std::size_t>(p - out);
}

// Up to `digits` significant digits, trailing zeros and a bare point dropped;
// exponent form ("1.5E+20", "2.5E-07") outside the plain range, which reads back
// through ParseNumber.
ShortText SignificantChars(double value, int digits) {
    ShortText text;
    char* const out = text.chars;
    if (value == 0) {
        out[0] = '0'; // also -0
        text.size = 1;
        return text;
    }
    // Whole feet, the common case, need no rounding to `digits`: below 10^digits
    // the general form writes them as plain integers.
    if (std::fabs(value) < kPowersOfTen[digits]) {
        const long long whole = static_cast<long long>(value);
        if (static_cast<double>(whole) == value) {
            text.size = static_cast<std::size_t>(
                std::to_chars(out, out + sizeof text.chars, whole).ptr - out);
            return text;
        }
    }
    if ((text.size = PlainText(value, digits, out)) != 0)
        return text;
    text.size = static_cast<std::size_t>(
        std::to_chars(out, out + sizeof text.chars, value, std::chars_format::general, digits).ptr -
        out);
    std::replace(out, out + text.size, 'e', 'E');

    // At the top of the double range the rounded digits can lie beyond it
    // (DBL_MAX to 15 digits is 1.79769313486232E+308): such a text could not be
    // read back, so the last digit goes down by one unit instead.
    if (std::fabs(value) > 1.7976931348623e308 && !ParseNumber(text.view())) {
        std::string lowered(text.view());
        std::size_t e = lowered.find('E');
        if (e == std::string::npos)
            e = lowered.size();
        std::size_t i = e;
        while (i-- > 0) {
            if (lowered[i] == '.')
                continue;
            if (lowered[i] > '0') {
                --lowered[i];
                break;
            }
            lowered[i] = '9';
        }
        while (e > 0 && lowered.find('.') < e && (lowered[e - 1] == '0' || lowered[e - 1] == '.'))
            lowered.erase(--e, 1);
        text.size = lowered.copy(out, sizeof text.chars);
    }
    return text;
}

} // namespace

ShortText IntegerChars(std::int16_t value) {
    ShortText text;
    text.size = static_cast<std::size_t>(
        std::to_chars(text.chars, text.chars + sizeof text.chars, value).ptr - text.chars);
    return text;
}

ShortText SingleChars(float value) {
    return SignificantChars(value, 7);
}

ShortText DoubleChars(double value) {
    return SignificantChars(value, 15);
}

ShortText ValueChars(const MaybeEmpty& value) {
    return value ? DoubleChars(*value) : ShortText{};
}

std::string IntegerText(std::int16_t value) {
    return std::string(IntegerChars(value).view());
}

std::string SingleText(float value) {
    return std::string(SingleChars(value).view());
}

std::string DoubleText(double value) {
    return std::string(DoubleChars(value).view());
}

std::string ValueText(const MaybeEmpty& value) {
    return std::string(ValueChars(value).view());
}

} // namespace design
