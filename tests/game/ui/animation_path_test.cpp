// AnimationPath: the sampled path of straight and smoothed kinds, open and closed, forwards and
// reversed, in world or own space, and the walk along it with its restart and yoyo loops.
#include "game/ui/animation_path.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/testing/harness.h"
#include "tests/engine/ui/ui_test_support.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using engine::uitest::ExpectVec;

namespace {

// Builds movers with an AnimationPath and checks them in two stages: the sampled points that
// CreatePoints lays out, and the position over time once AnimationRun has started the walk. Fields
// such as the points, the smoothing and the direction are set before either call, because the
// samples are built from them. Walk tests count frames on the shared harness and compare the
// mover's position with the distance covered so far. The end of a walk is seen through
// FinishedHandle and the running flag.
class PathTest : public ::testing::Test {
  protected:
    AnimationPath* Make(std::vector<Vector3> points, PathType type = PathType::line,
                        float smooth = 0.0f) {
        // The scene keeps the object after these local references go, so the raw pointer returned
        // stays usable until the object is destroyed.
        Ref<GameObject> go = GameObject::Create("Mover");
        Ref<AnimationPath> path = go->AddComponent<AnimationPath>();
        path->controlPoints = std::move(points);
        path->pathType = type;
        path->smooth = smooth;
        // A linear curve makes the share of time equal the share of distance, which lets the tests
        // work positions out by hand.
        path->animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
        return path.get();
    }
    static Vector3 Pos(const AnimationPath* path) { return path->transform()->position(); }

    // Frames of 1/64 s add up exactly, so a pass ends on the frame its duration says.
    engine::testing::Harness harness{{.seed = 1, .frameSeconds = 1.0 / 64.0}};
};

const std::vector<Vector3> kTriangle = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};

TEST_F(PathTest, SamplesPerSpanAndPointCounts) {
    struct Case {
        PathType type;
        std::vector<Vector3> points;
        float smooth;
        bool close;
        std::size_t count;
    };
    const std::vector<Vector3> two = {{0, 0, 0}, {4, 0, 0}};
    // A curve with enough points gets 1 / (1 - smooth) samples per span, plus one closing point:
    // 0.5 gives 2, 0.75 gives 4 and 0.9 gives 10. The triangle has 2 spans when open and 3 when
    // closed, so 0.75 closed gives 3 * 4 + 1 = 13.
    const Case cases[] = {
        {PathType::curve, two, 0.5f, false, 2},        // a curve needs three points
        {PathType::curve, kTriangle, 0.0f, false, 3},  // smooth 0: the polyline
        {PathType::line, kTriangle, 0.9f, true, 4},    // a closed polyline repeats the first
        {PathType::curve, kTriangle, 0.5f, false, 2 * 2 + 1},
        {PathType::curve, kTriangle, 0.9f, false, 2 * 10 + 1},
        {PathType::curve, kTriangle, 0.75f, false, 2 * 4 + 1},
        {PathType::curve, kTriangle, 0.5f, true, 3 * 2 + 1},
        {PathType::curve, kTriangle, 0.75f, true, 3 * 4 + 1},
    };
    for (const Case& c : cases) {
        // The counts in the table all differ, so the count alone names the failing case.
        SCOPED_TRACE(c.count);
        AnimationPath* path = Make(c.points, c.type, c.smooth);
        path->close = c.close;
        path->CreatePoints();
        ASSERT_EQ(path->pathPoints.size(), c.count);
        ASSERT_EQ(path->aniPositions.size(), c.count);
        ExpectVec(path->pathPoints.front(), c.points.front());
        ExpectVec(path->pathPoints.back(), c.close ? c.points.front() : c.points.back());
    }
}

