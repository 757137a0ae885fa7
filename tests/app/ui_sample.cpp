// ui_sample: a canvas in the real window through the desktop shell: Chinese and Latin text, gun
// icons loaded by their resource paths, interface icons, and a button that counts its clicks and
// changes colour and label. Options:
//   --frames N           run N frames, then quit (otherwise it runs until closed)
//   --screenshot <png>   save what the window shows in the last frame (10 frames unless given)
//   --click x,y          click at a logical point (y up) in frames 2 and 3, through SDL's queue
// It prints the number of clicks when it ends.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "content/art/icons.h"
#include "content/art/sprite_art.h"
#include "content/content.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/loop/engine.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/shell/desktop_shell.h"
#include "engine/storage/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;

// The colours the screenshot test looks for.
const Color kButtonIdle(0.20f, 0.70f, 0.30f);
const Color kButtonClicked(0.95f, 0.55f, 0.10f);
// Any number would do, as long as RegisterScene and LoadScene in main are given the same one.
constexpr int kSampleScene = 100;

// Raised by the button's handler and printed by main once the loop has ended, so it counts clicks
// the button really received and not events that were pushed.
int g_clicks = 0;

// A rectangle of `size` centred at a logical point, under `parent`.
RectTransform* Place(const std::string& name, RectTransform* parent, Vector2 centre, Vector2 size) {
    // Created with a RectTransform as its transform, which is what makes the static_cast on the
    // next line valid.
    Ref<GameObject> go = GameObject::Create<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    // Both anchors sit on the parent's lower left corner. With no stretch between them the size
    // delta is the full size, and positions count from that corner, also for a child of another
    // placed rectangle.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(centre);
    return rt;
}

engine::Text* Label(const std::string& name, RectTransform* parent, Vector2 centre, Vector2 size,
                    const std::string& text, int fontSize, Color color) {
    auto label = Place(name, parent, centre, size)->gameObject()->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Text takes no part in pointer hits. The button's own label lies over its image and would
    // otherwise be the thing under the pointer.
    label->SetRaycastTarget(false);
    return label.get();
}

engine::Image* Picture(const std::string& name, RectTransform* parent, Vector2 centre, Vector2 size,
                       std::shared_ptr<engine::Sprite> sprite) {
    auto image = Place(name, parent, centre, size)->gameObject()->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    // The rectangle is only a bound: sprites of differing proportions fit inside it without being
    // distorted.
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image.get();
}

