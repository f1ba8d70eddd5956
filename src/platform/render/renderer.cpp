// The frame's pictures: the cameras that draw into textures, then the main camera, then the screen
// canvases. Each camera sees the room it stands in and the rooms whose boxes it can see through
// the openings; what stands in no room is always considered. Opaque things go front to back, then
// the sky fills what is left, then see-through things back to front, lines, particles and the
// canvases that stand in the world.

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <unordered_set>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/canvas_draw.h"
#include "platform/render/device.h"
#include "platform/render/drawables.h"
#include "platform/render/fonts.h"
#include "platform/render/render.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/ui.h"

namespace nl {
namespace {

// drawOne copies an object's lamps into arrays of kMaxLights entries, so the High count, the
// largest of the three, must fit. Both are 8 now; raise them together.
static_assert(kLampsPerObject[2] <= gpu::kMaxLights, "the lit shader holds no more lamps than that");

struct Box {
    vec3 min{0}, max{0};
    vec3 center() const { return (min + max) * 0.5f; }
};

// Transforms all eight corners and takes their extent, because after a rotation any corner may be
// the outermost. The bits of i pick the corner: 5 is max x, min y, max z. The result may be looser
// than the mesh but does not cut into its bounds.
Box worldBox(const Mesh& mesh, const mat4& model) {
    Box b{vec3(model * vec4(mesh.boundsMin, 1)), vec3(model * vec4(mesh.boundsMin, 1))};
    for (int i = 1; i < 8; ++i) {
        const vec3 corner{i & 1 ? mesh.boundsMax.x : mesh.boundsMin.x,
                          i & 2 ? mesh.boundsMax.y : mesh.boundsMin.y,
                          i & 4 ? mesh.boundsMax.z : mesh.boundsMin.z};
        const vec3 p = vec3(model * vec4(corner, 1));
        b.min = glm::min(b.min, p), b.max = glm::max(b.max, p);
    }
    return b;
}

// On each axis at most one of the two differences is positive, and both are clamped to zero within
// the box, so a point inside is at distance 0. For a box from 0 to 1 and a point at (3, 0.5, 0.5)
// the result is 2.
float distanceToBox(vec3 p, const Box& b) {
    return glm::length(glm::max(glm::max(b.min - p, p - b.max), vec3(0)));
}

/// The six planes of what a camera sees, each pointing inwards.
struct Frustum {
    std::array<vec4, 6> planes;
    // A point is inside when -w <= x, y, z <= w in clip space, and each of those six tests is a
    // sum or difference of two matrix rows. glm stores columns, hence the transpose. The planes
    // are not normalized, so only the sign of a plane test means anything, not its size.
    explicit Frustum(const mat4& m) {
        const mat4 t = glm::transpose(m);
        planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    }
    // Tests just the corner farthest along each plane's normal: if that one is outside, the whole
    // box is. A box near a frustum corner can pass without being visible, which costs a draw but
    // loses nothing.
    bool meets(const Box& b) const {
        for (const vec4& p : planes) {
            const vec3 far{p.x > 0 ? b.max.x : b.min.x, p.y > 0 ? b.max.y : b.min.y,
                           p.z > 0 ? b.max.z : b.min.z};
            if (glm::dot(vec3(p), far) + p.w < 0) return false;
        }
        return true;
    }
};

struct View {
    mat4 view{1}, projection{1}, viewProj{1};
    vec3 eye{0};
    vec4 clear{0, 0, 0, 1};
    /// Mirrored, or drawn upside down into a texture: faces wind the other way.
    bool inverted = false;
};

// One light as a pass sees it. The vectors go to the shader as they are: position.w is 0 for a
// direction and 1 for a point, color.w carries the range, spot.w the cosine of half the cone. The
// other fields serve the choice of lamps on the CPU.
struct Lamp {
    vec4 position, color, spot;
    vec3 at;
    float range, intensity;
    const Room* room;  // null: lights every room
    bool directional;
};

// One submesh to draw. Its lamps are the lampCount entries of chosenLamps from firstLamp on, and
// those are indices into lamps, so a Draw is good only until the next view rebuilds these lists.
struct Draw {
    const gpu::MeshCopy* mesh;
    const Material* material;
    Mesh::Submesh part;
    mat4 model;
    float distance;
    int firstLamp, lampCount;
};

// Stands in for a missing material, so a renderer without one is still drawn lit. It is built on
// first use and shared.
const Material& fallbackMaterial() {
    static const Material m("default", Material::Shader::Lit);
    return m;
}

}  // namespace

struct Renderer::Internal {
    gpu::Device device;
    gpu::Fonts fonts;
    Mesh floorQuad{"floor quad"};
    Texture floorTexture{"floor", 256, 256};

    // Rebuilt for each view.
    std::vector<Lamp> lamps;
    // The lamp indices of all objects end to end; the parts of one renderer share a slice.
    std::vector<int> chosenLamps;
    std::vector<Draw> opaque, seeThrough, skyDomes;
    std::vector<gpu::SpriteVertex> sprites;
    std::vector<Canvas*> worldCanvases, screenCanvases;

