// AnimationPath: sampling the path and walking it frame by frame.
#include "game/ui/animation_path.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math/mathf.h"
#include "engine/core/transform.h"
#include "engine/log/debug.h"
#include "engine/time/time.h"

using engine::Vector3;

namespace {
// Beyond this many samples per span a smoothing factor at (or past) 1 would never end.
constexpr float kMaxSamplesPerSpan = 10000.0f;
}  // namespace

void AnimationPath::Awake() { editorMode = false; }

Vector3 AnimationPath::CalculateCubicBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2,
                                                 Vector3 p3) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

Vector3 AnimationPath::CalculateQuadraticBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
    const float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

// Appends k samples for each span, at t = 0 to (k - 1) / k; the end of a span is the first sample
// of the next, so only the last span adds its end point. An open path of 4 points with k = 5 gives
// 3 * 5 + 1 = 16 points.
void AnimationPath::AppendCurve(const std::vector<Vector3>& p, int k) {
    const int n = static_cast<int>(p.size());
    const int lastSpan = close ? n - 1 : n - 2;
    auto at = [&p](int i) { return p[static_cast<std::size_t>(i)]; };
    for (int j = 0; j <= lastSpan; ++j) {
        int i = j - 1;
        // The first point of an open path has no predecessor and stands in for it; a closed path
        // takes its last point.
        if (j == 0) i = close ? n - 1 : 0;
        int b = j + 1;
        int a = j + 2;
        if (close) {
            // Neighbours wrap round a closed path: with n = 4, span 3 uses b = 0 and a = 1, and
            // span 2 uses b = 3 and a = 0.
            if (b >= n) {
                b = 0;
                a = 1;
            } else if (a >= n) {
                a = 0;
            }
        } else {
            a = std::min(a, n - 1);
        }
        const Vector3 A = (at(i) + at(j)) / 2.0f;
        const Vector3 B = (at(j) + at(b)) / 2.0f;
        const Vector3 C = (at(b) + at(a)) / 2.0f;
        const Vector3 AB = (A + B) / 2.0f;
        const Vector3 BC = (B + C) / 2.0f;
        // The handles work out as at(j) + (at(b) - at(i)) / 4 and at(b) - (at(a) - at(j)) / 4. The
        // handles on both sides of a shared point thus mirror each other, and spans join without a
        // corner. For x = 0, 4, 8, 12 both handles of the middle span lie at 6.
        const Vector3 h1 = B + (at(j) - AB);
        const Vector3 h2 = B + (at(b) - BC);
        for (int m = 0; m < k; ++m)
            pathPoints.push_back(CalculateCubicBezierPoint(
                static_cast<float>(m) / static_cast<float>(k), at(j), h1, h2, at(b)));
        if (j == lastSpan) pathPoints.push_back(at(b));
    }
}

void AnimationPath::CreatePoints() {
    pathPoints.clear();
    if (controlPoints.size() < 2) {
        engine::Debug::LogError("name:'" + gameObject()->name() + "' '" + TypeName() +
                                "' 未设置移动路径");
        return;
    }
    std::vector<Vector3> points = controlPoints;
    if (localPosition)
        for (Vector3& p : points) p = transform()->TransformPoint(p);

    if (pathType == PathType::curve && points.size() >= 3 && smooth != 0.0f) {
        // Samples per span grow as smooth nears 1: 0.5 gives 2, 0.8 gives 5, and exactly 1 divides
        // by zero, which the finite check turns into the cap.
        const float span = 1.0f / (1.0f - smooth);
        const int k = std::isfinite(span)
                          ? engine::Mathf::RoundToInt(std::min(span, kMaxSamplesPerSpan))
                          : static_cast<int>(kMaxSamplesPerSpan);
        AppendCurve(points, k);
    } else {
        pathPoints = points;
        if (close) pathPoints.push_back(points.front());
    }
    // Must precede the distance table, whose lengths and directions follow the order of travel.
    if (m_reverse) std::reverse(pathPoints.begin(), pathPoints.end());

    aniPositions.clear();
    totalDis = 0.0f;
    for (std::size_t j = 0; j < pathPoints.size(); ++j) {
        if (j == 0) {
            aniPositions.emplace_back(0, pathPoints[0], Vector3::zero(), 0.0f);
            continue;
        }
        const Vector3 segment = pathPoints[j] - pathPoints[j - 1];
        totalDis += segment.magnitude();
        // Each entry holds the direction of the segment arriving at it and the path length so far;
        // points at x = 0, 3, 7 get distances 0, 3, 7.
        aniPositions.emplace_back(static_cast<int>(j), pathPoints[j], segment.normalized(),
                                  totalDis);
    }
}

