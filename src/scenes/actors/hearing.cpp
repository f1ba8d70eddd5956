// What the cast hears in the house. Every noise is a copy of one template on the game controller,
// carrying a marker for each brother; the registry hands it to whatever makes a noise. Under the
// house hangs a net that puts back whatever fell out of it, and the house tidies the furniture the
// cast knocked about once one of them has been to look.

#include <string>

#include "art/sound/falls.h"
#include "art/sound/sounds.h"
#include "enemies/enemies_finding.h"
#include "enemies/noise/furniture_control.h"
#include "enemies/noise/hearing_control.h"
#include "enemies/noise/mom_hearing.h"
#include "enemies/noise/noise_no_sound.h"
#include "platform/physics/physics.h"
#include "player/hub/house_devices.h"
#include "scenes/actors/cast.h"
#include "scenes/house/plan.h"
#include "shared/falling_things.h"
#include "shared/names.h"

namespace nl::scenes {

namespace {

namespace plan = house::plan;

/// One marker of the cast: named for him, tagged so that his next waypoint clears it.
void markFor(Object& o, Enemy who) {
    o.setTag(cast::markerTag(who));
}

Template& markerTemplate(World& w, Enemy who) {
    return w.makeTemplate(cast::noise::markerStem(who), [who](Object& o) { markFor(o, who); });
}

// The noise itself: a marker for each of the three who walk to it, Grandpa's placed beside it.
Template& noiseTemplate(World& w, EnemiesFinding& registry) {
    Template* grandpas = registry.TempNav[index(Enemy::Grandpa)].get();
    return w.makeTemplate(cast::noise::TemplateName, [grandpas](Object& o) {
        auto& hearing = o.add<HearingControl>();
        for (Enemy who : {Enemy::Bob, Enemy::Buck, Enemy::Morva}) {
            Object& marker = o.world().create(cast::markerName(who), &o);
            markFor(marker, who);
            hearing.marker(who) = marker;
        }
        hearing.grandpaNoise = grandpas;
    });
}

// The spider's marker: only the newest stands, and it calls her when she walks the house.
Template& spiderMarker(World& w) {
    return w.makeTemplate(cast::noise::SpiderMarker, [](Object& o) {
        auto& hearing = o.add<MomHearing>();
        hearing.Tag = falling::SpiderMarkerTag;
        hearing.MomSpider = true;
    });
}

void fillRegistry(World& w, EnemiesFinding& registry) {
    for (Enemy who : kCast) registry.TempNav[index(who)] = &markerTemplate(w, who);
    registry.TempNavThird = &noiseTemplate(w, registry);
    registry.waterSound = sounds::waterSplash();
    Object& reset = w.create("GameResetPos");
    // A little over the hall's boards, so that a thing put back drops on to them and is heard.
    reset.transform().setPosition(vec3(plan::kResetPoint.x, plan::kResetPoint.y + 1, plan::kResetPoint.z));
    registry.GameResetPos = reset;
}

// Anything that falls out of the house lands in this, far below it, and is sent back to the hall.
void netUnderTheHouse(World& w) {
    const plan::Rect& r = plan::kResetFloor;
    Object& net = w.create("ResetFloor");
    net.setTag(cast::noise::ResetFloorTag);
    net.transform().setPosition(
        vec3((r.x0 + r.x1) / 2, (plan::kResetFloorY0 + plan::kResetFloorY1) / 2, (r.z0 + r.z1) / 2));
    net.add<BoxCollider>(vec3(r.x1 - r.x0, plan::kResetFloorY1 - plan::kResetFloorY0, r.z1 - r.z0))
        .setTrigger(true);
}

// The nine pieces stand in their rooms by now; the house remembers them by name.
void tidyTheFurniture(World& w, Object& controller) {
    auto& tidy = controller.add<FurnitureControl>();
    Ref<Object>* pieces[falling::kPieces] = {&tidy.BeetlePainting, &tidy.BottleTable, &tidy.BottleKitchen,
                                             &tidy.BuckHead,       &tidy.BobHead,     &tidy.BuckPainting,
                                             &tidy.Chair,          &tidy.BobPainting, &tidy.MorvaPainting};
    for (std::size_t i = 0; i < falling::kPieces; ++i) {
        *pieces[i] = w.findAny(falling::kPieceNames[i]);
        if (!*pieces[i]) w.log(std::string("the house has no ") + falling::kPieceNames[i] + " to knock over");
    }
}

// The microwave runs with a hum, and its silent noise calls everyone to the kitchen.
void wireTheMicrowave(World& w, HouseDevices& devices) {
    Object* oven = w.findAny(falling::Microwave);
    if (!oven) {
        w.log("the house has no microwave to start");
        return;
    }
    devices.MicroTrigger = oven;
    Object& running = w.create("MicroSound", oven);
    running.transform().setLocalPose(vec3(0, 0.5f, 0), quat(1, 0, 0, 0));
    auto& hum = running.add<AudioSource>();
    hum.setClip(sounds::microwaveRun());
    hum.playOnEnable = true;
    hum.maxDistance = 20;
    Object& caller = w.create("MicroNoise", &running);
    caller.add<NoiseNoSound>();
    running.setActive(false);
    devices.MicroSound = running;
}

// The cellar's tin bell and the kitchen's microwave, for the hand.
void wireTheDevices(World& w, Object& controller, const EnemiesFinding& registry) {
    auto& devices =
        controller.get<HouseDevices>() ? *controller.get<HouseDevices>() : controller.add<HouseDevices>();
    devices.CanBellCellar = w.findAny(falling::CanBell);
    devices.CellarBellPos = w.findAny(falling::CanBellNoise);
    devices.EnemyHearing = registry.TempNavThird;
    if (!devices.CanBellCellar) w.log("the house has no tin bell in the cellar");
    wireTheMicrowave(w, devices);
}

// The house's silent callers take the registry's noise and the spider's marker.
void wireSilentCallers(World& w, const EnemiesFinding& registry, Template& spider) {
    for (NoiseNoSound* caller : w.componentsOf<NoiseNoSound>()) {
        caller->NoiseObject = registry.TempNavThird.get();
        caller->MomSpiderHearSound = spider;
    }
}

}  // namespace

void buildHearing(World& w, Object& controller, const Cast&) {
    auto* found = controller.get<EnemiesFinding>();
    EnemiesFinding& registry = found ? *found : controller.add<EnemiesFinding>();
    fillRegistry(w, registry);
    netUnderTheHouse(w);
    tidyTheFurniture(w, controller);
    wireTheDevices(w, controller, registry);
    wireSilentCallers(w, registry, spiderMarker(w));
}

}  // namespace nl::scenes
