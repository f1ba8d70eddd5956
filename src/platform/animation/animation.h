#pragma once
// Clips: keyframed tracks on an object and its children, with named event marks. A clip holder
// plays one clip at a time (cross-fades blend two for 0.3 s). Only a playing clip writes its tracks,
// so a pose that a component sets on a bone survives unless a playing clip drives that same bone.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/world.h"

namespace nl {

class Animator;

/// One animated property of one object below the holder.
struct Track {
    enum class Property { Position, Rotation, Scale, Active, Float };
    /// "" for the holder's own object, else a child path.
    std::string target;
    Property property = Property::Position;
    struct Key {
        float time;
        vec4 value;  // xyz for vectors, xyzw for a rotation (quaternion x, y, z, w), x for scalars
    };
    std::vector<Key> keys;
    /// For Property::Float: applies the sampled value to whatever it drives (a controller's height,
    /// a colour's alpha...). Given the object the track targets. During a cross-fade the clip with
    /// the greater weight sets it: we cannot read the property back to blend from it.
    std::function<void(Object&, float)> apply;
};

class Clip : public Tracked {
public:
    enum class Wrap { Once, Loop, ClampForever };
    Clip(std::string name, float length, Wrap wrap = Wrap::Once)
        : name(std::move(name)), length(length), wrap(wrap) {}
    std::string name;
    float length;
    Wrap wrap;
    std::vector<Track> tracks;
    struct Event {
        float time;
        std::string name;
    };
    std::vector<Event> events;

    // Builders.
    Clip& position(std::string target, std::vector<std::pair<float, vec3>> keys);
    Clip& rotation(std::string target, std::vector<std::pair<float, quat>> keys);
    Clip& euler(std::string target, std::vector<std::pair<float, vec3>> keys);
    Clip& scale(std::string target, std::vector<std::pair<float, vec3>> keys);
    Clip& active(std::string target, std::vector<std::pair<float, bool>> keys);
    Clip& value(std::string target, std::vector<std::pair<float, float>> keys,
                std::function<void(Object&, float)> apply);
    Clip& event(float time, std::string name);
};

/// The clip holder on an object. Orders given while its object is inactive are ignored; clip speeds
/// may be set at any time.
class Animation : public Component {
public:
    Animation();
    ~Animation() override;
    void add(Ref<Clip> clip);
    /// Played whenever the object becomes active, if playAutomatically.
    std::string defaultClip;
    bool playAutomatically = true;

    /// An unknown name never plays. Playing the clip that already plays does not restart it. Playing
    /// one stops the others.
    bool play(std::string_view name);
    /// Plays from the start even if it was playing.
    bool restart(std::string_view name);
    /// Fades the clip in and the others out; one already playing goes on from where it is.
    bool crossFade(std::string_view name, float seconds = 0.3f);
    void stop(std::string_view name);
    void stop();
    /// A clip at speed 0 still plays; one that has run to its end (Once) does not.
    bool isPlaying(std::string_view name) const;
    bool isPlaying() const;
    /// Length in seconds of a clip, 0 if unknown.
    float length(std::string_view name) const;
    void setSpeed(std::string_view name, float speed);
    float speed(std::string_view name) const;
    /// Playback position of a clip in seconds.
    float time(std::string_view name) const;
    void setTime(std::string_view name, float t);
    std::vector<std::string> playing() const;
    bool has(std::string_view name) const;

    void onEnable() override;
    void onDisable() override;

    struct State;

private:
    friend class Animator;
    State* state(std::string_view name) const;
    void begin(State& s);
    void stopState(State& s);
    void fadeOthers(const State& keep, float seconds);
    // The frame's work, run by the Animator; false once this holder or the scene went away.
    struct Pass;
    enum class Fired { All, Changed, Gone };
    bool tick(const Pass& pass, float dt);
    bool advance(const Pass& pass, State& s, float dt);
    Fired fireBetween(const Pass& pass, State& s, float from, float to, bool forward, bool toIsEnd);
    bool fire(const Pass& pass, const std::string& event);
    void applyPose(const Pass& pass);
    bool stillHere() const;

    std::vector<std::unique_ptr<State>> states_;
    Animator* animator_ = nullptr;  // while enabled and active
    bool defaultPending_ = false;
};

/// Advances every clip holder and fires clip events once per pass, however long the frame.
class Animator : public System {
public:
    explicit Animator(World& world) : System(world) {}
    int order() const override { return 40; }
    void advance(float dt) override;
    void sceneUnloading() override;

private:
    friend class Animation;
    std::vector<Animation*> holders_;
    // Changes when a scene unloads, so that a pass cut short by it touches nothing more.
    std::uint64_t epoch_ = 0;
};

}  // namespace nl
