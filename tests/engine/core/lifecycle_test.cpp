// Lifecycle rules of components: the order of Awake, OnEnable and Start at scene load and at later
// activation, when Update runs, and the deferred destruction with its handles.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"
#include "tests/engine/core/recorder.h"

using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::testing::Harness;
using test::Journal;
using test::Only;
using test::Recorder;

namespace {
Ref<Recorder> Add(const char* name, Journal& journal, engine::Transform* parent = nullptr) {
    Ref<GameObject> go = GameObject::Create(name, parent);
    return go->AddComponent<Recorder>(&journal, name);
}
}  // namespace

TEST(Lifecycle, SceneLoadWakesEverythingBeforeAnyStartAndStartsInHierarchyOrder) {
    Journal j;  // outlives the harness, which still reports the teardown
    Harness h;
    h.LoadScene([&] {
        Ref<Recorder> a = Add("A", j);
        Add("A1", j, a->transform());
        Add("B", j);
        // Set by the builder: Awake must see it, so the lifecycle waits for the builder.
        a->onAwake = [&] { j.push_back("A saw builder value"); };
    });
    // Every Awake/OnEnable before any Start, each in hierarchy order.
    EXPECT_EQ(j, (Journal{"A.Awake", "A saw builder value", "A.OnEnable", "A1.Awake", "A1.OnEnable",
                          "B.Awake", "B.OnEnable"}));
    j.clear();
    h.Step();
    EXPECT_EQ(Only(j, "Start"), (Journal{"A.Start", "A1.Start", "B.Start"}));
    // Start of each comes before any Update of the frame.
    EXPECT_EQ(j[3], "A.Update");
}

TEST(Lifecycle, StartIsDeferredOutOfTheCallThatCreatedOrActivatedIt) {
    Journal j;  // outlives the harness, which still reports the teardown
    Harness h;
    Ref<GameObject> sleeper;
    h.LoadScene([&] {
        sleeper = GameObject::Create("Sleeper");
        sleeper->AddComponent<Recorder>(&j, "Sleeper");
        sleeper->SetActive(false);
        Add("Spawner", j);
    });
    EXPECT_TRUE(Only(j, "Awake") == Journal{"Spawner.Awake"}) << "inactive objects do not wake";
    h.Step();
    j.clear();

    // Inside one Update: a new object and an activated one wake at once but do not start.
    Ref<GameObject> spawner = GameObject::Find("Spawner");
    spawner->GetComponent<Recorder>()->onUpdate = [&] {
        if (GameObject::Find("Fresh")) return;
        Ref<GameObject> fresh = GameObject::Create("Fresh");
        fresh->AddComponent<Recorder>(&j, "Fresh");
        sleeper->SetActive(true);
        j.push_back("-- end of creating call");
    };
    h.Step();
    EXPECT_EQ(j, (Journal{"Spawner.Update", "Fresh.Awake", "Fresh.OnEnable", "Sleeper.Awake",
                          "Sleeper.OnEnable", "-- end of creating call", "Spawner.LateUpdate"}));
    j.clear();
    h.Step();
    // Next frame: Start just before the first Update, in hierarchy order (Sleeper stands first).
    EXPECT_EQ(Only(j, "Start"), (Journal{"Sleeper.Start", "Fresh.Start"}));
    auto start = std::find(j.begin(), j.end(), "Fresh.Start");
    auto update = std::find(j.begin(), j.end(), "Fresh.Update");
    EXPECT_LT(start, update);
}

