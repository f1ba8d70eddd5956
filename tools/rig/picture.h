#pragma once
// Pictures with no window: an offscreen drawing context, the game's renderer, and PNG files.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/host/host.h"
#include "platform/render/render.h"

namespace nl::rig {

class Picture {
public:
    /// Opens the offscreen context; throws CommandError if the machine cannot draw.
    Picture();
    ~Picture();

    void draw(World& world, ivec2 size);
    void drawFrom(World& world, ivec2 size, vec3 position, quat rotation, float fov);
    /// The floor that frame times are measured against: one textured, fogged, full-screen quad.
    void drawFloor(ivec2 size);
    /// Waits until the drawing is really done, so that a timing means something.
    void finish();
    std::vector<std::uint8_t> pixels(ivec2 size);
    const FrameStats& stats() const;
    /// A new scene: its device copies go.
    void forgetScene();

private:
    void fit(ivec2 size);
    std::unique_ptr<Host> host_;
    /// Made once the context is there, and gone before it.
    std::unique_ptr<Renderer> renderer_;
};

/// RGBA rows from the top, to a PNG file. Throws CommandError if it cannot be written.
void savePng(const std::string& file, const std::vector<std::uint8_t>& rgba, ivec2 size);
/// The same bytes savePng would write.
std::vector<std::uint8_t> encodePng(const std::vector<std::uint8_t>& rgba, ivec2 size);

}  // namespace nl::rig
