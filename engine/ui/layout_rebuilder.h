// LayoutRebuilder: runs the layout passes. ForceRebuildLayoutImmediate lays out the tree below a
// layout root at once: sizes are gathered children first, then set parents first, the horizontal
// passes before the vertical ones; a branch without layout components is left alone.
//
// Layout is rebuilt only where something changed. A rectangle whose size, anchors, pivot or
// parent change, whose children are added, removed, reordered or turned on or off, whose
// components are added, removed, enabled or disabled, or whose layout sizes change (a text's
// string, an image's sprite, a group's or fitter's settings) is marked; once a frame, before
// drawing, each marked rectangle is traced up to the layout root in charge of it (the highest of
// a chain of layout groups, or the rectangle itself when it has a controller) and each such root
// is laid out once. A frame in which nothing was marked lays out nothing. Code that reads sizes
// in the same frame calls ForceRebuildLayoutImmediate itself.
#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

class RectTransform;

class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Lays out every layout root found below `root` (everything a canvas holds).
    static void RebuildSubtree(RectTransform* root);

    // Asks for the layout that `rect` belongs to to be built again before the next drawing.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // The same for every layout below `rect` too (a branch that was turned on).
    static void MarkSubtreeForRebuild(RectTransform* rect);
    // Lays out every marked layout that sits on an enabled canvas, each root once, parents
    // before children; answers how many roots were laid out. Marks that other roots raise on
    // the way are taken in the same call.
    static int RebuildMarked();
    // Forgets every mark (after everything was laid out anyway).
    static void ClearMarks();

    // How many times a layout root was laid out since the program started: a frame that changed
    // nothing leaves it as it was.
    static long long rebuildCount();
};

}  // namespace engine
