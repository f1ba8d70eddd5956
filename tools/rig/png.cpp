/*
 * Packs RGBA pixels into a PNG in memory through stb_image_write, and saves to disk by writing out
 * that same buffer.
 */
#include <fstream>

#include <fmt/format.h>

#include "rig/picture.h"
#include "rig/rig.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

namespace nl::rig {

std::vector<std::uint8_t> encodePng(const std::vector<std::uint8_t>& rgba, ivec2 size) {
    std::vector<std::uint8_t> out;
    // stb takes a plain function pointer, so the lambda captures nothing and reaches the vector
    // through the context argument.
    auto append = [](void* context, void* data, int bytes) {
        auto& o = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* p = static_cast<const std::uint8_t*>(data);
        o.insert(o.end(), p, p + bytes);
    };
    stbi_write_png_to_func(append, &out, size.x, size.y, 4, rgba.data(), size.x * 4);
    return out;
}

void savePng(const std::string& file, const std::vector<std::uint8_t>& rgba, ivec2 size) {
    const std::vector<std::uint8_t> png = encodePng(rgba, size);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // An encoding that failed leaves no bytes, and writing none would look like success.
    if (png.empty() || !out) throw CommandError(fmt::format("cannot write {}", file));
}

}  // namespace nl::rig
