// Polled input: per-frame button flags, touch phases across frames, mouse as the first touch,
// fingers as mouse button 0, and the window's event pump mapping window points through the
// letterbox (SDL's dummy video driver, no display needed).
#include "engine/platform/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/sdl_window.h"
#include "engine/testing/harness.h"

namespace engine {
namespace {

// Input is reached through static calls, so its state outlives a single test; resetting on both
// sides keeps a button or touch left down here from leaking into another test, and the other way
// round.
class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, PressHoldMoveReleaseAcrossFrames) {
    // Each row is one input frame: the action to inject, then what polling must report before the
    // next frame begins. Rows build on each other, so their order matters.
    struct Frame {
        const char* action;
        bool held, down, up;
        int touches;
        TouchPhase phase;
    };
    const Frame frames[] = {
        {"press", true, true, false, 1, TouchPhase::Began},
        {"none", true, false, false, 1, TouchPhase::Stationary},
        {"move", true, false, false, 1, TouchPhase::Moved},
        {"release", false, false, true, 1, TouchPhase::Ended},
        {"none", false, false, false, 0, TouchPhase::Began},
    };
    // Holds the last injected position; rows that inject nothing, including the one after the
    // release, expect the mouse to stay there.
    Vector2 at{100, 200};
    for (const Frame& f : frames) {
        SCOPED_TRACE(f.action);
        Input::BeginFrame();
        const std::string action = f.action;
        if (action == "press") Input::InjectPress(at);
        // The assignment inside the call also updates the expected position. Going from (100, 200)
        // to (130, 160) gives the delta (30, -40) checked below.
        if (action == "move") Input::InjectMove(at = {130, 160});
        if (action == "release") Input::InjectRelease(at);
        EXPECT_EQ(Input::GetMouseButton(0), f.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
        EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
        ASSERT_EQ(Input::touchCount(), f.touches);
        EXPECT_EQ(Input::mousePosition().x, at.x);
        EXPECT_EQ(Input::mousePosition().y, at.y);
        // With no touch there is nothing to compare, so the phase in the last row is only a
        // filler.
        if (f.touches == 0) continue;
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.phase, f.phase);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.position, at);
        if (action == "move") {
            EXPECT_EQ(t.deltaPosition, Vector2(30, -40));
        }
    }
    // Queries for a button that was not pressed or a touch that does not exist must give plain
    // defaults; by now the touch list is empty.
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(7));
    EXPECT_EQ(Input::GetTouch(3).fingerId, 0);
}

TEST_F(InputTest, AClickWithinOneFrameIsNotLost) {
    Input::BeginFrame();
    Input::InjectPress({10, 10});
    Input::InjectRelease({10, 10});
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::touchCount(), 1);
    // Press and release share a frame, but a touch has one phase at a time: Began shows now and
    // Ended is held back to the next frame. The button flags do not wait, so the up flag is gone
    // by the time Ended appears.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersAreTouchesAndTheFirstIsMouseButtonZero) {
    Input::BeginFrame();
    Input::OnFingerDown(77, {50, 60});
    Input::OnFingerDown(78, {500, 600});
    // The mouse adds no touch of its own while fingers are down.
    Input::OnMouseButton(0, true, {1, 1});
    // This down flag belongs to finger 77, which landed before the mouse event.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 2);
    // The device's ids 77 and 78 are renumbered from 0 in order of arrival.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    Input::BeginFrame();
    Input::OnFingerMove(77, {55, 70});
    EXPECT_EQ(Input::mousePosition().x, 55.0f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Input::OnFingerUp(77, {55, 70});
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    // Index and id part ways here: the remaining finger moves to index 0 but keeps id 1, so a drag
    // can be followed by its id. The finger added next sits at index 1 with id 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    // A new finger takes the free id 0 again.
    Input::OnFingerDown(79, {5, 5});
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
}

