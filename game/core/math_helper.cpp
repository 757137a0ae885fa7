// Geometry routines of MathHelper. Points count as equal within a squared distance of 1e-10, the
// tolerance of the engine this code was first written against.
#include "game/core/math_helper.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/math/mathf.h"
#include "engine/log/debug.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
// An absolute bound on a determinant that grows with both lengths, so very short segments count as
// parallel at any angle: two at right angles, each 0.0005 long, give 2.5e-7.
constexpr float kParallel = 1e-6f;

// (cos, sin) by normalised angle, filled on first use of each angle.
std::array<Vector2, MathHelper::angleCount> xyIncs;
std::array<bool, MathHelper::angleCount> xyIncsFilled{};

// The remainder takes the sign of the dividend, so with 360 angles to a turn -90 stays -90 and is
// lifted to 270. The wide parameter lets CompareAngle pass a difference of two ints that would
// overflow an int.
int NormalizeAngle(std::int64_t angle) {
    std::int64_t a = angle % MathHelper::angleCount;
    if (a < 0) a += MathHelper::angleCount;
    return static_cast<int>(a);
}

bool Same(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude() < 1e-10f; }

// Positive when b lies counterclockwise of a, zero when they are parallel: (1, 0) and (0, 1) give
// 1.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

bool InUnit(float t) { return t >= 0.0f && t <= 1.0f; }

// Takes the corners in any order; boxes that merely touch count as overlapping.
bool BoxesOverlap(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    return std::max(a.x, b.x) >= std::min(c.x, d.x) && std::max(c.x, d.x) >= std::min(a.x, b.x) &&
           std::max(a.y, b.y) >= std::min(c.y, d.y) && std::max(c.y, d.y) >= std::min(a.y, b.y);
}

// Widens the coordinates before subtracting, so the difference and the squares are not rounded to
// float.
double SqrDistance(Vector2 a, Vector2 b) {
    const double dx = static_cast<double>(a.x) - b.x;
    const double dy = static_cast<double>(a.y) - b.y;
    return dx * dx + dy * dy;
}

}  // namespace

Vector2 MathHelper::GetXyInc(int angle) {
    const std::size_t a = static_cast<std::size_t>(NormalizeAngle(angle));
    if (!xyIncsFilled[a]) {
        const float radians = static_cast<float>(a) * kDegToRad;
        xyIncs[a] = Vector2(std::cos(radians), std::sin(radians));
        xyIncsFilled[a] = true;
    }
    return xyIncs[a];
}

float MathHelper::Cos(int angle) { return GetXyInc(angle).x; }

float MathHelper::Sin(int angle) { return GetXyInc(angle).y; }

float MathHelper::Tan(int angle) {
    const Vector2 v = GetXyInc(angle);
    return v.x == 0.0f ? std::numeric_limits<float>::quiet_NaN() : v.y / v.x;
}

float MathHelper::Cot(int angle) {
    const Vector2 v = GetXyInc(angle);
    return v.y == 0.0f ? std::numeric_limits<float>::quiet_NaN() : v.x / v.y;
}

// A point on the unit sphere with y up and longitude turning from x towards z, so latitude 0 and
// longitude 0 give (1, 0, 0). Latitudes at or past a pole give the pole itself.
Vector3 MathHelper::GetPosition(int latitude, int longitude) {
    if (latitude >= quaterAngleCount) return {0.0f, 1.0f, 0.0f};
    if (latitude < -89) return {0.0f, -1.0f, 0.0f};
    const int lon = NormalizeAngle(longitude);
    const float cosLat = Cos(latitude);
    const float sinLat = Sin(latitude);
    // The rounded cosine of a quarter turn need not be exactly 0; these two cases return an x that
    // is.
    if (lon == quaterAngleCount) return {0.0f, sinLat, cosLat};
    if (lon == threeQuaterAngleCount) return {0.0f, sinLat, -cosLat};
    return {cosLat * Cos(lon), sinLat, cosLat * Sin(lon)};
}

// The inverse of GetPosition, which also returns the length: (0, 0, -2) gives length 2, normal (0,
// 0, -1), latitude 0 and longitude 270. The zero vector has no direction and is answered before
// the divisions by length.
float MathHelper::GetLongitudeAndLatitude(Vector3 position, Vector3& normal, int& latitude,
                                          int& longitude) {
    const float length = position.magnitude();
    if (length == 0.0f) {
        normal = Vector3::zero();
        latitude = 0;
        longitude = 0;
        return 0.0f;
    }
    normal = position / length;
    // Rounding can put y / length a hair beyond 1, where asin has no value.
    const float sinLat = std::clamp(position.y / length, -1.0f, 1.0f);
    latitude = engine::Mathf::RoundToInt(std::asin(sinLat) * kRadToDeg);
    longitude = engine::Mathf::RoundToInt(std::atan2(position.z, position.x) * kRadToDeg);
    // Shifting after rounding keeps the result below a full turn: -0.4 degrees rounds to 0 and
    // stays there, whereas 359.6 would round to 360.
    if (longitude < 0) longitude += angleCount;
    return length;
}

