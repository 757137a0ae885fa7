// The content tables: every table is complete, in key order and built without a logged error; the
// values designers and readers rely on are as shipped; and lookups of absent keys never crash.
#include "game/data/config_table.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/log/debug.h"

using engine::LogCapture;
using engine::LogType;

namespace {

// The tables are built on first access; building them inside a capture, before any test runs,
// lets one test check that no row of the shipped texts failed to read.
std::vector<engine::LogEntry> gBuildLog;

// GoogleTest runs the SetUp of a global environment before the first test, which is early enough
// to be the first access to the tables.
class BuildTablesUnderCapture : public ::testing::Environment {
  public:
    void SetUp() override {
        LogCapture capture;
        ConfigTable::玩家();
        // Copied out because the capture is local and ends with this method, while the test that
        // reads the entries runs later.
        gBuildLog = capture.entries();
    }
};

// Initializing this pointer registers the environment before main starts the tests. GoogleTest
// takes ownership of the object, so nothing here deletes it, and the variable itself is not read.
[[maybe_unused]] ::testing::Environment* const gBuildEnv =
    ::testing::AddGlobalTestEnvironment(new BuildTablesUnderCapture);

// Empty pieces between separators are kept, but none is added after a trailing one: "1,,2" gives
// three parts, "1,2," gives two and an empty text gives none.
std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, sep)) parts.push_back(part);
    return parts;
}

// Keeps the order in which the table iterates and does not sort, so comparing the result with an
// ascending list also checks the table's order.
template <typename Row>
std::vector<int> Keys(const DataTable<Row>& table) {
    std::vector<int> keys;
    for (const auto& [key, row] : table) keys.push_back(key);
    return keys;
}

// Both ends are included when the step reaches them: Range(10, 50, 10) gives 10, 20, 30, 40, 50.
// The step has to be positive, or the loop would not end.
std::vector<int> Range(int first, int last, int step = 1) {
    std::vector<int> v;
    for (int k = first; k <= last; k += step) v.push_back(k);
    return v;
}

