// MathHelper: the angle cache and its wrap-around, sphere positions, and the segment, circle and
// distance tests on small hand-checked figures.
#include "game/core/math_helper.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/math/mathf.h"
#include "engine/log/debug.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The tolerance is absolute and applies to each component by itself.
void ExpectNear(Vector2 actual, Vector2 expected, float eps = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

void ExpectNear(Vector3 actual, Vector3 expected, float eps = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

}  // namespace

TEST(MathHelper, AnglesWrapIntoOneTurn) {
    // Exact equality is right here: 450 - 360 and -270 + 360 are both 90, so the calls answer with
    // the same value and no rounding comes between them.
    EXPECT_EQ(MathHelper::Cos(450), MathHelper::Cos(90));
    EXPECT_EQ(MathHelper::Cos(-270), MathHelper::Cos(90));
    EXPECT_EQ(MathHelper::Sin(-90), MathHelper::Sin(270));
    EXPECT_EQ(MathHelper::GetXyInc(720 + 30), MathHelper::GetXyInc(30));
    // INT_MIN % 360 is -128, which gives 232 after adding a turn. The wrap has to take the
    // remainder first, since INT_MIN has no positive counterpart in an int.
    EXPECT_EQ(MathHelper::Sin(INT_MIN), MathHelper::Sin(INT_MIN % 360 + 360));

    for (int angle : {0, 30, 45, 90, 135, 180, 225, 270, 300, 359}) {
        // The reference is computed in double, so the tolerance of 1e-6 covers the float rounding
        // of the answers under test.
        const double radians = angle * 3.14159265358979 / 180.0;
        EXPECT_NEAR(MathHelper::Cos(angle), std::cos(radians), 1e-6) << angle;
        EXPECT_NEAR(MathHelper::Sin(angle), std::sin(radians), 1e-6) << angle;
        ExpectNear(MathHelper::GetXyInc(angle),
                   {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))});
    }
}

TEST(MathHelper, TangentAndCotangent) {
    EXPECT_NEAR(MathHelper::Tan(45), 1.0f, 1e-5f);
    EXPECT_NEAR(MathHelper::Tan(135), -1.0f, 1e-5f);
    EXPECT_EQ(MathHelper::Tan(0), 0.0f);
    EXPECT_NEAR(MathHelper::Cot(45), 1.0f, 1e-5f);
    EXPECT_NEAR(MathHelper::Cot(90), 0.0f, 1e-5f);
    // The sine of 0 degrees is exactly 0.
    EXPECT_TRUE(std::isnan(MathHelper::Cot(0)));
    // 360 wraps to 0 and so has the same zero sine. The answer is NaN and not infinity, and it
    // needs isnan because NaN compares unequal even to itself.
    EXPECT_TRUE(std::isnan(MathHelper::Cot(360)));
}

TEST(MathHelper, CompareAndLimitAngles) {
    struct Case {
        int a1, a2, result;
    };
    // The difference a1 - a2 is brought into 0 to 359. Zero means equal, 1 to 180 gives 1 and 181
    // to 359 gives -1. So 5 against 355 is -350, that is 10, and counts as ahead; 190 against 10
    // is exactly 180 and still gives 1, while 191 gives -1.
    const Case cases[] = {
        {10, 370, 0},
        {100, 10, 1},
        {10, 100, -1},
        {190, 10, 1},
        {191, 10, -1},
        {5, 355, 1},
        {355, 5, -1},
        {-90, 270, 0},
        // The difference is taken without overflow: INT_MIN - INT_MAX = -(2^32 - 1), 105 after
        // normalising; INT_MIN - 1 is 231 and INT_MAX + 1 is 128 (in 32 bits they would wrap to
        // INT_MAX, 127, and INT_MIN, 232).
        {INT_MIN, INT_MAX, 1},
        {INT_MIN, 1, -1},
        {INT_MAX, -1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathHelper::CompareAngle(c.a1, c.a2), c.result) << c.a1 << " " << c.a2;
    }
    // The value is clamped, not wrapped, and the limits are 180 either way: 200 becomes 180 and
    // not -160.
    EXPECT_EQ(MathHelper::LimitLatitude(200), 180);
    EXPECT_EQ(MathHelper::LimitLatitude(-181), -180);
    EXPECT_EQ(MathHelper::LimitLatitude(-45), -45);
}

