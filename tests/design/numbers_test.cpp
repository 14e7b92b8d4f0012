/*
 * Pins down how box texts become numbers and how numbers become texts again. ParseNumber turns
 * text into an optional double, RoundToInt16 and ToSingle narrow a double and return no value when
 * it does not fit, and the text functions write results that ParseNumber must be able to read
 * back. MaybeEmpty adds the state of a box without a number, which counts as 0 in arithmetic but
 * writes empty text. Most tests are tables of cases compared with exact equality, so an error in
 * the last bit of a double fails them.
 */
#include "design/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace design {
namespace {

// Text that holds no number is not a failure: it reads 0, so a caller cannot tell "abc" from "0"
// by the result. Reading stops at the first character that cannot continue the number, while
// blanks, tabs and line feeds are skipped even between digits.
TEST(NumericPrefix, ReadsTheLeadingNumber) {
    struct Case {
        const char* name;
        const char* text;
        double expected;
    } cases[] = {
        {"empty box reads 0", "", 0},
        {"unit after the number is ignored", "45 mph", 45},
        {"comma ends the number", "6,000", 6},
        {"blank between digits is skipped", "1 500", 1500},
        {"tabs and line feeds are skipped", "\t1\n2 .5", 12.5},
        {"letters only read 0", "abc", 0},
        {"minus sign", "-2.5", -2.5},
        {"plus sign", "+3", 3},
        {"leading point", ".5", 0.5},
        {"trailing point", "5.", 5},
        {"second point ends the number", "1.2.3", 1.2},
        {"exponent", "1.5E3", 1500},
        {"lower-case exponent with sign", "2e-2", 0.02},
        {"letter E without digits is not an exponent", "7e", 7},
        {"exponent sign without digits", "7E+x", 7},
        {"double sign is no number", "--5", 0},
        {"bare sign is no number", "-", 0},
        {"hexadecimal", "&H1F", 31},
        {"lower-case hexadecimal", "&hff", 255},
        {"octal", "&O17", 15},
        {"octal stops at 8", "&O78", 7},
        {"ampersand without H or O", "&X1", 0},
        {"below the smallest double reads 0", "1e-400", 0},
        {"smallest subnormal double", "4.9e-324", 4.9e-324},
        {"blanks inside sign and exponent are skipped", "- 1 e 3", -1000},
        {"largest powers of ten still fit", "1e308", 1e308},
        {"leading zeros do not count toward the size", "0.001e310", 1e307},
    };
    // In the last row the exponent 310 alone looks too large, but 0.001e310 is 1e307 and fits.
    // Range has to be judged on digits and exponent together.
    for (const Case& c : cases) {
        const auto value = ParseNumber(c.text);
        // ASSERT rather than EXPECT, because the next line dereferences the optional. A missing
        // value ends the whole test, so later rows do not run.
        ASSERT_TRUE(value) << c.name;
        EXPECT_EQ(*value, c.expected) << c.name;
    }
}

// Hexadecimal and octal integers of any length are read exactly and rounded
// once to the nearest double; halfway cases go to the even one.
TEST(NumericPrefix, LongHexadecimalAndOctalRoundOnceToNearest) {
    // Thirteen F digits and an 8 give 53 one bits followed by three zeros. With 242 more
    // hexadecimal zeros that fills exactly 1024 bits, the widest integer a double can hold.
    const std::string top = "&HFFFFFFFFFFFFF8" + std::string(242, '0'); // (2^53 - 1) 2^971
    struct Case {
        const char* name;
        std::string text;
        double expected; // python3: float(int(digits, base))
    } cases[] = {
        {"2^57 + 24 rounds up to 2^57 + 32", "&H200000000000018", 0x1.0000000000001p57},
        {"octal 2^57 + 17 rounds up to 2^57 + 32", "&O10000000000000000021", 0x1.0000000000001p57},
        {"a 57-bit radius in its last bit", "&H31FCAB552100F55", 0x1.8fe55aa90807bp57},
        {"a bit set far below the halfway point rounds up",
         "&H20000000000001" + std::string(10, '0') + "1", 0x1.0000000000001p97},
        {"halfway 2^53 + 1 goes to even 2^53", "&H20000000000001", 0x1p53},
        {"halfway 2^53 + 3 goes to even 2^53 + 4", "&H20000000000003", 0x1.0000000000002p53},
        {"leading zeros do not count", "&H" + std::string(300, '0') + "1F", 31},
        {"blanks between the digits are skipped", "&H 1 f", 31},
        {"the largest double", top, std::numeric_limits<double>::max()},
    };
    // Rounding after each digit would go wrong here. Octal 2^57 + 17 is 2^54 + 2 before its last
    // digit, a tie that would go to 2^54; times 8 plus 1 then rounds to 2^57. Read exactly, 17 is
    // more than half the spacing of 32, so the result is 2^57 + 32.
    for (const Case& c : cases) {
        const auto value = ParseNumber(c.text);
        ASSERT_TRUE(value) << c.name;
        EXPECT_EQ(*value, c.expected) << c.name;
    }
    // Halfway between the largest double and 2^1024 rounds to even, beyond the range.
    EXPECT_FALSE(ParseNumber("&HFFFFFFFFFFFFFC" + std::string(242, '0')));
    // 400 octal digits of 7 make 1200 one bits, well beyond 1024.
    EXPECT_FALSE(ParseNumber("&O" + std::string(400, '7')));
}

// Too large a number gives no value instead of infinity, whereas one that is too small reads 0.
// "123e307" has an exponent below 308 but is 1.23e309, and "1e99999999999" has an exponent that
// does not fit 32 bits.
TEST(NumericPrefix, NumberBeyondDoubleRangeHasNoValue) {
    const std::string texts[] = {"1e309",
                                 "-1e309",
                                 "123e307",
                                 "1e99999999999",
                                 "1" + std::string(400, '0'),
                                 "&H" + std::string(300, 'F')};
    for (const std::string& text : texts)
        EXPECT_FALSE(ParseNumber(text)) << text;
}

// Plain decimals (digits, one point, a leading minus) take a short cut; a
// leading blank sends the same number through the full reading, and both must
// give the correctly rounded value that strtod gives.
TEST(NumericPrefix, PlainDecimalsReadAsTheFullReadingDoes) {
    // Fifteen digits is a natural limit: such an integer is below 2^53 and exact in a double, as
    // are powers of ten up to 1e22, so one division of the two rounds only once.
    const char* texts[] = {
        "5000",
        "-75",
        "20.70708",
        "0.1",
        ".5",
        "5.",
        "-0",
        "007.250",
        "999999999999999",   // 15 digits: the most the short cut takes
        "9007199254740993",  // 16 digits, 2^53 + 1: rounds to even
        "0.000000000000001", // 1e-15
        "1.23456789012345",
        "12345678.9012345678", // beyond 15 digits
    };
    for (const char* text : texts) {
        const auto plain = ParseNumber(text);
        const auto full = ParseNumber(std::string(" ") + text);
        ASSERT_TRUE(plain && full) << text;
        EXPECT_EQ(*plain, std::strtod(text, nullptr)) << text;
        // Needed for "-0": 0.0 and -0.0 compare equal, so the value checks alone would not notice
        // a lost sign.
        EXPECT_EQ(std::signbit(*plain), std::signbit(*full)) << text;
        EXPECT_EQ(*plain, *full) << text;
    }
    // Not a number at all: a bare sign or point reads 0, as the full reading says.
    for (const char* text : {"-", ".", "-.", "1.2.3", ""})
        EXPECT_EQ(ParseNumber(text), ParseNumber(std::string(" ") + text)) << text;
}

// The range applies after rounding, which makes the two ends differ: -32768.5 is a tie that goes
// to the even -32768 and fits, while 32767.5 goes to 32768 and does not.
TEST(RoundToInt16, RoundsHalfToEvenWithinSixteenBits) {
    struct Case {
        double value;
        int expected;
    } cases[] = {
        {446.5, 446},         {447.5, 448},       {-2.5, -2},
        {-74.990626171, -75}, {-32768.5, -32768}, // lowest value that fits
        {32767.49, 32767},    {0.5, 0},           {272.898, 273},
    };
    for (const Case& c : cases) {
        const auto rounded = RoundToInt16(c.value);
        ASSERT_TRUE(rounded) << c.value;
        EXPECT_EQ(*rounded, c.expected) << c.value;
    }
}

TEST(RoundToInt16, OutsideSixteenBitsHasNoValue) {
    // NaN compares false with everything, so a check that only asks whether a value is below the
    // minimum or above the maximum would let it through.
    for (double value : {32767.5, -32768.51, 1e10, std::numeric_limits<double>::quiet_NaN(),
                         std::numeric_limits<double>::infinity()})
        EXPECT_FALSE(RoundToInt16(value)) << value;
}

// Comparing with FLT_MAX before the conversion would be too strict, since values a little above it
// still round down to it.
TEST(ToSingle, RoundsToNearestSingleAndRejectsBeyondItsRange) {
    EXPECT_EQ(*ToSingle(0.1), 0.1f);
    // Just above FLT_MAX but below the halfway point to 2^128: still FLT_MAX.
    EXPECT_EQ(*ToSingle(0x1.fffffe8p127), std::numeric_limits<float>::max());
    // On a tie the even neighbour wins, and here that is 2^128, which a float cannot hold.
    EXPECT_FALSE(ToSingle(0x1.ffffffp127)); // halfway: rounds to infinity
    EXPECT_FALSE(ToSingle(-1e39));
    EXPECT_FALSE(ToSingle(std::numeric_limits<double>::quiet_NaN()));
}

// Singles are written with 7 significant digits and doubles with 15, without trailing zeros.
// Exponent form starts when the decimal exponent is below -4 or reaches the digit count: 12345678
// has exponent 7, so as a single it leaves plain notation.
TEST(TextForms, WriteDigitsWithoutBlankOrPlus) {
    struct Case {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"integer", IntegerText(445), "445"},
        {"negative integer", IntegerText(-75), "-75"},
        {"zero", IntegerText(0), "0"},
        {"single 20.7070789 to 7 digits", SingleText(20.7070789f), "20.70708"},
        {"single 15.4170628 to 7 digits", SingleText(15.4170628f), "15.41706"},
        {"single whole number drops the point", SingleText(400.0f), "400"},
        {"single below 1 keeps its 0", SingleText(0.5f), "0.5"},
        {"double 1.1 x 14 = 15.400000000000002", DoubleText(1.1 * 14), "15.4"},
        {"double 1.4 x 46", DoubleText(1.4 * 46), "64.4"},
        {"double keeps 15 digits", DoubleText(395.5), "395.5"},
        {"negative zero is 0", DoubleText(-0.0), "0"},
        {"huge double in exponent form", DoubleText(1e20), "1E+20"},
        {"tiny double in exponent form", DoubleText(-1.5e-7), "-1.5E-07"},
        {"huge single in exponent form", SingleText(12345678.0f), "1.234568E+07"},
        // python3: '%.15G' % value
        {"0.1 + 0.2 to 15 digits", DoubleText(0.1 + 0.2), "0.3"},
        {"15 digits rounded from 16", DoubleText(123456789012345.6), "123456789012346"},
        {"rounding up to the next power of ten", DoubleText(99999999999999.98), "100000000000000"},
        {"1E+15 leaves plain notation", DoubleText(1e15), "1E+15"},
        {"0.0001 is still plain", DoubleText(0.0001), "0.0001"},
        {"small with zeros after the point", DoubleText(0.00012345), "0.00012345"},
        {"0.00001 in exponent form", DoubleText(-2.5e-5), "-2.5E-05"},
    };
    // The exponent must be taken after rounding. 99999999999999.98 has 14 digits before the point,
    // but at 15 digits it becomes 1 followed by 14 zeros, which is still plain.
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected) << c.name;
}

