// BulletPanel: building, hiding, sliding and refilling the cartridge icons.
#include "game/battle/player/bullet_panel.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/player/gun.h"
#include "game/battle/player/player_controller.h"
#include "game/battle/player/ui_bullet.h"

namespace {

// Keeps the cartridge icons in step with the player's gun and cartridge count. ReloadBullet is the
// way in: it reads both from the player controller, then builds the icons, restores them all, or
// hides one and slides the rest up. A call hides a single icon, so each shot needs its own call.
// Building and refilling both take their places from GetPointOf, which gives them the same layout.
std::string VectorText(engine::Vector2 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

}  // namespace

BulletPanel::BulletPanel()
    : nameDic{{0, "12"}, {1, "556"}, {2, "762"}, {3, "9"}, {4, "45"}, {5, "5"}} {}

int BulletPanel::MagazineSize() const { return gun ? gun->弹夹 : 0; }

// Besides computing a point, this moves two-column icons among their siblings, so the order of
// calls affects how they overlap. With icons 20 wide and 40 high, index 4 lies in row 2 at (0,
// -64), and index 5 in the same row, half an icon right and down, at (10, -84).
engine::Vector2 BulletPanel::GetPointOf(engine::RectTransform* rect, int index) {
    if (!rect) return engine::Vector2::zero();
    engine::Vector2 size = rect->sizeDelta();
    float h = size.y;
    float w = size.x;
    if (MagazineSize() <= kOneColumnMax) return {0.0f, -static_cast<float>(index) * h * kRowStep};
    float row = static_cast<float>(index / 2);
    if (index % 2 == 0) {
        rect->SetSiblingIndex(1);
        return {0.0f, -row * h * kRowStep};
    }
    rect->SetSiblingIndex(2);
    return {w * 0.5f, -row * h * kRowStep - h * 0.5f};
}

void BulletPanel::ReloadBullet() {
    engine::Debug::Log("reload bullet:");
    if (!playerController) return;
    Gun* current = playerController->m_Gun;
    // The number of icons and their template depend on the gun, so another gun, or none, discards
    // them all.
    if (gun.get() != current) {
        for (const engine::Ref<engine::RectTransform>& icon : bullets)
            if (icon) engine::Object::Destroy(icon->gameObject());
        bullets.clear();
    }
    gun = current;
    if (!gun) return;

    int magazine = MagazineSize();
    int left = playerController->currBulletsNum;
    if (bullets.empty()) {
        CreateBullets();
        return;
    }
    if (left == magazine) {
        FillComplete();
        return;
    }
    // With a magazine of 7 and 5 left, 2 are spent and index 1 is hidden; index 0 went with the
    // shot before.
    int spent = magazine - left;
    int count = static_cast<int>(bullets.size());
    // A count outside the magazine (more than full, or below empty) has no icon to hide.
    if (spent - 1 < 0 || spent - 1 >= count) return;
    if (bullets[static_cast<std::size_t>(spent - 1)])
        bullets[static_cast<std::size_t>(spent - 1)]->gameObject()->SetActive(false);
    // The last cartridge is gone, so no icon is left to slide.
    if (spent >= count) return;

    // Two columns hold two icons per row, so a shot moves them half a row. At a height of 40 that
    // is 16 units instead of 32.
    float share = magazine <= kOneColumnMax ? kRowStep : 0.5f * kRowStep;
    for (int i = 0; i < count; ++i) {
        engine::RectTransform* icon = bullets[static_cast<std::size_t>(i)];
        if (!icon || !icon->gameObject()->activeSelf()) continue;
        engine::Ref<UIBullet> slide = icon->GetComponent<UIBullet>();
        if (!slide) continue;
        // The step is added to the slide's target, not to the icon's present place, so a slide
        // still under way does not shorten it.
        engine::Vector2 to =
            slide->targetPosition + engine::Vector2(0.0f, icon->sizeDelta().y * share);
        engine::Debug::Log("to new:" + VectorText(to));
        // kRowStep serves here as a time factor too: a 恢复时间 of 0.5 gives a slide of 0.4 seconds.
        // Changing the row overlap therefore changes the slide's duration as well.
        slide->ToNewPoint(to, gun->恢复时间 * kRowStep, true);
    }
}

void BulletPanel::CreateBullets() {
    if (!gun) return;
    auto suffix = nameDic.find(gun->BulletType);
    if (suffix == nameDic.end()) {
        engine::Debug::LogError("no cartridge icon for bullet type " +
                                std::to_string(gun->BulletType));
        // The list stays empty, so the next ReloadBullet tries to build again.
        return;
    }
    std::shared_ptr<engine::ObjectTemplate> icon =
        engine::Resources::Load<engine::ObjectTemplate>("Prefabs/UI/bullet_" + suffix->second);
    if (!icon) {
        engine::Debug::LogError("no cartridge icon template bullet_" + suffix->second);
        return;
    }
    for (int i = 0; i < gun->弹夹; ++i) {
        engine::Ref<engine::GameObject> made = engine::Object::Instantiate(icon, transform());
        if (!made) continue;
        made->transform()->SetLocalPosition(engine::Vector3::zero());
        made->transform()->SetLocalScale(engine::Vector3::one());
        made->SetName("bullet" + std::to_string(i));
        engine::RectTransform* rect = engine::RectTransform::From(made->transform());
        engine::Vector2 point = GetPointOf(rect, i);
        if (engine::Ref<UIBullet> slide = made->GetComponent<UIBullet>())
            slide->SetPosition(point);
        else if (rect)
            rect->SetAnchoredPosition(point);
        // A null rect is stored as well, which is why the loops over the icons test each entry.
        bullets.emplace_back(rect);
    }
}

// Undoes what the shots did to the existing icons, both the hiding and the sliding, without
// creating new ones.
void BulletPanel::FillComplete() {
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        engine::RectTransform* rect = bullets[i];
        if (!rect) continue;
        rect->gameObject()->SetActive(true);
        engine::Vector2 point = GetPointOf(rect, static_cast<int>(i));
        if (engine::Ref<UIBullet> slide = rect->GetComponent<UIBullet>())
            slide->SetPosition(point);
        else
            rect->SetAnchoredPosition(point);
    }
}
