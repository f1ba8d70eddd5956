/*
 * Holds the OpenGL side of drawing: three shader programs with their uniform locations, a white
 * pixel, a buffer for streamed triangles, and copies of meshes and textures filed under the
 * address of their source. The constructor builds the fixed parts. mesh(), texture() and target()
 * make a copy at the first request and refresh it when the source's version or, for a render
 * target, its size has changed. forgetDead() drops the copies whose source is gone, forget() drops
 * them all. The context must be current from construction through destruction.
 */
#include "platform/render/device.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace nl::gpu {
namespace {

// Per-pixel light with a smooth falloff to zero at each lamp's range; linear fog by distance from
// the eye. highp throughout: mediump bought nothing in software and cost banding on phones.
constexpr const char* kLitVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel, uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uUvTransform;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMat * aNormal;
    vUv = aUv * uUvTransform.zw + uUvTransform.xy;
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";

// With uLit off, light is 1 and ambient 0, so the base colour passes unshaded. Halfway to a lamp's
// range r is 0.5 and reach is 0.5625 / 1.75, about 0.32. A cone whose edge cosine is 0.8 fades in
// from there and is full at 0.85. With a wrap of 0.5, a face edge-on to the lamp still gets a
// third of its light. Fog from 10 to 30 leaves f at 0.5 for a point 20 away. Lamps past MAX_LIGHTS
// are ignored, and the array sizes must match what is uploaded.
constexpr const char* kLitFragment = R"(#version 300 es
precision highp float;
#define MAX_LIGHTS 8
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uEmissive, uAmbient, uEye, uFogColor;
uniform int uLit, uLightCount;
// Position (w 1) or the way the light travels (w 0); colour times intensity and range; spot axis
// and the cosine of its half angle (-2 for no cone).
uniform vec4 uLightPos[MAX_LIGHTS], uLightColor[MAX_LIGHTS], uLightSpot[MAX_LIGHTS];
uniform vec3 uFog;  // start, end, on
// How much of the ambient light and of the lamps' light a face keeps when it is deep in the fog.
uniform vec2 uFogKeeps;
// How far lamplight wraps round onto faces turned from it; how much more ambient falls from above;
// how much the deepest shadows are brightened.
uniform vec3 uShading;
out vec4 outColor;
void main() {
    vec4 base = texture(uTex, vUv) * uColor * vColor;
    vec3 ambient = vec3(0.0), light = vec3(1.0);
    if (uLit == 1) {
        vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
        ambient = uAmbient * (1.0 + uShading.y * n.y);
        light = vec3(0.0);
        for (int i = 0; i < MAX_LIGHTS; ++i) {
            if (i >= uLightCount) break;
            vec3 toLight;
            float reach = 1.0;
            if (uLightPos[i].w == 0.0) {
                toLight = -uLightPos[i].xyz;
            } else {
                vec3 d = uLightPos[i].xyz - vWorld;
                float dist = length(d);
                toLight = d / max(dist, 1e-4);
                // Bright under the lamp and falling away quickly, so that a lamp makes a pool
                // rather than an even wash, yet still reaching its range's end smoothly.
                float r = dist / uLightColor[i].w;
                if (r >= 1.0) continue;  // out of its reach: most of a big room, for most lamps
                reach = (1.0 - r * r) * (1.0 - r * r) / (1.0 + 3.0 * r * r);
                if (uLightSpot[i].w > -1.5) {
                    float c = dot(-toLight, uLightSpot[i].xyz);
                    reach *= smoothstep(uLightSpot[i].w, mix(uLightSpot[i].w, 1.0, 0.25), c);
                }
            }
            float facing = max((dot(n, toLight) + uShading.x) / (1.0 + uShading.x), 0.0);
            light += uLightColor[i].rgb * (reach * facing);
        }
    }
    vec3 c = base.rgb * (ambient + light) + uEmissive;
    if (uFog.z > 0.5) {
        // Deep in the fog a face keeps a little of its own colour under the murk, so that a far
        // wall is a wall in the dark and a far lamp's pool still glows, rather than one flat void.
        float f = clamp((uFog.y - length(vWorld - uEye)) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
        vec3 murk = uFogColor + base.rgb * (ambient * uFogKeeps.x + light * uFogKeeps.y) +
                    uEmissive * uFogKeeps.y;
        c = mix(murk, c, f);
    }
    // Lifts the deep shadows and leaves the rest, so that a dark corner still shows its shapes
    // while the lamps' pools keep their edge and a lit room does not look like daytime.
    c = max(c, vec3(0.0));
    c *= 1.0 + uShading.z * exp(-c * 16.0);
    outColor = vec4(c, base.a);
}
)";

// Has no model matrix: streamed vertices arrive already placed, in the world or on the screen. The
// three locations must match the attributes the constructor sets up for streamVao_.
constexpr const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPosition;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Modes: 0 the texture, 1 a soft round dot (a particle with no texture), 2 glyph coverage in red.
constexpr const char* kSpriteFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
uniform int uMode;
uniform vec3 uEye, uFogColor, uFog;
out vec4 outColor;
void main() {
    vec4 t;
    if (uMode == 1) t = vec4(1.0, 1.0, 1.0, 1.0 - smoothstep(0.2, 1.0, length(vUv * 2.0 - 1.0)));
    else if (uMode == 2) t = vec4(1.0, 1.0, 1.0, texture(uTex, vUv).r);
    else t = texture(uTex, vUv);
    vec4 c = t * vColor;
    if (uFog.z > 0.5) {
        float f = clamp((uFog.y - length(vWorld - uEye)) / max(uFog.y - uFog.x, 1e-4), 0.0, 1.0);
        c.rgb = mix(uFogColor, c.rgb, f);
    }
    outColor = c;
}
)";

