// Invokes by name: due on scaled time, firing while the object is inactive, cancelled by name,
// wholly, and by destruction; an unknown name is an error.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/log/debug.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"

using engine::GameObject;
using engine::Ref;
using engine::Time;
using engine::testing::Harness;

namespace {
class Caller : public engine::Component {
  public:
    // Invoke finds its target by string, so each name is registered up front, either with a member
    // function or with a lambda.
    Caller() {
        RegisterInvokable("GameStart", &Caller::GameStart);
        RegisterInvokable("Other", [this] { ++others; });
        RegisterInvokable("Again", [this] {
            ++agains;
            Invoke("Again", 0.0f);  // re-armed from inside: waits for the next frame
        });
    }
    int starts = 0, others = 0, agains = 0;
    // Negative until the first firing, so it can't be mistaken for a real time.
    float firedAt = -1.0f;

  private:
    void GameStart() {
        ++starts;
        firedAt = Time::time();
    }
};

// A plain struct and not a gtest fixture, so that one test can build a fresh scene for each of its
// cases.
struct Fixture {
    Harness h;
    Ref<Caller> c;
    Fixture() {
        h.LoadScene([&] { c = GameObject::Create("UIMain")->AddComponent<Caller>(); });
        h.Step();
    }
};
}  // namespace

TEST(Invoke, FiresAfterItsDelayOnScaledTime) {
    Fixture f;
    float requested = Time::time();
    f.c->Invoke("GameStart", 0.5f);
    EXPECT_TRUE(f.c->IsInvoking("GameStart"));
    EXPECT_FALSE(f.c->IsInvoking("Other"));
    Time::SetTimeScale(0.0f);
    f.h.StepSeconds(2.0);
    EXPECT_EQ(f.c->starts, 0) << "no scaled time passes at time scale 0";
    Time::SetTimeScale(1.0f);
    // Four frames bring scaled time to 0.4 s, short of the delay; the fifth reaches 0.5 s and
    // fires.
    f.h.StepWith(0.1, 4);
    EXPECT_EQ(f.c->starts, 0);
    f.h.StepWith(0.1, 1);
    EXPECT_EQ(f.c->starts, 1);
    EXPECT_NEAR(f.c->firedAt - requested, 0.5f, 1e-4f);
    EXPECT_FALSE(f.c->IsInvoking());
    f.h.StepSeconds(1.0);
    EXPECT_EQ(f.c->starts, 1) << "fires once";
}

TEST(Invoke, FiresWhileInactiveOrDisabled) {
    Fixture f;
    f.c->Invoke("GameStart", 0.1f);
    f.c->Invoke("Other", 0.1f);
    // Both switches are turned off after arming, which shows that neither one cancels or holds
    // back a pending invoke.
    f.c->gameObject()->SetActive(false);
    f.c->SetEnabled(false);
    f.h.StepSeconds(0.2);
    EXPECT_EQ(f.c->starts, 1);
    EXPECT_EQ(f.c->others, 1);
}

TEST(Invoke, CancelByNameAllAndByDestroy) {
    // Both invokes are armed in each case, and starts and others give how often each should still
    // fire after the cancel.
    struct Case {
        const char* name;
        void (*cancel)(Caller&);
        int starts, others;
    };
    const Case cases[] = {
        {"by name", [](Caller& c) { c.CancelInvoke("GameStart"); }, 0, 1},
        {"all", [](Caller& c) { c.CancelInvoke(); }, 0, 0},
        {"other name", [](Caller& c) { c.CancelInvoke("Missing"); }, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Built inside the loop so the counters start from zero for each case.
        Fixture f;
        f.c->Invoke("GameStart", 0.2f);
        f.c->Invoke("Other", 0.2f);
        k.cancel(*f.c);
        f.h.StepSeconds(0.5);
        EXPECT_EQ(f.c->starts, k.starts);
        EXPECT_EQ(f.c->others, k.others);
    }
    Fixture f;
    f.c->Invoke("GameStart", 0.2f);
    // The object goes at the end of a frame, not in this call, and takes its pending invoke with
    // it.
    engine::Object::Destroy(f.c->gameObject());
    f.h.StepSeconds(0.5);
    EXPECT_FALSE(f.c);  // and nothing fired into the freed component (the sanitizer build checks)
}

TEST(Invoke, AnInvokeArmedByAnInvokeWaitsForTheNextFrame) {
    Fixture f;
    f.c->Invoke("Again", 0.0f);
    f.h.Step();
    EXPECT_EQ(f.c->agains, 1);
    // One firing per frame: 1 from the first step and 3 from these make 4. Were a zero delay
    // served in the same frame, the step would never end.
    f.h.Step(3);
    EXPECT_EQ(f.c->agains, 4);
}

TEST(Invoke, UnknownNameLogsAnError) {
    Fixture f;
    // Keeps the expected error out of the test output. The setting is global, so it is turned back
    // on at the end.
    engine::Debug::SetEchoToStderr(false);
    engine::LogCapture log;
    f.c->Invoke("NoSuchMethod", 0.1f);
    EXPECT_TRUE(log.Contains("NoSuchMethod", engine::LogType::Error));
    // A name that is not registered is refused at once and leaves nothing pending.
    EXPECT_FALSE(f.c->IsInvoking());
    engine::Debug::SetEchoToStderr(true);
}
