// LayoutUtility: one walk over the object's components per property.
#include "engine/ui/layout_utility.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

using Property = float (ILayoutElement::*)() const;

// The highest priority with an opinion decides, and among equals the largest value does: 50 at
// priority 0 with 20 and 30 at priority 1 gives 30, in whatever order the parts come. With no
// opinion at all the default is returned, but a null rectangle gives 0 whatever the default is.
float GetLayoutProperty(const RectTransform* rect, Property property, float defaultValue) {
    if (!rect) return 0.0f;
    float value = defaultValue;
    int priority = -1000000;
    for (const RectTransform::LayoutPart& part : rect->layoutParts()) {
        ILayoutElement* element = part.element;
        if (!element || !part.component->isActiveAndEnabled()) continue;
        int p = element->layoutPriority();
        if (p < priority) continue;
        float v = (element->*property)();
        // This must come before the priority is raised: an element answering -1 at priority 5
        // would otherwise shut out one answering 40 at priority 0.
        if (v < 0.0f) continue;  // no opinion
        if (p > priority) {
            value = v;
            priority = p;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(
        rect, axis == 0 ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    float preferred = GetLayoutProperty(
        rect, axis == 0 ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight, 0.0f);
    // The two sizes are resolved separately and may come from different elements, so a minimum of
    // 80 lifts a preferred size of 60 to 80.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return GetLayoutProperty(
        rect, axis == 0 ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight, 0.0f);
}

}  // namespace engine
