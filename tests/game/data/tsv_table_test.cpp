// Reading a table text and storing rows: what a designer's slip in a table file does (logged,
// never a crash), and how a table answers for keys it lacks.
#include "game/data/tsv_table.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log/debug.h"
#include "game/data/data_table.h"

using engine::LogCapture;
using engine::LogType;

namespace {

// Each test gets a new fixture object, and with it a new capture free of earlier entries. Echo is
// off while a test runs, since errors are provoked here on purpose, and TearDown turns it on again
// for whatever runs next.
class TsvTableTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Debug::SetEchoToStderr(false); }
    void TearDown() override { engine::Debug::SetEchoToStderr(true); }
    LogCapture capture;
};

}  // namespace

TEST_F(TsvTableTest, ReadsCellsOfEachType) {
    // Two data rows come out of this text although it also holds a blank first line, CRLF endings
    // and a blank line in the middle; none of these may count as a row or leave a mark in a cell.
    TsvTable t("表", "\nID\t名字\t倍率\r\n1\t人质 1\t-0.5\r\n\n2\t\t1e3\n", 3);
    EXPECT_TRUE(t.HasColumns({"ID", "名字", "倍率"}));
    ASSERT_EQ(t.RowCount(), 2);
    EXPECT_EQ(t.Int(0, 0), 1);
    EXPECT_EQ(t.Text(0, 1), "人质 1");
    EXPECT_FLOAT_EQ(t.Float(0, 2), -0.5f);
    EXPECT_EQ(t.Text(1, 1), "");
    EXPECT_FLOAT_EQ(t.Float(1, 2), 1000.0f);
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(TsvTableTest, SlipsAreLoggedWithTheirFileLine) {
    // Text line 1 is file line 3: the header is on line 4, the rows on lines 5 to 7.
    TsvTable t("表", "\nID\t值\n1\t12x\n2\n3\t\n", 3);
    EXPECT_TRUE(capture.Contains("表: line 6 has 1 cells, the header 2; the row is left out",
                                 LogType::Error));
    ASSERT_EQ(t.RowCount(), 2);
    EXPECT_EQ(t.Int(0, 1), 0);
    EXPECT_TRUE(capture.Contains("表: line 5, column 值: \"12x\" is not a whole number; read as 0",
                                 LogType::Error));
    EXPECT_FLOAT_EQ(t.Float(1, 1), 0.0f);
    EXPECT_TRUE(capture.Contains("line 7, column 值: \"\" is not a number", LogType::Error));
}

TEST_F(TsvTableTest, HeaderMustNameTheColumnsInOrder) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"ID\t值\n", ""},
        {"值\tID\n", "column 1 should be ID, found 值"},
        {"ID\n", "column 2 should be 值, found nothing"},
        {"ID\t值\t多余\n", "3 columns, expected 2"},
        {"", "column 1 should be ID, found nothing"},
    };
    for (const Case& c : cases) {
        // Forgets the previous case's messages, so that a match below can come only from this
        // case.
        capture.Clear();
        TsvTable t("表", c.text);
        bool expectOk = std::string(c.message).empty();
        EXPECT_EQ(t.HasColumns({"ID", "值"}), expectOk) << c.text;
        if (!expectOk) {
            EXPECT_TRUE(capture.Contains(c.message, LogType::Error)) << c.text;
        }
    }
}

TEST_F(TsvTableTest, DataTableKeepsTheFirstRowOfAKeyAndAnswersEmptyRowsForMissingKeys) {
    struct Row {
        int id = 0;
        std::string name;
    };
    DataTable<Row> table("名单");
    EXPECT_TRUE(table.Add(5, {5, "five"}));
    EXPECT_TRUE(table.Add(2, {2, "two"}));
    EXPECT_FALSE(table.Add(5, {5, "again"}));
    EXPECT_TRUE(capture.Contains("名单: duplicate key 5", LogType::Error));
    EXPECT_EQ(table.Get(5).name, "five");
    EXPECT_EQ(table.Count(), 2);
    // Last means the highest key, not the latest added: 2 went in after 5. The loop below shows
    // the same ascending order.
    EXPECT_EQ(table.Last().first, 5);

    std::vector<int> keys;
    for (const auto& [key, row] : table) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{2, 5}));

    // A missing key yields a default-made Row whose fields can be read as usual; the log entry is
    // what tells it from a stored row.
    Row missing = table.Get(3);
    EXPECT_EQ(missing.id, 0);
    EXPECT_EQ(missing.name, "");
    EXPECT_TRUE(capture.Contains("名单: no row with key 3", LogType::Error));

    DataTable<Row> empty("空");
    EXPECT_EQ(empty.Last().first, 0);
    EXPECT_TRUE(capture.Contains("空: the table has no rows", LogType::Error));
}
