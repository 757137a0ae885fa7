// Four-by-four float matrix for 3D transforms and camera projections. Vectors are columns
// (M * v), so A * B applies B first. Spaces follow the engine's 3D rules: left-handed, y up,
// z forward, angles in degrees; camera space looks along +z.
#pragma once

#include "engine/core/math/quaternion.h"
#include "engine/core/math/vector3.h"
#include "engine/core/math/vector4.h"

namespace engine {

struct Matrix4x4 {
    // Column-major: element (row r, column c) is m[c * 4 + r].
    float m[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    static Matrix4x4 identity();
    static Matrix4x4 zero() { return {}; }

    float operator()(int row, int column) const { return m[column * 4 + row]; }
    float& operator()(int row, int column) { return m[column * 4 + row]; }
    Vector4 GetColumn(int column) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int column, Vector4 v);
    void SetRow(int row, Vector4 v);

    // Translation, then rotation, then scale read right to left: scale first, then rotate, then
    // move (the local-to-parent matrix of a transform).
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);

    // Projection of a camera space looking along +z. Depth maps near to -1 and far to +1, and
    // clip w is the camera-space z, so points behind the camera have negative w. `fieldOfView` is
    // the vertical angle in degrees and `aspect` width over height.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);
    // The placement (local-to-world) of an object at `from` whose forward points at `to`, with up
    // as close to `up` as possible. Its inverse is a view matrix.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    bool operator==(const Matrix4x4&) const = default;

    // The general inverse; a singular matrix answers the zero matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;
    bool isIdentity() const;

    // A point with the projective divide (for projections); a zero w leaves x, y, z undivided.
    Vector3 MultiplyPoint(Vector3 p) const;
    // A point through an affine matrix (no divide; the bottom row is ignored).
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    // A direction: rotation and scale only, no translation.
    Vector3 MultiplyVector(Vector3 v) const;
};

}  // namespace engine
