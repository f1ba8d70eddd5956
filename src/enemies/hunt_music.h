#pragma once
// The music of a chase. It watches the four who hunt the player and the mother spider: while one of
// them is after the player and still on his feet, the chase piece fades in; when the chase is over it
// fades out slowly, and faster while the player is caught. A chase that is really over (nobody after
// him, or everybody knocked out) stops the piece, so the next one starts from its beginning; one cut
// short by a catch only pauses it. The calm music of the house may sound only while all this is
// quiet, and not before the opening is over.

#include <array>

#include "platform/audio/audio.h"
#include "platform/scene/world.h"
#include "shared/cast.h"

namespace nl {

class EnemyBrain;
class MomSpider;

class HuntMusic : public Component {
public:
    /// Seconds of the opening in which the calm music stays off, without and with the intro.
    static constexpr float kOpening = 4, kOpeningWithIntro = 6;
    /// How loud a chase gets, and how fast it gets there, per second.
    static constexpr float kChaseVolume = 0.7f, kChaseRise = 0.3f;
    /// The spider's piece: quieter, slower to come, and lower.
    static constexpr float kSpiderVolume = 0.15f, kSpiderRise = 0.05f, kSpiderPitch = 0.8f;
    /// How fast it dies away after a chase, and while the player is caught.
    static constexpr float kFadeAfterChase = 0.2f, kFadeAtCatch = 0.45f;
    /// The calm music waits until the chase piece is quieter than this.
    static constexpr float kQuietEnough = 0.1f;

    /// The player is being caught or eaten.
    bool PlayerDied = false;
    /// Copies of each one's chase flag and of his knock-out, by `Enemy`.
    std::array<bool, kEnemies> Chasing{}, Died{};
    /// The cast by `Enemy`; one not in the house stays empty.
    std::array<Ref<EnemyBrain>, kEnemies> enemies;
    Ref<nl::MomSpider> MomSpider;
    /// Chase music is wanted.
    bool musicPlay = false;
    /// The last fade-out ended with the chase really over.
    bool ResetMusic = false;
    /// The calm music of the house, switched on and off here.
    Required<Object> InGameMusic;
    /// The opening is over, and how long it has been going.
    bool MusicArc = false;
    float MusicTimer = 0;
    /// The nightmare's sting has sounded for this chase.
    bool Saw = false;
    Required<AudioSource> EnemiesSawSound;
    Ref<Sound> NMChase, NormalChase, MomSpiderChase;
    /// The intro plays this game.
    bool Intro = false;
    /// The hub, whose escape state ends all music of the hunt.
    Required<Object> GameController;

    void onFirstFrame() override;
    void onPhysicsStep() override;
    void onFrame() override;
    void onLateFrame() override;

private:
    // The physics step.
    void copyCatch();
    void switchCalmMusic();
    void copyChaseFlags();
    // The per-frame step.
    void decideWanted();
    void pickPiece();
    void fadeIn();
    void fadeOut(float perSecond);
    void endFade();

    bool anyoneChasing() const;
    bool everyoneKnockedOut() const;
    bool spiderHunting() const;
    bool escapeStarted() const;
    bool musicOff() const;
    int nightmare() const;
    AudioSource& source() const;
};

}  // namespace nl
