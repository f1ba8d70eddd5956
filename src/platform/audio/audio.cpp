#include "platform/audio/audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

#include <fcntl.h>
#include <unistd.h>

#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace nl {

namespace {

// A clip counts as over within half a sample of its end, so that frames which add up to its length
// in floating point end it on the frame they should.
constexpr float kEndSlack = 0.5f / Sound::kRate;
// Loud one-shots ("volume scale 2") may go past the source's full volume, but not without bound.
constexpr float kMaxVoiceGain = 4;

float finiteOr(float v, float fallback) {
    return std::isfinite(v) ? v : fallback;
}

// The house is left-handed (z forward), the device right-handed (z backward).
void toDevice(vec3 v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

/// Runs `f` with standard error shut. Each layer under the device (the sound server, the card's
/// library, OpenAL) reports a missing card in several lines of its own; the player needs one.
template <class F>
auto quietly(F f) {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int sink = open("/dev/null", O_WRONLY);
    if (saved >= 0 && sink >= 0) dup2(sink, STDERR_FILENO);
    if (sink >= 0) close(sink);
    auto result = f();
    std::fflush(stderr);
    if (saved >= 0) {
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    return result;
}

}  // namespace

/// One thing a source is sounding: its own clip, or a one-shot.
struct AudioSource::Voice {
    Ref<Sound> clip;
    float time = 0;               // one-shots only: the source's own clip keeps its time on the source
    float scale = 1;              // one-shots only
    std::uint64_t bornFrame = 0;  // the frame it started in: it sounds from the end of that frame
    ALuint al = 0;                // the device's source, once there is a device
    bool restart = true;          // the device must (re)start it at its time
    bool startedOnDevice = false;
    bool flat = false;  // as it was started on the device
};

struct AudioSystem::Internal {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    double carry = 0;  // the part of a sample that the last loopback render left over

    // Device buffers for each clip: mono for voices placed in space, a two-channel copy played
    // straight to the speakers for flat ones, so a flat clip comes out at exactly its own level.
    struct Buffers {
        Ref<Sound> sound;
        ALuint mono = 0, stereo = 0;
    };
    std::unordered_map<const Sound*, Buffers> buffers;
    std::vector<ALuint> retired;  // device sources of voices that ended: stopped at the next present
    std::vector<ALuint> spare;
    std::vector<AudioListener*> listeners;

    // The room's echo, on outputs that can make one; 0 where they cannot.
    ALuint reverbSlot = 0, reverbEffect = 0;
    LPALDELETEEFFECTS deleteEffects = nullptr;
    LPALDELETEAUXILIARYEFFECTSLOTS deleteSlots = nullptr;

    void makeCurrent() const {
        if (context) alcMakeContextCurrent(context);
    }

    ALuint newVoice() {
        if (!spare.empty()) {
            const ALuint s = spare.back();
            spare.pop_back();
            return s;
        }
        ALuint s = 0;
        alGetError();
        alGenSources(1, &s);
        return alGetError() == AL_NO_ERROR ? s : 0;  // out of voices: this one plays unheard
    }

    ALuint buffer(Sound& sound, bool flat) {
        Buffers& b = buffers[&sound];
        if (b.sound.get() != &sound) {  // a new clip, or a dead one's address taken by another
            freeBuffers(b);
            b.sound = sound;
        }
        ALuint& id = flat ? b.stereo : b.mono;
        if (id) return id;
        alGenBuffers(1, &id);
        if (flat) {
            std::vector<float> both(sound.samples.size() * 2);
            for (std::size_t i = 0; i < sound.samples.size(); ++i)
                both[2 * i] = both[2 * i + 1] = sound.samples[i];
            alBufferData(id, AL_FORMAT_STEREO_FLOAT32, both.data(), static_cast<ALsizei>(both.size() * 4),
                         Sound::kRate);
        } else {
            alBufferData(id, AL_FORMAT_MONO_FLOAT32, sound.samples.data(),
                         static_cast<ALsizei>(sound.samples.size() * 4), Sound::kRate);
        }
        return id;
    }

    void freeBuffers(Buffers& b) {
        if (b.mono) alDeleteBuffers(1, &b.mono);
        if (b.stereo) alDeleteBuffers(1, &b.stereo);
        b.mono = b.stereo = 0;
    }

    void recycleRetired() {
        for (ALuint s : retired) {
            alSourceStop(s);
            alSourcei(s, AL_BUFFER, 0);
            spare.push_back(s);
        }
        retired.clear();
    }

    void close() {
        if (!device) return;
        makeCurrent();
        recycleRetired();
        if (!spare.empty()) alDeleteSources(static_cast<ALsizei>(spare.size()), spare.data());
        spare.clear();
        for (auto& [sound, b] : buffers) freeBuffers(b);
        buffers.clear();
        if (reverbSlot) deleteSlots(1, &reverbSlot);
        if (reverbEffect) deleteEffects(1, &reverbEffect);
        reverbSlot = reverbEffect = 0;
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        device = nullptr;
        context = nullptr;
        renderSamples = nullptr;
        carry = 0;
    }

    bool start(ALCdevice* d, const ALCint* attributes) {
        device = d;
        context = alcCreateContext(d, attributes);
        if (!context) {
            alcCloseDevice(d);
            device = nullptr;
            return false;
        }
        makeCurrent();
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        alDopplerFactor(0);
        makeReverb();
        return true;
    }

    /// Old rooms of wood and plaster: a short, dark echo, felt more than heard.
    void makeReverb() {
        if (!alcIsExtensionPresent(device, "ALC_EXT_EFX")) return;
        auto genEffects = reinterpret_cast<LPALGENEFFECTS>(alGetProcAddress("alGenEffects"));
        auto effecti = reinterpret_cast<LPALEFFECTI>(alGetProcAddress("alEffecti"));
        auto effectf = reinterpret_cast<LPALEFFECTF>(alGetProcAddress("alEffectf"));
        auto genSlots =
            reinterpret_cast<LPALGENAUXILIARYEFFECTSLOTS>(alGetProcAddress("alGenAuxiliaryEffectSlots"));
        auto sloti = reinterpret_cast<LPALAUXILIARYEFFECTSLOTI>(alGetProcAddress("alAuxiliaryEffectSloti"));
        deleteEffects = reinterpret_cast<LPALDELETEEFFECTS>(alGetProcAddress("alDeleteEffects"));
        deleteSlots = reinterpret_cast<LPALDELETEAUXILIARYEFFECTSLOTS>(
            alGetProcAddress("alDeleteAuxiliaryEffectSlots"));
        if (!genEffects || !effecti || !effectf || !genSlots || !sloti || !deleteEffects || !deleteSlots)
            return;
        alGetError();
        genEffects(1, &reverbEffect);
        effecti(reverbEffect, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
        effectf(reverbEffect, AL_REVERB_DENSITY, 0.6f);
        effectf(reverbEffect, AL_REVERB_DIFFUSION, 0.9f);
        effectf(reverbEffect, AL_REVERB_GAIN, 0.3f);
        effectf(reverbEffect, AL_REVERB_GAINHF, 0.55f);
        effectf(reverbEffect, AL_REVERB_DECAY_TIME, 0.9f);
        effectf(reverbEffect, AL_REVERB_REFLECTIONS_GAIN, 0.2f);
        effectf(reverbEffect, AL_REVERB_LATE_REVERB_GAIN, 0.9f);
        genSlots(1, &reverbSlot);
        sloti(reverbSlot, AL_EFFECTSLOT_EFFECT, static_cast<ALint>(reverbEffect));
        if (alGetError() != AL_NO_ERROR) {
            if (reverbSlot) deleteSlots(1, &reverbSlot);
            if (reverbEffect) deleteEffects(1, &reverbEffect);
            reverbSlot = reverbEffect = 0;
        }
    }
};

// ---- AudioSource -----------------------------------------------------------------------------------

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    if (!main_ && oneShots_.empty()) return;
    if (AudioSystem* s = object().world().findSystem<AudioSystem>()) {
        if (main_ && main_->al) s->internal().retired.push_back(main_->al);
        for (auto& v : oneShots_)
            if (v->al) s->internal().retired.push_back(v->al);
        std::erase(s->sources_, this);
    }
}

AudioSystem& AudioSource::audioSystem() const {
    return object().world().system<AudioSystem>();
}

void AudioSource::retire(std::unique_ptr<Voice>& v) {
    if (!v) return;
    if (v->al) audioSystem().internal().retired.push_back(v->al);
    v.reset();
}

void AudioSource::setClip(Ref<Sound> clip) {
    if (clip.get() == clip_.get()) return;
    playing_ = false;
    paused_ = false;
    time_ = 0;
    retire(main_);
    clip_ = clip;
}

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(finiteOr(v, volume_), 0.0f, 1.0f);
}

void AudioSource::startMain(bool restart) {
    if (restart) time_ = 0;
    if (!main_) main_ = std::make_unique<Voice>();
    main_->clip = clip_;
    main_->bornFrame = object().world().clock().frameCount();
    main_->restart = true;
    playing_ = true;
    paused_ = false;
    object().world().events().sounds.push_back(clip_->name);
}

void AudioSource::play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    if (playing_ && paused_) {
        paused_ = false;  // resumes where it was held
        return;
    }
    startMain(playing_);
}

