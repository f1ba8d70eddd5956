#pragma once
// The real house with the real hub, touched as a person touches it.

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/preferences/preferences.h"
#include "platform/scene/world.h"
#include "platform/ui/ui.h"
#include "player/interact_inventory.h"
#include "player/mobile_fps.h"
#include "scenes/actors/hub.h"
#include "scenes/scenes.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl::test {

class HubScene : public ::testing::Test {
protected:
    HubScene() : world(WorldSetup{.seed = 3, .prefs = &prefs}) {
        input(world).setScreenSize({1280, 720});
        // Without the intro, so that he wakes empty-handed.
        prefs.setInt(prefkey::Intro, 1);
        scenes::registerScenes(world);
        world.loadScene("Scene");
        hub = world.find(names::GameController)->get<InteractInventory>();
        // The night opens black, with his body held: the tests begin when it is his.
        const MobileFPS* body = world.find(names::Player)->get<MobileFPS>();
        for (int i = 0; i < 100 && !body->enabled(); ++i) world.frame(0.1f);
        run(0.3f);
    }

    void frame() { world.frame(1.0f / 60); }
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) frame();
    }

    // Fingers.
    static vec2 centre(const Object& o) { return o.get<Widget>()->screenRect().center(); }
    void down(const Object& o, int finger) {
        input(world).push({.kind = InputEvent::Kind::FingerDown, .id = finger, .position = centre(o)});
    }
    void up(const Object& o, int finger) {
        input(world).push({.kind = InputEvent::Kind::FingerUp, .id = finger, .position = centre(o)});
    }
    void tap(const Object& o, int finger = 40) {
        down(o, finger);
        frame();
        up(o, finger);
        frame();
    }
    void key(const char* name) {
        input(world).push({.kind = InputEvent::Kind::KeyDown, .key = name});
        frame();
        input(world).push({.kind = InputEvent::Kind::KeyUp, .key = name});
        frame();
    }
    Object& handButton() const { return *hub->PlayerHand; }
    Object& pocket(int i) const {
        return (i == 1 ? hub->Place1 : i == 2 ? hub->Place2 : hub->Place3)->object();
    }

    // The eye.
    vec3 eye() const { return hub->MainCamera->transform().position(); }
    vec3 ahead() const { return hub->MainCamera->transform().forward(); }

    /// A loose thing held still in the air right in front of the eyes, where the look ray meets it.
    Object& inFront(ItemKind kind, float distance = 2.2f, bool look = true) {
        Object& o = scenes::placeItem(world, kind, eye() + ahead() * distance);
        o.get<RigidBody>()->setKinematic(true);
        if (look) frame();
        return o;
    }
    /// Something that is not a carryable thing, in the same place.
    Object& blockInFront(const char* tag, float distance = 2.2f) {
        Object& o = world.create(std::string("Block-") + tag);
        o.setTag(tag);
        o.add<BoxCollider>(vec3(0.4f));
        o.transform().setPosition(eye() + ahead() * distance);
        frame();
        return o;
    }

    Sprite* slot(int i) const {
        return (i == 1 ? hub->Place1 : i == 2 ? hub->Place2 : hub->Place3)->sprite.get();
    }
    Sprite* sprite(ItemKind k) const { return hub->spriteOf(k); }
    bool shown(const Ref<Object>& o) const { return o && o->activeSelf(); }
    bool shown(NameText t) const { return shown(hub->NameTexts[static_cast<std::size_t>(t)]); }
    bool shown(Hint h) const { return shown(hub->Hints[static_cast<std::size_t>(h)]); }
    /// Loose things of a kind in the house, dropped copies too.
    std::size_t loose(ItemKind k) const {
        std::size_t n = 0;
        const ItemKindInfo& info = itemInfo(k);
        for (Object* o : world.objects()) {
            if (!o->activeInHierarchy()) continue;
            if (info.tag ? o->compareTag(info.tag) : (o->get<Items>() && o->get<Items>()->has(info.flag)))
                ++n;
        }
        return n;
    }
    void give(ItemKind k) {
        hub->ChangeItem(sprite(k), HandSound::None);
        frame();
    }

    Preferences prefs;
    World world;
    InteractInventory* hub = nullptr;
};

}  // namespace nl::test
