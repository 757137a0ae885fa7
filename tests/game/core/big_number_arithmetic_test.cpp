// BigNumber ordering, addition, subtraction, multiplication, integer division, rounding in place,
// the percentage, and the rules for amounts that may be missing.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "game/core/big_number.h"
#include "tests/game/core/big_number_printer.h"

namespace {

using Sign = BigNumber::Sign;

// Expected texts are compared whole, so a stray trailing zero or a sign on zero fails the case as
// much as a wrong digit.
struct BinaryCase {
    const char* a;
    const char* b;
    const char* expected;  // saved text form
};

// With opposite signs the result is the difference of the magnitudes under the larger one's sign:
// 2 + -5 gives -3. In the nines case a carry runs through nine full decimals and nine full
// integral digits and adds a tenth, 1000000000.
TEST(BigNumberAdd, AddsWithCarriesAndSigns) {
    const BinaryCase cases[] = {
        {"999.99", "0.01", "1000"},
        {"0.5", "0.5", "1"},
        {"1.5", "2.25", "3.75"},
        {"-2", "5", "3"},
        {"2", "-5", "-3"},
        {"-1.5", "-2.75", "-4.25"},
        {"0", "-7.5", "-7.5"},
        {"7.5", "0", "7.5"},
        {"-7.5", "7.5", "0"},
        {"999999999.999999999", "0.000000001", "1000000000"},
        {"0.000000000000000001", "0.999999999999999999", "1"},
    };
    for (const auto& c : cases) {
        BigNumber sum = BigNumber(c.a) + BigNumber(c.b);
        EXPECT_EQ(sum.WholeNumberString(), c.expected) << c.a << " + " << c.b;
    }
    // The carry empties the fraction, which must then be the empty string and not "00", so that a
    // value has one form.
    BigNumber whole = BigNumber("999.99") + BigNumber("0.01");
    EXPECT_EQ(whole.fractionPart(), "");
    EXPECT_EQ((BigNumber("-7.5") + BigNumber("7.5")).sign(), Sign::Zero);
}

// Subtracting a number of the other sign adds the magnitudes: 2 - -3 is 5. Between like signs the
// order of the magnitudes decides the sign: -3 - -5 is 2. In 1000000000 - 0.000000001 the borrow
// runs from the ninth decimal up to the leading 1.
TEST(BigNumberSubtract, SubtractsWithBorrowsAndSigns) {
    const BinaryCase cases[] = {
        {"5.3", "5.1", "0.2"},
        {"10", "0.5", "9.5"},
        {"7", "7", "0"},
        {"3", "5", "-2"},
        {"-3", "-5", "2"},
        {"-5", "-3", "-2"},
        {"0", "7", "-7"},
        {"7", "0", "7"},
        {"2", "-3", "5"},
        {"-2", "3", "-5"},
        {"0", "-7", "7"},
        {"1000000000", "0.000000001", "999999999.999999999"},
        {"1", "0.999999999999999999", "0.000000000000000001"},
    };
    for (const auto& c : cases) {
        BigNumber difference = BigNumber(c.a) - BigNumber(c.b);
        EXPECT_EQ(difference.WholeNumberString(), c.expected) << c.a << " - " << c.b;
    }
    EXPECT_EQ((BigNumber("5.3") - BigNumber("5.1")).integralPart(), "0");
    EXPECT_EQ((BigNumber("7") - BigNumber("7")).sign(), Sign::Zero);
}

// Among negatives the larger magnitude is the smaller number: -10 < -9. Fractions compare place by
// place, not by length or as integers: 1.25 < 1.5, and 12.000000001 > 12.0000000009 because a 1 in
// the ninth decimal outweighs a 9 in the tenth.
TEST(BigNumberOrder, OrdersBySignThenMagnitude) {
    struct OrderCase {
        const char* a;
        const char* b;
        int order;  // -1: a < b, 0: equal, 1: a > b
    };
    const OrderCase cases[] = {
        {"1.25", "1.2", 1},
        {"1.5", "1.25", 1},
        {"-1.25", "-1.2", -1},
        {"-10", "-9", -1},
        {"0", "-0.5", 1},
        {"0", "0", 0},
        {"10", "9.99", 1},
        {"1000000000", "999999999", 1},
        {"0.5", "0.50", 0},
        {"-3", "2", -1},
        {"0.000000001", "0.0000000001", 1},
        {"12.000000001", "12.0000000009", 1},
    };
    for (const auto& c : cases) {
        BigNumber a(c.a);
        BigNumber b(c.b);
        std::string what = std::string(c.a) + " vs " + c.b;
        EXPECT_EQ(a > b, c.order > 0) << what;
        EXPECT_EQ(a < b, c.order < 0) << what;
        EXPECT_EQ(a >= b, c.order >= 0) << what;
        EXPECT_EQ(a <= b, c.order <= 0) << what;
        EXPECT_EQ(a == b, c.order == 0) << what;
        EXPECT_EQ(a != b, c.order != 0) << what;
    }
}

// Equals and GetHashCode go by object, == and EqualsTo by value. Two numbers of 12.5 are therefore
// distinct to code that uses the first pair to look something up.
TEST(BigNumberIdentity, EqualValuesAreNotTheSameObject) {
    BigNumber a("12.5");
    BigNumber b("12.5");
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a.EqualsTo(b));
    EXPECT_FALSE(a.Equals(b));
    EXPECT_TRUE(a.Equals(a));
    EXPECT_NE(a.GetHashCode(), b.GetHashCode());
}

