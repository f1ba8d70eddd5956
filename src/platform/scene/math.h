#pragma once
// Space is left-handed: x right, y up, z forward. Positive yaw turns right, positive pitch looks
// down. Euler angles are degrees, applied about z, then x, then y.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace nl {

using glm::ivec2;
using glm::mat3;
using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr vec3 kUp{0, 1, 0};
inline constexpr vec3 kRight{1, 0, 0};
inline constexpr vec3 kForward{0, 0, 1};

/// Rotation from Euler degrees (x pitch, y yaw, z roll), applied z, then x, then y.
quat eulerToQuat(vec3 degrees);
/// The inverse of eulerToQuat, each angle in [0, 360).
vec3 quatToEuler(quat q);
/// The rotation whose forward is `forward` and whose up is as near `up` as it can be.
quat lookRotation(vec3 forward, vec3 up = kUp);
/// Rotates `from` towards `to` by at most `maxDegrees`.
quat rotateTowards(quat from, quat to, float maxDegrees);
/// Angle between two rotations, degrees.
float angleBetween(quat a, quat b);
vec3 moveTowards(vec3 from, vec3 to, float maxDistance);
float moveTowards(float from, float to, float maxDelta);
inline float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
float lerpAngle(float a, float b, float t);
/// Signed angle difference b - a in (-180, 180].
float deltaAngle(float a, float b);

}  // namespace nl
