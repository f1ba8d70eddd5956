#include "player/hub/house_devices.h"

#include "enemies/noise/hearing_control.h"
#include "enemies/noise/noise_no_sound.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "player/interact_inventory.h"
#include "shared/falling_things.h"

namespace nl {

namespace {

/// How long the microwave runs once started.
constexpr float kMicroRun = 2;

}  // namespace

Sequence HouseDevices::MicroBack() {
    co_await seconds(kMicroRun);
    if (MicroSound) MicroSound->setActive(false);
    MicroPlaying = false;
}

}  // namespace nl

namespace nl::devicecases {

namespace {

HouseDevices* devices(const Look& l) {
    return l.hub.get<HouseDevices>();
}

bool shaking(const Object& bell) {
    const auto* clips = bell.get<Animation>();
    return clips && clips->isPlaying(falling::CanBellClip);
}

// Only Buck hears the bell: the noise is for him alone, and the others' markers on it are nobody's.
void callBuck(World& w, const HouseDevices& d) {
    if (!d.EnemyHearing || !d.CellarBellPos) return;
    const Transform& at = d.CellarBellPos->transform();
    HearingControl* noise = noise::placeOnly(w, *d.EnemyHearing, at.position(), at.rotation());
    if (!noise) return;
    noise->morvaHear = false;
    noise->bobHear = false;
    noise->buckHear = true;
}

}  // namespace

LookCase cellarBell() {
    LookCase c;
    c.matches = [](const Look& l) {
        const HouseDevices* d = devices(l);
        return d && d->CanBellCellar == &l.met && !shaking(l.met);
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        if (auto* clips = l.met.get<Animation>()) clips->play(falling::CanBellClip);
        if (auto* voice = l.met.get<AudioSource>()) voice->play();
        callBuck(l.met.world(), *devices(l));
    };
    return c;
}

// Its call is over within half a second, long before the running sound is hidden and takes the
// caller with it.
LookCase microwave() {
    LookCase c;
    c.matches = [](const Look& l) {
        const HouseDevices* d = devices(l);
        return d && d->MicroTrigger == &l.met && !d->MicroPlaying;
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        HouseDevices& d = *devices(l);
        d.MicroPlaying = true;
        if (!d.MicroSound) return;
        d.MicroSound->setActive(true);
        d.start(d.MicroBack());
        if (!d.MicroSound->children().empty())
            if (auto* silent = d.MicroSound->children().front()->get<NoiseNoSound>()) silent->Create();
    };
    return c;
}

// Not built yet: they never fit, and the chain goes on past them.
namespace {

LookCase notYet() {
    return {[](const Look&) { return false; }, Prompt::Plain, std::nullopt, {}};
}

}  // namespace

LookCase radio() {
    return notYet();
}
LookCase toiletSeat() {
    return notYet();
}
LookCase outsideSlab() {
    return notYet();
}
LookCase mattress() {
    return notYet();
}
LookCase shamePole() {
    return notYet();
}
LookCase coffeeCup() {
    return notYet();
}
LookCase keyboard() {
    return notYet();
}
LookCase breakableBox() {
    return notYet();
}
LookCase chute() {
    return notYet();
}
LookCase brickWall() {
    return notYet();
}
LookCase motionSensor() {
    return notYet();
}

}  // namespace nl::devicecases