// A comparison with a missing amount is false, != included, so a false == does not mean that != is
// true. Arithmetic with one side missing gives zero, not the other operand: five + missing is 0.
TEST(BigNumberMaybe, MissingOperandsAnswerFalseOrZero) {
    const std::optional<BigNumber> missing;
    const std::optional<BigNumber> five = BigNumber(5);
    const BigNumber three(3);

    EXPECT_FALSE(five > missing);
    EXPECT_FALSE(five <= missing);
    EXPECT_FALSE(missing < five);
    EXPECT_FALSE(missing >= three);
    EXPECT_FALSE(three > missing);
    EXPECT_FALSE(missing == missing);
    EXPECT_FALSE(missing != missing);
    EXPECT_FALSE(missing != five);
    EXPECT_FALSE(three != missing);
    EXPECT_FALSE(three == missing);
    EXPECT_TRUE(missing == std::nullopt);  // asking whether it is missing

    EXPECT_EQ((five + missing).sign(), Sign::Zero);
    EXPECT_EQ((missing - five).sign(), Sign::Zero);
    EXPECT_EQ((missing * 3).sign(), Sign::Zero);
    EXPECT_EQ((missing * static_cast<short>(3)).sign(), Sign::Zero);
    EXPECT_EQ((missing * five).sign(), Sign::Zero);
    EXPECT_EQ((missing / 5).sign(), Sign::Zero);

    // Present values behave as plain ones.
    EXPECT_TRUE(five > three);
    EXPECT_TRUE(three < five);
    EXPECT_TRUE(five == BigNumber(5));
    EXPECT_TRUE(five != three);
    EXPECT_EQ(five + std::optional<BigNumber>(three), BigNumber(8));
    EXPECT_EQ(five - std::optional<BigNumber>(three), BigNumber(2));
    EXPECT_EQ(five * 2, BigNumber(10));
    EXPECT_EQ(five / 2, BigNumber(2));
}

// Both return a new number and leave their source alone. Zero keeps the sign Zero, so inverting it
// cannot produce a negative zero.
TEST(BigNumberUnary, InvertAndAbsolute) {
    EXPECT_EQ(BigNumber("-2.5").Invert().WholeNumberString(), "2.5");
    EXPECT_EQ(BigNumber("2.5").Invert().WholeNumberString(), "-2.5");
    EXPECT_EQ(BigNumber().Invert().sign(), Sign::Zero);
    EXPECT_EQ(BigNumber("-2.5").Absolute().WholeNumberString(), "2.5");
    EXPECT_EQ(BigNumber("2.5").Absolute().WholeNumberString(), "2.5");
    EXPECT_EQ(BigNumber().Absolute().sign(), Sign::Zero);
    BigNumber source("-9");
    (void)source.Invert();
    EXPECT_EQ(source.WholeNumberString(), "-9");  // operands never change
}

