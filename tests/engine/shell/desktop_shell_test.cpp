// The desktop shell in-process, on a hidden window of the dummy video driver: queued window events
// reach the event system in the frame they arrive, focus changes and minimising reach the game once
// per change, closing the window runs the quit sequence with the store committed, and native
// messages reach the named scene object; nothing is drawn for a window no one sees but a
// screenshot.
#include "engine/shell/desktop_shell.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/java_bridge.h"
#include "engine/storage/prefs.h"
#include "engine/testing/harness.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/test_env.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Journal = std::vector<std::string>;

// Writes what the scene hears into the fixture's journal as plain words, so a test can compare
// both the entries and their order. Messages, focus and pause share the one list.
class Recorder : public Component {
  public:
    explicit Recorder(Journal* journal) : journal_(journal) {
        RegisterMessage("OnSdkEvent", [this](const std::string& text) {
            journal_->push_back("message " + text);
        });
    }

  protected:
    // Adds one per frame and leaves the value uncommitted here, so a later read from the file
    // shows whether something else committed that frame. A missing key reads as 0, so the first
    // frame stores 1.
    void Update() override { Prefs::SetInt("frames", Prefs::GetInt("frames") + 1); }
    void OnApplicationFocus(bool hasFocus) override {
        journal_->push_back(hasFocus ? "focus" : "focus lost");
    }
    void OnApplicationPause(bool paused) override {
        journal_->push_back(paused ? "pause" : "resume");
    }

  private:
    Journal* journal_;
};

// Gives each test its own shell on a hidden window and a scene whose Recorder writes into the
// fixture's journal through a pointer. Tests feed SDL events in and read the journal after a
// frame.
class DesktopShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come before the shell is created, because SDL reads the variable when its video
        // part starts. The last argument replaces a value already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        DesktopShellOptions options;
        options.window.hidden = true;
        options.audio = false;
        shell = DesktopShell::Create(options);
        // A fatal failure here also keeps the test body from running, so no test uses a null
        // shell.
        ASSERT_TRUE(shell);
        harness.LoadScene(
            [this] { GameObject::Create("Receiver")->AddComponent<Recorder>(&journal); });
        // Pumping first brings pending start-up events into SDL's queue, where the flush can drop
        // them; flushing alone would let them arrive in the first frame of a test. The journal and
        // the input state are then emptied for the same reason.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        journal.clear();
        Input::Reset();
    }

    // SDL_Event is a union, so the member filled in has to be the one that belongs to the type:
    // motion for a move, button for a press or release.
    SDL_Event Mouse(Uint32 type, int x, int y) const {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = windowId();
            e.motion.x = x, e.motion.y = y;
        } else {
            e.button.windowID = windowId();
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x, e.button.y = y;
        }
        return e;
    }
    SDL_Event Window(Uint8 what) const {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = windowId();
        e.window.event = what;
        return e;
    }
    Uint32 windowId() const { return SDL_GetWindowID(shell->window().handle()); }

    testing::Harness harness;
    std::unique_ptr<DesktopShell> shell;
    Journal journal;
};

TEST_F(DesktopShellTest, WindowEventsReachTheEventSystemInTheFrameTheyArrive) {
    // A button of 200 × 200 at the logical screen's centre, which the 540 × 1080 window shows at
    // half size around the window point (270, 540).
    int clicks = 0;
    harness.LoadScene([&clicks] {
        Ref<GameObject> canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        Ref<GameObject> go = GameObject::Create<RectTransform>("Button", canvas->transform());
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({200, 200});
        go->AddComponent<Image>();
        go->AddComponent<Button>()->onClick.Subscribe([&clicks] { ++clicks; });
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    });
    harness.Step();
    // The button covers 100 × 100 window pixels, x from 220 to 320 and y from 490 to 590. So (300,
    // 580) still hits, while (270, 700) lies 110 below its edge. The clicks are a running total,
    // which is why the two misses repeat 2.
    const struct {
        int x, y, clicks;
    } cases[] = {{270, 540, 1}, {300, 580, 2}, {10, 10, 2}, {270, 700, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // Move, press and release are all queued before the single step, so the whole click has to
        // be worked through within one frame.
        for (Uint32 type :
             {Uint32(SDL_MOUSEMOTION), Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
            SDL_Event e = Mouse(type, c.x, c.y);
            SDL_PushEvent(&e);
        }
        harness.Step();
        EXPECT_EQ(clicks, c.clicks) << "a click queued before the frame is handled in it";
        // Window pixels count double in logical units, and y turns from downwards to upwards over
        // a height of 2160: the window point (10, 10) reads as (20, 2140).
        EXPECT_NEAR(Input::mousePosition().x, static_cast<float>(2 * c.x), 0.5f);
        EXPECT_NEAR(Input::mousePosition().y, static_cast<float>(2160 - 2 * c.y), 0.5f);
    }
}

TEST_F(DesktopShellTest, FocusChangesReachTheGameOncePerChange) {
    // The events go straight to the window, with no queue and no frame between, so focus must
    // change within the call. Of the four, the first and third repeat the current state and leave
    // no entry.
    shell->window().HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED));  // already focused at start
    shell->window().HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(Application::isFocused());
    shell->window().HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    shell->window().HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(Application::isFocused());
    EXPECT_EQ(journal, (Journal{"focus lost", "focus"}));
}

