// Waves: binding the template's targets, the destruction accounting that completes the wave or
// fails the stage, and the spreading of blasts.
#include "game/battle/waves.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/battle/level_manager.h"
#include "game/battle/target.h"
#include "game/data/config_table.h"

Waves::Waves() { RegisterInvokable("DelayDestroy", &Waves::DelayDestroy); }

void Waves::InitWithWaveConfig(const WaveConfig& config) {
    waveConfig = config;
    totalCount = 0;
    destroyCount = 0;
    std::vector<engine::Ref<Target>> bound;
    for (const engine::Ref<Target>& target : GetComponentsInChildren<Target>()) {
        target->LoadConfig(ConfigTable::目标物().Get(target->m_id));
        engine::Transform* parent = target->transform()->parent();
        target->carrier = parent ? parent->gameObject() : nullptr;
        targetConnections.push_back(
            target->DestroyHandle.Connect([this](Target* t) { TargetDestroy(t); }));
        if (target->targetType == TargetType::enemy) ++totalCount;
        targetConnections.push_back(target->targetBurstEffectHandle.Connect(
            [this](Target* source, float hurtCount) { TargetBurst(source, hurtCount); }));
        bound.push_back(target);
    }
    targets = std::move(bound);
}

bool Waves::TargetDestroy(Target* target) {
    if (!target) return false;
    if (target->carrier) target->carrier->SetActive(false);
    std::erase_if(targets, [target](const engine::Ref<Target>& t) { return t.get() == target; });
    if (target->targetType == TargetType::hostage) {
        if (LevelManager* manager = LevelManager::Instance()) manager->GameOver(FailType::打到X靶);
        return false;
    }
    if (target->targetType == TargetType::enemy) {
        ++destroyCount;
        if (destroyCount >= totalCount) {
            destroyCount = 0;
            WaveCompleteHandle.Invoke(this);
            // The cleared wave stays where it was fought while the rig walks away from it.
            transform()->SetParent(nullptr);
            Invoke("DelayDestroy", 3.0f);
            return true;
        }
    }
    return false;
}

void Waves::TargetBurst(Target* source, float hurtCount) {
    LevelManager* manager = LevelManager::Instance();
    const float base = manager ? static_cast<float>(manager->levelConfig.MonsterBlood()) : 0.0f;
    const float damage = base * hurtCount;
    // Targets destroyed on the way leave the list (a chained blast may take several at once), so
    // the position is checked against the list at every step.
    for (int i = static_cast<int>(targets.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(targets.size())) break;
        engine::Ref<Target> target = targets[static_cast<std::size_t>(i)];
        if (!target || target.get() == source) continue;
        target->BurstHurt(damage);
    }
}

void Waves::DelayDestroy() { engine::Object::Destroy(gameObject()); }
