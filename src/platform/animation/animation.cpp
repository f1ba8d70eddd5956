#include "platform/animation/animation.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"

namespace nl {

// ---- clips -----------------------------------------------------------------------------------------

namespace {

quat toQuat(vec4 v) {
    return quat(v.w, v.x, v.y, v.z);
}
vec4 fromQuat(quat q) {
    return vec4(q.x, q.y, q.z, q.w);
}

void sortKeys(Track& t) {
    std::stable_sort(t.keys.begin(), t.keys.end(),
                     [](const Track::Key& a, const Track::Key& b) { return a.time < b.time; });
}

template <class V, class F>
Track makeTrack(std::string target, Track::Property property, const std::vector<std::pair<float, V>>& keys,
                F toValue) {
    Track t;
    t.target = std::move(target);
    t.property = property;
    for (const auto& [time, v] : keys) t.keys.push_back({time, toValue(v)});
    sortKeys(t);
    return t;
}

vec4 sample(const Track& t, float time) {
    const auto& k = t.keys;
    if (time <= k.front().time) return k.front().value;
    if (time >= k.back().time) return k.back().value;
    const auto hi = std::upper_bound(k.begin(), k.end(), time,
                                     [](float at, const Track::Key& key) { return at < key.time; });
    const auto lo = hi - 1;
    const float span = hi->time - lo->time;
    const float f = span > 0 ? (time - lo->time) / span : 1.0f;
    switch (t.property) {
        case Track::Property::Active:
            return lo->value;  // a flag holds until its next key
        case Track::Property::Rotation:
            return fromQuat(glm::slerp(toQuat(lo->value), toQuat(hi->value), f));
        default:
            return glm::mix(lo->value, hi->value, f);
    }
}

}  // namespace

Clip& Clip::position(std::string target, std::vector<std::pair<float, vec3>> keys) {
    tracks.push_back(
        makeTrack(std::move(target), Track::Property::Position, keys, [](vec3 v) { return vec4(v, 0); }));
    return *this;
}

Clip& Clip::rotation(std::string target, std::vector<std::pair<float, quat>> keys) {
    tracks.push_back(makeTrack(std::move(target), Track::Property::Rotation, keys,
                               [](quat q) { return fromQuat(glm::normalize(q)); }));
    return *this;
}

Clip& Clip::euler(std::string target, std::vector<std::pair<float, vec3>> keys) {
    tracks.push_back(makeTrack(std::move(target), Track::Property::Rotation, keys,
                               [](vec3 degrees) { return fromQuat(eulerToQuat(degrees)); }));
    return *this;
}

Clip& Clip::scale(std::string target, std::vector<std::pair<float, vec3>> keys) {
    tracks.push_back(
        makeTrack(std::move(target), Track::Property::Scale, keys, [](vec3 v) { return vec4(v, 0); }));
    return *this;
}

Clip& Clip::active(std::string target, std::vector<std::pair<float, bool>> keys) {
    tracks.push_back(makeTrack(std::move(target), Track::Property::Active, keys,
                               [](bool on) { return vec4(on ? 1.0f : 0.0f); }));
    return *this;
}

Clip& Clip::value(std::string target, std::vector<std::pair<float, float>> keys,
                  std::function<void(Object&, float)> apply) {
    Track t = makeTrack(std::move(target), Track::Property::Float, keys, [](float f) { return vec4(f); });
    t.apply = std::move(apply);
    tracks.push_back(std::move(t));
    return *this;
}

Clip& Clip::event(float time, std::string name) {
    events.push_back({time, std::move(name)});
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.time < b.time; });
    return *this;
}

// ---- the holder ------------------------------------------------------------------------------------

struct Animation::State {
    std::string name;
    Ref<Clip> clip;
    float time = 0;
    float speed = 1;
    bool playing = false;
    // Ran to its end this frame: its last pose is still to be written.
    bool ended = false;
    float weight = 0, targetWeight = 0;
    // Weight a second while fading; 0 when not.
    float fadeRate = 0;
    // Counts starts and stops, so that a pass notices one made by an event handler.
    std::uint64_t run = 0;
    // One per track, found on first use.
    std::vector<Ref<Object>> targets;
};

