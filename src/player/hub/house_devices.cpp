#include "player/hub/house_devices.h"

#include "enemies/coffee_check.h"
#include "enemies/noise/hearing_control.h"
#include "enemies/noise/noise_no_sound.h"
#include "house/breakable_motion.h"
#include "house/cctv_system.h"
#include "house/electric_system.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "player/hub/case_tools.h"
#include "player/hub/follow.h"
#include "player/interact_inventory.h"
#include "player/mobile_fps.h"
#include "player/player_control.h"
#include "shared/devices.h"
#include "shared/falling_things.h"

namespace nl {

namespace {

/// How long the microwave runs once started.
constexpr float kMicroRun = 2;
/// How long after a blow the wall's refusal is said: once the dust of the blow has settled.
constexpr float kStrongDelay = 2;
/// How long the held thing's voice plays out after the ride before its noise is put away.
constexpr float kAfterRide = 1;
/// How hard the last blow sends the bricks, metres a second.
constexpr float kBrickShove = 2;
/// How far back a blow knocks a loosened brick.
constexpr float kBrickGive = 0.035f;

void moveTo(Object& o, const Object& where) {
    o.transform().setPose(where.transform().position(), where.transform().rotation());
}

}  // namespace

// The plate stops wherever it has got to, as a real one does.
Sequence HouseDevices::MicroBack() {
    co_await seconds(kMicroRun);
    if (MicroSound) MicroSound->setActive(false);
    if (auto* plate = MicroPlate ? MicroPlate->get<Animation>() : nullptr)
        plate->stop(devices::MicrowavePlateClip);
    MicroPlaying = false;
}

Sequence HouseDevices::FogFromThings(Ref<Object> Fog, float HowLong) {
    if (!Fog) co_return;
    Fog->setActive(true);
    co_await seconds(HowLong);
    if (Fog) Fog->setActive(false);
}

void HouseDevices::BreakingBox() {
    if (!BreakableBoxParent) return;
    if (newBox && boxSpawn)
        world().place(*newBox, boxSpawn->transform().position(), boxSpawn->transform().rotation());
    world().destroy(*BreakableBoxParent);
}

// A wall that came down in the meantime is not said to hold.
Sequence HouseDevices::TooStrong() {
    co_await seconds(kStrongDelay);
    if (!BreakWallCollider || !BreakWallCollider->activeSelf()) co_return;
    if (auto* hub = object().get<InteractInventory>()) hub->showHint(Hint::StrongBrick);
}

void HouseDevices::playAt(Object& where, const Ref<Sound>& sound, float volume) const {
    if (!sound) return;
    auto* voice = where.get<AudioSource>();
    if (!voice) voice = &where.add<AudioSource>();
    voice->playOneShot(sound, volume);
}

// The wall's spot goes the moment anything breaks the wall; its bricks follow it down.
void HouseDevices::onFrame() {
    if (!bricksDown_ && !AllBrickWalls.empty() && (!BreakWallCollider || !BreakWallCollider->activeSelf()))
        dropTheBricks();
}

// Each brick is given a shove away from the side it was struck from, into the tunnel, so that the
// wall tumbles instead of settling where it stood.
void HouseDevices::dropTheBricks() {
    bricksDown_ = true;
    // The word that the bricks hold goes with the wall, even when it was said a moment ago.
    if (auto* hub = object().get<InteractInventory>())
        if (Object* holding = hub->Hints[static_cast<std::size_t>(Hint::StrongBrick)].get())
            holding->setActive(false);
    const vec3 into = BreakAnimation ? BreakAnimation->transform().forward() : vec3(0, 0, 1);
    int k = 0;
    for (Ref<Object>& brick : AllBrickWalls) {
        auto* body = brick ? brick->get<RigidBody>() : nullptr;
        if (!body) continue;
        body->setKinematic(false);
        body->wakeUp();
        const float lean = 0.6f + 0.25f * static_cast<float>(k++ % 5);
        body->addForce(into * (kBrickShove * lean), ForceMode::VelocityChange);
    }
    // The wall was a wall of the brothers' walking mesh: made again without it, the mesh has the
    // old doorway through to the tunnel, and whoever was walking finds his way anew.
    navigation(world()).build();
}

// A blow that does not bring the wall down still tells: a scattering of its bricks, a few more at
// each blow, is knocked back into the tunnel and set askew in its course.
void HouseDevices::loosenBricks(int blow) {
    for (std::size_t i = 0; i < AllBrickWalls.size(); ++i) {
        Object* brick = AllBrickWalls[i].get();
        if (!brick || (i * 7 + static_cast<std::size_t>(blow) * 3) % 5 != 0) continue;
        Transform& t = brick->transform();
        const float k = static_cast<float>(i % 3);
        t.setLocalPosition(t.localPosition() + vec3(0, 0, kBrickGive * (1 + 0.5f * k)));
        t.setLocalRotation(t.localRotation() * eulerToQuat(vec3(0, 2 - 2 * k, 1.5f * k - 1.5f)));
    }
}

// The ride is a camera of its own that plays its fall down the shaft; the body waits for it at the
// foot, hidden, and the hand rides along with the camera so that what he holds goes down with him.
Sequence HouseDevices::PlayerJump() {
    auto* hub = object().get<InteractInventory>();
    Object* player = hub ? hub->Player.get() : nullptr;
    if (!hub || !player || !CameraJumpHolder || CameraJumpHolder->children().empty()) co_return;
    Ref<Object> ride = CameraJumpHolder->children().front();

    // Step 1: out of his body and into the chute.
    if (auto* fps = player->get<MobileFPS>()) fps->rotationX = 0;
    auto* follow = HandObject ? HandObject->get<ObjectsFollow>() : nullptr;
    if (HandObject) moveTo(*HandObject, *ride);
    if (follow) follow->goFollow = ride;
    if (SopLuckaSound) SopLuckaSound->setActive(true);
    player->setActive(false);
    hub->CantInteract = true;
    if (hub->PlayerHand) hub->PlayerHand->setActive(false);
    if (hub->Ring) hub->Ring->setActive(false);
    hub->Interact = false;
    CameraJumpHolder->setActive(true);
    if (AllUI) AllUI->setActive(false);
    if (PlayerSpawnPos) moveTo(*player, *PlayerSpawnPos);
    const auto* clips = ride->get<Animation>();
    const float rideLength = clips ? clips->length(devices::ChuteRideClip) : 0;
    co_await seconds(rideLength);

    // Step 2: back in his body on the heap, with what he held.
    player->setActive(true);
    if (auto* control = player->get<PlayerControl>()) control->StandUpNoAnim(false);
    CameraJumpHolder->setActive(false);
    hub->CantInteract = false;
    if (AllUI) AllUI->setActive(true);
    if (hub->MainCamera) {
        if (follow) follow->goFollow = hub->MainCamera;
        if (HandObject) moveTo(*HandObject, *hub->MainCamera);
    }
    ItemKind held{};
    if (hub->Place3 && hub->kindOf(hub->Place3->sprite.get(), held)) hub->playTakeOut(held);
    co_await seconds(kAfterRide);

    // Step 3.
    if (SopLuckaSound) SopLuckaSound->setActive(false);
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
        casetools::play(d.MicroPlate, devices::MicrowavePlateClip);
        if (!d.MicroSound) return;
        d.MicroSound->setActive(true);
        d.start(d.MicroBack());
        if (!d.MicroSound->children().empty())
            if (auto* silent = d.MicroSound->children().front()->get<NoiseNoSound>()) silent->Create();
    };
    return c;
}

