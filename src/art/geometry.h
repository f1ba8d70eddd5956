#pragma once
// Geometry being built: triangles with normals, texture coordinates in world units and a colour per
// vertex. Several of them, one for each surface, become one mesh with a submesh for each.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/render.h"

namespace nl::art {

class Geometry {
public:
    std::vector<vec3> positions, normals;
    std::vector<vec2> uv;
    std::vector<vec4> colors;
    std::vector<std::uint32_t> indices;

    /// Colour given to the vertices added from now on: dirt, a darker piece, a paler board.
    vec4 tint{1};
    /// Turns the texture a quarter on the faces added from now on (boards running the other way).
    bool turnTexture = false;
    /// Faces larger than this are cut into cells, so that lamps lighting by vertex still make pools.
    float maxCell = 1.5f;

    bool empty() const { return indices.empty(); }
    std::uint32_t vertex(vec3 p, vec3 n, vec2 t);
    /// A flat four-cornered face seen from the side `normal` points to, corners in order around it.
    /// Texture coordinates are the world position projected onto the face, so faces meet seamlessly.
    void face(vec3 a, vec3 b, vec3 c, vec3 d, vec3 normal);
    void triangle(vec3 a, vec3 b, vec3 c, vec3 normal);
    /// A box turned by `rotation` about its centre; its texture runs along its own axes.
    void box(vec3 center, vec3 size, quat rotation = quat(1, 0, 0, 0));
    /// An upright box from corner to corner.
    void block(vec3 min, vec3 max) { box((min + max) * 0.5f, max - min); }
    /// Sweeps a closed outline (x to the side, y up, counter-clockwise) from a to b, with end caps.
    void extrude(const std::vector<vec2>& outline, vec3 a, vec3 b, vec3 up = vec3(0, 1, 0));
    /// Adds another geometry moved by a matrix.
    void append(const Geometry& other, const mat4& m);
    /// Multiplies the colour of every vertex by what `shade` says for its position and normal.
    template <class F>
    void shade(F&& f) {
        for (std::size_t i = 0; i < positions.size(); ++i) colors[i] *= f(positions[i], normals[i]);
    }
};

/// Fills a mesh with one submesh for each geometry, in order; empty geometries give empty submeshes.
void toMesh(Mesh& mesh, const std::vector<const Geometry*>& parts);

/// Meshes kept for the life of the program by name, so that a second load of a scene makes none.
/// `make` runs only the first time a name is asked for.
Mesh& keptMesh(const std::string& name, const std::function<void(Mesh&)>& make);
bool hasKeptMesh(const std::string& name);

}  // namespace nl::art
