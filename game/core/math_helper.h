// 2D and 3D geometry for whole-degree angles: cached cosines and sines, points on a unit sphere,
// and tests and distances between points, lines, segments and circles.
#pragma once

#include <vector>

#include "engine/core/math/vector2.h"
#include "engine/core/math/vector3.h"

class MathHelper {
  public:
    static constexpr int digi = 5;
    static constexpr int digiNum = 100000;
    static constexpr int angleCount = 360;
    static constexpr int quaterAngleCount = 90;
    static constexpr int halfAngleCount = 180;
    static constexpr int threeQuaterAngleCount = 270;

    // Trigonometric values of the common angles, rounded to four decimals.
    static constexpr float sqrt2 = 1.4142f;
    static constexpr float sin45 = sqrt2 * 0.5f;
    static constexpr float cos45 = sqrt2 * 0.5f;
    static constexpr float sin135 = sqrt2 * 0.5f;
    static constexpr float cos315 = sqrt2 * 0.5f;
    static constexpr float cos135 = sqrt2 * -0.5f;
    static constexpr float sin225 = sqrt2 * -0.5f;
    static constexpr float cos225 = sqrt2 * -0.5f;
    static constexpr float sin315 = sqrt2 * -0.5f;
    static constexpr float sqrt3 = 1.7321f;
    static constexpr float cos60 = 0.5f;
    static constexpr float sin30 = 0.5f;
    static constexpr float sin150 = 0.5f;
    static constexpr float cos300 = 0.5f;
    static constexpr float cos120 = -0.5f;
    static constexpr float cos240 = -0.5f;
    static constexpr float sin210 = -0.5f;
    static constexpr float sin330 = -0.5f;
    static constexpr float sin60 = sqrt3 * 0.5f;
    static constexpr float sin120 = sqrt3 * 0.5f;
    static constexpr float cos30 = sqrt3 * 0.5f;
    static constexpr float cos330 = sqrt3 * 0.5f;
    static constexpr float sin240 = -sqrt3 * 0.5f;
    static constexpr float sin300 = -sqrt3 * 0.5f;
    static constexpr float cos150 = -sqrt3 * 0.5f;
    static constexpr float cos210 = -sqrt3 * 0.5f;

    // Angles are whole degrees, brought into 0 .. 359 before use. Values come from a cache that
    // computes (cos, sin) of an angle in single precision the first time the angle is asked for.
    static engine::Vector2 GetXyInc(int angle);
    static float Cos(int angle);
    static float Sin(int angle);
    // NaN where the cached cosine (for Tan) or sine (for Cot) is exactly 0, as at Cot(0).
    static float Tan(int angle);
    static float Cot(int angle);

    // Unit point on a sphere; latitude 90 and above is the north pole, below -89 the south pole.
    static engine::Vector3 GetPosition(int latitude, int longitude);
    // Length of position, its direction, and its latitude and longitude in whole degrees (the
    // longitude in 0 .. 360). The zero vector has no direction: it answers 0 with a zero normal
    // and latitude and longitude 0.
    static float GetLongitudeAndLatitude(engine::Vector3 position, engine::Vector3& normal,
                                         int& latitude, int& longitude);
    static float GetLongitudeAndLatitude(engine::Vector3 position, int& latitude, int& longitude);

    // 0 when the angles are the same direction, 1 when a1 lies up to 180 degrees
    // counter-clockwise of a2, -1 otherwise.
    static int CompareAngle(int a1, int a2);
    static int LimitLatitude(int angle);

    // Whether segments AB and CD touch or cross. Collinear segments must also overlap.
    static bool SegmentsIntersect1(engine::Vector2 A, engine::Vector2 B, engine::Vector2 C,
                                   engine::Vector2 D);
    // Whether segments ab and cd cross; parallel segments never do.
    static bool SegmentsIntersect2(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c,
                                   engine::Vector2 d);
    // As above, with the crossing point; this form also accepts a crossing up to half the length
    // of ab before a. The point is (0, 0) when the answer is false.
    static bool SegmentsIntersect2(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c,
                                   engine::Vector2 d, engine::Vector2& intersect);

    static bool PointOnLine(engine::Vector2 linePoint1, engine::Vector2 linePoint2,
                            engine::Vector2 point);
    // On the line and inside the segment's bounding box, edges included.
    static bool PointOnSegment(engine::Vector2 segmentEnd1, engine::Vector2 segmentEnd2,
                               engine::Vector2 point);

    // Touching circles intersect.
    static bool CirclesIntersection(engine::Vector2 center1, float radius1, engine::Vector2 center2,
                                    float radius2);
    static bool PointInCircle(engine::Vector2 point, engine::Vector2 center, double sqrRadius);
    static bool CircleSegmentIntersection(engine::Vector2 center, double radius, engine::Vector2 a,
                                          engine::Vector2 b);
    // Where segment ab meets the circle's outline: the crossing farther along ab comes first.
    // Everything is scaled by multiplier first and the points scaled back, so a caller can trade
    // range for precision; a multiplier of 0 finds nothing. The points list is emptied first and
    // stays empty when the answer is false.
    static bool CircleSegmentIntersection(engine::Vector2 center, float radius, engine::Vector2 a,
                                          engine::Vector2 b, std::vector<engine::Vector2>& points,
                                          unsigned int multiplier);

    // Whether point's x and y lie within a rectangle of the given size centred on center, edges
    // included; an interface object's world position and rect size describe its rectangle.
    static bool IsColliding(engine::Vector3 point, engine::Vector3 center, engine::Vector2 size);

    static double SqrMinDistanceFromPointToSegment(engine::Vector2 a, engine::Vector2 b,
                                                   engine::Vector2 c);
    static double SqrMinDistanceFromPointToSegment(engine::Vector2 a, engine::Vector2 b,
                                                   engine::Vector2 c, engine::Vector2& nearest);
    // Squared distance between segments ab and cd, with the nearest point p on ab and q on cd.
    static double SqrMinDistanceBetweenSegments(engine::Vector2 a, engine::Vector2 b,
                                                engine::Vector2 c, engine::Vector2 d,
                                                engine::Vector2& p, engine::Vector2& q);

    // Mirrors direction on a surface with the given unit normal.
    static engine::Vector2 ReflectDirection(engine::Vector2 direction, engine::Vector2 normal);
    // Counter-clockwise rotation by whole degrees.
    static engine::Vector2 RotateVector2(engine::Vector2 vector, int angle);
    // Despite its name, a point of the quadratic curve through start and end pulled by control.
    static engine::Vector3 CalculateCubicBezierPoint(float t, engine::Vector3 start,
                                                     engine::Vector3 control, engine::Vector3 end);

  private:
    static bool LineSegmentIntersect(engine::Vector2 linePoint1, engine::Vector2 linePoint2,
                                     engine::Vector2 segmentEnd1, engine::Vector2 segmentEnd2);
    static float Determinant(float w, float x, float y, float z);
    // Where the lines ab and cd cross, as t along ab and u along cd (0 at a or c, 1 at b or d);
    // false for parallel lines.
    static bool CrossingParameters(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c,
                                   engine::Vector2 d, float& t, float& u);
};
