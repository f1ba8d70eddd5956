#pragma once
// Drawing, on OpenGL ES 3.0. The components here are scene data that the game may read and write
// with no window at all (cameras still project); a Renderer draws them when there is a context.

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/texture.h"
#include "platform/scene/world.h"

namespace nl {

/// Triangles wind clockwise seen from their front; the back is culled unless the material is
/// double-sided.
class Mesh : public Tracked {
public:
    struct Submesh {
        std::uint32_t first = 0, count = 0;  // into indices
    };
    explicit Mesh(std::string name = {}) : name(std::move(name)) {}
    std::string name;
    std::vector<vec3> positions, normals;
    /// v = 0 is the top row of the texture.
    std::vector<vec2> uv;
    /// Per-vertex colour, multiplied in; baked light and dirt live here.
    std::vector<vec4> colors;
    std::vector<std::uint32_t> indices;
    std::vector<Submesh> submeshes;  // empty: one submesh of every index
    std::uint64_t version = 1;
    vec3 boundsMin{0}, boundsMax{0};
    void computeBounds();
    void computeNormals();
    std::size_t triangleCount() const { return indices.size() / 3; }
};

class Material : public Tracked {
public:
    enum class Shader { Lit, Unlit, Transparent, Additive, Sky };
    explicit Material(std::string name = {}, Shader shader = Shader::Lit)
        : name(std::move(name)), shader(shader) {}
    std::string name;
    Shader shader;
    vec4 color{1};
    Ref<Texture> texture;
    vec2 textureOffset{0}, textureScale{1};
    vec3 emissive{0};
    bool doubleSided = false;
    /// Lets the game give a renderer its own copy to recolour.
    std::unique_ptr<Material> copy() const;
};

/// What a renderer belongs to for lights and culling: a room lights only what is in it.
class Room : public Component {
public:
    std::string label;
    /// World-space box that holds the room.
    vec3 boundsMin{0}, boundsMax{0};
    /// Rooms seen through this one's openings.
    std::vector<Ref<Room>> neighbours;
    bool contains(vec3 p) const;
    void onEnable() override;

private:
    friend struct Drawables;
    bool listed_ = false;
};

class MeshRenderer : public Component {
public:
    Ref<Mesh> mesh;
    std::vector<Ref<Material>> materials;  // one for each submesh
    bool visible = true;
    /// The room found above it when null.
    Ref<Room> room;
    /// Rooms whose lamps light it as well as its own: a door standing in a doorway between two.
    std::vector<Ref<Room>> alsoLitBy;
    Room* roomOf() const;
    void onEnable() override;

private:
    friend struct Drawables;
    bool listed_ = false;
};

class Light : public Component {
public:
    enum class Type { Point, Spot, Directional };
    Type type = Type::Point;
    vec3 color{1, 0.85f, 0.6f};
    float intensity = 1;
    float range = 10;
    float spotAngle = 60;
    /// The room found above it when null. A lamp that belongs to no room lights every room (the
    /// player's torch goes where the player goes), and so does a directional light unless it is
    /// given one (the moon lights the yard, not the cellar).
    Ref<Room> room;
    void onEnable() override;

private:
    friend struct Drawables;
    bool listed_ = false;
};

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.05f, farClip = 200;
    vec4 clearColor{0, 0, 0, 1};
    /// Drawn into this texture instead of the screen.
    Ref<Texture> target;
    int depth = 0;
    /// Mirrored view: culling turned inside out.
    bool invertCulling = false;
    /// When set, used instead of the perspective projection.
    std::optional<mat4> customProjection;

    float aspect() const;
    mat4 view() const;
    mat4 projection() const;
    /// x, y in 0..1 from the bottom-left of the view; z the depth in front of the camera.
    vec3 worldToViewport(vec3 p) const;
    /// The ray through a screen point (pixels from the bottom-left).
    void screenPointToRay(vec2 screen, vec3& origin, vec3& direction) const;
    /// Size it projects for, when it has no target; set by the host and the rig.
    static ivec2& screenSize();
    void onEnable() override;

private:
    friend struct Drawables;
    bool listed_ = false;
};

/// A line of some width between two points.
class LineRenderer : public Component {
public:
    vec3 a{0}, b{0};
    float width = 0.05f;
    vec4 color{1, 0, 0, 1};
    bool useWorldSpace = true;
    void onEnable() override;

private:
    friend struct Drawables;
    bool listed_ = false;
};

