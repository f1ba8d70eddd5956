// How the house's doors move. Leaves start quickly off the latch and slow into their stops; nothing
// in this house moves smoothly.

#include <cmath>
#include <map>
#include <memory>

#include "art/doors.h"

namespace nl::art::doors {

namespace {

// A clip is played by its own name, but one name can move different doors differently (a leaf hung
// on the left swings the other way), so they are kept under a key that says how.
Clip& kept(const std::string& key, const std::string& name, float length, bool& fresh) {
    static std::map<std::string, std::unique_ptr<Clip>> all;
    auto& slot = all[key];
    fresh = !slot;
    if (fresh) slot = std::make_unique<Clip>(name, length, Clip::Wrap::Once);
    return *slot;
}

std::string keyOf(const std::string& name, std::initializer_list<float> numbers) {
    std::string key = name;
    for (float n : numbers) key += "/" + std::to_string(static_cast<int>(std::lround(n * 100)));
    return key;
}

// Out of the latch quickly, into the stop slowly.
float easeOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

constexpr int kKeys = 8;

}  // namespace

Clip& swing(const std::string& name, float from, float to, float seconds) {
    bool fresh = false;
    Clip& c = kept(keyOf(name + "/swing", {from, to, seconds}), name, seconds, fresh);
    if (!fresh) return c;
    std::vector<std::pair<float, vec3>> keys;
    for (int i = 0; i <= kKeys; ++i) {
        const float t = static_cast<float>(i) / kKeys;
        keys.push_back({t * seconds, vec3(0, glm::mix(from, to, easeOut(t)), 0)});
    }
    c.euler("", keys);
    return c;
}

Clip& tilt(const std::string& name, float from, float to, float seconds) {
    bool fresh = false;
    Clip& c = kept(keyOf(name + "/tilt", {from, to, seconds}), name, seconds, fresh);
    if (!fresh) return c;
    std::vector<std::pair<float, vec3>> keys;
    for (int i = 0; i <= kKeys; ++i) {
        const float t = static_cast<float>(i) / kKeys;
        keys.push_back({t * seconds, vec3(glm::mix(from, to, easeOut(t)), 0, 0)});
    }
    c.euler("", keys);
    return c;
}

Clip& slide(const std::string& name, vec3 from, vec3 to, float seconds) {
    bool fresh = false;
    Clip& c = kept(keyOf(name + "/slide", {from.x, from.y, from.z, to.x, to.y, to.z, seconds}), name, seconds,
                   fresh);
    if (!fresh) return c;
    std::vector<std::pair<float, vec3>> keys;
    for (int i = 0; i <= kKeys; ++i) {
        const float t = static_cast<float>(i) / kKeys;
        keys.push_back({t * seconds, glm::mix(from, to, glm::smoothstep(0.0f, 1.0f, t))});
    }
    c.position("", keys);
    return c;
}

Clip& rattle(const std::string& name, float seconds) {
    bool fresh = false;
    Clip& c = kept(keyOf(name + "/rattle", {seconds}), name, seconds, fresh);
    if (!fresh) return c;
    // The leaf gives a degree against its latch, three times, and settles shut.
    c.euler("", {{0, vec3(0)},
                 {seconds * 0.15f, vec3(0, 1.2f, 0)},
                 {seconds * 0.3f, vec3(0)},
                 {seconds * 0.45f, vec3(0, 1.0f, 0)},
                 {seconds * 0.6f, vec3(0)},
                 {seconds * 0.75f, vec3(0, 0.6f, 0)},
                 {seconds, vec3(0)}});
    return c;
}

Clip& turn(const std::string& name, float seconds) {
    bool fresh = false;
    Clip& c = kept(keyOf(name + "/turn", {seconds}), name, seconds, fresh);
    if (!fresh) return c;
    std::vector<std::pair<float, vec3>> keys;
    // Slow to start under its weight, then round, then a jolt into the stop.
    for (int i = 0; i <= kKeys * 2; ++i) {
        const float t = static_cast<float>(i) / (kKeys * 2);
        keys.push_back({t * seconds, vec3(0, 180 * glm::smoothstep(0.0f, 1.0f, t), 0)});
    }
    c.euler("", keys);
    return c;
}

Clip& leverPull(const std::string& name, float seconds) {
    bool fresh = false;
    Clip& c = kept(keyOf(name + "/lever", {seconds}), name, seconds, fresh);
    if (!fresh) return c;
    c.euler("Arm", {{0, vec3(0)},
                    {seconds * 0.35f, vec3(0, 0, 150)},
                    {seconds * 0.6f, vec3(0, 0, 150)},
                    {seconds, vec3(0)}});
    return c;
}

Clip& throwSwitch(const std::string& name, bool down) {
    bool fresh = false;
    Clip& c = kept(keyOf(name + "/switch", {down ? 1.0f : 0.0f}), name, 0.35f, fresh);
    if (!fresh) return c;
    const vec3 up(-50, 0, 0), low(50, 0, 0);
    c.euler("Handle",
            {{0, down ? up : low}, {0.12f, down ? low * 1.1f : up * 1.1f}, {0.35f, down ? low : up}});
    return c;
}

}  // namespace nl::art::doors
