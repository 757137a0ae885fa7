// Running the real merge_range program from a test: started headless (dummy video and sound
// drivers) with its save store under a given folder and its stderr in a file, and waited for.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

namespace program_run {

// Starts merge_range with XDG_DATA_HOME at home and stderr written to errors. `before` runs in
// the child just before the program replaces it (to set limits). Answers the child's id.
inline pid_t Start(const std::filesystem::path& home, const std::filesystem::path& errors,
                   const std::function<void()>& before = {}) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("XDG_DATA_HOME", home.c_str(), 1);
        FILE* err = std::freopen(errors.c_str(), "w", stderr);
        (void)err;
        if (before) before();
        execl(MERGE_RANGE_PATH, MERGE_RANGE_PATH, static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Waits for the child to end, at most `seconds`; answers its wait status, or -1 on time-out.
inline int WaitFor(pid_t pid, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

// Asks the child to quit with `signal` and waits up to `seconds`; a child that does not end is
// killed. Answers its wait status.
inline int Stop(pid_t pid, int signal, double seconds) {
    kill(pid, signal);
    int status = WaitFor(pid, seconds);
    if (status == -1) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        status = -1;
    }
    return status;
}

// The whole of a text file (the child's stderr).
inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace program_run

namespace app_test {

inline std::string ReadAll(const std::filesystem::path& file) {
    return program_run::ReadText(file);
}

// One run of the program on a save folder, its log written to `errors`; killed if the test ends
// without having stopped it.
class ProgramRun {
  public:
    ProgramRun(const std::filesystem::path& home, const std::filesystem::path& errors)
        : errors_(errors), pid_(program_run::Start(home, errors)) {}
    ~ProgramRun() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;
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
        const int status = program_run::Stop(pid_, SIGINT, 10.0);
        ended_ = true;
        return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    std::filesystem::path errors_;
    pid_t pid_ = -1;
    bool ended_ = false;
};

}  // namespace app_test
