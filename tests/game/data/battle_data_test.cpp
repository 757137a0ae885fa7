// The gun combat, target, level and wave rows the battle reads: written-out rows, the rules of
// the rule-built rows, and the irregular cases the battle code has to live with.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/config_table.h"
#include "game/data/table_enums.h"

namespace {

// Compares rows of the gun, target, level and wave tables with written-out values, and whole
// ranges of rows with the rules they follow. The tests only read through ConfigTable, so they need
// no fixture or order. Waves gathers the five wave columns of a level row, and WaveTexts brings
// expected ids into the same form, so wave lists are compared as a whole. Gold amounts are texts
// in the table, and the test recomputes them with GMP integers to compare them digit by digit.
std::vector<std::string> Waves(const 关卡Data& row) {
    return {row.波次, row.波次2, row.波次3, row.波次4, row.波次5};
}

// Unused wave columns hold the text "0", so a short list is padded with it: three ids become three
// texts and two "0".
std::vector<std::string> WaveTexts(std::vector<int> ids) {
    std::vector<std::string> texts;
    for (int id : ids) texts.push_back(std::to_string(id));
    while (texts.size() < 5) texts.push_back("0");
    return texts;
}

}  // namespace

TEST(GunValueTable, WrittenOutRows) {
    // Columns of four guns across the identity, firing, crosshair and lift parts of a row.
    枪械数值Data g1 = ConfigTable::枪械数值().Get(1);
    EXPECT_EQ(g1.PName, "Gun_P1911");
    EXPECT_EQ(g1.英文名称, "p1911");
    EXPECT_EQ(g1.子弹类型, 3);
    EXPECT_EQ(g1.上弹音效, "Revolver_bolt");
    EXPECT_EQ(g1.伤害, "22");
    EXPECT_FLOAT_EQ(g1.穿透衰减, 0.33f);
    EXPECT_FLOAT_EQ(g1.屏幕恢复, 0.1713f);

    枪械数值Data g8 = ConfigTable::枪械数值().Get(8);
    EXPECT_EQ(g8.PName, "Gun_Mp5");
    EXPECT_EQ(g8.简体名称, "pp19");
    EXPECT_EQ(g8.填装音效, "-");
    EXPECT_EQ(g8.上弹音效, "pp19_Revolver_bolt");

    枪械数值Data g14 = ConfigTable::枪械数值().Get(14);
    // The row keeps its kinds as plain ints. Casting the enum ties its numbering to the table, so
    // renumbering GunType fails here.
    EXPECT_EQ(g14.枪械类型, static_cast<int>(GunType::sniper_rifle));
    EXPECT_EQ(g14.伤害, "618");
    EXPECT_EQ(g14.最大穿透, 11);
    EXPECT_EQ(g14.射击震动, 100);
    EXPECT_FLOAT_EQ(g14.开枪放大, 3.0f);
    EXPECT_FLOAT_EQ(g14.后退距离, -1.4f);
    EXPECT_FLOAT_EQ(g14.屏幕恢复, 0.5336f);
    EXPECT_FLOAT_EQ(g14.枪械抬角, 5.0f);
    EXPECT_FLOAT_EQ(g14.镜头恢复, 0.33f);

    枪械数值Data g16 = ConfigTable::枪械数值().Get(16);
    EXPECT_EQ(g16.进弹类型, static_cast<int>(GunFillType::nonAuto));
    EXPECT_FLOAT_EQ(g16.进弹时间, 0.34f);
    EXPECT_FLOAT_EQ(g16.进弹旋转, 0.15f);
    EXPECT_FLOAT_EQ(g16.进弹恢复, 0.25f);
    EXPECT_FLOAT_EQ(g16.枪械抬角, 6.0f);

    枪械数值Data g23 = ConfigTable::枪械数值().Get(23);
    EXPECT_EQ(g23.英文名称, "s12K");
    EXPECT_FLOAT_EQ(g23.屏幕跳动, 0.0f);
    EXPECT_FLOAT_EQ(g23.枪械举起, 0.27f);

    // Values that stand in one column for all the guns in play.
    for (int id = 1; id <= 25; ++id) {
        枪械数值Data g = ConfigTable::枪械数值().Get(id);
        // The value table and the merge table must name the same gun under the same id, so a row
        // moved in one table alone is caught.
        EXPECT_EQ(g.PName, ConfigTable::枪械合成().Get(id).PName) << id;
        EXPECT_FLOAT_EQ(g.最小准心, 1.0f) << id;
        EXPECT_FLOAT_EQ(g.最大高度, 400.0f) << id;
        EXPECT_FLOAT_EQ(g.跳枪角度, 0.0f) << id;
        EXPECT_FLOAT_EQ(g.屏幕抬起, 0.02f) << id;
        EXPECT_FLOAT_EQ(g.延迟时间, 0.25f) << id;
        // These four guns have 0.3 in the column where the other guns in play have 0.1.
        bool heavyRoll = id == 16 || id == 18 || id == 21 || id == 25;
        EXPECT_FLOAT_EQ(g.进弹旋时, heavyRoll ? 0.3f : 0.1f) << id;
        // Guns in play keep to types 1 to 6; type 8 turns up only among the guns out of play
        // checked below.
        EXPECT_GE(g.枪械类型, 1) << id;
        EXPECT_LE(g.枪械类型, 6) << id;
    }
}

