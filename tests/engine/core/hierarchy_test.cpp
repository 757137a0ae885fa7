// Hierarchy and finding: active-only Find by name and path, component finders in hierarchy order,
// sibling order, reparenting with its activation effects, and layers by name.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/testing/harness.h"
#include "tests/engine/core/recorder.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::testing::Harness;

namespace {
// A component that carries only a number, so a test can tell which object a finder's answer came
// from.
class Marker : public engine::Component {
  public:
    explicit Marker(int value) : id(value) {}
    int id;
};

// Canvas ─ Panel ─ Button(Marker 2)
//        └ Hidden (inactive) ─ Button(Marker 3)
// Other ─ Button(Marker 4)
struct Tree {
    Ref<GameObject> canvas, panel, button, hidden, hiddenButton, other;
};
// Fills the scene drawn above and must run inside a scene load. Three objects share the name
// Button, so the one a search returns shows its order and its treatment of inactive objects. The
// Button under Other has no handle in Tree and is known only by its marker 4.
Tree BuildTree() {
    Tree t;
    t.canvas = GameObject::Create("Canvas");
    t.canvas->AddComponent<Marker>(1);
    t.panel = GameObject::Create("Panel", t.canvas->transform());
    t.button = GameObject::Create("Button", t.panel->transform());
    t.button->AddComponent<Marker>(2);
    t.hidden = GameObject::Create("Hidden", t.canvas->transform());
    t.hiddenButton = GameObject::Create("Button", t.hidden->transform());
    t.hiddenButton->AddComponent<Marker>(3);
    // Only Hidden itself is switched off. The button below it keeps its own active flag but counts
    // as inactive through its parent.
    t.hidden->SetActive(false);
    t.other = GameObject::Create("Other");
    GameObject::Create("Button", t.other->transform())->AddComponent<Marker>(4);
    return t;
}
// Keeps the order of the finder's result, so comparing the ids checks order as well as content.
// Each handle must still be alive, as it is dereferenced.
std::vector<int> Ids(const std::vector<Ref<Marker>>& markers) {
    std::vector<int> ids;
    for (const auto& m : markers) ids.push_back(m->id);
    return ids;
}
}  // namespace

TEST(Hierarchy, FindSeesActiveObjectsByNameAndPath) {
    Harness h;
    Tree t;
    h.LoadScene([&] { t = BuildTree(); });
    struct Case {
        const char* query;
        GameObject* expected;
    };
    // Two active objects match the bare name Button, one under Panel and one under Other, and the
    // one under Panel comes first. A null expectation means that the search finds nothing.
    const Case cases[] = {
        {"Canvas", t.canvas},
        {"Button", t.button},  // the first in hierarchy order
        {"Canvas/Panel/Button", t.button},
        {"Panel/Button", t.button},  // a path may start below a root
        {"/Canvas/Panel", t.panel},
        {"/Panel", nullptr},  // anchored at a root
        {"Hidden", nullptr},  // inactive
        {"Canvas/Hidden/Button", nullptr},
        {"Missing", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameObject::Find(c.query).get(), c.expected) << c.query;
    }
    // Transform::Find follows relative paths through inactive children too.
    EXPECT_EQ(t.canvas->transform()->Find("Hidden/Button"), t.hiddenButton->transform());
    EXPECT_EQ(t.canvas->transform()->Find("Button"), nullptr) << "direct children only";
}