// Joins the parts in the order given, so blocks of keys have to be listed in ascending order.
std::vector<int> Concat(std::vector<std::vector<int>> parts) {
    std::vector<int> v;
    for (auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// The waves a level really uses: "0" marks an unused column and is skipped. Any other text must
// start with a number, since std::stoi throws otherwise and the calling test fails.
std::vector<int> LevelWaves(const 关卡Data& row) {
    std::vector<int> waves;
    for (const std::string* w : {&row.波次, &row.波次2, &row.波次3, &row.波次4, &row.波次5}) {
        if (*w != "0") waves.push_back(std::stoi(*w));
    }
    return waves;
}

}  // namespace

TEST(ConfigTable, BuildsEveryRowWithoutALoggedProblem) {
    // Entries of every log type count, not only errors, and each is reported as a failure of its
    // own without ending the test.
    for (const auto& entry : gBuildLog) ADD_FAILURE() << "while building: " << entry.message;
    int total = ConfigTable::玩家().Count() + ConfigTable::枪械数值().Count() +
                ConfigTable::枪械合成().Count() + ConfigTable::目标物().Count() +
                ConfigTable::关卡().Count() + ConfigTable::波次().Count() +
                ConfigTable::次方系数().Count() + ConfigTable::文字().Count();
    // 30 + 66 + 25 + 22 + 233 + 121 + 208 + 70 rows, in the order of the sum above.
    EXPECT_EQ(total, 775);
}

TEST(ConfigTable, KeysOfEveryTableInAscendingOrder) {
    struct Case {
        const char* table;
        std::vector<int> keys;
        std::vector<int> expected;
    };
    // The gaps between the ranges are part of what is checked: a row added inside one, such as
    // wave 550, fails just as a lost row does.
    const std::vector<Case> cases = {
        {"玩家", Keys(ConfigTable::玩家()), Range(1, 30)},
        {"枪械数值", Keys(ConfigTable::枪械数值()), Range(1, 66)},
        {"枪械合成", Keys(ConfigTable::枪械合成()), Range(1, 25)},
        {"目标物", Keys(ConfigTable::目标物()), {101,  102,  103,  104,  201,  202, 203,  204,
                                                 205,  301,  302,  303,  304,  401, 1101, 1102,
                                                 1103, 1201, 1202, 1203, 1301, 1302}},
        {"关卡", Keys(ConfigTable::关卡()), Concat({Range(1, 208), Range(1001, 1025)})},
        {"波次", Keys(ConfigTable::波次()),
         Concat({Range(10, 50, 10),
                 Range(110, 410, 10),
                 Range(510, 540, 10),
                 Range(610, 740, 10),
                 Range(810, 850, 10),
                 {1000, 1010},
                 Range(10000, 10410, 10),
                 Range(10510, 10540, 10),
                 Range(10610, 10740, 10)})},
        {"次方系数", Keys(ConfigTable::次方系数()), Range(0, 207)},
        {"文字", Keys(ConfigTable::文字()), Range(1, 70)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.keys, c.expected) << c.table;
    EXPECT_EQ(ConfigTable::波次().Count(), 121);
    // 208 ordinary levels plus the 25 from 1001 to 1025.
    EXPECT_EQ(ConfigTable::关卡().Count(), 233);
}

// Table keys and the rows' own first columns have to agree, or a row found by key would give
// another number as its own.
TEST(ConfigTable, RowKeyIsItsFirstColumn) {
    for (const auto& [key, row] : ConfigTable::玩家()) EXPECT_EQ(row.玩家等级, key);
    for (const auto& [key, row] : ConfigTable::枪械数值()) EXPECT_EQ(row.ID, key);
    for (const auto& [key, row] : ConfigTable::枪械合成()) EXPECT_EQ(row.ID, key);
    for (const auto& [key, row] : ConfigTable::目标物()) EXPECT_EQ(row.ID, key);
    for (const auto& [key, row] : ConfigTable::关卡()) EXPECT_EQ(row.ID, key);
    for (const auto& [key, row] : ConfigTable::波次()) EXPECT_EQ(row.ID, key);
    for (const auto& [key, row] : ConfigTable::次方系数()) EXPECT_EQ(row.ID, key);
    for (const auto& [key, row] : ConfigTable::文字()) EXPECT_EQ(row.ID, key);
}

TEST(ConfigTable, LastPairsAndCounts) {
    // Last answers a pair of key and row; as the keys ascend, it is the highest one.
    EXPECT_EQ(ConfigTable::关卡().Last().first, 1025);
    EXPECT_EQ(ConfigTable::关卡().Last().second.ID, 1025);
    EXPECT_EQ(ConfigTable::枪械合成().Last().first, 25);
    EXPECT_EQ(ConfigTable::玩家().Count(), 30);
    EXPECT_EQ(ConfigTable::枪械合成().Count(), 25);
}

TEST(ConfigTable, AbsentKeyLogsAnErrorAndAnswersAnEmptyRow) {
    engine::Debug::SetEchoToStderr(false);
    LogCapture capture;
    EXPECT_FALSE(ConfigTable::枪械合成().ContainsKey(0));
    // The answer for an absent key is a row with default values, so numbers read as 0 and texts as
    // empty. Callers that must tell the two cases apart ask ContainsKey first.
    枪械合成Data gun = ConfigTable::枪械合成().Get(0);
    EXPECT_EQ(gun.ID, 0);
    EXPECT_EQ(gun.英文名称, "");
    EXPECT_EQ(gun.每5秒收益, "");
    EXPECT_EQ(gun.价格递增系数, 0.0f);
    EXPECT_TRUE(capture.Contains("枪械合成: no row with key 0", LogType::Error));

    // 209 is the first key after the ordinary levels, in the gap before 1001.
    EXPECT_FALSE(ConfigTable::关卡().ContainsKey(209));
    EXPECT_EQ(ConfigTable::关卡().Get(209).胜利奖励金币, "");
    EXPECT_TRUE(capture.Contains("关卡: no row with key 209", LogType::Error));

    EXPECT_FALSE(ConfigTable::波次().ContainsKey(550));
    EXPECT_EQ(ConfigTable::波次().Get(550).预置体, "");
    EXPECT_TRUE(capture.Contains("波次: no row with key 550", LogType::Error));
    // One error for each of the three Get calls; the ContainsKey checks have logged nothing.
    EXPECT_EQ(capture.Count(LogType::Error), 3u);

    // A present key is no error.
    EXPECT_TRUE(ConfigTable::枪械数值().ContainsKey(25));
    EXPECT_EQ(ConfigTable::枪械数值().Get(25).PName, "Gun_m82a1");
    EXPECT_EQ(capture.Count(LogType::Error), 3u);
    engine::Debug::SetEchoToStderr(true);
}

// Every wave a level names exists, but for the one known gap: the fifth wave of challenge 1008.
TEST(ConfigTableIntegrity, LevelsNameExistingWaves) {
    // Gaps are collected and compared as a whole, so the test fails on a new gap and also once the
    // known one is filled, which is when the expected list has to change.
    std::vector<std::pair<int, int>> missing;
    for (const auto& [key, row] : ConfigTable::关卡()) {
        for (int wave : LevelWaves(row)) {
            if (!ConfigTable::波次().ContainsKey(wave)) missing.push_back({key, wave});
        }
    }
    EXPECT_EQ(missing, (std::vector<std::pair<int, int>>{{1008, 550}}));
}

TEST(ConfigTableIntegrity, WavesNameExistingTargets) {
    for (const auto& [key, row] : ConfigTable::波次()) {
        std::vector<std::string> ids = Split(row.目标列表, ',');
        // Nine targets per wave, repeats included.
        EXPECT_EQ(ids.size(), 9u) << "wave " << key;
        for (const std::string& id : ids) {
            // An expectation, not an assertion, so one run lists every unknown target together
            // with its wave.
            EXPECT_TRUE(ConfigTable::目标物().ContainsKey(std::stoi(id)))
                << "wave " << key << " names target " << id;
        }
    }
}

TEST(ConfigTableIntegrity, MergeRowsNameExistingGuns) {
    for (const auto& [key, row] : ConfigTable::枪械合成()) {
        // The gun given as a gift must be a row of this same table.
        EXPECT_TRUE(ConfigTable::枪械合成().ContainsKey(row.赠送枪械)) << "gun " << key;
        EXPECT_NE(row.豪华宝箱, "0") << "gun " << key;
        // The column holds several gun ids separated by commas, and each is looked up by itself.
        for (const std::string& id : Split(row.豪华宝箱, ',')) {
            EXPECT_TRUE(ConfigTable::枪械合成().ContainsKey(std::stoi(id)))
                << "gun " << key << " box holds " << id;
        }
        // Every gun of the merge table has its combat row.
        EXPECT_TRUE(ConfigTable::枪械数值().ContainsKey(key));
    }
}