TEST_F(PathTest, ACurvePassesThroughItsControlPointsAndIsMeasuredAlongItsSamples) {
    // Smoothing 0.75 gives 4 samples per span, which puts the second control point at index 4.
    AnimationPath* path = Make(kTriangle, PathType::curve, 0.75f);
    path->CreatePoints();
    ExpectVec(path->pathPoints[4], kTriangle[1]);  // each span starts on its control point
    float length = 0.0f;
    for (std::size_t i = 1; i < path->aniPositions.size(); ++i) {
        // An entry holds the distance walked from the start up to its sample and the unit
        // direction of the step that led there. The distance is therefore a running sum of chords,
        // not the length of the ideal curve.
        const auto& e = path->aniPositions[i];
        const Vector3 step = e.position - path->aniPositions[i - 1].position;
        length += step.magnitude();
        EXPECT_EQ(e.index, static_cast<int>(i));
        EXPECT_NEAR(e.distance, length, 1e-3f);
        ExpectVec(e.dirNormalized, step.normalized());
    }
    EXPECT_NEAR(path->totalDis, length, 1e-3f);
    EXPECT_GT(path->totalDis, 0.0f);
    // No step leads to the first sample, so its direction is zero.
    ExpectVec(path->aniPositions[0].dirNormalized, Vector3::zero());
}

TEST_F(PathTest, ReversedAndOwnSpacePaths) {
    AnimationPath* reversed = Make(kTriangle);
    reversed->m_reverse = true;
    reversed->CreatePoints();
    ExpectVec(reversed->pathPoints.front(), kTriangle[2]);
    ExpectVec(reversed->pathPoints.back(), kTriangle[0]);

    AnimationPath* local = Make({{0, 0, 0}, {10, 0, 0}});
    local->localPosition = true;
    local->transform()->SetPosition(Vector3(100, 0, 0));
    local->transform()->SetLocalScale(Vector3(2, 2, 2));
    // The points are turned into world space here, so the transform must be set first. The far end
    // lands at 100 + 2 * 10 = 120, and the length is 20 in world units, not the 10 of the control
    // points.
    local->CreatePoints();
    ExpectVec(local->pathPoints.front(), Vector3(100, 0, 0));
    ExpectVec(local->pathPoints.back(), Vector3(120, 0, 0));
    EXPECT_FLOAT_EQ(local->totalDis, 20.0f);
}