// Makes its own corners from gl_VertexID: (-1,-1), (3,-1) and (-1,3), one triangle that covers the
// whole screen without a seam. With z equal to w it lies on the far plane, so against a depth
// buffer cleared to 1 it passes a less-or-equal test but not a strict one.
constexpr const char* kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// A gradient from the horizon to the zenith, or a picture wrapped round the sky.
constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProj;
uniform vec3 uZenith, uHorizon;
uniform vec3 uMoon;  // towards the moon; zero for none
uniform sampler2D uTex;
uniform int uTextured;
out vec4 outColor;
void main() {
    vec4 a = uInverseViewProj * vec4(vNdc, -1.0, 1.0);
    vec4 b = uInverseViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(b.xyz / b.w - a.xyz / a.w);
    // The horizon glows a little above the line and the sky deepens slowly, as it does at night.
    vec3 c = mix(uHorizon, uZenith, sqrt(clamp(dir.y, 0.0, 1.0)));
    if (dot(uMoon, uMoon) > 0.0) {
        float m = dot(dir, normalize(uMoon));
        vec3 moonlight = vec3(0.75, 0.82, 0.95);
        c += moonlight * (smoothstep(0.99955, 0.9997, m) + 0.12 * pow(max(m, 0.0), 48.0));
    }
    if (uTextured == 1) {
        vec2 uv = vec2(atan(dir.x, dir.z) / 6.2831853 + 0.5, 0.5 - asin(clamp(dir.y, -1.0, 1.0)) / 3.1415927);
        c *= texture(uTex, uv).rgb;
    }
    outColor = vec4(c, 1.0);
}
)";

// Failure to compile throws with the driver's log, of which at most 2047 characters are kept, so a
// returned name is a compiled shader.
GLuint compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shader did not compile: ") + log);
    }
    return s;
}

GLuint link(const char* vertex, const char* fragment) {
    GLuint v = compile(GL_VERTEX_SHADER, vertex), f = compile(GL_FRAGMENT_SHADER, fragment);
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Deleting an attached shader only marks it; it lives on until the program is deleted, so the
    // program stays usable and nobody has to remember the two names.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        throw std::runtime_error(std::string("shaders did not link: ") + log);
    }
    return p;
}

}  // namespace

