// Polled keys and wheel: a key is pressed, held and released across frames like a mouse button
// (key repeat changes nothing, losing the focus lets go), wheel steps add up within a frame, and
// the window turns SDL's key and wheel events into them (SDL's dummy video driver, no display).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/input.h"
#include "engine/platform/sdl_window.h"

namespace engine {
namespace {

// Input's functions are static, so its state outlives a single test. Resetting on both sides keeps
// a key held at the end of one test from showing up as held in the next, whichever order the tests
// run in.
class KeysAndWheelTest : public ::testing::Test {
  protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(KeysAndWheelTest, KeysArePressedHeldAndReleasedAcrossFrames) {
    struct Frame {
        const char* what;
        bool held, down, up;
    };
    // The rows form one continuous story, so their order matters: a row starts from the state the
    // row before it left. "tap" begins and ends with the key up, hence down and up both true but
    // held false. The second "press" is there so that "focus lost" has a held key to let go.
    const Frame frames[] = {
        {"press", true, true, false},        {"nothing", true, false, false},
        {"press again", true, false, false},  // a repeat of a held key
        {"release", false, false, true},     {"nothing", false, false, false},
        {"tap", false, true, true},          {"press", true, true, false},
        {"focus lost", false, false, true},
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.what);
        // Starting the frame has to come before the injection: it drops the down and up flags of
        // the last row but keeps the held state. That is why "nothing" after "press" expects held
        // without down.
        Input::BeginFrame();
        const std::string what = f.what;
        if (what == "press" || what == "press again" || what == "tap")
            Input::InjectKeyDown(KeyCode::A);
        // "tap" passes through both this branch and the one above it, press first, so the key goes
        // down and up within one frame.
        if (what == "release" || what == "tap") Input::InjectKeyUp(KeyCode::A);
        // Cancelling is expected to look like an ordinary release: the up flag is set for this
        // frame and held turns false.
        if (what == "focus lost") Input::CancelAll();
        EXPECT_EQ(Input::GetKey(KeyCode::A), f.held);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::A), f.down);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::A), f.up);
        EXPECT_FALSE(Input::GetKey(KeyCode::B) || Input::GetKeyDown(KeyCode::B) ||
                     Input::GetKeyUp(KeyCode::B))
            << "another key stays untouched";
    }
    // Values that name no key answer false and are not stored.
    for (KeyCode none : {KeyCode::None, KeyCode::Count, static_cast<KeyCode>(-3)}) {
        // None, the end marker Count and a negative value lie outside the range of real keys, so
        // they must be turned away before they could serve as an index.
        Input::OnKey(none, true);
        EXPECT_FALSE(Input::GetKey(none));
        EXPECT_FALSE(Input::GetKeyDown(none));
    }
}

TEST_F(KeysAndWheelTest, WheelStepsAddUpWithinAFrameAndAreGoneInTheNext) {
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());
    // The two steps sum per axis: x is 0 + 0.5 = 0.5 and y is -1 - 1 = -2. These values are exact
    // in a float, so comparing with equality is fine.
    Input::InjectScroll({0, -1});
    Input::InjectScroll({0.5f, -1});
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0.5f, -2));
    Input::BeginFrame();
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());
}

class WindowKeysAndWheelTest : public KeysAndWheelTest {
  protected:
    // The driver variable must be set before the window is created, because SDL reads it when its
    // video part starts. A failed ASSERT in SetUp makes gtest skip the test body, so the tests may
    // use the window without checking it for null.
    void SetUp() override {
        KeysAndWheelTest::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        WindowConfig config;
        config.hidden = true;
        window = SdlWindow::Create(config);
        ASSERT_TRUE(window);
    }
    // Builds a key event aimed at the fixture's window. The event starts zeroed, so the scancode
    // and modifiers stay 0 and the key can be recognised by its keycode alone.
    SDL_Event Key(Uint32 type, SDL_Keycode sym, bool repeat = false) const {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(window->handle());
        e.key.keysym.sym = sym;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    std::unique_ptr<SdlWindow> window;
};

TEST_F(WindowKeysAndWheelTest, KeyEventsBecomeKeysByWhatTheyPrint) {
    // Keycodes name what a key prints, not where it sits. The keypad's Enter is expected to arrive
    // as Return, so two physical keys can share one KeyCode.
    const struct {
        SDL_Keycode sym;
        KeyCode key;
    } keys[] = {{SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},
                {SDLK_0, KeyCode::Alpha0},      {SDLK_9, KeyCode::Alpha9},
                {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_KP_ENTER, KeyCode::Return},
                {SDLK_LEFT, KeyCode::LeftArrow}};
    for (const auto& k : keys) {
        SCOPED_TRACE(SDL_GetKeyName(k.sym));
        Input::BeginFrame();
        window->HandleEvent(Key(SDL_KEYDOWN, k.sym));
        EXPECT_TRUE(Input::GetKeyDown(k.key));
        Input::BeginFrame();
        window->HandleEvent(Key(SDL_KEYUP, k.sym));
        // The repeat arrives after the release in the same frame. It must neither press the key
        // again nor wipe the up flag, which is why both are checked afterwards.
        window->HandleEvent(Key(SDL_KEYDOWN, k.sym, true));
        EXPECT_TRUE(Input::GetKeyUp(k.key));
        EXPECT_FALSE(Input::GetKey(k.key)) << "a late repeat does not press the key again";
    }
    // A key the game has no name for leaves everything as it was.
    Input::BeginFrame();
    window->HandleEvent(Key(SDL_KEYDOWN, SDLK_F13));
    // The frame started just above has cleared the down flags left by the table, so a true answer
    // here could only come from the unnamed key.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
        EXPECT_FALSE(Input::GetKeyDown(static_cast<KeyCode>(k))) << k;

    // Losing the focus lets go of a held key (its release goes to another window).
    window->HandleEvent(Key(SDL_KEYDOWN, SDLK_a));
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.windowID = SDL_GetWindowID(window->handle());
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    window->HandleEvent(focus);
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
}

TEST_F(WindowKeysAndWheelTest, WheelEventsBecomeStepsOfTheFrame) {
    // An event carries the wheel movement twice, as fractions and as whole steps. Half a step is
    // visible only in the fractions, as the whole steps are 0; a sender without fractions leaves
    // them 0, so the whole steps 2 and 3 must count. When both are filled in, as in the first row,
    // the result is -1 and not their sum -2.
    const struct {
        const char* what;
        float preciseX, preciseY;
        Sint32 x, y;
        Vector2 steps;
    } cases[] = {
        {"one notch towards the user", 0, -1, 0, -1, {0, -1}},
        {"half a step of a smooth wheel", 0, 0.5f, 0, 0, {0, 0.5f}},
        {"a sender without fractions", 0, 0, 2, 3, {2, 3}},
        {"a tilt to the right", 1, 0, 1, 0, {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Steps add up within a frame, so without a new frame for each case the second would read
        // -1 + 0.5 = -0.5 instead of 0.5.
        Input::BeginFrame();
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = SDL_GetWindowID(window->handle());
        e.wheel.preciseX = c.preciseX;
        e.wheel.preciseY = c.preciseY;
        e.wheel.x = c.x;
        e.wheel.y = c.y;
        window->HandleEvent(e);
        EXPECT_EQ(Input::mouseScrollDelta(), c.steps);
    }
}

}  // namespace
}  // namespace engine