/// One Animator pass. A scene unloaded by an event handler frees every holder, so after each call
/// out of the platform the pass asks this before touching a holder again.
struct Animation::Pass {
    const Animator& animator;
    std::uint64_t epoch;
    bool over() const { return animator.epoch_ != epoch; }
};

Animation::Animation() = default;
Animation::~Animation() = default;

Animation::State* Animation::state(std::string_view name) const {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

void Animation::add(Ref<Clip> clip) {
    if (!clip) return;
    State* s = state(clip->name);
    if (!s) {
        states_.push_back(std::make_unique<State>());
        s = states_.back().get();
        s->name = clip->name;
    }
    s->clip = clip;
    s->targets.clear();
    if (defaultPending_ && s->name == defaultClip) {
        defaultPending_ = false;
        play(defaultClip);
    }
}

void Animation::begin(State& s) {
    s.time = s.speed < 0 ? s.clip->length : 0;  // a clip played backwards starts at its end
    s.playing = true;
    s.ended = false;
    ++s.run;
    world().events().clips.push_back(object().path() + ":" + s.name);
}

void Animation::stopState(State& s) {
    s.playing = false;
    s.ended = false;
    s.time = 0;
    s.weight = s.targetWeight = s.fadeRate = 0;
    ++s.run;
}

bool Animation::play(std::string_view name) {
    State* s = state(name);
    if (!s || !s->clip || !isActiveAndEnabled()) return false;
    for (auto& other : states_)
        if (other.get() != s && other->playing) stopState(*other);
    if (!s->playing) begin(*s);
    s->weight = s->targetWeight = 1;
    s->fadeRate = 0;
    return true;
}

bool Animation::restart(std::string_view name) {
    State* s = state(name);
    if (!s || !s->clip || !isActiveAndEnabled()) return false;
    for (auto& other : states_)
        if (other.get() != s && other->playing) stopState(*other);
    begin(*s);
    s->weight = s->targetWeight = 1;
    s->fadeRate = 0;
    return true;
}

bool Animation::crossFade(std::string_view name, float seconds) {
    if (seconds <= 0) return play(name);
    State* s = state(name);
    if (!s || !s->clip || !isActiveAndEnabled()) return false;
    if (!s->playing) {
        begin(*s);
        s->weight = 0;
    }
    s->targetWeight = 1;
    s->fadeRate = 1 / seconds;
    fadeOthers(*s, seconds);
    return true;
}

void Animation::fadeOthers(const State& keep, float seconds) {
    for (auto& other : states_) {
        if (other.get() == &keep || !other->playing) continue;
        other->targetWeight = 0;
        other->fadeRate = 1 / seconds;
    }
}

void Animation::stop(std::string_view name) {
    if (State* s = state(name)) stopState(*s);
}

void Animation::stop() {
    for (auto& s : states_) stopState(*s);
}

bool Animation::isPlaying(std::string_view name) const {
    const State* s = state(name);
    return s && s->playing && s->clip;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](auto& s) { return s->playing && s->clip; });
}

float Animation::length(std::string_view name) const {
    const State* s = state(name);
    return s && s->clip ? s->clip->length : 0;
}

void Animation::setSpeed(std::string_view name, float speed) {
    if (State* s = state(name)) s->speed = speed;
}

float Animation::speed(std::string_view name) const {
    const State* s = state(name);
    return s ? s->speed : 0;
}

float Animation::time(std::string_view name) const {
    const State* s = state(name);
    return s ? s->time : 0;
}

void Animation::setTime(std::string_view name, float t) {
    State* s = state(name);
    if (s && s->clip) s->time = std::clamp(t, 0.0f, std::max(s->clip->length, 0.0f));
}

std::vector<std::string> Animation::playing() const {
    std::vector<std::string> out;
    for (auto& s : states_)
        if (s->playing && s->clip) out.push_back(s->name);
    return out;
}

bool Animation::has(std::string_view name) const {
    const State* s = state(name);
    return s && s->clip;
}

void Animation::onEnable() {
    Animator& animator = world().system<Animator>();
    animator_ = &animator;
    animator.holders_.push_back(this);
    if (playAutomatically && !defaultClip.empty() && !play(defaultClip)) defaultPending_ = true;
}