TEST(GunValueTable, GunsOutOfPlay) {
    struct Case {
        int id;
        const char* pName;
        int type;
        const char* damage;
        int mag;
    };
    for (Case c : {Case{26, "Gun_PP19", 3, "136", 50}, Case{27, "Gun_DEAGLE", 1, "955", 7},
                   Case{28, "Gun_M60", 8, "1840", 60}, Case{29, "Gun_M249", 8, "5036", 100},
                   Case{66, "65", 5, "500", 5}}) {
        枪械数值Data g = ConfigTable::枪械数值().Get(c.id);
        EXPECT_EQ(g.PName, c.pName) << c.id;
        EXPECT_EQ(g.枪械类型, c.type) << c.id;
        EXPECT_EQ(g.伤害, c.damage) << c.id;
        EXPECT_EQ(g.弹夹, c.mag) << c.id;
    }
    枪械数值Data eagle = ConfigTable::枪械数值().Get(27);
    EXPECT_EQ(eagle.简体名称, "沙漠之鹰");
    EXPECT_EQ(eagle.繁体名称, "沙漠之鷹");
    EXPECT_EQ(eagle.英文名称, "Desert Eagle");
    EXPECT_EQ(ConfigTable::枪械数值().Get(66).简体名称, "狙击枪");

    for (int id = 30; id <= 66; ++id) {
        枪械数值Data g = ConfigTable::枪械数值().Get(id);
        // From row 30 on PName is a number one below the ID: row 66 is named "65". It cannot be
        // used to look a row up.
        EXPECT_EQ(g.PName, std::to_string(id - 1)) << id;
        EXPECT_EQ(g.枪械类型, id == 66 ? 5 : 1) << id;
        EXPECT_EQ(g.子弹类型, 1) << id;
    }
    // Rows 37 to 63 are one shotgun-like block, equal but for ID, PName and the repeated hits
    // of rows 37 and 38.
    枪械数值Data block = ConfigTable::枪械数值().Get(39);
    EXPECT_EQ(block.英文名称, "霰弹枪");
    EXPECT_EQ(block.伤害, "15");
    EXPECT_EQ(block.弹夹, 2);
    EXPECT_EQ(block.弹头数, 10);
    EXPECT_EQ(block.射击音效, "-");
    // Row 39 is the model for the block. The columns allowed to differ are copied from it into g,
    // and then the whole row is compared, so a difference in any other column fails.
    for (int id = 37; id <= 63; ++id) {
        枪械数值Data g = ConfigTable::枪械数值().Get(id);
        // This has to be checked before the model's value is copied over it three lines on. g is a
        // copy, so the table itself is not changed.
        EXPECT_EQ(g.重复命中, id <= 38 ? 5 : 0) << id;
        g.ID = block.ID;
        g.PName = block.PName;
        g.重复命中 = block.重复命中;
        EXPECT_EQ(g, block) << id;
    }
}