Device::Device() {
    lit.id = link(kLitVertex, kLitFragment);
    // A name the linker does not know or has dropped as unused gives -1, and setting a uniform at
    // -1 is silently ignored. A misspelt name therefore shows as a missing effect and not as an
    // error.
    auto u = [&](GLuint p, const char* name) { return glGetUniformLocation(p, name); };
    lit.model = u(lit.id, "uModel"), lit.viewProj = u(lit.id, "uViewProj"),
    lit.normalMat = u(lit.id, "uNormalMat");
    lit.uvTransform = u(lit.id, "uUvTransform"), lit.tex = u(lit.id, "uTex"), lit.color = u(lit.id, "uColor");
    lit.emissive = u(lit.id, "uEmissive"), lit.ambient = u(lit.id, "uAmbient"), lit.lit = u(lit.id, "uLit");
    // For an array the plain name gives the location of its first element, from which a single
    // call can fill all of it.
    lit.lightCount = u(lit.id, "uLightCount"), lit.lightPos = u(lit.id, "uLightPos");
    lit.lightColor = u(lit.id, "uLightColor"), lit.lightSpot = u(lit.id, "uLightSpot");
    lit.eye = u(lit.id, "uEye"), lit.fog = u(lit.id, "uFog"), lit.fogColor = u(lit.id, "uFogColor");
    lit.shading = u(lit.id, "uShading"), lit.fogKeeps = u(lit.id, "uFogKeeps");

    sprite.id = link(kSpriteVertex, kSpriteFragment);
    sprite.viewProj = u(sprite.id, "uViewProj"), sprite.tex = u(sprite.id, "uTex"),
    sprite.mode = u(sprite.id, "uMode");
    sprite.eye = u(sprite.id, "uEye"), sprite.fog = u(sprite.id, "uFog"),
    sprite.fogColor = u(sprite.id, "uFogColor");

    sky.id = link(kSkyVertex, kSkyFragment);
    sky.inverseViewProj = u(sky.id, "uInverseViewProj"), sky.zenith = u(sky.id, "uZenith");
    sky.horizon = u(sky.id, "uHorizon"), sky.tex = u(sky.id, "uTex"), sky.textured = u(sky.id, "uTextured");
    sky.moon = u(sky.id, "uMoon");

    // Stands in wherever there is no texture. Sampling it gives 1 in every channel, so the colours
    // it is multiplied with come through unchanged.
    const std::uint8_t whitePixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white);
    glBindTexture(GL_TEXTURE_2D, white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, whitePixel);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    // The vertex array remembers the layout and the buffer it reads from, so streamTriangles()
    // only refills the buffer and never describes the attributes again.
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    constexpr GLsizei stride = sizeof(SpriteVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(SpriteVertex, color)));
    // Carries no attributes, for draws whose shader works out its own corners.
    glGenVertexArrays(1, &emptyVao_);
    // Unbound so that later attribute calls elsewhere cannot alter the streaming layout.
    glBindVertexArray(0);
}

// Deletes OpenGL names, so it must run while the context still exists. forget() goes first and
// clears the copies; the rest is what the constructor made.
Device::~Device() {
    forget();
    glDeleteProgram(lit.id);
    glDeleteProgram(sprite.id);
    glDeleteProgram(sky.id);
    glDeleteTextures(1, &white);
    glDeleteBuffers(1, &streamVbo_);
    glDeleteVertexArrays(1, &streamVao_);
    glDeleteVertexArrays(1, &emptyVao_);
}

// Drops the copies of living sources too; the next request for any of them uploads it afresh.
// Names, pointers and references handed out earlier by mesh(), texture() or target() are dead
// afterwards. The programs, the white pixel and the stream buffer stay.
void Device::forget() {
    for (auto& [_, m] : meshes_) {
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
        glDeleteVertexArrays(1, &m.vao);
    }
    for (auto& [_, t] : textures_) {
        glDeleteTextures(1, &t.id);
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    }
    meshes_.clear();
    textures_.clear();
}