TEST(MathHelper, PositionsOnTheUnitSphere) {
    for (int longitude : {0, 45, 200, -30}) {
        // From 90 degrees up the answer is the pole itself, exact and the same for these
        // longitudes. 135 does not carry on over the pole and down the far side.
        EXPECT_EQ(MathHelper::GetPosition(90, longitude), Vector3(0, 1, 0));
        EXPECT_EQ(MathHelper::GetPosition(135, longitude), Vector3(0, 1, 0));
        EXPECT_EQ(MathHelper::GetPosition(-90, longitude), Vector3(0, -1, 0));
    }
    // At longitudes 90 and 270 the sideways part is exactly 0.
    EXPECT_EQ(MathHelper::GetPosition(0, 90), Vector3(0, 0, 1));
    // The longitude wraps like other angles: 450 is 90, and -90 is 270.
    EXPECT_EQ(MathHelper::GetPosition(0, 450), Vector3(0, 0, 1));
    EXPECT_EQ(MathHelper::GetPosition(0, -90), Vector3(0, 0, -1));
    ExpectNear(MathHelper::GetPosition(0, 0), {1, 0, 0});
    ExpectNear(MathHelper::GetPosition(-89, 0),
               {std::cos(-89 * engine::Mathf::Deg2Rad), std::sin(-89 * engine::Mathf::Deg2Rad), 0});
    // y is the sine of the latitude. The cosine of the latitude, 0.866 here, is the radius of the
    // circle at that height, which the longitude splits into x = 0.866 * cos 60 and z = 0.866 *
    // sin 60.
    ExpectNear(MathHelper::GetPosition(30, 60), {0.8660254f * 0.5f, 0.5f, 0.8660254f * 0.8660254f});
}

TEST(MathHelper, LatitudeAndLongitudeOfAPosition) {
    struct Case {
        int latitude, longitude;
    };
    // The longitude comes back in 0 to 359, so 200 and 359 are not turned into negative angles.
    // Latitude 89 lies close to the pole, where little of the vector is left to tell the longitude
    // from.
    const Case cases[] = {{0, 0}, {30, 60}, {-45, 200}, {10, 359}, {89, 90}, {-60, 270}};
    for (const Case& c : cases) {
        // The factor 3 takes the point off the unit sphere: the length must come back as the
        // return value without disturbing the angles or the normal.
        const Vector3 position = MathHelper::GetPosition(c.latitude, c.longitude) * 3.0f;
        Vector3 normal;
        int latitude = 0;
        int longitude = 0;
        EXPECT_NEAR(MathHelper::GetLongitudeAndLatitude(position, normal, latitude, longitude),
                    3.0f, 1e-5f);
        EXPECT_EQ(latitude, c.latitude);
        EXPECT_EQ(longitude, c.longitude);
        ExpectNear(normal, position / 3.0f);
    }
    int latitude = 0;
    int longitude = 0;
    // On the axis just the latitude is checked, because at a pole the longitude makes no
    // difference to the point.
    EXPECT_FLOAT_EQ(MathHelper::GetLongitudeAndLatitude({0, 5, 0}, latitude, longitude), 5.0f);
    EXPECT_EQ(latitude, 90);
    // The origin has no direction; it answers zeros instead of undefined angles.
    Vector3 normal(1, 1, 1);
    // The angles and the normal start from values other than 0, so the zeros below show that the
    // outputs are written for the origin too.
    latitude = longitude = 7;
    EXPECT_EQ(MathHelper::GetLongitudeAndLatitude({0, 0, 0}, normal, latitude, longitude), 0.0f);
    EXPECT_EQ(normal, Vector3(0, 0, 0));
    EXPECT_EQ(latitude, 0);
    EXPECT_EQ(longitude, 0);
}

