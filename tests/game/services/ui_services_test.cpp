// The services that meet the interface: the click sound of a button, and the hit test that
// battle input uses to ignore touches on interface elements.
#include "engine/audio/audio_clip.h"
#include "engine/platform/screen.h"
#include "engine/testing/pointer_driver.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/services/audio_manager.h"
#include "game/services/button_sound.h"
#include "game/services/utils.h"
#include "services_fixture.h"

namespace {

// Builds a scene with one button on a canvas and an event system, then drives it with taps and
// with direct questions about screen points. A tap travels from the pointer driver to the button,
// whose ButtonSound plays its clip through AudioManager, where the tests look the source up by id.
// The hit test depends on the same event system and on the image's raycast flag, so tests change
// those after SetUp.
class UiServicesTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Screen::SetSize(1080, 2160);
        click = engine::AudioClip::Create("click", engine::AudioClip::kDefaultFrequency, 1,
                                          std::vector<float>(4410, 0.5f));
        harness.LoadScene([this] {
            auto canvasObject = engine::GameObject::Create<engine::RectTransform>("Canvas");
            canvasObject->AddComponent<engine::Canvas>();
            engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
            // A 200 x 100 button centred at (540, 1080).
            auto object = engine::GameObject::Create<engine::RectTransform>(
                "Start", canvasObject->transform());
            auto* rect = static_cast<engine::RectTransform*>(object->transform());
            // With both anchors at zero the position counts from the canvas's lower left corner,
            // so it reads like a screen point.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({0, 0});
            rect->SetSizeDelta({200, 100});
            rect->SetPivot({0.5f, 0.5f});
            rect->SetAnchoredPosition({540, 1080});
            object->AddComponent<engine::Image>();
            object->AddComponent<engine::Button>();
            sound = object->AddComponent<ButtonSound>();
            sound->m_ButtonClip = click;
        });
        // One frame passes before the test body, so the new components have started when the first
        // tap comes.
        harness.Step();
    }

    std::shared_ptr<engine::AudioClip> click;
    engine::Ref<ButtonSound> sound;
    engine::testing::PointerDriver pointer{harness};
};

TEST_F(UiServicesTest, AClickedButtonPlaysItsClickSoundFromThePool) {
    pointer.Tap({540, 1080});
    auto audio = AudioManager::Instance();
    // Ids count up from 0 here: the first sound has id 0, and a second one would have id 1.
    engine::AudioSource* played = audio->SoundSource(0);
    ASSERT_TRUE(played);
    EXPECT_EQ(played->clip(), click);
    EXPECT_FLOAT_EQ(played->volume(), audio->SoundVolume());
    EXPECT_FALSE(played->loop());
    // A tap beside the button plays nothing.
    pointer.Tap({100, 100});
    EXPECT_FALSE(audio->SoundSource(1));
}

TEST_F(UiServicesTest, ThePointerTestFindsInterfaceElementsUnderAScreenPoint) {
    EXPECT_TRUE(Utils::IsPointerOverUIObject({540, 1080}));
    // The button covers x 440 to 640 and y 1030 to 1130. This point is 5 inside its lower left
    // corner, and (540, 1200) is 70 above its top edge.
    EXPECT_TRUE(Utils::IsPointerOverUIObject({445, 1035}));
    EXPECT_FALSE(Utils::IsPointerOverUIObject({540, 1200}));
    EXPECT_FALSE(Utils::IsPointerOverUIObject({10, 10}));
    // A graphic that takes no raycasts is not in the way.
    sound->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // This point was a hit before the flag changed, so the flag alone makes the difference.
    EXPECT_FALSE(Utils::IsPointerOverUIObject({540, 1080}));
}

TEST_F(UiServicesTest, WithoutAnEventSystemNothingIsUnderThePointer) {
    engine::Object::Destroy(engine::GameObject::Find("EventSystem"));
    harness.Step();
    EXPECT_FALSE(Utils::IsPointerOverUIObject({540, 1080}));
}

}  // namespace