TEST(GunValueTable, IrregularGunsInPlay) {
    std::vector<int> multiPellet, burst;
    // Collecting the ids and comparing the lists catches both a missing exception and a new one,
    // and a failure prints which guns are involved.
    for (int id = 1; id <= 25; ++id) {
        枪械数值Data g = ConfigTable::枪械数值().Get(id);
        if (g.弹头数 > 1) multiPellet.push_back(id);
        // The test is for anything other than 1, so a row with 0 here would be listed too.
        if (g.连射次数 != 1) burst.push_back(id);
    }
    EXPECT_EQ(multiPellet, (std::vector<int>{17, 23}));
    EXPECT_EQ(ConfigTable::枪械数值().Get(17).弹头数, 10);
    EXPECT_EQ(ConfigTable::枪械数值().Get(23).弹头数, 12);
    EXPECT_EQ(burst, (std::vector<int>{7}));
    EXPECT_EQ(ConfigTable::枪械数值().Get(7).连射次数, 3);
    EXPECT_FLOAT_EQ(ConfigTable::枪械数值().Get(25).穿透衰减, 1.0f);
}

TEST(TargetTable, WrittenOutRows) {
    目标物Data hostage = ConfigTable::目标物().Get(101);
    EXPECT_EQ(hostage.名字, "人质1");
    EXPECT_EQ(hostage.类型, static_cast<int>(TargetType::hostage));
    EXPECT_EQ(hostage.最大被击次数, 3);
    EXPECT_EQ(hostage.死亡效果, static_cast<int>(HurtEffectType::failed));
    // Parameter columns stay text even when they hold numbers; "2,5" is one value with a comma
    // inside.
    EXPECT_EQ(hostage.效果参数, "2,5");
    EXPECT_EQ(hostage.死亡效果参数, "0");

    目标物Data drum = ConfigTable::目标物().Get(401);
    EXPECT_EQ(drum.名字, "油桶");
    EXPECT_EQ(drum.类型, static_cast<int>(TargetType::dynamite));
    EXPECT_FLOAT_EQ(drum.血量强度, 1.2f);
    EXPECT_EQ(drum.死亡效果, static_cast<int>(HurtEffectType::burst));

    目标物Data obstacle = ConfigTable::目标物().Get(1302);
    EXPECT_EQ(obstacle.名字, "飞行障碍2");
    // 模型ID is separate from the row's own ID: target 1302 carries 101.
    EXPECT_EQ(obstacle.模型ID, 101);
    EXPECT_FLOAT_EQ(obstacle.体型倍率, 1.5f);
    EXPECT_EQ(obstacle.受伤效果, static_cast<int>(HurtEffectType::splash));
    EXPECT_EQ(obstacle.效果参数, "2,5");
    EXPECT_EQ(obstacle.死亡效果参数, "3,5");

    EXPECT_EQ(ConfigTable::目标物().Get(303).最大被击次数, 10);
    EXPECT_FLOAT_EQ(ConfigTable::目标物().Get(1203).血量强度, 1.3f);
}

