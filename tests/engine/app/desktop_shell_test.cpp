// The desktop shell in-process, on a hidden window of the dummy video driver: window events reach
// Input and the interface pointer in logical pixels, focus changes reach the game once per change,
// closing the window runs the quit sequence with the store committed, and native messages reach
// the named scene object.
#include "engine/platform/desktop_shell.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/input.h"
#include "engine/platform/java_bridge.h"
#include "engine/storage/prefs.h"
#include "engine/testing/harness.h"
#include "engine/time/engine.h"
#include "engine/ui/pointer_input.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Journal = std::vector<std::string>;

// Focus changes and messages go to the journal, while frames are counted in Prefs. The journal can
// then be compared exactly however many frames run, and the count can be read back from disk after
// the engine has quit.
class Recorder : public Component {
  public:
    explicit Recorder(Journal* journal) : journal_(journal) {
        RegisterMessage("OnSdkEvent", [this](const std::string& text) {
            journal_->push_back("message " + text);
        });
    }

  protected:
    void Update() override { Prefs::SetInt("frames", Prefs::GetInt("frames") + 1); }
    void OnApplicationFocus(bool hasFocus) override {
        journal_->push_back(hasFocus ? "focus" : "focus lost");
    }

  private:
    Journal* journal_;
};

class DesktopShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // SDL reads this variable when its video subsystem starts, so it has to be set before the
        // shell is created. The last argument replaces a value already present in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        DesktopShellOptions options;
        options.window.hidden = true;
        options.audio = false;
        shell = DesktopShell::Create(options);
        ASSERT_TRUE(shell);
        harness.LoadScene(
            [this] { GameObject::Create("Receiver")->AddComponent<Recorder>(&journal); });
        // Pumping first moves whatever the window's creation raised into SDL's queue, so that the
        // flush can drop it. Clearing the journal and the input state afterwards gives each test a
        // start without leftover entries or edges.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        journal.clear();
        Input::Reset();
    }

    // SDL_Event is a union, so the type decides which member may be filled: motion for moves,
    // button for presses and releases. Coordinates are window points with y growing downwards.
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
    // Finger positions are fractions of the window from 0 to 1, not window points as for the
    // mouse. The id tells one finger from another across down, motion and up.
    SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) const {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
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

// Half a logical pixel leaves room for float rounding only: a slip of one window point would move
// the result by two logical pixels and fail.
void ExpectAt(const PointerSample& s, float x, float y) {
    EXPECT_NEAR(s.position.x, x, 0.5f);
    EXPECT_NEAR(s.position.y, y, 0.5f);
}

TEST_F(DesktopShellTest, WindowPointsReachInputAndThePointerInLogicalPixels) {
    // The 540 × 1080 window shows the 1080 × 2160 screen at half size: a window point (x, y)
    // is the logical point (2x, 2160 - 2y).
    shell->HandleEvent(Mouse(SDL_MOUSEMOTION, 100, 100));
    // A move without a button gives a position but no hold: x is 2 * 100 = 200 and y is 2160 - 2 *
    // 100 = 1960.
    PointerSample s = PointerInput::Read();
    EXPECT_FALSE(s.held);
    ExpectAt(s, 200, 1960);

    shell->HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 270, 540));
    shell->HandleEvent(Mouse(SDL_MOUSEMOTION, 280, 500));
    // Press and move fall in one frame. The press edge is kept while the position follows the
    // later event: 2 * 280 = 560 and 2160 - 2 * 500 = 1160.
    s = PointerInput::Read();
    EXPECT_TRUE(s.held);
    EXPECT_TRUE(s.pressedThisFrame);
    ExpectAt(s, 560, 1160);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    // The release in the same frame is an edge of its own, where it happened.
    shell->HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 10, 1070));
    // No frame has been stepped since the press, so both edges are set although the button is
    // already up.
    s = PointerInput::Read();
    EXPECT_FALSE(s.held);
    EXPECT_TRUE(s.pressedThisFrame && s.releasedThisFrame);
    ExpectAt(s, 20, 20);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));

    // Next frame: the first finger drives the pointer; a second finger does not move it.
    harness.Step();
    shell->HandleEvent(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.25f));
    shell->HandleEvent(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    shell->HandleEvent(Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f));
    // The position is still that of finger 7: 0.25 * 1080 = 270 and (1 - 0.25) * 2160 = 1620.
    s = PointerInput::Read();
    EXPECT_TRUE(s.held && s.pressedThisFrame);
    ExpectAt(s, 270, 1620);
    // The finger that came down last is the last touch. It keeps its own position even though the
    // pointer ignores it: 0.8 * 1080 = 864 and (1 - 0.8) * 2160 = 432.
    const Touch second = Input::GetTouch(Input::touchCount() - 1);
    EXPECT_NEAR(second.position.x, 864, 0.5f);
    EXPECT_NEAR(second.position.y, 432, 0.5f);
    // Finger 8 is still down here, yet the pointer is released and not handed over to it.
    shell->HandleEvent(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    s = PointerInput::Read();
    EXPECT_FALSE(s.held);
    EXPECT_TRUE(s.releasedThisFrame);
    ExpectAt(s, 540, 1080);
}