void AudioSource::playOneShot(Ref<Sound> clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    auto v = std::make_unique<Voice>();
    v->clip = clip;
    v->scale = std::clamp(finiteOr(volumeScale, 0), 0.0f, kMaxVoiceGain);
    v->bornFrame = object().world().clock().frameCount();
    oneShots_.push_back(std::move(v));
    object().world().events().sounds.push_back(clip->name);
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    retire(main_);
    for (auto& v : oneShots_) retire(v);
    oneShots_.clear();
}

void AudioSource::pause() {
    if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::unpause() {
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return playing_ && !paused_;
}

int AudioSource::oneShotsPlaying() const {
    return static_cast<int>(oneShots_.size());
}

void AudioSource::setTime(float t) {
    const float length = clip_ ? clip_->length() : 0;
    time_ = std::clamp(finiteOr(t, 0), 0.0f, length);
    if (main_) main_->restart = true;
}

void AudioSource::onEnable() {
    AudioSystem& s = audioSystem();
    if (std::find(s.sources_.begin(), s.sources_.end(), this) == s.sources_.end()) s.sources_.push_back(this);
    if (playOnEnable) play();
}

void AudioSource::onDisable() {
    stop();
    std::erase(audioSystem().sources_, this);
}

// ---- AudioListener ---------------------------------------------------------------------------------

void AudioListener::onEnable() {
    AudioSystem& s = object().world().system<AudioSystem>();
    s.internal().listeners.push_back(this);
    s.listener_ = this;
}

void AudioListener::onDisable() {
    AudioSystem& s = object().world().system<AudioSystem>();
    auto& all = s.internal().listeners;
    std::erase(all, this);
    // The ears go back to the listener switched on most recently, if any.
    s.listener_ = all.empty() ? nullptr : all.back();
}

// ---- AudioSystem -----------------------------------------------------------------------------------

AudioSystem::AudioSystem(World& world) : System(world), internal_(std::make_unique<Internal>()) {}

AudioSystem::~AudioSystem() {
    internal_->close();
}

void AudioSystem::setMasterVolume(float v) {
    master_ = std::clamp(finiteOr(v, master_), 0.0f, 10.0f);
}

bool AudioSystem::hasOutput() const {
    return internal_->device != nullptr;
}

bool AudioSystem::openDevice() {
    if (internal_->device) return true;
    ALCdevice* d = quietly([] { return alcOpenDevice(nullptr); });
    // The output limiter holds the mix under full scale when master volume goes past 5.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    if (!d || !internal_->start(d, attributes)) {
        std::fprintf(stderr, "nightlatch: no sound device; playing on in silence\n");
        return false;
    }
    return true;
}

