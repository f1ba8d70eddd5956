#include "gameflow/exit_check.h"

#include "enemies/enemy_brain.h"
#include "enemies/footstep_enemies.h"
#include "enemies/head_look.h"
#include "enemies/mom_spider.h"
#include "gameflow/ambience.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/navigation/navigation.h"
#include "platform/preferences/preferences.h"
#include "platform/render/render.h"
#include "platform/ui/ui.h"
#include "player/interact_inventory.h"
#include "shared/difficulty.h"
#include "shared/endings.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl {

namespace {

// The hand first, then the second pocket, then the first: a treasure anywhere on him counts.
bool carried(const InteractInventory& hub, ItemKind kind) {
    const Sprite* treasure = hub.spriteOf(kind);
    if (!treasure) return false;
    for (const Ref<Image>& slot : {hub.Place3, hub.Place2, hub.Place1})
        if (slot && slot->sprite.get() == treasure) return true;
    return false;
}

void show(const Ref<Object>& o, bool shown) {
    if (o) o->setActive(shown);
}

void place(Object& who, const Object& at) {
    who.transform().setPose(at.transform().position(), at.transform().rotation());
}

// The front door's leaf thrown wide, back into the hall and out of the way of the brothers in the
// doorway. The leaf stands upright in its own frame, so it turns about its hinge alone: a turn about
// x as well would lay it flat on the boards.
constexpr vec3 kFrontDoorFlungOpen{0, -100, 0};
// The baton with its current running, and cold.
constexpr vec4 kBatonLive{1, 0.92156863f, 0.015686275f, 1}, kBatonCold{1, 1, 1, 1};

}  // namespace

void ExitCheck::onFirstFrame() {
    // The places' sounds are the last thing the house puts up; the roof ending needs only the one.
    if (!bg)
        if (const auto all = world().componentsOf<BackGroundControl>(); !all.empty()) bg = all.front();
    if (BlackScreen) BlackScreen->crossFadeAlpha(0, 0);
    if (Congratulations) Congratulations->crossFadeAlpha(0, 0);
}

void ExitCheck::onFrame() {
    countTreasures();
    WhatEscape();
}

void ExitCheck::onPhysicsStep() {
    if (EscapeStarted) watchTheCamera();
}

void ExitCheck::countTreasures() {
    const Object& hubObject = GameController ? *GameController : object();
    const auto* hub = hubObject.get<InteractInventory>();
    if (!hub) return;
    haveDiamond = carried(*hub, ItemKind::Diamond);
    haveCoin = carried(*hub, ItemKind::GoldCoin);
    havePainting = carried(*hub, ItemKind::Painting);
    EnoughItems = haveDiamond && havePainting && haveCoin;
}

// One way out, once: a flag raised after the first ending began changes nothing, and of two
// raised in one frame the front door, then the roof, then the cellar is taken.
void ExitCheck::WhatEscape() {
    if (EscapeStarted) return;
    if (EntranceEscape) {
        begin(Front(), EntreEnding, FrontMusic);
    } else if (RoofEscape) {
        begin(Roof(), RoofEnding, RoofMusic);
    } else if (CellarEscape) {
        begin(Cellar(), CellarEnding, CellarMusic);
        clearTheCellarWay();
    }
}

void ExitCheck::begin(Sequence ending, const Ref<Object>& set, const Ref<Sound>& music) {
    start(std::move(ending));
    show(set, true);
    EscapeStarted = true;
    start(BackToMenu());
    playTheEndingsMusic(music);
    show(InGameMusic, false);
    show(PauseTouch, true);
    if (MomSpider)
        if (auto* feet = MomSpider->getInChildren<FootstepEnemies>(true)) feet->setEnabled(false);
}

// The way's own piece, from its first bar: the source plays it as it comes on.
void ExitCheck::playTheEndingsMusic(const Ref<Sound>& music) {
    if (!EscapeMusic) return;
    if (auto* source = EscapeMusic->get<AudioSource>(); source && music) source->setClip(music);
    EscapeMusic->setActive(true);
}

// What stood in the cellar's way out is gone from the house the ending looks back into.
void ExitCheck::clearTheCellarWay() {
    for (const char* name : {endings::AllBricks, endings::ColliderCellarDoor, endings::WaterCellar})
        if (Object* o = world().find(name)) o->setActive(false);
}

