// A picture of each room, to tell them apart at a glance: a free camera at eye height in the corner
// with the clearest view, looking across to the opposite one. Then the screen as the player sees it.

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "rig/picture.h"
#include "rig/rig.h"

namespace nl::rig {

namespace {

namespace fs = std::filesystem;

// The standing player's eye above the floor. A room's box takes in its walls, floor and ceiling,
// 0.3 thick: corners are taken this far in from the box, clear of curtains and skirting.
constexpr float kEyeHeight = 2.1f, kCornerInset = 1.1f, kShell = 0.3f;
constexpr float kFieldOfView = 70;

struct Corner {
    vec3 eye, lookAt;
};

/// A room's label as a file name: letters, digits, '-' and '_' kept, anything else a '_'.
std::string fileNameOf(const std::string& label) {
    std::string out;
    for (const char c : label) out += std::isalnum(static_cast<unsigned char>(c)) || c == '-' ? c : '_';
    return out.empty() ? "room" : out;
}

/// Of the four corners, the one that sees furthest across the room and is not inside furniture.
Corner bestCorner(const PhysicsWorld& p, const Room& room) {
    const vec3 lo = room.boundsMin + vec3(kCornerInset, 0, kCornerInset);
    const vec3 hi = room.boundsMax - vec3(kCornerInset, 0, kCornerInset);
    const vec2 corners[] = {{lo.x, lo.z}, {hi.x, lo.z}, {hi.x, hi.z}, {lo.x, hi.z}};
    Corner best{};
    float bestSight = -1;
    for (int i = 0; i < 4; ++i) {
        const vec2 c = corners[i], o = corners[(i + 2) % 4];
        // Stand on whatever floor is in that corner, and stoop under a low ceiling.
        float floorY = room.boundsMin.y + kShell;
        if (const auto down = p.raycast({c.x, floorY + 3, c.y}, {0, -1, 0}, 3.2f)) floorY = down->point.y;
        const float eyeY = std::min(floorY + kEyeHeight, room.boundsMax.y - kShell - 0.3f);
        const vec3 eye{c.x, eyeY, c.y};
        const vec3 across{o.x, room.boundsMin.y + 1.0f, o.y};
        float sight = glm::distance(eye, across);
        if (const auto hit = p.linecast(eye, across)) sight = hit->distance;
        if (p.checkSphere(eye, 0.3f)) sight *= 0.1f;  // standing in a wardrobe sees nothing
        if (eyeY == floorY + kEyeHeight && p.raycast(eye, {0, 1, 0}, 1.2f))
            sight *= 0.5f;  // nor under a stair
        if (sight > bestSight) {
            bestSight = sight;
            best = {eye, across};
        }
    }
    return best;
}

quat lookingAt(vec3 eye, vec3 at) {
    const vec3 d = at - eye;
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    const float pitch = glm::degrees(std::atan2(-d.y, std::hypot(d.x, d.z)));  // positive looks down
    return eulerToQuat({pitch, yaw, 0});
}

}  // namespace

Json Rig::tour(const Args& a) {
    if (a.size() != 2) throw CommandError("usage: tour FOLDER");
    const fs::path folder = a[1];
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw CommandError(fmt::format("cannot make the folder {}: {}", a[1], ec.message()));

    Picture& pic = picture();
    std::vector<std::string> files;
    auto save = [&](const std::string& name) {
        const std::string file = (folder / (name + ".png")).string();
        savePng(file, pic.pixels(options_.size), options_.size);
        files.push_back(file);
    };
    for (Room* room : world_->componentsOf<Room>()) {
        if (!room->isActiveAndEnabled()) continue;
        const Corner c = bestCorner(physics(*world_), *room);
        pic.drawFrom(*world_, options_.size, c.eye, lookingAt(c.eye, c.lookAt), kFieldOfView);
        save(fileNameOf(room->label));
    }
    // The cast and the other screens join the tour as they come into the house.
    pic.draw(*world_, options_.size);
    save(world_->sceneName().empty() ? "screen" : "screen-" + fileNameOf(world_->sceneName()));
    return Json().add("files", files);
}

}  // namespace nl::rig
