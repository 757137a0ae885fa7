// Differential test: BigNumber against exact rationals from libgmp over seeded random amounts of
// up to 40 integral digits, long fractions, both signs, equal and opposite pairs and zero results.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "game/core/big_number.h"
#include "tests/game/core/big_number_printer.h"

namespace {

mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, exponent);
    return p;
}

// Saved text of an exact rational whose denominator divides a power of ten: the oracle's answer.
std::string DecimalText(const mpq_class& q) {
    if (sgn(q) == 0) return "0";
    mpz_class rest = q.get_den();
    mpz_class two = 2;
    mpz_class five = 5;
    unsigned long twos = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), two.get_mpz_t());
    unsigned long fives = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), five.get_mpz_t());
    EXPECT_EQ(rest, 1) << "not a finite decimal";
    unsigned long places = std::max(twos, fives);
    mpz_class scaled = abs(q.get_num()) * (PowerOfTen(places) / q.get_den());
    std::string digits = scaled.get_str();
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    std::string integral = digits.substr(0, digits.size() - places);
    std::string fraction = digits.substr(digits.size() - places);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    return (sgn(q) < 0 ? "-" : "") + integral + (fraction.empty() ? "" : "." + fraction);
}

// The exact value of a text in the grammar the game accepts.
mpq_class ExactValue(const std::string& text) {
    std::string body = text;
    bool negative = false;
    if (!body.empty() && (body[0] == '-' || body[0] == '+')) {
        negative = body[0] == '-';
        body.erase(0, 1);
    }
    std::size_t point = body.find('.');
    std::string integral = point == std::string::npos ? body : body.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : body.substr(point + 1);
    std::string all = integral + fraction;
    if (all.empty()) all = "0";
    mpq_class q(mpz_class(all, 10), PowerOfTen(fraction.size()));
    q.canonicalize();
    return negative ? mpq_class(-q) : q;
}

class AmountGenerator {
  public:
    explicit AmountGenerator(std::uint64_t seed) : rng(seed) {}

    std::uint64_t Next(std::uint64_t bound) { return rng() % bound; }

    std::string Digits(std::size_t count) {
        // Runs of nines and zeros bring out carries and borrows across the digit groups.
        bool extremes = Next(4) == 0;
        std::string s;
        for (std::size_t i = 0; i < count; ++i) {
            s += extremes ? (Next(2) == 0 ? '9' : '0') : static_cast<char>('0' + Next(10));
        }
        return s;
    }

    std::string Amount() {
        if (Next(12) == 0) return Next(2) == 0 ? "0" : "-0.000";
        std::string text;
        std::uint64_t signChoice = Next(10);
        if (signChoice < 5) text += '-';
        if (signChoice == 5) text += '+';
        if (Next(8) == 0) text += "00";  // leading zeros are not part of the value
        text += Digits(Next(41));
        if (Next(5) < 3) {
            text += '.';
            text += Digits(Next(26));
        }
        if (text == "-" || text == "+" || text.empty()) text += '1';
        return text;
    }

    // A second operand: often related to the first, so equal values, zero results and
    // amounts that differ only in a late fraction digit come up.
    std::string Partner(const std::string& a) {
        switch (Next(8)) {
            case 0:
                return a;
            case 1:
                return a[0] == '-' ? a.substr(1) : "-" + (a[0] == '+' ? a.substr(1) : a);
            case 2:
                return a + (a.find('.') == std::string::npos ? "." : "") + Digits(1 + Next(5));
            default:
                return Amount();
        }
    }

    int Divisor() {
        switch (Next(6)) {
            case 0:
                return Next(2) == 0 ? 1 : -1;
            case 1:
                return 5;
            case 2:
                return static_cast<int>(Next(20)) - 10;
            case 3:
                return Next(2) == 0 ? INT_MIN : INT_MAX;
            default:
                return static_cast<int>(static_cast<std::int64_t>(Next(1ull << 32)) - (1ll << 31));
        }
    }

  private:
    std::mt19937_64 rng;
};

// The game's integer division: the fraction is dropped and a divisor of 0 gives zero.
mpz_class TruncatedQuotient(const mpq_class& a, int divisor) {
    if (divisor == 0) return 0;
    mpz_class whole;
    mpz_tdiv_q(whole.get_mpz_t(), a.get_num_mpz_t(), a.get_den_mpz_t());
    mpz_class d = static_cast<long>(divisor);
    mpz_class quotient;
    mpz_tdiv_q(quotient.get_mpz_t(), whole.get_mpz_t(), d.get_mpz_t());
    return quotient;
}