TEST_F(DesktopShellTest, MinimisingAndRestoringPauseAndResumeTheGameOncePerChange) {
    // What desktops send: the window shown at start, minimised (some add a hide, or report it
    // twice), restored with the focus back, then un-maximised, which restores again.
    const struct {
        Uint8 event;
        const char* name;
        // What this event alone must add, as the journal is cleared before each row. The state
        // itself carries over: the second minimise is silent because the game is already paused,
        // and the last hide pauses only because a restore came before it. Reordering rows changes
        // what is expected.
        Journal heard;
    } steps[] = {
        {SDL_WINDOWEVENT_SHOWN, "shown at start", {}},
        {SDL_WINDOWEVENT_FOCUS_LOST, "focus lost", {"focus lost"}},
        {SDL_WINDOWEVENT_MINIMIZED, "minimised", {"pause"}},
        {SDL_WINDOWEVENT_HIDDEN, "hidden too", {}},
        {SDL_WINDOWEVENT_MINIMIZED, "minimised again", {}},
        {SDL_WINDOWEVENT_RESTORED, "restored", {"resume"}},
        {SDL_WINDOWEVENT_FOCUS_GAINED, "focus back", {"focus"}},
        {SDL_WINDOWEVENT_RESTORED, "un-maximised", {}},
        {SDL_WINDOWEVENT_HIDDEN, "hidden", {"pause"}},
        {SDL_WINDOWEVENT_SHOWN, "shown", {"resume"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        journal.clear();
        SDL_Event e = Window(step.event);
        SDL_PushEvent(&e);
        harness.Step();
        EXPECT_EQ(journal, step.heard);
    }
}

TEST_F(DesktopShellTest, ClosingTheWindowQuitsWithFocusLossAndTheStoreCommitted) {
    const fs::path scratch = test_env::MakeScratchDirectory("merge-range-shell-");
    ASSERT_FALSE(scratch.empty());
    const fs::path store = scratch / "prefs.sqlite3";
    // 0 marks the plain quit event. It cannot be mistaken for a window event under test, since SDL
    // uses 0 for no window event.
    for (Uint8 how : {Uint8(0), Uint8(SDL_WINDOWEVENT_CLOSE)}) {
        SCOPED_TRACE(how == 0 ? "quit event" : "window close");
        // Each round opens the store again because the run before it closed it, and empties it
        // because both rounds share the file; otherwise the second round would count 2 frames.
        Prefs::OpenFile(store.string());
        Prefs::DeleteAll();
        harness.LoadScene(
            [this] { GameObject::Create("Receiver")->AddComponent<Recorder>(&journal); });
        journal.clear();
        SDL_Event e{};
        if (how == 0)
            e.type = SDL_QUIT;
        else
            e = Window(how);
        // Queued before the loop starts, so Run finds it in its first frame and returns. That
        // frame still updates the scene, which gives the count of 1 below.
        SDL_PushEvent(&e);
        EXPECT_EQ(Engine::Run(), 0);
        EXPECT_EQ(journal, (Journal{"focus lost"}));
        EXPECT_FALSE(Prefs::isFileBacked()) << "the store was closed";
        // Opening the file again makes the next read come from what was saved, not from values
        // held in memory.
        Prefs::OpenFile(store.string());
        EXPECT_EQ(Prefs::GetInt("frames"), 1) << "the one frame's write was committed";
        Prefs::Close();
    }
    fs::remove_all(scratch);
}

TEST_F(DesktopShellTest, NativeMessagesReachTheNamedObjectOnceAFrame) {
    JavaBridge::Reset();
    LogCapture log;
    JavaBridge::SendMessage("Receiver", "OnSdkEvent", "rewarded");
    // No object has this name. The message must end as a logged error that names the receiver, and
    // must not stay in the queue for later frames.
    JavaBridge::SendMessage("Nobody", "OnSdkEvent", "lost");
    EXPECT_TRUE(journal.empty()) << "delivery waits for the frame";
    harness.Step();
    EXPECT_EQ(journal, (Journal{"message rewarded"}));
    EXPECT_TRUE(log.Contains("Nobody", LogType::Error));
    EXPECT_EQ(JavaBridge::pendingNativeMessages(), 0u);
}

TEST_F(DesktopShellTest, OnTheDummyDriverOnlyAScreenshotDrawsAFrame) {
    int drawn = 0;
    ScopedConnection pass = shell->scenePass.Connect([&](RenderDevice&) { ++drawn; });
    harness.Step(5);
    EXPECT_EQ(drawn, 0);
    const std::string path = ::testing::TempDir() + "dummy_driver_screenshot.png";
    // A picture left by an earlier run would make the check for the file pass without anything
    // being saved.
    fs::remove(path);
    shell->RequestScreenshot(path);
    harness.Step();
    EXPECT_EQ(drawn, 1);
    EXPECT_TRUE(shell->screenshotSaved());
    EXPECT_TRUE(fs::exists(path));
    // A request counts for one frame only: three more frames leave the count at 1.
    harness.Step(3);
    EXPECT_EQ(drawn, 1);
    fs::remove(path);
}

}  // namespace
}  // namespace engine
