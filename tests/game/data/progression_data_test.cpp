// The player-level, gun-merge and power-series rows: the values the economy reads, checked
// against the rules the designers built them by and against the rows they wrote out.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "game/data/config_table.h"

namespace {

// Accepts digits with an optional fraction, such as "8000.00000000001". A sign, an exponent as in
// "6.858816903929E+15", a bare point or an empty text does not match.
const std::regex kPlainDecimal("^[0-9]+(\\.[0-9]+)?$");

// Computes base to the power n exactly, at any size. Both arguments must be zero or more, because
// the casts to unsigned long would turn a negative value into a huge one. An exponent of 0 gives
// 1, which the first row of each series below relies on.
mpz_class PowZ(long base, int n) {
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), static_cast<unsigned long>(base), static_cast<unsigned long>(n));
    return r;
}

// floor(150 * 1.2^n), exactly.
std::string PowerCap(int n) {
    // 1.2 is 6/5, so the value is kept as the fraction 150 * 6^n / 5^n and no floating-point error
    // can creep in. For n = 2 that is 5400 / 25 = 216; for n = 12 it is about 1337.4, and the
    // floor division gives 1337.
    mpz_class num = 150 * PowZ(6, n);
    mpz_class den = PowZ(5, n);
    mpz_class q;
    mpz_fdiv_q(q.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
    return q.get_str();
}

}  // namespace

TEST(PlayerTable, RowsFollowTheirRules) {
    for (const auto& [level, row] : ConfigTable::玩家()) {
        // Level 1 has 4 and each level adds one until level 9 reaches 12, where the value stays.
        EXPECT_EQ(row.格子, std::min(3 + level, 12)) << level;
        // The price triples per level from 500 at level 1. The column is text, so the exact
        // integer is turned into digits and compared as a string; the mpz_class around the product
        // evaluates it first.
        EXPECT_EQ(row.金币, mpz_class(500 * PowZ(3, level - 1)).get_str()) << level;
        // The value is flat at 10 up to level 7, then starts at 12 on level 8 and rises by 3 a
        // level, to 78 at level 30.
        EXPECT_EQ(row.钻石, level <= 7 ? 10 : 12 + 3 * (level - 8)) << level;
        EXPECT_TRUE(std::regex_match(row.经验上限, kPlainDecimal)) << level;
        EXPECT_TRUE(std::regex_match(row.金币, kPlainDecimal)) << level;
    }
    struct Case {
        int level;
        const char* cap;
    };
    // No formula is applied to the experience cap. The loop above checks its form, and these
    // sample levels pin its values.
    for (Case c : {Case{1, "750"}, Case{10, "448000"}, Case{11, "1000000"}, Case{14, "8100000"},
                   Case{24, "10000000000"}, Case{30, "805200000000"}}) {
        EXPECT_EQ(ConfigTable::玩家().Get(c.level).经验上限, c.cap) << c.level;
    }
    EXPECT_EQ(ConfigTable::玩家().Get(30).金币, "34315188682441500");
}