void ExpectMatches(const BigNumber& got, const mpq_class& exact, const std::string& what) {
    EXPECT_EQ(got.WholeNumberString(), DecimalText(exact)) << what;
    EXPECT_EQ(static_cast<int>(got.sign()), sgn(exact)) << what;
}

TEST(BigNumberOracle, ArithmeticComparisonAndSavedFormMatchExactRationals) {
    AmountGenerator gen(20240611);
    for (int i = 0; i < 4000; ++i) {
        const std::string textA = gen.Amount();
        const std::string textB = gen.Partner(textA);
        const BigNumber a(textA);
        const BigNumber b(textB);
        const mpq_class qa = ExactValue(textA);
        const mpq_class qb = ExactValue(textB);
        const std::string pair = textA + " , " + textB;

        ExpectMatches(a, qa, "parse " + textA);
        EXPECT_EQ(BigNumber(a.WholeNumberString()), a) << "saved " << textA;

        ExpectMatches(a + b, qa + qb, pair + " +");
        ExpectMatches(a - b, qa - qb, pair + " -");
        ExpectMatches(a * b, qa * qb, pair + " *");

        int order = cmp(qa, qb);
        EXPECT_EQ(a < b, order < 0) << pair;
        EXPECT_EQ(a > b, order > 0) << pair;
        EXPECT_EQ(a <= b, order <= 0) << pair;
        EXPECT_EQ(a >= b, order >= 0) << pair;
        EXPECT_EQ(a == b, order == 0) << pair;
        EXPECT_EQ(a != b, order != 0) << pair;

        int divisor = gen.Divisor();
        ExpectMatches(a / divisor, mpq_class(TruncatedQuotient(qa, divisor)),
                      pair + " / " + std::to_string(divisor));
        int factor = static_cast<int>(gen.Next(2000)) - 1000;
        ExpectMatches(a * factor, qa * factor, textA + " * " + std::to_string(factor));

        if (::testing::Test::HasFailure()) break;  // one failing case says enough
    }
}

// The oracle's rounding: the exact binary value rounded to the given significant digits, half
// away from zero, worked out in rationals.
std::string RoundedText(double value, int digits) {
    mpq_class q(value);
    bool negative = sgn(q) < 0;
    q = abs(q);
    long exponent = static_cast<long>(std::floor(std::log10(std::fabs(value))));
    auto scaleBy = [](long e) {
        return e >= 0 ? mpq_class(PowerOfTen(static_cast<unsigned long>(e)))
                      : mpq_class(mpz_class(1), PowerOfTen(static_cast<unsigned long>(-e)));
    };
    while (q >= scaleBy(exponent + 1)) ++exponent;
    while (q < scaleBy(exponent)) --exponent;
    mpq_class scaled = q * scaleBy(digits - 1 - exponent) + mpq_class(1, 2);
    mpz_class kept;
    mpz_fdiv_q(kept.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    mpq_class rounded = mpq_class(kept) * scaleBy(exponent - digits + 1);
    rounded.canonicalize();
    return DecimalText(negative ? mpq_class(-rounded) : rounded);
}

TEST(BigNumberOracle, FloatingPointRoundsToSignificantDigits) {
    std::mt19937_64 rng(7);
    for (int i = 0; i < 3000; ++i) {
        // Random bit patterns over the whole range above the zero threshold.
        auto floatBits = static_cast<std::uint32_t>(rng());
        floatBits =
            (floatBits & 0x807fffffu) | ((110u + static_cast<std::uint32_t>(rng() % 144)) << 23);
        float f;
        std::memcpy(&f, &floatBits, sizeof f);
        if (std::fabs(f) > 0.00001f) {
            ASSERT_EQ(BigNumber(f).WholeNumberString(), RoundedText(f, 7)) << f;
        }

        std::uint64_t doubleBits = rng();
        doubleBits = (doubleBits & 0x800fffffffffffffull) | ((1006ull + rng() % 1040) << 52);
        double d;
        std::memcpy(&d, &doubleBits, sizeof d);
        if (std::fabs(d) > 0.00001) {
            ASSERT_EQ(BigNumber(d).WholeNumberString(), RoundedText(d, 15)) << d;
        }
    }
    // Short values written in the game's data: the nearest binary value rounds back to them.
    for (int cents = 1; cents < 2000; ++cents) {
        float f = static_cast<float>(cents) / 100.0f;
        ASSERT_EQ(BigNumber(f).WholeNumberString(), RoundedText(f, 7)) << f;
    }
}

}  // namespace
