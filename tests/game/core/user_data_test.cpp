// The save store: new-player set-up, memory and store reads, stored forms and the repair of saved
// lists that this store did not write.
#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/platform/wall_clock.h"
#include "save_fixture.h"

namespace {

// Checks UserData against the in-memory store in both directions: what setters write and what
// getters make of saved values. Two kinds of run matter. After a new player's Init the ints answer
// from memory, while for a returning player, whose version key exists, they are read from the
// store on each call. Big numbers and lists are parsed at first use and then held. The table of
// int properties lets one loop cover them all, and loops over cases call SetUp again so that no
// held value leaks into the next case.
struct IntProp {
    const char* key;
    int (*get)();
    void (*set)(int);
};

// The name gives both the key, Guide becoming "user_Guide", and the two functions. The casts are
// needed because getter and setter are overloads of one name, and a bare &UserData::Guide would be
// ambiguous here.
#define INT_PROP(name)                                          \
    IntProp {                                                   \
        "user_" #name, static_cast<int (*)()>(&UserData::name), \
            static_cast<void (*)(int)>(&UserData::name)         \
    }

// Every int property whose setter is a plain write and whose getter a plain read (Level, Stage and
// FreeGunID are read clamped to their tables).
const IntProp kIntProps[] = {
    INT_PROP(Guide),
    INT_PROP(CurrentGunID),
    INT_PROP(AutoMergeTime),
    INT_PROP(ProfitQuickenTime),
    INT_PROP(DoubleProfitTime),
    INT_PROP(GunStoreAdTime),
    INT_PROP(GunSupplyBoxNum),
    INT_PROP(FreeChallengeCount),
    INT_PROP(MaxMergeGunId),
};

// Cases list only the leading cells; the rest are filled with 0 up to the twelve that the grid
// holds.
std::vector<int> Cells(std::initializer_list<int> first) {
    std::vector<int> cells(first);
    cells.resize(12, 0);
    return cells;
}

// The first call after a reset may parse, repair and log, so tests that count log entries start
// their capture before it.
std::vector<int> SlotsNow() { return {UserData::Slots().begin(), UserData::Slots().end()}; }

}  // namespace

using UserDataTest = SaveTest;

TEST_F(UserDataTest, NewPlayerSetUpWritesTheStartingSave) {
    // A fixed clock makes the stored time predictable. The value is too large for a double to hold
    // exactly, so its last digits 42 also show that the ticks never pass through one.
    engine::WallClock::SetNowProvider([] { return std::int64_t{638000000000000042}; });
    UserData::Init();
    engine::WallClock::SetNowProvider(nullptr);
    EXPECT_TRUE(UserData::IsNewUser);

    const std::pair<const char*, int> ints[] = {
        {"user_Guide", 1},         {"user_CurrentGunID", 1},
        {"user_IsShock", 1},       {"user_Level", 1},
        {"user_Stage", 1},         {"user_FreeGunID", 1},
        {"user_MaxMergeGunId", 1}, {"user_FreeChallengeCount", 3},
    };
    // -99 is a value no key here should hold, so a key that was never written fails instead of
    // passing as a default.
    for (auto [key, value] : ints) EXPECT_EQ(engine::Prefs::GetInt(key, -99), value) << key;

    const std::pair<const char*, const char*> texts[] = {
        {"user_Version", "202004011123"},
        {"user_Gold", "1000"},
        {"user_Diamond", "10"},
        {"user_Exp", "0"},
        {"user_Slots", "1,0,0,0,0,0,0,0,0,0,0,0"},
        {"user_GunBuyCount", ""},
    };
    // Text() answers "<absent>" for a missing key, so the empty user_GunBuyCount must really have
    // been written.
    for (auto [key, value] : texts) EXPECT_EQ(Text(key), value) << key;

    for (const char* absent :
         {"user_AllGold", "user_AutoMergeTime", "user_ProfitQuickenTime", "user_DoubleProfitTime",
          "user_GunStoreAdTime", "user_GunSupplyBoxNum"})
        EXPECT_FALSE(engine::Prefs::HasKey(absent)) << absent;

    const std::string ticks = Text("user_OfflineTime");
    EXPECT_EQ(ticks, "638000000000000042");
    EXPECT_EQ(UserData::OfflineTime(), ticks);

    EXPECT_EQ(UserData::Guide(), 1);
    EXPECT_EQ(UserData::Level(), 1);
    EXPECT_TRUE(UserData::IsShock());
    EXPECT_EQ(UserData::Gold().WholeNumberString(), "1000");
    // The 1000 starting gold is a gift, not a gain: lifetime gold stays at 0.
    EXPECT_EQ(UserData::AllGold().WholeNumberString(), "0");
    EXPECT_EQ(SlotsNow(), Cells({1}));
    EXPECT_EQ(UserData::GunBuyCount().Count(), 0);
    EXPECT_TRUE(levelUps.empty());
}

