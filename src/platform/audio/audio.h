#pragma once
// Sound on OpenAL Soft. Game state never depends on whether anything is heard: a source "is playing"
// for exactly its clip's length of game time, with or without a device.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/world.h"

namespace nl {

class AudioSystem;

/// Mono samples at kRate, in -1..1.
class Sound : public Tracked {
public:
    static constexpr int kRate = 44100;
    Sound(std::string name, std::vector<float> samples)
        : name(std::move(name)), samples(std::move(samples)) {}
    std::string name;
    std::vector<float> samples;
    float length() const { return static_cast<float>(samples.size()) / kRate; }
};

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    /// Setting a different clip stops the source; setting the one it has changes nothing.
    void setClip(Ref<Sound> clip);
    Sound* clip() const { return clip_.get(); }
    float volume() const { return volume_; }
    void setVolume(float v);  // kept within 0..1
    /// Playback speed: 2 plays twice as fast and an octave up; 0 holds the sound where it is.
    float pitch = 1;
    bool loop = false;
    /// Plays whenever the object becomes active.
    bool playOnEnable = false;
    /// Placed in space unless flat (music, interface).
    bool spatial = true;
    /// Full volume within minDistance; quieter with distance up to maxDistance, then no quieter.
    float minDistance = 1, maxDistance = 30;
    /// Goes on through the global pause (the pause panel's click).
    bool ignorePause = false;

    /// Starts the clip from the beginning (again, if it was playing), or resumes it where pause()
    /// left it. A source that is disabled or on an inactive object plays nothing.
    void play();
    /// Plays a clip once on a voice of its own, beside whatever else this source plays.
    void playOneShot(Ref<Sound> clip, float volumeScale = 1);
    /// Silences the clip and the one-shots; the next play() starts from the beginning.
    void stop();
    void pause();
    void unpause();
    /// The source's own clip is under way and not paused; one-shots do not count.
    bool isPlaying() const;
    /// How many one-shots are still sounding.
    int oneShotsPlaying() const;
    /// Seconds into the clip.
    float time() const { return time_; }
    void setTime(float t);

    void onEnable() override;
    void onDisable() override;
    struct Voice;

private:
    friend class AudioSystem;
    void startMain(bool restart);
    void retire(std::unique_ptr<Voice>& v);
    AudioSystem& audioSystem() const;

    Ref<Sound> clip_;
    float volume_ = 1;
    float time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    std::unique_ptr<Voice> main_;  // while the clip plays: its device side
    std::vector<std::unique_ptr<Voice>> oneShots_;
};

/// Where the player's ears are. One per scene, usually on the camera. With none enabled nothing is
/// heard: the death scenes switch it off to shut the house out.
class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

class AudioSystem : public System {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    int order() const override { return 70; }
    void present(float dt) override;
    void sceneUnloading() override;
    void sceneLoaded() override;

    /// 0..10. At 5 the loudest moment does not clip; above it a limiter holds.
    void setMasterVolume(float v);
    float masterVolume() const { return master_; }
    /// Holds every source where it is, except those marked ignorePause.
    void setPaused(bool p) { paused_ = p; }
    bool paused() const { return paused_; }

    /// A room's echo on every placed sound (flat ones stay dry). On unless switched off.
    void setReverb(bool on) { reverb_ = on; }
    bool reverb() const { return reverb_; }

    /// Opens the default device. False, with one line on standard error, when there is none: the
    /// game plays on in silence.
    bool openDevice();
    /// Renders with no device and no clock of its own, the same every time: after each frame,
    /// renderLoopback appends that many seconds of the mix to `stereoOut` (left, right, left...,
    /// at Sound::kRate). Frame lengths that are not whole samples carry over to the next call.
    bool openLoopback();
    void renderLoopback(float seconds, std::vector<float>& stereoOut);
    bool hasOutput() const;

    struct Internal;
    Internal& internal() const { return *internal_; }

private:
    friend class AudioSource;
    friend class AudioListener;
    std::unique_ptr<Internal> internal_;
    std::vector<AudioSource*> sources_;
    AudioListener* listener_ = nullptr;
    float master_ = 5;
    bool paused_ = false;
    bool reverb_ = true;
};

inline AudioSystem& audio(World& w) {
    return w.system<AudioSystem>();
}

}  // namespace nl
