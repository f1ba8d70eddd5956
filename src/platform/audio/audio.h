#pragma once
// Sound on OpenAL Soft. Game state never depends on whether anything is heard: a source "is playing"
// for exactly its clip's length of game time, with or without a device.

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/world.h"

namespace nl {

/// Mono samples at kRate, in -1..1.
class Sound : public Tracked {
public:
    static constexpr int kRate = 44100;
    Sound(std::string name, std::vector<float> samples) : name(std::move(name)), samples(std::move(samples)) {}
    std::string name;
    std::vector<float> samples;
    float length() const { return static_cast<float>(samples.size()) / kRate; }
    /// Device buffer, made on first use.
    mutable unsigned buffer = 0;
};

class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;
    /// Setting a new clip stops the source.
    void setClip(Ref<Sound> clip);
    Sound* clip() const { return clip_.get(); }
    float volume() const { return volume_; }
    void setVolume(float v);  // kept within 0..1
    float pitch = 1;
    bool loop = false;
    /// Plays whenever the object becomes active.
    bool playOnEnable = false;
    /// Placed in space unless flat (music, interface).
    bool spatial = true;
    float minDistance = 1, maxDistance = 30;

    void play();
    void playOneShot(Ref<Sound> clip, float volumeScale = 1);
    void stop();
    void pause();
    void unpause();
    bool isPlaying() const;
    /// Seconds into the clip.
    float time() const { return time_; }
    void setTime(float t);

    void onEnable() override;
    void onDisable() override;
    struct Voice;

private:
    friend class AudioSystem;
    Ref<Sound> clip_;
    float volume_ = 1;
    float time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<std::unique_ptr<Voice>> voices_;  // the main voice and the one-shots
};

/// Where the player's ears are. One per scene, usually on the camera.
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

    /// 0..10. At 5 the loudest moment does not clip; above it a limiter holds.
    void setMasterVolume(float v);
    float masterVolume() const { return master_; }
    /// Pauses every source that is not flat-and-marked-to-ignore.
    void setPaused(bool p) { paused_ = p; }
    bool paused() const { return paused_; }

    /// Opens the default device. False, with one line on standard error, when there is none: the
    /// game plays on in silence.
    bool openDevice();
    /// Renders with no device, for the rig's `listen`: the mix of the next frames goes to `out`.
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
};

inline AudioSystem& audio(World& w) { return w.system<AudioSystem>(); }

}  // namespace nl
