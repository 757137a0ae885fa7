// Log sink: stderr plus the message event, with the call stack of each message as its stack text.
#include "engine/log/debug.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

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
// One frame of backtrace_symbols ("file(mangled+0x1f) [0x55...]") as "name (file)", the name
// demangled; a frame without a symbol name keeps its address instead.
std::string DescribeFrame(const char* symbol) {
    const std::string_view text(symbol);
    const std::size_t open = text.find('(');
    const std::size_t plus = text.find('+', open);
    const std::string_view file = text.substr(0, open);
    if (open == std::string_view::npos || plus == std::string_view::npos || plus == open + 1) {
        return std::string(text);
    }
    const std::string mangled(text.substr(open + 1, plus - open - 1));
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    return (status == 0 && demangled ? std::string(demangled.get()) : mangled) + " (" +
           std::string(file) + ")";
}

// The calls that led to the message, innermost first, one per line. The log's own frames are
// left out: this function, what the platform puts above it, and those of Debug (the compiler may
// have merged or inlined some of them), so the stack starts at the caller of Log, LogWarning or
// LogError.
[[gnu::noinline]] std::string StackText() {
    constexpr int kMaxFrames = 48;
    constexpr int kOwnFramesAtMost = 8;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count),
                                                         &std::free);
    std::string text;
    if (!symbols) return text;
    std::vector<std::string> described;
    described.reserve(static_cast<std::size_t>(count));
    int first = 1;
    for (int i = 0; i < count; ++i) {
        described.push_back(DescribeFrame(symbols.get()[i]));
        if (i < kOwnFramesAtMost && described.back().starts_with("engine::Debug::")) first = i + 1;
    }
    for (int i = first; i < count; ++i) {
        if (!text.empty()) text += '\n';
        text += described[static_cast<std::size_t>(i)];
    }
    return text;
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
    logMessageReceived().Invoke(text, StackText(), type);
}

std::string Debug::Excerpt(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    return std::string(text.substr(0, maxBytes)) + "... (" + std::to_string(text.size()) +
           " bytes)";
}

LogCapture::LogCapture() {
    connection_ = Debug::logMessageReceived().Connect(
        [this](const std::string& msg, const std::string& stack, LogType type) {
            entries_.push_back({msg, stack, type});
        });
}

LogCapture::~LogCapture() = default;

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
