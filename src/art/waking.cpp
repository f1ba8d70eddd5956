#include "art/waking.h"

#include <map>
#include <memory>

namespace nl::art {

Clip& wakingOnBench(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Clip>> all;
    auto it = all.find(name);
    if (it != all.end()) return *it->second;
    auto c = std::make_unique<Clip>(name, 4.0f, Clip::Wrap::Once);
    // Sitting, the eye is about 0.9 lower than standing and a little back against the bars. Angles are
    // pitch (down positive), yaw, roll.
    const vec3 sat(0.05f, -0.92f, -0.15f);
    c->position("", {{0, sat},
                     {1.1f, sat + vec3(0, 0.02f, 0)},
                     {1.7f, sat + vec3(0, 0.06f, 0.05f)},
                     {2.9f, sat + vec3(0, 0.06f, 0.05f)},
                     {3.3f, vec3(0, -0.45f, 0.25f)},  // up off the bench, leaning forward
                     {4.0f, vec3(0)}});
    c->euler("", {{0, vec3(38, 4, 10)},
                  {0.8f, vec3(36, 2, 8)},  // still out; a breath
                  {1.5f, vec3(8, 0, 2)},   // the head comes up
                  {2.1f, vec3(4, -40, 0)},
                  {2.8f, vec3(2, 34, 0)},
                  {3.3f, vec3(22, 6, 0)},  // eyes on the floor as he rises
                  {4.0f, vec3(0)}});
    return *all.emplace(name, std::move(c)).first->second;
}

}  // namespace nl::art
