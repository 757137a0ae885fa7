// BigNumber on base-1e9 limbs: parsing and construction, the saved and display texts, ordering,
// and the exact addition, subtraction, multiplication and integer division the economy uses.
#include "game/core/big_number.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

// Holds a number as a sign and an array of base-1e9 digits, the limbs, lowest first, of which the
// lowest fractionLimbs lie after the decimal point. So 1234567890.5 is stored as 500000000,
// 234567890, 1 with one fraction limb. Parsing and arithmetic fill the limbs and leave them in a
// normal form without needless zero limbs at either end; comparison, digit counting and the texts
// rely on that form. Real numbers are first turned into decimal digits and then share the path of
// parsed texts. The base gives a limb nine decimal digits and keeps the product of two limbs
// within 64 bits.
constexpr std::uint32_t kBase = 1000000000u;
constexpr std::uint32_t kPow10[10] = {1u,      10u,      100u,      1000u,      10000u,
                                      100000u, 1000000u, 10000000u, 100000000u, 1000000000u};
constexpr std::uint32_t kLimbDigits = 9;

// Decimal digits of a limb value from 1 to 999999999.
std::uint32_t DigitsOf(std::uint32_t v) {
    std::uint32_t d = 1;
    while (d < kLimbDigits && v >= kPow10[d]) ++d;
    return d;
}