float MathHelper::GetLongitudeAndLatitude(Vector3 position, int& latitude, int& longitude) {
    Vector3 normal;
    return GetLongitudeAndLatitude(position, normal, latitude, longitude);
}

// Tells on which side of a2 the angle a1 lies by the shorter way round. For 10 against 350 the
// difference -340 normalises to 20, giving 1; swapped it is 340, giving -1. At exactly half a turn
// both orders give 1.
int MathHelper::CompareAngle(int a1, int a2) {
    const int d = NormalizeAngle(static_cast<std::int64_t>(a1) - a2);
    if (d == 0) return 0;
    return d <= halfAngleCount ? 1 : -1;
}

int MathHelper::LimitLatitude(int angle) { return std::clamp(angle, -180, 180); }

// The first two points span an endless line; only the second pair is a segment. Ends on opposite
// sides give cross products of opposite sign, and an end on the line gives 0, which counts as
// meeting it. If both line points coincide, every product is 0 and the answer is true.
bool MathHelper::LineSegmentIntersect(Vector2 linePoint1, Vector2 linePoint2, Vector2 segmentEnd1,
                                      Vector2 segmentEnd2) {
    const Vector2 line = linePoint2 - linePoint1;
    const float side1 = Cross(line, segmentEnd1 - linePoint1);
    const float side2 = Cross(line, segmentEnd2 - linePoint1);
    return !(side1 * side2 > 0.0f);
}

bool MathHelper::SegmentsIntersect1(Vector2 A, Vector2 B, Vector2 C, Vector2 D) {
    if (!LineSegmentIntersect(A, B, C, D) || !LineSegmentIntersect(C, D, A, B)) return false;
    // The side tests cannot separate segments on one line, so those must share some extent.
    if (Cross(B - A, C - A) == 0.0f && Cross(B - A, D - A) == 0.0f) {
        // For (0, 0)-(1, 0) and (2, 0)-(3, 0) every cross product is 0, so both side tests pass
        // and only the boxes show the gap.
        return BoxesOverlap(A, B, C, D);
    }
    return true;
}

float MathHelper::Determinant(float w, float x, float y, float z) { return w * z - x * y; }

// Solves a + (b - a) * t = c + (d - c) * u by Cramer's rule. For a (0, 0), b (4, 0), c (1, -1), d
// (1, 1), k is -8, t is 0.25 and u is 0.5. Values outside 0..1 mean a crossing beyond the ends,
// which callers must judge themselves. For parallel lines t and u keep their old values.
bool MathHelper::CrossingParameters(Vector2 a, Vector2 b, Vector2 c, Vector2 d, float& t,
                                    float& u) {
    const Vector2 ab = b - a;
    const Vector2 dc = c - d;
    const Vector2 ac = c - a;
    const float k = Determinant(ab.x, dc.x, ab.y, dc.y);
    if (std::fabs(k) <= kParallel) return false;
    t = Determinant(ac.x, dc.x, ac.y, dc.y) / k;
    u = Determinant(ab.x, ac.x, ab.y, ac.y) / k;
    return true;
}

// Parallel segments give false even when they overlap, unlike in SegmentsIntersect1.
bool MathHelper::SegmentsIntersect2(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float t = 0.0f;
    float u = 0.0f;
    return CrossingParameters(a, b, c, d, t, u) && InUnit(t) && InUnit(u);
}

bool MathHelper::SegmentsIntersect2(Vector2 a, Vector2 b, Vector2 c, Vector2 d,
                                    Vector2& intersect) {
    intersect = Vector2::zero();
    float t = 0.0f;
    float u = 0.0f;
    if (!CrossingParameters(a, b, c, d, t, u)) return false;
    // The lower bound for t is -0.5 here, so a crossing up to half the length of ab before a is
    // accepted, and intersect then lies outside the segment.
    if (t < -0.5f || t > 1.0f || !InUnit(u)) return false;
    intersect = a + (b - a) * t;
    return true;
}

// The cross product is the distance from the line times the length of the given pair, so the
// tolerance tightens as the pair moves apart: at length 100 the point must be within 1e-8.
bool MathHelper::PointOnLine(Vector2 linePoint1, Vector2 linePoint2, Vector2 point) {
    return std::fabs(Cross(linePoint2 - linePoint1, point - linePoint1)) < kParallel;
}

