// SdlWindow: window creation and the translation of SDL events.
#include "engine/platform/sdl_window.h"

#include <SDL.h>

#include "engine/log/debug.h"
#include "engine/platform/input.h"

namespace engine {

namespace {
// SDL numbers buttons 1 left, 2 middle, 3 right; the game uses 0 left, 1 right, 2 middle.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowConfig& config) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("Window: cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    // Touches arrive as finger events; SDL's mouse copies of them would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.hidden) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window =
        SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         config.width, config.height, flags);
    if (!window) {
        Debug::LogError(std::string("Window: cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<SdlWindow> result(new SdlWindow());
    result->window_ = window;
    result->logicalWidth_ = config.logicalWidth;
    result->logicalHeight_ = config.logicalHeight;
    return result;
}

SdlWindow::~SdlWindow() {
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int SdlWindow::width() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return w;
}

int SdlWindow::height() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return h;
}

Letterbox SdlWindow::letterbox() const {
    return Letterbox::Fit(logicalWidth_, logicalHeight_, width(), height());
}

void SdlWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void SdlWindow::HandleEvent(const SDL_Event& event) {
    const Letterbox box = letterbox();
    auto logical = [&](float x, float y) { return box.WindowToLogical({x, y}); };
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            closeRequested.Invoke();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID != SDL_GetWindowID(window_)) break;
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                closeRequested_ = true;
                closeRequested.Invoke();
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                focusChanged.Invoke(true);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // A drag cut short by losing focus must not stay held.
                Input::CancelAll();
                focusChanged.Invoke(false);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            Input::OnMouseButton(
                ButtonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
                logical(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::OnMouseMove(
                logical(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            const Vector2 p = logical(event.tfinger.x * static_cast<float>(width()),
                                      event.tfinger.y * static_cast<float>(height()));
            const auto finger = static_cast<std::int64_t>(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN)
                Input::OnFingerDown(finger, p);
            else if (event.type == SDL_FINGERMOTION)
                Input::OnFingerMove(finger, p);
            else
                Input::OnFingerUp(finger, p);
            break;
        }
        default:
            break;
    }
}

}  // namespace engine