// The key of such an entry is an address whose object is gone, so it is never followed; only
// source tells whether the object still lives. Without this call, copies of destroyed meshes and
// textures would pile up until forget().
void Device::forgetDead() {
    std::erase_if(meshes_, [](const auto& entry) {
        const MeshCopy& m = entry.second;
        if (m.source) return false;
        // OpenGL ignores the name 0 when deleting, so a mesh that was refused before it got any
        // buffers needs no case of its own.
        const GLuint buffers[2] = {m.vbo, m.ibo};
        glDeleteBuffers(2, buffers);
        glDeleteVertexArrays(1, &m.vao);
        return true;
    });
    std::erase_if(textures_, [](const auto& entry) {
        const TextureCopy& t = entry.second;
        if (t.source) return false;
        glDeleteTextures(1, &t.id);
        if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
        return true;
    });
}

// Returns the uploaded copy, or null when there is nothing to draw: no vertices, no indices, or an
// index out of range. Code that edits a mesh must change its version, or the old copy goes on
// being drawn. The pointer leads into meshes_, so do not keep it past forget() or forgetDead().
const MeshCopy* Device::mesh(Mesh& m) {
    if (m.positions.empty() || m.indices.empty()) return nullptr;
    MeshCopy& copy = meshes_[&m];
    // A dead mesh whose address came back is a different mesh.
    if (copy.source.get() == &m && copy.version == m.version) return copy.usable ? &copy : nullptr;
    // Noted before the check, so that a refused mesh is remembered with usable false and complains
    // once per version instead of at every draw.
    copy.source = &m;
    copy.version = m.version;
    // An index past the last vertex would have the device read memory that is not ours.
    const std::size_t n = m.positions.size();
    // With 4 vertices the index 3 passes and 4 fails. One bad index refuses the whole mesh.
    copy.usable = std::all_of(m.indices.begin(), m.indices.end(), [n](std::uint32_t i) { return i < n; });
    if (!copy.usable) {
        std::fprintf(stderr, "nightlatch: the mesh \"%s\" points past its vertices and is not drawn\n",
                     m.name.c_str());
        return nullptr;
    }
    // Names are made once; a later version refills the same buffers.
    if (!copy.vao) {
        glGenVertexArrays(1, &copy.vao);
        glGenBuffers(1, &copy.vbo);
        glGenBuffers(1, &copy.ibo);
    }
    // Position, normal, uv and colour, interleaved; what the mesh lacks takes a neutral value.
    std::vector<float> data;
    // Twelve floats a vertex: 3 for position, 3 for the normal, 2 for uv and 4 for colour.
    data.reserve(n * 12);
    for (std::size_t i = 0; i < n; ++i) {
        const vec3 p = m.positions[i];
        // Each array is checked per vertex, so one that is merely too short also works: the
        // vertices past its end take the neutral value.
        const vec3 nn = i < m.normals.size() ? m.normals[i] : kUp;
        const vec2 uv = i < m.uv.size() ? m.uv[i] : vec2(0);
        const vec4 c = i < m.colors.size() ? m.colors[i] : vec4(1);
        data.insert(data.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }
    glBindVertexArray(copy.vao);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vbo);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    // The index buffer's binding is stored in the vertex array, so it has to be bound while
    // copy.vao is, and a draw then needs only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m.indices.size() * sizeof(std::uint32_t)),
                 m.indices.data(), GL_STATIC_DRAW);
    // The stride is 48 bytes and the offsets come to 0, 12, 24 and 32. The order must match both
    // the floats inserted above and locations 0 to 3 of the lit vertex shader.
    constexpr GLsizei stride = 12 * sizeof(float);
    const int sizes[4] = {3, 3, 2, 4};
    std::size_t offset = 0;
    for (GLuint a = 0; a < 4; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribPointer(a, sizes[a], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        offset += sizes[a] * sizeof(float);
    }
    // Released at once, since binding another index buffer now would replace the one this mesh has
    // stored.
    glBindVertexArray(0);
    return &copy;
}

