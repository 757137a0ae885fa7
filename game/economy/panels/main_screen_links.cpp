// MainScreenLinks: the links to the main screen's controller and parts.
#include "game/economy/panels/main_screen_links.h"

#include "engine/core/game_object.h"
#include "engine/loop/engine.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/slot_controller.h"
#include "game/economy/slot_item.h"
#include "game/economy/slot_type.h"
#include "game/economy/top_panel.h"
#include "game/ui/main_page.h"
#include "game/ui/ui_main.h"

namespace {
// A reset of the engine undoes whatever a run put in the links: they go to the main screen again.
[[maybe_unused]] const bool g_resetHooked = [] {
    // Only subscribes here, during static initialisation; the handler touches the links at a later
    // reset, when those defined below already exist.
    engine::Engine::resetting().Subscribe([] { MainScreenLinks::UseMainScreen(); });
    return true;
}();
}  // namespace

// These definitions have to stay above `linked`. Objects in one source file are initialised from
// top to bottom, so filling the links any earlier would assign to functions not yet constructed.
MainScreenLinks::Action MainScreenLinks::RefreshUI;
MainScreenLinks::Action MainScreenLinks::ShowProfitQuickenPanel;
MainScreenLinks::Action MainScreenLinks::ShowDoubleProfitPanel;
MainScreenLinks::Action MainScreenLinks::ShowAutoMergePanel;
MainScreenLinks::Action MainScreenLinks::ShowBlackMask;
MainScreenLinks::Action MainScreenLinks::RaiseLeaveBattle;
MainScreenLinks::Action MainScreenLinks::ShowLevelUpPanel;
MainScreenLinks::Burst MainScreenLinks::ShowAddGoldTween;
MainScreenLinks::Burst MainScreenLinks::ShowAddDiamondTween;
std::function<void(int, int)> MainScreenLinks::ItemSetGun;
std::function<void(int)> MainScreenLinks::SetGunID;
std::function<engine::RectTransform*()> MainScreenLinks::GetQuickBuyBtnRT;
std::function<engine::RectTransform*()> MainScreenLinks::GetGameStartBtnRT;
std::function<engine::RectTransform*()> MainScreenLinks::GetContainerRT;
std::function<std::pair<int, int>()> MainScreenLinks::GetMergeItemIndex;
std::function<engine::Transform*(int)> MainScreenLinks::GetSlotItem;

namespace {

// Looked up afresh on every call and null while there is no main screen. Top, Slots and Page pass
// that null on, so a link can be set long before the screen exists.
UIMain* Main() { return UIMain::Instance.get(); }
TopPanel* Top() { return Main() ? Main()->mTopPanel() : nullptr; }
SlotController* Slots() { return Main() ? Main()->mSlotController() : nullptr; }
MainPage* Page() { return Main() ? Main()->mMainPage() : nullptr; }

// A burst into the top bar; without one there is nothing to wait for, so the callback of a burst
// that would have run it runs at once.
void FlyInto(void (TopPanel::*burst)(engine::Vector3, int, std::function<void()>),
             engine::Vector3 from, int count, std::function<void()> callback) {
    // The member pointer selects the gold or the diamond burst, so both share this fallback. The
    // callback is moved to the top bar, which then decides when it runs.
    if (TopPanel* top = Top()) {
        (top->*burst)(from, count, std::move(callback));
    } else if (count > 0 && callback) {
        // Runs before FlyInto returns. A count of 5 calls it here, while a count of 0 drops it.
        callback();
    }
}

// The links point at the main screen from the start of the program.
[[maybe_unused]] const bool linked = (MainScreenLinks::UseMainScreen(), true);

}  // namespace

