// The window sample run headless: what the window shows after a few frames, with and without a
// click, read back from the PNG it saves. A click lands only where the button was drawn, so the
// letterbox mapping, the window's events, the pointer and the event system all have to agree.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct SampleRun {
    int status = -1;
    std::string out;
};

// Runs ui_sample with the dummy drivers and the given arguments; collects its output.
SampleRun RunSample(const std::vector<std::string>& args) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> argv{const_cast<char*>(UI_SAMPLE_PATH)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(UI_SAMPLE_PATH, argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    SampleRun run;
    char buffer[512];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        run.out.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    waitpid(pid, &run.status, 0);
    return run;
}

// A PNG as RGBA rows, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<Uint8> rgba;
    // The pixel under a logical point of the 1080 × 2160 screen (y up).
    const Uint8* AtLogical(float x, float y) const {
        const int px = static_cast<int>(x * static_cast<float>(width) / 1080.0f);
        const int py = static_cast<int>((2160.0f - y) * static_cast<float>(height) / 2160.0f);
        return &rgba[static_cast<std::size_t>((py * width + px) * 4)];
    }
};

Picture Load(const fs::path& file) {
    Picture pic;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return pic;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return pic;
    pic.width = s->w;
    pic.height = s->h;
    pic.rgba.resize(static_cast<std::size_t>(s->w * s->h * 4));
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&pic.rgba[static_cast<std::size_t>(y * s->w * 4)],
                    static_cast<Uint8*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(s->w * 4));
    SDL_FreeSurface(s);
    return pic;
}

// Pixels of a logical rectangle brighter than `level` in every channel (white text on the dark
// background).
int BrightPixels(const Picture& pic, float x0, float y0, float x1, float y1, int level) {
    int count = 0;
    for (float y = y0; y < y1; y += 2)
        for (float x = x0; x < x1; x += 2) {
            const Uint8* p = pic.AtLogical(x, y);
            if (p[0] > level && p[1] > level && p[2] > level) ++count;
        }
    return count;
}

struct ClickCase {
    const char* name;
    std::vector<std::string> click;  // extra arguments
    int clicks;
    // Expected button colour (the idle green or the clicked orange), 0..255.
    int r, g, b;
};

}  // namespace

TEST(UiSample, TheWindowShowsTextArtAndAButtonThatAnswersClicks) {
    // Button at (540, 560), 640 × 200; the icon row at y 850 takes no clicks.
    const ClickCase cases[] = {
        {"no click", {}, 0, 51, 179, 77},
        {"click on the button", {"--click", "540,560"}, 1, 242, 140, 26},
        {"click on an icon", {"--click", "540,850"}, 0, 51, 179, 77},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path png =
            fs::temp_directory_path() / ("ui_sample_" + std::to_string(getpid()) + ".png");
        std::vector<std::string> args{"--frames", "8", "--screenshot", png.string()};
        args.insert(args.end(), c.click.begin(), c.click.end());
        const SampleRun run = RunSample(args);
        ASSERT_TRUE(WIFEXITED(run.status));
        EXPECT_EQ(WEXITSTATUS(run.status), 0);
        EXPECT_NE(run.out.find("clicks=" + std::to_string(c.clicks)), std::string::npos) << run.out;

        const Picture pic = Load(png);
        fs::remove(png);
        ASSERT_EQ(pic.width, 540) << "the screen fills the 540 × 1080 window";
        ASSERT_EQ(pic.height, 1080);
        // Left part of the button, clear of its label and outline. Hovering tints it slightly.
        const Uint8* button = pic.AtLogical(280, 560);
        EXPECT_NEAR(button[0], c.r, 16);
        EXPECT_NEAR(button[1], c.g, 16);
        EXPECT_NEAR(button[2], c.b, 16);
        // The title is white text on the dark background; the band above it is empty.
        EXPECT_GT(BrightPixels(pic, 60, 1900, 1020, 2000, 200), 400);
        EXPECT_EQ(BrightPixels(pic, 60, 2080, 1020, 2150, 200), 0);
        // Gun icons drawn from their resource paths: the first gun's body stands out from the
        // background beside it.
        const Uint8* gun = pic.AtLogical(290, 1620);
        const Uint8* beside = pic.AtLogical(40, 1620);
        EXPECT_GT(std::abs(gun[0] - beside[0]) + std::abs(gun[1] - beside[1]) +
                      std::abs(gun[2] - beside[2]),
                  60);
    }
}