TEST_F(InputTest, CancelAllEndsDrags) {
    Input::BeginFrame();
    Input::InjectPress({10, 10});
    // Makes the press a frame old, so cancelling acts on a held touch and not on one that has just
    // begun.
    Input::BeginFrame();
    Input::CancelAll();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
}

class WindowTest : public InputTest {
  protected:
    void SetUp() override {
        InputTest::SetUp();
        // Must come before the window is created, since SDL picks its video driver when video
        // starts up.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        WindowConfig config;
        config.hidden = true;
        window = SdlWindow::Create(config);
        ASSERT_TRUE(window);
    }
    SDL_Event Button(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // Zeroed events carry window id 0, so the real id is filled in to address this window.
        e.button.windowID = SDL_GetWindowID(window->handle());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    SDL_Event WindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window->handle());
        e.window.event = what;
        return e;
    }
    // Destroyed with the fixture, after TearDown has reset the input.
    std::unique_ptr<SdlWindow> window;
};

TEST_F(WindowTest, PointerEventsArriveInLogicalPixels) {
    EXPECT_EQ(window->width(), 540);
    EXPECT_EQ(window->height(), 1080);
    Input::BeginFrame();
    // The window shows the 1080 x 2160 screen at scale 0.5 with y flipped: x = 270 / 0.5 = 540, y
    // = (1080 - 540) / 0.5 = 1080.
    SDL_Event press = Button(SDL_MOUSEBUTTONDOWN, 270, 540);
    SDL_PushEvent(&press);
    window->PumpEvents();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition().x, 540.0f);
    EXPECT_EQ(Input::mousePosition().y, 1080.0f);

    // In a square window the screen sits between bars; the top-left of the screen is (0, 2160).
    SDL_SetWindowSize(window->handle(), 1080, 1080);
    Input::BeginFrame();
    // Scale stays 0.5, so the screen is 540 wide with a 270 bar on each side; window x 270 is
    // therefore logical 0. No events are pumped after the resize, so the mapping has to follow the
    // new size already.
    window->HandleEvent(Button(SDL_MOUSEBUTTONUP, 270, 0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::mousePosition().x, 0.0f);
    EXPECT_EQ(Input::mousePosition().y, 2160.0f);

    // SDL gives finger positions as fractions of the window: (0.5, 1.0) is the point (540, 1080),
    // hence x = (540 - 270) / 0.5 = 540 and y = 0 at the bottom.
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 5;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 1.0f;
    window->HandleEvent(finger);
    ASSERT_EQ(Input::touchCount(), 2);  // the ended mouse touch and the finger
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(540, 0));
}

TEST_F(WindowTest, FocusAndCloseAreReported) {
    std::vector<bool> focus;
    int closes = 0;
    window->focusChanged += [&](bool f) { focus.push_back(f); };
    window->closeRequested += [&] { ++closes; };
    Input::BeginFrame();
    window->HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 10, 10));
    window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(Input::GetMouseButton(0)) << "a drag does not stay held after focus loss";
    window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_FALSE(window->isCloseRequested());
    window->HandleEvent(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    // A window close and an application quit both raise closeRequested, without merging, so a
    // handler must cope with being called more than once.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    window->HandleEvent(quit);
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(window->isCloseRequested());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// In the frame loop no one calls BeginFrame: each engine frame starts a new input frame.
TEST(InputInFrameLoop, FlagsLastOneFrame) {
    // A plain TEST has no fixture, so the shared input is reset by hand here and at the end.
    Input::Reset();
    testing::Harness harness;
    harness.LoadScene([] {});
    harness.QueueInput([] { Input::InjectPress({10, 20}); });
    harness.Step();
    // The flag is still readable after Step returns: it is cleared when the next frame starts, not
    // when this one ends.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    harness.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    harness.QueueInput([] { Input::InjectRelease({10, 20}); });
    harness.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The ended touch lasts through the frame of its release, so it takes one more step to
    // disappear.
    harness.Step();
    EXPECT_EQ(Input::touchCount(), 0);
    Input::Reset();
}

}  // namespace
}  // namespace engine
