// Target: configuration from the target table, bullet hits with armour and the hostage's
// protection, blasts, the broken model and the hit and death effects.
#include "game/battle/target.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/render/texture2d.h"
#include "engine/resources/resources.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/battle/hurt_effect_control.h"
#include "game/battle/level_manager.h"
#include "game/battle/player/gun.h"
#include "game/battle/target_broke.h"
#include "game/battle/words_animation.h"
#include "game/data/config_table.h"

namespace {

// The level's base monster hit points; 0 without a battle manager.
float LevelBlood() {
    LevelManager* manager = LevelManager::Instance();
    return manager ? static_cast<float>(manager->levelConfig.MonsterBlood()) : 0.0f;
}

WordsAnimation* Words() {
    LevelManager* manager = LevelManager::Instance();
    return manager ? manager->wordsAnimation.get() : nullptr;
}

}  // namespace

Target::Target() = default;

void Target::Start() {
    // Without debugMode the target keeps its default values until other code calls LoadConfig.
    if (debugMode) LoadConfig(ConfigTable::目标物().Get(m_id));
}

// Counts the hostage's protection down; the frame that brings it to zero or below makes the target
// vulnerable again.
void Target::Update() {
    if (!protecting) return;
    protectTime -= engine::Time::deltaTime();
    if (protectTime <= 0.0f) protecting = false;
}

void Target::OnDestroy() { DestroyHandle.Clear(); }

void Target::LoadConfig(const 目标物Data& row) {
    _config = row;
    m_id = row.ID;
    bodyScale = row.体型倍率;
    maxProtected = row.最大被击次数;
    hurtEffect = static_cast<HurtEffectType>(row.受伤效果);
    deathEffect = static_cast<HurtEffectType>(row.死亡效果);
    effectParam = row.效果参数;
    targetName = row.名字;
    targetType = static_cast<TargetType>(row.类型);
    modelId = row.模型ID;
    textureId = row.贴图ID;
    // A strength of 1.5 at a level value of 200 gives 300 hit points. Without a battle manager
    // this is 0, and the first hit that armour does not absorb kills.
    blood = row.血量强度 * LevelBlood();

    if (m_target) {
        const std::string path = "Texture/Targets/TargetTexture_" + std::to_string(textureId);
        for (const engine::Ref<engine::MeshRenderer>& renderer :
             m_target->GetComponentsInChildren<engine::MeshRenderer>()) {
            // Only renderers whose tag contains "tag_target" take the row's texture; others under
            // the model keep their own.
            if (renderer->gameObject()->tag().find("tag_target") == std::string::npos) continue;
            std::shared_ptr<engine::Texture2D> texture =
                engine::Resources::Load<engine::Texture2D>(path);
            if (!texture) engine::Debug::LogError("不存在贴图 id=" + std::to_string(textureId));
            renderer->material().mainTexture = std::move(texture);
        }
    }
    // Multiplies the scale already set, so a row should be loaded once per target: with a factor
    // of 1.2 a second load would give 1.44.
    transform()->SetLocalScale(transform()->localScale() * bodyScale);
}

// The hurt effect plays for every hit, even one that then does nothing. After that the order
// decides: a dead or protected target ignores the hit, armour absorbs it, and only then does
// damage count. A surviving hostage starts its protection even when armour took the hit.
bool Target::HitAndPenetrate(engine::Vector3 point, Gun* gun, int penetrateCount) {
    PlayHurtEffect(point);
    // A target that has died may still be reached by a ray (its colliders are the template's
    // affair); it must not die, and so count for its wave, a second time.
    if (dead || protecting) return false;
    if (maxProtected > 0) {
        --maxProtected;
    } else {
        // The gun is given the number of rays cast before this one: 0 for the first ray, 1 for the
        // second.
        if (gun) hurtCount += gun->AttackPowerOfPenetrate(penetrateCount - 1);
        BreakAtHalf();
        if (blood <= hurtCount) {
            Die(point, penetrateCount > 1);
            // With a maxPenetrate of 3, a kill by ray 2 lets the shot go on, while a kill by ray 3
            // stops it. A kill without a gun stops it too.
            return gun && static_cast<float>(penetrateCount) < gun->maxPenetrate;
        }
    }
    if (targetType == TargetType::hostage) {
        // Hits during this second return early above, so they do not prolong it. Blasts do not
        // look at protecting and still hurt.
        protectTime = 1.0f;
        protecting = true;
        if (WordsAnimation* words = Words())
            words->ShowAni(point, words->GetHitErrorString(), false);
    }
    return false;
}