bool MathHelper::PointOnSegment(Vector2 segmentEnd1, Vector2 segmentEnd2, Vector2 point) {
    return PointOnLine(segmentEnd1, segmentEnd2, point) &&
           point.x >= std::min(segmentEnd1.x, segmentEnd2.x) &&
           point.x <= std::max(segmentEnd1.x, segmentEnd2.x) &&
           point.y >= std::min(segmentEnd1.y, segmentEnd2.y) &&
           point.y <= std::max(segmentEnd1.y, segmentEnd2.y);
}

bool MathHelper::CirclesIntersection(Vector2 center1, float radius1, Vector2 center2,
                                     float radius2) {
    const float sum = radius1 + radius2;
    return (center1 - center2).sqrMagnitude() <= sum * sum;
}

// Expects the radius already squared, unlike the circle and segment tests, which square it
// themselves.
bool MathHelper::PointInCircle(Vector2 point, Vector2 center, double sqrRadius) {
    return SqrDistance(point, center) <= sqrRadius;
}

bool MathHelper::CircleSegmentIntersection(Vector2 center, double radius, Vector2 a, Vector2 b) {
    return SqrMinDistanceFromPointToSegment(a, b, center) <= radius * radius;
}

// Puts the segment into the circle's equation and solves g * t * t + h * t + rest = 0 for the
// fraction t along ab. With radius 1 at the origin and a segment from (-2, 0) to (2, 0), g is 16,
// h is -16 and the discriminant 64, so t is 0.75 and 0.25 and the points are (1, 0), then (-1, 0).
bool MathHelper::CircleSegmentIntersection(Vector2 center, float radius, Vector2 a, Vector2 b,
                                           std::vector<Vector2>& points, unsigned int multiplier) {
    points.clear();
    const float m = static_cast<float>(multiplier);
    center *= m;
    a *= m;
    b *= m;
    const Vector2 e = b - a;
    const float g = e.sqrMagnitude();
    // Catches a segment without length and a zero multiplier before anything is divided by g or m.
    if (g == 0.0f) return false;

    const Vector2 fromCenter = a - center;
    const float h = 2.0f * Vector2::Dot(fromCenter, e);
    const float scaledRadius = m * radius;
    float discriminant =
        h * h - 4.0f * g * (fromCenter.sqrMagnitude() - scaledRadius * scaledRadius);
    if (discriminant < 0.0f) return false;

    if (discriminant <= std::numeric_limits<float>::denorm_min()) {
        // The segment's line only touches the circle.
        const float t = h / (-2.0f * g);
        if (!InUnit(t)) return false;
        points.push_back((a + e * t) / m);
        return true;
    }

    engine::Debug::Log(std::to_string(discriminant));
    // Rounds to two decimals. The discriminant grows with the fourth power of the multiplier, so a
    // larger multiplier makes this rounding finer relative to the result.
    discriminant =
        static_cast<float>(std::nearbyint(static_cast<double>(discriminant) * 100.0) / 100.0);
    const float s = std::sqrt(discriminant);
    const float t1 = (s - h) / (2.0f * g);
    const float t2 = (-h - s) / (2.0f * g);
    if (InUnit(t1)) points.push_back((a + e * t1) / m);
    if (InUnit(t2)) points.push_back((a + e * t2) / m);
    // A segment wholly inside the circle has both roots outside 0..1 and gives false, although the
    // overload without points answers true for it.
    return !points.empty();
}

// Compares x and y only. size is the full width and height, and points on the border count as
// inside.
bool MathHelper::IsColliding(Vector3 point, Vector3 center, Vector2 size) {
    const float halfWidth = size.x * 0.5f;
    const float halfHeight = size.y * 0.5f;
    return point.x >= center.x - halfWidth && point.x <= center.x + halfWidth &&
           point.y >= center.y - halfHeight && point.y <= center.y + halfHeight;
}

double MathHelper::SqrMinDistanceFromPointToSegment(Vector2 a, Vector2 b, Vector2 c) {
    // A point on the end a is at distance 0, not at its rounding error.
    if (!Same(a, b) && Same(a, c)) return 0.0;
    Vector2 nearest;
    return SqrMinDistanceFromPointToSegment(a, b, c, nearest);
}

// g is the fraction along ab at which c projects onto it. For a (0, 0), b (4, 0), c (1, 3), dot is
// 4 and length2 16, so g is 0.25, nearest is (1, 0) and the result is 10 - 16 / 16 = 9.
double MathHelper::SqrMinDistanceFromPointToSegment(Vector2 a, Vector2 b, Vector2 c,
                                                    Vector2& nearest) {
    // Answering coinciding ends here also keeps length2 from being zero in the division below.
    if (Same(a, b) || Same(a, c)) {
        nearest = a;
        return SqrDistance(c, a);
    }
    if (Same(b, c)) {
        nearest = b;
        return 0.0;
    }
    const Vector2 ab = b - a;
    const Vector2 ac = c - a;
    const double dot = static_cast<double>(Vector2::Dot(ac, ab));
    const double length2 = static_cast<double>(ab.sqrMagnitude());
    const double g = dot / length2;
    if (g <= 0.0) {
        nearest = a;
        return SqrDistance(c, a);
    }
    if (g >= 1.0) {
        nearest = b;
        return SqrDistance(c, b);
    }
    nearest = a + ab * static_cast<float>(g);
    // Cancellation can leave a tiny negative rest for a point on the segment.
    return std::max(0.0, SqrDistance(c, a) - dot * dot / length2);
}

