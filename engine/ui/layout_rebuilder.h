// LayoutRebuilder: runs the layout passes. ForceRebuildLayoutImmediate lays out the tree below a
// layout root at once: sizes are gathered children first, then set parents first, the horizontal
// passes before the vertical ones; a branch without layout components is left alone. Every canvas
// is laid out this way once a frame before it is drawn, so a changed text or a shown or hidden
// child is in place by the time the frame is seen; code that reads sizes in the same frame calls
// ForceRebuildLayoutImmediate itself.
#pragma once

namespace engine {

class RectTransform;

class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Lays out every layout root found below `root` (the per-frame pass of a canvas).
    static void RebuildSubtree(RectTransform* root);
};

}  // namespace engine
