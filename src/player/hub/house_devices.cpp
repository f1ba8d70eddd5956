#include "player/hub/house_devices.h"

#include "enemies/noise/hearing_control.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "player/interact_inventory.h"
#include "shared/falling_things.h"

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

}  // namespace nl::devicecases
