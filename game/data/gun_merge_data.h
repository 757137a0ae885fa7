// One row of the gun merge table 枪械合成: a gun's names, display figures and its place in the
// idle economy (prices, income, merge experience, store and supply-box rules).
// A plain value record: lookups hand out copies; fields follow the table's column order.
#pragma once

#include <string>
#include <utility>

struct 枪械合成Data {
    // Gun id 1 to 25.
    int ID = 0;
    // Merge level; equals `ID` in every row.
    int 等级 = 0;
    // Icon name; the icon is loaded from "Images/Guns/" followed by `PName`.
    std::string PName;
    // Display name, simplified Chinese.
    std::string 简体名称;
    // Display name, traditional Chinese.
    std::string 繁体名称;
    // Display name, English.
    std::string 英文名称;
    // Damage figure shown in the attribute bars (decimal text).
    std::string 威力;
    // Magazine figure shown as a bar (0 to 100 scale).
    int 弹夹 = 0;
    // Fire-rate figure shown as a bar.
    int 射速 = 0;
    // Reload figure shown as a bar.
    int 换弹 = 0;
    // Accuracy figure shown as a bar.
    int 精准 = 0;
    // Highest gun level buyable with diamonds while this gun is the top gun in the grid (0: none).
    int 钻石购买等级 = 0;
    // Highest gun level buyable with gold while this gun is the top gun.
    int 金币购买等级 = 0;
    // Diamond price of this gun; also the diamonds that the new-gun panel's advertisement grants.
    int 钻石金额 = 0;
    // Gold price of the first gold purchase (decimal text).
    std::string 基础价格;
    // Price factor per earlier gold purchase of the same gun.
    float 价格递增系数 = 0.0f;
    // Gold that one gun of this id earns every 5 s (decimal text).
    std::string 每5秒收益;
    // Experience for merging two guns of this id (decimal text).
    std::string 合成经验;
    // Highest free-gun id (challenge prize) while this id is the highest gun ever merged.
    int 赠送枪械 = 0;
    // Comma-separated gun ids that a gun supply box may hold while this id is the top gun; "0"
    // means none.
    std::string 豪华宝箱;

    枪械合成Data() = default;
    // Takes every column in the table's order; only the table builder calls it.
    枪械合成Data(int ID_, int 等级_, std::string PName_, std::string 简体名称_,
                 std::string 繁体名称_, std::string 英文名称_, std::string 威力_, int 弹夹_,
                 int 射速_, int 换弹_, int 精准_, int 钻石购买等级_, int 金币购买等级_,
                 int 钻石金额_, std::string 基础价格_, float 价格递增系数_, std::string 每5秒收益_,
                 std::string 合成经验_, int 赠送枪械_, std::string 豪华宝箱_)
        : ID(ID_),
          等级(等级_),
          PName(std::move(PName_)),
          简体名称(std::move(简体名称_)),
          繁体名称(std::move(繁体名称_)),
          英文名称(std::move(英文名称_)),
          威力(std::move(威力_)),
          弹夹(弹夹_),
          射速(射速_),
          换弹(换弹_),
          精准(精准_),
          钻石购买等级(钻石购买等级_),
          金币购买等级(金币购买等级_),
          钻石金额(钻石金额_),
          基础价格(std::move(基础价格_)),
          价格递增系数(价格递增系数_),
          每5秒收益(std::move(每5秒收益_)),
          合成经验(std::move(合成经验_)),
          赠送枪械(赠送枪械_),
          豪华宝箱(std::move(豪华宝箱_)) {}

    bool operator==(const 枪械合成Data&) const = default;
};
