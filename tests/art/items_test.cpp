// The carried things: each has a model for the floor and for the hand, a slot picture drawn from
// it, and its sounds; all are made once.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "art/items/items.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace nl {
namespace {

// The stems, in the inventory's order: the names its fields are built from.
const char* const kStems[] = {
    "Crowbar",       "RedKey",        "BlueKey",      "GreenKey",    "BurKey",    "Hammer",
    "IronDisc",      "IronCog",       "Revolver",     "PlasmaGun",   "Dynamite",  "Part1Revolver",
    "Part2Revolver", "Part3Revolver", "GoldCoin",     "HandWheel",   "Diamond",   "Plank",
    "DoorSwitch",    "DirtyFabic",    "CleanBandage", "WyvessaMask", "ValveDoor", "Painting",
    "GasCylinder",   "PumpHandle",    "YellowKey",    "RatPoison",   "Bottle",    "ScrewDriver",
    "Shotgun2",      "GrandpaVase",   "OldShotgun",   "StunGun",     "Crossbow",  "Slingshot",
    "Spray"};
const char* const kAmmo[] = {"RevolverAmmo", "ShotgunAmmo", "Dart", "StunGunArrow", "Stone"};

std::vector<const art::ItemArt*> everything() {
    std::vector<const art::ItemArt*> all;
    for (const auto& a : art::allItemArt()) all.push_back(&a);
    for (const auto& a : art::allAmmoArt()) all.push_back(&a);
    return all;
}

// Every mesh of a thing, with its materials and what to call it in a failure.
struct Named {
    std::string what;
    const Mesh* mesh;
    const std::vector<Ref<Material>>* materials;
};
std::vector<Named> meshesOf(const art::ItemArt& a) {
    std::vector<Named> out{{a.stem + " in the world", a.worldMesh.get(), &a.worldMaterials}};
    if (a.heldMesh) out.push_back({a.stem + " in the hand", a.heldMesh.get(), &a.heldMaterials});
    for (const auto& p : a.worldParts) out.push_back({a.stem + " " + p.name, p.mesh.get(), &p.materials});
    for (const auto& p : a.heldParts) out.push_back({a.stem + " " + p.name, p.mesh.get(), &p.materials});
    return out;
}

TEST(ItemArt, EveryKindAndAmmunitionHasItsModelsPictureAndSounds) {
    ASSERT_EQ(art::allItemArt().size(), std::size(kStems));
    for (std::size_t i = 0; i < std::size(kStems); ++i) EXPECT_EQ(art::allItemArt()[i].stem, kStems[i]);
    std::vector<std::string> ammo(std::begin(kAmmo), std::end(kAmmo));
    ASSERT_EQ(art::allAmmoArt().size(), ammo.size());
    for (const art::ItemArt* a : everything()) {
        SCOPED_TRACE(a->stem);
        EXPECT_EQ(art::findItemArt(a->stem), a);
        ASSERT_TRUE(a->worldMesh);
        EXPECT_TRUE(a->icon);
        EXPECT_TRUE(a->land);
        EXPECT_GT(a->mass, 0);
        EXPECT_GT(glm::min(a->size.x, glm::min(a->size.y, a->size.z)), 0);
        // Taking the slingshot and loading the stun gun make no sound of their own.
        EXPECT_EQ(!a->pickUp, a->stem == "Slingshot" || a->stem == "StunGunArrow");
        const bool counted = std::find(ammo.begin(), ammo.end(), a->stem) != ammo.end();
        EXPECT_EQ(!a->heldMesh, counted);
        for (const Named& n : meshesOf(*a)) {
            EXPECT_EQ(n.materials->size(), n.mesh->submeshes.size()) << n.what;
            for (const auto& m : *n.materials) EXPECT_TRUE(m) << n.what;
        }
    }
    EXPECT_EQ(art::findItemArt("Umbrella"), nullptr);
}

TEST(ItemArt, LoadedLooksArePartsTheInventoryCanShowAndHide) {
    namespace parts = art::item_parts;
    const struct {
        const char* stem;
        std::vector<const char*> world, held;
    } cases[] = {
        {"PlasmaGun", {parts::Cylinder}, {}},
        {"StunGun", {parts::Arrow}, {parts::ArrowOnStunGun}},
        {"Crossbow", {}, {parts::UnloadedCrossbow, parts::LoadedCrossbow, parts::DartHand}},
        {"Slingshot", {}, {parts::Ready, parts::Unready}},
        {"Shotgun2", {}, {parts::AmmoL}},
    };
    for (const auto& c : cases) {
        const art::ItemArt& a = art::itemArt(c.stem);
        EXPECT_EQ(a.worldParts.size(), c.world.size()) << c.stem;
        EXPECT_EQ(a.heldParts.size(), c.held.size()) << c.stem;
        for (const char* p : c.world) EXPECT_TRUE(a.worldPart(p)) << c.stem << " " << p;
        for (const char* p : c.held) EXPECT_TRUE(a.heldPart(p)) << c.stem << " " << p;
    }
}

TEST(ItemArt, MeshesAreWholeAndFaceOutwards) {
    for (const art::ItemArt* a : everything())
        for (const Named& n : meshesOf(*a)) {
            SCOPED_TRACE(n.what);
            const Mesh& m = *n.mesh;
            ASSERT_FALSE(m.indices.empty());
            ASSERT_EQ(m.indices.size() % 3, 0u);
            ASSERT_EQ(m.normals.size(), m.positions.size());
            ASSERT_EQ(m.uv.size(), m.positions.size());
            ASSERT_EQ(m.colors.size(), m.positions.size());
            std::uint32_t covered = 0;
            for (const auto& s : m.submeshes) {
                EXPECT_EQ(s.first, covered);
                covered += s.count;
            }
            EXPECT_EQ(covered, m.indices.size());
            for (std::size_t i = 0; i < m.positions.size(); ++i) {
                ASSERT_TRUE(std::isfinite(m.positions[i].x + m.positions[i].y + m.positions[i].z));
                ASSERT_NEAR(glm::length(m.normals[i]), 1.0f, 1e-3f);
            }
            // A face wound against its normals is culled from the side it is seen from.
            int against = 0;
            for (std::size_t t = 0; t < m.indices.size(); t += 3) {
                const std::uint32_t i0 = m.indices[t], i1 = m.indices[t + 1], i2 = m.indices[t + 2];
                ASSERT_LT(std::max({i0, i1, i2}), m.positions.size());
                const vec3 cross =
                    glm::cross(m.positions[i1] - m.positions[i0], m.positions[i2] - m.positions[i0]);
                if (glm::dot(cross, m.normals[i0] + m.normals[i1] + m.normals[i2]) < 0) ++against;
            }
            EXPECT_EQ(against, 0);
        }
}

TEST(ItemArt, ThingsAreTheirTrueSizeAndLieCentred) {
    // A unit is about three quarters of a metre.
    const struct {
        const char* stem;
        float shortest, longest;  // of the longest side
    } cases[] = {
        {"RedKey", 0.1f, 0.25f},     {"GoldCoin", 0.05f, 0.15f}, {"Crowbar", 0.8f, 1.2f},
        {"Shotgun2", 1.2f, 1.8f},    {"Plank", 1.2f, 2.0f},      {"Revolver", 0.25f, 0.5f},
        {"GrandpaVase", 0.4f, 0.7f}, {"Dart", 0.2f, 0.4f},       {"Stone", 0.06f, 0.15f},
    };
    for (const auto& c : cases) {
        const art::ItemArt& a = art::itemArt(c.stem);
        const vec3 drawn = a.size * a.scale;
        const float longest = glm::max(drawn.x, glm::max(drawn.y, drawn.z));
        EXPECT_GE(longest, c.shortest) << c.stem;
        EXPECT_LE(longest, c.longest) << c.stem;
    }
    for (const art::ItemArt* a : everything()) {
        const vec3 mid = (a->worldMesh->boundsMin + a->worldMesh->boundsMax) * 0.5f * a->scale;
        EXPECT_LT(glm::length(mid), 1e-3f) << a->stem;
        EXPECT_LT(glm::length((a->worldMesh->boundsMax - a->worldMesh->boundsMin) - a->size),
                  1e-3f * glm::length(a->size))
            << a->stem;
    }
}

TEST(ItemArt, WhatIsHeldIsInViewOfTheEye) {
    // The player's camera: 62 degrees high, a landscape phone.
    const mat4 project = glm::perspectiveLH_NO(glm::radians(62.0f), 16.0f / 9.0f, 0.05f, 200.0f);
    for (const art::ItemArt& a : art::allItemArt()) {
        const Mesh& m = *a.heldMesh;
        int seen = 0, all = 0;
        vec3 lo(1e9f), hi(-1e9f);
        auto inView = [&](vec3 p) {
            const vec4 c = project * vec4(p, 1);
            return c.w > 0.05f && std::abs(c.x) <= c.w && std::abs(c.y) <= c.w;
        };
        for (std::size_t s = 0; s < m.submeshes.size(); ++s) {
            // The hand's own arm runs out of the picture; the thing in it need not.
            const std::string& finish = a.heldMaterials[s]->name;
            if (finish == "item_skin" || finish == "item_sleeve") continue;
            for (std::uint32_t k = m.submeshes[s].first; k < m.submeshes[s].first + m.submeshes[s].count;
                 ++k) {
                const vec3 p = m.positions[m.indices[k]];
                lo = glm::min(lo, p), hi = glm::max(hi, p);
                ++all;
                if (inView(p)) ++seen;
            }
        }
        ASSERT_GT(all, 0) << a.stem;
        // A long thing may reach out of the picture, but its middle and a good part of it are seen.
        EXPECT_TRUE(inView((lo + hi) * 0.5f)) << a.stem;
        EXPECT_GE(static_cast<float>(seen) / static_cast<float>(all), 0.25f) << a.stem;
    }
}

TEST(ItemArt, WhatIsHeldStaysUnderTheBarOfButtons) {
    // The top quarter of the glass holds the pause button and the pockets; a thing in the hand that
    // rose into it would hide them and be the first thing a player sees. Wide and square screens
    // both: a square one shows more above.
    for (float aspect : {20.0f / 9.0f, 4.0f / 3.0f}) {
        const mat4 project = glm::perspectiveLH_NO(glm::radians(62.0f), aspect, 0.05f, 200.0f);
        for (const art::ItemArt& a : art::allItemArt()) {
            const Mesh& m = *a.heldMesh;
            float top = -1;
            for (std::uint32_t k : m.indices) {
                const vec4 c = project * vec4(m.positions[k], 1);
                if (c.w > 0.05f && std::abs(c.x) <= c.w) top = std::max(top, c.y / c.w);
            }
            EXPECT_LT(top, 0.5f) << a.stem << " at " << aspect;
        }
    }
}

TEST(ItemArt, WhatIsHeldLeavesTheAimClear) {
    // The middle of the glass is where the player looks and aims; nothing in the hand may stand in
    // front of it, however big the thing is.
    for (float aspect : {20.0f / 9.0f, 16.0f / 9.0f, 4.0f / 3.0f}) {
        const mat4 project = glm::perspectiveLH_NO(glm::radians(62.0f), aspect, 0.05f, 200.0f);
        for (const art::ItemArt& a : art::allItemArt()) {
            const Mesh& m = *a.heldMesh;
            auto onGlass = [&](std::uint32_t k) {
                const vec4 c = project * vec4(m.positions[k], 1);
                return vec3(vec2(c) / std::max(c.w, 1e-4f), c.w);
            };
            bool covered = false;
            for (std::size_t t = 0; t + 2 < m.indices.size() && !covered; t += 3) {
                const vec3 p[3] = {onGlass(m.indices[t]), onGlass(m.indices[t + 1]),
                                   onGlass(m.indices[t + 2])};
                if (p[0].z <= 0.05f || p[1].z <= 0.05f || p[2].z <= 0.05f) continue;
                // The aim is inside when it lies on the same side of all three edges.
                float side[3];
                for (int i = 0; i < 3; ++i) {
                    const vec2 e = vec2(p[(i + 1) % 3]) - vec2(p[i]);
                    side[i] = e.x * -p[i].y - e.y * -p[i].x;
                }
                covered = (side[0] > 0 && side[1] > 0 && side[2] > 0) ||
                          (side[0] < 0 && side[1] < 0 && side[2] < 0);
            }
            EXPECT_FALSE(covered) << a.stem << " at " << aspect;
        }
    }
}

TEST(ItemArt, GunsMoveAboutTheFistAndComeBackToRest) {
    const struct {
        const char* stem;
        std::vector<const char*> clips;
    } guns[] = {{"Shotgun2", {"Shotgun2Out", "Shotgun2OutLoaded", "Shotgun2Load", "Shotgun2Reload"}},
                {"OldShotgun", {"OpenEmpty", "Load"}},
                {"Revolver", {"reloadGunSpin"}}};
    // Where the fist is: the middle of the hand's own parts.
    const Mesh& shotgun = *art::itemArt("Shotgun2").heldMesh;
    vec3 fist(0);
    int n = 0;
    for (std::size_t s = 0; s < shotgun.submeshes.size(); ++s)
        if (art::itemArt("Shotgun2").heldMaterials[s]->name == "item_skin")
            for (std::uint32_t k = 0; k < shotgun.submeshes[s].count; ++k)
                fist += shotgun.positions[shotgun.indices[shotgun.submeshes[s].first + k]], ++n;
    fist /= static_cast<float>(n);
    for (const auto& gun : guns) {
        const art::ItemArt& a = art::itemArt(gun.stem);
        ASSERT_EQ(a.heldClips.size(), gun.clips.size()) << gun.stem;
        for (const char* name : gun.clips) {
            SCOPED_TRACE(name);
            World world;
            Object& held = world.create("held");
            auto& moves = held.add<Animation>();
            moves.playAutomatically = false;
            for (const auto& c : a.heldClips) moves.add(c);
            ASSERT_TRUE(moves.play(name));
            float furthest = 0;
            for (int f = 0; f < 60; ++f) {
                world.frame(0.02f);
                const vec3 moved = held.transform().position() + held.transform().rotation() * fist;
                furthest = std::max(furthest, glm::length(moved - fist));
            }
            // It moves, but a fist that swung about the eye would sweep the whole view.
            EXPECT_GT(furthest, 0.01f);
            EXPECT_LT(furthest, 0.3f);
            if (std::string(name) != "OpenEmpty") {
                EXPECT_LT(glm::length(held.transform().position()), 1e-3f);
                EXPECT_GT(std::abs(glm::dot(held.transform().rotation(), quat(1, 0, 0, 0))), 0.9999f);
            }
        }
    }
}

// Mean colour and coverage of a slot picture.
struct Look {
    vec3 colour{0};
    float covered = 0;
};
Look lookOf(const Sprite& s) {
    const Texture& t = *s.texture;
    const int x0 = static_cast<int>(s.uv.x * t.width), y0 = static_cast<int>(s.uv.y * t.height);
    const int w = static_cast<int>(s.uv.z * t.width), h = static_cast<int>(s.uv.w * t.height);
    Look l;
    float weight = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const vec4 c = t.get(x, y);
            l.colour += vec3(c) * c.a;
            weight += c.a;
            if (c.a > 0.5f) l.covered += 1;
        }
    l.colour /= std::max(weight, 1.0f);
    l.covered /= static_cast<float>(w * h);
    return l;
}

