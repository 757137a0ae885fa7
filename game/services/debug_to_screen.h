// DebugToScreen: a developer overlay that copies every message of the engine's log, with its
// stack text, into an on-screen text. It shows the most recent 15 lines.
#pragma once

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/log/debug.h"
#include "engine/ui/text.h"

class DebugToScreen : public engine::Component {
  public:
    // The text that shows the log lines, set by the scene.
    engine::Ref<engine::Text> m_Content;

    // How many log lines are kept and shown.
    static constexpr std::size_t kMaxLines = 15;

    // The most recent log lines, oldest first; shared by every overlay of the process.
    static const std::deque<std::string>& Contents() { return contents; }
    // Real time of the last log message.
    static float LastUpdateTimer() { return lastUpdateTimer; }

    // The handler of the engine's log event: adds "message ## stack text" and a line break.
    void Callback(const std::string& condition, const std::string& stackTrace,
                  engine::LogType type);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static std::deque<std::string> contents;
    static float lastUpdateTimer;
    // Set at load time: a reset of the engine empties the queue.
    static const bool resetHooked;

    engine::ScopedConnection connection;
};