TEST_F(DesktopShellTest, FocusChangesReachTheGameOncePerChange) {
    shell->HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED));  // already focused at start
    shell->HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(Application::isFocused());
    shell->HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    shell->HandleEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(Application::isFocused());
    // Four events leave two entries, because a gain while focused and a loss while unfocused
    // change nothing.
    EXPECT_EQ(journal, (Journal{"focus lost", "focus"}));
}

TEST_F(DesktopShellTest, ClosingTheWindowQuitsWithFocusLossAndTheStoreCommitted) {
    char pattern[] = "/tmp/merge-range-shell-XXXXXX";
    // mkdtemp writes the chosen name into the array itself, so it must be writable, and from here
    // on it holds the folder's path.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path store = fs::path(pattern) / "prefs.sqlite3";
    // 0 is not a window event to send but selects the plain SDL_QUIT below.
    for (Uint8 how : {Uint8(0), Uint8(SDL_WINDOWEVENT_CLOSE)}) {
        SCOPED_TRACE(how == 0 ? "quit event" : "window close");
        Prefs::OpenFile(store.string());
        // Both passes share one file. Without this the second pass would count on from the first
        // and read 2 frames.
        Prefs::DeleteAll();
        harness.LoadScene(
            [this] { GameObject::Create("Receiver")->AddComponent<Recorder>(&journal); });
        journal.clear();
        SDL_Event e{};
        if (how == 0)
            e.type = SDL_QUIT;
        else
            e = Window(how);
        // The event must be queued before Run, which blocks until something asks it to quit. One
        // frame still runs, as the count below shows.
        SDL_PushEvent(&e);
        EXPECT_EQ(Engine::Run(), 0);
        EXPECT_EQ(journal, (Journal{"focus lost"}));
        EXPECT_FALSE(Prefs::IsFileBacked()) << "the store was closed";
        // Reopening the closed store makes the value come from the file and not from memory.
        Prefs::OpenFile(store.string());
        EXPECT_EQ(Prefs::GetInt("frames"), 1) << "the one frame's write was committed";
        Prefs::Close();
    }
    fs::remove_all(pattern);
}

TEST_F(DesktopShellTest, NativeMessagesReachTheNamedObjectOnceAFrame) {
    JavaBridge::Reset();
    // The capture has to be in place before the step, since the missing receiver is reported on
    // delivery and not on sending.
    LogCapture log;
    JavaBridge::SendMessage("Receiver", "OnSdkEvent", "rewarded");
    JavaBridge::SendMessage("Nobody", "OnSdkEvent", "lost");
    EXPECT_TRUE(journal.empty()) << "delivery waits for the frame";
    harness.Step();
    EXPECT_EQ(journal, (Journal{"message rewarded"}));
    EXPECT_TRUE(log.Contains("Nobody", LogType::Error));
    // The message for the missing object is dropped after its error, not kept for another try.
    EXPECT_EQ(JavaBridge::PendingNativeMessages(), 0u);
}

}  // namespace
}  // namespace engine
