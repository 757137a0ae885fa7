// Builds the eight content tables from the table texts compiled in below, once, on the first
// access to any of them. The texts are the designer's tab-separated files under tables/.
#include "game/data/config_table.h"

#include <string_view>

#include "game/data/tsv_table.h"

namespace {

// Each text starts on line 3 of its file, after the two comment lines.
constexpr int kFirstTextLine = 3;

// The include sits inside the initializer, so the .inc file must expand to an expression that
// converts to a string_view, such as a string literal, and the semicolon on its own line ends the
// declaration. The seven declarations below follow the same pattern.
constexpr std::string_view k玩家Text =
#include "game/data/tables/player.tsv.inc"
    ;
constexpr std::string_view k枪械数值Text =
#include "game/data/tables/gun_values.tsv.inc"
    ;
constexpr std::string_view k枪械合成Text =
#include "game/data/tables/gun_merge.tsv.inc"
    ;
constexpr std::string_view k目标物Text =
#include "game/data/tables/targets.tsv.inc"
    ;
constexpr std::string_view k关卡Text =
#include "game/data/tables/levels.tsv.inc"
    ;
constexpr std::string_view k波次Text =
#include "game/data/tables/waves.tsv.inc"
    ;
constexpr std::string_view k次方系数Text =
#include "game/data/tables/powers.tsv.inc"
    ;
constexpr std::string_view k文字Text =
#include "game/data/tables/texts.tsv.inc"
    ;

// Reads every row of text into table. A header that does not match the record's columns leaves
// the table empty (logged); the key of a row is its first column.
template <typename Row, typename Make>
void Fill(DataTable<Row>& table, std::string_view text,
          std::initializer_list<std::string_view> columns, Make make) {
    TsvTable tsv(table.Name(), text, kFirstTextLine);
    // The header is checked before a row is read because make addresses cells by number alone, and
    // a shifted column would land in the wrong field. On a mismatch only this table stays empty;
    // Build carries on with the next one.
    if (!tsv.HasColumns(columns)) return;
    for (int r = 0; r < tsv.RowCount(); ++r) {
        // Column 0 is read here for the key and again inside make, so a row's key and its first
        // field agree. Lookups may use either one.
        int key = tsv.Int(r, 0);
        table.Add(key, make(tsv, r));
    }
}

// The tables are members in the order they are created; Build fills them in the same order.
struct Store {
    // The name in braces is also what Fill hands to the parser. A table added to this struct stays
    // empty until Build gets a Fill call for it.
    DataTable<玩家Data> 玩家{"玩家"};
    DataTable<枪械数值Data> 枪械数值{"枪械数值"};
    DataTable<枪械合成Data> 枪械合成{"枪械合成"};
    DataTable<目标物Data> 目标物{"目标物"};
    DataTable<关卡Data> 关卡{"关卡"};
    DataTable<波次Data> 波次{"波次"};
    DataTable<次方系数Data> 次方系数{"次方系数"};
    DataTable<文字Data> 文字{"文字"};
};

// Each call pairs a column list with a lambda that reads the cells by zero-based position in that
// list and passes them in the order of the record's constructor. For the player table, t.Int(r, 2)
// is 格子, the third name. Inserting a column therefore shifts every later index, and swapping two
// neighbours of the same type still compiles.
Store Build() {
    Store s;
    Fill(s.玩家, k玩家Text, {"玩家等级", "经验上限", "格子", "金币", "钻石"},
         [](const TsvTable& t, int r) {
             return 玩家Data(t.Int(r, 0), t.Text(r, 1), t.Int(r, 2), t.Text(r, 3), t.Int(r, 4));
         });
    // The names stand seven to a line, so the first name on a line has index 0, 7, 14 and so on:
    // 换弹时间 is 14 and 臂长 is 35. The 51 columns end at index 50. From index 21 on the cells are
    // floats, except 进弹类型 (34) and 射击震动 (36), which are ints.
    Fill(s.枪械数值, k枪械数值Text,
         {"ID",       "PName",    "枪械类型", "子弹类型", "简体名称", "繁体名称", "英文名称",
          "射击音效", "上弹音效", "填装音效", "填装完成", "伤害",     "弹夹",     "射速",
          "换弹时间", "散射",     "弹头数",   "连射次数", "连射间隔", "重复命中", "最大穿透",
          "穿透衰减", "瞄准时间", "开枪放大", "缩小速度", "最大准心", "最小准心", "跳枪高度",
          "最大高度", "恢复速度", "跳枪角度", "恢复时间", "进弹时间", "后退距离", "进弹类型",
          "臂长",     "射击震动", "屏幕跳动", "屏幕抬起", "屏幕恢复", "进弹旋转", "进弹旋时",
          "进弹恢复", "枪械抬角", "枪械举起", "枪械对准", "镜头抬角", "镜头旋转", "延迟时间",
          "镜头抬起", "镜头恢复"},
         [](const TsvTable& t, int r) {
             return 枪械数值Data(
                 t.Int(r, 0), t.Text(r, 1), t.Int(r, 2), t.Int(r, 3), t.Text(r, 4), t.Text(r, 5),
                 t.Text(r, 6), t.Text(r, 7), t.Text(r, 8), t.Text(r, 9), t.Text(r, 10),
                 t.Text(r, 11), t.Int(r, 12), t.Int(r, 13), t.Float(r, 14), t.Float(r, 15),
                 t.Int(r, 16), t.Int(r, 17), t.Float(r, 18), t.Int(r, 19), t.Int(r, 20),
                 t.Float(r, 21), t.Float(r, 22), t.Float(r, 23), t.Float(r, 24), t.Float(r, 25),
                 t.Float(r, 26), t.Float(r, 27), t.Float(r, 28), t.Float(r, 29), t.Float(r, 30),
                 t.Float(r, 31), t.Float(r, 32), t.Float(r, 33), t.Int(r, 34), t.Float(r, 35),
                 t.Int(r, 36), t.Float(r, 37), t.Float(r, 38), t.Float(r, 39), t.Float(r, 40),
                 t.Float(r, 41), t.Float(r, 42), t.Float(r, 43), t.Float(r, 44), t.Float(r, 45),
                 t.Float(r, 46), t.Float(r, 47), t.Float(r, 48), t.Float(r, 49), t.Float(r, 50));
         });
    // 基础价格 (14) stays text and becomes a BigNumber only when GetGunGold computes a price, while
    // 价格递增系数 (15) is a float that is raised to a power there. Changing either type changes that
    // calculation.
    Fill(s.枪械合成, k枪械合成Text,
         {"ID",           "等级",         "PName",        "简体名称", "繁体名称",
          "英文名称",     "威力",         "弹夹",         "射速",     "换弹",
          "精准",         "钻石购买等级", "金币购买等级", "钻石金额", "基础价格",
          "价格递增系数", "每5秒收益",    "合成经验",     "赠送枪械", "豪华宝箱"},
         [](const TsvTable& t, int r) {
             return 枪械合成Data(t.Int(r, 0), t.Int(r, 1), t.Text(r, 2), t.Text(r, 3), t.Text(r, 4),
                                 t.Text(r, 5), t.Text(r, 6), t.Int(r, 7), t.Int(r, 8), t.Int(r, 9),
                                 t.Int(r, 10), t.Int(r, 11), t.Int(r, 12), t.Int(r, 13),
                                 t.Text(r, 14), t.Float(r, 15), t.Text(r, 16), t.Text(r, 17),
                                 t.Int(r, 18), t.Text(r, 19));
         });
    Fill(s.目标物, k目标物Text,
         {"ID", "名字", "类型", "模型ID", "贴图ID", "体型倍率", "最大被击次数", "血量强度",
          "受伤效果", "死亡效果", "效果参数", "死亡效果参数"},
         [](const TsvTable& t, int r) {
             return 目标物Data(t.Int(r, 0), t.Text(r, 1), t.Int(r, 2), t.Int(r, 3), t.Int(r, 4),
                               t.Float(r, 5), t.Int(r, 6), t.Float(r, 7), t.Int(r, 8), t.Int(r, 9),
                               t.Text(r, 10), t.Text(r, 11));
         });
    // The five wave columns take indices 4 to 8 and remain separate text fields. 循环递增 (11) is the
    // only float.
    Fill(s.关卡, k关卡Text,
         {"ID", "场景ID", "关卡类型", "倒计时", "波次", "波次2", "波次3", "波次4", "波次5",
          "位置点", "循环", "循环递增", "胜利奖励金币", "胜利奖励钻石", "怪物血量", "金币价值"},
         [](const TsvTable& t, int r) {
             return 关卡Data(t.Int(r, 0), t.Text(r, 1), t.Int(r, 2), t.Int(r, 3), t.Text(r, 4),
                             t.Text(r, 5), t.Text(r, 6), t.Text(r, 7), t.Text(r, 8), t.Text(r, 9),
                             t.Int(r, 10), t.Float(r, 11), t.Text(r, 12), t.Int(r, 13),
                             t.Text(r, 14), t.Text(r, 15));
         });
    // 目标列表 is stored as raw text; nothing is split or checked against the target table here.
    Fill(s.波次, k波次Text, {"ID", "类型", "预置体", "目标列表", "时间奖励"},
         [](const TsvTable& t, int r) {
             return 波次Data(t.Int(r, 0), t.Int(r, 1), t.Text(r, 2), t.Text(r, 3), t.Int(r, 4));
         });
    // Apart from the ID, all columns are kept as text, so users of a row convert the values
    // themselves.
    Fill(s.次方系数, k次方系数Text, {"ID", "倍数1_2", "倍数1_5", "倍数1_04", "威力上限"},
         [](const TsvTable& t, int r) {
             return 次方系数Data(t.Int(r, 0), t.Text(r, 1), t.Text(r, 2), t.Text(r, 3),
                                 t.Text(r, 4));
         });
    Fill(s.文字, k文字Text, {"ID", "说明", "中文", "简体中文", "英文"},
         [](const TsvTable& t, int r) {
             return 文字Data(t.Int(r, 0), t.Text(r, 1), t.Text(r, 2), t.Text(r, 3), t.Text(r, 4));
         });
    return s;
}

// The function-local static is built on the first call, also when that call comes from another
// file's static initializer, and concurrent first callers wait for it. Build must not call a
// ConfigTable accessor, because that would re-enter this initialization.
const Store& TheStore() {
    static const Store store = Build();
    return store;
}

}  // namespace

// Whichever accessor runs first pays for building all eight tables. The returned references point
// into the static store and stay valid until it is destroyed at program exit.
const DataTable<玩家Data>& ConfigTable::玩家() { return TheStore().玩家; }
const DataTable<枪械数值Data>& ConfigTable::枪械数值() { return TheStore().枪械数值; }
const DataTable<枪械合成Data>& ConfigTable::枪械合成() { return TheStore().枪械合成; }
const DataTable<目标物Data>& ConfigTable::目标物() { return TheStore().目标物; }
const DataTable<关卡Data>& ConfigTable::关卡() { return TheStore().关卡; }
const DataTable<波次Data>& ConfigTable::波次() { return TheStore().波次; }
const DataTable<次方系数Data>& ConfigTable::次方系数() { return TheStore().次方系数; }
const DataTable<文字Data>& ConfigTable::文字() { return TheStore().文字; }
