/*
 * Stands pieces of furniture that can be knocked over, each held still on a kinematic body with
 * two trigger children. One, the brush zone, carries the knock's settings; the other listens for
 * the landing. Both builders share the same placing, listening box and brush zone, and differ in
 * what the listening child does: sound a landing, or break the piece.
 */
#include "scenes/house/falling.h"

#include "art/sound/falls.h"
#include "enemies/noise/knock_over.h"
#include "enemies/noise/object_fall_floor_destroys.h"
#include "enemies/noise/objects_make_sound.h"
#include "player/hub/follow.h"

namespace nl::scenes::house {

namespace {

/// The brush reaches this far round a piece, and further out into the room in front of it.
constexpr float kBrush = 0.45f, kBrushOut = 0.8f;
/// The landing is heard a little outside the piece, so that it meets the floor before it rests.
constexpr float kListenMargin = 0.06f;

// Kinematic, so gravity leaves the piece hanging at its lifted height until something frees the
// body.
Object& stand(kit::Room& room, const std::string& name, const art::Prop& prop, kit::Placement p,
              const Knock& knock) {
    Object& o = room.add(prop, p, name);
    const vec3 at = o.transform().position();
    o.transform().setPosition(vec3(at.x, at.y + knock.lift, at.z));
    o.add<RigidBody>(knock.mass).setKinematic(true);
    return o;
}

Listen wholeOf(const art::Prop& prop, const Listen& listen) {
    // A zero size means no box was given. The default for a prop 1 high spans -0.06 to 1.06, so it
    // dips below the base.
    if (glm::dot(listen.size, listen.size) > 0) return listen;
    return {vec3(0, prop.size.y / 2, 0), prop.size + vec3(2 * kListenMargin)};
}

// A zone round the piece, deeper on its open side, that knocks it when brushed.
void brushZone(World& w, Object& piece, const art::Prop& prop, const Knock& knock) {
    Object& brush = w.create("Brush", &piece);
    // The extra depth is all on +z, since the centre shifts by half of it: 0.45 behind the prop,
    // 1.25 in front.
    const vec3 size = prop.size + vec3(2 * kBrush, 2 * kBrush, 2 * kBrush + kBrushOut);
    brush.add<BoxCollider>(size, vec3(0, prop.size.y / 2, kBrushOut / 2)).setTrigger(true);
    auto& knocks = brush.add<KnockOver>();
    knocks.away = knock.away;
    knocks.shove = knock.shove;
    knocks.tip = knock.tip;
}

}  // namespace

// The box's upper face is level with the prop's top, and it straddles the back face by 0.15 each
// way.
Listen topOfTheBack(const art::Prop& prop) {
    return {vec3(0, prop.size.y - 0.15f, -prop.size.z / 2), vec3(prop.size.x, 0.3f, 0.3f)};
}

Object& knockable(kit::Room& room, falling::Piece which, const art::Prop& prop, kit::Placement p,
                  Ref<Sound> landing, Knock knock) {
    World& w = room.object().world();
    Object& piece = stand(room, falling::name(which), prop, p, knock);
    piece.add<ObjectMoveCheck>();
    const Listen listen = wholeOf(prop, knock.listen);
    Object& ears = w.create("FallTrigger", &piece);
    ears.add<BoxCollider>(listen.size, listen.centre).setTrigger(true);
    ears.add<AudioSource>();
    ears.add<ObjectsMakeSound>().ObjectSound = landing;
    brushZone(w, piece, prop, knock);
    return piece;
}

Object& breakable(kit::Room& room, const std::string& name, const art::Prop& prop, kit::Placement p,
                  Knock knock) {
    World& w = room.object().world();
    Object& piece = stand(room, name, prop, p, knock);
    const Listen listen = wholeOf(prop, knock.listen);
    Object& ears = w.create("BreakTrigger", &piece);
    ears.add<BoxCollider>(listen.size, listen.centre).setTrigger(true);
    ears.add<AudioSource>();
    auto& breaks = ears.add<ObjectFallFloorDestroys>();
    // The component sits on the trigger child, so it is handed the piece itself.
    breaks.ParentObject = piece;
    breaks.ObjectLjud = sounds::smash();
    brushZone(w, piece, prop, knock);
    return piece;
}

}  // namespace nl::scenes::house
