// Sequences: placement by Append, Join, Insert, intervals and callbacks; start values read when
// the playhead reaches a tween; Complete, Restart, loops, nesting and re-entrant callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "tween_fixture.h"

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;

namespace {
Tween Linear(float& value, float end, float duration) {
    return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
}
}  // namespace

TEST_F(TweenTest, SequencePlacesTweensIntervalsAndCallbacks) {
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> log;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1, 1.0f))                        // [0, 1]
        .Join(Linear(b, 1, 0.5f))                       // [0, 0.5]
        .AppendInterval(0.5f)                           // up to 1.5
        .AppendCallback([&] { log.push_back("mid"); })  // at 1.5
        .Append(Linear(c, 1, 1.0f))                     // [1.5, 2.5]
        .Insert(0.25f, Linear(d, 1, 0.5f))              // [0.25, 0.75]
        .OnComplete([&] { log.push_back("end"); });
    struct Probe {
        float at, a, b, c, d;
        std::size_t logged;
    };
    const Probe probes[] = {
        {0.25f, 0.25f, 0.5f, 0, 0, 0}, {0.5f, 0.5f, 1, 0, 0.5f, 0}, {1.25f, 1, 1, 0, 1, 0},
        {1.5f, 1, 1, 0, 1, 1},         {2.0f, 1, 1, 0.5f, 1, 1},    {2.5f, 1, 1, 1, 1, 2},
    };
    float now = 0.0f;
    for (const Probe& p : probes) {
        Step(p.at - now);
        now = p.at;
        EXPECT_NEAR(a, p.a, 1e-4f) << "a at " << p.at;
        EXPECT_NEAR(b, p.b, 1e-4f) << "b at " << p.at;
        EXPECT_NEAR(c, p.c, 1e-4f) << "c at " << p.at;
        EXPECT_NEAR(d, p.d, 1e-4f) << "d at " << p.at;
        EXPECT_EQ(log.size(), p.logged) << "at " << p.at;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"mid", "end"}));
    EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, SequenceReadsEachStartWhenThePlayheadGetsThere) {
    // Rise to 150, settle to 120: the second move starts from wherever the first one left it.
    float y = 0.0f;
    Sequence s = Sequence::Create();
    s.Append(FloatTo(y, 150.0f, 0.3f)).Append(FloatTo(y, 120.0f, 0.1f));
    Step(0.3f);
    EXPECT_NEAR(y, 150.0f, 1e-3f);
    Step(0.05f);
    EXPECT_NEAR(y, 150.0f - 30.0f * 0.75f, 1e-3f);  // OutQuad halfway
    Step(0.05f);
    EXPECT_NEAR(y, 120.0f, 1e-3f);
}

TEST_F(TweenTest, OneLongFrameRunsTheWholeSequenceInOrder) {
    float x = 0.0f;
    std::vector<float> seen;
    Sequence s = Sequence::Create();
    s.Append(Linear(x, 1.2f, 0.2f))
        .AppendCallback([&] { seen.push_back(x); })
        .Append(Linear(x, 1.0f, 0.2f))
        .AppendCallback([&] { seen.push_back(x); });
    Step(5.0f);
    EXPECT_EQ(seen, (std::vector<float>{1.2f, 1.0f}));
    EXPECT_EQ(x, 1.0f);
}

TEST_F(TweenTest, PrependIntervalAndDelayPushTheTimelineBack) {
    float x = 0.0f;
    bool called = false;
    Sequence s = Sequence::Create();
    s.AppendCallback([&] { called = true; }).Append(Linear(x, 1, 1.0f)).PrependInterval(0.5f);
    s.SetDelay(0.25f);
    Step(0.5f);
    EXPECT_FALSE(called);
    EXPECT_EQ(x, 0.0f);
    Step(0.5f);
    EXPECT_TRUE(called);
    EXPECT_NEAR(x, 0.25f, 1e-4f);
}