    /// The window's picture at High quality: two samples a pixel, resolved when it is done.
    struct Smoothed {
        GLuint fbo = 0, color = 0, depth = 0;
        // The window's own format may differ from ours, and samples resolve only between equal
        // formats, so they resolve here first.
        GLuint resolvedFbo = 0, resolved = 0;
        ivec2 size{0};
        bool failed = false;
    } smoothed;

    /// The framebuffer to draw the window's picture into: the smoothed one when it can be had.
    GLuint smoothedTarget(ivec2 size) {
        Smoothed& s = smoothed;
        // A failure is remembered. The 0 returned is the window's own framebuffer, so the caller
        // then draws straight to it and has nothing to resolve.
        if (s.failed) return 0;
        if (s.fbo && s.size == size) return s.fbo;
        if (!s.fbo) {
            glGenFramebuffers(1, &s.fbo);
            glGenRenderbuffers(1, &s.color);
            glGenRenderbuffers(1, &s.depth);
            glGenFramebuffers(1, &s.resolvedFbo);
            glGenRenderbuffers(1, &s.resolved);
        }
        // Reached on first use and after a change of size: the names are kept and only their
        // storage is allocated anew.
        s.size = size;
        glBindRenderbuffer(GL_RENDERBUFFER, s.color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, 2, GL_RGBA8, size.x, size.y);
        glBindRenderbuffer(GL_RENDERBUFFER, s.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, 2, GL_DEPTH_COMPONENT24, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, s.fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, s.depth);
        s.failed = glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE;
        // The second buffer has one sample a pixel and the same RGBA8 format as the first, as a
        // resolving blit in ES 3.0 requires. It needs no depth, since only colour is copied.
        glBindRenderbuffer(GL_RENDERBUFFER, s.resolved);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, s.resolvedFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, s.resolved);
        s.failed = s.failed || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return s.failed ? 0 : s.fbo;
    }

    // Needs the GL context still current. The fonts and the device are members, so they are
    // destroyed after this body, the fonts first.
    ~Internal() {
        if (smoothed.fbo) glDeleteFramebuffers(1, &smoothed.fbo);
        if (smoothed.color) glDeleteRenderbuffers(1, &smoothed.color);
        if (smoothed.depth) glDeleteRenderbuffers(1, &smoothed.depth);
        if (smoothed.resolvedFbo) glDeleteFramebuffers(1, &smoothed.resolvedFbo);
        if (smoothed.resolved) glDeleteRenderbuffers(1, &smoothed.resolved);
    }

    Internal() {
        floorQuad.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
        // The texture repeats eight times each way. One copy has eight squares of 32 texels a
        // side, so the quad shows 64 by 64 squares.
        floorQuad.uv = {{0, 8}, {0, 0}, {8, 0}, {8, 8}};
        floorQuad.indices = {0, 1, 2, 0, 2, 3};
        for (int y = 0; y < floorTexture.height; ++y)
            for (int x = 0; x < floorTexture.width; ++x)
                floorTexture.set(
                    x, y, ((x / 32 + y / 32) % 2) ? vec4(0.5f, 0.45f, 0.4f, 1) : vec4(0.3f, 0.28f, 0.25f, 1));
    }
};

namespace {

// Draws the world once from one view. It is made for a single run(), which fills the shared lists
// in Internal and then draws from them, so passes must follow one another and not overlap.
class Pass {
public:
    Pass(Renderer::Internal& in, World& world, FrameStats& stats, const View& view)
        : in_(in),
          world_(world),
          stats_(stats),
          view_(view),
          settings_(renderSettings(world)),
          frustum_(view.viewProj) {}

    void run() {
        glClearColor(view_.clear.r, view_.clear.g, view_.clear.b, view_.clear.a);
        // glClear obeys the depth mask; with writes off, the old depth would survive the clear.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        // Less-or-equal, because the sky triangle lies at the far plane, where the depth equals
        // the cleared value; a strict test would reject it.
        glDepthFunc(GL_LEQUAL);
        // The order matters from here on. Lamps come before draws, as each draw picks from them;
        // opaque things lay down the depth that the sky and all blended drawing test against.
        gatherLamps();
        gatherDraws();
        drawOpaque();
        drawSky();
        drawSeeThrough();
        drawLines();
        drawParticles();
        drawWorldCanvases();
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glFrontFace(GL_CW);
    }

private:
    /// The camera's room and what it sees through the openings; empty when it stands in no room.
    std::unordered_set<const Room*> visibleRooms() {
        std::unordered_set<const Room*> seen;
        // The walk starts from the eye's room, which is taken without a frustum test, since the
        // eye is in it.
        const Room* here = roomAt(view_.eye);
        if (!here) return seen;
        std::vector<const Room*> open{here};
        seen.insert(here);
        while (!open.empty()) {
            const Room* r = open.back();
            open.pop_back();
            for (const Ref<Room>& n : r->neighbours) {
                const Room* next = n.get();
                // Skipping rooms already seen ends the walk, as neighbours usually name each
                // other.
                if (!next || !next->isActiveAndEnabled() || seen.count(next)) continue;
                // The whole frustum is used for each room, not one narrowed to the opening. A room
                // out of view is not walked through either, so what lies beyond it must be reached
                // by another way.
                if (!frustum_.meets({next->boundsMin, next->boundsMax})) continue;
                seen.insert(next);
                open.push_back(next);
            }
        }
        return seen;
    }

