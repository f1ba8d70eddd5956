/*
 * Builds the movement clips of a first-person body as short lists of keyed offsets and angles.
 * Each builder asks one shared store for its clip by name and fills in keys only when that clip is
 * new, so a later call returns the same clip untouched. Offsets are measured from a rest of zero,
 * except in the stance change, which keys whole heights and positions.
 */
#include "art/moves.h"

#include <cmath>
#include <map>
#include <memory>

#include "platform/physics/physics.h"

namespace nl::art {

namespace {

// The name alone is the key: length, wrap and whatever the builder would key are ignored once a
// name exists. Two gaits or two posture pairs therefore need two names, or the second gets the
// first one's motion.
Clip& kept(const std::string& name, float length, Clip::Wrap wrap, bool& fresh) {
    static std::map<std::string, std::unique_ptr<Clip>> all;
    auto it = all.find(name);
    fresh = it == all.end();
    if (fresh) it = all.emplace(name, std::make_unique<Clip>(name, length, wrap)).first;
    return *it->second;
}

}  // namespace

Clip& walkingBob(const std::string& name, const Gait& g, const std::string& stepMark) {
    bool fresh;
    Clip& c = kept(name, g.period, Clip::Wrap::Loop, fresh);
    if (!fresh) return c;
    // Eight keys a loop; a foot comes down a quarter and three quarters through.
    std::vector<std::pair<float, vec3>> pos;
    std::vector<std::pair<float, vec3>> rot;
    constexpr int n = 8;
    // Nine keys for eight steps: the last falls on the period and repeats the first pose, so the
    // loop closes without a jump.
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        const float phase = t * 6.2832f;
        // With a limp of 0.5 and a dip of 0.09 the head drops 0.09 at the first footfall and 0.135
        // at the second.
        const float leg = std::sin(phase) > 0 ? 1.0f : 1.0f + g.limp;  // the bad leg gives more
        const float dip = -g.dip * leg * std::abs(std::sin(phase));
        pos.push_back({t * g.period, vec3(g.sway * std::sin(phase), dip, 0)});
        rot.push_back({t * g.period, vec3(0, 0, g.limp * 4.0f * std::sin(phase))});
    }
    c.position("", pos).euler("", rot);
    // The marks sit where the sine peaks, at the bottom of each dip; a period of 0.62 puts them at
    // 0.155 and 0.465 seconds. Move them together with the curve.
    c.event(g.period * 0.25f, stepMark).event(g.period * 0.75f, stepMark);
    return c;
}

Clip& breathing(const std::string& name) {
    bool fresh;
    Clip& c = kept(name, 3.6f, Clip::Wrap::Loop, fresh);
    if (!fresh) return c;
    c.position("", {{0, vec3(0)}, {1.6f, vec3(0, 0.025f, 0)}, {3.6f, vec3(0)}});
    c.euler("", {{0, vec3(0)}, {3.6f, vec3(0)}});
    return c;
}

// Clamped at its end, so the body stays down until another clip takes over.
Clip& knockedDown(const std::string& name) {
    bool fresh;
    Clip& c = kept(name, 1.1f, Clip::Wrap::ClampForever, fresh);
    if (!fresh) return c;
    // The eye is about 2.1 above the feet: it ends a hand's breadth above the boards.
    c.position("", {{0, vec3(0)},
                    {0.25f, vec3(0.1f, -0.9f, 0)},
                    {0.45f, vec3(0.25f, -1.75f, 0)},
                    {0.6f, vec3(0.3f, -1.65f, 0)},
                    {1.1f, vec3(0.3f, -1.7f, 0)}});
    c.euler("", {{0, vec3(0)},
                 {0.3f, vec3(10, 0, 30)},
                 {0.5f, vec3(-15, 0, 75)},
                 {0.65f, vec3(-10, 0, 68)},
                 {1.1f, vec3(-12, 0, 72)}});
    return c;
}

Clip& gettingUp(const std::string& name) {
    bool fresh;
    Clip& c = kept(name, 1.5f, Clip::Wrap::Once, fresh);
    if (!fresh) return c;
    // The first keys of position and angle equal the last ones of knockedDown; change both
    // together, or the view jumps as the rise begins.
    c.position("", {{0, vec3(0.3f, -1.7f, 0)},
                    {0.5f, vec3(0.2f, -1.3f, 0)},
                    {1.0f, vec3(0.05f, -0.5f, 0)},
                    {1.5f, vec3(0)}});
    c.euler("", {{0, vec3(-12, 0, 72)}, {0.5f, vec3(15, 0, 30)}, {1.0f, vec3(5, 0, 6)}, {1.5f, vec3(0)}});
    return c;
}

Clip& landingDip(const std::string& name, const std::string& target) {
    bool fresh;
    Clip& c = kept(name, 0.4f, Clip::Wrap::Once, fresh);
    if (!fresh) return c;
    c.position(target, {{0, vec3(0)}, {0.08f, vec3(0, -0.28f, 0)}, {0.4f, vec3(0)}});
    return c;
}

Clip& stanceChange(const std::string& name, Posture from, Posture to, float seconds,
                   const std::string& cameraTarget) {
    bool fresh;
    Clip& c = kept(name, seconds, Clip::Wrap::Once, fresh);
    if (!fresh) return c;
    c.value("", {{0, from.height}, {seconds, to.height}}, [](Object& o, float h) {
        // The controller is looked up each time a value is applied, and an object without one is
        // passed over.
        if (auto* cc = o.get<CharacterController>()) cc->setHeight(h);
    });
    // Only the centre's y is carried across; x and z are set to zero.
    c.value("", {{0, from.centre.y}, {seconds, to.centre.y}}, [](Object& o, float y) {
        if (auto* cc = o.get<CharacterController>()) cc->setCenter(vec3(0, y, 0));
    });
    c.position(cameraTarget, {{0, from.camera}, {seconds, to.camera}});
    return c;
}

}  // namespace nl::art