Sequence ExitCheck::BackToMenu() {
    co_await seconds(kMenuAfter);
    world().requestScene(names::MenuScene);
}

// She turns her head to whoever is watching the ending.
void ExitCheck::watchTheCamera() {
    if (!MomSpiderHead) return;
    const Ref<Object>& eye = CellarEscape ? CameraCellar : RoofEscape ? CameraRoof : CameraEntrance;
    if (eye) MomSpiderHead->transform().lookAt(eye->transform().position());
}

// ---- The set-up every ending begins with ----------------------------------------------------------

void ExitCheck::EscapeSetUp() {
    for (const Ref<Object>& o : AllUIs) show(o, false);
    for (const Ref<Object>* o : {&HealthBar, &Inventory, &Joystick, &CrouchButton, &JumpButton, &Player})
        show(*o, false);
    stillTheCast();
    castTheEnding();
}

// Nobody hunts any more: the brains and their agents stop, the chases are forgotten, the heads no
// longer turn to a player who is gone.
void ExitCheck::stillTheCast() {
    if (MomSpider) {
        if (auto* brain = MomSpider->get<nl::MomSpider>()) brain->setEnabled(false);
        if (auto* agent = MomSpider->get<NavAgent>()) agent->setEnabled(false);
    }
    for (Enemy who : {Enemy::Buck, Enemy::Bob, Enemy::Morva, Enemy::Grandpa}) {
        if (const Ref<Object>& man = Enemies[index(who)]) {
            if (auto* brain = man->get<EnemyBrain>()) {
                brain->setEnabled(false);
                brain->isFollow = brain->seePlayer = brain->huntPlayer = false;
            }
        }
    }
    for (Enemy who : {Enemy::Buck, Enemy::Bob, Enemy::Morva, Enemy::Grandpa})
        if (const Ref<Object>& man = Enemies[index(who)])
            if (auto* agent = man->get<NavAgent>()) agent->setEnabled(false);
    for (Enemy who : {Enemy::Buck, Enemy::Bob, Enemy::Grandpa, Enemy::Morva})
        if (const Ref<Object>& body = Anims[index(who)])
            if (auto* head = body->get<HeadLook>()) head->setOn(false);
}

// Who is there to see him go: the guests if they came; the brothers, except on Practice, where
// they were never in the house.
void ExitCheck::castTheEnding() {
    const bool guests = prefs().getInt(prefkey::WithGuests) == 1;
    auto showGuests = [&](bool shown) {
        for (Enemy who : {Enemy::Morva, Enemy::Grandpa}) {
            show(Enemies[index(who)], shown);
            if (shown) show(Anims[index(who)], true);
        }
    };
    if (isDifficulty(prefs(), Difficulty::Practice)) {
        show(Enemies[index(Enemy::Buck)], false);
        show(Enemies[index(Enemy::Bob)], false);
        showGuests(guests);
        return;
    }
    showGuests(guests);
    for (Enemy who : {Enemy::Buck, Enemy::Bob}) {
        show(Enemies[index(who)], true);
        show(Anims[index(who)], true);
    }
}

void ExitCheck::placeCast(const std::array<Ref<Object>, kEnemies>& places) {
    for (Enemy who : {Enemy::Buck, Enemy::Bob, Enemy::Morva, Enemy::Grandpa})
        if (Enemies[index(who)] && places[index(who)]) place(*Enemies[index(who)], *places[index(who)]);
}

void ExitCheck::placeSpider(const Ref<Object>& at) {
    if (MomSpider && at) MomSpider->transform().setPosition(at->transform().position());
}

void ExitCheck::playOn(Enemy who, const char* clip) {
    if (const Ref<Object>& body = Anims[index(who)])
        if (auto* clips = body->get<Animation>()) clips->play(clip);
}

// ---- What every ending shows, and when ------------------------------------------------------------

void ExitCheck::liftTheBlack() {
    if (MomSpider)
        if (auto* clips = MomSpider->getInChildren<Animation>(true)) clips->play(endings::SpiderIdle);
    if (BlackScreenEscape) BlackScreenEscape->crossFadeAlpha(0, 0);
    // Cleared as it goes, so that the black at the end comes down over the closing words from
    // nothing instead of all at once.
    if (BlackScreen) {
        BlackScreen->crossFadeAlpha(0, 0);
        BlackScreen->object().setActive(false);
    }
}

