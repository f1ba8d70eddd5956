// The drawing components as plain data: bounds, normals, rooms, camera math and particles. None of
// this needs a context, so the game can project and aim with no window at all.

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/drawables.h"
#include "platform/render/render.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace nl {

void Mesh::computeBounds() {
    if (positions.empty()) {
        boundsMin = boundsMax = vec3(0);
        return;
    }
    boundsMin = boundsMax = positions.front();
    for (const vec3& p : positions) {
        boundsMin = glm::min(boundsMin, p);
        boundsMax = glm::max(boundsMax, p);
    }
}

void Mesh::computeNormals() {
    // Faces wind clockwise seen from the front, so cross(b - a, c - a) points out of the face. Each
    // face adds its unnormalised normal: big faces weigh more.
    normals.assign(positions.size(), vec3(0));
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= positions.size() || b >= positions.size() || c >= positions.size()) continue;
        const vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
        normals[a] += n, normals[b] += n, normals[c] += n;
    }
    for (vec3& n : normals) {
        const float len = glm::length(n);
        n = len > 1e-12f ? n / len : kUp;
    }
    ++version;
}

std::unique_ptr<Material> Material::copy() const {
    auto m = std::make_unique<Material>(name, shader);
    m->color = color;
    m->texture = texture;
    m->textureOffset = textureOffset;
    m->textureScale = textureScale;
    m->emissive = emissive;
    m->doubleSided = doubleSided;
    return m;
}

bool Room::contains(vec3 p) const {
    return glm::all(glm::greaterThanEqual(p, boundsMin)) && glm::all(glm::lessThanEqual(p, boundsMax));
}

Room* MeshRenderer::roomOf() const {
    return room ? room.get() : object().getInParents<Room>();
}

// The camera.

ivec2& Camera::screenSize() {
    static ivec2 size{1280, 720};
    return size;
}

float Camera::aspect() const {
    const ivec2 size = target ? ivec2(target->width, target->height) : screenSize();
    return size.y > 0 ? float(size.x) / float(size.y) : 1.0f;
}

mat4 Camera::view() const {
    // The inverse of the camera's pose; its scale plays no part in what it sees.
    const mat4 pose =
        glm::translate(mat4(1), transform().position()) * glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

mat4 Camera::projection() const {
    if (customProjection) return *customProjection;
    // Left-handed: the view looks along +z, and depth runs -1..1 from near to far.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClip, farClip);
}

vec3 Camera::worldToViewport(vec3 p) const {
    const vec4 eye = view() * vec4(p, 1);
    const vec4 clip = projection() * eye;
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, eye.z};
}

void Camera::screenPointToRay(vec2 screen, vec3& origin, vec3& direction) const {
    const ivec2 size = target ? ivec2(target->width, target->height) : screenSize();
    const vec2 ndc = screen / glm::max(vec2(size), vec2(1)) * 2.0f - 1.0f;
    const mat4 inverse = glm::inverse(projection() * view());
    vec4 nearPoint = inverse * vec4(ndc, -1, 1), farPoint = inverse * vec4(ndc, 1, 1);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    origin = vec3(nearPoint);
    direction = glm::normalize(vec3(farPoint) - vec3(nearPoint));
}

// Particles.

void ParticleSystem::emit(int count) {
    const vec3 from = transform().position();
    const vec3 forward = transform().forward();
    const float life = std::max(lifetime, 1e-3f);
    for (int i = 0; i < count; ++i) {
        const vec3 way =
            glm::normalize(glm::mix(forward, spray_.onUnitSphere(), clamp01(spread)) + 1e-6f * kUp);
        particles_.push_back({from, way * startSpeed, 0.0f, life});
    }
}

void ParticleSystem::onFrame() {
    const float dt = clock().deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!emitting) return;
    debt_ += rate * dt;
    const int due = int(debt_);
    debt_ -= float(due);
    // A long stall should not dump a cloud all at once.
    emit(std::min(due, 64));
}

void RenderSettings::setQualityLevel(int q) {
    q = std::clamp(q, 0, 2);
    if (q == quality_) return;
    quality_ = q;
    ++qualityChanges_;
}

}  // namespace nl

namespace nl {

void MeshRenderer::onEnable() {
    Drawables::join(drawables(world()).renderers, *this);
}
void Room::onEnable() {
    Drawables::join(drawables(world()).rooms, *this);
}
void Light::onEnable() {
    Drawables::join(drawables(world()).lights, *this);
}
void Camera::onEnable() {
    Drawables::join(drawables(world()).cameras, *this);
}
void LineRenderer::onEnable() {
    Drawables::join(drawables(world()).lines, *this);
}
void ParticleSystem::onEnable() {
    Drawables::join(drawables(world()).particles, *this);
}

}  // namespace nl
