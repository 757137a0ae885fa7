// A headless interface scene for the toolkit's tests: a harness with a screen-sized canvas and an
// event system, a pointer driver, and a helper that places rectangles.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/testing/harness.h"
#include "engine/testing/pointer_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine::uitest {

class UiScene : public ::testing::Test {
  protected:
    explicit UiScene(int width = 1080, int height = 2160) : width_(width), height_(height) {}

    void SetUp() override {
        Screen::SetSize(width_, height_);
        harness.LoadScene([this] {
            canvasObject = GameObject::Create<RectTransform>("Canvas");
            canvas = canvasObject->AddComponent<Canvas>();
            eventSystem = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        });
        harness.Step();
    }
    void TearDown() override { Screen::SetSize(1080, 2160); }

    RectTransform* canvasRect() const { return canvas->rectTransform(); }

    // A rectangle under `parent` (the canvas when null).
    RectTransform* Box(const std::string& name, RectTransform* parent, Vector2 anchorMin,
                       Vector2 anchorMax, Vector2 pivot, Vector2 anchored, Vector2 sizeDelta) {
        Ref<GameObject> go =
            GameObject::Create<RectTransform>(name, parent ? parent : canvasRect());
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(anchored);
        return rt;
    }
    // A centred rectangle of a size at a screen position (canvas child).
    RectTransform* At(const std::string& name, Vector2 screenCentre, Vector2 size,
                      RectTransform* parent = nullptr) {
        RectTransform* rt = Box(name, parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, size);
        rt->SetPosition(Vector3(screenCentre.x, screenCentre.y, 0));
        return rt;
    }

    testing::Harness harness;
    testing::PointerDriver pointer{harness};
    Ref<GameObject> canvasObject;
    Ref<Canvas> canvas;
    Ref<EventSystem> eventSystem;

  private:
    int width_;
    int height_;
};

inline void ExpectVec(Vector2 got, Vector2 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
}
inline void ExpectVec(Vector3 got, Vector3 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

}  // namespace engine::uitest
