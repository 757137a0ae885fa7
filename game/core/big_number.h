// BigNumber: the exact signed decimal amount of unbounded size behind every sum of gold, diamonds,
// experience, prices and income, with its saved text form and its short display text ("1.23K").
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A BigNumber is a plain value: copy it, return it, keep it as a member. Operators never change
// their operands; only Floor, Ceil and Round (and the private Mutiply) change a number in place.
//
// Every value is kept in one normal form, which the accessors show: integralPart() has no leading
// zero and is "0" below one, fractionPart() has no trailing zero and is empty for a whole number,
// and sign() is Zero exactly for zero. The saved form (WholeNumberString) reads back unchanged.
//
// An amount that may be missing is held as std::optional<BigNumber>. For those the operators keep
// the rules the game relies on: a comparison, == and != with a missing operand answer false (even
// when both are missing), + and - answer zero, and * and / answer zero. Whether a value is missing
// is asked with has_value() or == std::nullopt, never with the value operators.
class BigNumber {
  public:
    enum class Sign : int { Negative = -1, Zero = 0, Positive = 1 };

    // Significant digits of the display text, and digits per display unit step.
    static constexpr int DigitsCount = 3;
    static constexpr int UnitsConverter = 3;

    // Display units: index k stands for 1000 to the power k. Index 0 is empty, then "K", "M", "B",
    // "T", then "aa", "ab" .. "az", "ba" .. "zz" (681 entries).
    static const std::array<std::string, 681>& LengthUnitsArray();

    // Zero.
    BigNumber();
    // Text: an optional leading '-' or '+', ASCII digits and at most one point. Any other text
    // (spaces, separators, exponents, a second sign) and a null pointer give zero.
    explicit BigNumber(std::string_view num);
    explicit BigNumber(const char* num);
    explicit BigNumber(const std::string& num);
    explicit BigNumber(short num);
    explicit BigNumber(int num);
    explicit BigNumber(long num);
    explicit BigNumber(long long num);
    explicit BigNumber(unsigned short num);
    explicit BigNumber(unsigned int num);
    explicit BigNumber(unsigned long num);
    explicit BigNumber(unsigned long long num);
    // Floating point: a magnitude of at most 0.00001 gives zero, as do NaN and the infinities.
    // Otherwise the value is rounded to 7 (float) or 15 (double) significant decimal digits, half
    // away from zero on the exact binary value: 1.11f gives 1.11, 12345678f gives 12345680.
    explicit BigNumber(float num);
    explicit BigNumber(double num);

    BigNumber(const BigNumber& num);
    BigNumber(BigNumber&& num) noexcept;
    BigNumber& operator=(const BigNumber& num);
    BigNumber& operator=(BigNumber&& num) noexcept;
    ~BigNumber();

    // A fresh zero and a fresh one.
    static BigNumber zero();
    static BigNumber one();

    bool IsZero() const { return numberSign == Sign::Zero; }
    bool IsNegative() const { return numberSign == Sign::Negative; }
    bool IsPositive() const { return numberSign == Sign::Positive; }

    Sign sign() const { return numberSign; }
    // The digits of the magnitude before and after the point, in normal form.
    std::string integralPart() const;
    std::string fractionPart() const;

    // Value equality.
    bool EqualsTo(const BigNumber& bn) const;
    // Object identity: two distinct numbers of equal value are not Equals and hash apart.
    bool Equals(const BigNumber& obj) const { return this == &obj; }
    int GetHashCode() const;

    BigNumber Invert() const;
    BigNumber Absolute() const;

    // Saved form: "-" when negative, the integral digits, then "." and the fraction digits when
    // there are any; zero is "0". The text constructor reads it back to the same value.
    std::string WholeNumberString() const;