TEST(LevelTable, StageRewardsTimersAndHp) {
    关卡Data first = ConfigTable::关卡().Get(1);
    EXPECT_EQ(first.胜利奖励金币, "100");
    EXPECT_EQ(first.胜利奖励钻石, 2);
    EXPECT_EQ(first.倒计时, 60);
    EXPECT_EQ(Waves(first), WaveTexts({10000, 10010, 10020}));
    EXPECT_EQ(first.怪物血量, "45");
    EXPECT_EQ(first.位置点, "0,0,0:0,0,0");

    struct Gold {
        int stage;
        const char* gold;
    };
    // Stages 2 and 3 pay 500 and 1000, outside the rule that the loop below applies from stage 4.
    for (Gold c : {Gold{2, "500"}, Gold{3, "1000"}, Gold{4, "1440"}, Gold{5, "1728"},
                   Gold{6, "2073"}, Gold{10, "4299"}, Gold{50, "6319748"}, Gold{100, "57512482306"},
                   Gold{130, "13652101047499"}}) {
        EXPECT_EQ(ConfigTable::关卡().Get(c.stage).胜利奖励金币, c.gold) << c.stage;
    }
    // Gold is 1000 * (6/5)^(n-2), rounded down: stage 4 gives 1000 * 36 / 25 = 1440, and stage 6
    // gives 2073.6, stored as 2073. At stage 130 the power is 6^128, far beyond 64 bits, and
    // rounding in a double could change the last digits; that is why whole numbers of any size are
    // used and divided only once, at the end.
    for (int n = 4; n <= 130; ++n) {
        mpz_class num, den, gold;
        mpz_ui_pow_ui(num.get_mpz_t(), 6, static_cast<unsigned long>(n - 2));
        mpz_ui_pow_ui(den.get_mpz_t(), 5, static_cast<unsigned long>(n - 2));
        num *= 1000;
        mpz_fdiv_q(gold.get_mpz_t(), num.get_mpz_t(), den.get_mpz_t());
        EXPECT_EQ(ConfigTable::关卡().Get(n).胜利奖励金币, gold.get_str()) << n;
    }
    for (int n = 1; n <= 208; ++n) {
        关卡Data row = ConfigTable::关卡().Get(n);
        // Gold stays the same from stage 131 on, and target health from stage 122 on; stage 121
        // still has 24357.
        if (n >= 131) {
            EXPECT_EQ(row.胜利奖励金币, "16382521256999") << n;
        }
        if (n >= 122) {
            EXPECT_EQ(row.怪物血量, "25575") << n;
        }
        // Whole-number division raises the diamonds by one every five stages: 2 for stages 1 to 5,
        // 3 for 6 to 10, and 207 / 5 + 2 = 43 for stage 208.
        EXPECT_EQ(row.胜利奖励钻石, (n - 1) / 5 + 2) << n;
        // The timer runs 60, 50, 40, 30 over the first four stages and stays at 25 after that.
        EXPECT_EQ(row.倒计时, n <= 4 ? 70 - 10 * n : 25) << n;
        EXPECT_EQ(row.关卡类型, 1) << n;
        EXPECT_EQ(row.场景ID, "1") << n;
        EXPECT_EQ(row.金币价值, "2") << n;
        EXPECT_EQ(row.循环, 1) << n;
        EXPECT_FLOAT_EQ(row.循环递增, 0.0f) << n;
    }
    EXPECT_EQ(ConfigTable::关卡().Get(10).怪物血量, "108");
    EXPECT_EQ(ConfigTable::关卡().Get(121).怪物血量, "24357");
    EXPECT_EQ(ConfigTable::关卡().Get(208).胜利奖励钻石, 43);
}