TEST(BigNumberMultiply, ByIntShortAndBigNumber) {
    EXPECT_EQ((BigNumber("2.5") * 4).WholeNumberString(), "10");
    EXPECT_EQ((BigNumber("2.5") * 4).fractionPart(), "");
    EXPECT_EQ((BigNumber("123") * 0).sign(), Sign::Zero);
    EXPECT_EQ((BigNumber("123") * -2).WholeNumberString(), "-246");
    EXPECT_EQ((BigNumber("-123") * -2).WholeNumberString(), "246");
    EXPECT_EQ((BigNumber("0.5") * 10).integralPart(), "5");
    EXPECT_EQ((BigNumber("7") * static_cast<short>(-3)).WholeNumberString(), "-21");
    // The magnitude of INT_MIN, 2147483648, does not fit an int, so it cannot be negated as one.
    // The product is 2147483648000000000 less half of 2147483648, which is 1073741824.
    EXPECT_EQ((BigNumber("999999999.5") * INT_MIN).WholeNumberString(), "-2147483646926258176");
    EXPECT_EQ((BigNumber("1") * INT_MAX).WholeNumberString(), "2147483647");

    // The decimal places of both operands add up, then trailing zeros go: 0.5 × 10 is 5.0 and is
    // kept as 5. 999999999 squared is the largest product of two nine-digit numbers.
    const BinaryCase cases[] = {
        {"1.5", "1.5", "2.25"},
        {"100", "1.2321", "123.21"},
        {"-2", "3.5", "-7"},
        {"0.5", "10", "5"},
        {"-0.5", "-0.5", "0.25"},
        {"123", "0", "0"},
        {"999999999", "999999999", "999999998000000001"},
        {"0.000000001", "0.000000001", "0.000000000000000001"},
        {"123456789012345678901234567890", "1.15", "141975307364197530736419753073.5"},
    };
    for (const auto& c : cases) {
        BigNumber product = BigNumber(c.a) * BigNumber(c.b);
        EXPECT_EQ(product.WholeNumberString(), c.expected) << c.a << " * " << c.b;
    }
    BigNumber b("-42.125");
    EXPECT_EQ(BigNumber::one() * b, b);
    EXPECT_EQ(b * BigNumber::one(), b);
    // 1.15f is not exactly 1.15 in binary; the constructor's seven significant digits restore
    // 1.15, so the product is exactly 2.875.
    EXPECT_EQ((BigNumber("2.5") * BigNumber(1.15f)).WholeNumberString(), "2.875");
}

// The quotient is cut towards zero, so -7 / 2 is -3 and not -4, and the dividend's own fraction
// has no effect: 12.9 / 1 is 12. Division by zero answers 0 instead of failing. INT_MIN as divisor
// has a magnitude outside the range of int.
TEST(BigNumberDivide, DropsTheFraction) {
    struct DivideCase {
        const char* a;
        int divisor;
        const char* expected;
    };
    const DivideCase cases[] = {
        {"1234", 5, "246"},
        {"12.9", 1, "12"},
        {"-7", 2, "-3"},
        {"7", -2, "-3"},
        {"-7", -2, "3"},
        {"3", 5, "0"},
        {"1000", 3, "333"},
        {"100", 7, "14"},
        {"1005", 5, "201"},
        {"5", 0, "0"},
        {"0", 5, "0"},
        {"-12.9", -1, "12"},
        {"12.9", -1, "-12"},
        {"4294967296", INT_MIN, "-2"},
        {"123456789012345678901234567890.99", 5, "24691357802469135780246913578"},
    };
    for (const auto& c : cases) {
        BigNumber quotient = BigNumber(c.a) / c.divisor;
        EXPECT_EQ(quotient.WholeNumberString(), c.expected) << c.a << " / " << c.divisor;
    }
}

TEST(BigNumberDivide, ByOneOrMinusOneBelowOneIsZero) {
    // Dropping the fraction of 0.5 leaves nothing, so the quotient is a true zero.
    const char* below[] = {"0.5", "-0.5", "0.999"};
    for (const char* text : below) {
        for (int divisor : {1, -1}) {
            // -0.5 / 1 and 0.5 / -1 could leave a minus sign on nothing. Sign, equality and text
            // are checked apart because one could be right without the others.
            BigNumber quotient = BigNumber(text) / divisor;
            EXPECT_EQ(quotient.sign(), Sign::Zero) << text << " / " << divisor;
            EXPECT_TRUE(quotient.IsZero());
            EXPECT_EQ(quotient, BigNumber::zero());
            EXPECT_EQ(quotient.ToString(), "0");
        }
    }
}

