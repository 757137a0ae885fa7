// UIRenderer: draws every enabled root canvas through a render device, canvases in drawing order
// and each tree in hierarchy order (an object's graphics, then its children, so later siblings are
// on top). Masks become clip rectangles around their subtree, canvas groups multiply their alpha
// into everything below. The frame's owner calls Draw between BeginFrame and Present, after the
// scene; canvases are brought up to date (fitted and laid out) first.
#pragma once

namespace engine {

class RenderDevice;
class Transform;
namespace detail {
struct UiMatrix;
}

class UIRenderer {
  public:
    static void Draw(RenderDevice& device);

    // Graphics drawn by the last Draw (tests and benchmarks).
    static int lastGraphicCount();

  private:
    static void Visit(RenderDevice& device, Transform* t, const detail::UiMatrix& world,
                      float alpha, int& depth);
};

}  // namespace engine
