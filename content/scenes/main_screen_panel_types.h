// The component types the scene places for the level-up panel, the new-gun panel and the free-gun
// overlay. UIMain hands these panels their data through its small interfaces (ILevelUpPanel,
// IUnlockGunPanel, IChangeFreeGunPanel). While a panel class does not take its interface itself,
// the scene places a thin subclass that does and forwards to the panel; once the panel takes it,
// the panel itself is placed (the subclass is then never instantiated).
#pragma once

#include <type_traits>

#include "game/economy/panels/change_free_gun_panel.h"
#include "game/economy/panels/player_lv_up_panel.h"
#include "game/economy/panels/unlock_gun_panel.h"
#include "game/ui/ui_main.h"

namespace content::scene {

template <typename Panel>
class LevelUpPanelLink : public Panel, public UIMain::ILevelUpPanel {
  public:
    void SetData(const BigNumber& _gold, int _diamond) override { Panel::SetData(_gold, _diamond); }
};

template <typename Panel>
class UnlockGunPanelLink : public Panel, public UIMain::IUnlockGunPanel {
  public:
    void SetGunId(int _gunId) override { Panel::mGunId = _gunId; }
};

template <typename Panel>
class FreeGunPanelLink : public Panel, public UIMain::IChangeFreeGunPanel {
  public:
    void Show() override { Panel::Show(); }
};

template <typename Panel, typename Interface, typename Link>
using Linked = std::conditional_t<std::is_base_of_v<Interface, Panel>, Panel, Link>;

using LevelUpPanelType =
    Linked<PlayerLvUpPanel, UIMain::ILevelUpPanel, LevelUpPanelLink<PlayerLvUpPanel>>;
using UnlockGunPanelType =
    Linked<UnlockGunPanel, UIMain::IUnlockGunPanel, UnlockGunPanelLink<UnlockGunPanel>>;
using FreeGunPanelType =
    Linked<ChangeFreeGunPanel, UIMain::IChangeFreeGunPanel, FreeGunPanelLink<ChangeFreeGunPanel>>;

}  // namespace content::scene