// Ceil goes away from zero, -1.2 to -2, and Floor towards zero, -1.7 to -1, unlike the standard
// functions of those names for negative values. Round takes a half away from zero, -2.5 to -3.
// Rounding up may lengthen the number: 999999999.1 becomes 1000000000.
TEST(BigNumberRounding, ChangesTheNumberItself) {
    struct RoundCase {
        const char* value;
        void (BigNumber::*operation)();
        const char* expected;
    };
    const RoundCase cases[] = {
        {"1.2", &BigNumber::Ceil, "2"},
        {"-1.2", &BigNumber::Ceil, "-2"},
        {"0.5", &BigNumber::Ceil, "1"},
        {"7", &BigNumber::Ceil, "7"},
        {"999999999.1", &BigNumber::Ceil, "1000000000"},
        {"2.5", &BigNumber::Round, "3"},
        {"-2.5", &BigNumber::Round, "-3"},
        {"2.49", &BigNumber::Round, "2"},
        {"0.4", &BigNumber::Round, "0"},
        {"-0.4", &BigNumber::Round, "0"},
        {"999999999.5", &BigNumber::Round, "1000000000"},
        {"-1.7", &BigNumber::Floor, "-1"},
        {"1.7", &BigNumber::Floor, "1"},
        {"0.7", &BigNumber::Floor, "0"},
        {"123456789012.000000000001", &BigNumber::Floor, "123456789012"},
    };
    for (const auto& c : cases) {
        BigNumber n(c.value);
        (n.*c.operation)();
        EXPECT_EQ(n.WholeNumberString(), c.expected) << c.value;
        EXPECT_EQ(n, BigNumber(c.expected)) << c.value;  // normal form, sign Zero included
    }
}

// The number called on is the whole, the argument the part. Digits past the whole's first four are
// cut from both: 12340000 and 6170000 become 1234 and 617, which gives 0.5. The result stays
// between 0 and 1: 751 of 750 gives 1, a negative side gives 0, and so does a whole of 0.9, whose
// integral part would otherwise be a zero divisor.
TEST(BigNumberPercent, ShareFromLeadingDigits) {
    struct PercentCase {
        const char* denominator;
        const char* numerator;
        float expected;
    };
    const PercentCase cases[] = {
        {"750", "300", 0.4f},       {"12340000", "6170000", 0.5f},
        {"10000000", "9999", 0.0f}, {"10000000", "99999", 0.009f},  // 9 of 1000
        {"750", "750", 1.0f},       {"750", "751", 1.0f},
        {"750", "0.9", 0.0f},       {"0.9", "0.5", 0.0f},
        {"750", "-300", 0.0f},      {"-750", "300", 0.0f},
        {"750", "0", 0.0f},         {"20000", "19999", 0.9995f},  // only four digits of each count
        {"5.5", "5.2", 1.0f},                                     // fractions never count
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(BigNumber(c.denominator).GetPercent(BigNumber(c.numerator)), c.expected)
            << c.numerator << " of " << c.denominator;
    }
}

// The sign and the fraction are dropped, so -5 reads as 5 and a caller that needs the sign must
// ask sign(). Values up to INT_MAX itself come out exact.
TEST(BigNumberParseToInt, IntegralDigitsWithoutSign) {
    EXPECT_EQ(BigNumber("1234.9").ParseToInt(), 1234);
    EXPECT_EQ(BigNumber("-5").ParseToInt(), 5);
    EXPECT_EQ(BigNumber("0.9").ParseToInt(), 0);
    EXPECT_EQ(BigNumber("2147483647").ParseToInt(), 2147483647);
    EXPECT_EQ(BigNumber("1000000001").ParseToInt(), 1000000001);
    // Beyond the int range the counter shows the largest int instead of a wrapped value.
    EXPECT_EQ(BigNumber("2147483648").ParseToInt(), INT_MAX);
    EXPECT_EQ(BigNumber("99999999999999999999").ParseToInt(), INT_MAX);
}

}  // namespace
