// The interface text rows: unique keys, texts kept letter for letter (the designers' slips
// included), and the praise lists ending in their never-drawn run of ones.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/config_table.h"

namespace {

// The table is keyed by number, so this scans the rows for the text key and returns a copy of the
// first match. A miss records a failure and returns an empty row, so the calling test runs on and
// its later comparisons may fail too.
文字Data ByKey(const std::string& key) {
    for (const auto& [id, row] : ConfigTable::文字()) {
        if (row.说明 == key) return row;
    }
    ADD_FAILURE() << "no text row with key " << key;
    return {};
}

// Cuts at each comma and trims nothing, so spaces stay part of an entry. An empty text gives an
// empty list.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) parts.push_back(part);
    return parts;
}

}  // namespace

TEST(TextTable, KeysAreUniqueAndEveryTextIsFilled) {
    std::set<std::string> keys;
    for (const auto& [id, row] : ConfigTable::文字()) {
        // insert reports false in second when the key is already in the set, which is how a
        // duplicate shows up.
        EXPECT_TRUE(keys.insert(row.说明).second) << "duplicate key " << row.说明;
        EXPECT_FALSE(row.中文.empty()) << row.说明;
        EXPECT_FALSE(row.简体中文.empty()) << row.说明;
        EXPECT_FALSE(row.英文.empty()) << row.说明;
        // The first three rows are the word lists 击杀, 多杀 and 打错, whose keys carry no prefix.
        if (id > 3) {
            EXPECT_EQ(row.说明.rfind("UI_", 0), 0u) << row.说明;
        }
    }
    // The set drops duplicates, so 70 here means 70 distinct keys and not just 70 rows.
    EXPECT_EQ(keys.size(), 70u);
    // The keys that code asks for by name.
    for (const char* key : {"击杀",
                            "多杀",
                            "打错",
                            "UI_挑战模式",
                            "UI_合成某级",
                            "UI_第某关",
                            "UI_未解锁",
                            "UI_时间到了",
                            "UI_不要射击X",
                            "UI_没有广告",
                            "UI_没有空位",
                            "UI_金币不足",
                            "UI_钻石不足",
                            "UI_未能获得奖励",
                            "UI_获取成功",
                            "UI_x倍收益",
                            "UI_枪械收益提示",
                            "UI_枪械收益",
                            "UI_秒",
                            "UI_挑战关卡开启"}) {
        EXPECT_TRUE(keys.count(key)) << key;
    }
}

TEST(TextTable, RowsAsWritten) {
    struct Case {
        const char* key;
        const char* traditional;
        const char* simplified;
        const char* english;
    };
    // The expected texts copy the table as it stands, including simplified cells that hold
    // traditional characters, as for UI_没有空位. The {0} marks must be kept too, since they are
    // compared like any other character.
    const Case cases[] = {
        {"UI_没有广告", "當前沒有可用的廣告", "当前没有可用的广告",
         "No available advertisement now"},
        {"UI_不要射击X", "不要射擊人質", "不要射击人质", "Don's shoot the hostages!"},
        {"UI_累计收益", "累計收益", "累计收益", "Accumulate Income."},
        {"UI_没有空位", "沒有空位", "沒有空位", "No free slot"},
        {"UI_钻石不足", "金條不足", "金條不足", "Not enough Gold"},
        {"UI_金条补给_tips", "即刻獲得大量金條", "即刻获得大量金条", "Get many gold in no time"},
        {"UI_秒", "秒", "秒", "S"},
        {"UI_10倍收益", "10倍收益！", "10倍收益！", "10 times income!"},
        {"UI_自动合成_tips", "自動合成槍械，持續5分鐘", "自动合成枪械，持续5分钟",
         "Auto merge guns for 5 minutes!"},
        {"UI_枪械收益提示", "槍械收益：每5秒獲得{0}現金", "枪械收益：每5秒获得{0}现金",
         "Weapon income:{0}money in 5 sec"},
        {"UI_第某关", "第{0}關", "第{0}关", "Stage {0}"},
        {"UI_挑战关卡开启", "合成武器{0}級開啟", "合成武器{0}级开启",
         "Merge weapon to lv.{0} unlock"},
        {"UI_使用枪械", "裝備槍", "使用枪械", "Equip gun"},
        {"UI_广告加载中", "廣告加載中", "广告加载中", "Loading Video"},
    };
    for (const Case& c : cases) {
        文字Data row = ByKey(c.key);
        EXPECT_EQ(row.中文, c.traditional) << c.key;
        EXPECT_EQ(row.简体中文, c.simplified) << c.key;
        EXPECT_EQ(row.英文, c.english) << c.key;
    }
    // These two rows are also pinned by number, so inserting or moving a row ahead of them fails
    // here even if all texts are unchanged.
    EXPECT_EQ(ConfigTable::文字().Get(40).说明, "UI_没有广告");
    EXPECT_EQ(ConfigTable::文字().Get(70).说明, "UI_广告加载中");
    EXPECT_EQ(ByKey("UI_通过失败提示").英文, ByKey("UI_通关成功提示").英文);
}

TEST(TextTable, WordListsEndInARunOfOnes) {
    struct Case {
        const char* key;
        std::size_t traditional, simplified, english;
    };
    // The anchors make the whole entry count: it must consist of 11 to 17 ones and nothing else.
    const std::regex ones("^1{11,17}$");
    // The numbers are words per language without the closing run of ones, and the languages differ
    // in length: 击杀 has 7, 15 and 17.
    for (Case c : {Case{"击杀", 7, 15, 17}, Case{"多杀", 3, 6, 6}, Case{"打错", 5, 6, 6}}) {
        文字Data row = ByKey(c.key);
        struct Column {
            const std::string& text;
            std::size_t words;
        };
        for (Column col : {Column{row.中文, c.traditional}, Column{row.简体中文, c.simplified},
                           Column{row.英文, c.english}}) {
            std::vector<std::string> entries = Split(col.text);
            // This is an ASSERT because back() on an empty vector is undefined, so the test has to
            // stop here.
            ASSERT_FALSE(entries.empty()) << c.key;
            EXPECT_TRUE(std::regex_match(entries.back(), ones)) << c.key << ": " << col.text;
            // One entry is taken off for the run of ones: the simplified 击杀 list splits into 16
            // entries and so has 15 words.
            EXPECT_EQ(entries.size() - 1, col.words) << c.key << ": " << col.text;
        }
    }
    // Indexes start at 0, so this is the second of 6 words, and the next line reads the fifteenth
    // of 17, with its spelling as stored.
    EXPECT_EQ(Split(ByKey("多杀").英文)[1], "That's it!");
    EXPECT_EQ(Split(ByKey("击杀").英文)[14], "Incrediable");
}
