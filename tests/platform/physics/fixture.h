#pragma once
// Small builders for physics tests: a world, boxes, balls, and a component that writes down every
// contact it hears of.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace nl::test {

inline Object& box(World& w, std::string name, vec3 position, vec3 size, bool trigger = false) {
    Object& o = w.create(std::move(name));
    o.transform().setPosition(position);
    o.add<BoxCollider>(size).setTrigger(trigger);
    return o;
}

inline Object& ball(World& w, std::string name, vec3 position, float radius, float mass = 1) {
    Object& o = w.create(std::move(name));
    o.transform().setPosition(position);
    o.add<SphereCollider>(radius);
    o.add<RigidBody>(mass);
    return o;
}

inline void steps(World& w, int n) {
    for (int i = 0; i < n; ++i) w.frame(0.02f);
}

/// Writes down contacts as "enter Other", "stay Other", "exit Other", "hit Other".
struct Ears : Component {
    std::vector<std::string> heard;
    int stays = 0;
    void onTriggerEnter(Collider& c) override { heard.push_back("enter " + c.object().name()); }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& c) override { heard.push_back("exit " + c.object().name()); }
    void onCollisionEnter(const Collision& c) override {
        heard.push_back("hit " + c.collider->object().name());
        lastHit = c;
    }
    void onCollisionExit(const Collision& c) override {
        heard.push_back("parted " + c.collider->object().name());
    }
    void onControllerHit(const ControllerHit& h) override { controllerHits.push_back(h); }
    Collision lastHit;
    std::vector<ControllerHit> controllerHits;
};

}  // namespace nl::test
