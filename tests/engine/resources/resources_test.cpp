// Resources: assets by path and type, made lazily once, loaded on a later frame with progress,
// and templates instantiated from a path. A missing path or another type answers null.
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/transform.h"
#include "engine/testing/harness.h"

using engine::GameObject;
using engine::Ref;
using engine::Resources;
using engine::testing::Harness;

namespace {
// Clip and Settings share no base, so a lookup that finds the right path but the wrong type can be
// told apart from a hit.
struct Clip {
    std::string name;
};
struct Settings {
    int volume = 0;
};
}  // namespace

TEST(Resources, LoadByPathAndType) {
    // The registry is reached through static calls and shared by the tests, so each one empties it
    // before registering its own assets.
    Resources::Clear();
    Resources::Register("Sounds/click", std::make_shared<Clip>(Clip{"click"}));
    // Counts factory runs: still 0 after registration and the Clip lookups, then 1 after two
    // Settings loads.
    int made = 0;
    Resources::RegisterLazy<Settings>("GameConfig", [&made] {
        ++made;
        return std::make_shared<Settings>(Settings{7});
    });
    EXPECT_EQ(Resources::Load<Clip>("Sounds/click")->name, "click");
    EXPECT_EQ(Resources::Load<Clip>("Sounds/missing"), nullptr);
    EXPECT_EQ(Resources::Load<Settings>("Sounds/click"), nullptr) << "another type";
    EXPECT_EQ(made, 0) << "lazy assets wait for their first load";
    auto a = Resources::Load<Settings>("GameConfig");
    auto b = Resources::Load<Settings>("GameConfig");
    EXPECT_EQ(a->volume, 7);
    // Compares the pointers, not the volumes, so two equal but separate objects would fail here.
    EXPECT_EQ(a, b) << "made once, then shared";
    EXPECT_EQ(made, 1);
    // Registering a path again replaces its asset for later loads.
    Resources::Register("Sounds/click", std::make_shared<Clip>(Clip{"replaced"}));
    EXPECT_EQ(Resources::Load<Clip>("Sounds/click")->name, "replaced");
}

TEST(Resources, AsyncLoadCompletesOnALaterFrame) {
    Harness h;
    Resources::Clear();
    Resources::Register("AudioManagerSources", std::make_shared<Settings>(Settings{3}));
    auto request = Resources::LoadAsync<Settings>("AudioManagerSources");
    auto missing = Resources::LoadAsync<Settings>("Nowhere");
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->asset(), nullptr);
    std::vector<float> progress;
    // The cap of 10 steps ends the loop if the request never completes, so the test fails on the
    // progress list instead of hanging.
    while (!request->isDone() && progress.size() < 10) {
        h.Step();
        progress.push_back(request->progress());
    }
    // Two steps finish the load: 0.5 after the first, 1.0 after the second, which ends the loop.
    // Both values are exact in binary, so plain equality works.
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(request->asset()->volume, 3);
    // A missing path still completes, so code waiting on isDone does not wait forever; the null
    // asset tells of the failure.
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

TEST(Resources, TemplatesInstantiateFromTheirPath) {
    Harness h;
    Resources::Clear();
    Resources::Register("Prefabs/UI/bullet_1",
                        engine::ObjectTemplate::Make("bullet_1", []() -> Ref<GameObject> {
                            Ref<GameObject> root = GameObject::Create("bullet_1");
                            GameObject::Create("tip", root->transform());
                            return root;
                        }));
    Ref<GameObject> column = GameObject::Create("column");
    auto tmpl = Resources::Load<engine::ObjectTemplate>("Prefabs/UI/bullet_1");
    Ref<GameObject> a = engine::Object::Instantiate(tmpl, column->transform());
    Ref<GameObject> b = engine::Object::Instantiate(tmpl, column->transform());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get()) << "every copy is a fresh tree";
    EXPECT_EQ(column->transform()->childCount(), 2);
    // Checked on the second copy, which shows that the child is built for later copies too.
    EXPECT_EQ(b->transform()->GetChild(0)->name(), "tip");
}