// A save that an earlier run left half set up (no version key yet) makes the two list reads of
// the set-up log their repair, which lets the test look at the store in the middle of Init: the
// version key must not be there yet, while the values of the earlier steps are.
TEST_F(UserDataTest, VersionKeyIsWrittenLast) {
    // Neither text parses as its list, so each of the two reads inside Init logs once and calls
    // the subscriber below.
    engine::Prefs::SetString("user_Slots", "x");
    engine::Prefs::SetString("user_GunBuyCount", "y");
    std::vector<std::pair<bool, bool>> seen;  // (version present, gold present) at each log
    auto id = engine::Debug::logMessageReceived().Subscribe(
        [&](const std::string&, const std::string&, engine::LogType) {
            seen.emplace_back(engine::Prefs::HasKey("user_Version"),
                              engine::Prefs::HasKey("user_OfflineTime"));
        });
    engine::Debug::SetEchoToStderr(false);
    UserData::Init();
    engine::Debug::SetEchoToStderr(true);
    // The callback holds seen by reference, so it must be gone before the vector is; a later log
    // message would write into a dead object.
    engine::Debug::logMessageReceived().Unsubscribe(id);

    // Without this the loop below would pass on an empty list, proving nothing about the order of
    // writes.
    ASSERT_EQ(seen.size(), 2u);
    for (auto [version, offline] : seen) {
        EXPECT_FALSE(version);
        EXPECT_TRUE(offline);
    }
    EXPECT_EQ(Text("user_Version"), UserData::Version);
    // The broken text was first repaired to an empty grid, then the starting gun was put in cell 0
    // as for any new player.
    EXPECT_EQ(Text("user_Slots"), "1,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(Text("user_GunBuyCount"), "");
}

TEST_F(UserDataTest, NewPlayerIntsAnswerFromMemoryForTheWholeRun) {
    UserData::Init();
    UserData::Stage(4);
    // These writes go to the store behind UserData's back. A getter that went back to the store
    // would answer 77, 9, false or "5" below.
    for (const IntProp& p : kIntProps) engine::Prefs::SetInt(p.key, 77);
    engine::Prefs::SetInt("user_Level", 9);
    engine::Prefs::SetInt("user_IsShock", 0);
    engine::Prefs::SetString("user_OfflineTime", "5");

    EXPECT_EQ(UserData::Stage(), 4);
    EXPECT_EQ(UserData::Guide(), 1);
    EXPECT_EQ(UserData::FreeChallengeCount(), 3);
    EXPECT_EQ(UserData::AutoMergeTime(), 0);
    EXPECT_EQ(UserData::Level(), 1);
    EXPECT_TRUE(UserData::IsShock());
    EXPECT_NE(UserData::OfflineTime(), "5");
}

TEST_F(UserDataTest, BeforeInitIntsAnswerTheirInitialValues) {
    // The store already holds 12, but until Init has run the getter answers the built-in 1 and
    // does not look there.
    engine::Prefs::SetInt("user_Stage", 12);
    EXPECT_EQ(UserData::Stage(), 1);
    EXPECT_EQ(UserData::FreeChallengeCount(), 3);
    EXPECT_EQ(UserData::GunStoreAdTime(), 0);
}

TEST_F(UserDataTest, ReturningPlayerIsLeftAloneAndReadFromTheStore) {
    // The helper writes the version key before calling Init, and that key is what makes Init take
    // this for a returning player.
    ReturningPlayer({{"user_Gold", "12345.5"}, {"user_OfflineTime", "637000000000000000"}},
                    {{"user_Stage", 17}, {"user_Guide", 5}, {"user_Level", 6}});
    EXPECT_FALSE(UserData::IsNewUser);
    // Init wrote nothing of a new player's set-up.
    for (const char* absent : {"user_Diamond", "user_Exp", "user_Slots", "user_GunBuyCount",
                               "user_CurrentGunID", "user_IsShock", "user_FreeChallengeCount"})
        EXPECT_FALSE(engine::Prefs::HasKey(absent)) << absent;

    EXPECT_EQ(UserData::Stage(), 17);
    EXPECT_EQ(UserData::Guide(), 5);
    EXPECT_EQ(UserData::Level(), 6);
    EXPECT_EQ(UserData::Gold().WholeNumberString(), "12345.5");
    EXPECT_EQ(UserData::OfflineTime(), "637000000000000000");

    // Every read goes to the store again.
    engine::Prefs::SetInt("user_Stage", 18);
    EXPECT_EQ(UserData::Stage(), 18);
}

TEST_F(UserDataTest, ReturningPlayerMissingKeysReadAsDefaults) {
    ReturningPlayer();
    // A missing key reads as 0 here even for FreeChallengeCount, which is 3 for a new player: the
    // starting values do not apply to an existing save.
    for (const IntProp& p : kIntProps) EXPECT_EQ(p.get(), 0) << p.key;
    EXPECT_FALSE(UserData::IsShock());
    EXPECT_EQ(UserData::OfflineTime(), "");
    for (const BigNumber* n :
         {&UserData::Gold(), &UserData::AllGold(), &UserData::Diamond(), &UserData::Exp()})
        EXPECT_TRUE(n->IsZero());
    EXPECT_EQ(SlotsNow(), Cells({}));
    EXPECT_EQ(UserData::GunBuyCount().Count(), 0);
}

TEST_F(UserDataTest, IntSettersStoreNegativeValuesAsZero) {
    // Both runs are needed because the getter takes different paths: from memory for a new player,
    // from the store for a returning one.
    for (bool returning : {false, true}) {
        SetUp();
        if (returning)
            ReturningPlayer();
        else
            UserData::Init();
        for (const IntProp& p : kIntProps) {
            p.set(-5);
            EXPECT_EQ(engine::Prefs::GetInt(p.key, -99), 0) << p.key;
            EXPECT_EQ(p.get(), 0) << p.key;
            p.set(42);
            EXPECT_EQ(engine::Prefs::GetInt(p.key), 42) << p.key;
            EXPECT_EQ(p.get(), 42) << p.key;
        }
    }
}

TEST_F(UserDataTest, IsShockIsStoredAsOneOrZero) {
    ReturningPlayer();
    UserData::IsShock(true);
    EXPECT_EQ(engine::Prefs::GetInt("user_IsShock"), 1);
    EXPECT_TRUE(UserData::IsShock());
    UserData::IsShock(false);
    // The default of -1 shows that false is stored as a real 0 and the key is not merely missing.
    EXPECT_EQ(engine::Prefs::GetInt("user_IsShock", -1), 0);
    EXPECT_FALSE(UserData::IsShock());
    // Only exactly 1 reads as true; any other number, such as 2, counts as false.
    engine::Prefs::SetInt("user_IsShock", 2);
    EXPECT_FALSE(UserData::IsShock());
}

TEST_F(UserDataTest, RisingGoldAddsTheGainToAllGold) {
    struct Case {
        const char* from;
        const char* to;
        const char* allGoldAfter;
    };
    const Case cases[] = {
        {"100", "250", "1150"},  // AllGold starts at 1000 in each case
        {"250", "100", "1000"},
        {"100", "100", "1000"},
        {"0.5", "2.25", "1001.75"},
    };
    for (const Case& c : cases) {
        SetUp();
        ReturningPlayer({{"user_AllGold", "1000"}});
        // Nothing has read Gold yet, so this first write only sets the starting point and adds
        // nothing to AllGold. The second write adds the difference if it is positive: 250 - 100 =
        // 150 makes 1150, while a fall or an equal amount leaves 1000.
        UserData::Gold(BigNumber(c.from));
        UserData::Gold(BigNumber(c.to));
        EXPECT_EQ(Text("user_AllGold"), c.allGoldAfter) << c.from << " -> " << c.to;
        EXPECT_EQ(Text("user_Gold"), c.to);
    }
}

TEST_F(UserDataTest, GoldWrittenBeforeAnyReadAddsNoLifetimeGold) {
    ReturningPlayer({{"user_Gold", "10"}});
    // The setter compares with the held value only. The saved 10 was never read, so the rise to
    // 500 is not counted, and AllGold is not even written.
    UserData::Gold(BigNumber(500));
    EXPECT_FALSE(engine::Prefs::HasKey("user_AllGold"));
    // Once held, the next rise counts from the held 500.
    UserData::Gold(BigNumber(600));
    EXPECT_EQ(Text("user_AllGold"), "100");
}

TEST_F(UserDataTest, BigNumbersAreParsedOnceAndReplacedBySetters) {
    ReturningPlayer({{"user_Diamond", "42"}});
    const BigNumber& first = UserData::Diamond();
    // Getters hand out a reference to the held number, so two calls give the same address.
    EXPECT_EQ(&first, &UserData::Diamond());
    // A store change is not seen: the value was parsed once.
    engine::Prefs::SetString("user_Diamond", "7");
    EXPECT_EQ(UserData::Diamond().WholeNumberString(), "42");

    // Unlike the int setters, this one keeps negative values. The text is normalised on the way,
    // so "-3.50" is stored as "-3.5".
    UserData::Diamond(BigNumber("-3.50"));
    EXPECT_EQ(UserData::Diamond().WholeNumberString(), "-3.5");
    EXPECT_EQ(Text("user_Diamond"), "-3.5");
}

TEST_F(UserDataTest, SlotsSaveAsCommaSeparatedIds) {
    ReturningPlayer({{"user_Slots", "4,0,2,0,0,0,0,0,0,0,0,0"}});
    engine::LogCapture log;
    EXPECT_EQ(SlotsNow(), Cells({4, 0, 2}));
    EXPECT_EQ(&UserData::Slots(), &UserData::Slots());
    // Slots() returns the held list itself, so this changes memory at once, and the store only at
    // Save().
    UserData::Slots()[1] = 25;
    // Changing the list writes nothing until it is saved.
    EXPECT_EQ(Text("user_Slots"), "4,0,2,0,0,0,0,0,0,0,0,0");
    UserData::Slots().Save();
    EXPECT_EQ(Text("user_Slots"), "4,25,2,0,0,0,0,0,0,0,0,0");
    // A well-formed list of twelve is read without any message; the repair test below relies on
    // this contrast.
    EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(UserDataTest, SlotsTextsThatAreNotOursAreRepairedOnRead) {
    struct Case {
        const char* saved;
        std::vector<int> cells;
    };
    // A piece that is not a plain whole number from 0 to 25 becomes 0 but keeps its cell, so
    // "1,x,3" still has 3 in the third cell. Empty pieces are dropped instead, and what follows
    // moves up: "2,,3" gives 2 and 3 side by side. A blank, a decimal point or a hex prefix is
    // enough to spoil a piece.
    const Case cases[] = {
        {"2,,3", Cells({2, 3})},  // empty pieces are skipped, then padded to twelve cells
        {"", Cells({})},
        {"1,x,3,0,0,0,0,0,0,0,0,0", Cells({1, 0, 3})},
        {"1,26,-1,0,0,0,0,0,0,0,0,0", Cells({1})},  // outside the merge table
        {"1, 2,3.0,0x4,0,0,0,0,0,0,0,0", Cells({1})},
        {"9,9,9,9,9,9,9,9,9,9,9,9,9,9", std::vector<int>(12, 9)},  // cut to twelve
        {"99999999999,5", Cells({0, 5})},                          // does not fit an int
    };
    for (const Case& c : cases) {
        SetUp();
        ReturningPlayer({{"user_Slots", c.saved}});
        engine::Debug::SetEchoToStderr(false);
        engine::LogCapture log;
        EXPECT_EQ(SlotsNow(), c.cells) << c.saved;
        // This second read must find the repaired list in memory; parsing the text again would log
        // a second entry.
        UserData::Slots();
        engine::Debug::SetEchoToStderr(true);
        EXPECT_EQ(log.entries().size(), 1u) << c.saved;
        EXPECT_TRUE(log.Contains("user_Slots")) << c.saved;
        // Ids such as 26 have to be rejected before any table lookup, since a failed lookup would
        // log an error of its own.
        EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << "no table lookup failed: " << c.saved;
    }
}

TEST_F(UserDataTest, GunBuyCountSavesIdCountPairsInOrderOfFirstPurchase) {
    ReturningPlayer();
    // Indexing a gun that is not in the list adds it with count 0, so += works on a first
    // purchase. Gun 3 ends at 2 and keeps its place before gun 5.
    UserData::GunBuyCount()[3] += 1;
    UserData::GunBuyCount()[5] += 1;
    UserData::GunBuyCount()[3] += 1;
    UserData::GunBuyCount().Save();
    EXPECT_EQ(Text("user_GunBuyCount"), "3#2,5#1");

    // The saved form reads back in the same order in the next run.
    UserData::Reset();
    UserData::Init();
    auto it = UserData::GunBuyCount().begin();
    ASSERT_EQ(UserData::GunBuyCount().Count(), 2);
    EXPECT_EQ(*it++, std::make_pair(3, 2));
    EXPECT_EQ(*it, std::make_pair(5, 1));
}

TEST_F(UserDataTest, BadGunBuyCountPiecesAreSkippedAndLogged) {
    struct Case {
        const char* saved;
        std::vector<std::pair<int, int>> kept;
        bool logged;
    };
    // A bad piece is dropped alone and its neighbours survive. Empty pieces are skipped in
    // silence, the other kinds are logged.
    const Case cases[] = {
        {"3#2,,5#1", {{3, 2}, {5, 1}}, false},
        {"3#2,7,5#1", {{3, 2}, {5, 1}}, true},       // no "#"
        {"3#2,a#1,5#b,#,4#1#1", {{3, 2}}, true},     // not numbers, extra "#"
        {"3#2,0#4,26#1,-1#1,6#-2", {{3, 2}}, true},  // no such gun, negative count
        {"3#2,3#9", {{3, 2}}, true},                 // a gun listed twice keeps the first
    };
    for (const Case& c : cases) {
        SetUp();
        ReturningPlayer({{"user_GunBuyCount", c.saved}});
        engine::Debug::SetEchoToStderr(false);
        engine::LogCapture log;
        std::vector<std::pair<int, int>> kept(UserData::GunBuyCount().begin(),
                                              UserData::GunBuyCount().end());
        engine::Debug::SetEchoToStderr(true);
        EXPECT_EQ(kept, c.kept) << c.saved;
        EXPECT_EQ(log.Contains("user_GunBuyCount"), c.logged) << c.saved;
        // One message covers the whole text, even where four pieces in it are bad.
        EXPECT_LE(log.entries().size(), 1u) << c.saved;
    }
}

TEST_F(UserDataTest, LevelIsClampedToThePlayerTable) {
    UserData::Init();
    // The top is clamped on writing, so 31 is stored as 30. At the bottom the setter stores 0 for
    // a negative value, and the getter raises that to level 1.
    UserData::Level(31);
    EXPECT_EQ(engine::Prefs::GetInt("user_Level"), 30);
    EXPECT_EQ(UserData::Level(), 30);
    UserData::Level(-1);
    EXPECT_EQ(engine::Prefs::GetInt("user_Level", -99), 0);
    EXPECT_EQ(UserData::Level(), 1);
}

TEST_F(UserDataTest, SavedLevelOutsideTheTableReadsAsTheNearestLevel) {
    // The pairs test both edges: 1 and 30 read as they are, their neighbours 0 and 31 move one
    // step, and far values land on the same ends.
    const std::pair<int, int> cases[] = {{0, 1}, {-4, 1}, {1, 1}, {30, 30}, {31, 30}, {500, 30}};
    for (auto [saved, read] : cases) {
        SetUp();
        ReturningPlayer({}, {{"user_Level", saved}});
        engine::LogCapture log;
        EXPECT_EQ(UserData::Level(), read) << saved;
        // The level-up looks up the player row of the level and must find it.
        UserData::Exp(BigNumber(1));
        EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << saved;
    }
}

TEST_F(UserDataTest, SavedStageAndFreeGunOutsideTheLevelTableReadAsTheNearestRow) {
    // The last stage row is 208 and the last free gun 25, so 209 reads as 208 and 30 as 25.
    const struct {
        const char* key;
        int (*get)();
        int saved;
        int read;
    } cases[] = {
        {"user_Stage", &UserData::Stage, 0, 1},
        {"user_Stage", &UserData::Stage, 1, 1},
        {"user_Stage", &UserData::Stage, 208, 208},
        {"user_Stage", &UserData::Stage, 209, 208},
        {"user_FreeGunID", &UserData::FreeGunID, 0, 1},
        {"user_FreeGunID", &UserData::FreeGunID, 25, 25},
        {"user_FreeGunID", &UserData::FreeGunID, 30, 25},
    };
    for (const auto& c : cases) {
        // The getter is only a pointer here, so the trace names the key and saved value when a
        // check in the loop fails.
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.saved));
        SetUp();
        ReturningPlayer({}, {{c.key, c.saved}});
        engine::LogCapture log;
        EXPECT_EQ(c.get(), c.read);
        // The repeated read is deliberate: a second warning from it would break the count below.
        EXPECT_EQ(c.get(), c.read);
        // The store keeps what was saved; a value out of range is told once, at its first read.
        EXPECT_EQ(engine::Prefs::GetInt(c.key), c.saved);
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.saved == c.read ? 0u : 1u);
    }
}