TEST(LevelTable, StageWaveListsRepeatByRule) {
    struct Case {
        int stage;
        std::vector<int> waves;
    };
    // These lists anchor the repeat rules below, which only compare stages with each other and
    // would also hold for wrong lists.
    const Case listed[] = {
        {4, {10070, 10080, 10090, 10100}},         {8, {10240, 10250, 10260, 10270, 10510}},
        {16, {10720, 10730, 10740, 10110, 10120}}, {23, {10110, 10120, 10130, 10140, 10150}},
        {44, {10260, 10270, 10280, 10290, 10300}}, {47, {10080, 10090, 10100, 10210, 10220}},
        {55, {10310, 10320, 10330, 10340}},
    };
    for (const Case& c : listed) {
        EXPECT_EQ(Waves(ConfigTable::关卡().Get(c.stage)), WaveTexts(c.waves)) << c.stage;
    }
    auto waves = [](int stage) { return Waves(ConfigTable::关卡().Get(stage)); };
    // Stages 24 to 43 repeat 4 to 23, so stage 24 has the waves of stage 4.
    for (int n = 24; n <= 43; ++n) EXPECT_EQ(waves(n), waves(n - 20)) << n;
    // Each stage here copies the one ten before it, so everything up to 200 goes back to the block
    // 46 to 55; stage 200 ends at 50.
    for (int n = 56; n <= 200; ++n) EXPECT_EQ(waves(n), waves(n - 10)) << n;
    // The cycle jumps here. Counting on by tens would bring stage 201 to 51, but it takes 53, and
    // 202 and 203 take 54 and 55. Stage 204 then starts the block again at 46.
    for (int n = 201; n <= 203; ++n) EXPECT_EQ(waves(n), waves(n - 148)) << n;
    for (int n = 204; n <= 208; ++n) EXPECT_EQ(waves(n), waves(n - 158)) << n;
    // Three to five waves, with no "0" before a wave id.
    for (const auto& [key, row] : ConfigTable::关卡()) {
        std::vector<std::string> w = Waves(row);
        // Counts the wave ids before the first "0"; everything after must be "0" as well, so a
        // reader may stop at the first one. The loop runs over the whole table, challenge levels
        // included.
        int filled = 0;
        while (filled < 5 && w[static_cast<std::size_t>(filled)] != "0") ++filled;
        EXPECT_GE(filled, 3) << key;
        for (int i = filled; i < 5; ++i) EXPECT_EQ(w[static_cast<std::size_t>(i)], "0") << key;
    }
}

TEST(LevelTable, ChallengeLevels) {
    for (int id = 1001; id <= 1025; ++id) {
        关卡Data row = ConfigTable::关卡().Get(id);
        EXPECT_EQ(row.关卡类型, 2) << id;
        EXPECT_EQ(row.倒计时, 30) << id;
        EXPECT_EQ(row.胜利奖励钻石, 25) << id;
        EXPECT_EQ(row.金币价值, "20") << id;
        // As no "0" may stand before a wave id, a filled fifth column means that all five are
        // filled.
        EXPECT_NE(row.波次5, "0") << id;
        // The two columns level off at different rows: health from 1013, gold from 1014.
        if (id >= 1013) {
            EXPECT_EQ(row.怪物血量, "17506") << id;
        }
        if (id >= 1014) {
            EXPECT_EQ(row.胜利奖励金币, "99999999999999") << id;
        }
    }
    // An id may come twice in one list, here 400 in the third and fifth place, so the list cannot
    // be treated as a set.
    EXPECT_EQ(Waves(ConfigTable::关卡().Get(1019)), WaveTexts({380, 390, 400, 410, 400}));
    EXPECT_EQ(Waves(ConfigTable::关卡().Get(1012)), WaveTexts({710, 710, 720, 730, 740}));
    EXPECT_EQ(Waves(ConfigTable::关卡().Get(1008)), WaveTexts({510, 520, 530, 540, 550}));
    关卡Data c1008 = ConfigTable::关卡().Get(1008);
    EXPECT_EQ(c1008.胜利奖励金币, "29590110000");
    EXPECT_EQ(c1008.怪物血量, "3626");
    EXPECT_EQ(ConfigTable::关卡().Get(1001).位置点, "0,0,0:0,0,0");
    EXPECT_EQ(ConfigTable::关卡().Get(1003).位置点, "0,0,0:0,0,0;0,20,20:0,10,0;20,10,20:20,10,0");
    EXPECT_EQ(ConfigTable::关卡().Get(1002).位置点, "0,0,0:0,0,0;0,20,20:0,10,0");
}

