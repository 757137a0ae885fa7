// The main screen's events that both battle managers follow: resuming, revival, the gun shown
// again, leaving the battle and its start. One place connects them for either manager.
#pragma once

#include <vector>

#include "engine/base/event.h"
#include "game/core/battle_type.h"
#include "game/main_screen/ui_main.h"

// Connects `manager`'s handlers to the five events of `main`; the connections go into `out`,
// which the manager keeps so that they end with it.
template <class Manager>
void ConnectBattleEvents(UIMain& main, Manager& manager,
                         std::vector<engine::ScopedConnection>& out) {
    out.push_back(main.CancelPauseHandle.Connect([&manager] { manager.GameResume(); }));
    out.push_back(main.RespawnHandle.Connect([&manager] { manager.GameRevival(); }));
    out.push_back(main.ShowGunModelHandle.Connect([&manager] { manager.RemoveWave(); }));
    out.push_back(main.LeaveBattleHandle.Connect([&manager] { manager.LeaveBattle(); }));
    out.push_back(
        main.GameStartHandle.Connect([&manager](BattleType type) { manager.GameStart(type); }));
}