    /// The smallest room that holds the point: a closet standing inside a bigger room, not that room.
    const Room* roomAt(vec3 p) const {
        const Room* best = nullptr;
        float bestVolume = 0;
        for (const Ref<Room>& r : drawables(world_).rooms) {
            if (!r || !r->isActiveAndEnabled() || !r->contains(p)) continue;
            const vec3 size = r->boundsMax - r->boundsMin;
            const float volume = size.x * size.y * size.z;
            // With a 2 cubic unit closet inside a room of 60, the closet wins. Between equal
            // volumes the first listed stays.
            if (!best || volume < bestVolume) best = r.get(), bestVolume = volume;
        }
        return best;
    }

    // Dereferences the list without null checks, which holds because render and renderFrom prune
    // the lists before any pass.
    void gatherLamps() {
        in_.lamps.clear();
        for (const Ref<Light>& ref : drawables(world_).lights) {
            const Light& l = *ref;
            const Transform& t = l.transform();
            Lamp lamp{};
            lamp.directional = l.type == Light::Type::Directional;
            lamp.intensity = l.intensity;
            // Kept above zero because chooseLamps divides by it.
            lamp.range = std::max(l.range, 1e-3f);
            lamp.at = t.position();
            lamp.color = vec4(l.color * l.intensity, lamp.range);
            lamp.position = lamp.directional ? vec4(t.forward(), 0) : vec4(lamp.at, 1);
            const float cone = std::cos(glm::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) / 2));
            // The default angle of 60 gives cos 30°, about 0.87. Lamps that are not spots get -2,
            // below any cosine, so a cone test against it cannot fail.
            lamp.spot = l.type == Light::Type::Spot ? vec4(t.forward(), cone) : vec4(0, 0, 0, -2);
            // A room set by hand wins over the one found among the parents. With neither, the null
            // means that the lamp lights every room.
            lamp.room = l.room ? l.room.get() : l.object().getInParents<Room>();
            // Unlit lamps are dropped here, so they cannot take one of an object's few places.
            if (l.intensity > 0) in_.lamps.push_back(lamp);
        }
    }

    /// The strongest lamps that reach the box and belong to its room, or to a room it is also lit by.
    std::pair<int, int> chooseLamps(const Room* room, std::span<const Ref<Room>> alsoLitBy, const Box& box) {
        // The quality level is the index: 2, 4 or 8 lamps.
        const int limit = kLampsPerObject[std::size_t(settings_.qualityLevel())];
        std::vector<Scored>& reaching = scored_;
        reaching.clear();
        auto lights = [&](const Lamp& l) {
            // A lamp with no room passes everywhere. A lamp that has one does not light an object
            // whose room is null, unless alsoLitBy names that room.
            if (!l.room || l.room == room) return true;
            for (const Ref<Room>& r : alsoLitBy)
                if (r.get() == l.room) return true;
            return false;
        };
        for (int i = 0; i < int(in_.lamps.size()); ++i) {
            const Lamp& l = in_.lamps[std::size_t(i)];
            if (!lights(l)) continue;
            if (l.directional) {
                // A directional light has no distance to weigh, so it is put ahead of ordinary
                // lamps: at intensity 0.1 it scores 100, and a point lamp would need an intensity
                // above that to beat it.
                reaching.push_back({l.intensity * 1e3f, i});
                continue;
            }
            const float d = distanceToBox(l.at, box);
            if (d >= l.range) continue;
            // Falls off linearly to the range. Intensity 2 and range 10 at distance 4 score 1.2,
            // ahead of a lamp of intensity 1 touching the box, which scores 1. This only ranks
            // lamps; it is not the shading.
            reaching.push_back({l.intensity * (1 - d / l.range), i});
        }
        std::sort(reaching.begin(), reaching.end(), [](const Scored& a, const Scored& b) {
            // Equal scores fall back to the index, so the choice does not depend on how std::sort
            // leaves ties.
            return a.score != b.score ? a.score > b.score : a.index < b.index;
        });
        const int first = int(in_.chosenLamps.size());
        const int count = std::min(limit, int(reaching.size()));
        for (int i = 0; i < count; ++i) in_.chosenLamps.push_back(reaching[std::size_t(i)].index);
        // Returned as a place in chosenLamps and not as a pointer, because that vector may still
        // grow and move.
        return {first, count};
    }

    void gatherDraws() {
        in_.opaque.clear(), in_.seeThrough.clear(), in_.skyDomes.clear(), in_.chosenLamps.clear();
        const auto rooms = visibleRooms();
        // An empty set means that the eye stands in no room; then nothing is hidden by room and
        // the frustum alone decides.
        const bool roomCulling = !rooms.empty();
        for (const Ref<MeshRenderer>& ref : drawables(world_).renderers) {
            const MeshRenderer& r = *ref;
            if (!r.visible || !r.mesh) continue;
            Mesh& mesh = *r.mesh;
            const Room* room = r.roomOf();
            // The room test goes first since it is a set lookup; it spares the eight corner
            // transforms below.
            if (roomCulling && room && !rooms.count(room)) continue;
            const mat4& model = r.transform().localToWorld();
            const Box box = worldBox(mesh, model);
            if (!frustum_.meets(box)) continue;
            // Asked for only after both culling tests, so a mesh that is out of sight is not
            // copied to the device for this view.
            const gpu::MeshCopy* copy = in_.device.mesh(mesh);
            if (!copy) continue;
            // Loose things (the cast, what the player drops) take the light of the room they are in.
            const Room* lightRoom = room ? room : roomAt(box.center());
            const auto [firstLamp, lampCount] = chooseLamps(lightRoom, r.alsoLitBy, box);
            const float distance = glm::length(box.center() - view_.eye);
            const Mesh::Submesh whole{0, std::uint32_t(mesh.indices.size())};
            // A mesh with no submeshes is treated as one part of all its indices. The span then
            // points at the local above, so it must not outlive this turn of the loop; each Draw
            // copies its part.
            const std::span<const Mesh::Submesh> parts = mesh.submeshes.empty()
                                                             ? std::span<const Mesh::Submesh>(&whole, 1)
                                                             : std::span(mesh.submeshes);
            for (std::size_t i = 0; i < parts.size(); ++i) {
                // Added in 64 bits, since two large 32-bit values could wrap round and pass the
                // test. A part that reaches past the indices is skipped, so the device never reads
                // beyond the buffer for it.
                if (std::uint64_t(parts[i].first) + parts[i].count > mesh.indices.size()) continue;
                if (parts[i].count == 0) continue;  // a surface this piece of a room does not have
                const Material* m = nullptr;
                // With fewer materials than parts the last one is repeated: three parts and two
                // materials use 0, 1, 1.
                if (!r.materials.empty()) m = r.materials[std::min(i, r.materials.size() - 1)].get();
                if (!m) m = &fallbackMaterial();
                const Draw d{copy, m, parts[i], model, distance, firstLamp, lampCount};
                switch (m->shader) {
                    case Material::Shader::Lit:
                    case Material::Shader::Unlit:
                        in_.opaque.push_back(d);
                        break;
                    case Material::Shader::Transparent:
                    case Material::Shader::Additive:
                        in_.seeThrough.push_back(d);
                        break;
                    case Material::Shader::Sky:
                        in_.skyDomes.push_back(d);
                        break;
                }
            }
        }
    }

    // Sets what stays the same for a whole view; drawOne sets the rest for each part. It must run
    // before a batch of drawOne calls, because uniforms go to the program in use.
    void useLit() {
        const gpu::LitProgram& p = in_.device.lit;
        glUseProgram(p.id);
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &view_.viewProj[0][0]);
        glUniform3fv(p.eye, 1, &view_.eye[0]);
        glUniform3fv(p.ambient, 1, &settings_.ambient[0]);
        glUniform3f(p.fog, settings_.fogStart, settings_.fogEnd, settings_.fog ? 1.0f : 0.0f);
        glUniform3fv(p.fogColor, 1, &settings_.fogColor[0]);
        glUniform2f(p.fogKeeps, clamp01(settings_.fogKeepsAmbient), clamp01(settings_.fogKeepsLamps));
        glUniform3f(p.shading, clamp01(settings_.lampWrap), clamp01(settings_.ambientFromAbove),
                    std::clamp(settings_.shadowLift, 0.0f, 3.0f));
        glUniform1i(p.tex, 0);
        glActiveTexture(GL_TEXTURE0);
        // Other drawing binds its own vertex arrays and textures between batches, so the
        // remembered bindings are dropped and the first drawOne binds afresh.
        boundMesh_ = nullptr;
        boundTexture_ = ~0u;
    }

    // Draws one part with the lit program, which serves all five material kinds. Blending, depth
    // writes and winding are left to the caller; culling is set here because it depends on the
    // material.
    void drawOne(const Draw& d) {
        const gpu::LitProgram& p = in_.device.lit;
        const Material& m = *d.material;
        const bool lit = m.shader == Material::Shader::Lit || m.shader == Material::Shader::Transparent;
        if (d.mesh != boundMesh_) {
            glBindVertexArray(d.mesh->vao);
            boundMesh_ = d.mesh;
        }
        const GLuint texture = in_.device.texture(const_cast<Texture*>(m.texture.get()));
        if (texture != boundTexture_) {
            glBindTexture(GL_TEXTURE_2D, texture);
            boundTexture_ = texture;
        }
        // The inverse transpose keeps normals at right angles to their faces under uneven scale. A
        // model stretched by 2 along x scales a normal's x by 0.5, where the model matrix itself
        // would tilt it the wrong way.
        const mat3 normalMat = glm::transpose(glm::inverse(mat3(d.model)));
        glUniformMatrix4fv(p.model, 1, GL_FALSE, &d.model[0][0]);
        glUniformMatrix3fv(p.normalMat, 1, GL_FALSE, &normalMat[0][0]);
        glUniform4f(p.uvTransform, m.textureOffset.x, m.textureOffset.y, m.textureScale.x, m.textureScale.y);
        glUniform4fv(p.color, 1, &m.color[0]);
        glUniform3fv(p.emissive, 1, &m.emissive[0]);
        glUniform1i(p.lit, lit ? 1 : 0);
        if (lit) {
            std::array<vec4, gpu::kMaxLights> pos, color, spot;
            // Two steps: the draw's slice gives indices, and those give lamps. Only the first
            // lampCount entries of the arrays are filled, and only those are sent.
            for (int i = 0; i < d.lampCount; ++i) {
                const Lamp& l = in_.lamps[std::size_t(in_.chosenLamps[std::size_t(d.firstLamp + i)])];
                pos[std::size_t(i)] = l.position, color[std::size_t(i)] = l.color,
                spot[std::size_t(i)] = l.spot;
            }
            glUniform1i(p.lightCount, d.lampCount);
            if (d.lampCount > 0) {
                glUniform4fv(p.lightPos, d.lampCount, &pos[0][0]);
                glUniform4fv(p.lightColor, d.lampCount, &color[0][0]);
                glUniform4fv(p.lightSpot, d.lampCount, &spot[0][0]);
            }
        }
        // Added light must fade to nothing in the fog, not to the fog's colour; a sky dome stands
        // beyond all fog.
        if (m.shader == Material::Shader::Additive) glUniform3f(p.fogColor, 0, 0, 0);
        // Both this and the fog colour above are put back after the draw, because the next part
        // uses the same program and useLit does not run between them.
        if (m.shader == Material::Shader::Sky) glUniform3f(p.fog, 0, 0, 0);
        if (m.doubleSided)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        // The last argument is an offset in bytes, not in indices: a part that starts at index 36
        // begins at byte 144.
        glDrawElements(GL_TRIANGLES, GLsizei(d.part.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(std::uintptr_t(d.part.first) * sizeof(std::uint32_t)));
        if (m.shader == Material::Shader::Additive) glUniform3fv(p.fogColor, 1, &settings_.fogColor[0]);
        if (m.shader == Material::Shader::Sky)
            glUniform3f(p.fog, settings_.fogStart, settings_.fogEnd, settings_.fog ? 1.0f : 0.0f);
        ++stats_.drawCalls;
        stats_.triangles += d.part.count / 3;
    }

    void drawOpaque() {
        // A mirrored view turns each triangle's winding round, so the front face is swapped with
        // it; otherwise the near sides would be culled and the insides shown. drawSeeThrough
        // relies on this setting too.
        glFrontFace(view_.inverted ? GL_CCW : GL_CW);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        // Near first, so the depth test spares the far pixels; then by material, to keep state.
        std::sort(in_.opaque.begin(), in_.opaque.end(), [](const Draw& a, const Draw& b) {
            // Parts of one renderer share a distance, so among them the material decides.
            if (a.distance != b.distance) return a.distance < b.distance;
            return a.material < b.material;
        });
        useLit();
        if (!in_.skyDomes.empty()) {
            // Domes are drawn first and leave no depth, so later geometry covers them even when it
            // lies farther off than the dome's own surface.
            glDepthMask(GL_FALSE);
            for (const Draw& d : in_.skyDomes) drawOne(d);
            glDepthMask(GL_TRUE);
        }
        for (const Draw& d : in_.opaque) drawOne(d);
        glBindVertexArray(0);
    }

    void drawSky() {
        const Material* sky = settings_.sky.get();
        if (!sky) return;
        const gpu::SkyProgram& p = in_.device.sky;
        glUseProgram(p.id);
        mat4 rotationOnly = view_.view;
        // Clearing the translation keeps only the way the camera looks, so the sky does not shift
        // as the eye moves. The inverse then leads from the screen back to a direction.
        rotationOnly[3] = vec4(0, 0, 0, 1);
        const mat4 inverse = glm::inverse(view_.projection * rotationOnly);
        glUniformMatrix4fv(p.inverseViewProj, 1, GL_FALSE, &inverse[0][0]);
        // The sky material's fields have other jobs here: color is the zenith and emissive the
        // horizon. Only the first three parts of color are sent.
        glUniform3fv(p.zenith, 1, &sky->color[0]);
        glUniform3fv(p.horizon, 1, &sky->emissive[0]);
        glUniform1i(p.textured, sky->texture ? 1 : 0);
        glUniform3fv(p.moon, 1, &settings_.moonDirection[0]);
        glUniform1i(p.tex, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, in_.device.texture(const_cast<Texture*>(sky->texture.get())));
        // Only where nothing was drawn: the triangle lies on the far plane.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        in_.device.fullScreenTriangle();
        glDepthMask(GL_TRUE);
        ++stats_.drawCalls;
    }

    void drawSeeThrough() {
        if (in_.seeThrough.empty()) return;
        // Blended results depend on order, so the farthest goes first. The distance is to the
        // box's centre, one value for a whole object.
        std::sort(in_.seeThrough.begin(), in_.seeThrough.end(),
                  [](const Draw& a, const Draw& b) { return a.distance > b.distance; });
        useLit();
        glEnable(GL_BLEND);
        // Depth is still tested, so walls hide what is behind them, but not written: one pane must
        // not block another drawn after it.
        glDepthMask(GL_FALSE);
        for (const Draw& d : in_.seeThrough) {
            // Additive things add their light to the picture. For the rest, alpha has its own
            // factors so that an opaque target stays opaque: source alpha 0.5 over 1 gives 0.5 + 1
            // * 0.5 = 1, where the colour factors would give 0.75.
            if (d.material->shader == Material::Shader::Additive)
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            drawOne(d);
        }
        glBindVertexArray(0);
        glDepthMask(GL_TRUE);
    }

    void useSprites(bool fogged) {
        // Sets the program, the uniforms and the blend state in full each time, so callers may
        // change the fog colour or the blending for one batch and the next call undoes it.
        const gpu::SpriteProgram& p = in_.device.sprite;
        glUseProgram(p.id);
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &view_.viewProj[0][0]);
        glUniform3fv(p.eye, 1, &view_.eye[0]);
        glUniform3f(p.fog, settings_.fogStart, settings_.fogEnd, fogged && settings_.fog ? 1.0f : 0.0f);
        glUniform3fv(p.fogColor, 1, &settings_.fogColor[0]);
        glUniform1i(p.tex, 0);
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
    }

    /// A quad facing the eye as well as it can while lying along a → b.
    void addStrip(vec3 a, vec3 b, float width, vec4 color, vec2 uvA, vec2 uvB) {
        const vec3 along = b - a;
        // The cross product is at right angles to both the line and the sight line, which turns
        // the strip's flat side to the eye. It vanishes when the eye looks straight along the
        // line, so up is tried next.
        vec3 side = glm::cross(along, view_.eye - (a + b) * 0.5f);
        if (glm::dot(side, side) < 1e-12f) side = glm::cross(along, kUp);
        // Still nothing for a vertical or zero-length line, where any sideways direction will do.
        // Without these two steps normalize would divide by zero.
        if (glm::dot(side, side) < 1e-12f) side = kRight;
        side = glm::normalize(side) * (width * 0.5f);
        const gpu::SpriteVertex p0{a - side, {uvA.x, uvA.y}, color}, p1{a + side, {uvB.x, uvA.y}, color};
        const gpu::SpriteVertex p2{b + side, {uvB.x, uvB.y}, color}, p3{b - side, {uvA.x, uvB.y}, color};
        in_.sprites.insert(in_.sprites.end(), {p0, p1, p2, p0, p2, p3});
    }

    // Gathers all visible lines into one batch, so they cost one draw call together. Local end
    // points are moved to world space first, because the frustum test and the strips work there.
    void drawLines() {
        in_.sprites.clear();
        for (const Ref<LineRenderer>& ref : drawables(world_).lines) {
            const LineRenderer& l = *ref;
            vec3 a = l.a, b = l.b;
            if (!l.useWorldSpace) a = l.transform().transformPoint(a), b = l.transform().transformPoint(b);
            if (!frustum_.meets({glm::min(a, b), glm::max(a, b)})) continue;
            addStrip(a, b, l.width, l.color, {0, 0}, {1, 1});
        }
        if (in_.sprites.empty()) return;
        useSprites(true);
        glUniform1i(in_.device.sprite.mode, 0);
        glBindTexture(GL_TEXTURE_2D, in_.device.white);
        in_.device.streamTriangles(in_.sprites);
        ++stats_.drawCalls;
    }

    void drawParticles() {
        // Smoke and sparks are the first luxury to go.
        if (settings_.qualityLevel() == 0) return;
        // The first two columns of the inverse view are the camera's right and up in world space;
        // quads built along them face the camera whatever way it is turned.
        const vec3 right = vec3(glm::inverse(view_.view)[0]);
        const vec3 up = vec3(glm::inverse(view_.view)[1]);
        for (const Ref<ParticleSystem>& ref : drawables(world_).particles) {
            const ParticleSystem& ps = *ref;
            if (ps.particles().empty()) continue;
            in_.sprites.clear();
            // Sorts pointers so that the component's own particles keep their order. Each system
            // is sorted within itself, not against the others.
            std::vector<const ParticleSystem::Particle*> order;
            for (const auto& p : ps.particles()) order.push_back(&p);
            std::sort(order.begin(), order.end(), [&](auto* a, auto* b) {
                return glm::length(a->position - view_.eye) > glm::length(b->position - view_.eye);
            });
            for (const auto* p : order) {
                // At age 0.5 of a life of 2, t is 0.25: with sizes 0.2 to 0.4 the quad is 0.25
                // wide, and three quarters of the alpha are left. The floor on life avoids a
                // division by zero.
                const float t = clamp01(p->age / std::max(p->life, 1e-6f));
                const float half = glm::mix(ps.startSize, ps.endSize, t) * 0.5f;
                vec4 color = ps.color;
                color.a *= 1 - t;  // they thin out as they age
                const vec3 c = p->position;
                const gpu::SpriteVertex a{c - right * half - up * half, {0, 1}, color};
                const gpu::SpriteVertex b{c - right * half + up * half, {0, 0}, color};
                const gpu::SpriteVertex d{c + right * half + up * half, {1, 0}, color};
                const gpu::SpriteVertex e{c + right * half - up * half, {1, 1}, color};
                in_.sprites.insert(in_.sprites.end(), {a, b, d, a, d, e});
            }
            // Called for each system, since the one before may have left additive blending and a
            // black fog colour behind.
            useSprites(true);
            if (ps.additive) {
                // Sparks fade into the fog as added light does: to nothing.
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                glUniform3f(in_.device.sprite.fogColor, 0, 0, 0);
            }
            glUniform1i(in_.device.sprite.mode, ps.texture ? 0 : 1);
            glBindTexture(GL_TEXTURE_2D, in_.device.texture(const_cast<Texture*>(ps.texture.get())));
            in_.device.streamTriangles(in_.sprites);
            ++stats_.drawCalls;
        }
    }

    void drawWorldCanvases() {
        for (Canvas* canvas : in_.worldCanvases) {
            // Sprite state is set again before each canvas, so none depends on what the one before
            // left. drawCanvas returns the draw calls it made, which go into the frame's count.
            useSprites(true);
            stats_.drawCalls += gpu::drawCanvas(*canvas, in_.device, in_.fonts, view_.viewProj);
        }
    }

    Renderer::Internal& in_;
    World& world_;
    FrameStats& stats_;
    // A reference, so the view must outlive the pass.
    const View& view_;
    RenderSettings& settings_;
    Frustum frustum_;
    struct Scored {
        float score;
        int index;
    };
    // Kept as a member so that choosing lamps for each object reuses the same memory.
    std::vector<Scored> scored_;
    const gpu::MeshCopy* boundMesh_ = nullptr;
    GLuint boundTexture_ = ~0u;
};

