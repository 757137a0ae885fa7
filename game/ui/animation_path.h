// AnimationPath: a step animation that walks its object along a path through control points,
// straight from point to point or along a smoothed curve, at the pace of a curve over a set time,
// repeating by restarting or by going back and forth.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math/vector3.h"
#include "engine/tween/animation_curve.h"
#include "game/ui/animation_component.h"
#include "game/ui/path_loop_mode.h"

enum class PathType : int {
    line = 0,   // straight segments through the control points
    curve = 1,  // a smoothed curve through them
};

class AnimationPath : public AnimationComponent {
  public:
    // One sampled point of the path.
    struct AniPosition {
        int index = 0;
        engine::Vector3 position;
        // Unit direction from the previous sampled point; zero for the first.
        engine::Vector3 dirNormalized;
        // Path length from the first sampled point to this one.
        float distance = 0.0f;
        AniPosition() = default;
        AniPosition(int index_, engine::Vector3 position_, engine::Vector3 dirNormalized_,
                    float distance_)
            : index(index_),
              position(position_),
              dirNormalized(dirNormalized_),
              distance(distance_) {}
    };

    // Editor values.
    // Seconds for one pass along the whole path.
    float duration = 2.0f;
    PathType pathType = PathType::line;
    // The curve samples k points per span, k being 1 / (1 - smooth) rounded.
    float smooth = 0.0f;
    std::vector<engine::Vector3> controlPoints;
    // The control points are in the object's own space.
    bool localPosition = false;
    PathLoopMode loopMode = PathLoopMode::restart;
    // Passes (restart) or returns to the start (yoyo); negative is endless, 0 ends at once.
    int loopCount = 1;
    // The path returns from the last control point to the first.
    bool close = false;
    // Maps the time fraction to the distance fraction.
    engine::AnimationCurve animationCurve;
    // Build the sampled path in reverse order.
    bool m_reverse = false;

    // State.
    int loopCounter = 1;
    // The sampled path in world space.
    std::vector<engine::Vector3> pathPoints;
    std::vector<AniPosition> aniPositions;
    float timeCounter = 0.0f;
    float totalDis = 0.0f;
    // Where the walk stands; none on an empty path.
    std::optional<AniPosition> currentAniPosition;
    // Running backwards (the way back of a yoyo).
    bool reverse = false;
    // True until the creation step, while the scene is being edited.
    bool editorMode = true;

    // Rebuilds the sampled path and its distances from the settings.
    void CreatePoints();

    static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 p0,
                                                     engine::Vector3 p1, engine::Vector3 p2,
                                                     engine::Vector3 p3);
    static engine::Vector3 CalculateQuadraticBezierPoint(float t, engine::Vector3 p0,
                                                         engine::Vector3 p1, engine::Vector3 p2);

  protected:
    void Awake() override;
    void AnimationInit() override;
    void AnimationEvent() override;

  private:
    void AppendCurve(const std::vector<engine::Vector3>& points, int samplesPerSpan);
    // The position at distance d along the path, walking from the current point.
    engine::Vector3 WalkTo(float d);
};
