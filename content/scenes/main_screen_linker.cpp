// MainScreenLinker: each link calls the scene's part through a handle, so a part that is gone
// makes its link do nothing (or answer "none").
#include "content/scenes/main_screen_linker.h"

#include <utility>

#include "engine/ui/rect_transform.h"
#include "game/economy/panels/main_screen_links.h"
#include "game/economy/slot_controller.h"
#include "game/economy/slot_item.h"
#include "game/economy/slot_type.h"
#include "game/economy/top_panel.h"
#include "game/ui/guide/guide_manager.h"
#include "game/ui/main_page.h"
#include "game/ui/ui_main.h"

namespace content {

using Links = MainScreenLinks;

// The fields are copied into locals and the lambdas capture those copies, not this component. The
// builder must therefore set the fields before Awake runs; a later change to them would not reach
// the links.
void MainScreenLinker::Awake() {
    engine::Ref<UIMain> ui = main;
    engine::Ref<TopPanel> top = topPanel;
    engine::Ref<SlotController> grid = slots;
    engine::Ref<MainPage> page = mainPage;
    engine::Ref<GuideManager> tutorial = guide;

    Links::RefreshUI = [ui] {
        if (ui) ui->RefreshUI();
    };
    Links::ShowProfitQuickenPanel = [ui] {
        if (ui) ui->ShowProfitQuickenPanel();
    };
    Links::ShowDoubleProfitPanel = [ui] {
        if (ui) ui->ShowDoubleProfitPanel();
    };
    Links::ShowAutoMergePanel = [ui] {
        if (ui) ui->ShowAutoMergePanel();
    };
    Links::ShowBlackMask = [ui] {
        if (ui) ui->ShowBlackMask();
    };
    Links::RaiseLeaveBattle = [ui] {
        if (ui) ui->LeaveBattleHandle.Invoke();
    };
    // The callback is moved on to the top bar. If the bar is gone, done is dropped without being
    // called, so a caller must not rely on it to finish its own work.
    Links::ShowAddGoldTween = [top](engine::Vector3 from, int count, Links::Action done) {
        if (top) top->ShowAddGoldTween(from, count, std::move(done));
    };
    Links::ShowAddDiamondTween = [top](engine::Vector3 from, int count, Links::Action done) {
        if (top) top->ShowAddDiamondTween(from, count, std::move(done));
    };
    // Callers choose only the gun and the cell; the slot type passed on is fixed to None.
    Links::ItemSetGun = [grid](int id, int index) {
        if (grid) grid->ItemSetGun(id, index, SlotType::None);
    };
    Links::SetGunID = [page](int id) {
        if (page) page->SetGunID(id);
    };
    Links::GetQuickBuyBtnRT = [page]() -> engine::RectTransform* {
        return page ? page->GetQuickBuyBtnRT() : nullptr;
    };
    Links::GetGameStartBtnRT = [page]() -> engine::RectTransform* {
        return page ? page->GetGameStartBtnRT() : nullptr;
    };
    Links::GetContainerRT = [grid]() -> engine::RectTransform* {
        return grid ? grid->GetContainerRT() : nullptr;
    };
    // The pair {-1, -1} stands for "none" when the grid is gone.
    Links::GetMergeItemIndex = [grid]() -> std::pair<int, int> {
        return grid ? grid->GetMergeItemIndex() : std::pair<int, int>{-1, -1};
    };
    // Negative indexes are turned away before the cast to an unsigned type. An index equal to the
    // size, or a cell without an item, also gives nullptr. The return type is spelled out because
    // nullptr and a pointer would not deduce to one type.
    Links::GetSlotItem = [grid](int index) -> engine::Transform* {
        if (!grid || index < 0) return nullptr;
        const auto& items = grid->Items();
        const auto at = static_cast<std::size_t>(index);
        return at < items.size() && items[at] ? items[at]->transform() : nullptr;
    };
    // Steps other than 2, 3 and 4 do nothing.
    UIMain::ShowGuide = [tutorial](int step) {
        if (!tutorial) return;
        if (step == 2) tutorial->ShowGuide2();
        if (step == 3) tutorial->ShowGuide3();
        if (step == 4) tutorial->ShowGuide4();
    };
}

void MainScreenLinker::OnDestroy() {
    Links::Clear();
    // ShowGuide belongs to UIMain, not to the links, so it is emptied separately. Both are shared
    // by the whole program, so an old linker has to be destroyed before a new one wakes, or it
    // would wipe the new links.
    UIMain::ShowGuide = nullptr;
}

}  // namespace content