TEST(TextForms, ExponentFormReadsBack) {
    // Exact equality is fair here because each value has far fewer than 15 significant digits, so
    // writing loses nothing.
    for (double value : {1e20, -1.5e-7, 1.25e300})
        EXPECT_EQ(*ParseNumber(DoubleText(value)), value) << value;
}

// Found by fuzzing: DBL_MAX rounded to 15 digits, 1.79769313486232E+308, lies
// beyond the double range and failed to read back. The last digit goes down.
TEST(TextForms, TopOfTheDoubleRangeStillReadsBack) {
    const double top = std::numeric_limits<double>::max();
    EXPECT_EQ(DoubleText(top), "1.79769313486231E+308");
    EXPECT_EQ(DoubleText(-top), "-1.79769313486231E+308");
    // The value just below the largest double rounds up out of range in the same way, so the step
    // down must not be tied to the maximum alone.
    for (double value : {top, -top, std::nextafter(top, 0.0), 1.7976931348623e308}) {
        const auto read = ParseNumber(DoubleText(value));
        ASSERT_TRUE(read) << DoubleText(value);
        // Half a unit would be too tight: the maximum is 1.79769313486231570e308, so the text
        // ending in 231 lies about 5.7e293 below it.
        EXPECT_LE(std::fabs(*read - value), 1e294)
            << DoubleText(value); // one unit of the 15th digit
    }
    // This value is 1.79769313486230 at 15 digits and in range, so it must not be lowered; only
    // its final zero is dropped.
    EXPECT_EQ(DoubleText(1.7976931348623e308), "1.7976931348623E+308") << "rounds as usual";
}

// Being empty does not survive arithmetic: Times gives a number even if a factor is empty, so an
// empty box turns into "0" once it is multiplied, whichever side it is on.
TEST(MaybeEmpty, EmptyCountsAsZeroAndWritesEmptyText) {
    const MaybeEmpty empty;
    EXPECT_EQ(ValueText(empty), "");
    EXPECT_EQ(NumberOf(empty), 0.0);
    // An empty LA(min) times a curve factor of 1.2 becomes the number 0.
    EXPECT_EQ(ValueText(Times(empty, 1.2)), "0");
    EXPECT_EQ(ValueText(Times(14.0, empty)), "0");
    EXPECT_EQ(ValueText(Times(14.0, 1.1)), "15.4");
    EXPECT_EQ(ValueText(MaybeEmpty(26.0)), "26");
}

} // namespace
} // namespace design