TEST(LevelTable, PointListsOfTheIrregularStages) {
    struct Case {
        int stage;
        const char* points;
    };
    // Entries are separated by ";", one to three of them. Stages 41 to 43 and 81 to 83 have the
    // lists of stages 1 to 3, except that the very last number is 1 or 2 instead of 0. Stages 84
    // and 208 have the same text as stage 2.
    const Case cases[] = {
        {2, "0,0,0:0,0,0;0,20,20:0,10,0"},
        {3, "0,0,0:0,0,0;0,20,20:0,10,0;20,10,20:20,10,0"},
        {41, "0,0,0:0,0,1"},
        {42, "0,0,0:0,0,0;0,20,20:0,10,1"},
        {43, "0,0,0:0,0,0;0,20,20:0,10,0;20,10,20:20,10,1"},
        {81, "0,0,0:0,0,2"},
        {82, "0,0,0:0,0,0;0,20,20:0,10,2"},
        {83, "0,0,0:0,0,0;0,20,20:0,10,0;20,10,20:20,10,2"},
        {84, "0,0,0:0,0,0;0,20,20:0,10,0"},
        {208, "0,0,0:0,0,0;0,20,20:0,10,0"},
    };
    for (const Case& c : cases) EXPECT_EQ(ConfigTable::关卡().Get(c.stage).位置点, c.points);
}

TEST(WaveTable, ColumnsByRule) {
    for (const auto& [key, row] : ConfigTable::波次()) {
        EXPECT_EQ(row.类型, static_cast<int>(WaveType::normal)) << key;
        EXPECT_EQ(row.时间奖励, key <= 850 ? 20 : 10) << key;
        // The name is the key without its last digit, except for keys 810 to 850, which are ten
        // lower: 810 gives 81 - 10 = 71, the text that key 710 would give. 预置体 therefore does not
        // identify a wave.
        std::string node =
            key >= 810 && key <= 850 ? std::to_string(key / 10 - 10) : std::to_string(key / 10);
        EXPECT_EQ(row.预置体, node) << key;
    }
    EXPECT_EQ(ConfigTable::波次().Get(10000).预置体, "1000");
    EXPECT_EQ(ConfigTable::波次().Get(10740).预置体, "1074");
    EXPECT_EQ(ConfigTable::波次().Get(810).预置体, "71");
    EXPECT_EQ(ConfigTable::波次().Get(850).预置体, "75");
    EXPECT_EQ(ConfigTable::波次().Get(10).目标列表, ConfigTable::波次().Get(20).目标列表);

    struct Case {
        int key;
        const char* targets;
    };
    // Each list here has nine target ids, and repeats are part of the data. The unusual targets
    // mostly come first, but row 850 differs from row 730 only in its last id, 302 instead of 301,
    // so a check of the opening ids would miss it.
    const Case cases[] = {
        {10, "101,101,101,101,101,101,101,101,101"},
        {110, "203,101,101,101,101,101,101,101,101"},
        {160, "102,102,101,101,101,101,101,101,101"},
        {170, "103,103,101,101,101,101,101,101,101"},
        {330, "301,101,101,101,101,101,101,101,101"},
        {340, "301,301,101,101,101,101,101,101,101"},
        {410, "302,101,101,101,101,101,101,101,101"},
        {690, "303,101,101,101,101,101,101,101,101"},
        {700, "202,202,101,101,101,101,101,101,101"},
        {730, "301,1101,301,301,301,301,301,301,301"},
        {840, "301,1102,301,301,301,301,301,301,301"},
        {850, "301,1101,301,301,301,301,301,301,302"},
        {1010, "301,1101,301,301,301,301,301,301,301"},
        {10410, "301,1101,301,301,301,301,301,301,301"},
    };
    for (const Case& c : cases) EXPECT_EQ(ConfigTable::波次().Get(c.key).目标列表, c.targets);
}
