#pragma once
// Clips: keyframed tracks on an object and its children, with named event marks. A clip holder
// plays one clip at a time (cross-fades blend two for 0.3 s).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/world.h"

namespace nl {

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
    /// a colour's alpha...). Given the object the track targets.
    std::function<void(Object&, float)> apply;
};

class Clip : public Tracked {
public:
    enum class Wrap { Once, Loop, ClampForever };
    Clip(std::string name, float length, Wrap wrap = Wrap::Once) : name(std::move(name)), length(length), wrap(wrap) {}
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
    Clip& value(std::string target, std::vector<std::pair<float, float>> keys, std::function<void(Object&, float)> apply);
    Clip& event(float time, std::string name);
};

/// The clip holder on an object.
class Animation : public Component {
public:
    Animation();
    ~Animation() override;
    void add(Ref<Clip> clip);
    /// Played whenever the object becomes active, if playAutomatically.
    std::string defaultClip;
    bool playAutomatically = true;

    /// An unknown name never plays. Playing the clip that already plays does not restart it.
    bool play(std::string_view name);
    /// Plays from the start even if it was playing.
    bool restart(std::string_view name);
    bool crossFade(std::string_view name, float seconds = 0.3f);
    void stop(std::string_view name);
    void stop();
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
    std::vector<std::unique_ptr<State>> states_;
};

/// Advances every clip holder and fires clip events once per pass, however long the frame.
class Animator : public System {
public:
    explicit Animator(World& world) : System(world) {}
    int order() const override { return 40; }
    void advance(float dt) override;

private:
    friend class Animation;
    std::vector<Animation*> holders_;
};

}  // namespace nl
