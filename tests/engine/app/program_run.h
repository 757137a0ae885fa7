// Starting the real merge_range program from a test: headless (dummy video and sound drivers),
// on a save folder of the test's own, with its log in a file that the test can watch.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace app_test {

inline std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One run of the program on a save folder, its log written to `errors`.
class ProgramRun {
  public:
    ProgramRun(const std::filesystem::path& home, const std::filesystem::path& errors)
        : errors_(errors) {
        pid_ = fork();
        if (pid_ == 0) {
            setenv("SDL_VIDEODRIVER", "dummy", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("XDG_DATA_HOME", home.c_str(), 1);
            FILE* err = std::freopen(errors.c_str(), "w", stderr);
            (void)err;
            execl(MERGE_RANGE_PATH, MERGE_RANGE_PATH, static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~ProgramRun() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool started() const { return pid_ > 0; }

    // Waits until the log holds `line` or `seconds` have passed.
    bool WaitForLog(const std::string& line, double seconds) const {
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            if (ReadAll(errors_).find(line) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Sends SIGINT and waits for the end; answers the exit code, or -1 for anything but a clean
    // exit within ten seconds.
    int Interrupt() {
        kill(pid_, SIGINT);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int status = 0;
        while (std::chrono::steady_clock::now() < until) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                ended_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return -1;
    }

  private:
    std::filesystem::path errors_;
    pid_t pid_ = -1;
    bool ended_ = false;
};

}  // namespace app_test