namespace {

bool holdsATool(const Look& l) {
    return l.hub.handHolds(ItemKind::Crowbar) || l.hub.handHolds(ItemKind::Hammer);
}

bool clipPlaying(const Object* o, const char* clip) {
    const auto* clips = o ? o->get<Animation>() : nullptr;
    return clips && clips->isPlaying(clip);
}

void play(Object& o, const char* clip) {
    if (auto* clips = o.get<Animation>()) clips->play(clip);
}

// A prop that moves once: its clip, its sound, and the mark it was known by wiped, so that the
// chain never offers it again.
struct OnceProp {
    bool (*known)(const Object&);
    void (*forget)(Object&);
    const char* clip;
    Ref<Sound> HouseDevices::*sound;
    Prompt prompt;
};

LookCase once(OnceProp p) {
    LookCase c;
    c.matches = [p](const Look& l) { return devices(l) && p.known(l.met); };
    c.prompt = p.prompt;
    c.act = [p](Look& l) {
        p.forget(l.met);
        play(l.met, p.clip);
        const HouseDevices& d = *devices(l);
        d.playAt(l.met, d.*p.sound);
    };
    return c;
}

}  // namespace

// Grandpa's walk to the wireless comes with Grandpa; until then it only plays.
LookCase radio() {
    LookCase c;
    c.matches = [](const Look& l) {
        const HouseDevices* d = devices(l);
        const auto* flags = l.met.get<Items>();
        return d && flags && flags->Radio && d->RadioSound && !d->RadioSound->isPlaying();
    };
    c.prompt = Prompt::Bare;
    c.act = [](Look& l) { devices(l)->RadioSound->play(); };
    return c;
}

LookCase toiletSeat() {
    return once({[](const Object& o) { return o.compareTag(devices::ToiletSeatTag); },
                 [](Object& o) { o.setTag(devices::Untagged); }, devices::ToiletSeatClip,
                 &HouseDevices::toaletSound, Prompt::Bare});
}

LookCase outsideSlab() {
    return once({[](const Object& o) { return o.compareTag(devices::SlabTag); },
                 [](Object& o) { o.setTag(devices::Untagged); }, devices::SlabClip,
                 &HouseDevices::MoveLuckaGravel, Prompt::Plain});
}

LookCase mattress() {
    return once({[](const Object& o) { return o.name() == devices::Mattress; },
                 [](Object& o) { o.setName(devices::MattressMoved); }, devices::MattressClip,
                 &HouseDevices::FlyingMatta, Prompt::Plain});
}

