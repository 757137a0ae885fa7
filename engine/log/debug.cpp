// Log sink: stderr plus the message event.
#include "engine/log/debug.h"

#include <cstdio>

namespace engine {

namespace {
bool g_echo = true;

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "[warning] ";
        case LogType::Error:
            return "[error] ";
        default:
            return "";
    }
}
}  // namespace

Event<const std::string&, const std::string&, LogType>& Debug::logMessageReceived() {
    static Event<const std::string&, const std::string&, LogType> event;
    return event;
}

void Debug::SetEchoToStderr(bool echo) { g_echo = echo; }

void Debug::Log(std::string_view message) { Write(message, LogType::Log); }
void Debug::LogWarning(std::string_view message) { Write(message, LogType::Warning); }
void Debug::LogError(std::string_view message) { Write(message, LogType::Error); }

void Debug::Write(std::string_view message, LogType type) {
    if (g_echo) {
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()),
                     message.data());
    }
    std::string text(message);
    logMessageReceived().Invoke(text, std::string(), type);
}

LogCapture::LogCapture() {
    connection_ = Debug::logMessageReceived().Subscribe(
        [this](const std::string& msg, const std::string& stack, LogType type) {
            entries_.push_back({msg, stack, type});
        });
}

LogCapture::~LogCapture() { Debug::logMessageReceived().Unsubscribe(connection_); }

bool LogCapture::Contains(std::string_view text, LogType type) const {
    for (const LogEntry& e : entries_) {
        if (e.type == type && e.message.find(text) != std::string::npos) return true;
    }
    return false;
}

bool LogCapture::Contains(std::string_view text) const {
    for (const LogEntry& e : entries_) {
        if (e.message.find(text) != std::string::npos) return true;
    }
    return false;
}

std::size_t LogCapture::Count(LogType type) const {
    std::size_t n = 0;
    for (const LogEntry& e : entries_) n += e.type == type ? 1 : 0;
    return n;
}

}  // namespace engine