void ExitCheck::closingWords() {
    if (!Congratulations) return;
    show(FrontWords, EntranceEscape);
    show(RoofWords, !EntranceEscape && RoofEscape);
    show(CellarWords, !EntranceEscape && !RoofEscape && CellarEscape);
    Congratulations->object().setActive(true);
    Congratulations->crossFadeAlpha(1, 1);
}

void ExitCheck::fadeToBlack(float seconds) {
    if (!BlackScreen) return;
    BlackScreen->object().setActive(true);
    BlackScreen->crossFadeAlpha(1, seconds);
}

void ExitCheck::batonLive(bool live) {
    if (BuckBaton)
        if (auto* r = BuckBaton->get<MeshRenderer>(); r && !r->materials.empty() && r->materials.front())
            r->materials.front()->color = live ? kBatonLive : kBatonCold;
    show(ElectricOnBaton, live);
}

// Bob goes down where the baton dropped him, as a body of his own.
void ExitCheck::bobFalls() {
    const Ref<Object>& bob = Enemies[index(Enemy::Bob)];
    if (bobPrefab && BobSP)
        world().place(*bobPrefab, BobSP->transform().position(), BobSP->transform().rotation());
    show(bob, false);
}

// ---- The three endings ----------------------------------------------------------------------------

// Out of the front door and down the steps. Behind him the door stands wide, and in it the
// brothers, who let him go, turn on each other.
Sequence ExitCheck::Front() {
    EscapeSetUp();
    fadeToBlack(0);
    if (FrontDoor) FrontDoor->transform().setLocalEuler(kFrontDoorFlungOpen);
    placeCast(PosFront);
    placeSpider(MomSpiderEntrance);
    co_await seconds(1);
    EscapeSetUp();
    co_await seconds(2);  // 3 s
    playOn(Enemy::Bob, endings::BobHitBuck);
    playOn(Enemy::Buck, endings::BuckHitBob);
    playOn(Enemy::Morva, cast::clips::Look);
    playOn(Enemy::Grandpa, endings::GrandpaSearch);
    liftTheBlack();
    co_await seconds(kFrontWords - 3);
    closingWords();
    co_await seconds(kFrontBlack - kFrontWords);
    fadeToBlack(kFrontFade);
}

// Up the area steps from the cellar into the night; below him the brothers stand in the empty
// doorway and watch him go.
Sequence ExitCheck::Cellar() {
    EscapeSetUp();
    fadeToBlack(0);
    show(CellarDoor, false);
    co_await seconds(1);
    placeCast(PosCellar);
    placeSpider(MomSpiderSpawnCellar);
    co_await seconds(2);  // 3 s
    for (Enemy who : kCast) playOn(who, cast::clips::Idle);
    liftTheBlack();
    co_await seconds(kCellarWords - 3);
    closingWords();
    co_await seconds(kCellarBlack - kCellarWords);
    fadeToBlack(kCellarFade);
}

// Over the parapet and away across the roofs, in the wind. Buck comes at him with his baton and
// finds Bob instead.
Sequence ExitCheck::Roof() {
    const bool practice = isDifficulty(prefs(), Difficulty::Practice);
    EscapeSetUp();
    if (bg) {
        bg->OnVind = true;
        bg->InBackyard = bg->InCave = false;
    }
    fadeToBlack(0);
    co_await seconds(1);
    placeCast(PosRoof);
    placeSpider(MomSpiderRoof);
    co_await seconds(2);  // 3 s
    playOn(Enemy::Bob, endings::BobGetElectric);
    playOn(Enemy::Buck, endings::BuckElectricBob);
    playOn(Enemy::Morva, cast::clips::Idle);
    playOn(Enemy::Grandpa, cast::clips::Idle);
    liftTheBlack();
    co_await seconds(1.5f);  // 4.5 s
    batonLive(true);
    co_await seconds(5);  // 9.5 s
    if (!practice) bobFalls();
    co_await seconds(1);  // 10.5 s
    if (!practice) batonLive(false);
    co_await seconds(kRoofWords - 10.5f);
    closingWords();
    co_await seconds(kRoofBlack - kRoofWords);
    fadeToBlack(kRoofFade);
}

}  // namespace nl
