/*
 * Converts between Euler degrees, directions and quaternions, and steps or blends values towards a
 * target. Angles are degrees at the interface and radians inside. rotateTowards measures its step
 * with angleBetween, and lerpAngle takes the short way round through deltaAngle.
 */
#include "platform/scene/math.h"

#include <cmath>
#include <glm/gtx/euler_angles.hpp>

namespace nl {

quat eulerToQuat(vec3 d) {
    const vec3 r = glm::radians(d);
    const quat qx = glm::angleAxis(r.x, kRight);
    const quat qy = glm::angleAxis(r.y, kUp);
    const quat qz = glm::angleAxis(r.z, kForward);
    // The rightmost factor acts first, which gives the order z, x, y.
    return glm::normalize(qy * qx * qz);
}

static float wrap360(float a) {
    a = std::fmod(a, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative such as -1e-6 rounds to exactly 360 after the addition; this brings it to 0.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

vec3 quatToEuler(quat q) {
    // R = Ry * Rx * Rz, so the third row of the matrix gives the pitch.
    const mat3 m = glm::mat3_cast(glm::normalize(q));
    float pitch, yaw, roll;
    const float sx = -m[2][1];  // row 1, column 2 in column-major storage: m[col][row]
    pitch = std::asin(glm::clamp(sx, -1.0f, 1.0f));
    // Near straight up or down, yaw and roll turn about the same axis, so roll is set to 0 and yaw
    // takes both: (90, 50, 20) comes back as (90, 30, 0).
    if (std::abs(sx) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    return {wrap360(glm::degrees(pitch)), wrap360(glm::degrees(yaw)), wrap360(glm::degrees(roll))};
}

quat lookRotation(vec3 forward, vec3 up) {
    if (glm::dot(forward, forward) < 1e-12f) return quat(1, 0, 0, 0);
    const vec3 z = glm::normalize(forward);
    vec3 x = glm::cross(up, z);
    // Reached when up is zero or parallel to forward; the substitute axis is never parallel to z.
    if (glm::dot(x, x) < 1e-12f) x = glm::cross(std::abs(z.y) < 0.9f ? kUp : kRight, z);
    x = glm::normalize(x);
    const vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(mat3(x, y, z)));
}

float angleBetween(quat a, quat b) {
    // q and -q are the same rotation, hence the abs; the cap keeps rounding from giving acos a
    // value above 1.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

quat rotateTowards(quat from, quat to, float maxDegrees) {
    const float angle = angleBetween(from, to);
    if (angle <= 1e-4f) return to;
    return glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / angle)));
}

vec3 moveTowards(vec3 from, vec3 to, float maxDistance) {
    const vec3 d = to - from;
    const float len = glm::length(d);
    if (len <= maxDistance || len < 1e-9f) return to;
    return from + d / len * maxDistance;
}

float moveTowards(float from, float to, float maxDelta) {
    if (std::abs(to - from) <= maxDelta) return to;
    return from + (to > from ? maxDelta : -maxDelta);
}

float deltaAngle(float a, float b) {
    // fmod keeps the sign, so one correction is enough: from 350 to 10 gives -340, then 20.
    float d = std::fmod(b - a, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

float lerpAngle(float a, float b, float t) {
    return a + deltaAngle(a, b) * clamp01(t);
}

}  // namespace nl