TEST(MathHelper, SegmentsIntersect1) {
    struct Case {
        Vector2 a, b, c, d;
        bool result;
    };
    // Shared points count as an intersection, even a single end. Collinear segments are told apart
    // by whether they overlap: 0 to 2 against 1 to 3 does, 0 to 1 against 5 to 6 does not.
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},    // crossing
        {{0, 0}, {2, 0}, {2, 0}, {3, 5}, true},    // touching at an end
        {{0, 0}, {2, 0}, {1, 0}, {1, 3}, true},    // an end on the other segment
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false},   // parallel
        {{0, 0}, {2, 0}, {3, -1}, {3, 1}, false},  // the line crosses, the segment does not
        {{0, 0}, {1, 0}, {5, 0}, {6, 0}, false},   // collinear and apart
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, true},    // collinear and overlapping
        {{0, 0}, {1, 1}, {1, 1}, {2, 2}, true},    // collinear, sharing an end
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathHelper::SegmentsIntersect1(c.a, c.b, c.c, c.d), c.result)
            << c.c.x << "," << c.c.y << " " << c.d.x << "," << c.d.y;
    }
}

TEST(MathHelper, SegmentsIntersect2AndItsCrossingPoint) {
    struct Case {
        Vector2 a, b, c, d;
        // The two forms can disagree, so a caller cannot swap one for the other. Both refuse a
        // crossing outside cd or beyond b. Measured as a fraction of ab from a, the form with the
        // point also takes the crossings at -0.25 and -0.5 in the table, and refuses the one at
        // -0.75.
        bool plain, withPoint;
        Vector2 point;
    };
    // The last row differs from SegmentsIntersect1, which answers true for the same overlapping
    // collinear segments. In the row with c at (1,1), the line through cd meets ab at (1,0), but
    // the segment stops short of it.
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, true, {1, 1}},
        {{0, 0}, {2, 0}, {1, -1}, {1, 1}, true, true, {1, 0}},
        // A crossing a quarter of ab before a counts only for the form with the point.
        {{0, 0}, {4, 0}, {-1, -1}, {-1, 1}, false, true, {-1, 0}},
        {{0, 0}, {4, 0}, {-2, -1}, {-2, 1}, false, true, {-2, 0}},
        {{0, 0}, {4, 0}, {-3, -1}, {-3, 1}, false, false, {0, 0}},
        {{0, 0}, {4, 0}, {5, -1}, {5, 1}, false, false, {0, 0}},
        {{0, 0}, {4, 0}, {1, 1}, {1, 3}, false, false, {0, 0}},
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false, false, {0, 0}},  // parallel
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, false, false, {0, 0}},  // collinear counts as parallel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c.x << "," << c.c.y << " " << c.d.x << "," << c.d.y);
        EXPECT_EQ(MathHelper::SegmentsIntersect2(c.a, c.b, c.c, c.d), c.plain);
        // The start value matches no expected point, so the (0,0) in the false rows shows that the
        // output is overwritten even when there is no crossing.
        Vector2 point(9, 9);
        EXPECT_EQ(MathHelper::SegmentsIntersect2(c.a, c.b, c.c, c.d, point), c.withPoint);
        ExpectNear(point, c.point);
    }
}

