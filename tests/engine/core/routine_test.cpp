// Routines: synchronous up to the first wait, resumed on frames, scaled and real seconds, the end
// of the frame, conditions and other routines; stopped by deactivation, destruction and by hand;
// refused on inactive objects; what a condition captures lives as long as its wait.
#include "engine/core/routine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/testing/harness.h"
#include "engine/time/time.h"

using engine::GameObject;
using engine::Ref;
using engine::Routine;
using engine::Time;
using engine::testing::Harness;

namespace {
using Journal = std::vector<std::string>;

// Runs coroutines on a component and reads back, from one journal, when each of them resumed.
// Runner's routines write an entry after their waits, and its Update and LateUpdate write to the
// same journal, so the entries show where in a frame a routine went on. Fixture loads a Runner,
// steps one frame and clears the journal, so every test begins at frame 1 with no entries. The
// tests then start routines, step the harness and compare the journal, the handles or the owners
// of a shared token.
class Runner : public engine::Component {
  public:
    Journal journal;
    bool flag = false;

    // Writes step 0 while StartCoroutine is still running and one more entry on each later frame.
    // "done" therefore comes count frames after the start: Steps(2) started in frame 1 ends in
    // frame 3.
    Routine Steps(int count) {
        for (int i = 0; i < count; ++i) {
            journal.push_back("step " + std::to_string(i) + " @" +
                              std::to_string(Time::frameCount()));
            co_await nullptr;
        }
        journal.push_back("done");
    }
    Routine Seconds(float s) {
        co_await engine::WaitForSeconds(s);
        journal.push_back("seconds");
    }
    Routine Realtime(float s) {
        co_await engine::WaitForSecondsRealtime(s);
        journal.push_back("realtime");
    }
    Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame();
        journal.push_back("end of frame");
    }
    Routine Until() {
        // The lambda captures just the this pointer, which owns nothing, so it can be written
        // inside co_await.
        co_await engine::WaitUntil([this] { return flag; });
        journal.push_back("until");
    }
    Routine Parent() {
        journal.push_back("parent begins");
        // Awaiting a Routine directly runs it as a child, and the parent resumes in the frame in
        // which the child ends.
        co_await Steps(2);
        journal.push_back("parent after child");
        // Here the other routine is started on its own and the parent waits on its handle, the
        // second way to wait for a routine.
        engine::RoutineHandle other = StartCoroutine(Seconds(0.1f));
        co_await other;
        journal.push_back("parent after handle");
    }

    // Waits on conditions that own a shared token, by name (a lambda and a std::function), and
    // on one written inline that only points at it.
    Routine UntilNamedLambda(std::shared_ptr<bool> ready) {
        // The named lambda lives in the coroutine's frame, so its share of the token lasts through
        // the wait and goes when the frame is destroyed, whether the routine ends or is stopped.
        auto isReady = [ready] { return *ready; };
        co_await engine::WaitUntil(isReady);
        journal.push_back("until");
    }
    Routine UntilNamedFunction(std::shared_ptr<bool> ready) {
        std::function<bool()> isReady = [ready] { return *ready; };
        co_await engine::WaitUntil(isReady);
        journal.push_back("until");
    }
    Routine UntilInlinePointer(std::shared_ptr<bool> ready) {
        // The raw pointer stays valid because the parameter ready is kept in the coroutine's frame
        // for as long as the wait lasts.
        const bool* flagged = ready.get();
        co_await engine::WaitUntil([flagged] { return *flagged; });
        journal.push_back("until");
    }

  protected:
    void Update() override { journal.push_back("Update"); }
    void LateUpdate() override { journal.push_back("LateUpdate"); }
};

struct Fixture {
    Harness h;
    Ref<Runner> r;
    Fixture() {
        h.LoadScene([&] { r = GameObject::Create("runner")->AddComponent<Runner>(); });
        // Uses up the first frame, so that Start and the first Update are over and routines
        // started by a test see frame count 1.
        h.Step();
        r->journal.clear();
    }
    std::size_t Count(const std::string& entry) const {
        return static_cast<std::size_t>(std::count(r->journal.begin(), r->journal.end(), entry));
    }
};
}  // namespace