TEST(Hierarchy, ComponentFindersFollowHierarchyOrderAndActivity) {
    Harness h;
    Tree t;
    h.LoadScene([&] { t = BuildTree(); });
    // The search starts at the object itself, so Canvas contributes its own marker 1. Marker 3
    // appears only when inactive objects are asked for, and Other's marker 4 lies outside this
    // subtree.
    EXPECT_EQ(Ids(t.canvas->GetComponentsInChildren<Marker>()), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(t.canvas->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(t.panel->GetComponentInChildren<Marker>()->id, 2);
    EXPECT_EQ(t.hidden->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(t.hidden->GetComponentInChildren<Marker>(true)->id, 3);
    EXPECT_EQ(t.button->GetComponentInParent<Marker>()->id, 2) << "its own first";
    EXPECT_EQ(t.panel->GetComponentInParent<Marker>()->id, 1);
    // The button's own marker 3 is passed over because its object is inactive in the hierarchy.
    // Hidden has no marker, so the walk up ends at Canvas with 1.
    EXPECT_EQ(t.hiddenButton->GetComponentInParent<Marker>()->id, 1) << "inactive ones skipped";
    EXPECT_EQ(t.hiddenButton->GetComponentInParent<Marker>(true)->id, 3);
    // GetComponent looks at the object alone: Panel has a marker above it and one below it, but
    // none of its own.
    EXPECT_EQ(t.panel->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(t.canvas->GetComponent<Transform>().get(), t.canvas->transform());
}

TEST(Hierarchy, GetComponentFollowsComponentsAddedAndDestroyed) {
    Harness h;
    Ref<GameObject> go;
    h.LoadScene([&] { go = GameObject::Create("Thing"); });
    // Asked before there is one, then again after one was added: the earlier answer is not kept.
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
    Ref<Marker> first = go->AddComponent<Marker>(1);
    Ref<Marker> second = go->AddComponent<Marker>(2);
    // Two components of one type may share an object, and the one added first is found.
    EXPECT_EQ(go->GetComponent<Marker>()->id, 1);
    // Asking for the base type matches every component, and the transform stands ahead of the
    // added ones.
    EXPECT_EQ(go->GetComponent<engine::Component>().get(), go->transform()) << "the first";

    // While being destroyed a component is no longer found, from its own OnDestroy too.
    test::Journal journal;
    // The journal is declared after the harness and so dies before it. That works only because
    // this recorder is destroyed in the Step below and has nothing left to report at teardown.
    Ref<test::Recorder> recorder = go->AddComponent<test::Recorder>(&journal, "recorder");
    EXPECT_EQ(go->GetComponent<test::Recorder>(), recorder);
    // Starts at -1 so that a callback that never ran differs from one that ran and found nothing,
    // which sets 0.
    int seenInOnDestroy = -1;
    recorder->onDestroy = [&] {
        seenInOnDestroy = go->GetComponent<test::Recorder>() ? 1 : 0;
        EXPECT_EQ(go->GetComponent<Marker>(), nullptr) << "destroyed in the same frame";
    };
    // Both markers are queued before the recorder, whose OnDestroy expects to find neither of
    // them.
    engine::Object::Destroy(first.get());
    engine::Object::Destroy(second.get());
    engine::Object::Destroy(recorder.get());
    EXPECT_EQ(go->GetComponent<Marker>()->id, 1) << "destruction waits for the end of the frame";
    h.Step();
    EXPECT_EQ(seenInOnDestroy, 0);
    EXPECT_EQ(go->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(go->GetComponent<test::Recorder>(), nullptr);
    EXPECT_EQ(go->GetComponent<Transform>().get(), go->transform());
}

TEST(Hierarchy, SiblingOrderAndReparenting) {
    Harness h;
    Tree t;
    h.LoadScene([&] { t = BuildTree(); });
    Transform* canvas = t.canvas->transform();
    // Panel is child 0 and Hidden child 1, in order of creation.
    EXPECT_EQ(t.hidden->transform()->GetSiblingIndex(), 1);
    t.hidden->transform()->SetAsFirstSibling();
    EXPECT_EQ(canvas->GetChild(0), t.hidden->transform());
    // The finder follows the new sibling order: Hidden's marker 3 now comes before Panel's marker
    // 2.
    EXPECT_EQ(Ids(t.canvas->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 3, 2}));
    // An index past the end is held to the last place, which is 1 among two children.
    t.hidden->transform()->SetSiblingIndex(99);
    EXPECT_EQ(canvas->GetChild(1), t.hidden->transform());

    // Moving a button under the inactive object deactivates it in the hierarchy.
    t.button->transform()->SetParent(t.hidden->transform());
    // The button's own flag stays true while its state in the hierarchy turns false, so the two
    // are checked separately.
    EXPECT_FALSE(t.button->activeInHierarchy());
    EXPECT_TRUE(t.button->activeSelf());
    EXPECT_EQ(t.panel->transform()->childCount(), 0);
    EXPECT_EQ(t.hidden->transform()->GetChild(1), t.button->transform()) << "joins as the last";

    // Cycles are refused.
    engine::Debug::SetEchoToStderr(false);
    engine::LogCapture log;
    // Hidden is a child of Canvas, so this parent would close a loop. The call logs one error and
    // leaves Canvas a root.
    t.canvas->transform()->SetParent(t.hidden->transform());
    EXPECT_EQ(t.canvas->transform()->parent(), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    // An index beyond the children answers null.
    EXPECT_EQ(canvas->GetChild(5), nullptr);
    engine::Debug::SetEchoToStderr(true);

    // A root detached from its parent becomes the last root.
    t.panel->transform()->SetParent(nullptr);
    auto roots = t.canvas->scene()->GetRootGameObjects();
    // Canvas and Other were the roots before, so Panel makes three. The count is asserted first
    // because back() on an empty list is undefined.
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots.back().get(), t.panel.get());
}

TEST(Hierarchy, LayersByName) {
    struct Case {
        const char* name;
        int layer;
    };
    // A name that belongs to no layer answers -1.
    const Case cases[] = {{"Default", 0}, {"UI", 5},          {"Target", 8},
                          {"Scene", 9},   {"CrossLayer", 10}, {"Nope", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(engine::LayerMask::NameToLayer(c.name), c.layer) << c.name;
    }
    // The unknown name adds no bit to the mask: bits 8 and 9 give 256 + 512 = 768.
    engine::LayerMask shots = engine::LayerMask::GetMask({"Target", "Scene", "Nope"});
    EXPECT_EQ(shots.value, (1 << 8) | (1 << 9));
    EXPECT_TRUE(shots.Contains(9));
    EXPECT_FALSE(shots.Contains(10));
    EXPECT_EQ(engine::LayerMask::LayerToName(10), "CrossLayer");
    Harness h;
    Ref<GameObject> go = GameObject::Create("x");
    // A layer number above the range is held to 31, the last one that has a bit in a 32-bit mask.
    go->SetLayer(40);
    EXPECT_EQ(go->layer(), 31);
}