// The left-handed form with depth from -1 to 1 matches OpenGL's clip space and the planes Frustum
// takes from the product. A custom projection is used as it is, without the field of view, clip
// distances or aspect.
mat4 perspective(const Camera& c, float aspect) {
    if (c.customProjection) return *c.customProjection;
    return glm::perspectiveLH_NO(glm::radians(c.fieldOfView), aspect, c.nearClip, c.farClip);
}

View cameraView(const Camera& c, ivec2 size, bool intoTexture) {
    View v;
    v.view = c.view();
    v.projection = perspective(c, size.y > 0 ? float(size.x) / float(size.y) : 1.0f);
    v.inverted = c.invertCulling;
    if (intoTexture) {
        // Textures keep their top row first, so a camera's picture is drawn upside down into one.
        v.projection = glm::scale(mat4(1), vec3(1, -1, 1)) * v.projection;
        // Flipping y reverses the winding once more, so a mirrored camera drawing into a texture
        // ends up with ordinary winding.
        v.inverted = !v.inverted;
    }
    v.viewProj = v.projection * v.view;
    v.eye = c.transform().position();
    v.clear = c.clearColor;
    return v;
}

}  // namespace

// Defined here and not in the header because unique_ptr needs the complete Internal to destroy it.
// The constructor makes device objects, so a GL context must be current.
Renderer::Renderer() : internal_(std::make_unique<Internal>()) {}
Renderer::~Renderer() = default;