TEST(GunMergeTable, RowsFollowTheirRules) {
    for (const auto& [id, row] : ConfigTable::枪械合成()) {
        EXPECT_EQ(row.等级, id);
        // The first six guns hold 0 here. From gun 7 on the level is two below the id, so gun 7
        // has 5 and gun 25 has 23.
        EXPECT_EQ(row.钻石购买等级, id <= 6 ? 0 : id - 2) << id;
        // Gun 1 holds 0, gun 2 starts at 20 and each later gun costs 5 more, up to 135 for gun 25.
        EXPECT_EQ(row.钻石金额, id == 1 ? 0 : 20 + 5 * (id - 2)) << id;
        EXPECT_FLOAT_EQ(row.价格递增系数, 1.11f) << id;
        // With a start position of 0, rfind can match only at the very beginning, so this is a
        // prefix test.
        EXPECT_EQ(row.PName.rfind("Gun_", 0), 0u) << id;
        // The tripling rule holds from gun 11 on, measured against the price of the gun before it.
        // That price must be a whole number in plain digits, since mpz_class throws on other text.
        if (id >= 11) {
            mpz_class before(ConfigTable::枪械合成().Get(id - 1).基础价格);
            EXPECT_EQ(row.基础价格, mpz_class(3 * before).get_str()) << id;
        }
        // The experience doubles per gun from 125. Guns 7 and 10 would give 8000 and 64000, but
        // their texts carry a tiny fraction, so a string comparison with the rule would fail;
        // their exact texts are checked after the loop.
        if (id != 7 && id != 10) {
            EXPECT_EQ(row.合成经验, mpz_class(125 * PowZ(2, id - 1)).get_str()) << id;
        }
        // The gift gun is capped at 14, and the last gun reaches that cap.
        EXPECT_LE(row.赠送枪械, 14) << id;
        // Every amount text is a plain decimal number.
        for (const std::string* amount :
             {&row.威力, &row.基础价格, &row.每5秒收益, &row.合成经验}) {
            EXPECT_TRUE(std::regex_match(*amount, kPlainDecimal)) << id << ": " << *amount;
        }
    }
    EXPECT_EQ(ConfigTable::枪械合成().Get(7).合成经验, "8000.00000000001");
    EXPECT_EQ(ConfigTable::枪械合成().Get(10).合成经验, "64000.0000000001");
    EXPECT_EQ(ConfigTable::枪械合成().Get(25).赠送枪械, 14);
}

TEST(GunMergeTable, WrittenOutRows) {
    // Amounts that the table stores as text are expected as text, so a change of notation fails
    // even when the number is the same; the plain integer columns are compared as ints.
    struct Case {
        int id;
        const char* pName;
        const char* simplified;
        const char* traditional;
        const char* english;
        const char* power;
        int mag, rate, reload, accuracy, goldLevel;
        const char* basePrice;
        const char* income;
        int freeGun;
        const char* box;
    };
    // These samples cover columns for which the rule test has no formula, such as power, magazine
    // and income.
    const Case cases[] = {
        {1, "Gun_P1911", "P1911", "P1911", "P1911", "35", 7, 29, 50, 67, 1, "100", "25", 1, "1"},
        {2, "Gun_R1895", "R1895", "R1895", "R1895", "55", 7, 7, 33, 74, 1, "1400", "50", 1, "1"},
        {4, "Gun_Brannoc", "Brannoc冲锋枪", "Brannoc衝鋒槍", "Brannoc gun", "65", 40, 60, 40, 63, 2,
         "15000", "209", 1, "2,3"},
        {6, "Gun_Ketterl", "Ketterl冲锋枪", "Ketterl衝鋒槍", "Ketterl", "57", 25, 70, 40, 61, 4,
         "147200", "865", 2, "3,4"},
        {9, "Gun_SCAR-L", "SCAR-L", "SCAR-L", "SCAR-L", "176", 30, 75, 40, 53, 5, "4386004", "7200",
         4, "6,7"},
        {17, "Gun_s686", "S686", "S686", "S686", "554", 2, 7, 100, 40, 13, "29590110000", "2100000",
         8, "10,11"},
        {25, "Gun_m82a1", "M82a1", "M82a1", "M82a1", "17743", 5, 3, 40, 100, 21, "194140711710000",
         "641300000", 14, "15,16"},
    };
    for (const Case& c : cases) {
        枪械合成Data row = ConfigTable::枪械合成().Get(c.id);
        EXPECT_EQ(row.PName, c.pName) << c.id;
        EXPECT_EQ(row.简体名称, c.simplified) << c.id;
        EXPECT_EQ(row.繁体名称, c.traditional) << c.id;
        EXPECT_EQ(row.英文名称, c.english) << c.id;
        EXPECT_EQ(row.威力, c.power) << c.id;
        EXPECT_EQ(row.弹夹, c.mag) << c.id;
        EXPECT_EQ(row.射速, c.rate) << c.id;
        EXPECT_EQ(row.换弹, c.reload) << c.id;
        EXPECT_EQ(row.精准, c.accuracy) << c.id;
        EXPECT_EQ(row.金币购买等级, c.goldLevel) << c.id;
        EXPECT_EQ(row.基础价格, c.basePrice) << c.id;
        EXPECT_EQ(row.每5秒收益, c.income) << c.id;
        EXPECT_EQ(row.赠送枪械, c.freeGun) << c.id;
        EXPECT_EQ(row.豪华宝箱, c.box) << c.id;
    }
}

