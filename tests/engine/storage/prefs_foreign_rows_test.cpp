// Prefs facing rows it never wrote: values of a type it does not read, numbers beyond its range
// and texts that are not clean UTF-8. Each key stays present, reads as the nearest value of its
// type or as the default, and the file keeps the row exactly as it was until the game writes it.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "store_test_support.h"

using namespace store_test;

namespace {

class PrefsForeignRowsTest : public StoreTest {
  protected:
    // A store with a neighbour key and the row k = the SQL value expression.
    void MakeStore(const std::string& valueSql) {
        Prefs::OpenFile(path);
        Prefs::DeleteAll();
        Prefs::SetString("neighbour", "kept");
        Prefs::Close();
        RawDb raw(path);
        ASSERT_TRUE(raw.Exec("INSERT INTO prefs VALUES('k', " + valueSql + ")")) << raw.lastError();
    }
    const std::string path = dir / "prefs.sqlite3";
};

TEST_F(PrefsForeignRowsTest, EveryRowIsPresentAndReadsAsItsTypeAllows) {
    struct Case {
        const char* name;
        const char* valueSql;
        int asInt;
        float asFloat;
        std::string asString;
    };
    const float inf = HUGE_VALF;
    const Case cases[] = {
        {"blob", "x'00ff10'", -1, -1.5f, "none"},
        {"empty blob", "zeroblob(0)", -1, -1.5f, "none"},
        {"integer beyond int", "9223372036854775807", INT_MAX, -1.5f, "none"},
        {"integer below int", "-9223372036854775808", INT_MIN, -1.5f, "none"},
        {"real beyond float", "1e308", -1, inf, "none"},
        {"real below float", "-1e308", -1, -inf, "none"},
        {"infinity", "9e999", -1, inf, "none"},
        {"text with an embedded NUL", "'a' || char(0) || 'b'", -1, -1.5f, std::string("a\0b", 3)},
        {"text that is not UTF-8", "cast(x'ff41fe' as text)", -1, -1.5f,
         "\xff"
         "A\xfe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeStore(c.valueSql);
        Prefs::OpenFile(path);
        ASSERT_TRUE(Prefs::isFileBacked());
        EXPECT_TRUE(Prefs::HasKey("k"));
        EXPECT_EQ(Prefs::GetInt("k", -1), c.asInt);
        EXPECT_EQ(Prefs::GetFloat("k", -1.5f), c.asFloat);
        EXPECT_EQ(Prefs::GetString("k", "none"), c.asString);
        EXPECT_EQ(Prefs::GetString("neighbour"), "kept");
        // A commit of other keys leaves the row as it was found.
        const std::string before =
            RawDb(path)
                .Text("SELECT typeof(value) || ':' || hex(value) FROM prefs WHERE key = 'k'")
                .value_or("missing");
        Prefs::SetInt("other", 1);
        Prefs::CommitIfDirty();
        Prefs::Save();
        EXPECT_EQ(RawDb(path).Text(
                      "SELECT typeof(value) || ':' || hex(value) FROM prefs WHERE key = 'k'"),
                  before);
        Prefs::Close();
    }
}

TEST_F(PrefsForeignRowsTest, AnUnreadableRowIsLoggedOnceAndGivesWayToWritesAndDeletes) {
    MakeStore("x'01'");
    LogCapture log;
    Prefs::OpenFile(path);
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains("\"k\"", LogType::Warning)) << "the warning names the key";
    Prefs::SetInt("k", 4);
    Prefs::Close();
    EXPECT_EQ(RawDb(path).TypeOf("k"), "integer");

    MakeStore("x'01'");
    Prefs::OpenFile(path);
    Prefs::DeleteKey("k");
    EXPECT_FALSE(Prefs::HasKey("k"));
    Prefs::Close();
    EXPECT_EQ(RawDb(path).TypeOf("k"), std::nullopt);
    EXPECT_EQ(RawDb(path).ValueOf("neighbour"), "kept");
}

TEST_F(PrefsForeignRowsTest, ANaNIsRefusedAndDoesNotStopTheCommit) {
    Prefs::OpenFile(path);
    Prefs::SetFloat("volume", 0.5f);
    LogCapture log;
    Prefs::SetFloat("volume", std::nanf(""));
    Prefs::SetInt("same frame", 3);
    Prefs::CommitIfDirty();
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.Contains("NaN", LogType::Error));
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    RawDb raw(path);
    EXPECT_EQ(raw.ValueOf("same frame"), "3");
    EXPECT_EQ(raw.ValueOf("volume"), "0.5");
}

// Values another program saved with another SQL type than the game writes read as what they
// hold: a whole number from an INTEGER, a whole REAL or a TEXT of digits; a text from TEXT or
// from the digits of a number. What holds no such value reads as nothing.
TEST_F(PrefsForeignRowsTest, LenientReadsTakeAnyTypeThatHoldsTheValue) {
    struct Case {
        const char* name;
        const char* valueSql;
        std::optional<std::int64_t> whole;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"integer beyond int", "123456789012", 123456789012, "123456789012"},
        {"negative integer", "-5", -5, "-5"},
        {"whole real", "123456789012.0", 123456789012, "123456789012"},
        {"real with a fraction", "2.5", std::nullopt, "2.5"},
        {"real beyond 64 bits", "1e30", std::nullopt, "1000000000000000019884624838656"},
        {"infinity", "9e999", std::nullopt, std::nullopt},
        {"text of digits", "'40'", 40, "40"},
        {"text of a negative number", "'-40'", -40, "-40"},
        {"text with a space", "' 40'", std::nullopt, " 40"},
        {"text beyond 64 bits", "'99999999999999999999'", std::nullopt, "99999999999999999999"},
        {"text of letters", "'forty'", std::nullopt, "forty"},
        {"blob", "x'3430'", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeStore(c.valueSql);
        Prefs::OpenFile(path);
        EXPECT_EQ(Prefs::ReadWholeNumber("k"), c.whole);
        EXPECT_EQ(Prefs::ReadText("k"), c.text);
        EXPECT_EQ(Prefs::ReadWholeNumber("missing"), std::nullopt);
        EXPECT_EQ(Prefs::ReadText("missing"), std::nullopt);
        Prefs::Close();
    }
}

// A saved value of any type, a BLOB too, can be copied to a key of its own, and the copy reaches
// the file as it was.
TEST_F(PrefsForeignRowsTest, AValueIsCopiedToAnotherKeyWhateverItsType) {
    for (const char* valueSql : {"x'00ff10'", "'text'", "7", "2.5"}) {
        SCOPED_TRACE(valueSql);
        MakeStore(valueSql);
        Prefs::OpenFile(path);
        EXPECT_TRUE(Prefs::CopyKey("k", "k.copy"));
        EXPECT_TRUE(Prefs::SameValue("k", "k.copy"));
        EXPECT_FALSE(Prefs::SameValue("k", "neighbour"));
        EXPECT_FALSE(Prefs::CopyKey("missing", "k.copy"));
        Prefs::Close();
        RawDb raw(path);
        EXPECT_EQ(raw.Text("SELECT count(*) FROM prefs a JOIN prefs b ON a.key = 'k' AND "
                           "b.key = 'k.copy' AND a.value IS b.value AND "
                           "typeof(a.value) = typeof(b.value)"),
                  "1");
    }
}

}  // namespace
