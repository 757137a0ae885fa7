// FrameRate: counting frames against real-time deadlines one second apart.
#include "game/services/frame_rate.h"

#include "engine/time/time.h"

void FrameRate::Start() {
    frameCount = 0;
    timer = engine::Time::realtimeSinceStartup() + 1.0f;
    textVisible = false;
}

void FrameRate::Update() {
    frameCount += 1;
    if (engine::Time::realtimeSinceStartup() >= timer) {
        textVisible = true;
        text = "FPS:" + std::to_string(frameCount);
        frameCount = 0;
        // The next deadline is one second after the one just passed, not after this late frame.
        timer = engine::Time::realtimeSinceStartup() + 1.0f -
                (engine::Time::realtimeSinceStartup() - timer);
    }
}
