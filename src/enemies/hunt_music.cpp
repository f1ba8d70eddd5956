#include "enemies/hunt_music.h"

#include <algorithm>

#include "enemies/enemy_brain.h"
#include "enemies/mom_spider.h"
#include "gameflow/exit_check.h"
#include "platform/preferences/preferences.h"
#include "shared/prefs_keys.h"

namespace nl {

void HuntMusic::onFirstFrame() {
    Intro = prefs().getInt(prefkey::Intro) == 0;
    if (const Ref<Sound>& piece = nightmare() != 0 ? NMChase : NormalChase) source().setClip(piece);
}

// The opening is measured in frames rather than physics steps, so that it holds still while paused.
void HuntMusic::onLateFrame() {
    if (MusicArc) return;
    MusicTimer += clock().deltaTime();
    if (MusicTimer >= (Intro ? kOpeningWithIntro : kOpening)) {
        MusicArc = true;
        MusicTimer = 0;
    }
}

void HuntMusic::onPhysicsStep() {
    copyCatch();
    if (MusicArc) switchCalmMusic();
    copyChaseFlags();
}

void HuntMusic::onFrame() {
    decideWanted();
    pickPiece();
    if (PlayerDied)
        fadeOut(kFadeAtCatch);
    else if (musicPlay)
        fadeIn();
    else
        fadeOut(kFadeAfterChase);
}

// ---- the physics step ------------------------------------------------------------------------------

void HuntMusic::copyCatch() {
    PlayerDied = MomSpider && MomSpider->PlayerDied;
    for (const Ref<EnemyBrain>& e : enemies)
        if (e && e->playerGetCaught) PlayerDied = true;
}

// The calm music waits for the chase piece to have all but died away: it comes in under the last
// of a chase, never over one.
void HuntMusic::switchCalmMusic() {
    const bool calm = !musicPlay && source().volume() < kQuietEnough && !musicOff() && !escapeStarted();
    if (InGameMusic->activeSelf() != calm) InGameMusic->setActive(calm);
}

void HuntMusic::copyChaseFlags() {
    for (Enemy e : kCast) {
        const EnemyBrain* who = enemies[index(e)].get();
        Chasing[index(e)] = who && who->isFollow;
        Died[index(e)] = who && who->ragdollSpawn;
    }
}

// ---- the per-frame step ----------------------------------------------------------------------------

void HuntMusic::decideWanted() {
    if (PlayerDied || escapeStarted())
        musicPlay = false;
    else
        musicPlay = anyoneChasing() || spiderHunting();
}

// The spider has a piece of her own, lower; otherwise the piece follows the nightmare option. The
// house makes only the piece its option wants, so a piece that was not made is never put on.
void HuntMusic::pickPiece() {
    if (!musicPlay) return;
    const bool spider = MomSpider && MomSpider->FollowPlayer;
    if (spider) {
        if (source().clip() != MomSpiderChase.get()) {
            source().setClip(MomSpiderChase);
            source().pitch = kSpiderPitch;
        }
        return;
    }
    if (nightmare() == 1 && NMChase) source().setClip(NMChase);
    if (nightmare() == 0 && NormalChase) source().setClip(NormalChase);
    source().pitch = 1;
}

void HuntMusic::fadeIn() {
    if (nightmare() == 1 && !Saw) {
        EnemiesSawSound->play();
        Saw = true;
    }
    const bool spider = MomSpiderChase && source().clip() == MomSpiderChase.get();
    const float top = spider ? kSpiderVolume : kChaseVolume, rise = spider ? kSpiderRise : kChaseRise;
    if (source().volume() <= top)
        source().setVolume(std::min(top, source().volume() + rise * clock().deltaTime()));
    if (!source().isPlaying() && !musicOff()) source().play();
}

void HuntMusic::fadeOut(float perSecond) {
    if (source().volume() <= 0) return;
    source().setVolume(source().volume() - perSecond * clock().deltaTime());
    if (source().volume() <= 0) endFade();
}

// A chase that is really over starts the piece afresh next time, with its sting; one cut short, by a
// catch while another was still after the player, picks up where it stopped.
void HuntMusic::endFade() {
    musicPlay = false;
    source().setVolume(0);
    ResetMusic =
        everyoneKnockedOut() || std::none_of(Chasing.begin(), Chasing.end(), [](bool c) { return c; });
    if (ResetMusic) {
        Saw = false;
        source().stop();
    } else {
        source().pause();
    }
}

// ---- what it reads ---------------------------------------------------------------------------------

bool HuntMusic::anyoneChasing() const {
    for (Enemy e : kCast)
        if (Chasing[index(e)] && !Died[index(e)]) return true;
    return false;
}

// Only those in the house count: on a day without Morva and Grandpa, the brothers down is everyone.
bool HuntMusic::everyoneKnockedOut() const {
    bool anyone = false;
    for (Enemy e : kCast) {
        if (!enemies[index(e)]) continue;
        anyone = true;
        if (!Died[index(e)]) return false;
    }
    return anyone;
}

bool HuntMusic::spiderHunting() const {
    return MomSpider && MomSpider->FollowPlayer && !MomSpider->knocked;
}

// A way out taken counts from the moment the hand opens it, before its ending has begun.
bool HuntMusic::escapeStarted() const {
    const auto* exit = GameController->get<ExitCheck>();
    return exit && (exit->EscapeStarted || exit->EntranceEscape || exit->CellarEscape || exit->RoofEscape);
}

bool HuntMusic::musicOff() const {
    return prefs().getInt(prefkey::MusicOnOff) != 0;
}

int HuntMusic::nightmare() const {
    return prefs().getInt(prefkey::NightMare);
}

AudioSource& HuntMusic::source() const {
    return *get<AudioSource>();
}

}  // namespace nl
