#pragma once
// Device copies of meshes and textures, the shader programs and a stream buffer for quads made on
// the fly (lines, particles, widgets). Only the renderer sees this.

#include <GLES3/gl3.h>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/render.h"

namespace nl::gpu {

/// Where each lit program keeps its uniforms.
struct LitProgram {
    GLuint id = 0;
    GLint model, viewProj, normalMat, uvTransform, tex, color, emissive, ambient, lit;
    GLint lightCount, lightPos, lightColor, lightSpot, eye, fog, fogColor, fogKeeps, shading;
};

struct SpriteProgram {
    GLuint id = 0;
    GLint viewProj, tex, mode, eye, fog, fogColor;
};

struct SkyProgram {
    GLuint id = 0;
    GLint inverseViewProj, zenith, horizon, tex, textured, moon;
};

/// The most lamps any quality lets one object have.
inline constexpr int kMaxLights = 8;

struct MeshCopy {
    Ref<Mesh> source;
    std::uint64_t version = 0;
    GLuint vao = 0, vbo = 0, ibo = 0;
    bool usable = false;
};

struct TextureCopy {
    Ref<Texture> source;
    std::uint64_t version = 0;
    GLuint id = 0;
    // Render targets only.
    GLuint fbo = 0, depth = 0;
    int width = 0, height = 0;
};

/// One vertex of a quad made on the fly.
struct SpriteVertex {
    vec3 position;
    vec2 uv;
    vec4 color;
};

class Device {
public:
    Device();
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    LitProgram lit;
    SpriteProgram sprite;
    SkyProgram sky;
    GLuint white = 0;

    /// The device copy, made or remade when the mesh changed; null for an empty mesh.
    const MeshCopy* mesh(Mesh& m);
    /// The texture to sample: a render target's picture, or the uploaded pixels.
    GLuint texture(Texture* t);
    /// A framebuffer of the texture's size that draws into it.
    const TextureCopy& target(Texture& t);
    void forget();
    /// Frees the copies of meshes and textures that no longer exist.
    void forgetDead();

    /// Draws triangles (three vertices each) from memory.
    void streamTriangles(const std::vector<SpriteVertex>& vertices);
    /// A triangle that covers the screen, for the sky and the floor quad.
    void fullScreenTriangle();

private:
    void upload(TextureCopy& copy, Texture& t);
    std::unordered_map<const Mesh*, MeshCopy> meshes_;
    std::unordered_map<const Texture*, TextureCopy> textures_;
    GLuint streamVao_ = 0, streamVbo_ = 0, emptyVao_ = 0;
};

}  // namespace nl::gpu
