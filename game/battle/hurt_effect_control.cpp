// HurtEffectControl: parameters of an effect, its plays with their effect objects, and the
// cooldown between plays.
#include "game/battle/hurt_effect_control.h"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/scene3d/camera.h"
#include "engine/time/time.h"
#include "game/battle/hurt_effect_screen_delay.h"
#include "game/battle/particle_auto_control.h"
#include "game/battle/white_screen_effect.h"

namespace {

// The two numbers of an "a,b" parameter text; false for "0", a text without a comma or one whose
// parts are not two numbers.
bool ParseParams(const std::string& text, float& a, float& b) {
    if (text == "0" || text.find(',') == std::string::npos) return false;
    std::vector<std::string_view> parts;
    std::string_view rest = text;
    // Cuts at each comma: "0.5,3" gives two parts, while "1,2,3" gives three and fails the count
    // check below.
    for (std::size_t comma; (comma = rest.find(',')) != std::string_view::npos;) {
        parts.push_back(rest.substr(0, comma));
        rest.remove_prefix(comma + 1);
    }
    parts.push_back(rest);
    if (parts.size() != 2) return false;
    // Parsed into a local pair first, so a and b stay untouched when the second part turns out to
    // be bad.
    float values[2] = {0.0f, 0.0f};
    for (int i = 0; i < 2; ++i) {
        std::string_view part = parts[static_cast<std::size_t>(i)];
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), values[i]);
        // from_chars stops at the first character it cannot use, so the pointer check refuses a
        // tail as in "3s". It skips no leading blanks either, so "1, 2" fails.
        if (ec != std::errc() || ptr != part.data() + part.size()) return false;
    }
    a = values[0];
    b = values[1];
    return true;
}

std::shared_ptr<engine::ObjectTemplate> Effect(const char* name) {
    return engine::Resources::Load<engine::ObjectTemplate>(std::string("Prefabs/HitEffects/") +
                                                           name);
}

}  // namespace

HurtEffectControl::HurtEffectControl() {
    // Invoke and CancelInvoke find the method by this text, so it must match the name used in
    // PlayEffect.
    RegisterInvokable("ResetWaitingTime", &HurtEffectControl::ResetWaitingTime);
}

void HurtEffectControl::LoadData(const 目标物Data& row, bool death) {
    effectType = static_cast<HurtEffectType>(death ? row.死亡效果 : row.受伤效果);
    const std::string& params = death ? row.死亡效果参数 : row.效果参数;
    const char* error = nullptr;
    // Only picks the message for a malformed parameter text; the values themselves are read after
    // the switch.
    switch (effectType) {
        case HurtEffectType::smoke:
            error = "烟雾效果配置错误";
            break;
        case HurtEffectType::splash:
            error = "闪光效果配置错误";
            break;
        case HurtEffectType::ink:
            error = "喷墨效果配置错误";
            break;
        case HurtEffectType::burst:
            error = "爆炸效果配置错误";
            break;
        default:
            // An unlisted kind leaves before the parameters are read. On a fresh component
            // loopCount is then still 0, so PlayEffect does nothing.
            return;
    }
    float a = 0.0f;
    float b = 0.0f;
    if (!ParseParams(params, a, b)) {
        engine::Debug::LogError(error);
        return;
    }
    // The first number means seconds for the other kinds but the hurt count for an explosion:
    // "3,0" gives smoke 3 s, and a burst a count of 3 with the fixed 0.2 s.
    if (effectType == HurtEffectType::burst) {
        effectTypeDuration = 0.2f;
        burstEffectHurtCount = a;
    } else {
        effectTypeDuration = a;
    }
    effectCD = b;
    // With "1.5,4" a smoke plays for 1.5 s, cools down for 4 s and may repeat without limit;
    // "1.5,0" allows a single play.
    loopCount = b == 0.0f ? 1 : -1;
}