    // Integral digits the display units cover: "zz" stands for 1000 to the power 680.
    static constexpr std::size_t MaxDisplayDigits = 2043;
    // Leading digits a display text shows at most above the "zz" unit; more are elided as "...".
    static constexpr std::size_t MaxDigitsAboveLastUnit = 12;
    // The largest amount the display units cover: MaxDisplayDigits nines.
    static BigNumber LargestDisplayable();
    // Whether text reads as the number it spells: an optional sign, digits and at most one point,
    // with at least one digit. Every other text parses as zero.
    static bool IsNumberText(std::string_view text);
    // True when the integral part has at most MaxDisplayDigits digits.
    bool IsDisplayable() const { return IntegralDigitCount() <= MaxDisplayDigits; }

    // Display text with at most three significant digits, truncated: 0.12, 12.34, 999, 1.23K,
    // 10.5K, 123K, 1.5aa. Integral parts beyond the "zz" unit show their digits above it, up to
    // MaxDigitsAboveLastUnit of them ("1234zz"); beyond that the first ones and "..." stand for
    // the rest ("123456789012...zz"), so a display text is never longer than 20 characters.
    std::string ToString() const;
    // Display text of whole units only: 12, 999, 1K, 123K, 1aa; "0" below one.
    std::string IntegerString() const;
    // The integral digits as an int, without the sign; magnitudes above 2147483647 give 2147483647.
    int ParseToInt() const;

    // Share that numberator makes of this amount, from 0 to 1, read from at most four leading
    // integral digits (the experience bars call it on the level's cap). Values below one give 0.
    float GetPercent(const BigNumber& numberator) const;

    // In place, on the magnitude: Floor drops the fraction (toward zero), Ceil drops a non-empty
    // fraction and adds one (away from zero), Round adds one when the first fraction digit is 5 to
    // 9 and then drops the fraction (half away from zero).
    void Floor();
    void Ceil();
    void Round();

    friend bool operator==(const BigNumber& a, const BigNumber& b) { return a.EqualsTo(b); }
    friend bool operator!=(const BigNumber& a, const BigNumber& b) { return !a.EqualsTo(b); }
    friend bool operator<(const BigNumber& a, const BigNumber& b) { return Compare(a, b) < 0; }
    friend bool operator>(const BigNumber& a, const BigNumber& b) { return Compare(a, b) > 0; }
    friend bool operator<=(const BigNumber& a, const BigNumber& b) { return Compare(a, b) <= 0; }
    friend bool operator>=(const BigNumber& a, const BigNumber& b) { return Compare(a, b) >= 0; }
    friend BigNumber operator+(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator*(const BigNumber& a, int num);
    friend BigNumber operator*(const BigNumber& a, short num);
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b);
    // The quotient with its fraction dropped (toward zero); a divisor of 0 gives zero.
    friend BigNumber operator/(const BigNumber& a, int divisor);

    // Amounts that may be missing (see the note above the class).
    using Maybe = std::optional<BigNumber>;
    friend bool operator==(const Maybe& a, const Maybe& b) { return a && b && *a == *b; }
    friend bool operator==(const Maybe& a, const BigNumber& b) { return a && *a == b; }
    friend bool operator==(const BigNumber& a, const Maybe& b) { return b && a == *b; }
    friend bool operator!=(const Maybe& a, const Maybe& b) { return a && b && *a != *b; }
    friend bool operator!=(const Maybe& a, const BigNumber& b) { return a && *a != b; }
    friend bool operator!=(const BigNumber& a, const Maybe& b) { return b && a != *b; }
    friend bool operator<(const Maybe& a, const Maybe& b) { return a && b && *a < *b; }
    friend bool operator<(const Maybe& a, const BigNumber& b) { return a && *a < b; }
    friend bool operator<(const BigNumber& a, const Maybe& b) { return b && a < *b; }
    friend bool operator>(const Maybe& a, const Maybe& b) { return a && b && *a > *b; }
    friend bool operator>(const Maybe& a, const BigNumber& b) { return a && *a > b; }
    friend bool operator>(const BigNumber& a, const Maybe& b) { return b && a > *b; }
    friend bool operator<=(const Maybe& a, const Maybe& b) { return a && b && *a <= *b; }
    friend bool operator<=(const Maybe& a, const BigNumber& b) { return a && *a <= b; }
    friend bool operator<=(const BigNumber& a, const Maybe& b) { return b && a <= *b; }
    friend bool operator>=(const Maybe& a, const Maybe& b) { return a && b && *a >= *b; }
    friend bool operator>=(const Maybe& a, const BigNumber& b) { return a && *a >= b; }
    friend bool operator>=(const BigNumber& a, const Maybe& b) { return b && a >= *b; }
    friend BigNumber operator+(const Maybe& a, const Maybe& b) {
        return a && b ? *a + *b : BigNumber();
    }
    friend BigNumber operator-(const Maybe& a, const Maybe& b) {
        return a && b ? *a - *b : BigNumber();
    }
    friend BigNumber operator*(const Maybe& a, int num) { return a ? *a * num : BigNumber(); }
    friend BigNumber operator*(const Maybe& a, short num) { return a ? *a * num : BigNumber(); }
    friend BigNumber operator*(const Maybe& a, const Maybe& b) {
        return a && b ? *a * *b : BigNumber();
    }
    friend BigNumber operator/(const Maybe& a, int divisor) {
        return a ? *a / divisor : BigNumber();
    }