void Target::AddHole(engine::GameObject* hole) {
    if (!hole) return;
    // Compared by object, so adding the same hole twice lists it once.
    for (const engine::Ref<engine::GameObject>& listed : bulletHoleList)
        if (listed.get() == hole) return;
    hole->transform()->SetParent(transform());
    bulletHoleList.emplace_back(hole);
}

void Target::BurstHurt(float damage) {
    if (dead) return;
    // A blast costs five points of armour and is then absorbed whole. With less than five left it
    // does full damage and leaves the armour as it is: 7 absorbs one blast and drops to 2, and the
    // next blast hurts while those 2 still stop bullets.
    if (maxProtected > 4) {
        maxProtected -= 5;
        return;
    }
    hurtCount += damage;
    BreakAtHalf();
    // A blast has no hit point, so the pieces fly apart from the target's own position.
    if (blood <= hurtCount) Die(transform()->position(), false);
}

void Target::BreakAtHalf() {
    // With 100 hit points the change comes at 50 damage. An existing broken model ends the call,
    // so the swap happens once; when no model could be created, the next damage tries again.
    if (hurtCount < blood * 0.5f || m_brokeTarget) return;
    CreateBrokeTarget();
    if (!m_target) return;
    // Only the drawing is switched off. The intact model stays active, so its colliders go on
    // taking hits until Die deactivates it.
    if (engine::Ref<engine::MeshRenderer> own = m_target->GetComponent<engine::MeshRenderer>()) {
        own->SetEnabled(false);
    } else {
        for (const engine::Ref<engine::MeshRenderer>& renderer :
             m_target->GetComponentsInChildren<engine::MeshRenderer>())
            renderer->SetEnabled(false);
    }
}

void Target::Die(engine::Vector3 point, bool isPenetrate) {
    // Set before anything is raised: the destroy event and the death blast may lead back to this
    // target, and BurstHurt must then find it dead.
    dead = true;
    if (m_target) m_target->SetActive(false);
    // The death effect is placed at the target's own position; its blast, if any, reaches the
    // targets that still stand after the destroy event has taken this one out of its wave.
    const engine::Vector3 own = transform()->position();
    DeathAtPoint(point, isPenetrate);
    PlayDeathEffect(own);
}

void Target::DeathAtPoint(engine::Vector3 point, bool /*isPenetrate*/) {
    // Usually BreakAtHalf has made the model by now. This covers a direct call and a creation that
    // failed earlier.
    if (!m_brokeTarget) CreateBrokeTarget();
    if (m_brokeTarget) {
        if (engine::Ref<TargetBroke> broke = m_brokeTarget->GetComponent<TargetBroke>())
            broke->BurstAt(point);
    }
    DestroyHandle.Invoke(this);
    // The upper bound is excluded, so the draw is 0 to 9 and 2 or more comes up in 8 of 10 enemy
    // deaths. Other target types show no kill word.
    if (targetType == TargetType::enemy && engine::Random::Range(0, 10) >= 2) {
        if (WordsAnimation* words = Words())
            words->ShowAni(point, words->GetDeathString(false), false);
    }
}