TEST(Routines, RunSynchronouslyToTheFirstWaitThenOncePerFrameAfterUpdate) {
    Fixture f;
    f.r->StartCoroutine(f.r->Steps(2));
    EXPECT_EQ(f.r->journal, (Journal{"step 0 @1"}));
    f.h.Step(3);
    // Frame 2 holds step 1, frame 3 holds "done", and frame 4 has just the two callbacks, as the
    // routine is over. Both resumptions fall between Update and LateUpdate.
    EXPECT_EQ(f.r->journal, (Journal{"step 0 @1", "Update", "step 1 @2", "LateUpdate", "Update",
                                     "done", "LateUpdate", "Update", "LateUpdate"}));
}

TEST(Routines, TimedWaitsFollowTheirClocks) {
    // Scaled seconds stop at time scale 0; real seconds do not.
    Fixture f;
    f.r->StartCoroutine(f.r->Seconds(0.5f));
    f.r->StartCoroutine(f.r->Realtime(0.5f));
    Time::SetTimeScale(0.0f);
    // Four frames make 0.4 s of real time, short of 0.5, and no scaled time at all; the fifth
    // frame completes the real wait.
    f.h.StepWith(0.1, 4);
    EXPECT_EQ(f.Count("seconds") + f.Count("realtime"), 0u);
    f.h.StepWith(0.1, 1);
    EXPECT_EQ(f.Count("realtime"), 1u);
    EXPECT_EQ(f.Count("seconds"), 0u);
    Time::SetTimeScale(2.0f);
    // Each frame now counts 0.2 s of scaled time: two give 0.4, still short, and the third gives
    // 0.6. The frames at scale 0 added nothing.
    f.h.StepWith(0.1, 2);
    EXPECT_EQ(f.Count("seconds"), 0u);
    f.h.StepWith(0.1, 1);
    EXPECT_EQ(f.Count("seconds"), 1u) << "0.5 s of scaled time at double speed";
}

TEST(Routines, EndOfFrameConditionsAndOtherRoutines) {
    Fixture f;
    f.r->StartCoroutine(f.r->EndOfFrame());
    f.r->StartCoroutine(f.r->Until());
    f.h.Step();
    EXPECT_EQ(f.r->journal, (Journal{"Update", "LateUpdate", "end of frame"}))
        << "the end of the same frame, after LateUpdate";
    f.h.Step(3);
    EXPECT_EQ(f.Count("until"), 0u);
    f.r->flag = true;
    f.h.Step();
    EXPECT_EQ(f.Count("until"), 1u);

    f.r->journal.clear();
    engine::RoutineHandle parent = f.r->StartCoroutine(f.r->Parent());
    EXPECT_TRUE(parent.isRunning());
    // The child writes step 0 at the start, step 1 in the first of these frames and "done" in the
    // second, where the parent goes on and starts the 0.1 s wait.
    f.h.Step(2);
    EXPECT_EQ(f.Count("parent after child"), 1u) << "the parent goes on when the child ends";
    f.h.StepSeconds(0.2);
    EXPECT_EQ(f.Count("parent after handle"), 1u);
    EXPECT_FALSE(parent.isRunning());
}