TEST_F(PathTest, ALinearCurveWalksAtConstantSpeed) {
    AnimationPath* path = Make({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    path->AnimationRun();
    harness.Step(32);  // 0.5 s of 2: a quarter of 20
    ExpectVec(Pos(path), Vector3(5, 0, 0));
    harness.Step(32);
    ExpectVec(Pos(path), Vector3(10, 0, 0));
    harness.Step(32);
    // After 96 frames, 1.5 s of 2, the mover has covered 15 of 20: the whole first span of 10 and
    // 5 of the second.
    ExpectVec(Pos(path), Vector3(10, 5, 0));
}

TEST_F(PathTest, RestartLoopsJumpBackAndEndAfterTheirCount) {
    struct Case {
        int loops;
        bool endedAfter5s;
    };
    // The three cases are no pass at all, a fixed number of passes, and -1 for a walk that goes on
    // without end.
    for (const Case c : {Case{0, true}, Case{2, true}, Case{-1, false}}) {
        SCOPED_TRACE(c.loops);
        AnimationPath* path = Make({{0, 0, 0}, {10, 0, 0}});
        path->duration = 1.0f;
        path->loopCount = c.loops;
        int ends = 0;
        path->FinishedHandle.Subscribe([&] { ++ends; });
        path->AnimationRun();
        harness.Step();
        if (c.loops == 0) {
            EXPECT_EQ(ends, 1) << "0 passes end on the first frame";
            ExpectVec(Pos(path), Vector3::zero());
        }
        // Together with the frame above this makes 64 frames, exactly the 1 s of one pass.
        harness.Step(63);  // the end of the first pass: back to the start unless it was the last
        if (c.loops != 0) ExpectVec(Pos(path), Vector3::zero());
        harness.StepSeconds(4.0);
        // Finished passes of the endless walk do not raise the event; it marks the end of the
        // whole run.
        EXPECT_EQ(ends, c.endedAfter5s ? 1 : 0);
        EXPECT_EQ(path->running, !c.endedAfter5s);
        if (c.loops == 2) ExpectVec(Pos(path), Vector3(10, 0, 0));
        // The endless walk is still running and its handler refers to this turn's counter, so the
        // mover is destroyed before the next turn.
        engine::Object::Destroy(path->gameObject());
    }
}

TEST_F(PathTest, YoyoGoesThereAndBackThenEnds) {
    AnimationPath* path = Make({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    path->duration = 1.0f;
    path->loopMode = PathLoopMode::yoyo;
    int ends = 0;
    path->FinishedHandle.Subscribe([&] { ++ends; });
    path->AnimationRun();
    harness.Step(64);
    // One pass of 64 frames covers the length of 20, and the direction has turned on that same
    // frame.
    ExpectVec(Pos(path), Vector3(10, 10, 0));
    EXPECT_TRUE(path->reverse);
    harness.Step(16);  // a quarter of the way back
    ExpectVec(Pos(path), Vector3(10, 5, 0));
    harness.Step(32);
    // After 48 of 64 frames back, 15 of 20 are undone, which leaves the mover 5 from the start.
    ExpectVec(Pos(path), Vector3(5, 0, 0));
    harness.Step(16);
    ExpectVec(Pos(path), Vector3::zero());
    // Being back at the start is not yet the end: the event follows one frame later.
    EXPECT_EQ(ends, 0);
    harness.Step();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(path->running);
}

TEST_F(PathTest, APathWithoutPointsLogsAndCountsPassesOnTheClock) {
    engine::LogCapture log;
    // The echo is a setting shared by the whole process, so it is put back at the end. The checks
    // in between are EXPECTs, which do not leave the test early.
    engine::Debug::SetEchoToStderr(false);
    // One point makes no path. The mover is not even placed on it, as the last position check
    // shows.
    AnimationPath* path = Make({{1, 1, 1}});
    path->duration = 0.5f;
    path->loopCount = 2;
    int ends = 0;
    path->FinishedHandle.Subscribe([&] { ++ends; });
    path->AnimationRun();
    harness.Step();
    EXPECT_TRUE(
        log.Contains("name:'Mover' 'AnimationPath' 未设置移动路径", engine::LogType::Error));
    EXPECT_FALSE(path->currentAniPosition.has_value());
    harness.StepSeconds(0.5);
    EXPECT_TRUE(log.Contains("路径路径 配置警告，没有配置点", engine::LogType::Error));
    // By now about 1.1 s have passed, more than the 1 s of two passes at 0.5 s.
    harness.StepSeconds(0.6);
    EXPECT_EQ(ends, 1) << "two passes on the clock, then the end";
    ExpectVec(Pos(path), Vector3::zero());
    engine::Debug::SetEchoToStderr(true);
}

TEST_F(PathTest, FullSmoothingStillEnds) {
    // At 1 the rule 1 / (1 - smooth) has no finite value; the sampling stops at 10000 per span,
    // here over 2 spans.
    AnimationPath* path = Make(kTriangle, PathType::curve, 1.0f);
    path->CreatePoints();
    EXPECT_EQ(path->pathPoints.size(), 2u * 10000u + 1u);
}

TEST_F(PathTest, BezierForms) {
    // At t = 0.5 the cubic weights are 1/8, 3/8, 3/8 and 1/8, so x is 3/8 + 1/8 = 0.5 and y is 3/8
    // + 3/8 = 0.75.
    ExpectVec(
        AnimationPath::CalculateCubicBezierPoint(0.5f, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}),
        Vector3(0.5f, 0.75f, 0));
    ExpectVec(
        AnimationPath::CalculateCubicBezierPoint(1.0f, {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}),
        Vector3(1, 0, 0));
    // The quadratic weights at 0.5 are 1/4, 1/2 and 1/4: x is 1/2 + 1/2 and y is 1/2 * 2.
    ExpectVec(AnimationPath::CalculateQuadraticBezierPoint(0.5f, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}),
              Vector3(1, 1, 0));
}

}  // namespace
