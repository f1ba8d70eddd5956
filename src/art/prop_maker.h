#pragma once
// How a piece of furniture, a fitting or a door is made: one geometry for each of its surfaces,
// turned into one kept mesh, and each piece made once in the program's life.

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "art/geometry.h"
#include "art/props.h"

namespace nl::art {

class Maker {
public:
    Geometry& operator[](Surface s) {
        for (auto& [surface, g] : parts_)
            if (surface == s) return g;
        parts_.push_back({s, Geometry{}});
        parts_.back().second.maxCell = 0.75f;
        return parts_.back().second;
    }
    Prop make(const std::string& name, vec3 size) {
        Prop p;
        std::vector<const Geometry*> gs;
        for (auto& [s, g] : parts_) {
            p.surfaces.push_back(s);
            gs.push_back(&g);
        }
        p.mesh = &keptMesh("prop/" + name, [&](Mesh& m) { toMesh(m, gs); });
        p.size = size;
        return p;
    }

private:
    std::deque<std::pair<Surface, Geometry>> parts_;  // references to them stay good as parts are added
};

/// The piece of this name, built the first time it is asked for.
template <class F>
const Prop& kept(const std::string& name, F&& build) {
    static std::map<std::string, Prop> all;
    auto it = all.find(name);
    if (it == all.end()) it = all.emplace(name, build()).first;
    return it->second;
}

}  // namespace nl::art
