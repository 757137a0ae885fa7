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

// Keys by what they print, so that the letter keys follow the keyboard layout.
KeyCode KeyOf(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    switch (sym) {
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
            return KeyCode::Escape;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        default:
            return KeyCode::None;
    }
}

// SDL's video drivers that open no visible window.
bool IsHeadlessDriver(const std::string& name) {
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

// Where the reason goes: the caller's string, or the error log.
void Fail(std::string* failure, const std::string& reason) {
    if (failure)
        *failure = reason;
    else
        Debug::LogError("Window: " + reason);
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowConfig& config, std::string* failure) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail(failure, std::string("cannot start SDL video: ") + SDL_GetError());
        return nullptr;
    }
    // Without a display SDL falls back by itself on a driver that shows nothing, and the game
    // would run on unseen. Such a driver is taken only when asked for by name.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((!asked || !*asked) && IsHeadlessDriver(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        Fail(failure, "SDL found only its '" + driver + "' video driver, which shows nothing");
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
        Fail(failure, std::string("cannot open a window: ") + SDL_GetError());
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
            } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                       event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                minimizedChanged.Invoke(true);
            } else if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                       event.window.event == SDL_WINDOWEVENT_SHOWN) {
                minimizedChanged.Invoke(false);
            }
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // The steps come as the desktop delivers them, natural scrolling included, so the
            // content moves the way the user set the desktop up. Whole steps stand in where a
            // sender left out the fractional ones.
            Vector2 steps(event.wheel.preciseX, event.wheel.preciseY);
            if (steps == Vector2::zero())
                steps = {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)};
            Input::OnMouseWheel(steps);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.windowID != 0 && event.key.windowID != SDL_GetWindowID(window_)) break;
            // Key repeat changes nothing: the key is still held.
            if (event.key.repeat) break;
            Input::OnKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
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
