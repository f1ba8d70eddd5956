#include "art/menu_set.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "art/geometry.h"

namespace nl::art {

namespace {

Clip& kept(const std::string& name, float length, bool& fresh) {
    static std::map<std::string, std::unique_ptr<Clip>> all;
    auto it = all.find(name);
    fresh = it == all.end();
    if (fresh) it = all.emplace(name, std::make_unique<Clip>(name, length, Clip::Wrap::ClampForever)).first;
    return *it->second;
}

/// Eases in and out, so that a flight starts and stops like a head turning rather than a cart.
float ease(float t) {
    return t * t * (3 - 2 * t);
}

/// A flight between poses, keyed often enough that the easing shows through straight lines.
void fly(Clip& c, const std::vector<std::pair<float, CameraPose>>& poses) {
    std::vector<std::pair<float, vec3>> where, turn;
    constexpr int kKeysPerLeg = 12;
    for (std::size_t i = 0; i + 1 < poses.size(); ++i) {
        const auto& [t0, a] = poses[i];
        const auto& [t1, b] = poses[i + 1];
        for (int k = (i == 0 ? 0 : 1); k <= kKeysPerLeg; ++k) {
            const float u = static_cast<float>(k) / kKeysPerLeg, e = ease(u);
            where.push_back({t0 + (t1 - t0) * u, glm::mix(a.position, b.position, e)});
            turn.push_back(
                {t0 + (t1 - t0) * u, vec3(glm::mix(a.pitch, b.pitch, e), glm::mix(a.yaw, b.yaw, e), 0)});
        }
    }
    c.position("", where).euler("", turn);
}

// The hall is 12 wide and 16 deep; the front door is in the middle of its south wall.
constexpr CameraPose kAtTheDoor{{6, 2.3f, 0.8f}, -4, 6};
constexpr CameraPose kInside{{6.2f, 2.1f, 4.6f}, -10, 1};
constexpr CameraPose kRest{{6.4f, 2.1f, 6.2f}, -6, -2};
constexpr CameraPose kTable{{7.6f, 2.3f, 8.4f}, 62, 24};

}  // namespace

CameraPose menuCameraRest() {
    return kRest;
}
CameraPose menuCameraTable() {
    return kTable;
}

Clip& menuCameraStart() {
    bool fresh;
    Clip& c = kept("MenuCameraStart", 6, fresh);
    if (fresh) fly(c, {{0, kAtTheDoor}, {3.5f, kInside}, {6, kRest}});
    return c;
}

Clip& menuCameraMoves() {
    bool fresh;
    Clip& c = kept("MenuCameraMoves", 2.5f, fresh);
    if (fresh) fly(c, {{0, kRest}, {2.5f, kTable}});
    return c;
}

Mesh& prisonBars(float width, float height) {
    return keptMesh("menu/prison_bars", [&](Mesh& m) {
        Geometry iron;
        constexpr float kGap = 0.32f, kBar = 0.07f;
        const int bars = static_cast<int>(width / kGap);
        for (int i = 0; i <= bars; ++i) {
            const float x = -width / 2 + static_cast<float>(i) * width / static_cast<float>(bars);
            // Each bar a little bent and pitted, so that they read as old iron, not a drawn grid.
            iron.tint = vec4(vec3(0.8f + 0.2f * std::sin(static_cast<float>(i) * 2.3f)), 1);
            iron.box(vec3(x, height / 2, 0), vec3(kBar, height, kBar),
                     eulerToQuat(vec3(0, 0, 0.6f * std::sin(static_cast<float>(i) * 1.7f))));
        }
        iron.tint = vec4(1);
        for (float y : {0.1f, height * 0.5f, height - 0.1f})
            iron.box(vec3(0, y, 0), vec3(width + 0.1f, 0.12f, 0.1f));
        toMesh(m, {&iron});
    });
}

Clip& prisonBarDown(float drop) {
    bool fresh;
    Clip& c = kept("PrisonBarDown", 2.2f, fresh);
    if (fresh) {
        // Falling under its weight, a jolt on the sill, and a last small bounce; then the wait for
        // the sound of it to die before the program ends.
        std::vector<std::pair<float, vec3>> keys;
        for (int k = 0; k <= 8; ++k) {
            const float t = 0.4f * static_cast<float>(k) / 8;
            keys.push_back({t, vec3(0, drop * (1 - (t / 0.4f) * (t / 0.4f)), 0)});
        }
        keys.push_back({0.5f, vec3(0, 0.08f, 0)});
        keys.push_back({0.6f, vec3(0, 0, 0)});
        keys.push_back({2.2f, vec3(0, 0, 0)});
        c.position("", keys);
    }
    return c;
}

Sprite& loadingDots(int count) {
    static std::map<int, std::unique_ptr<Sprite>> made;
    auto& slot = made[count];
    if (slot) return *slot;
    // Four dot places, the first `count` filled: pale on clear, soft at their edges.
    constexpr int kW = 128, kH = 32;
    static std::map<int, std::unique_ptr<Texture>> textures;
    auto& tex = textures[count];
    tex = std::make_unique<Texture>("loading_dots_" + std::to_string(count), kW, kH);
    tex->repeat = false;
    tex->mipmaps = false;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            float a = 0;
            for (int d = 0; d < count; ++d) {
                const float cx = 16.0f + 32.0f * static_cast<float>(d), cy = kH / 2.0f;
                const float r =
                    std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
                a = std::max(a, glm::clamp(6.5f - r, 0.0f, 1.0f));
            }
            tex->set(x, y, vec4(0.86f, 0.8f, 0.68f, a));
        }
    slot = std::make_unique<Sprite>(tex->name, tex.get());
    return *slot;
}

}  // namespace nl::art