TEST(Routines, AConditionsOwningCapturesLiveAsLongAsTheWaitAndAreFreedOnce) {
    // g++ 12 once freed an owning capture written inside co_await twice; the count of owners of
    // the token shows both a premature and a double release.
    struct Case {
        const char* name;
        // A pointer to member lets one body drive all three ways of holding the condition.
        Routine (Runner::*wait)(std::shared_ptr<bool>);
    };
    const Case cases[] = {
        {"named lambda", &Runner::UntilNamedLambda},
        {"named std::function", &Runner::UntilNamedFunction},
        {"inline, pointing only", &Runner::UntilInlinePointer},
    };
    for (const Case& c : cases) {
        for (const bool stopEarly : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (stopEarly ? ", stopped while waiting" : ""));
            Fixture f;
            // Starts false, so the wait cannot end before the test sets it or stops the routine.
            auto ready = std::make_shared<bool>(false);
            f.r->StartCoroutine(((*f.r).*c.wait)(ready));
            f.h.Step(3);
            // Two is the least possible here: the test's own pointer and the routine's parameter.
            // The named conditions add their own shares on top.
            EXPECT_GE(ready.use_count(), 2) << "the waiting routine still holds the token";
            if (stopEarly) {
                // The stopped routine never gets past its co_await, so its captures must be
                // released by destroying the suspended frame.
                f.r->StopAllCoroutines();
            } else {
                *ready = true;
            }
            f.h.Step(2);
            EXPECT_EQ(f.Count("until"), stopEarly ? 0u : 1u);
            // Read while the fixture is still alive, so the release comes from the routine's end
            // or stop and not from tearing down the scene. A forgotten copy would leave 2.
            EXPECT_EQ(ready.use_count(), 1) << "released exactly once";
        }
    }
    // What WaitUntil takes written inline: nothing that owns memory.
    auto owning = [token = std::make_shared<int>(1)] { return *token > 0; };
    auto pointing = [p = static_cast<const int*>(nullptr)] { return p == nullptr; };
    static_assert(!engine::SafeInCoAwait<decltype(owning)>);
    // A reference stands for a named lambda, whose captures belong to the variable and not to a
    // temporary inside the co_await.
    static_assert(engine::SafeInCoAwait<decltype(owning)&>);
    static_assert(engine::SafeInCoAwait<decltype(pointing)>);
    // Refused whatever it holds, since its type does not tell whether the stored callable owns
    // memory.
    static_assert(!engine::SafeInCoAwait<std::function<bool()>>);
}

TEST(Routines, StopByDeactivationDestructionAndByHand) {
    struct Case {
        const char* name;
        void (*stop)(Runner& r, engine::RoutineHandle& handle);
    };
    const Case cases[] = {
        {"deactivate", [](Runner& r, engine::RoutineHandle&) { r.gameObject()->SetActive(false); }},
        {"parent deactivated",
         [](Runner& r, engine::RoutineHandle&) {
             GameObject::Create("holder")->transform();
             r.transform()->SetParent(GameObject::Find("holder")->transform());
             GameObject::Find("holder")->SetActive(false);
         }},
        {"StopCoroutine", [](Runner& r, engine::RoutineHandle& h) { r.StopCoroutine(h); }},
        {"StopAllCoroutines", [](Runner& r, engine::RoutineHandle&) { r.StopAllCoroutines(); }},
        {"destroy",
         [](Runner& r, engine::RoutineHandle&) { engine::Object::Destroy(r.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // Ten steps outlast the three frames below, so a handle that no longer runs was stopped
        // and did not simply finish.
        engine::RoutineHandle handle = f.r->StartCoroutine(f.r->Steps(10));
        c.stop(*f.r, handle);
        f.h.Step(3);
        EXPECT_FALSE(handle.isRunning());
        // The reference turns false once its object is destroyed, so the "destroy" case ends here.
        if (f.r) {
            EXPECT_EQ(f.Count("step 1 @2"), 0u);
            // Coming back does not restart it.
            f.r->gameObject()->SetActive(true);
            if (GameObject::Find("holder")) GameObject::Find("holder")->SetActive(true);
            f.h.Step(2);
            EXPECT_EQ(f.Count("done"), 0u);
        }
    }
    // Disabling the component alone keeps its routines going.
    Fixture f;
    f.r->StartCoroutine(f.r->Steps(1));
    f.r->SetEnabled(false);
    f.h.Step();
    EXPECT_EQ(f.Count("done"), 1u);
}

TEST(Routines, StartingOnAnInactiveObjectIsRefused) {
    Fixture f;
    f.r->gameObject()->SetActive(false);
    engine::Debug::SetEchoToStderr(false);
    engine::LogCapture log;
    // Calling Steps makes the routine without running its body; StartCoroutine would run the first
    // part, and here it refuses before that.
    engine::RoutineHandle handle = f.r->StartCoroutine(f.r->Steps(1));
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(f.r->journal.empty()) << "not even the synchronous part ran";
    engine::Debug::SetEchoToStderr(true);
}