// Opening is quiet; the slam of its shutting carries over the yard to everyone but the old man, and
// takes the place of whatever noise they were going to.
LookCase shamePole() {
    LookCase c;
    c.matches = [](const Look& l) {
        const HouseDevices* d = devices(l);
        return d && d->ShamePole == &l.met && !clipPlaying(&l.met, devices::PoleOpenClip) &&
               !clipPlaying(&l.met, devices::PoleCloseClip);
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        HouseDevices& d = *devices(l);
        if (!d.PoleOpen) {
            play(l.met, devices::PoleOpenClip);
            d.playAt(l.met, d.OpenPole);
            d.PoleOpen = true;
            return;
        }
        play(l.met, devices::PoleCloseClip);
        d.playAt(l.met, d.ClosePole);
        d.PoleOpen = false;
        if (!d.EnemyHearing || !d.PolePos) return;
        const Transform& at = d.PolePos->transform();
        noise::clearAndPlace(l.met.world(), *d.EnemyHearing, at.position(), at.rotation());
    };
    return c;
}

LookCase coffeeCup() {
    LookCase c;
    c.matches = [](const Look& l) {
        const HouseDevices* d = devices(l);
        return d && d->CupCoffee == &l.met && d->CoffeeScript && !d->CoffeeScript->Poisoned;
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        HouseDevices& d = *devices(l);
        if (!l.hub.handHolds(ItemKind::RatPoison)) return l.hub.showHint(Hint::CupsOfCoffee);
        d.CoffeeScript->Poisoned = true;
        d.playAt(l.met, d.PoisonCoffee);
    };
    return c;
}

// The keys answer even in a cut, so that he hears he pressed them; the screens do not.
LookCase keyboard() {
    LookCase c;
    c.matches = [](const Look& l) {
        const HouseDevices* d = devices(l);
        return d && d->Keyboard == &l.met && d->cctv && d->cctv->CCTVOn;
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        HouseDevices& d = *devices(l);
        d.playAt(l.met, d.KeyboardSound);
        const auto* power = l.hub.get<ElectricSystem>();
        if (!power || !power->cantinteract) d.cctv->ClickKeyboard();
    };
    return c;
}

// The crate holds fast until the pump's handle is in its place, and the hand learns what it waits
// for; then a tool splits it.
LookCase breakableBox() {
    LookCase c;
    c.matches = [](const Look& l) { return devices(l) && l.met.name() == devices::BreakableBox; };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        if (!l.hub.PumpInPlace || !l.hub.PumpInPlace->activeInHierarchy())
            return l.hub.showHint(Hint::CrateWaitsForPump);
        if (!holdsATool(l)) return l.hub.showHint(Hint::BreakableBox);
        HouseDevices& d = *devices(l);
        // The crate is gone by the time its sound would play on it: the sound goes from its spot.
        if (d.boxSpawn) d.playAt(*d.boxSpawn, d.BreakBox);
        d.BreakingBox();
    };
    return c;
}

LookCase chute() {
    LookCase c;
    c.matches = [](const Look& l) {
        const HouseDevices* d = devices(l);
        return d && d->SopLuckaCol == &l.met;
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        HouseDevices& d = *devices(l);
        d.start(d.PlayerJump());
    };
    return c;
}

LookCase brickWall() {
    LookCase c;
    c.matches = [](const Look& l) {
        const HouseDevices* d = devices(l);
        if (!d || d->BreakWallCollider != &l.met || !d->BreakAnimation) return false;
        const auto* clips = d->BreakAnimation->get<Animation>();
        return !clips || !clips->isPlaying();
    };
    c.prompt = Prompt::Named;
    c.name = NameText::BrickWallText;
    c.act = [](Look& l) {
        if (!holdsATool(l)) return l.hub.showHint(Hint::NeedSomethingToBreak);
        HouseDevices& d = *devices(l);
        if (auto* clips = d.BreakAnimation->get<Animation>()) clips->play(clips->defaultClip);
        d.BrickCounter += 1;
        if (d.BrickCounter < HouseDevices::kBrickHits) {
            d.playAt(l.met, d.BrickHit);
            d.loosenBricks(static_cast<int>(d.BrickCounter));
            d.start(d.TooStrong());
            return;
        }
        d.playAt(*d.BreakAnimation, d.BrickFall);
        d.start(d.FogFromThings(d.BrickFog, HouseDevices::kDustSeconds));
        l.met.setActive(false);
        d.dropTheBricks();
    };
    return c;
}

// Nothing but a tool breaks it, and nothing else is said.
LookCase motionSensor() {
    LookCase c;
    c.matches = [](const Look& l) {
        const auto* sensor = l.met.get<BreakableMotion>();
        return sensor && !sensor->broken();
    };
    c.prompt = Prompt::Plain;
    c.act = [](Look& l) {
        if (holdsATool(l)) l.met.get<BreakableMotion>()->Broke();
    };
    return c;
}

}  // namespace nl::devicecases
