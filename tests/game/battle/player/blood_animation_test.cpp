// The blood text's test animation: it follows its curve from where the element stood, and a press
// of the key A (not holding it, not another key) swaps the curve for the generated one, which is
// then followed over the length of the keys taken at start.
#include "game/battle/player/blood_animation.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "engine/testing/harness.h"
#include "engine/ui/rect_transform.h"

namespace battle_player {
namespace {

using engine::KeyCode;

bool SameKeys(const engine::AnimationCurve& a, const engine::AnimationCurve& b) {
    if (a.length() != b.length()) return false;
    for (int i = 0; i < a.length(); ++i) {
        const engine::Keyframe& x = a.keys()[static_cast<std::size_t>(i)];
        const engine::Keyframe& y = b.keys()[static_cast<std::size_t>(i)];
        if (x.time != y.time || x.value != y.value || x.inTangent != y.inTangent ||
            x.outTangent != y.outTangent)
            return false;
    }
    return true;
}

TEST(BloodAnimationTest, APressOfKeyASwapsTheCurveForTheGeneratedOne) {
    engine::testing::Harness harness;
    const engine::AnimationCurve editor = engine::AnimationCurve::Linear(0, 0, 4, 40);
    engine::Ref<BloodAnimation> blood;
    harness.LoadScene([&] {
        engine::Ref<engine::GameObject> text =
            engine::GameObject::Create<engine::RectTransform>("BloodText");
        text->transform()->SetLocalPosition({5, 100, 0});
        blood = text->AddComponent<BloodAnimation>();
        blood->animationCurve = editor;
    });
    harness.Step();
    ASSERT_EQ(blood->length, 2);

    const engine::AnimationCurve generated = BloodAnimation::GeneratedCurve();
    ASSERT_FALSE(SameKeys(editor, generated));
    const struct {
        const char* what;
        KeyCode key;
        bool down;
        bool generated;
    } frames[] = {
        {"another key", KeyCode::B, true, false},      {"A pressed", KeyCode::A, true, true},
        {"A still held", KeyCode::None, false, false}, {"A released", KeyCode::A, false, false},
        {"A pressed again", KeyCode::A, true, true},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.what);
        // The editor's curve back before each frame shows whether that frame swapped it.
        blood->animationCurve = editor;
        if (f.key == KeyCode::None)
            harness.Step();
        else if (f.down)
            harness.PressKey(f.key);
        else
            harness.ReleaseKey(f.key);
        EXPECT_TRUE(SameKeys(blood->animationCurve, f.generated ? generated : editor));
        // The element stands at the curve's value over where it stood, whichever curve it is.
        const engine::Vector3 p = blood->transform()->localPosition();
        EXPECT_FLOAT_EQ(p.y, blood->animationCurve.Evaluate(blood->time) + 100.0f);
        EXPECT_FLOAT_EQ(p.x, 5.0f);
    }
    // The keys taken at start still set the pass's length: it starts again after 4 s, not 29.
    EXPECT_EQ(blood->length, 2);
    harness.StepSeconds(4.0);
    EXPECT_LT(blood->time, 1.0f);
}

}  // namespace
}  // namespace battle_player
