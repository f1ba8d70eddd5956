#include "enemies/noise/hearing_control.h"

#include <string>

#include "enemies/enemies_finding.h"
#include "enemies/enemy_brain.h"
#include "platform/preferences/preferences.h"
#include "shared/cast.h"
#include "shared/names.h"
#include "shared/prefs_keys.h"

namespace nl {

namespace {

/// The three who have a marker on the noise object itself; Grandpa's is placed beside it.
constexpr Enemy kOnTheNoise[] = {Enemy::Bob, Enemy::Buck, Enemy::Morva};

}  // namespace

Ref<Object>& HearingControl::marker(Enemy who) {
    return who == Enemy::Bob ? bob : who == Enemy::Buck ? buck : morva;
}

bool HearingControl::hears(Enemy who) const {
    return who == Enemy::Bob     ? bobHear
           : who == Enemy::Buck  ? buckHear
           : who == Enemy::Morva ? morvaHear
                                 : grandpaHear;
}

void HearingControl::onCreate() {
    if (Object* controller = world().find(names::GameController))
        if (auto* registry = controller->get<EnemiesFinding>()) {
            Morva = registry->enemy(Enemy::Morva);
            Grandpa = registry->enemy(Enemy::Grandpa);
            Bob = registry->enemy(Enemy::Bob);
            Buck = registry->enemy(Enemy::Buck);
        }
    // Untagged until its first frame, so that the clearing of older noises spares it.
    object().setTag(tags::Untagged);
}

void HearingControl::onFirstFrame() {
    clearOlderNoises();
    object().setTag(cast::noise::Tag);
    placeGrandpasMarker();
    keepToBuckAlone();
    hideMarkersOfTheDeaf();
    callTheHearers();
}

void HearingControl::onFrame() {
    if (object().name() == cast::noise::Old) renameMarkersOld();
}

void HearingControl::supersede() {
    object().setName(cast::noise::Old);
    renameMarkersOld();
}

// A noise for the two who walk the house together makes every older one pointless.
void HearingControl::clearOlderNoises() {
    if (!(morvaHear && bobHear)) return;
    for (Object* older : world().findAllWithTag(cast::noise::Tag)) world().destroy(*older);
}

void HearingControl::placeGrandpasMarker() {
    if (!grandpaHear) return;
    for (Object* older : world().findAllWithTag(cast::markerTag(Enemy::Grandpa))) world().destroy(*older);
    if (grandpaNoise) grandpa = &world().place(*grandpaNoise, transform().position(), transform().rotation());
}

// The cellar bell calls Buck alone: it must not pull the others off a noise they are on, so it leaves
// older noises standing and takes only Buck off them.
void HearingControl::keepToBuckAlone() {
    if (!buckHear || bobHear || morvaHear) return;
    for (Object* other : world().findAllWithTag(cast::markerTag(Enemy::Buck)))
        if (other != buck.get()) world().destroy(*other);
    if (morva) world().destroy(*morva);
    if (bob) world().destroy(*bob);
}

void HearingControl::hideMarkersOfTheDeaf() {
    for (Enemy who : kOnTheNoise)
        if (!hears(who) && marker(who)) marker(who)->setName(cast::noise::markerStem(who));
}

void HearingControl::callTheHearers() {
    if (morvaHear) noise::callToMarker(Morva.get());
    if (grandpaHear) noise::callToMarker(Grandpa.get());
    if (buckHear) noise::callToMarker(Buck.get());
    if (bobHear) noise::callToMarker(Bob.get());
}

void HearingControl::renameMarkersOld() {
    for (Enemy who : kOnTheNoise)
        if (marker(who)) marker(who)->setName(std::string(cast::markerName(who)) + cast::noise::OldSuffix);
}

namespace noise {

namespace {

HearingControl* placeNew(World& w, const Template& t, vec3 at, quat turn) {
    return w.place(t, at, turn).get<HearingControl>();
}

void destroyNamed(World& w, const char* name) {
    if (Object* o = w.find(name)) w.destroy(*o);
}

/// The live noise, superseded; false when there was none.
bool supersedeLive(World& w) {
    Object* live = w.find(cast::noise::Live);
    if (!live) return false;
    if (auto* h = live->get<HearingControl>())
        h->supersede();
    else
        live->setName(cast::noise::Old);
    return true;
}

/// What a noise clears of the search he was on, so that a new noise starts a new search.
EnemyBrain* forgetSearch(Object* enemy) {
    EnemyBrain* brain = enemy ? enemy->get<EnemyBrain>() : nullptr;
    if (!brain) return nullptr;
    brain->hearObject = true;
    brain->startTimerSearch = false;
    brain->searching = false;
    brain->timerSearch = 0;
    return brain;
}

}  // namespace

HearingControl* clearAndPlace(World& w, const Template& t, vec3 at, quat turn) {
    destroyNamed(w, cast::noise::Live);
    destroyNamed(w, cast::noise::Old);
    return placeNew(w, t, at, turn);
}

Sequence replaceGracefully(World* w, Ref<Template> t, vec3 at, quat turn) {
    if (supersedeLive(*w)) {
        placeNew(*w, *t, at, turn);
        co_await seconds(0.5f);
        // Looked up again: another replacement may have superseded a newer one meanwhile.
        destroyNamed(*w, cast::noise::Old);
    } else if (Object* old = w->find(cast::noise::Old)) {
        w->destroy(*old);
    } else {
        placeNew(*w, *t, at, turn);
    }
}

HearingControl* renameAndRemove(World& w, const Template& t, vec3 at, quat turn) {
    supersedeLive(w);
    destroyNamed(w, cast::noise::Old);
    return placeNew(w, t, at, turn);
}

HearingControl* placeOnly(World& w, const Template& t, vec3 at, quat turn) {
    return placeNew(w, t, at, turn);
}

void placeSpiderMarker(World& w, const Template* marker, vec3 at, quat turn) {
    if (marker && w.prefs().getInt(prefkey::MomSpider) == 1) w.place(*marker, at, turn);
}

void callToMarker(Object* enemy) {
    if (EnemyBrain* brain = forgetSearch(enemy)) brain->resetSafeTimer = false;
}

void sendDirectly(Object* enemy) {
    forgetSearch(enemy);
}

}  // namespace noise

}  // namespace nl
