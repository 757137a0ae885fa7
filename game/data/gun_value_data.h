// One row of the gun combat table 枪械数值: everything the battle copies onto a gun and its
// crosshair (damage, magazine, recoil, camera kick, lift timing, sounds).
// A plain value record: lookups hand out copies; fields follow the table's column order.
#pragma once

#include <string>
#include <utility>

struct 枪械数值Data {
    // Gun id; rows 1 to 25 are the guns of `枪械合成`.
    int ID = 0;
    // Gun object template name; loaded from "Prefabs/Guns/" followed by `PName`.
    std::string PName;
    // `GunType`: pistol 1, shotgun 2, submachine 3, assault_rifle 4, sniper_rifle 5,
    // heavy_machine_gun 6.
    int 枪械类型 = 0;
    // Shell-case kind 0 to 5.
    int 子弹类型 = 0;
    // Name, simplified Chinese.
    std::string 简体名称;
    // Name, traditional Chinese.
    std::string 繁体名称;
    // Name, English.
    std::string 英文名称;
    // Shot clip name under "Sounds/"; "-" for none.
    std::string 射击音效;
    // Chambering clip name.
    std::string 上弹音效;
    // Reload clip name.
    std::string 填装音效;
    // Reload-complete clip name.
    std::string 填装完成;
    // Damage per hit (float parse) (decimal text).
    std::string 伤害;
    // Magazine capacity (bullets).
    int 弹夹 = 0;
    // Fire-rate figure.
    int 射速 = 0;
    // Reload time, s.
    float 换弹时间 = 0.0f;
    // Pellet scatter factor.
    float 散射 = 0.0f;
    // Pellets per shot.
    int 弹头数 = 0;
    // Shots per burst.
    int 连射次数 = 0;
    // Interval within a burst, s.
    float 连射间隔 = 0.0f;
    // Repeated hits.
    int 重复命中 = 0;
    // Most targets that one shot passes through (held as a float on the gun).
    int 最大穿透 = 0;
    // Damage factor per penetration.
    float 穿透衰减 = 0.0f;
    // Aiming time, s.
    float 瞄准时间 = 0.0f;
    // Crosshair growth per shot.
    float 开枪放大 = 0.0f;
    // Crosshair shrink per second.
    float 缩小速度 = 0.0f;
    // Largest crosshair scale.
    float 最大准心 = 0.0f;
    // Smallest crosshair scale.
    float 最小准心 = 0.0f;
    // Crosshair jump per shot.
    float 跳枪高度 = 0.0f;
    // Highest crosshair jump.
    float 最大高度 = 0.0f;
    // Crosshair jump recovery speed.
    float 恢复速度 = 0.0f;
    // Gun kick angle per shot, degrees.
    float 跳枪角度 = 0.0f;
    // Recovery time after a shot, s.
    float 恢复时间 = 0.0f;
    // Chambering time, s.
    float 进弹时间 = 0.0f;
    // Recoil travel (negative: towards the player).
    float 后退距离 = 0.0f;
    // `GunFillType`: auto 0, nonAuto 1.
    int 进弹类型 = 0;
    // Arm length.
    float 臂长 = 0.0f;
    // Vibration per shot, ms.
    int 射击震动 = 0;
    // Camera kick angle per shot, degrees.
    float 屏幕跳动 = 0.0f;
    // Camera kick time, s.
    float 屏幕抬起 = 0.0f;
    // Camera kick return time, s.
    float 屏幕恢复 = 0.0f;
    // Camera roll angle on chambering, degrees.
    float 进弹旋转 = 0.0f;
    // Camera roll time, s.
    float 进弹旋时 = 0.0f;
    // Camera roll return time, s.
    float 进弹恢复 = 0.0f;
    // Gun raise angle when lifted, degrees.
    float 枪械抬角 = 0.0f;
    // Gun lift time, s.
    float 枪械举起 = 0.0f;
    // Gun aim-in time after lifting, s.
    float 枪械对准 = 0.0f;
    // Camera pitch on gun lift, degrees.
    float 镜头抬角 = 0.0f;
    // Camera roll on gun lift, degrees.
    float 镜头旋转 = 0.0f;
    // Delay before the camera lift, s.
    float 延迟时间 = 0.0f;
    // Camera lift time, s.
    float 镜头抬起 = 0.0f;
    // Camera lift return time, s.
    float 镜头恢复 = 0.0f;