// Fonts and the smoothed framebuffer are kept; neither belongs to a scene.
void Renderer::clearCache() {
    internal_->device.forget();
}

void Renderer::render(World& world, ivec2 size) {
    stats_ = {};
    Drawables& all = drawables(world);
    // Must come before anything else reads the lists: the loops below and in Pass use the entries
    // without checking for null.
    all.pruneAll();
    internal_->device.forgetDead();
    gatherCanvases(world);
    GLint screen = 0;
    // The host may have its own framebuffer bound, so it is remembered here, before the texture
    // cameras bind theirs, and drawn to or restored later.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);

    std::vector<Camera*> cameras;
    for (const Ref<Camera>& c : all.cameras) cameras.push_back(c.get());
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    Camera* main = nullptr;
    for (Camera* c : cameras) {
        // Cameras run in rising depth, so the last one without a target is the deepest; among
        // equals the later listed wins. Texture cameras are drawn within this loop, before the
        // main one, so it can show their pictures from this same frame.
        if (!c->target) {
            main = c;
            continue;
        }
        Texture& texture = *c->target;
        texture.renderTarget = true;  // sampled from now on as the picture this camera draws
        const gpu::TextureCopy& target = internal_->device.target(texture);
        glBindFramebuffer(GL_FRAMEBUFFER, target.fbo);
        glViewport(0, 0, target.width, target.height);
        const View view = cameraView(*c, {target.width, target.height}, true);
        Pass(*internal_, world, stats_, view).run();
    }

    // Only the window is smoothed: pictures read back for the rig and the tests stay exact.
    const bool smooth = screen == 0 && renderSettings(world).qualityLevel() == 2;
    // If the smoothed buffer cannot be had this is 0, which equals screen here, and the copy at
    // the end is skipped.
    const GLuint into = smooth ? internal_->smoothedTarget(size) : GLuint(screen);
    glBindFramebuffer(GL_FRAMEBUFFER, into);
    glViewport(0, 0, size.x, size.y);
    if (main) {
        // The temporary View lives until the end of this statement, and Pass holds a reference to
        // it. Keeping the Pass in a variable and running it on the next line would leave that
        // reference dangling.
        Pass(*internal_, world, stats_, cameraView(*main, size, false)).run();
    } else {
        // With no main camera the old picture must still be wiped, as the screen canvases are
        // drawn either way.
        glClearColor(0, 0, 0, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    drawScreenCanvases(size);
    if (into != GLuint(screen)) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, into);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, internal_->smoothed.resolvedFbo);
        // The first copy merges the samples into a buffer of equal format; the second carries the
        // result to the window, whose format may differ.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, internal_->smoothed.resolvedFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(screen));
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(screen));
    }
}

