// Canvas: the root of an interface tree drawn over the logical screen. A root canvas sizes its
// rectangle to the screen (divided by its scale factor) and sits at the screen's centre, so the
// world position of every interface object is its screen pixel position (y up, origin
// bottom-left). Canvases draw in sorting order, then in the order they were enabled.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class Camera;
class RectTransform;

class Canvas : public Component {
  public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    Canvas();
    ~Canvas() override;

    // Screen-space modes both cover the screen; a world-space canvas keeps its own rectangle.
    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Screen pixels per canvas unit; a CanvasScaler on the same object decides it when present.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);
    // Sprite pixels per canvas unit at a sprite's own pixels-per-unit (100 by default).
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    // Images report sizes through it, so changing it lays the canvas out again.
    void SetReferencePixelsPerUnit(float value);

    // The camera the game keeps for its interface (it fits it to the screen). The interface is
    // drawn straight over the screen whatever the camera says, so nothing here reads it.
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);

    bool isRootCanvas() const;
    // The outermost canvas above (or this one).
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // Fits the root canvas to the screen again (after the screen size or the scaler changed).
    void FitToScreen();

    // Brings every enabled canvas up to date now: fits root canvases to the screen and lays out
    // all their layout groups and size fitters, whether marked or not.
    static void ForceUpdateCanvases();
    // What runs by itself once per frame before drawing: fits root canvases to the screen and
    // lays out only the layouts marked since (see LayoutRebuilder). Answers how many layout roots
    // were laid out; a frame in which nothing changed lays out none.
    static int UpdateCanvases();
    // Enabled root canvases in drawing order (bottom first).
    static std::vector<Canvas*> RootCanvases();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    long long enableSequence_ = 0;
    Ref<Camera> worldCamera_;
};

}  // namespace engine