  private:
    // The magnitude is kept in base-1e9 limbs, least significant first. The lowest
    // fractionLimbs limbs stand below the point (limb i is worth 1e9 to the power
    // i - fractionLimbs). Normal form: no zero limb at the top of the integral limbs, no zero limb
    // at the bottom of the fraction limbs, and no limbs at all for zero. Short amounts stay in the
    // object itself; longer ones move to the heap.
    static constexpr std::uint32_t kInlineLimbs = 10;

    // Order of the values: -1, 0 or 1.
    static int Compare(const BigNumber& a, const BigNumber& b);
    static int CompareMagnitudes(const BigNumber& a, const BigNumber& b);
    // Sum of a and b, with b's sign exchanged when negateB is set.
    static BigNumber AddSigned(const BigNumber& a, const BigNumber& b, bool negateB);
    static BigNumber AddMagnitudes(const BigNumber& a, const BigNumber& b, Sign sign);
    // |a| - |b| for |a| > |b|.
    static BigNumber SubMagnitudes(const BigNumber& a, const BigNumber& b, Sign sign);
    static int PowerOfTen(int pow);

    void ParseString(std::string_view str);
    void ParseRealNumberString(double num, int significantDigits);
    void SetDigits(std::string_view integralDigits, std::string_view fractionDigits, Sign sign);
    void SetInteger(std::uint64_t magnitude, bool negative);
    void Mutiply(int mutiplier);
    void MultiplyMagnitude(std::uint32_t mutiplier);
    void DropFraction();
    void AddOneToMagnitude();

    std::uint32_t* Limbs() { return capacity > kInlineLimbs ? heapLimbs : inlineLimbs; }
    const std::uint32_t* Limbs() const { return capacity > kInlineLimbs ? heapLimbs : inlineLimbs; }
    std::uint32_t IntegralLimbs() const { return limbCount - fractionLimbs; }
    // Makes room for count limbs; the limbs in use are kept.
    void Reserve(std::uint32_t count) {
        if (count > capacity) Grow(count);
    }
    void Grow(std::uint32_t count);
    void SetZero();
    // Trims zero limbs at both ends and sets the sign Zero when nothing is left.
    void Normalize();
    std::size_t IntegralDigitCount() const;
    std::size_t FractionDigitCount() const;
    // Writes the first count integral digits (count <= IntegralDigitCount()).
    void WriteLeadingDigits(char* out, std::size_t count) const;
    // Writes the first count fraction digits (count <= FractionDigitCount()).
    void WriteFractionDigits(char* out, std::size_t count) const;
    // Appends the leading digits and display unit of a magnitude of four or more integral digits.
    void AppendScaled(std::string& out, std::size_t integralDigits, bool withDecimals) const;

    Sign numberSign = Sign::Zero;
    std::uint32_t limbCount = 0;
    std::uint32_t fractionLimbs = 0;
    std::uint32_t capacity = kInlineLimbs;
    union {
        std::uint32_t inlineLimbs[kInlineLimbs];
        std::uint32_t* heapLimbs;
    };
};
