// BigNumber display texts: three truncated significant digits with the 681-entry unit table.
#include <gtest/gtest.h>

#include <string>

#include "game/core/big_number.h"
#include "tests/game/core/big_number_printer.h"

namespace {

struct DisplayCase {
    std::string value;
    const char* text;     // ToString
    const char* integer;  // IntegerString
};

// Digits are cut, not rounded: 1999 is 1.99K. With a unit, trailing zeros go, so 1200 is 1.2K and
// 1005 is 1K; without one, up to two decimals stay, zeros included, as in 12.30. ToString writes
// -0.001 as -0.00, but IntegerString gives a plain 0. The unit's index is (digits - 1) / 3: 2043
// digits give 680, which is zz, with 987 in front.
TEST(BigNumberDisplay, ThreeDigitsAndUnit) {
    const DisplayCase cases[] = {
        {"0", "0", "0"},
        {"0.5", "0.5", "0"},
        {"0.125", "0.12", "0"},
        {"0.001", "0.00", "0"},
        {"-0.5", "-0.5", "0"},
        {"7", "7", "7"},
        {"12.345", "12.34", "12"},
        {"12.305", "12.30", "12"},
        {"1.05", "1.05", "1"},
        {"-12.3", "-12.3", "-12"},
        {"100.5", "100", "100"},
        {"999", "999", "999"},
        {"1000", "1K", "1K"},
        {"1005", "1K", "1K"},
        {"1200", "1.2K", "1K"},
        {"1234", "1.23K", "1K"},
        {"1999", "1.99K", "1K"},
        {"10500", "10.5K", "10K"},
        {"12345", "12.3K", "12K"},
        {"100500", "100K", "100K"},
        {"123456", "123K", "123K"},
        {"1234567", "1.23M", "1M"},
        {"1234567890", "1.23B", "1B"},
        {"123456789012.75", "123B", "123B"},
        {"1" + std::string(9, '0'), "1B", "1B"},
        {"1" + std::string(12, '0'), "1T", "1T"},
        {"1" + std::string(15, '0'), "1aa", "1aa"},
        {"15" + std::string(14, '0'), "1.5aa", "1aa"},
        {"1" + std::string(18, '0'), "1ab", "1ab"},
        {"-1234", "-1.23K", "-1K"},
        {"-0.001", "-0.00", "0"},
        {"98" + std::string(2041, '7'), "987zz", "987zz"},  // 2043 digits, the last unit
        // Past the last unit the digits above it are shown, up to twelve; the rest are elided,
        // so that no amount makes a text too long to draw.
        {"1234" + std::string(2040, '5'), "1234zz", "1234zz"},
        {"123456789012" + std::string(2040, '0'), "123456789012zz", "123456789012zz"},
        {"1234567890123" + std::string(2040, '0'), "123456789012...zz", "123456789012...zz"},
        {std::string(1000000, '7'), "777777777777...zz", "777777777777...zz"},
        {"-" + std::string(1000000, '7'), "-777777777777...zz", "-777777777777...zz"},
    };
    for (const auto& c : cases) {
        BigNumber n(c.value);
        // The failure message shows only the first 30 characters, as some values are a million
        // digits long.
        EXPECT_EQ(n.ToString(), c.text) << c.value.substr(0, 30);
        EXPECT_EQ(n.IntegerString(), c.integer) << c.value.substr(0, 30);
    }
}

// K, M, B and T follow the empty unit, then come 26 × 26 letter pairs: 5 + 676 = 681. With letters
// numbered from zero, a pair's index is 5 + 26 × first + second, so ca is 5 + 52 + 0 = 57.
TEST(BigNumberDisplay, UnitTable) {
    const auto& units = BigNumber::LengthUnitsArray();
    ASSERT_EQ(units.size(), 681u);
    const std::pair<std::size_t, const char*> expected[] = {
        {0, ""},   {1, "K"},   {2, "M"},   {3, "B"},   {4, "T"},   {5, "aa"},
        {6, "ab"}, {30, "az"}, {31, "ba"}, {56, "bz"}, {57, "ca"}, {680, "zz"},
    };
    for (const auto& [index, unit] : expected) EXPECT_EQ(units[index], unit) << index;
    // Every two-letter unit appears once, in order.
    for (std::size_t k = 6; k < units.size(); ++k) EXPECT_LT(units[k - 1], units[k]) << k;
}

// Multiplying by 1000 reaches the units through arithmetic instead of text, up to a 1 with 2040
// zeros. ASSERT stops at the first wrong step, since an error in n would carry on into the later
// ones.
TEST(BigNumberDisplay, EveryUnitStepIsAThousand) {
    BigNumber n(1);
    for (std::size_t k = 1; k < BigNumber::LengthUnitsArray().size(); ++k) {
        n = n * 1000;
        ASSERT_EQ(n.ToString(), "1" + BigNumber::LengthUnitsArray()[k]) << k;
    }
}

}  // namespace
