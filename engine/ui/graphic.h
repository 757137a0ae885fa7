// Graphic: the base of everything the interface draws. It has a colour, takes raycasts unless told
// not to, and describes itself as a mesh (OnPopulateMesh) that the canvas draws in hierarchy order,
// later siblings on top. Subclasses either fill the mesh or draw through the render device.
#pragma once

#include "engine/core/math/color.h"
#include "engine/core/math/vector2.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
class RenderDevice;
class Texture2D;
class GraphicRaycaster;
class UIRenderer;
namespace detail {
struct UiMatrix;
}  // namespace detail

class Graphic : public UIBehaviour {
  public:
    ~Graphic() override;

    Color color() const { return color_; }
    void SetColor(Color value);
    // Whether the event system can hit this graphic.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    RectTransform* rectTransform() const;
    // The nearest canvas above (null outside any canvas).
    Canvas* canvas() const;
    // Place in the drawing order of its canvas at the last walk; -1 before it was drawn.
    int depth() const { return depth_; }

    // The colour the canvas multiplies in on top of `color` (what selectable transitions fade).
    // Fades are immediate: the target colour applies at once.
    Color canvasRendererColor() const { return tint_; }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Asks for the mesh to be built again before the next draw; SetAllDirty asks for the
    // layout too (what the graphic reports as its size changed).
    void SetVerticesDirty() { verticesDirty_ = true; }
    void SetMaterialDirty() { verticesDirty_ = true; }
    void SetAllDirty() {
        verticesDirty_ = true;
        SetLayoutDirty();
    }

    // The final test of a hit on this graphic: it must be active, and every raycast filter on
    // its object and on its parents (canvas groups and masks included) must accept the point.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera);

  protected:
    Graphic();

    // Fills the mesh in local space; the base makes the rectangle as one quad in `color`.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // The texture the mesh samples; none by default (the colour alone).
    virtual const Texture2D* mainTexture() const { return nullptr; }
    // Draws through the device at a world map and an alpha from canvas groups. The base draws
    // the cached mesh (built again when dirty or when the rectangle changed).
    virtual void Draw(RenderDevice& device, const detail::UiMatrix& world, float alpha);

    // The colour a vertex gets for this graphic with the canvas's tint and an alpha.
    Color FinalColor(Color c, float alpha) const;

  private:
    friend class GraphicRaycaster;
    friend class UIRenderer;

    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    bool verticesDirty_ = true;
    int depth_ = -1;
    VertexHelper mesh_;
    float meshRect_[4] = {0, 0, -1, -1};
    std::vector<UIVertex> worldScratch_;
};

}  // namespace engine