    枪械数值Data() = default;
    // Takes every column in the table's order; only the table builder calls it.
    枪械数值Data(int ID_, std::string PName_, int 枪械类型_, int 子弹类型_, std::string 简体名称_,
                 std::string 繁体名称_, std::string 英文名称_, std::string 射击音效_,
                 std::string 上弹音效_, std::string 填装音效_, std::string 填装完成_,
                 std::string 伤害_, int 弹夹_, int 射速_, float 换弹时间_, float 散射_, int 弹头数_,
                 int 连射次数_, float 连射间隔_, int 重复命中_, int 最大穿透_, float 穿透衰减_,
                 float 瞄准时间_, float 开枪放大_, float 缩小速度_, float 最大准心_,
                 float 最小准心_, float 跳枪高度_, float 最大高度_, float 恢复速度_,
                 float 跳枪角度_, float 恢复时间_, float 进弹时间_, float 后退距离_, int 进弹类型_,
                 float 臂长_, int 射击震动_, float 屏幕跳动_, float 屏幕抬起_, float 屏幕恢复_,
                 float 进弹旋转_, float 进弹旋时_, float 进弹恢复_, float 枪械抬角_,
                 float 枪械举起_, float 枪械对准_, float 镜头抬角_, float 镜头旋转_,
                 float 延迟时间_, float 镜头抬起_, float 镜头恢复_)
        : ID(ID_),
          PName(std::move(PName_)),
          枪械类型(枪械类型_),
          子弹类型(子弹类型_),
          简体名称(std::move(简体名称_)),
          繁体名称(std::move(繁体名称_)),
          英文名称(std::move(英文名称_)),
          射击音效(std::move(射击音效_)),
          上弹音效(std::move(上弹音效_)),
          填装音效(std::move(填装音效_)),
          填装完成(std::move(填装完成_)),
          伤害(std::move(伤害_)),
          弹夹(弹夹_),
          射速(射速_),
          换弹时间(换弹时间_),
          散射(散射_),
          弹头数(弹头数_),
          连射次数(连射次数_),
          连射间隔(连射间隔_),
          重复命中(重复命中_),
          最大穿透(最大穿透_),
          穿透衰减(穿透衰减_),
          瞄准时间(瞄准时间_),
          开枪放大(开枪放大_),
          缩小速度(缩小速度_),
          最大准心(最大准心_),
          最小准心(最小准心_),
          跳枪高度(跳枪高度_),
          最大高度(最大高度_),
          恢复速度(恢复速度_),
          跳枪角度(跳枪角度_),
          恢复时间(恢复时间_),
          进弹时间(进弹时间_),
          后退距离(后退距离_),
          进弹类型(进弹类型_),
          臂长(臂长_),
          射击震动(射击震动_),
          屏幕跳动(屏幕跳动_),
          屏幕抬起(屏幕抬起_),
          屏幕恢复(屏幕恢复_),
          进弹旋转(进弹旋转_),
          进弹旋时(进弹旋时_),
          进弹恢复(进弹恢复_),
          枪械抬角(枪械抬角_),
          枪械举起(枪械举起_),
          枪械对准(枪械对准_),
          镜头抬角(镜头抬角_),
          镜头旋转(镜头旋转_),
          延迟时间(延迟时间_),
          镜头抬起(镜头抬起_),
          镜头恢复(镜头恢复_) {}

    bool operator==(const 枪械数值Data&) const = default;
};
