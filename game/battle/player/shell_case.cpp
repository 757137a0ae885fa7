// ShellCase: spin, fall, clink once and go.
#include "game/battle/player/shell_case.h"

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/scene3d/camera.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/services/clip_sound_manager.h"

namespace {
// How far below the camera a case falls before it is heard and removed.
constexpr float kDropBelowCamera = 12.0f;
}  // namespace

void ShellCase::Awake() { audioSource = GetComponent<engine::AudioSource>(); }

void ShellCase::Start() { rotateSpeed = engine::Random::Range(rotateSpeed_Min, rotateSpeed_Max); }

void ShellCase::Update() {
    transform()->Rotate(engine::Vector3::right(), -rotateSpeed * engine::Time::deltaTime(),
                        engine::Space::Self);
    if (didPlay) return;
    engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera) return;
    if (transform()->position().y < camera->transform()->position().y - kDropBelowCamera) {
        didPlay = true;
        if (engine::Ref<ClipSoundManager> clips = ClipSoundManager::Instance())
            clips->PlayClip(shellCaseSound);
        engine::Object::Destroy(gameObject());
    }
}