TEST(PowerTable, WrittenOutRows) {
    // p105 is compared with the column 倍数1_04, whose values are powers of 1.05: row 2 is 1.05 *
    // 1.05 = 1.1025.
    struct Case {
        int n;
        const char* p12;
        const char* p15;
        const char* p105;
        const char* cap;
    };
    // The null entries of row 20 mean that only its 1.2 column is checked. Rows 45 to 47 straddle
    // the point where two of the columns change to whole numbers and the cap leaves the floor
    // rule.
    const Case cases[] = {
        {0, "1", "1", "1", "150"},
        {1, "1.2", "1.5", "1.05", "180"},
        {2, "1.44", "2.25", "1.1025", "216"},
        {12, "8.916100448256", "129.746337890625", "1.79585632602213", "1337"},
        {13, "10.6993205379072", "194.619506835937", "1.88564914232324", "1604"},
        {20, "38.3375999244747", nullptr, nullptr, nullptr},
        {25, "95.3962166440689", "25251.1682940423", "3.38635494089939", "14309"},
        {45, "3657.26198800883", "83966617.3121382", "8.98500779349282", "548589"},
        {46, "4388.7143856106", "125949926", "9.43425818316746", "658350"},
        {47, "5266.45726273272", "188924889", "9.90597109232584", "790050"},
        {86, "6450407.62390736", "1392670191989040", "66.4170711167686", "967578900"},
        {189, "923114351669817", "1910944011959700000000000000000000", "10110.6138574776",
         "138469684362152000"},
        {190, "1.10773722200378E+15", "2866416017939550000000000000000000", "10616.1445503515",
         "166163621234582000"},
        {200, "6.858816903929E+15", "165291991643861000000000000000000000", "17292.5808151601",
         "1028841345676040000"},
        {207, "2.45763810408738E+16", "2824168638477540000000000000000000000", "24332.3977738292",
         "3686524556072550000"},
    };
    for (const Case& c : cases) {
        次方系数Data row = ConfigTable::次方系数().Get(c.n);
        EXPECT_EQ(row.倍数1_2, c.p12) << c.n;
        // This must come before the remaining comparisons, since a std::string may not be compared
        // with a null pointer.
        if (c.p15 == nullptr) continue;
        EXPECT_EQ(row.倍数1_5, c.p15) << c.n;
        EXPECT_EQ(row.倍数1_04, c.p105) << c.n;
        EXPECT_EQ(row.威力上限, c.cap) << c.n;
    }
    // Even the largest value is written out in full with trailing zeros. At 37 digits it is far
    // beyond a 64-bit integer, so a reader must treat it as text or as a big number.
    EXPECT_EQ(ConfigTable::次方系数().Get(207).倍数1_5.size(), 37u);
}