// Run by the scene manager as the builder of kSampleScene. All positions are written for a logical
// area 1080 wide and 2160 high with y up, the area the background fills from its centre at 540,
// 1080.
void BuildSample() {
    Ref<GameObject> canvasObject = GameObject::Create<RectTransform>("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    canvasObject->AddComponent<engine::CanvasScaler>();
    auto* root = static_cast<RectTransform*>(canvasObject->transform());

    auto bg = Place("Background", root, {540, 1080}, {1080, 2160})->gameObject();
    auto bgImage = bg->AddComponent<engine::Image>();
    bgImage->SetSprite(content::SpriteArt::VerticalGradient(
        "bg", 8, 256, Color(0.06f, 0.07f, 0.12f), Color(0.14f, 0.18f, 0.30f)));
    bgImage->SetRaycastTarget(false);

    Label("Title", root, {540, 1950}, {1040, 160}, "合并靶场 Merge Range", 84, Color::white())
        ->SetFontStyle(engine::Text::FontStyle::Bold);
    Label("Subtitle", root, {540, 1830}, {1040, 80},
          "画布示例 · <color=#ffd24a>text</color>, art and a button", 44, Color(0.8f, 0.84f, 0.9f));

    // One gun of each silhouette, loaded the way the game loads its icons.
    struct GunCell {
        // Serves both as the last part of the resource path and as the object's name, so "Gun_AKM"
        // is loaded from "Images/Guns/Gun_AKM".
        const char* pname;
        const char* caption;
    };
    const GunCell guns[] = {{"Gun_P1911", "P1911 手枪"}, {"Gun_s686", "S686 霰弹枪"},
                            {"Gun_Mp5", "MP5 冲锋枪"},   {"Gun_AKM", "AKM 步枪"},
                            {"Gun_awm", "AWM 狙击枪"},   {"Gun_m82a1", "M82A1 Lv.25"}};
    // Two columns and three rows: the remainder picks the column and the whole-number division
    // picks the row. For i = 3, x is 790 and y is 1600 - 250 * 1 = 1350. The bound has to follow
    // the length of guns.
    for (int i = 0; i < 6; ++i) {
        const float x = i % 2 == 0 ? 290.0f : 790.0f;
        const float y = 1600.0f - 250.0f * static_cast<float>(i / 2);
        auto sprite =
            engine::Resources::Load<engine::Sprite>(std::string("Images/Guns/") + guns[i].pname);
        // A missing icon is only reported. The cell is still laid out with an empty sprite and the
        // exit code does not change.
        if (!sprite) std::fprintf(stderr, "ui_sample: no icon for %s\n", guns[i].pname);
        // The offsets make picture and caption meet without overlapping. In the first row, y =
        // 1600, the picture spans 1530 to 1710 and the caption 1480 to 1530; the next row's
        // picture ends at 1460.
        Picture(guns[i].pname, root, {x, y + 20}, {400, 180}, sprite);
        Label(std::string(guns[i].pname) + "Caption", root, {x, y - 95}, {460, 50}, guns[i].caption,
              36, Color(0.9f, 0.9f, 0.9f));
    }

    const std::shared_ptr<engine::Sprite> icons[] = {
        content::Icons::Coin(), content::Icons::Diamond(), content::Icons::Star(),
        content::Icons::Target(), content::Icons::Lock()};
    // Counting from i - 2 centres the row on x = 540: the centres are 160, 350, 540, 730 and 920,
    // and icons 150 wide leave gaps of 40.
    for (int i = 0; i < 5; ++i)
        Picture("Icon" + std::to_string(i), root,
                {540.0f + 190.0f * static_cast<float>(i - 2), 850}, {150, 150}, icons[i]);

    RectTransform* buttonRect = Place("Button", root, {540, 560}, {640, 200});
    auto buttonImage = buttonRect->gameObject()->AddComponent<engine::Image>();
    buttonImage->SetSprite(content::SpriteArt::RoundedPanel("button", 128, 128, 36.0f,
                                                            content::Paint::Solid(Color::white()),
                                                            Color(0.05f, 0.05f, 0.08f), 6.0f));
    // The 128 by 128 panel is shown at 640 by 200. Plain stretching would scale it 5 times across
    // but about 1.56 times up, turning the round corners into ovals.
    buttonImage->SetType(engine::Image::Type::Sliced);
    buttonImage->SetColor(kButtonIdle);
    auto button = buttonRect->gameObject()->AddComponent<engine::Button>();
    button->SetTargetGraphic(buttonImage.get());
    // The parent here is the button, so 320, 100 is the middle of its 640 by 200 rectangle and not
    // a point on the canvas.
    engine::Text* buttonLabel =
        Label("Label", buttonRect, {320, 100}, {600, 180}, "点我 Click me", 64, Color::white());
    engine::Text* counter = Label("Counter", root, {540, 360}, {1000, 80}, "点击次数 Clicks: 0", 48,
                                  Color(0.9f, 0.9f, 0.9f));

    // The handler runs long after this function has returned, so it captures these references by
    // value and tests each one before use.
    Ref<engine::Image> imageRef = buttonImage;
    Ref<engine::Text> labelRef(buttonLabel), counterRef(counter);
    button->onClick.Subscribe([imageRef, labelRef, counterRef] {
        // Counted before the counter text is built, so the first click shows 1. Later clicks
        // change only the number, as colour and label are already set.
        ++g_clicks;
        if (imageRef) imageRef->SetColor(kButtonClicked);
        if (labelRef) labelRef->SetText("已点击 Clicked!");
        if (counterRef) counterRef->SetText("点击次数 Clicks: " + std::to_string(g_clicks));
    });

    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
}

// Pushes a mouse event at a logical point, as the window system would.
void PushMouse(const engine::DesktopShell& shell, Uint32 type, Vector2 logical) {
    // SDL mouse events carry window coordinates, so the logical point goes through the letterbox
    // mapping first; the casts below then drop any fraction of a pixel.
    const Vector2 p = shell.window().letterbox().LogicalToWindow(logical);
    SDL_Event e{};
    e.type = type;
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const Uint32 window = SDL_GetWindowID(shell.window().handle());
    // SDL_Event is a union, so only the member that belongs to the type may be filled. Every type
    // other than motion is treated as a left button event.
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = window;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.windowID = window;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    // SDL copies the event into its queue, so the local variable may go out of scope.
    SDL_PushEvent(&e);
}

// Both numbers are required, and `out` keeps its value on failure. "540,560" gives the middle of
// the sample's button; text after the second number is ignored.
bool ParsePoint(const char* text, Vector2& out) {
    float x = 0, y = 0;
    if (std::sscanf(text, "%f,%f", &x, &y) != 2) return false;
    out = {x, y};
    return true;
}

}  // namespace