void AnimationPath::AnimationInit() {
    didInit = true;
    CreatePoints();
    timeCounter = 0.0f;
    loopCounter = loopCount;
    if (aniPositions.empty())
        currentAniPosition.reset();
    else
        currentAniPosition = aniPositions.front();
}

// Finds the point at path length d, searching from the entry kept from the last frame. The table
// must not be empty; AnimationEvent returns earlier in that case.
Vector3 AnimationPath::WalkTo(float d) {
    const int last = static_cast<int>(aniPositions.size()) - 1;
    auto entry = [this](int i) { return aniPositions[static_cast<std::size_t>(i)]; };
    AniPosition cur = currentAniPosition.value_or(aniPositions.front());
    cur.index = std::clamp(cur.index, 0, last);
    Vector3 position;
    if (!reverse) {
        while (cur.distance < d && cur.index < last) cur = entry(cur.index + 1);
        // The search stops at the first entry at or beyond d, then steps back along its arriving
        // segment: with distances 0, 3, 7 and d = 5 it stops at 7 and goes back 2.
        position = cur.position - (cur.distance - d) * cur.dirNormalized;
    } else {
        while (cur.distance > d && cur.index > 0) cur = entry(cur.index - 1);
        // Going backwards it stops at or before d, so the offset runs along the segment leaving
        // the entry, whose direction is stored in the next one.
        const Vector3 dir =
            cur.index < last ? entry(cur.index + 1).dirNormalized : cur.dirNormalized;
        position = cur.position + (d - cur.distance) * dir;
    }
    currentAniPosition = cur;
    return position;
}

void AnimationPath::AnimationEvent() {
    // Tested before moving, so the end is reported on the frame after the last pass. A negative
    // loopCount is never counted down and repeats without end.
    if (loopCounter == 0) {
        AnimationEnd();
        return;
    }
    const float dt = engine::Time::deltaTime();
    timeCounter = reverse ? std::max(0.0f, timeCounter - dt) : std::min(duration, timeCounter + dt);

    if (aniPositions.empty()) {
        if (timeCounter >= duration) {
            timeCounter = 0.0f;
            if (loopCounter > 0) --loopCounter;
            engine::Debug::LogError("路径路径 配置警告，没有配置点");
        }
        return;
    }

    // A pass of no length is over at once (rather than dividing by zero).
    const float fraction = duration > 0.0f ? timeCounter / duration : 1.0f;
    const float p = engine::Mathf::Clamp01(animationCurve.Evaluate(fraction));
    transform()->SetPosition(WalkTo(p * totalDis));

    if (loopMode == PathLoopMode::yoyo) {
        // A yoyo loop is counted at the start of the path, not at the far end, so one loop covers
        // the way out and back.
        if (p == 0.0f && loopCounter > 0) --loopCounter;
        if (p == 1.0f) reverse = true;
        if (p == 0.0f) reverse = false;
    } else if (loopMode == PathLoopMode::restart) {
        if (p >= 1.0f && loopCounter > 0) --loopCounter;
        if (p >= 1.0f) {
            timeCounter = 0.0f;
            if (loopCounter != 0) {
                // The forward search only moves up the table, so the next pass must begin from the
                // first entry again. After the final pass the object stays at the end of the path.
                currentAniPosition = aniPositions.front();
                transform()->SetPosition(aniPositions.front().position);
            }
        }
    }
}
