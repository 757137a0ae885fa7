// Prefs under SIGKILL: a child process writes and commits every frame and is killed at random
// moments; after every kill the store must open cleanly, pass its integrity check and hold every
// frame before the last one that began, with each frame either wholly there or wholly absent.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "store_test_support.h"

using namespace store_test;

namespace {

std::string FrameKey(int frame) { return "frame/" + std::to_string(frame); }
std::string TextKey(int frame) { return "text/" + std::to_string(frame % 5); }
std::string TextValue(int frame) { return "t" + std::to_string(frame); }

// The child's frame loop: it continues from the last committed frame, reports each frame number
// through the pipe before touching the store, then writes and deletes keys and commits.
[[noreturn]] void RunWriter(const std::string& path, int progressFd) {
    Prefs::OpenFile(path);
    for (int frame = Prefs::GetInt("counter", -1) + 1;; ++frame) {
        if (write(progressFd, &frame, sizeof frame) != sizeof frame) _exit(2);
        Prefs::SetInt(FrameKey(frame), frame);
        Prefs::SetString(TextKey(frame), TextValue(frame));
        Prefs::SetFloat("half", static_cast<float>(frame) * 0.5f);
        if (frame % 2 == 0) {
            Prefs::SetInt("even", frame);
        } else {
            Prefs::DeleteKey("even");
        }
        Prefs::SetInt("counter", frame);
        Prefs::CommitIfDirty();
    }
}

// Checks the store after a kill; lastBegun is the last frame the child reported.
void ExpectIntactStore(const std::string& path, int lastBegun) {
    {
        RawDb raw(path);
        ASSERT_EQ(raw.IntegrityCheck(), "ok");
    }
    LogCapture capture;
    Prefs::OpenFile(path);
    ASSERT_TRUE(Prefs::isFileBacked());
    EXPECT_EQ(capture.Count(LogType::Error), 0u);

    const int committed = Prefs::GetInt("counter", -1);
    ASSERT_TRUE(committed == lastBegun || committed == lastBegun - 1)
        << "last frame begun " << lastBegun << ", last frame in the store " << committed;
    for (int frame = 0; frame <= committed; ++frame) {
        ASSERT_EQ(Prefs::GetInt(FrameKey(frame), -1), frame) << "frame " << frame << " is lost";
    }
    EXPECT_FALSE(Prefs::HasKey(FrameKey(committed + 1)));
    if (committed >= 0) {
        // The other writes of the last committed frame are all there too.
        EXPECT_EQ(Prefs::GetFloat("half"), static_cast<float>(committed) * 0.5f);
        EXPECT_EQ(Prefs::GetString(TextKey(committed)), TextValue(committed));
        EXPECT_EQ(Prefs::HasKey("even"), committed % 2 == 0);
    }
    Prefs::Close();
}

TEST(PrefsCrashTest, KilledWriterKeepsEveryFrameBeforeTheLastBegun) {
    TempDir dir;
    const std::string path = dir / "prefs.sqlite3";
    // The store exists before the first kill, as it does for a returning player.
    Prefs::OpenFile(path);
    Prefs::Close();

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayMicros(0, 4000);

    // Every fourth kill counts from the start of the child and so often lands while the store
    // opens; the others count from the child's first frame and land among the commits.
    constexpr int kKills = 64;
    int lastBegun = -1;
    int killsAmongFrames = 0;
    for (int run = 0; run < kKills && !::testing::Test::HasFatalFailure(); ++run) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        fflush(nullptr);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunWriter(path, fds[1]);
        }
        close(fds[1]);
        int frame = 0;
        const bool amongFrames = run % 4 != 0;
        if (amongFrames && read(fds[0], &frame, sizeof frame) == sizeof frame) {
            lastBegun = frame;
            ++killsAmongFrames;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself (status " << status << ")";

        while (read(fds[0], &frame, sizeof frame) == sizeof frame) lastBegun = frame;
        close(fds[0]);
        SCOPED_TRACE("kill " + std::to_string(run));
        ExpectIntactStore(path, lastBegun);
    }
    EXPECT_EQ(killsAmongFrames, kKills - kKills / 4);
    EXPECT_GT(lastBegun, kKills);
}

}  // namespace