void Animation::onDisable() {
    if (animator_) std::erase(animator_->holders_, this);
    animator_ = nullptr;
    defaultPending_ = false;
    stop();  // the pose stays where the clips left it
}

bool Animation::stillHere() const {
    return alive() && animator_ && isActiveAndEnabled();
}

// ---- the frame -------------------------------------------------------------------------------------

namespace {
// A frame passes at most this many loops of one clip. More means a clip far shorter than a frame,
// which is a mistake in the clip, not something to spin on.
constexpr int kMaxLoopsPerFrame = 64;
}  // namespace

bool Animation::tick(const Pass& pass, float dt) {
    if (defaultPending_ && has(defaultClip)) {
        defaultPending_ = false;
        play(defaultClip);
    }
    // A holder with nothing playing and nothing just ended has no time to pass and no pose to write:
    // most of a house's doors and drawers, most of the time.
    if (std::none_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing || s->ended; }))
        return true;
    // A clip started or added by an event handler during this pass runs from the next frame.
    const std::size_t count = states_.size();
    std::vector<std::uint64_t> runs;
    for (const auto& s : states_) runs.push_back(s->run);
    for (std::size_t i = 0; i < count; ++i) {
        State& s = *states_[i];
        if (!s.playing || s.run != runs[i]) continue;
        if (!s.clip) {
            stopState(s);
            continue;
        }
        if (s.fadeRate > 0) {
            s.weight = moveTowards(s.weight, s.targetWeight, s.fadeRate * dt);
            if (s.weight == s.targetWeight) {
                s.fadeRate = 0;
                if (s.weight == 0) {
                    stopState(s);
                    continue;
                }
            }
        }
        if (!advance(pass, s, dt)) return false;
    }
    applyPose(pass);
    return true;
}

bool Animation::advance(const Pass& pass, State& s, float dt) {
    const float length = std::max(s.clip->length, 0.0f);
    const Clip::Wrap wrap = s.clip->wrap;
    const std::uint64_t run = s.run;
    float left = dt * s.speed;
    for (int loop = 0; left != 0 && loop < kMaxLoopsPerFrame; ++loop) {
        const bool forward = left > 0;
        const float boundary = forward ? length : 0;
        const float room = forward ? length - s.time : s.time;
        if (room <= 0 && wrap == Clip::Wrap::ClampForever) return true;  // held at its end
        const bool reaches = std::abs(left) >= room;
        const float from = s.time;
        const float to = reaches ? boundary : s.time + left;
        left = reaches ? left - (forward ? room : -room) : 0;

        switch (fireBetween(pass, s, from, to, forward, reaches)) {
            case Fired::Gone:
                return false;
            case Fired::Changed:
                return true;
            case Fired::All:
                break;
        }
        if (s.run != run) return true;
        s.time = to;
        if (!reaches) break;
        switch (wrap) {
            case Clip::Wrap::Loop:
                s.time = forward ? 0 : length;
                if (length <= 0) return true;  // a loop of no length passes its marks once a frame
                break;
            case Clip::Wrap::ClampForever:
                return true;
            case Clip::Wrap::Once:
                s.playing = false;
                s.ended = true;
                return true;
        }
    }
    return true;
}

Animation::Fired Animation::fireBetween(const Pass& pass, State& s, float from, float to, bool forward,
                                        bool toIsEnd) {
    // Marks from `from` up to `to`; the far end counts only where the clip ends or wraps, so that a
    // mark on a frame's border fires in the frame that starts there.
    std::vector<Clip::Event> due;
    for (const Clip::Event& e : s.clip->events) {
        const bool inside = forward ? (e.time >= from && e.time < to) : (e.time <= from && e.time > to);
        if (inside || (toIsEnd && e.time == to)) due.push_back(e);
    }
    if (!forward) std::reverse(due.begin(), due.end());
    const std::uint64_t run = s.run;
    for (const Clip::Event& e : due) {
        s.time = e.time;  // a handler asking for the time sees the mark's
        if (!fire(pass, e.name)) return Fired::Gone;
        if (!stillHere()) return Fired::Gone;
        if (s.run != run || !s.playing) return Fired::Changed;
    }
    return Fired::All;
}

