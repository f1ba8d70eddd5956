/*
 * Builds test scenes' parts and turns a rendered frame into bytes that tests can measure. A test
 * puts meshes and a camera into a world, then draw() sizes the one shared offscreen host, renders
 * and reads the pixels back into a Picture. The Picture owns its copy of the pixels, so earlier
 * pictures stay valid for comparison after later draws.
 */
#include "picture.h"

#include <cstdlib>
#include <filesystem>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace nl::test {

Host& offscreen() {
    // The static is filled on the first call only. Failure aborts the program, since the function
    // returns a reference and has no host to give.
    static std::unique_ptr<Host> host = [] {
        HostFailure failure;
        auto h = Host::openOffscreen({320, 180}, failure);
        if (!h) {
            std::fprintf(stderr, "no offscreen context: %s\n", failure.message.c_str());
            std::abort();
        }
        return h;
    }();
    return *host;
}

std::unique_ptr<Mesh> boxMesh(vec3 size, vec4 color) {
    auto m = std::make_unique<Mesh>("box");
    const vec3 h = size * 0.5f;
    // Each face: its outward normal and two axes that make a clockwise square seen from outside.
    const vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const vec3& n : normals) {
        const vec3 up = std::abs(n.y) > 0.5f ? vec3(0, 0, 1) : vec3(0, 1, 0);
        // For the face towards -z, n = (0, 0, -1) and up = (0, 1, 0) give right = (1, 0, 0).
        const vec3 right = glm::cross(n, up);  // to the right, seen from outside
        const auto base = std::uint32_t(m->positions.size());
        const vec3 c = n * h;
        const vec3 r = right * h, u = up * h;
        for (vec3 p : {c - r - u, c - r + u, c + r + u, c + r - u}) {
            m->positions.push_back(p);
            m->uv.push_back({0, 0});
            m->colors.push_back(color);
        }
        m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    m->computeNormals();
    m->computeBounds();
    return m;
}

float Picture::brightness(vec2 from, vec2 to) const {
    // Truncated, with the end left out: 0.4 to 0.6 of 320 columns covers 128 to 191. An empty
    // region gives 0.
    const int x0 = int(from.x * size.x), x1 = int(to.x * size.x), y0 = int(from.y * size.y),
              y1 = int(to.y * size.y);
    double sum = 0;
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = &rgba[(std::size_t(y) * size.x + x) * 4];
            sum += (p[0] + p[1] + p[2]) / 3.0;
            ++n;
        }
    return n ? float(sum / n) : 0.0f;
}

vec4 Picture::at(int x, int y) const {
    const std::uint8_t* p = &rgba[(std::size_t(y) * size.x + x) * 4];
    return vec4(p[0], p[1], p[2], p[3]);
}

void Picture::save(const std::string& name) const {
    const auto file = std::filesystem::temp_directory_path() / ("nightlatch-render-" + name + ".png");
    stbi_write_png(file.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4);
}

Picture draw(Renderer& renderer, World& world, ivec2 size) {
    Host& host = offscreen();
    host.resize(size);
    host.makeCurrent();
    // Set before rendering, so cameras and renderer work from the same size.
    Camera::screenSize() = size;
    renderer.render(world, size);
    return {size, renderer.readPixels(size)};
}

Camera& placeCamera(World& world, vec3 at, vec3 forward) {
    Object& o = world.create("Camera");
    o.transform().setPosition(at);
    o.transform().setRotation(lookRotation(forward));
    return o.add<Camera>();
}

}  // namespace nl::test