bool AudioSystem::openLoopback() {
    internal_->close();
    auto forget = [](AudioSource::Voice& v) {  // voices under way start again on the new output
        v.al = 0;
        v.restart = true;
        v.startedOnDevice = false;
    };
    for (AudioSource* s : sources_) {
        if (s->main_) forget(*s->main_);
        for (auto& v : s->oneShots_) forget(*v);
    }
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
    auto openLoop = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoop || !render) return false;
    ALCdevice* d = openLoop(nullptr);
    if (!d) return false;
    // Plain stereo, no head model and no dither, so that a render depends on nothing but the game.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 Sound::kRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 ALC_OUTPUT_LIMITER_SOFT,
                                 ALC_TRUE,
                                 0};
    if (!internal_->start(d, attributes)) return false;
    internal_->renderSamples = render;
    return true;
}

void AudioSystem::renderLoopback(float seconds, std::vector<float>& stereoOut) {
    Internal& in = *internal_;
    in.carry += std::max(0.0f, finiteOr(seconds, 0)) * double(Sound::kRate);
    const auto frames = static_cast<std::size_t>(std::floor(in.carry));
    in.carry -= double(frames);
    const std::size_t at = stereoOut.size();
    stereoOut.resize(at + frames * 2, 0.0f);
    if (!in.renderSamples || frames == 0) return;
    in.makeCurrent();
    in.renderSamples(in.device, stereoOut.data() + at, static_cast<ALCsizei>(frames));
}

