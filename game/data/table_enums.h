// Enumerations of values that the game-data tables store as plain integers. The row records keep
// the integers; readers convert with static_cast where they branch on a value.
#pragma once

// 枪械数值.枪械类型. Rows outside play also hold 8, which is none of these.
enum class GunType : int {
    pistol = 1,
    shotgun = 2,
    submachine = 3,
    assault_rifle = 4,
    sniper_rifle = 5,
    heavy_machine_gun = 6,
};

// 枪械数值.进弹类型: whether the gun chambers a round by itself after each shot. The first value
// would be called auto, which C++ reserves, hence the trailing underscore.
enum class GunFillType : int {
    auto_ = 0,
    nonAuto = 1,
};

// 目标物.类型. Walls, the oil drum and the flying obstacles are dynamite.
enum class TargetType : int {
    hostage = 1,
    enemy = 2,
    dynamite = 3,
};

// 目标物.受伤效果 and 目标物.死亡效果.
enum class HurtEffectType : int {
    none = 0,
    smoke = 1,
    splash = 2,
    ink = 3,
    burst = 10,
    failed = 11,
    victory = 12,
    reward = 13,
};

// The type of a level's copied 关卡类型; nothing branches on it.
enum class LevelType : int {
    normal = 0,
    boss = 1,
    reward = 2,
};

// 波次.类型 (0 in every row).
enum class WaveType : int {
    normal = 0,
    boss = 1,
    coin = 2,
    random = 9,
};