bool Animation::fire(const Pass& pass, const std::string& event) {
    std::vector<Component*> listeners;
    for (const auto& c : object().components()) listeners.push_back(c.get());
    // Disabled components hear clip events too; one destroyed meanwhile does not.
    for (Component* c : listeners) {
        if (pass.over() || !stillHere()) return false;
        if (c->alive()) c->onClipEvent(event);
    }
    return !pass.over();
}

void Animation::applyPose(const Pass& pass) {
    std::vector<State*> sounding;
    for (auto& s : states_)
        if ((s->playing || s->ended) && s->clip && s->weight > 0) sounding.push_back(s.get());
    // Lightest first, so that where values cannot be blended the heaviest clip writes last.
    std::stable_sort(sounding.begin(), sounding.end(),
                     [](State* a, State* b) { return a->weight < b->weight; });

    struct Blend {
        Object* target;
        Track::Property property;
        vec4 value;
        float weight;
    };
    std::vector<Blend> blends;
    // One clip alone drives each of its properties once: only a cross-fade has values to blend.
    const bool fading = sounding.size() > 1;
    for (State* s : sounding) {
        s->ended = false;
        const auto& tracks = s->clip->tracks;
        if (s->targets.size() != tracks.size()) s->targets.assign(tracks.size(), Ref<Object>());
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const Track& track = tracks[i];
            if (track.keys.empty()) continue;
            if (!s->targets[i])
                s->targets[i] = track.target.empty() ? &object() : object().child(track.target);
            Object* target = s->targets[i].get();
            if (!target) continue;
            const vec4 value = sample(track, s->time);
            if (track.property == Track::Property::Float) {
                if (track.apply) track.apply(*target, value.x);
                continue;
            }
            auto it = fading ? std::find_if(blends.begin(), blends.end(),
                                            [&](const Blend& b) {
                                                return b.target == target && b.property == track.property;
                                            })
                             : blends.end();
            if (it == blends.end()) {
                blends.push_back({target, track.property, value, s->weight});
                continue;
            }
            const float total = it->weight + s->weight;
            const float share = s->weight / total;
            if (track.property == Track::Property::Rotation)
                it->value = fromQuat(glm::slerp(toQuat(it->value), toQuat(value), share));
            else if (track.property == Track::Property::Active)
                it->value = value;
            else
                it->value = glm::mix(it->value, value, share);
            it->weight = total;
        }
    }

    // Where the clips that drive a property weigh less than 1 together (a fade from a clip that does
    // not drive it), the rest of the weight keeps the value it has.
    auto keep = [](float weight) { return weight < 0.9999f; };
    for (const Blend& b : blends) {
        Transform& t = b.target->transform();
        switch (b.property) {
            case Track::Property::Position: {
                vec3 p = vec3(b.value);
                if (keep(b.weight)) p = glm::mix(t.localPosition(), p, b.weight);
                if (p != t.localPosition()) t.setLocalPosition(p);
                break;
            }
            case Track::Property::Rotation: {
                quat q = glm::normalize(toQuat(b.value));
                if (keep(b.weight)) q = glm::slerp(t.localRotation(), q, b.weight);
                if (q != t.localRotation()) t.setLocalRotation(q);
                break;
            }
            case Track::Property::Scale: {
                vec3 sc = vec3(b.value);
                if (keep(b.weight)) sc = glm::mix(t.localScale(), sc, b.weight);
                if (sc != t.localScale()) t.setLocalScale(sc);
                break;
            }
            default:
                break;
        }
    }
    // Flags last: showing or hiding runs other components' steps, which may change anything.
    std::vector<std::pair<Ref<Object>, bool>> flags;
    for (const Blend& b : blends)
        if (b.property == Track::Property::Active) flags.emplace_back(b.target, b.value.x > 0.5f);
    for (auto& [target, on] : flags) {
        if (pass.over()) return;
        if (target && target->activeSelf() != on) target->setActive(on);
    }
}

void Animator::advance(float dt) {
    const Animation::Pass pass{*this, epoch_};
    const std::vector<Animation*> holders = holders_;
    for (Animation* h : holders) {
        if (pass.over()) return;
        if (!h->stillHere()) continue;  // left during this pass
        h->tick(pass, dt);
    }
}

void Animator::sceneUnloading() {
    ++epoch_;
    holders_.clear();
}

}  // namespace nl
