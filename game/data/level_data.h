// One row of the level table 关卡: timer, wave list, rewards and base HP of an ordinary stage or a
// challenge level.
// A plain value record: lookups hand out copies; fields follow the table's column order.
#pragma once

#include <string>
#include <utility>

struct 关卡Data {
    // Level id: ordinary stages 1 to 208, challenge levels 1000 + free gun id.
    int ID = 0;
    // Scene id, "1" in every row.
    std::string 场景ID;
    // 1 ordinary stage, 2 challenge.
    int 关卡类型 = 0;
    // Stage timer at the start, s.
    int 倒计时 = 0;
    // First wave id (key of `波次`) (integer as text).
    std::string 波次;
    // Second wave id; "0" for none (integer as text).
    std::string 波次2;
    // Third wave id; "0" for none (integer as text).
    std::string 波次3;
    // Fourth wave id; "0" for none (integer as text).
    std::string 波次4;
    // Fifth wave id; "0" for none (integer as text).
    std::string 波次5;
    // ";"-separated pairs of points, each pair two comma-separated coordinate triples joined by ":"
    // (for example "0,0,0:0,0,0;0,20,20:0,10,0").
    std::string 位置点;
    // Passes through the wave list.
    int 循环 = 0;
    // Increase per pass.
    float 循环递增 = 0.0f;
    // Gold paid on victory (decimal text).
    std::string 胜利奖励金币;
    // Diamonds paid on victory.
    int 胜利奖励钻石 = 0;
    // The level's base target HP (integer as text).
    std::string 怪物血量;
    // "2" or "20".
    std::string 金币价值;

    关卡Data() = default;
    // Takes every column in the table's order; only the table builder calls it.
    关卡Data(int ID_, std::string 场景ID_, int 关卡类型_, int 倒计时_, std::string 波次_,
             std::string 波次2_, std::string 波次3_, std::string 波次4_, std::string 波次5_,
             std::string 位置点_, int 循环_, float 循环递增_, std::string 胜利奖励金币_,
             int 胜利奖励钻石_, std::string 怪物血量_, std::string 金币价值_)
        : ID(ID_),
          场景ID(std::move(场景ID_)),
          关卡类型(关卡类型_),
          倒计时(倒计时_),
          波次(std::move(波次_)),
          波次2(std::move(波次2_)),
          波次3(std::move(波次3_)),
          波次4(std::move(波次4_)),
          波次5(std::move(波次5_)),
          位置点(std::move(位置点_)),
          循环(循环_),
          循环递增(循环递增_),
          胜利奖励金币(std::move(胜利奖励金币_)),
          胜利奖励钻石(胜利奖励钻石_),
          怪物血量(std::move(怪物血量_)),
          金币价值(std::move(金币价值_)) {}

    bool operator==(const 关卡Data&) const = default;
};