void Target::CreateBrokeTarget() {
    // The model number is the part after "_" of the object's name, without a copy suffix such as
    // " (1)": Target_203 (1) gives 203.
    int number = 101;
    const std::string& objectName = gameObject()->name();
    const std::size_t split = objectName.find('_');
    // Needs exactly one "_" in the name; with none or several, the number stays 101.
    if (split != std::string::npos && objectName.find('_', split + 1) == std::string::npos) {
        std::string_view part = std::string_view(objectName).substr(split + 1);
        const std::size_t bracket = part.find('(');
        // Cuts the bracket and the one character before it, the space: in "203 (1)" the bracket is
        // at 4, so the first 3 characters stay.
        if (bracket != std::string_view::npos)
            part = part.substr(0, bracket == 0 ? 0 : bracket - 1);
        int parsed = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), parsed);
        // The whole part must be digits. "203b" stops before its end and gives 0 instead of a
        // partly read 203.
        number = ec == std::errc() && ptr == part.data() + part.size() ? parsed : 0;
    }
    std::shared_ptr<engine::ObjectTemplate> model = engine::Resources::Load<engine::ObjectTemplate>(
        "Prefabs/Targets/TargetBroke_" + std::to_string(number));
    // A number without a template falls back to model 201; if that is missing too, the target goes
    // on without a broken model.
    if (!model) {
        engine::Debug::LogWarning("模型不存在：" + std::to_string(modelId));
        model = engine::Resources::Load<engine::ObjectTemplate>("Prefabs/Targets/TargetBroke_201");
    }
    if (!model) return;
    engine::Ref<engine::GameObject> broke = engine::Object::Instantiate(model);
    if (!broke) return;
    if (engine::Ref<TargetBroke> pieces = broke->GetComponent<TargetBroke>())
        pieces->ChangeTexture(textureId);
    m_brokeTarget = broke;
    engine::Transform* t = broke->transform();
    // Parented with neutral local values, the broken model takes the target's place, rotation and
    // scale, bodyScale included.
    t->SetParent(transform(), false);
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
}

void Target::RaiseBurst(Target* source, float hurtCount_) {
    targetBurstEffectHandle.Invoke(source, hurtCount_);
}

void Target::PlayHurtEffect(engine::Vector3 point) {
    if (hurtEffect == HurtEffectType::none) return;
    engine::Debug::Log("播放hurtEffect:" + std::to_string(static_cast<int>(hurtEffect)));
    // Created at the first hit and kept, so later hits reuse the same control and its loaded row.
    if (!hurtEffectControl) {
        hurtEffectControl = gameObject()->AddComponent<HurtEffectControl>();
        hurtEffectControl->LoadData(_config, false);
    }
    // Connects only while the event has no listener; otherwise each further hit would add one and
    // a single blast would be raised several times.
    if (hurtEffect == HurtEffectType::burst && hurtEffectControl->BurstEffectHandle.empty()) {
        hurtBurstConnection = hurtEffectControl->BurstEffectHandle.Connect(
            [this](Target* source, float count) { RaiseBurst(source, count); });
    }
    hurtEffectControl->PlayEffect(point);
}

void Target::PlayDeathEffect(engine::Vector3 point) {
    if (deathEffect == HurtEffectType::none) return;
    // The effect gets an object of its own with no parent, so hiding or removing the target does
    // not cut it off.
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("deathEffect");
    holder->transform()->SetPosition(transform()->position());
    engine::Ref<HurtEffectControl> control = holder->AddComponent<HurtEffectControl>();
    control->LoadData(_config, true);
    // Kinds that play nothing (the hostages' "failed") would otherwise leave the empty holder in
    // the scene for good, since only a finished play removes it.
    if (control->loopCount == 0) {
        engine::Object::Destroy(holder.get());
        return;
    }
    // Connected before PlayEffect, so a blast raised as soon as the effect starts is not lost.
    if (deathEffect == HurtEffectType::burst) {
        deathBurstConnection = control->BurstEffectHandle.Connect(
            [this](Target* source, float count) { RaiseBurst(source, count); });
    }
    control->PlayEffect(point);
}
