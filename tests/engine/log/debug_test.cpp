// The log reaches its listeners with the right level, and a capture sees only what it lived
// through.
#include "engine/log/debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Debug;
using engine::LogCapture;
using engine::LogType;

TEST(DebugLog, CaptureSeesLevelsWhileAlive) {
    Debug::SetEchoToStderr(false);
    {
        LogCapture capture;
        Debug::Log("plain");
        Debug::LogWarning("careful");
        Debug::LogError("broken");
        EXPECT_TRUE(capture.Contains("plain", LogType::Log));
        EXPECT_TRUE(capture.Contains("careful", LogType::Warning));
        EXPECT_TRUE(capture.Contains("broken", LogType::Error));
        EXPECT_FALSE(capture.Contains("broken", LogType::Log));
        EXPECT_EQ(capture.Count(LogType::Error), 1u);
    }
    LogCapture later;
    EXPECT_TRUE(later.entries().empty());
    Debug::SetEchoToStderr(true);
}

// Exported (outside any unnamed namespace), never inlined, and with work after the call so that
// the call is not turned into a jump: the stack text can name it.
volatile int g_reports = 0;
[[gnu::noinline]] void ReportFromHere() {
    Debug::LogError("reported");
    g_reports = g_reports + 1;
}

TEST(DebugLog, StackTextStartsAtTheCallerOfTheLog) {
    Debug::SetEchoToStderr(false);
    std::vector<std::string> stacks;
    {
        LogCapture capture;
        ReportFromHere();
        Debug::LogWarning("from the test body");
        for (const engine::LogEntry& e : capture.entries()) stacks.push_back(e.stackTrace);
    }
    Debug::SetEchoToStderr(true);
    ASSERT_EQ(stacks.size(), 2u);
    const std::string first = stacks[0].substr(0, stacks[0].find('\n'));
    EXPECT_NE(first.find("ReportFromHere"), std::string::npos) << stacks[0];
    EXPECT_EQ(stacks[0].find("engine::Debug::"), std::string::npos) << stacks[0];
    EXPECT_NE(stacks[1].find("StackTextStartsAtTheCallerOfTheLog"), std::string::npos) << stacks[1];
}
