// The shipped game scene with its own values under test: what each offer grants, which key each
// label shows, which clip each event plays and how the rows and columns a player reads are laid
// out. The scene plays on the silent audio device, whose play log is what a listener would have
// heard begin; objects are found by their path under the canvas, as a player finds them by place.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/ui_localized_label.h"
#include "engine/audio/silent_audio_device.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/panels/gun_store_item.h"
#include "game/economy/panels/gun_store_panel.h"
#include "game/ui/ui_warp_content.h"
#include "game/ui/ui_warp_content_item.h"
#include "tests/content/scenes/game_scene_fixture.h"

namespace shipped_test {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;

// A rectangle on the screen, in logical screen pixels (y up).
struct ScreenRect {
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    float width() const { return xMax - xMin; }
    float height() const { return yMax - yMin; }
    bool Inside(const ScreenRect& outer) const {
        constexpr float e = 0.5f;
        return xMin >= outer.xMin - e && xMax <= outer.xMax + e && yMin >= outer.yMin - e &&
               yMax <= outer.yMax + e;
    }
    bool Overlaps(const ScreenRect& o) const {
        constexpr float e = 0.5f;
        return xMin < o.xMax - e && o.xMin < xMax - e && yMin < o.yMax - e && o.yMin < yMax - e;
    }
};

class ShippedSceneTest : public gamescene_test::GameSceneTest {
  protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        auto device = std::make_unique<engine::SilentAudioDevice>();
        silent = device.get();
        engine::AudioDevice::Install(std::move(device));
    }
    void TearDown() override {
        engine::AudioDevice::Install(nullptr);
        GameSceneTest::TearDown();
    }

    // The object at `path` under the canvas ("MainPage/StoreBtn"), shown or not; null when there
    // is none. Where siblings share a name, the first in hierarchy order that leads on is taken.
    static engine::GameObject* AtPath(const std::string& path) {
        Ref<engine::GameObject> canvas = engine::GameObject::Find("Canvas");
        return canvas ? Below(canvas->transform(), path) : nullptr;
    }
    static engine::GameObject* Below(engine::Transform* at, const std::string& path) {
        const std::size_t slash = path.find('/');
        const std::string name = path.substr(0, slash);
        for (int i = 0; i < at->childCount(); ++i) {
            engine::Transform* child = at->GetChild(i);
            if (child->gameObject()->name() != name) continue;
            if (slash == std::string::npos) return child->gameObject();
            if (engine::GameObject* found = Below(child, path.substr(slash + 1))) return found;
        }
        return nullptr;
    }
    // The path of an object under the canvas, as AtPath reads it.
    static std::string PathOf(const engine::Transform* t) {
        std::string path;
        for (; t && t->parent(); t = t->parent())
            path = t->gameObject()->name() + (path.empty() ? "" : "/") + path;
        return path;
    }
    // Every self-translating label of the scene, shown or not.
    static std::vector<Ref<content::LocalizedLabel>> AllLabels() {
        std::vector<Ref<content::LocalizedLabel>> labels;
        for (const auto& root : engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            for (auto& label : root->GetComponentsInChildren<content::LocalizedLabel>(true))
                labels.push_back(label);
        return labels;
    }

    // The rectangle of a transform on the screen (the canvas's units are screen pixels), its
    // scale included.
    static ScreenRect OnScreen(const engine::Transform* t) {
        const auto* rt = engine::RectTransform::From(t);
        const engine::Rect r = rt->rect();
        const Vector3 a = t->TransformPoint({r.x, r.y, 0});
        const Vector3 b = t->TransformPoint({r.x + r.width, r.y + r.height, 0});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    static ScreenRect Screen() { return {0, 0, 1080, 2160}; }

    // The store's live row that shows `gunId`, or null.
    GunStoreItem* StoreRow(int gunId) const {
        auto* store = dynamic_cast<GunStorePanel*>(main->m_StorePanel.get());
        if (!store || !store->m_UIWarpContent) return nullptr;
        for (const auto& item : store->m_UIWarpContent->listItem)
            if (auto* row = item->GetComponent<GunStoreItem>().get(); row && row->mGunId == gunId)
                return row;
        return nullptr;
    }

    // The clips begun since the log was last cleared, music left out (it changes with the page,
    // not with the event).
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        for (const std::string& clip : silent->playLog())
            if (!clip.starts_with("music_")) heard.push_back(clip);
        return heard;
    }

    engine::SilentAudioDevice* silent = nullptr;
};

}  // namespace shipped_test