// Runs once a frame, before any pass, since each view draws the same world canvases. The lists
// hold plain pointers and are meant for this frame only.
void Renderer::gatherCanvases(World& world) {
    Internal& in = *internal_;
    in.worldCanvases.clear(), in.screenCanvases.clear();
    for (Canvas* c : world.componentsOf<Canvas>())
        if (c->isActiveAndEnabled()) (c->worldSpace ? in.worldCanvases : in.screenCanvases).push_back(c);
    // Topmost last, as the widgets take their fingers.
    std::stable_sort(in.screenCanvases.begin(), in.screenCanvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
}

void Renderer::drawScreenCanvases(ivec2 size) {
    // With no depth test the drawing order alone decides what is on top, and nothing in the world
    // can hide a widget.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // One unit is one pixel, with the origin at the bottom-left.
    const mat4 pixels = glm::ortho(0.0f, float(size.x), 0.0f, float(size.y), -1.0f, 1.0f);
    glUseProgram(internal_->device.sprite.id);
    // The passes may have left fog on in this program; the zero in the third place turns it off.
    // glUseProgram must come first, since a uniform goes to the program in use.
    glUniform3f(internal_->device.sprite.fog, 0, 0, 0);
    for (Canvas* canvas : internal_->screenCanvases)
        stats_.drawCalls += gpu::drawCanvas(*canvas, internal_->device, internal_->fonts, pixels);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// Draws into whatever framebuffer is bound. Cameras with targets are not run, so their textures
// keep the last picture, and the screen canvases are left out. The view is cleared to View's
// default black.
void Renderer::renderFrom(World& world, ivec2 size, vec3 position, quat rotation, float fov) {
    stats_ = {};
    drawables(world).pruneAll();
    internal_->device.forgetDead();
    gatherCanvases(world);
    View v;
    const mat4 pose = glm::translate(mat4(1), position) * glm::mat4_cast(rotation);
    v.view = glm::inverse(pose);
    v.projection = glm::perspectiveLH_NO(glm::radians(fov), size.y > 0 ? float(size.x) / float(size.y) : 1.0f,
                                         0.05f, 200.0f);
    v.viewProj = v.projection * v.view;
    v.eye = position;
    glViewport(0, 0, size.x, size.y);
    Pass(*internal_, world, stats_, v).run();
}

// Reads from the framebuffer bound for reading at the time of the call. The rows are tightly
// packed, four bytes a pixel.
std::vector<std::uint8_t> Renderer::readPixels(ivec2 size) const {
    std::vector<std::uint8_t> rows(std::size_t(size.x) * std::size_t(size.y) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // The device gives the bottom row first.
    const std::size_t stride = std::size_t(size.x) * 4;
    // Swaps rows from the outside in. With five rows, 0 goes with 4 and 1 with 3, and the middle
    // one stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(rows.begin() + std::ptrdiff_t(std::size_t(y) * stride),
                         rows.begin() + std::ptrdiff_t(std::size_t(y + 1) * stride),
                         rows.begin() + std::ptrdiff_t(std::size_t(size.y - 1 - y) * stride));
    return rows;
}

void Renderer::renderFloorQuad(ivec2 size) {
    gpu::Device& d = internal_->device;
    glViewport(0, 0, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    const gpu::LitProgram& p = d.lit;
    glUseProgram(p.id);
    // With identity matrices the quad's corners at -1 and 1 are clip coordinates already, so it
    // fills the viewport exactly.
    const mat4 identity(1);
    const mat3 normals(1);
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &identity[0][0]);
    glUniformMatrix4fv(p.model, 1, GL_FALSE, &identity[0][0]);
    glUniformMatrix3fv(p.normalMat, 1, GL_FALSE, &normals[0][0]);
    glUniform4f(p.uvTransform, 0, 0, 1, 1);
    glUniform4f(p.color, 1, 1, 1, 1);
    glUniform3f(p.emissive, 0, 0, 0);
    // Lamps are switched off and all shading extras are zero, so values left by an earlier pass do
    // not carry over into the measurement.
    glUniform1i(p.lit, 0);
    glUniform3f(p.shading, 0, 0, 0);
    // Ten units away: well into the fog, as a far wall is.
    glUniform3f(p.eye, 0, 0, -10);
    glUniform3f(p.fog, 8, 40, 1);
    glUniform3f(p.fogColor, 0.02f, 0.02f, 0.03f);
    glUniform2f(p.fogKeeps, 0, 0);
    glUniform1i(p.tex, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, d.texture(&internal_->floorTexture));
    const gpu::MeshCopy* quad = d.mesh(internal_->floorQuad);
    glBindVertexArray(quad->vao);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace nl
