// DebugToScreen: the log queue and the text built from it.
#include "game/services/debug_to_screen.h"

#include "engine/loop/engine.h"
#include "engine/time/time.h"

std::deque<std::string> DebugToScreen::contents;
float DebugToScreen::lastUpdateTimer = 0.0f;
const bool DebugToScreen::resetHooked = [] {
    engine::Engine::resetting().Subscribe([] {
        contents.clear();
        lastUpdateTimer = 0.0f;
    });
    return true;
}();

void DebugToScreen::Awake() {
    connection = engine::Debug::logMessageReceived().Connect(
        [this](const std::string& condition, const std::string& stackTrace, engine::LogType type) {
            Callback(condition, stackTrace, type);
        });
}

void DebugToScreen::OnDestroy() { connection.Disconnect(); }

void DebugToScreen::Callback(const std::string& condition, const std::string& stackTrace,
                             engine::LogType /*type*/) {
    lastUpdateTimer = engine::Time::realtimeSinceStartup();
    contents.push_back(condition + " ## " + stackTrace + "\n");
    if (contents.size() > kMaxLines) contents.pop_front();
    // The text shows what the queue keeps, so a long session does not grow it without end.
    if (!m_Content) return;
    std::string shown;
    for (const std::string& line : contents) shown += line;
    m_Content->SetText(std::move(shown));
}