// Fills the copy from the picture's pixels and sets its filters. It leaves the texture bound on
// the active unit, replacing what was there.
void Device::upload(TextureCopy& copy, Texture& t) {
    if (!copy.id) glGenTextures(1, &copy.id);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Pixels that do not cover the stated size would have OpenGL read past the end of rgba; such a
    // texture becomes a single texel without data. A 64 by 64 picture needs 16384 bytes. The cast
    // comes first so that the product is worked out in size_t and not in int.
    const bool sized = t.width > 0 && t.height > 0 && t.rgba.size() >= std::size_t(t.width) * t.height * 4;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sized ? t.width : 1, sized ? t.height : 1, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, sized ? t.rgba.data() : nullptr);
    const bool mips = t.mipmaps && sized;
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint mag = t.smooth ? GL_LINEAR : GL_NEAREST;
    // A mipmap filter is chosen only when the levels were really made: a larger texture without
    // them is incomplete and samples as black. Otherwise shrinking uses the same filter as
    // enlarging.
    const GLint min = mips ? (t.smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : mag;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    const GLint wrap = t.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Gives a name to bind and never 0 for a missing texture, as null means the white pixel. Render
// targets take their own path, because their content is drawn and not uploaded. A call may upload
// and so change the current binding, so ask for the name first and bind afterwards.
GLuint Device::texture(Texture* t) {
    if (!t) return white;
    if (t->renderTarget) return target(*t).id;
    TextureCopy& copy = textures_[t];
    // The address alone is not enough, since a new texture may sit where a dead one was; source
    // tells the two apart.
    if (copy.source.get() != t || copy.version != t->version) {
        copy.source = t;
        copy.version = t->version;
        upload(copy, *t);
    }
    return copy.id;
}

// Provides a colour texture with a depth buffer and a framebuffer to draw into. version plays no
// part here: only a new source or a new size rebuilds the storage, and rebuilding loses the
// picture drawn so far.
const TextureCopy& Device::target(Texture& t) {
    TextureCopy& copy = textures_[&t];
    // A target with a zero or negative side still gets one pixel, as OpenGL cannot complete a
    // framebuffer without area.
    const int w = std::max(t.width, 1), h = std::max(t.height, 1);
    if (copy.source.get() == &t && copy.fbo && copy.width == w && copy.height == h) return copy;
    copy.source = &t;
    copy.width = w, copy.height = h;
    if (!copy.id) glGenTextures(1, &copy.id);
    glBindTexture(GL_TEXTURE_2D, copy.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // There is only one level, so the default mipmap filter would leave the texture incomplete and
    // black when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Depth is only tested against while drawing and never sampled, so a renderbuffer is enough.
    if (!copy.depth) glGenRenderbuffers(1, &copy.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, copy.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    // A target may be asked for while another framebuffer is being drawn into, so the one in use
    // is noted here and put back at the end.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    if (!copy.fbo) glGenFramebuffers(1, &copy.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.id, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, copy.depth);
    // An incomplete framebuffer is only reported, and the copy is still returned. Its size is
    // already noted, so the message does not come again until the target is rebuilt.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        std::fprintf(stderr, "nightlatch: the picture for \"%s\" cannot be drawn into\n", t.name.c_str());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return copy;
}

// Draws the list at once, three vertices to a triangle. The program, its uniforms and the texture
// must be set beforehand, as Batch::flush() does; this touches only the buffer and the vertex
// array.
void Device::streamTriangles(const std::vector<SpriteVertex>& vertices) {
    if (vertices.empty()) return;
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    // Gives the buffer new storage on each call instead of writing into the old one, so a draw
    // still waiting on the earlier vertices is not disturbed.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(SpriteVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices.size()));
    glBindVertexArray(0);
}

// The count of 3 is all the shader needs, as with the sky's corners made from gl_VertexID. The
// caller selects the program first.
void Device::fullScreenTriangle() {
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace nl::gpu