// Writes v as exactly nine digits, with leading zeros.
void WriteLimb9(char* out, std::uint32_t v) {
    for (int i = 8; i >= 0; --i) {
        out[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
}

// Expects at most nine characters, all digits: 999999999 fits in 32 bits, while a longer run could
// wrap around.
std::uint32_t ParseChunk(std::string_view digits) {
    std::uint32_t v = 0;
    for (char c : digits) v = v * 10 + static_cast<std::uint32_t>(c - '0');
    return v;
}

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

BigNumber::Sign Opposite(BigNumber::Sign s) {
    if (s == BigNumber::Sign::Positive) return BigNumber::Sign::Negative;
    if (s == BigNumber::Sign::Negative) return BigNumber::Sign::Positive;
    return s;
}

}  // namespace

const std::array<std::string, 681>& BigNumber::LengthUnitsArray() {
    // Entry k names 10^(3k): "K" at 1, "T" at 4, then "aa" at 5 for 10^15 and so on to "zz" at 5 +
    // 26 * 25 + 25 = 680. The table is built on the first call and shared afterwards.
    static const std::array<std::string, 681> units = [] {
        std::array<std::string, 681> u;
        u[1] = "K";
        u[2] = "M";
        u[3] = "B";
        u[4] = "T";
        for (int i = 0; i < 26; ++i) {
            for (int j = 0; j < 26; ++j) {
                u[static_cast<std::size_t>(5 + 26 * i + j)] = {static_cast<char>('a' + i),
                                                               static_cast<char>('a' + j)};
            }
        }
        return u;
    }();
    return units;
}

// ---- Construction and storage ----

BigNumber::BigNumber() {}

BigNumber::BigNumber(std::string_view num) { ParseString(num); }

BigNumber::BigNumber(const char* num) {
    if (num != nullptr) ParseString(num);
}

BigNumber::BigNumber(const std::string& num) { ParseString(num); }

BigNumber::BigNumber(short num) : BigNumber(static_cast<long long>(num)) {}
BigNumber::BigNumber(int num) : BigNumber(static_cast<long long>(num)) {}
BigNumber::BigNumber(long num) : BigNumber(static_cast<long long>(num)) {}

BigNumber::BigNumber(long long num) {
    // The magnitude of the smallest value does not fit the signed type, so it is taken unsigned.
    std::uint64_t magnitude =
        num < 0 ? 0u - static_cast<std::uint64_t>(num) : static_cast<std::uint64_t>(num);
    SetInteger(magnitude, num < 0);
}

BigNumber::BigNumber(unsigned short num) { SetInteger(num, false); }
BigNumber::BigNumber(unsigned int num) { SetInteger(num, false); }
BigNumber::BigNumber(unsigned long num) { SetInteger(num, false); }
BigNumber::BigNumber(unsigned long long num) { SetInteger(num, false); }

BigNumber::BigNumber(float num) {
    // NaN and the infinities have no decimal digits; they count as zero like a tiny value.
    if (!std::isfinite(num) || std::fabs(num) <= 0.00001f) return;
    // Seven significant digits bring a float back to the decimal it was written as: 0.1f holds
    // about 0.10000000149, which rounds to 0.1 here.
    ParseRealNumberString(static_cast<double>(num), 7);
}

BigNumber::BigNumber(double num) {
    if (!std::isfinite(num) || std::fabs(num) <= 0.00001) return;
    // A double carries 15 decimal digits reliably, so whatever follows them is rounded away as
    // noise of the binary form.
    ParseRealNumberString(num, 15);
}

BigNumber::BigNumber(const BigNumber& num)
    : numberSign(num.numberSign), limbCount(num.limbCount), fractionLimbs(num.fractionLimbs) {
    // A capacity above kInlineLimbs is what marks heapLimbs as the live storage, so pointer and
    // capacity have to be set together.
    if (limbCount > kInlineLimbs) {
        heapLimbs = new std::uint32_t[limbCount];
        capacity = limbCount;
    }
    std::copy_n(num.Limbs(), limbCount, Limbs());
}

BigNumber::BigNumber(BigNumber&& num) noexcept
    : numberSign(num.numberSign), limbCount(num.limbCount), fractionLimbs(num.fractionLimbs) {
    // A heap buffer changes hands without a copy. The source's capacity drops back to
    // kInlineLimbs, so its destructor does not free the buffer this object now owns.
    if (num.capacity > kInlineLimbs) {
        heapLimbs = num.heapLimbs;
        capacity = num.capacity;
        num.capacity = kInlineLimbs;
    } else {
        std::copy_n(num.inlineLimbs, limbCount, inlineLimbs);
    }
    num.SetZero();
}

BigNumber& BigNumber::operator=(const BigNumber& num) {
    if (this == &num) return *this;
    limbCount = 0;
    Reserve(num.limbCount);
    std::copy_n(num.Limbs(), num.limbCount, Limbs());
    numberSign = num.numberSign;
    limbCount = num.limbCount;
    fractionLimbs = num.fractionLimbs;
    return *this;
}

BigNumber& BigNumber::operator=(BigNumber&& num) noexcept {
    if (this == &num) return *this;
    if (num.capacity > kInlineLimbs) {
        if (capacity > kInlineLimbs) delete[] heapLimbs;
        heapLimbs = num.heapLimbs;
        capacity = num.capacity;
        num.capacity = kInlineLimbs;
    } else if (capacity > kInlineLimbs) {
        // An inline source always fits here, since a heap buffer is larger than kInlineLimbs.
        // Keeping that buffer means no path of the move allocates, in line with noexcept.
        std::copy_n(num.inlineLimbs, num.limbCount, heapLimbs);
    } else {
        std::copy_n(num.inlineLimbs, num.limbCount, inlineLimbs);
    }
    numberSign = num.numberSign;
    limbCount = num.limbCount;
    fractionLimbs = num.fractionLimbs;
    num.SetZero();
    return *this;
}

BigNumber::~BigNumber() {
    if (capacity > kInlineLimbs) delete[] heapLimbs;
}

void BigNumber::Grow(std::uint32_t count) {
    std::uint32_t newCapacity = std::max(count, capacity * 2);
    auto* fresh = new std::uint32_t[newCapacity];
    // The inline limbs share storage with the heap pointer, so they are copied out first.
    std::copy_n(Limbs(), limbCount, fresh);
    if (capacity > kInlineLimbs) delete[] heapLimbs;
    heapLimbs = fresh;
    capacity = newCapacity;
}

// Resets only the sign and the counts. Storage and capacity stay, so a heap buffer is reused by
// the next value.
void BigNumber::SetZero() {
    numberSign = Sign::Zero;
    limbCount = 0;
    fractionLimbs = 0;
}

// Establishes the normal form: zero limbs go from the top, though never below the point, and from
// the low end of the fraction. A value such as 0.0000000005 thus keeps its zero limb right after
// the point, because that limb gives the next one its weight. Equality depends on each value
// having a single form.
void BigNumber::Normalize() {
    std::uint32_t* l = Limbs();
    while (limbCount > fractionLimbs && l[limbCount - 1] == 0) --limbCount;
    std::uint32_t low = 0;
    while (low < fractionLimbs && l[low] == 0) ++low;
    if (low > 0) {
        std::memmove(l, l + low, (limbCount - low) * sizeof(std::uint32_t));
        limbCount -= low;
        fractionLimbs -= low;
    }
    // With all limbs gone the sign has to become Zero too, since Compare looks at the signs first.
    if (limbCount == 0) SetZero();
}

void BigNumber::SetInteger(std::uint64_t magnitude, bool negative) {
    SetZero();
    if (magnitude == 0) return;
    std::uint32_t* l = Limbs();  // 2^64 needs at most three limbs, which fit inline.
    while (magnitude > 0) {
        l[limbCount++] = static_cast<std::uint32_t>(magnitude % kBase);
        magnitude /= kBase;
    }
    numberSign = negative ? Sign::Negative : Sign::Positive;
}

// Builds the limbs from plain digit runs on both sides of the point. Zeros that carry no value are
// cut first, which is why the result needs no Normalize: the first integral digit and the last
// fraction digit left are both non-zero.
void BigNumber::SetDigits(std::string_view integralDigits, std::string_view fractionDigits,
                          Sign sign) {
    SetZero();
    std::size_t first = integralDigits.find_first_not_of('0');
    integralDigits =
        first == std::string_view::npos ? std::string_view{} : integralDigits.substr(first);
    std::size_t last = fractionDigits.find_last_not_of('0');
    fractionDigits =
        last == std::string_view::npos ? std::string_view{} : fractionDigits.substr(0, last + 1);
    if (integralDigits.empty() && fractionDigits.empty()) return;

    // Rounds up to whole limbs: 10 digits give (10 + 8) / 9 = 2, no digits give 0.
    auto integral = static_cast<std::uint32_t>((integralDigits.size() + 8) / kLimbDigits);
    auto fraction = static_cast<std::uint32_t>((fractionDigits.size() + 8) / kLimbDigits);
    Reserve(integral + fraction);
    std::uint32_t* l = Limbs();
    // Fraction chunks are read from the point rightwards; a short last chunk is padded with zeros.
    for (std::uint32_t c = 0; c < fraction; ++c) {
        std::string_view chunk = fractionDigits.substr(c * kLimbDigits, kLimbDigits);
        // A short chunk is left-aligned behind the point, so the 5 of 0.5 becomes 5 * 10^8 =
        // 500000000.
        l[fraction - 1 - c] =
            ParseChunk(chunk) * kPow10[kLimbDigits - static_cast<std::uint32_t>(chunk.size())];
    }
    // Integral chunks are read from the point leftwards.
    for (std::uint32_t c = 0; c < integral; ++c) {
        std::size_t end = integralDigits.size() - c * kLimbDigits;
        std::size_t begin = end > kLimbDigits ? end - kLimbDigits : 0;
        l[fraction + c] = ParseChunk(integralDigits.substr(begin, end - begin));
    }
    limbCount = integral + fraction;
    fractionLimbs = fraction;
    numberSign = sign;
}

// Accepts one optional sign, digits and at most one point, with a digit somewhere: "5." and ".5"
// pass, while "1e5", "1,000" and a text with spaces fail.
bool BigNumber::IsNumberText(std::string_view text) {
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    bool digit = false;
    bool point = false;
    for (char c : text) {
        if (IsAsciiDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

// Text that fails IsNumberText becomes zero without any error, so "1e5" reads as 0.
void BigNumber::ParseString(std::string_view str) {
    SetZero();
    // A sign or a point alone spells no digits and reads as zero as well.
    if (!IsNumberText(str)) return;
    Sign sign = Sign::Positive;
    if (str[0] == '-' || str[0] == '+') {
        sign = str[0] == '-' ? Sign::Negative : Sign::Positive;
        str.remove_prefix(1);
    }
    const std::size_t point = str.find('.');
    if (point == std::string_view::npos) {
        SetDigits(str, {}, sign);
    } else {
        SetDigits(str.substr(0, point), str.substr(point + 1), sign);
    }
}

void BigNumber::ParseRealNumberString(double num, int significantDigits) {
    Sign sign = num > 0 ? Sign::Positive : Sign::Negative;
    double magnitude = std::fabs(num);

    // Write the exact binary value in full: the magnitude is below 2^binaryExponent, and its
    // lowest set bit is worth 2^lowestBit, so this many digits hold every one of them (a value
    // 2^-k has exactly k fraction digits). Rounding from the exact digits gives half away from
    // zero even on exact ties.
    int binaryExponent = 0;
    double mantissa = std::frexp(magnitude, &binaryExponent);
    auto mantissaBits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    // Worked for 0.5: frexp gives 0.5 * 2^0, the scaled mantissa is 2^52 with 52 trailing zero
    // bits, and 0 - 53 + 52 = -1, since 0.5 is 2^-1.
    int lowestBit = binaryExponent - 53 + std::countr_zero(mantissaBits);
    // 30103 / 100000 is log10(2) taken slightly high, which turns the binary exponent into a
    // decimal one: 12345678 lies below 2^24, and 24 * 30103 / 100000 + 1 = 8 digits.
    int highestDecimal = binaryExponent * 30103 / 100000 + 1;
    int lowestDecimal = std::min(0, lowestBit);
    int precision = highestDecimal - lowestDecimal;
    char buffer[1200];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                 std::chars_format::scientific, precision);
    if (written.ec != std::errc()) return;
    std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    std::size_t e = text.find('e');
    if (e == std::string_view::npos) return;

    std::string digits;
    digits.reserve(e);
    for (char c : text.substr(0, e)) {
        if (IsAsciiDigit(c)) digits += c;
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    bool negativeExponent = !exponentText.empty() && exponentText[0] == '-';
    if (!exponentText.empty() && (exponentText[0] == '-' || exponentText[0] == '+')) {
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (negativeExponent) exponent = -exponent;

    // Rounds on the decimal digits. With seven kept, 12345678 is cut to 1234567 with a next digit
    // of 8, so it becomes 1234568 and, as the exponent stays 7, ends as 12345680.
    auto keep = static_cast<std::size_t>(significantDigits);
    if (digits.size() > keep) {
        bool roundUp = digits[keep] >= '5';
        digits.resize(keep);
        if (roundUp) {
            std::size_t i = keep;
            while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
            // Every kept digit was 9, so the value moves up one power of ten: 999999999999999.5 at
            // 15 digits turns into a 1 with 14 zeros, and the exponent goes from 14 to 15.
            if (i == 0) {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++exponent;
            } else {
                ++digits[i - 1];
            }
        }
    }

    // Positional notation: the leading digit stands at 10^exponent.
    std::string integral;
    std::string fraction;
    // An exponent of 7 means eight integral digits, filled up with zeros when fewer were kept; an
    // exponent of -3 puts two zeros between the point and the first digit.
    if (exponent >= 0) {
        auto integralCount = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integralCount) {
            integral = digits;
            integral.append(integralCount - digits.size(), '0');
        } else {
            integral = digits.substr(0, integralCount);
            fraction = digits.substr(integralCount);
        }
    } else {
        fraction.assign(static_cast<std::size_t>(-exponent - 1), '0');
        fraction += digits;
    }
    SetDigits(integral, fraction, sign);
}

BigNumber BigNumber::zero() { return BigNumber(); }

BigNumber BigNumber::one() { return BigNumber(1); }

// ---- Digits and texts ----

std::size_t BigNumber::IntegralDigitCount() const {
    std::uint32_t integral = IntegralLimbs();
    if (integral == 0) return 0;
    return static_cast<std::size_t>(integral - 1) * kLimbDigits + DigitsOf(Limbs()[limbCount - 1]);
}

std::size_t BigNumber::FractionDigitCount() const {
    if (fractionLimbs == 0) return 0;
    std::uint32_t low = Limbs()[0];
    std::size_t trailingZeros = 0;
    // Ends only because the lowest fraction limb is non-zero in normal form. For 0.5 it is
    // 500000000: eight trailing zeros, so 9 - 8 = 1 digit.
    while (low % 10 == 0) {
        low /= 10;
        ++trailingZeros;
    }
    return static_cast<std::size_t>(fractionLimbs) * kLimbDigits - trailingZeros;
}

// Copies the first count digits from the top limb downwards, truncating rather than rounding.
// Needs a non-zero top limb and a count within the stored digits, or index would run below the
// lowest limb.
void BigNumber::WriteLeadingDigits(char* out, std::size_t count) const {
    if (count == 0) return;
    const std::uint32_t* l = Limbs();
    char limb[kLimbDigits];
    std::uint32_t index = limbCount - 1;
    WriteLimb9(limb, l[index]);
    std::size_t topDigits = DigitsOf(l[index]);
    std::size_t n = std::min(count, topDigits);
    std::memcpy(out, limb + kLimbDigits - topDigits, n);
    std::size_t done = n;
    while (done < count) {
        --index;
        WriteLimb9(limb, l[index]);
        n = std::min<std::size_t>(count - done, kLimbDigits);
        std::memcpy(out + done, limb, n);
        done += n;
    }
}

// Starts at the limb next to the point and moves to lower ones; count must not exceed the digits
// the fraction limbs hold.
void BigNumber::WriteFractionDigits(char* out, std::size_t count) const {
    const std::uint32_t* l = Limbs();
    char limb[kLimbDigits];
    std::size_t done = 0;
    std::uint32_t index = fractionLimbs;
    while (done < count) {
        --index;
        WriteLimb9(limb, l[index]);
        std::size_t n = std::min<std::size_t>(count - done, kLimbDigits);
        std::memcpy(out + done, limb, n);
        done += n;
    }
}

std::string BigNumber::integralPart() const {
    std::size_t count = IntegralDigitCount();
    if (count == 0) return "0";
    std::string digits(count, '0');
    WriteLeadingDigits(digits.data(), count);
    return digits;
}

std::string BigNumber::fractionPart() const {
    std::string digits(FractionDigitCount(), '0');
    WriteFractionDigits(digits.data(), digits.size());
    return digits;
}

std::string BigNumber::WholeNumberString() const {
    if (IsZero()) return "0";
    std::string text;
    if (IsNegative()) text += '-';
    text += integralPart();
    if (fractionLimbs > 0) {
        text += '.';
        text += fractionPart();
    }
    return text;
}

// Expects at least four integral digits. head is the number of digits before the decimal point and
// unit the power of a thousand: 12345 has five digits, so head is 2, unit is 1 and the text reads
// 12.3K. Digits are cut and not rounded, so 12399 also gives 12.3K.
void BigNumber::AppendScaled(std::string& out, std::size_t integralDigits,
                             bool withDecimals) const {
    std::size_t head = integralDigits % 3 == 0 ? 3 : integralDigits % 3;
    std::size_t unit = (integralDigits - head) / 3;
    const auto& units = LengthUnitsArray();
    bool elided = false;
    if (unit >= units.size()) {
        // Beyond the last unit the digits above it are written, without decimals, up to a bound
        // that keeps the text short enough to draw whatever the amount.
        unit = units.size() - 1;
        // The last unit stands for 3 * 680 = 2040 digits, and all digits above those move in front
        // of it: 2045 digits leave a head of 5.
        head = integralDigits - 3 * unit;
        withDecimals = false;
        if (head > MaxDigitsAboveLastUnit) {
            head = MaxDigitsAboveLastUnit;
            elided = true;
        }
    }
    const std::size_t shown = withDecimals ? 3 : head;
    char digits[MaxDigitsAboveLastUnit > 3 ? MaxDigitsAboveLastUnit : 3];
    WriteLeadingDigits(digits, shown);
    out.append(digits, head);
    if (withDecimals && head < 3) {
        // Drops trailing zeros of the decimals: 1200 gives 1.2K and 5000 plain 5K.
        std::size_t end = 3;
        while (end > head && digits[end - 1] == '0') --end;
        if (end > head) {
            out += '.';
            out.append(digits + head, end - head);
        }
    }
    if (elided) out += "...";
    out += units[unit];
}

BigNumber BigNumber::LargestDisplayable() {
    static const std::string nines(MaxDisplayDigits, '9');
    return BigNumber(std::string_view(nines));
}

std::string BigNumber::ToString() const {
    if (IsZero()) return "0";
    std::string out;
    out.reserve(16);
    if (IsNegative()) out += '-';
    std::size_t integralDigits = IntegralDigitCount();
    char digits[3];
    if (integralDigits <= 2) {
        if (integralDigits == 0) {
            out += '0';
        } else {
            WriteLeadingDigits(digits, integralDigits);
            out.append(digits, integralDigits);
        }
        if (fractionLimbs > 0) {
            std::size_t shown = std::min<std::size_t>(2, FractionDigitCount());
            WriteFractionDigits(digits, shown);
            out += '.';
            out.append(digits, shown);
        }
    } else if (integralDigits == 3) {
        WriteLeadingDigits(digits, 3);
        out.append(digits, 3);
    } else {
        AppendScaled(out, integralDigits, true);
    }
    return out;
}

std::string BigNumber::IntegerString() const {
    std::size_t integralDigits = IntegralDigitCount();
    // Returns before the sign is written, so -0.5 reads 0 and not -0.
    if (integralDigits == 0) return "0";
    std::string out;
    if (IsNegative()) out += '-';
    if (integralDigits <= 3) {
        out += integralPart();
    } else {
        AppendScaled(out, integralDigits, false);
    }
    return out;
}

int BigNumber::ParseToInt() const {
    std::uint32_t integral = IntegralLimbs();
    if (integral == 0) return 0;
    // Three or more integral limbs mean at least 10^18, far beyond int; two limbs still fit the
    // 64-bit sum below.
    if (integral > 2) return INT_MAX;
    const std::uint32_t* l = Limbs() + fractionLimbs;
    std::uint64_t value = l[0];
    if (integral == 2) value += static_cast<std::uint64_t>(l[1]) * kBase;
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// Answers numberator divided by this number, as a rough share from 0 to 1. If either is not
// positive or has no integral digits, the share is 0.
float BigNumber::GetPercent(const BigNumber& numberator) const {
    if (!IsPositive() || !numberator.IsPositive()) return 0.0f;
    auto denominatorDigits = static_cast<long long>(IntegralDigitCount());
    auto numeratorDigits = static_cast<long long>(numberator.IntegralDigitCount());
    if (denominatorDigits == 0 || numeratorDigits == 0) return 0.0f;
    if (numberator >= *this) return 1.0f;
    // Four or more digits fewer put the share below 0.001, which counts as 0.
    if (numeratorDigits <= denominatorDigits - 4) return 0.0f;
    // Only the leading digits count; both counts are at most four here.
    std::size_t denominatorCount = static_cast<std::size_t>(denominatorDigits);
    std::size_t numeratorCount = static_cast<std::size_t>(numeratorDigits);
    if (denominatorDigits >= 5) {
        denominatorCount = 4;
        // Both are cut at the same power of ten: 45678 of 1234567 keeps 5 - 7 + 4 = 2 digits
        // against 4, so 45 / 1234, about 0.036.
        numeratorCount = static_cast<std::size_t>(numeratorDigits - denominatorDigits + 4);
    }
    char digits[4];
    WriteLeadingDigits(digits, denominatorCount);
    auto denominator = static_cast<float>(ParseChunk({digits, denominatorCount}));
    numberator.WriteLeadingDigits(digits, numeratorCount);
    auto numerator = static_cast<float>(ParseChunk({digits, numeratorCount}));
    return numerator / denominator;
}

// ---- Comparison ----

bool BigNumber::EqualsTo(const BigNumber& bn) const {
    // Comparing limb by limb suffices because each value has one normal form: 1.50 and 1.5 both
    // hold 500000000, 1.
    return numberSign == bn.numberSign && limbCount == bn.limbCount &&
           fractionLimbs == bn.fractionLimbs &&
           std::equal(Limbs(), Limbs() + limbCount, bn.Limbs());
}

int BigNumber::GetHashCode() const { return static_cast<int>(std::hash<const void*>{}(this)); }

int BigNumber::CompareMagnitudes(const BigNumber& a, const BigNumber& b) {
    std::uint32_t integralA = a.IntegralLimbs();
    std::uint32_t integralB = b.IntegralLimbs();
    // The top integral limb is non-zero in normal form, so more integral limbs mean a larger
    // magnitude.
    if (integralA != integralB) return integralA < integralB ? -1 : 1;
    // Equal integral limb counts put equal powers at equal distances from the top.
    const std::uint32_t* topA = a.Limbs() + a.limbCount;
    const std::uint32_t* topB = b.Limbs() + b.limbCount;
    std::uint32_t common = std::min(a.limbCount, b.limbCount);
    for (std::uint32_t k = 1; k <= common; ++k) {
        if (topA[-static_cast<std::ptrdiff_t>(k)] != topB[-static_cast<std::ptrdiff_t>(k)]) {
            return topA[-static_cast<std::ptrdiff_t>(k)] < topB[-static_cast<std::ptrdiff_t>(k)]
                       ? -1
                       : 1;
        }
    }
    // The longer one has more fraction limbs, and its lowest limb is not zero.
    if (a.limbCount == b.limbCount) return 0;
    return a.limbCount < b.limbCount ? -1 : 1;
}

int BigNumber::Compare(const BigNumber& a, const BigNumber& b) {
    if (a.numberSign != b.numberSign) {
        // Relies on the numeric values of Sign rising from Negative through Zero to Positive.
        return static_cast<int>(a.numberSign) < static_cast<int>(b.numberSign) ? -1 : 1;
    }
    if (a.IsZero()) return 0;
    int magnitude = CompareMagnitudes(a, b);
    return a.IsPositive() ? magnitude : -magnitude;
}

// ---- Addition and subtraction ----

BigNumber BigNumber::Invert() const {
    BigNumber result(*this);
    result.numberSign = Opposite(numberSign);
    return result;
}

BigNumber BigNumber::Absolute() const {
    BigNumber result(*this);
    if (result.IsNegative()) result.numberSign = Sign::Positive;
    return result;
}

BigNumber BigNumber::AddMagnitudes(const BigNumber& a, const BigNumber& b, Sign sign) {
    // low is the operand with more fraction limbs; its limbs below the other's start are copied.
    const BigNumber& low = a.fractionLimbs >= b.fractionLimbs ? a : b;
    const BigNumber& high = a.fractionLimbs >= b.fractionLimbs ? b : a;
    std::uint32_t shift = low.fractionLimbs - high.fractionLimbs;
    std::uint32_t count = low.fractionLimbs + std::max(a.IntegralLimbs(), b.IntegralLimbs());
    BigNumber result;
    result.Reserve(count + 1);
    std::uint32_t* out = result.Limbs();
    const std::uint32_t* x = low.Limbs();
    const std::uint32_t* y = high.Limbs();
    // Limb k of the result is limb k of low plus limb k - shift of high.
    std::uint32_t k = std::min(shift, low.limbCount);
    std::copy_n(x, k, out);
    for (; k < shift; ++k) out[k] = 0;
    std::uint32_t overlapEnd = std::min(low.limbCount, shift + high.limbCount);
    std::uint32_t carry = 0;
    for (; k < overlapEnd; ++k) {
        // Two limbs plus a carry stay below 2 * 10^9, so the sum fits 32 bits and the next carry
        // is at most 1.
        std::uint32_t sum = x[k] + y[k - shift] + carry;
        carry = sum >= kBase ? 1u : 0u;
        out[k] = sum - carry * kBase;
    }
    // Only one of the two has limbs left; the carry runs through them.
    bool lowLeft = low.limbCount > overlapEnd;
    const std::uint32_t* rest = lowLeft ? x + k : y + (k - shift);
    for (std::uint32_t r = 0; k < count; ++k, ++r) {
        std::uint32_t sum = rest[r] + carry;
        carry = sum >= kBase ? 1u : 0u;
        out[k] = sum - carry * kBase;
    }
    if (carry != 0) out[count++] = carry;
    result.limbCount = count;
    result.fractionLimbs = low.fractionLimbs;
    result.numberSign = sign;
    // Carries can empty the low fraction limbs: 0.5 + 0.5 leaves 0 there and 1 above, which
    // shrinks to a plain 1.
    result.Normalize();
    return result;
}

// Needs the magnitude of a to be at least that of b; otherwise the last borrow would have nowhere
// to go. The offsets align both at the point, and limbs an operand lacks count as zero.
BigNumber BigNumber::SubMagnitudes(const BigNumber& a, const BigNumber& b, Sign sign) {
    std::uint32_t fraction = std::max(a.fractionLimbs, b.fractionLimbs);
    std::uint32_t count = fraction + a.IntegralLimbs();
    BigNumber result;
    result.Reserve(count);
    std::uint32_t* out = result.Limbs();
    const std::uint32_t* x = a.Limbs();
    const std::uint32_t* y = b.Limbs();
    std::uint32_t offsetA = fraction - a.fractionLimbs;
    std::uint32_t offsetB = fraction - b.fractionLimbs;
    std::uint32_t borrow = 0;
    for (std::uint32_t k = 0; k < count; ++k) {
        std::uint32_t minuend = k >= offsetA && k - offsetA < a.limbCount ? x[k - offsetA] : 0u;
        std::uint32_t subtrahend =
            borrow + (k >= offsetB && k - offsetB < b.limbCount ? y[k - offsetB] : 0u);
        borrow = minuend < subtrahend ? 1u : 0u;
        // Adding the base before subtracting keeps the unsigned result from wrapping: 3 - 5
        // becomes 3 + 10^9 - 5 = 999999998 with a borrow of 1.
        out[k] = minuend + borrow * kBase - subtrahend;
    }
    result.limbCount = count;
    result.fractionLimbs = fraction;
    result.numberSign = sign;
    result.Normalize();
    return result;
}

// Serves both operators, subtraction being an addition with b's sign flipped. Equal signs add
// magnitudes; unequal ones subtract the smaller from the larger and take the larger's sign: 5 - 8
// computes 8 - 5 and returns -3.
BigNumber BigNumber::AddSigned(const BigNumber& a, const BigNumber& b, bool negateB) {
    Sign signB = negateB ? Opposite(b.numberSign) : b.numberSign;
    if (a.IsZero()) {
        BigNumber result(b);
        result.numberSign = signB;
        return result;
    }
    if (b.IsZero()) return a;
    if (a.numberSign == signB) return AddMagnitudes(a, b, a.numberSign);
    int order = CompareMagnitudes(a, b);
    if (order == 0) return BigNumber();
    return order > 0 ? SubMagnitudes(a, b, a.numberSign) : SubMagnitudes(b, a, signB);
}

BigNumber operator+(const BigNumber& a, const BigNumber& b) {
    return BigNumber::AddSigned(a, b, false);
}

BigNumber operator-(const BigNumber& a, const BigNumber& b) {
    return BigNumber::AddSigned(a, b, true);
}

// ---- Multiplication and division ----

void BigNumber::MultiplyMagnitude(std::uint32_t mutiplier) {
    std::uint32_t* l = Limbs();
    std::uint64_t carry = 0;
    for (std::uint32_t i = 0; i < limbCount; ++i) {
        std::uint64_t product = static_cast<std::uint64_t>(l[i]) * mutiplier + carry;
        l[i] = static_cast<std::uint32_t>(product % kBase);
        carry = product / kBase;
    }
    // With a multiplier above 10^9 the carry itself can exceed one limb, hence the loop. Limbs()
    // is fetched again after Reserve, because growing moves the limbs and l would point at the old
    // storage.
    while (carry != 0) {
        Reserve(limbCount + 1);
        Limbs()[limbCount++] = static_cast<std::uint32_t>(carry % kBase);
        carry /= kBase;
    }
    Normalize();
}

void BigNumber::Mutiply(int mutiplier) {
    if (IsZero()) return;
    if (mutiplier == 0) {
        SetZero();
        return;
    }
    bool negative = mutiplier < 0;
    // Negating in unsigned arithmetic also gets the magnitude of INT_MIN, 2^31, which an int
    // cannot hold.
    std::uint32_t magnitude = negative ? 0u - static_cast<std::uint32_t>(mutiplier)
                                       : static_cast<std::uint32_t>(mutiplier);
    MultiplyMagnitude(magnitude);
    if (negative) numberSign = Opposite(numberSign);
}

BigNumber operator*(const BigNumber& a, int num) {
    if (a.IsZero() || num == 0) return BigNumber();
    BigNumber result(a);
    result.Mutiply(num);
    return result;
}

BigNumber operator*(const BigNumber& a, short num) { return a * static_cast<int>(num); }

BigNumber operator*(const BigNumber& a, const BigNumber& b) {
    if (a.IsZero() || b.IsZero()) return BigNumber();
    std::uint32_t count = a.limbCount + b.limbCount;
    BigNumber result;
    result.Reserve(count);
    std::uint32_t* out = result.Limbs();
    // Each row below adds to the cells left by earlier rows, so all of them must start at zero.
    std::fill_n(out, count, 0u);
    const std::uint32_t* x = a.Limbs();
    const std::uint32_t* y = b.Limbs();
    for (std::uint32_t i = 0; i < a.limbCount; ++i) {
        std::uint64_t carry = 0;
        for (std::uint32_t j = 0; j < b.limbCount; ++j) {
            // The largest case, (10^9 - 1)^2 plus two limbs of 10^9 - 1, is 10^18 - 1 and fits 64
            // bits; the carry stays below one limb.
            std::uint64_t cell = out[i + j] + static_cast<std::uint64_t>(x[i]) * y[j] + carry;
            out[i + j] = static_cast<std::uint32_t>(cell % kBase);
            carry = cell / kBase;
        }
        out[i + b.limbCount] = static_cast<std::uint32_t>(carry);
    }
    result.limbCount = count;
    result.fractionLimbs = a.fractionLimbs + b.fractionLimbs;
    result.numberSign =
        a.numberSign == b.numberSign ? BigNumber::Sign::Positive : BigNumber::Sign::Negative;
    // 1.5 * 1.5 yields the limbs 0, 250000000, 2, 0 with two fraction limbs; dropping both outer
    // zeros leaves 250000000, 2 with one, which is 2.25.
    result.Normalize();
    return result;
}

// Integer division that ignores the fraction of a and truncates toward zero: 7.5 / 2 gives 3 and
// -7 / 2 gives -3. Division by zero answers zero instead of failing, so the result alone does not
// reveal it.
BigNumber operator/(const BigNumber& a, int divisor) {
    std::uint32_t integral = a.IntegralLimbs();
    if (a.IsZero() || divisor == 0 || integral == 0) return BigNumber();
    std::uint64_t magnitude = divisor < 0 ? 0u - static_cast<std::uint64_t>(divisor)
                                          : static_cast<std::uint64_t>(divisor);
    BigNumber result;
    result.Reserve(integral);
    std::uint32_t* out = result.Limbs();
    const std::uint32_t* x = a.Limbs() + a.fractionLimbs;
    std::uint64_t remainder = 0;
    for (std::uint32_t i = integral; i-- > 0;) {
        // The remainder is below the divisor, whose magnitude is at most 2^31, so this fits 64
        // bits and the quotient fits one limb.
        std::uint64_t value = remainder * kBase + x[i];
        out[i] = static_cast<std::uint32_t>(value / magnitude);
        remainder = value % magnitude;
    }
    result.limbCount = integral;
    result.numberSign =
        a.IsPositive() == (divisor > 0) ? BigNumber::Sign::Positive : BigNumber::Sign::Negative;
    // The top quotient limb may be zero, as in 1000000000 / 2, and a quotient of 0 loses its sign
    // here.
    result.Normalize();
    return result;
}

// A negative power gives 0. An int ends a little above 2 * 10^9, so pow may be at most 9.
int BigNumber::PowerOfTen(int pow) {
    if (pow < 0) return 0;
    int value = 1;
    for (int i = 0; i < pow; ++i) value *= 10;
    return value;
}

// ---- Rounding in place ----

void BigNumber::DropFraction() {
    if (fractionLimbs == 0) return;
    std::uint32_t* l = Limbs();
    std::memmove(l, l + fractionLimbs, (limbCount - fractionLimbs) * sizeof(std::uint32_t));
    limbCount -= fractionLimbs;
    fractionLimbs = 0;
}

// The carry runs through limbs that are all nines: 999999999 becomes 0, 1. An empty magnitude gets
// its first limb here. Expects the fraction to be dropped already, since it counts up the lowest
// limb.
void BigNumber::AddOneToMagnitude() {
    std::uint32_t* l = Limbs();
    std::uint32_t i = 0;
    while (i < limbCount && l[i] == kBase - 1) l[i++] = 0;
    if (i < limbCount) {
        ++l[i];
    } else {
        Reserve(limbCount + 1);
        Limbs()[limbCount++] = 1;
    }
}

// Works on the magnitude, so it goes toward zero: 1.7 gives 1 and -1.7 gives -1.
void BigNumber::Floor() {
    DropFraction();
    Normalize();
}

void BigNumber::Ceil() {
    // In normal form fraction limbs exist only for a real fraction, so whole numbers stay as they
    // are; others move away from zero, 1.2 to 2 and -1.2 to -2.
    if (fractionLimbs > 0) {
        DropFraction();
        AddOneToMagnitude();
    }
    Normalize();
}

void BigNumber::Round() {
    if (fractionLimbs > 0) {
        // The limb right after the point decides alone: from 500000000 on, the fraction is at
        // least one half. Halves go away from zero, 2.5 to 3 and -2.5 to -3.
        bool up = Limbs()[fractionLimbs - 1] >= kBase / 2;
        DropFraction();
        if (up) AddOneToMagnitude();
    }
    Normalize();
}
