#include "art/items/handling.h"

#include <map>
#include <memory>
#include <string>

#include "art/items/model.h"

namespace nl::art::items {

namespace {

// A pose of the held model: turned about the fist, and moved.
struct Pose {
    float time;
    vec3 degrees;  // pitch (the muzzle drops), yaw, roll
    vec3 shift{0};
};

Clip& clip(vec3 fist, const std::string& name, const std::vector<Pose>& poses) {
    static std::map<std::string, std::unique_ptr<Clip>> all;
    auto& kept = all[name];
    if (kept) return *kept;
    kept = std::make_unique<Clip>(name, poses.back().time);
    std::vector<std::pair<float, vec3>> at;
    std::vector<std::pair<float, quat>> turned;
    for (const Pose& p : poses) {
        const quat q = eulerToQuat(p.degrees);
        // Turning about the fist rather than the eye: the object's origin swings round it.
        at.push_back({p.time, fist - q * fist + p.shift});
        turned.push_back({p.time, q});
    }
    kept->position("", at).rotation("", turned);
    return *kept;
}

// Coming up from below the view, where a pocket is.
std::vector<Pose> bringUp(float length, bool snap) {
    std::vector<Pose> p = {{0, {50, 10, -20}, {0.05f, -0.25f, -0.1f}},
                           {length * 0.7f, {-4, 0, 0}, {0, 0.01f, 0}},
                           {length, {0, 0, 0}}};
    if (snap) p.insert(p.end() - 1, {length * 0.85f, {3, 0, 0}, {0, 0, -0.015f}});
    return p;
}

// Broken open, the muzzle dropped, a shell pushed in, snapped shut.
std::vector<Pose> breakAndLoad(float length) {
    return {{0, {0, 0, 0}},
            {length * 0.2f, {28, -6, 12}, {0, -0.03f, 0}},
            {length * 0.6f, {30, -6, 14}, {0, -0.035f, 0}},
            {length * 0.75f, {-6, 0, 0}, {0, 0.01f, 0}},
            {length, {0, 0, 0}}};
}

}  // namespace

std::vector<Clip*> handling(std::string_view stem, vec3 fist) {
    if (stem == "Shotgun2")
        return {&clip(fist, "Shotgun2Out", bringUp(0.55f, false)),
                &clip(fist, "Shotgun2OutLoaded", bringUp(0.6f, true)),
                &clip(fist, "Shotgun2Load", breakAndLoad(0.7f)),
                &clip(fist, "Shotgun2Reload", breakAndLoad(0.9f))};
    if (stem == "OldShotgun")
        // Taken empty it stays broken open, waiting for a shell; loading closes it.
        return {&clip(fist, "OpenEmpty",
                      {{0, {50, 10, -20}, {0.05f, -0.25f, -0.1f}}, {0.45f, {26, -6, 10}, {0, -0.03f, 0}}}),
                &clip(fist, "Load",
                      {{0, {26, -6, 10}, {0, -0.03f, 0}},
                       {0.35f, {28, -6, 12}, {0, -0.035f, 0}},
                       {0.5f, {-6, 0, 0}, {0, 0.01f, 0}},
                       {0.65f, {0, 0, 0}}})};
    if (stem == "Revolver")
        // Flipped over the wrist and back, the cylinder full again.
        return {&clip(fist, "reloadGunSpin",
                      {{0, {0, 0, 0}},
                       {0.15f, {-20, 0, -120}, {0, 0.03f, 0}},
                       {0.3f, {-25, 0, -240}, {0, 0.04f, 0}},
                       {0.45f, {-8, 0, -350}},
                       {0.6f, {0, 0, -360}}})};
    return {};
}

}  // namespace nl::art::items