void HurtEffectControl::PlayEffect(engine::Vector3 /*point*/) {
    // Hits that come while an effect plays or cools down are dropped, not queued.
    if (loopCount == 0 || effectStates != EffectTypeStates::idle) return;
    if (currentEffect) engine::Object::Destroy(currentEffect.get());
    currentEffect = nullptr;
    // Set before the burst event below, so a handler that leads back to PlayEffect on this
    // component stops at the check above.
    effectStates = EffectTypeStates::playing;

    engine::Transform* own = transform();
    const auto scheduleReset = [this] {
        CancelInvoke("ResetWaitingTime");
        // This timer is what ends the playing state. A duration of 0 or less starts none, and the
        // state then stays playing.
        if (effectTypeDuration > 0.0f) Invoke("ResetWaitingTime", effectTypeDuration);
    };
    switch (effectType) {
        case HurtEffectType::smoke: {
            // The smoke is a child of this object and moves along with it; the other kinds are
            // placed at a world position without this parent.
            currentEffect = engine::Object::Instantiate(Effect("yanwu_Effect"), own);
            if (currentEffect) {
                currentEffect->transform()->SetLocalPosition(engine::Vector3::zero());
                if (auto particles = currentEffect->GetComponent<ParticleAutoControl>())
                    particles->Play(effectTypeDuration);
            }
            scheduleReset();
            break;
        }
        case HurtEffectType::splash: {
            currentEffect = engine::Object::Instantiate(Effect("shanguang_Effect"), own->position(),
                                                        engine::Quaternion::identity());
            if (currentEffect) {
                if (auto particles = currentEffect->GetComponent<ParticleAutoControl>())
                    particles->Play(0.0f);
            }
            // One white flash at a time.
            if (!engine::GameObject::Find("Canvas/whiteScreen")) {
                engine::Ref<engine::GameObject> flash =
                    engine::Object::Instantiate(Effect("uiSplashEffect"));
                if (flash) {
                    // The name is the last part of the path searched above; without it the next
                    // flash would not find this one.
                    flash->SetName("whiteScreen");
                    if (auto white = flash->GetComponent<WhiteScreenEffect>()) {
                        white->Init();
                        white->Play(effectTypeDuration);
                    }
                }
            }
            scheduleReset();
            break;
        }
        case HurtEffectType::ink: {
            engine::Quaternion facing = engine::Quaternion::identity();
            engine::Ref<engine::Camera> camera = engine::Camera::main();
            if (camera) {
                const engine::Vector3 toCamera = camera->transform()->position() - own->position();
                // With the camera exactly at this object there is no direction to look along, so
                // the identity rotation stays.
                if (toCamera.sqrMagnitude() > 0.0f)
                    facing = engine::Quaternion::LookRotation(toCamera, engine::Vector3::up());
            }
            currentEffect =
                engine::Object::Instantiate(Effect("shuimo_Effect_1"), own->position(), facing);
            if (currentEffect) {
                if (auto particles = currentEffect->GetComponent<ParticleAutoControl>())
                    particles->Play(0.0f);
            }
            if (camera) {
                // The second ink object hangs on the camera, 20 units along its local z axis, so
                // it follows the view. Without a main camera only the splash at this object plays.
                engine::Ref<engine::GameObject> splash =
                    engine::Object::Instantiate(Effect("shuimo_Effect_2"), camera->transform());
                if (splash) {
                    splash->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 20.0f));
                    if (auto screen = splash->GetComponent<HurtEffectScreenDelay>())
                        screen->Play(effectTypeDuration);
                }
            }
            scheduleReset();
            break;
        }
        case HurtEffectType::burst: {
            currentEffect = engine::Object::Instantiate(Effect("Baozha_Effect"), own->position(),
                                                        engine::Quaternion::identity());
            if (currentEffect) {
                if (auto particles = currentEffect->GetComponent<ParticleAutoControl>())
                    particles->Play(0.0f);
            }
            scheduleReset();
            // This class deals no damage itself: it passes the count from LoadData on, and the
            // subscribers decide what the blast does.
            BurstEffectHandle.Invoke(GetComponent<Target>().get(), burstEffectHurtCount);
            break;
        }
        default:
            break;
    }
    // Only a limited effect counts down: 1 becomes 0 and the check at the top refuses later plays,
    // while -1 stays as it is.
    if (loopCount >= 1) --loopCount;
}

void HurtEffectControl::ResetWaitingTime() {
    // Lets go of the effect object without destroying it, so the next PlayEffect does not remove
    // it either.
    currentEffect = nullptr;
    CDCounter = 0.0f;
    effectStates = EffectTypeStates::cd;
    // A death effect is recognised by its object's name alone. Any name containing "deathEffect"
    // matches, so renaming that object would keep it in the scene after its play.
    if (gameObject()->name().find("deathEffect") != std::string::npos)
        engine::Object::Destroy(gameObject());
}

void HurtEffectControl::Update() {
    if (effectStates != EffectTypeStates::cd) return;
    CDCounter += engine::Time::deltaTime();
    // With a cooldown of 0 the first update after the reset already returns to idle; a spent
    // loopCount still blocks further plays.
    if (effectCD <= CDCounter) effectStates = EffectTypeStates::idle;
}