TEST(ItemArt, SlotPicturesShowEachThingAndTellThemApart) {
    std::vector<Look> looks;
    std::set<const Texture*> sheets;
    for (const art::ItemArt* a : everything()) {
        const Look l = lookOf(*a->icon);
        // Seen at a glance: filling a good part of the slot, with clear ground round it.
        EXPECT_GT(l.covered, 0.04f) << a->stem;
        EXPECT_LT(l.covered, 0.85f) << a->stem;
        looks.push_back(l);
        sheets.insert(a->icon->texture.get());
    }
    EXPECT_EQ(sheets.size(), 1u) << "one picture for all, so the slots share one texture";
    // The keys are one model in four paints: their pictures must differ by colour.
    const auto key = [&](const char* stem) { return lookOf(*art::itemArt(stem).icon).colour; };
    const vec3 red = key("RedKey"), blue = key("BlueKey"), green = key("GreenKey"), yellow = key("YellowKey");
    EXPECT_GT(red.r - red.b, 0.05f);
    EXPECT_GT(blue.b - blue.r, 0.05f);
    EXPECT_GT(green.g - green.r, 0.02f);
    EXPECT_GT(yellow.g - yellow.b, 0.05f);
}

TEST(ItemArt, IsMadeOnceForTheWholeProgram) {
    const auto* first = &art::allItemArt();
    const Mesh* crowbar = art::itemArt("Crowbar").worldMesh.get();
    const Sound* key = art::itemSound("pickUpKey").get();
    const std::uint64_t version = art::itemArt("Crowbar").icon->texture->version;
    EXPECT_EQ(&art::allItemArt(), first);
    EXPECT_EQ(art::itemArt("Crowbar").worldMesh.get(), crowbar);
    EXPECT_EQ(art::itemSound("pickUpKey").get(), key);
    EXPECT_EQ(art::itemArt("Crowbar").icon->texture->version, version);
    // Kinds that sound alike share one sound, not copies of it.
    EXPECT_EQ(art::itemArt("RedKey").pickUp.get(), key);
    EXPECT_EQ(art::itemArt("BlueKey").pickUp.get(), key);
}

TEST(ItemArt, SoundsAreThereAndNeitherSilentNorClipped) {
    std::vector<const Sound*> all;
    for (const std::string& name : art::itemSoundNames()) {
        ASSERT_TRUE(art::itemSound(name)) << name;
        all.push_back(art::itemSound(name).get());
    }
    EXPECT_EQ(art::itemSoundNames().size(), 15u);
    EXPECT_FALSE(art::itemSound("Kazoo"));
    for (const art::ItemArt* a : everything()) all.push_back(a->land.get());
    for (const Sound* s : all) {
        float peak = 0;
        for (float v : s->samples) peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.2f) << s->name;
        EXPECT_LE(peak, 1.0f) << s->name;
        EXPECT_GT(s->length(), 0.05f) << s->name;
        EXPECT_LT(s->length(), 2.0f) << s->name;
    }
}

}  // namespace
}  // namespace nl