// The old scene's sources silence themselves as they are destroyed.
// A new scene starts with every sound free, as it starts with the clock running.
void AudioSystem::sceneUnloading() {
    paused_ = false;
}

void AudioSystem::sceneLoaded() {
    // The old scene's sources are gone; so are the buffers of clips that it alone owned.
    Internal& in = *internal_;
    if (!in.device) return;
    in.makeCurrent();
    in.recycleRetired();
    for (auto it = in.buffers.begin(); it != in.buffers.end();) {
        if (it->second.sound) {
            ++it;
            continue;
        }
        in.freeBuffers(it->second);
        it = in.buffers.erase(it);
    }
}

namespace {

/// What a voice should sound like on the device this frame.
struct Wanted {
    float time;
    float gain;
    bool loop;
    bool held;
};

void syncVoice(AudioSystem::Internal& in, const AudioSource& s, AudioSource::Voice& v, const Wanted& w,
               bool reverb) {
    const bool flat = !s.spatial;
    if (!v.al) {
        v.al = in.newVoice();
        if (!v.al) return;
        v.restart = true;
    }
    if (v.startedOnDevice && v.flat != flat) v.restart = true;  // a flat buffer cannot be placed
    if (v.restart) {
        alSourceRewind(v.al);
        alSourcei(v.al, AL_BUFFER, static_cast<ALint>(in.buffer(*v.clip, flat)));
        alSourcef(v.al, AL_SEC_OFFSET, w.time);
        alSourcef(v.al, AL_MAX_GAIN, kMaxVoiceGain);
        alSourcei(v.al, AL_SOURCE_RELATIVE, flat ? AL_TRUE : AL_FALSE);
        alSourcei(v.al, AL_DIRECT_CHANNELS_SOFT, flat ? AL_TRUE : AL_FALSE);
        v.flat = flat;
        v.restart = false;
        v.startedOnDevice = false;
    }
    ALfloat at[3] = {0, 0, 0};
    if (!flat) {
        toDevice(s.transform().position(), at);
        const float near = std::max(0.01f, finiteOr(s.minDistance, 1));
        alSourcef(v.al, AL_REFERENCE_DISTANCE, near);
        alSourcef(v.al, AL_MAX_DISTANCE, std::max(near, finiteOr(s.maxDistance, near)));
    }
    // Only what stands in the house echoes in it; the echo fades with distance as the sound does.
    const bool echo = reverb && in.reverbSlot && !flat;
    alSource3i(v.al, AL_AUXILIARY_SEND_FILTER, echo ? static_cast<ALint>(in.reverbSlot) : AL_EFFECTSLOT_NULL,
               0, AL_FILTER_NULL);
    alSourcef(v.al, AL_ROOM_ROLLOFF_FACTOR, 1);
    alSourcefv(v.al, AL_POSITION, at);
    alSourcef(v.al, AL_GAIN, w.gain);
    alSourcei(v.al, AL_LOOPING, w.loop ? AL_TRUE : AL_FALSE);
    const float pitch = finiteOr(s.pitch, 1);
    if (pitch > 0) alSourcef(v.al, AL_PITCH, pitch);

    ALint state = AL_INITIAL;
    alGetSourcei(v.al, AL_SOURCE_STATE, &state);
    if (w.held || pitch <= 0) {
        if (state == AL_PLAYING) alSourcePause(v.al);
    } else if (state != AL_PLAYING && !(state == AL_STOPPED && v.startedOnDevice)) {
        // A voice the device finished ahead of game time (the game paused by its time scale) stays
        // finished; the game's own record of it ends by game time.
        alSourcePlay(v.al);
        v.startedOnDevice = true;
    }
}

}  // namespace

