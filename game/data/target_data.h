// One row of the target table 目标物: kind, look, armour, HP factor and hit effects of a target
// placed in a wave.
// A plain value record: lookups hand out copies; fields follow the table's column order.
#pragma once

#include <string>
#include <utility>

struct 目标物Data {
    // Target id.
    int ID = 0;
    // Designer's name of the target.
    std::string 名字;
    // `TargetType`: hostage 1, enemy 2, dynamite 3.
    int 类型 = 0;
    // Model number.
    int 模型ID = 0;
    // Texture number; loaded from "Texture/Targets/TargetTexture_" followed by the number.
    int 贴图ID = 0;
    // Scale factor of the target.
    float 体型倍率 = 0.0f;
    // Armour: hits absorbed before damage counts.
    int 最大被击次数 = 0;
    // HP factor; HP = `血量强度` × the level's `怪物血量`.
    float 血量强度 = 0.0f;
    // `HurtEffectType` played on a hit.
    int 受伤效果 = 0;
    // `HurtEffectType` played on destruction.
    int 死亡效果 = 0;
    // Parameters of the hit effect: two comma-separated numbers, or "0".
    std::string 效果参数;
    // Parameters of the destruction effect, in the same form.
    std::string 死亡效果参数;

    目标物Data() = default;
    // Takes every column in the table's order; only the table builder calls it.
    目标物Data(int ID_, std::string 名字_, int 类型_, int 模型ID_, int 贴图ID_, float 体型倍率_,
               int 最大被击次数_, float 血量强度_, int 受伤效果_, int 死亡效果_,
               std::string 效果参数_, std::string 死亡效果参数_)
        : ID(ID_),
          名字(std::move(名字_)),
          类型(类型_),
          模型ID(模型ID_),
          贴图ID(贴图ID_),
          体型倍率(体型倍率_),
          最大被击次数(最大被击次数_),
          血量强度(血量强度_),
          受伤效果(受伤效果_),
          死亡效果(死亡效果_),
          效果参数(std::move(效果参数_)),
          死亡效果参数(std::move(死亡效果参数_)) {}

    bool operator==(const 目标物Data&) const = default;
};
