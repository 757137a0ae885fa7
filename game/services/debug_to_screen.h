// DebugToScreen: a developer overlay that copies every message of the engine's log, with its
// stack text, into an on-screen text. It shows the most recent 15 lines.
#pragma once

#include <deque>
#include <string>

#include "engine/core/component.h"
#include "engine/log/debug.h"

class DebugToScreen : public engine::Component {
  public:
    // How many log lines are kept and shown.
    static constexpr std::size_t kMaxLines = 15;

    // The most recent log lines, oldest first; shared by every overlay of the process.
    static const std::deque<std::string>& Contents() { return contents; }
    // Real time of the last log message.
    static float LastUpdateTimer() { return lastUpdateTimer; }

    // The handler of the engine's log event: adds "message ## stack text" and a line break.
    void Callback(const std::string& condition, const std::string& stackTrace,
                  engine::LogType type);

    // What the overlay's text shows: the kept lines, joined.
    const std::string& ShownText() const { return shownText; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static std::deque<std::string> contents;
    static float lastUpdateTimer;

    std::string shownText;
    engine::Event<const std::string&, const std::string&, engine::LogType>::Connection connection =
        0;
};
