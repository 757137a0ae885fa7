// The real program facing a saved amount of a million digits, under a 3 GB address-space cap:
// the frame loop keeps ending its frames, the amount is logged once as damage, and a quit signal
// still ends the program with exit code 0.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/storage/prefs.h"
#include "program_run.h"

namespace {
namespace fs = std::filesystem;

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(App, AMillionDigitAmountLeavesTheLoopRunningAndQuitting) {
    char pattern[] = "/tmp/merge-range-huge-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path home(pattern);
    const fs::path store = home / "merge-range" / "prefs.sqlite3";
    const fs::path errors = home / "stderr.txt";
    fs::create_directories(store.parent_path());
    engine::Prefs::OpenFile(store.string());
    // A returning player past the tutorial, with gold and diamonds far beyond any display unit.
    engine::Prefs::SetString("user_Version", "202004011123");
    engine::Prefs::SetInt("user_Guide", 5);
    engine::Prefs::SetInt("user_Level", 3);
    engine::Prefs::SetString("user_Gold", std::string(1000000, '9'));
    engine::Prefs::SetString("user_Diamond", "1" + std::string(999999, '0'));
    engine::Prefs::Close();

    const pid_t pid = program_run::Start(home, errors, [] {
#ifndef __SANITIZE_ADDRESS__
        // AddressSanitizer reserves terabytes of address space for itself, so a sanitizer
        // build runs without the cap (its own checks still watch every allocation).
        const rlimit cap{3ull << 30, 3ull << 30};
        setrlimit(RLIMIT_AS, &cap);
#endif
    });
    ASSERT_GE(pid, 0);
    // The splash hands over to the game scene after 3 s; the top bar then shows both amounts. A
    // loaded machine may take longer, so wait for the game to have read both, then let it run on.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    while (std::chrono::steady_clock::now() < until) {
        const std::string seen = program_run::ReadText(errors);
        if (seen.find("user_Diamond: the saved amount has more than") != std::string::npos &&
            seen.find("user_Gold: the saved amount has more than") != std::string::npos)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::seconds(2));
    ASSERT_EQ(program_run::WaitFor(pid, 0.0), -1) << "merge_range ended by itself:\n"
                                                  << program_run::ReadText(errors).substr(0, 2000);
    const int status = program_run::Stop(pid, SIGINT, 15.0);
    const std::string log = program_run::ReadText(errors);
    ASSERT_TRUE(WIFEXITED(status)) << "not ended by the quit sequence:\n" << log.substr(0, 2000);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Occurrences(log, "user_Gold: the saved amount has more than"), 1u) << log;
    EXPECT_EQ(Occurrences(log, "user_Diamond: the saved amount has more than"), 1u) << log;
    fs::remove_all(home);
}

}  // namespace
