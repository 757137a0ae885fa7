// The level-up that every experience write runs: sums over the levels left, one notification per
// write, and the top level where experience stops at the cap.
#include <gtest/gtest.h>

#include "save_fixture.h"

using LevelUpTest = SaveTest;

TEST_F(LevelUpTest, ExperienceWritesClimbAndPayTheLevelsLeft) {
    struct Case {
        int level;
        const char* write;
        int levelAfter;
        const char* expAfter;
        // Empty when no level is gained; otherwise the one notification's gold and diamonds.
        const char* gold;
        int diamond;
    };
    const Case cases[] = {
        {1, "800", 2, "50", "500", 10},
        {1, "2300", 3, "50", "2000", 20},
        {1, "749", 1, "749", "", 0},
        {1, "750", 2, "0", "500", 10},
        {1, "750.25", 2, "0.25", "500", 10},
        {7, "56000", 8, "0", "364500", 10},
        // Level 8 to 10: leaves 8 and 9 (112000 + 224000), pays 1093500 + 3280500, 12 + 15.
        {8, "336001", 10, "1", "4374000", 27},
        {30, "900000000000", 30, "805200000000", "", 0},
        {30, "805200000000", 30, "805200000000", "", 0},
        {30, "805199999999", 30, "805199999999", "", 0},
        // Leaving 29 reaches the top; whatever is left holds at its cap, and only level 29 pays.
        {29, "1207800000000", 30, "805200000000", "11438396227480500", 75},
        {29, "99999999999999999999", 30, "805200000000", "11438396227480500", 75},
    };
    for (const Case& c : cases) {
        SetUp();
        UserData::Init();
        UserData::Level(c.level);
        UserData::Exp(BigNumber(c.write));
        const std::string label = std::to_string(c.level) + " + " + c.write;
        EXPECT_EQ(UserData::Level(), c.levelAfter) << label;
        EXPECT_EQ(engine::Prefs::GetInt("user_Level"), c.levelAfter) << label;
        EXPECT_EQ(UserData::Exp().WholeNumberString(), c.expAfter) << label;
        EXPECT_EQ(Text("user_Exp"), c.expAfter) << label;
        if (*c.gold == '\0') {
            EXPECT_TRUE(levelUps.empty()) << label;
        } else {
            ASSERT_EQ(levelUps.size(), 1u) << label;
            EXPECT_EQ(levelUps[0].gold, c.gold) << label;
            EXPECT_EQ(levelUps[0].diamond, c.diamond) << label;
        }
    }
}

TEST_F(LevelUpTest, ClimbingTheWholeTablePaysEveryLevelOnce) {
    UserData::Init();
    // Far more experience than all caps together: every level from 1 to 29 is left once.
    UserData::Exp(BigNumber("1000000000000000000"));
    EXPECT_EQ(UserData::Level(), 30);
    EXPECT_EQ(UserData::Exp().WholeNumberString(), "805200000000");
    ASSERT_EQ(levelUps.size(), 1u);
    // Gold is 500 * 3^(level-1) for levels 1 to 29: 250 * (3^29 - 1).
    EXPECT_EQ(levelUps[0].gold, "17157594341220500");
    // Diamonds: 7 * 10 + sum of 12 + 3k for k = 0..21.
    EXPECT_EQ(levelUps[0].diamond, 70 + 22 * 12 + 3 * 231);

    // A further write at the top pays nothing.
    levelUps.clear();
    UserData::Exp(UserData::Exp() + BigNumber(5));
    EXPECT_TRUE(levelUps.empty());
    EXPECT_EQ(UserData::Exp().WholeNumberString(), "805200000000");
}

TEST_F(LevelUpTest, AnUnassignedHandlerStillLevelsUp) {
    UserData::Init();
    UserData::OnLevelUp = nullptr;
    UserData::Exp(BigNumber(800));
    EXPECT_EQ(UserData::Level(), 2);
    EXPECT_EQ(Text("user_Exp"), "50");
}

TEST_F(LevelUpTest, HandlerRunsBeforeTheExperienceIsWritten) {
    UserData::Init();
    std::string expWhenCalled;
    int levelWhenCalled = 0;
    UserData::OnLevelUp = [&](const BigNumber&, int) {
        expWhenCalled = Text("user_Exp");
        levelWhenCalled = UserData::Level();
    };
    UserData::Exp(BigNumber(800));
    EXPECT_EQ(expWhenCalled, "0");
    EXPECT_EQ(levelWhenCalled, 2);
}