TEST(MathHelper, PointsOnLinesAndSegments) {
    const Vector2 a(0, 0);
    const Vector2 b(4, 2);
    EXPECT_TRUE(MathHelper::PointOnLine(a, b, {2, 1}));
    EXPECT_TRUE(MathHelper::PointOnLine(a, b, {8, 4}));
    // The cross product with ab is 4 * 1.01 - 2 * 2 = 0.04, which is already enough to be off the
    // line.
    EXPECT_FALSE(MathHelper::PointOnLine(a, b, {2, 1.01f}));
    EXPECT_TRUE(MathHelper::PointOnSegment(a, b, {2, 1}));
    // Both ends belong to the segment, whichever way round it is given. The points further down
    // are on the line but outside the ends.
    EXPECT_TRUE(MathHelper::PointOnSegment(a, b, b));
    EXPECT_TRUE(MathHelper::PointOnSegment(b, a, a));
    EXPECT_FALSE(MathHelper::PointOnSegment(a, b, {8, 4}));
    EXPECT_FALSE(MathHelper::PointOnSegment(a, b, {-2, -1}));
}

TEST(MathHelper, CirclesAndPoints) {
    // The distance 3 equals the radii's sum 1 + 2, and touching counts. The circles are treated as
    // filled, so one lying wholly inside the other intersects it too.
    EXPECT_TRUE(MathHelper::CirclesIntersection({0, 0}, 1, {3, 0}, 2));  // touching
    EXPECT_TRUE(MathHelper::CirclesIntersection({0, 0}, 5, {1, 0}, 1));  // one inside
    EXPECT_FALSE(MathHelper::CirclesIntersection({0, 0}, 1, {3, 0}, 1.9f));
    // The last argument is the squared radius: 3 * 3 + 4 * 4 = 25 lies exactly on the edge, which
    // counts as inside.
    EXPECT_TRUE(MathHelper::PointInCircle({3, 4}, {0, 0}, 25.0));
    EXPECT_FALSE(MathHelper::PointInCircle({3, 4}, {0, 0}, 24.9));

    EXPECT_TRUE(MathHelper::CircleSegmentIntersection({0, 0}, 1.0, {-2, 1}, {2, 1}));
    // This segment never meets the circle's edge. It counts because the test is against the filled
    // disc, unlike the form below that collects edge crossings.
    EXPECT_TRUE(MathHelper::CircleSegmentIntersection({0, 0}, 1.0, {-0.1f, 0}, {0.1f, 0}));
    EXPECT_FALSE(MathHelper::CircleSegmentIntersection({0, 0}, 1.0, {-2, 1.1f}, {2, 1.1f}));
    EXPECT_FALSE(MathHelper::CircleSegmentIntersection({0, 0}, 1.0, {2, 0}, {3, 0}));
}

