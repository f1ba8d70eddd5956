#include "scenes/house/house.h"

#include "house/electric_system.h"
#include "scenes/house/cellar/cellar.h"
#include "scenes/house/floor1/ground_floor.h"
#include "scenes/house/plan.h"
#include "scenes/house/things.h"
#include "scenes/house/upstairs.h"
#include "scenes/kit/room.h"

namespace nl::scenes::house {

namespace {

void join(nl::Room& a, nl::Room& b) {
    a.neighbours.push_back(&b);
    b.neighbours.push_back(&a);
}

// The player's body stands this far over his feet.
constexpr float kBodyOverFeet = 0.8f;

// Low in the south-east, behind the front of the house, so that its light slants across the yard
// and the roof and throws the chimneys' shadows the way the windows' moonlight falls.
constexpr vec3 kTowardsTheMoon{0.45f, 0.38f, -0.8f};

/// The night sky: deep blue overhead, a grey glow low down where the town's lights are.
Material& nightSky() {
    static Material sky("night sky", Material::Shader::Sky);
    sky.color = vec4(0.012f, 0.016f, 0.035f, 1);  // overhead
    sky.emissive = vec3(0.075f, 0.085f, 0.11f);   // at the horizon
    return sky;
}

// Night: a dusty murk the lamps push back a little way. Far off, a room is still a room in the dark:
// its walls keep some of the faint light everywhere and its lamps still glow through the dust, so
// the end of a long room reads as somewhere to go, not as a hole. The fog starts where the power
// leaves it when a cut ends, so the first cut does not change the look for good. The shadows are
// never quite black: enough of the murk gets everywhere for a shape to read on a small screen,
// more of it falling on floors and tops than under things.
void night(World& w) {
    RenderSettings& r = renderSettings(w);
    r.fog = true;
    r.fogColor = vec3(0.014f, 0.013f, 0.015f);
    r.fogStart = kFogStartPowerOn;
    r.fogEnd = kFogEnd;
    r.fogKeepsAmbient = 0.7f;
    r.fogKeepsLamps = 0.3f;
    r.ambient = vec3(0.11f, 0.115f, 0.15f);
    r.ambientFromAbove = 0.35f;
    r.lampWrap = 0.3f;
    r.shadowLift = 2.4f;
    r.sky = &nightSky();
    r.moonDirection = kTowardsTheMoon;
}

/// Out of doors the moon lights everything, and inside it lights nothing but what its windows let in.
void moonlightOutside(World& w) {
    for (const char* label : {names::rooms::Yard, names::rooms::Terrace, names::rooms::RoofWalk}) {
        Object* outside = w.find(label);
        nl::Room* room = outside ? outside->get<nl::Room>() : nullptr;
        if (!room) continue;
        Object& moon = w.create("Moon", outside);
        moon.transform().setRotation(lookRotation(-glm::normalize(kTowardsTheMoon), kUp));
        auto& light = moon.add<Light>();
        light.type = Light::Type::Directional;
        light.color = vec3(0.5f, 0.6f, 0.85f);
        light.intensity = 0.55f;
        light.room = room;
    }
}

}  // namespace

Piece build(World& w, const PlayerActor& player) {
    Piece piece;
    piece.player = &player;
    hall(w, piece);
    stairwell(w, piece);
    understairCupboard(w, piece);
    join(*piece.hall, *piece.stairwell);
    join(*piece.stairwell, *piece.cupboard);
    buildGroundFloor(w, piece);
    buildUpstairs(w, piece);
    buildCellarAndAttic(w, piece);
    layThings(w);
    kit::joinThroughPassages(w);
    night(w);
    moonlightOutside(w);
    // He first wakes beside his bed, facing the door of his room.
    piece.start = vec3(plan::kStart1.x, plan::kStart1.y + kBodyOverFeet, plan::kStart1.z);
    piece.startYaw = 90;
    return piece;
}

}  // namespace nl::scenes::house
