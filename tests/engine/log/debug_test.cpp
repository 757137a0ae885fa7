// The log reaches its listeners with the right level, and a capture sees only what it lived
// through.
#include "engine/log/debug.h"

#include <gtest/gtest.h>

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
    EXPECT_TRUE(later.Entries().empty());
    Debug::SetEchoToStderr(true);
}