/// Soft billboards moving on their own: dust, smoke, sparks, water.
class ParticleSystem : public Component {
public:
    Ref<Texture> texture;
    vec4 color{1};
    bool additive = false;
    float rate = 10;  // a second
    float lifetime = 2;
    float startSize = 0.2f, endSize = 0.4f;
    float startSpeed = 0.5f;
    vec3 gravity{0};
    float spread = 0.3f;  // 0 straight along forward, 1 every way
    bool emitting = true;
    void emit(int count);
    void onFrame() override;
    void onEnable() override;
    struct Particle {
        vec3 position, velocity;
        float age, life;
    };
    const std::vector<Particle>& particles() const { return particles_; }

private:
    std::vector<Particle> particles_;
    float debt_ = 0;
    friend struct Drawables;
    bool listed_ = false;
    /// Its own numbers, so that smoke never shifts the game's random draws.
    Random spray_{0x5eed};
};

/// Lamps one object takes at each quality, Low to High: the strongest of those that reach it.
inline constexpr std::array<int, 3> kLampsPerObject{2, 4, 8};

/// The share of a lamp's light that falls `distance` from it, as the lit faces are shaded: all of
/// it under the lamp, soon much less, so that a lamp makes a pool, and none at its range.
inline float lampFalloff(float distance, float range) {
    const float r = std::clamp(distance / std::max(range, 1e-3f), 0.0f, 1.0f);
    return (1 - r * r) * (1 - r * r) / (1 + 3 * r * r);
}

/// Fog, sky, ambient light and quality, per scene.
class RenderSettings : public System {
public:
    explicit RenderSettings(World& world) : System(world) {}
    int order() const override { return 79; }
    bool fog = true;
    vec3 fogColor{0.02f, 0.02f, 0.03f};
    float fogStart = 8, fogEnd = 40;
    /// How much of a face's ambient light, and of its lamplight, is left to it past the fog's end,
    /// 0..1, on top of the fog's colour: 0 fades everything into one flat colour; a little keeps a
    /// far wall a wall in the dark, and a far lamp a glow in it.
    float fogKeepsAmbient = 0, fogKeepsLamps = 0;
    vec3 ambient{0.05f, 0.05f, 0.07f};
    /// How much more ambient light falls on faces turned up than on faces turned down, 0..1.
    float ambientFromAbove = 0;
    /// How far a lamp's light wraps round a shape onto the faces turned from it, 0..1: a little
    /// keeps the back of a chair from going flat black.
    float lampWrap = 0;
    /// How much the deepest shadows are brightened at the end, 0..3 (1 doubles the darkest shades),
    /// fading out by mid-grey: a shape in a dark corner still reads on a phone while lamplight and
    /// the lamps' pools stay as they are.
    float shadowLift = 0;
    Ref<Material> sky;
    /// Towards the moon, for the sky to draw it; zero for no moon.
    vec3 moonDirection{0};
    /// 0 Low, 1 Medium, 2 High. Applying the level already set changes nothing.
    int qualityLevel() const { return quality_; }
    void setQualityLevel(int q);
    std::uint64_t qualityChanges() const { return qualityChanges_; }

private:
    int quality_ = 1;
    std::uint64_t qualityChanges_ = 0;
};

inline RenderSettings& renderSettings(World& w) {
    return w.system<RenderSettings>();
}

struct FrameStats {
    int drawCalls = 0;
    std::size_t triangles = 0;
};

/// Draws a world into the current GL context: the cameras with targets, then the main camera (the
/// active Camera of greatest depth without a target), then the screen canvases.
class Renderer {
public:
    Renderer();
    ~Renderer();
    void render(World& world, ivec2 size);
    /// Draws from a free camera pose instead of the scene's camera.
    void renderFrom(World& world, ivec2 size, vec3 position, quat rotation, float fov = 60);
    /// RGBA, rows from the top.
    std::vector<std::uint8_t> readPixels(ivec2 size) const;
    /// One textured, fogged, full-screen quad: the floor that frame times are measured against.
    void renderFloorQuad(ivec2 size);
    const FrameStats& stats() const { return stats_; }
    /// Forget device copies (a new scene).
    void clearCache();
    struct Internal;

private:
    void gatherCanvases(World& world);
    void drawScreenCanvases(ivec2 size);
    std::unique_ptr<Internal> internal_;
    FrameStats stats_;
};

}  // namespace nl
