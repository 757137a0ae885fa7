// BuffItemType: the four offers that speed the grid up, and what one purchase of each adds.
#pragma once

#include <string>

#include "game/core/cfg.h"
#include "game/services/sdk_manager.h"

enum class BuffItemType : int {
    加速5倍 = 0,   // the income timer runs five times faster
    双倍收益 = 1,  // every income tick pays twice
    自动合成 = 2,  // one automatic merge per second
    武器补给 = 3,  // supply guns drop into empty cells
};

// What one purchase of a boost adds (milliseconds, or guns for the supply pack) and the analytics
// events of its advertisement: the request and the grant.
struct BuffItemInfo {
    int amount;
    const std::string& clickEvent;
    const std::string& finishEvent;

    static BuffItemInfo Of(BuffItemType type) {
        switch (type) {
            case BuffItemType::加速5倍:
                return {Cfg::ProfitQuickenTime, SDKManager::FiveTimes_Ad_Click,
                        SDKManager::FiveTimes_Ad_Finish};
            case BuffItemType::双倍收益:
                return {Cfg::DoubleProfitTime, SDKManager::DoubleProfit_Ad_Click,
                        SDKManager::DoubleProfit_Ad_Finish};
            case BuffItemType::自动合成:
                return {Cfg::AutoMergeTime, SDKManager::AutoMerge_Ad_Click,
                        SDKManager::AutoMerge_Ad_Finish};
            case BuffItemType::武器补给:
            default:
                return {Cfg::GunSupplyBoxNum, SDKManager::GunBox_Ad_Click,
                        SDKManager::GunBox_Ad_Finish};
        }
    }
};