TEST_F(TweenTest, CompleteSkipsCallbacksInsideButRunsItsOwn) {
    float a = 0, b = 0;
    int inside = 0, own = 0;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1, 1.0f))
        .AppendCallback([&] { ++inside; })
        .Append(Linear(b, 5, 1.0f))
        .OnComplete([&] { ++own; });
    Step(0.5f);
    s.Complete();
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 5.0f);  // never reached, started and finished by the jump
    EXPECT_EQ(inside, 0);
    EXPECT_EQ(own, 1);
    EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, PulseThatRestartsItselfFromItsLastCallback) {
    // The repeating pulse of the game's highlights: scale up, scale back, restart from the end.
    float scale = 1.0f;
    Sequence s = Sequence::Create();
    s.Append(Linear(scale, 1.2f, 0.5f))
        .Append(Linear(scale, 1.0f, 0.5f))
        .AppendCallback([&] { s.Restart(); })
        .SetAutoKill(false);
    s.Pause();
    Step(0.25f);
    EXPECT_EQ(scale, 1.0f);  // built paused
    s.Restart();
    for (int cycle = 0; cycle < 5; ++cycle) {
        Step(0.25f);
        EXPECT_NEAR(scale, 1.1f, 1e-4f) << cycle;
        Step(0.25f);
        EXPECT_NEAR(scale, 1.2f, 1e-4f) << cycle;
        Step(0.5f);  // the end: the callback restarts the pulse at its start value
        EXPECT_NEAR(scale, 1.0f, 1e-4f) << cycle;
        EXPECT_TRUE(s.isPlaying());
    }
    // Completing stops it at its end state; pausing keeps it for later.
    Step(0.25f);
    s.Complete();
    s.Pause();
    EXPECT_EQ(scale, 1.0f);
    Step(1.0f);
    EXPECT_EQ(scale, 1.0f);
    EXPECT_TRUE(s.isActive());
}

TEST_F(TweenTest, SequenceKilledFromItsOwnCallbackStopsAtOnce) {
    float a = 0, b = 0;
    bool completed = false;
    Sequence s = Sequence::Create();
    s.Append(Linear(a, 1, 0.5f))
        .AppendCallback([&] { s.Kill(); })
        .Append(Linear(b, 1, 0.5f))
        .OnComplete([&] { completed = true; });
    Step(2.0f);  // the kill comes in the middle of this frame's walk
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(s.isActive());
}

TEST_F(TweenTest, SequenceLoopsRewindItsTweens) {
    float a = 0, b = 10;
    int starts = 0;
    Sequence s = Sequence::Create();
    s.AppendCallback([&] { ++starts; })
        .Append(Linear(a, 1, 1.0f))
        .Append(Linear(b, 20, 1.0f))
        .SetLoops(2, LoopType::Restart);
    Step(1.5f);
    EXPECT_NEAR(b, 15.0f, 1e-4f);
    Step(1.0f);  // 0.5 s into the second pass: both tweens were rewound to their starts
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 10.0f);
    EXPECT_EQ(starts, 2);

    float y = 0;
    Sequence yoyo = Sequence::Create();
    yoyo.Append(Linear(y, 1, 1.0f)).AppendInterval(1.0f).SetLoops(2, LoopType::Yoyo);
    Step(2.5f);  // on the way back: the interval first, then the tween backwards
    EXPECT_EQ(y, 1.0f);
    Step(1.0f);
    EXPECT_NEAR(y, 0.5f, 1e-4f);
    Step(0.5f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_FALSE(yoyo.isActive());
}

TEST_F(TweenTest, NestedSequencesAndNestedLoops) {
    float a = 0, b = 0;
    int innerDone = 0;
    Sequence inner = Sequence::Create();
    inner.Append(Linear(a, 1, 0.5f)).SetLoops(2).OnComplete([&] { ++innerDone; });
    Sequence outer = Sequence::Create();
    outer.AppendInterval(0.5f).Append(inner).Append(Linear(b, 1, 1.0f).SetLoops(-1));
    // A nested tween obeys its sequence only.
    inner.Pause();
    Step(0.75f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Step(0.5f);  // 0.25 s into the inner second pass
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    Step(0.25f);
    EXPECT_EQ(innerDone, 1);
    Step(0.5f);  // the endless tween plays once inside the sequence
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    Step(0.5f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_FALSE(outer.isActive());
    EXPECT_FALSE(inner.isActive());
}

TEST_F(TweenTest, StartedSequencesAndUsedTweensCannotBeAddedTo) {
    engine::Debug::SetEchoToStderr(false);
    engine::LogCapture log;
    float x = 0, y = 0;
    Sequence s = Sequence::Create();
    Tween t = Linear(x, 1, 1.0f);
    s.Append(t);
    Sequence other = Sequence::Create();
    other.Append(t);  // already nested in s
    Step(0.5f);
    s.Append(Linear(y, 1, 1.0f));  // s has started
    Step(1.0f);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2u);
    EXPECT_FALSE(s.isActive());
    engine::Debug::SetEchoToStderr(true);
}