void AudioSystem::present(float dt) {
    Internal& in = *internal_;
    const bool device = in.device != nullptr;
    if (device) {
        in.makeCurrent();
        in.recycleRetired();
        ALfloat at[6], pos[3];
        float gain = 0;
        if (listener_) {
            const Transform& t = listener_->transform();
            toDevice(t.position(), pos);
            toDevice(t.forward(), at);
            toDevice(t.up(), at + 3);
            gain = master_ / 5;  // full scale at 5; past it the limiter holds the peaks
        } else {
            pos[0] = pos[1] = pos[2] = 0;
            at[0] = at[1] = at[3] = at[5] = 0, at[2] = -1, at[4] = 1;
        }
        alListenerfv(AL_POSITION, pos);
        alListenerfv(AL_ORIENTATION, at);
        alListenerf(AL_GAIN, gain);
    }

    const std::uint64_t frame = world().clock().frameCount();
    for (AudioSource* s : sources_) {
        const bool held = s->paused_ || (paused_ && !s->ignorePause);
        const float step = held ? 0 : dt * std::max(0.0f, finiteOr(s->pitch, 1));

        if (s->playing_) {
            Sound* clip = s->clip_.get();
            const float length = clip ? clip->length() : 0;
            if (s->main_->bornFrame != frame) s->time_ += step;
            if (clip && s->loop && length > 0) {
                s->time_ = std::fmod(s->time_, length);
            } else if (!clip || s->time_ >= length - kEndSlack) {
                s->playing_ = s->paused_ = false;
                s->time_ = 0;
                s->retire(s->main_);
            }
            if (s->playing_ && device)
                syncVoice(in, *s, *s->main_, {s->time_, s->volume_, s->loop, held}, reverb_);
        }

        for (auto& v : s->oneShots_) {
            Sound* clip = v->clip.get();
            if (v->bornFrame != frame) v->time += step;
            if (!clip || v->time >= clip->length() - kEndSlack)
                s->retire(v);
            else if (device)
                syncVoice(in, *s, *v, {v->time, s->volume_ * v->scale, false, held}, reverb_);
        }
        std::erase(s->oneShots_, nullptr);
        if (s->paused_ && !s->playing_ && s->oneShots_.empty()) s->paused_ = false;
    }
}

}  // namespace nl
