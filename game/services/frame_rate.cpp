// FrameRate: counting frames against real-time deadlines one second apart.
#include "game/services/frame_rate.h"

#include "engine/time/time.h"

void FrameRate::Start() {
    text = GetComponent<engine::Text>();
    frameCount = 0;
    timer = engine::Time::realtimeSinceStartup() + 1.0f;
    if (text) text->SetEnabled(false);
}

void FrameRate::Update() {
    frameCount += 1;
    if (engine::Time::realtimeSinceStartup() >= timer) {
        if (text) {
            text->SetEnabled(true);
            text->SetText("FPS:" + std::to_string(frameCount));
        }
        frameCount = 0;
        // The next deadline is one second after the one just passed, not after this late frame.
        timer = engine::Time::realtimeSinceStartup() + 1.0f -
                (engine::Time::realtimeSinceStartup() - timer);
    }
}
