#pragma once
// Everything the renderer may draw, kept as components come and go so that a frame never scans the
// whole scene. A component joins when it is enabled and leaves at the first look after it is
// disabled or destroyed.

#include <vector>

#include "platform/render/render.h"

namespace nl {

struct Drawables : System {
    explicit Drawables(World& world) : System(world) {}
    int order() const override { return 78; }

    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<Ref<Light>> lights;
    std::vector<Ref<Room>> rooms;
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<LineRenderer>> lines;
    std::vector<Ref<ParticleSystem>> particles;

    template <class T>
    static void join(std::vector<Ref<T>>& list, T& c) {
        if (c.listed_) return;
        c.listed_ = true;
        list.emplace_back(&c);
    }
    /// Drops what is gone or switched off; what stays is drawable now.
    template <class T>
    static void prune(std::vector<Ref<T>>& list) {
        std::erase_if(list, [](const Ref<T>& r) {
            T* c = r.get();
            if (!c) return true;
            if (c->isActiveAndEnabled()) return false;
            c->listed_ = false;
            return true;
        });
    }
    void pruneAll() {
        prune(renderers), prune(lights), prune(rooms), prune(cameras), prune(lines), prune(particles);
    }
};

inline Drawables& drawables(World& w) {
    return w.system<Drawables>();
}

}  // namespace nl