// The rows the attribute bars read (1.2^n for n 1 to 25) are plain decimals; only rows from 190
// on are in exponent form, and nothing reads them.
TEST(PowerTable, ReadRowsArePlainDecimals) {
    const std::vector<std::string> expected = {"1.2",
                                               "1.44",
                                               "1.728",
                                               "2.0736",
                                               "2.48832",
                                               "2.985984",
                                               "3.5831808",
                                               "4.29981696",
                                               "5.159780352",
                                               "6.1917364224",
                                               "7.43008370688",
                                               "8.916100448256",
                                               "10.6993205379072",
                                               "12.8391846454886",
                                               "15.4070215745864",
                                               "18.4884258895036",
                                               "22.1861110674044",
                                               "26.6233332808852",
                                               "31.9479999370623",
                                               "38.3375999244747",
                                               "46.0051199093697",
                                               "55.2061438912436",
                                               "66.2473726694923",
                                               "79.4968472033908",
                                               "95.3962166440689"};
    // The expected list starts at n = 1, so row n is found at index n - 1. Row 0, which is 1, is
    // not part of this list.
    for (int n = 1; n <= 25; ++n)
        EXPECT_EQ(ConfigTable::次方系数().Get(n).倍数1_2,
                  expected[static_cast<std::size_t>(n - 1)]);
    for (const auto& [n, row] : ConfigTable::次方系数()) {
        // The equality works both ways: rows below 190 must be plain decimals and rows from 190 on
        // must not be. Row 189 is "923114351669817", and row 190 is the first with an exponent.
        EXPECT_EQ(std::regex_match(row.倍数1_2, kPlainDecimal), n < 190)
            << n << ": " << row.倍数1_2;
        EXPECT_TRUE(std::regex_match(row.倍数1_5, kPlainDecimal)) << n;
        EXPECT_TRUE(std::regex_match(row.倍数1_04, kPlainDecimal)) << n;
        // The cap must be digits alone, with no fraction, unlike the multiplier columns.
        EXPECT_TRUE(std::regex_match(row.威力上限, std::regex("^[0-9]+$"))) << n;
        // Up to row 45 the cap is the exact floor. Row 46 no longer fits: the floor would be
        // 658307, while the table holds 658350, a multiple of 150.
        if (n <= 45) {
            EXPECT_EQ(row.威力上限, PowerCap(n)) << n;
        }
    }
}

// From n = 46 on the whole-number columns grow by their factor, rounded to a whole step, row by
// row; long values keep fifteen significant digits, and the shipped rows stray from the exact
// product by a few units of that fifteenth digit (row 189 of 倍数1_5 by five).
TEST(PowerTable, WholeNumberColumnsGrowRowByRow) {
    // Row 46 is the first in which both columns are whole numbers, so 47 is the first row with a
    // usable predecessor. Starting earlier would hand mpz_class a text such as "83966617.3121382",
    // on which it throws.
    for (int n = 47; n <= 207; ++n) {
        次方系数Data before = ConfigTable::次方系数().Get(n - 1);
        次方系数Data row = ConfigTable::次方系数().Get(n);
        // The text members are references into before and row, which are local copies that outlive
        // the inner loop. The factor is an exact fraction, 3/2 or 6/5, and roundingStep is the
        // largest error that rounding may add.
        struct Column {
            const std::string& prev;
            const std::string& cur;
            mpq_class factor;
            mpq_class roundingStep;
        };
        // The first column is rounded to whole numbers, so it may be off by 1/2. The cap is
        // rounded to multiples of 150, so it may be off by 75.
        for (const Column& c :
             {Column{before.倍数1_5, row.倍数1_5, mpq_class(3, 2), mpq_class(1, 2)},
              Column{before.威力上限, row.威力上限, mpq_class(6, 5), mpq_class(75)}}) {
            mpq_class expected = mpq_class(mpz_class(c.prev)) * c.factor;
            mpq_class actual{mpz_class(c.cur)};
            // The second term allows one part in 10^13, which is at least ten units of the
            // fifteenth significant digit, and it matters once values are long. For small ones the
            // rounding step decides: row 47 of the cap expects 658350 * 6/5 = 790020 and holds
            // 790050, off by 30 and within 75.
            mpq_class allowed = c.roundingStep + expected / mpq_class(mpz_class("10000000000000"));
            EXPECT_LE(abs(actual - expected), allowed) << n << ": " << c.cur;
        }
    }
}
