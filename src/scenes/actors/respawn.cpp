// How the brothers fall and come back. A knock-out leaves a body of his own in his place: the same
// man in the same clothes, in the pose he had when he went down, jointed and loose on the boards; Bob
// poisoned lies grey. The respawn on the game controller brings him back at one of his four points,
// and the floor zones tell it which storey the player is on, so that he never gets up there.

#include <fmt/format.h>

#include <algorithm>

#include "art/people/body.h"
#include "art/people/ragdoll.h"
#include "enemies/ad_force_to_body.h"
#include "enemies/enemy_ai_bob.h"
#include "enemies/enemy_ai_buck.h"
#include "enemies/enemy_ragdoll_fade.h"
#include "enemies/enemy_restart.h"
#include "enemies/floor_trigger.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "scenes/actors/cast.h"
#include "scenes/house/plan.h"
#include "shared/names.h"

namespace nl::scenes {

namespace {

namespace people = art::people;
namespace plan = house::plan;

vec3 at(plan::Spot s) {
    return {s.x, s.y, s.z};
}

// ---- The bodies ----

/// The man's own figure as it stands now, found bone by bone under his body object.
people::Figure standing(Object& body) {
    people::Figure fig;
    fig.root = &body;
    for (int i = 0; i < people::kBones; ++i)
        fig.bones[static_cast<std::size_t>(i)] = body.child(people::bonePath(static_cast<people::Bone>(i)));
    return fig;
}

/// He falls with what he had in his hands: each carried thing shown as it was on the man. They hang
/// under the same bone in the same order on both figures.
void carryAsHeDid(const people::Figure& from, const people::Figure& to) {
    for (Object* mine : to.carried) {
        if (!mine || !mine->parent()) continue;
        for (int b = 0; b < people::kBones; ++b) {
            const auto i = static_cast<std::size_t>(b);
            if (to.bones[i] != mine->parent()) continue;
            const auto ours = to.bones[i]->children(), his = from.bones[i]->children();
            const auto at =
                static_cast<std::size_t>(std::find(ours.begin(), ours.end(), mine) - ours.begin());
            if (at < his.size()) mine->setActive(his[at]->activeSelf());
        }
    }
}

bool whole(const people::Figure& fig) {
    for (Object* bone : fig.bones)
        if (!bone) return false;
    return true;
}

struct Fallen {
    Enemy who;
    const people::Look& look;
    const CastMember& man;
    bool poisoned;
};

/// What a template keeps of the man whose body it lays down.
struct Body {
    Enemy who;
    const people::Look* look;
    Ref<Object> standing, man;
    bool poisoned;
};

/// The body he leaves when he goes down: built, posed and holding what he held, made loose, and kept
/// clear of his own collider, which goes on standing where he fell until he is back.
void layDown(World& w, Object& o, const Body& b) {
    // First on the body, so that its first frame runs before the shove's.
    auto& fade = o.add<EnemyRagdollFade>();
    fade.ragdollFade = false;
    fade.who = b.who;
    fade.poisoned = b.poisoned;

    const people::Figure fig = people::build(o, *b.look);
    if (b.standing) {
        const people::Figure now = standing(*b.standing);
        if (whole(now)) {
            people::copyPose(now, fig);
            carryAsHeDid(now, fig);
        }
    }
    // The cage key on his belt is the one the player can take, and it stays with the man: his body
    // shows none that the hand could not reach for.
    if (Object* key = fig.carry(people::Carry::CageKey)) key->setActive(false);
    if (b.poisoned) people::wearSkin(fig, *b.look, people::poisonedSkinOf(*b.look));
    for (Material* m : people::ownMaterials(fig)) fade.ragdollTexture.push_back(m);
    people::makeRagdoll(fig, people::ragdollOf(*b.look));
    if (b.man) {
        PhysicsWorld& p = physics(w);
        for (Collider* his : b.man->getAllInChildren<Collider>(true)) {
            if (his->isTrigger()) continue;
            for (Object* bone : fig.bones)
                if (auto* c = bone->get<Collider>()) p.ignoreCollision(*c, *his);
        }
    }

    // A shot throws him from the chest; the poison lets him slump where he sat.
    Object& chest = fig.bone(people::Bone::Chest);
    fade.ForceObject = chest;
    if (!b.poisoned) chest.add<adForceToBody>();
}

Template& bodyOf(World& w, const Fallen& f) {
    const char* who = cast::name(f.who);
    const Body body{f.who, &f.look, f.man.body, f.man.root, f.poisoned};
    const std::string name =
        f.poisoned ? fmt::format("{}PoisonedRagdoll", who) : fmt::format("{}Ragdoll", who);
    return w.makeTemplate(name, [&w, body](Object& o) { layDown(w, o, body); });
}

void giveBodies(World& w, const Cast& cast) {
    if (EnemyAIBob* bob = cast.bob) {
        bob->forceRagdoll = &bodyOf(w, {Enemy::Bob, people::bob(), cast[Enemy::Bob], false});
        bob->Ragdoll = &bodyOf(w, {Enemy::Bob, people::bob(), cast[Enemy::Bob], true});
    }
    if (EnemyAIBuck* buck = cast.buck)
        buck->forceRagdoll = &bodyOf(w, {Enemy::Buck, people::buck(), cast[Enemy::Buck], false});
}

// ---- Coming back ----

void buildRestart(Object& controller, const Cast& cast) {
    auto& restart = controller.add<EnemyRestart>();
    for (Enemy e : kCast)
        if (cast[e].brain) restart.enemies[index(e)] = cast[e].brain;
    for (std::size_t p = 0; p < 4; ++p) {
        restart.SpawnPos[index(Enemy::Bob)][p] = at(plan::kBobRespawns[p]);
        restart.SpawnPos[index(Enemy::Buck)][p] = at(plan::kBuckRespawns[p]);
    }
}

// ---- The floor zones ----

/// A storey's zone: a slab over all of it at the height of the feet, stairs and landings included.
/// The slabs lie further apart than the player is tall, so he is never in two at once: he takes the
/// next floor when his head comes up into its slab, halfway up a flight, and the one below when his
/// feet come down into it.
struct FloorZone {
    Floor floor;
    const char* name;
    plan::Rect area;
    float y0, y1;
};

constexpr float kBelowFeet = 0.25f, kAboveFeet = 1.5f;

constexpr FloorZone zone(Floor floor, const char* name, plan::Rect area, float floorY) {
    return {floor, name, area, floorY - kBelowFeet, floorY + kAboveFeet};
}

/// The cellar's slab goes down to the cave as well, and the ground floor's out over the yard.
constexpr plan::Rect kCellarAndCave{plan::kFootprint.x0, plan::kFootprint.z0, plan::kFootprint.x1,
                                    plan::kCave.z1};
constexpr plan::Rect kGroundAndYard{plan::kFootprint.x0, plan::kFootprint.z0, plan::kFootprint.x1,
                                    plan::kYard.z1};
constexpr plan::Rect kAtticAndRoof{plan::kUpperFootprint.x0, plan::kUpperFootprint.z0,
                                   plan::kUpperFootprint.x1, plan::kRoof.z1};

const FloorZone kFloorZones[] = {
    {Floor::Cellar, "CellarFloorZone", kCellarAndCave, plan::kCaveY - kBelowFeet,
     plan::kCellarY + kAboveFeet},
    zone(Floor::Floor1, "Floor1Zone", kGroundAndYard, plan::kFloor1Y),
    zone(Floor::Floor2, "Floor2Zone", plan::kFootprint, plan::kFloor2Y),
    zone(Floor::Floor3, "Floor3Zone", plan::kUpperFootprint, plan::kFloor3Y),
    zone(Floor::Floor4, "Floor4Zone", kAtticAndRoof, plan::kFloor4Y),
};

void buildFloorZones(World& w) {
    // Only the player's body meets them: the cast and every loose thing in the house pass through
    // without a word to them.
    PhysicsWorld& p = physics(w);
    for (int layer = 0; layer < 32; ++layer)
        if (layer != layers::Player) p.ignoreLayerCollision(layers::FloorZones, layer);
    Object& zones = w.create("FloorZones");
    for (const FloorZone& z : kFloorZones) {
        Object& o = w.create(z.name, &zones);
        o.setLayer(layers::FloorZones);
        const vec3 lo(z.area.x0, z.y0, z.area.z0), hi(z.area.x1, z.y1, z.area.z1);
        o.transform().setPosition((lo + hi) * 0.5f);
        o.add<BoxCollider>(hi - lo).setTrigger(true);
        o.add<FloorTrigger>().floor = z.floor;
    }
}

}  // namespace

void buildRespawn(World& w, Object& gameController, const Cast& cast) {
    giveBodies(w, cast);
    buildRestart(gameController, cast);
    buildFloorZones(w);
}

}  // namespace nl::scenes