TEST(Lifecycle, UpdateRunsOnlyWhileEnabledAndActiveInHierarchy) {
    struct Case {
        const char* name;
        std::function<void(GameObject& parent, GameObject& child, Recorder& r)> change;
        bool updates;
        const char* transition;  // the callback the change raises, if any
    };
    const Case cases[] = {
        {"untouched", [](GameObject&, GameObject&, Recorder&) {}, true, nullptr},
        {"object off", [](GameObject&, GameObject& c, Recorder&) { c.SetActive(false); }, false,
         "OnDisable"},
        {"parent off", [](GameObject& p, GameObject&, Recorder&) { p.SetActive(false); }, false,
         "OnDisable"},
        {"component off", [](GameObject&, GameObject&, Recorder& r) { r.SetEnabled(false); }, false,
         "OnDisable"},
        {"off and on again",
         [](GameObject& p, GameObject&, Recorder&) {
             p.SetActive(false);
             p.SetActive(true);
         },
         true, "OnEnable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;  // outlives the harness, which still reports the teardown
        Harness h;
        Ref<GameObject> parent, child;
        Ref<Recorder> r;
        h.LoadScene([&] {
            parent = GameObject::Create("P");
            child = GameObject::Create("C", parent->transform());
            r = child->AddComponent<Recorder>(&j, "C");
        });
        h.Step();
        j.clear();
        c.change(*parent, *child, *r);
        if (c.transition) {
            EXPECT_EQ(std::count(j.begin(), j.end(), std::string("C.") + c.transition), 1);
        }
        j.clear();
        h.Step(2);
        EXPECT_EQ(Only(j, "Update").size(), c.updates ? 2u : 0u);
        EXPECT_EQ(Only(j, "LateUpdate").size(), c.updates ? 2u : 0u);
    }
}

TEST(Lifecycle, ChangesDuringTheUpdateWalkTakeEffectSafely) {
    Journal j;  // outlives the harness, which still reports the teardown
    Harness h;
    Ref<Recorder> first, second, third;
    h.LoadScene([&] {
        first = Add("First", j);
        second = Add("Second", j);
        third = Add("Third", j);
    });
    h.Step();
    // The first deactivates the second and destroys the third during the same walk.
    first->onUpdate = [&] {
        second->gameObject()->SetActive(false);
        Object::Destroy(third->gameObject());
        first->onUpdate = nullptr;
    };
    j.clear();
    h.Step();
    EXPECT_EQ(Only(j, "Update"), (Journal{"First.Update", "Third.Update"}))
        << "a deactivated object is skipped at once; a destroyed one lives to the end of frame";
    EXPECT_FALSE(third) << "gone at the end of the frame";
    EXPECT_TRUE(second);
}

TEST(Lifecycle, DestroyIsDeferredTakesChildrenAndHandlesReadNull) {
    Journal j;  // outlives the harness, which still reports the teardown
    Harness h;
    Ref<Recorder> parent, child;
    Ref<GameObject> parentObject;
    h.LoadScene([&] {
        parent = Add("Parent", j);
        child = Add("Child", j, parent->transform());
        parentObject = parent->gameObject();
    });
    h.Step();
    j.clear();
    Object::Destroy(parentObject);
    EXPECT_TRUE(parentObject) << "still there until the end of the frame";
    EXPECT_TRUE(j.empty());
    h.Step();
    EXPECT_FALSE(parentObject);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child) << "children go with their parent";
    EXPECT_EQ(parentObject, nullptr);
    // The last frame still updated them, then OnDisable and OnDestroy ran.
    EXPECT_EQ(Only(j, "OnDisable"), (Journal{"Parent.OnDisable", "Child.OnDisable"}));
    EXPECT_EQ(Only(j, "OnDestroy"), (Journal{"Parent.OnDestroy", "Child.OnDestroy"}));
    EXPECT_EQ(j.back(), "Child.OnDestroy");
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

TEST(Lifecycle, DelayedDestroyCountsScaledTime) {
    Journal j;  // outlives the harness, which still reports the teardown
    Harness h;
    Ref<GameObject> go;
    h.LoadScene([&] { go = Add("Doomed", j)->gameObject(); });
    h.Step();
    Object::Destroy(go, 0.5f);
    engine::Time::SetTimeScale(0.0f);
    h.StepSeconds(1.0);
    EXPECT_TRUE(go) << "no scaled time has passed";
    engine::Time::SetTimeScale(1.0f);
    h.StepWith(0.25, 1);
    EXPECT_TRUE(go);
    h.StepWith(0.25, 1);
    EXPECT_FALSE(go);
}

TEST(Lifecycle, DestroyFromOnDestroyAndDestroyingAComponentAlone) {
    Journal j;  // outlives the harness, which still reports the teardown
    Harness h;
    Ref<Recorder> a, b, keeper;
    h.LoadScene([&] {
        a = Add("A", j);
        b = Add("B", j);
        keeper = Add("Keeper", j);
        keeper->gameObject()->AddComponent<Recorder>(&j, "Extra");
    });
    h.Step();
    a->onDestroy = [&] { Object::Destroy(b->gameObject()); };
    Object::Destroy(a->gameObject());
    Ref<Recorder> extra = keeper->gameObject()->GetComponents<Recorder>()[1];
    Object::Destroy(extra.get());
    j.clear();
    h.Step();
    EXPECT_FALSE(a);
    EXPECT_FALSE(b) << "a destroy asked for inside OnDestroy is done in the same step";
    EXPECT_FALSE(extra);
    EXPECT_TRUE(keeper) << "destroying one component leaves the object";
    EXPECT_EQ(keeper->gameObject()->GetComponents<Recorder>().size(), 1u);
    EXPECT_EQ(Only(j, "OnDestroy"), (Journal{"A.OnDestroy", "Extra.OnDestroy", "B.OnDestroy"}));
}

TEST(Lifecycle, InstantiateWakesTheCopyAfterItsBuilderAndAttachesIt) {
    Journal j;  // outlives the harness, which still reports the teardown
    Harness h;
    auto tmpl = engine::ObjectTemplate::Make("Coin", [&]() -> Ref<GameObject> {
        Ref<GameObject> root = GameObject::Create("Coin");
        root->transform()->SetLocalPosition({1, 2, 3});
        Ref<Recorder> r = root->AddComponent<Recorder>(&j, "Coin");
        GameObject::Create("Shine", root->transform())->AddComponent<Recorder>(&j, "Shine");
        r->onAwake = [&] { j.push_back("builder value seen"); };
        return root;
    });
    Ref<GameObject> bag;
    h.LoadScene([&] {
        bag = GameObject::Create("Bag");
        bag->transform()->SetLocalPosition({10, 0, 0});
    });
    Ref<GameObject> coin = Object::Instantiate(tmpl, bag->transform());
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name(), "Coin(Clone)");
    EXPECT_EQ(coin->transform()->parent(), bag->transform());
    EXPECT_EQ(coin->transform()->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(j, (Journal{"Coin.Awake", "builder value seen", "Coin.OnEnable", "Shine.Awake",
                          "Shine.OnEnable"}));
    // A copy of a copy builds the template again.
    Ref<GameObject> again = Object::Instantiate(coin.get());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->transform()->childCount(), 1);

    engine::LogCapture log;
    engine::Debug::SetEchoToStderr(false);
    EXPECT_FALSE(Object::Instantiate(bag.get())) << "not built from a template";
    EXPECT_FALSE(Object::Instantiate(std::shared_ptr<engine::ObjectTemplate>()));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
    engine::Debug::SetEchoToStderr(true);
}

TEST(Lifecycle, InstantiateUnderAnInactiveParentWaitsForActivation) {
    Journal j;  // outlives the harness, which still reports the teardown
    Harness h;
    auto tmpl = engine::ObjectTemplate::Make("Item", [&]() -> Ref<GameObject> {
        Ref<GameObject> root = GameObject::Create("Item");
        root->AddComponent<Recorder>(&j, "Item");
        return root;
    });
    Ref<GameObject> hidden;
    h.LoadScene([&] {
        hidden = GameObject::Create("Hidden");
        hidden->SetActive(false);
    });
    Ref<GameObject> item = Object::Instantiate(tmpl, hidden->transform());
    EXPECT_FALSE(item->activeInHierarchy());
    EXPECT_TRUE(j.empty());
    h.Step();
    EXPECT_TRUE(j.empty());
    hidden->SetActive(true);
    EXPECT_EQ(j, (Journal{"Item.Awake", "Item.OnEnable"}));
}
