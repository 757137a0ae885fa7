// The paced loop: Run keeps stepping frames until a quit is asked for, then raises focus loss,
// saves the store and tears the scenes down, answering exit code 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/loop/engine.h"
#include "engine/platform/application.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"

namespace {
using Journal = std::vector<std::string>;

class Quitter : public engine::Component {
  public:
    explicit Quitter(Journal* journal) : journal_(journal) {}

  protected:
    void Update() override {
        if (++frames_ == 3) engine::Application::Quit();
    }
    void OnApplicationFocus(bool hasFocus) override {
        journal_->push_back(hasFocus ? "focus" : "focus lost");
        journal_->push_back(engine::Application::isFocused() ? "flag on" : "flag off");
    }
    void OnDestroy() override {
        journal_->push_back("OnDestroy after " + std::to_string(engine::Time::frameCount()));
    }

  private:
    Journal* journal_;
    int frames_ = 0;
};
}  // namespace

TEST(Run, QuitEndsTheLoopWithFocusLossThenTeardown) {
    Journal j;
    engine::testing::Harness h;
    h.LoadScene([&] { engine::GameObject::Create("q")->AddComponent<Quitter>(&j); });
    int code = engine::Engine::Run();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(j, (Journal{"focus lost", "flag off", "OnDestroy after 3"}))
        << "focus loss first, then the scenes go, right after the quitting frame";
    EXPECT_FALSE(engine::GameObject::Find("q"));
    EXPECT_FALSE(engine::Engine::quitRequested()) << "the request is spent";
}
