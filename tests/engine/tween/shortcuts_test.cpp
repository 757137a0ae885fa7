// Property shortcuts over stand-in objects that have the accessors the shortcuts ask for, held
// through a handle that reads false once its object is destroyed.
#include "engine/tween/shortcuts.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/math/color.h"
#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"
#include "tween_fixture.h"

using engine::Color;
using engine::Ease;
using engine::Quaternion;
using engine::Sequence;
using engine::Vector2;
using engine::Vector3;

namespace {

// An interface object with the accessors of a transform, a rectangle, an image and a light.
struct Widget {
    Vector3 pos, localPos, scale{1, 1, 1};
    Quaternion localRot, rot;
    Vector2 anchored, size{100, 40};
    Color tint = Color::white();
    float fill = 0.0f, light = 1.0f;

    Vector3 position() const { return pos; }
    void SetPosition(Vector3 v) { pos = v; }
    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 v) { localPos = v; }
    Vector3 localScale() const { return scale; }
    void SetLocalScale(Vector3 v) { scale = v; }
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(Quaternion q) { localRot = q; }
    Quaternion rotation() const { return rot; }
    void SetRotation(Quaternion q) { rot = q; }
    Vector2 anchoredPosition() const { return anchored; }
    void SetAnchoredPosition(Vector2 v) { anchored = v; }
    Vector2 sizeDelta() const { return size; }
    void SetSizeDelta(Vector2 v) { size = v; }
    Color color() const { return tint; }
    void SetColor(Color c) { tint = c; }
    float fillAmount() const { return fill; }
    void SetFillAmount(float f) { fill = f; }
    float intensity() const { return light; }
    void SetIntensity(float f) { light = f; }
};

struct Group {
    float groupAlpha = 1.0f;
    float alpha() const { return groupAlpha; }
    void SetAlpha(float a) { groupAlpha = a; }
};

// Reads false once the object it points at is gone, like the engine's object handles.
template <class T>
class Handle {
  public:
    explicit Handle(const std::shared_ptr<T>& object) : object_(object) {}
    explicit operator bool() const { return !object_.expired(); }
    T* operator->() const { return object_.lock().get(); }
    T& operator*() const { return *object_.lock(); }

  private:
    std::weak_ptr<T> object_;
};

}  // namespace

TEST_F(TweenTest, ShortcutsMoveTheirProperty) {
    auto w = std::make_shared<Widget>();
    auto g = std::make_shared<Group>();
    Handle h(w);
    w->localPos = {5, 6, 7};
    engine::DOMove(h, Vector3(10, 0, 0), 1.0f).SetEase(Ease::Linear);
    engine::DOLocalMoveY(h, 16, 1.0f).SetEase(Ease::Linear);
    engine::DOLocalMoveX(h, 0, 1.0f).SetEase(Ease::Linear);  // two axes at once
    engine::DOScale(h, 2.0f, 1.0f).SetEase(Ease::Linear);
    engine::DOAnchorPosY(h, 125, 1.0f).SetEase(Ease::Linear);
    engine::DOSizeDelta(h, Vector2(300, 40), 1.0f).SetEase(Ease::Linear);
    engine::DOFade(h, 0.0f, 1.0f).SetEase(Ease::Linear);
    engine::DOFillAmount(h, 1.0f, 1.0f).SetEase(Ease::Linear);
    engine::DOIntensity(h, 3.0f, 1.0f).SetEase(Ease::Linear);
    engine::DOFade(Handle(g), 0.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(w->pos.x, 5.0f, 1e-4f);
    EXPECT_NEAR(w->localPos.x, 2.5f, 1e-4f);
    EXPECT_NEAR(w->localPos.y, 11.0f, 1e-4f);
    EXPECT_EQ(w->localPos.z, 7.0f);
    EXPECT_NEAR(w->scale.z, 1.5f, 1e-4f);
    EXPECT_NEAR(w->anchored.y, 62.5f, 1e-4f);
    EXPECT_EQ(w->anchored.x, 0.0f);
    EXPECT_NEAR(w->size.x, 200.0f, 1e-3f);
    EXPECT_NEAR(w->tint.a, 0.5f, 1e-4f);
    EXPECT_EQ(w->tint.r, 1.0f);  // a fade leaves the colour alone
    EXPECT_NEAR(w->fill, 0.5f, 1e-4f);
    EXPECT_NEAR(w->light, 2.0f, 1e-4f);
    EXPECT_NEAR(g->groupAlpha, 0.5f, 1e-4f);
}

TEST_F(TweenTest, RotationsTakeTheShorterWayOnEachAxis) {
    // The merge wobble: to 30 degrees about z, to -30, back to 0, never round the long way.
    auto w = std::make_shared<Widget>();
    Handle h(w);
    Sequence s = Sequence::Create();
    s.Append(engine::DOLocalRotate(h, Vector3(0, 0, 30), 0.05f).SetEase(Ease::Linear))
        .Append(engine::DOLocalRotate(h, Vector3(0, 0, -30), 0.1f).SetEase(Ease::Linear))
        .Append(engine::DOLocalRotate(h, Vector3(0, 0, 0), 0.05f).SetEase(Ease::Linear));
    auto angle = [&] { return engine::Mathf::DeltaAngle(0.0f, w->localRot.eulerAngles().z); };
    Step(0.05f);
    EXPECT_NEAR(angle(), 30.0f, 0.05f);
    Step(0.05f);
    EXPECT_NEAR(angle(), 0.0f, 0.05f);  // through 0, not through 180
    Step(0.05f);
    EXPECT_NEAR(angle(), -30.0f, 0.05f);
    Step(0.025f);
    EXPECT_NEAR(angle(), -15.0f, 0.05f);
    // A camera kick out and back on world rotation.
    engine::DORotate(h, Vector3(-350, 0, 0), 1.0f).SetEase(Ease::Linear);  // the same as +10
    Step(0.5f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0.0f, w->rot.eulerAngles().x), 5.0f, 0.05f);
}

TEST_F(TweenTest, ShortcutTweensDieWithTheirObject) {
    auto w = std::make_shared<Widget>();
    Handle h(w);
    int done = 0;
    engine::Tween t = engine::DOLocalMove(h, Vector3(1, 1, 1), 1.0f).OnComplete([&] { ++done; });
    Step(0.25f);
    w.reset();  // destroyed: the handle now reads false
    Step(1.0f);
    EXPECT_FALSE(t.isActive());
    EXPECT_EQ(done, 0);
    // A shortcut on an object already gone answers an inert tween.
    EXPECT_FALSE(engine::DOScale(h, 2.0f, 1.0f).isActive());
    EXPECT_EQ(engine::DOKill(h), 0);
}

TEST_F(TweenTest, DOKillStopsTheTweensOfOneObjectWhereTheyStand) {
    // The timer's endless blink between alpha 1 and 0.3, stopped by killing its tweens.
    auto text = std::make_shared<Widget>();
    auto other = std::make_shared<Widget>();
    Handle h(text);
    engine::DOFade(h, 0.3f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(Ease::Linear);
    engine::DOScale(Handle(other), 2.0f, 1.0f).SetEase(Ease::Linear);
    Steps(3, 0.25f);  // 0.25 s into the way back
    EXPECT_NEAR(text->tint.a, 0.65f, 1e-4f);
    EXPECT_EQ(engine::DOKill(h), 1);
    Step(0.25f);
    EXPECT_NEAR(text->tint.a, 0.65f, 1e-4f);
    EXPECT_EQ(other->scale.x, 2.0f);
}
