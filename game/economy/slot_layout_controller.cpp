// SlotLayoutController: the row table of the grid and the placement of its unlocked cells.
#include "game/economy/slot_layout_controller.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/core/cfg.h"
#include "game/core/user_data.h"
#include "game/data/config_table.h"
#include "game/economy/slot_controller.h"

namespace {

// Both gaps enter the centring sums and the steps between cells in Refresh(), so changing one here
// keeps the block centred.
constexpr float kCellGap = 20.0f;
constexpr float kRowGap = 40.0f;

}  // namespace

void SlotLayoutController::Init(SlotController* controller) {
    _controller = controller;
    engine::Transform* parent = transform()->parent();
    _parentRect = engine::RectTransform::From(parent);
}

// For 5 to 12 cells the three numbers add up to the count. Fewer than 5 still get 4 places, so 3
// cells fill the top row and leave the second place of the next row empty; 12 places is the most
// the table offers.
std::array<int, 3> SlotLayoutController::GridFor(int n) {
    // Top row 3 from 5 to 9 cells, 4 from 10; middle row 3 from 6 to 10, 4 from 11; bottom row
    // 1 at 7, 2 at 8, 3 from 9 to 11, 4 from 12.
    if (n <= 4) return {2, 2, 0};
    if (n == 5) return {3, 2, 0};
    if (n == 6) return {3, 3, 0};
    if (n == 7) return {3, 3, 1};
    if (n == 8) return {3, 3, 2};
    if (n == 9) return {3, 3, 3};
    if (n == 10) return {4, 3, 3};
    if (n == 11) return {4, 4, 3};
    return {4, 4, 4};
}

std::array<int, 3> SlotLayoutController::GetCurrentGrid() const { return GridFor(_lastUnlocked); }

void SlotLayoutController::Refresh() {
    const int n = ConfigTable::玩家().Get(UserData::Level()).格子;
    // The count starts at 0, so the first call with unlocked cells does the layout. The cells must
    // already be children by then: a later call with the same count returns here and would not
    // place them.
    if (n == _lastUnlocked) return;
    // Stored before the next line, because GetCurrentGrid() works from this field.
    _lastUnlocked = n;
    const std::array<int, 3> grid = GetCurrentGrid();
    // Counts down the free places per row, while grid keeps the full row sizes needed for
    // centring.
    std::array<int, 3> left = grid;
    const float screenWidth = Cfg::curScreenWidthPixel();
    const float parentHeight = _parentRect ? _parentRect->rect().height : 0.0f;
    int row = 0;
    int col = 0;
    bool rowStarted = false;
    float rowStartX = 0.0f;
    float topY = 0.0f;
    engine::Transform* self = transform();
    // Children are placed in child order, row by row. With 7 unlocked the grid is {3, 3, 1}:
    // children 0 to 2 go to the top row, 3 to 5 to the middle and 6 to the bottom.
    for (int i = 0; i < self->childCount(); ++i) {
        engine::Transform* child = self->GetChild(i);
        child->gameObject()->SetActive(i < n);
        if (i >= n) continue;
        auto* cell = engine::RectTransform::From(child);
        if (!cell) continue;
        while (row < 3 && left[static_cast<std::size_t>(row)] == 0) {
            ++row;
            rowStarted = false;
        }
        if (row >= 3) continue;
        const float w = cell->rect().width;
        const float h = cell->rect().height;
        if (!rowStarted) {
            const float k = static_cast<float>(grid[static_cast<std::size_t>(row)]);
            // Centres the row by its planned size. With a width of 1080 and three cells of 200,
            // the row takes 640, so it starts at 220 and its cells stand at 220, 440 and 660.
            rowStartX = (screenWidth - (w * k + (k - 1.0f) * kCellGap)) / 2.0f;
            col = 0;
            rowStarted = true;
        }
        if (topY == 0.0f) {
            const float rows = grid[2] > 0 ? 3.0f : 2.0f;
            // Found once from the first placed cell, with 0 meaning not yet known. For a parent
            // height of 1000 and three rows of 200, the block takes 680, so topY is -160 and the
            // rows stand at -160, -400 and -640.
            topY = -(parentHeight - (h * rows + (rows - 1.0f) * kRowGap)) / 2.0f;
        }
        --left[static_cast<std::size_t>(row)];
        cell->SetAnchoredPosition({rowStartX + (w + kCellGap) * static_cast<float>(col),
                                   topY - (h + kRowGap) * static_cast<float>(row)});
        ++col;
    }
}
