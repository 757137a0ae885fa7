// The engine's log: messages with a level go to stderr and to the logMessageReceived event, which
// debug overlays and tests listen to. Capture lets a test collect what was logged.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"

namespace engine {

enum class LogType { Log, Warning, Error };

struct LogEntry {
    std::string message;
    std::string stackTrace;
    LogType type;
};

class Debug {
  public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // Raised for every message: (message, stack text, type). The stack text lists the calls that
    // led to the message, innermost first, one "function (file)" per line.
    static Event<const std::string&, const std::string&, LogType>& logMessageReceived();

    // When false, messages are not written to stderr (tests that expect errors turn it off).
    static void SetEchoToStderr(bool echo);

    // Text to quote in a message: the text itself, or its first maxBytes bytes followed by
    // "... (N bytes)" when it is longer, so that saved data of any length logs one short line.
    static std::string Excerpt(std::string_view text, std::size_t maxBytes);

  private:
    static void Write(std::string_view message, LogType type);
};

// Collects every message logged while it lives. Nest-safe; stderr echo is left as it was.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    // True when some entry of the type contains the text.
    bool Contains(std::string_view text, LogType type) const;
    bool Contains(std::string_view text) const;
    std::size_t Count(LogType type) const;
    void Clear() { entries_.clear(); }

  private:
    std::vector<LogEntry> entries_;
    ScopedConnection connection_;
};

}  // namespace engine