// Replaces every link with a lambda that captures nothing and finds its target when called.
// Repeated calls are therefore harmless, and a new main screen is picked up without setting the
// links again. A new link needs a definition above, an assignment here and a reset in Clear.
void MainScreenLinks::UseMainScreen() {
    RefreshUI = [] {
        if (UIMain* m = Main()) m->RefreshUI();
    };
    ShowProfitQuickenPanel = [] {
        if (UIMain* m = Main()) m->ShowProfitQuickenPanel();
    };
    ShowDoubleProfitPanel = [] {
        if (UIMain* m = Main()) m->ShowDoubleProfitPanel();
    };
    ShowAutoMergePanel = [] {
        if (UIMain* m = Main()) m->ShowAutoMergePanel();
    };
    ShowBlackMask = [] {
        if (UIMain* m = Main()) m->ShowBlackMask();
    };
    RaiseLeaveBattle = [] {
        if (UIMain* m = Main()) m->LeaveBattleHandle.Invoke();
    };
    ShowLevelUpPanel = [] {
        if (UIMain* m = Main()) m->ShowLevelUpPanel();
    };
    ShowAddGoldTween = [](engine::Vector3 from, int count, Action callback) {
        FlyInto(&TopPanel::ShowAddGoldTween, from, count, std::move(callback));
    };
    ShowAddDiamondTween = [](engine::Vector3 from, int count, Action callback) {
        FlyInto(&TopPanel::ShowAddDiamondTween, from, count, std::move(callback));
    };
    // Without a slot controller only the redraw is lost, because the caller has already saved the
    // gun in the slot list.
    ItemSetGun = [](int id, int index) {
        if (SlotController* slots = Slots()) slots->ItemSetGun(id, index, SlotType::None);
    };
    SetGunID = [](int gunId) {
        if (MainPage* page = Page()) page->SetGunID(gunId);
    };
    GetQuickBuyBtnRT = []() -> engine::RectTransform* {
        return Page() ? Page()->GetQuickBuyBtnRT() : nullptr;
    };
    GetGameStartBtnRT = []() -> engine::RectTransform* {
        return Page() ? Page()->GetGameStartBtnRT() : nullptr;
    };
    GetContainerRT = []() -> engine::RectTransform* {
        return Slots() ? Slots()->GetContainerRT() : nullptr;
    };
    GetMergeItemIndex = []() -> std::pair<int, int> {
        return Slots() ? Slots()->GetMergeItemIndex() : std::pair<int, int>(-1, -1);
    };
    // The return type must be spelled out: the plain `nullptr` return and the transform return
    // would otherwise deduce different types.
    GetSlotItem = [](int index) -> engine::Transform* {
        SlotController* slots = Slots();
        // The negative test comes before the cast to an unsigned type. With 12 cells, indices 0 to
        // 11 pass, while -1 and 12 answer null.
        if (!slots || index < 0 || static_cast<std::size_t>(index) >= slots->Items().size())
            return nullptr;
        const engine::Ref<SlotItem>& item = slots->Items()[static_cast<std::size_t>(index)];
        // A cell entry can itself be empty, which also answers null.
        return item ? item->transform() : nullptr;
    };
}

// Afterwards Call skips these links, but invoking an empty std::function directly throws, so code
// that needs a getter's result has to test the link first. The links stay empty until
// UseMainScreen runs again, for instance at an engine reset.
void MainScreenLinks::Clear() {
    RefreshUI = nullptr;
    ShowProfitQuickenPanel = nullptr;
    ShowDoubleProfitPanel = nullptr;
    ShowAutoMergePanel = nullptr;
    ShowBlackMask = nullptr;
    RaiseLeaveBattle = nullptr;
    ShowLevelUpPanel = nullptr;
    // With the two burst links empty, PanelUtils runs the waiting callback itself, so a panel
    // still moves on.
    ShowAddGoldTween = nullptr;
    ShowAddDiamondTween = nullptr;
    ItemSetGun = nullptr;
    SetGunID = nullptr;
    GetQuickBuyBtnRT = nullptr;
    GetGameStartBtnRT = nullptr;
    GetContainerRT = nullptr;
    GetMergeItemIndex = nullptr;
    GetSlotItem = nullptr;
}
