// Construction of BigNumber from text, integers and floating point, and the saved text form.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "game/core/big_number.h"
#include "tests/game/core/big_number_printer.h"

namespace {

using Sign = BigNumber::Sign;

// The normal form expected of a number: integral digits without leading zeros, "0" if there are
// none, and fraction digits without trailing zeros, empty if there are none.
struct Parts {
    Sign sign;
    std::string integral;
    std::string fraction;
};

// Checks the parts one by one, so a sign left on zero shows even when the digits are right; what
// names the case in a failure.
void ExpectParts(const BigNumber& n, const Parts& p, const std::string& what) {
    EXPECT_EQ(n.sign(), p.sign) << what;
    EXPECT_EQ(n.integralPart(), p.integral) << what;
    EXPECT_EQ(n.fractionPart(), p.fraction) << what;
}

struct TextCase {
    const char* text;
    Parts parts;
};

// One character out of place turns the whole text into zero; nothing is kept of the part before
// it, so "1.2.3" is 0 and not 1.2. Exponents are refused in the same way. Either side of the point
// may be empty: ".5" is 0.5 and "5." is 5. A minus sign does not survive on a zero value, so "-0"
// and "-.0" have sign Zero.
TEST(BigNumberText, ParsesOnlySignDigitsAndOnePoint) {
    const TextCase cases[] = {
        {"", {Sign::Zero, "0", ""}},
        {"-0.50", {Sign::Negative, "0", "5"}},
        {"+007", {Sign::Positive, "7", ""}},
        {".5", {Sign::Positive, "0", "5"}},
        {"-.0", {Sign::Zero, "0", ""}},
        {"-0", {Sign::Zero, "0", ""}},
        {"5.", {Sign::Positive, "5", ""}},
        {".", {Sign::Zero, "0", ""}},
        {"-", {Sign::Zero, "0", ""}},
        {"+", {Sign::Zero, "0", ""}},
        {"0012.3400", {Sign::Positive, "12", "34"}},
        {"1.2.3", {Sign::Zero, "0", ""}},
        {"1e5", {Sign::Zero, "0", ""}},
        {"1E+07", {Sign::Zero, "0", ""}},
        {" 12", {Sign::Zero, "0", ""}},
        {"12 ", {Sign::Zero, "0", ""}},
        {"1,000", {Sign::Zero, "0", ""}},
        {"--5", {Sign::Zero, "0", ""}},
        {"+-5", {Sign::Zero, "0", ""}},
        {"5-", {Sign::Zero, "0", ""}},
        {"\xd9\xa1\xd9\xa2", {Sign::Zero, "0", ""}},  // Arabic-Indic digits one and two
        {"8000.00000000001", {Sign::Positive, "8000", "00000000001"}},
        // Lengths around nine digits, where the stored groups of digits meet.
        {"123456789", {Sign::Positive, "123456789", ""}},
        {"1000000000", {Sign::Positive, "1000000000", ""}},
        {"-0.000000001", {Sign::Negative, "0", "000000001"}},
        {"0.1234567891", {Sign::Positive, "0", "1234567891"}},
        {"000000000000000000001.100000000000000000", {Sign::Positive, "1", "1"}},
        {"123456789012345678901234567890123456789012345.000000000000000000000000000000000001",
         {Sign::Positive, "123456789012345678901234567890123456789012345",
          "000000000000000000000000000000000001"}},
    };
    for (const auto& c : cases) ExpectParts(BigNumber(c.text), c.parts, c.text);
    // The cast makes the null a text pointer, which reads like an empty text.
    ExpectParts(BigNumber(static_cast<const char*>(nullptr)), {Sign::Zero, "0", ""}, "null");
    ExpectParts(BigNumber(std::string("-42.5")), {Sign::Negative, "42", "5"}, "std::string");
}

// The lowest signed values have no positive counterpart in their own type: 9223372036854775808 is
// one above the largest signed 64-bit value, so negating it in that type would overflow.
TEST(BigNumberText, IntegersKeepEveryDigit) {
    ExpectParts(BigNumber(INT_MIN), {Sign::Negative, "2147483648", ""}, "int min");
    ExpectParts(BigNumber(INT_MAX), {Sign::Positive, "2147483647", ""}, "int max");
    ExpectParts(BigNumber(std::numeric_limits<std::int64_t>::min()),
                {Sign::Negative, "9223372036854775808", ""}, "long min");
    // std::int64_t is long on some platforms and long long on others, so both are constructed here
    // to cover the two types.
    ExpectParts(BigNumber(std::numeric_limits<long long>::min()),
                {Sign::Negative, "9223372036854775808", ""}, "long long min");
    ExpectParts(BigNumber(std::numeric_limits<std::uint64_t>::max()),
                {Sign::Positive, "18446744073709551615", ""}, "ulong max");
    ExpectParts(BigNumber(std::numeric_limits<unsigned int>::max()),
                {Sign::Positive, "4294967295", ""}, "uint max");
    ExpectParts(BigNumber(static_cast<short>(-32768)), {Sign::Negative, "32768", ""}, "short");
    ExpectParts(BigNumber(static_cast<unsigned short>(65535)), {Sign::Positive, "65535", ""},
                "ushort");
    ExpectParts(BigNumber(0), {Sign::Zero, "0", ""}, "int 0");
    ExpectParts(BigNumber(0ull), {Sign::Zero, "0", ""}, "ulong 0");
    // Ten digits, one more than a stored group holds.
    ExpectParts(BigNumber(1000000000), {Sign::Positive, "1000000000", ""}, "1e9");
    ExpectParts(BigNumber::zero(), {Sign::Zero, "0", ""}, "zero");
    ExpectParts(BigNumber::one(), {Sign::Positive, "1", ""}, "one");
}

struct FloatCase {
    float value;
    Parts parts;
};

// The value is rounded to seven significant digits and the places behind them are filled with
// zeros: 12345678 becomes 12345680 and 10 / 15 becomes 0.6666667. A magnitude of 0.00001 counts as
// zero, while 0.00002 is kept. The tie 12345665 goes to 12345670; rounding to even would give
// 12345660.
TEST(BigNumberFloat, SevenSignificantDigits) {
    const FloatCase cases[] = {
        {0.00001f, {Sign::Zero, "0", ""}},
        {-0.00001f, {Sign::Zero, "0", ""}},
        {0.0f, {Sign::Zero, "0", ""}},
        {-0.0f, {Sign::Zero, "0", ""}},
        {-0.5f, {Sign::Negative, "0", "5"}},
        {1.11f, {Sign::Positive, "1", "11"}},
        {10.0f / 15.0f, {Sign::Positive, "0", "6666667"}},
        {12345678.0f, {Sign::Positive, "12345680", ""}},
        {0.00002f, {Sign::Positive, "0", "00002"}},
        {1.15f, {Sign::Positive, "1", "15"}},
        {9.9999999f, {Sign::Positive, "10", ""}},
        {3e38f, {Sign::Positive, "3" + std::string(38, '0'), ""}},
        // An exact tie at the eighth digit rounds away from zero.
        {12345665.0f, {Sign::Positive, "12345670", ""}},
        {-12345665.0f, {Sign::Negative, "12345670", ""}},
    };
    for (const auto& c : cases) {
        ExpectParts(BigNumber(c.value), c.parts, std::to_string(c.value));
    }
}

TEST(BigNumberFloat, FifteenSignificantDigitsForDouble) {
    struct DoubleCase {
        double value;
        Parts parts;
    };
    const DoubleCase cases[] = {
        {0.00001, {Sign::Zero, "0", ""}},
        {0.1, {Sign::Positive, "0", "1"}},
        {1.0 / 3.0, {Sign::Positive, "0", "333333333333333"}},
        {-2.0 / 3.0, {Sign::Negative, "0", "666666666666667"}},
        {123456789012345678.0, {Sign::Positive, "123456789012346000", ""}},
        {0.0000100001, {Sign::Positive, "0", "0000100001"}},
        {1e300, {Sign::Positive, "1" + std::string(300, '0'), ""}},
        {100000000000000.5, {Sign::Positive, "100000000000001", ""}},
        {-100000000000000.5, {Sign::Negative, "100000000000001", ""}},
    };
    for (const auto& c : cases) {
        ExpectParts(BigNumber(c.value), c.parts, std::to_string(c.value));
    }
}

// These have no decimal digits to keep, so they become an ordinary zero and cannot spread through
// later sums.
TEST(BigNumberFloat, NotANumberAndInfinityGiveZero) {
    const float floats[] = {std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()};
    for (float f : floats) ExpectParts(BigNumber(f), {Sign::Zero, "0", ""}, std::to_string(f));
    const double doubles[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (double d : doubles) ExpectParts(BigNumber(d), {Sign::Zero, "0", ""}, std::to_string(d));
}

TEST(BigNumberSavedForm, WritesAndReadsBack) {
    const std::pair<const char*, const char*> cases[] = {
        {"-1234.5", "-1234.5"},
        {"1000", "1000"},
        {"-0.25", "-0.25"},
        {"0", "0"},
        {"-0", "0"},
        {"0012.3400", "12.34"},
        {"0.000000000000000000001", "0.000000000000000000001"},
    };
    // The text written is in normal form, so it may differ from the text first read, as 0012.3400
    // gives 12.34, but reading it back yields an equal number. A saved amount therefore loses
    // nothing.
    for (const auto& [text, saved] : cases) {
        BigNumber n(text);
        EXPECT_EQ(n.WholeNumberString(), saved) << text;
        EXPECT_EQ(BigNumber(n.WholeNumberString()), n) << text;
    }
}

TEST(BigNumberCopy, CopiesAndMovesKeepTheValueForLongAmounts) {
    // Long amounts leave the in-object storage, so copies and moves take the other road.
    const std::string longText = std::string(120, '7') + "." + std::string(80, '3');
    BigNumber original(longText);
    BigNumber copy(original);
    EXPECT_EQ(copy.WholeNumberString(), longText);
    BigNumber moved(std::move(copy));
    EXPECT_EQ(moved.WholeNumberString(), longText);
    BigNumber assigned(5);
    assigned = original;
    EXPECT_EQ(assigned, original);
    BigNumber shortOne(7);
    assigned = shortOne;  // a long number taking a short value keeps working
    EXPECT_EQ(assigned.WholeNumberString(), "7");
    // The target has held a long value and then a short one before it takes over the long text.
    assigned = std::move(moved);
    EXPECT_EQ(assigned.WholeNumberString(), longText);
    BigNumber small(3);
    // The opposite case: a number that has only held a short value receives a long temporary.
    small = BigNumber(longText);
    EXPECT_EQ(small.WholeNumberString(), longText);
}

}  // namespace