// Reads the options, sets up the shell and the scene, and runs the loop with a hook that plays the
// click and ends the run. Exits with 2 for bad arguments, with 1 when the shell cannot be created
// or a requested screenshot was not saved, and otherwise with the loop's own code.
int main(int argc, char** argv) {
    std::optional<int> frames;
    std::string screenshot;
    std::optional<Vector2> click;
    for (int i = 1; i < argc; ++i) {
        // An option given last without its value matches no branch below and ends in the usage
        // message.
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--frames") && hasValue) {
            frames = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--screenshot") && hasValue) {
            screenshot = argv[++i];
        } else if (!std::strcmp(argv[i], "--click") && hasValue) {
            Vector2 p;
            if (!ParsePoint(argv[++i], p)) {
                std::fprintf(stderr, "ui_sample: --click wants x,y\n");
                return 2;
            }
            click = p;
        } else {
            std::fprintf(stderr,
                         "usage: ui_sample [--frames N] [--screenshot out.png] [--click x,y]\n");
            return 2;
        }
    }
    if (!screenshot.empty() && !frames) frames = 10;
    // The click takes frames 2 and 3; the picture must come after it.
    if (frames && click && *frames < 4) frames = 4;

    engine::Engine::InstallQuitSignals();
    engine::Prefs::OpenInMemory();
    engine::DesktopShellOptions options;
    options.window.title = "Merge Range · UI sample";
    auto shell = engine::DesktopShell::Create(options);
    if (!shell) return 1;
    // Comes before the scene is loaded, because BuildSample asks Resources for the gun icons by
    // path.
    RegisterContent();
    engine::SceneManager::RegisterScene(kSampleScene, "UiSample", &BuildSample);
    engine::SceneManager::LoadScene(kSampleScene);

    // Runs after the shell's pump in each frame's input step, so what it pushes is read in the
    // next frame, the way real events arrive.
    engine::Engine::Hook(engine::FramePhase::Input).Subscribe([&] {
        const int frame = engine::Time::frameCount();
        // Pushed in frame 1 and read in frame 2. The motion goes first so that the pointer is
        // already at the point when the press arrives.
        if (click && frame == 1) {
            PushMouse(*shell, SDL_MOUSEMOTION, *click);
            PushMouse(*shell, SDL_MOUSEBUTTONDOWN, *click);
        }
        // The release waits one frame, so press and release are read in separate frames, 2 and 3.
        // Frame 4 is then the first after the whole click, hence the minimum set above.
        if (click && frame == 2) PushMouse(*shell, SDL_MOUSEBUTTONUP, *click);
        if (frames && frame == *frames) {
            // Requested before the quit and in the same frame, so the last frame is the one saved.
            // The result is known only after Run has returned.
            if (!screenshot.empty()) shell->RequestScreenshot(screenshot);
            engine::Engine::RequestQuit();
        }
    });
    const int code = engine::Engine::Run();
    std::printf("ui_sample: clicks=%d\n", g_clicks);
    if (!screenshot.empty() && !shell->screenshotSaved()) return 1;
    return code;
}