TEST(MathHelper, CircleSegmentIntersectionPoints) {
    engine::Debug::SetEchoToStderr(false);
    struct Case {
        Vector2 center;
        float radius;
        Vector2 a, b;
        unsigned int multiplier;
        std::vector<Vector2> points;
    };
    // In the first row the crossings lie at 3/4 and 1/4 of the way from a to b, so (1,0) is listed
    // before (-1,0); reversing the segment reverses the order. With multiplier 100 the last row
    // becomes center 1 and radius 50, crossed at 51 and -49, which divide back to 0.51 and -0.49.
    // A multiplier of 0 finds nothing.
    const Case cases[] = {
        // Through the circle: the crossing farther along ab comes first.
        {{0, 0}, 1, {-2, 0}, {2, 0}, 1, {{1, 0}, {-1, 0}}},
        {{0, 0}, 1, {2, 0}, {-2, 0}, 1, {{-1, 0}, {1, 0}}},
        // From inside out, one crossing.
        {{0, 0}, 1, {0, 0}, {2, 0}, 1, {{1, 0}}},
        // Tangent.
        {{0, 0}, 1, {-1, 1}, {1, 1}, 1, {{0, 1}}},
        {{0, 0}, 1, {1, 1}, {3, 1}, 1, {}},
        // Missing, short of the circle, or no segment at all.
        {{0, 0}, 1, {-1, 2}, {1, 2}, 1, {}},
        {{0, 0}, 1, {2, 0}, {3, 0}, 1, {}},
        {{0, 0}, 1, {0.5f, 0}, {0.5f, 0}, 1, {}},
        {{0, 0}, 1, {-2, 0}, {2, 0}, 0, {}},
        // Scaled up for the computation and back for the answer.
        {{0.01f, 0}, 0.5f, {-1, 0}, {1, 0}, 100, {{0.51f, 0}, {-0.49f, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y
                                        << " x" << c.multiplier);
        // A leftover point is put in first: the list must be emptied by the call, even when there
        // is no crossing.
        std::vector<Vector2> points = {{9, 9}};
        EXPECT_EQ(MathHelper::CircleSegmentIntersection(c.center, c.radius, c.a, c.b, points,
                                                        c.multiplier),
                  !c.points.empty());
        // This has to stop the test on a mismatch, since the loop below indexes both lists by the
        // same i.
        ASSERT_EQ(points.size(), c.points.size());
        for (std::size_t i = 0; i < points.size(); ++i) ExpectNear(points[i], c.points[i], 1e-4f);
    }
    engine::Debug::SetEchoToStderr(true);
}

TEST(MathHelper, IsCollidingWithACentredRectangle) {
    const Vector3 center(100, 50, 0);
    // The size is the full width and height, so the rectangle spans x 80 to 120 and y 40 to 60.
    // The z of the point plays no part, as the 9 below shows.
    const Vector2 size(40, 20);
    EXPECT_TRUE(MathHelper::IsColliding({100, 50, 9}, center, size));
    EXPECT_TRUE(MathHelper::IsColliding({120, 40, 0}, center, size));  // corner edges count
    EXPECT_TRUE(MathHelper::IsColliding({80, 60, 0}, center, size));
    EXPECT_FALSE(MathHelper::IsColliding({121, 50, 0}, center, size));
    EXPECT_FALSE(MathHelper::IsColliding({100, 39, 0}, center, size));
}

TEST(MathHelper, SquaredDistanceFromPointToSegment) {
    struct Case {
        Vector2 a, b, c;
        double distance;
        Vector2 nearest;
    };
    // The nearest point is c's projection on ab, held between the ends. For (0,2) against
    // (0,0)-(3,3) the projection is 6 / 18 = 1/3 of the way, so (1,1), with squared distance 1 + 1
    // = 2. When a equals b there is no direction to project on, and the point itself is the
    // answer.
    const Case cases[] = {
        {{0, 0}, {4, 0}, {2, 3}, 9, {2, 0}},    // beside the segment
        {{0, 0}, {4, 0}, {-3, 4}, 25, {0, 0}},  // before a
        {{0, 0}, {4, 0}, {7, 4}, 25, {4, 0}},   // beyond b
        {{0, 0}, {4, 0}, {1, 0}, 0, {1, 0}},    // on the segment
        {{0, 0}, {4, 0}, {4, 0}, 0, {4, 0}},    // on b
        {{0, 0}, {4, 0}, {0, 0}, 0, {0, 0}},    // on a
        {{1, 1}, {1, 1}, {4, 5}, 25, {1, 1}},   // degenerate segment
        {{1, 1}, {1, 1}, {1, 1}, 0, {1, 1}},   {{0, 0}, {3, 3}, {0, 2}, 2, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.c.x << "," << c.c.y);
        EXPECT_NEAR(MathHelper::SqrMinDistanceFromPointToSegment(c.a, c.b, c.c), c.distance, 1e-5);
        Vector2 nearest(9, 9);
        // The form that also gives the nearest point must agree with the plain one on the
        // distance.
        EXPECT_NEAR(MathHelper::SqrMinDistanceFromPointToSegment(c.a, c.b, c.c, nearest),
                    c.distance, 1e-5);
        ExpectNear(nearest, c.nearest);
    }
}

TEST(MathHelper, SquaredDistanceBetweenSegments) {
    struct Case {
        Vector2 a, b, c, d;
        double distance;
        // p lies on ab and q on cd, so rows that swap the two segments expect p and q swapped as
        // well.
        Vector2 p, q;
    };
    // The distances are squared: the gap from 10 to 12 gives 4. Parallel segments can have many
    // equally near pairs, so the rule for a tie fixes which pair is reported. In the last two
    // rows, comparing ends with ends would give 8, from (10,0) to (12,2), where the true answer is
    // 1; each end has to be tried against the whole other segment.
    const Case cases[] = {
        // Crossing.
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, 0, {1, 1}, {1, 1}},
        // Parallel: the shorter one's ends against the longer one, d or b on a tie.
        {{0, 0}, {10, 0}, {2, 1}, {4, 1}, 1, {4, 0}, {4, 1}},
        {{2, 1}, {4, 1}, {0, 0}, {10, 0}, 1, {4, 1}, {4, 0}},
        {{0, 0}, {10, 0}, {12, 0}, {15, 0}, 4, {10, 0}, {12, 0}},
        // The lines cross inside ab only, or inside cd only.
        {{0, 0}, {10, 0}, {5, 1}, {5, 3}, 1, {5, 0}, {5, 1}},
        {{5, 1}, {5, 3}, {0, 0}, {10, 0}, 1, {5, 1}, {5, 0}},
        // Neither: nearest at two ends.
        {{0, 0}, {1, 0}, {3, 1}, {3, 5}, 5, {1, 0}, {3, 1}},
        // Neither, but nearest at an end of one against the middle of the other.
        {{0, 0}, {10, 0}, {5, 1}, {12, 2}, 1, {5, 0}, {5, 1}},
        {{5, 1}, {12, 2}, {0, 0}, {10, 0}, 1, {5, 1}, {5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y << " / " << c.c.x
                     << "," << c.c.y << " " << c.d.x << "," << c.d.y);
        Vector2 p(9, 9);
        Vector2 q(9, 9);
        EXPECT_NEAR(MathHelper::SqrMinDistanceBetweenSegments(c.a, c.b, c.c, c.d, p, q), c.distance,
                    1e-5);
        ExpectNear(p, c.p);
        ExpectNear(q, c.q);
    }
}

TEST(MathHelper, ReflectRotateAndCurve) {
    // The direction loses twice its part along the unit normal: (1,-1) has -1 along (0,1), so 2 is
    // added to y and (1,1) comes out.
    ExpectNear(MathHelper::ReflectDirection({1, -1}, {0, 1}), {1, 1});
    ExpectNear(MathHelper::ReflectDirection({3, 2}, {-1, 0}), {-3, 2});
    // Positive angles turn counter-clockwise.
    ExpectNear(MathHelper::RotateVector2({1, 0}, 90), {0, 1});
    ExpectNear(MathHelper::RotateVector2({1, 0}, -90), {0, -1});
    ExpectNear(MathHelper::RotateVector2({2, 1}, 180), {-2, -1});
    // 405 degrees acts as 45, which turns the diagonal (1,1) onto the y axis with its length, the
    // square root of 2, unchanged.
    ExpectNear(MathHelper::RotateVector2({1, 1}, 405), {0, 1.4142135f});

    const Vector3 start(0, 0, 0);
    const Vector3 control(2, 4, 0);
    const Vector3 end(4, 0, 2);
    // The curve has a single control point, with weights (1-t)^2, 2t(1-t) and t^2. At t = 0 and t
    // = 1 one weight is left, so the curve starts and ends exactly on the given points.
    ExpectNear(MathHelper::CalculateCubicBezierPoint(0, start, control, end), start);
    ExpectNear(MathHelper::CalculateCubicBezierPoint(1, start, control, end), end);
    // The weights are 0.25, 0.5 and 0.25, giving 0.5 * (2,4,0) + 0.25 * (4,0,2) = (2,2,0.5). The
    // curve is pulled towards the control point but does not pass through it.
    ExpectNear(MathHelper::CalculateCubicBezierPoint(0.5f, start, control, end), {2, 2, 0.5f});
    ExpectNear(MathHelper::CalculateCubicBezierPoint(0.25f, start, control, end),
               {1.0f, 1.5f, 0.125f});
}
