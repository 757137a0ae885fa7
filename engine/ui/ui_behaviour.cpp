// UIBehaviour: the mark that brings a changed layout up to date before drawing.
#include "engine/ui/ui_behaviour.h"

#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void UIBehaviour::SetLayoutDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(RectTransform::From(transform()));
}

}  // namespace engine