// p is set to a point of ab and q to a point of cd in every branch, whichever segment is projected
// onto the other.
double MathHelper::SqrMinDistanceBetweenSegments(Vector2 a, Vector2 b, Vector2 c, Vector2 d,
                                                 Vector2& p, Vector2& q) {
    float t = 0.0f;
    float u = 0.0f;
    // A segment without length also lands here, because its determinant is 0; the longer segment
    // then serves as the base.
    if (!CrossingParameters(a, b, c, d, t, u)) {
        // Parallel: an end of the shorter segment is nearest to the longer one.
        Vector2 nearC;
        Vector2 nearD;
        if ((b - a).sqrMagnitude() >= (c - d).sqrMagnitude()) {
            const double toC = SqrMinDistanceFromPointToSegment(a, b, c, nearC);
            const double toD = SqrMinDistanceFromPointToSegment(a, b, d, nearD);
            if (toC < toD) {
                p = nearC;
                q = c;
                return toC;
            }
            p = nearD;
            q = d;
            return toD;
        }
        // With the roles swapped, nearC and nearD hold the points of cd nearest to a and b.
        const double toA = SqrMinDistanceFromPointToSegment(c, d, a, nearC);
        const double toB = SqrMinDistanceFromPointToSegment(c, d, b, nearD);
        if (toA < toB) {
            q = nearC;
            p = a;
            return toA;
        }
        q = nearD;
        p = b;
        return toB;
    }

    if (InUnit(t) && InUnit(u)) {
        p = a + (b - a) * t;
        q = p;
        return 0.0;
    }

    // The segments do not cross. When the lines cross inside one segment, the end of the other
    // segment next to the crossing is nearest to it.
    if (InUnit(t)) {
        q = u > 1.0f ? d : c;
        // Along the line of cd the distance to ab is 0 at the crossing and cannot shrink moving
        // away, so the end next to it wins. For ab (0, 0)-(4, 0) and cd (1, 1)-(1, 3), u is -0.5,
        // q is c, p is (1, 0) and the result is 1.
        return SqrMinDistanceFromPointToSegment(a, b, q, p);
    }
    if (InUnit(u)) {
        p = t > 1.0f ? b : a;
        return SqrMinDistanceFromPointToSegment(c, d, p, q);
    }

    // When neither does, the nearest pair is still an end of one segment and a point of the
    // other, but not always two ends (a short segment beside the middle of a long one, pointing
    // away from it): every end is tried, and the ends on the crossing's side stand on a tie.
    p = t > 1.0f ? b : a;
    q = u <= 1.0f ? c : d;
    double best = SqrDistance(p, q);
    const Vector2 ends[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) {
        // The first two ends belong to ab and are measured against cd, the other two the reverse;
        // this also decides which of p and q receives the end.
        const bool onAB = i < 2;
        Vector2 nearest;
        const double dist = onAB ? SqrMinDistanceFromPointToSegment(c, d, ends[i], nearest)
                                 : SqrMinDistanceFromPointToSegment(a, b, ends[i], nearest);
        if (dist < best) {
            best = dist;
            p = onAB ? ends[i] : nearest;
            q = onAB ? nearest : ends[i];
        }
    }
    return best;
}

// Expects a normal of unit length, since the dot product is not divided by its square: (1, -1) on
// the normal (0, 1) becomes (1, 1).
Vector2 MathHelper::ReflectDirection(Vector2 direction, Vector2 normal) {
    return direction - normal * (2.0f * Vector2::Dot(direction, normal));
}

// Turns counterclockwise for positive angles, in whole degrees from the shared table: (1, 0)
// turned by 90 gives (0, 1) up to rounding.
Vector2 MathHelper::RotateVector2(Vector2 vector, int angle) {
    const float cos = Cos(angle);
    const float sin = Sin(angle);
    return {cos * vector.x - sin * vector.y, cos * vector.y + sin * vector.x};
}

// With a single control point the weights are quadratic and add up to 1; at t = 0.5 they are 0.25,
// 0.5 and 0.25. t is not clamped, so values outside 0..1 run past the ends.
Vector3 MathHelper::CalculateCubicBezierPoint(float t, Vector3 start, Vector3 control,
                                              Vector3 end) {
    const float rest = 1.0f - t;
    return start * (rest * rest) + control * (2.0f * rest * t) + end * (t * t);
}
