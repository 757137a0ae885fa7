// LayoutRebuilder: the four passes over the tree below a layout root, and the queue of marked
// rectangles that the frame lays out before drawing.
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/loop/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

using Part = RectTransform::LayoutPart;

long long g_rebuilds = 0;

struct MarkQueue {
    std::vector<Ref<RectTransform>> layouts;
    std::vector<Ref<RectTransform>> subtrees;
};

MarkQueue& Queue() {
    // The marks point into scenes a reset of the engine tears down; the count starts again too.
    static MarkQueue& queue = []() -> MarkQueue& {
        static MarkQueue marks;
        Engine::resetting().Subscribe([] {
            marks = MarkQueue();
            g_rebuilds = 0;
        });
        return marks;
    }();
    return queue;
}

// Marks of rectangles destroyed before any frame laid them out are dropped now and then, so the
// queue cannot grow without a canvas taking it.
constexpr std::size_t kPruneAt = 4096;

void Prune(std::vector<Ref<RectTransform>>& list) {
    if (list.size() >= kPruneAt)
        std::erase_if(list, [](const Ref<RectTransform>& r) { return !r; });
}

bool Enabled(const Part& p) { return p.component->isActiveAndEnabled(); }

bool HasElement(RectTransform* rect) {
    for (const Part& p : rect->layoutParts()) {
        if (p.element && Enabled(p)) return true;
    }
    return false;
}

bool HasGroup(const RectTransform* rect) {
    if (!rect) return false;
    for (const Part& p : rect->layoutParts()) {
        if (p.group && Enabled(p)) return true;
    }
    return false;
}

bool HasController(RectTransform* rect) {
    for (const Part& p : rect->layoutParts()) {
        if (p.controller && Enabled(p)) return true;
    }
    return false;
}

// Children first: a parent's totals depend on its children's sizes.
void Calculate(RectTransform* rect, bool horizontal) {
    if (!rect) return;
    if (!HasElement(rect) && !HasGroup(rect)) return;
    for (int i = 0; i < rect->childCount(); ++i) {
        Calculate(RectTransform::From(rect->GetChild(i)), horizontal);
    }
    for (const Part& p : rect->layoutParts()) {
        if (!p.element || !Enabled(p)) continue;
        if (horizontal) {
            p.element->CalculateLayoutInputHorizontal();
        } else {
            p.element->CalculateLayoutInputVertical();
        }
    }
}

// Parents first: children are placed in their parent's final rectangle. Self-controllers
// (fitters) go before the groups of the same object.
void Control(RectTransform* rect, bool horizontal) {
    if (!rect || !HasController(rect)) return;
    for (int pass = 0; pass < 2; ++pass) {
        for (const Part& p : rect->layoutParts()) {
            if (!p.controller || !Enabled(p) || p.selfController != (pass == 0)) continue;
            if (horizontal) {
                p.controller->SetLayoutHorizontal();
            } else {
                p.controller->SetLayoutVertical();
            }
        }
    }
    for (int i = 0; i < rect->childCount(); ++i) {
        Control(RectTransform::From(rect->GetChild(i)), horizontal);
    }
}

// A layout root has a controller while its parent has no group placing it.
void FindRoots(RectTransform* rect, bool parentIsGroup, std::vector<RectTransform*>& roots) {
    if (!rect->gameObject()->activeInHierarchy()) return;
    bool group = HasGroup(rect);
    if (!parentIsGroup && (group || HasController(rect))) roots.push_back(rect);
    for (int i = 0; i < rect->childCount(); ++i) {
        if (auto* child = RectTransform::From(rect->GetChild(i))) FindRoots(child, group, roots);
    }
}

// The root in charge of a rectangle's layout: up through parents as long as a group places the
// object, or null when no layout controls it at all.
RectTransform* ResolveRoot(RectTransform* rect) {
    if (!rect->gameObject()->activeInHierarchy()) return nullptr;
    RectTransform* root = rect;
    for (RectTransform* p = RectTransform::From(root->parent()); HasGroup(p);
         p = RectTransform::From(p->parent())) {
        root = p;
    }
    if (root == rect && !HasController(rect)) return nullptr;
    return root;
}

// Only layouts on an enabled canvas (the outermost one above counts) are laid out each frame.
bool OnEnabledCanvas(RectTransform* rect) {
    Canvas* outermost = nullptr;
    for (Transform* t = rect; t; t = t->parent()) {
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>().get()) outermost = c;
    }
    return outermost && outermost->isActiveAndEnabled();
}

int Depth(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    Queue();  // the count resets with the queue
    ++g_rebuilds;
    Calculate(layoutRoot, true);
    Control(layoutRoot, true);
    Calculate(layoutRoot, false);
    Control(layoutRoot, false);
}

void LayoutRebuilder::RebuildSubtree(RectTransform* root) {
    if (!root) return;
    std::vector<RectTransform*> roots;
    FindRoots(root, false, roots);
    for (RectTransform* r : roots) ForceRebuildLayoutImmediate(r);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || rect->layoutQueued_) return;
    rect->layoutQueued_ = true;
    Prune(Queue().layouts);
    Queue().layouts.emplace_back(rect);
}

void LayoutRebuilder::MarkSubtreeForRebuild(RectTransform* rect) {
    if (!rect || rect->subtreeQueued_) return;
    rect->subtreeQueued_ = true;
    Prune(Queue().subtrees);
    Queue().subtrees.emplace_back(rect);
}

int LayoutRebuilder::RebuildMarked() {
    MarkQueue& queue = Queue();
    std::unordered_set<RectTransform*> done;
    int rebuilt = 0;
    // Laying out one root may move rectangles of another (a root inside a branch it sizes);
    // those are taken in a further round. A root is laid out once per call: what it marks on
    // itself while being laid out is already in place.
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        if (queue.layouts.empty() && queue.subtrees.empty()) break;
        std::vector<Ref<RectTransform>> layouts, subtrees;
        layouts.swap(queue.layouts);
        subtrees.swap(queue.subtrees);
        std::vector<RectTransform*> candidates;
        for (const Ref<RectTransform>& ref : subtrees) {
            RectTransform* rect = ref.get();
            if (!rect) continue;
            rect->subtreeQueued_ = false;
            if (RectTransform* root = ResolveRoot(rect)) candidates.push_back(root);
            FindRoots(rect, HasGroup(RectTransform::From(rect->parent())), candidates);
        }
        for (const Ref<RectTransform>& ref : layouts) {
            RectTransform* rect = ref.get();
            if (!rect) continue;
            rect->layoutQueued_ = false;
            if (RectTransform* root = ResolveRoot(rect)) candidates.push_back(root);
        }
        std::vector<RectTransform*> roots;
        for (RectTransform* root : candidates) {
            if (done.insert(root).second && OnEnabledCanvas(root)) roots.push_back(root);
        }
        std::stable_sort(
            roots.begin(), roots.end(),
            [](const RectTransform* a, const RectTransform* b) { return Depth(a) < Depth(b); });
        for (RectTransform* root : roots) {
            ForceRebuildLayoutImmediate(root);
            ++rebuilt;
        }
    }
    return rebuilt;
}

void LayoutRebuilder::ClearMarks() {
    MarkQueue& queue = Queue();
    for (const Ref<RectTransform>& ref : queue.layouts) {
        if (ref) ref->layoutQueued_ = false;
    }
    for (const Ref<RectTransform>& ref : queue.subtrees) {
        if (ref) ref->subtreeQueued_ = false;
    }
    queue.layouts.clear();
    queue.subtrees.clear();
}

long long LayoutRebuilder::rebuildCount() { return g_rebuilds; }

}  // namespace engine
